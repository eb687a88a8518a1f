// A peer reads as empty once the engine object behind it is destroyed, and the
// scene check names, by owner, every peer nobody handed over.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/foundation/PeerCheck.h"
#include "tests/support/TestEngine.h"

namespace {

class IGreeter {
  public:
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

// Engine component and interface are separate bases, so the type of an IGreeter pointer says
// nothing about the engine object behind it. The tests use this to hand the same object over both
// ways.
class Greeter : public engine::Component, public IGreeter {
  public:
    int Greet() const override { return 7; }
};

// Has no engine object behind it, so a peer holding one has no destruction to notice.
class PlainGreeter : public IGreeter {
  public:
    int Greet() const override { return 3; }
};

class Visitor : public engine::Component, public game::INeedsPeers {
  public:
    game::Peer<IGreeter> greeter;
    game::Peer<Greeter> host;
    // The strings given here are the names that turn up in the check's messages.
    void CheckPeers(game::PeerCheck& check) const override {
        check.Require(greeter, "greeter");
        check.Require(host, "host");
    }
};

class PeerTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PeerTest, APeerEmptiesWhenItsObjectIsDestroyedEvenWhenHandedOverAsItsInterface) {
    engine::GameObject* object = Make("greeter");
    Greeter* greeter = object->AddComponent<Greeter>();
    game::Peer<IGreeter> byClass;
    game::Peer<IGreeter> byInterface;
    byClass.Set(greeter);
    // The cast hides the component type from Set, which must still tie the peer to the object's
    // life.
    byInterface.Set(static_cast<IGreeter*>(greeter));
    ASSERT_TRUE(byClass);
    EXPECT_EQ(byInterface->Greet(), 7);

    engine::Destroy(object);
    Step(1.f / 60);
    EXPECT_FALSE(byClass);
    EXPECT_EQ(byInterface.Get(), nullptr);
}

TEST_F(PeerTest, ADeadPeerIsGoneAndNoLongerTheSameEvenAtItsOldAddress) {
    engine::GameObject* object = Make("greeter");
    Greeter* greeter = object->AddComponent<Greeter>();
    game::Peer<IGreeter> peer;
    EXPECT_TRUE(peer.Same(nullptr));
    peer.Set(greeter);
    EXPECT_TRUE(peer.Same(greeter));
    EXPECT_FALSE(peer.Gone());

    engine::Destroy(object);
    Step(1.f / 60);
    EXPECT_TRUE(peer.Gone());
    // The pointer dangles by now; it serves only as an address to compare and must not be
    // dereferenced.
    EXPECT_FALSE(peer.Same(greeter)) << "a new object at the dead one's address is a change";
    // Clearing turns a dead peer back into an empty one. Gone() is what tells the two apart, as
    // both read as null.
    peer.Clear();
    EXPECT_FALSE(peer.Gone());
}

TEST_F(PeerTest, APeerThatIsNoEngineObjectStaysUntilCleared) {
    // Declared before the peer, so it outlives the peer that points to it.
    PlainGreeter plain;
    game::Peer<IGreeter> peer;
    peer.Set(&plain);
    Step(1.f / 60);
    EXPECT_EQ(peer->Greet(), 3);
    peer.Clear();
    EXPECT_FALSE(peer);
}

TEST_F(PeerTest, TheCheckNamesEachMissingPeerWithItsOwner) {
    Visitor* visitor = Make("visitor")->AddComponent<Visitor>();
    Greeter* greeter = Make("greeter")->AddComponent<Greeter>();
    visitor->greeter.Set(greeter);

    game::PeerCheck check;
    // Sets the owner that starts each message: "visitor" and the unset "host" give "visitor: no
    // host".
    check.Begin("visitor");
    visitor->CheckPeers(check);
    EXPECT_EQ(check.missing(), std::vector<std::string>{"visitor: no host"});

    visitor->host.Set(greeter);
    // A new check, so the host reported above is not carried over. No owner is needed because
    // nothing is missing.
    game::PeerCheck whole;
    visitor->CheckPeers(whole);
    EXPECT_TRUE(whole.missing().empty());
}
