/*
 * Two signals drive one source: the music switch re-reads the stored setting and enables or
 * disables the source, while a wrong answer tweens its volume to zero and then stops it.
 */
#include "game/world/BGMControl.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"

namespace game {

void BGMControl::Start() {
    OnBGMChange();
    SignalHub::OnBGMSwitch.AddListener(this, &BGMControl::OnBGMChange);
    if (fadeOnWrong) SignalHub::OnWrong.AddListener(this, &BGMControl::OnWrong);
}

void BGMControl::OnDestroy() {
    SignalHub::OnBGMSwitch.RemoveListener(this, &BGMControl::OnBGMChange);
    SignalHub::OnWrong.RemoveListener(this, &BGMControl::OnWrong);
}

void BGMControl::OnBGMChange() {
    // A missing setting reads as 0, so the music plays until 1 is stored.
    if (engine::AudioSource* source = bgm.Get())
        source->SetEnabled(engine::Prefs::Current().GetInt(GameplayCore::MuteBGMKey, 0) != 1);
}

void BGMControl::OnWrong() {
    // Once per run: the head teacher is awake and the music goes for good.
    SignalHub::OnWrong.RemoveListener(this, &BGMControl::OnWrong);
    engine::AudioSource* source = bgm.Get();
    if (!source) return;
    // The tween's callbacks hold this Ref and test it on each use, because the source may be
    // destroyed during the one-second fade.
    engine::Ref<engine::AudioSource> music(source);
    engine::Engine::Instance()
        .tweens()
        .To<float>(
            source, [music] { return music ? music->volume() : 0.f; },
            [music](float v) {
                if (music) music->SetVolume(v);
            },
            0.f, kFadeSeconds)
        ->OnComplete([music] {
            if (music) music->Stop();
        });
}

}  // namespace game
