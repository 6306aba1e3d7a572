// A spare part, which merges with any head of its merge level. The rule itself is in SpawnManager::CanMerge.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _308PartHead : public LifeObjectMelee {};

REGISTER_COMPONENT(_308PartHead);

}  // namespace game
