#include "app/render/EndScreenLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/scenes/figures/GorvoDesign.h"

namespace app {

using engine::Color;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
float Smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A repeatable hash and a smooth value noise over it: the picture comes out
// the same on every start.
float Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.f;
}
float Noise(float x, float y) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
    const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// How far inside an ellipse a point is: 1 at the centre, 0 on the rim, below 0 outside.
float Inside(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return 1 - (dx * dx + dy * dy);
}

constexpr Color kSkin = game::GorvoDesign::kSkin;
constexpr Color kSocket{0.05f, 0.02f, 0.03f, 1};
constexpr Color kEye = game::GorvoDesign::kEyes;
constexpr Color kMouth{0.12f, 0, 0.01f, 1};
constexpr Color kTooth{0.88f, 0.84f, 0.66f, 1};
constexpr Color kBlood{0.42f, 0.01f, 0.02f, 1};

// The shoulders of his suit round the head, the white collar points at his
// jaw and the knot of the red tie under the chin; his ruler raised at the side.
Color Clothes(Color c, float x, float y) {
    using namespace game::GorvoDesign;
    const float ruler = std::fabs(x - 0.66f - (0.5f - y) * 0.18f);
    if (y > -0.42f)
        c = Mix(c, Scale(kRuler, 0.55f + 0.3f * Clamp01(y + 0.5f)), 1 - Smooth(0.028f, 0.034f, ruler));
    const float shoulders = Inside(x, y, 0, 0.95f, 0.95f, 0.62f);
    c = Mix(c, Scale(kSuit, 0.6f + 0.4f * Clamp01(shoulders)), Smooth(0, 0.03f, shoulders));
    for (float side : {-1.f, 1.f}) {
        const float collar = Inside(x, y, side * 0.2f, 0.5f, 0.1f, 0.16f);
        c = Mix(c, Scale(kShirt, 0.8f), Smooth(0, 0.1f, collar));
    }
    c = Mix(c, kTie, Smooth(0, 0.15f, Inside(x, y, 0, 0.5f, 0.06f, 0.09f)));
    return c;
}

// Iron-grey hair combed flat back from a high forehead, in fine strands, the
// temples bare: the hair of his figure and his portrait.
Color Hair(Color skin, float x, float y) {
    const float hairline = -0.36f + 0.1f * Smooth(0.05f, 0.24f, std::fabs(x));
    if (y > hairline) return skin;
    const float strand = 0.75f + 0.25f * Noise(x * 90, y * 6);
    const Color hair = Scale(game::GorvoDesign::kHair, strand * (0.6f + 0.5f * Clamp01(0.3f - std::fabs(x))));
    return Mix(skin, hair, Smooth(0, 0.02f, hairline - y));
}

