/*
 * Builds the leaderboard's widgets under a host and ties them to a LeaderBoard component on an
 * object of its own. Build makes a screen-wide backdrop with the window in it, creates the object
 * switched off, hands over the scene data, then lets the header, list and footer steps add their
 * widgets and store them in the board's fields. Rows of the lists and the player's own row come
 * from the same MakeRow. The window, lists and rows carry a second layout for upright screens. The
 * board comes back inactive, and switching its object on opens the panel.
 */
#include "game/menu/LeaderBoardBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using namespace ScreenWidgets;
namespace ui = engine::ui;

constexpr float kWindowWidth = 1500, kWindowHeight = 1040;
constexpr float kListWidth = 1380;
// Upright the window and its lists are narrower; the columns keep their shares.
constexpr float kUprightWindowWidth = 1040, kUprightListWidth = 980;
// Eleven rows (the player's neighbours) fit between the tabs and the
// player's own row.
constexpr float kRowHeight = 52;
constexpr Color kWindowColor{0.1f, 0.1f, 0.13f, 0.97f};
constexpr Color kRowColor{1, 1, 1, 0.06f};
constexpr Color kPlayerRowColor{0.95f, 0.75f, 0.2f, 0.25f};
constexpr Color kButtonColor{0.2f, 0.2f, 0.27f, 1};
// A tab's face is tinted by its state. The shown tab cannot be pressed (it
// is shown already), and that state draws it lit, as the chosen one; the
// other tab stays the plain face of a button to press.
constexpr Color kTabFace{0.45f, 0.45f, 0.58f, 1};
constexpr engine::ui::ColorBlock kTabTints{.normal = {0.45f, 0.45f, 0.47f, 1},
                                           .highlighted = {0.55f, 0.55f, 0.57f, 1},
                                           .pressed = {0.35f, 0.35f, 0.37f, 1},
                                           .disabled = {1, 0.8f, 0.35f, 1}};

// Captions and columns stay on one line.
ui::Label& AddLine(ui::Widget& parent, const std::string& name, const std::string& text, float size,
                   ui::TextAnchor alignment) {
    auto& label = AddLabel(parent, name, text, size, alignment);
    label.SetWrap(false);
    return label;
}

ui::Button& AddButton(ui::Widget& parent, const std::string& name, const std::string& caption) {
    return AddCaptionButton(parent, name, caption, kButtonColor);
}

// A label filling the columns [x0, x1) of a row.
ui::Label& AddColumn(ui::Widget& row, const std::string& name, float x0, float x1, ui::TextAnchor alignment) {
    // Text starts empty; whoever fills the row writes it through the RankItem's fields.
    auto& label = AddLine(row, name, "", 38, alignment);
    auto& r = label.rectTransform();
    r.anchorMin = {x0, 0};
    r.anchorMax = {x1, 1};
    // With the anchors spread over the column's share, a negative width is a margin: the column
    // ends up 16 narrower than its share. Score takes 0.18 of a 1380 row, 248.4, and keeps 232.4.
    r.sizeDelta = {-16, 0};
    return label;
}

// Makes a row with its size but no position: inside a list the layout group places it, anywhere
// else the caller has to pin it, as BuildFooter does.
RankItem& MakeRow(ui::Widget& parent, Color background) {
    auto& row = parent.AddChild<RankItem>("Row");
    row.rectTransform().sizeDelta = {kListWidth, kRowHeight};
    row.portraitRectTransform().sizeDelta = {kUprightListWidth, kRowHeight};
    AddImage(row, "Background", "panel", background);
    row.txtRank = &AddColumn(row, "Rank", 0, 0.12f, ui::TextAnchor::MiddleCenter);
    auto& medal = AddImage(row, "Medal", "", Color::white());
    // 0.06 is the middle of the rank column (0 to 0.12), so the medal sits where the rank number
    // would.
    Pin(medal, {0.06f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kRowHeight - 6, kRowHeight - 6});
    // Hidden and without a sprite at first; the row is given the medal sprites to choose from
    // below.
    medal.SetActive(false);
    row.rankImg = &medal;
    for (const char* sprite : LeaderBoardBuilder::kMedalSprites) row.rankSprites.emplace_back(sprite);
    row.txtName = &AddColumn(row, "Name", 0.12f, 0.56f, ui::TextAnchor::MiddleLeft);
    row.txtScore = &AddColumn(row, "Score", 0.56f, 0.74f, ui::TextAnchor::MiddleCenter);
    row.txtTime = &AddColumn(row, "Time", 0.74f, 1, ui::TextAnchor::MiddleCenter);
    return row;
}

// `top` is measured from the parent's upper edge and is negative going down. Both layouts share it
// and the height, so only the width changes when the screen is upright.
ui::Widget& AddList(ui::Widget& parent, const std::string& name, float top, float height) {
    auto& list = parent.AddChild<ui::Widget>(name);
    Pin(list, {0.5f, 1}, {0.5f, 1}, {0, top}, {kListWidth, height});
    PinUpright(list, {0.5f, 1}, {0.5f, 1}, {0, top}, {kUprightListWidth, height});
    auto& layout = list.SetLayoutGroup<ui::VerticalLayoutGroup>();
    layout.spacing = 4;
    layout.childAlignment = ui::TextAnchor::UpperCenter;
    return list;
}

