// The battle as a script sees it, sets it up and has it played.
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/tables/LocalDataBase.h"
#include "launch/drive/Command.h"
#include "launch/drive/SimplePlayer.h"

namespace launch {
namespace {

using namespace game;

Json Pair(Int2 value) {
    return {value.x, value.y};
}

// A point of the world as whole window pixels, for a script to aim at.
Json Pixel(Vec3 point) {
    return Pair(glm::round(SimplePlayer::OnScreen(point)));
}

// Preparing comes under two names: with a round count of 1 it still belongs to the intro, and from
// 2 on it follows a fight and reads as the result. Phases without a case of their own read as the
// result too.
const char* PhaseName(const StageManager& stage) {
    switch (stage.CurrentPhase()) {
        case StagePhase::Intro: return "intro";
        case StagePhase::Preparing: return stage.RoundCount == 1 ? "intro" : "result";
        case StagePhase::Placement: return "placement";
        case StagePhase::Fight: return "fight";
        default: return "result";
    }
}

// A unit that stands on no panel has a null cell. Its "at" is the pixel of its position plus the
// grip offset, not of the position itself.
Json DescribeUnit(const LifeObjectBase& unit) {
    return {{"head", unit.Index},
            {"enemy", unit.IsEnemy},
            {"super", unit.IsSuperHead},
            {"cell", unit.Panel ? Pair(unit.Panel->Pos) : Json()},
            {"at", Pixel(unit.Position() + SimplePlayer::GripOffset)},
            {"merge", unit.MergeLevel},
            {"power", unit.PowerLevel()},
            {"hp", unit.HP},
            {"maxHp", unit.OriginHP},
            {"mana", unit.CurrentMana()},
            {"dead", unit.IsDead}};
}

// Null when there is no stage, which is how a script tells that no battle is on. The cells are
// those of the player's side alone, while the units come from the list that both sides share, told
// apart by "enemy".
const ScreenPart battle("battle", []() -> Json {
    const auto stage = StageManager::instance;
    if (!stage) return nullptr;
    Json cells = Json::array();
    for (const auto& cell : SpawnManager::GetSpawnManager(false)->panelManager->headPanels) {
        cells.push_back({{"cell", Pair(cell->Pos)}, {"at", Pixel(cell->Middle())}});
    }
    Json units = Json::array();
    for (const auto& unit : SpawnManager::LifeObjectList) units.push_back(DescribeUnit(*unit));
    return {{"mode", EnumName(GameModeManager::instance->gameMode)},
            {"round", stage->RoundCount},
            {"phase", PhaseName(*stage)},
            {"gold", GameManager::instance->InGameGold},
            {"cells", cells},
            {"units", units}};
});

// Stops a command with an error unless a battle is in placement. The stage is tested first, since
// there is none outside a battle.
void RequirePlacement() {
    const auto stage = StageManager::instance;
    if (!stage || stage->CurrentPhase() != StagePhase::Placement) throw CommandError("no battle is in placement");
}

// Takes the side's word, then insists on placement before it fetches the side's manager. Outside
// placement a command thus fails here, before it reads its other words or changes anything.
SpawnManager& ReadSide(Words& words) {
    const bool isEnemy = words.Choice({"player", "enemy"}) == "enemy";
    RequirePlacement();
    return *SpawnManager::GetSpawnManager(isEnemy);
}

// The common end of the commands that put units on the board or take them off. The event is raised
// on the player's side even when the enemy's board changed, and the one step lets the world act on
// it before the command returns.
Json BoardChanged(Driver& driver) {
    StageManager::instance->RefreshJumpHeadSetting();
    // The markers and the buttons look at the board again.
    SpawnManager::GetSpawnManager(false)->EventOnMerge.Raise();
    driver.Step();
    return {};
}

const Command clear("clear", [](Driver& driver, Words& words) {
    SpawnManager& side = ReadSide(words);
    // Comes before the change, so that the whole command has been read before the board is
    // touched.
    words.End();
    side.Clear();
    return BoardChanged(driver);
});

// Puts one unit on a cell. After the command's name, "player 12 0 3 1 5 2" means head 12 at (0, 3)
// with merge 1, power 5 and class 2.
const Command spawn("spawn", [](Driver& driver, Words& words) {
    SpawnManager& side = ReadSide(words);
    const int index = words.Integer("HEAD");
    const int x = words.Integer("X");
    const int y = words.Integer("Y");
    const int merge = words.Integer("MERGE");
    const int power = words.Integer("POWER");
    const int cardClass = words.Integer("CLASS");
    words.End();
    const Head* head = LocalDataBase::instance->FindHead(index);
    if (!head) throw CommandError("there is no head {}", index);
    const auto unit = side.SpawnHead(*head, x, y, merge, power, cardClass);
    // No unit back means that the cell was not free to take; nothing is popped in or marked then.
    if (!unit) throw CommandError("({}, {}) is no empty cell", x, y);
    SpawnManager::PopIn(*unit);
    // Marked for the player's own heads only; an enemy's leaves the flag as it was.
    if (!side.IsEnemy) GameManager::instance->SetHeadSpawned(true);
    return BoardChanged(driver);
});

// Reaches the units that stand on that side now; one spawned later needs the command again.
const Command invincible("invincible", [](Driver&, Words& words) -> Json {
    const SpawnManager& side = ReadSide(words);
    words.End();
    for (const auto& unit : side.SpawnManagerObjectList) unit->StartInvincible();
    return {};
});

const Command gold("gold", [](Driver&, Words& words) -> Json {
    const int amount = words.Integer("AMOUNT");
    words.End();
    RequirePlacement();
    // AMOUNT is the new total, but the manager takes a difference: with 30 in hand, 100 passes 70
    // and 10 passes -20.
    GameManager::instance->ChangeInGameGold(amount - GameManager::instance->InGameGold);
    return {};
});

const Command league("league", [](Driver& driver, Words& words) -> Json {
    const std::string mode = words.AtEnd() ? "Normal" : words.Choice({"Normal", "Tween", "Buff"});
    words.End();
    // The parsed mode is used without a test, so each word offered above has to be the name of a
    // GameMode value.
    SimplePlayer(driver).EnterLeague(*ParseEnum<GameMode>(mode));
    return {};
});

const Command boss("boss", [](Driver& driver, Words& words) -> Json {
    const int bossIndex = words.Integer("INDEX");
    words.End();
    SimplePlayer(driver).EnterBoss(bossIndex);
    return {};
});

// Has the simple player take over for one placement, one fight, one round or a whole run. A
// placement has no outcome and answers nothing; the others tell whether they were won.
const Command play("play", [](Driver& driver, Words& words) -> Json {
    const std::string what = words.Choice({"placement", "fight", "round", "run"});
    words.End();
    SimplePlayer player(driver);
    if (what == "placement") {
        player.Place();
        return {};
    }
    const bool won = what == "fight" ? player.Fight() : what == "round" ? player.PlayRound() : player.PlayRun();
    // The round is read after the play has ended, so it is the count as the play left it, not the
    // one it began with.
    return {{"won", won}, {"round", StageManager::instance->RoundCount}};
});

}  // namespace
}  // namespace launch
