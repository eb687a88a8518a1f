/*
 * Plays the game one frame at a time through taps, drags and held keys. BeforeFrame is a ladder of
 * cases, from menus and end screens down to plain walking, and the first case that takes the frame
 * returns, so the order of its steps decides what wins. Below the interruptions it keeps one goal,
 * whose state is goal_, goalPoint_, goalName_ and route_ plus the notebook or item reference.
 * Choosers, Fetch, the phone and GetAway replace that goal, and DropGoal ends it. Goals are
 * compared by RouteCost, so awareness_ is updated before any choice.
 */
#include "app/headless/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/headless/BotBodyMesh.h"
#include "app/headless/BotRefuge.h"
#include "app/headless/BotSenses.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavSystem.h"
#include "game/items/ItemObject.h"
#include "game/quiz/NoteBook.h"
#include "game/quiz/YouCanThinkPad.h"
#include "game/run/GameplayCore.h"
#include "game/world/Door.h"

namespace app {

namespace {
constexpr int kTapFinger = 3;
// Near enough to a notebook to stop walking, turn to it and reach for it: the
// look scan reaches 2 units from the eyes, and the player's body keeps a unit
// clear of the desk the notebook lies on.
constexpr float kOpenDistance = 2.3f;
// A route to the exit ends this near it; the last steps are straight on, as
// the exit only counts within a unit.
constexpr float kExitReach = 1.5f;
constexpr float kFacingDegrees = 4;
// Facing a notebook whose button does not light up: step in a little, and
// in the end leave it for later.
constexpr float kCreepAfterSeconds = 1;
constexpr float kCreepNoCloser = 0.8f;
// Counted from the first frame in reach, so creeping, which starts after 1 second, gets up to 4
// seconds to bring the button up.
constexpr float kGiveUpOpeningSeconds = 5;
constexpr float kPassOverSeconds = 20;
// The first two times bring a sidestep, the third drops the goal.
constexpr int kStuckTimesBeforeGivingUp = 3;
constexpr float kSidestepSeconds = 0.5f;
constexpr float kGoalSearchSeconds = 1;
// While he hunts, goals and routes are weighed again this often.
constexpr float kReconsiderSeconds = 1;
// A new goal must be this much cheaper than the one followed, so the bot
// does not swing between two of a kind.
constexpr float kSwitchMargin = 0.85f;
// Hidden, the bot waits while he keeps his distance and does not come its
// way, no longer than the cap; unheard this long, he is far off.
constexpr float kHideNearest = 30;
constexpr float kHideClosing = 0.5f;
constexpr float kHideCapSeconds = 8;
constexpr float kUnheardSeconds = 4;
constexpr float kTeacherNoteSeconds = 10;
// While he hunts, a door among the next waypoints gets a spray from this
// near (the look scan reaches 2 units from the eyes), once in a while.
constexpr size_t kSprayLookAhead = 3;
constexpr float kSprayWithin = 1.8f;
constexpr float kSprayAgainSeconds = 30;
// Before he hunts, an item the bot has a use for lying no farther off than
// this is worth fetching.
constexpr float kItemDetour = 60;
constexpr game::ItemIdentity kUseful[] = {game::ItemIdentity::Coin, game::ItemIdentity::Spray,
                                          game::ItemIdentity::Soda, game::ItemIdentity::AlarmClock};
// A thumb does not flick the run toggle twice in a second.
constexpr float kToggleSeconds = 1;
// The notebook's spot in the school, by its id in the level.
const std::string& NameOf(const game::NoteBook& notebook) {
    return notebook.gameObject().name();
}

// The buffer holds 199 characters and the terminator; a longer line is cut off there. Strings must
// be passed as char pointers, as the arguments go straight to snprintf.
std::string Format(const char* format, auto... args) {
    char line[200];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}
}  // namespace

// Members are built in the order the header declares them, so screen_, look_, random_ and
// awareness_ have to stand there before the helpers that are handed them.
AutoplayBot::AutoplayBot(engine::Engine& engine, const game::GameContent& content, RunTimeline& timeline,
                         uint32_t seed, float accuracy, BotMenuPlan menuPlan)
    : engine_(engine),
      timeline_(timeline),
      random_(seed),
      screen_(engine),
      look_(screen_),
      quiz_(screen_, timeline, random_, accuracy),
      menu_(engine, screen_, timeline, menuPlan),
      radar_(screen_, timeline, menuPlan.useRadar),
      awareness_(content),
      evasion_(awareness_),
      items_(screen_, look_, timeline),
      endScreens_(screen_, timeline),
      held_(screen_, timeline),
      bully_(screen_, look_) {
    std::string error;
    bodyMesh_ = BotBodyMesh::Load(content, error);
    if (!bodyMesh_)
        Note("no walk surface for the player's body (" + error + "): planning on the characters' mesh");
}

// May be null when the bot has no mesh of its own and the scene has none either. The planning
// methods dereference the result unchecked and rely on ReadyToPlay having tested it in the same
// frame.
engine::NavMesh* AutoplayBot::Mesh() const {
    return bodyMesh_ ? bodyMesh_.get() : engine::NavSystem::Of(engine_).mesh();
}

void AutoplayBot::BeforeFrame() {
    // The menu and advertisements come before the run and over it.
    if (menu_.Act()) {
        Idle();
        return;
    }
    menu_.LookAtInventory();
    if (game::GameplayCore::IsWin() || game::GameplayCore::IsLose()) {
        Idle();
        if (!endNoted_) Note(Format("the run is over after %d notebooks opened", opened_));
        endNoted_ = true;
        endScreens_.Watch();
        return;
    }
    if (endNoted_) endScreens_.Reset();
    endNoted_ = false;
    if (!ReadyToPlay()) return;
    const engine::Vector3 position = *BotSenses::PlayerPosition();
    const float now = engine::Time::time();
    awareness_.Update(now);
    NoteWrongAnswers(position, now);
    NoteTeacher(now);
    radar_.Act(BotSenses::TeacherIsHunting());

    game::YouCanThinkPad* pad = game::YouCanThinkPad::Instance();
    if (pad && pad->IsShown()) {
        Idle();
        quiz_.Play(*pad);
        wasAtPad_ = true;
        return;
    }
    if (wasAtPad_) {
        // The world stood still while the pad was open: the walk starts afresh.
        wasAtPad_ = false;
        DropGoal();
        stuck_.Reset(position, now);
    }
    if (game::GameplayCore::IsInDetentionTime()) {
        // Only the keys are let go here, not the look finger as Idle would, and items_ still gets
        // its turn.
        HoldKeys(false);
        if (!wasInDetention_) Note("in detention: waiting it out");
        wasInDetention_ = true;
        DropGoal();
        items_.InDetention(position, now);
        return;
    }
    wasInDetention_ = false;
    // Timed by the unscaled clock, unlike the rest of the frame, so it does not stop or slow with
    // the game's time scale.
    if (held_.Play(engine::Time::unscaledTime())) {
        Idle();
        DropGoal();
        return;
    }
    // While carried, the goal is kept, and once dropped a new route is planned to it from the
    // landing spot. Leaving the switch then lets the bot act in the same frame.
    switch (swept_.Update()) {
        case BotSwept::State::Carried:
            Idle();
            return;
        case BotSwept::State::JustDropped:
            Note(Format("carried off and dropped at (%.1f, %.1f): planning again", position.x, position.z));
            stuck_.Reset(position, now);
            Replan(position);
            break;
        case BotSwept::State::Free:
            break;
    }
    // A sidestep set by OnStuck holds one side key until its time is up. Only then is the route
    // planned anew, from where the step ended.
    if (sidestep_ != Side::None) {
        if (now < sidestepUntil_) {
            HoldKeys(false, sidestep_);
            return;
        }
        sidestep_ = Side::None;
        stuck_.Reset(position, now);
        Replan(position);
    }
    if (items_.Act(position, awareness_, evasion_, now)) {
        HoldKeys(false);
        stuck_.Reset(position, now);  // standing to use an item
        return;
    }
    ConsiderThePhone(position, now);
    // May put a refuge in place of the goal. The result is not needed, as everything below reads
    // goal_ and route_ afresh.
    GetAway(position, now);
    if (goal_ == Goal::Refuge && route_.Finished()) {
        Hide(position, now);
        return;
    }
    // The notebook or item may have been taken or switched off since it was chosen. Dropping it
    // here lets a new goal be chosen in this same frame, if the search interval allows.
    if (!GoalStillThere()) DropGoal();
    if (goal_ == Goal::None)
        ChooseGoal(position, now);
    else
        Reconsider(position, now);
    if (goal_ == Goal::None) {
        Idle();
        return;
    }
    // Needs a settled goal, as it looks along the route. On false the route or even the goal may
    // have changed, so the arrival checks come after it.
    if (DealWithTheBully(position, now)) return;
    // A finished route counts as arrival even from farther off, so the bot does not stand still
    // where the mesh ends short of the notebook.
    if (goal_ == Goal::Notebook &&
        (BotRoute::FlatDistance(position, goalPoint_) < kOpenDistance || route_.Finished())) {
        OpenNotebook(position, now);
        return;
    }
    if (goal_ == Goal::Phone &&
        (BotRoute::FlatDistance(position, goalPoint_) < BotPhone::kReach || route_.Finished())) {
        RingThePhone(position, now);
        return;
    }
    if (SprayTheDoorAhead(position, now)) return;
    // The route ends on the walk surface nearest the exit; the last step is straight on.
    WalkTo(position, route_.Finished() ? goalPoint_ : route_.Steer(position), now);
}

// True only when the player, the look panel, the interact button and a mesh are all there; the
// rest of the frame relies on it. The first time, it also sets up the look finger.
bool AutoplayBot::ReadyToPlay() {
    engine::ui::Widget* lookPanel = BotSenses::LookPanel();
    if (!BotSenses::PlayerPosition() || !lookPanel || !BotSenses::InteractButton() || !Mesh()) {
        if (!waitingNoted_) Note("waiting for the player, the HUD and the navigation mesh");
        waitingNoted_ = true;
        return false;
    }
    if (!look_.started()) {
        // A thumb's resting place on the look-around area, clear of the buttons.
        const engine::Vector2 size = screen_.Size();
        engine::Vector2 anchor = BotTouchScreen::CentreOf(*lookPanel);
        for (engine::Vector2 share :
             {engine::Vector2{0.5f, 0.55f}, {0.5f, 0.7f}, {0.4f, 0.6f}, {0.6f, 0.4f}}) {
            const engine::Vector2 point{size.x * share.x, size.y * share.y};
            // The first share of the screen where a touch would hit the look panel wins: on a 1280
            // by 720 screen the first try is (640, 396). If none of the four hits it, the panel's
            // centre stands.
            if (screen_.WidgetAt(point) == lookPanel) {
                anchor = point;
                break;
            }
        }
        look_.Start(BotSenses::ViewYaw(), *lookPanel, anchor);
        const engine::Vector3 at = *BotSenses::PlayerPosition();
        Note(Format("playing from (%.1f, %.1f), looking %.0f degrees", at.x, at.z, BotSenses::ViewYaw()));
    }
    return true;
}

void AutoplayBot::Idle() {
    HoldKeys(false);
    look_.Release();
}

// Sets all four keys on each call, so a key that is not asked for is let go. HoldKeys(false)
// therefore stops the player.
void AutoplayBot::HoldKeys(bool forward, Side side, bool back) {
    engine::InputFeed& keys = engine_.inputFeed();
    keys.Apply(engine::InputEvent::KeyChange(engine::Key::W, forward));
    keys.Apply(engine::InputEvent::KeyChange(engine::Key::S, back));
    keys.Apply(engine::InputEvent::KeyChange(engine::Key::A, side == Side::Left));
    keys.Apply(engine::InputEvent::KeyChange(engine::Key::D, side == Side::Right));
}

// The angle is rounded to the nearest 45 degrees: 20 gives 0, W alone; 50 gives 1, W and D; 100
// gives 2, D alone; 150 gives 3, S and D; 180 gives 4, S alone. Negative angles mirror this with
// A.
void AutoplayBot::Move(float relativeYaw) {
    // Eight ways: ahead, ahead and right, right, ... a key or two each.
    const long way = std::lround(relativeYaw / 45);
    const Side side = way > 0 && way < 4 ? Side::Right : way < 0 && way > -4 ? Side::Left : Side::None;
    HoldKeys(std::abs(way) <= 1, side, std::abs(way) >= 3);
}

void AutoplayBot::ChooseGoal(engine::Vector3 position, float now) {
    // Limits the search, which plans a route per candidate, to once a second while there is no
    // goal.
    if (now < nextGoalSearch_) return;
    nextGoalSearch_ = now + kGoalSearchSeconds;
    stuckCount_ = 0;
    // Once the exit is open, items and notebooks are no longer considered. Before that, a useful
    // item nearby goes ahead of a notebook.
    const bool found = BotSenses::ExitIsOpen() ? ChooseExit(position)
                                               : FetchSomethingUseful(position) || ChooseNotebook(position);
    if (found) stuck_.Reset(position, now);
}

// A costBelow of 0 means no limit. The goal's fields are not written until the choice is certain,
// so a false return leaves goalPoint_ as it was, which Reconsider depends on.
bool AutoplayBot::ChooseNotebook(engine::Vector3 position, float costBelow) {
    const float now = engine::Time::time();
    game::NoteBook* best = nullptr;
    std::vector<engine::Vector3> bestRoute;
    for (game::NoteBook* notebook : BotSenses::NotebooksInPlay(engine_)) {
        auto passed = passedOver_.find(notebook);
        if (passed != passedOver_.end() && passed->second > now) continue;
        auto route = BotRoute::Find(*Mesh(), position, notebook->transform().position(), kOpenDistance);
        if (route && (!best || RouteCost(*route) < RouteCost(bestRoute))) {
            best = notebook;
            bestRoute = std::move(*route);
        }
    }
    if (best && costBelow > 0 && RouteCost(bestRoute) >= costBelow) return false;
    if (!best) {
        if (!nothingToDoNoted_) Note("no notebook in play that can be reached: waiting");
        nothingToDoNoted_ = true;
        return false;
    }
    nothingToDoNoted_ = false;
    goal_ = Goal::Notebook;
    notebook_ = best;
    goalPoint_ = best->transform().position();
    goalName_ = NameOf(*best);
    Note(Format("heading for notebook %s, %.0f m away along the halls", goalName_.c_str(),
                BotRoute::Length(bestRoute)));
    route_.Follow(std::move(bestRoute));
    return true;
}

bool AutoplayBot::ChooseExit(engine::Vector3 position, float costBelow) {
    std::optional<engine::Vector3> best;
    std::vector<engine::Vector3> bestRoute;
    for (engine::Vector3 exit : BotSenses::Exits(engine_)) {
        auto route = BotRoute::Find(*Mesh(), position, exit, kExitReach);
        if (route && (!best || RouteCost(*route) < RouteCost(bestRoute))) {
            best = exit;
            bestRoute = std::move(*route);
        }
    }
    if (best && costBelow > 0 && RouteCost(bestRoute) >= costBelow) return false;
    if (!best) {
        if (!nothingToDoNoted_) Note("every notebook is in but no exit can be reached: waiting");
        nothingToDoNoted_ = true;
        return false;
    }
    nothingToDoNoted_ = false;
    goal_ = Goal::Exit;
    goalPoint_ = *best;
    goalName_ = "exit";
    Note(Format("every notebook is in: heading for the exit at (%.1f, %.1f), %.0f m away", best->x, best->z,
                BotRoute::Length(bestRoute)));
    route_.Follow(std::move(bestRoute));
    return true;
}

bool AutoplayBot::GoalStillThere() const {
    if (goal_ == Goal::Item) {
        const game::ItemObject* item = item_.Get();
        return item && item->isActiveAndEnabled();
    }
    if (goal_ != Goal::Notebook) return true;
    const game::NoteBook* notebook = notebook_.Get();
    return notebook && notebook->isActiveAndEnabled();
}

float AutoplayBot::GoalReach() const {
    switch (goal_) {
        case Goal::Exit:
            return kExitReach;
        case Goal::Item:
            return BotBully::kFetchReach;
        case Goal::Phone:
            return BotPhone::kReach;
        default:
            return kOpenDistance;
    }
}

// goalPoint_ and goalName_ keep their old values, and Reconsider counts on goalPoint_ doing so.
// The passed-over list and the stuck count are left alone as well.
void AutoplayBot::DropGoal() {
    goal_ = Goal::None;
    notebook_.Reset();
    item_.Reset();
    route_.Clear();
    openingSince_ = -1;
}

void AutoplayBot::WalkTo(engine::Vector3 position, engine::Vector3 point, float now) {
    openingSince_ = -1;
    KeepPace(position, now);
    const float wanted = BotSenses::YawTowards(position, point);
    const float view = BotSenses::ViewYaw();
    look_.TurnTowards(wanted, view, now);
    Move(engine::Mathf::DeltaAngle(view, wanted));
    if (stuck_.IsStuck(position, now)) OnStuck(position, now);
}

// Called each frame the bot is in reach, until it taps the button, gives up or loses the goal. It
// turns to the notebook, creeps in if the button stays dark, and taps as soon as the button can be
// pressed.
void AutoplayBot::OpenNotebook(engine::Vector3 position, float now) {
    game::NoteBook* notebook = notebook_.Get();
    if (!notebook) return;
    if (openingSince_ < 0) openingSince_ = now;
    const float wanted = BotSenses::YawTowards(position, goalPoint_);
    const float view = BotSenses::ViewYaw();
    look_.TurnTowards(wanted, view, now);
    const bool facing = std::fabs(engine::Mathf::DeltaAngle(view, wanted)) < kFacingDegrees;
    const float waited = now - openingSince_;
    const bool creep = facing && waited > kCreepAfterSeconds &&
                       BotRoute::FlatDistance(position, goalPoint_) > kCreepNoCloser;
    HoldKeys(creep);

    engine::ui::Button* interact = BotSenses::InteractButton();
    // Facing is asked for as well as a live button, so a button that lights up while the view is
    // still turning is left alone.
    if (facing && interact && interact->IsInteractable() && screen_.CanReach(*interact)) {
        HoldKeys(false);
        look_.Release();
        Note(Format("opening notebook %s", goalName_.c_str()));
        quiz_.Reset();
        screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*interact));
        ++opened_;
        // The goal ends at the tap, without waiting for the pad. If nothing opens, a notebook
        // still in play can be chosen again.
        DropGoal();
        return;
    }
    if (waited > kGiveUpOpeningSeconds) {
        Note(Format("cannot reach notebook %s from (%.1f, %.1f): leaving it for later", goalName_.c_str(),
                    position.x, position.z));
        // Left out of the search for 20 seconds: given up at time 100, it can be chosen again from
        // 120.
        passedOver_[notebook] = now + kPassOverSeconds;
        DropGoal();
    }
}

