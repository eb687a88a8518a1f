/*
 * Checks that the values of a level fit together and, on the way, turns the link ids of patrol
 * nodes into indices stored in the level. A Checker made for one call runs its groups of rules in
 * a fixed order and keeps the first error, so a level that breaks several rules reports just one.
 * Later groups build on earlier ones: doors and the office need unique room ids, and characters
 * need a sound patrol graph. An error carries the file, the path of the field and the rule; an
 * empty result means that all rules held.
 */
#include "game/content/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/math/Mathf.h"

namespace game {

using engine::Vector3;

namespace {

// Builds the path of a list entry, counted from 0: the third door is "doors[2]".
std::string At(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}
std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool Contains(const std::vector<std::string>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Half size of a box's footprint once turned, for the bounds test.
Vector3 TurnedHalfExtent(const LevelBox& box) {
    // The result is half of the axis-aligned box that encloses the turned one. A footprint of 4 by
    // 2 at yaw 90 has c = 0 and s = 1, which gives half sizes 1 in x and 2 in z. Absolute values
    // keep both parts positive for any angle.
    float c = std::fabs(std::cos(box.yaw * engine::Mathf::Deg2Rad));
    float s = std::fabs(std::sin(box.yaw * engine::Mathf::Deg2Rad));
    return {(c * box.size.x + s * box.size.z) * 0.5f, box.size.y * 0.5f,
            (s * box.size.x + c * box.size.z) * 0.5f};
}

// Points on the faces count as inside, and yaw is ignored. A room centred at x 5 with size 4
// accepts x from 3 to 7.
bool Inside(const LevelBox& room, Vector3 p) {
    Vector3 h = room.size * 0.5f;
    return std::fabs(p.x - room.center.x) <= h.x && std::fabs(p.y - room.center.y) <= h.y &&
           std::fabs(p.z - room.center.z) <= h.z;
}

// Validation stops at the first broken rule; every check below returns at once
// once one is recorded.
class Checker {
  public:
    // The arguments are kept as references, so they must outlive the checker.
    Checker(LevelData& level, const LevelRequirements& requirements, const std::string& fileName)
        : level_(level), requirements_(requirements), fileName_(fileName) {}

    std::optional<engine::ContentError> Run() {
        // Keep this order. CheckRooms makes room ids unique before doors and the office look rooms
        // up, CheckDoors settles the locks that CheckOffice relies on, and CheckPatrolGraph comes
        // before the characters' nodes are looked up.
        const std::function<void()> checks[] = {
            [&] { CheckBounds(); },     [&] { CheckPatrolGraph(); }, [&] { CheckRooms(); },
            [&] { CheckDoors(); },      [&] { CheckOffice(); },      [&] { CheckSpots(); },
            [&] { CheckCharacters(); }, [&] { CheckExpulsion(); },
        };
        for (const auto& check : checks) {
            if (error_) break;
            check();
        }
        return error_;
    }

  private:
    void Fail(const std::string& path, const std::string& rule) {
        // A later failure does not replace the first, so loops may go on calling this without
        // losing the original cause.
        if (!error_) error_ = engine::ContentError::At(fileName_, path, rule);
    }

    // ---- everything inside the level ----
    bool InBounds(Vector3 p, Vector3 half = {}) const {
        // Lets a box that touches the bounds pass despite float rounding. With a maximum of 10, a
        // box centred at 9 with half size 1 reaches 10 and is compared with 10.001.
        constexpr float kSlack = 1e-3f;
        return p.x - half.x >= level_.boundsMin.x - kSlack && p.x + half.x <= level_.boundsMax.x + kSlack &&
               p.y - half.y >= level_.boundsMin.y - kSlack && p.y + half.y <= level_.boundsMax.y + kSlack &&
               p.z - half.z >= level_.boundsMin.z - kSlack && p.z + half.z <= level_.boundsMax.z + kSlack;
    }
    void Point(const std::string& path, Vector3 p) {
        // Does nothing once an error is set, which is why callers can loop over points without
        // testing error_ themselves.
        if (!error_ && !InBounds(p)) Fail(path, "lies outside the level bounds");
    }
    void Boxes(std::string_view list, const std::vector<LevelBox>& boxes) {
        for (std::size_t i = 0; i < boxes.size() && !error_; ++i)
            if (!InBounds(boxes[i].center, TurnedHalfExtent(boxes[i])))
                Fail(At(list, i), "lies outside the level bounds");
    }
    // Every spot the scene finds by its id, with its path in the file, in the
    // file's order: the bounds check and the id check walk the same list.
    template <class Visit>
    void ForEachNamedSpot(Visit visit) const {
        // spotOf picks the part of an entry that has the id and position: the entry itself, or the
        // spot inside it.
        const auto each = [&](std::string_view list, const auto& items, auto spotOf) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto& spot = spotOf(items[i]);
                visit(At(list, i), spot.id, spot.position);
            }
        };
        // Generic because lights have their own type, with an id and a position like a spot. The
        // written return type makes it a reference; plain deduction would copy the entry.
        const auto self = [](const auto& spot) -> const auto& {
            return spot;
        };
        const auto inner = [](const auto& item) -> const LevelSpot& { return item.spot; };
        visit("playerStart", level_.playerStart.id, level_.playerStart.position);
        each("itemPlaceholders", level_.itemPlaceholders, self);
        each("notebooks", level_.notebooks, self);
        each("coins", level_.coins, self);
        each("props", level_.props, inner);
        each("lights", level_.lights, self);
        each("exits", level_.exits, self);
        each("machines.vendingMachines", level_.machines.vendingMachines, inner);
        visit("machines.payPhone", level_.machines.payPhone.id, level_.machines.payPhone.position);
        visit("machines.cassettePlayer", level_.machines.cassettePlayer.id,
              level_.machines.cassettePlayer.position);
        visit("machines.emergencyButton", level_.machines.emergencyButton.id,
              level_.machines.emergencyButton.position);
    }

