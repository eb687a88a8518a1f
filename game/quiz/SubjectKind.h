#pragma once
// The four quiz subjects, as the content file names them.
#include <array>
#include <string_view>

namespace game {

enum class SubjectKind { Math, Writing, Art, Match2 };

inline constexpr std::array<std::string_view, 4> kSubjectKindNames = {"Math", "Writing", "Art", "Match2"};

inline std::string_view NameOf(SubjectKind kind) {
    return kSubjectKindNames[static_cast<size_t>(kind)];
}

}  // namespace game
