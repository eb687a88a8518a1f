/*
 * Fills the board from scene data, stored preferences and generated names, and plays a pretended
 * sync in front of it. A tab change sets viewGameMode first, because the lists, the rank and the
 * preference keys are chosen by it, then rebuilds both lists and hides the top rows until the
 * loading ends. The loading goes from FakeLoading through the connection answer either to the
 * waiting action or to a failure message. The timer handles are shared between loads, so a new
 * load cancels them before it starts.
 */
#include "game/menu/LeaderBoard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/Commons.h"

namespace game {

namespace {

void SetShown(const engine::ui::WidgetRef<engine::ui::Widget>& widget, bool shown) {
    if (engine::ui::Widget* w = widget.Get()) w->SetActive(shown);
}

void DestroyAllRows(engine::ui::Widget* container) {
    if (!container) return;
    // Goes backwards, so the indexes still to visit stay right even if a destroyed child leaves
    // the container at once.
    for (size_t i = container->childCount(); i-- > 0;) container->GetChild(i)->Destroy();
}

std::vector<std::string> Split(const std::string& joined) {
    std::vector<std::string> parts;
    if (joined.empty()) return parts;
    std::stringstream in(joined);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // getline yields no part after a final comma, so "a," needs this to come back as "a" and an
    // empty name.
    if (joined.back() == ',') parts.emplace_back();
    return parts;
}

// The reverse of Split; a name with a comma in it would come back as two.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "," : "") + parts[i];
    return joined;
}

// "Player#2" and the Unix time without its first four digits: a name that is
// the player's own from the first board on.
std::string DefaultPlayerName() {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string digits = std::to_string(now);
    // A ten-digit time leaves six digits, which makes 14 characters, just the kMaxNameLength.
    return "Player#2" + (digits.size() > 4 ? digits.substr(4) : std::string());
}

constexpr float kTickerStep = 0.5f;
constexpr int kTickerSteps = 25;
constexpr float kFailureDelay = 2;
// Below this the network is not checked again (later tab changes).
constexpr float kCheckAboveLoadTime = 0.15f;

}  // namespace

void LeaderBoard::Start() {
    for (size_t i = 0; i < gameModeBtn.size(); ++i)
        if (engine::ui::Button* button = gameModeBtn[i].Get())
            button->onClick.AddListener([this, mode = static_cast<int>(i)] { ChangeTab(mode); });
}

void LeaderBoard::OnEnable() {
    SetShown(panel, true);
    ChangeTab(0);
}

void LeaderBoard::OnDisable() {
    SetShown(panel, false);
}

void LeaderBoard::ChangeTab(int gameMode) {
    viewGameMode = gameMode;
    InitDataSet();
    for (size_t i = 0; i < gameModeBtn.size(); ++i)
        if (engine::ui::Button* button = gameModeBtn[i].Get())
            button->SetInteractable(static_cast<int>(i) != gameMode);
    SetShown(nearbyView, false);
    SetShown(topview, true);
    SetShown(topViewPort, false);
    FakeLoading([this] { SetShown(topViewPort, true); });
}

void LeaderBoard::InitDataSet() {
    InitTop();
    InitNearby();
}

void LeaderBoard::ToNearbyView() {
    // With rank 0 InitNearby returns before it clears the neighbours' rows, so they may still be
    // those of the other mode and must stay hidden.
    if (GetRank() == 0) return;
    SetShown(nearbyView, true);
    SetShown(topview, false);
}

// --- the simulated loading ---------------------------------------------------

void LeaderBoard::FakeLoading(std::function<void()> action) {
    // A load still running for the tab before must not finish, or fail, in the middle of this one.
    loadingTicker.Cancel();
    loadingDelay.Cancel();
    connectionCheck_.Cancel();
    loadFailure_.Cancel();
    SetShown(loadingPanel, true);
    loadingStep_ = 0;
    if (auto* label = txtLoading.Get()) label->SetText("Syncing data");
    loadingTicker = Commons::SetInterval(
        this, [this] { StepLoadingText(); }, kTickerStep);
    waitingAction = std::move(action);
    // The first load has 2.5 seconds and asks the network. A finished load sets loadTime to 0.1,
    // so later tabs skip the check; a failed one leaves 2.5, and the next try asks again.
    if (loadTime > kCheckAboveLoadTime)
        connectionCheck_ =
            Commons::CheckInternetConnection(this, [this](bool ok) { OnConnectionChecked(ok); });
    else
        OnConnectionChecked(true);
}

void LeaderBoard::StepLoadingText() {
    // Steps 0 to 3 write no dot up to three dots, and step 4 starts again with none.
    if (auto* label = txtLoading.Get())
        label->SetText("Syncing data" + std::string(size_t(loadingStep_ % 4), '.'));
    if (++loadingStep_ >= kTickerSteps) {
        // No answer for this long reads as no connection.
        loadingTicker.Cancel();
        OnConnectionChecked(false);
    }
}

void LeaderBoard::OnConnectionChecked(bool connected) {
    if (!connected) {
        loadFailure_ = Commons::SetTimeout(
            this, [this] { ShowLoadFailure(); }, kFailureDelay);
        return;
    }
    loadingDelay = Commons::SetTimeout(
        this,
        [this] {
            SetShown(loadingPanel, false);
            if (waitingAction) waitingAction();
            // InitNearby set this row up with wait on, so it is woken only when the loading panel
            // is gone.
            if (RankItem* row = playerRankItem.Get()) row->WakeUp();
            loadTime = kLaterLoadTime;
        },
        loadTime);
}

