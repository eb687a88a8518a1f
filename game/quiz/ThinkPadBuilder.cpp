/*
 * Assembles the think pad in one recipe: the pad and its keys, the screen, then a holder object
 * with a subject and its panel for each notebook entry of the content. The order matters, since
 * the screen is built for the pad and the panels go on the board the screen returns. Each subject
 * ends up in the pad's list, paired with the look of the notebooks that carry it.
 */
#include "game/quiz/ThinkPadBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/items/ItemModels.h"
#include "game/items/PartModel.h"
#include "game/quiz/Art.h"
#include "game/quiz/ArtPanelBuilder.h"
#include "game/quiz/Match2.h"
#include "game/quiz/Match2PanelBuilder.h"
#include "game/quiz/Math.h"
#include "game/quiz/MathPanelBuilder.h"
#include "game/quiz/QuizContent.h"
#include "game/quiz/ThinkPadKeys.h"
#include "game/quiz/ThinkPadScreenBuilder.h"
#include "game/quiz/Writing.h"
#include "game/quiz/WritingPanelBuilder.h"
#include "game/quiz/YouCanThinkPad.h"

namespace game::ThinkPadBuilder {

namespace {

// A notebook carrying the subject: an exercise book in the subject's cover colour.
engine::Prefab NotebookLook(SubjectKind kind, engine::Color cover) {
    auto model = ItemModels::Notebook(cover);
    // The lambda holds its own copy of the model, because it runs when the prefab is instantiated,
    // after this function has returned.
    return engine::Prefab{"Look" + std::string(NameOf(kind)),
                          [model](engine::GameObject& object) { AttachModel(object, model); }};
}

// Adds the component first, because the panel builder fills in its fields, and returns it as the
// common Subject type. Writing and Math have builders that need no quiz content.
Subject& BuildSubject(SubjectKind kind, engine::GameObject& object, engine::ui::Widget& board,
                      const QuizContent& content) {
    switch (kind) {
        case SubjectKind::Writing: {
            auto* writing = object.AddComponent<Writing>();
            WritingPanelBuilder::Build(*writing, board);
            return *writing;
        }
        case SubjectKind::Art: {
            auto* art = object.AddComponent<Art>();
            ArtPanelBuilder::Build(*art, board, content);
            return *art;
        }
        case SubjectKind::Match2: {
            auto* match2 = object.AddComponent<Match2>();
            Match2PanelBuilder::Build(*match2, board, content);
            return *match2;
        }
        case SubjectKind::Math:
        // Shares the Math branch so that a value outside the enum still yields a subject to
        // return.
        default: {
            auto* math = object.AddComponent<Math>();
            MathPanelBuilder::Build(*math, board);
            return *math;
        }
    }
}

}  // namespace

YouCanThinkPad& Build(engine::Transform* parent, engine::ui::Widget& uiRoot, const QuizContent& content) {
    YouCanThinkPad* pad = nullptr;
    // Built as a template so the pad wakes (and hides itself) with every field set.
    const engine::Prefab recipe{"ThinkPad", [&](engine::GameObject& object) {
                                    pad = object.AddComponent<YouCanThinkPad>();
                                    object.AddComponent<ThinkPadKeys>();
                                    engine::ui::Widget& board = ThinkPadScreenBuilder::Build(*pad, uiRoot);
                                    for (const QuizContent::NotebookLook& look : content.notebooks) {
                                        // Subject shows and hides its panel as its own object is
                                        // enabled and disabled, so a separate holder lets one
                                        // subject be switched without the others.
                                        engine::GameObject* holder = engine::CreateGameObject(
                                            std::string(NameOf(look.subject)), &object.transform());
                                        Subject& subject =
                                            BuildSubject(look.subject, *holder, board, content);
                                        // Entries keep the order of the content file's list, and
                                        // the look and the subject of one entry stay together as a
                                        // pair.
                                        pad->subjects.emplace_back(NotebookLook(look.subject, look.color),
                                                                   engine::Ref<Subject>(&subject));
                                    }
                                }};
    engine::Instantiate(recipe, parent);
    return *pad;
}

}  // namespace game::ThinkPadBuilder
