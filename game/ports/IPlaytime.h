#pragma once
// What the scissors ask of Playtime while jumps are owed.
namespace game {

class IPlaytime {
  public:
    virtual ~IPlaytime() = default;
    virtual void CutTheRope() = 0;
};

}  // namespace game
