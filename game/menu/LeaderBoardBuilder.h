#pragma once
// Builds the leaderboard panel under a host's widget (a menu screen) and the
// LeaderBoard component that runs it, on an object of its own that starts
// switched off. The host shows the board by switching that object on (the
// story tab opens behind the simulated loading) and hides it by switching it
// off; the panel's own close button does the same.
//
// Layout on the 1920 x 1080 reference, a window in the middle:
//   top      the title, the Story and Endless tabs
//   middle   the top list, or the player's neighbours ("Near me")
//   bottom   the player's own row, the Near me and Close buttons
// and over the lists the loading panel with its "Syncing data" line.
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "game/menu/LeaderBoard.h"
#include "game/menu/LeaderBoardContent.h"

namespace game {

// Widget paths below the host widget, for the bot and tests.
struct LeaderBoardPaths {
    static constexpr const char* kPanel = "LeaderBoard";
    static constexpr const char* kStoryTab = "LeaderBoard/Window/Tabs/Story";
    static constexpr const char* kEndlessTab = "LeaderBoard/Window/Tabs/Endless";
    static constexpr const char* kTopRows = "LeaderBoard/Window/Top/ViewPort/Rows";
    static constexpr const char* kTopViewPort = "LeaderBoard/Window/Top/ViewPort";
    static constexpr const char* kNearby = "LeaderBoard/Window/Nearby";
    static constexpr const char* kNearbyRows = "LeaderBoard/Window/Nearby/Rows";
    static constexpr const char* kPlayerRow = "LeaderBoard/Window/Player";
    static constexpr const char* kNearMe = "LeaderBoard/Window/NearMe";
    static constexpr const char* kClose = "LeaderBoard/Window/Close";
    static constexpr const char* kLoading = "LeaderBoard/Window/Loading";
    static constexpr const char* kLoadingText = "LeaderBoard/Window/Loading/Text";
};

class LeaderBoardBuilder {
  public:
    // Medal looks of the first three places, painted by the app.
    static constexpr const char* kMedalSprites[3] = {"medal_1", "medal_2", "medal_3"};

    // `objectParent` is where the board's object hangs in the scene (none: the
    // scene's top level).
    static LeaderBoard* Build(engine::ui::Widget& host, const LeaderBoardContent& content,
                              engine::Transform* objectParent = nullptr);
};

}  // namespace game
