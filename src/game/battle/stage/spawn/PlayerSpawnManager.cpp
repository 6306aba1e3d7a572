/*
 * Runs the player's side of spawning: buying units, charging for them, and keeping the price
 * labels and merge marks up to date. Both ways to spawn end in PayFor, which charges for a unit
 * that really appeared and then refreshes whatever depends on the price or the board. A merge
 * refreshes the marks through EventOnMerge. The price itself comes from StageManager, and
 * SpawnCount must be raised at the right moment for it. The counting methods at the end read the
 * unit lists and change nothing.
 */
#include "game/battle/stage/spawn/PlayerSpawnManager.h"

#include "engine/ui/Text.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/deck/GameDataManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"

namespace game {

REGISTER_COMPONENT(PlayerSpawnManager);

void PlayerSpawnManager::Bind(Binder& bind) {
    SpawnManager::Bind(bind);
    bind.Field("textBuyPrice", textBuyPrice);
    bind.Action("SpawnRandomHead", &PlayerSpawnManager::SpawnRandomHead);
}

void PlayerSpawnManager::OnFirstFrame() {
    Region = Player().Region;
    EventOnMerge.Subscribe(this, [this] { RefreshSpriteMergeable(); });
    RefreshTextInfo();
}

bool PlayerSpawnManager::CanBuy() const {
    // Gold equal to the price is enough, but a full board rules out buying however much gold there
    // is.
    return GameManager::instance->InGameGold >= StageManager::instance->GetPlayerHeadBuyPrice() &&
           panelManager->CheckHasEmptyPanel();
}

void PlayerSpawnManager::SpawnRandomHead() {
    SoundManager::PlaySFX("Ingame_Summon");
    GameManager::instance->SetHeadSpawned(true);
    PayFor(SpawnRandom(1));
}

void PlayerSpawnManager::SpawnDebug(int deckPosition, int mergeLevel) {
    GameManager::instance->SetHeadSpawned(true);
    PayFor(SpawnIndex(deckPosition, mergeLevel));
}

void PlayerSpawnManager::PayFor(Ref<LifeObjectBase> unit) {
    // Without a unit nothing is charged, and SpawnCount and the price stay as they were.
    if (!unit) return;
    PopIn(*unit);
    // Read before SpawnCount goes up, so the player pays the price that was on the label and not
    // the next one. If prices run 10, then 20, this unit costs 10 and the labels change to 20.
    const int price = StageManager::instance->GetPlayerHeadBuyPrice();
    // Counted first, so that the buttons that hear of the payment compare the gold with the next price.
    ++SpawnCount;
    GameManager::instance->ChangeInGameGold(-price);
    RefreshTextInfo();
    StageManager::instance->RefreshJumpHeadSetting();
    RefreshSpriteMergeable();
}

void PlayerSpawnManager::RefreshTextInfo() {
    for (const auto& label : textBuyPrice)
        label->text = std::to_string(StageManager::instance->GetPlayerHeadBuyPrice());
}

void PlayerSpawnManager::RefreshSpriteMergeable() {
    // All marks are worked out anew, because one new or merged unit can give a partner to units
    // elsewhere on the board or take it away. Units without a panel are neither marked nor counted
    // as partners.
    for (const auto& unit : SpawnManagerObjectList) {
        if (!unit->Panel) continue;
        const auto isPartner = [&](const auto& other) { return other->Panel && CanMerge(*unit, *other); };
        if (std::ranges::any_of(SpawnManagerObjectList, isPartner)) {
            unit->Panel->EnableSpriteMergeable();
        } else {
            unit->Panel->DisableSpriteMergeable();
        }
    }
}

int PlayerSpawnManager::MaxSameHeadCount() const {
    int most = 0;
    for (const Head* head : GameDataManager->GetHeadList()) {
        // Units are matched by Index alone, with no test of side or life here. Indexes 3, 3 and 7
        // give 2 if those heads are in the list; an empty head list gives 0.
        const auto same =
            LifeObjectBase::FindAll([&](const LifeObjectBase& unit) { return unit.Index == head->Index; });
        most = std::max(most, static_cast<int>(same.size()));
    }
    return most;
}

int PlayerSpawnManager::DeadHeadCount() const {
    // LifeObjectList holds both sides, so enemies are filtered out; a fallen unit counts for as
    // long as it stays in the list.
    const auto isFallen = [](const auto& unit) { return !unit->IsEnemy && unit->IsDead; };
    return static_cast<int>(std::ranges::count_if(LifeObjectList, isFallen));
}

bool PlayerSpawnManager::HasSameSuperHead() const {
    const auto leaders = GameDataManager->GetSuperHeadList();
    // The test for an empty list must come first, since front() needs an element. Just the first
    // leader is compared, and with enemy units alone.
    return !leaders.empty() && std::ranges::any_of(LifeObjectList, [&](const auto& unit) {
        return unit->IsEnemy && unit->Index == leaders.front()->Index;
    });
}

}  // namespace game