void LeaderBoard::ShowLoadFailure() {
    // Another tick would write "Syncing data" over the message. The loading panel stays up and the
    // waiting action does not run until a new load succeeds.
    loadingTicker.Cancel();
    if (auto* label = txtLoading.Get())
        label->SetText("Sync leaderboard failed!<br>Please check your network connection");
}

// --- the lists ---------------------------------------------------------------

RankItem* LeaderBoard::MakeRow(engine::ui::Widget* container, const RankItemData& data, bool wait) {
    if (!container || !rankItemTemplate) return nullptr;
    RankItem& row = rankItemTemplate(*container);
    row.Init(data, wait);
    return &row;
}

void LeaderBoard::InitTop() {
    engine::ui::Widget* container = topContainer.Get();
    DestroyAllRows(container);
    if (const std::vector<RankItemData>* rows = fakeTopData.TryGet(viewGameMode))
        for (const RankItemData& row : *rows) MakeRow(container, row, false);
}

int LeaderBoard::GetRank() {
    const int stored = engine::Prefs::Current().GetInt(ModeKey(HIGH_SCORE_KEY, viewGameMode), 0);
    if (stored == 0) return 0;
    const std::vector<int>* bounds = fakeScoreRangeReference.TryGet(viewGameMode);
    const int* estimate = estimateTime.TryGet(viewGameMode);
    // Two bounds are the least the clamp and the indexes below can work with, and a positive
    // estimate keeps the division valid.
    if (!bounds || bounds->size() < 2 || !estimate || *estimate <= 0) return 0;
    const auto [notebooks, time] = ExtractScore(stored);
    // Endless runs can collect far more notebooks than the table has rows:
    // those rank as the table's last row does.
    const int last = static_cast<int>(bounds->size()) - 1;
    const int n = std::clamp(notebooks, 1, last);
    int lo, hi;
    // The score picks a range and the time a point in it. With bounds 100, 5000, 2000 and half the
    // estimate played, a negative score gives 0 + 0.5 * 100 = 50, and two notebooks give 5000 +
    // 0.5 * (2000 - 5000) = 3500.
    if (stored < 0) {
        lo = 0;
        hi = (*bounds)[0];
    } else if (n == 1) {
        lo = (*bounds)[1];
        hi = kUnrankedFarBound;
    } else {
        lo = (*bounds)[static_cast<size_t>(n - 1)];
        hi = (*bounds)[static_cast<size_t>(n)];
    }
    // Playing longer than the estimate stays at the far end of the range.
    const float f = std::clamp(static_cast<float>(time) / static_cast<float>(*estimate), 0.f, 1.f);
    return static_cast<int>(std::nearbyint(static_cast<float>(lo) + f * static_cast<float>(hi - lo)));
}

void LeaderBoard::InitNearby() {
    engine::Prefs& prefs = engine::Prefs::Current();
    const std::string rankKey = ModeKey(RANK_KEY, viewGameMode);
    const std::string namesKey = ModeKey(FAKE_NAME_KEY, viewGameMode);
    // Must be read before the new rank is stored over it, as comparing the two decides whether the
    // old names are used again.
    const int previous = prefs.GetInt(rankKey, 0);
    const int r = GetRank();
    prefs.SetInt(rankKey, r);
    const auto [notebooks, time] = ExtractScore(prefs.GetInt(ModeKey(HIGH_SCORE_KEY, viewGameMode), 0));

    std::string name = prefs.GetString(PLAYER_NAME_KEY, "");
    if (!prefs.HasKey(PLAYER_NAME_KEY)) name = DefaultPlayerName();
    // Stored at once, so the default made from the clock does not change with the next call.
    prefs.SetString(PLAYER_NAME_KEY, name);
    const RankItemData self(r, name, notebooks, time);
    if (RankItem* row = playerRankItem.Get()) row->Init(self, true);
    if (r == 0) return;

    // The same place keeps the same neighbours, in the same places.
    std::vector<std::string> pool =
        r == previous ? Split(prefs.GetString(namesKey, "")) : std::vector<std::string>{};
    const int laterGap = engine::Random::Range(1, 3);
    engine::ui::Widget* container = nearbyContainer.Get();
    DestroyAllRows(container);
    std::vector<std::string> used;
    size_t nextFromPool = 0;
    for (int k = -5; k <= 5; ++k) {
        if (k == 0) {
            if (RankItem* row = MakeRow(container, self, false)) row->WakeUp();
            continue;
        }
        std::string neighbour = nextFromPool < pool.size() ? pool[nextFromPool++] : GenerateFakePlayerName();
        used.push_back(neighbour);
        // Times never fall down the list: with a time of 100 and a gap of 2 the rows read 100 up
        // to the player, then 101, 101, 102, 102, 102.
        const int rowTime = k < 0 ? time : (k <= 2 ? time + 1 : time + laterGap);
        MakeRow(container, RankItemData(r + k, std::move(neighbour), notebooks, rowTime), false);
    }
    // Ten names in row order without the player's, so that the pool hands them out to the same
    // rows next time.
    prefs.SetString(namesKey, Join(used));
}

}  // namespace game
