/*
 * Answers how much lamp light reaches a point and whether points lie inside solid boxes. The
 * constructor bins boxes and lamps on two flat x/z grids, and the queries then read them without
 * changing them. At gathers the lamps near a point, drops those facing away, out of range or cut
 * off by a box, and packs the sum into bytes. What a line query has to remember lives in the
 * caller's Scratch, so threads can share one object if each brings its own.
 */
#include "app/render/LightRays.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace app {

namespace {
constexpr float kBlockerGrid = 4.f;  // world units per cell of the blocker lookup
// Points this close outside a box's faces still count as held by it, so a
// face laid flush against another box is known to be covered.
constexpr float kHoldSlack = 1e-3f;
// How far a box's bounds reach past it: more than its slack on a turned box
// (up to the root of three times it), so the bounds never turn away a point
// the box itself would take.
constexpr float kBoundsSlack = 4 * kHoldSlack;

// Squared fade: full at the lamp, a quarter at half the range (1 - 4/8 = 0.5, squared 0.25), and
// zero from the range outwards.
float Falloff(float distance, float range) {
    const float f = std::clamp(1.f - distance / range, 0.f, 1.f);
    return f * f;
}

// Undoes the box's turn, so the box becomes a plain -half to +half range on each axis.
glm::vec3 LocalOf(const LightBlocker& b, glm::vec3 p) {
    return glm::inverse(b.rotation) * (p - b.centre);
}
}  // namespace

LightRays::LightRays(const LightScene& scene) : scene_(scene), blockers_(scene.blockers) {
    if (!blockers_.empty()) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        bounds_.reserve(blockers_.size());
        for (const LightBlocker& b : blockers_) {
            const glm::vec3 reach = Reach(b);
            lo = glm::min(lo, b.centre - reach);
            hi = glm::max(hi, b.centre + reach);
            // Kept in the same order as blockers_, because NearBox uses one index for both.
            bounds_.push_back({b.centre - reach - kBoundsSlack, b.centre + reach + kBoundsSlack});
        }
        // The grid ignores height: the second component holds z, which Row reads as origin_.y.
        origin_ = {lo.x, lo.z};
        cols_ = std::max(1, int(std::ceil((hi.x - lo.x) / kBlockerGrid)));
        rows_ = std::max(1, int(std::ceil((hi.z - lo.z) / kBlockerGrid)));
        cells_.resize(size_t(cols_) * size_t(rows_));
        for (size_t i = 0; i < blockers_.size(); ++i) {
            const glm::vec3 reach = Reach(blockers_[i]);
            const glm::vec3 a = blockers_[i].centre - reach, b = blockers_[i].centre + reach;
            // A box is listed in every cell its bounds overlap, so a point query needs to read
            // just one cell.
            for (int z = Row(a.z); z <= Row(b.z); ++z)
                for (int x = Col(a.x); x <= Col(b.x); ++x)
                    cells_[size_t(z) * size_t(cols_) + size_t(x)].push_back(uint32_t(i));
        }
    }
    // Without lamps lampBins_ stays empty, which At takes as darkness.
    if (scene.lamps.empty()) return;
    glm::vec3 lo(1e9f), hi(-1e9f);
    reach_ = 0;
    for (const LightLamp& l : scene.lamps) {
        lo = glm::min(lo, l.position - glm::vec3(l.range));
        hi = glm::max(hi, l.position + glm::vec3(l.range));
        reach_ = std::max(reach_, l.range);
    }
    // Keeps the bin width above zero, since it is a divisor below and in LampBin.
    reach_ = std::max(reach_, 1e-3f);
    lampOrigin_ = {lo.x, lo.z};
    lampCols_ = std::max(1, int(std::ceil((hi.x - lo.x) / reach_)));
    lampRows_ = std::max(1, int(std::ceil((hi.z - lo.z) / reach_)));
    lampBins_.resize(size_t(lampCols_) * size_t(lampRows_));
    // Each lamp goes into the one bin of its position. As a bin is as wide as the longest range, a
    // lamp that can touch a point is at most one bin away, so At searches three by three.
    for (size_t i = 0; i < scene.lamps.size(); ++i) {
        const glm::vec3 p = scene.lamps[i].position;
        lampBins_[size_t(LampBin(p.z, lampOrigin_.y, lampRows_)) * size_t(lampCols_) +
                  size_t(LampBin(p.x, lampOrigin_.x, lampCols_))]
            .push_back(uint32_t(i));
    }
}

PointLight LightRays::At(glm::vec3 p, glm::vec3 facing, Scratch& scratch) const {
    PointLight out;
    if (lampBins_.empty()) return out;
    glm::vec3 sum(0);
    float best = 0;
    uint32_t bestLamp = LightVolume::kNoLamp;
    const int bx = LampBin(p.x, lampOrigin_.x, lampCols_), bz = LampBin(p.z, lampOrigin_.y, lampRows_);
    for (int j = std::max(0, bz - 1); j <= std::min(lampRows_ - 1, bz + 1); ++j)
        for (int i = std::max(0, bx - 1); i <= std::min(lampCols_ - 1, bx + 1); ++i)
            for (uint32_t l : lampBins_[size_t(j) * size_t(lampCols_) + size_t(i)]) {
                const LightLamp& lamp = scene_.lamps[l];
                // A zero `facing` gives a dot product of zero, so no lamp is dropped.
                if (glm::dot(facing, lamp.position - p) < 0) continue;
                const float fall = Falloff(glm::distance(p, lamp.position), lamp.range);
                // Falloff comes first because it is far cheaper than the line test.
                if (fall <= 1e-4f || Blocked(p, lamp.position, scratch)) continue;
                const glm::vec3 add = lamp.colour * fall;
                sum += add;
                const float strength = add.x + add.y + add.z;
                // On a tie the lamp met first stays the main one.
                if (strength > best) {
                    best = strength;
                    bestLamp = l;
                }
            }
    // Adding a half makes the cast to a byte round to nearest; the largest value, 255.5, still
    // becomes 255.
    const glm::vec3 stored = glm::clamp(sum / LightVolume::kLightScale, 0.f, 1.f) * 255.f + 0.5f;
    const float total = sum.x + sum.y + sum.z;
    out.rgba[0] = uint8_t(stored.x);
    out.rgba[1] = uint8_t(stored.y);
    out.rgba[2] = uint8_t(stored.z);
    // The share comes from the unclamped sum: lamps adding 3 and 1 give 3/4 * 255 + 0.5 = 191.75,
    // stored as 191.
    out.rgba[3] = uint8_t(total > 0 ? best / total * 255.f + 0.5f : 0);
    out.lamp = bestLamp < LightVolume::kNoLamp ? uint8_t(bestLamp) : LightVolume::kNoLamp;
    return out;
}

