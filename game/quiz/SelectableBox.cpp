/*
 * Builds a quiz box from its look, passes its taps to a controller and keeps the tick in step with
 * the selected flag. The constructor makes the shape, the tick and the colour label, the last two
 * hidden. A tap changes nothing in the box itself: the controller gets it and may call back into
 * SetSelected or ToggleSelected.
 */
#include "game/quiz/SelectableBox.h"

#include "engine/storage/Prefs.h"
#include "game/quiz/ISelectBoxController.h"
#include "game/run/UserConfig.h"

namespace game {

using engine::ui::Image;

SelectableBox::SelectableBox(std::string name, const Look& look) : Button(std::move(name)) {
    // Alpha and SetAlpha use the canvas group without checking for one, so it has to exist from
    // construction on.
    AddCanvasGroup();
    auto& shape = AddChild<Image>("Image");
    shape.rectTransform().Stretch();
    shape.SetSprite(look.sprite);
    SetTargetGraphic(&shape);
    // The colour is the question: a press or hover must not shade it, or a
    // held finger would turn one shade into its neighbour.
    const engine::Color plain = engine::Color::white();
    SetColors({plain, plain, plain, plain});
    image = &shape;

    auto& mark = AddChild<Image>("Tick");
    auto& r = mark.rectTransform();
    r.anchorMin = r.anchorMax = {1, 1};  // the top-right corner, so the shape stays readable
    r.pivot = {1, 1};
    r.anchoredPosition = {-8, -8};
    r.sizeDelta = {72, 72};
    mark.SetSprite(look.tickSprite);
    mark.SetColor({0.1f, 0.75f, 0.25f, 1});
    mark.SetRaycastTarget(false);
    mark.SetActive(false);
    tick = &mark;

    // Along the foot of the box, light on dark so it reads on every colour.
    auto& label = AddChild<engine::ui::Label>("ColourName");
    auto& at = label.rectTransform();
    at.anchorMin = {0, 0};
    at.anchorMax = {1, 0};
    at.pivot = {0.5f, 0};
    at.anchoredPosition = {0, 6};
    // Width is relative to the box, 12 less than it and so 6 in from each side; the height is a
    // plain 40.
    at.sizeDelta = {-12, 40};
    label.SetFontSize(30);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::white());
    label.SetBacking({0, 0, 0, 0.75f}, {8, 2});
    label.SetRichText(false);
    label.SetRaycastTarget(false);
    label.SetActive(false);
    colourName = &label;

    onClick.AddListener([this] { OnClick(); });
}

SelectableBox& SelectableBox::Instantiate(const Look& look, engine::ui::Widget& parent, std::string name) {
    return parent.AddChild<SelectableBox>(std::move(name), look);
}

// Sprites in the data are passed over and the first colour wins: {sprite, red, blue} gives red,
// and data without a colour gives nullopt.
std::optional<engine::Color> SelectableBox::DataColor() const {
    for (const Datum& datum : data)
        if (const auto* color = std::get_if<engine::Color>(&datum)) return *color;
    return std::nullopt;
}

engine::Color SelectableBox::ImageColor() const {
    const Image* shape = image.Get();
    return shape ? shape->color() : engine::Color::clear();
}

void SelectableBox::SetColourName(const std::string& name) {
    engine::ui::Label* label = colourName.Get();
    if (!label) return;
    label->SetText(name);
    // The setting is read only at this call, so a box already named keeps its label shown or
    // hidden until it is named again.
    label->SetActive(engine::Prefs::Current().GetInt(UserConfig::ColourLabelsKey, 0) == 1);
}

void SelectableBox::OnClick() {
    if (selectBoxController) selectBoxController->OnSelectBoxClick(*this);
}

void SelectableBox::Init(ISelectBoxController* controller, std::vector<Datum> boxData) {
    // The box keeps a plain pointer and does not own the controller. Init replaces the data but
    // leaves the tick, the selected flag and the alpha as they were.
    selectBoxController = controller;
    data = std::move(boxData);
}

void SelectableBox::SetSelected(bool selected) {
    if (auto* mark = tick.Get()) mark->SetActive(selected);
    isSelecting_ = selected;
}

void SelectableBox::ToggleSelected() {
    auto* mark = tick.Get();
    // Goes by the tick as it stands, and by the flag only when the tick is gone; SetSelected then
    // brings both to the same value.
    const bool now = mark ? !mark->activeSelf() : !isSelecting_;
    SetSelected(now);
}

}  // namespace game
