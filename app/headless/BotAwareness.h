#pragma once
// What the bot knows of the head teacher and the principal, taken in only the
// ways a player takes it in:
// - seen: on screen (inside the camera's view) with nothing that blocks sight
//   between the eyes and him;
// - heard: the head teacher's ruler slap, as loud and as far to one side as
//   the speakers play it (his greeting is heard the same all over the school,
//   so it tells nothing of where he is). Loudness gives the distance (a player
//   learns how far the slap carries), the side gives the bearing but not
//   whether in front or behind; of the two, a spot in full view would have
//   shown him, else the one nearer the last estimate is taken;
// - the radar's red dot while the radar runs (a dot on the rim: 50 m or more);
// - the think pad's danger gauge, a distance and no direction.
// Of the classmates who hold a player up (Playtime, FirstPrize, Bean, the
// sweeper) it keeps where each was last on screen.
// It never reads where anyone is through a wall: between such moments it
// keeps the last estimate and how old it is.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/content/GameContent.h"

namespace engine {
class Component;
}
namespace game {
class Principal;
}

namespace app {

class BotAwareness {
  public:
    enum class Cue { Seen, Heard, Radar };
    struct Estimate {
        engine::Vector3 position;  // on the floor
        float time = 0;            // game time it was taken in
        Cue cue = Cue::Seen;
        bool far = false;  // a dot on the radar's rim: at least this far, maybe more
    };

    // Above this the radar draws a character on its rim.
    static constexpr float kRadarRange = 50;

    explicit BotAwareness(const game::GameContent& content);

    // Takes in this frame: what is on screen, what plays on the speakers,
    // the radar and the pad's gauge. `now` is game time.
    void Update(float now);

    const std::optional<Estimate>& teacher() const { return teacher_; }
    // How he has been moving over the last estimates (on the floor, metres a
    // second); zero until two of them a moment apart say otherwise. A
    // sweeper carrying him moves him faster than he walks.
    engine::Vector3 teacherVelocity() const { return velocity_; }
    bool SeesTeacher() const { return seesTeacher_; }
    // Seconds since he was last seen, heard or shown; nothing when never.
    std::optional<float> TeacherAge(float now) const;
    // The pad's gauge as last read, and when.
    std::optional<float> gaugeDistance() const { return gaugeDistance_; }
    float gaugeTime() const { return gaugeTime_; }
    // A classmate as last seen, and how near a player may go without being
    // held up.
    struct Classmate {
        engine::Vector3 position;
        float time = 0;
        float keepAway = 0;
    };
    const std::vector<Classmate>& classmates() const { return classmates_; }
    // The principal was on screen with nothing in between within `seconds`.
    bool SawPrincipalWithin(float seconds, float now) const;

    // Whether a player here would see `point` (a spot of a body's height):
    // inside the view and with nothing on the sight-blocking layers between.
    static bool InView(engine::Vector3 point);

  private:
    void Look(float now);
    void Listen(float now);
    void ReadRadar(float now);
    void ReadGauge(float now);
    void Take(engine::Vector3 position, float now, Cue cue, bool far = false);
    void LookForClassmates(float now);

    std::shared_ptr<const engine::AudioClip> slap_;
    std::optional<Estimate> teacher_;
    engine::Vector3 velocity_;
    engine::Vector3 anchor_;  // the estimate the velocity is measured from
    float anchorTime_ = -1e9f;
    bool seesTeacher_ = false;
    std::optional<float> gaugeDistance_;
    float gaugeTime_ = 0;
    engine::Ref<game::Principal> principal_;
    float principalSeenAt_ = -1e9f;
    float nextPrincipalSearch_ = 0;
    struct Watched {
        engine::Ref<engine::Component> body;
        float keepAway;
    };
    std::vector<Watched> watched_;
    std::vector<Classmate> classmates_;  // one per watched
    float nextClassmateSearch_ = 0;
};

}  // namespace app
