// Marks the one object of a scene under which head definitions hang; a second such object destroys itself.
#include "game/Prelude.h"

namespace game {

class SOLifeObjectHanger : public Singleton<SOLifeObjectHanger> {};

REGISTER_COMPONENT(SOLifeObjectHanger);

}  // namespace game
