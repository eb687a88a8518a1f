// Toggles, the slider and the text field, driven through the canvas as the
// player drives them.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Vector2;
using engine::ui::EditKey;
using engine::ui::InputField;
using engine::ui::Slider;
using engine::ui::SliderDirection;
using engine::ui::Toggle;
using engine::ui::Widget;
using ui_test::Place;

class UiToggle : public ui_test::CanvasTest {};

TEST_F(UiToggle, ClicksNotifyButSettingWithoutNotifyStaysQuiet) {
    auto& toggle = root().AddChild<Toggle>("MuteSFX");
    Place(toggle, 0, 0, 100, 100);
    auto& tick = toggle.AddChild<Widget>("Tick");
    // A new toggle is off, so attaching the tick must hide it at once, without waiting for a
    // change.
    toggle.SetCheckmark(&tick);
    EXPECT_FALSE(tick.activeSelf());
    // Keeps every announced value in order, so a missing, doubled or wrong event shows in one
    // comparison.
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    canvas.Tap({50, 50});
    canvas.Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The tick must follow even though no event goes out; otherwise a stored setting would show
    // wrongly.
    toggle.SetIsOnWithoutNotify(true);  // showing a stored setting
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(tick.activeSelf());
    toggle.SetIsOn(true);  // no change, no event
    EXPECT_EQ(heard.size(), 2u);
    toggle.SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(tick.activeSelf());

    // Switched off, the toggle ignores the tap and stays at the false set just above.
    toggle.SetInteractable(false);
    canvas.Tap({50, 50});
    EXPECT_FALSE(toggle.isOn());
}

