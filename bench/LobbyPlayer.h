// A player who does by touch what there is to do around the runs: claims, class-ups, the deck and the way into each
// league. Every errand starts and ends on the home screen. It watches no videos and pays for no wings or entries.
#pragma once

#include <nlohmann/json.hpp>

#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/boss/BossStageItem.h"
#include "game/lobby/boss/UiViewBossLeague.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Driver.h"

namespace game {

class LobbyPlayer {
public:
    struct Result {
        bool won;
        int roundsWon;
    };

    explicit LobbyPlayer(launch::Driver& driver) : driver(driver) {}

    // Takes what is handed over and closes whatever else is open.
    void GoHome() {
        driver.Do("until scene Main");
        Repeat("the way home", [&] {
            driver.Do("collect any");
            if (IsReady("buttonQuest")) return false;
            driver.Do("key Escape");
            return true;
        });
    }

    // Each of the two columns on every other day.
    void ClaimCalendar(int day) {
        driver.Do("until scene Main");
        driver.Wait(2);
        if (!IsReady("ShowRewardTodayPanel")) {
            Open("buttonQuest");
            Open("OpenCalendar");
        }
        Open("ShowRewardTodayPanel");
        Open(day % 2 ? "buttonFirstReward" : "buttonSecondReward");
        GoHome();
    }

    void ClaimFreeOffer() {
        Open("buttonShop");
        Claim("daily-item");
        GoHome();
    }

    void ClaimEarnings() {
        Open("buttonQuest");
        for (const char* button :
             {"GetDailyRewardCoin", "GetDailyRewardCrystal", "GetDailyRewardWing", "buttonGetReward"}) {
            Repeat(button, [&] { return Claim(button); });
        }
        GoHome();
        ClaimRanks();
        for (const auto& [button, points] : {std::pair{"OpenCardReward", &UserData::CardReward},
                                             {"OpenPremiumCardReward", &UserData::PremiumCardReward},
                                             {"OpenSpecialCardReward", &UserData::SpecialCardReward}}) {
            Repeat(button, [&] {
                const int before = Player().*points;
                return Claim(button) && Player().*points < before;
            });
        }
    }

    // Crystals are saved for the box that is sure to hold a leader.
    void SpendCrystals() {
        if (Player().Crystal < SOItem::Find("box_legend")->PriceCrystal) return;
        driver.Do("buy box_legend");
        Open("PayCrystal");
        GoHome();
    }

    // Answers how many classes were raised: the deck's first, then the cheapest, which all add to the leader's might.
    int TendCards() {
        Open("buttonDeck");
        const std::vector<int> wanted = BestDeck();
        for (int slot = 0; slot < Deck::Slots; ++slot) {
            if (Player().GetCurrentDeckData().GetCard(slot) == wanted[slot]) continue;
            Focus(wanted[slot]);
            Open("btnEquip");
            Open(fmt::format("position{}", slot));
        }
        int raised = 0;
        Repeat("the class-ups", [&] {
            const Head* head = NextClassUp();
            if (!head) return false;
            Focus(head->Index);
            Open("btnClassUP");
            Open("btnClassUpgrade");
            driver.Do("key Escape");
            driver.Wait(1);
            ++raised;
            return true;
        });
        GoHome();
        return raised;
    }

    Result PlayLeague() {
        Open("buttonNormalLeague");
        Open("StartNormalLeague");
        return PlayRun();
    }

    // Drafts the first head on offer each time.
    Result PlayArena() {
        Open("buttonNormalLeague");
        Open("buttonStartArena");
        for (int pick = 0; pick < Deck::Slots; ++pick) {
            Open("SelectOffer");
            Open("buttonPick");
        }
        Open("buttonEnter");
        return PlayRun();
    }

    // The first that is not beaten yet, or else the last.
    Result PlayBoss() {
        Open("buttonBossLeague");
        const auto bosses = UiViewBossLeague::instance->object->GetAllInChildren<BossStageItem>();
        const auto boss = bosses.at(std::min<size_t>(Player().CurrentBossLevel, bosses.size() - 1));
        const launch::Button card{boss->object->GetAllInChildren<UIButton>().front()};
        Repeat("the way to the boss", [&] { return !card.IsReachable() && Scroll(1); });
        Tap(card);
        Repeat("the way to the challenge", [&] { return !IsReady("Challenge") && Scroll(1); });
        Open("Challenge");
        return PlayRun();
    }

private:
    // A head that reaches no farther than this holds the front.
    static constexpr float meleeReach = 4;

