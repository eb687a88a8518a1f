#pragma once
// The store window, over the menu: the articles in a grid on the left (each
// with its icon, its name, the number owned and a border while selected),
// the selected article on the right (icon, name, description, price, the buy
// and advertisement buttons, or a note that it is not for sale), the coin
// balance at the top right and a close button.
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/menu/MainMenu.h"

namespace game::StoreScreenBuilder {

// The window, hidden, with its buttons wired to `menu`; returns the label of
// its coin balance.
engine::ui::Label& Build(engine::ui::Widget& root, MainMenu& menu);
// One article's face in the grid, wired to `article`, with the article's
// widget fields set. `name` is what MenuPaths finds it by.
engine::ui::Widget& AddArticle(MainMenu& menu, ItemInStore& article, const std::string& name,
                               const std::string& caption);

}  // namespace game::StoreScreenBuilder
