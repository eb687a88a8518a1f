#include "engine/services/ReachabilityProbe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// A browser's sockets are WebSockets: connect() would open one to the
// address. The browser's own word on whether it is online sends nothing.
bool HasRoute(const std::string&) {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
#else

// Any port does: a connected datagram socket sends nothing until written to,
// and this one never is. The discard port makes that intent plain.
constexpr const char* kProbePort = "9";

bool HasRoute(const std::string& address) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), kProbePort, &hints, &found) != 0 || !found) return false;
    bool routed = false;
    int fd = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (fd >= 0) {
        routed = connect(fd, found->ai_addr, found->ai_addrlen) == 0;
        close(fd);
    }
    freeaddrinfo(found);
    return routed;
}
#endif

}  // namespace

ReachabilityProbe::ReachabilityProbe(const std::string& address) {
    const auto start = std::chrono::steady_clock::now();
    const bool routed = HasRoute(address);
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;
    milliseconds_ = routed ? took.count() : -1.f;
    done_ = true;
}

}  // namespace engine
