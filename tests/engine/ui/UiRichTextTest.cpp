// Rich-text markup: good tags style the text, anything broken shows as typed.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::ui::ParseRichText;
using engine::ui::TextSpan;
using engine::ui::TextStyle;

// Feeds markup to ParseRichText and compares the resulting spans with hand-written ones. Both
// sides pass through this function, which flattens spans to text such as "[big size=20]", so a
// failure prints something readable. Attributes that are unset are left out, which keeps an unset
// size distinct from a set one. Span boundaries show as brackets, so the tests also pin down how
// the text is split, and no spans at all gives an empty string.
std::string Describe(const std::vector<TextSpan>& spans) {
    std::ostringstream out;
    for (const TextSpan& s : spans) {
        out << "[" << s.text;
        if (s.style.color)
            out << " color=" << s.style.color->r << "," << s.style.color->g << "," << s.style.color->b << ","
                << s.style.color->a;
        if (s.style.size) out << " size=" << *s.style.size;
        if (s.style.strikethrough) out << " strike";
        out << "]";
    }
    return out.str();
}

TextSpan Plain(std::string text) {
    return {std::move(text), {}};
}
TextSpan Colored(std::string text, Color c) {
    return {std::move(text), {c, std::nullopt, false}};
}

TEST(UiRichText, TagsStyleTheirText) {
    // FromHex may yield no colour, so its result is dereferenced. The literal here has to be a
    // valid one.
    const Color grey = *Color::FromHex("#DEDEDE");
    // Eight hex digits carry alpha last: 80 is 128 of 255.
    const Color halfRed{1, 0, 0, 128 / 255.f};
    struct Case {
        const char* markup;
        std::vector<TextSpan> expected;
    };
    // Tag and colour names ignore case, and a tag left open runs to the end of the text. Closing
    // an inner tag brings back the outer value of its kind, as the grey after "Red" shows. Nested
    // strikes need as many closings as openings, and neighbours with the same style merge, so "a"
    // and "b" come back as the single span "ab".
    const Case cases[] = {
        {"plain text", {Plain("plain text")}},
        {"Session 1:<br> cat", {Plain("Session 1:\n cat")}},
        {"a<br/>b", {Plain("a\nb")}},
        {"<color=red>x</color>y", {Colored("x", Color::red()), Plain("y")}},
        {"<COLOR=Red>x</Color>", {Colored("x", Color::red())}},
        {"<color=\"blue\">x", {Colored("x", Color::blue())}},
        // The art question's own shape: an outer colour left open, an inner one closed.
        {"<color=#DEDEDE>Select all the <color=#FF000080>Red</color> shapes",
         {Colored("Select all the ", grey), Colored("Red", halfRed), Colored(" shapes", grey)}},
        {"<size=20>big</size> small", {{"big", {std::nullopt, 20.f, false}}, Plain(" small")}},
        {"<s>gone</s>", {{"gone", {std::nullopt, std::nullopt, true}}}},
        // Kinds close independently, so crossed tags still do what they say.
        {"<s><size=10>a</s>b</size>c",
         {{"a", {std::nullopt, 10.f, true}}, {"b", {std::nullopt, 10.f, false}}, Plain("c")}},
        {"<s><s>a</s>b</s>", {{"ab", {std::nullopt, std::nullopt, true}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(Describe(ParseRichText(c.markup)), Describe(c.expected));
    }
}

TEST(UiRichText, BrokenOrUnknownTagsShowAsText) {
    // Sizes must be positive, finite numbers with nothing after them, and a closing tag counts
    // only when its kind is open.
    const char* const literal[] = {
        "<color=nope>x", "<color=#12345>x", "<color=#GG0000>x", "<color=>x",    "<color>x",  "<size=abc>x",
        "<size=-3>x",    "<size=0>x",       "<size=>x",         "<size=12px>x", "</color>x", "</size>x",
        "</s>x",         "<b>x</b>",        "<color=red",       "a < b",        "<>",        "<<>>",
        "<br",           "<colour=red>x",   "<size=nan>x",      "<size=inf>x",
    };
    for (const char* markup : literal) {
        SCOPED_TRACE(markup);
        // The expected value is one span holding the entire input, so a rejected tag must neither
        // lose characters nor split the text around it.
        EXPECT_EQ(Describe(ParseRichText(markup)), Describe({Plain(markup)}));
    }
    // A stray '<' before a good tag does not swallow the tag.
    EXPECT_EQ(Describe(ParseRichText("a<<br>b")), Describe({Plain("a<\nb")}));
    // A rejected tag does not stop the parser: the text after it is still styled.
    EXPECT_EQ(Describe(ParseRichText("<b><color=red>x")),
              Describe({Plain("<b>"), Colored("x", Color::red())}));
}

}  // namespace