void AutoplayBot::OnStuck(engine::Vector3 position, float now) {
    // The count goes on across sidesteps and new routes, and is set back only in ChooseGoal.
    if (++stuckCount_ >= kStuckTimesBeforeGivingUp) {
        Note(Format("stuck again at (%.1f, %.1f): trying another goal", position.x, position.z));
        // Only a notebook goal has notebook_ set, so other goals are dropped without being barred.
        if (const game::NoteBook* notebook = notebook_.Get()) passedOver_[notebook] = now + kPassOverSeconds;
        DropGoal();
        return;
    }
    sidestep_ = std::uniform_int_distribution<int>(0, 1)(random_) ? Side::Left : Side::Right;
    sidestepUntil_ = now + kSidestepSeconds;
    Note(Format("no headway at (%.1f, %.1f): stepping %s and planning again", position.x, position.z,
                sidestep_ == Side::Left ? "left" : "right"));
}

void AutoplayBot::Replan(engine::Vector3 position) {
    if (goal_ == Goal::None) return;
    auto route = BotRoute::Find(*Mesh(), position, goalPoint_, GoalReach());
    if (route)
        route_.Follow(std::move(*route));
    else
        DropGoal();
}

// Going round him and fetching an item return false with a new route in place, so the bot sets off
// along it in the same frame.
bool AutoplayBot::DealWithTheBully(engine::Vector3 position, float now) {
    const BotBully::Step step = bully_.Handle(position, route_.Ahead(BotBully::kLookAhead), now);
    if (step != BotBully::Step::Clear && !bullyMet_) timeline_.ActedOnPlayer("bully");
    bullyMet_ = step != BotBully::Step::Clear;
    switch (step) {
        case BotBully::Step::Clear:
            givingNoted_ = false;
            return false;
        case BotBully::Step::Giving:
            if (!givingNoted_)
                Note(Format("the bully blocks the way to %s: giving him something", goalName_.c_str()));
            givingNoted_ = true;
            HoldKeys(false);
            stuck_.Reset(position, now);  // standing to hand something over
            return true;
        case BotBully::Step::NothingToGive:
            break;
    }
    // Points into goalName_, so it must not be used after Fetch has given the goal a new name.
    const char* goal = goalName_.c_str();
    if (auto around = bully_.RouteAround(*Mesh(), position, goalPoint_, GoalReach())) {
        Note(
            Format("the bully blocks the way to %s and there is nothing to give him: going round him", goal));
        route_.Follow(std::move(*around));
        return false;
    }
    // Getting away, there is no time to fetch anything: another refuge will do.
    if (goal_ != Goal::Item && goal_ != Goal::Refuge)
        if (auto fetch = bully_.ItemToFetch(*Mesh(), position)) {
            Note(Format("the bully blocks every way to %s: fetching something to give him", goal));
            Fetch(std::move(*fetch), "an item for the bully");
            return false;
        }
    Note(
        Format("the bully blocks every way to %s and there is nothing to give him: going another way", goal));
    // Must come before DropGoal, which clears notebook_.
    if (const game::NoteBook* notebook = notebook_.Get()) passedOver_[notebook] = now + kPassOverSeconds;
    DropGoal();
    Idle();
    return true;
}

