/*
 * Shows effects, mostly copies borrowed from ObjectPoolManager. A borrowed copy is scaled, turned,
 * coloured or hung under a parent while still hidden, then ShowAt places and shows it. For a timed
 * effect, ShowAndHide also starts a ShowTimer on the copy, which hands it back to the pool. An
 * empty answer from the pool passes through each helper, so the caller gets nothing and no timer
 * starts. PlayParticleOld bypasses the pool: its copies are destroyed after use, by a delayed call
 * or by ClearParticles.
 */
#include "game/battle/stage/pools/ParticleManager.h"

#include "game/battle/stage/pools/ObjectPoolManager.h"

namespace game {

REGISTER_COMPONENT(ParticleManager);

namespace {

ObjectPoolManager& Pools() {
    return *ObjectPoolManager::instance;
}

// Replaces the authored scale and does not multiply it: 2 on a template authored at 0.5 gives 2,
// not 1. The pool puts the authored scale back at the next loan.
Ref<Object> Scaled(Ref<Object> effect, float scale) {
    if (effect) effect->SetLocalScale(scale);
    return effect;
}

// Runs before ShowAt, so the position is set when the effect already hangs under its new parent.
Ref<Object> Under(Ref<Object> effect, Ref<Object> parent) {
    if (effect) effect->SetParent(parent);
    return effect;
}

Ref<Object> ShowAt(Ref<Object> effect, Vec3 position) {
    if (!effect) return nullptr;
    effect->SetPosition(position);
    effect->Show();
    return effect;
}

// Hides its effect when the time is up. The wait ends with the showing, so it never cuts short a later borrower's.
class ShowTimer : public Component {
public:
    Routine HideAfter(float seconds) {
        isCounting = true;
        co_await Wait(seconds);
        Pools().Return(object);
    }

private:
    // Hidden with its parent, it must not come back with it.
    void OnHidden() override {
        // The flag is cleared before Hide, so a second pass through here does nothing. Hiding the
        // effect itself also makes it count as free in the pool, where a copy is lent again once
        // it is not shown.
        if (std::exchange(isCounting, false)) object->Hide();
    }

    // Stays false while a copy that kept its timer from an earlier loan is shown without a time,
    // so OnHidden leaves that copy alone.
    bool isCounting = false;
};

Ref<Object> ShowAndHide(Ref<Object> effect, Vec3 position, float playTime) {
    if (!ShowAt(effect, position)) return nullptr;
    // The timer stays on the copy when it goes back to the pool, so each copy gets one at its
    // first timed showing and uses it again later.
    auto timer = effect->Get<ShowTimer>();
    if (!timer) timer = effect->Add<ShowTimer>();
    timer->StartRoutine(timer->HideAfter(playTime));
    return effect;
}

}  // namespace

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Vec3 position, float playTime, float scale) {
    return ShowAndHide(Scaled(Pools().GetPoolObject(name), scale), position, playTime);
}

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Vec3 position, float playTime, Color color) {
    return ShowAndHide(Pools().GetPoolObject(name, color), position, playTime);
}

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Vec3 position, float playTime, Color color,
                                          float scale) {
    return ShowAndHide(Scaled(Pools().GetPoolObject(name, color), scale), position, playTime);
}

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Vec3 position, Quat rotation, float playTime) {
    const auto effect = Pools().GetPoolObject(name);
    if (effect) effect->SetRotation(rotation);
    return ShowAndHide(effect, position, playTime);
}

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Ref<Object> parent, Vec3 position, float playTime) {
    return ShowAndHide(Under(Pools().GetPoolObject(name), parent), position, playTime);
}

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Ref<Object> parent, Vec3 position) {
    return ShowAt(Under(Pools().GetPoolObject(name), parent), position);
}

Ref<Object> ParticleManager::PlayParticle(std::string_view name, Vec3 position) {
    return ShowAt(Pools().GetPoolObject(name), position);
}

Ref<Object> ParticleManager::PlayParticleOld(const Template& effect, Vec3 position, float playTime) {
    const auto copy = Copy(effect, position);
    // The copy may be gone before its time is up, hence the test. It is not in particleList, so
    // ClearParticles does not touch it.
    CallLater(playTime, [copy] {
        if (copy) copy->Destroy();
    });
    return copy;
}

Ref<Object> ParticleManager::PlayParticleOld(const Template& effect, Vec3 position) {
    return particleList.emplace_back(Copy(effect, position));
}

// Shown anew once it is in place, so that nothing in it starts from the manager's position.
Ref<Object> ParticleManager::Copy(const Template& effect, Vec3 position) {
    const auto copy = effect.Instantiate(object);
    copy->Hide();
    return ShowAt(copy, position);
}

void ParticleManager::ClearParticles() {
    // The list is emptied before the first copy is destroyed, and entries whose copy has already
    // gone are passed over.
    for (const auto& copy : std::exchange(particleList, {})) {
        if (copy) copy->Destroy();
    }
}

}  // namespace game
