/*
 * Turns quiz JSON into a QuizContent, refusing content that breaks a rule. Load and Parse both
 * hand Read to the engine's reader, so a file and a text in memory meet the same checks. Read
 * calls one helper per list, then compares the pair-matching families with each other. A broken
 * rule is noted through Fail on the object concerned and reading goes on; Read asks the reader for
 * the error at the end and returns either that or the content.
 */
#include "game/content/QuizContentFile.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/content/ContentFolder.h"
#include "engine/content/ContentReader.h"
#include "game/quiz/Art.h"

namespace game::QuizContentFile {

namespace {

using engine::Color;
using engine::ContentObject;

// Alpha takes no part: two colours that differ only in alpha are 0 apart. From (1, 0, 0) to (0.8,
// 0.2, 0) it is the root of 0.08, about 0.28, which is under kMinApart.
float Apart(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Returns the text even when it is empty, so callers must cope with an empty name until Read gives
// up on the content.
std::string RequiredText(ContentObject& entry, std::string_view key) {
    std::string text = entry.String(key);
    if (text.empty()) entry.Fail(key, "must not be empty");  // a missing field was reported first
    return text;
}

// Names are how the player is asked for something, so each list names each thing once.
void CheckUniqueName(ContentObject& entry, std::set<std::string>& seen, const std::string& name) {
    // insert both tests and records the name. Empty names are skipped, so two nameless entries are
    // not reported as duplicates on top of being empty.
    if (!name.empty() && !seen.insert(name).second) entry.Fail("name", "\"" + name + "\" is listed twice");
}

std::vector<QuizContent::NotebookLook> ReadNotebooks(ContentObject& root) {
    std::vector<QuizContent::NotebookLook> looks;
    std::array<bool, kSubjectKindNames.size()> listed{};
    std::vector<ContentObject> entries = root.Objects("notebooks");
    for (ContentObject& entry : entries) {
        // The position in kSubjectKindNames serves as index into `listed` and is cast to
        // SubjectKind, so the names must stay in the order of the enum's values.
        const int kind = entry.OneOf("subject", kSubjectKindNames);
        if (listed[static_cast<size_t>(kind)]) entry.Fail("subject", "each subject is listed once");
        listed[static_cast<size_t>(kind)] = true;
        looks.push_back({static_cast<SubjectKind>(kind), entry.Colour("colour")});
    }
    if (looks.empty()) root.Fail("notebooks", "the think pad needs at least one subject");
    return looks;
}

std::vector<ValueKeyPair<std::string, Color>> ReadColors(ContentObject& root) {
    std::vector<ValueKeyPair<std::string, Color>> colors;
    std::set<std::string> names;
    std::vector<ContentObject> entries = root.Objects("colours");
    for (ContentObject& entry : entries) {
        std::string name = RequiredText(entry, "name");
        CheckUniqueName(entry, names, name);
        const Color color = entry.Colour("colour");
        // Comparing with the earlier colours only covers each pair once, and the colour joins the
        // list after the loop so that it never meets itself at distance 0.
        for (const auto& earlier : colors)
            if (Apart(earlier.Value, color) < kMinApart)
                entry.Fail("colour", "too close to " + earlier.Key + " to tell apart at a glance");
        colors.emplace_back(std::move(name), color);
    }
    if (colors.empty()) root.Fail("colours", "the colour quiz needs at least one colour");
    return colors;
}

std::vector<ValueKeyPair<std::string, engine::ui::Sprite>> ReadShapes(ContentObject& root) {
    std::vector<ValueKeyPair<std::string, engine::ui::Sprite>> shapes;
    // Names and sprites are tracked apart: two shapes with different names but one picture would
    // look the same to the player.
    std::set<std::string> names, sprites;
    std::vector<ContentObject> entries = root.Objects("shapes");
    for (ContentObject& entry : entries) {
        std::string name = RequiredText(entry, "name");
        CheckUniqueName(entry, names, name);
        std::string sprite = RequiredText(entry, "sprite");
        if (!sprite.empty() && !sprites.insert(sprite).second)
            entry.Fail("sprite", "\"" + sprite + "\" is used by two shapes");
        // Both strings are moved from here, so the checks that read them have to come first.
        shapes.emplace_back(std::move(name), engine::ui::Sprite(std::move(sprite)));
    }
    // Counts entries, including those that failed a check above; such content is refused anyway.
    if (shapes.size() < static_cast<size_t>(Art::kSimpleBoxCount))
        root.Fail("shapes", "the colour quiz shows four different shapes, so it needs at least four");
    return shapes;
}

// Every shade differs from every other colour of its family (or two
// "different" shades would be one colour) and stays near the pure one.
std::vector<QuizContent::ColorFamily> ReadFamilies(ContentObject& root, std::string_view key,
                                                   size_t minShades, size_t minFamilies) {
    // The first colour of a family is its pure one, so the order in the file matters. minShades
    // counts that pure colour too.
    std::vector<QuizContent::ColorFamily> families;
    std::set<std::string> names;
    std::vector<ContentObject> entries = root.Objects(key);
    for (ContentObject& entry : entries) {
        std::string name = RequiredText(entry, "name");
        CheckUniqueName(entry, names, name);
        std::vector<Color> colors;
        const std::vector<std::string> written = entry.Strings("colours");
        for (size_t i = 0; i < written.size(); ++i) {
            // The index goes into the key so that the message points at one colour, such as
            // colours[2].
            const std::string at = "colours[" + std::to_string(i) + "]";
            const std::optional<Color> color = Color::FromHex(written[i]);
            if (!color) {
                entry.Fail(at, "expected a colour written #RRGGBB or #RRGGBBAA");
                // Stops at the first unreadable colour, which leaves the family short. With four
                // colours written and the second unreadable, one is kept, and a minimum of four
                // fails as well.
                break;
            }
            for (const Color& earlier : colors)
                if (Art::SameColor(earlier, *color)) entry.Fail(at, "the same colour is in the family twice");
            // Shades are measured from the pure colour, not from each other, so two shades on
            // opposite sides of it may lie up to 0.5 apart. The first colour has nothing to be
            // measured against.
            if (!colors.empty() && Apart(colors.front(), *color) > kMaxShadeDistance)
                entry.Fail(at, "too far from the family's pure colour to pass for it");
            colors.push_back(*color);
        }
        if (colors.size() < minShades)
            entry.Fail("colours", "a family needs at least " + std::to_string(minShades) + " colours");
        families.emplace_back(std::move(name), std::move(colors));
    }
    if (families.size() < minFamilies)
        root.Fail(key, "needs at least " + std::to_string(minFamilies) + " colour families");
    return families;
}

// Helpers return what they could read even after a failure, so the content is not to be relied on
// before Finish has reported no error.
engine::ContentResult<QuizContent> Read(engine::ContentReader& reader) {
    QuizContent content;
    ContentObject root = reader.Root();
    content.notebooks = ReadNotebooks(root);
    content.colors = ReadColors(root);
    content.shapes = ReadShapes(root);
    // A family of one would leave the hard question nothing to tell apart.
    content.artFamilies = ReadFamilies(root, "artFamilies", 2, 1);
    // At least four colours in each family and at least two families.
    content.match2Families = ReadFamilies(root, "match2Families", 4, 2);
    // Simple pair questions put two families' pure colours side by side.
    for (size_t i = 0; i < content.match2Families.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            // With j below i each pair is compared once: for three families (1,0), (2,0) and
            // (2,1). A family may be empty here after a failed read, and front() on an empty
            // vector is undefined, hence the guards.
            const auto& a = content.match2Families[i];
            const auto& b = content.match2Families[j];
            if (!a.Value.empty() && !b.Value.empty() && Apart(a.Value.front(), b.Value.front()) < kMinApart)
                root.Fail("match2Families[" + std::to_string(i) + "]",
                          "its pure colour is too close to " + b.Key + "'s to tell apart at a glance");
        }
    content.match2BoxSprite = engine::ui::Sprite(RequiredText(root, "match2BoxSprite"));
    // Must follow the last read and check, since a Fail after it could no longer refuse the
    // content.
    if (auto error = reader.Finish()) return *error;
    return content;
}

}  // namespace

std::filesystem::path DefaultPath() {
    return engine::ContentFolder::Path() / kFileName;
}

engine::ContentResult<QuizContent> Load(const std::filesystem::path& path) {
    return engine::ReadContentFile(path, Read);
}

// No file is opened; kFileName only stands in where Load passes its path.
engine::ContentResult<QuizContent> Parse(std::string_view text) {
    return engine::ReadContentText(kFileName, text, Read);
}

}  // namespace game::QuizContentFile
