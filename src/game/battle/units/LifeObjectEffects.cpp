// A unit's buffs, ticks, statuses and stuns.
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "game/battle/stage/world/WorldManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/effects/JobManager.h"
#include "game/battle/units/effects/StunObject.h"

namespace game {
namespace {

// New effects are appended, so the first match is the oldest. Answers null when no effect has that
// name.
template <class Effect>
std::shared_ptr<Effect> Oldest(const std::vector<std::shared_ptr<Effect>>& effects, std::string_view name) {
    const auto found = std::ranges::find(effects, name, &Effect::StatusName);
    return found == effects.end() ? nullptr : *found;
}

void LogRefusal() {
    Log::Info("종첩 불가능한 버프 중첩 적용 실패");
}

}  // namespace

std::shared_ptr<const Buff> LifeObjectBase::AddBuff(Buff newBuff) {
    // Looked up before the new buff is listed, or the buff would find itself.
    const auto namesake = Oldest(buffList, newBuff.StatusName);
    if (namesake && !newBuff.IsOverlapBuff) {
        LogRefusal();
        return nullptr;
    }

    const auto buff = std::make_shared<Buff>(std::move(newBuff));
    // Buffs of one name share a single particle: the first borrows it, later ones copy the handle.
    buff->BuffParticle =
        namesake ? namesake->BuffParticle : EffectParticle::Borrow(buff->StatusName, TransformDisableOnDead);
    // Listed before its action runs, so CountBuffs called from there includes it.
    buffList.push_back(buff);
    buff->ActionActivate();
    if (namesake) return buff;

    ExternalDeadDelegate.Subscribe(this, [particle = buff->BuffParticle] { particle.Return(); });
    // The job may come due after the unit is gone, so the reference is tested before use. The name
    // is copied, so the callback does not depend on the buff.
    const auto remove = [self = Ref(this), name = buff->StatusName] {
        if (self) self->RemoveBuff(name);
    };
    // A time of zero or less means no timer: the buff is taken off when the unit dies.
    if (buff->BuffTime > 0) {
        JobManager::instance->AddBuffJob(buff, Job(remove, buff->BuffTime));
    } else {
        ExternalDeadDelegate.Subscribe(this, remove);
    }
    return buff;
}

void LifeObjectBase::RemoveBuff(std::string_view name) {
    // Oldest answers a copy of the pointer, which keeps the buff alive while it is erased from the
    // list. An unknown name gives null, which the other overload ignores.
    RemoveBuff(Oldest(buffList, name));
}

void LifeObjectBase::RemoveBuff(const std::shared_ptr<const Buff>& buff) {
    if (!buff || std::erase(buffList, buff) == 0) return;
    // Asked after the erase: with two of a name, removing one keeps the shared particle, and
    // removing the second returns it.
    if (!Oldest(buffList, buff->StatusName)) buff->BuffParticle.Return();
    // Or its expiry would cut short the next buff of that name.
    if (buff->BuffTime > 0) JobManager::instance->RemoveBuffJob(*buff);
    // Runs last, when the buff is already off the list, so the action sees the unit without it.
    buff->ActionInActivate();
}

// Takes them one by one through RemoveBuff, so that each end action runs and timed jobs are
// cancelled. The list is read afresh each turn, since an end action may change it.
void LifeObjectBase::ClearBuff() {
    while (!buffList.empty()) RemoveBuff(std::string(buffList.front()->StatusName));
}

int LifeObjectBase::CountBuffs(std::string_view name) const {
    return static_cast<int>(std::ranges::count(buffList, name, &Buff::StatusName));
}

std::shared_ptr<TickEvent> LifeObjectBase::AddTick(TickEvent newTick) {
    const auto namesake = Oldest(tickList, newTick.StatusName);
    if (namesake && !newTick.IsOverlapBuff) {
        // Unlike a refused buff, a refused tick still has an effect: the running namesake is
        // initialised again at the present timer.
        namesake->InitTick(tickTimer);
        LogRefusal();
        return namesake;
    }

    const auto tick = std::make_shared<TickEvent>(std::move(newTick));
    tick->BuffParticle =
        namesake ? namesake->BuffParticle : EffectParticle::Borrow(tick->StatusName, TransformDisableOnDead);
    // Listed before it fires, so that it is cleared with the others if that kills the unit.
    tickList.push_back(tick);
    tick->InitTick(tickTimer);
    return tick;
}

void LifeObjectBase::RemoveTick(const std::shared_ptr<TickEvent>& tick) {
    // The count is tested first, so a null or already removed tick is never dereferenced.
    if (std::erase(tickList, tick) > 0 && !Oldest(tickList, tick->StatusName)) tick->BuffParticle.Return();
}

void LifeObjectBase::ClearTickEvent() {
    // Empties the list before returning the particles, so a CheckTickEventList under way finds
    // nothing left and ends.
    for (const auto& tick : std::exchange(tickList, {})) tick->BuffParticle.Return();
}

// All ticks share this timer, which starts over each second. The check comes before the reset:
// with frames of 0.3 seconds it sees 0.3, 0.6, 0.9 and 1.2, and only then goes back to 0.
Routine LifeObjectBase::EnumTickEventTimer() {
    while (true) {
        tickTimer += Time::Delta();
        CheckTickEventList();
        if (tickTimer >= 1) ResetTickEvent();
        co_await NextFrame();
    }
}

// By index, because an action may add ticks, or kill the unit and so clear them.
void LifeObjectBase::CheckTickEventList() {
    for (size_t i = 0; i < tickList.size(); ++i) {
        if (!tickList[i]->CheckEvent(tickTimer)) continue;
        // A copy of the pointer, because the action may clear the list and the tick is still
        // written to afterwards.
        const auto tick = tickList[i];
        tick->ActionTickEvent();
        tick->TickCheck = true;
        --tick->TickCount;
    }
}

void LifeObjectBase::ResetTickEvent() {
    tickTimer = 0;
    // Walks a copy, since RemoveTick erases from the list itself. A tick whose count fell from 1
    // to 0 stays listed until this point, and its particle with it.
    for (const auto& tick : std::vector(tickList)) {
        tick->TickCheck = false;
        if (tick->TickCount <= 0) RemoveTick(tick);
    }
}

void LifeObjectBase::AddStatus(Status status) {
    if (std::ranges::find(statusList, status.statusName, &Status::statusName) != statusList.end())
        return Log::Info("{} : 중첩 불가능한 상태이상 중첩 적용 실패", status.statusName);
    status.particleObject = EffectParticle::Borrow(status.statusName, TransformDisableOnDead);
    if (status.particleObject) ExternalDeadDelegate.Subscribe(this, status.actionInActivate);
    // Listed only once its particle is set, because RemoveStatus returns the particle from this
    // stored copy.
    statusList.push_back(status);
    status.actionActivate();
}

void LifeObjectBase::RemoveStatus(std::string_view name) {
    const auto status = std::ranges::find(statusList, name, &Status::statusName);
    if (status == statusList.end()) return;
    // Moved out first, because the erase destroys the entry. Since the erase comes before the end
    // action, an action that removes the same name again finds nothing and cannot loop.
    const Status ended = std::move(*status);
    statusList.erase(status);
    ended.actionInActivate();
    ended.particleObject.Return();
}

// A new stun replaces what is left of the old one, be it longer or shorter: with 4 seconds to go,
// Stun(1) leaves 1. The running routine reads both times each frame, so it needs no restart.
void LifeObjectBase::Stun(float seconds) {
    if (!IsTouchable()) return;
    stunTime = seconds;
    stunnedTime = 0;
    if (isInStun) return;
    StopRoutine("EnumStun");
    StartRoutine("EnumStun", EnumStun());
}

Routine LifeObjectBase::EnumStun() {
    OnStartStun();
    // Even a stun of 0 seconds passes this test once and so lasts a frame.
    while (stunnedTime <= stunTime) {
        stunnedTime += Time::Delta();
        co_await NextFrame();
    }
    OnEndStun();
}

void LifeObjectBase::OnStartStun() {
    PlaySound("Ingame_Head_Common_Stun");
    isInSkillAction = false;
    isInStun = true;
    stunObject->EnableParticle();
    animator->SetBool("stun", true);
    StopWalking();
}

void LifeObjectBase::OnEndStun() {
    // An action flag left raised would keep IsActing true and the unit would not attack again.
    isInAttackAction = isInSkillAction = isInStun = false;
    NavMeshObstacle->enabled = false;
    // Rebuilt after the unit's own obstacle is switched off, not before.
    WorldManager::instance->BuildNavMesh();
    stunObject->DisableParticle();
    animator->SetBool("stun", false);
}

}  // namespace game
