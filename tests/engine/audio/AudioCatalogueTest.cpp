/*
 * Loads sound catalogues through AudioClipLibrary and checks both what is accepted and the wording
 * of each refusal. One test reads the real content folder; the others write a clips.json, and
 * sound files where needed, into a temporary folder and load that. Most refusals are matched by a
 * fragment of the message, which names the entry and field at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClipLibrary.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(SH_TEST_DIR) / ".." / "content" / "sounds";

class AudioCatalogueTest : public ::testing::Test {
  protected:
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a load follows. Writing a name again replaces the earlier file.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_.path() / name) << text;
    }
    // copy_file throws if the target already exists, so a sound can be copied only once into the
    // same folder.
    void CopySound(const std::string& name) {
        std::filesystem::copy_file(kSounds / name, folder_.path() / name);
    }
    // A catalogue of one entry, with the door's real file next to it.
    void WriteEntry(const std::string& fields) {
        // The fields are the inside of one JSON object, without its braces, so a case can leave
        // out a field or append one.
        CopySound("door_open.wav");
        Write("clips.json", "{\"clips\": [{" + fields + "}]}");
    }
    // Loads the folder afresh on each call. A catalogue that is accepted gives "loaded", which
    // matches none of the expected messages, so a missing refusal shows up as a failed comparison.
    std::string Refusal() {
        auto result = AudioClipLibrary::Load(folder_.path());
        return result ? "loaded" : result.error().message;
    }
    testing_support::TempFolder folder_;
};

// A complete, valid entry. Cases append one more field to it, so that field alone is the reason
// for the refusal.
const std::string kDoor =
    "\"name\": \"door_open\", \"file\": \"door_open.wav\", \"length\": 0.85, \"loop\": false";

}  // namespace

TEST_F(AudioCatalogueTest, TheSchoolsSoundsAllLoad) {
    auto result = AudioClipLibrary::Load(kSounds);
    ASSERT_TRUE(result) << result.error().message;
    const AudioClipLibrary& clips = result.value();
    // A lower bound, so adding sounds does not break the test.
    EXPECT_GE(clips.size(), 40u);
    for (const char* name :
         {"gorvo_slap", "door_open", "door_close", "jump_scare", "gorvo_praise", "gorvo_scolding",
          "item_pickup", "phone_ring", "alarm_ring", "music_calm", "music_chase", "ui_click"}) {
        auto clip = clips.Get(name);
        // Get gives null for an unknown name, so this must stop the test before the clip is used.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->sampleRate(), 22050) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0) << name;
    }
    // Every line and every sound that warns the player is captioned; music is not.
    for (const char* name : {"gorvo_greeting", "gorvo_praise", "principal_detention", "gorvo_slap",
                             "door_open", "phone_ring", "alarm_ring"})
        EXPECT_FALSE(clips.Get(name)->caption().empty()) << name;
    EXPECT_EQ(clips.Get("gorvo_praise")->caption(), "Head teacher: Correct. Every single one. Good.");
    EXPECT_TRUE(clips.Get("music_calm")->caption().empty());
    EXPECT_TRUE(clips.Get("music_calm")->loop());
    EXPECT_FALSE(clips.Get("gorvo_slap")->loop());
    EXPECT_EQ(clips.Get("no_such_clip"), nullptr);
}

TEST_F(AudioCatalogueTest, AGoodEntryLoadsWithItsLoopFlag) {
    WriteEntry("\"name\": \"door_open\", \"file\": \"door_open.wav\", \"length\": 0.85, \"loop\": true");
    auto result = AudioClipLibrary::Load(folder_.path());
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_TRUE(result.value().Get("door_open")->loop());
    // At 22050 samples a second, 0.85 s would be 18742.5 frames, so a whole number of frames can
    // only come close to it.
    EXPECT_NEAR(result.value().Get("door_open")->length(), 0.85, 0.001);
}

TEST_F(AudioCatalogueTest, RefusesEntriesThatBreakARule) {
    struct Case {
        std::string fields, message;
    };
    // Each entry breaks one rule. A length of 2 is refused because the file itself lasts 0.85 s,
    // and 91 letters are one more than a caption may have. The doubled backslash in the two-line
    // caption reaches the JSON as an escape, which the parser turns into a real line break.
    const Case cases[] = {
        {"\"name\": \"Door Open\", \"file\": \"door_open.wav\", \"length\": 0.85, \"loop\": false",
         "clips.json: clips[0].name: must be lower case letters, digits and underscores"},
        {"\"name\": \"door_open\", \"file\": \"../door_open.wav\", \"length\": 0.85, \"loop\": false",
         "clips[0].file: must be the name of a .wav file in the sounds folder"},
        {"\"name\": \"door_open\", \"file\": \"/etc/passwd\", \"length\": 0.85, \"loop\": false",
         "clips[0].file: must be the name of a .wav file"},
        {"\"name\": \"door_open\", \"file\": \"missing.wav\", \"length\": 0.85, \"loop\": false",
         "clips[0].file: missing.wav: cannot be read"},
        {"\"name\": \"door_open\", \"file\": \"door_open.wav\", \"length\": 2, \"loop\": false",
         "clips[0].length: is 2.000 s but door_open.wav lasts 0.850 s"},
        {"\"name\": \"door_open\", \"file\": \"door_open.wav\", \"length\": 0.85",
         "clips[0].loop: required field is missing"},
        {kDoor + ", \"volume\": 1", "volume"},  // a key nobody reads
        {kDoor + ", \"caption\": \"   \"", "clips[0].caption: must be one line of 1 to 90 characters"},
        {kDoor + ", \"caption\": \"two\\nlines\"", "clips[0].caption: must be one line"},
        {kDoor + ", \"caption\": \"" + std::string(91, 'a') + "\"", "clips[0].caption: must be one line"},
        {kDoor + ", \"caption\": 3", "clips[0].caption"},
        {kDoor + ", \"kind\": \"noise\"", "clips[0].kind: must be voice, warning, music or effect"},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, because WriteEntry copies the door sound again and
        // the copy fails if the file is still there.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        WriteEntry(c.fields);
        EXPECT_NE(Refusal().find(c.message), std::string::npos) << c.fields << "\n -> " << Refusal();
    }
}

TEST_F(AudioCatalogueTest, RefusesTwiceListedNamesAndFilesAndBrokenSoundFiles) {
    CopySound("door_open.wav");
    // Both the name and the file are repeated here, and the message is about the name: that rule
    // is checked first. The next catalogue changes the name to reach the rule about files.
    Write("clips.json", "{\"clips\": [{" + kDoor + "}, {" + kDoor + "}]}");
    EXPECT_NE(Refusal().find("clips[1].name: \"door_open\" is listed twice"), std::string::npos) << Refusal();

    Write("clips.json", "{\"clips\": [{" + kDoor +
                            "}, {\"name\": \"other\", \"file\": \"door_open.wav\", "
                            "\"length\": 0.85, \"loop\": false}]}");
    EXPECT_NE(Refusal().find("clips[1].file: \"door_open.wav\" is used by two clips"), std::string::npos)
        << Refusal();

    // The text starts with RIFF but has no WAVE at byte 8. The sound reader's own message then
    // appears behind the path of the field that names the file.
    Write("door_open.wav", "RIFF but not really");
    Write("clips.json", "{\"clips\": [{" + kDoor + "}]}");
    EXPECT_NE(Refusal().find("clips[0].file: door_open.wav: is not a RIFF/WAVE file"), std::string::npos)
        << Refusal();
}

TEST_F(AudioCatalogueTest, AMissingCatalogueIsRefused) {
    EXPECT_EQ(Refusal(), "clips.json: cannot be read");
}
