/*
 * Runs the battles of the tutorial league from a script of purchases, enemies and gold. In the led
 * rounds the popup calls RoundReady, PayRoundGold and SpawnPlayer as its steps need them, and
 * EndWave hands control back to it after each battle. Past those rounds EndWave sets up the next
 * wave itself, and SpawnEnemy takes the formation from the same script. Rounds and purchases are
 * numbered from 1 throughout, while the script's lists start at 0.
 */
#include "game/tutorial/battle/TutorialStageManager.h"

#include "engine/content/Content.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UiViewRoundInfo.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/player/EmblemData.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/emblem/DecorationDataManager.h"
#include "game/lobby/emblem/EmblemItem.h"
#include "game/tutorial/battle/UIPopupTutorial1_2.h"

namespace game {

REGISTER_COMPONENT(TutorialStageManager);

// An entry that gives just a head gets a random empty cell and 1 for merge, power and class.
void TutorialStageManager::Placement::Bind(Binder& bind) {
    bind.Required("head", head);
    bind.Field("cell", cell);
    bind.Field("merge", merge);
    bind.Field("power", power);
    bind.Field("class", classLevel);
}

void TutorialStageManager::Round::Bind(Binder& bind) {
    bind.Field("gold", gold);
    bind.Required("balanceFactor", balanceFactor);
    bind.Required("enemies", enemies);
}

void TutorialStageManager::Script::Bind(Binder& bind) {
    bind.Required("purchases", purchases);
    bind.Required("playerKalon", playerKalon);
    bind.Required("rounds", rounds);
}

void TutorialStageManager::Bind(Binder& bind) {
    StageManager::Bind(bind);
    bind.Field("clickBump", clickBump);
}

void TutorialStageManager::OnCreated() {
    // Loaded at creation, because the popup pushed in OnLoadingComplete draws its gold, enemies
    // and purchases from it.
    script = Content::Load("tables/tutorial").As<Script>();
}

void TutorialStageManager::OnLoadingComplete() {
    InitGameMode();

    // No opponents are served, so one sparring partner's emblem stands wherever theirs would.
    GameModeManager::instance->BattleDataList = nullptr;
    const auto roundInfo = UiViewRoundInfo::instance;
    const EmblemData partner = DecorationDataManager::instance->GetRandomEmblemData();
    for (const auto& emblem : roundInfo->object->GetAllInChildren<EmblemItem>()) emblem->SetEmblem(partner);
    roundInfo->UpdateContent();

    UIPopupNavigation::Push("Tutorial1_2");
    PlayBGM();
    ShowReadyWave();
}

void TutorialStageManager::InitGameMode() {
    DrawBuffCells();
}

// Pays no gold. The popup does that separately, since in some rounds the gold comes at another
// moment than the enemies.
void TutorialStageManager::RoundReady(int round) {
    SpawnFormation(round);
    RefreshHead();
    UpdateTopHPBar();
}

void TutorialStageManager::PayRoundGold(int round) {
    // Throws for a round outside the script, whereas SpawnFormation quietly places nothing for one
    // past its end.
    GameManager::instance->ChangeInGameGold(script.rounds.at(round - 1).gold);
}

void TutorialStageManager::SpawnFormation(int round) {
    Log::Info("상대방 소환");
    if (round > std::ssize(script.rounds)) return;
    const Round& formation = script.rounds[round - 1];
    for (const Placement& enemy : formation.enemies) Place(enemy, true)->SetBalanceFactor(formation.balanceFactor);
}

Ref<LifeObjectBase> TutorialStageManager::Place(const Placement& placement, bool isEnemy) {
    // Unpacked by position, so the order must match the fields of Placement. Three of them are
    // neighbouring ints, and swapping those would still compile.
    const auto& [index, cell, merge, power, classLevel] = placement;
    // The result is used at once, so each head number in the script must exist in the tables.
    const Head& head = *LocalDataBase::instance->FindHead(index);
    const auto side = SpawnManager::GetSpawnManager(isEnemy);
    if (cell == Int2(0)) return side->SpawnHead(head, merge, power, classLevel);
    return side->SpawnHead(head, cell.x, cell.y, merge, power, classLevel);
}

void TutorialStageManager::SpawnPlayer(int number) {
    PlacePlayerHead(script.purchases.at(number - 1));
    // Counts the purchase. The leader placed by Round1SpawnKalon is not bought and leaves this
    // count alone.
    ++PlayerSpawnManager::instance->SpawnCount;
    PlayerSpawnManager::instance->RefreshTextInfo();
}

void TutorialStageManager::Round1SpawnKalon() {
    PlacePlayerHead(script.playerKalon);
    Log::Info("칼론 소환");
}

void TutorialStageManager::PlacePlayerHead(const Placement& placement) {
    SoundManager::PlaySFX("Ingame_Summon");
    SpawnManager::PopIn(*Place(placement, false));
    RefreshJumpHeadSetting();
    PlayerSpawnManager::instance->RefreshSpriteMergeable();
    // Raised last, so that listeners find the head on the board and the mergeable marks up to
    // date.
    PlayerSpawnManager::instance->EventOnSpawn.Raise();
}

void TutorialStageManager::StartWave() {
    // A refused start returns before the buff cells are applied, so pressing again cannot apply
    // them for a wave that never began.
    if (!CanStartWave()) return;
    ApplyBuffCells();
    StageManager::StartWave();
}

void TutorialStageManager::EndBattle(bool isWin) {
    // When the result has begun already, nothing below runs, so a round is not counted twice.
    if (!BeginResult()) return;
    if (isWin) IncreaseRoundCount();
    DisableUnitColliders();
    ShowResult(isWin);

    // The way out of a lost lesson lies under the blockers.
    const auto lesson = UIPopupTutorial::Current().As<UIPopupTutorial1_2>();
    if (!isWin && lesson) lesson->Withdraw();
}

void TutorialStageManager::EndWave() {
    ClearGarbage();
    // EndBattle has already raised the count after a win. Winning round 3 makes it 4, which is
    // still led, so the popup sets up the board; winning round 4 makes it 5, and SetNextWave does.
    const bool isLed = RoundCount <= LastLedRound;
    isLed ? RefreshHead() : SetNextWave();
    UpdateTopHPBar();
    if (RoundCount >= LastLedRound) PayPrize();
    ShowBuffCells();
    ShowReadyWave();
    // Comes last, because the next step may place new enemies through RoundReady, and the old
    // battle has to be cleared away by then.
    if (const auto lesson = UIPopupTutorial::Current(); lesson && isLed) lesson->MoveNextStep();
}

}  // namespace game
