// For a developer scene that talks to the game server. Started with nobody signed in, it goes through the usual boot
// and comes back once the lobby is reached.
#include "engine/content/Scenes.h"
#include "game/Prelude.h"
#include "game/app/loading/LoadingManager.h"

namespace game {

class SignInDetour : public Component {
    void OnFirstFrame() override {
        // The boot is what brings the managers up.
        if (!LoadingManager::instance) StartRoutine(BootAndReturn(Scenes::Current()));
    }

    Routine BootAndReturn(std::string scene) {
        object->MakePersistent();
        Scenes::Load("Splash");
        while (Scenes::Current() != "Main" || LoadingManager::instance->IsLoading()) co_await NextFrame();
        Scenes::Load(scene);
        object->Destroy();
    }
};

REGISTER_COMPONENT(SignInDetour);

}  // namespace game
