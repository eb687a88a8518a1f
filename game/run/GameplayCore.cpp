#include "game/run/GameplayCore.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/CommonCollection.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/items/Inventory.h"
#include "game/run/GameDesign.h"
#include "game/run/GlobalData.h"
#include "game/run/PatrolNode.h"
#include "game/services/ServiceManager.h"

namespace game {

void GameplayCore::Awake() {
    Clear();
}

void GameplayCore::Start() {
    instance_ = this;
    // The HUD subscribes to its signals when it starts, so every listener is
    // in place by the time the run starts.
    Commons::WaitUntil(
        this, [this] { return GlobalData::Instance() != nullptr && hud && hud->HasStarted(); },
        [this] { InitGame(); });
    engine::Time::SetTargetFrameRate(60);
}

void GameplayCore::OnDestroy() {
    SignalHub::OnAdsFailedToShown.RemoveListener(this, &GameplayCore::OnAdsFailToShown);
}

void GameplayCore::CheckPeers(PeerCheck& check) const {
    check.Require(hud, "HUD");
}

void GameplayCore::ShowNotice(const std::string& text) {
    if (IHud* screen = hud.Get())
        screen->Notice(text, 2);
    else
        engine::Log::Warning("GameplayCore: no HUD to show \"" + text + "\"");
}

void GameplayCore::InitGame() {
    gameStartTime = engine::Time::time();
    // Scaled time stands still while the loading interstitial is up, so the
    // run clock starts again once play really starts.
    Commons::SetTimeoutScaledTime(
        this, [] { gameStartTime = engine::Time::time(); }, 0.01f);
    const IAd* ads = ServiceManager::adProvider.get();
    if (!ads || !ads->IsShowingAds()) engine::Time::SetTimeScale(1);
    if (engine::Prefs::Current().GetInt(ExpulsionKey, 0) == 1) ExpelOne();
    Clear();
    Inventory::InitItemObject(itemListDefine, itemObjectTemplate, itemPlaceholder);
    ActiveRandomObject();
    ApplySetting();
    SignalHub::OnGameInited.Invoke();
    Commons::AddListenerOnce(SignalHub::OnAdsFailedToShown, this, &GameplayCore::OnAdsFailToShown);
}

void GameplayCore::ExpelOne() {
    if (expulsionableList.empty()) {
        // Keep the bought expulsion for a run that has someone to expel.
        engine::Log::Warning("GameplayCore: an expulsion is due but nobody can be expelled in this scene");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(expulsionableList.size()));
    if (engine::GameObject* expelled = expulsionableList[static_cast<size_t>(index)].Get())
        expelled->SetActive(false);
    ShowNotice("Someone has been expelled!");
    engine::Prefs::Current().SetInt(ExpulsionKey, 0);
}

void GameplayCore::Clear() {
    collectedNotebookCount_ = 0;
    detentionTimes_ = 0;
    wrongCount_ = 0;
    SetLeftDetentionTime(0);
    SetPlaytimeTimes(0);
    Inventory::Clear();
    isWin_ = false;
    isLose_ = false;
    isRevived_ = false;
    SetIsKabedoned(false);
    SetIsPhoneRinging(false);
    SignalHub::OnItemCollectedUpdate.Invoke();
    SignalHub::OnNotebookCollected.Invoke();
}

void GameplayCore::DoWrong() {
    ++wrongCount_;
    SignalHub::OnWrong.Invoke();
    if (GameplayCore* core = Instance())
        if (engine::GameObject* others = core->otherCharacterContainer.Get()) others->SetActive(true);
}

void GameplayCore::CollectNotebook() {
    ++collectedNotebookCount_;
    SignalHub::OnNotebookCollected.Invoke();
    ServiceManager::TryLog("notebook_collected", "count", collectedNotebookCount_);
}

void GameplayCore::Lose() {
    if (isLose_) return;
    isLose_ = true;
    SignalHub::OnLose.Invoke();
    ServiceManager::TryLog("lose_data", "collected_note", collectedNotebookCount_);
}

void GameplayCore::Revive() {
    isLose_ = false;
    engine::Time::SetTimeScale(1);
    SignalHub::OnPlayerRevive.Invoke();
    isRevived_ = true;
    ServiceManager::TryLog("revive");
}

void GameplayCore::Win() {
    if (isWin_) return;
    engine::Time::SetTimeScale(0);
    Clear();
    SignalHub::OnWin.Invoke();
    isWin_ = true;
}

void GameplayCore::ApplySetting() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    const bool muteMusic = prefs.GetInt(MuteBGMKey, 0) == 1;
    const bool muteEffects = prefs.GetInt(MuteSFXKey, 0) == 1;
    // Restored as well as lowered, so sound switched back on is heard in the
    // next run without restarting the game.
    engine::AudioListener::SetVolume(muteMusic && muteEffects ? 0.f : 1.f);
    if (muteMusic || !muteEffects) return;
    // Music sources carry their own tag and keep playing; the music player
    // reads its own setting.
    for (engine::AudioSource* source : engine::AudioSource::All())
        if (source->gameObject().CompareTag("Untagged")) source->SetEnabled(false);
}

