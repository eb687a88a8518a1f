#pragma once
// The state of one run of the game scene: mode, notebooks, wrong answers,
// loss, revive and win, and the timed states (detention, jump-rope, phone,
// pinned). Nearly all of it is static, so it outlives the scene; Clear resets
// it. The component starts the run once the configuration and the HUD are
// there, switches on a random part of the optional scene objects, applies the
// sound settings and answers scene questions (rooms, patrol nodes).
//
// The run's inventory and item placement live in GameplayCoreInventory.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/FakeMap.h"
#include "game/foundation/OrderedDictionary.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/items/Item.h"
#include "game/items/ItemIdentity.h"
#include "game/run/Room.h"

namespace game {

class ItemObject;
class PatrolNode;

class GameplayCore : public engine::Component {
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

    // The run's inventory (operations in GameplayCoreInventory.cpp).
    // Items lying in the school, in placement order, until picked up.
    static inline std::vector<engine::Ref<ItemObject>> initedItemObject;
    // Items picked up in this run, kind to count; lost when the run ends.
    static inline OrderedDictionary<ItemIdentity, int> shortTermItemList;
    // Items bought in the store, kept in the save file (loaded on first use).
    static std::map<ItemIdentity, std::int32_t>& longTermItemList();

    // Takes the item into the run's inventory unless it is a new kind and
    // five kinds are held already.
    static bool LootItem(const Item& item);
    // Whether LootItem would take `item` once one item of kind `spent` has
    // been used up first (Nothing: as things stand). A machine asks this
    // before it takes the coin that pays for the item.
    static bool CanLootItem(const Item& item, ItemIdentity spent = ItemIdentity::Nothing);
    // Picks up an item lying in the school; a refused one stays where it lies.
    static void Loot(ItemObject& itemObject);
    // A coin pickup: a few coins into the wallet.
    static void LootMoney();
    static void Purchase(const Item& item);
    // Takes one of the item away, then lets it act on `interactor` (which may
    // be none); false, with nothing changed, when none is held.
    static bool TryUseItem(const Item* item, IItemInteractor* interactor);
    // Takes one of the item away, the run's own before the bought ones.
    static bool OnItemUse(const Item& item);
    // Every kind of the catalogue in catalogue order with the count held (0 too).
    static void ForeachItem(const std::function<void(const Item&, int)>& action);
    // The kinds held, run and store items together.
    static std::set<ItemIdentity> GetAllItemUniqueKey();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static constexpr const char* ExpulsionKey = "Expulsion";
    static constexpr const char* MuteSFXKey = "MuteSFX";
    static constexpr const char* MuteBGMKey = "MuteBGM";

private:
    // Puts the run's items on randomly chosen placeholders.
    void InitItemObject();
    void OnAdsFailToShown();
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
