// A ghost who finds `SpecialStat` gold at every interval of a fight. Only the player has a purse to put it in.
#include "game/battle/heads/HeadKit.h"
#include "game/battle/stage/flow/GameManager.h"

namespace game {

class _204SoulHead : public LifeObjectMelee {
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("GenerateInterval", GenerateInterval);
        bind.Field("transformSoulGenerationPosition", transformSoulGenerationPosition);
    }

    void StartCorutines() override {
        LifeObjectMelee::StartCorutines();
        StartRoutine("EnumGenerateSoul", EnumGenerateSoul());
    }

    void Revive() override {
        LifeObjectMelee::Revive();
        // Time gathered before the revival must not count towards the next find.
        GenerateTimer = 0;
    }

    // Counts frame by frame instead of waiting out the interval, so that placement can hold the
    // timer.
    Routine EnumGenerateSoul() {
        while (true) {
            // The order matters: during placement the sum on the right isn't evaluated, so the
            // timer stands still.
            if (!IsPlacement() && (GenerateTimer += Time::Delta()) >= GenerateInterval) {
                GenerateSoul();
                // Any excess is dropped: a frame that brings the timer to 5.02 starts the next
                // count at 0.
                GenerateTimer = 0;
            }
            co_await NextFrame();
        }
    }

    void GenerateSoul() {
        // The cast cuts off fractions, so 2.9 pays 2. An enemy's ghost still shows the effect and
        // plays the sound.
        if (!IsEnemy) GameManager::instance->ChangeInGameGold(static_cast<int>(SpecialStat));
        PlayEffect("ParticleGenerateSoul", transformSoulGenerationPosition->Position(), 2);
        PlaySound("Ingame_Head_Skill_GetSoul");
    }

    float GenerateInterval = 5;
    float GenerateTimer = 0;
    Ref<Object> transformSoulGenerationPosition;
};

REGISTER_COMPONENT(_204SoulHead);

}  // namespace game
