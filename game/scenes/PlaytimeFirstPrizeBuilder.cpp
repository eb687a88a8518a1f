/*
 * Builds the two characters by the same steps: a walker's body, the character component on it,
 * then start node, speed, voice, clips, a timed part and the expulsion offer. Build runs them in
 * turn and records each in the cast under its own type and again in classmates.
 */
#include "game/scenes/PlaytimeFirstPrizeBuilder.h"

#include <string>

#include "game/cast/FirstPrize.h"
#include "game/cast/Playtime.h"
#include "game/scenes/SchoolCharacters.h"

namespace game::PlaytimeFirstPrizeBuilder {

namespace {

// Jump clips are numbered from 1 and the loop stops at the first number with no clip, so with 1, 2
// and 4 present jumpTime gets two entries and jump 1 sits at index 0.
Playtime* AddPlaytime(const GameContent& content, SchoolScene& school, GameplayCore& run,
                      engine::Transform* others) {
    const engine::AudioClipLibrary& clips = *content.clips;
    engine::GameObject* go = SchoolCharacters::WalkerBody(school, CharacterName::Playtime, others);
    auto* playtime = go->AddComponent<Playtime>();
    SchoolCharacters::PlaceOnStartNode(*playtime, content, school, CharacterName::Playtime);
    playtime->SetSpeed(kPlaytimeSpeed);
    playtime->audioSource = SchoolCharacters::AddVoice(*go, kVoiceReach);
    playtime->play = clips.Get("playtime_play");
    playtime->sad = clips.Get("playtime_sad");
    // One count for each jump of the longest game the clips cover.
    for (int jump = 1; auto clip = clips.Get("playtime_jump_" + std::to_string(jump)); ++jump)
        playtime->jumpTime.push_back(std::move(clip));
    playtime->skipping.Attach(*go, Playtime::kSkipSeconds);
    // The whole object is offered, not the component, since it also carries the body and the
    // voice.
    SchoolCharacters::OfferForExpulsion(content, run, CharacterName::Playtime, *go);
    return playtime;
}

FirstPrize* AddFirstPrize(const GameContent& content, SchoolScene& school, GameplayCore& run,
                          engine::Transform* others) {
    const engine::AudioClipLibrary& clips = *content.clips;
    engine::GameObject* go = SchoolCharacters::WalkerBody(school, CharacterName::FirstPrize, others);
    auto* firstPrize = go->AddComponent<FirstPrize>();
    SchoolCharacters::PlaceOnStartNode(*firstPrize, content, school, CharacterName::FirstPrize);
    firstPrize->SetSpeed(kFirstPrizeSpeed);
    firstPrize->audioSource = SchoolCharacters::AddVoice(*go, kVoiceReach);
    firstPrize->see = clips.Get("firstprize_see");
    firstPrize->cum = clips.Get("firstprize_come");
    firstPrize->hug = clips.Get("firstprize_hug");
    firstPrize->hugging.Attach(*go, FirstPrize::kHugReachSeconds);
    SchoolCharacters::OfferForExpulsion(content, run, CharacterName::FirstPrize, *go);
    return firstPrize;
}

}  // namespace

void Build(const GameContent& content, SchoolScene& school, GameplayCore& run, SchoolCast& cast) {
    // With no container yet, both bodies land at the scene root, outside the waiting group.
    engine::GameObject* container = run.otherCharacterContainer.Get();
    engine::Transform* others = container ? &container->transform() : nullptr;
    cast.playtime = AddPlaytime(content, school, run, others);
    // Appended without clearing, so a second Build on the same cast would list both characters
    // twice.
    cast.classmates.push_back(cast.playtime);
    cast.firstPrize = AddFirstPrize(content, school, run, others);
    cast.classmates.push_back(cast.firstPrize);
}

}  // namespace game::PlaytimeFirstPrizeBuilder
