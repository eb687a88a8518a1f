/*
 * Builds the table of sound clips from a folder's catalogue and hands clips out by name. Load
 * walks the entries in order, tests each one's text fields before opening its WAV file, then
 * compares the decoded length with the listed one. Failures inside the loop are recorded through
 * the reader and end it, and the closing Finish call turns them into the returned error, so a
 * partly filled library never gets out.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/audio/WavReader.h"
#include "engine/content/ContentReader.h"

namespace engine {

namespace {

// Spelled-out ranges keep the test independent of the locale, unlike std::islower.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Clip names are what game code spells out: lower case, digits and underscores.
bool IsClipName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

// Only a plain file name inside the sounds folder: no folders, no "..", no
// hidden files, so a catalogue can never reach outside its folder.
bool IsSoundFileName(std::string_view file) {
    constexpr std::string_view kExtension = ".wav";
    // The size test refuses a bare ".wav": at least one character must come before the extension,
    // so "a.wav" passes.
    if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) return false;
    // Dots and slashes are not in the allowed set, so "a.b.wav" and "../a.wav" both fail here.
    for (char c : file.substr(0, file.size() - kExtension.size()))
        if (!IsNameChar(c) && c != '-' && !(c >= 'A' && c <= 'Z')) return false;
    return true;
}

// A caption fits one line at the bottom of a phone's screen.
constexpr size_t kCaptionLength = 90;
bool IsCaption(std::string_view caption) {
    // The size counts bytes, so an accented letter in UTF-8 uses up more than one of the 90.
    if (caption.empty() || caption.size() > kCaptionLength) return false;
    if (caption.find_first_of("\n\r\t") != std::string_view::npos) return false;
    return caption.find_first_not_of(' ') != std::string_view::npos;
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", s);
    return text;
}

// What a clip is, which sets the loudness band it is made to
// (tools/sound_levels.py checks the bands); the mixer plays every kind alike.
bool IsClipKind(std::string_view kind) {
    return kind == "voice" || kind == "warning" || kind == "music" || kind == "effect";
}

}  // namespace

ContentResult<AudioClipLibrary> AudioClipLibrary::Load(const std::filesystem::path& folder) {
    ContentResult<ContentReader> opened = ContentReader::OpenFile(folder / kCatalogueFile);
    if (!opened) return opened.error();
    ContentReader& reader = opened.value();
    AudioClipLibrary library;
    std::set<std::string, std::less<>> files;
    for (ContentObject entry : reader.Root().Objects("clips")) {
        const std::string name = entry.String("name");
        const std::string file = entry.String("file");
        const double length = entry.Number("length");
        const bool loop = entry.Bool("loop");
        const std::string caption = entry.String("caption", "");
        const std::string kind = entry.String("kind", "");
        // Stops before values from a failed read are judged by the rules below.
        if (reader.failed()) break;
        // Only the first broken rule is reported. The insert into files both tests for a duplicate
        // and records the name. Has tells a missing kind or caption, which is fine, from one
        // written as an empty string, which is refused.
        if (!IsClipName(name))
            entry.Fail("name", "must be lower case letters, digits and underscores");
        else if (library.Contains(name))
            entry.Fail("name", "\"" + name + "\" is listed twice");
        else if (!IsSoundFileName(file))
            entry.Fail("file", "must be the name of a .wav file in the sounds folder");
        else if (!files.insert(file).second)
            entry.Fail("file", "\"" + file + "\" is used by two clips");
        else if (entry.Has("kind") && !IsClipKind(kind))
            entry.Fail("kind", "must be voice, warning, music or effect");
        else if (entry.Has("caption") && !IsCaption(caption))
            entry.Fail("caption", "must be one line of 1 to " + std::to_string(kCaptionLength) +
                                      " characters, not only spaces");
        if (reader.failed()) break;

        ContentResult<WavData> wav = WavReader::ReadFile(folder / file);
        if (!wav) {
            entry.Fail("file", wav.error().message);
            break;
        }
        // Held as non-const until the caption is set; the library then shares it as const.
        auto clip = std::make_shared<AudioClip>(name, wav.value().sampleRate, wav.value().channels,
                                                std::move(wav.value().samples), loop);
        clip->SetCaption(caption);
        // With a tolerance of 0.002, a listed 0.850 against a file of 0.8512 s passes, while 0.853
        // s is refused.
        if (std::abs(clip->length() - length) > kLengthTolerance) {
            entry.Fail("length",
                       "is " + Seconds(length) + " but " + file + " lasts " + Seconds(clip->length()));
            break;
        }
        library.Add(std::move(clip));
    }
    // Every break above lands here.
    if (auto error = reader.Finish()) return *error;
    return library;
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    // A null clip is ignored. std::move is only a cast, so name() can still be read for the key
    // before the assignment empties the pointer.
    if (clip) clips_[clip->name()] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
