/*
 * Plays battles by reading the game's own objects to decide and giving the driver taps, drags and
 * clicks to act. EnterLeague or EnterBoss comes first: they set the mode, load the battle scene
 * and return once the placement is on. PlayRun then repeats Place and Fight until a round is lost
 * or the last one is won. Place does one thing at a time, a merge or a purchase, and looks at the
 * board afresh after each.
 */
#include "launch/drive/SimplePlayer.h"

#include "engine/content/Scenes.h"
#include "engine/render/Camera.h"
#include "game/app/loading/LoadingManager.h"
#include "game/battle/stage/buttons/HeadBuyButton.h"
#include "game/battle/stage/buttons/PowerUpButton.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/tables/BossStage.h"
#include "game/data/tables/BossStageDataManager.h"
#include "game/data/tables/Head.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace game;

// A fight lasts a minute at most, and a boss's a little longer.
constexpr double fightPatience = 180;
// About how many bought heads a super head is worth.
constexpr double superHeadWorth = 3;
// A merge gives no more than the sum of its parts, so it is only worth the cell that it frees.
constexpr size_t crowdedBoard = 14;

// Outside a battle this throws, so that waiting for a phase there is an error and not a wait for
// something that cannot come.
StagePhase Phase() {
    if (!StageManager::instance) throw CommandError("no battle is on");
    return StageManager::instance->CurrentPhase();
}

// This is the game's live list, which changes as units are bought and merged; copy it before
// acting inside a loop over it. There must be a PlayerSpawnManager.
const UnitList& Army() {
    return PlayerSpawnManager::instance->SpawnManagerObjectList;
}

// The strength that a button gives for each piece of gold, a bought head counting as 1.
double Bargain(const Component& button) {
    if (dynamic_cast<const HeadBuyButton*>(&button)) return 1.0 / StageManager::instance->GetPlayerHeadBuyPrice();
    const auto* powerUp = dynamic_cast<const PowerUpButton*>(&button);
    // Any other button is worth 0, which keeps SpendOnce from ever choosing it.
    if (!powerUp) return 0;
    // Two units of this head at power levels 2 and 3, with an increment of 0.1, gain 0.5. At a
    // price of 50 that makes 0.01 for each piece of gold, or 0.03 for a super head. With no such
    // unit on the board the gain is 0 and the power-up is not bought.
    const Head& head = *powerUp->InjectedHead;
    double gain = 0;
    for (const auto& unit : Army()) {
        if (unit->Index == head.Index)
            gain += head.AttackPowerPowerUpIncrement * static_cast<float>(unit->PowerLevel());
    }
    return gain * (head.IsSuperHead ? superHeadWorth : 1) / powerUp->price;
}

}  // namespace

Vec2 SimplePlayer::OnScreen(Vec3 point) {
    return FlipY(Camera::Main()->WorldToScreen(point));
}

void SimplePlayer::ReachLobby() {
    // The scene's name is not enough, as loading can still be going on under it.
    const auto inLobby = [] { return Scenes::Current() == "Main" && ScreenPart::Of("loading") == false; };
    const auto asksToSignIn = [] { return Button::IsReady("SignInAnonymous"); };
    driver.StepUntil([&] { return inLobby() || asksToSignIn(); }, Command::UsualPatience);
    if (!inLobby()) driver.Do("tap SignInAnonymous");
    driver.Do("until scene Main");
}

void SimplePlayer::EnterBoss(int bossIndex) {
    ReachLobby();
    const auto& bosses = BossStageDataManager::instance->LocalBossStageDataList;
    // The index counts from 0.
    if (bossIndex < 0 || bossIndex >= std::ssize(bosses)) throw CommandError("there is no boss {}", bossIndex);
    GameModeManager::instance->gameMode = GameMode::Boss;
    // Points into the table itself, so the list must stay as it is while the battle uses it.
    GameModeManager::instance->SOBossStage = &bosses[bossIndex];
    LoadingManager::instance->MoveSceneBossGameScene();
    driver.Do("until scene BossGame");
    AwaitPlacement();
}

