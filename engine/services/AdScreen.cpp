/*
 * Builds the ad screen's widget tree once, switched off, and reuses it for each advertisement.
 * Open stores the two callbacks, fills in the texts, switches the panel on and puts the canvas on
 * the engine's stack; Refresh rewrites the texts that depend on time, and Close undoes Open.
 * Button presses, real or made by PressClose and PressAd, go through the canvas to the stored
 * callbacks.
 */
#include "engine/services/AdScreen.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A fixed-size widget hung from a point of its parent (anchor = pivot).
void Pin(ui::Widget& w, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto& r = w.rectTransform();
    // With anchor and pivot equal, the offset runs from the parent's point to the same point of
    // the widget: {1, 1} with {-40, -30} puts the close button's (1, 1) corner that far from the
    // panel's.
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
}

ui::Label& AddLabel(ui::Widget& parent, const std::string& name, float size, ui::TextAnchor alignment) {
    auto& label = parent.AddChild<ui::Label>(name);
    label.rectTransform().Stretch();
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);  // taps go to the button under it
    return label;
}

ui::Button& AddButton(ui::Widget& parent, const std::string& name, Color background) {
    auto& button = parent.AddChild<ui::Button>(name);
    auto& image = button.AddChild<ui::Image>("Background");
    image.rectTransform().Stretch();
    image.SetColor(background);
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace

AdScreen::AdScreen() {
    auto& panel = canvas_->root().AddChild<ui::Image>("AdScreen");
    panel.rectTransform().Stretch();
    panel.SetColor({0.04f, 0.04f, 0.06f, 1});  // opaque: the game is hidden behind it
    panel.SetActive(false);
    panel_ = &panel;

    auto& headline = panel.AddChild<ui::Widget>("Headline");
    Pin(headline, {0, 1}, {40, -30}, {900, 70});
    headline_ = &AddLabel(headline, "Text", 48, ui::TextAnchor::MiddleLeft);
    headline_->SetText("Advertisement");

    auto& countdown = panel.AddChild<ui::Widget>("Countdown");
    Pin(countdown, {0.5f, 1}, {0, -30}, {700, 70});
    countdown_ = &AddLabel(countdown, "Text", 44, ui::TextAnchor::MiddleCenter);

    close_ = &AddButton(panel, "Close", {0.25f, 0.25f, 0.28f, 1});
    Pin(*close_, {1, 1}, {-40, -30}, {420, 90});
    closeLabel_ = &AddLabel(*close_, "Text", 40, ui::TextAnchor::MiddleCenter);
    // Copied before the call: closing the screen clears the stored callbacks.
    close_->onClick.AddListener([this] {
        if (auto onClose = onClose_) onClose();
    });

    creative_ = &AddButton(panel, "Ad", {0.85f, 0.82f, 0.7f, 1});
    Pin(*creative_, {0.5f, 0.5f}, {0, -40}, {1200, 640});
    creativeLabel_ = &AddLabel(*creative_, "Text", 56, ui::TextAnchor::MiddleCenter);
    creativeLabel_->SetColor(Color::black());
    creative_->onClick.AddListener([this] {
        if (auto onClick = onClick_) onClick();
    });
}

AdScreen::~AdScreen() {
    // The button listeners capture this object, so the canvas must not stay on the stack after it.
    // At shutdown the engine may already be gone.
    if (Engine::HasInstance()) Engine::Instance().canvases().Remove(*canvas_);
}

void AdScreen::Open(const AdShowing& ad, std::function<void()> onClose, std::function<void()> onClick) {
    onClose_ = std::move(onClose);
    onClick_ = std::move(onClick);
    creativeLabel_->SetText(ad.info.networkName + "<br><size=36>Tap to learn more</size>");
    panel_->SetActive(true);
    Engine::Instance().canvases().Add(canvas_, kSortOrder);
    Refresh(ad);
}

void AdScreen::Refresh(const AdShowing& ad) {
    // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" appears only once the time has run
    // out.
    const int seconds = static_cast<int>(std::ceil(ad.remaining()));
    countdown_->SetText((ad.grantsReward() ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s");
    closeLabel_->SetText(ad.grantsReward() && ad.remaining() > 0 ? "Close (no reward)" : "Close");
}

void AdScreen::Close() {
    panel_->SetActive(false);
    Engine::Instance().canvases().Remove(*canvas_);
    onClose_ = nullptr;
    onClick_ = nullptr;
}

void AdScreen::Tap(const ui::Widget& widget) {
    // Goes through the canvas at the widget's centre, so it takes the same route to the listeners
    // as a player's press.
    canvas_->Tap(widget.ScreenRect().center());
}

void AdScreen::PressClose() {
    Tap(*close_);
}
void AdScreen::PressAd() {
    Tap(*creative_);
}

}  // namespace engine
