// Where the resources that code asks for by name lie in the content folder.
#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

class Head;

class ResourceManager {
public:
    // Empty when there is no such popup.
    static Template GetPopupPrefab(std::string_view popupName);
    // A head's icon, in colour and in grey. Icons are no files: they are drawn from the model.
    static Sprite GetSpriteHead(const Head& target);
    static Sprite SpriteHeadGray(const Head& target);
};

}  // namespace game
