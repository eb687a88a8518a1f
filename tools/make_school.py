#!/usr/bin/env python3
"""Builds content/school.json, the school the game is played in.

The layout is drawn here by hand as rectangles: hallways, rooms and the doors
between them. Everything else follows from that drawing: walls are traced
along every edge between a hallway, a room and solid ground (leaving gaps for
the doors), floors and ceilings cover every hallway and room, the patrol graph
runs along the hallway centre lines (and through the two big rooms you can cut
across), and furniture, lights and spots are laid out room by room.

    python3 tools/make_school.py            writes content/school.json
    python3 tools/make_school.py --preview  also prints a top view

Standard library only, and deterministic: the same script always writes the
same file, which is committed so a checkout needs nothing to be generated.
"""
import json
import math
import os
import random
import sys

# ---- sizes (one unit is about a metre) ----
WALL_HEIGHT = 8.0       # above the ceilings, so the principal's look from 7 stops at walls
WALL_THICK = 0.4
DOOR_HEIGHT = 2.6
HALL_CEILING = 4.5
ROOM_CEILING = 4.5
FLOOR_THICK = 0.2
GRID = 0.2              # the drawing snaps to a fifth of a unit
NODE_SPACING = 10.0     # at most this far between patrol nodes on a straight
LIGHT_SPACING = 12.0
BOUNDS_MIN = (0.0, -1.0, 0.0)
BOUNDS_MAX = (200.0, 10.0, 180.0)

# ---- hallways: name, x0, x1, z0, z1 (they may touch, never overlap) ----
HALLS = [
    ("south_hall", "South Hall", 16, 184, 16, 24),
    ("north_hall", "North Hall", 16, 196, 166, 174),   # runs on east to the back door
    ("west_hall", "West Hall", 16, 24, 24, 166),
    ("east_hall", "East Hall", 176, 184, 24, 166),
    ("centre_hall", "Centre Hall", 96, 104, 24, 166),
    ("west_cross_hall", "West Cross Hall", 24, 96, 91, 99),
    ("east_cross_hall", "East Cross Hall", 104, 176, 112, 120),
    ("entrance_hall", "Entrance Hall", 96, 104, 4, 16),
    ("gym_corridor", "Gym Corridor", 137, 143, 24, 64),        # dead end
    ("library_corridor", "Library Corridor", 57, 63, 99, 150),  # dead end
    ("science_corridor", "Science Corridor", 146, 176, 72, 78),  # dead end
    ("staff_corridor", "Staff Corridor", 146, 176, 140, 146),    # dead end
]

# Centre lines the patrol graph follows; (x0, z0) -> (x1, z1). The two lines
# through the cafeteria and the gym go through their doors.
PATROL_LINES = [
    ((20, 20), (180, 20)),
    ((20, 170), (193, 170)),
    ((20, 20), (20, 170)),
    ((180, 20), (180, 170)),
    ((100, 7), (100, 170)),
    ((20, 95), (100, 95)),
    ((100, 116), (180, 116)),
    ((140, 20), (140, 61)),
    ((60, 95), (60, 147)),
    ((149, 75), (180, 75)),
    ((149, 143), (180, 143)),
    ((20, 57.5), (100, 57.5)),   # across the cafeteria
    ((140, 56), (180, 56)),      # across the gym
]

# ---- rooms: id, name, kind, x0, x1, z0, z1 ----
ROOMS = [
    ("classroom_1a", "Classroom 1A", "classroom", 24, 42, 24, 40),
    ("classroom_1b", "Classroom 1B", "classroom", 42, 60, 24, 40),
    ("classroom_1c", "Classroom 1C", "classroom", 60, 78, 24, 40),
    ("toilets_south", "Toilets", "toilet", 78, 96, 24, 40),
    ("cafeteria", "Cafeteria", "cafeteria", 24, 96, 40, 75),
    ("classroom_2a", "Classroom 2A", "classroom", 24, 42, 75, 91),
    ("classroom_2b", "Classroom 2B", "classroom", 42, 60, 75, 91),
    ("store_room", "Store Room", "storeRoom", 60, 72, 75, 91),
    ("classroom_2c", "Classroom 2C", "classroom", 72, 96, 75, 91),
    ("music_room", "Music Room", "classroom", 24, 57, 99, 124),
    ("library", "Library", "classroom", 24, 57, 124, 150),
    ("science_lab", "Science Lab", "classroom", 63, 96, 99, 124),
    ("art_room", "Art Room", "classroom", 63, 96, 124, 150),
    ("classroom_4a", "Classroom 4A", "classroom", 24, 42, 150, 166),
    ("classroom_4b", "Classroom 4B", "classroom", 42, 60, 150, 166),
    ("classroom_4c", "Classroom 4C", "classroom", 60, 78, 150, 166),
    ("classroom_4d", "Classroom 4D", "classroom", 78, 96, 150, 166),
    ("classroom_3a", "Classroom 3A", "classroom", 104, 120, 24, 40),
    ("classroom_3b", "Classroom 3B", "classroom", 120, 137, 24, 40),
    ("classroom_3c", "Classroom 3C", "classroom", 143, 160, 24, 40),
    ("classroom_3d", "Classroom 3D", "classroom", 160, 176, 24, 40),
    ("classroom_5", "Classroom 5", "classroom", 104, 137, 40, 64),
    ("gym", "Gym", "gym", 143, 176, 40, 72),
    ("classroom_6", "Classroom 6", "classroom", 104, 137, 64, 90),
    ("classroom_7", "Classroom 7", "classroom", 146, 176, 78, 95),
    ("classroom_8", "Classroom 8", "classroom", 146, 176, 95, 112),
    ("classroom_9", "Classroom 9", "classroom", 104, 146, 90, 112),
    ("faculty_room", "Faculty Room", "faculty", 104, 130, 120, 150),
    ("office", "Principal's Office", "office", 130, 146, 120, 136),
    ("janitor_closet", "Janitor's Closet", "storeRoom", 146, 160, 120, 136),
    ("toilets_north", "Toilets", "toilet", 160, 176, 120, 136),
    ("classroom_10a", "Classroom 10A", "classroom", 104, 122, 150, 166),
    ("classroom_10b", "Classroom 10B", "classroom", 122, 140, 150, 166),
    ("classroom_10c", "Classroom 10C", "classroom", 140, 158, 150, 166),
    ("classroom_10d", "Classroom 10D", "classroom", 158, 176, 150, 166),
]
CEILINGS = {"cafeteria": 5.5, "gym": 7.0}

