#pragma once
// The state of one run of the game scene: mode, notebooks, wrong answers,
// loss, revive and win, and the timed states (detention, jump-rope, phone,
// pinned). Nearly all of it is static, so it outlives the scene; Clear resets
// it. The component starts the run once the configuration and the HUD are
// there, switches on a random part of the optional scene objects, applies the
// sound settings and answers scene questions (rooms, patrol nodes).
//
// The run's inventory lives in the items' layer (Inventory); the run empties
// it with the rest of its state and has it place the run's items.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/FakeMap.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/items/Item.h"
#include "game/ports/IHud.h"
#include "game/run/Room.h"

namespace game {

class PatrolNode;

class GameplayCore : public engine::Component, public INeedsPeers {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Scene fields, set by the scene builder.
    std::vector<ValueKeyPair<const Item*, float>> itemListDefine;  // items to place and their chances
    engine::Prefab itemObjectTemplate;
    std::vector<ObjectRef> itemPlaceholder;
    FakeMap<Room, ObjectRef> roomPosition;
    // (how many to switch on, the group)
    std::vector<ValueKeyPair<int, std::vector<ObjectRef>>> randomActiveObject;
    std::vector<engine::Ref<PatrolNode>> patrolNodes;
    ObjectRef otherCharacterContainer;  // off until the first wrong answer
    std::vector<ObjectRef> expulsionableList;
    // The run starts once it is up; its notice line tells the player what happened.
    Peer<IHud> hud;

    // 0 story, 1 endless; chosen in the menu, never stored.
    static inline int GameMode = 0;
    // Scaled game time at which play began.
    static inline float gameStartTime = 0;

    static GameplayCore* Instance() { return instance_.Get(); }
    static int WrongCount() { return wrongCount_; }
    static int CollectedNotebookCount() { return collectedNotebookCount_; }
    static bool IsLose() { return isLose_; }
    static bool IsRevived() { return isRevived_; }
    static bool IsWin() { return isWin_; }

    static void DoWrong();
    static void CollectNotebook();
    static void Lose();
    static void Revive();
    static void Win();
    static void Clear();

    void InitGame();
    // Mutes everything when both sound effects and music are off, restores the
    // global volume otherwise, and switches off the plain sound sources when
    // only sound effects are off.
    void ApplySetting();
    void ActiveRandomObject();

    // Null when the room is not mapped or its object is gone.
    engine::Transform* GetRoomPosition(Room room) const;
    // Of equally near nodes the first listed wins; null for no nodes.
    PatrolNode* GetNearestNode(engine::Vector3 position) const;
    // Uniform over the nodes; null for no nodes.
    PatrolNode* GetRandomNode() const;

    // Timed run states. Every assignment raises its signal, also when the value
    // does not change.
    static int LeftDetentionTime() { return leftDetentionTime_; }
    static void SetLeftDetentionTime(int seconds);
    static bool IsInDetentionTime() { return leftDetentionTime_ > 0; }
    static int PlaytimeTimes() { return playtimeTimes_; }
    static void SetPlaytimeTimes(int jumps);
    static bool IsPhoneRinging() { return isPhoneRinging_; }
    static void SetIsPhoneRinging(bool ringing);
    static bool IsKabedoned() { return isKabedoned_; }
    static void SetIsKabedoned(bool pinned);

    // Locks the player in for a time that grows with each detention of the run.
    void StarDetensionTime();
    static void StartPlaytime();
    // One press of the jump button while the jump-rope game runs.
    static void PlaytimeJump();
    // A jump's guard is on the game clock, which outlives runs but not the
    // engine a test made and dropped.
    static void ForgetJumpForTests() { lastJumpTime_ = 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CheckPeers(PeerCheck& check) const override;

    static constexpr const char* ExpulsionKey = "Expulsion";
    static constexpr const char* MuteSFXKey = "MuteSFX";
    static constexpr const char* MuteBGMKey = "MuteBGM";

  private:
    void OnAdsFailToShown();
    void ShowNotice(const std::string& text);
    void ExpelOne();
    void CountDetention();

    static inline engine::Ref<GameplayCore> instance_;
    static inline int wrongCount_ = 0;
    static inline int collectedNotebookCount_ = 0;
    static inline bool isLose_ = false;
    static inline bool isRevived_ = false;
    static inline bool isWin_ = false;
    static inline int leftDetentionTime_ = 0;
    static inline int detentionTimes_ = 0;
    static inline int playtimeTimes_ = 0;
    static inline float lastJumpTime_ = 0;
    static inline bool isPhoneRinging_ = false;
    static inline bool isKabedoned_ = false;
};

}  // namespace game
