#pragma once
// The bot's rules about the head teacher once he hunts, from what it knows of
// him (BotAwareness) and no more. Where he may be is the last estimate, with
// the ground he can have walked since. Routes that pass near him cost more
// than their length, and so do doors (he hears every door the player opens,
// unless it was sprayed; with a spray in hand a door costs only the stop),
// the spots of recent wrong answers (he comes to look) and the classmates
// lately seen who would hold the bot up while he comes. Near him the bot
// gets away; with him close behind it runs, unless the principal is in view.
#include <optional>
#include <vector>

#include "app/headless/BotAwareness.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/Door.h"

namespace app {

class BotEvasion {
  public:
    static constexpr float kClearance = 25;      // a waypoint nearer than this to him is a risk
    static constexpr float kNearCost = 8;        // extra metres per waypoint right beside him
    static constexpr float kDoorCost = 12;       // extra metres per door on the way
    static constexpr float kSprayStopCost = 3;   // ... with a spray to silence it first
    static constexpr float kThroughDoor = 1.2f;  // a waypoint this near a door goes through it
    static constexpr float kWrongSpotCost = 3;   // extra metres per waypoint by a recent wrong answer
    static constexpr float kClassmateCost = 3;   // extra metres per waypoint in a classmate's reach
    static constexpr float kDangerWithin = 25;   // where he may be, heard or shown
    static constexpr float kSeenDangerWithin = 40;
    // Running is cheap (a bar lasts a long run): with him anywhere near, run.
    static constexpr float kRunWithin = 45;
    static constexpr float kWalkBeyond = 60;  // a margin, so the toggle is not flicked on every step
    // Ground he covers in a second of hunting, a little over his pace.
    static constexpr float kTeacherPace = 5;
    // Coming this fast towards the bot (a sweeper carrying him), he is a
    // danger from farther off.
    static constexpr float kClosingFast = 3;
    static constexpr float kClosingDangerWithin = 45;
    // An estimate older than this no longer says where he is.
    static constexpr float kForgetSeconds = 30;

    explicit BotEvasion(const BotAwareness& awareness) : awareness_(awareness) {}

    // The doors of the school (where they stand is plain to see, and which
    // the player sprayed and has not opened since, it knows).
    void SetDoors(std::vector<engine::Ref<game::Door>> doors) { doors_ = std::move(doors); }
    // The first door along `ahead` (waypoints) that would call him if opened.
    game::Door* LoudDoorAlong(const std::vector<engine::Vector3>& ahead) const;
    // A wrong answer was just given at `spot`.
    void NoteWrongAnswer(engine::Vector3 spot, float now);

    // Where he was last known, while he hunts and the estimate still counts.
    std::optional<engine::Vector3> Threat(float now) const;
    // How near `position` he may have come since: the estimate's distance
    // less what he can have walked since it was taken.
    std::optional<float> NearestHeMayBe(engine::Vector3 position, float now) const;
    // Time to get away from him.
    bool InDanger(engine::Vector3 position, float now) const;
    // How fast he has been coming towards `position`, metres a second.
    float ClosingSpeed(engine::Vector3 position, float now) const;

    // The length of `route` plus its risks while the teacher hunts.
    float RouteCost(const std::vector<engine::Vector3>& route, float now) const;
    // `running`: the run toggle is on now.
    bool ShouldRun(engine::Vector3 position, bool running, float now) const;

  private:
    struct WrongSpot {
        engine::Vector3 at;
        float time;
    };
    const BotAwareness& awareness_;
    std::vector<engine::Ref<game::Door>> doors_;
    std::vector<WrongSpot> wrongSpots_;
};

}  // namespace app
