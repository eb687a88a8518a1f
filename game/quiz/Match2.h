#pragma once
// The pair-matching subject: boxes in pairs of equal colour. The player picks
// one box, then another: a matching pair vanishes, a mismatch lets go of the
// first pick. The answer is right once every box has vanished. Simple
// questions show two pairs in clearly different colours; from the second
// notebook on the third question shows four pairs in near-identical shades.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/quiz/ISelectBoxController.h"
#include "game/quiz/ResponsiveGridLayout.h"
#include "game/quiz/SelectableBox.h"
#include "game/quiz/Subject.h"

namespace game {

class Match2 : public Subject, public ISelectBoxController {
  public:
    static constexpr int kSimplePairs = 2;
    static constexpr int kAdvancedPairs = 4;  // so every family needs four colours

    // Each family's first colour is its pure one; the others look like it.
    std::vector<ValueKeyPair<std::string, std::vector<engine::Color>>> advancedColorDefine;
    engine::ui::WidgetRef<engine::ui::Widget> responsiveGrid;
    SelectableBox::Look selectableBoxTemplate;
    std::vector<engine::ui::WidgetRef<SelectableBox>> selectableBoxes;
    engine::ui::WidgetRef<SelectableBox> selectingBox;  // the first pick of a pair

    void SetupNewQuestion() override;
    bool ValidateAnswer() const override;
    void OnResetState() override {}
    std::vector<std::string> AnswerPlan() const override;

    void OnSelectBoxClick(SelectableBox& box) override;

  private:
    void SetupSimpleQuestion();
    void SetupAdvancedQuestion();
    // `colourName` is what both boxes say their colour is while colour labels are on.
    void CreatePair(const engine::Color& color, const std::string& colourName);
    // Moves a drawn box to the front of the grid.
    void MoveRandomBoxFirst();
};

}  // namespace game
