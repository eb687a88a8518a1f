/*
 * Raises the gum signal as a hit would and checks how long the splats cover the view, where they
 * are drawn and whether they catch presses. The signal is the only input, and the tests read the
 * result from the children of the gum layer.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/SignalHub.h"
#include "game/hud/GumOverlayBuilder.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using testing_support::HudTest;

namespace {

class GumOverlayTest : public HudTest {
  protected:
    // Every splat is shown, or none is.
    int SplatsShown() {
        engine::ui::Widget* layer = Find(GumOverlayBuilder::kLayer);
        int shown = 0;
        // Adds each child's visibility as 0 or 1. Hiding the layer itself also brings the sum to
        // 0, because parents are taken into account.
        for (size_t i = 0; i < layer->childCount(); ++i) shown += layer->GetChild(i)->activeInHierarchy();
        return shown;
    }
    int SplatCount() { return static_cast<int>(Find(GumOverlayBuilder::kLayer)->childCount()); }
};

TEST_F(GumOverlayTest, AHitCoversTheViewForThreeSecondsAndASecondHitTwoSecondsLaterKeepsItFiveInAll) {
    // Without any splats, "as many shown as exist" would hold trivially.
    ASSERT_GT(SplatCount(), 0);
    EXPECT_EQ(SplatsShown(), 0) << "no gum before a hit";

    SignalHub::OnPlayerGotGumed.Invoke();
    EXPECT_EQ(SplatsShown(), SplatCount());
    Run(2);
    // The second hit restarts the three seconds and does not add to them: cover ends at 2 + 3 = 5
    // s, not at 6.
    SignalHub::OnPlayerGotGumed.Invoke();
    Run(2.9f);
    EXPECT_EQ(SplatsShown(), SplatCount()) << "4.9 s after the first hit";
    Run(0.2f);
    EXPECT_EQ(SplatsShown(), 0) << "5.1 s after the first hit";
}

TEST_F(GumOverlayTest, TheGumLiesUnderTheControlsAndLetsPressesThrough) {
    engine::ui::Widget& root = hud->canvas().root();
    const engine::ui::Widget* layer = Find(GumOverlayBuilder::kLayer);
    size_t layerAt = 0, joystickAt = 0;
    // Siblings are drawn in child order, so the smaller index lies underneath.
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (root.GetChild(i) == layer) layerAt = i;
        if (root.GetChild(i) == Find(HudPaths::kJoystick)) joystickAt = i;
    }
    EXPECT_LT(layerAt, joystickAt) << "drawn before the stick, so the stick stays on top";

    for (size_t i = 0; i < layer->childCount(); ++i)
        EXPECT_FALSE(layer->GetChild(i)->raycastTarget()) << "a press on the gum reaches the look panel";
}

}  // namespace