void BuildHeader(LeaderBoard& board, ui::Widget& window) {
    auto& title = AddLine(window, "Title", "LEADERBOARD", 64, ui::TextAnchor::MiddleCenter);
    Pin(title, {0.5f, 1}, {0.5f, 1}, {0, -20}, {900, 90});
    auto& tabs = window.AddChild<ui::Widget>("Tabs");
    Pin(tabs, {0.5f, 1}, {0.5f, 1}, {0, -115}, {700, 80});
    const char* names[] = {"Story", "Endless"};
    // The loop index is the game mode, and gameModeBtn is read by that index, so the tabs must be
    // added in mode order.
    for (int mode = 0; mode < 2; ++mode) {
        auto& tab = AddCaptionButton(tabs, names[mode], names[mode], kTabFace);
        tab.SetColors(kTabTints);
        // Anchor and pivot share the same side, so each tab hugs its end of the 700 wide strip:
        // two tabs of 330 leave a gap of 40.
        Pin(tab, {mode == 0 ? 0.f : 1.f, 0.5f}, {mode == 0 ? 0.f : 1.f, 0.5f}, {0, 0}, {330, 80});
        board.gameModeBtn.emplace_back(&tab);
    }
}

void BuildLists(LeaderBoard& board, ui::Widget& window) {
    // The tabs end at 115 + 80 = 195 below the window's top, which leaves 20 above the lists.
    // BuildFooter repeats this value for the loading cover, so the two have to change together.
    constexpr float kListsTop = -215;
    auto& top = window.AddChild<ui::Widget>("Top");
    top.rectTransform().Stretch();
    auto& viewPort = top.AddChild<ui::Widget>("ViewPort");
    viewPort.rectTransform().Stretch();
    board.topview = &top;
    board.topViewPort = &viewPort;
    board.topContainer = &AddList(viewPort, "Rows", kListsTop, 10 * (kRowHeight + 4));

    auto& nearby = window.AddChild<ui::Widget>("Nearby");
    nearby.rectTransform().Stretch();
    // The top list is the one on show until the board switches over.
    nearby.SetActive(false);
    board.nearbyView = &nearby;
    // Eleven rows with spacing take 11 * 56 = 616, reaching 831 below the window's top. The
    // player's row begins at 1040 - 130 - 62 = 848, so a taller row or a twelfth one would run
    // into it.
    board.nearbyContainer = &AddList(nearby, "Rows", kListsTop, 11 * (kRowHeight + 4));
    // Captures nothing, so the board can go on making rows long after Build has returned.
    board.rankItemTemplate = [](ui::Widget& parent) -> RankItem& { return MakeRow(parent, kRowColor); };
}

void BuildFooter(LeaderBoard& board, ui::Widget& window) {
    RankItem& player = MakeRow(window, kPlayerRowColor);
    player.SetName("Player");
    // Replaces the list size MakeRow gave, in both layouts: this row stands outside the lists and
    // is 10 taller.
    Pin(player, {0.5f, 0}, {0.5f, 0}, {0, 130}, {kListWidth, kRowHeight + 10});
    PinUpright(player, {0.5f, 0}, {0.5f, 0}, {0, 130}, {kUprightListWidth, kRowHeight + 10});
    board.playerRankItem = &player;

    auto& nearMe = AddButton(window, "NearMe", "Near me");
    Pin(nearMe, {0.5f, 0}, {1, 0}, {-20, 25}, {330, 90});
    // The listeners hold the board by reference, so it must exist for as long as these buttons can
    // be pressed.
    nearMe.onClick.AddListener([&board] { board.ToNearbyView(); });
    auto& close = AddButton(window, "Close", "Close");
    Pin(close, {0.5f, 0}, {0, 0}, {20, 25}, {330, 90});
    // Only the object is switched off; the board's own disabling then hides the panel and stops
    // its timers.
    close.onClick.AddListener([&board] { board.gameObject().SetActive(false); });

    // Over the lists, under the tabs, so a stuck load can still change tab.
    auto& loading = window.AddChild<ui::Image>("Loading");
    // As tall as the eleven-row list, so it covers the shorter top list as well.
    Pin(loading, {0.5f, 1}, {0.5f, 1}, {0, -215}, {kListWidth, 11 * (kRowHeight + 4)});
    PinUpright(loading, {0.5f, 1}, {0.5f, 1}, {0, -215}, {kUprightListWidth, 11 * (kRowHeight + 4)});
    loading.SetColor(kWindowColor);
    // Keeps presses from reaching the lists while the cover is up.
    loading.SetRaycastTarget(true);
    auto& text = AddLabel(loading, "Text", "Syncing data", 52, ui::TextAnchor::MiddleCenter);
    board.loadingPanel = &loading;
    board.txtLoading = &text;
}

}  // namespace

LeaderBoard* LeaderBoardBuilder::Build(ui::Widget& host, const LeaderBoardContent& content,
                                       engine::Transform* objectParent) {
    auto& panel = host.AddChild<ui::Image>(LeaderBoardPaths::kPanel);
    panel.rectTransform().Stretch();
    panel.SetColor({0, 0, 0, 0.75f});  // catches presses meant for the screen behind
    panel.SetActive(false);
    auto& window = AddImage(panel, "Window", "panel", kWindowColor);
    Pin(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWindowWidth, kWindowHeight});
    PinUpright(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kUprightWindowWidth, kWindowHeight});

    engine::GameObject* object = engine::CreateGameObject("LeaderBoard", objectParent);
    // Has to come before AddComponent: enabling the board shows its widgets and opens a tab, and
    // those fields stay unset until the three build steps below have run.
    object->SetActive(false);
    auto* board = object->AddComponent<LeaderBoard>();
    board->fakeTopData = content.fakeTopData;
    board->fakeScoreRangeReference = content.fakeScoreRangeReference;
    board->estimateTime = content.estimateTime;
    board->panel = &panel;
    BuildHeader(*board, window);
    BuildLists(*board, window);
    BuildFooter(*board, window);
    return board;
}

}  // namespace game
