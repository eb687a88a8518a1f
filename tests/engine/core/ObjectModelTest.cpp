/*
 * Pins down when component hooks run, how objects are destroyed, deactivated, parented and loaded,
 * and how the clocks advance. A component that overrides the hooks appends its tag and the hook
 * name to one shared log, so a test compares the log with the exact sequence it expects. Control
 * comes from Step, which runs frames of a given length; between steps the tests change the scene
 * and often clear the log to leave out the hooks of the setup. Absolute times and frame counts are
 * compared too, so those tests rely on the clocks starting at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
std::vector<std::string> gLog;

class Recorder : public Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { gLog.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gLog.push_back(tag_ + ".OnEnable"); }
    void Start() override { gLog.push_back(tag_ + ".Start"); }
    void Update() override { gLog.push_back(tag_ + ".Update"); }
    void FixedUpdate() override { gLog.push_back(tag_ + ".FixedUpdate"); }
    void LateUpdate() override { gLog.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
};

class ObjectModelTest : public testing_support::EngineTest {
  protected:
    // GoogleTest constructs a new fixture for each test, so clearing here keeps one test's entries
    // out of the next one's log.
    ObjectModelTest() { gLog.clear(); }
};
}  // namespace

TEST_F(ObjectModelTest, HooksRunInTheDocumentedOrderWithinAFrame) {
    GameObject* go = Make("a");
    go->AddComponent<Recorder>("r");
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gLog.clear();
    // A delay of 0 is already due in the next frame, which places the callback between Update and
    // LateUpdate.
    eng().scheduler().Timeout(*go->GetComponent<Recorder>(), Clock::Scaled, 0,
                              [] { gLog.push_back("timer"); });
    Step(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Start", "r.Update", "timer", "r.LateUpdate"}))
        << "the fixed step before Start does not reach a component that has not started";
    gLog.clear();
    // The component started in the previous frame, so this 0.02 frame gives it one FixedUpdate,
    // ahead of Update, and no second Start.
    Step(0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(ObjectModelTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNull) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", &parent->transform());
    auto* rc = child->AddComponent<Recorder>("c");
    Ref<Recorder> ref(rc);
    Ref<GameObject> childRef(child);
    // Gets Start out of the way before the log is cleared. Two frames of 0.005 stay below the 0.02
    // fixed step, so no c.FixedUpdate turns up in the expected log.
    Step(0.005f);
    gLog.clear();
    Destroy(parent);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    Step(0.005f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(eng().activeScene().objects().empty());
}

TEST_F(ObjectModelTest, DeactivationIsImmediateAndReachesTheSubtree) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    gLog.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own switch and stays on; that is why turning the parent back on is
    // enough to enable the child again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnDisable"}));
    Step(0.01f);
    EXPECT_EQ(gLog.size(), 1u) << "no Start or Update while inactive";
    parent->SetActive(true);
    // Awake is not repeated on reactivation, and Start comes only now because the component was
    // inactive during the first frame.
    Step(0.01f);
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(ObjectModelTest, ComponentOnInactiveObjectAwakesOnlyWhenActivated) {
    GameObject* go = Make("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("r");
    EXPECT_TRUE(gLog.empty());
    go->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectModelTest, SiblingOrderAndFind) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", &root->transform());
    GameObject* b = Make("b", &root->transform());
    Make("c", &a->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
    // Find takes a slash-separated path below root; c hangs under a, so the same name under b
    // finds nothing.
    EXPECT_NE(root->transform().Find("a/c"), nullptr);
    EXPECT_EQ(root->transform().Find("b/c"), nullptr);
}

TEST_F(ObjectModelTest, ChildWorldPoseFollowsTheParent) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 2});
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    // The yaw of 90 degrees turns the local offset (0, 0, 2) into (2, 0, 0), and the parent's
    // position (1, 0, 0) is added to it.
    EXPECT_EQ(child->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(child->transform().forward(), Vector3::right());
    uint64_t before = child->transform().HierarchyVersion();
    parent->transform().SetPosition({0, 0, 0});
    // The child's version rises although only its parent moved, so a value cached against it goes
    // stale when an ancestor changes.
    EXPECT_GT(child->transform().HierarchyVersion(), before);
    // Reparenting keeps the world pose.
    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->transform().position(), Vector3(2, 0, 0));
}

TEST_F(ObjectModelTest, PrefabBuildsInactiveThenWakesWholeObject) {
    std::vector<bool> sawChildAtAwake;
    struct Probe : Component {
        std::vector<bool>* out;
        explicit Probe(std::vector<bool>* o) : out(o) {}
        void Awake() override { out->push_back(transform().childCount() == 1); }
    };
    // The probe is added before the part exists. Were Awake to run inside AddComponent, it would
    // count no children and record false.
    Prefab prefab{"thing", [&](GameObject& go) {
                      go.AddComponent<Probe>(&sawChildAtAwake);
                      CreateGameObject("part", &go.transform());
                  }};
    GameObject* parent = Make("parent");
    GameObject* made = Instantiate(prefab, &parent->transform());
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    EXPECT_EQ(sawChildAtAwake, std::vector<bool>{true});
}

TEST_F(ObjectModelTest, AsyncLoadCompletesOnALaterFrameAndKeepsSurvivors) {
    eng().RegisterScene(0, {"menu", [](Scene& s) { s.CreateObject("menuThing"); }});
    eng().RegisterScene(1, {"game", [](Scene& s) { s.CreateObject("gameThing"); }});
    ASSERT_TRUE(eng().LoadScene(0));
    GameObject* keeper = Make("keeper");
    keeper->AddComponent<Recorder>("k");
    eng().DontDestroyOnLoad(*keeper);
    auto op = eng().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(eng().activeScene().buildIndex(), 0);
    Step(0.01f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(eng().activeScene().buildIndex(), 1);
    EXPECT_EQ(eng().Find("menuThing"), nullptr);
    EXPECT_NE(eng().Find("gameThing"), nullptr);
    EXPECT_NE(eng().Find("keeper"), nullptr);
    EXPECT_EQ(eng().LoadSceneAsync(7), nullptr);
}

TEST_F(ObjectModelTest, ClocksCapTheFrameDeltaAndStopScaledTimeAtScaleZero) {
    Step(1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    // The 1 s frame counts in full for unscaled time but is capped at 1/3 s for scaled time.
    EXPECT_NEAR(Time::time(), 1.f / 3.f, 1e-6f);
    Time::SetTimeScale(0);
    Step(0.5f);
    EXPECT_NEAR(Time::time(), 1.f / 3.f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(ObjectModelTest, FixedStepsFollowScaledTime) {
    GameObject* go = Make("a");
    go->AddComponent<Recorder>("r");
    Step(0.01f);  // starts
    gLog.clear();
    Step(0.1f);
    // The 0.01 left over from the first frame plus 0.1 makes 0.11, which holds five fixed steps of
    // 0.02 and leaves 0.01.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r.FixedUpdate"), 5);
    Time::SetTimeScale(0);
    gLog.clear();
    Step(0.1f);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r.FixedUpdate"), 0);
}

namespace {
// Has a frame hook of its own only for Update.
class UpdateOnly : public Component {
  public:
    void Update() override { gLog.push_back("u.Update"); }
};
}  // namespace

TEST_F(ObjectModelTest, ComponentsLeaveOnlyTheFrameHooksTheyLeftEmptyAndTheRestKeepTheirOrder) {
    GameObject* go = Make("a");
    go->AddComponent<Recorder>("a");
    std::vector<Component*> plain;
    for (int i = 0; i < 3; ++i) plain.push_back(go->AddComponent<Component>());
    go->AddComponent<UpdateOnly>();
    go->AddComponent<Recorder>("b");
    Step(0.02f);
    Step(0.02f);
    gLog.clear();
    // Taking empty ones out and adding one in the same frame leaves the others as they were.
    Destroy(plain[1]);
    Step(0.02f);
    go->AddComponent<Recorder>("c");
    Step(0.02f);
    gLog.clear();
    Step(0.02f);
    // The log is grouped by hook first and by order of adding second, so c, added last, closes
    // each group; u has an entry under Update alone.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                              "u.Update", "b.Update", "c.Update", "a.LateUpdate",
                                              "b.LateUpdate", "c.LateUpdate"}));
}
