/*
 * Turns the game's signals into time-stamped lines on stdout and into the counters and flags that
 * the runner reads to decide when a run is over and to print its summary. Start subscribes the
 * handlers and OnDestroy takes them off again, while Update polls for the player being carried.
 * Several signals only say that something may have changed, so their handlers read the current
 * value from GameplayCore and compare it with the one remembered from last time.
 */
#include "app/headless/RunTimeline.h"

#include "engine/core/Time.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"
#include "game/player/PlayerController.h"
#include "game/run/GameplayCore.h"

namespace app {

using game::SignalHub;

namespace {
// The characters that act on the player, in the order the summary names them.
constexpr const char* kActors[] = {"principal", "playtime", "firstprize", "sweeper", "bully", "bean"};
}  // namespace

// Keep this list and the one in OnDestroy in step: the hub is given `this`, so a handler left on
// it could be called after the component is gone.
void RunTimeline::Start() {
    SignalHub::OnNotebookCollected.AddListener(this, &RunTimeline::OnNotebook);
    SignalHub::OnWrong.AddListener(this, &RunTimeline::OnWrong);
    SignalHub::OnLose.AddListener(this, &RunTimeline::OnLose);
    SignalHub::OnWin.AddListener(this, &RunTimeline::OnWin);
    SignalHub::OnDetentionTimeChange.AddListener(this, &RunTimeline::OnDetention);
    SignalHub::OnPlayerRevive.AddListener(this, &RunTimeline::OnRevive);
    SignalHub::OnCoinChanged.AddListener(this, &RunTimeline::OnCoinChanged);
    SignalHub::OnPlaytimeTimesChange.AddListener(this, &RunTimeline::OnPlaytimeTimesChange);
    SignalHub::OnKabedoned.AddListener(this, &RunTimeline::OnKabedoned);
    SignalHub::OnPlayerGotGumed.AddListener(this, &RunTimeline::OnGumed);
    SignalHub::OnPhoneRing.AddListener(this, &RunTimeline::OnPhoneRing);
}

void RunTimeline::Update() {
    // The sweeper carries the player off like any walker in his way.
    const game::Character* body = game::PlayerController::Player();
    // The lock is seen on every frame it lasts, so only the step from free to locked counts: 90
    // locked frames in a row add one, and a release followed by a new lock adds another. Without a
    // player this reads as free.
    const bool carried = body && body->IsLocked();
    if (carried && !carried_) ActedOnPlayer("sweeper");
    carried_ = carried;
}

void RunTimeline::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &RunTimeline::OnNotebook);
    SignalHub::OnWrong.RemoveListener(this, &RunTimeline::OnWrong);
    SignalHub::OnLose.RemoveListener(this, &RunTimeline::OnLose);
    SignalHub::OnWin.RemoveListener(this, &RunTimeline::OnWin);
    SignalHub::OnDetentionTimeChange.RemoveListener(this, &RunTimeline::OnDetention);
    SignalHub::OnPlayerRevive.RemoveListener(this, &RunTimeline::OnRevive);
    SignalHub::OnCoinChanged.RemoveListener(this, &RunTimeline::OnCoinChanged);
    SignalHub::OnPlaytimeTimesChange.RemoveListener(this, &RunTimeline::OnPlaytimeTimesChange);
    SignalHub::OnKabedoned.RemoveListener(this, &RunTimeline::OnKabedoned);
    SignalHub::OnPlayerGotGumed.RemoveListener(this, &RunTimeline::OnGumed);
    SignalHub::OnPhoneRing.RemoveListener(this, &RunTimeline::OnPhoneRing);
}

void RunTimeline::ActedOnPlayer(const std::string& who) {
    // The map starts a new name at 0. A name that is not in kActors is counted here but does not
    // show in ActedLine.
    ++acted_[who];
}

std::string RunTimeline::ActedLine() const {
    std::string line;
    // Walks kActors and not the map, so the order is fixed and a character that never acted still
    // shows, as 0.
    for (const char* who : kActors) {
        auto it = acted_.find(who);
        line += (line.empty() ? "" : ", ") + std::string(who) + " " +
                std::to_string(it == acted_.end() ? 0 : it->second);
    }
    return line;
}

