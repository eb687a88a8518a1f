/*
 * Runs the quiz screen's life: Show activates the pad, swaps in a subject's panel and freezes
 * scaled time, and Hide undoes this and counts a notebook. The screen is a separate widget that
 * follows the pad object through OnEnable and OnDisable. GetRandomSubject deals from a queue
 * refilled out of the subject list.
 */
#include "game/quiz/YouCanThinkPad.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/CommonCollection.h"
#include "game/foundation/Commons.h"
#include "game/ports/IGlobalSound.h"
#include "game/ports/IGorvo.h"
#include "game/quiz/Subject.h"
#include "game/run/GameplayCore.h"

namespace game {

YouCanThinkPad::~YouCanThinkPad() {
    // The screen sits under the canvas root, not under the pad's object, so it has to be destroyed
    // explicitly.
    if (auto* shown = screen.Get()) shown->Destroy();
}

void YouCanThinkPad::Awake() {
    instance_ = this;
    for (const SubjectPair& pair : subjects)
        if (Subject* subject = pair.Value.Get()) subject->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void YouCanThinkPad::OnEnable() {
    if (auto* shown = screen.Get()) shown->SetActive(true);
}

void YouCanThinkPad::OnDisable() {
    if (auto* shown = screen.Get()) shown->SetActive(false);
}

void YouCanThinkPad::CheckPeers(PeerCheck& check) const {
    check.Require(player, "player");
}

void YouCanThinkPad::Show(Subject& subject) {
    gameObject().SetActive(true);
    Commons::CancelAllTimers(this);
    ShowSubJect(subject);
    engine::Time::SetTimeScale(0);
}

void YouCanThinkPad::Hide() {
    gameObject().SetActive(false);
    // Each call counts a notebook, so call this once per opened pad. Listeners to the count run
    // while time is still stopped.
    GameplayCore::CollectNotebook();
    engine::Time::SetTimeScale(1);
}

YouCanThinkPad::SubjectPair YouCanThinkPad::GetRandomSubject() {
    // The queue holds copies, so reshuffling the list never disturbs a deal under way. The last
    // subject of one deal can come up first in the next.
    if (subjectQueue.empty()) {
        CommonCollection::Shuffle(subjects);
        for (const SubjectPair& pair : subjects) subjectQueue.push(pair);
    }
    // Still empty after the refill means the list itself is empty; front() on an empty queue would
    // be undefined.
    if (subjectQueue.empty()) {
        engine::Log::Error("YouCanThinkPad: no subjects to deal to a notebook");
        return {};
    }
    SubjectPair next = subjectQueue.front();
    subjectQueue.pop();
    return next;
}

void YouCanThinkPad::PlayVerdict(bool allRight) {
    const IGlobalSound* sound = IGlobalSound::Instance();
    engine::AudioSource* source = sound ? sound->Source() : nullptr;
    const IGlobalSound::Clip clip = sound ? (allRight ? sound->GoodJob() : sound->BadJob()) : nullptr;
    if (!source || !clip) {
        engine::Log::Warning("YouCanThinkPad: no sound player to give the quiz's verdict");
        return;
    }
    source->PlayOneShot(clip);
}

engine::Color YouCanThinkPad::DangerColor(float teacherDistance) {
    // Clamped to 0..1: at 20 units t = (20 - 5) / 75 = 0.2, giving red 0.8 and green 0.2.
    const float t =
        teacherDistance < kNearDistance
            ? 0.f
            : (std::min(teacherDistance, kFarDistance) - kNearDistance) / (kFarDistance - kNearDistance);
    return {1 - t, t, 0, 1};
}

void YouCanThinkPad::Update() {
    engine::ui::Image* gauge = distance.Get();
    const IPlayer* reader = player.Get();
    const IGorvo* teacher = IGorvo::Instance();
    if (!gauge || !reader || !teacher) return;
    gauge->SetColor(DangerColor(engine::Vector3::Distance(reader->Position(), teacher->Position())));
}

void YouCanThinkPad::ShowSubJect(Subject& subject) {
    // The old panel goes off first, so showing the same subject again switches it off and back on
    // before Ready.
    if (Subject* shown = currentSubject.Get()) shown->gameObject().SetActive(false);
    currentSubject = &subject;
    subject.gameObject().SetActive(true);
    subject.Ready();
}

}  // namespace game
