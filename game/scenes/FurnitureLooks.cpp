#include "game/scenes/FurnitureLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderers.h"

namespace game::FurnitureLooks {

using engine::Color;
using engine::Vector3;

namespace {

constexpr Color kSteel{0.42f, 0.44f, 0.47f, 1}, kShadow{0.1f, 0.1f, 0.11f, 1};
// The small parts are left out beyond this, where the fog has them.
constexpr float kDetailDistance = 10;

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The piece's own frame: `across` runs along its long side, `out` to its
// user's side, each a unit axis of its box, so one look serves a piece
// standing either way.
struct Frame {
    engine::GameObject& piece;
    Vector3 size;
    bool alongX;    // the long side runs along x
    float outSign;  // +1: the user's side is +out
    float Long() const { return alongX ? size.x : size.z; }
    float Deep() const { return alongX ? size.z : size.x; }
    float Bottom() const { return -size.y / 2; }
    // A box at `a` along the long side, `o` out towards the user and `y`
    // above the floor, of `l` long, `h` high and `d` deep: a main part, drawn
    // and lit with the walls.
    void Box(float a, float o, float y, float l, float h, float d, const char* material, Color colour) const {
        Add(a, o, y, l, h, d, material, colour)->SetStatic(true);
    }
    // A small part (a leg, a handle, a book): lit and drawn with the walls
    // too, but only near enough to see.
    void Detail(float a, float o, float y, float l, float h, float d, const char* material,
                Color colour) const {
        engine::MeshRenderer* part = Add(a, o, y, l, h, d, material, colour);
        part->SetStatic(true);
        part->drawDistance = kDetailDistance;
    }

