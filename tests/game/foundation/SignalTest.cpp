/*
 * Checks the listener rules of Signal: order, duplicates, changes during a raise, and owners that
 * are destroyed. The listeners append to one shared list, so its contents show who ran, in what
 * order and with which argument. Most tests use the fixture's own signal; the last uses a static
 * signal of SignalHub, which outlives the scene and has to be left without a live test listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/Commons.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SignalHub.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// Shared by all tests here, so the fixture clears it before each one.
std::vector<std::string> heard;

class Listener : public engine::Component {
  public:
    // The signal pointer is needed only by the handlers that add or remove themselves; without it
    // those two must not be called.
    explicit Listener(std::string name, Signal<>* own = nullptr) : name_(std::move(name)), own_(own) {}
    void Hear() { heard.push_back(name_); }
    // Runs once and never again, like the listeners that leave on their first raise.
    void HearOnce() {
        heard.push_back(name_ + " once");
        // Runs while the signal is still going through its listeners, so removal must not upset
        // the raise in progress.
        own_->RemoveListener(this, &Listener::HearOnce);
    }
    void Recruit() {
        heard.push_back(name_ + " recruits");
        own_->AddListener(this, &Listener::Hear);
    }
    void Count(int value) { heard.push_back(name_ + " " + std::to_string(value)); }

  private:
    std::string name_;
    Signal<>* own_;
};

class SignalTest : public testing_support::EngineTest {
  protected:
    SignalTest() { heard.clear(); }
    Listener* Add(const std::string& name) { return Make(name)->AddComponent<Listener>(name, &signal); }
    Signal<> signal;
};

}  // namespace

TEST_F(SignalTest, RunsListenersInOrderAndCountsDuplicatesUntilOneRemoveTakesAll) {
    signal.Invoke();  // nobody listens: nothing happens
    Listener* a = Add("a");
    Listener* b = Add("b");
    signal.AddListener(a, &Listener::Hear);
    signal.AddListener(b, &Listener::Hear);
    signal.AddListener(a, &Listener::Hear);
    signal.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

    heard.clear();
    // Both entries of a go with this one call, which leaves only b.
    signal.RemoveListener(a, &Listener::Hear);
    signal.RemoveListener(a, &Listener::HearOnce);  // never added: no effect
    signal.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));

    heard.clear();
    // b is already listening from the plain AddListener above, so neither call adds a second entry
    // and b is heard once.
    Commons::AddListenerOnce(signal, b, &Listener::Hear);
    Commons::AddListenerOnce(signal, b, &Listener::Hear);
    signal.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(SignalTest, ARaiseVisitsExactlyTheListenersPresentWhenItStarted) {
    Listener* once = Add("t");
    Listener* recruiter = Add("r");
    Listener* last = Add("l");
    signal.AddListener(once, &Listener::HearOnce);
    signal.AddListener(recruiter, &Listener::Recruit);
    signal.AddListener(last, &Listener::Hear);
    // The raise works from the three listeners present at its start. During it t leaves and r adds
    // Hear at the end, so the list is then r recruits, l, r.
    signal.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"t once", "r recruits", "l"}))
        << "the added listener waits for the next raise";

    heard.clear();
    // Without this, the next raise would recruit again and add another Hear.
    signal.RemoveListener(recruiter, &Listener::Recruit);
    signal.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"l", "r"})) << "the self-removed listener never runs again";
}

TEST_F(SignalTest, ListenersOfDestroyedOwnersAreSkippedAfterTheFrameEnds) {
    Listener* gone = Add("gone");
    Listener* kept = Add("kept");
    Signal<int> coins;
    coins.AddListener(gone, &Listener::Count);
    coins.AddListener(kept, &Listener::Count);
    // The owner still exists until the frame ends, so the raise that follows reaches it; after the
    // Step it is skipped without having unsubscribed.
    engine::Destroy(&gone->gameObject());
    coins.Invoke(-50);
    EXPECT_EQ(heard, (std::vector<std::string>{"gone -50", "kept -50"}))
        << "destroy waits for the end of the frame";

    Step(0.016f);
    heard.clear();
    coins.Invoke(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept 7"}));
}

TEST_F(SignalTest, HubSignalsOutliveTheSceneThatSubscribed) {
    // The earlier listener stands for a component of a scene that was left:
    // it never unsubscribed, yet only the current one hears the raise.
    Listener* earlier = Add("earlier");
    SignalHub::OnNotebookCollected.AddListener(earlier, &Listener::Hear);
    engine::Destroy(&earlier->gameObject());
    Step(0.016f);
    Listener* current = Add("current");
    SignalHub::OnNotebookCollected.AddListener(current, &Listener::Hear);
    SignalHub::OnNotebookCollected.Invoke();
    // The hub signal is static, so the subscription is removed here to keep it from reaching into
    // later tests.
    SignalHub::OnNotebookCollected.RemoveListener(current, &Listener::Hear);
    EXPECT_EQ(heard, (std::vector<std::string>{"current"}));
}
