// A musician who follows its allies about. Every ally inside its aura attacks faster, by `SpecialStat` of that ally's
// own speed, until it leaves or the musician dies or changes sides.
#pragma once

#include "game/battle/units/kinds/LifeObjectPriest.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LifeObjectBand : public LifeObjectPriest {
public:
    LifeObjectBand() { turnsWhileActing = true; }

    void Bind(Binder& bind) override;
    void TriggerEnter(Ref<LifeObjectBase> other) override;
    void TriggerExit(Ref<LifeObjectBase> other) override;
    void StartAttackAction() override;
    void EndAttackAction() override;
    void ChangeTeam(bool isEnemy) override;
    void DeadObject(bool isQuiet) override;
    void Revive() override;

protected:
    bool WantsToSupport(const LifeObjectBase& ally) const override { return ally.HasOfficialAttackSpeed; }
    bool IsReadyToStrike() const override { return LifeObjectBase::IsReadyToStrike(); }

private:
    void EndAura();

    struct Listener {
        Ref<LifeObjectBase> ally;
        std::shared_ptr<const Buff> buff;
    };
    // In order of entry.
    std::vector<Listener> bandBuffList;
    Ref<ParticleSystem> particleMusic;
};

}  // namespace game
