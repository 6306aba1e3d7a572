// Where the resources that code asks for by name lie in the content folder.
#pragma once

#include "game/Prelude.h"

namespace game {

class ResourceManager {
public:
    // Empty when there is no such popup.
    static Template GetPopupPrefab(std::string_view popupName);
};

}  // namespace game
