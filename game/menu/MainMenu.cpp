/*
 * Holds the store's selection and takes the player from a mode button to the game scene. Every
 * change of selection or balance ends in UpdateBuyInfo, which redraws the article panel from the
 * selected article alone, so no other method sets the buy buttons. Buy and BuyByAds differ only in
 * how the article is paid for and share Grant. StartGame fades the cover in and then calls
 * LoadGame, which stops the engine's clock; the callback given to the interstitial or the next
 * menu's OnEnable starts it again.
 */
#include "game/menu/MainMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"
#include "game/menu/Expulsion.h"
#include "game/run/GameplayCore.h"
#include "game/run/SceneIndices.h"
#include "game/services/ServiceManager.h"

namespace game {

namespace {

template <class T>
void SetShown(const engine::ui::WidgetRef<T>& widget, bool shown) {
    if (T* w = widget.Get()) w->SetActive(shown);
}

// A usable button at full strength, an unusable one dimmed.
void SetUsable(const engine::ui::WidgetRef<engine::ui::Button>& button, bool usable) {
    engine::ui::Button* b = button.Get();
    if (!b) return;
    b->SetInteractable(usable);
    // Runs on every refresh, so it relies on AddCanvasGroup handing back the group the button
    // already has.
    b->AddCanvasGroup().SetAlpha(usable ? 1 : MainMenu::kDimmedAlpha);
}

void SetText(const engine::ui::WidgetRef<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void MainMenu::OnEnable() {
    // Leaving the game scene may have left time stopped.
    engine::Time::SetTimeScale(1);
    // With no default article this selects null, which empties the panel.
    OnSelectItem(defaultItem.Get());
    SetShown(loadingPanel, false);
}

void MainMenu::Start() {
    SignalHub::OnCoinChanged.AddListener(this, &MainMenu::UpdateBuyInfo);
    if (HudNotice* line = notice.Get(); line && !toldAtOpening_.empty()) {
        // The text is static and so survives scene changes. It is cleared only once a notice line
        // has taken it; a menu without one leaves it for the next.
        line->Notice(toldAtOpening_, kOpeningNoticeSeconds);
        toldAtOpening_.clear();
    }
}

void MainMenu::OnDestroy() {
    // Pairs with the AddListener in Start: the signal is static and outlives this menu.
    SignalHub::OnCoinChanged.RemoveListener(this, &MainMenu::UpdateBuyInfo);
}

void MainMenu::OpenStore() {
    SetShown(storePanel, true);
}

void MainMenu::CloseStore() {
    SetShown(storePanel, false);
}

void MainMenu::OnSelectItem(ItemInStore* itemInStore) {
    // The old article is switched off before the new one goes on, so picking the same article
    // twice leaves it selected.
    if (ItemInStore* previous = selectingItem_.Get()) previous->SetSelectState(false);
    selectingItem_ = itemInStore;
    if (itemInStore) itemInStore->SetSelectState(true);
    UpdateBuyInfo();
}

void MainMenu::UpdateBuyInfo(int /*x*/) {
    // Hidden first on every refresh; only a held expulsion or an article not for sale shows it
    // again below.
    SetShown(cannotBuyPanel, false);
    ItemInStore* article = selectingItem_.Get();
    engine::ui::Image* icon = itemIcon.Get();
    if (!article) {
        SetText(itemName, "");
        SetText(itemDes, "");
        SetText(priceText, "");
        // Cleared by a transparent tint, which the next selected article sets back to white.
        if (icon) icon->SetColor({0, 0, 0, 0});
        SetShown(buyBtn, false);
        SetShown(adsBtn, false);
        return;
    }
    if (icon) {
        icon->SetColor(engine::Color::white());
        icon->SetSprite(engine::ui::Sprite(article->ItemIcon()));
    }
    SetText(itemName, article->ItemName());
    SetText(itemDes, article->itemDesscription());
    SetText(priceText, std::to_string(article->price()));
    // A balance equal to the price is enough: at price 30, 30 coins enable the button and 29 dim
    // it.
    SetUsable(buyBtn, PlayerData::Data().coin >= article->price());
    // The expulsion is a pending flag and not a wallet item, so this branch returns before the
    // HaveAnyLeft and IsCannotBuy checks.
    if (dynamic_cast<Expulsion*>(article)) {
        const bool pending = Expulsion::IsPending();
        SetShown(buyBtn, !pending);
        SetShown(adsBtn, !pending);
        SetUsable(adsBtn, true);
        // Only one is held at a time: say so where the buttons were.
        SetText(cannotBuyText, kExpulsionHeld);
        SetShown(cannotBuyPanel, pending);
        return;
    }
    SetUsable(adsBtn, !article->HaveAnyLeft());
    SetShown(buyBtn, true);
    SetShown(adsBtn, true);
    if (article->IsCannotBuy) {
        SetShown(buyBtn, false);
        SetShown(adsBtn, false);
        SetText(cannotBuyText, kNotForSale);
        SetShown(cannotBuyPanel, true);
    }
}

std::string MainMenu::Grant(ItemInStore& article) {
    if (dynamic_cast<Expulsion*>(&article)) {
        Expulsion::SetPending();
        // Refreshed after the flag is set, so the panel already shows the expulsion as held.
        UpdateBuyInfo();
        SignalHub::OnItemChange.Invoke();
        return "expulsion";
    }
    if (!article.item) return "";
    PlayerData::GainItem(article.item->Id(), 1);
    UpdateBuyInfo();
    return article.item->itemName;
}

void MainMenu::Buy() {
    ItemInStore* article = selectingItem_.Get();
    if (!article) return;
    // Nothing is granted unless the coins were really taken.
    if (!PlayerData::SpendCoin(article->price())) return;
    // The article is handed over by the Grant call inside this argument list, so removing the log
    // line would also remove the purchase.
    ServiceManager::TryLog("buy", "item", Grant(*article));
}

void MainMenu::BuyByAds() {
    engine::Ref<MainMenu> self(this);
    // The article is fixed when the button is pressed. Selecting another one during the
    // advertisement does not change what is granted.
    engine::Ref<ItemInStore> article(selectingItem_);
    ServiceManager::ShowReward([self, article](bool rewarded) {
        MainMenu* menu = self.Get();
        ItemInStore* bought = article.Get();
        if (!rewarded || !menu || !bought) return;
        ServiceManager::TryLog("buy_by_ads", "item", menu->Grant(*bought));
    });
}

void MainMenu::TellNoAds() {
    if (HudNotice* line = notice.Get()) line->Notice(kNoAds, kNoAdsSeconds);
}

void MainMenu::GameModeClick(int gameMode) {
    // Any mode other than 1 gets the story text.
    SetText(txtGamemodeDes, gameMode == 1 ? kEndlessDescription : kStoryDescription);
    // Chosen before the popup shows, so its mode label reads the new mode.
    GameplayCore::GameMode = gameMode;
    if (engine::GameObject* popup = gameStartPopup.Get()) popup->SetActive(true);
}

void MainMenu::CloseGameStartPopup() {
    if (engine::GameObject* popup = gameStartPopup.Get()) popup->SetActive(false);
}

void MainMenu::StartGame() {
    engine::ui::Widget* cover = loadingPanel.Get();
    if (!cover) {
        LoadGame();
        return;
    }
    cover->SetActive(true);
    engine::ui::CanvasGroup& group = cover->AddCanvasGroup();
    // Starts from clear, since the cover may still have full alpha from an earlier fade.
    group.SetAlpha(0);
    engine::ui::WidgetRef<engine::ui::Widget> coverRef(cover);
    auto fade = engine::Engine::Instance().tweens().To<float>(
        this, [coverRef] { return coverRef.Get() ? coverRef->AddCanvasGroup().alpha() : 1.f; },
        [coverRef](float a) {
            if (auto* c = coverRef.Get()) c->AddCanvasGroup().SetAlpha(a);
        },
        1.f, kLoadingFadeSeconds);
    fade->SetUpdate(true);
    fade->OnComplete([this] { LoadGame(); });
}

void MainMenu::LoadGame() {
    engine::Time::SetTimeScale(0);
    // A failed load is only logged. The interstitial is asked for either way, and its callback
    // restarts the clock.
    if (!engine::Engine::Instance().LoadSceneAsync(GameScenes::kGameScene))
        engine::Log::Error("MainMenu: the game scene could not be loaded");
    // Outlives this scene: touches only the engine's clock.
    ServiceManager::ShowInter([] { engine::Time::SetTimeScale(1); });
}

}  // namespace game
