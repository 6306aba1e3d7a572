// Lends out the battle's projectiles by name, making one from content/projectiles/NAME.yaml whenever none is free. A
// projectile is free while it is hidden.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace game {

class BulletBase;

class BulletPoolManager : public Singleton<BulletPoolManager> {
public:
    // Hidden; empty, and a fault, when there is no such projectile.
    Ref<BulletBase> GetPoolObject(const std::string& name);
    // Takes every projectile back, flying or not.
    void DisablePoolObject();

private:
    std::map<std::string, std::vector<Ref<BulletBase>>> poolListDictionary;
};

}  // namespace game
