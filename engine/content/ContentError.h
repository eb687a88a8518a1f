#pragma once
// The one message a refused content file gives: which file, where in it, and
// the rule it breaks, e.g.
//   school.json: patrol.nodes[12].links: a node must have at least one neighbour
// Loaders build it with At() so every file in the game reads the same way.
#include <string>
#include <string_view>

namespace engine {

struct ContentError {
    std::string message;

    // `path` may be empty when the rule is about the whole file.
    static ContentError At(std::string_view file, std::string_view path, std::string_view rule);
};

}  // namespace engine
