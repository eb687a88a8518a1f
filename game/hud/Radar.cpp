/*
 * Draws tracked objects as dots on a disc centred on the player. Start clones the dot template
 * once per tracked object into a queue, and FixedUpdate walks groups and queue in the same order
 * to place and tint the dots. Enabling and disabling the component shows and hides the panel.
 * BlinkThenDie runs an alpha sequence on that panel and then deactivates the object, which leads
 * back through OnDisable.
 */
#include "game/hud/Radar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/ports/ICameraController.h"
#include "game/ports/IPlayerController.h"

namespace game {

namespace {
constexpr engine::Color kHidden{0, 0, 0, 0};
}

// `maxDistance` must not be 0, as it divides. With 50 and a radius of 150, an offset of (60, 0,
// 80) has d = 100, is halved to (30, 40) and lands at (90, 120), exactly 150 from the centre.
engine::Vector2 Radar::DotPosition(engine::Vector3 offset, float maxDistance, float radius) {
    const float d = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    float dx = offset.x, dz = offset.z;
    if (d > maxDistance) {
        dx *= maxDistance / d;
        dz *= maxDistance / d;
    }
    return {dx / maxDistance * radius, dz / maxDistance * radius};
}

void Radar::Start() {
    engine::ui::Image* dotTemplate = trackingDotTemplate.Get();
    engine::ui::Widget* screen = panel.Get();
    if (!dotTemplate || !screen) return;
    for (const TrackedGroup& group : trackingList)
        for (size_t i = 0; i < group.Value.size(); ++i) {
            auto& dot = screen->AddChild<engine::ui::Image>(dotTemplate->name());
            dot.rectTransform() = dotTemplate->rectTransform();
            dot.SetSprite(dotTemplate->sprite());
            dot.SetColor(dotTemplate->color());
            dot.SetRaycastTarget(false);
            trackingDotQueue.emplace_back(&dot);
        }
    dotTemplate->SetActive(false);
    // The clones were added after the ray, so it moves to the end to sweep over them.
    if (engine::ui::Image* ray = radarRay.Get()) ray->SetAsLastSibling();
}

void Radar::OnEnable() {
    if (engine::ui::Widget* screen = panel.Get()) screen->SetActive(true);
    // A finished blink leaves the panel at alpha 0; without this the next switch-on would stay
    // invisible.
    SetAlpha(1);
}

void Radar::OnDisable() {
    if (blink_) blink_->Kill();
    if (engine::ui::Widget* screen = panel.Get()) screen->SetActive(false);
}

void Radar::FixedUpdate() {
    if (engine::ui::Image* marker = playerDot.Get())
        if (ICameraController* view = ICameraController::Instance())
            if (engine::Transform* pivot = view->target()) marker->SetRotation(180 - pivot->eulerAngles().y);
    const engine::Transform* player = IPlayerController::Transform();
    if (!player || trackingDotQueue.empty()) return;
    const engine::Vector3 centre = player->position();
    for (const TrackedGroup& group : trackingList)
        for (const engine::Ref<engine::GameObject>& tracked : group.Value) {
            // The dot goes to the back before the checks below, so a skipped or hidden one still
            // uses up its turn. With groups of 2 and 3 objects, five turns bring the first dot to
            // the front again. Changing the number of tracked objects after Start would shift the
            // pairing.
            engine::ui::WidgetRef<engine::ui::Image> dotRef = trackingDotQueue.front();
            trackingDotQueue.pop_front();
            trackingDotQueue.push_back(dotRef);
            engine::ui::Image* dot = dotRef.Get();
            if (!dot) continue;
            const engine::GameObject* target = tracked.Get();
            if (!target || !target->activeInHierarchy()) {
                dot->SetColor(kHidden);
                continue;
            }
            dot->rectTransform().anchoredPosition =
                DotPosition(target->transform().position() - centre, maxDistance, renderRadarRadius);
            dot->SetColor(group.Key);
        }
    if (engine::ui::Image* ray = radarRay.Get()) ray->SetRotation(engine::Time::time() * radarRotationSpeed);
}

float Radar::Alpha() const {
    const engine::ui::Widget* screen = panel.Get();
    return screen && screen->canvasGroup() ? screen->canvasGroup()->alpha() : 1;
}

void Radar::SetAlpha(float alpha) {
    if (engine::ui::Widget* screen = panel.Get()) screen->AddCanvasGroup().SetAlpha(alpha);
}

engine::TweenPtr Radar::AlphaTo(float alpha, float seconds) {
    return engine::Engine::Instance().tweens().To<float>(
        this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, alpha, seconds);
}

void Radar::BlinkThenDie(std::function<void()> callback) {
    if (blink_) blink_->Kill();
    auto sequence = engine::Engine::Instance().tweens().NewSequence(this);
    sequence->Append(AlphaTo(0.3f, 0.5f)).Append(AlphaTo(1, 0.3f));
    // Durations add up to 0.8 + 4 x 0.3 + 1 = 3 s.
    for (int i = 0; i < 4; ++i) sequence->Append(AlphaTo(0.5f, 0.2f)).Append(AlphaTo(1, 0.1f));
    sequence->Append(AlphaTo(0, 1));
    sequence->OnComplete([this, callback = std::move(callback)] {
        // Cleared first because SetActive(false) runs OnDisable, which would otherwise kill the
        // sequence that is just completing. The callback comes last and finds the radar already
        // off.
        blink_.reset();
        gameObject().SetActive(false);
        if (callback) callback();
    });
    blink_ = sequence;
}

}  // namespace game
