#pragma once
// A notebook lying in the school. When the level starts it takes the next
// subject of the think pad's deal and puts on that subject's look; opening it
// shows the pad with that subject. In story mode an opened notebook is gone;
// in endless mode it comes back, with the same subject, after 150 to 219 s of
// game time. It is only drawn while nothing that blocks sight stands between
// it and the player.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/IInteractable.h"
#include "game/ports/IPlayer.h"
#include "game/ports/IWorldQueries.h"

namespace game {

class Item;
class Subject;

class NoteBook : public engine::Component, public IInteractable, public INeedsPeers {
  public:
    static constexpr int kMinReturnSeconds = 150;
    static constexpr int kMaxReturnSeconds = 220;  // excluded

    std::string _interactIcon = "notebook";
    // The notebook's own children when it started; shown and hidden together.
    std::vector<engine::Ref<engine::GameObject>> children;
    // Where the subject's look is put.
    engine::Ref<engine::GameObject> container;
    engine::Ref<Subject> subject;
    bool isVisibled = true;
    // Whom it hides from, and the walls it hides behind.
    Peer<IPlayer> player;
    Peer<IWorldQueries> world;

    std::string InteractIcon() const override { return _interactIcon; }
    // The HUD passes no interactor; whoever opens it, it opens the same way.
    void Interact(IItemInteractor* interactor) const override;
    void Interact() const;
    bool NotConflicWith(const Item* item) const;

    // Shows or hides the children when the state changes.
    void SetState(bool visible);

    void CheckPeers(PeerCheck& check) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
