/*
 * Gives a notebook in the school a random subject and look, opens its quiz when it is used, and
 * hides it while something blocks the line to the player. Start stores the subject that Interact
 * later shows. Depending on the game mode, a used notebook is destroyed or switched off until a
 * timer on the run brings it back.
 */
#include "game/quiz/NoteBook.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/Commons.h"
#include "game/quiz/Subject.h"
#include "game/quiz/YouCanThinkPad.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"

namespace game {

void NoteBook::Start() {
    // Collected before the look is added under container, so the look itself is not in the list
    // that SetState switches.
    for (engine::Transform* child : transform().children()) children.emplace_back(&child->gameObject());
    YouCanThinkPad* pad = YouCanThinkPad::Instance();
    if (!pad) {
        engine::Log::Error("NoteBook " + gameObject().name() + ": no think pad to take a subject from");
        return;
    }
    const YouCanThinkPad::SubjectPair pair = pad->GetRandomSubject();
    engine::GameObject* look = container.Get();
    if (look && pair.Key.build) engine::Instantiate(pair.Key, &look->transform());
    subject = pair.Value;
}

void NoteBook::Interact(IItemInteractor*) const {
    Interact();
}

void NoteBook::Interact() const {
    YouCanThinkPad* pad = YouCanThinkPad::Instance();
    Subject* quiz = subject.Get();
    // Two presses in one frame must not open a notebook that is already on its way out.
    if (!pad || !quiz || gameObject().IsDestroyRequested() || !gameObject().activeInHierarchy()) return;
    pad->Show(*quiz);
    // Outside mode 1 a notebook can be used once; in mode 1 it returns after a random delay.
    if (GameplayCore::GameMode != 1) {
        engine::Destroy(&gameObject());
        return;
    }
    gameObject().SetActive(false);
    // The notebook is off now, so its own timers would never run; the run keeps the clock.
    GameplayCore* core = GameplayCore::Instance();
    if (!core) {
        engine::Log::Error("NoteBook " + gameObject().name() + ": no run to bring the notebook back");
        return;
    }
    const int delay = engine::Random::Range(kMinReturnSeconds, kMaxReturnSeconds);
    // The notebook may be gone when the timer fires, so the callback holds a Ref and tests it
    // instead of capturing this.
    const engine::Ref<engine::GameObject> self(&gameObject());
    Commons::SetTimeout(
        core,
        [self] {
            if (engine::GameObject* notebook = self.Get()) notebook->SetActive(true);
        },
        static_cast<float>(delay));
}

bool NoteBook::NotConflicWith(const Item*) const {
    return true;
}

void NoteBook::SetState(bool visible) {
    if (visible == isVisibled) return;
    isVisibled = visible;
    // Only the children are switched. The notebook's own object stays active, so FixedUpdate goes
    // on running and can show them again.
    for (const auto& child : children)
        if (engine::GameObject* object = child.Get()) object->SetActive(visible);
}

void NoteBook::CheckPeers(PeerCheck& check) const {
    check.Require(player, "player");
    check.Require(world, "world queries");
}

void NoteBook::FixedUpdate() {
    const IPlayer* reader = player.Get();
    const IWorldQueries* walls = world.Get();
    GlobalData* data = GlobalData::Instance();
    if (!reader || !walls || !data) return;  // nothing to test the line with: the notebook stays as it is
    const engine::Vector3 from = transform().position();
    const engine::Vector3 toPlayer = reader->Position() - from;
    const float length = toPlayer.Magnitude();
    // The length test avoids dividing by zero when the player stands exactly on the notebook,
    // which counts as in sight. The ray stops at the player: with the player 5 away, a wall at 7
    // does not hide the notebook.
    const bool blocked =
        length > 0 && walls->RaycastPoint(from, toPlayer / length, length, data->blockSightLayer).has_value();
    SetState(!blocked);
}

}  // namespace game
