// The battle's pool of projectiles: it lends out the files of content/projectiles by name. A projectile is free while
// it is hidden.
#pragma once

#include "game/battle/stage/pools/PoolManager.h"

namespace game {

class BulletPoolManager : public Singleton<BulletPoolManager, PoolManager> {
protected:
    const Wording& Words() const override;
};

}  // namespace game
