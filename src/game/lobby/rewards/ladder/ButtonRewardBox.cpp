/*
 * Draws one reward box of the ladder and opens it on a tap. UpdateLocalContent must run first, as
 * it sets the rank and the kind of box that the other methods read; UpdateNetworkContent then
 * works out the state that decides what Tap does. Opening goes through IAPManager as a gift, with
 * callbacks that mark the box in the player's record and in the stored box list. Boxes are pooled,
 * so ResetObject returns the borrowed picture before a box is used again.
 */
#include "game/lobby/rewards/ladder/ButtonRewardBox.h"

#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/cards/HeadCard.h"
#include "game/economy/cards/HeadTexts.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"
#include "game/lobby/rewards/ladder/UiViewRankReward.h"
#include "game/lobby/rewards/pool/QueuePoolManager.h"

namespace game {
namespace {

constexpr int pictureBatch = 5;

// The mark goes into the player's record, to be saved with the grant.
void MarkOpened(int rank, bool premium) {
    std::vector<int>& opened = Player().OpenedRankBoxesOf(premium);
    // A rank is entered once, however often this runs.
    if (std::ranges::count(opened, rank) == 0) opened.push_back(rank);
    // The redraw makes the boxes read the new mark, so this one turns to Opened and a further tap
    // only logs. With no ladder there is nothing to redraw.
    if (UiViewRankReward::instance) UiViewRankReward::instance->UpdateContentWithoutScroll();
}

// The box list follows once both are stored, so that it never says opened of a box whose grant is lost.
void StoreOpened(int rank, bool premium) {
    NetworkDataList<RewardData>& boxes = DBUniqueStatic::instance->RewardBoxes(premium);
    const auto box = boxes.Find(&RewardData::Index, rank);
    // With no such box nothing is uploaded; the mark in the player's record still makes it count
    // as opened.
    if (!box) return Log::Error("{} {} ", premium ? "PremiumRewardDataList" : "RewardDataList", rank);
    box->IsRewardBoxOpened = true;
    boxes.UploadData();
    // The grant may come after the ladder has closed and drawn the badges.
    ButtonNoticeManager::RefreshButtonNotice();
}

}  // namespace

REGISTER_COMPONENT(ButtonRewardBox);

void ButtonRewardBox::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("spriteBackground", spriteBackground);
    bind.Field("spritePremiumBackground", spritePremiumBackground);
    bind.Field("spriteLocked", spriteLocked);
    bind.Field("spritePremiumLocked", spritePremiumLocked);
    bind.Field("spriteCheckMark", spriteCheckMark);
    bind.Field("whileUnlocked", whileUnlocked);
    bind.Field("cardReward", cardReward);
    bind.Field("targetTransformItemImage", targetTransformItemImage);
    bind.Field("textPName", textPName);
    bind.Field("textPContent", textPContent);
    bind.Action("Tap", &ButtonRewardBox::Tap);
}

void ButtonRewardBox::UpdateLocalContent(const SORankData& rank, bool premium, QueuePoolManager& pool) {
    // Only the address is kept, so the rank's data must outlive the box's use of it.
    rankData = &rank;
    isPremiumBox = premium;
    spriteBackground->SetActive(!premium);
    spritePremiumBackground->SetActive(premium);
    spritePremiumLocked->SetActive(premium && !Player().Vip);

    const SOItem& reward = Reward();
    cardReward->object->SetActive(reward.ItemType == ItemType::Card);
    if (reward.ItemType == ItemType::Card) {
        const Head& head = *LocalDataBase::instance->FindHead(reward.CardIndex);
        cardReward->Show(head);
        textPName->text = HeadName(head);
        textPContent->text = fmt::format("X {}", reward.CardAmount);
        // A card is drawn by cardReward, so no picture is borrowed and object_ItemImage stays
        // empty.
        return;
    }
    object_ItemImage = pool.GetObjectOrCreate(reward.GetItemImage(), pictureBatch);
    object_ItemImage->SetParent(targetTransformItemImage, Object::Keep::Local);
    textPName->text = Localize(reward.GetProductID());
    // Only a Single reward shows a number here; other kinds clear the text left by the box's
    // previous use.
    textPContent->text = reward.ItemType == ItemType::Single ? std::to_string(reward.SingleAmount) : "";
}

void ButtonRewardBox::UpdateNetworkContent() {
    const auto stored = DBUniqueStatic::instance->RewardBoxes(isPremiumBox).Find(&RewardData::Index, rankData->Rank);
    const bool earned = Player().Level >= rankData->Rank && (!isPremiumBox || Player().Vip);
    // Either record is enough, since the player's mark is made before the box list is updated.
    const bool opened =
        Player().HasOpenedRankBox(rankData->Rank, isPremiumBox) || (stored && stored->IsRewardBoxOpened);
    // Opened is tested first, so a box stays opened even if its rank or VIP condition no longer
    // holds. A box that is earned but absent from the stored list stays locked. For example, a
    // premium box of rank 5 at level 7 is locked without VIP and unlocked with it, if stored and
    // unopened.
    state = opened ? State::Opened : stored && earned ? State::Unlocked : State::Locked;

    // The second test matters for an opened box above the player's present level: it shows both
    // the lock and the check mark.
    spriteLocked->SetActive(state == State::Locked || Player().Level < rankData->Rank);
    spriteCheckMark->SetActive(state == State::Opened);
    whileUnlocked->SetActive(state == State::Unlocked);
}

void ButtonRewardBox::ResetObject(QueuePoolManager& pool) {
    // The member is emptied as the picture is handed over, so the same picture cannot be returned
    // twice.
    pool.ReleaseObject(std::exchange(object_ItemImage, {}));
}

const SOItem& ButtonRewardBox::Reward() const {
    return isPremiumBox ? rankData->premiumItemItem : rankData->normalItemItem;
}

void ButtonRewardBox::Tap() {
    switch (state) {
        case State::Locked: return Log::Info("상자 잠김");
        case State::Opened: return Log::Info("일반 상자 이미열림");
        case State::Unlocked: return RewardBoxUnlocked();
    }
}

void ButtonRewardBox::RewardBoxUnlocked() {
    // The callbacks capture these values and not the box, which may by then have gone back to the
    // pool or be showing another rank.
    const int rank = rankData->Rank;
    const bool premium = isPremiumBox;
    IAPManager::instance->TryPurchase(
        Reward().AsGift(), [rank, premium] { MarkOpened(rank, premium); }, {},
        [rank, premium] { StoreOpened(rank, premium); });
}

}  // namespace game
