/*
 * Changes the player's balances and level in memory, and raises events so that listeners can
 * follow. Gains pass through `Add` and `Announce`, while spending subtracts directly. It also
 * fills the daily shop and sends a status report at intervals. Balance, level and shop changes are
 * not uploaded here, so the caller has to save them; `ReadMessageData` saves its own.
 */
#include "game/data/UserDataManager.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "game/app/analytics/EventManager.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/text/Format.h"
#include "game/data/Player.h"
#include "game/data/Util.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/economy/time/TimeManager.h"

namespace game {

namespace {

constexpr float firstStatusDelay = 10;
constexpr float statusInterval = 900;
// Days played to about a tenth of a second.
constexpr int dayDecimals = 6;

// The id is static and would otherwise outlast the world.
const PhaseHook forget(Phase::WorldEnd, [] { UserDataManager::AuthUID.clear(); });

void Add(int& balance, double amount) {
    // The sum is made in double, so a large gain cannot overflow an int before `ToInt` converts
    // it.
    balance = ToInt(balance + amount);
}

void Announce(int balance, int gain, bool playParticle, const Event<int, int>& onGain, const Event<>& onChange) {
    if (playParticle) {
        // Takes the balance after the gain: 150 with a gain of 50 raises 100 and 150. Only one of
        // the two events is raised.
        onGain.Raise(balance - gain, balance);
    } else {
        onChange.Raise();
    }
}

// One thing that a slot of the daily shop may offer.
struct Offer {
    void Bind(Binder& bind) {
        bind.Required("upTo", upTo);
        bind.Field("product", product);
        bind.Field("cards", cards);
        bind.Field("count", count);
    }

