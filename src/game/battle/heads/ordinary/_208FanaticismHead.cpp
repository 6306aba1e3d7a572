/*
 * InitHead caches the model part "wp_end", and PlayGenerateMana plays its sound and shows its
 * particle at that part's position, so InitHead must have run first.
 */
#include "game/battle/heads/ordinary/_208FanaticismHead.h"

#include "game/battle/heads/HeadKit.h"

namespace game {

REGISTER_COMPONENT(_208FanaticismHead);

void _208FanaticismHead::InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) {
    LifeObjectMelee::InitHead(spawner, model);
    transformSoulGenerationPosition = ModelPart("wp_end");
}

void _208FanaticismHead::PlayGenerateMana() {
    PlaySound("Ingame_Head_Skill_RecoverMana");
    PlayEffect("PrefabParticleFanaticism", transformSoulGenerationPosition->Position(), 1);
}

}  // namespace game
