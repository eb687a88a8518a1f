// The HUD on every screen shape a phone or a window has: no control, counter
// or text box overlaps another, nor the item slots. The check takes every
// widget on the HUD's top level, so a new widget is checked the moment it is
// added; only the layers that cover the whole screen (the look panel, the
// pause menu, the fade, full-screen overlays) are left out, as they are meant
// to lie over everything.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/hud/CaptionBar.h"
#include "game/hud/EndScreensBuilder.h"
#include "game/hud/RadarBuilder.h"
#include "game/run/GameplayCore.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/support/ScreenLayout.h"

using namespace game;
using engine::ui::Rect;
using engine::ui::Widget;
using testing_support::HudTest;

namespace {

using Shape = testing_support::ScreenShape;

class HudLayoutTest : public HudTest {
  protected:
    // The box of each shown child of `parent`; a layer over the whole screen
    // (the counters' layer, say) counts by its own children instead.
    static void Collect(const Widget& parent, const Rect& screen, const Shape& shape,
                        std::vector<std::pair<std::string, Rect>>& boxes) {
        for (size_t i = 0; i < parent.childCount(); ++i) {
            const Widget& w = *parent.GetChild(i);
            const std::optional<Rect> drawn = testing_support::DrawnBox(w);
            if (!drawn) continue;
            const Rect box = *drawn;
            if (w.ScreenRect() == screen) {
                Collect(w, screen, shape, boxes);
                continue;
            }
            EXPECT_TRUE(testing_support::OnScreen(box, shape))
                << w.name() << " sticks out of the " << shape.name << " screen";
            boxes.emplace_back(w.name(), box);
        }
    }

    // Every pair of shown top-level widgets that overlap, on a screen of `shape`.
    std::vector<std::string> Overlaps(const Shape& shape) {
        const Rect screen{0, 0, shape.width, shape.height};
        std::vector<std::pair<std::string, Rect>> boxes;
        // The captions' line lies over the HUD on a canvas of its own.
        for (engine::ui::Canvas* canvas :
             {&hud->canvas(), &hud->gameObject().GetComponent<CaptionBar>()->canvas()}) {
            canvas->SetScreenSize({shape.width, shape.height});
            canvas->UpdateLayout();
            Collect(canvas->root(), screen, shape, boxes);
        }
        std::vector<std::string> found;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (testing_support::Overlap(boxes[i].second, boxes[j].second))
                    found.push_back(boxes[i].first + " and " + boxes[j].first);
        return found;
    }
    void ExpectNoOverlaps(const char* state) {
        // The longest caption there is, on two lines.
        auto* caption = hud->gameObject().GetComponent<CaptionBar>()->canvas().root().Find<engine::ui::Label>(
            CaptionBar::kCaptionPath);
        caption->SetText("Head teacher: Ah. A new pupil. Finish your notebooks, and make no mistakes, none.");
        caption->SetActive(true);
        for (const Shape& shape : testing_support::kScreenShapes)
            EXPECT_EQ(Overlaps(shape), std::vector<std::string>{})
                << state << " on a " << shape.name << " screen";
        for (engine::ui::Canvas* canvas :
             {&hud->canvas(), &hud->gameObject().GetComponent<CaptionBar>()->canvas()})
            EXPECT_EQ(testing_support::SizeFaults(*canvas, testing_support::kUprightPhone),
                      std::vector<std::string>{})
                << state << ", readable and pressable on a phone held upright";
    }
};

}  // namespace

TEST_F(HudLayoutTest, NothingOverlapsInPlayWithANoticeAndAnItemDescription) {
    // The radar's button joins the HUD's corner once the school is built.
    RadarButton& radar = RadarBuilder::Build(*hud, {});
    Loot(ItemIdentity::Soda);
    Tap(*SlotOnScreen(0));
    hud->Notice("A rather long notice that has to wrap onto a second line to fit", -1);
    hud->ShowMouseCaptureHint(true);
    ExpectNoOverlaps("in play");
    // The disc takes the button's corner while it runs, beside the frame rate.
    radar.TurnOnRadar();
    ASSERT_TRUE(Find(RadarPaths::kRadar)->activeSelf());
    ExpectNoOverlaps("with the radar on");
}

TEST_F(HudLayoutTest, NothingOverlapsInDetentionOrTheRopeGame) {
    GameplayCore::SetLeftDetentionTime(10);
    Step(0.016f);
    ASSERT_TRUE(Find(HudPaths::kEscape)->activeSelf());
    ExpectNoOverlaps("in detention");
    GameplayCore::SetLeftDetentionTime(0);
    GameplayCore::SetPlaytimeTimes(5);
    Step(0.016f);
    ASSERT_TRUE(Find(HudPaths::kJump)->activeSelf());
    ExpectNoOverlaps("in the rope game");
}

TEST_F(HudLayoutTest, TheEndScreensFitEveryShapeAndStayReadableUpright) {
    const auto expectFits = [this](const char* state) {
        // The scare's picture is meant to fill the screen and more.
        Find(EndScreenPaths::kJumpScare)->SetActive(false);
        // The coin counter's amount fills its box beside the icon.
        const auto counter = [](const std::string& a, const std::string& b) {
            return a.ends_with("Coins/Icon") && b.ends_with("Coins/Text");
        };
        for (const Shape& shape : testing_support::kScreenShapes)
            EXPECT_EQ(testing_support::SiblingFaults(hud->canvas(), shape, counter),
                      std::vector<std::string>{})
                << state << " on a " << shape.name << " screen";
        EXPECT_EQ(testing_support::SizeFaults(hud->canvas(), testing_support::kUprightPhone),
                  std::vector<std::string>{})
            << state << ", readable and pressable on a phone held upright";
    };
    GameplayCore::Lose();
    Run(7.f);  // the revive's countdown and the give-up control
    expectFits("the revive offer");
    Tap(EndScreenPaths::kGiveUp);
    expectFits("giving up");
    Find(EndScreenPaths::kConfirmLose)->SetActive(false);
    Find(EndScreenPaths::kFirstDead)->SetActive(false);
    Find(EndScreenPaths::kSecondDead)->SetActive(true);
    expectFits("the final loss");
    Find(EndScreenPaths::kLosePanel)->SetActive(false);
    GameplayCore::Win();
    Run(1.f);
    expectFits("the win");
}