# ---- doors: room, wall of that room (S, N, W, E), middle along the wall, width, kind ----
DOORS = [
    ("classroom_1a", "S", 33, 2.4, "normal"), ("classroom_1b", "S", 51, 2.4, "normal"),
    ("classroom_1c", "S", 69, 2.4, "normal"), ("toilets_south", "S", 87, 2.4, "normal"),
    ("cafeteria", "W", 57.5, 3.2, "normal"), ("cafeteria", "E", 57.5, 3.2, "normal"),
    ("classroom_2a", "N", 33, 2.4, "normal"), ("classroom_2b", "N", 51, 2.4, "normal"),
    ("store_room", "N", 66, 2.4, "normal"), ("classroom_2c", "N", 84, 2.4, "normal"),
    ("music_room", "S", 40, 2.4, "normal"), ("music_room", "E", 112, 2.4, "normal"),
    ("library", "E", 137, 2.4, "normal"),
    ("science_lab", "W", 112, 2.4, "normal"), ("science_lab", "E", 112, 2.4, "normal"),
    ("art_room", "W", 137, 2.4, "normal"),
    ("classroom_4a", "N", 33, 2.4, "normal"), ("classroom_4b", "N", 51, 2.4, "normal"),
    ("classroom_4c", "N", 69, 2.4, "normal"), ("classroom_4d", "N", 87, 2.4, "normal"),
    ("classroom_3a", "S", 112, 2.4, "normal"), ("classroom_3b", "S", 128, 2.4, "normal"),
    ("classroom_3c", "S", 151.5, 2.4, "normal"), ("classroom_3d", "S", 168, 2.4, "normal"),
    ("classroom_5", "W", 52, 2.4, "normal"), ("classroom_5", "E", 52, 2.4, "normal"),
    ("gym", "W", 56, 3.2, "normal"), ("gym", "E", 56, 3.2, "normal"),
    ("classroom_6", "W", 77, 2.4, "normal"),
    ("classroom_7", "S", 161, 2.4, "normal"),
    ("classroom_8", "N", 161, 2.4, "normal"),
    ("classroom_9", "W", 101, 2.4, "normal"), ("classroom_9", "N", 125, 2.4, "normal"),
    ("faculty_room", "W", 135, 2.4, "restricted"), ("faculty_room", "S", 117, 2.4, "restricted"),
    ("office", "S", 138, 2.4, "locked"),
    ("janitor_closet", "S", 153, 2.4, "normal"),
    ("toilets_north", "E", 128, 2.4, "normal"),
    ("classroom_10a", "N", 113, 2.4, "normal"), ("classroom_10b", "N", 131, 2.4, "normal"),
    ("classroom_10c", "N", 149, 2.4, "normal"), ("classroom_10d", "N", 167, 2.4, "normal"),
]

# Yaw of the way into the room through a door in each wall.
FACING_INTO_ROOM = {"S": 0, "N": 180, "W": 90, "E": 270}

# Where the classroom notebooks lie (on the teacher's desk); a run switches 7 on.
NOTEBOOK_ROOMS = ["classroom_1b", "classroom_2a", "classroom_2c", "music_room", "library", "science_lab",
                  "art_room", "classroom_4c", "classroom_3a", "classroom_5", "classroom_8", "classroom_10b"]
STORY_NOTEBOOKS = 7


def r3(v):
    """Rounded for a tidy file; whole numbers written without a fraction."""
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def vec(x, y, z):
    return [r3(x), r3(y), r3(z)]


def box(cx, cy, cz, sx, sy, sz, yaw=0):
    b = {"center": vec(cx, cy, cz), "size": vec(sx, sy, sz)}
    if yaw:
        b["yaw"] = r3(yaw)
    return b


class Room:
    def __init__(self, rid, name, kind, x0, x1, z0, z1):
        self.id, self.name, self.kind = rid, name, kind
        self.x0, self.x1, self.z0, self.z1 = x0, x1, z0, z1
        self.doors = []

    @property
    def cx(self):
        return (self.x0 + self.x1) / 2

    @property
    def cz(self):
        return (self.z0 + self.z1) / 2

    def ceiling(self):
        return CEILINGS.get(self.id, HALL_CEILING if self.kind == "hall" else ROOM_CEILING)

    def contains(self, x, z, margin=0.0):
        return self.x0 + margin <= x <= self.x1 - margin and self.z0 + margin <= z <= self.z1 - margin


