#pragma once
// Tells whether the network has a route to an address, without sending a
// single packet: connect() on a datagram socket only asks the kernel to pick
// a route and a source address. The check is a kernel call that returns at
// once, so the probe is complete as soon as it is made; callers still poll
// isDone() the way they would poll an echo request.
//
// The address must be a numeric IPv4 or IPv6 literal. Host names are refused
// on purpose: resolving one would send a name query. In the browser, where a
// socket would be a WebSocket, the answer is the browser's navigator.onLine.
#include <string>

namespace engine {

class ReachabilityProbe {
  public:
    explicit ReachabilityProbe(const std::string& address);

    bool isDone() const { return done_; }
    // Milliseconds the route check took; negative when there is no route or
    // the address is not a numeric address.
    float time() const { return milliseconds_; }

  private:
    bool done_ = false;
    float milliseconds_ = -1;
};

}  // namespace engine