void AutoplayBot::Fetch(BotBully::Fetch fetch, const std::string& name) {
    DropGoal();
    goal_ = Goal::Item;
    item_ = fetch.item;
    goalPoint_ = fetch.item->transform().position();
    goalName_ = name;
    route_.Follow(std::move(fetch.route));
}

bool AutoplayBot::FetchSomethingUseful(engine::Vector3 position) {
    if (BotSenses::TeacherIsHunting()) return false;
    // The filter takes only the listed kinds, and of those only what is not in hand already. The
    // distance limit below is on plain length, not cost.
    auto fetch = bully_.ItemToFetch(*Mesh(), position, [](game::ItemIdentity kind) {
        return std::find(std::begin(kUseful), std::end(kUseful), kind) != std::end(kUseful) &&
               BotSenses::HeldCount(kind) == 0;
    });
    if (!fetch || BotRoute::Length(fetch->route) > kItemDetour) return false;
    const std::string name = fetch->item->Item()->itemName;
    Note(Format("%s lying %.0f m away: picking it up while he waits", name.c_str(),
                BotRoute::Length(fetch->route)));
    Fetch(std::move(*fetch), name);
    return true;
}

void AutoplayBot::ConsiderThePhone(engine::Vector3 position, float now) {
    if (now < nextPhoneCheckAt_ || items_.busy()) return;
    // Asked again each second even when already on the way, so the route is renewed or the trip
    // called off as things change.
    nextPhoneCheckAt_ = now + kReconsiderSeconds;
    auto way = phone_.WayToRing(
        engine_, *Mesh(), position, evasion_,
        [this](const std::vector<engine::Vector3>& route) { return RouteCost(route); }, now);
    if (!way) {
        if (goal_ == Goal::Phone) {
            Note("the way to the pay phone is no longer safe: leaving it");
            DropGoal();
        }
        return;
    }
    if (goal_ != Goal::Phone)
        Note(Format("the head teacher hunts and a coin is in hand: off to ring the pay phone, %.0f m away",
                    BotRoute::Length(way->route)));
    // Whatever goal was followed gives way to the phone, a refuge too, and GetAway leaves a phone
    // goal alone.
    DropGoal();
    goal_ = Goal::Phone;
    goalPoint_ = way->phone;
    goalName_ = "the pay phone";
    route_.Follow(std::move(way->route));
    stuck_.Reset(position, now);
}

