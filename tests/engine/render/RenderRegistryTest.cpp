/*
 * Switches components on and off and checks which lists of the render registry they are in. Meshes
 * sit in either the static or the moving list, and two version counters tell a change of the
 * static world from a change of any kind. The main camera follows from the order in which the
 * cameras were switched on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Figure.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderers.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class RenderRegistryTest : public testing_support::EngineTest {
  protected:
    RenderRegistry& registry() { return RenderRegistry::Of(eng()); }
    template <class T>
    static bool Lists(const std::vector<T*>& list, const T* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(RenderRegistryTest, ListsWhatIsSwitchedOnAndForgetsWhatSleepsOrDies) {
    GameObject* lamp = Make("lamp");
    auto* panel = lamp->AddComponent<MeshRenderer>();
    auto* light = lamp->AddComponent<Light>();
    GameObject* wall = Make("wall");
    auto* brick = wall->AddComponent<MeshRenderer>();
    const auto staticBefore = registry().staticVersion();
    // Marking a live mesh static moves it from one list to the other rather than adding it to
    // both.
    brick->SetStatic(true);
    EXPECT_TRUE(Lists(registry().staticMeshes(), brick));
    EXPECT_FALSE(Lists(registry().meshes(), brick));
    EXPECT_NE(registry().staticVersion(), staticBefore);

    // A lamp switching off is not a change of the static world.
    const auto staticNow = registry().staticVersion(), anyNow = registry().version();
    lamp->SetActive(false);
    EXPECT_FALSE(Lists(registry().meshes(), panel));
    EXPECT_FALSE(Lists(registry().lights(), light));
    EXPECT_EQ(registry().staticVersion(), staticNow);
    EXPECT_NE(registry().version(), anyNow);
    lamp->SetActive(true);
    EXPECT_TRUE(Lists(registry().lights(), light));

    Destroy(wall);
    Step(0.016f);
    EXPECT_TRUE(registry().staticMeshes().empty());
    EXPECT_TRUE(Lists(registry().meshes(), panel));  // the others keep their places
}

TEST_F(RenderRegistryTest, TheMainCameraIsTheFirstOneStillOn) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = Make("first")->AddComponent<Camera>();
    auto* second = Make("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    // Switching first back on puts it behind second, so the main camera does not jump back: what
    // counts is the order of switching on, not of creation.
    EXPECT_EQ(Camera::main(), second);
}

}  // namespace