// The comparison is strict, so a point exactly on a face is not inside.
bool LightRays::Inside(glm::vec3 p) const {
    if (cells_.empty()) return false;
    for (uint32_t i : CellOf(p))
        if (NearBox(i, p) && glm::all(glm::lessThan(glm::abs(LocalOf(blockers_[i], p)), blockers_[i].half)))
            return true;
    return false;
}

// Candidates come from the first point's cell, and the cheap bounds test on all points runs before
// any turning. No points gives false.
bool LightRays::OneBoxHolds(std::span<const glm::vec3> points) const {
    if (cells_.empty() || points.empty()) return false;
    for (uint32_t i : CellOf(points[0])) {
        if (!std::all_of(points.begin(), points.end(), [&](glm::vec3 p) { return NearBox(i, p); })) continue;
        const LightBlocker& b = blockers_[i];
        const bool all = std::all_of(points.begin(), points.end(), [&](glm::vec3 p) {
            return glm::all(glm::lessThanEqual(glm::abs(LocalOf(b, p)), b.half + kHoldSlack));
        });
        if (all) return true;
    }
    return false;
}

// Tests the boxes in the whole cell rectangle spanned by the two ends, not just the cells under
// the line. `scratch` must come from this object's NewScratch, as `seen` is indexed by box.
bool LightRays::Blocked(glm::vec3 a, glm::vec3 b, Scratch& scratch) const {
    if (cells_.empty()) return false;
    // A new stamp makes all earlier marks stale without clearing `seen`; it starts at 1, so the
    // initial zeros never match.
    ++scratch.stamp;
    const int x0 = Col(std::min(a.x, b.x)), x1 = Col(std::max(a.x, b.x));
    const int z0 = Row(std::min(a.z, b.z)), z1 = Row(std::max(a.z, b.z));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            for (uint32_t i : cells_[size_t(z) * size_t(cols_) + size_t(x)]) {
                if (scratch.seen[i] == scratch.stamp) continue;
                scratch.seen[i] = scratch.stamp;
                if (Crosses(blockers_[i], a, b)) return true;
            }
    return false;
}

glm::vec3 LightRays::Reach(const LightBlocker& b) {
    // The world-aligned half size of a turned box.
    const glm::mat3 m = glm::mat3_cast(b.rotation);
    // The columns are the box's axes in the world, and their absolute parts add up to the farthest
    // corner. Half sizes of 1 turned 45 degrees about y reach 1.41 in x and z.
    return glm::abs(m[0]) * b.half.x + glm::abs(m[1]) * b.half.y + glm::abs(m[2]) * b.half.z;
}

// Narrows the stretch of the line, 0 at `a` to 1 at `b`, that lies between each pair of faces.
// With half 1, p = -3 and d = 4 on one axis, that stretch is 0.5 to 1. A line wholly inside the
// box counts as crossing.
bool LightRays::Crosses(const LightBlocker& box, glm::vec3 a, glm::vec3 b) {
    const glm::quat inv = glm::inverse(box.rotation);
    const glm::vec3 p = inv * (a - box.centre), d = inv * (b - a);
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        // A line parallel to these faces would divide by almost zero; it either misses the box
        // outright or sets no limit.
        if (std::abs(d[k]) < 1e-7f) {
            if (std::abs(p[k]) > box.half[k]) return false;
            continue;
        }
        float ta = (-box.half[k] - p[k]) / d[k], tb = (box.half[k] - p[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // Only an empty stretch is a miss, so a line that just touches the box is blocked.
        if (t0 > t1) return false;
    }
    return true;
}

bool LightRays::NearBox(uint32_t box, glm::vec3 p) const {
    return glm::all(glm::greaterThanEqual(p, bounds_[box].lo)) &&
           glm::all(glm::lessThanEqual(p, bounds_[box].hi));
}

// Needs a non-empty grid, which both callers check first.
const std::vector<uint32_t>& LightRays::CellOf(glm::vec3 p) const {
    return cells_[size_t(Row(p.z)) * size_t(cols_) + size_t(Col(p.x))];
}
// Positions off the grid land in its edge cells. With the origin at -10, x = 3 gives 13 / 4 =
// 3.25, so column 3.
int LightRays::Col(float x) const {
    return std::clamp(int((x - origin_.x) / kBlockerGrid), 0, cols_ - 1);
}
int LightRays::Row(float z) const {
    return std::clamp(int((z - origin_.y) / kBlockerGrid), 0, rows_ - 1);
}
int LightRays::LampBin(float v, float from, int count) const {
    return std::clamp(int((v - from) / reach_), 0, count - 1);
}

}  // namespace app
