#include "game/tutorial/battle/UIPopupTutorial1_2.h"

#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UIAnimationManager.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/buttons/PowerUpButton.h"
#include "game/battle/stage/deck/PlayerGameDataManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/tutorial/battle/TutorialStageManager.h"
#include "game/tutorial/pointing/Cursor.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {
namespace {

constexpr int FirstRoundPurchases = 4;
constexpr int TwinPurchase = 5;
constexpr int TwinHead = 100;
// The place in the deck of the head that the lesson's merge yields.
constexpr int MergeResult = 3;
constexpr Int2 FrontCell{4, 4};
constexpr float Beat = 0.5f;
constexpr float SoulSeconds = 0.25f;
constexpr float SoulScale = 2.5f;
// The rounds whose gold the guide hands over himself: it is paid as it flies into the purse.
constexpr int FirstGiftRound = 1;
constexpr int SecondGiftRound = 3;

TutorialStageManager& Stage() {
    // Works only while the running stage is the tutorial's, as the cast result is used unchecked.
    return *StageManager::instance.As<TutorialStageManager>();
}

Ref<LifeObjectBase> Kalon() {
    // Looked up afresh at each call. It throws when no leader of the player's is on the board, so
    // SpawnKalon must come before the steps that use him.
    return LifeObjectBase::FindAll([](const LifeObjectBase& unit) { return unit.IsSuperHead && !unit.IsEnemy; }).at(0);
}

Ref<PowerUpButton> LeadersPowerUpButton() {
    for (const auto& button : UIAnimationManager::instance->object->GetAllInChildren<PowerUpButton>()) {
        if (button->InjectedHead->IsSuperHead) return button;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIPopupTutorial1_2);

void UIPopupTutorial1_2::Bind(Binder& bind) {
    UIPopupTutorial::Bind(bind);
    bind.Field("imageSoul", imageSoul);
    bind.Field("imageSoul2", imageSoul2);
    bind.Field("imageTextSoul", imageTextSoul);
    bind.Field("transformSoulIconStart", transformSoulIconStart);
    bind.Field("transformSoulIconEnd", transformSoulIconEnd);
    bind.Field("buttonSpawnHead", buttonSpawnHead);
    bind.Field("buttonStartWave", buttonStartWave);
    bind.Field("buttonPowerUp", buttonPowerUp);
    bind.Field("clickBump", clickBump);
    bind.Required("particleSpawnSuperHead", particleSpawnSuperHead);
    bind.Required("powerUpEffect", powerUpEffect);

    // Pays nothing, because round 1's gold arrives with HideSoulImage. The panels stay locked
    // until CursorToKalon, so the heads keep their places while the player buys.
    bind.Action("Round1Ready", [] {
        Stage().RoundReady(1);
        PlayerSpawnManager::instance->LockPanels();
    });
    // Makes Round2Ready to Round4Ready. Rounds 2 and 4 are paid here; round 3 is left out because
    // HideSoulImage2 pays it, and it would otherwise be paid twice.
    for (int round = 2; round <= TutorialStageManager::LastLedRound; ++round) {
        bind.Action(fmt::format("Round{}Ready", round), [round] {
            if (round != SecondGiftRound) Stage().PayRoundGold(round);
            Stage().RoundReady(round);
        });
    }
    // Makes the pairs for purchases 1 to 5. The number is captured by value, since the actions run
    // long after the loop has ended.
    for (int number = 1; number <= TwinPurchase; ++number) {
        bind.Action(fmt::format("SetButtonHead{}", number), [=, this] { SetButtonHead(number); });
        bind.Action(fmt::format("ClickSpawnHead{}", number), [=, this] { ClickSpawnHead(number); });
    }
    for (const auto name : {"CursorToButtonStartWave", "CursorToButtonStartWave2", "CursorToButtonStartWave3"})
        bind.Action(name, &UIPopupTutorial1_2::CursorToButtonStartWave);
    bind.Action("ShowSoulImage", [this] { ShowSoulImage(imageSoul); });
    bind.Action("HideSoulImage", [this] { HideSoulImage(imageSoul, FirstGiftRound); });
    bind.Action("ShowSoulImage2", [this] { ShowSoulImage(imageSoul2); });
    bind.Action("HideSoulImage2", [this] { HideSoulImage(imageSoul2, SecondGiftRound); });
    bind.Action("SpawnKalon", &UIPopupTutorial1_2::SpawnKalon);
    bind.Action("CursorToKalon", &UIPopupTutorial1_2::CursorToKalon);
    bind.Action("CLickButtonStartWave", &UIPopupTutorial1_2::CLickButtonStartWave);
    bind.Action("CursorToMergeHead", &UIPopupTutorial1_2::CursorToMergeHead);
    bind.Action("Round3EnemyPowerUp", &UIPopupTutorial1_2::Round3EnemyPowerUp);
    bind.Action("CursorToButtonPowerUp", &UIPopupTutorial1_2::CursorToButtonPowerUp);
    bind.Action("ClickButtonPowerUp", &UIPopupTutorial1_2::ClickButtonPowerUp);
    bind.Action("FinishTutorial", &UIPopupTutorial1_2::FinishTutorial);
    bind.Action("DisableTutorial", &UIPopupTutorial1_2::DisableTutorial);
}

void UIPopupTutorial1_2::StartTutorial() {
    UIPopupTutorial::StartTutorial();
    SetBlockers(true);
}

// There are two blockers, one belonging to the stage and one to this popup. They are switched
// together, since either one left up would go on blocking.
void UIPopupTutorial1_2::SetBlockers(bool shown) {
    shown ? Stage().EnableClickBump() : Stage().DisableClickBump();
    clickBump->SetActive(shown);
}

void UIPopupTutorial1_2::ShowSoulImage(Ref<Object> icon) {
    SoundManager::PlaySFX("Lobby_AppearCoins");
    transformSoulIconStart->Show();
    imageTextSoul->Show();
    icon->Show();
    // Put back at the start on each showing, so that the flight does not begin wherever the icon
    // was left.
    icon->SetPosition(transformSoulIconStart->object->Position());
    Tween::Move(icon, transformSoulIconEnd->Position(), SoulSeconds);
    Tween::Scale(icon, SoulScale, SoulSeconds);
}

void UIPopupTutorial1_2::HideSoulImage(Ref<Object> icon, int round) {
    // Paid as the flight begins, not when it lands.
    Stage().PayRoundGold(round);
    transformSoulIconStart->Hide();
    imageTextSoul->Hide();
    Tween::Move(icon, transformSoulIconStart->object->Position(), SoulSeconds);
    // The icon is hidden once it has shrunk to nothing; hiding it at once would cut the flight
    // short.
    Tween::Scale(icon, 0, SoulSeconds).OnComplete([icon] { icon->Hide(); });
}

void UIPopupTutorial1_2::SetButtonHead(int number) {
    ImageBackground->enabled = true;
    PointAt(buttonSpawnHead.at(number - 1));
}

void UIPopupTutorial1_2::ClickSpawnHead(int number) {
    StopPointingAt(buttonSpawnHead.at(number - 1));
    // Asked before the head is placed, so that nothing the purchase changes can alter what it
    // costs.
    const int price = Stage().GetPlayerHeadBuyPrice();
    Stage().SpawnPlayer(number);
    const auto game = GameManager::instance;
    // The first four purchases go through even when the purse is short, and are then free: with 10
    // gold and a price of 20 the head is placed and the 10 stay. The fifth is charged in any case.
    if (number == TwinPurchase || game->InGameGold >= price) game->ChangeInGameGold(-price);
    // CursorToKalon unlocked the panels in round 1. Locking them again holds the twins in place
    // until CursorToMergeHead shows how to drag one onto the other.
    if (number == TwinPurchase) PlayerSpawnManager::instance->LockPanels();
    // Purchases 1 to 3 lead on at once. The fourth and fifth, each the last of its round, leave
    // half a second to see the head appear.
    number < FirstRoundPurchases ? MoveNextStep() : MoveNextStepAfter(Beat);
}

void UIPopupTutorial1_2::SpawnKalon() {
    Stage().Round1SpawnKalon();
    ParticleManager::instance->PlayParticleOld(particleSpawnSuperHead, Kalon()->Position(), 3);
}

// Shows the drag from the leader's cell to the front one, then lets the player at the board. The
// background image goes off and the panels are unlocked before the watching starts.
void UIPopupTutorial1_2::CursorToKalon() {
    const auto player = PlayerSpawnManager::instance;
    spriteCursor->Drag(Kalon()->Panel->Middle(), player->panelManager->FindHeadPanel(FrontCell)->Middle());
    ImageBackground->enabled = false;
    player->UnlockPanels();
    StartRoutine("CheckKalonMoved", CheckKalonMoved());
}

Routine UIPopupTutorial1_2::CheckKalonMoved() {
    // Any other cell will do, not just the one the hand points to: a drop on (3, 4) instead of (4,
    // 4) leads on as well.
    const Int2 cell = Kalon()->Panel->Pos;
    while (Kalon()->Panel->Pos == cell) co_await NextFrame();
    MoveNextStep();
}

void UIPopupTutorial1_2::CursorToButtonStartWave() {
    // Ends the drag shown by CursorToKalon or an earlier step, so that just one hand is seen.
    spriteCursor->DisableCursor();
    ImageBackground->enabled = true;
    PointAt(buttonStartWave);
}

void UIPopupTutorial1_2::CLickButtonStartWave() {
    StopPointingAt(buttonStartWave);
    ImageBackground->enabled = false;
    // Does not lead on by itself. The stage's EndWave calls MoveNextStep when the battle is over.
    Stage().StartWave();
}

void UIPopupTutorial1_2::CursorToMergeHead() {
    const auto twins =
        LifeObjectBase::FindAll([](const LifeObjectBase& unit) { return unit.Index == TwinHead && !unit.IsEnemy; });
    // With fewer than two twins there is no drag to show, but the step goes on and waits for a
    // merge all the same.
    if (twins.size() >= 2) spriteCursor->Drag(twins[0]->Position(), twins[1]->Position());

    const auto deck = PlayerGameDataManager::instance;
    // The whole deck is set aside, the leader last, and the spawn list is cut down to one head, so
    // that the merge can yield no other. The index 3 means the fourth head, so the deck must hold
    // at least that many. CheckHeadMerged puts the list back.
    tempHeadList = deck->GetHeadList();
    tempHeadList.push_back(deck->GetSuperHeadList().at(0));
    deck->ClearSpawnList();
    deck->AddHeadToSpawnList(*tempHeadList.at(MergeResult));

    ImageBackground->enabled = false;
    PlayerSpawnManager::instance->UnlockPanels();
    StartRoutine("CheckHeadMerged", CheckHeadMerged());
}

// Looks every half second for a head of the player's at merge level 2 or more. The leader is left
// out, so that his level cannot end the wait.
Routine UIPopupTutorial1_2::CheckHeadMerged() {
    const auto isMerged = [](const LifeObjectBase& unit) {
        return !unit.IsEnemy && !unit.IsSuperHead && unit.MergeLevel >= 2;
    };
    Log::Info("Start CheckHeadMerged");
    while (LifeObjectBase::FindAll(isMerged).empty()) co_await Wait(Beat);
    Log::Info("End CheckHeadMerged");

    spriteCursor->DisableCursor();
    const auto deck = PlayerGameDataManager::instance;
    // The full deck returns before the next step begins, so that later heads are drawn from all of
    // it again.
    deck->ClearSpawnList();
    for (const Head* head : tempHeadList) deck->AddHeadToSpawnList(*head);
    MoveNextStep();
}

// For show: a particle and a change of size. It alters no values of the units, whose power was
// given when they were placed.
void UIPopupTutorial1_2::Round3EnemyPowerUp() {
    SoundManager::PlaySFX("Ingame_PowerUp");
    for (const auto& enemy : LifeObjectBase::FindAll([](const LifeObjectBase& unit) { return unit.IsEnemy; })) {
        ParticleManager::instance->PlayParticleOld(powerUpEffect, enemy->Position(), 1);
        enemy->Model->TweenScale(0.9f, Beat);
    }
}

void UIPopupTutorial1_2::CursorToButtonPowerUp() {
    ImageBackground->enabled = true;
    // The HUD keeps it greyed until the controls are handed over.
    LeadersPowerUpButton()->SetEnabled(true);
    PointAt(buttonPowerUp, LeadersPowerUpButton()->object);
}

void UIPopupTutorial1_2::ClickButtonPowerUp() {
    StopPointingAt(buttonPowerUp);
    // Runs the real button's own handler, so cost and effect are those of an ordinary press.
    LeadersPowerUpButton()->OnClick.Invoke();
    MoveNextStep();
}

// Records the progress and frees the screen, but leaves the popup open for further steps;
// DisableTutorial closes it. As the upload happens here, a round lost afterwards does not undo the
// lesson.
void UIPopupTutorial1_2::FinishTutorial() {
    TutorialData& tutorials = Player().TutorialData;
    tutorials.Tutorial1_1 = tutorials.Tutorial1_2 = TutorialStatus::Complete;
    tutorials.Tutorial1_3 = TutorialStatus::Progress;
    tutorials.UploadData();
    SetBlockers(false);
}

void UIPopupTutorial1_2::DisableTutorial() {
    // Set before the event is raised, since the buttons check it while they handle that event.
    GameManager::instance->SetHeadSpawned(true);
    // The power-up buttons have waited for that, and look again only when they hear of gold.
    GameManager::instance->EventOnGoldChange.Raise();
    Withdraw();
}

// Ends the lesson from its last step or, through the stage's EndBattle, after a lost round. It
// closes this very popup, wherever it lies among the open ones, and records nothing, so a lesson
// lost before FinishTutorial stays incomplete.
void UIPopupTutorial1_2::Withdraw() {
    SetBlockers(false);
    UIPopupNavigation::ClosePopup(this);
    object->Hide();
}

}  // namespace game
