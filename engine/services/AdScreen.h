#pragma once
// The full-screen advertisement as the player sees it: a screen of its own
// that says it is an advertisement, counts down on real time, and has a close
// button (before the end of a rewarded one, closing forfeits the reward) and
// the advertisement itself to tap. The SDK opens, refreshes and closes it; while
// open, its canvas sits on top of the engine's canvas stack, so the app draws it
// over everything and gives it the presses. Viewers (tests, the bot) press the
// same buttons through the canvas.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdShowing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace engine {

class AdScreen {
  public:
    // Above the HUD, the think pad and every menu.
    static constexpr int kSortOrder = 1000;

    AdScreen();
    ~AdScreen();
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    void Open(const AdShowing& ad, std::function<void()> onClose, std::function<void()> onClick);
    // Shows the time left; called every frame while open.
    void Refresh(const AdShowing& ad);
    void Close();
    bool isOpen() const { return panel_->activeSelf(); }

    // Taps the close button or the advertisement, as a finger would.
    void PressClose();
    void PressAd();

    ui::Canvas& canvas() { return *canvas_; }
    const std::string& headline() const { return headline_->text(); }
    const std::string& countdown() const { return countdown_->text(); }
    const std::string& closeText() const { return closeLabel_->text(); }

  private:
    void Tap(const ui::Widget& widget);

    std::shared_ptr<ui::Canvas> canvas_ = std::make_shared<ui::Canvas>();
    // Built once and kept: opening only switches the panel on.
    ui::Widget* panel_;
    ui::Label* headline_;
    ui::Label* countdown_;
    ui::Button* close_;
    ui::Label* closeLabel_;
    ui::Button* creative_;
    ui::Label* creativeLabel_;
    std::function<void()> onClose_;
    std::function<void()> onClick_;
};

}  // namespace engine
