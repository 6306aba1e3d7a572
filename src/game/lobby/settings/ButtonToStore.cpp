// Opens the game's page in the store. Where the game is in no store, it hides its object.
#include "engine/device/Device.h"
#include "game/lobby/settings/Links.h"

namespace game {

class ButtonToStore : public Component {
public:
    void Bind(Binder& bind) override { bind.Action("MoveToStore", &ButtonToStore::MoveToStore); }
    void MoveToStore() { Device::OpenUrl("market://details?id=" + Links::Load().storeId); }

private:
    void OnCreated() override { object->SetActive(!Links::Load().storeId.empty()); }
};

REGISTER_COMPONENT(ButtonToStore);

}  // namespace game
