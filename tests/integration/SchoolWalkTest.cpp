// The real school, loaded the way the game loads it: the player walks through
// doors along routes of the navigation mesh, driven by the keyboard like a
// desktop player, and the patrol graph and the mesh agree that the school is
// one connected place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/cast/Gorvo.h"
#include "game/cast/NpcPatrol.h"
#include "game/cast/Principal.h"
#include "game/hud/CaptionBar.h"
#include "game/hud/Radar.h"
#include "game/hud/UIManager.h"
#include "game/run/PatrolNode.h"
#include "game/run/UserConfig.h"
#include "game/scenes/ScenePeers.h"
#include "game/scenes/SchoolRadar.h"
#include "game/world/Door.h"
#include "tests/integration/GameSceneFixture.h"

using namespace game;
using engine::Vector3;

namespace {

using testing_support::Flat;

// Owns the route requests of the test.
class RouteAsker : public engine::Component {};

class SchoolWalkTest : public testing_support::GameSceneTest {};

TEST_F(SchoolWalkTest, EveryPartOfTheSchoolIsHandedThePeersItNeeds) {
    // Comparing with an empty list, instead of asking for its size, makes a failure print the
    // entries that Missing returned.
    EXPECT_EQ(ScenePeers::Missing(eng(), *content_->items), std::vector<std::string>{});
}

TEST_F(SchoolWalkTest, TheHeadTeachersGreetingIsHeardAndCaptionedWhereverThePlayerStands) {
    engine::Prefs::Current().SetInt(UserConfig::CaptionsKey, 1);
    // Far beyond the reach of his voice in the world.
    Gorvo::Instance()->transform().SetPosition(Feet() + Vector3{900, 0, 0});
    const CaptionBar* bar = UIManager::Instance()->gameObject().GetComponent<CaptionBar>();
    // Latches once true, because the voice and its caption need not show up in the same frame and
    // the voice may have ended by the time the text matches.
    bool heard = false;
    // The condition is tried after each tick, for at most 5 * 60 = 300 frames. A voice may have no
    // clip, so that is tested before its name is read, and the gain must reach kHeardGain although
    // he stands 900 units away.
    ASSERT_TRUE(RunUntil(5.f,
                         [&] {
                             for (const engine::AudioVoice& voice : engine::AudioSystem::Current().voices())
                                 heard = heard || (voice.clip && voice.clip->name() == "gorvo_greeting" &&
                                                   voice.gain >= CaptionBar::kHeardGain);
                             return heard && bar->Shown().starts_with("Head teacher: Ah. A new pupil.");
                         }))
        << "heard: " << heard << ", captioned: " << bar->Shown();
    engine::Prefs::Current().SetInt(UserConfig::CaptionsKey, 0);
}

TEST_F(SchoolWalkTest, TheRadarTracksTheHeadTeacherThePrincipalAndEveryClassmateWhoWalks) {
    const Radar* radar = eng().FindObjectOfType<Radar>(true);
    ASSERT_NE(radar, nullptr);
    std::vector<const engine::GameObject*> red, blue, yellow;
    for (const Gorvo* gorvo : eng().FindObjectsOfType<Gorvo>(true)) red.push_back(&gorvo->gameObject());
    // Principal is a kind of NpcPatrol, so this search finds both. The cast gives null for the
    // others, which sends them to yellow.
    for (const NpcPatrol* walker : eng().FindObjectsOfType<NpcPatrol>(true))
        (dynamic_cast<const Principal*>(walker) ? blue : yellow).push_back(&walker->gameObject());
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 1u);
    ASSERT_GE(yellow.size(), 4u) << "Playtime, FirstPrize, the crafters and Bean";

    // Merges all groups that share the colour and keeps duplicates, so an object tracked twice
    // fails the comparison just as a missing one does.
    auto tracked = [&](engine::Color colour) {
        std::vector<const engine::GameObject*> objects;
        for (const Radar::TrackedGroup& group : radar->trackingList)
            if (group.Key == colour)
                for (const engine::Ref<engine::GameObject>& object : group.Value)
                    objects.push_back(object.Get());
        std::sort(objects.begin(), objects.end());
        return objects;
    };
    // Sorted by address like the result of tracked(), since vectors compare element by element and
    // the order of discovery doesn't matter here.
    for (auto* list : {&red, &blue, &yellow}) std::sort(list->begin(), list->end());
    EXPECT_EQ(tracked(SchoolRadar::kHeadTeacherColor), red);
    EXPECT_EQ(tracked(SchoolRadar::kPrincipalColor), blue);
    EXPECT_EQ(tracked(SchoolRadar::kClassmateColor), yellow);
}

