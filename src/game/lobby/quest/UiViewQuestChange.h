// Offers to swap an unfinished quest for an easier one, for crystals or for a video.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class Quest;
class UIButton;

class UiViewQuestChange : public Singleton<UiViewQuestChange, UIView> {
public:
    // Opens the view for that quest.
    static void PassDelegateQuestChange(std::shared_ptr<Quest> quest);

    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void UpdateContent() override;

    void PayCrystal();
    void ShowRV();

private:
    // Charges nothing for a quest whose day has ended meanwhile. Closes the view either way.
    void ChangeFor(int crystals);

    Ref<UIButton> buttonPayCrystal;
    Ref<Text> textPFee;
    int CrystalFee = 1;
    std::shared_ptr<Quest> quest;
};

}  // namespace game
