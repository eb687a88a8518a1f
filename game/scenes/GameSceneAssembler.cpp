/*
 * Turns a built school into a playable scene by adding components to its objects and linking them
 * to each other. Assemble makes one pass from top to bottom: the helpers create the run core,
 * player, HUD, doors, characters, sounds and props, and the two HandOver functions then link peers
 * that did not all exist when the first of them were made. Characters needed later are collected
 * in a SchoolCast, while the run core collects the objects the game has to act on. The order of
 * calls matters, because several steps look up components or pointers that an earlier step left
 * behind. A last check logs any link still missing and lets the scene go on.
 */
#include "game/scenes/GameSceneAssembler.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderers.h"
#include "game/cast/CatchCloseUp.h"
#include "game/cast/Gorvo.h"
#include "game/hud/HudBuilder.h"
#include "game/items/ItemModels.h"
#include "game/items/ItemObject.h"
#include "game/items/PartModel.h"
#include "game/player/Alarm.h"
#include "game/player/Food.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/Scissors.h"
#include "game/quiz/NoteBook.h"
#include "game/quiz/NoteBookBuilder.h"
#include "game/quiz/ThinkPadBuilder.h"
#include "game/quiz/YouCanThinkPad.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"
#include "game/scenes/CraftersBeanToiletManBuilder.h"
#include "game/scenes/HallwayNpcBuilder.h"
#include "game/scenes/PlaytimeFirstPrizeBuilder.h"
#include "game/scenes/PropModels.h"
#include "game/scenes/ScenePeers.h"
#include "game/scenes/SchoolCast.h"
#include "game/scenes/SchoolCharacters.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/SchoolMachineBuilder.h"
#include "game/scenes/SchoolRadar.h"
#include "game/scenes/WorldQueries.h"
#include "game/scenes/figures/CharacterFigures.h"
#include "game/scenes/figures/FigureLooks.h"
#include "game/widgets/ScreenCanvas.h"
#include "game/world/AlarmClock.h"
#include "game/world/BGMControl.h"
#include "game/world/Door.h"
#include "game/world/ExitPoint.h"
#include "game/world/ExitSign.h"
#include "game/world/GlobalSound.h"
#include "game/world/LockedDoor.h"
#include "game/world/Money.h"

