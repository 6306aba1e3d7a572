// The red badges on the home screen's buttons, which tell the player where something waits. There are none during the
// first tutorials. Its functions work in any scene.
#pragma once

#include "game/Prelude.h"

namespace game {

class UIButton;

class ButtonNoticeManager : public Singleton<ButtonNoticeManager> {
public:
    // Lights the badge of "buttonShop" or "buttonDeck" until that button is next pressed.
    static void SendNoticeEvent(std::string_view noticeEvent);
    static void RefreshButtonNotice();

    static bool CheckEnableNoticeQuest();
    static bool CheckEnableNoticeRankReward();
    static bool CheckEnableNoticeMail();

    void Bind(Binder& bind) override;

private:
    void OnFirstFrame() override;
    void AppendEvent(Ref<UIButton> button, const char* noticeEvent);

    Ref<UIButton> buttonQuest;
    Ref<UIButton> buttonRankReward;
    Ref<UIButton> buttonShop;
    Ref<UIButton> buttonDeck;
    Ref<UIButton> buttonMail;
};

}  // namespace game
