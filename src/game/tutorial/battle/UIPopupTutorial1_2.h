// The lessons of the first battle: summoning, placing the leader, fighting, merging and powering up. After three
// rounds it hands the controls over and hides.
#pragma once

#include "game/tutorial/UIPopupTutorial.h"

namespace game {

class Head;

class UIPopupTutorial1_2 : public UIPopupTutorial {
public:
    void Bind(Binder& bind) override;

    // Leaves the screen, and the back key, to the battle.
    void Withdraw();

private:
    void StartTutorial() override;
    void SetBlockers(bool shown);

    void ShowSoulImage(Ref<Object> icon);
    void HideSoulImage(Ref<Object> icon, int round);
    void SetButtonHead(int number);
    void ClickSpawnHead(int number);
    void SpawnKalon();
    void CursorToKalon();
    Routine CheckKalonMoved();
    void CursorToButtonStartWave();
    void CLickButtonStartWave();
    void CursorToMergeHead();
    Routine CheckHeadMerged();
    void Round3EnemyPowerUp();
    void CursorToButtonPowerUp();
    void ClickButtonPowerUp();
    void FinishTutorial();
    void DisableTutorial();

    // The gold that flies out of the counter, and its caption.
    Ref<Object> imageSoul;
    Ref<Object> imageSoul2;
    Ref<Object> imageTextSoul;
    Ref<Spotlight> transformSoulIconStart;
    Ref<Object> transformSoulIconEnd;
    // One for each scripted purchase.
    std::vector<Ref<Spotlight>> buttonSpawnHead;
    Ref<Spotlight> buttonStartWave;
    Ref<Spotlight> buttonPowerUp;
    Ref<Object> clickBump;
    Template particleSpawnSuperHead;
    Template powerUpEffect;

    // The player's deck, while the merge lesson narrows it to one head.
    std::vector<const Head*> tempHeadList;
};

}  // namespace game