bool AutoplayBot::SprayTheDoorAhead(engine::Vector3 position, float now) {
    if (!BotSenses::TeacherIsHunting() || items_.busy() ||
        BotSenses::HeldCount(game::ItemIdentity::Spray) == 0)
        return false;
    const game::Door* door = evasion_.LoudDoorAlong(route_.Ahead(kSprayLookAhead));
    if (!door) return false;
    const engine::Vector3 at = door->transform().position();
    auto tried = sprayTried_.find(door);
    if (BotRoute::FlatDistance(position, at) > kSprayWithin ||
        (tried != sprayTried_.end() && now < tried->second))
        return false;
    // Set before the spray is used, whether or not it works, so a failed try does not hold the bot
    // at the door frame after frame.
    sprayTried_[door] = now + kSprayAgainSeconds;
    HoldKeys(false);
    items_.UseOn(game::ItemIdentity::Spray, at, "a door ahead with the head teacher about: spraying it first",
                 now);
    return true;
}

void AutoplayBot::RingThePhone(engine::Vector3 position, float now) {
    HoldKeys(false);
    items_.UseOn(game::ItemIdentity::Coin, goalPoint_, "at the pay phone: a coin in it, to call him home",
                 now);
    phone_.NoteRung(now);
    DropGoal();
    stuck_.Reset(position, now);
}