    static bool IsReady(const std::string& button) { return launch::Button::IsReady(button); }

    // For as long as `step` finds something to do.
    static void Repeat(std::string_view what, const std::function<bool()>& step) {
        for (int steps = 0; step(); ++steps) {
            if (steps == 200) throw std::runtime_error(fmt::format("no end to {}", what));
        }
    }

    // The owned heads, highest class first.
    static std::vector<const Head*> Owned() {
        std::vector<const Head*> heads;
        for (const auto& card : Player().CardData) {
            if (card->own) heads.push_back(LocalDataBase::instance->FindHead(card->i));
        }
        std::ranges::stable_sort(heads, std::greater(),
                                 [](const Head* head) { return Player().FindCard(head->Index)->lv; });
        return heads;
    }

    // A leader, two fighters and two shooters, each of the highest class; fighters stand in for missing shooters.
    static std::vector<int> BestDeck() {
        std::vector<int> deck;
        const auto fill = [&](size_t size, const std::function<bool(const Head&)>& fits) {
            for (const Head* head : Owned()) {
                if (deck.size() < size && fits(*head) && !std::ranges::count(deck, head->Index))
                    deck.push_back(head->Index);
            }
        };
        const auto attacks = [](const Head& head) { return !head.IsSuperHead && head.AttackPower > 0; };
        fill(1, [](const Head& head) { return head.IsSuperHead; });
        fill(3, [&](const Head& head) { return attacks(head) && head.AttackRange <= meleeReach; });
        fill(Deck::Slots, [&](const Head& head) { return attacks(head) && head.AttackRange > meleeReach; });
        fill(Deck::Slots, attacks);
        return deck;
    }

    static const Head* NextClassUp() {
        std::vector<const Head*> ready = Owned();
        std::erase_if(ready, [](const Head* head) {
            return !head->CheckNotMaxClass() || Player().FindCard(head->Index)->mt < head->GetUpgradeMat() ||
                   Player().Coin < head->GetUpgradePrice();
        });
        const auto best = std::ranges::min_element(ready, {}, [](const Head* head) {
            return std::pair(Player().GetCurrentDeckData().GetCardIndex(head->Index) < 0, head->GetUpgradePrice());
        });
        return best == ready.end() ? nullptr : *best;
    }

    static bool HasRankReward() {
        return std::ranges::any_of(DBUniqueStatic::instance->RewardDataList, [](const auto& box) {
            return box->Index <= Player().Level && !box->IsRewardBoxOpened;
        });
    }

    // The ladder opens at the player's place, and what is left lies behind it.
    void ClaimRanks() {
        if (!HasRankReward()) return;
        Open("buttonRankReward");
        Repeat("the rank rewards", [&] {
            for (int box = 1; Claim(fmt::format("TransformRewardBox/RewardBox#{}", box));) ++box;
            return HasRankReward() && Scroll(-2);
        });
        GoHome();
    }

    void Focus(int head) {
        UiViewDeck& view = *UiViewDeck::instance;
        if (view.CurrentFocusIndex != head) view.ClickCardItem(view.FindCardItem(head));
        driver.Wait(1);
    }

    Result PlayRun() {
        driver.Do("until phase placement");
        // The first few Tween and Buff runs explain themselves.
        driver.Wait(5);
        if (IsReady("buttonExplainClose")) Open("buttonExplainClose");
        const launch::Json end = driver.Do("play run");
        Open("CompleteGame");
        driver.Do("collect any");
        GoHome();
        return {end["won"], end["round"].get<int>() - 1};
    }

    // False when there is no such button to tap.
    bool Claim(const std::string& button) {
        if (!IsReady(button)) return false;
        driver.Do("tap " + button);
        driver.Do("collect any");
        driver.Wait(0.5);
        return true;
    }

    void Open(const std::string& button) {
        driver.Do("click " + button);
        driver.Wait(1);
    }

    void Tap(const launch::Button& button) {
        driver.Do(fmt::format("tap {} {}", button.Centre().x, button.Centre().y));
        driver.Wait(1);
    }

    bool Scroll(int notches) {
        driver.Do(fmt::format("wheel {}", notches));
        driver.Wait(0.5);
        return true;
    }

    launch::Driver& driver;
};

}  // namespace game
