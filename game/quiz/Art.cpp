/*
 * Fills a grid with tickable coloured boxes for each question and judges which of them are ticked.
 * SetupNewQuestion destroys the previous boxes, then the simple or the advanced setup chooses
 * requiredColor and adds new ones through CreateBox. A click only toggles a box. ValidateAnswer
 * and AnswerPlan both judge through IsRight, so the plan names exactly the boxes that keep the
 * answer from being right.
 */
#include "game/quiz/Art.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/foundation/CommonCollection.h"
#include "game/quiz/RandomPick.h"

namespace game {

void Art::SetupNewQuestion() {
    for (const auto& box : selectableBoxes)
        if (SelectableBox* shown = box.Get()) shown->Destroy();
    selectableBoxes.clear();
    // The setups draw from these lists and use the grid's layout without checking again, and the
    // shape index is taken modulo the number of shapes, so none may be empty past this point.
    if (colorDefine.empty() || shapesDefine.empty() || advancedColorDefine.empty() ||
        !ResponsiveGridLayout::Of(responsiveGrid.Get())) {
        engine::Log::Error("Art: the palette, the shapes, the colour families and the grid are all needed");
        return;
    }
    if (IsAdvancedQuestion())
        SetupAdvancedQuestion();
    else
        SetupSimpleQuestion();
}

void Art::SetupSimpleQuestion() {
    ResponsiveGridLayout::Of(responsiveGrid.Get())->columns = 2;
    const auto& required = RandomPick(colorDefine);
    requiredColor = required.Value;
    CommonCollection::Shuffle(shapesDefine);
    SetQuestion("<color=#DEDEDE>Select all the <color=#" + ToHex(requiredColor) + ">" + required.Key +
                "</color> shapes");
    // Walking the shuffled shapes avoids repeats while there are enough: with three shapes, box 3
    // wraps round to the shape of box 0.
    for (int i = 0; i < kSimpleBoxCount; ++i) {
        const auto& colour = RandomPick(colorDefine);
        CreateBox(colour.Value, colour.Key, shapesDefine[static_cast<size_t>(i) % shapesDefine.size()].Value);
    }
    // One box always carries the asked colour; others may by chance.
    SelectableBox* forced = RandomPick(selectableBoxes).Get();
    if (!forced) return;
    // CreateBox has already given this box the colour drawn for it, so image, data and spoken name
    // are all rewritten to agree on the asked one.
    if (auto* image = forced->image.Get()) {
        image->SetColor(requiredColor);
        forced->data = {requiredColor, image->sprite()};
        forced->SetColourName(required.Key);
    }
}

void Art::SetupAdvancedQuestion() {
    ResponsiveGridLayout::Of(responsiveGrid.Get())->columns = 3;
    const auto& family = RandomPick(advancedColorDefine);
    if (family.Value.empty()) {
        engine::Log::Error("Art: colour family " + family.Key + " has no colours");
        return;
    }
    requiredColor = family.Value.front();
    SetQuestion("<color=#DEDEDE>Select all the </color>Pure " + family.Key + "<color=#DEDEDE> shapes ");
    // Each draw is independent, so anything from none to all nine boxes may carry the pure colour.
    for (int i = 0; i < kAdvancedBoxCount; ++i) {
        const engine::Color& color = RandomPick(family.Value);
        // The pure colour is the family's first; the others are its shades.
        CreateBox(color, SameColor(color, requiredColor) ? family.Key : family.Key + " shade",
                  RandomPick(shapesDefine).Value);
    }
}

SelectableBox* Art::CreateBox(const engine::Color& color, const std::string& colourName,
                              const engine::ui::Sprite& sprite) {
    engine::ui::Widget* grid = responsiveGrid.Get();
    SelectableBox& box = SelectableBox::Instantiate(selectableBoxTemplate, *grid,
                                                    "Box" + std::to_string(selectableBoxes.size()));
    box.Init(this, {color});
    if (auto* image = box.image.Get()) {
        image->SetColor(color);
        image->SetSprite(sprite);
    }
    box.SetColourName(colourName);
    selectableBoxes.emplace_back(&box);
    return &box;
}

// Boxes that are gone are skipped. When no box has the required colour, leaving every box unticked
// is the right answer.
bool Art::ValidateAnswer() const {
    for (const auto& box : selectableBoxes)
        if (const SelectableBox* shown = box.Get(); shown && !IsRight(*shown)) return false;
    return true;
}

bool Art::IsRight(const SelectableBox& box) const {
    return box.IsSelecting() == SameColor(box.ImageColor(), requiredColor);
}

std::vector<std::string> Art::AnswerPlan() const {
    if (currentQuestionIndex >= kQuestionCount) return {};
    std::vector<std::string> steps;
    // A click toggles, so one step for each wrongly ticked or wrongly unticked box is enough.
    for (const auto& box : selectableBoxes)
        if (const SelectableBox* shown = box.Get(); shown && !IsRight(*shown)) steps.push_back(PathOf(shown));
    return WithConfirm(std::move(steps));
}

void Art::OnSelectBoxClick(SelectableBox& box) {
    box.ToggleSelected();
}

bool Art::SameColor(const engine::Color& a, const engine::Color& b) {
    // One step of an 8-bit channel is 1/255, about 1.5e-5 when squared, far above the tolerance;
    // only rounding noise passes as equal.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kColorTolerance;
}

std::string Art::ToHex(const engine::Color& color) {
    const auto byte = [](float channel) {
        // The cast cuts off the fraction, so 0.5 gives 127, or "7F". Clamping keeps each channel
        // to two digits, which text needs: eight digits and the terminator.
        return static_cast<unsigned>(std::clamp(channel, 0.f, 1.f) * 255);
    };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

void Art::SetQuestion(const std::string& text) {
    if (auto* label = txtQuestion.Get()) label->SetText(text);
}
}  // namespace game
