/*
 * Builds popup templates from a name, and passes on the icons that a head makes itself.
 */
#include "game/app/ResourceManager.h"

#include "engine/content/Content.h"
#include "game/data/tables/Head.h"

namespace game {

Template ResourceManager::GetPopupPrefab(std::string_view popupName) {
    const std::string path = fmt::format("popups/{}", popupName);
    // The extension belongs only to the check; Template takes the path without it.
    return Content::Exists(path + ".yaml") ? Template(path) : Template();
}

Sprite ResourceManager::GetSpriteHead(const Head& target) {
    return target.SpriteHead();
}

Sprite ResourceManager::SpriteHeadGray(const Head& target) {
    return target.SpriteHeadGray();
}

}  // namespace game
