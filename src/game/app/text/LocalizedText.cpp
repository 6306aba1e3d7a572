/*
 * Looks the bound key up once binding is done and writes the words into the object's Text.
 */
#include "game/app/text/LocalizedText.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Bind(Binder& bind) {
    bind.Field("key", key);
}

void LocalizedText::ReloadText() {
    if (!key.empty()) object->Get<Text>()->text = Localize(key);
}

}  // namespace game
