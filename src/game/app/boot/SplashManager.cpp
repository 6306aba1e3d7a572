/*
 * Loads the scene "Login" two seconds after the component is created.
 */
#include "game/app/boot/SplashManager.h"

#include "engine/content/Scenes.h"

namespace game {

REGISTER_COMPONENT(SplashManager);

void SplashManager::OnCreated() {
    CallLater(2, [] { Scenes::Load("Login"); });
}

}  // namespace game
