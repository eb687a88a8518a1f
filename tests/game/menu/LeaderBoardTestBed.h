/*
 * Gives each test a freshly built leaderboard panel and short ways to store a result, open the
 * panel and read its rows. The constructor sets the mode and the check address, parses the JSON
 * below through the game's own loader and builds the panel from it. A test then stores a best
 * result, opens the panel and lets time run until the lists are shown.
 */
#pragma once
// The leaderboard panel on a canvas of its own, over small scene data the
// test can reason about: story bounds {win: 10, 1 notebook: 1000, 2: 500,
// 3: 200} and endless bounds {-, 1000, 500, 200}, 100 s estimate times, and
// two top rows per mode. The network check answers from loopback.
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/content/LeaderBoardFile.h"
#include "game/foundation/Commons.h"
#include "game/menu/LeaderBoard.h"
#include "game/menu/LeaderBoardBuilder.h"
#include "game/run/GameplayCore.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

class LeaderBoardTest : public EngineTest {
  protected:
    // A top score of -1 is a win, as in the packed results, and other scores count notebooks.
    // Times are in seconds.
    static constexpr const char* kContent = R"({
      "story": {"estimateTime": 100, "rankBounds": [10, 1000, 500, 200],
                "top": [{"name": "Ann", "score": -1, "time": 65}, {"name": "Bob", "score": 7, "time": 300}]},
      "endless": {"estimateTime": 100, "rankBounds": [1, 1000, 500, 200],
                  "top": [{"name": "Cy", "score": 40, "time": 3725}, {"name": "Di", "score": 30, "time": 0}]}
    })";

    LeaderBoardTest() {
        game::GameplayCore::GameMode = 0;
        prefs().SetString(game::Commons::kReachabilityAddressKey, "127.0.0.1");
        auto content = game::LeaderBoardFile::Parse(kContent);
        EXPECT_TRUE(content.ok()) << content.error().message;
        board = game::LeaderBoardBuilder::Build(canvas_.root(), content.value());
    }
    // GameMode is static and outlives the fixture, so a mode set by one test would otherwise reach
    // the next.
    ~LeaderBoardTest() override { game::GameplayCore::GameMode = 0; }

    engine::Prefs& prefs() { return eng().prefs(); }
    void Open() { board->gameObject().SetActive(true); }
    void Close() { board->gameObject().SetActive(false); }
    // Writes the key directly, past the comparison in RecordScore, so a test can replace a result
    // with a worse one.
    void StoreBest(int mode, int notebooks, int seconds) {
        prefs().SetInt(game::LeaderBoard::ModeKey(game::LeaderBoard::HIGH_SCORE_KEY, mode),
                       game::LeaderBoard::GenerateScore(notebooks, seconds));
    }
    // Opens the board on `mode` and waits out the first load.
    void OpenOn(int mode) {
        // The panel opens on the story, so only another mode needs a change of tab. 3 s is more
        // than the 2.7 s of a first load.
        Open();
        if (mode != 0) board->ChangeTab(mode);
        Run(3);
    }

    template <class T = engine::ui::Widget>
    T* Find(const std::string& path) {
        return canvas_.root().Find<T>(path);
    }
    // A path that finds nothing counts as not shown, like a widget that is hidden itself or sits
    // under a hidden parent.
    bool Shown(const std::string& path) {
        engine::ui::Widget* w = Find(path);
        return w && w->activeInHierarchy();
    }
    std::string LoadingText() {
        return Find<engine::ui::Label>(game::LeaderBoardPaths::kLoadingText)->text();
    }
    // The index must lie within the list, and the child there must be a RankItem, since the result
    // of the cast is used at once.
    game::RankItem& Row(const char* list, size_t index) {
        return *dynamic_cast<game::RankItem*>(Find(list)->GetChild(index));
    }
    game::RankItem& PlayerRow() { return *Find<game::RankItem>(game::LeaderBoardPaths::kPlayerRow); }
    // Read from top to bottom, with the player's own name among them.
    std::vector<std::string> NeighbourNames() {
        std::vector<std::string> names;
        engine::ui::Widget* rows = Find(game::LeaderBoardPaths::kNearbyRows);
        for (size_t i = 0; i < rows->childCount(); ++i)
            names.push_back(dynamic_cast<game::RankItem*>(rows->GetChild(i))->txtName->text());
        return names;
    }

    game::LeaderBoard* board;

  private:
    engine::ui::Canvas canvas_;
};

}  // namespace testing_support
