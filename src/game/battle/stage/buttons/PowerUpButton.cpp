/*
 * Sells power levels for one head. Init ties the button to its head and subscribes it to gold,
 * merge and spawn events, which recount the head's units and recheck whether the button is
 * enabled. UpdateButtonUI is the one place that sets price and maxLevel, and both CheckCondition
 * and PowerUp rely on them, so it has to run after each change of level.
 */
#include "game/battle/stage/buttons/PowerUpButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/deck/GameDataManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/tables/LocalDataBase.h"
#include "rules/Battle.h"

namespace game {

REGISTER_COMPONENT(PowerUpButton);

void PowerUpButton::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("imageCharactor", imageCharactor);
    bind.Field("textPHeadCount", textPHeadCount);
    bind.Field("textUpgradePrice", textUpgradePrice);
    bind.Field("textPriceMax", textPriceMax);
    bind.Field("image_LevelBG", image_LevelBG);
    bind.Field("textLevel", textLevel);
    bind.Field("textBeforeLevel", textBeforeLevel);
    bind.Field("levelTextColor", levelTextColor);
    bind.Action("PowerUp", &PowerUpButton::PowerUp);
}

void PowerUpButton::Init(const Head& head) {
    InjectedHead = &head;
    for (const auto& image : imageCharactor) image->sprite = head.SpriteHead();
    const auto refresh = [this] {
        RefreshHeadCount();
        RefreshButton();
    };
    GameManager::instance->EventOnGoldChange.Subscribe(this, refresh);
    PlayerSpawnManager::instance->EventOnMerge.Subscribe(this, refresh);
    PlayerSpawnManager::instance->EventOnSpawn.Subscribe(this, refresh);
    // Must come before the first refresh: until it has run, price is 0 and CheckCondition would
    // find any amount of gold enough.
    UpdateButtonUI();
    refresh();
}

bool PowerUpButton::CheckCondition() {
    const auto game = GameManager::instance;
    // InjectedHead is null until Init, which keeps the button disabled up to then.
    return InjectedHead && game->HeadSpawned() && game->InGameGold >= price && !maxLevel;
}

void PowerUpButton::PowerUp() {
    if (maxLevel || GameManager::instance->InGameGold < price) return;
    // The gold goes at the price of the current level. UpdateButtonUI replaces that price with the
    // next level's, so it has to come after the payment.
    GameManager::instance->ChangeInGameGold(-price);
    PlayerSpawnManager::instance->HeadPowerUp(*InjectedHead);
    UpdateButtonUI();
    SoundManager::PlaySFX("Ingame_PowerUp");
}

void PowerUpButton::UpdateButtonUI() {
    // GetHeadPowerByIndex gives 0 for a head it has no level for; such a head is shown and priced
    // as level 1.
    const int level = std::max(PlayerSpawnManager::instance->GameDataManager->GetHeadPowerByIndex(*InjectedHead), 1);
    maxLevel = level >= rules::maxPowerLevel;
    // At the last level price keeps its old value, but its labels are hidden and maxLevel blocks
    // the purchase.
    if (!maxLevel) price = rules::PowerUpPrice(level, InjectedHead->IsSuperHead);

    image_LevelBG->color = LocalDataBase::instance->GetColorOfPower(level);
    textLevel->color = maxLevel ? Color::White() : levelTextColor;
    for (const auto& label : textBeforeLevel) {
        label->text = std::to_string(level);
        label->color = textLevel->color;
    }
    for (const auto& label : textUpgradePrice) {
        label->text = std::to_string(price);
        label->object->SetActive(!maxLevel);
    }
    textPriceMax->SetActive(maxLevel);
}

void PowerUpButton::RefreshHeadCount() {
    double worth = 0;
    for (const auto& unit : PlayerSpawnManager::instance->SpawnManagerObjectList) {
        // Each merge level doubles a unit's worth: levels 1, 1 and 3 count as 1 + 1 + 4 = 6.
        if (unit->Index == InjectedHead->Index) worth += std::exp2(unit->MergeLevel - 1);
    }
    textPHeadCount->text = std::to_string(ToInt(worth));
}

}  // namespace game
