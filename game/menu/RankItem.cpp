/*
 * Fills a leaderboard row from a RankItemData: Init sets the labels first and then lets a medal
 * replace the number, and WakeUp writes the place again from the stored rank.
 */
#include "game/menu/RankItem.h"

#include "game/foundation/DurationText.h"
#include "game/menu/LeaderBoard.h"

namespace game {

RankItem::RankItem(std::string name) : Widget(std::move(name)) {}

void RankItem::ShowRank() {
    if (auto* label = txtRank.Get()) label->SetText(rank == 0 ? "Unranked" : std::to_string(rank));
}

void RankItem::Init(const RankItemData& itemData, bool wait) {
    data_ = itemData;
    rank = itemData.rank;
    ShowRank();
    if (auto* label = txtName.Get()) {
        label->SetRichText(false);
        label->SetText(itemData.name);
    }
    if (auto* label = txtScore.Get())
        label->SetText(itemData.score == LeaderBoard::kWinScore ? "Win" : std::to_string(itemData.score));
    if (auto* label = txtTime.Get())
        label->SetText(rank == 0 ? "" : DurationText::HoursMinutesSeconds(itemData.time));
    if (wait)
        if (auto* label = txtRank.Get()) label->SetText("????");
    // Needs a sprite for the place: with two sprites, rank 3 keeps its number, while rank 2 takes
    // rankSprites[1].
    const bool medal = rank >= 1 && rank <= 3 && static_cast<int>(rankSprites.size()) >= rank;
    if (auto* image = rankImg.Get()) {
        image->SetActive(medal);
        if (medal) image->SetSprite(rankSprites[static_cast<size_t>(rank - 1)]);
    }
    if (medal)
        if (auto* label = txtRank.Get()) label->SetText("");
}

void RankItem::WakeUp() {
    ShowRank();
}

}  // namespace game
