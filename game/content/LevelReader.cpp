/*
 * Walks the content tree of a level from its root and copies it into LevelData, with a small
 * function for each larger kind of entry and a list helper that applies such a function to the
 * objects under a key. A broken rule is reported on the object that holds the field, and reading
 * carries on with the value at hand, so the result counts only once the reader is known to have no
 * errors. References between entries stay plain ids here; the validator looks them up later.
 */
#include "game/content/LevelReader.h"

namespace game {

using engine::ContentObject;

namespace {

// Sizes of boxes, doors and leaves are lengths: a zero or negative one is a
// typo, never a design.
bool IsPositive(engine::Vector3 v) {
    return v.x > 0 && v.y > 0 && v.z > 0;
}

LevelBox ReadBox(ContentObject o) {
    LevelBox box;
    box.center = o.Vec3("center");
    box.size = o.Vec3("size");
    // An absent yaw means an unturned box. The validator takes the value as degrees.
    box.yaw = o.Number("yaw", 0.f);
    if (!IsPositive(box.size)) o.Fail("size", "every side must be longer than 0");
    return box;
}

// Every entry of the list under `key`, each read by `read`.
template <class Read>
auto ReadList(ContentObject o, std::string_view key, Read read) {
    // The element type is whatever read returns; decltype does not run the call, so nothing is
    // read from o on this line.
    std::vector<decltype(read(o))> items;
    for (ContentObject entry : o.Objects(key)) items.push_back(read(entry));
    return items;
}

std::vector<LevelBox> ReadBoxes(ContentObject o, std::string_view key) {
    return ReadList(o, key, ReadBox);
}

LevelSpot ReadSpot(ContentObject o) {
    LevelSpot spot;
    spot.id = o.String("id");
    spot.position = o.Vec3("position");
    spot.facing = o.Number("facing", 0.f);
    // The scene finds spots by id, so one without an id could not be reached.
    if (spot.id.empty() && o.alive()) o.Fail("id", "must not be empty");
    return spot;
}

std::vector<LevelSpot> ReadSpots(ContentObject o, std::string_view key) {
    return ReadList(o, key, ReadSpot);
}

LevelRoom ReadRoom(ContentObject o) {
    LevelRoom room;
    room.id = o.String("id");
    room.name = o.String("name");
    // The position of the name in the list becomes the enum value, so kRoomKindNames must keep the
    // order of RoomKind. The same holds for the other casts of OneOf.
    room.kind = static_cast<RoomKind>(o.OneOf("kind", kRoomKindNames));
    // No yaw is read for a room: the validator's inside test compares along the axes only and
    // depends on rooms not being turned.
    room.bounds.center = o.Vec3("center");
    room.bounds.size = o.Vec3("size");
    if (!IsPositive(room.bounds.size)) o.Fail("size", "every side must be longer than 0");
    return room;
}

LevelDoor ReadDoor(ContentObject o) {
    LevelDoor door;
    door.id = o.String("id");
    door.room = o.String("room");
    door.kind = static_cast<DoorKind>(o.OneOf("kind", kDoorKindNames));
    door.position = o.Vec3("position");
    // Unlike the facing of a spot, this one has no fallback value.
    door.facing = o.Number("facing");
    door.width = o.Number("width");
    door.height = o.Number("height");
    if (door.width <= 0) o.Fail("width", "must be longer than 0");
    if (door.height <= 0) o.Fail("height", "must be longer than 0");
    std::vector<ContentObject> leaves = o.Objects("leaves");
    if (leaves.empty()) o.Fail("leaves", "a door needs at least one leaf");
    for (ContentObject l : leaves) {
        LevelDoorLeaf leaf;
        leaf.hinge = l.Vec3("hinge");
        leaf.width = l.Number("width");
        leaf.closedEuler = l.Vec3("closed");
        leaf.openEuler = l.Vec3("open");
        if (leaf.width <= 0) l.Fail("width", "must be longer than 0");
        // hinge.x is measured from the middle of the doorway. The validator holds it to half the
        // door's width, so a door 2 wide takes hinges from -1 to 1, but not 0.
        if (leaf.hinge.x == 0) l.Fail("hinge", "a leaf hangs at one side of the doorway, not in its middle");
        door.leaves.push_back(leaf);
    }
    door.hitboxSize = o.Vec3("hitbox");
    door.triggerSize = o.Vec3("trigger");
    if (!IsPositive(door.hitboxSize)) o.Fail("hitbox", "every side must be longer than 0");
    if (!IsPositive(door.triggerSize)) o.Fail("trigger", "every side must be longer than 0");
    return door;
}

LevelLight ReadLight(ContentObject o) {
    LevelLight light;
    light.id = o.String("id");
    light.position = o.Vec3("position");
    light.colour = o.Colour("colour");
    light.range = o.Number("range");
    light.intensity = o.Number("intensity");
    if (light.range <= 0) o.Fail("range", "must be longer than 0");
    return light;
}

LevelCharacter ReadCharacter(ContentObject o) {
    LevelCharacter c;
    c.name = static_cast<CharacterName>(o.OneOf("name", kCharacterNames));
    c.startNode = o.String("startNode");
    // An empty string stands for no last node, and the validator then skips the neighbour rule.
    c.lastNode = o.String("lastNode", "");
    // Left empty when the key is absent. Whether a character may or must have these nodes depends
    // on its name and is decided by the validator.
    if (o.Has("standNodes")) c.standNodes = o.Strings("standNodes");
    // Presence is kept apart from the value, because the fallback vector below could also be a
    // position somebody wrote down.
    c.hasPosition = o.Has("position");
    c.position = o.Vec3("position", engine::Vector3());
    c.facing = o.Number("facing", 0.f);
    return c;
}

LevelMachines ReadMachines(ContentObject o) {
    LevelMachines machines;
    for (ContentObject v : o.Objects("vendingMachines")) {
        LevelVendingMachine machine;
        machine.sells = v.String("sells");
        // The spot's fields sit in the same object as "sells", not in a nested one.
        machine.spot = ReadSpot(v);
        machines.vendingMachines.push_back(machine);
    }
    machines.payPhone = ReadSpot(o.Object("payPhone"));
    machines.cassettePlayer = ReadSpot(o.Object("cassettePlayer"));
    machines.emergencyButton = ReadSpot(o.Object("emergencyButton"));
    return machines;
}

}  // namespace

LevelData LevelReader::Read(engine::ContentReader& reader) {
    LevelData level;
    ContentObject root = reader.Root();
    level.name = root.String("name");
    ContentObject bounds = root.Object("bounds");
    level.boundsMin = bounds.Vec3("min");
    level.boundsMax = bounds.Vec3("max");
    engine::Vector3 extent = level.boundsMax - level.boundsMin;
    // The corners are compared only if nothing has failed so far, since a failed read leaves no
    // real values to compare. A level with min x 0 and max x 0 has extent 0 and is refused, even
    // if y and z are fine.
    if (!reader.failed() && !IsPositive(extent)) bounds.Fail("max", "must lie above min on every axis");
    level.playerStart = ReadSpot(root.Object("playerStart"));

    level.walls = ReadBoxes(root, "walls");
    level.floors = ReadBoxes(root, "floors");
    level.ceilings = ReadBoxes(root, "ceilings");
    for (ContentObject f : root.Objects("furniture")) {
        LevelFurniture furniture;
        furniture.kind = static_cast<FurnitureKind>(f.OneOf("kind", kFurnitureKindNames));
        // Reads center, size and yaw from the same object that holds the kind.
        furniture.box = ReadBox(f);
        level.furniture.push_back(furniture);
    }
    for (ContentObject r : root.Objects("rooms")) level.rooms.push_back(ReadRoom(r));
    level.notTheHall = ReadBoxes(root, "notTheHall");
    for (ContentObject d : root.Objects("doors")) level.doors.push_back(ReadDoor(d));

    for (ContentObject n : root.Object("patrol").Objects("nodes")) {
        LevelPatrolNode node;
        node.id = n.String("id");
        node.position = n.Vec3("position");
        // Links stay ids at this point, because a node may name one that comes later in the list.
        node.links = n.Strings("links");
        level.nodes.push_back(std::move(node));
    }

    level.itemPlaceholders = ReadSpots(root, "itemPlaceholders");
    level.notebooks = ReadSpots(root, "notebooks");
    level.coins = ReadSpots(root, "coins");
    for (ContentObject p : root.Objects("props")) {
        LevelProp prop;
        prop.kind = static_cast<PropKind>(p.OneOf("kind", kPropKindNames));
        prop.spot = ReadSpot(p);
        level.props.push_back(prop);
    }
    for (ContentObject g : root.Objects("randomGroups")) {
        LevelRandomGroup group;
        group.count = g.Int("count");
        group.objects = g.Strings("objects");
        // Only the lower limit is tested here, and 0 is allowed. The upper limit, the number of
        // objects in the group, belongs to the validator.
        if (group.count < 0) g.Fail("count", "must not be negative");
        level.randomGroups.push_back(std::move(group));
    }
    for (ContentObject l : root.Objects("lights")) level.lights.push_back(ReadLight(l));
    level.exits = ReadSpots(root, "exits");
    level.machines = ReadMachines(root.Object("machines"));
    for (ContentObject c : root.Objects("characters")) level.characters.push_back(ReadCharacter(c));

    ContentObject office = root.Object("office");
    level.office.room = office.String("room");
    level.office.position = office.Vec3("position");

    for (const std::string& name : root.Strings("expulsion")) {
        // These entries are bare strings and not objects, so the name is searched by hand. The
        // index found is the enum value, and an index equal to the size means there was no match.
        std::size_t i = 0;
        while (i < kCharacterNames.size() && kCharacterNames[i] != name) ++i;
        if (i == kCharacterNames.size()) {
            root.Fail("expulsion", "\"" + name + "\" is not a character of the school");
            // Leaves before the cast below, which would otherwise turn an index past the last name
            // into a CharacterName.
            break;
        }
        level.expulsion.push_back(static_cast<CharacterName>(i));
    }
    return level;
}

}  // namespace game