class Door:
    def __init__(self, index, room, side, offset, width, kind):
        self.room, self.side, self.width, self.kind = room, side, width, kind
        self.id = "door_%s_%s" % (room.id, side.lower())
        if side in "SN":
            self.x, self.z = offset, (room.z0 if side == "S" else room.z1)
        else:
            self.x, self.z = (room.x0 if side == "W" else room.x1), offset
        self.facing = FACING_INTO_ROOM[side]
        self.index = index

    def along_x(self):
        return self.side in "SN"

    def inward(self):
        """Unit step from the doorway into the room."""
        return {"S": (0, 1), "N": (0, -1), "W": (1, 0), "E": (-1, 0)}[self.side]

    def leaves(self):
        h = self.width / 2
        if self.kind == "locked" or self.room.kind in ("toilet", "storeRoom"):
            # One heavy leaf on the office, the store rooms' and the toilets' doors.
            return [{"hinge": vec(-h, 0, 0), "width": r3(self.width), "closed": vec(0, 0, 0), "open": vec(0, -90, 0)}]
        # Swinging double doors, both leaves opening into the room.
        return [{"hinge": vec(-h, 0, 0), "width": r3(h), "closed": vec(0, 0, 0), "open": vec(0, -90, 0)},
                {"hinge": vec(h, 0, 0), "width": r3(h), "closed": vec(0, 0, 0), "open": vec(0, 90, 0)}]

    def to_json(self):
        return {
            "id": self.id, "room": self.room.id, "kind": self.kind,
            "position": vec(self.x, 0, self.z), "facing": self.facing,
            "width": r3(self.width), "height": DOOR_HEIGHT, "leaves": self.leaves(),
            "hitbox": vec(self.width, DOOR_HEIGHT, 0.3), "trigger": vec(self.width + 0.4, DOOR_HEIGHT, 3.0),
        }


