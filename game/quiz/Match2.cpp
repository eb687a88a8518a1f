/*
 * Deals pairs of equally coloured boxes and clears them two clicks at a time. The setups create
 * the boxes through CreatePair and mix them on screen; OnSelectBoxClick keeps the first pick in
 * selectingBox and settles the pair on the second. A cleared box stays in selectableBoxes with
 * alpha 0, which is what ValidateAnswer and AnswerPlan look for.
 */
#include "game/quiz/Match2.h"

#include "engine/core/Log.h"
#include "game/foundation/CommonCollection.h"
#include "game/quiz/RandomPick.h"

namespace game {

namespace {

bool Vanished(const SelectableBox& box) {
    // The exact comparison works because OnSelectBoxClick writes a literal 0.
    return box.Alpha() == 0;
}

// Exact, channel by channel: near-identical shades are different colours here.
bool SameData(const SelectableBox& a, const SelectableBox& b) {
    return a.DataColor() == b.DataColor();
}

}  // namespace

void Match2::SetupNewQuestion() {
    // Dropping the pick makes the first click of the new question count as a first pick.
    selectingBox.Reset();
    for (const auto& box : selectableBoxes)
        if (SelectableBox* shown = box.Get()) shown->Destroy();
    selectableBoxes.clear();
    if (!ResponsiveGridLayout::Of(responsiveGrid.Get())) {
        engine::Log::Error("Match2: no grid for the boxes");
        return;
    }
    if (IsAdvancedQuestion())
        SetupAdvancedQuestion();
    else
        SetupSimpleQuestion();
}

void Match2::SetupSimpleQuestion() {
    if (advancedColorDefine.size() < kSimplePairs) {
        engine::Log::Error("Match2: two colour families are needed");
        return;
    }
    ResponsiveGridLayout::Of(responsiveGrid.Get())->columns = 2;
    CommonCollection::Shuffle(advancedColorDefine);
    for (size_t family = 0; family < kSimplePairs; ++family) {
        if (advancedColorDefine[family].Value.empty()) continue;
        CreatePair(advancedColorDefine[family].Value.front(), advancedColorDefine[family].Key);
    }
    // A single move is all the mixing: A A B B or B A A B.
    MoveRandomBoxFirst();
}

void Match2::SetupAdvancedQuestion() {
    if (advancedColorDefine.empty()) {
        engine::Log::Error("Match2: no colour families");
        return;
    }
    ResponsiveGridLayout::Of(responsiveGrid.Get())->columns = 4;
    auto& family = RandomPick(advancedColorDefine);
    if (family.Value.size() < kAdvancedPairs) {
        engine::Log::Error("Match2: colour family " + family.Key + " needs four colours");
        return;
    }
    // Shuffling and then taking the first four draws without repetition, so two pairs share a
    // colour only if the family lists it twice.
    CommonCollection::Shuffle(family.Value);
    // Shades of one family: each pair is told by its number.
    for (size_t i = 0; i < kAdvancedPairs; ++i)
        CreatePair(family.Value[i], family.Key + " " + std::to_string(i + 1));
    // Eight moves for eight boxes, but a box may be drawn more than once, so some can keep their
    // relative order.
    for (size_t i = 0; i < 2 * kAdvancedPairs; ++i) MoveRandomBoxFirst();
}

void Match2::CreatePair(const engine::Color& color, const std::string& colourName) {
    engine::ui::Widget* grid = responsiveGrid.Get();
    for (int i = 0; i < 2; ++i) {
        SelectableBox& box = SelectableBox::Instantiate(selectableBoxTemplate, *grid,
                                                        "Box" + std::to_string(selectableBoxes.size()));
        box.Init(this, {color});
        if (auto* image = box.image.Get()) image->SetColor(color);
        box.SetColourName(colourName);
        selectableBoxes.emplace_back(&box);
    }
}

// Only the order on screen changes. selectableBoxes stays in creation order, so the number in a
// box's name does not tell its place in the grid.
void Match2::MoveRandomBoxFirst() {
    if (selectableBoxes.empty()) return;
    if (SelectableBox* box = RandomPick(selectableBoxes).Get()) box->SetAsFirstSibling();
}

void Match2::OnSelectBoxClick(SelectableBox& box) {
    SelectableBox* held = selectingBox.Get();
    if (!held) {
        selectingBox = &box;
        box.SetSelected(true);
        return;
    }
    // Nothing here asks whether both picks are the same box, so clicking the held box again clears
    // it alone. AnswerPlan relies on this for a box without a partner.
    if (SameData(box, *held)) {
        held->SetAlpha(0);
        box.SetAlpha(0);
    } else {
        // The second box was never marked as selected, so only the first needs releasing; the
        // second does not become the new pick.
        held->SetSelected(false);
    }
    selectingBox.Reset();
}

bool Match2::ValidateAnswer() const {
    for (const auto& box : selectableBoxes)
        if (const SelectableBox* shown = box.Get(); shown && !Vanished(*shown)) return false;
    return true;
}

std::vector<std::string> Match2::AnswerPlan() const {
    if (currentQuestionIndex >= kQuestionCount) return {};
    std::vector<const SelectableBox*> left;
    for (const auto& box : selectableBoxes)
        if (const SelectableBox* shown = box.Get(); shown && !Vanished(*shown)) left.push_back(shown);

    std::vector<std::string> steps;
    // The partner of `box` among the boxes still showing, taken out of `left`;
    // the box itself when its partner is gone (it then vanishes alone).
    const auto takePartner = [&left](const SelectableBox* box) {
        for (auto it = left.begin(); it != left.end(); ++it)
            if (*it != box && SameData(**it, *box)) {
                const SelectableBox* partner = *it;
                left.erase(it);
                return partner;
            }
        return box;
    };
    const auto takeOut = [&left](const SelectableBox* box) { std::erase(left, box); };

    // The held box has had its first click already, so the plan starts with its partner. Starting
    // with a fresh pair would put every later click out of step.
    if (const SelectableBox* held = selectingBox.Get()) {
        takeOut(held);
        steps.push_back(PathOf(takePartner(held)));
    }
    // Each round removes at least one box, so the loop ends. For untouched pairs Box0/Box1 and
    // Box2/Box3 the steps are Box0, Box1, Box2, Box3; with Box0 held they begin at Box1.
    while (!left.empty()) {
        const SelectableBox* first = left.front();
        takeOut(first);
        steps.push_back(PathOf(first));
        steps.push_back(PathOf(takePartner(first)));
    }
    return WithConfirm(std::move(steps));
}
}  // namespace game