class UiSlider : public ui_test::CanvasTest {
  protected:
    UiSlider() {
        Place(slider, 100, 0, 400, 50);  // the track runs from x 100 to 500
        slider.SetMinValue(0.05f);
        slider.SetMaxValue(0.35f);
        // Added after the range is set, so anything announced while the limits change does not
        // land in heard and upset the counts in the tests.
        slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    Slider& slider = root().AddChild<Slider>("Sensitivity");
    std::vector<float> heard;
};

TEST_F(UiSlider, PressAndDragSetTheValueAlongTheTrack) {
    // The value is the share of the track mapped onto 0.05 to 0.35: x 300 is halfway, 0.05 + 0.5 *
    // 0.3 = 0.2, and x 400 is three quarters, 0.275.
    canvas.PointerDown({300, 25});
    EXPECT_NEAR(slider.value(), 0.2f, 1e-6f);
    canvas.PointerMove({400, 30});
    EXPECT_NEAR(slider.value(), 0.275f, 1e-6f);
    canvas.PointerMove({900, 30});  // far past the end
    canvas.PointerUp({900, 30});
    EXPECT_FLOAT_EQ(slider.value(), 0.35f);
    // One event for the press and one for each move. The release at the same point changes nothing
    // and so adds none.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(heard.back(), 0.35f);

    slider.SetValueWithoutNotify(0.1f);
    slider.SetValue(0.1f);  // unchanged: quiet
    EXPECT_EQ(heard.size(), 3u);
    // Values set from code are held to the range just as dragged ones are.
    slider.SetValue(-5);
    EXPECT_FLOAT_EQ(slider.value(), 0.05f);
}

TEST_F(UiSlider, FillAndHandleFollowTheValue) {
    auto& fill = slider.AddChild<Widget>("Fill");
    auto& handle = slider.AddChild<Widget>("Handle");
    // With no size of its own the fill gets its whole width from the slider, while the handle
    // keeps its 20 and only its centre moves.
    fill.rectTransform().sizeDelta = {0, 0};
    handle.rectTransform().sizeDelta = {20, 0};
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    // (0.125 - 0.05) / 0.3 = 0.25, so the fill covers 100 of the 400 units and the handle's centre
    // sits at 100 + 100 = 200.
    slider.SetValue(0.125f);  // a quarter of the way
    EXPECT_NEAR(fill.CanvasRect().width, 100, 1e-3f);
    EXPECT_NEAR(handle.CanvasRect().center().x, 200, 1e-3f);

    // The value stays the same, but the fill now hangs from the right end and covers x 400 to 500.
    slider.SetDirection(SliderDirection::RightToLeft);
    EXPECT_NEAR(fill.CanvasRect().xMin(), 400, 1e-3f);
    canvas.Tap({150, 25});  // near the left end is near the top of a reversed slider
    // x 150 is 0.125 along the track, which reversed gives 1 - 0.125.
    EXPECT_NEAR(slider.normalizedValue(), 0.875f, 1e-5f);
}

TEST_F(UiSlider, WholeNumbersAndSwitchedOffSliders) {
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // (261 - 100) / 400 = 0.4025 of a range of 10, rounded to the whole number 4.
    canvas.Tap({261, 25});  // 4.025 of the way
    EXPECT_FLOAT_EQ(slider.value(), 4);
    slider.SetInteractable(false);
    // A tap at the far end would give 10 if the slider still listened.
    canvas.Tap({500, 25});
    EXPECT_FLOAT_EQ(slider.value(), 4);
}

class UiInputField : public ui_test::CanvasTest {
  protected:
    UiInputField() {
        Place(field, 0, 0, 400, 60);
        field.SetTextComponent(&text);
        field.SetPlaceholder(&placeholder);
        field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    // The order of these members matters: text and placeholder are created as children of field,
    // so field has to be initialised before them. All three exist before the constructor body uses
    // them.
    InputField& field = root().AddChild<InputField>("Name");
    engine::ui::Label& text = field.AddChild<engine::ui::Label>("Text");
    Widget& placeholder = field.AddChild<Widget>("Placeholder");
    std::vector<std::string> changes, ended;
};

TEST_F(UiInputField, TypingNeedsFocusAndKeepsToTheLimit) {
    canvas.TextInput("ignored");  // not focused yet
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(placeholder.activeSelf());

    // The limit counts characters, not bytes. "hé" uses two of the five, so only "llo" of the next
    // input fits and the rest is cut off; counted in bytes, the last "o" would be lost too.
    field.SetCharacterLimit(5);
    canvas.Tap({10, 10});
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(canvas.focusedInputField(), &field);
    canvas.TextInput("h\xC3\xA9");  // "hé": three bytes, two characters
    canvas.TextInput("llo world");
    EXPECT_EQ(field.text(), "h\xC3\xA9llo");
    EXPECT_EQ(text.text(), field.text());
    EXPECT_FALSE(placeholder.activeSelf());
    // One event for each accepted input, carrying the whole text, not one for each letter.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llo"}));

    canvas.TextInput("x");  // full: nothing changes, nothing is announced
    EXPECT_EQ(changes.size(), 2u);
    for (int i = 0; i < 3; ++i) canvas.KeyDown(EditKey::Backspace);
    EXPECT_EQ(field.text(), "h\xC3\xA9");
    canvas.KeyDown(EditKey::Backspace);  // the two-byte letter goes whole
    EXPECT_EQ(field.text(), "h");
    // Only the "!" survives: newline, tab, delete and a byte that is not UTF-8 are left out one by
    // one, without the whole input being refused.
    canvas.TextInput("\n\t\x7F\xFF!");  // control characters and broken bytes are dropped
    EXPECT_EQ(field.text(), "h!");

    canvas.KeyDown(EditKey::Enter);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h!"}));
}

TEST_F(UiInputField, FocusEndsWithAPressElsewhereEscapeOrHiding) {
    canvas.Tap({10, 10});
    canvas.TextInput("Ann");
    // Well outside the field's 400 by 60, so this press takes the focus away and reports the text.
    canvas.Tap({1000, 1000});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));

    canvas.Tap({10, 10});
    canvas.TextInput("abelle");
    canvas.KeyDown(EditKey::Escape);  // back to what it said before this edit
    EXPECT_EQ(field.text(), "Ann");
    // Escape reports an end of editing too, with the restored text and not the abandoned one.
    EXPECT_EQ(ended.back(), "Ann");

    canvas.Tap({10, 10});
    field.SetActive(false);
    canvas.TextInput("zzz");
    EXPECT_EQ(field.text(), "Ann");
    EXPECT_EQ(canvas.focusedInputField(), nullptr);
    // One end for each way of losing focus: the press elsewhere, Escape and hiding.
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(UiInputField, TypedMarkupShowsAsTyped) {
    canvas.Tap({10, 10});
    canvas.TextInput("<color=red>me");
    EXPECT_FALSE(text.richText());
    // Without wrapping the text stays on one line, so the first run can be compared with the whole
    // input.
    text.SetWrap(false);
    ASSERT_EQ(text.Layout().lines.size(), 1u);
    // Read as markup, the tag would vanish from the run and give it a colour.
    EXPECT_EQ(text.Layout().lines[0].runs[0].text, "<color=red>me");
    EXPECT_FALSE(text.Layout().lines[0].runs[0].color.has_value());
}

}  // namespace
