/*
 * Fills a row from a quest, its table entry and its reward, and runs the claim. Init can be called
 * again on the same row with another quest, and the buttons then act on the latest one. A claim
 * goes through the purchase manager, whose callback marks the quest as received and has the whole
 * view redrawn, which brings the new status back here through Init.
 */
#include "game/lobby/quest/QuestSlot.h"

#include "engine/ui/Plate.h"
#include "engine/ui/Text.h"
#include "game/app/analytics/EventManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/player/Quest.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/economy/quest/QuestManager.h"
#include "game/economy/time/TimeManager.h"
#include "game/lobby/quest/UiViewQuest.h"
#include "game/lobby/quest/UiViewQuestChange.h"

namespace game {

REGISTER_COMPONENT(QuestSlot);

void QuestSlot::Bind(Binder& bind) {
    bind.Field("TransformEnableOnInProgress", TransformEnableOnInProgress);
    bind.Field("TransformEnableOnDone", TransformEnableOnDone);
    bind.Field("whileClaimable", whileClaimable);
    bind.Field("imageIcon", imageIcon);
    bind.Field("plateDifficulty", plateDifficulty);
    bind.Required("difficultyStyles", difficultyStyles);
    bind.Field("textPDifficulty", textPDifficulty);
    bind.Field("textPQuestName", textPQuestName);
    bind.Field("textPQuestDesc2", textPQuestDesc2);
    bind.Field("textPProgress", textPProgress);
    bind.Field("imageProgressGauge", imageProgressGauge);
    bind.Field("targetTransformItemImage", targetTransformItemImage);
    bind.Field("textPRewardAmount", textPRewardAmount);
    bind.Field("textPQuestResetLeftTime", textPQuestResetLeftTime);
    bind.Field("buttonGetReward", buttonGetReward);
    bind.Field("buttonDismissQuest", buttonDismissQuest);
    bind.Action("Claim", &QuestSlot::Claim);
    // The quest is read at the press, not when the action is bound, because no quest has been set
    // by then.
    bind.Action("Dismiss", [this] { UiViewQuestChange::PassDelegateQuestChange(injectedQuest); });
}

void QuestSlot::Init(std::shared_ptr<Quest> quest, const SOQuest& soQuest, const SOItem& questReward) {
    // Must come first, since ShowStatus and the count below read the stored quest.
    injectedQuest = std::move(quest);
    ShowStatus();

    imageIcon->sprite = soQuest.QuestIcon;
    plateDifficulty->SetStyle(difficultyStyles.at(soQuest.QuestDifficulty));
    textPDifficulty->text = EnumName(soQuest.QuestDifficulty);
    textPQuestName->text = soQuest.Name();
    textPQuestDesc2->text = soQuest.Description();

    // A quest that was finished on another device has no count on this one.
    const int goal = soQuest.SuccessCount;
    const bool finished = injectedQuest->QuestStatus != QuestStatus::InProgress;
    // With a goal of 5, a quest in progress at 3 shows 3/5, while a finished one with a count of 0
    // shows 5/5.
    const int count = std::max(injectedQuest->SuccessCount, finished ? goal : 0);
    // The count can exceed the goal, so the gauge is held at full. The cast keeps 3 of 5 at 0.6
    // where whole numbers would give 0.
    imageProgressGauge->fillAmount = Clamp01(static_cast<float>(count) / goal);
    textPProgress->text = fmt::format("{}/{}", count, goal);

    // The row is reused, so without this each redraw would add another picture on top of the last.
    targetTransformItemImage->DestroyChildren();
    questReward.GetItemImage().Instantiate(targetTransformItemImage);
    // The amount is written for single items; other rewards show their picture alone.
    textPRewardAmount->text = questReward.ItemType == ItemType::Single ? std::to_string(questReward.SingleAmount) : "";
}

void QuestSlot::ShowStatus() {
    const QuestStatus status = injectedQuest->QuestStatus;
    // A quest that is done but not yet claimed still shows this part, with the claimable mark
    // added to it.
    TransformEnableOnInProgress->SetActive(status != QuestStatus::RewardReceived);
    TransformEnableOnDone->SetActive(status == QuestStatus::RewardReceived);
    whileClaimable->SetActive(status == QuestStatus::Done);
    buttonGetReward->SetEnabled(status == QuestStatus::Done);
    buttonDismissQuest->object->SetActive(QuestManager::instance->CanChangeQuest(*injectedQuest));
}

void QuestSlot::Update() {
    // The countdown belongs to the received state, so other rows skip the work each frame.
    if (TransformEnableOnDone->IsActive()) textPQuestResetLeftTime->text = TimeManager::instance->GetRefreshLeftTime();
}

void QuestSlot::Claim() {
    // Saved with the whole record: saving the quest alone could overwrite one that midnight has put in its place.
    const auto markReceived = [quest = injectedQuest] {
        // The callback holds the quest itself and not the slot, so it marks the one that was
        // claimed even if the row has been given another or is gone.
        quest->QuestStatus = QuestStatus::RewardReceived;
        // The view may have been destroyed before the purchase was answered.
        if (UiViewQuest::instance) UiViewQuest::instance->UpdateContent();
        const std::string index = std::to_string(quest->QuestIndex);
        EventManager::instance->SendAnalyticsEvent("que_dailyQuest", {index, index});
    };
    // The status changes only in the callback, so a purchase that does not go through leaves the
    // quest claimable.
    IAPManager::instance->TryPurchase(QuestManager::instance->GetQuestReward(*injectedQuest), markReceived);
}

}  // namespace game
