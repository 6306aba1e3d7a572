/*
 * Speeds up the attacks of allies within its trigger zone. Each buff is remembered beside its ally
 * on entry, so that leaving takes back exactly that one, while a change of team or the unit's
 * death takes back all that remain. Music accompanies the attack action.
 */
#include "game/battle/units/kinds/LifeObjectBand.h"

#include "engine/render/ParticleSystem.h"
#include "game/battle/units/Battlefield.h"

namespace game {

REGISTER_COMPONENT(LifeObjectBand);

void LifeObjectBand::Bind(Binder& bind) {
    LifeObjectPriest::Bind(bind);
    bind.Field("particleMusic", particleMusic);
}

void LifeObjectBand::TriggerEnter(Ref<LifeObjectBase> other) {
    if (!IsAllyOf(*other) || !WantsToSupport(*other)) return;
    PlaySound("Ingame_Head_Skill_AttackSpeedUp");
    bandBuffList.push_back({other, other->AddBuff(AttackSpeedBuff(other, SpecialStat))});
}

// Other sources give buffs of the same name, also to allies that the aura passes over, and those stay.
void LifeObjectBand::TriggerExit(Ref<LifeObjectBase> other) {
    const auto listener = std::ranges::find(bandBuffList, other, &Listener::ally);
    if (listener == bandBuffList.end()) return;
    const Listener leaving = *listener;
    bandBuffList.erase(listener);
    leaving.ally->RemoveBuff(leaving.buff);
}

void LifeObjectBand::EndAura() {
    // The list is emptied before the buffs are removed, so a TriggerExit arriving meanwhile finds
    // no entry to remove twice.
    for (const auto& [ally, buff] : std::exchange(bandBuffList, {})) {
        if (ally) ally->RemoveBuff(buff);
    }
}

void LifeObjectBand::StartAttackAction() {
    LifeObjectPriest::StartAttackAction();
    particleMusic->Play();
}

void LifeObjectBand::EndAttackAction() {
    LifeObjectPriest::EndAttackAction();
    particleMusic->Stop();
}

void LifeObjectBand::ChangeTeam(bool isEnemy) {
    // Compared before the base class switches sides; a call with the same team keeps the aura.
    if (isEnemy != IsEnemy) EndAura();
    LifeObjectPriest::ChangeTeam(isEnemy);
}

void LifeObjectBand::DeadObject(bool isQuiet) {
    LifeObjectPriest::DeadObject(isQuiet);
    EndAura();
}

void LifeObjectBand::Revive() {
    LifeObjectPriest::Revive();
    bandBuffList.clear();
}

}  // namespace game
