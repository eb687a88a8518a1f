#pragma once
// What a grid of tickable boxes reports its clicks to: the colour quiz and the
// pair-matching quiz each decide what a click on one of their boxes means.
namespace game {

class SelectableBox;

class ISelectBoxController {
  public:
    virtual ~ISelectBoxController() = default;
    virtual void OnSelectBoxClick(SelectableBox& selectableBox) = 0;
};

}  // namespace game