    // Boxes must fit with their whole turned footprint, while doors, nodes, spots and characters
    // are tested as points without size.
    void CheckBounds() {
        Boxes("walls", level_.walls);
        Boxes("floors", level_.floors);
        Boxes("ceilings", level_.ceilings);
        for (std::size_t i = 0; i < level_.furniture.size() && !error_; ++i) {
            const LevelBox& box = level_.furniture[i].box;
            if (!InBounds(box.center, TurnedHalfExtent(box)))
                Fail(At("furniture", i), "lies outside the level bounds");
        }
        for (std::size_t i = 0; i < level_.rooms.size() && !error_; ++i) {
            const LevelBox& box = level_.rooms[i].bounds;
            if (!InBounds(box.center, TurnedHalfExtent(box)))
                Fail(At("rooms", i), "lies outside the level bounds");
        }
        Boxes("notTheHall", level_.notTheHall);
        for (std::size_t i = 0; i < level_.doors.size(); ++i)
            Point(At("doors", i) + ".position", level_.doors[i].position);
        for (std::size_t i = 0; i < level_.nodes.size(); ++i)
            Point(At("patrol.nodes", i) + ".position", level_.nodes[i].position);
        ForEachNamedSpot([&](const std::string& path, const std::string&, Vector3 position) {
            Point(path + ".position", position);
        });
        // Characters without a position of their own hold only the fallback value, which says
        // nothing about where they stand.
        for (std::size_t i = 0; i < level_.characters.size(); ++i)
            if (level_.characters[i].hasPosition)
                Point(At("characters", i) + ".position", level_.characters[i].position);
        Point("office.position", level_.office.position);
    }

