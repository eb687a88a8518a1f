#include "engine/storage/Prefs.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

std::filesystem::path Prefs::DefaultPath() {
    return DataFolder::Path() / "prefs.json";
}

Prefs& Prefs::Current() {
    return Engine::Instance().prefs();
}

namespace {

// A stored number the game could not use as it stands (a hand-edited file, or
// one written by an older build) is refused on its own: the other settings
// load, and the key reads as absent until the game writes it again.
std::optional<int> AsStoredInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v.get<std::uint64_t>());
    }
    const std::int64_t n = v.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> AsStoredFloat(const nlohmann::json& v) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

}  // namespace

void Prefs::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string error;
    auto bytes = ReadWholeFile(file_, kMaxFileBytes, error);
    auto damaged = [&](const std::string& why) {
        values_.clear();
        std::filesystem::path aside = KeepAside(file_);
        Log::Error("Preferences " + file_.string() + " are damaged (" + why + "); kept aside as " +
                   (aside.empty() ? std::string("<could not move>") : aside.string()) + ", starting empty");
    };
    if (!bytes) return damaged(error);
    nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return damaged("not a JSON object");
    for (auto& item : doc.items()) {
        const std::string& key = item.key();
        const nlohmann::json& entry = item.value();
        if (!entry.is_object() || entry.size() != 1) return damaged("entry '" + key + "' is malformed");
        auto it = entry.begin();
        auto refuse = [&](const char* rule) {
            Log::Warning("Preferences " + file_.string() + ": '" + key + "' holds " + it->dump() + ", " +
                         rule + "; read as absent");
        };
        if (it.key() == "int" && it->is_number_integer()) {
            if (auto value = AsStoredInt(*it))
                values_[key] = *value;
            else
                refuse("beyond the range of a 32-bit integer");
        } else if (it.key() == "float" && it->is_number()) {
            if (auto value = AsStoredFloat(*it))
                values_[key] = *value;
            else
                refuse("beyond the range of a float");
        } else if (it.key() == "float" && it->is_null()) {
            // What an older build wrote for a float beyond range.
            refuse("not a number");
        } else if (it.key() == "string" && it->is_string()) {
            values_[key] = it->get<std::string>();
        } else {
            return damaged("entry '" + key + "' has an unknown type");
        }
    }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                          : defaultValue;
}
float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                            : defaultValue;
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : defaultValue;
}
void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}
void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN: such a value would be written as null and
    // the whole file refused at the next start. Keep the old value instead.
    if (!std::isfinite(value)) {
        Log::Error("Preferences: '" + key + "' refused " + std::to_string(value) + ", not a finite number");
        return;
    }
    values_[key] = value;
    dirty_ = true;
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}
void Prefs::DeleteKey(const std::string& key) {
    dirty_ |= values_.erase(key) > 0;
}
void Prefs::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Prefs::Flush() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) doc[key] = {{"int", *i}};
        if (auto* f = std::get_if<float>(&value)) doc[key] = {{"float", *f}};
        if (auto* s = std::get_if<std::string>(&value)) doc[key] = {{"string", *s}};
    }
    std::string error;
    // Names typed by the player may hold anything; never fail on bad UTF-8.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomically(file_, text, error)) {
        Log::Error("Preferences not saved: " + error);
        // Everything stays in memory; the next change writes the whole store
        // again, so a full disk costs one line per change, not one per frame.
        dirty_ = false;
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