void GameplayCore::ActiveRandomObject() {
    for (auto& [count, group] : randomActiveObject) {
        CommonCollection::Shuffle(group);
        for (size_t i = 0; i < group.size(); ++i)
            if (engine::GameObject* object = group[i].Get()) object->SetActive(static_cast<int>(i) < count);
    }
}

engine::Transform* GameplayCore::GetRoomPosition(Room room) const {
    const ObjectRef* mapped = roomPosition.TryGet(room);
    engine::GameObject* object = mapped ? mapped->Get() : nullptr;
    return object ? &object->transform() : nullptr;
}

PatrolNode* GameplayCore::GetNearestNode(engine::Vector3 position) const {
    PatrolNode* nearest = nullptr;
    float best = 0;
    for (const auto& ref : patrolNodes) {
        PatrolNode* node = ref.Get();
        if (!node) continue;
        const float d = CommonMath::SquareDistance(node->transform().position(), position);
        if (!nearest || d < best) {
            nearest = node;
            best = d;
        }
    }
    return nearest;
}

PatrolNode* GameplayCore::GetRandomNode() const {
    if (patrolNodes.empty()) return nullptr;
    return patrolNodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(patrolNodes.size())))]
        .Get();
}

void GameplayCore::OnAdsFailToShown() {
    ShowNotice("No ads available now!");
}

// Detention, the jump-rope game, the ringing phone and the pinned flag.
void GameplayCore::SetLeftDetentionTime(int seconds) {
    leftDetentionTime_ = seconds;
    SignalHub::OnDetentionTimeChange.Invoke();
}

void GameplayCore::SetPlaytimeTimes(int jumps) {
    playtimeTimes_ = jumps;
    SignalHub::OnPlaytimeTimesChange.Invoke();
}

void GameplayCore::SetIsPhoneRinging(bool ringing) {
    isPhoneRinging_ = ringing;
    SignalHub::OnPhoneRing.Invoke();
}

void GameplayCore::SetIsKabedoned(bool pinned) {
    isKabedoned_ = pinned;
    SignalHub::OnKabedoned.Invoke();
}

void GameplayCore::StarDetensionTime() {
    const GameDesign& design = GameDesign::Instance();
    SetPlaytimeTimes(0);  // detention ends any jump-rope game
    SetLeftDetentionTime(design.BaseDetentionTime + design.AdditionalDetentionTime * detentionTimes_);
    SetLeftDetentionTime(std::min(leftDetentionTime_, design.MaxDetentionTime));
    ++detentionTimes_;
    CountDetention();
}

// One second at a time on game time. A way out that sets the time to 0 does
// not stop it: it finishes the wait it is in, leaves -1 and ends, and every
// listener reads 0 or less as free.
void GameplayCore::CountDetention() {
    if (leftDetentionTime_ <= 0) return;
    Commons::SetTimeout(
        this,
        [this] {
            SetLeftDetentionTime(leftDetentionTime_ - 1);
            CountDetention();
        },
        1.f);
}

void GameplayCore::StartPlaytime() {
    SetPlaytimeTimes(GameDesign::Instance().PlaytimeTimes);
}

void GameplayCore::PlaytimeJump() {
    GameplayCore* core = Instance();
    if (!core || playtimeTimes_ <= 0) return;
    const float now = engine::Time::time();
    if (lastJumpTime_ > now) return;  // the previous jump is still in the air
    const float delay = GameDesign::Instance().PlaytimeJumpDelay;
    lastJumpTime_ = now + delay;
    // Counted just before the jump lands. It still counts if the game was
    // ended meanwhile, leaving -1, which every listener reads as no jumps owed.
    Commons::SetTimeout(
        core, [] { SetPlaytimeTimes(playtimeTimes_ - 1); }, delay - 0.2f);
    SignalHub::OnPlaytimeJump.Invoke();
}

}  // namespace game
