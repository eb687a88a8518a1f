/*
 * Builds the triangles for the part of a rectangle that a fill leaves visible. Empty and full
 * amounts are settled first, then straight fills become one cropped quad and radial fills a fan of
 * triangles round the centre. Positions and uv come from the same 0..1 coordinates, so a partial
 * fill crops the sprite instead of squeezing it.
 */
#include "engine/ui/FillMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui {
namespace {

// `u0..u1` by `v0..v1` of the rectangle, as two triangles.
void AddQuad(std::vector<UiVertex>& out, const Rect& rect, float u0, float v0, float u1, float v1) {
    auto at = [&](float u, float v) {
        return UiVertex{{rect.x + rect.width * u, rect.y + rect.height * v}, {u, v}};
    };
    const UiVertex a = at(u0, v0), b = at(u1, v0), c = at(u1, v1), d = at(u0, v1);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre at `degrees` (counter-clockwise from the right)
// leaves the rectangle, in 0..1 coordinates of the rectangle.
Vector2 EdgePointAt(float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(rad), dy = std::sin(rad);
    // Dividing by the larger component pushes the direction out to the edge of the unit square: 45
    // degrees gives (1, 1) and 90 gives (0.5, 1). The larger one is at least about 0.7, so this
    // never divides by zero.
    const float reach = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / reach, 0.5f + 0.5f * dy / reach};
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
        case FillOrigin::Bottom:
            return 270;
    }
    return 0;
}

void AddRadial(std::vector<UiVertex>& out, const Rect& rect, FillOrigin origin, float amount,
               bool clockwise) {
    const float start = StartAngle(origin);
    const float sweep = 360.f * amount * (clockwise ? -1.f : 1.f);
    const float end = start + sweep;
    // The wipe's outline: where it starts, every corner it passes, where it ends.
    std::vector<float> angles{start};
    if (!clockwise) {
        // The first corner strictly past the start. From Top (90) with amount 0.5 the end is 270,
        // so the angles are 90, 135, 225, 270. Without the corners a triangle's outer side would
        // cut straight across them.
        for (float corner = 45.f + 90.f * (std::floor((start - 45.f) / 90.f) + 1); corner < end;
             corner += 90.f)
            angles.push_back(corner);
    } else {
        // The same going down: from 90 to -90 it passes 45 and -45.
        for (float corner = 45.f + 90.f * (std::ceil((start - 45.f) / 90.f) - 1); corner > end;
             corner -= 90.f)
            angles.push_back(corner);
    }
    angles.push_back(end);

    auto vertex = [&](Vector2 uv) {
        return UiVertex{{rect.x + rect.width * uv.x, rect.y + rect.height * uv.y}, uv};
    };
    const UiVertex centre = vertex({0.5f, 0.5f});
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, vertex(EdgePointAt(angles[i])), vertex(EdgePointAt(angles[i + 1]))});
}

}  // namespace

std::vector<UiVertex> BuildFillMesh(const Rect& rect, FillMethod method, FillOrigin origin, float amount,
                                    bool clockwise) {
    std::vector<UiVertex> out;
    amount = Mathf::Clamp01(amount);
    // None ignores the amount, so this test must come before the one for empty.
    if (method == FillMethod::None || amount >= 1.f) {
        AddQuad(out, rect, 0, 0, 1, 1);
        return out;
    }
    if (amount <= 0.f) return out;
    switch (method) {
        case FillMethod::Horizontal:
            // From the right, 0.25 shows u from 0.75 to 1.
            if (origin == FillOrigin::Right)
                AddQuad(out, rect, 1 - amount, 0, 1, 1);
            else
                AddQuad(out, rect, 0, 0, amount, 1);
            break;
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top)
                AddQuad(out, rect, 0, 1 - amount, 1, 1);
            else
                AddQuad(out, rect, 0, 0, 1, amount);
            break;
        case FillMethod::Radial360:
            AddRadial(out, rect, origin, amount, clockwise);
            break;
        case FillMethod::None:
            break;
    }
    return out;
}

}  // namespace engine::ui
