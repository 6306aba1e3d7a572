#include "cloud/Client.h"
#include "game/Prelude.h"

namespace game {

// Reports that the game was started. The report waits until somebody has signed in.
class InstallTracker : public Component {
    void OnCreated() override { cloud::Client::Current().analytics.Log("activate_app", {}); }
};

REGISTER_COMPONENT(InstallTracker);

}  // namespace game
