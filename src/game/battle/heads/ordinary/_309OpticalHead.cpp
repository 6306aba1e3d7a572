// An eye that holds a beam on one enemy until it falls. Each pulse of an unbroken beam adds `SpecialStat` of its attack
// power to the next.
#include "engine/render/LineRenderer.h"
#include "game/battle/heads/HeadKit.h"

namespace game {

// StepAttack switches the beam: Attack lights it and starts the StartLazer routine, which aims it
// every frame and calls Pulse whenever the cooldown is over, and StopAttack undoes this. Both
// check isInAttack, so repeated calls do nothing.
class _309OpticalHead : public LifeObjectMelee {
public:
    _309OpticalHead() { turnsWhileActing = true; }

private:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("lineRenderer", lineRenderer);
        bind.Field("beamEnd", beamEnd);
        bind.Field("beamWidth", beamWidth);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectMelee::InitHead(spawner, model);
        transformLazerStart = ModelPart("TransformLazerStart");
    }

    void EndBattle() override { StopAttack(); }

    void DeadObject(bool isQuiet) override {
        StopAttack();
        LifeObjectMelee::DeadObject(isQuiet);
    }

    void Revive() override {
        LifeObjectMelee::Revive();
        StopAttack();
    }

    void OnStartStun() override {
        LifeObjectMelee::OnStartStun();
        // Clearing the target also ends the hold in EnumRefreshTargetEnemy, which can then pick
        // afresh once the head is able to act.
        focusTarget = nullptr;
        StopAttack();
    }

    bool HasLivingFoe() const { return focusTarget && !focusTarget->IsDead && !IsAllyOf(*focusTarget); }

    // Waits for as long as the present foe lives, so this routine does not swap targets in the
    // middle of a combo.
    Routine EnumRefreshTargetEnemy() override {
        while (true) {
            while (!CanAct() || IsActing() || HasLivingFoe()) co_await NextFrame();
            RefreshTargetEnemy();
            if (!focusTarget) StopWalking();
            co_await Wait(refreshTargetInterval);
        }
    }

    void StepAttack() override {
        if (HasLivingFoe() && IsTargetInReach() && IsInAttackMode && isFocusDone) return Attack();
        if (focusTarget && HitZone().CheckHasEnemyInCollider()) TurnTowardTarget();
        StopAttack();
    }

    void Attack() override {
        if (std::exchange(isInAttack, true)) return;
        Obstaclize();
        StopAttackAnimation();
        lineRenderer->enabled = true;
        // The fade starts from the current width, so this zero makes the beam grow from nothing.
        SetWidthFactor(0);
        FadeWidthFactor(thinnest);
        beamEnd->Show();
        StartRoutine("StartLazer", StartLazer());
    }

    void StopAttack() {
        if (!std::exchange(isInAttack, false)) return;
        // Forgetting the target and the count makes a beam that is lit again start at plain attack
        // power, even on the same enemy.
        prevAttackTarget = nullptr;
        comboAttackCount = 0;
        StartAttackAnimation();
        FadeWidthFactor(0);
        beamEnd->Hide();
        StopRoutine("StartLazer");
    }

    Routine StartLazer() {
        // Starts with a whole interval on the clock, 0.5 at two attacks per second, so that the
        // first pulse need not wait for one.
        CurrentAttackCoolTime = 1 / AttackSpeed();
        while (HasLivingFoe()) {
            const Vec3 end = focusTarget->Model->TransformHitPoint->Position() + Up * 0.5f;
            lineRenderer->points = {transformLazerStart->Position(), end};
            beamEnd->SetPosition(end);
            CurrentAttackCoolTime += Time::Delta();
            if (IsCooledDown()) Pulse();
            co_await NextFrame();
        }
    }

    // The first pulse on a target has a count of 0. With an attack power of 100 and a
    // `SpecialStat` of 0.1, successive pulses deal 100, 110 and 120. The width grows from the
    // third pulse, at 0.14 of `beamWidth`, and stays at 0.3 from a count of 10.
    void Pulse() {
        const bool isCombo = std::exchange(prevAttackTarget, focusTarget) == focusTarget;
        comboAttackCount = isCombo ? comboAttackCount + 1 : 0;
        const auto combo = static_cast<float>(comboAttackCount);
        if (comboAttackCount >= 2) SetWidthFactor(std::min(thinnest + 0.02f * combo, widest));
        PlaySound(isCombo ? "Ingame_Head_LaserLow" : "Ingame_Head_LaserHigh");
        CurrentAttackCoolTime = 0;
        focusTarget->DecreaseHealth(this, attackPower * (1 + SpecialStat * combo));
    }

    void SetWidthFactor(float factor) { lineRenderer->startWidth = lineRenderer->endWidth = factor * beamWidth; }

    // Starts from the width as it is, so a fade cut short by another goes on without a jump.
    // `beamWidth` is the divisor and must not be zero.
    void FadeWidthFactor(float to) {
        widthFade.Kill();
        widthFade = Tween::Value(this, lineRenderer->startWidth / beamWidth, to, 0.1f,
                                 [this](float factor) { SetWidthFactor(factor); });
    }

    // Shares of `beamWidth`.
    static constexpr float thinnest = 0.1f;
    static constexpr float widest = 0.3f;

    Ref<LineRenderer> lineRenderer;
    Ref<Object> beamEnd;
    float beamWidth = 1;
    Ref<Object> transformLazerStart;
    Tween widthFade;

    // Whether the beam is on.
    bool isInAttack = false;
    Ref<LifeObjectBase> prevAttackTarget;
    int comboAttackCount = 0;
};

REGISTER_COMPONENT(_309OpticalHead);

}  // namespace game
