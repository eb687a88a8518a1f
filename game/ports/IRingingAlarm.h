#pragma once
// The head teacher's view of the world's alarm clocks: whichever rings now.
namespace engine {
class GameObject;
}

namespace game {

class IRingingAlarm {
  public:
    virtual ~IRingingAlarm() = default;
    // The alarm clock that rings now, or null.
    virtual engine::GameObject* RingingAlarm() const = 0;
    // The head teacher has reached it and destroys it: nothing rings any more.
    virtual void ClearRingingAlarm() = 0;
};

}  // namespace game
