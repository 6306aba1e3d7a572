/*
 * Drops the views and popups that the navigators keep in static lists, which would otherwise
 * outlive their scene.
 */
#include "game/app/ui/ClearStaticField.h"

#include "game/app/ui/UIPopupNavigation.h"
#include "game/app/ui/UIViewNavigation.h"

namespace game {

REGISTER_COMPONENT(ClearStaticField);

void ClearStaticField::OnCreated() {
    UIViewNavigation::Reset();
    UIPopupNavigation::Reset();
}

}  // namespace game
