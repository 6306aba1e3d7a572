// A zealot whose chanting feeds his side: while he lives, every attack of every ally gains `SpecialStat` more mana.
// The gain itself is in LifeObjectBase::IncreaseMana.
#pragma once

#include "game/battle/units/kinds/LifeObjectMelee.h"

namespace game {

class _208FanaticismHead : public LifeObjectMelee {
public:
    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override;
    void PlayGenerateMana();

private:
    Ref<Object> transformSoulGenerationPosition;
};

}  // namespace game
