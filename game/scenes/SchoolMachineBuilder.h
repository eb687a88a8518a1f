#pragma once
// Puts the school's machines to work on the spots the spot builder made: the
// vending machines, the pay phone, the cassette player and the emergency
// button, each with its look, its sounds and the box the player's look and
// item rays hit; the flicker on every ceiling light; and the alarm clock the
// alarm-clock item throws.
#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Scene.h"
#include "game/items/ItemDefine.h"
#include "game/ports/IPlayer.h"
#include "game/scenes/SchoolScene.h"
#include "game/world/GlobalSound.h"

namespace game::SchoolMachineBuilder {

// The vending machines play the pick-up clip on `pickUpSound`.
void AddMachines(const LevelData& level, const ItemDefine& items, const engine::AudioClipLibrary& clips,
                 SchoolScene& school, GlobalSound& pickUpSound);
// Each light flickers as it comes into `player`'s view.
void AddAutoLights(const engine::AudioClipLibrary& clips, SchoolScene& school, IPlayer& player);
// One light's flicker, on the fixture the light builder made.
void AddAutoLight(const engine::AudioClipLibrary& clips, engine::GameObject& fixture, IPlayer& player);
// The clock as it lands and rings; the catalogue's alarm-clock item throws it.
engine::Prefab AlarmClockTemplate(const engine::AudioClipLibrary& clips);
// Gives the catalogue's alarm-clock item that clock to throw.
void ArmAlarmItem(ItemDefine& items, const engine::AudioClipLibrary& clips);

}  // namespace game::SchoolMachineBuilder