// The head teacher, lit from below, lunging into the lens: his own face from
// his design (his grey skin and hair, his brows and burning eyes, his suit
// and tie), gaunt and close, the eyes in black sockets that bleed, the thin
// mouth torn open on crooked teeth, veins under the skin. x runs across the
// picture in units of its height, centred; y from -0.5 (top) to 0.5.
Color JumpScareAt(float x, float y) {
    const float grain = (Hash(static_cast<int>(x * 2000), static_cast<int>(y * 2000)) - 0.5f) * 0.06f;
    // Behind the head: black, with a red glow that dies towards the corners.
    const float glow = Clamp01(1 - std::sqrt(x * x * 0.5f + y * y) * 1.4f);
    Color c = Clothes(Mix(Color{0.01f, 0, 0, 1}, Color{0.35f, 0.02f, 0.02f, 1}, glow * glow), x, y);

    // The head: a long skull, wider at the temples, the jaw hanging low.
    const float jaw = y > 0.1f ? (y - 0.1f) * 0.35f : 0;
    const float head = Inside(x, y, 0, 0.04f, 0.34f - jaw, 0.56f);
    if (head > 0) {
        const float round = std::sqrt(Clamp01(head));
        // Light from below and from the left; the brow and temples fall into shadow.
        float light = 0.35f + 0.65f * round;
        light *= 0.7f + 0.45f * Clamp01(y + 0.5f) - 0.15f * Smooth(0.1f, 0.3f, std::fabs(x));
        Color skin = Scale(kSkin, light);
        // Blotches and veins.
        const float blotch = Noise(x * 9 + 3, y * 9);
        skin = Mix(skin, Color{0.55f, 0.6f, 0.45f, 1}, Smooth(0.55f, 0.9f, blotch) * 0.5f);
        const float vein = std::fabs(Noise(x * 14 + 11, y * 14 - 5) - 0.5f);
        skin = Mix(skin, Color{0.3f, 0.08f, 0.15f, 1}, (1 - Smooth(0.0f, 0.025f, vein)) * 0.7f);
        // Hollow cheeks and temples.
        for (float side : {-1.f, 1.f}) {
            skin = Scale(skin, 1 - 0.45f * Clamp01(Inside(x, y, side * 0.21f, 0.1f, 0.09f, 0.16f)));
            skin = Scale(skin, 1 - 0.35f * Clamp01(Inside(x, y, side * 0.27f, -0.2f, 0.07f, 0.14f)));
        }
        // Cracks across the forehead.
        const float crack = std::fabs(Noise(x * 30, y * 6 - 20) - 0.5f);
        if (y < -0.2f) skin = Mix(skin, kSocket, (1 - Smooth(0, 0.012f, crack)) * 0.8f);
        c = Mix(c, Hair(skin, x, y), Smooth(0, 0.04f, head));
    }

    // Brows knotted down in the middle, thick at the knot and thinning outwards.
    for (float side : {-1.f, 1.f}) {
        const float ax = side * 0.035f, ay = -0.155f, bx = side * 0.25f, by = -0.25f;
        const float along = Clamp01(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) /
                                    ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)));
        const float d = std::hypot(x - (ax + (bx - ax) * along), y - (ay + (by - ay) * along));
        const float half = 0.022f - 0.014f * along;
        c = Mix(c, game::GorvoDesign::kBrows, (1 - Smooth(half * 0.7f, half, d)) * 0.95f);
    }

    // Sockets, burning eyes with pin-prick pupils, and blood running from them.
    for (float side : {-1.f, 1.f}) {
        const float ex = side * 0.13f, ey = -0.08f;
        const float socket = Inside(x, y, ex, ey, 0.095f, 0.075f);
        c = Mix(c, kSocket, Smooth(-0.3f, 0.25f, socket));
        const float d = std::hypot(x - ex, (y - ey) * 1.15f);
        c = Mix(c, kEye, Clamp01(1 - d / 0.045f) * 0.95f);
        c = Mix(c, Color{1, 0.85f, 0.5f, 1}, Clamp01(1 - d / 0.018f));
        c = Mix(c, Color{0.02f, 0, 0, 1}, Clamp01(1 - d / 0.007f));
        for (int streak = 0; streak < 3; ++streak) {
            const float sx = ex + (streak - 1) * 0.035f + (Noise(y * 20, streak * 7.f) - 0.5f) * 0.01f;
            const float length = 0.12f + 0.2f * Hash(streak, side > 0 ? 1 : 2);
            const float top = ey + 0.05f;
            if (y > top && y < top + length) {
                const float width = 0.006f * (1 - (y - top) / length) + 0.003f;
                c = Mix(c, kBlood, (1 - Smooth(width * 0.5f, width, std::fabs(x - sx))) * 0.9f);
            }
        }
    }

    // Two slits for a nose.
    for (float side : {-1.f, 1.f})
        c = Mix(c, kSocket, Smooth(0, 0.3f, Inside(x, y, side * 0.028f, 0.08f, 0.012f, 0.03f)));

    // The mouth, torn wide, and its teeth.
    const float mouth = Inside(x, y, 0, 0.3f, 0.19f, 0.15f);
    if (mouth > 0) {
        Color inside = Mix(kMouth, Color{0, 0, 0, 1}, Clamp01(mouth * 1.3f));
        const float rim = std::sqrt(Clamp01(1 - (x / 0.19f) * (x / 0.19f))) * 0.15f;
        const float fromTop = y - (0.3f - rim), fromBottom = (0.3f + rim) - y;
        constexpr int kTeeth = 11;
        const float slot = (x / 0.19f * 0.5f + 0.5f) * kTeeth;
        const float inTooth = std::fabs(slot - std::floor(slot) - 0.5f) * 2;  // 0 in the middle of a tooth
        const float crooked = 0.6f + 0.8f * Hash(static_cast<int>(slot), 3);
        const float length = (1 - inTooth) * 0.07f * crooked;
        if (fromTop < length || fromBottom < length * 0.8f)
            inside = Scale(kTooth, 0.6f + 0.4f * (1 - inTooth));
        c = Mix(c, inside, Smooth(0, 0.05f, mouth));
    }

    // Close to the lens: the edges go dark.
    const float vignette = Clamp01(1 - (x * x * 0.55f + y * y) * 1.6f);
    c = Scale(c, 0.25f + 0.75f * vignette);
    return {Clamp01(c.r + grain), Clamp01(c.g + grain), Clamp01(c.b + grain), 1};
}

void PaintJumpScare(SpriteCanvas& canvas) {
    const float aspect = static_cast<float>(canvas.width()) / static_cast<float>(canvas.height());
    canvas.Shade([aspect](float u, float v) { return JumpScareAt((u - 0.5f) * aspect, v - 0.5f); });
}

// A disc with a rim and a shine on a two-tailed ribbon.
void PaintMedal(SpriteCanvas& c, Color metal, Color ribbon) {
    c.Triangle(0.28f, 0.0f, 0.5f, 0.0f, 0.45f, 0.5f, ribbon);
    c.Triangle(0.5f, 0.0f, 0.72f, 0.0f, 0.55f, 0.5f, Scale(ribbon, 0.8f));
    c.Ellipse(0.5f, 0.62f, 0.36f, 0.36f, Scale(metal, 0.7f));
    c.Ellipse(0.5f, 0.62f, 0.3f, 0.3f, metal);
    c.Ellipse(0.4f, 0.52f, 0.08f, 0.06f, Mix(metal, Color::white(), 0.6f));
}

}  // namespace

const std::vector<PaintedLook>& EndScreenLooks() {
    static const std::vector<PaintedLook> looks = {
        {"jump_scare", 912, 512, PaintJumpScare},
        {"medal_1", 128, 128,
         [](SpriteCanvas& c) {
             PaintMedal(c, {0.98f, 0.78f, 0.15f, 1}, {0.8f, 0.1f, 0.1f, 1});
         }},
        {"medal_2", 128, 128,
         [](SpriteCanvas& c) {
             PaintMedal(c, {0.8f, 0.82f, 0.86f, 1}, {0.15f, 0.3f, 0.8f, 1});
         }},
        {"medal_3", 128, 128,
         [](SpriteCanvas& c) {
             PaintMedal(c, {0.8f, 0.5f, 0.25f, 1}, {0.15f, 0.6f, 0.25f, 1});
         }},
    };
    return looks;
}

}  // namespace app
