#pragma once
// Settings a widget can carry for its whole subtree: an alpha that multiplies
// into everything drawn below it (nested groups multiply), whether the buttons
// and fields below can be used, and whether the subtree catches pointers at all.
namespace engine::ui {

class CanvasGroup {
  public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1, so a tween that overshoots never brightens a widget.
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // False: pointers pass through the subtree to whatever lies behind it.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
