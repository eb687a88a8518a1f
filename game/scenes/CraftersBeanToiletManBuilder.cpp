/*
 * Assembles three characters and hands them to the cast. The two walkers are made alike: a body
 * under the shared container, the behaviour, a start node, a speed, a voice with its clips, and
 * last an offer to the run for expulsion. The third is put together by hand from a root, an eye
 * point and a separate body, and is neither parented to the container nor offered for expulsion.
 * Panic copies and gum are only stored as recipes here, to be built later.
 */
#include "game/scenes/CraftersBeanToiletManBuilder.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderers.h"
#include "game/cast/Bean.h"
#include "game/cast/CrafterClone.h"
#include "game/cast/Crafters.h"
#include "game/cast/ToiletMan.h"
#include "game/scenes/SchoolCharacters.h"
#include "game/scenes/figures/CharacterFigures.h"
#include "game/scenes/figures/FigureLooks.h"

namespace game::CraftersBeanToiletManBuilder {

namespace {

// A greyer, smaller paper figure that whispers.
engine::Prefab CrafterCopy(std::shared_ptr<const engine::AudioClipLibrary> clips) {
    // The recipe holds its own share of the clip library, because it runs long after this function
    // has returned; capturing a reference to the parameter would leave it dangling.
    return engine::Prefab{"CrafterClone", [clips](engine::GameObject& go) {
                              CharacterFigures::Attach(go, CrafterCopyFigure());
                              engine::AudioSource* whisper = SchoolCharacters::AddVoice(go, 30);
                              whisper->SetClip(clips->Get("crafters_whisper"));
                              go.AddComponent<CrafterClone>();
                          }};
}

Crafters* AddCrafters(const GameContent& content, SchoolScene& school, GameplayCore& run,
                      engine::Transform* others) {
    engine::GameObject* go = SchoolCharacters::WalkerBody(school, CharacterName::Crafters, others);
    auto* crafters = go->AddComponent<Crafters>();
    SchoolCharacters::PlaceOnStartNode(*crafters, content, school, CharacterName::Crafters);
    crafters->SetSpeed(kCraftersSpeed);
    crafters->clone = CrafterCopy(content.clips);
    crafters->audioSource = SchoolCharacters::AddVoice(*go, 30);
    crafters->rustle = content.clips->Get("crafters_rustle");
    // Offered last, once the figure has its place, speed, voice and clips.
    SchoolCharacters::OfferForExpulsion(content, run, CharacterName::Crafters, *go);
    return crafters;
}

Bean* AddBean(const GameContent& content, SchoolScene& school, GameplayCore& run, engine::Transform* others) {
    engine::GameObject* go = SchoolCharacters::WalkerBody(school, CharacterName::Bean, others);
    auto* bean = go->AddComponent<Bean>();
    SchoolCharacters::PlaceOnStartNode(*bean, content, school, CharacterName::Bean);
    bean->SetSpeed(kBeanSpeed);
    bean->audioSource = SchoolCharacters::AddVoice(*go, 40);
    bean->spit = content.clips->Get("bean_spit");
    // This recipe captures nothing, so it does not depend on anything in this function staying
    // alive.
    bean->gumTemplate = engine::Prefab{"Gum", [](engine::GameObject& gum) {
                                           auto* look = gum.AddComponent<engine::SpriteRenderer>();
                                           look->sprite = "gum";
                                           look->size = {0.35f, 0.35f};
                                       }};
    SchoolCharacters::OfferForExpulsion(content, run, CharacterName::Bean, *go);
    return bean;
}

// He does not walk: no body for doors or routes, only his look and his eyes.
ToiletMan* AddToiletMan(const GameContent& content, SchoolScene& school) {
    constexpr float kEyeHeight = 1.6f;
    const engine::AudioClipLibrary& clips = *content.clips;
    engine::GameObject* go = engine::CreateGameObject("ToiletMan");
    // The enum value is the index into the start list. A null entry is allowed: he then stays
    // where CreateGameObject put him.
    if (engine::Transform* start = school.characterStarts[static_cast<size_t>(CharacterName::ToiletMan)])
        go->transform().SetPositionAndRotation(start->position(), start->rotation());
    // The eyes are a child of the root, not of the body, so they follow his place and turn and
    // stay when the body is hidden. With his feet at height 0 they look out from 1.6.
    engine::GameObject* eyes = engine::CreateGameObject("RayPoint", &go->transform());
    eyes->transform().SetLocalPosition({0, kEyeHeight, 0});

    // His figure hangs on a child, so leaving can hide it while he keeps time.
    engine::GameObject* body = engine::CreateGameObject("Body", &go->transform());
    auto* animator = body->AddComponent<engine::Animator>();
    animator->AddState({"wait", 2.f, true});
    // The time comes from the character's own constant, so a change to the meeting's length
    // reaches the animation too.
    animator->AddState({"interact", ToiletMan::kMeetingSeconds, false});
    animator->AddState({"quit", 1.f, false});
    CharacterFigures::Attach(*body, CharacterName::ToiletMan);
    // The voice sits on the root for the same reason as the eyes: hiding the body must not take it
    // away. It is loaded with the waiting clip, and the greeting and quitting clips are handed
    // over separately below.
    engine::AudioSource* voice = SchoolCharacters::AddVoice(*go, 25);
    voice->SetClip(clips.Get("toiletman_wait"));
    voice->SetLoop(true);

    // Added once the eyes, body, animator and voice it points to exist.
    auto* man = go->AddComponent<ToiletMan>();
    man->rayPoint = eyes;
    man->body = body;
    man->animator = animator;
    man->audioSource = voice;
    man->interactClip = clips.Get("toiletman_greet");
    man->quitClip = clips.Get("toiletman_quit");
    return man;
}

}  // namespace

void Build(const GameContent& content, SchoolScene& school, GameplayCore& run, SchoolCast& cast) {
    engine::GameObject* container = run.otherCharacterContainer.Get();
    // Without a container the walkers get a null parent instead of a dereferenced null.
    engine::Transform* others = container ? &container->transform() : nullptr;
    cast.classmates.push_back(AddCrafters(content, school, run, others));
    cast.classmates.push_back(AddBean(content, school, run, others));
    cast.toiletMan = AddToiletMan(content, school);
}

}  // namespace game::CraftersBeanToiletManBuilder
