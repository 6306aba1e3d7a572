/*
 * Counts the deaths of registered units and turns every third one into a new gun, up to the top
 * tier. RegistKillAssistCount listens for a unit's death, IncreaseKillAssistCount derives the tier
 * from the running count, and a buff named after the tier calls TakeUpGun when it starts and
 * PutAwayGun when it ends. The tier indexes `guns`, `bulletBuff` and `WeaponPart` alike, so the
 * three must stay in step.
 */
#include "game/battle/heads/super/_506Gunnon.h"

namespace game {
namespace {

struct Gun {
    std::string buffName;
    float powerShare;
    bool splashes;
    bool stealsLife;
    float partScale;
};

const Gun guns[] = {
    {},
    {"GunnonBuff3", 0.3f, false, false, 1},
    {"GunnonBuff6", 0, true, false, 1.25f},
    {"GunnonBuff9", 0, true, true, 1.5f},
};
constexpr int topTier = 3;
constexpr int assistsPerTier = 3;
constexpr float speedShare = 0.3f;

}  // namespace

REGISTER_COMPONENT(_506Gunnon);

void _506Gunnon::Bind(Binder& bind) {
    LifeObjectRange::Bind(bind);
    for (int tier = 0; tier <= topTier; ++tier) bind.Required(fmt::format("bulletBuff{}", tier), bulletBuff[tier]);
}

void _506Gunnon::InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) {
    LifeObjectRange::InitHead(spawner, model);
    for (int tier = 1; tier <= topTier; ++tier) WeaponPart[tier] = ModelPart(fmt::format("gunnon_wp{}", tier));
}

// Further hits on a listed unit add nothing. Its death takes it off the list, so a unit that is
// raised can be registered again.
void _506Gunnon::RegistKillAssistCount(Ref<LifeObjectBase> unit) {
    if (std::ranges::count(lifeObjectListKillAssistCount, unit) > 0) return;
    lifeObjectListKillAssistCount.push_back(unit);
    unit->ExternalDeadDelegate.Subscribe(this, [this, unit] {
        IncreaseKillAssistCount();
        std::erase(lifeObjectListKillAssistCount, unit);
    });
}

void _506Gunnon::IncreaseKillAssistCount() {
    const int tier = ++killAssistCount / assistsPerTier;
    // Counts 3, 6 and 9 give tiers 1, 2 and 3; 4 leaves a remainder, and 12 would be tier 4, past
    // the table.
    if (killAssistCount % assistsPerTier != 0 || tier > topTier || IsDead) return;
    PlaySound("Ingame_SuperHead_Skill_Gunon");
    // The old gun goes first, because PutAwayGun resets the bullet and both flags and would
    // otherwise undo the new gun's.
    RemoveBuff(guns[tier - 1].buffName);
    AddBuff({
        .StatusName = guns[tier].buffName,
        .ActionActivate = [this, tier] { TakeUpGun(tier); },
        .ActionInActivate = [this, tier] { PutAwayGun(tier); },
    });
}

void _506Gunnon::TakeUpGun(int tier) {
    const Gun& gun = guns[tier];
    PrefabBullet = bulletBuff[tier];
    attackPower += OriginAttackPower * gun.powerShare;
    SetAttackSpeed(AttackSpeed() + OriginAttackSpeed * speedShare);
    CurrentAttackCoolTime = 0;
    IsBulletSplash = gun.splashes;
    IsBulletVamp = gun.stealsLife;
    Tween::Scale(WeaponPart[tier], gun.partScale, 0.5f);
}

// Takes off just what TakeUpGun added, which holds only while the Origin stats stay the same: at
// 100 power, tier 1 adds 30 and returns 30.
void _506Gunnon::PutAwayGun(int tier) {
    PrefabBullet = bulletBuff[0];
    attackPower -= OriginAttackPower * guns[tier].powerShare;
    SetAttackSpeed(AttackSpeed() - OriginAttackSpeed * speedShare);
    IsBulletSplash = IsBulletVamp = false;
    Tween::Scale(WeaponPart[tier], 0, 0.5f);
}

void _506Gunnon::Revive() {
    LifeObjectRange::Revive();
    lifeObjectListKillAssistCount.clear();
    killAssistCount = 0;
    for (int tier = 1; tier <= topTier; ++tier) {
        // A scaling still under way would overwrite the zero set next.
        Tween::Kill(WeaponPart[tier]);
        WeaponPart[tier]->SetLocalScale(0);
    }
}

}  // namespace game
