// Has one javelin for each fight, which hits twice. After that he closes in and pesters with a hundredth of his power.
#include "game/battle/heads/HeadKit.h"

namespace game {

// Armed and unarmed are two modes of one unit. ReturnWeapon and LoseWeapon switch the flag, the
// visible weapon, the range and the power together, so change them together.
class _205JavelinHead : public LifeObjectRange {
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Field("HasWeapon", HasWeapon);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectRange::InitHead(spawner, model);
        weaponTransform = ModelPart("WeaponTransform");
    }

    void onSetStat(const Head& head, int power, int cardClass, Region region) override {
        LifeObjectRange::onSetStat(head, power, cardClass, region);
        // Kept because LoseWeapon overwrites the range; taken after the base class has handled the
        // stats.
        tempTargetRecognitionRange = TargetRecognitionRange;
    }

    void AttackMidPoint() override {
        if (!focusTarget) return;
        LifeObjectRange::AttackMidPoint();
        if (HasWeapon) {
            IncreaseMana();
            // Must come before LoseWeapon, which cuts the power: a javelin thrown at 200 gets 200,
            // and the blows after it 2.
            Fire(PrefabBullet, attackPower);
            LoseWeapon();
        } else {
            PlaySound("Ingame_Head_Common_Blow1");
            focusTarget->DecreaseHealth(this, attackPower);
        }
    }

    void EndAttackAction() override {
        LifeObjectRange::EndAttackAction();
        // Makes him choose a target afresh after each attack, by the range now in force.
        focusTarget = nullptr;
        UnObstaclize();
    }

    void Revive() override {
        LifeObjectRange::Revive();
        ReturnWeapon();
    }

    void InGameRevive(float healthPercentage) override {
        if (!IsDead) return;
        LifeObjectRange::InGameRevive(healthPercentage);
        // A revival within the fight doesn't bring the javelin back, so the unarmed state is
        // applied again.
        if (!HasWeapon) LoseWeapon();
    }

    void ReturnWeapon() {
        HasWeapon = true;
        weaponTransform->SetLocalScale(1);
        TargetRecognitionRange = tempTargetRecognitionRange;
        // Set from the origin value, so it doesn't matter how often the power was cut.
        attackPower = OriginAttackPower;
    }

    void LoseWeapon() {
        HasWeapon = false;
        weaponTransform->SetLocalScale(0);
        TargetRecognitionRange = unarmedRange;
        // Multiplies what is there: a second call without a restore between would turn 200 into 2
        // and then 0.02.
        attackPower *= unarmedPowerShare;
    }

    static constexpr float unarmedRange = 2.5f;
    static constexpr float unarmedPowerShare = 0.01f;

    bool HasWeapon = false;
    Ref<Object> weaponTransform;
    float tempTargetRecognitionRange = 0;
};

REGISTER_COMPONENT(_205JavelinHead);

}  // namespace game
