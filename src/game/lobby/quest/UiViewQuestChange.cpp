/*
 * Takes a quest, offers two ways to pay for swapping it, and leads both into ChangeFor. That
 * checks the quest once more, charges, swaps, redraws the quest view and closes this one.
 */
#include "game/lobby/quest/UiViewQuestChange.h"

#include "engine/ui/Text.h"
#include "game/app/services/AdManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/economy/quest/QuestManager.h"
#include "game/lobby/quest/UiViewQuest.h"

namespace game {

REGISTER_COMPONENT(UiViewQuestChange);

void UiViewQuestChange::PassDelegateQuestChange(std::shared_ptr<Quest> quest) {
    // The quest arrives only after the push, so drawing the view at its opening must not depend on
    // it.
    UIViewNavigation::Push<UiViewQuestChange>("QuestChange")->quest = std::move(quest);
}

void UiViewQuestChange::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("buttonPayCrystal", buttonPayCrystal);
    bind.Field("textPFee", textPFee);
    bind.Field("CrystalFee", CrystalFee);
    bind.Action("PayCrystal", &UiViewQuestChange::PayCrystal);
    bind.Action("ShowRV", &UiViewQuestChange::ShowRV);
}

void UiViewQuestChange::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewQuestChange::UpdateContent() {
    textPFee->text = std::to_string(CrystalFee);
    buttonPayCrystal->SetEnabled(Player().Crystal >= CrystalFee);
}

void UiViewQuestChange::PayCrystal() {
    // The button shows the balance at the last draw, so it is compared again before paying.
    if (Player().Crystal >= CrystalFee) ChangeFor(CrystalFee);
}

void UiViewQuestChange::ShowRV() {
    AdManager::instance->ShowRewardVideo(WhileAlive(this, [this] { ChangeFor(0); }));
}

void UiViewQuestChange::ChangeFor(int crystals) {
    // The quest may have stopped being changeable while the view was open or the video ran, so
    // this precedes the charge.
    if (QuestManager::instance->CanChangeQuest(*quest)) {
        UserDataManager::instance->DecreaseCrystal(crystals);
        QuestManager::instance->ChangeQuest(*quest);
        UiViewQuest::instance->UpdateContent();
    }
    // If the view is no longer active, there is nothing of its own left to pop.
    if (CheckIsActive()) Pop();
}

}  // namespace game
