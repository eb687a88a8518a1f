#pragma once
// The quiz as data (content/quiz.json): which subjects the think pad deals and
// how a notebook of each looks, the colour quiz's palette and shapes, and the
// colour families of the two colour quizzes.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/quiz/SubjectKind.h"

namespace game {

struct QuizContent {
    using ColorFamily = ValueKeyPair<std::string, std::vector<engine::Color>>;

    struct NotebookLook {
        SubjectKind subject = SubjectKind::Math;
        engine::Color color;  // the cover of a notebook carrying the subject
    };

    // In the order the pad lists them.
    std::vector<NotebookLook> notebooks;
    // Colours a player tells apart at a glance, with the names the question uses.
    std::vector<ValueKeyPair<std::string, engine::Color>> colors;
    std::vector<ValueKeyPair<std::string, engine::ui::Sprite>> shapes;
    // First colour pure, the rest shades near it.
    std::vector<ColorFamily> artFamilies;
    std::vector<ColorFamily> match2Families;
    engine::ui::Sprite match2BoxSprite;
};

}  // namespace game
