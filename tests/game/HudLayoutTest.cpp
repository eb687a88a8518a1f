// The HUD on every screen shape a phone or a window has: no control, counter
// or text box overlaps another, nor the item slots. The check takes every
// widget on the HUD's top level, so a new widget is checked the moment it is
// added; only the layers that cover the whole screen (the look panel, the
// pause menu, the fade, full-screen overlays) are left out, as they are meant
// to lie over everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/hud/CaptionBar.h"
#include "game/hud/RadarBuilder.h"
#include "game/run/GameplayCore.h"
#include "tests/game/HudFixture.h"

using namespace game;
using engine::ui::Rect;
using engine::ui::Widget;
using testing_support::HudTest;

namespace {

struct Shape {
    const char* name;
    float width, height;
};
constexpr Shape kShapes[] = {
    {"4:3 tablet", 2048, 1536}, {"16:9", 1920, 1080},        {"19.5:9 phone", 2340, 1080},
    {"21:9 phone", 2520, 1080}, {"narrow window", 700, 900}, {"small 16:10 window", 640, 400},
};

// The box of everything drawn by `widget` and its shown children, in screen pixels.
bool Bounds(const Widget& widget, Rect& box, bool& any) {
    if (!widget.activeSelf()) return any;
    const Rect r = widget.ScreenRect();
    if (r.width > 0 && r.height > 0) {
        if (!any) box = r;
        const float x0 = std::min(box.xMin(), r.xMin()), y0 = std::min(box.yMin(), r.yMin());
        const float x1 = std::max(box.xMax(), r.xMax()), y1 = std::max(box.yMax(), r.yMax());
        box = {x0, y0, x1 - x0, y1 - y0};
        any = true;
    }
    for (size_t i = 0; i < widget.childCount(); ++i) Bounds(*widget.GetChild(i), box, any);
    return any;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class HudLayoutTest : public HudTest {
  protected:
    // The box of each shown child of `parent`; a layer over the whole screen
    // (the counters' layer, say) counts by its own children instead.
    static void Collect(const Widget& parent, const Rect& screen, const Shape& shape,
                        std::vector<std::pair<std::string, Rect>>& boxes) {
        for (size_t i = 0; i < parent.childCount(); ++i) {
            const Widget& w = *parent.GetChild(i);
            Rect box;
            bool any = false;
            if (!Bounds(w, box, any)) continue;
            if (w.ScreenRect() == screen) {
                Collect(w, screen, shape, boxes);
                continue;
            }
            EXPECT_TRUE(box.xMin() >= -0.5f && box.yMin() >= -0.5f && box.xMax() <= shape.width + 0.5f &&
                        box.yMax() <= shape.height + 0.5f)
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
                if (Overlap(boxes[i].second, boxes[j].second))
                    found.push_back(boxes[i].first + " and " + boxes[j].first);
        return found;
    }
    void ExpectNoOverlaps(const char* state) {
        // The longest caption there is, on two lines.
        auto* caption = hud->gameObject().GetComponent<CaptionBar>()->canvas().root().Find<engine::ui::Label>(
            CaptionBar::kCaptionPath);
        caption->SetText("Head teacher: Ah. A new pupil. Finish your notebooks, and make no mistakes, none.");
        caption->SetActive(true);
        for (const Shape& shape : kShapes)
            EXPECT_EQ(Overlaps(shape), std::vector<std::string>{})
                << state << " on a " << shape.name << " screen";
    }
};

}  // namespace

TEST_F(HudLayoutTest, NothingOverlapsInPlayWithANoticeAndAnItemDescription) {
    // The radar's button joins the HUD's corner once the school is built.
    RadarBuilder::Build(*hud, {});
    Loot(ItemIdentity::Soda);
    Tap(*SlotOnScreen(0));
    hud->Notice("A rather long notice that has to wrap onto a second line to fit", -1);
    ExpectNoOverlaps("in play");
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