    // ---- the patrol graph: every link listed at both ends ----
    void CheckPatrolGraph() {
        // Fail returns void, so returning its call records the error and leaves the check in one
        // statement. The other checks use the same form.
        if (level_.nodes.empty()) return Fail("patrol.nodes", "the school needs a patrol graph");
        std::map<std::string, int, std::less<>> byId;
        for (std::size_t i = 0; i < level_.nodes.size(); ++i) {
            // emplace inserts nothing if the id is already there, and its second result is then
            // false. The error points at the later of the two nodes.
            if (!byId.emplace(level_.nodes[i].id, static_cast<int>(i)).second)
                return Fail(At("patrol.nodes", i) + ".id",
                            "the id " + Quoted(level_.nodes[i].id) + " is used twice");
        }
        // A separate pass, because links may point forward and can be resolved only when all ids
        // are in the map.
        for (std::size_t i = 0; i < level_.nodes.size(); ++i) {
            LevelPatrolNode& node = level_.nodes[i];
            std::string path = At("patrol.nodes", i) + ".links";
            if (node.links.empty()) return Fail(path, "a node must have at least one neighbour");
            // Without this, validating the same level again would append the neighbours a second
            // time.
            node.neighbours.clear();
            for (std::size_t k = 0; k < node.links.size(); ++k) {
                const std::string& link = node.links[k];
                if (link == node.id) return Fail(path, "a node must not list itself");
                // Searches only the links before this one. For the links a, b, a the third finds
                // the first and fails, while a link never matches itself.
                if (std::find(node.links.begin(), node.links.begin() + k, link) != node.links.begin() + k)
                    return Fail(path, Quoted(link) + " is listed twice");
                auto found = byId.find(link);
                if (found == byId.end()) return Fail(path, Quoted(link) + " is not a patrol node");
                // Added in the order of the links, so neighbours[k] is the index of the node named
                // by links[k].
                node.neighbours.push_back(found->second);
            }
        }
        // Needs the neighbours of all nodes, hence a third pass. If A lists B, then B must list A,
        // or the error is reported at A's links. The indices need no range check, as they came
        // from the id map.
        for (std::size_t i = 0; i < level_.nodes.size(); ++i) {
            const LevelPatrolNode& node = level_.nodes[i];
            for (int n : node.neighbours) {
                if (!Contains(level_.nodes[n].links, node.id))
                    return Fail(At("patrol.nodes", i) + ".links",
                                Quoted(level_.nodes[n].id) + " does not link back to " + Quoted(node.id) +
                                    " (links are listed at both ends)");
            }
        }
    }

    // ---- rooms and the office ----
    void CheckRooms() {
        for (std::size_t i = 0; i < level_.rooms.size(); ++i) {
            // Looking up an id gives one index. If rooms 1 and 3 share an id, that index cannot
            // equal both, so one of them fails here.
            if (level_.RoomIndex(level_.rooms[i].id) != static_cast<int>(i))
                return Fail(At("rooms", i) + ".id",
                            "the id " + Quoted(level_.rooms[i].id) + " is used twice");
        }
        int offices = 0;
        for (std::size_t i = 0; i < level_.rooms.size(); ++i) {
            // The counter rises only for offices, and the second one is reported at its own place
            // in the list.
            if (level_.rooms[i].kind == RoomKind::Office && ++offices > 1)
                return Fail(At("rooms", i) + ".kind", "the school has only one principal's office");
        }
        if (offices == 0) Fail("rooms", "the school needs a principal's office (a room of kind office)");
    }

    void CheckDoors() {
        const std::vector<LevelDoor>& doors = level_.doors;
        for (std::size_t i = 0; i < doors.size(); ++i) {
            const LevelDoor& door = doors[i];
            std::string path = At("doors", i);
            // Comparing with earlier doors only is enough to meet each pair once.
            for (std::size_t k = 0; k < i; ++k) {
                if (doors[k].id == door.id)
                    return Fail(path + ".id", "the id " + Quoted(door.id) + " is used twice");
                // Doorways closer than their half widths overlap: one doorway, two doors.
                Vector3 d = door.position - doors[k].position;
                // Distance on the ground plane; height is compared separately so that doors on
                // different storeys may stand above each other.
                float apart = std::sqrt(d.x * d.x + d.z * d.z);
                // Doors 2 and 1 wide need 1.5 between their centres: at 1.2 they overlap, at
                // exactly 1.5 they just touch and pass.
                if (apart < (door.width + doors[k].width) * 0.5f && std::fabs(d.y) < door.height)
                    return Fail(path + ".position",
                                "two doors on one spot (" + Quoted(doors[k].id) + " is there)");
            }
            int room = level_.RoomIndex(door.room);
            if (room < 0) return Fail(path + ".room", Quoted(door.room) + " is not a room");
            // Together the two tests below make a door locked exactly when it leads into the
            // office.
            bool intoOffice = level_.rooms[room].kind == RoomKind::Office;
            if (intoOffice && door.kind != DoorKind::Locked)
                return Fail(path + ".kind", "the door of the principal's office must be locked");
            if (!intoOffice && door.kind == DoorKind::Locked)
                return Fail(path + ".kind", "only the principal's office has a locked door");
            for (std::size_t l = 0; l < door.leaves.size(); ++l) {
                // The absolute value covers hinges on either side, and the small margin forgives
                // rounding. A door 2 wide accepts a hinge at -1 and refuses one at 1.2.
                if (std::fabs(door.leaves[l].hinge.x) > door.width * 0.5f + 1e-3f)
                    return Fail(path + ".leaves[" + std::to_string(l) + "].hinge",
                                "the hinge lies outside the doorway");
            }
        }
    }