    // Of 100.
    float upTo = 0;
    // Stands alone if there is no `count`, and gets the drawn number appended if there is one.
    // With both `cards` and `count`, a card entry replaces it.
    std::string product;
    std::optional<Rarity> cards;
    std::optional<Int2> count;
};

}  // namespace

REGISTER_COMPONENT(UserDataManager);

void UserDataManager::OnFirstFrame() {
    CallLater(
        firstStatusDelay, [this] { CloudLogStatus(); }, Timebase::Real);
}

void UserDataManager::IncreaseCoin(int amount, bool playParticle) {
    Add(Player().Coin, amount);
    Announce(Player().Coin, amount, playParticle, EventOnCoinGain, EventOnCoinChange);
}

void UserDataManager::IncreaseCrystal(int amount, bool playParticle) {
    Add(Player().Crystal, amount);
    Announce(Player().Crystal, amount, playParticle, EventOnCrystalGain, EventOnCrystalChange);
}

void UserDataManager::IncreaseWing(int count, bool playParticle, bool breakLimit) {
    UserData& player = Player();
    // Never negative, so a balance already over the limit loses nothing. With a limit of 10 and 8
    // wings, a gain of 5 adds 2, or all 5 with `breakLimit`.
    const int room = std::max(0, player.GetMaxWingCount() - player.Wing);
    const int added = breakLimit ? count : std::min(count, room);
    Add(player.Wing, added);
    Announce(player.Wing, added, playParticle, EventOnWingGain, EventOnWingChange);
}

void UserDataManager::IncreaseSpecialCardReward(int amount, bool playParticle) {
    Add(Player().SpecialCardReward, amount);
    // This balance has no change event, so without the particle the gain goes unannounced.
    Announce(Player().SpecialCardReward, amount, playParticle, EventOnSpecialCardRewardGain, {});
}

void UserDataManager::DecreaseCoin(int amount) {
    // The balance is not checked here: the caller makes sure that it covers the amount.
    Player().Coin -= amount;
    EventOnCoinChange.Raise();
}

void UserDataManager::DecreaseCrystal(int amount) {
    Player().Crystal -= amount;
    EventOnCrystalChange.Raise();
}

void UserDataManager::DecreaseWing(int count) {
    Player().Wing -= count;
    EventOnWingChange.Raise();
    if (Player().Wing == Player().GetMaxWingCount() - 1) TimeManager::instance->ResetWingTimer(true);
}

void UserDataManager::CheckUserLevel() {
    UserData& player = Player();
    player.Level = 1;
    for (const SORankData& rank : RankDataManager::instance->RankDataList) {
        // The last rank reached wins, so the list must ascend. With thresholds 0, 100 and 300, an
        // MMR of 150 gives the second. Unlike `CheckLevelUp`, this can also lower the level.
        if (player.MMR >= rank.RankExp) player.Level = rank.Rank;
    }
}

void UserDataManager::CheckLevelUp() {
    if (!Player().CheckMaxLevel() && Player().MMR >= RankDataManager::instance->GetExpToRankUp()) LevelUp();
}

void UserDataManager::LevelUp() {
    UserData& player = Player();
    // Raises the level first, then keeps the highest ever reached, so regaining a lost level
    // leaves `MaxLevel` alone.
    player.MaxLevel = std::max(player.MaxLevel, ++player.Level);
    // The two methods call each other, so one large gain can climb several levels.
    CheckLevelUp();
}

void UserDataManager::RandomDailyShopItem() {
    const Data& table = Content::Load("tables/daily-shop");
    const auto unitPrices = table.Need("unitPrices").As<std::map<Rarity, int>>();
    const auto roll = [&](const std::vector<Offer>& offers) {
        const float draw = Random::Range(0.0f, 100.0f);
        // The bounds are cumulative and must ascend: with 60, 90 and 100, a draw of 75 takes the
        // second offer. A draw that fits none takes the last, so a slot needs at least one offer.
        const auto fits =
            std::ranges::find_if(offers, [&](const Offer& each) { return draw > 0 && draw <= each.upTo; });
        const Offer& offer = fits == offers.end() ? offers.back() : *fits;
        if (!offer.count) return offer.product;
        const int count = Random::Range(offer.count->x, offer.count->y + 1);
        if (!offer.cards) return offer.product + std::to_string(count);
        // Head 7, 20 cards and a unit price of 50 give `Card_7_20_1000`. A rarity without a unit
        // price throws.
        return fmt::format("Card_{}_{}_{}", PickRandomHead(*offer.cards)->Index, count,
                           count * unitPrices.at(*offer.cards));
    };

    UserData& player = Player();
    player.DailyShopItemList.clear();
    for (const Data& slot : table.Need("slots").Items())
        player.DailyShopItemList.push_back(roll(slot.As<std::vector<Offer>>()));
    // One flag for each slot, renewed with the list so that their indices keep matching.
    player.DailyShopSoldOut.assign(player.DailyShopItemList.size(), false);
}

const Head* UserDataManager::PickRandomHead(Rarity rarity) const {
    if (rarity == Rarity::Legendary) return Random::Pick(LocalDataBase::instance->SuperHead);
    std::vector<const Head*> candidates = LocalDataBase::instance->Head;
    // Filters a copy of the pointers, so the shared table stays whole.
    std::erase_if(candidates, [&](const Head* head) { return head->Rarity != rarity; });
    return Random::Pick(candidates);
}

void UserDataManager::DownloadUserData(Callback callbackOnSuccess, Callback callbackOnFail) {
    NetworkManager::instance->AddTask(DBUniqueStatic::instance->DownloadUserData(), false, std::move(callbackOnSuccess),
                                      std::move(callbackOnFail));
}

void UserDataManager::UploadUserData() {
    Player().UploadData();
}

void UserDataManager::ReadMessageData(MessageNetworkData& message) {
    message.Read = true;
    Player().ReadMessage.push_back(message.Id);
    UploadUserData();
}

void UserDataManager::CloudLogStatus() {
    // Without a login nothing is sent, and no next report is scheduled.
    if (!NetworkManager::instance || !NetworkManager::instance->LoginSuccess) return;

    const UserData& player = Player();
    const UserShopData& shop = DBUniqueStatic::instance->UserShopData;
    const double now = Util::GetCurrentTimeStamp();
    // A missing or unreadable first login counts as now, which gives an age of 0.
    const double age = now - Util::ParseTimeStamp(player.FirstLoginTimeStamp).value_or(now);
    // Divides by the 86,400,000 milliseconds of a day: 129,600,000 gives 1.5.
    std::vector<std::string> values{Format::Trimmed(age / TimeSpan(std::chrono::days(1)).count(), dayDecimals)};
    // The values go out without names, so their order has to stay as it is.
    for (const int value : {shop.PurchaseCount, player.Crystal, player.Coin, shop.AccumSuperHeadMatCount,
                            shop.AccumHeadMatCount, player.CardReward, player.PremiumCardReward}) {
        values.push_back(std::to_string(value));
    }
    EventManager::instance->SendAnalyticsEvent("state_cycle", values);
    CallLater(
        statusInterval, [this] { CloudLogStatus(); }, Timebase::Real);
}

}  // namespace game