void RunTimeline::OnPlaytimeTimesChange() {
    const int times = game::GameplayCore::PlaytimeTimes();
    // Only the rise from 0 counts as a new game: the values 0, 1, 2, 0, 1 count two.
    if (times > 0 && lastPlaytimeTimes_ == 0) ActedOnPlayer("playtime");
    lastPlaytimeTimes_ = times;
}

void RunTimeline::OnKabedoned() {
    // The flag is read first, so a signal raised with the flag off adds nothing.
    if (game::GameplayCore::IsKabedoned()) ActedOnPlayer("firstprize");
}

void RunTimeline::OnPhoneRing() {
    // The flag is set again on every run start; only a change is news.
    const bool ringing = game::GameplayCore::IsPhoneRinging();
    if (ringing == phoneRinging_) return;
    phoneRinging_ = ringing;
    Write(ringing ? "the pay phone rings: the head teacher heads home" : "the pay phone stops ringing");
}

void RunTimeline::OnGumed() {
    ActedOnPlayer("bean");
    Write("hit by Bean's gum");
}

void RunTimeline::Note(const std::string& line) {
    // Calling an empty std::function throws, hence the test. The signal handlers call Write
    // directly, so their lines do not go to onNote.
    if (onNote) onNote(line);
    Write(line);
}

void RunTimeline::Write(const std::string& line) {
    char stamp[32];
    // The time is padded to seven characters, so 75.5 prints as "[  75.50 s] " and the lines stay
    // aligned up to 9999.99 s.
    std::snprintf(stamp, sizeof stamp, "[%7.2f s] ", engine::Time::time());
    // Printed, not kept: a run of a day notes tens of thousands of lines.
    std::printf("%s%s\n", stamp, line.c_str());
    // Flushed line by line, so a log sent to a pipe or file is current even if the process is
    // killed.
    std::fflush(stdout);
}

void RunTimeline::OnNotebook() {
    // Clear raises it too, with the count back at 0.
    int count = game::GameplayCore::CollectedNotebookCount();
    if (count <= notebooks) return;
    notebooks = count;
    Write("notebook collected (" + std::to_string(count) + ")");
}

void RunTimeline::OnWrong() {
    wrongAnswers = game::GameplayCore::WrongCount();
    Write("wrong answer (" + std::to_string(wrongAnswers) + " so far)");
}

void RunTimeline::OnLose() {
    // `catches` adds up over the run, while `lost` is only the present state: caught, revived and
    // caught again leaves catches 2, revives 1 and lost true.
    ++catches;
    lost = true;
    Write("caught by the head teacher: the run is lost");
}

void RunTimeline::OnWin() {
    won = true;
    Write("reached the exit: the run is won");
}

void RunTimeline::OnRevive() {
    // With `lost` cleared, RunEnd sets its lost timer back to 0 and the run plays on.
    lost = false;
    ++revives;
    Write("revived");
}

void RunTimeline::OnCoinChanged(int change) {
    // std::to_string writes the minus itself, so only a gain needs its sign added: 5 becomes "+5"
    // and -3 stays "-3".
    Write("coins " + std::string(change > 0 ? "+" : "") + std::to_string(change) + " (now " +
          std::to_string(game::PlayerData::Data().coin) + ")");
}

void RunTimeline::OnDetention() {
    int left = game::GameplayCore::LeftDetentionTime();
    // The remaining time counts down through many values, and only its edges matter: 0, 30, 29 ...
    // 1, 0 counts one detention at 30 and writes its end at the last 0. A further 0 writes
    // nothing.
    if (left > 0 && lastDetention_ == 0) {
        ++detentions;
        ActedOnPlayer("principal");
        Write("sent to detention for " + std::to_string(left) + " s");
    } else if (left == 0 && lastDetention_ > 0) {
        Write("detention over");
    }
    // Stored last, because both tests above need the previous value.
    lastDetention_ = left;
}

}  // namespace app
