#pragma once
// The store's special article: one character fewer in the next run. It is
// kept as a pending flag in the preferences (at most one at a time), which
// the next run's start reads and clears.
#include <string>

#include "game/menu/ItemInStore.h"

namespace game {

class Expulsion final : public ItemInStore {
  public:
    std::string Description;
    static constexpr int kPrice = 100;

    // Whether a bought expulsion waits for the next run.
    static bool IsPending();
    static void SetPending();

    std::string itemDesscription() const override { return Description; }
    int price() const override { return kPrice; }
    std::string ItemIcon() const override;
    std::string ItemName() const override { return "Expulsion"; }
    // "1" while one is pending, "0" otherwise.
    void UpdateLeft() override;
};

}  // namespace game
