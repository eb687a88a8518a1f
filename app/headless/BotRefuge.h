#pragma once
// Where the bot gets away to from the head teacher: a patrol node within a
// short walk that lies farther from where he may be than the bot stands now,
// best one he cannot see from there (round a corner, in a room), reached by a
// way that keeps clear of him and does not start off towards him.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace app::BotRefuge {

struct Spot {
    engine::Vector3 point;
    std::vector<engine::Vector3> route;
    bool hidden = false;  // out of his sight from where he was last known
};

// What a route costs in all: its length and what the bot reckons it risks
// (him, the classmates, the bully).
using RouteCost = std::function<float(const std::vector<engine::Vector3>&)>;

std::optional<Spot> Choose(engine::NavMesh& mesh, engine::Vector3 from, engine::Vector3 threat,
                           const RouteCost& cost);

// Whether the teacher standing at `threat` could see a player at `spot`.
bool SeenFrom(engine::Vector3 threat, engine::Vector3 spot);

}  // namespace app::BotRefuge