float AutoplayBot::RouteCost(const std::vector<engine::Vector3>& route) {
    return evasion_.RouteCost(route, engine::Time::time()) + bully_.RouteCost(route);
}

void AutoplayBot::KeepPace(engine::Vector3 position, float now) {
    engine::ui::Toggle* run = BotSenses::RunToggle();
    if (!run) return;
    const bool wanted = evasion_.ShouldRun(position, run->isOn(), now);
    // A tap flips the toggle, so it is made only when the state differs from the wanted one, and
    // not again within a second, which gives the first tap time to show.
    if (run->isOn() == wanted || !run->IsInteractable() || now < nextToggleAt_) return;
    screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*run));
    nextToggleAt_ = now + kToggleSeconds;
    if (run->isOn()) Note("the head teacher is close: running");
}

void AutoplayBot::NoteTeacher(float now) {
    if (now < nextTeacherNote_) return;
    nextTeacherNote_ = now + kTeacherNoteSeconds;
    const std::optional<BotAwareness::Estimate>& teacher = awareness_.teacher();
    const std::optional<engine::Vector3> position = BotSenses::PlayerPosition();
    if (!teacher || !position) return;
    // Indexed by the cue's number, so the words must stay in the order of the cue's enum values.
    static constexpr const char* kCues[] = {"seen", "heard", "on the radar"};
    Note(Format("the head teacher was %s %.0f s ago, %s%.0f m away (%s)",
                kCues[static_cast<int>(teacher->cue)], now - teacher->time, teacher->far ? "at least " : "",
                BotRoute::FlatDistance(*position, teacher->position),
                BotSenses::TeacherIsHunting() ? "hunting" : "waiting"));
}

