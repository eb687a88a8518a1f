#pragma once
// The think pad: the screen a notebook opens. It stops the world (time scale
// 0), shows one subject panel, and shows how close the head teacher is on the
// danger gauge (until both the head teacher and the player are in the scene
// the gauge keeps its colour). The subject closes it after its third answer; closing counts
// the notebook and lets the world run again.
//
// It also deals the subjects to the notebooks: each notebook takes the next
// one of a shuffled deal when it starts, and a fresh shuffle follows once the
// deal is used up, so every run of as many notebooks as there are subjects
// meets each subject once.
#include <queue>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/ports/IPlayer.h"

namespace game {

class Subject;

class YouCanThinkPad : public engine::Component, public INeedsPeers {
  public:
    // Key: the look a notebook with that subject puts on; Value: the subject's panel.
    using SubjectPair = ValueKeyPair<engine::Prefab, engine::Ref<Subject>>;

    static constexpr float kNearDistance = 5;  // pure red up to here
    static constexpr float kFarDistance = 80;  // pure green from here

    ~YouCanThinkPad() override;

    engine::ui::WidgetRef<engine::ui::Image> distance;  // the danger gauge
    std::vector<SubjectPair> subjects;
    std::queue<SubjectPair> subjectQueue;
    engine::Ref<Subject> currentSubject;
    // The pad's screen, shown while the pad's object is active.
    engine::ui::WidgetRef<engine::ui::Widget> screen;
    // Whose distance from the head teacher the gauge shows.
    Peer<IPlayer> player;

    static YouCanThinkPad* Instance() { return instance_.Get(); }

    // Opens the pad with `subject`'s panel and stops the world.
    void Show(Subject& subject);
    // Closes the pad, counts the notebook and lets the world run again.
    void Hide();
    // The next pair of the deal; a default pair (no subject) when the pad lists none.
    SubjectPair GetRandomSubject();
    // Praise after three right answers, a scolding otherwise, through the
    // scene's shared sound player (which stays on when the pad closes).
    static void PlayVerdict(bool allRight);
    bool IsShown() const { return gameObject().activeInHierarchy(); }

    // Red near the teacher, green far away, in between on a straight line.
    static engine::Color DangerColor(float teacherDistance);

    void CheckPeers(PeerCheck& check) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowSubJect(Subject& subject);

    static inline engine::Ref<YouCanThinkPad> instance_;
};

}  // namespace game