  private:
    engine::MeshRenderer* Add(float a, float o, float y, float l, float h, float d, const char* material,
                              Color colour) const {
        auto* look = piece.AddComponent<engine::MeshRenderer>();
        o *= outSign;
        look->offset = alongX ? Vector3(a, Bottom() + y, o) : Vector3(o, Bottom() + y, a);
        look->size = alongX ? Vector3(l, h, d) : Vector3(d, h, l);
        look->material = material;
        look->color = colour;
        return look;
    }
};

void Legs(const Frame& f, float height, float inset, float thickness, Color colour) {
    const float a = f.Long() / 2 - inset, o = f.Deep() / 2 - inset;
    for (float x : {-a, a})
        for (float z : {-o, o}) f.Detail(x, z, height / 2, thickness, height, thickness, "metal", colour);
}

// A pupil's chair, its seat `out` from the desk's middle: a wooden seat and
// back on steel legs, the back posts running down to the floor, its top
// level with the desk's.
void Chair(const Frame& f, float out, float top, Color wood) {
    constexpr float kSeat = 0.44f, kWidth = 0.4f, kLeg = 0.03f;
    f.Detail(0, out, kSeat, kWidth, 0.03f, kWidth, "wood", wood);
    const float back = out + kWidth / 2 - kLeg / 2;
    f.Detail(0, back, top - 0.1f, kWidth, 0.18f, 0.025f, "wood", wood);
    for (float side : {-1.f, 1.f}) {
        const float x = side * (kWidth / 2 - kLeg / 2);
        f.Detail(x, back, top / 2, kLeg, top, kLeg, "metal", kSteel);
        f.Detail(x, out - kWidth / 2 + kLeg / 2, kSeat / 2, kLeg, kSeat, kLeg, "metal", kSteel);
    }
}

void Desk(const Frame& f, Color wood) {
    const float h = f.size.y;
    f.Box(0, 0, h - 0.015f, f.Long(), 0.03f, f.Deep(), "wood", wood);
    Legs(f, h - 0.03f, 0.04f, 0.035f, kSteel);
    Chair(f, f.Deep() / 2 - 0.05f, h - 0.01f, Shade(wood, 1.1f));
}

void TeacherDesk(const Frame& f, Color wood) {
    const float h = f.size.y, pedestal = std::min(0.45f, f.Long() * 0.3f);
    f.Box(0, 0, h - 0.02f, f.Long(), 0.04f, f.Deep(), "wood", Shade(wood, 1.15f));
    const float body = h - 0.04f, deep = f.Deep() - 0.08f;
    for (float side : {-1.f, 1.f}) {
        const float a = side * (f.Long() / 2 - 0.04f - pedestal / 2);
        f.Box(a, 0, body / 2 + 0.04f, pedestal, body - 0.08f, deep, "wood", wood);
        f.Detail(a, 0, 0.02f, pedestal - 0.04f, 0.04f, deep - 0.04f, "metal", kShadow);
        // Three drawers on the teacher's side, each with its handle.
        for (int i = 0; i < 3; ++i) {
            const float y = 0.12f + (body - 0.16f) * (static_cast<float>(i) + 0.5f) / 3.f;
            f.Detail(a, deep / 2 + 0.01f, y, pedestal - 0.06f, (body - 0.16f) / 3.f - 0.03f, 0.02f, "wood",
                     Shade(wood, 1.2f));
            f.Detail(a, deep / 2 + 0.03f, y, 0.12f, 0.02f, 0.02f, "metal", kSteel);
        }
    }
    // The modesty panel that hides the teacher's knees from the class.
    f.Box(0, -deep / 2 + 0.02f, body / 2 + 0.15f, f.Long() - 2 * pedestal - 0.1f, body - 0.3f, 0.03f, "wood",
          Shade(wood, 0.9f));
}

void Table(const Frame& f, Color wood) {
    f.Box(0, 0, f.size.y - 0.025f, f.Long(), 0.05f, f.Deep(), "wood", wood);
    Legs(f, f.size.y - 0.05f, 0.06f, 0.06f, Shade(wood, 0.8f));
}

// A row of narrow steel lockers (the steel's pattern draws their doors), each
// door with its vents and handle.
void Lockers(const Frame& f, Color paint) {
    const float h = f.size.y;
    const int doors = std::max(1, static_cast<int>(std::lround(f.Long() / 0.38f)));
    const float width = f.Long() / static_cast<float>(doors), front = f.Deep() / 2;
    f.Box(0, -0.01f, h / 2, f.Long(), h, f.Deep() - 0.02f, "metal", paint);
    f.Box(0, 0, h - 0.03f, f.Long(), 0.06f, f.Deep(), "plain", Shade(paint, 0.7f));
    f.Box(0, 0, 0.05f, f.Long(), 0.1f, f.Deep(), "plain", kShadow);
    for (int i = 0; i < doors; ++i) {
        const float a = -f.Long() / 2 + width * (static_cast<float>(i) + 0.5f);
        f.Detail(a, front, h - 0.35f, width * 0.55f, 0.12f, 0.01f, "paper", kShadow);
        f.Detail(a + width * 0.3f, front + 0.01f, h * 0.52f, 0.025f, 0.1f, 0.025f, "metal", kSteel);
    }
}

// A bookcase: sides, a back and shelves, with a row of books on each.
void Shelf(const Frame& f, Color wood) {
    const float h = f.size.y, inner = f.Long() - 0.06f;
    for (float side : {-1.f, 1.f})
        f.Box(side * (f.Long() / 2 - 0.015f), 0, h / 2, 0.03f, h, f.Deep(), "wood", wood);
    f.Box(0, -f.Deep() / 2 + 0.01f, h / 2, inner, h, 0.02f, "wood", Shade(wood, 0.7f));
    constexpr Color kBooks[] = {{0.55f, 0.12f, 0.1f, 1},
                                {0.15f, 0.3f, 0.55f, 1},
                                {0.2f, 0.45f, 0.25f, 1},
                                {0.7f, 0.6f, 0.3f, 1},
                                {0.35f, 0.2f, 0.4f, 1}};
    const int shelves = std::max(2, static_cast<int>(h / 0.45f));
    const float step = (h - 0.04f) / static_cast<float>(shelves);
    for (int s = 0; s <= shelves; ++s) {
        const float y = 0.02f + step * static_cast<float>(s);
        f.Box(0, 0, y, inner, 0.03f, f.Deep(), "wood", wood);
        if (s == shelves) break;
        // Books in blocks of a colour, their tops uneven.
        const int blocks = std::max(1, static_cast<int>(inner / 0.25f));
        const float block = inner / static_cast<float>(blocks);
        for (int b = 0; b < blocks; ++b) {
            if ((s * 7 + b * 3) % 5 == 0) continue;  // a gap where books were taken
            const float tall = step * (0.55f + 0.08f * static_cast<float>((s + b) % 4));
            f.Detail(-inner / 2 + block * (static_cast<float>(b) + 0.5f), 0.02f, y + 0.015f + tall / 2,
                     block - 0.02f, tall, f.Deep() * 0.7f, "paper", kBooks[(s * 2 + b) % 5]);
        }
    }
}

void Counter(const Frame& f, Color paint) {
    const float h = f.size.y;
    f.Box(0, 0, h - 0.025f, f.Long(), 0.05f, f.Deep(), "metal", Shade(paint, 1.15f));
    f.Box(0, -0.03f, h / 2, f.Long() - 0.04f, h - 0.05f, f.Deep() - 0.06f, "plain", paint);
    f.Box(0, 0, 0.05f, f.Long() - 0.04f, 0.1f, f.Deep() - 0.02f, "plain", kShadow);
}

// A stall's partition: a panel on short feet, clear of the floor, with a rail on top.
void Stall(const Frame& f, Color paint) {
    const float h = f.size.y;
    f.Box(0, 0, (h + 0.15f) / 2, f.Long(), h - 0.2f, f.Deep(), "plain", paint);
    f.Box(0, 0, h - 0.02f, f.Long(), 0.04f, f.Deep() + 0.02f, "metal", kSteel);
    for (float side : {-1.f, 1.f})
        f.Detail(side * (f.Long() / 2 - 0.05f), 0, 0.075f, 0.05f, 0.15f, 0.05f, "metal", kSteel);
}

// A gym bench: a thick plank on two leg boards.
void Bench(const Frame& f, Color wood) {
    const float h = f.size.y;
    f.Box(0, 0, h - 0.03f, f.Long(), 0.06f, f.Deep(), "wood", wood);
    for (float side : {-1.f, 1.f})
        f.Box(side * (f.Long() / 2 - 0.15f), 0, (h - 0.06f) / 2, 0.05f, h - 0.06f, f.Deep() * 0.8f, "wood",
              Shade(wood, 0.8f));
}

}  // namespace

void Build(engine::GameObject& piece, FurnitureKind kind, Vector3 size, Vector3 facing, Color colour) {
    const bool alongX = size.x >= size.z;
    const float out = alongX ? facing.z : facing.x;
    const Frame f{piece, size, alongX, out < 0 ? -1.f : 1.f};
    switch (kind) {
        case FurnitureKind::Desk:
            return Desk(f, colour);
        case FurnitureKind::TeacherDesk:
            return TeacherDesk(f, colour);
        case FurnitureKind::Table:
            return Table(f, colour);
        case FurnitureKind::Locker:
            return Lockers(f, colour);
        case FurnitureKind::Shelf:
            return Shelf(f, colour);
        case FurnitureKind::Counter:
            return Counter(f, colour);
        case FurnitureKind::Stall:
            return Stall(f, colour);
        case FurnitureKind::Bench:
            return Bench(f, colour);
    }
}

}  // namespace game::FurnitureLooks
