/*
 * Registers the component and binds GreenBackground on top of what UIButton binds.
 */
#include "game/lobby/home/ButtonPreset.h"

namespace game {

REGISTER_COMPONENT(ButtonPreset);

void ButtonPreset::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("GreenBackground", GreenBackground);
}

}  // namespace game
