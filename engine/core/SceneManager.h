#pragma once
// Scenes by build index (0 main menu, 1 game). Loads complete on a later frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.f : 0.f; }
    void OnCompleted(std::function<void()> callback);

  private:
    friend class Engine;
    void Finish();
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

struct SceneRecipe {
    std::string name;
    std::function<void(Scene&)> build;
};

}  // namespace engine
