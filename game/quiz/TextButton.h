#pragma once
// A letter key of the copy-typing quiz: a button that shows one letter and
// tells its owner which key was pressed. The letters change after every press,
// so the key carries its current letter in `data`.
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class TextButton : public engine::ui::Widget {
  public:
    explicit TextButton(std::string name);

    // What a press does; the writing quiz sets it.
    std::function<void(TextButton&)> onClick;
    engine::ui::WidgetRef<engine::ui::Label> text;
    char data = ' ';

    void OnClick();
    // Shows `letter` and remembers it.
    void Init(char letter);
};

}  // namespace game