class School:
    def __init__(self):
        self.rng = random.Random(20240917)
        self.halls = [Room(h[0], h[1], "hall", *h[2:]) for h in HALLS]
        self.rooms = [Room(*r) for r in ROOMS]
        self.by_id = {r.id: r for r in self.halls + self.rooms}
        self.doors = []
        for i, (rid, side, offset, width, kind) in enumerate(DOORS):
            door = Door(i, self.by_id[rid], side, offset, width, kind)
            self.doors.append(door)
            door.room.doors.append(door)
        self.walls, self.floors, self.ceilings, self.furniture = [], [], [], []
        self.nodes, self.lights = [], []
        self.placeholders, self.notebooks, self.coins, self.props = [], [], [], []
        self.vending, self.machines = [], {}
        # Footprints (x0, x1, z0, z1) kept free of furniture: doorways, paths, spots.
        self.keep_clear = []

    # ---------------------------------------------------------------- grid
    def paint(self):
        self.nx = int((BOUNDS_MAX[0] - BOUNDS_MIN[0]) / GRID)
        self.nz = int((BOUNDS_MAX[2] - BOUNDS_MIN[2]) / GRID)
        self.label = [[0] * self.nz for _ in range(self.nx)]
        for region_index, region in enumerate(self.halls + self.rooms):
            value = 1 if region.kind == "hall" else region_index + 2
            for i in range(self.cell(region.x0), self.cell(region.x1)):
                for j in range(self.cell(region.z0), self.cell(region.z1)):
                    if self.label[i][j] != 0:
                        sys.exit("%s overlaps another hallway or room at (%.1f, %.1f)" % (region.id, self.at(i), self.at(j)))
                    self.label[i][j] = value

    @staticmethod
    def cell(coordinate):
        return int(round(coordinate / GRID))

    @staticmethod
    def at(index):
        return index * GRID

    def label_at(self, i, j):
        if 0 <= i < self.nx and 0 <= j < self.nz:
            return self.label[i][j]
        return 0

    # ---------------------------------------------------------------- walls
    def trace_walls(self):
        # Door gaps: (axis, line index, cell index) where no wall stands.
        gaps = set()
        for door in self.doors:
            h = door.width / 2
            if door.along_x():
                line, first, last = self.cell(door.z), self.cell(door.x - h), self.cell(door.x + h)
                sides = [(i, line - 1) for i in range(first, last)] + [(i, line) for i in range(first, last)]
                gaps.update(("z", line, i) for i in range(first, last))
            else:
                line, first, last = self.cell(door.x), self.cell(door.z - h), self.cell(door.z + h)
                sides = [(line - 1, j) for j in range(first, last)] + [(line, j) for j in range(first, last)]
                gaps.update(("x", line, j) for j in range(first, last))
            if any(self.label_at(i, j) == 0 for i, j in sides):
                sys.exit("%s does not open onto a hallway or room" % door.id)
            # A lintel closes the wall above the door.
            if door.along_x():
                self.walls.append(box(door.x, (DOOR_HEIGHT + WALL_HEIGHT) / 2, door.z, door.width,
                                      WALL_HEIGHT - DOOR_HEIGHT, WALL_THICK))
            else:
                self.walls.append(box(door.x, (DOOR_HEIGHT + WALL_HEIGHT) / 2, door.z, WALL_THICK,
                                      WALL_HEIGHT - DOOR_HEIGHT, door.width))

        def runs(axis, line, count, needs_wall):
            start = None
            for k in range(count + 1):
                wall = k < count and needs_wall(k) and (axis, line, k) not in gaps
                if wall and start is None:
                    start = k
                if not wall and start is not None:
                    yield start, k
                    start = None

        for line in range(self.nz + 1):  # walls along x at z = line
            need = lambda i, line=line: self.label_at(i, line - 1) != self.label_at(i, line)
            for a, b in runs("z", line, self.nx, need):
                x0, x1 = self.at(a), self.at(b)
                # Close corners, but never reach into a doorway.
                if ("z", line, a - 1) not in gaps:
                    x0 -= WALL_THICK / 2
                if ("z", line, b) not in gaps:
                    x1 += WALL_THICK / 2
                self.walls.append(box((x0 + x1) / 2, WALL_HEIGHT / 2, self.at(line), x1 - x0, WALL_HEIGHT, WALL_THICK))
        for line in range(self.nx + 1):  # walls along z at x = line
            need = lambda j, line=line: self.label_at(line - 1, j) != self.label_at(line, j)
            for a, b in runs("x", line, self.nz, need):
                z0, z1 = self.at(a), self.at(b)
                if ("x", line, a - 1) not in gaps:
                    z0 -= WALL_THICK / 2
                if ("x", line, b) not in gaps:
                    z1 += WALL_THICK / 2
                self.walls.append(box(self.at(line), WALL_HEIGHT / 2, (z0 + z1) / 2, WALL_THICK, WALL_HEIGHT, z1 - z0))

    def floors_and_ceilings(self):
        for r in self.halls + self.rooms:
            w, d = r.x1 - r.x0, r.z1 - r.z0
            self.floors.append(box(r.cx, -FLOOR_THICK / 2, r.cz, w, FLOOR_THICK, d))
            self.ceilings.append(box(r.cx, r.ceiling() + FLOOR_THICK / 2, r.cz, w, FLOOR_THICK, d))

    # ---------------------------------------------------------------- patrol graph
    def patrol_graph(self):
        lines = [((float(a[0]), float(a[1])), (float(b[0]), float(b[1]))) for a, b in PATROL_LINES]

        def on(line, p):
            (x0, z0), (x1, z1) = line
            if x0 == x1:
                return abs(p[0] - x0) < 1e-6 and min(z0, z1) - 1e-6 <= p[1] <= max(z0, z1) + 1e-6
            return abs(p[1] - z0) < 1e-6 and min(x0, x1) - 1e-6 <= p[0] <= max(x0, x1) + 1e-6

        def crossing(a, b):
            """Where an x line and a z line meet, if they do."""
            if (a[0][0] == a[1][0]) == (b[0][0] == b[1][0]):
                return None
            vertical, horizontal = (a, b) if a[0][0] == a[1][0] else (b, a)
            p = (vertical[0][0], horizontal[0][1])
            return p if on(vertical, p) and on(horizontal, p) else None

        key_points = {p for line in lines for p in line}
        for a in lines:
            for b in lines:
                p = crossing(a, b)
                if p:
                    key_points.add(p)

        positions, edges = [], set()

        def node_at(p):
            for k, q in enumerate(positions):
                if abs(q[0] - p[0]) < 1e-6 and abs(q[1] - p[1]) < 1e-6:
                    return k
            positions.append(p)
            return len(positions) - 1

        for line in lines:
            stops = sorted((p for p in key_points if on(line, p)), key=lambda p: (p[0], p[1]))
            for a, b in zip(stops, stops[1:]):
                length = math.hypot(b[0] - a[0], b[1] - a[1])
                pieces = max(1, math.ceil(length / NODE_SPACING - 1e-9))
                chain = [node_at((a[0] + (b[0] - a[0]) * t / pieces, a[1] + (b[1] - a[1]) * t / pieces))
                         for t in range(pieces + 1)]
                for u, v in zip(chain, chain[1:]):
                    edges.add((min(u, v), max(u, v)))

        # Ids read top to bottom, left to right in the preview: n000 is at the south west.
        order = sorted(range(len(positions)), key=lambda k: (positions[k][1], positions[k][0]))
        name = {k: "n%03d" % rank for rank, k in enumerate(order)}
        links = {k: [] for k in range(len(positions))}
        for u, v in sorted(edges):
            links[u].append(name[v])
            links[v].append(name[u])
        self.nodes = [{"id": name[k], "position": vec(positions[k][0], 0, positions[k][1]), "links": sorted(links[k])}
                      for k in order]
        for line in PATROL_LINES[-2:]:
            (x0, z0), (x1, z1) = line
            self.keep_clear.append((min(x0, x1), max(x0, x1), z0 - 3, z0 + 3))

    def nearest_node(self, x, z):
        return min(self.nodes, key=lambda n: (n["position"][0] - x) ** 2 + (n["position"][2] - z) ** 2)["id"]

    def node_neighbour_towards(self, node_id, x, z):
        node = next(n for n in self.nodes if n["id"] == node_id)
        return min((n for n in self.nodes if n["id"] in node["links"]),
                   key=lambda n: (n["position"][0] - x) ** 2 + (n["position"][2] - z) ** 2)["id"]

    # ---------------------------------------------------------------- lights
    def light_up(self):
        count = 0
        for hall in self.halls:
            horizontal = (hall.x1 - hall.x0) >= (hall.z1 - hall.z0)
            length = (hall.x1 - hall.x0) if horizontal else (hall.z1 - hall.z0)
            n = max(1, int(length // LIGHT_SPACING))
            for k in range(n):
                t = (k + 0.5) / n
                x = hall.x0 + (hall.x1 - hall.x0) * t if horizontal else hall.cx
                z = hall.cz if horizontal else hall.z0 + (hall.z1 - hall.z0) * t
                self.lights.append({"id": "light_%03d" % count, "position": vec(x, hall.ceiling() - 0.2, z),
                                    "colour": "#C8D6E8", "range": 11, "intensity": 0.9})
                count += 1
        for room in self.rooms:
            colour = {"office": "#F0C890", "faculty": "#F0D8A8", "toilet": "#D8F0E0"}.get(room.kind, "#F2E6C8")
            w, d = room.x1 - room.x0, room.z1 - room.z0
            cols, rows = max(1, round(w / 14)), max(1, round(d / 14))
            for a in range(cols):
                for b in range(rows):
                    x = room.x0 + w * (a + 0.5) / cols
                    z = room.z0 + d * (b + 0.5) / rows
                    self.lights.append({"id": "light_%03d" % count, "position": vec(x, room.ceiling() - 0.2, z),
                                        "colour": colour, "range": 10, "intensity": 0.7})
                    count += 1

    # ---------------------------------------------------------------- furniture
    def add_furniture(self, kind, cx, cz, sx, sy, sz, yaw=0):
        self.furniture.append(dict({"kind": kind}, **box(cx, sy / 2, cz, sx, sy, sz, yaw)))

    def clear_of_doors(self, room, x, z, radius):
        for door in room.doors:
            if abs(door.x - x) < radius and abs(door.z - z) < radius:
                return False
        for (x0, x1, z0, z1) in self.keep_clear:
            if x0 - 1 <= x <= x1 + 1 and z0 - 1 <= z <= z1 + 1:
                return False
        return True

    def front_of(self, room):
        """The wall opposite the room's first door: where the teacher stands."""
        return {"S": "N", "N": "S", "W": "E", "E": "W"}[room.doors[0].side]

    def classroom(self, room):
        front = self.front_of(room)
        # Room axes: u along the front wall, v from the front wall into the room.
        if front in "NS":
            u0, u1 = room.x0, room.x1
            v_front = room.z1 if front == "N" else room.z0
            v_sign = -1 if front == "N" else 1
            depth = room.z1 - room.z0
        else:
            u0, u1 = room.z0, room.z1
            v_front = room.x1 if front == "E" else room.x0
            v_sign = -1 if front == "E" else 1
            depth = room.x1 - room.x0

        def world(u, v):
            p = v_front + v_sign * v
            return (u, p) if front in "NS" else (p, u)

        facing_into_room = {"N": 180, "S": 0, "E": 270, "W": 90}[front]
        # The teacher's desk faces the class; the notebook lies on it.
        du = (u0 + u1) / 2
        tx, tz = world(du, 2.6)
        wide = front in "NS"
        self.add_furniture("teacherDesk", tx, tz, 2.4 if wide else 1.0, 0.8, 1.0 if wide else 2.4)
        room.teacher_desk = (tx, tz, facing_into_room)
        # Rows of desks with an aisle down the middle.
        # The player is about two units across, so the middle aisle, the side
        # aisles and the gaps between rows are all wider than that; desks in a
        # row stand closer.
        width = u1 - u0
        per_side = min(3, max(1, int((width / 2 - 4.8) // 2.6) + 1))
        rows = min(4, max(2, int((depth - 8.5) // 3.2) + 1))
        columns = [(u0 + u1) / 2 + sign * (1.8 + k * 2.6) for sign in (-1, 1) for k in range(per_side)]
        for row in range(rows):
            for u in columns:
                v = 5.5 + row * 3.2
                x, z = world(u, v)
                if not self.clear_of_doors(room, x, z, 3.2):
                    continue
                if self.rng.random() < 0.12:
                    # A desk knocked askew; the class left in a hurry.
                    self.add_furniture("desk", x, z, 1.2 if wide else 0.8, 0.75, 0.8 if wide else 1.2,
                                       self.rng.choice([-25, -12, 14, 30]))
                else:
                    self.add_furniture("desk", x, z, 1.2 if wide else 0.8, 0.75, 0.8 if wide else 1.2)
        # Shelves along the back wall corners.
        bx, bz = world(u0 + 2.0, depth - 0.6)
        if self.clear_of_doors(room, bx, bz, 3.5):
            self.add_furniture("shelf", bx, bz, 2.4 if wide else 0.6, 2.2, 0.6 if wide else 2.4)
        room.free_spots = [p for p in (world(u0 + 1.2, 1.2), world(u1 - 1.2, 1.2), world(u1 - 1.2, depth - 2.5),
                                       world(u0 + 1.2, depth - 2.5))
                           if self.clear_of_doors(room, p[0], p[1], 2.5)]

    def big_rooms(self):
        caf = self.by_id["cafeteria"]
        # Benches stand taller than a walker's step, so nobody walks over them.
        for z in (45.0, 51.5, 63.5, 70.0):
            for x in (34.0, 48.0, 72.0, 86.0):
                self.add_furniture("table", x, z, 8.0, 0.75, 1.6)
                self.add_furniture("bench", x, z - 1.4, 8.0, 0.55, 0.5)
                self.add_furniture("bench", x, z + 1.4, 8.0, 0.55, 0.5)
        self.add_furniture("counter", 60, caf.z1 - 0.6, 20, 1.1, 0.8)
        caf.free_spots = [(60, 52.5), (60, 62.5), (27, 44), (93, 71)]

        gym = self.by_id["gym"]
        for x in (150.0, 158.0, 166.0):
            self.add_furniture("bench", x, gym.z1 - 1.0, 6.0, 0.55, 0.6)
            self.add_furniture("bench", x, gym.z0 + 1.0, 6.0, 0.55, 0.6)
        self.add_furniture("shelf", gym.x1 - 1.0, 68.0, 1.0, 2.0, 4.0)   # the ball cage
        gym.free_spots = [(147, 44), (172, 44), (160, 66), (147, 68)]

    def small_rooms(self):
        for rid in ("toilets_south", "toilets_north"):
            t = self.by_id[rid]
            door = t.doors[0]
            # Stalls along the wall opposite the door, sinks on a side wall.
            if door.side == "S":
                for k in range(4):
                    self.add_furniture("stall", t.x0 + 2.5 + k * 3.2, t.z1 - 1.4, 2.6, 2.2, 2.4)
                self.add_furniture("counter", t.x0 + 0.8, t.cz - 1, 1.2, 0.9, 6.0)
                t.free_spots = [(t.x1 - 1.5, t.z0 + 1.5), (t.x0 + 3.0, t.z0 + 2.0)]
                t.stand = (t.x1 - 3.0, t.z1 - 4.5, 180)
            else:
                for k in range(4):
                    self.add_furniture("stall", t.x0 + 1.4, t.z0 + 2.5 + k * 3.2, 2.4, 2.2, 2.6)
                self.add_furniture("counter", t.cx + 1, t.z1 - 0.8, 6.0, 0.9, 1.2)
                t.free_spots = [(t.x1 - 1.5, t.z0 + 1.5), (t.x1 - 2.0, t.z1 - 2.5)]
                t.stand = (t.x0 + 4.5, t.z0 + 2.0, 90)

        for rid in ("store_room", "janitor_closet"):
            s = self.by_id[rid]
            self.add_furniture("shelf", s.x0 + 0.6, s.cz, 0.8, 2.4, (s.z1 - s.z0) - 3.0)
            self.add_furniture("shelf", s.x1 - 0.6, s.cz, 0.8, 2.4, (s.z1 - s.z0) - 3.0)
            s.free_spots = [(s.cx, s.z0 + 3.0) if s.doors[0].side == "N" else (s.cx, s.z1 - 3.0), (s.cx, s.cz)]

        f = self.by_id["faculty_room"]
        self.add_furniture("table", f.cx + 2, f.cz + 3, 10.0, 0.8, 3.0)
        for k in range(6):
            self.add_furniture("locker", f.x1 - 0.4, f.z0 + 6 + k * 1.2, 0.6, 2.0, 1.1)
        self.add_furniture("counter", f.cx, f.z1 - 0.8, 8.0, 1.0, 1.2)
        f.free_spots = [(f.x0 + 2.0, f.z1 - 2.0), (f.x1 - 2.5, f.z1 - 2.5), (f.cx - 6, f.cz - 4)]
        f.teacher_desk = (f.cx + 2, f.cz + 3, 180)

        o = self.by_id["office"]
        # The principal's desk at the back; the player is put in front of it,
        # facing the locked door.
        self.add_furniture("teacherDesk", o.cx, o.z1 - 3.0, 3.0, 0.8, 1.2)
        self.add_furniture("shelf", o.x0 + 0.5, o.cz + 2, 0.6, 2.4, 5.0)
        self.add_furniture("shelf", o.x1 - 0.5, o.cz + 2, 0.6, 2.4, 5.0)
        o.free_spots = [(o.x1 - 2.0, o.z0 + 2.0)]

    def lockers(self):
        """Lockers along the long hallway walls, clear of doors, corners and machines."""
        keep = [(d.x, d.z) for d in self.doors]
        keep += [tuple(m["position"][::2]) for m in self.vending] + [tuple(self.machines["payPhone"]["position"][::2])]
        for hall_id, side in (("south_hall", "N"), ("north_hall", "S"), ("centre_hall", "W"), ("centre_hall", "E"),
                              ("west_hall", "E"), ("east_hall", "W")):
            hall = self.by_id[hall_id]
            horizontal = side in "NS"
            if horizontal:
                line = hall.z1 if side == "N" else hall.z0
                inward = -1 if side == "N" else 1
                start, stop = hall.x0 + 10, hall.x1 - 10
            else:
                line = hall.x1 if side == "E" else hall.x0
                inward = -1 if side == "E" else 1
                start, stop = hall.z0 + 10, hall.z1 - 10
            u = start
            while u + 3.6 <= stop:
                mid = u + 1.8
                x, z = (mid, line + inward * 0.5) if horizontal else (line + inward * 0.5, mid)
                near = any(abs(kx - x) < 4.5 and abs(kz - z) < 4.5 for kx, kz in keep)
                opening = not self.wall_behind(x, z, side, 1.8)
                if not near and not opening and self.rng.random() < 0.7:
                    if horizontal:
                        self.add_furniture("locker", x, z, 3.6, 2.0, 0.6)
                    else:
                        self.add_furniture("locker", x, z, 0.6, 2.0, 3.6)
                u += 4.6

    def wall_behind(self, x, z, side, half):
        """Whether a wall (not an opening into another hallway) stands on `side` over +-half."""
        dx, dz = {"N": (0, 1), "S": (0, -1), "E": (1, 0), "W": (-1, 0)}[side]
        for t in (-half, 0, half):
            px = x + dx * 1.0 + (t if dz else 0)
            pz = z + dz * 1.0 + (t if dx else 0)
            if self.label_of(px, pz) == 1:
                return False
        return True

    def label_of(self, x, z):
        return self.label_at(int(math.floor(x / GRID)), int(math.floor(z / GRID)))

    # ---------------------------------------------------------------- spots
    def spots(self):
        for rid in NOTEBOOK_ROOMS:
            x, z, facing = self.by_id[rid].teacher_desk
            self.notebooks.append({"id": "notebook_%s" % rid, "position": vec(x, 0.82, z), "facing": facing})

        # Item places: free floor in rooms, and the far ends of the dead-end corridors.
        places = []
        for rid in ("classroom_1a", "classroom_1c", "classroom_2b", "classroom_2c", "music_room", "library",
                    "science_lab", "art_room", "classroom_4a", "classroom_4d", "classroom_3b", "classroom_3d",
                    "classroom_5", "classroom_6", "classroom_7", "classroom_9", "classroom_10a", "classroom_10c",
                    "cafeteria", "gym", "faculty_room", "store_room", "janitor_closet", "toilets_north"):
            room = self.by_id[rid]
            # Items take the first free places of a room; a fallen chair may take its last.
            x, z = room.free_spots[len(places) % min(2, len(room.free_spots))]
            places.append((x, z))
        places += [(139, 62), (60, 148.3), (147.5, 75), (147.5, 143)]
        for k, (x, z) in enumerate(places):
            self.placeholders.append({"id": "item_%02d" % k, "position": vec(x, 0, z)})

        coin_places = [(21, 21), (179, 21), (21, 169), (179, 169), (101, 9), (192, 171.5), (58.5, 146),
                       (141.2, 59.5), (160, 48), (40, 56), (143, 126), (172, 143)]
        for k, (x, z) in enumerate(coin_places):
            self.coins.append({"id": "coin_%02d" % k, "position": vec(x, 0, z)})

        self.vending = [
            {"id": "vending_soda", "position": vec(16.7, 0, 48), "facing": 90, "sells": "Soda"},
            {"id": "vending_food", "position": vec(103.3, 0, 84), "facing": 270, "sells": "Food"},
            {"id": "vending_spray", "position": vec(183.3, 0, 100), "facing": 270, "sells": "Spray"},
        ]
        office = self.by_id["office"]
        self.machines = {
            "payPhone": {"id": "pay_phone", "position": vec(183.8, 1.3, 150), "facing": 270},
            "cassettePlayer": {"id": "cassette_player", "position": vec(28.5, 0.82, 121.5), "facing": 180},
            "emergencyButton": {"id": "emergency_button", "position": vec(office.x0 + 0.3, 1.3, office.z0 + 4),
                                "facing": 90},
        }
        self.add_furniture("table", 28.5, 121.5, 2.0, 0.8, 1.0)  # the music room's cassette table

        props = []
        for k, (x, z) in enumerate([(40, 20), (130, 21), (20, 110), (180, 60), (100, 140), (70, 170)]):
            props.append(("wetFloorSign", x + 1.5, z + 1.5, self.rng.choice([0, 30, 75, 140])))
        for rid in ("classroom_1a", "classroom_2b", "classroom_4a", "classroom_3b", "classroom_6", "classroom_10c"):
            room = self.by_id[rid]
            x, z = room.free_spots[-1]
            props.append(("fallenChair", x, z, self.rng.choice([15, 100, 200, 290])))
        for (x, z) in [(50, 93), (150, 118), (22, 150), (182, 30)]:
            props.append(("paperPile", x, z, self.rng.choice([0, 45, 90])))
        for (x, z) in [(99, 30), (120, 117), (58, 22), (178, 130), (30, 168), (160, 168)]:
            props.append(("backpack", x, z, self.rng.choice([0, 60, 180, 250])))
        props.append(("bucket", 62, 140, 0))
        props.append(("bucket", 174, 141, 0))
        for k, (kind, x, z, yaw) in enumerate(props):
            self.props.append({"id": "prop_%s_%02d" % (kind, k), "kind": kind, "position": vec(x, 0, z),
                               "facing": yaw})

    # ---------------------------------------------------------------- characters
    def characters(self):
        def start(name, x, z, **extra):
            c = {"name": name, "startNode": self.nearest_node(x, z)}
            c.update(extra)
            return c

        toilet = self.by_id["toilets_south"]
        sx, sz, sfacing = toilet.stand
        sweeper = start("Sweeper", 150, 20)
        sweeper["lastNode"] = self.node_neighbour_towards(sweeper["startNode"], 180, 20)
        bully_nodes = [self.nearest_node(140, 42), self.nearest_node(60, 122), self.nearest_node(165, 143),
                       self.nearest_node(165, 75)]
        return [
            start("Gorvo", 100, 105),
            start("Principal", 138, 116),
            start("Playtime", 20, 130),
            start("FirstPrize", 60, 170),
            sweeper,
            {"name": "Bully", "startNode": bully_nodes[0], "standNodes": bully_nodes},
            start("Crafters", 180, 90),
            start("Bean", 60, 95),
            start("ToiletMan", 87, 20, position=vec(sx, 0, sz), facing=sfacing),
        ]

    # ---------------------------------------------------------------- output
    def build(self):
        self.paint()
        self.trace_walls()
        self.floors_and_ceilings()
        self.patrol_graph()
        self.light_up()
        for room in self.rooms:
            if room.kind == "classroom":
                self.classroom(room)
        self.big_rooms()
        self.small_rooms()
        self.spots()
        self.lockers()

        notebooks = [n["id"] for n in self.notebooks]
        groups = [
            {"count": STORY_NOTEBOOKS, "objects": notebooks},
            {"count": 3, "objects": [p["id"] for p in self.props if p["kind"] == "wetFloorSign"]},
            {"count": 4, "objects": [p["id"] for p in self.props if p["kind"] in ("fallenChair", "paperPile")]},
            {"count": 3, "objects": [p["id"] for p in self.props if p["kind"] in ("backpack", "bucket")]},
        ]
        office = self.by_id["office"]
        not_the_hall = [box(r.cx, (r.ceiling() - 0.5) / 2, r.cz, r.x1 - r.x0, r.ceiling() + 0.5, r.z1 - r.z0)
                        for r in self.rooms]
        rooms = [{"id": r.id, "name": r.name, "kind": r.kind,
                  "center": vec(r.cx, r.ceiling() / 2, r.cz), "size": vec(r.x1 - r.x0, r.ceiling(), r.z1 - r.z0)}
                 for r in self.halls + self.rooms]
        return {
            "name": "Hollowmere Primary School",
            "bounds": {"min": vec(*BOUNDS_MIN), "max": vec(*BOUNDS_MAX)},
            "playerStart": {"id": "player_start", "position": vec(100, 0, 11), "facing": 0},
            "walls": self.walls,
            "floors": self.floors,
            "ceilings": self.ceilings,
            "furniture": self.furniture,
            "rooms": rooms,
            "notTheHall": not_the_hall,
            "doors": [d.to_json() for d in self.doors],
            "patrol": {"nodes": self.nodes},
            "itemPlaceholders": self.placeholders,
            "notebooks": self.notebooks,
            "coins": self.coins,
            "props": self.props,
            "randomGroups": groups,
            "lights": self.lights,
            "exits": [{"id": "exit_front", "position": vec(100, 0, 6.5), "facing": 180},
                      {"id": "exit_back", "position": vec(193.5, 0, 170), "facing": 90}],
            "machines": dict({"vendingMachines": self.vending}, **self.machines),
            "characters": self.characters(),
            "office": {"room": office.id, "position": vec(office.cx, 0, office.z0 + 7)},
            "expulsion": ["Playtime", "FirstPrize", "Bully", "Crafters", "Bean"],
        }

    def preview(self, level):
        """Top view, two units per character: # wall, . floor, D door, o node."""
        scale = 2
        w, h = int(BOUNDS_MAX[0] / scale), int(BOUNDS_MAX[2] / scale)
        grid = [[" "] * w for _ in range(h)]
        step = int(round(scale / GRID))
        for i in range(0, self.nx, step):
            for j in range(0, self.nz, step):
                if self.label[i][j]:
                    grid[j // step][i // step] = "." if self.label[i][j] == 1 else ","
        for b in level["walls"]:
            cx, _, cz = b["center"]
            sx, _, sz = b["size"]
            for x in range(int((cx - sx / 2) / scale), int((cx + sx / 2) / scale) + 1):
                for z in range(int((cz - sz / 2) / scale), int((cz + sz / 2) / scale) + 1):
                    if 0 <= x < w and 0 <= z < h and b["center"][1] < WALL_HEIGHT / 2 + 0.01 and b["size"][1] >= WALL_HEIGHT:
                        grid[z][x] = "#"
        for f in level["furniture"]:
            grid[int(f["center"][2] / scale)][int(f["center"][0] / scale)] = "f"
        for d in level["doors"]:
            grid[int(d["position"][2] / scale)][int(d["position"][0] / scale)] = "L" if d["kind"] == "locked" else (
                "R" if d["kind"] == "restricted" else "D")
        for n in level["patrol"]["nodes"]:
            grid[int(n["position"][2] / scale)][int(n["position"][0] / scale)] = "o"
        for row in reversed(grid):
            print("".join(row))


def dump(level):
    """One element per line: the file stays readable and diffs stay small."""
    out = ["{"]
    keys = list(level.keys())
    for k, key in enumerate(keys):
        value = level[key]
        comma = "," if k < len(keys) - 1 else ""
        if isinstance(value, list) and value and isinstance(value[0], dict):
            out.append("  %s: [" % json.dumps(key))
            for i, item in enumerate(value):
                out.append("    %s%s" % (json.dumps(item, separators=(", ", ": ")), "," if i < len(value) - 1 else ""))
            out.append("  ]%s" % comma)
        elif key == "patrol":
            out.append('  "patrol": {"nodes": [')
            nodes = value["nodes"]
            for i, item in enumerate(nodes):
                out.append("    %s%s" % (json.dumps(item, separators=(", ", ": ")), "," if i < len(nodes) - 1 else ""))
            out.append("  ]}%s" % comma)
        elif key == "machines":
            out.append('  "machines": {')
            mkeys = list(value.keys())
            for i, mk in enumerate(mkeys):
                out.append("    %s: %s%s" % (json.dumps(mk), json.dumps(value[mk], separators=(", ", ": ")),
                                             "," if i < len(mkeys) - 1 else ""))
            out.append("  }%s" % comma)
        else:
            out.append("  %s: %s%s" % (json.dumps(key), json.dumps(value, separators=(", ", ": ")), comma))
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    school = School()
    level = school.build()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "content", "school.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(level))
    if "--preview" in sys.argv:
        school.preview(level)
    print("wrote %s: %d walls, %d rooms, %d doors, %d nodes, %d furniture, %d lights" % (
        os.path.relpath(path, root), len(level["walls"]), len(level["rooms"]), len(level["doors"]),
        len(level["patrol"]["nodes"]), len(level["furniture"]), len(level["lights"])))


if __name__ == "__main__":
    main()