void AutoplayBot::NoteWrongAnswers(engine::Vector3 position, float now) {
    const int wrong = game::GameplayCore::WrongCount();
    // The count seen follows the real one down as well: when it goes 2, 0, 1, the last step is
    // noted as a new wrong answer.
    if (wrong > wrongAnswersSeen_) evasion_.NoteWrongAnswer(position, now);
    wrongAnswersSeen_ = wrong;
    if (wrong == 0 || doorsKnown_) return;
    // Where the doors stand is plain to see; he hears every one the player opens.
    std::vector<engine::Ref<game::Door>> doors;
    for (game::Door* door : engine_.FindObjectsOfType<game::Door>()) doors.emplace_back(door);
    evasion_.SetDoors(std::move(doors));
    doorsKnown_ = true;
}

void AutoplayBot::Reconsider(engine::Vector3 position, float now) {
    if (!BotSenses::TeacherIsHunting() || now < nextReconsiderAt_ || goal_ == Goal::Refuge ||
        goal_ == Goal::Item || goal_ == Goal::Phone)
        return;
    // Reaching for the notebook already: nothing to weigh.
    if (BotRoute::FlatDistance(position, goalPoint_) < 2 * kOpenDistance) return;
    nextReconsiderAt_ = now + kReconsiderSeconds;
    auto current = BotRoute::Find(*Mesh(), position, goalPoint_, GoalReach());
    // With no route left the present goal costs 1e9, so a goal that can be reached at an ordinary
    // cost replaces it.
    const float currentCost = current ? RouteCost(*current) : 1e9f;
    const Goal goal = goal_;
    const engine::Ref<game::NoteBook> notebook = notebook_;
    const std::string name = goalName_;
    // The cheapest goal as things stand; kept only when clearly cheaper.
    DropGoal();
    // A present cost of 100 gives a limit of 85, so another goal at 90 is turned down. The same
    // goal by the same route is turned down too, and put back below.
    const float below = currentCost * kSwitchMargin;
    const bool found = goal == Goal::Exit ? ChooseExit(position, below) : ChooseNotebook(position, below);
    if (found) return;
    // goalPoint_ needs no restoring, as neither DropGoal nor a failed choice changes it. A freshly
    // planned route is followed even though the goal stays.
    goal_ = goal;
    notebook_ = notebook;
    goalName_ = name;
    if (current) route_.Follow(std::move(*current));
}

