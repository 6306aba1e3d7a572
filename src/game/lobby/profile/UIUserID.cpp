/*
 * Copies the nickname and level from the player when AutoUpdate is called; later changes need
 * another call.
 */
#include "game/lobby/profile/UIUserID.h"

#include "game/data/Player.h"

namespace game {

REGISTER_COMPONENT(UIUserID);

void UIUserID::Bind(Binder& bind) {
    bind.Field("textUserID", textUserID);
    bind.Field("textPLevel", textPLevel);
}

void UIUserID::AutoUpdate() {
    textUserID->text = Player().NickName;
    textPLevel->text = std::to_string(Player().Level);
}

}  // namespace game
