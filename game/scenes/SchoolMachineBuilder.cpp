/*
 * Attaches behaviour, sounds and ray hitboxes to machine spots and lamp fixtures that already
 * exist in the scene, and prepares the alarm clock as a prefab. The spots and fixtures come in
 * through SchoolScene, so they must be built and placed before these functions run. AddMachines
 * gives the vending machines their level data by index and passes over single machines whose spot
 * is null. Sound and Hitbox are the shared steps: one sets up a positioned audio source, the other
 * a static box on the layer that decides which rays find it. The alarm clock is separate:
 * ArmAlarmItem stores the prefab in the item catalogue, and no clock object is created here.
 */
#include "game/scenes/SchoolMachineBuilder.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderers.h"
#include "game/items/ItemModels.h"
#include "game/items/PartModel.h"
#include "game/player/Alarm.h"
#include "game/scenes/MachineLooks.h"
#include "game/scenes/SchoolLayers.h"
#include "game/world/AlarmClock.h"
#include "game/world/AutoLight.h"
#include "game/world/Cassette.h"
#include "game/world/EmergencyButton.h"
#include "game/world/PayPhone.h"
#include "game/world/PhoneListener.h"
#include "game/world/VendingMachine.h"

namespace game::SchoolMachineBuilder {

using engine::Vector3;

namespace {

// Hearing distances of the machines' sounds.
constexpr float kHumReach = 12;
constexpr float kPhoneReach = 60;
constexpr float kTapeReach = 45;
constexpr float kBuzzReach = 15;
constexpr float kClockTickReach = 8;

// Sets the source up without starting it. A sound that should run from the beginning needs
// SetPlayOnAwake from the caller, as the vending hum has; the others are left for the component
// that receives the source.
engine::AudioSource* Sound(engine::GameObject& on, const engine::AudioClipLibrary& clips, const char* clip,
                           float reach, bool loop) {
    auto* source = on.AddComponent<engine::AudioSource>();
    source->SetClip(clips.Get(clip));
    source->SetLoop(loop);
    source->SetSpatialBlend(1);
    source->SetMaxDistance(reach);
    return source;
}

// A shower of hot sparks from under a lamp as it shorts: white-yellow as they
// leave it, orange and gone as they fall, each lamp its own shower.
engine::ParticleEmitter* Sparks(engine::GameObject& lamp) {
    auto* sparks = lamp.AddComponent<engine::ParticleEmitter>();
    // 160 sparks a second for 0.35 seconds makes about 56 in one shower, which fits under
    // maxParticles at 64. Raising the rate or the duration means raising that limit too.
    sparks->spawnRate = 160;
    sparks->duration = 0.35f;
    sparks->shortestLife = 0.35f;
    sparks->longestLife = 0.8f;
    sparks->velocity = {0, -0.6f, 0};
    sparks->spread = 2.4f;
    sparks->startColor = {1, 0.95f, 0.7f, 1};
    sparks->endColor = {1, 0.4f, 0.05f, 0};
    sparks->startSize = 0.08f;
    sparks->endSize = 0.025f;
    sparks->maxParticles = 64;
    const Vector3 at = lamp.transform().position();
    // The seed comes from the lamp's position, so the fixture must be in its place before this
    // runs. A lamp at (2, 3, 4) gives 146 + 524 + 51 = 721 and the seed 722. The absolute value
    // keeps the conversion to unsigned valid, and the added 1 keeps zero out.
    sparks->seed = 1u + static_cast<std::uint32_t>(std::abs(at.x * 73.f + at.z * 131.f + at.y * 17.f));
    return sparks;
}

// What the player's rays hit. The view never pitches, so a box on a table or
// low on a wall reaches up past eye height.
void Hitbox(engine::GameObject& on, int layer, Vector3 centre, Vector3 size) {
    // The layer belongs to the whole object, so a machine's root answers the item or interaction
    // rays while the vending machine's solid cabinet needs a child object with a layer of its own.
    on.SetLayer(layer);
    auto* box = on.AddComponent<engine::BoxCollider>(size);
    box->SetCenter(centre);
    box->SetStatic(true);
}

void AddVendingMachine(engine::Transform& spot, const LevelVendingMachine& data, const ItemDefine& items,
                       const engine::AudioClipLibrary& clips, GlobalSound& pickUpSound) {
    engine::GameObject& machine = spot.gameObject();
    // One identity picks both the look and the item sold, so the two cannot disagree.
    const ItemIdentity sells = ItemKindNamed(data.sells);
    MachineLooks::VendingMachine(machine, sells);
    // A hair larger than the cabinet, which blocks sight and so would hide it.
    Hitbox(machine, SchoolLayers::kItemInteractor, {0, LevelVendingMachine::kSize.y / 2, 0},
           LevelVendingMachine::kSize + Vector3(0.05f, 0, 0.05f));
    auto* vending = machine.AddComponent<VendingMachine>();
    vending->sellingTtem = items.GetItem(sells);
    // An item missing from the catalogue is only logged. The machine keeps its look, hitbox and
    // hum, and sellingTtem stays null.
    if (!vending->sellingTtem)
        engine::Log::Error("VendingMachine: " + data.spot.id + " sells nothing the catalogue has");
    vending->audioSource = Sound(machine, clips, "vending_hum", kHumReach, true);
    vending->audioSource->SetPlayOnAwake(true);
    vending->audioSource->SetVolume(0.5f);
    vending->dropClip = clips.Get("vending_drop");
    vending->pickUpSound.Set(&pickUpSound);
}

void AddPayPhone(engine::Transform& spot, const engine::AudioClipLibrary& clips) {
    engine::GameObject& phone = spot.gameObject();
    MachineLooks::PayPhone(phone);
    // The box reaches from just behind the spot to about 0.245 in front of it along local +Z, and
    // 0.45 above and below it, so the spot's facing decides which way the phone can be used.
    Hitbox(phone, SchoolLayers::kItemInteractor, {0, 0, 0.12f}, {0.6f, 0.9f, 0.25f});
    phone.AddComponent<PayPhone>();
    phone.AddComponent<PhoneListener>()->audioSource = Sound(phone, clips, "phone_ring", kPhoneReach, true);
}

void AddCassettePlayer(engine::Transform& spot, const engine::AudioClipLibrary& clips) {
    engine::GameObject& player = spot.gameObject();
    MachineLooks::CassettePlayer(player);
    Hitbox(player, SchoolLayers::kItemInteractor, {0, 0.7f, 0}, {0.8f, 1.4f, 0.4f});
    player.AddComponent<Cassette>()->audioSource = Sound(player, clips, "cassette_music", kTapeReach, true);
}

void AddEmergencyButton(engine::Transform& spot) {
    engine::GameObject& button = spot.gameObject();
    MachineLooks::EmergencyButton(button);
    // This one goes on kInteractable, which kInteractMask includes and kItemInteractorMask does
    // not: the button is pressed, and no item is used on it. The box runs from 0.4 below the spot
    // to 0.6 above it.
    Hitbox(button, SchoolLayers::kInteractable, {0, 0.1f, 0}, {0.5f, 1.0f, 0.3f});
    button.AddComponent<EmergencyButton>()->interactIcon = "emergency_button";
}

}  // namespace

void AddMachines(const LevelData& level, const ItemDefine& items, const engine::AudioClipLibrary& clips,
                 SchoolScene& school, GlobalSound& pickUpSound) {
    // Spot i and data entry i must describe the same machine. The spot builder adds the spots in
    // level order, so `level` has to be the one the scene was built from.
    for (std::size_t i = 0; i < school.vendingMachines.size(); ++i)
        AddVendingMachine(*school.vendingMachines[i], level.machines.vendingMachines[i], items, clips,
                          pickUpSound);
    if (school.payPhone) AddPayPhone(*school.payPhone, clips);
    if (school.cassettePlayer) AddCassettePlayer(*school.cassettePlayer, clips);
    if (school.emergencyButton) AddEmergencyButton(*school.emergencyButton);
}

void AddAutoLights(const engine::AudioClipLibrary& clips, SchoolScene& school, IPlayer& player) {
    for (engine::GameObject* fixture : school.lights) AddAutoLight(clips, *fixture, player);
}

// Call this once per fixture, since each call adds another flicker, spark emitter and audio
// source. The renderer and light are looked up on the fixture itself, so they must already be
// there.
void AddAutoLight(const engine::AudioClipLibrary& clips, engine::GameObject& fixture, IPlayer& player) {
    auto* flicker = fixture.AddComponent<AutoLight>();
    flicker->meshRenderer = fixture.GetComponent<engine::MeshRenderer>();
    flicker->light = fixture.GetComponent<engine::Light>();
    flicker->buzz = Sparks(fixture);
    // Not looped, unlike the machines' sounds: each play is one buzz.
    flicker->audioSource = Sound(fixture, clips, "lamp_buzz", kBuzzReach, false);
    flicker->player.Set(&player);
}

engine::Prefab AlarmClockTemplate(const engine::AudioClipLibrary& clips) {
    auto tick = clips.Get("alarm_tick");
    auto ring = clips.Get("alarm_ring");
    auto model = ItemModels::Of("alarm");
    // The clips and the model are captured by value, so the prefab does not refer back to `clips`
    // or to this function's locals when a clock is made from it later.
    return engine::Prefab{"AlarmClock", [tick, ring, model](engine::GameObject& object) {
                              AttachModel(object, model);
                              // It ticks quietly until it rings for the whole school.
                              auto* source = object.AddComponent<engine::AudioSource>();
                              source->SetClip(tick);
                              source->SetLoop(true);
                              source->SetPlayOnAwake(true);
                              source->SetSpatialBlend(1);
                              source->SetMaxDistance(kClockTickReach);
                              auto* clock = object.AddComponent<AlarmClock>();
                              clock->audioSource = source;
                              // The source starts out holding the tick, and the ring clip is
                              // handed over separately so that the clock has both.
                              clock->ringClip = ring;
                          }};
}

void ArmAlarmItem(ItemDefine& items, const engine::AudioClipLibrary& clips) {
    // Two failures end in the same log line: no entry under AlarmClock, or an entry that is empty
    // or of another type, for which the cast gives null. Otherwise the prefab is written into the
    // catalogue's own shared item, so every holder of that pointer sees it.
    const std::shared_ptr<Item>* entry = items.itemDefines.TryGet(ItemIdentity::AlarmClock);
    if (auto alarm = entry ? std::dynamic_pointer_cast<Alarm>(*entry) : nullptr)
        alarm->worldClock = AlarmClockTemplate(clips);
    else
        engine::Log::Error("Alarm: the catalogue's alarm clock is no Alarm; it has no clock to throw");
}

}  // namespace game::SchoolMachineBuilder
