#pragma once
// Parses the text of a content file into a JSON document, refusing what the
// plain parser lets through: a key written twice in one object (the parser
// would keep the last one, so a modder's first edit silently does nothing)
// and a number beyond the range of a double (the parser's own message names
// no file, line or field). Messages follow ContentError's shape:
//   tuning.json: line 4, column 18: MoveSpeed: the number is out of range
//   school.json: doors[3].position: the key appears twice in one object
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/ContentResult.h"

namespace engine {

ContentResult<nlohmann::json> ParseJsonDocument(std::string_view fileName, std::string_view text);

}  // namespace engine