TEST_F(SchoolWalkTest, ThePlayerWalksIntoRoomsOpeningTheirDoorsOnTheWay) {
    std::vector<Door*> doors = eng().FindObjectsOfType<Door>();
    ASSERT_GE(doors.size(), 10u);
    // The classroom doors nearest the start, one after the other.
    std::vector<const LevelDoor*> route;
    for (const LevelDoor& door : content_->level->doors)
        if (door.kind == DoorKind::Normal) route.push_back(&door);
    // Sorted before the first step is taken: Feet() moves with the player, and the order has to be
    // measured from the start.
    std::sort(route.begin(), route.end(), [&](const LevelDoor* a, const LevelDoor* b) {
        return Flat(a->position, Feet()) < Flat(b->position, Feet());
    });
    route.resize(3);

    for (const LevelDoor* door : route) {
        SCOPED_TRACE(door->id);
        // Unit vector pointing into the room, with facing turned into radians: an angle of 0 gives
        // (0, 0, 1), a quarter turn gives (1, 0, 0).
        const Vector3 in(std::sin(door->facing / kDegrees), 0, std::cos(door->facing / kDegrees));
        Door* swinging = nullptr;
        for (Door* d : doors)
            if (d->gameObject().name() == door->id) swinging = d;
        ASSERT_NE(swinging, nullptr);

        std::string failure;
        // Stops 2.5 units short of the door, so that the next leg of 5 units leads straight
        // through the doorway.
        ASSERT_TRUE(WalkTo(door->position - in * 2.5f, failure)) << "to the door: " << failure;
        ASSERT_TRUE(WalkTo(door->position + in * 2.5f, failure)) << "into the room: " << failure;
        EXPECT_EQ(swinging->lastOpenBy.Get(), &player->gameObject()) << "the player opened it by walking in";
        EXPECT_LT(Flat(Feet(), door->position + in * 2.5f), 0.6f);
        // The next door's walk starts from here. A failed ASSERT ends the whole test, so no later
        // door is tried from a wrong place.
        ASSERT_TRUE(WalkTo(door->position - in * 2.5f, failure)) << "back out: " << failure;
    }
}

TEST_F(SchoolWalkTest, EveryPairOfPatrolNodesHasARoute) {
    std::vector<PatrolNode*> nodes = eng().FindObjectsOfType<PatrolNode>();
    ASSERT_GE(nodes.size(), 60u);
    engine::Random::SeedForTests(20261222);
    RouteAsker* asker = Make("route asker")->AddComponent<RouteAsker>();

    // A sample: 60 nodes already make 60 * 60 = 3600 ordered pairs. The fixed seed draws the same
    // ones on each run, and a node may be paired with itself.
    constexpr int kPairs = 1000;
    int answered = 0, failed = 0;
    std::string firstFailure;
    // Only the inner loop advances the count, so a batch ends when the queue's capacity or the
    // total is reached.
    for (int asked = 0; asked < kPairs;) {
        // A queue's worth at a time, answered a few per frame.
        for (std::size_t batch = 0; batch < engine::NavSystem::kQueueCapacity && asked < kPairs;
             ++batch, ++asked) {
            const PatrolNode* from = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
            const PatrolNode* to = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
            const std::string pair = from->gameObject().name() + " -> " + to->gameObject().name();
            const Vector3 end = to->Position();
            // The answer can come in a later frame, when this iteration's locals are gone, so pair
            // and end are captured by value. The counters outlive the loop and are captured by
            // reference.
            Nav().Request(*asker, from->Position(), end, 1.f, [&, pair, end](const engine::NavPath& path) {
                ++answered;
                // Emptiness is tested before back(), which is undefined on an empty vector. A
                // route that stops 0.5 or more from the target node counts as failed.
                const bool arrives =
                    path.ok() && !path.waypoints.empty() && Flat(path.waypoints.back(), end) < 0.5f;
                // The old value of failed is compared, so only the first failure, going from 0 to
                // 1, stores its name.
                if (!arrives && failed++ == 0) firstFailure = pair;
            });
        }
        for (int frame = 0; frame < 20 && Nav().waitingCount() > 0; ++frame) Step(1.f / 60);
    }
    Step(1.f / 60);
    // Checked apart from the failures, because a request that is never answered would leave failed
    // at 0.
    EXPECT_EQ(answered, kPairs);
    EXPECT_EQ(failed, 0) << "first without a route: " << firstFailure;
}

}  // namespace
