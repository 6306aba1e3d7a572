// Raises the power level of one head of the deck for gold. It shows the head, its level, the next price, and how many
// purchases its units on the board are worth.
#pragma once

#include <vector>

#include "game/app/ui/UIButton.h"

namespace engine {
class Image;
class Text;
class Visual;
}  // namespace engine

namespace game {

class Head;

class PowerUpButton : public UIButton {
public:
    void Bind(Binder& bind) override;

    void Init(const Head& head);
    // Shows the level that the player's deck holds now.
    void UpdateButtonUI();
    void RefreshHeadCount();
    // The click.
    void PowerUp();

    const Head* InjectedHead = nullptr;
    int price = 0;
    bool maxLevel = false;

protected:
    bool CheckCondition() override;

private:
    std::vector<Ref<Image>> imageCharactor;
    Ref<Text> textPHeadCount;
    std::vector<Ref<Text>> textUpgradePrice;
    Ref<Object> textPriceMax;
    Ref<Visual> image_LevelBG;
    Ref<Visual> textLevel;
    std::vector<Ref<Text>> textBeforeLevel;
    // Of the level's lettering, until the last level turns it white.
    Color levelTextColor = Color::Black();
};

}  // namespace game
