#pragma once
// The leaderboard panel: per game mode a top list and the player's own place
// among ten neighbours. It is built on the device and only looks online: the
// top list is scene data, the player's place is estimated from the stored
// best score, the neighbours' names are generated and remembered while the
// place stays the same, and the first opening checks the network and shows
// "Syncing data" for a while (a failure message without a connection).
//
// The panel's object is what a menu switches on and off: enabling it shows
// the panel's widgets and opens the story tab; disabling it hides them and
// stops its timers. The widget fields are filled by LeaderBoardBuilder.
//
// Its score format (LeaderBoardScore) is the one the end screens record.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/FakeMap.h"
#include "game/foundation/TimerHandle.h"
#include "game/menu/RankItem.h"
#include "game/menu/RankItemData.h"
#include "game/run/LeaderBoardScore.h"

namespace game {

class LeaderBoard : public engine::Component, public LeaderBoardScore {
  public:
    template <class T>
    using WidgetRef = engine::ui::WidgetRef<T>;
    // Makes one row under the given parent.
    using RankItemTemplate = std::function<RankItem&(engine::ui::Widget& parent)>;

    // Scene data (content/leaderboard.json).
    FakeMap<int, std::vector<RankItemData>> fakeTopData;
    FakeMap<int, std::vector<int>> fakeScoreRangeReference;
    FakeMap<int, int> estimateTime;

    // Widgets, set by the builder.
    WidgetRef<engine::ui::Widget> panel;  // shown while this component's object is active
    WidgetRef<engine::ui::Widget> topContainer;
    WidgetRef<engine::ui::Widget> nearbyContainer;
    RankItemTemplate rankItemTemplate;
    WidgetRef<RankItem> playerRankItem;
    std::vector<WidgetRef<engine::ui::Button>> gameModeBtn;  // button i shows mode i
    WidgetRef<engine::ui::Widget> topview;
    WidgetRef<engine::ui::Widget> nearbyView;
    WidgetRef<engine::ui::Widget> topViewPort;
    WidgetRef<engine::ui::Widget> loadingPanel;
    WidgetRef<engine::ui::Label> txtLoading;

    int viewGameMode = 0;
    std::function<void()> waitingAction;
    TimerHandle loadingTicker;
    TimerHandle loadingDelay;
    // Seconds of simulated loading; only the panel's first load takes long.
    float loadTime = kFirstLoadTime;

    static constexpr const char* RANK_KEY = "RANK";
    static constexpr const char* FAKE_NAME_KEY = "FAKE_NAME";
    static constexpr const char* PLAYER_NAME_KEY = "NAME";
    static constexpr int kUnrankedFarBound = 9999999;
    static constexpr std::size_t kMaxNameLength = 14;
    static constexpr float kFirstLoadTime = 2.5f;
    static constexpr float kLaterLoadTime = 0.1f;

    // Shows a game mode's lists behind the simulated loading.
    void ChangeTab(int gameMode);
    // Switches to the neighbours' list when the player has a place.
    void ToNearbyView();
    // Rebuilds both lists of the mode on show.
    void InitDataSet();

    // At most 14 characters.
    static std::string GenerateFakePlayerName();

    // The name tables the generated names are drawn from; repeats weight the draw.
    static const std::vector<std::string> namePrefix;
    static const std::vector<std::string> nameVoewl;
    static const std::vector<std::string> nameSuffix;
    static const std::vector<std::string> nameWholeWord;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FakeLoading(std::function<void()> action);
    void OnConnectionChecked(bool connected);
    void ShowLoadFailure();
    void StepLoadingText();
    void InitTop();
    void InitNearby();
    int GetRank();
    RankItem* MakeRow(engine::ui::Widget* container, const RankItemData& data, bool wait);

    int loadingStep_ = 0;
    TimerHandle connectionCheck_;
    TimerHandle loadFailure_;
};

}  // namespace game
