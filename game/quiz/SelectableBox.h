#pragma once
// A box in a quiz grid: a coloured shape the player taps, with a tick mark
// and a canvas group whose alpha hides the box once it is matched. The box
// only reports its clicks; the subject that owns the grid decides what they do.
// While the setting "Colour labels" is on (off by default), the box also
// carries the name of its colour, so a player who cannot tell the colours
// apart can still answer.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class ISelectBoxController;

class SelectableBox : public engine::ui::Button {
  public:
    // What a subject hangs on a box: its colour, and for some boxes the shape.
    using Datum = std::variant<engine::Color, engine::ui::Sprite>;

    // The recipe every box of a grid is made from.
    struct Look {
        engine::ui::Sprite sprite;                            // the shape shown, tinted by the box colour
        engine::ui::Sprite tickSprite{std::string("check")};  // the tick mark over it
    };

    explicit SelectableBox(std::string name, const Look& look);

    // A new box from `look` as the last child of `parent`.
    static SelectableBox& Instantiate(const Look& look, engine::ui::Widget& parent, std::string name);

    engine::ui::WidgetRef<engine::ui::Widget> tick;
    // Who hears the clicks; none means a click does nothing. The subject that
    // owns the grid outlives its boxes (it destroys its panel when it goes).
    ISelectBoxController* selectBoxController = nullptr;
    std::vector<Datum> data;
    engine::ui::WidgetRef<engine::ui::Image> image;
    engine::ui::WidgetRef<engine::ui::Label> colourName;  // shown only with colour labels on

    bool IsSelecting() const { return isSelecting_; }
    // The first colour in `data`, if there is one.
    std::optional<engine::Color> DataColor() const;
    // The box's image colour (what the player sees and what the quizzes judge).
    engine::Color ImageColor() const;
    // Hidden boxes still take clicks; only their look vanishes.
    float Alpha() const { return canvasGroup()->alpha(); }
    void SetAlpha(float alpha) { canvasGroup()->SetAlpha(alpha); }

    void OnClick();
    void Init(ISelectBoxController* controller, std::vector<Datum> boxData);
    void SetSelected(bool selected);
    void ToggleSelected();
    // Names the box's colour; the name shows while colour labels are on.
    void SetColourName(const std::string& name);

  private:
    bool isSelecting_ = false;
};

}  // namespace game
