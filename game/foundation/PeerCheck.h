#pragma once
// Whether every part of a built scene was handed the peers it needs. A class
// with peers implements INeedsPeers and names each one it cannot work
// without; the scene assembler asks every such part once the scene is built,
// and the tests that build the real school fail on any name it reports.
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Peer.h"

namespace game {

class PeerCheck {
  public:
    // The part whose peers the next Require calls name.
    void Begin(std::string_view owner) { owner_ = owner; }

    template <class T>
    void Require(const Peer<T>& peer, std::string_view what) {
        if (!peer) missing_.push_back(owner_ + ": no " + std::string(what));
    }

    // "owner: no peer" for each peer nobody handed over, in the order asked.
    const std::vector<std::string>& missing() const { return missing_; }

  private:
    std::string owner_;
    std::vector<std::string> missing_;
};

class INeedsPeers {
  public:
    virtual ~INeedsPeers() = default;
    virtual void CheckPeers(PeerCheck& check) const = 0;
};

}  // namespace game