// With anyway, the danger test, the phone's precedence and the one-second wait are all skipped,
// for when hiding has just failed.
bool AutoplayBot::GetAway(engine::Vector3 position, float now, bool anyway) {
    if (!anyway && (goal_ == Goal::Phone || !evasion_.InDanger(position, now))) return false;
    // At the refuge, hiding decides.
    if (!anyway && ((goal_ == Goal::Refuge && route_.Finished()) || now < nextGetAwayAt_)) return false;
    const std::optional<engine::Vector3> threat = evasion_.Threat(now);
    if (!threat) return false;
    nextGetAwayAt_ = now + kReconsiderSeconds;
    auto spot =
        BotRefuge::Choose(*Mesh(), position, *threat,
                          [this](const std::vector<engine::Vector3>& route) { return RouteCost(route); });
    // The old goal is dropped only once a spot is found, so a failure leaves the bot on its
    // present way.
    if (!spot) return false;
    if (goal_ != Goal::Refuge)
        Note(Format("the head teacher may be %.0f m away: getting away to (%.1f, %.1f)%s",
                    *evasion_.NearestHeMayBe(position, now), spot->point.x, spot->point.z,
                    spot->hidden ? ", out of his sight" : ""));
    DropGoal();
    goal_ = Goal::Refuge;
    goalPoint_ = spot->point;
    goalName_ = "a refuge";
    hidingSince_ = -1;
    route_.Follow(std::move(spot->route));
    stuck_.Reset(position, now);
    return true;
}

