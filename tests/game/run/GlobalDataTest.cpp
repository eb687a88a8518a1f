/*
 * Loads scenes that each carry a GlobalData and checks what becomes readable through the static
 * accessors GlobalData::Instance, GameDesign::Instance, ItemDefine::Instance and
 * ServiceManager::Instance. The scene tests follow one path: register a recipe, load it, then read
 * the published state. Loading a scene also reads UserConfig, which the sensitivity test relies
 * on. The last test loads nothing, so it needs those statics to start out unpublished.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/items/AnyItem.h"
#include "game/player/Food.h"
#include "game/run/GlobalData.h"
#include "game/run/UserConfig.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// A scene whose GlobalData carries a tuning with `runSpeed`, so the copies can
// be told apart.
engine::SceneRecipe SceneWithGlobalData(float runSpeed) {
    // The value is captured by copy because the recipe outlives this call; a reference to the
    // parameter would dangle by the time the scene is loaded.
    return {"scene", [runSpeed](engine::Scene&) {
                auto design = std::make_shared<GameDesign>();
                design->RunSpeed = runSpeed;
                auto items = std::make_shared<ItemDefine>();
                items->itemDefines.Add(ItemIdentity::Soda, std::make_shared<AnyItem>());
                items->itemDefines.Add(ItemIdentity::Soda,
                                       std::make_shared<AnyItem>());  // the later one counts
                // Three Adds under two distinct keys give the Count of 2 checked below. The Food
                // sits under Key on purpose, to show that its own kind wins over the key.
                items->itemDefines.Add(ItemIdentity::Key, std::make_shared<Food>());
                items->itemDefines.Load();
                engine::Instantiate(engine::Prefab{"GlobalData", [=](engine::GameObject& object) {
                                                       // Added before GlobalData so that the pointer is at
                                                       // hand when the fields are filled in.
                                                       auto* services = object.AddComponent<ServiceManager>();
                                                       auto* data = object.AddComponent<GlobalData>();
                                                       data->gameDesign = design;
                                                       data->itemDefine = items;
                                                       data->serviceManager = services;
                                                   }});
            }};
}

class GlobalDataTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(GlobalDataTest, TheFirstCopySurvivesLoadsAndALaterCopyRemovesItself) {
    eng().RegisterScene(0, SceneWithGlobalData(7));
    eng().RegisterScene(1, SceneWithGlobalData(99));
    ASSERT_TRUE(eng().LoadScene(0));
    GlobalData* first = GlobalData::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameDesign::Instance().RunSpeed, 7);
    ServiceManager* services = first->gameObject().GetComponent<ServiceManager>();
    EXPECT_EQ(ServiceManager::Instance, services) << "the services were started";

    ASSERT_TRUE(eng().LoadScene(1));
    // One frame gives the second copy time to remove itself before the objects are counted.
    Step(0.016f);
    EXPECT_EQ(GlobalData::Instance(), first);
    EXPECT_EQ(GameDesign::Instance().RunSpeed, 7) << "the first copy's tuning stays published";
    EXPECT_EQ(eng().FindObjectsOfType<GlobalData>().size(), 1u);
    EXPECT_EQ(ServiceManager::Instance, services) << "the copy's services never started";
}

TEST_F(GlobalDataTest, TheCatalogueIsPublishedWithEachItemKnowingItsKind) {
    eng().RegisterScene(0, SceneWithGlobalData(7));
    ASSERT_TRUE(eng().LoadScene(0));
    const ItemDefine& catalogue = ItemDefine::Instance();
    ASSERT_NE(catalogue.GetItem(ItemIdentity::Soda), nullptr);
    // The AnyItem was created without a kind, so Soda can only have come from the key it was
    // stored under.
    EXPECT_EQ(catalogue.GetItem(ItemIdentity::Soda)->Id(), ItemIdentity::Soda);
    EXPECT_EQ(catalogue.itemDefines.Count(), 2);
    EXPECT_EQ(catalogue.GetItem(ItemIdentity::Key)->Id(), ItemIdentity::Food) << "food is food under any key";
    EXPECT_EQ(catalogue.GetItem(ItemIdentity::Spray), nullptr);
}

TEST_F(GlobalDataTest, CameraSensitivityLoadsWithItsDefaultAndRoundTrips) {
    // A value that is neither the default nor the saved one: reading 0.2 afterwards proves that
    // loading the scene overwrote it.
    UserConfig::CameraSensitive = 0.9f;
    eng().RegisterScene(0, SceneWithGlobalData(7));
    ASSERT_TRUE(eng().LoadScene(0));
    EXPECT_FLOAT_EQ(UserConfig::CameraSensitive, 0.2f);

    UserConfig::CameraSensitive = 0.35f;
    UserConfig::Save();
    // Wiping the static first means the 0.35 read back must come from the store, not from memory.
    UserConfig::CameraSensitive = 0;
    UserConfig::Load();
    EXPECT_FLOAT_EQ(UserConfig::CameraSensitive, 0.35f);
    EXPECT_FLOAT_EQ(eng().prefs().GetFloat(UserConfig::CameraSensitiveKey), 0.35f);
}

TEST_F(GlobalDataTest, WithoutAPublishedTuningTheDefaultsApply) {
    // With no scene loaded there is no GlobalData, yet both accessors below still return usable
    // objects.
    EXPECT_EQ(GlobalData::Instance(), nullptr);
    EXPECT_EQ(GameDesign::Instance().BaseDetentionTime, 15);
    EXPECT_EQ(ItemDefine::Instance().itemDefines.Count(), 0);
}
