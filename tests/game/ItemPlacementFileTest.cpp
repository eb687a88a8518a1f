/*
 * Checks how item placements are read from JSON and that the content in the game's default folder
 * loads. The first test gives Parse one good text, then a table of texts with a single fault each,
 * and expects a refusal that names the fault and the file.
 */
#include <gtest/gtest.h>

#include "game/scenes/GameContent.h"
#include "game/scenes/ItemPlacementFile.h"

using namespace game;

TEST(ItemPlacementFile, ReadsKindsAndChancesAndRefusesBadEntriesByName) {
    auto ok = ItemPlacementFile::Parse(R"({"items": [{"kind": "Soda", "chance": 0.5}, {"kind": "Soda", "chance": 1}]})");
    // Stops the test here on a refusal, before value() is read from a result that has none.
    ASSERT_TRUE(ok) << ok.error().message;
    ASSERT_EQ(ok.value().size(), 2u);
    EXPECT_EQ(ok.value()[0].kind, ItemIdentity::Soda);
    EXPECT_FLOAT_EQ(ok.value()[0].chance, 0.5f);

    // Each row pairs a faulty text with the words its refusal must contain: an unknown kind, a
    // chance above 1, a missing chance and an unknown key.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"items": [{"kind": "Sword", "chance": 1}]})", "items[0].kind"},
        {R"({"items": [{"kind": "Soda", "chance": 1.5}]})", "items[0].chance"},
        {R"({"items": [{"kind": "Soda"}]})", "items[0].chance"},
        {R"({"items": [{"kind": "Soda", "chance": 1, "count": 2}]})", "count"},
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
    // A level may have placeholders to spare, but not more placements than placeholders.
    EXPECT_LE(content.value().placements.size(), content.value().level->itemPlaceholders.size());
}
