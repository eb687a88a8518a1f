#pragma once
// The main menu's screen, placed without overlaps on the 1920 x 1080
// reference, which the canvas's Expand mode fits whole on every screen:
//   backdrop      a dark hallway with the head teacher waiting at the right
//   top centre    the title and a line under it
//   top left      the player's name with the rename button (the confirm
//                 button and the text field take their place while renaming)
//   top right     the coin balance
//   centre        the two mode buttons; a lock covers the endless one
//   bottom centre the store, leaderboard and settings buttons
// and over it all, in order: the start popup, the settings window, the
// store (see StoreScreenBuilder) and the loading cover.
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "game/menu/MainMenu.h"

namespace game {

// The widgets the menu's builder hands to the components of the panels and
// wires to the objects they open and close.
struct MenuScreen {
    engine::ui::Widget* startPopup = nullptr;
    engine::ui::Label* popupMode = nullptr;
    engine::ui::Widget* endlessLock = nullptr;
    engine::ui::Widget* settingsWindow = nullptr;
    engine::ui::Toggle* sfx = nullptr;
    engine::ui::Toggle* music = nullptr;
    engine::ui::Toggle* captions = nullptr;
    engine::ui::Toggle* colourLabels = nullptr;
    engine::ui::Slider* cameraSpeed = nullptr;
    engine::ui::Slider* resolution = nullptr;
    engine::ui::Label* resolutionValue = nullptr;
    engine::ui::Button* storeButton = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    engine::ui::Button* settingsClose = nullptr;
    engine::ui::Button* leaderboardButton = nullptr;
    engine::ui::Label* coins = nullptr;
    engine::ui::Label* name = nullptr;
    engine::ui::InputField* nameField = nullptr;
    engine::ui::Button* renameButton = nullptr;
    engine::ui::Button* confirmName = nullptr;
};

namespace MenuScreenBuilder {

// Builds everything under the store and wires the menu's own buttons to `menu`.
MenuScreen Build(engine::ui::Widget& root, MainMenu& menu);
// A dim layer over the whole screen, taking every press, with a window
// ("Window") of `size` in its middle.
engine::ui::Widget& AddWindowLayer(engine::ui::Widget& root, const std::string& name, engine::Vector2 size);
// The coin balance box ("Coins", its label "Text") at the top right corner
// of `parent`, `at` from the corner.
engine::ui::Label& AddCoinBalance(engine::ui::Widget& parent, engine::Vector2 at);
// The loading cover, over everything else.
void BuildCover(engine::ui::Widget& root, MainMenu& menu);
// The menu's notice line, over every window; build it after them.
void BuildNotice(engine::ui::Widget& root, MainMenu& menu);

}  // namespace MenuScreenBuilder
}  // namespace game
