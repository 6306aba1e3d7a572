#include "engine/device/Settings.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/ui/UIPopup.h"

namespace game {

// Greets a player who comes back from winning a final, once, and then gives way to the boss lobby and its music.
class UIPopupEnterKingdom : public UIPopup {
public:
    void EnableCanvas() override {
        UIPopup::EnableCanvas();
        Settings::SetString("ShowEnterKingdom", "false");
        SoundManager::PlaySFX("Splash_FinalWin_BossLobby", 2);
        CallLater("AutoClose", 6.5f, [this] { Pop(); });
    }

    // However it closes, by itself or by the back key, the boss lobby's music starts nowhere else.
    void DisableCanvas() override {
        CancelCall("AutoClose");
        SoundManager::PlayBGM("BGM_Lobby_Boss_The_War_Ceremony", true, true);
        UIPopup::DisableCanvas();
    }
};

REGISTER_COMPONENT(UIPopupEnterKingdom);

}  // namespace game
