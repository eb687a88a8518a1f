/*
 * Chooses a figure model for a character and wires it to a body. Of returns the character's own
 * model or falls back to a coloured pupil; the Attach that takes a name hands that model to the
 * Attach that takes a model, where the components are added. SchoolFigure is the common start of
 * the figure builders, so the eye height for the catch is set in one place.
 */
#include "game/scenes/figures/CharacterFigures.h"

#include "game/player/PlayerBuilder.h"
#include "game/scenes/figures/FigureLooks.h"

namespace game {

engine::FigureBuilder SchoolFigure(std::string name, const engine::FigureBody& body) {
    engine::FigureBuilder builder(std::move(name), body);
    builder.CatchEyeHeight(PlayerBuilder::kEyeHeight);
    return builder;
}

std::shared_ptr<const engine::FigureModel> CharacterFigures::Of(CharacterName name) {
    switch (name) {
        case CharacterName::Gorvo:
            return GorvoFigure();
        case CharacterName::Principal:
            return PrincipalFigure();
        case CharacterName::Crafters:
            return CraftersFigure();
        case CharacterName::Bean:
            return BeanFigure();
        case CharacterName::ToiletMan:
            return ToiletManFigure();
        case CharacterName::Playtime:
            return PlaytimeFigure();
        case CharacterName::FirstPrize:
            return FirstPrizeFigure();
        case CharacterName::Sweeper:
            return SweeperFigure();
        case CharacterName::Bully:
            return BullyFigure();
        default:
            break;
    }
    // Each stand-in keeps a colour of its own, so two of them are told apart.
    static constexpr engine::Color kJumpers[] = {{0.7f, 0.2f, 0.25f, 1},
                                                 {0.2f, 0.45f, 0.7f, 1},
                                                 {0.25f, 0.55f, 0.3f, 1},
                                                 {0.75f, 0.6f, 0.2f, 1},
                                                 {0.5f, 0.3f, 0.6f, 1}};
    // The remainder keeps the index within the five colours: value 7 gives 7 % 5 = 2, the green.
    // Values five apart share a colour.
    const size_t index = static_cast<size_t>(name);
    return PupilFigure(std::string(kCharacterNames[index]), kJumpers[index % std::size(kJumpers)]);
}

engine::FigureRenderer* CharacterFigures::Attach(engine::GameObject& body, CharacterName name) {
    return Attach(body, Of(name));
}

// Call it once per body: the renderer and the GaitDriver are added without looking for existing
// ones.
engine::FigureRenderer* CharacterFigures::Attach(engine::GameObject& body,
                                                 std::shared_ptr<const engine::FigureModel> model) {
    auto* figure = body.AddComponent<engine::FigureRenderer>();
    figure->model = std::move(model);
    // An Animator already on the body is reused, so the character's own action states and the gait
    // drive the same figure.
    engine::Animator* animator = body.GetComponent<engine::Animator>();
    if (!animator) animator = body.AddComponent<engine::Animator>();
    const engine::AnimationState gait[] = {{"idle", kIdleSeconds, true},
                                           {"walk", kWalkCycleSeconds, true},
                                           {"run", kRunCycleSeconds, true},
                                           {"catch", kCatchSeconds, false}};
    // A state that already exists under one of these names is kept, so a length set before Attach
    // is not overwritten.
    for (const engine::AnimationState& state : gait)
        if (!animator->HasState(state.name)) animator->AddState(state);
    figure->animator = animator;
    body.AddComponent<engine::GaitDriver>();
    return figure;
}

}  // namespace game