void AutoplayBot::Hide(engine::Vector3 position, float now) {
    HoldKeys(false);
    const std::optional<engine::Vector3> threat = evasion_.Threat(now);
    const std::optional<float> age = awareness_.TeacherAge(now);
    // The order matters: threat is tested first, and what follows dereferences it.
    const bool safe = threat && !awareness_.SeesTeacher() && !BotRefuge::SeenFrom(*threat, position) &&
                      *evasion_.NearestHeMayBe(position, now) > kHideNearest &&
                      evasion_.ClosingSpeed(position, now) < kHideClosing;
    // No word of him at all, or none for over 4 seconds, counts as gone even when the spot itself
    // does not pass as safe.
    const bool gone = !age || *age > kUnheardSeconds;
    if (hidingSince_ < 0) hidingSince_ = now;
    if (safe && !gone && now - hidingSince_ <= kHideCapSeconds) {
        // Equal only in the frame the hiding began, so the note is written once.
        if (hidingSince_ == now) Note("out of his sight: hiding while he keeps away");
        // Watching his way, to see him coming.
        look_.TurnTowards(BotSenses::YawTowards(position, *threat), BotSenses::ViewYaw(), now);
        return;
    }
    // Also reached when still safe after the 8-second cap, so the bot does not hide forever.
    if (safe || gone) {
        Note("the head teacher keeps away: going on");
    } else {
        Note("the head teacher comes this way: on to another refuge");
        // When no other refuge will do, the goal is dropped below, so that a later frame chooses a
        // new one.
        if (GetAway(position, now, true)) return;
    }
    DropGoal();
    stuck_.Reset(position, now);
}

}  // namespace app
