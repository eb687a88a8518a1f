/*
 * Loads the shipped content twice and puts its look names through a predicate, once with the real
 * list and once with a single name denied. CheckLooks gives back an empty result when every name
 * passes, else the message of a refusal.
 */
#include <gtest/gtest.h>

#include "app/render/SpriteLooks.h"
#include "game/content/GameContent.h"

TEST(ContentLooks, EveryLookTheShippedContentNamesCanBeDrawn) {
    auto content = game::GameContent::Load(game::GameContent::DefaultFolder());
    ASSERT_TRUE(content) << content.error().message;
    auto unknown = content.value().CheckLooks(&app::SpriteLooks::Knows);
    EXPECT_FALSE(unknown) << unknown->message;

    // What the name list says matches what the atlas paints.
    const app::SpriteLooks painted;
    for (const std::string& name : painted.Names()) EXPECT_TRUE(app::SpriteLooks::Knows(name)) << name;
    // A misspelt name must fail, or a Knows that accepts everything would pass the checks above.
    EXPECT_FALSE(app::SpriteLooks::Knows("item_sodaa"));
}

TEST(ContentLooks, ALookNobodyCanDrawIsRefusedInTheFileThatNamesIt) {
    auto content = game::GameContent::Load(game::GameContent::DefaultFolder());
    ASSERT_TRUE(content) << content.error().message;
    const std::pair<std::string, std::string> cases[] = {
        {"item_soda", "items.json: items[2].icon: \"item_soda\" is not a look the game can draw"},
        {"square", "quiz.json: "},
    };
    for (const auto& [missing, message] : cases) {
        auto unknown = content.value().CheckLooks([&](std::string_view look) { return look != missing; });
        ASSERT_TRUE(unknown) << missing;
        // rfind from position 0 is a prefix test, so the "square" case pins just the file named.
        EXPECT_EQ(unknown->message.rfind(message, 0), 0u) << unknown->message;
    }
}
