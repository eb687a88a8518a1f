/*
 * Tests the list of items to be placed in the level, first as a text on its own and then as part
 * of the whole game content. The later tests go through GameContent::Load, which also checks names
 * and counts across files. To break one file without touching the shipped ones, ContentCopy makes
 * a temporary copy of the folder, and Refusal loads that copy and returns the message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/content/GameContent.h"
#include "game/content/ItemPlacementFile.h"

using namespace game;

TEST(ItemPlacementFile, ReadsKindsAndChancesAndRefusesBadEntriesByName) {
    // The same kind may be listed more than once, and the entries keep their order and their own
    // chances.
    auto ok = ItemPlacementFile::Parse(
        R"({"items": [{"kind": "Soda", "chance": 0.5}, {"kind": "Soda", "chance": 1}]})");
    ASSERT_TRUE(ok) << ok.error().message;
    ASSERT_EQ(ok.value().size(), 2u);
    EXPECT_EQ(ok.value()[0].kind, ItemIdentity::Soda);
    EXPECT_FLOAT_EQ(ok.value()[0].chance, 0.5f);

    // Only a piece of each message is looked for, enough to show that the right field is blamed. A
    // missing chance and one above 1 both lead to items[0].chance.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"items": [{"kind": "Sword", "chance": 1}]})", "items[0].kind"},
        {R"({"items": [{"kind": "Soda", "chance": 1.5}]})", "items[0].chance"},
        {R"({"items": [{"kind": "Soda"}]})", "items[0].chance"},
        {R"({"items": [{"kind": "Soda", "chance": 1, "count": 2}]})", "count"},
        {R"({"items": []})", "items: the list needs at least one item"},
    };
    for (auto [text, field] : bad) {
        auto refused = ItemPlacementFile::Parse(text);
        ASSERT_FALSE(refused) << text;
        EXPECT_NE(refused.error().message.find(field), std::string::npos) << refused.error().message;
        EXPECT_NE(refused.error().message.find("placement.json"), std::string::npos);
    }
}

TEST(GameContent, TheShippedContentLoads) {
    auto content = GameContent::Load(GameContent::DefaultFolder());
    ASSERT_TRUE(content) << content.error().message;
    EXPECT_FALSE(content.value().placements.empty());
    // Each placed item needs a spot, so the list may not be longer than the level's placeholders.
    EXPECT_LE(content.value().placements.size(), content.value().level->itemPlaceholders.size());
}

namespace {

// The shipped content, copied so a test can break one file of it.
class ContentCopy {
  public:
    // The process id keeps test processes that run side by side out of each other's folder. Two
    // copies in one process share the same path, so they must not be alive together.
    ContentCopy()
        : folder_(std::filesystem::temp_directory_path() / ("content-" + std::to_string(::getpid()))) {
        // A folder left by an earlier run is removed first, because a copy without an overwrite
        // option fails on files that exist.
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(GameContent::DefaultFolder(), folder_,
                              std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() { std::filesystem::remove_all(folder_); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Refusal loads it.
    void Write(const char* file, const std::string& text) { std::ofstream(folder_ / file) << text; }
    void Replace(const char* file, const std::string& from, const std::string& to) {
        std::ifstream in(folder_ / file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Only the first match is changed. If `from` is not in the file, find gives npos and
        // replace throws, so an edit that no longer applies fails the test loudly.
        text.replace(text.find(from), from.size(), to);
        Write(file, text);
    }
    std::string Refusal() const {
        auto content = GameContent::Load(folder_);
        // A copy that loads yields "loaded", which matches no expected message and reads well in
        // the failure output.
        return content ? std::string("loaded") : content.error().message;
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace

TEST(GameContent, NamesThatPointAtNothingAndListsThatDoNotFitAreRefusedInTheFileToEdit) {
    {
        ContentCopy content;
        std::string items = R"({"items": [)";
        // Every entry is valid by itself, so only the length of the list can be refused.
        for (int i = 0; i < 200; ++i) items += std::string(i ? "," : "") + R"({"kind": "Soda", "chance": 1})";
        content.Write(ItemPlacementFile::kFileName, items + "]}");
        // A rfind from position 0 tests for a prefix; the real number of places is left out so
        // that the level can gain or lose some.
        EXPECT_EQ(
            content.Refusal().rfind("placement.json: items: lists 200 items, but school.json has only ", 0),
            0u)
            << content.Refusal();
    }
    {
        ContentCopy content;
        // One added letter makes the name point at no clip. The expected index 2 is the soda's
        // place in the shipped list.
        content.Replace("items.json", R"("sound": "item_soda")", R"("sound": "item_sodaa")");
        EXPECT_EQ(content.Refusal(),
                  "items.json: items[2].sound: \"item_sodaa\" is not a clip of sounds/clips.json");
    }
}
