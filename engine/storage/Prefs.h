#pragma once
// The key-value preference store: int, float and string values with a default
// on read, kept in one JSON file in the data folder. Changes are written at the
// end of the frame in which they were made (atomically), and on Flush.
// A damaged file is logged, kept aside, and read as empty; the game goes on.
// A single value the game cannot use (an integer beyond 32 bits, a float
// beyond float range) is refused on its own and reads as absent; a float that
// is not finite is never stored, so the file always reads back.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
  public:
    // The settings are a few dozen short entries; a file beyond this is not
    // ours, and is set aside unread.
    static constexpr uint64_t kMaxFileBytes = 1u << 20;

    explicit Prefs(std::filesystem::path file);
    static std::filesystem::path DefaultPath();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now; false (and a logged error) when the disk refused.
    bool Flush();
    void FlushIfDirty() {
        if (dirty_) Flush();
    }
    const std::filesystem::path& file() const { return file_; }

    // Reached through the current engine.
    static Prefs& Current();

  private:
    void Load();
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
