/*
 * Lends pooled particles to units; an empty result means that the pool is missing or gave none,
 * and returning it does nothing.
 */
#include "game/battle/units/effects/EffectParticle.h"

#include "game/battle/stage/pools/ObjectPoolManager.h"

namespace game {

EffectParticle EffectParticle::Borrow(const std::string& name, Ref<Object> holder) {
    EffectParticle borrowed;
    if (!ObjectPoolManager::instance->HasPool(name)) return borrowed;
    if (const Ref<Object> particle = ObjectPoolManager::instance->GetPoolObject(name)) {
        particle->SetParent(holder, Object::Keep::Local);
        particle->SetLocalPosition(Vec3(0));
        particle->Show();
        borrowed.loan = std::make_shared<Loan>(Loan{particle, holder});
    }
    return borrowed;
}

void EffectParticle::Return() const {
    if (!loan) return;
    const Ref<Object> particle = std::exchange(loan->particle, nullptr);
    // A particle that no longer hangs on its holder is not this loan's to give back.
    if (particle && particle->Parent() == loan->holder) ObjectPoolManager::instance->Return(particle);
}

}  // namespace game
