/*
 * Shows the device-full toast, on its own or when a response has the NoRoom status, and reports
 * which it was.
 */
#include "game/app/network/DeviceFull.h"

#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"

namespace game {

bool TellIfDeviceFull(const cloud::Response& response) {
    if (response.status != cloud::Response::NoRoom) return false;
    TellDeviceFull();
    return true;
}

void TellDeviceFull() {
    ToastManager::PrintToast(Localize("TOAST_DeviceFull"));
}

}  // namespace game
