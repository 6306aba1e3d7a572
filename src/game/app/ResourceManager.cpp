#include "game/app/ResourceManager.h"

#include "engine/content/Content.h"

namespace game {

Template ResourceManager::GetPopupPrefab(std::string_view popupName) {
    const std::string path = fmt::format("popups/{}", popupName);
    return Content::Exists(path + ".yaml") ? Template(path) : Template();
}

}  // namespace game
