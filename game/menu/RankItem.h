#pragma once
// One row of the leaderboard: place, name, notebooks ("Win" for a finished
// story run) and time. The first three places show a medal instead of the
// number. A row made with `wait` reads "????" until WakeUp, as if its place
// were still coming from the server. Names are shown exactly as typed or
// generated: the name label never reads markup.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/menu/RankItemData.h"

namespace game {

class RankItem : public engine::ui::Widget {
  public:
    explicit RankItem(std::string name = {});

    engine::ui::WidgetRef<engine::ui::Label> txtRank;
    engine::ui::WidgetRef<engine::ui::Label> txtName;
    engine::ui::WidgetRef<engine::ui::Label> txtScore;
    engine::ui::WidgetRef<engine::ui::Label> txtTime;
    engine::ui::WidgetRef<engine::ui::Image> rankImg;
    // First, second and third place.
    std::vector<engine::ui::Sprite> rankSprites;
    int rank = 0;

    void Init(const RankItemData& itemData, bool wait);
    // Shows the place, also over a medal.
    void WakeUp();
    const RankItemData& data() const { return data_; }

  private:
    void ShowRank();
    RankItemData data_;
};

}  // namespace game
