#pragma once
// The game's clips by name. Loaded from a sounds folder whose clips.json lists
// every clip: its stable name, its WAV file in the same folder, its length in
// seconds, whether it loops, and, for lines and warning sounds, the caption
// shown while it plays, e.g.
//   {"clips": [{"name": "door_open", "file": "door_open.wav", "length": 0.85, "loop": false,
//               "caption": "[A door creaks open]"}]}
// The catalogue and every file it names are checked when loaded; one bad entry
// refuses the whole folder with a message naming the entry and the rule.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentResult.h"

namespace engine {

class AudioClipLibrary {
  public:
    static constexpr const char* kCatalogueFile = "clips.json";
    // How far a catalogue's length may be from its file's (the catalogue rounds to milliseconds).
    static constexpr double kLengthTolerance = 0.002;

    static ContentResult<AudioClipLibrary> Load(const std::filesystem::path& folder);

    // Replaces a clip of the same name.
    void Add(std::shared_ptr<const AudioClip> clip);
    // Null when no clip has that name.
    std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    size_t size() const { return clips_.size(); }

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