void SimplePlayer::EnterLeague(GameMode mode) {
    ReachLobby();
    GameModeManager::instance->gameMode = mode;
    LoadingManager::instance->MoveSceneNormalGameScene();
    driver.Do("until scene NormalGame");
    AwaitPlacement();
}

void SimplePlayer::AwaitPlacement() {
    if (!driver.StepUntil([] { return Phase() == StagePhase::Placement; }, Command::UsualPatience)) {
        throw CommandError("the placement never began");
    }
    // The buttons slide in.
    driver.Wait(1);
}

void SimplePlayer::Place() {
    AwaitPlacement();
    // Below 14 units it only spends. From 14 on it tries a merge first, and spends when no pair
    // fits, so a merge that leaves 13 is followed by a purchase if one can be made. The loop ends
    // when neither does anything.
    while ((Army().size() >= crowdedBoard && MergeOnce()) || SpendOnce()) {
    }
}

bool SimplePlayer::SpendOnce() {
    Ref<Component> best;
    for (const Button& button : Button::All()) {
        // Only a strictly better bargain replaces the best, so the first of equals wins and one
        // worth 0 is not taken.
        if (button.IsEnabled() && Bargain(*button.handler) > (best ? Bargain(*best) : 0)) best = button.handler;
    }
    if (best) Tap(*best);
    return static_cast<bool>(best);
}

// The lowest pair first.
bool SimplePlayer::MergeOnce() {
    // A copy, both to sort it without disturbing the game's order and because the drag changes the
    // live list. The stable sort keeps units of one merge level in their board order.
    UnitList army = Army();
    std::ranges::stable_sort(army, {}, [](const auto& unit) { return unit->MergeLevel; });
    for (const auto& picked : army) {
        for (const auto& target : army) {
            if (!SpawnManager::CanMerge(*picked, *target)) continue;
            const Vec2 from = OnScreen(picked->Position() + GripOffset);
            const Vec2 to = OnScreen(target->Position() + GripOffset);
            driver.Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
            // The reference to the picked unit turns empty once a merge has used the unit up; if
            // it still holds, the drag missed.
            if (picked) throw CommandError("a drag from ({}, {}) merged nothing", from.x, from.y);
            return true;
        }
    }
    return false;
}

void SimplePlayer::Tap(Component& button) {
    const Button target{button};
    // Checked beforehand because the tap goes to a place and not to a name, and would land on
    // whatever covers the button.
    if (!target.IsReachable()) throw CommandError("something covers '{}'", target.Name());
    driver.Do(fmt::format("tap {} {}", target.Centre().x, target.Centre().y));
}

bool SimplePlayer::Fight() {
    // AwaitPlacement always spends a second on the sliding buttons, so it is skipped when the
    // placement is already on.
    if (Phase() != StagePhase::Placement) AwaitPlacement();
    // Taken before the wave starts, since a win shows only as a higher count afterwards.
    const int round = StageManager::instance->RoundCount;
    driver.Do("click StartWave");
    if (!driver.StepUntil([] { return Phase() != StagePhase::Fight; }, fightPatience)) {
        throw CommandError("the fight never ended");
    }
    return StageManager::instance->RoundCount > round;
}

bool SimplePlayer::PlayRound() {
    Place();
    return Fight();
}

bool SimplePlayer::PlayRun() {
    const int rounds = GameModeManager::instance->gameMode == GameMode::Boss ? BossStage::Rounds : rules::leagueRounds;
    while (PlayRound()) {
        // The count moves on with each win: with 10 rounds, winning the tenth takes it past 10,
        // and that is the championship.
        if (StageManager::instance->RoundCount > rounds) return true;
    }
    return false;
}

}  // namespace launch
