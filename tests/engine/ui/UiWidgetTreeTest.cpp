// The widget tree: order, lookups, activity, re-parenting and destruction.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::ui::Button;
using engine::ui::Widget;
using engine::ui::WidgetRef;

std::string ChildNames(const Widget& w) {
    std::string names;
    for (size_t i = 0; i < w.childCount(); ++i) names += w.GetChild(i)->name();
    return names;
}

class UiWidgetTree : public ui_test::CanvasTest {};

TEST_F(UiWidgetTree, SiblingOrderMoves) {
    for (const char* name : {"A", "B", "C", "D"}) root().AddChild<Widget>(name);
    root().Find("C")->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(root()), "CABD");
    root().Find("C")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(root()), "ABDC");
    root().Find("A")->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(root()), "BDAC");
    root().Find("C")->SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ(ChildNames(root()), "BDAC");
    EXPECT_EQ(root().Find("A")->GetSiblingIndex(), 2u);
}

TEST_F(UiWidgetTree, FindByPathAndByName) {
    auto& pad = root().AddChild<Widget>("Pad");
    auto& keypad = pad.AddChild<Widget>("Keypad");
    auto& del = keypad.AddChild<Button>("Delete");
    pad.AddChild<Widget>("Keypad");  // a second one with the same name is never found first

    EXPECT_EQ(root().Find("Pad/Keypad/Delete"), &del);
    EXPECT_EQ(root().Find<Button>("Pad/Keypad/Delete"), &del);
    EXPECT_EQ(root().Find<engine::ui::Image>("Pad/Keypad/Delete"), nullptr);
    EXPECT_EQ(pad.Find(""), &pad);
    for (const char* bad : {"Pad/Nope", "Pad/Keypad/", "/Pad", "Pad//Keypad", "Delete"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(root().Find(bad), nullptr);
    }
    EXPECT_EQ(root().FindInDescendants("Delete"), &del);
    EXPECT_EQ(root().FindInDescendants("Missing"), nullptr);
}

TEST_F(UiWidgetTree, ActiveInHierarchyFollowsAncestors) {
    auto& panel = root().AddChild<Widget>("Panel");
    auto& label = panel.AddChild<Widget>("Label");
    panel.SetActive(false);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_FALSE(label.activeInHierarchy());
    panel.SetActive(true);
    EXPECT_TRUE(label.activeInHierarchy());
}

TEST_F(UiWidgetTree, SetParentMovesSubtreesButRefusesCycles) {
    auto& a = root().AddChild<Widget>("A");
    auto& b = a.AddChild<Widget>("B");
    auto& c = root().AddChild<Widget>("C");
    EXPECT_FALSE(a.SetParent(b));  // into its own subtree
    EXPECT_FALSE(a.SetParent(a));
    EXPECT_FALSE(root().SetParent(c));  // the root stays the root
    EXPECT_TRUE(a.SetParent(c));
    EXPECT_EQ(root().Find("C/A/B"), &b);
    EXPECT_EQ(b.canvas(), &canvas);
}

// Counts how many of these are alive, so tests can see when memory is freed.
struct Tracked : Button {
    explicit Tracked(int& alive) : Button("Tracked"), count(alive) { ++count; }
    ~Tracked() override { --count; }
    int& count;
};

TEST_F(UiWidgetTree, DestroyLeavesTheTreeAtOnceAndFreesWhenIdle) {
    int alive = 0;
    auto& panel = root().AddChild<Widget>("Panel");
    panel.rectTransform().Stretch();
    auto& button = panel.AddChild<Tracked>(alive);
    ui_test::Place(button, 0, 0, 100, 100);
    WidgetRef<Button> ref(&button);
    WidgetRef<Widget> panelRef(&panel);

    // The button destroys its whole panel from inside its own click handler.
    int clicks = 0;
    button.onClick.AddListener([&] {
        ++clicks;
        panel.Destroy();
        EXPECT_EQ(alive, 1);  // still there while its handler runs
    });
    canvas.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(panelRef);
    EXPECT_EQ(root().childCount(), 0u);
    EXPECT_EQ(alive, 0);  // freed once the tap was over

    canvas.Tap({50, 50});  // nothing there any more
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetTree, DestroyOutsideEventsFreesAtTheNextLayout) {
    int alive = 0;
    auto& button = root().AddChild<Tracked>(alive);
    button.Destroy();
    button.Destroy();  // twice is harmless: it is already out of the tree
    EXPECT_EQ(root().childCount(), 0u);
    EXPECT_EQ(alive, 1);
    canvas.UpdateLayout();
    EXPECT_EQ(alive, 0);
}

}  // namespace
