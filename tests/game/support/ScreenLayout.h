#pragma once
// Checks that a screen fits every shape a phone or a window has: the shapes,
// the box a widget draws in, overlap and on-screen tests, and a walk that
// compares the shown siblings of every panel of a canvas.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widget.h"

namespace testing_support {

struct ScreenShape {
    const char* name;
    float width, height;
};
inline constexpr ScreenShape kScreenShapes[] = {
    {"4:3 tablet", 2048, 1536},   {"16:9", 1920, 1080},        {"19.5:9 phone", 2340, 1080},
    {"21:9 phone", 2520, 1080},   {"narrow window", 700, 900}, {"small 16:10 window", 640, 400},
    {"upright phone", 720, 1280},
};
// A phone held upright, where text and keys must stay readable and pressable.
inline constexpr const ScreenShape& kUprightPhone = kScreenShapes[6];
inline constexpr float kMinTextPixels = 16, kMinControlPixels = 48;

// The box of `widget` and its shown children, in screen pixels; none when
// the widget is hidden or nothing of it has an area.
inline std::optional<engine::ui::Rect> DrawnBox(const engine::ui::Widget& widget) {
    using engine::ui::Rect;
    if (!widget.activeSelf()) return std::nullopt;
    std::optional<Rect> box;
    const auto add = [&box](const Rect& r) {
        if (!box) {
            box = r;
            return;
        }
        const float x0 = std::min(box->xMin(), r.xMin()), y0 = std::min(box->yMin(), r.yMin());
        const float x1 = std::max(box->xMax(), r.xMax()), y1 = std::max(box->yMax(), r.yMax());
        box = Rect{x0, y0, x1 - x0, y1 - y0};
    };
    if (const Rect r = widget.ScreenRect(); r.width > 0 && r.height > 0) add(r);
    for (size_t i = 0; i < widget.childCount(); ++i)
        if (const auto child = DrawnBox(*widget.GetChild(i))) add(*child);
    return box;
}

// Boxes that only share an edge do not overlap, also where the scale puts
// that edge a rounding error apart in each.
inline constexpr float kRounding = 0.01f;
inline bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.xMin() + kRounding < b.xMax() && b.xMin() + kRounding < a.xMax() &&
           a.yMin() + kRounding < b.yMax() && b.yMin() + kRounding < a.yMax();
}

// The same rectangle, give or take rounding.
inline bool SameRect(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return std::abs(a.xMin() - b.xMin()) <= kRounding && std::abs(a.yMin() - b.yMin()) <= kRounding &&
           std::abs(a.xMax() - b.xMax()) <= kRounding && std::abs(a.yMax() - b.yMax()) <= kRounding;
}

// Within the screen, give or take half a pixel of rounding.
inline bool OnScreen(const engine::ui::Rect& box, const ScreenShape& shape) {
    return box.xMin() >= -0.5f && box.yMin() >= -0.5f && box.xMax() <= shape.width + 0.5f &&
           box.yMax() <= shape.height + 0.5f;
}

// Two widgets, by their paths from the canvas's root, that are meant to lie
// over each other.
using MayOverlap = std::function<bool(const std::string& a, const std::string& b)>;

// Lays `canvas` out on a screen of `shape` and names every fault of its
// shown widgets: two siblings whose boxes overlap, and a widget that sticks
// out of the screen (only the outermost one, not each of its children).
//
// Siblings are the shown children of one parent: the controls of one
// window, the parts of one button. A child that covers its parent exactly is
// one of two things. One that draws (a button's face, a window's dim
// backdrop, a screen over the whole canvas) is a layer meant to lie under or
// over its siblings: it is left out of their comparisons, and its own
// children are compared among themselves. One that draws nothing only groups
// its children (the subject panels on the think pad's board, say), so they
// are compared with its siblings as if they were the parent's own.
inline std::vector<std::string> SiblingFaults(engine::ui::Canvas& canvas, const ScreenShape& shape,
                                              const MayOverlap& mayOverlap) {
    canvas.SetScreenSize({shape.width, shape.height});
    canvas.UpdateLayout();
    struct Sibling {
        std::string path;
        engine::ui::Rect box;
    };
    std::vector<std::string> faults;
    const auto compare = [&](const std::vector<Sibling>& siblings) {
        for (size_t a = 0; a < siblings.size(); ++a)
            for (size_t b = a + 1; b < siblings.size(); ++b)
                if (Overlap(siblings[a].box, siblings[b].box) &&
                    !mayOverlap(siblings[a].path, siblings[b].path) &&
                    !mayOverlap(siblings[b].path, siblings[a].path))
                    faults.push_back(siblings[a].path + " and " + siblings[b].path + " overlap");
    };
    using Walk =
        std::function<void(const engine::ui::Widget&, const std::string&, bool, std::vector<Sibling>&)>;
    const Walk walk = [&](const engine::ui::Widget& parent, const std::string& path, bool parentOnScreen,
                          std::vector<Sibling>& siblings) {
        for (size_t i = 0; i < parent.childCount(); ++i) {
            const engine::ui::Widget& child = *parent.GetChild(i);
            const std::optional<engine::ui::Rect> box = DrawnBox(child);
            if (!box) continue;
            const std::string at = path.empty() ? child.name() : path + "/" + child.name();
            const bool onScreen = OnScreen(*box, shape);
            if (parentOnScreen && !onScreen) faults.push_back(at + " sticks out of the screen");
            const bool covers = SameRect(child.ScreenRect(), parent.ScreenRect());
            if (covers && !dynamic_cast<const engine::ui::Graphic*>(&child)) {
                walk(child, at, onScreen, siblings);
                continue;
            }
            if (!covers) siblings.push_back({at, *box});
            std::vector<Sibling> own;
            walk(child, at, onScreen, own);
            compare(own);
        }
    };
    // The root covers the canvas and draws nothing: its children are the first siblings.
    std::vector<Sibling> top;
    walk(canvas.root(), "", true, top);
    compare(top);
    return faults;
}

// Lays `canvas` out on a screen of `shape` and names every shown text
// smaller than kMinTextPixels and every shown control (button, toggle,
// slider, field) narrower or lower than kMinControlPixels.
inline std::vector<std::string> SizeFaults(engine::ui::Canvas& canvas, const ScreenShape& shape) {
    canvas.SetScreenSize({shape.width, shape.height});
    canvas.UpdateLayout();
    std::vector<std::string> faults;
    const std::function<void(const engine::ui::Widget&, const std::string&)> walk =
        [&](const engine::ui::Widget& parent, const std::string& path) {
            for (size_t i = 0; i < parent.childCount(); ++i) {
                const engine::ui::Widget& child = *parent.GetChild(i);
                if (!child.activeSelf()) continue;
                const std::string at = path.empty() ? child.name() : path + "/" + child.name();
                const engine::ui::Rect box = child.ScreenRect();
                if (const auto* label = dynamic_cast<const engine::ui::Label*>(&child);
                    label && !label->text().empty()) {
                    const float pixels = label->fontSize() * canvas.scaleFactor();
                    if (pixels + kRounding < kMinTextPixels)
                        faults.push_back(at + ": text " + std::to_string(int(pixels)) + " px high");
                }
                if (dynamic_cast<const engine::ui::Selectable*>(&child) &&
                    std::min(box.width, box.height) + kRounding < kMinControlPixels)
                    faults.push_back(at + ": control " + std::to_string(int(box.width)) + " x " +
                                     std::to_string(int(box.height)) + " px");
                walk(child, at);
            }
        };
    walk(canvas.root(), "");
    return faults;
}

}  // namespace testing_support
