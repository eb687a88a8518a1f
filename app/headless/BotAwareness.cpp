/*
 * Keeps a running estimate of where the head teacher is from what the screen, the speakers and the
 * radar give away each frame. Sight runs first, because the sound and radar readers give way to a
 * sighting made in the same frame. All three feed one function, which stores the newest estimate
 * and derives a velocity from estimates spaced in time. The pad's gauge stays apart, since it
 * gives a distance without a place.
 */
#include "app/headless/BotAwareness.h"

#include <algorithm>
#include <cmath>

#include "app/headless/BotSenses.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderers.h"
#include "game/cast/Bean.h"
#include "game/cast/FirstPrize.h"
#include "game/cast/Gorvo.h"
#include "game/cast/Playtime.h"
#include "game/cast/Principal.h"
#include "game/cast/Sweeper.h"
#include "game/hud/Radar.h"
#include "game/player/CameraController.h"
#include "game/quiz/YouCanThinkPad.h"
#include "game/run/GlobalData.h"
#include "game/scenes/SchoolCharacters.h"
#include "game/scenes/SchoolRadar.h"

namespace app {

namespace {
// A body's chest and head above its feet: either in view shows it.
constexpr float kChest = 1.0f;
constexpr float kHead = 1.7f;
// Nearer than this the voice plays at full volume.
constexpr float kVoiceFullWithin = 1;
// An estimate this fresh settles which of a sound's two bearings is meant.
constexpr float kFreshSeconds = 10;
constexpr float kSearchSeconds = 2;
// How near each classmate a player may go: Playtime's and FirstPrize's reach,
// Bean's spit, the sweeper's broom across a hallway.
constexpr float kPlaytimeKeepAway = 8;
constexpr float kFirstPrizeKeepAway = 6;
constexpr float kBeanKeepAway = 8;
constexpr float kSweeperKeepAway = 12;

// Appends to both lists in step, so an index means the same body in each. The `true` takes in
// bodies that are switched off, which may be switched on later.
template <class T>
void Watch(std::vector<engine::Ref<engine::Component>>& found, std::vector<float>& keepAway, float reach) {
    for (T* body : engine::Engine::Instance().FindObjectsOfType<T>(true)) {
        found.emplace_back(body);
        keepAway.push_back(reach);
    }
}
// Estimates this far apart in time give his velocity; older ones none.
constexpr float kVelocityAfter = 0.5f;
constexpr float kVelocityBefore = 3;

bool SameColour(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

BotAwareness::BotAwareness(const game::GameContent& content) {
    if (content.clips) slap_ = content.clips->Get("gorvo_slap");
}

void BotAwareness::Update(float now) {
    Look(now);
    Listen(now);
    // Runs after hearing, so when both report in one frame the dot's position replaces the heard
    // one.
    ReadRadar(now);
    ReadGauge(now);
}

std::optional<float> BotAwareness::TeacherAge(float now) const {
    if (!teacher_) return std::nullopt;
    return now - teacher_->time;
}

// Before a first sighting principalSeenAt_ is -1e9, which puts it outside any ordinary window.
bool BotAwareness::SawPrincipalWithin(float seconds, float now) const {
    return now - principalSeenAt_ <= seconds;
}

// Angle and range are measured on the floor plane; the sight line alone uses real heights, which
// is why a caller may try both chest and head. Without a camera or config nothing is in view.
bool BotAwareness::InView(engine::Vector3 point) {
    const game::CameraController* view = game::CameraController::Instance();
    const engine::Camera* camera = view ? view->cam() : nullptr;
    const game::GlobalData* config = game::GlobalData::Instance();
    if (!camera || !config) return false;
    const engine::Vector3 eye = camera->transform().position();
    const engine::Vector3 ahead = Flat(camera->transform().forward()).Normalized();
    const engine::Vector3 to = Flat(point - eye);
    const float distance = to.Magnitude();
    if (distance < 1e-3f) return true;
    if (distance > camera->farClip) return false;
    const engine::Vector2 screen = engine::Engine::Instance().canvases().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.f / 9.f;
    // The camera's angle is vertical, so the half width follows from the aspect: 60 degrees at
    // 16:9 gives atan(0.577 * 1.778), about 45.7 degrees to each side.
    const float halfWidth =
        std::atan(std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * aspect) *
        engine::Mathf::Rad2Deg;
    // Rounding can push the dot product just past 1, where acos gives NaN and a point dead ahead
    // would count as out of view.
    const float off =
        std::acos(std::clamp(engine::Vector3::Dot(ahead, to / distance), -1.f, 1.f)) * engine::Mathf::Rad2Deg;
    return off <= halfWidth && !engine::Physics::Linecast(eye, point, config->blockSightLayer);
}

void BotAwareness::Look(float now) {
    seesTeacher_ = false;
    if (const game::Gorvo* teacher = game::Gorvo::Instance()) {
        const engine::Vector3 feet = teacher->Position();
        if (InView(feet + engine::Vector3(0, kChest, 0)) || InView(feet + engine::Vector3(0, kHead, 0))) {
            seesTeacher_ = true;
            Take(feet, now, Cue::Seen);
        }
    }
    if (!principal_ && now >= nextPrincipalSearch_) {
        // He is switched off until the first wrong answer.
        nextPrincipalSearch_ = now + kSearchSeconds;
        const auto found = engine::Engine::Instance().FindObjectsOfType<game::Principal>(true);
        if (!found.empty()) principal_ = found.front();
    }
    const game::Principal* principal = principal_.Get();
    if (principal && principal->isActiveAndEnabled() &&
        InView(principal->transform().position() + engine::Vector3(0, kHead, 0)))
        principalSeenAt_ = now;
    LookForClassmates(now);
}

void BotAwareness::LookForClassmates(float now) {
    if (watched_.empty() && now >= nextClassmateSearch_) {
        nextClassmateSearch_ = now + kSearchSeconds;
        std::vector<engine::Ref<engine::Component>> found;
        std::vector<float> keepAway;
        Watch<game::Playtime>(found, keepAway, kPlaytimeKeepAway);
        Watch<game::FirstPrize>(found, keepAway, kFirstPrizeKeepAway);
        Watch<game::Bean>(found, keepAway, kBeanKeepAway);
        Watch<game::Sweeper>(found, keepAway, kSweeperKeepAway);
        for (size_t i = 0; i < found.size(); ++i) watched_.push_back({found[i], keepAway[i]});
        // Keeps the order and size of watched_, which the loop below relies on. The time of -1e9
        // makes a classmate not yet seen look very old.
        classmates_.assign(watched_.size(), Classmate{{}, -1e9f, 0});
    }
    for (size_t i = 0; i < watched_.size(); ++i) {
        const engine::Component* body = watched_[i].body.Get();
        if (!body || !body->isActiveAndEnabled()) continue;
        const engine::Vector3 feet = body->transform().position();
        if (InView(feet + engine::Vector3(0, kChest, 0))) classmates_[i] = {feet, now, watched_[i].keepAway};
    }
}

void BotAwareness::Listen(float now) {
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    const engine::AudioListener* ear = audio.listener();
    const float volume = audio.listenerVolume();
    if (!ear || volume <= 0 || !slap_) return;
    for (const engine::AudioVoice& voice : audio.voices()) {
        if (!voice.clip || voice.clip != slap_) continue;
        // Taking the listener's volume back out leaves the fall-off with distance: a gain of 0.4
        // at volume 0.8 is a loudness of 0.5, halfway between the full-volume distance and the
        // reach.
        const float loudness = std::clamp(voice.gain / volume, 0.f, 1.f);
        if (loudness <= 0) continue;
        const float reach = game::SchoolCharacters::kHeadTeacherVoiceReach;
        const float distance = kVoiceFullWithin + (1 - loudness) * (reach - kVoiceFullWithin);
        const engine::Vector3 at = ear->transform().position();
        const std::optional<engine::Vector3> feet = BotSenses::PlayerPosition();
        const float height = feet ? at.y - feet->y : 0;
        // The heard distance is a slope from ear to floor: 5 with a height of 3 leaves 4 along the
        // floor. A distance below the height gives 0 instead of the root of a negative number.
        const float flat = std::sqrt(std::max(0.f, distance * distance - height * height));
        // The side is the 3D direction's share along the ear's right.
        const float side = flat > 1e-3f ? std::clamp(voice.pan * distance / flat, -1.f, 1.f) : 0;
        const engine::Vector3 right = Flat(ear->transform().right()).Normalized();
        const engine::Vector3 ahead = Flat(ear->transform().forward()).Normalized();
        // Completes a unit vector: 0.6 to the side leaves 0.8 ahead or behind, so the two
        // candidates differ only in the sign of that part.
        const float along = std::sqrt(1 - side * side);
        const engine::Vector3 floor{at.x, feet ? feet->y : 0, at.z};
        const engine::Vector3 front = floor + (ahead * along + right * side) * flat;
        const engine::Vector3 back = floor + (ahead * -along + right * side) * flat;
        // In front and in full view he would show, so he is behind; with
        // nothing to go by a careful player takes behind too.
        engine::Vector3 heard = back;
        const bool wouldShow = InView(front + engine::Vector3(0, kChest, 0));
        // The front spot wins only if it is out of view and lies nearer an estimate less than 10
        // seconds old.
        if (!wouldShow && teacher_ && now - teacher_->time < kFreshSeconds &&
            engine::Vector3::Distance(front, teacher_->position) <
                engine::Vector3::Distance(back, teacher_->position))
            heard = front;
        // A sighting this frame is his real position, which a guess from sound must not replace.
        if (!seesTeacher_) Take(heard, now, Cue::Heard);
        return;
    }
}

void BotAwareness::ReadRadar(float now) {
    if (seesTeacher_) return;
    const std::optional<engine::Vector3> feet = BotSenses::PlayerPosition();
    if (!feet) return;
    for (const game::Radar* radar : engine::Engine::Instance().FindObjectsOfType<game::Radar>()) {
        if (!radar->isActiveAndEnabled() || radar->renderRadarRadius <= 0) continue;
        for (const auto& ref : radar->trackingDotQueue) {
            const engine::ui::Image* dot = ref.Get();
            if (!dot || dot->color().a < 0.5f ||
                !SameColour(dot->color(), game::SchoolRadar::kHeadTeacherColor))
                continue;
            const engine::Vector2 drawn = dot->rectTransform().anchoredPosition;
            const engine::Vector2 offset = drawn * (radar->maxDistance / radar->renderRadarRadius);
            // A rim dot gives a direction but no exact distance. The 2 percent margin catches dots
            // drawn just inside it: with a range of 50, an offset of 49 counts as far.
            const bool far = offset.Magnitude() >= radar->maxDistance * 0.98f;
            // The radar's up is world z whichever way the player faces, so the offset is added
            // without turning it.
            Take(*feet + engine::Vector3(offset.x, 0, offset.y), now, Cue::Radar, far);
            return;
        }
    }
}

void BotAwareness::ReadGauge(float now) {
    const game::YouCanThinkPad* pad = game::YouCanThinkPad::Instance();
    if (!pad || !pad->IsShown()) return;
    const engine::ui::Image* gauge = pad->distance.Get();
    if (!gauge) return;
    // Red up close, green far off, linear between.
    const float share = std::clamp(gauge->color().g, 0.f, 1.f);
    // Green at 0.5 gives the midpoint of the two distances. The reading outlives the pad's
    // closing, so its age has to be judged by gaugeTime_.
    gaugeDistance_ = game::YouCanThinkPad::kNearDistance +
                     share * (game::YouCanThinkPad::kFarDistance - game::YouCanThinkPad::kNearDistance);
    gaugeTime_ = now;
}

// The anchor stays put for half a second so that jitter between frames is not blown up into speed.
// With the anchor at 10.0 s, an estimate at 10.2 changes the position alone; one at 10.5 that is 2
// m away gives 4 m/s.
void BotAwareness::Take(engine::Vector3 position, float now, Cue cue, bool far) {
    const float since = now - anchorTime_;
    // The first estimate lands here too, through anchorTime_'s start value. A rim dot's place
    // shifts as the player walks, so it says nothing of his speed.
    if (far || since > kVelocityBefore) {
        velocity_ = {};
        anchor_ = position;
        anchorTime_ = now;
    } else if (since >= kVelocityAfter) {
        velocity_ = Flat(position - anchor_) / since;
        anchor_ = position;
        anchorTime_ = now;
    }
    teacher_ = Estimate{position, now, cue, far};
}

}  // namespace app
