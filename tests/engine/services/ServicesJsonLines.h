#pragma once
// Reads a JSON-lines record file back for the services tests.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) records.push_back(nlohmann::ordered_json::parse(line));
    return records;
}

}  // namespace testing_support