    void CheckOffice() {
        int room = level_.RoomIndex(level_.office.room);
        // Must precede any use of the index, since a negative one means that no such room exists.
        if (room < 0) return Fail("office.room", Quoted(level_.office.room) + " is not a room");
        if (level_.rooms[room].kind != RoomKind::Office)
            return Fail("office.room", Quoted(level_.office.room) + " is not the principal's office");
        // Only the room is compared here: CheckDoors has already refused an office door that is
        // not locked.
        bool hasDoor = std::any_of(level_.doors.begin(), level_.doors.end(),
                                   [&](const LevelDoor& d) { return d.room == level_.office.room; });
        if (!hasDoor) return Fail("office.room", "the principal's office needs its locked door");
        if (!Inside(level_.rooms[room].bounds, level_.office.position))
            return Fail("office.position", "must lie inside the principal's office");
        if (!Inside(level_.rooms[room].bounds, level_.machines.emergencyButton.position))
            return Fail("machines.emergencyButton.position",
                        "must lie inside the principal's office (it only shows during detention)");
    }

    // ---- spots, machines, groups ----
    void CheckSpots() {
        // The scene names its spots by id, so ids are unique across all of them.
        std::map<std::string, std::string, std::less<>> seen;
        // Maps each id to the path where it first appeared, so the message can name both places.
        // The walk over the spots cannot be stopped from here, so after an error the remaining
        // visits do nothing.
        auto id = [&](const std::string& path, const std::string& value) {
            if (error_) return;
            auto [it, fresh] = seen.emplace(value, path);
            if (!fresh) Fail(path, "the id " + Quoted(value) + " is used twice (also at " + it->second + ")");
        };
        // One map serves all the lists, so a coin and a light with the same id clash just as two
        // coins do.
        ForEachNamedSpot(
            [&](const std::string& path, const std::string& value, Vector3) { id(path + ".id", value); });
        if (error_) return;

        int have = static_cast<int>(level_.itemPlaceholders.size());
        if (have < requirements_.itemPlaceholders) {
            const std::string need = std::to_string(requirements_.itemPlaceholders);
            if (requirements_.itemListFile.empty())
                return Fail("itemPlaceholders",
                            "the item list needs " + need + " places, the level has " + std::to_string(have));
            // Set directly because Fail would blame the level's own file. It cannot overwrite an
            // earlier error, as the check above has already returned in that case. With 8 items
            // and 6 places, the item list is named as the file at fault.
            error_ = engine::ContentError::At(requirements_.itemListFile, "items",
                                              "lists " + need + " items, but " + fileName_ + " has only " +
                                                  std::to_string(have) + " item places");
            return;
        }
        if (level_.exits.empty()) return Fail("exits", "the school needs an exit");

        for (std::size_t i = 0; i < level_.machines.vendingMachines.size(); ++i) {
            const std::string& item = level_.machines.vendingMachines[i].sells;
            if (!requirements_.itemNames.empty() && !Contains(requirements_.itemNames, item))
                return Fail(At("machines.vendingMachines", i) + ".sells",
                            Quoted(item) + " is not an item of the catalogue");
        }

        for (std::size_t g = 0; g < level_.randomGroups.size(); ++g) {
            const LevelRandomGroup& group = level_.randomGroups[g];
            std::string path = At("randomGroups", g) + ".objects";
            if (group.objects.empty()) return Fail(path, "a group needs objects to switch on");
            // A count equal to the group's size is allowed and takes all of it; 3 out of 2 objects
            // is refused. The size is cast so that both sides are signed.
            if (group.count > static_cast<int>(group.objects.size()))
                return Fail(At("randomGroups", g) + ".count", "asks for " + std::to_string(group.count) +
                                                                  " objects, the group has " +
                                                                  std::to_string(group.objects.size()));
            for (std::size_t k = 0; k < group.objects.size(); ++k) {
                const std::string& object = group.objects[k];
                // The ids were found unique above, so a name matches at most one prop or notebook
                // spot. Other spots, such as coins, cannot be part of a group.
                bool isProp = std::any_of(level_.props.begin(), level_.props.end(),
                                          [&](const LevelProp& p) { return p.spot.id == object; });
                bool isNotebook = std::any_of(level_.notebooks.begin(), level_.notebooks.end(),
                                              [&](const LevelSpot& s) { return s.id == object; });
                if (!isProp && !isNotebook)
                    return Fail(path, Quoted(object) + " is not a prop or a notebook spot");
                if (std::find(group.objects.begin(), group.objects.begin() + k, object) !=
                    group.objects.begin() + k)
                    return Fail(path, Quoted(object) + " is listed twice");
            }
        }
    }

