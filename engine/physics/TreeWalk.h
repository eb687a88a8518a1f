#pragma once
// Walks over the two trees of Bullet's dynamic-tree broadphase for the world's
// queries. Bullet's own ray walk visits every leaf along the whole ray, so a
// line of sight across the school would test every wall on its way; this one
// opens the nearer child first and skips boxes beyond the nearest hit so far.
// Only the physics sources include this header.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class TreeWalk {
  public:
    explicit TreeWalk(const btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

    // Calls visit(object, reach) for every leaf whose box the ray (from
    // `origin` along the unit `direction`) crosses within `reach`, nearest box
    // first. `visit` may shorten `reach` to prune what lies beyond.
    template <class Visit>
    void Ray(Vector3 origin, Vector3 direction, float reach, Visit&& visit) {
        const Vector3 inverse{Inverse(direction.x), Inverse(direction.y), Inverse(direction.z)};
        stack_.clear();
        for (const btDbvt& tree : broadphase_.m_sets) {
            float enter = 0;
            if (tree.m_root && Crosses(tree.m_root->volume, origin, inverse, reach, enter))
                stack_.push_back({tree.m_root, enter});
        }
        while (!stack_.empty()) {
            const Entry e = stack_.back();
            stack_.pop_back();
            if (e.enter > reach + kSlack) continue;
            if (e.node->isleaf()) {
                visit(ObjectOf(e.node), reach);
                continue;
            }
            float enter0 = 0, enter1 = 0;
            const btDbvtNode* a = e.node->childs[0];
            const btDbvtNode* b = e.node->childs[1];
            const bool hitA = Crosses(a->volume, origin, inverse, reach, enter0);
            const bool hitB = Crosses(b->volume, origin, inverse, reach, enter1);
            // Pushed far one first, so the near one is opened next.
            if (hitA && hitB) {
                if (enter0 <= enter1) {
                    stack_.push_back({b, enter1});
                    stack_.push_back({a, enter0});
                } else {
                    stack_.push_back({a, enter0});
                    stack_.push_back({b, enter1});
                }
            } else if (hitA) {
                stack_.push_back({a, enter0});
            } else if (hitB) {
                stack_.push_back({b, enter1});
            }
        }
    }

    // Calls visit(object) for every leaf whose box overlaps [lo, hi].
    template <class Visit>
    void Box(Vector3 lo, Vector3 hi, Visit&& visit) {
        stack_.clear();
        for (const btDbvt& tree : broadphase_.m_sets)
            if (tree.m_root) stack_.push_back({tree.m_root, 0});
        while (!stack_.empty()) {
            const btDbvtNode* node = stack_.back().node;
            stack_.pop_back();
            if (!Overlaps(node->volume, lo, hi)) continue;
            if (node->isleaf()) {
                visit(ObjectOf(node));
            } else {
                stack_.push_back({node->childs[1], 0});
                stack_.push_back({node->childs[0], 0});
            }
        }
    }

  private:
    // Tree boxes are exact at creation; a hair of slack keeps a shape that
    // ends exactly at the reach from being cut off by rounding.
    static constexpr float kSlack = 1e-3f;

    struct Entry {
        const btDbvtNode* node;
        float enter;
    };

    static float Inverse(float d) { return d == 0 ? BT_LARGE_FLOAT : 1 / d; }

    static const btCollisionObject& ObjectOf(const btDbvtNode* leaf) {
        return *static_cast<const btCollisionObject*>(
            static_cast<const btBroadphaseProxy*>(leaf->data)->m_clientObject);
    }

    static bool Crosses(const btDbvtVolume& v, Vector3 o, Vector3 inv, float reach, float& enter) {
        const btVector3& lo = v.Mins();
        const btVector3& hi = v.Maxs();
        float t0 = 0, t1 = reach + kSlack;
        const float os[3] = {o.x, o.y, o.z}, is[3] = {inv.x, inv.y, inv.z};
        for (int i = 0; i < 3; ++i) {
            float a = (lo[i] - os[i]) * is[i], b = (hi[i] - os[i]) * is[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        enter = t0;
        return t0 <= t1;
    }

    static bool Overlaps(const btDbvtVolume& v, Vector3 lo, Vector3 hi) {
        const btVector3& a = v.Mins();
        const btVector3& b = v.Maxs();
        return a.x() <= hi.x && b.x() >= lo.x && a.y() <= hi.y && b.y() >= lo.y && a.z() <= hi.z &&
               b.z() >= lo.z;
    }

    const btDbvtBroadphase& broadphase_;
    std::vector<Entry> stack_;
};

}  // namespace engine