namespace game {

void GameSceneAssembler::SetLayerMasks(GlobalData& data) {
    using namespace SchoolLayers;
    // These are masks with one bit per layer, although the field names end in Layer. A plain layer
    // number, of the kind SetLayer takes, would select the wrong layers here: 3 read as a mask
    // means layers 0 and 1.
    data.obstacleLayer = static_cast<int>(kObstacleMask);
    data.interactLayer = static_cast<int>(kInteractMask);
    data.npcVisionObstacleLayer = static_cast<int>(kNpcVisionObstacleMask);
    data.doorLayer = static_cast<int>(kDoorMask);
    data.notTheHallLayer = static_cast<int>(kNotTheHallMask);
    data.blockSightLayer = static_cast<int>(kBlockSightMask);
    data.itemInteractorLayer = static_cast<int>(kItemInteractorMask);
}

namespace {

// Returns the core through `made`, which the prefab's callback sets by reference while Instantiate
// runs. The pointer is therefore null until then, and Assemble uses it without a check.
GameplayCore* AddRunCore(const GameContent& content, SchoolScene& school) {
    GameplayCore* made = nullptr;
    engine::Prefab core{"GameplayCore", [&content, &school, &made](engine::GameObject& go) {
                            auto* run = made = go.AddComponent<GameplayCore>();
                            run->itemObjectTemplate = ItemObject::Template();
                            // A placement whose kind the catalogue does not know is skipped, so
                            // every entry in itemListDefine has a real item beside its chance.
                            for (const ItemPlacement& placement : content.placements)
                                if (const Item* item = content.items->GetItem(placement.kind))
                                    run->itemListDefine.emplace_back(item, placement.chance);
                            for (engine::Transform* spot : school.itemPlaceholders)
                                run->itemPlaceholder.emplace_back(&spot->gameObject());
                            // Entries keep the order of school.patrolNodes, and each object there
                            // is expected to carry a PatrolNode already.
                            for (engine::GameObject* node : school.patrolNodes)
                                run->patrolNodes.emplace_back(node->GetComponent<PatrolNode>());
                            // A school without an office leaves roomPosition with no entry and not
                            // loaded here. Where there is one, Load follows Add so that it works
                            // on the finished list.
                            if (school.office) {
                                run->roomPosition.Add(Room::PrincipalOffice, &school.office->gameObject());
                                run->roomPosition.Load();
                            }
                            // Each group keeps its own count. Its objects are wrapped as ObjectRef
                            // in a new vector, which is moved into the core, so the school's own
                            // group stays as it was.
                            for (const SchoolRandomGroup& group : school.randomGroups) {
                                std::vector<GameplayCore::ObjectRef> objects(group.objects.begin(),
                                                                             group.objects.end());
                                run->randomActiveObject.emplace_back(group.count, std::move(objects));
                            }
                        }};
    engine::Instantiate(core);
    return made;
}

// The player stands on the start spot, looking the way the spot faces; the
// listener hears the school from the player's eyes.
PlayerParts AddPlayer(SchoolScene& school) {
    const engine::Transform* start = school.playerStart;
    // With no start spot the player stands at the origin with a yaw of 0. Of the spot's rotation
    // only the turn about y is used, so a tilted spot does not tilt the player.
    PlayerParts player = PlayerBuilder::Build(start ? start->position() : engine::Vector3::zero(),
                                              start ? start->eulerAngles().y : 0, SchoolLayers::kPlayer);
    player.camera->gameObject().AddComponent<engine::AudioListener>();
    return player;
}

// Leaves the spatial blend at the engine's default, which suits the interface sounds and music it
// is used for. A sound that should come from a place needs SetSpatialBlend as well, as the doors
// do.
engine::AudioSource* AddSource(engine::GameObject& go, const engine::AudioClipLibrary& clips,
                               const char* clip, bool loop, bool playOnAwake) {
    auto* source = go.AddComponent<engine::AudioSource>();
    source->SetClip(clips.Get(clip));
    source->SetLoop(loop);
    source->SetPlayOnAwake(playOnAwake);
    return source;
}

// An exit sign over the way out: a steel box whose two faces glow faintly in
// its colour, the word EXIT lit bright on each.
engine::GameObject* SignLight(engine::Transform& parent, const char* name, engine::Color colour) {
    constexpr float kDepth = 0.12f;
    engine::GameObject* sign = engine::CreateGameObject(name, &parent);
    sign->transform().SetLocalPosition({0, 2.9f, 0});
    auto* box = sign->AddComponent<engine::MeshRenderer>();
    box->size = {1.2f, 0.35f, kDepth};
    box->material = "metal";
    box->color = {0.2f, 0.2f, 0.22f, 1};
    // The glowing box is 0.008 deeper than the steel one, so it stands out 0.004 at front and back
    // and the two surfaces do not coincide. It is also smaller, 1.1 by 0.27 against 1.2 by 0.35,
    // which leaves a steel rim of 0.05 at the sides and 0.04 above and below.
    auto* face = sign->AddComponent<engine::MeshRenderer>();
    face->size = {1.1f, 0.27f, kDepth + 0.008f};
    face->material = "glow";
    // Dimmed to 0.3 of the sign's colour so that the lettering, which gets the full colour, stands
    // out: the red sign's 0.9 becomes 0.27 here.
    face->color = {colour.r * 0.3f, colour.g * 0.3f, colour.b * 0.3f, 1};
    // The lettering is given the depth of the glowing box, not of the steel one; with plain kDepth
    // it would be laid out for a surface that lies behind the glow.
    AttachModel(*sign, PropModels::ExitLettering(colour, kDepth + 0.008f));
    return sign;
}

// The think pad draws over the HUD.
constexpr int kQuizScreenOrder = 100;

// Needs the HUD and the player to exist already. One pad serves the whole school, while each
// notebook spot gets its own NoteBook linked to the same player and world.
void AddQuiz(const GameContent& content, SchoolScene& school, UIManager& hud, IPlayer& player,
             IWorldQueries& world) {
    engine::GameObject* screen = engine::CreateGameObject("QuizScreen");
    engine::ui::Canvas& canvas = screen->AddComponent<ScreenCanvas>(kQuizScreenOrder)->canvas();
    YouCanThinkPad& pad = ThinkPadBuilder::Build(&screen->transform(), canvas.root(), *content.quiz);
    pad.player.Set(&player);
    // The HUD is told which widget covers the view; a pad without a screen has nothing to report.
    if (engine::ui::Widget* shown = pad.screen.Get()) hud.CoverView(*shown);
    for (engine::Transform* spot : school.notebookSpots) {
        NoteBook& notebook = NoteBookBuilder::Attach(*spot);
        notebook.player.Set(&player);
        notebook.world.Set(&world);
        // What the player's look scan hits; it blocks nobody's way. The view
        // never pitches, so the box reaches up past eye height.
        auto* hitbox =
            spot->gameObject().AddComponent<engine::BoxCollider>(engine::Vector3(0.9f, 2.2f, 0.9f));
        // Half the height of 2.2, so the box stands on the spot's floor instead of being sunk
        // halfway into it.
        hitbox->SetCenter({0, 1.1f, 0});
        hitbox->SetStatic(true);
        // The layer goes on the spot's own object because that is the one carrying the hitbox; set
        // on a child, it would not apply to this collider.
        spot->gameObject().SetLayer(SchoolLayers::kInteractable);
    }
}

// One coin that turns up at a coin spot as notebooks come in.
void AddCoin(SchoolScene& school, GlobalSound& pickUpSound) {
    // Without a spot there is nowhere to put the coin, so none is made and the level simply has no
    // coin.
    if (school.coinSpots.empty()) return;
    auto coinModel = ItemModels::Of("coin");
    // The school and the sound are captured by reference, which holds because the prefab is local
    // and is instantiated before this function returns. The model is fetched once and captured by
    // value.
    engine::Prefab coin{"Coin", [&school, &pickUpSound, coinModel](engine::GameObject& go) {
                            go.SetLayer(SchoolLayers::kPickup);
                            auto* trigger = go.AddComponent<engine::SphereCollider>(0.6f);
                            trigger->SetTrigger(true);
                            // With a radius of 0.6 the trigger spans heights 0.3 to 1.5 above the
                            // spot.
                            trigger->SetCenter({0, 0.9f, 0});
                            // The visible coin is a child, so Money can be given the look and the
                            // trigger as two separate things while it sits on the root itself.
                            engine::GameObject* body = engine::CreateGameObject("Body", &go.transform());
                            AttachModel(*body, coinModel);
                            auto* money = go.AddComponent<Money>();
                            money->body = body;
                            money->collider = trigger;
                            money->pickUpSound.Set(&pickUpSound);
                            // All the spots go to the single coin as candidates; this does not
                            // make a coin for each.
                            for (engine::Transform* spot : school.coinSpots)
                                money->possibleLocation.emplace_back(&spot->gameObject());
                        }};
    engine::Instantiate(coin);
}

// Gets no parent, unlike the staff and pupils, so he is not under the container that starts
// switched off. WalkerBody must supply the Animator, GaitDriver and FigureRenderer, which are
// fetched here without a check.
Gorvo* AddHeadTeacher(const GameContent& content, SchoolScene& school) {
    const engine::AudioClipLibrary& clips = *content.clips;
    engine::GameObject* go = SchoolCharacters::WalkerBody(school, CharacterName::Gorvo, nullptr);
    auto* animator = go->GetComponent<engine::Animator>();
    animator->AddState({"standing", kIdleSeconds, true});
    // The gait driver refers to the state by name, so this text must match the one given to
    // AddState just above.
    go->GetComponent<engine::GaitDriver>()->idleState = "standing";
    animator->AddState({"move", 0.5f, false});
    auto* gorvo = go->AddComponent<Gorvo>();
    gorvo->animator = animator;
    gorvo->audioSource = SchoolCharacters::AddVoice(*go, SchoolCharacters::kHeadTeacherVoiceReach);
    gorvo->greetingSource = go->AddComponent<engine::AudioSource>();  // flat: heard school-wide
    gorvo->greetingClip = clips.Get("gorvo_greeting");
    gorvo->slapClip = clips.Get("gorvo_slap");
    gorvo->ruler = engine::CreateGameObject("Ruler", &go->transform());
    auto* figure = go->GetComponent<engine::FigureRenderer>();
    // The figure and Gorvo share this one ruler object, so what either does to it shows for both.
    figure->props = {gorvo->ruler};
    go->AddComponent<CatchCloseUp>()->figure = figure;
    // If the level does not list him, he is still built, but his start node stays unset.
    if (const LevelCharacter* c = content.level->Character(CharacterName::Gorvo))
        gorvo->startNode = SchoolCharacters::NodeOf(content, school, c->startNode);
    // Gorvo gets the address of the list kept by AlarmClock, not a copy, so alarms that begin
    // ringing later reach him too.
    gorvo->alarms.Set(&AlarmClock::RingingAlarms());
    return gorvo;
}

// The staff and pupils wait, switched off, until the first wrong answer.
void AddOtherCharacters(const GameContent& content, SchoolScene& school, GameplayCore& run, UIManager& hud,
                        SchoolCast& cast) {
    constexpr float kPrincipalSpeed = 5;
    const engine::AudioClipLibrary& clips = *content.clips;
    engine::GameObject* others = engine::CreateGameObject("OtherCharacters");
    // Switched off before anything is put under it, so the characters added below are not active
    // even for a moment while they are half set up.
    others->SetActive(false);
    // The run core keeps the container, so switching this one object on brings out everyone under
    // it.
    run.otherCharacterContainer = others;

    engine::GameObject* go =
        SchoolCharacters::WalkerBody(school, CharacterName::Principal, &others->transform());
    auto* principal = cast.principal = go->AddComponent<Principal>();
    SchoolCharacters::PlaceOnStartNode(*principal, content, school, CharacterName::Principal);
    principal->SetSpeed(kPrincipalSpeed);
    principal->audioSource = SchoolCharacters::AddVoice(*go, 60);
    principal->noRunning = clips.Get("principal_no_running");
    principal->noEnter = clips.Get("principal_no_entry");
    principal->noEat = clips.Get("principal_no_eating");
    principal->catched = clips.Get("principal_detention");
    principal->fade.Set(&hud.screenFade());
    // Doors of any kind but Normal are off limits. The Door components come from AddDoors, which
    // must have run first; otherwise the lookup finds nothing and the list stays empty without any
    // error.
    for (const SchoolDoor& door : school.doors)
        if (door.data->kind != DoorKind::Normal)
            if (Door* d = door.root->GetComponent<Door>()) principal->restrictDoor.emplace_back(d);

    HallwayNpcBuilder::AddSweeper(*content.level, school, &others->transform());
    Bully* bully = HallwayNpcBuilder::AddBully(*content.level, clips, school, &others->transform());
    run.expulsionableList.emplace_back(&bully->gameObject());
}

// Each exit gets both signs at the same place and of the same size, so they would overlap if shown
// together; ExitSign holds both.
void AddExits(SchoolScene& school, UIManager& hud, IPlayer& player) {
    for (engine::Transform* spot : school.exits) {
        auto* exit = spot->gameObject().AddComponent<ExitPoint>();
        exit->hud.Set(&hud);
        exit->player.Set(&player);
        auto* sign = spot->gameObject().AddComponent<ExitSign>();
        sign->redSign = SignLight(*spot, "RedSign", {0.9f, 0.1f, 0.1f, 1});
        sign->blueSign = SignLight(*spot, "BlueSign", {0.2f, 0.45f, 1, 1});
    }
}

// Returns the shared sound, which the player, the coin, the machines and others are given later.
// The music object is not returned, since nothing in this file needs it afterwards.
GlobalSound* AddSound(const GameContent& content) {
    const engine::AudioClipLibrary& clips = *content.clips;
    GlobalSound* made = nullptr;
    engine::Prefab shared{"GlobalSound", [&clips, &made](engine::GameObject& go) {
                              auto* sound = made = go.AddComponent<GlobalSound>();
                              // The source starts with the click clip and stays silent until asked
                              // to play; the clips below are handed to GlobalSound separately.
                              sound->audioSource = AddSource(go, clips, "ui_click", false, false);
                              sound->goodJob = clips.Get("gorvo_praise");
                              sound->badJob = clips.Get("gorvo_scolding");
                              sound->openDoor = clips.Get("gorvo_door_line");
                              sound->jumpScare = clips.Get("jump_scare");
                              sound->itemCollected = clips.Get("item_pickup");
                          }};
    engine::Instantiate(shared);

    engine::Prefab music{"BackgroundMusic", [&clips](engine::GameObject& go) {
                             auto* bgm = go.AddComponent<BGMControl>();
                             // Loops and starts by itself, so nothing here has to call Play.
                             bgm->bgm = AddSource(go, clips, "music_calm", true, true);
                             bgm->bgm->SetVolume(0.6f);
                             // The calm music dies away with the first wrong answer.
                             bgm->fadeOnWrong = true;
                         }};
    engine::Instantiate(music);
    return made;
}

// Each character the peers it works with.
void HandOver(const SchoolCast& cast, PlayerController& player, GlobalSound& sound) {
    // Each pointer is checked because a cast member can be absent; those who are missing are
    // passed over and the rest still get their peers.
    if (Gorvo* gorvo = cast.headTeacher) gorvo->player.Set(&player);
    if (Principal* principal = cast.principal) principal->player.Set(&player);
    for (NpcPatrol* classmate : cast.classmates) classmate->player.Set(&player);
    if (ToiletMan* man = cast.toiletMan) man->pickUpSound.Set(&sound);
}

// The catalogue outlives the scene: its self-use items are handed this
// scene's peers, which read as empty once the scene is gone.
void HandOver(ItemDefine& items, PlayerController& player, IWorldQueries& world, const SchoolCast& cast) {
    // Items are recognised by their class, not by id, so a new catalogue entry of one of these
    // classes is linked without a change here. A new class that needs peers must get its own case.
    for (const auto& [id, item] : items.itemDefines) {
        if (auto* food = dynamic_cast<Food*>(item.get())) food->player.Set(&player);
        if (auto* alarm = dynamic_cast<Alarm*>(item.get())) {
            alarm->player.Set(&player);
            alarm->world.Set(&world);
        }
        if (auto* scissors = dynamic_cast<Scissors*>(item.get())) {
            scissors->player.Set(&player);
            // These two come straight from the cast, so the builders that fill it must have run; a
            // null here leaves the scissors without that target.
            scissors->firstPrize.Set(cast.firstPrize);
            scissors->playtime.Set(cast.playtime);
        }
    }
}

}  // namespace

// Must run before AddOtherCharacters, which looks for the Door components added here. Only doors
// with a detention bar add to the returned list, so it can be empty.
std::vector<LockedDoor*> GameSceneAssembler::AddDoors(const engine::AudioClipLibrary& clips,
                                                      SchoolScene& school) {
    std::vector<LockedDoor*> locks;
    for (const SchoolDoor& built : school.doors) {
        auto* door = built.root->AddComponent<Door>();
        door->doorHitbox = built.hitbox;
        // Built leaves and level leaves are matched by index: leaf 0 of the door swings between
        // the angles of leaf 0 in the data. Both lists must keep the same order, and the data must
        // have at least as many entries.
        for (std::size_t i = 0; i < built.leaves.size(); ++i) {
            const LevelDoorLeaf& leaf = built.data->leaves[i];
            door->closeDoorEulerAngle.emplace_back(&built.leaves[i]->gameObject(), leaf.closedEuler);
            door->openDoorEulerAngle.emplace_back(&built.leaves[i]->gameObject(), leaf.openEuler);
        }
        door->audioSource = built.root->AddComponent<engine::AudioSource>();
        door->audioSource->SetSpatialBlend(1);
        door->openClip = clips.Get("door_open");
        door->closeClip = clips.Get("door_close");
        // The lock works on the bar's own collider, not on the door's hitbox, so the bar object
        // must already have a BoxCollider.
        if (built.detentionBar) {
            auto* lock = built.root->AddComponent<LockedDoor>();
            lock->door = door;
            lock->doorCollider = built.detentionBar->GetComponent<engine::BoxCollider>();
            locks.push_back(lock);
        }
    }
    return locks;
}

// Expects content that loaded successfully, as its items, clips, level and quiz are dereferenced
// without checks. Call it once for each built school, since a second call would add every
// component again.
void GameSceneAssembler::Assemble(const GameContent& content, SchoolScene& school) {
    GameplayCore* run = AddRunCore(content, school);
    // Sits on the run core's object, so the world queries last as long as the run that uses them.
    auto* world = run->gameObject().AddComponent<WorldQueries>();
    PlayerParts player = AddPlayer(school);
    PlayerController& you = *player.controller;
    // The HUD's stick, stamina bar and look panel drive the player, whose
    // scans arm the HUD's interact button.
    UIManager* hud = HudBuilder::Build(content.clips);
    hud->ConnectPlayer(you, *player.drag);
    run->hud.Set(hud);
    for (LockedDoor* lock : AddDoors(*content.clips, school)) lock->player.Set(&you);
    // Starts empty and is filled by the next calls; whatever reads it has to come after both
    // builders below.
    SchoolCast cast;
    cast.headTeacher = AddHeadTeacher(content, school);
    AddOtherCharacters(content, school, *run, *hud, cast);
    PlaytimeFirstPrizeBuilder::Build(content, school, *run, cast);
    CraftersBeanToiletManBuilder::Build(content, school, *run, cast);
    GlobalSound* sound = AddSound(content);
    you.pickUpSound.Set(sound);
    // Comes after all the characters and the shared sound exist; any earlier, some of the cast
    // would still be null and be skipped.
    HandOver(cast, you, *sound);
    AddExits(school, *hud, you);
    SchoolMachineBuilder::AddMachines(*content.level, *content.items, *content.clips, school, *sound);
    SchoolMachineBuilder::AddAutoLights(*content.clips, school, you);
    SchoolMachineBuilder::ArmAlarmItem(*content.items, *content.clips);
    // The content is const, but its items pointer leads to a changeable catalogue, which is what
    // lets the items be relinked for each scene.
    HandOver(*content.items, you, *world, cast);
    AddQuiz(content, school, *hud, you, *world);
    AddCoin(school, *sound);
    // Takes the cast last, when every character the builders make is in it.
    SchoolRadar::Add(*hud, cast);
    // Every peer is handed over above; the school tests fail on any gap.
    for (const std::string& gap : ScenePeers::Missing(engine::Engine::Instance(), *content.items))
        engine::Log::Error("Game scene: " + gap);
}

}  // namespace game
