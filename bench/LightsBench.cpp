// A frame of the real game scene (the school, the player, the HUD, the head
// teacher and the run) with every ceiling light's AutoLight checking the
// player's view, the player turning on the spot so that lamps keep coming
// into view and flickering, against the same frame with the AutoLights and
// their buzz taken out. The whole Engine::Tick at 60 frames a second is
// timed; marking the lamps in view, the renderer's part, is not.
//
// Both cases run in the same scene, in alternating blocks of 10 s of play,
// so that the load of the machine falls on both alike; the counters give the
// frame with and without the lights, what the lights add (to hold against
// their 10 us budget) and the ratio of the two. Pin it to one core:
//   taskset -c 3 build/release/bench/LightsBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/SchoolScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderers.h"
#include "game/scenes/SchoolMachineBuilder.h"
#include "game/world/AutoLight.h"

namespace {

constexpr float kFrame = bench::SchoolScene::kFrame;
constexpr float kTurnDegreesPerSecond = 60;
// Each case runs in blocks of this many frames; the first frames of a block
// are left out, as lights put back only check again after their 1 to 2 s.
constexpr int64_t kBlockFrames = 600;
constexpr int64_t kWarmUpFrames = 150;
constexpr float kDegrees = 180.f / 3.14159265f;

// What the renderer marks as on screen: a lamp within the far clip, inside
// the view's cone (a 16:9 screen).
void MarkLampsInView(const std::vector<engine::MeshRenderer*>& lamps, int& inView) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 eye = camera->transform().position();
    const engine::Vector3 forward = camera->transform().forward();
    const float cosHalf = std::cos(camera->fieldOfView * 16.f / 9.f / 2.f / kDegrees);
    for (engine::MeshRenderer* lamp : lamps) {
        const engine::Vector3 to = lamp->transform().position() - eye;
        const float distance = to.Magnitude();
        lamp->isVisible =
            distance < camera->farClip && engine::Vector3::Dot(to, forward) >= cosHalf * distance;
        inView += lamp->isVisible ? 1 : 0;
    }
}

void BM_SchoolFrameWithAndWithoutAutoLights(benchmark::State& state) {
    bench::SchoolScene school;
    if (!school.error().empty()) {
        state.SkipWithError(school.error().c_str());
        return;
    }
    engine::Engine& engine = school.engine();
    game::PlayerController& player = school.player();
    std::vector<engine::GameObject*> fixtures;
    std::vector<engine::MeshRenderer*> lamps;
    for (game::AutoLight* light : engine.FindObjectsOfType<game::AutoLight>()) {
        fixtures.push_back(&light->gameObject());
        lamps.push_back(light->meshRenderer.Get());
    }
    // Takes the flicker and its buzz off every light, or puts them back as
    // the game scene does.
    auto setLights = [&](bool on) {
        for (engine::GameObject* fixture : fixtures) {
            if (on) {
                game::SchoolMachineBuilder::AddAutoLight(*school.content().clips, *fixture, player);
                continue;
            }
            game::AutoLight* light = fixture->GetComponent<game::AutoLight>();
            engine::Destroy(light->audioSource.Get());
            engine::Destroy(light);
        }
    };

    engine::Transform* view = player.cameraController->target();
    float yaw = 0;
    int inView = 0;
    auto frame = [&] {
        yaw += kTurnDegreesPerSecond * kFrame;
        view->SetLocalEulerAngles({0, yaw, 0});
        const auto started = std::chrono::steady_clock::now();
        engine.Tick(kFrame);
        const auto ended = std::chrono::steady_clock::now();
        MarkLampsInView(lamps, inView);
        return std::chrono::duration<double>(ended - started).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    bench::AlternatingCases cases(kBlockFrames, kWarmUpFrames);
    int64_t flickering = 0, counted = 0, frames = 0;
    for (auto _ : state) {
        const double seconds = frame();
        state.SetIterationTime(seconds);
        if (cases.with() && frames++ % 10 == 0) {
            for (engine::GameObject* fixture : fixtures)
                flickering += fixture->GetComponent<game::AutoLight>()->IsFlickering() ? 1 : 0;
            ++counted;
        }
        if (cases.Add(seconds)) setLights(cases.with());
    }
    state.counters["lights"] = static_cast<double>(fixtures.size());
    state.counters["lamps_in_view"] = static_cast<double>(inView) / static_cast<double>(state.iterations());
    state.counters["lamps_flickering"] =
        counted ? static_cast<double>(flickering) / static_cast<double>(counted) : 0;
    cases.Report(state);
}
// 40 blocks of 10 s of play, every other one without the AutoLights.
BENCHMARK(BM_SchoolFrameWithAndWithoutAutoLights)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(40 * kBlockFrames);

}  // namespace
