#pragma once
// The colour subject: a grid of coloured shapes, and the player ticks every
// shape of the named colour. Simple questions show four shapes from a palette
// of clearly different colours (at least one of them in the asked colour);
// from the second notebook on the third question shows nine shapes in shades
// of one colour family and asks for the pure one, which may be on none of them.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/quiz/ISelectBoxController.h"
#include "game/quiz/ResponsiveGridLayout.h"
#include "game/quiz/SelectableBox.h"
#include "game/quiz/Subject.h"

namespace game {

class Art : public Subject, public ISelectBoxController {
  public:
    static constexpr int kSimpleBoxCount = 4;
    static constexpr int kAdvancedBoxCount = 9;
    // Squared distance over all four channels below which two colours are the same.
    static constexpr float kColorTolerance = 1e-10f;

    std::vector<ValueKeyPair<std::string, engine::Color>> colorDefine;
    std::vector<ValueKeyPair<std::string, engine::ui::Sprite>> shapesDefine;
    // Each family's first colour is its pure one; the others look like it.
    std::vector<ValueKeyPair<std::string, std::vector<engine::Color>>> advancedColorDefine;
    // The widget whose layout group is the grid the boxes go in.
    engine::ui::WidgetRef<engine::ui::Widget> responsiveGrid;
    SelectableBox::Look selectableBoxTemplate;
    std::vector<engine::ui::WidgetRef<SelectableBox>> selectableBoxes;
    engine::Color requiredColor;
    engine::ui::WidgetRef<engine::ui::Label> txtQuestion;

    void SetupNewQuestion() override;
    bool ValidateAnswer() const override;
    void OnResetState() override {}
    std::vector<std::string> AnswerPlan() const override;

    void OnSelectBoxClick(SelectableBox& box) override;

    static bool SameColor(const engine::Color& a, const engine::Color& b);
    // "FF8000FF": two hex digits per channel, red, green, blue, alpha.
    static std::string ToHex(const engine::Color& color);

  private:
    void SetupSimpleQuestion();
    void SetupAdvancedQuestion();
    // `colourName` is what the box says its colour is while colour labels are on.
    SelectableBox* CreateBox(const engine::Color& color, const std::string& colourName,
                             const engine::ui::Sprite& sprite);
    void SetQuestion(const std::string& text);
    // Whether a box's tick is as the right answer wants it.
    bool IsRight(const SelectableBox& box) const;
};

}  // namespace game