    // ---- characters ----
    void NodeRef(const std::string& path, const std::string& id) {
        // Records the error but does not stop the caller, which has to test error_ before it uses
        // the node's index.
        if (!error_ && level_.NodeIndex(id) < 0) Fail(path, Quoted(id) + " is not a patrol node");
    }

    void CheckCharacters() {
        for (std::size_t i = 0; i < level_.characters.size(); ++i) {
            const LevelCharacter& c = level_.characters[i];
            std::string path = At("characters", i);
            std::string_view name = kCharacterNames[static_cast<int>(c.name)];
            // Compares addresses: the lookup gives one entry for a name, so of two entries with
            // that name one is not it. This works only because c refers to the list element and is
            // not a copy.
            if (level_.Character(c.name) != &c)
                return Fail(path + ".name", Quoted(name) + " is listed twice");
            NodeRef(path + ".startNode", c.startNode);
            // Without this return, an unknown start node would give a negative index into the
            // nodes further down.
            if (error_) return;
            if (!c.lastNode.empty()) {
                NodeRef(path + ".lastNode", c.lastNode);
                if (error_) return;
                // Both nodes are known to exist by now. Since links go both ways, it is enough to
                // look at the links of the start node.
                const LevelPatrolNode& start = level_.nodes[level_.NodeIndex(c.startNode)];
                if (!Contains(start.links, c.lastNode))
                    return Fail(path + ".lastNode", "must be a neighbour of the start node");
            }
            // The rule works in both directions: the bully must have at least two stand nodes, and
            // any other character must have none.
            if (c.name == CharacterName::Bully) {
                if (c.standNodes.size() < 2)
                    return Fail(path + ".standNodes", "the bully needs at least two nodes to stand on");
            } else if (!c.standNodes.empty()) {
                return Fail(path + ".standNodes", "only the bully has nodes to stand on");
            }
            // May run on after a bad node, because only the first error is kept.
            for (std::size_t k = 0; k < c.standNodes.size(); ++k)
                NodeRef(path + ".standNodes[" + std::to_string(k) + "]", c.standNodes[k]);
            if (error_) return;
        }
        // Duplicates were refused above, so passing this loop means exactly one entry for each
        // name.
        for (std::size_t n = 0; n < kCharacterNames.size(); ++n) {
            if (!level_.Character(static_cast<CharacterName>(n)))
                return Fail("characters",
                            std::string(kCharacterNames[n]) + " has no start (every character needs one)");
        }
    }

    void CheckExpulsion() {
        const std::vector<CharacterName>& list = level_.expulsion;
        if (list.empty())
            return Fail("expulsion", "the list of characters that can be expelled must not be empty");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string_view name = kCharacterNames[static_cast<int>(list[i])];
            // Tested before duplicates, so a list that holds this name twice still gets this
            // message.
            if (list[i] == CharacterName::Gorvo)
                return Fail("expulsion", "the head teacher cannot be expelled");
            // Looks only at the entries before this one, so the second occurrence is the one that
            // fails.
            if (std::find(list.begin(), list.begin() + i, list[i]) != list.begin() + i)
                return Fail("expulsion", Quoted(name) + " is listed twice");
        }
    }

    // Not const, because CheckPatrolGraph writes the neighbours into the level.
    LevelData& level_;
    const LevelRequirements& requirements_;
    const std::string& fileName_;
    // Stays empty as long as no rule is broken; Run returns it as the result.
    std::optional<engine::ContentError> error_;
};

}  // namespace

// The level is changed as well as checked: on success its nodes have their neighbour indices, and
// after an error these may be filled only in part.
std::optional<engine::ContentError> LevelValidator::Validate(LevelData& level,
                                                             const LevelRequirements& requirements,
                                                             const std::string& fileName) {
    // The checker lives until the end of this statement, and the error is returned by value, so
    // nothing refers to it afterwards.
    return Checker(level, requirements, fileName).Run();
}

}  // namespace game
