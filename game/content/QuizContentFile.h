#pragma once
// Reads the quiz's content (content/quiz.json) and holds it to the rules the
// quizzes need to be fair: palette colours far enough apart to tell by eye,
// every shade of a family different from its pure colour yet close to it,
// four different shapes for the four boxes, four shades per pair-matching
// family and two families whose pure colours differ for its simple questions.
#include <filesystem>
#include <string_view>

#include "engine/content/ContentResult.h"
#include "game/quiz/QuizContent.h"

namespace game::QuizContentFile {

inline constexpr const char* kFileName = "quiz.json";
// Straight-line distance in red-green-blue between colours a player must tell apart...
inline constexpr float kMinApart = 0.3f;
// ...and the farthest a shade may be from its family's pure colour.
inline constexpr float kMaxShadeDistance = 0.25f;

// content/quiz.json in the content folder the game was built with.
std::filesystem::path DefaultPath();
engine::ContentResult<QuizContent> Load(const std::filesystem::path& path);
engine::ContentResult<QuizContent> Parse(std::string_view text);

}  // namespace game::QuizContentFile
