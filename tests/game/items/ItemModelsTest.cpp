#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "game/items/ItemModels.h"
#include "game/scenes/PropModels.h"

using namespace game;

namespace {

// How low and how high a part reaches, turned as it is (a part's box, turned
// about its centre).
std::pair<float, float> Reach(const engine::FigurePart& part) {
    const engine::Quaternion turn = engine::Quaternion::Euler(part.euler);
    float low = 1e9f, high = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 c{part.size.x * ((corner & 1) ? 0.5f : -0.5f),
                                part.size.y * ((corner & 2) ? 0.5f : -0.5f),
                                part.size.z * ((corner & 4) ? 0.5f : -0.5f)};
        const float y = part.offset.y + (turn * c).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return {low, high};
}

}  // namespace

TEST(ItemModels, EveryItemAndPropStandsOnTheFloorBuiltOfParts) {
    std::vector<std::shared_ptr<const engine::FigureModel>> models;
    for (const char* name : {"coin", "scissors", "soda", "tape", "alarm", "food", "key", "spray"}) {
        EXPECT_TRUE(ItemModels::Knows(name)) << name;
        models.push_back(ItemModels::Of(name));
    }
    models.push_back(ItemModels::Notebook({0.2f, 0.4f, 0.8f, 1}));
    for (PropKind kind : {PropKind::WetFloorSign, PropKind::FallenChair, PropKind::PaperPile,
                          PropKind::Bucket, PropKind::Backpack})
        models.push_back(PropModels::Of(kind));
    EXPECT_FALSE(ItemModels::Knows("rocket"));
    EXPECT_EQ(ItemModels::Of("rocket"), nullptr);
    for (const auto& model : models) {
        ASSERT_NE(model, nullptr);
        EXPECT_GE(model->parts.size(), 2u) << model->name;
        float lowest = 1e9f, highest = -1e9f;
        for (const engine::FigurePart& part : model->parts) {
            EXPECT_EQ(part.joint, engine::FigureJoint::Hips) << model->name;
            const auto [low, high] = Reach(part);
            lowest = std::min(lowest, low);
            highest = std::max(highest, high);
        }
        EXPECT_NEAR(lowest, 0, 0.02f) << model->name << " stands on the floor, not in it nor above it";
        EXPECT_LE(highest, model->height + 1e-3f) << model->name << " is seen while its top is";
    }
}

// The sign is read from both sides: on each face the viewer has E and X on
// the left (four strokes and two) and I and T on the right (one and two).
// Drawn mirrored, the three strokes would be on the left.
TEST(ItemModels, TheExitSignReadsExitFromBothSides) {
    const auto sign = PropModels::ExitLettering({0.9f, 0.1f, 0.1f, 1}, 0.12f);
    for (float face : {1.f, -1.f}) {
        int left = 0, right = 0;
        for (const engine::FigurePart& part : sign->parts) {
            ASSERT_TRUE(part.glows);
            if (part.offset.z * face <= 0) continue;
            // Looking at the +z face the viewer looks along -z, with +x on the left.
            const float toTheLeft = part.offset.x * face;
            (toTheLeft > 0 ? left : right) += 1;
        }
        EXPECT_EQ(left, 6) << "face " << face;
        EXPECT_EQ(right, 3) << "face " << face;
    }
}
