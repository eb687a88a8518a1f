#pragma once
// A fresh engine per test with its own temporary data folder and a manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace testing_support {

class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("school-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        engine::DataFolder::SetOverride(data_.path());
        engine::Log::SetQuiet(true);
        engine_ = std::make_unique<engine::Engine>();
    }
    ~EngineTest() override {
        engine_.reset();
        engine::DataFolder::SetOverride({});
    }
    engine::Engine& eng() { return *engine_; }
    // Ticks `frames` frames of `dt` real seconds each.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Tick(dt);
    }
    // Ticks frames of `dt` until `seconds` of real time have passed.
    void Run(float seconds, float dt = 1.f / 60.f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(dt, frames);
    }
    // Ticks 60 frames a second until `seconds` have passed or `done` holds.
    template <class Done>
    bool RunUntil(float seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step(1.f / 60.f);
            if (done()) return true;
        }
        return false;
    }
    engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::CreateGameObject(name, parent);
    }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

  private:
    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
