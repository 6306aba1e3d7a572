// The view behind the home screen's battle button: a card each for the league and the arena, and one that teases.
#pragma once

#include "game/app/ui/UIView.h"
#include "game/data/battle/GameMode.h"
#include "game/data/tables/SOItem.h"

namespace engine {
class Text;
}

namespace game {

class ButtonEnterLeague;
class UIButton;

class UiViewEnterLeague : public Singleton<UiViewEnterLeague, UIView> {
public:
    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void UpdateContent() override;

    // Pays a wing; chance then decides which kind of run it is, whatever was asked for.
    void StartLeague(GameMode mode);
    void StartNormalLeague() { StartLeague(GameMode::Normal); }
    void StartArena();
    void FlipToFrontExcept(const ButtonEnterLeague* button);

private:
    void OnFirstFrame() override;
    void ClickComingSoon();

    std::vector<Ref<ButtonEnterLeague>> buttonEnterLeagueArray;
    int comingSoonClickCount = 0;
    SOItem comingSoonReward;
    Ref<Text> text_ArenaCrystalFee;
    Ref<Object> panelArenaFee;
    Ref<Object> panelFreeArenaEnter;
    Ref<UIButton> buttonStartArena;
};

}  // namespace game
