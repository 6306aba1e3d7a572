// Where an arena ticket's deck is picked, one head out of three at a time. Picks and offers are saved at every step, so
// leaving the view changes nothing.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Animator;
}

namespace game {

class ButtonArenaItem;
class Head;
class UIButton;

class UiViewArena : public Singleton<UiViewArena, UIView> {
public:
    // Drops the head onto that place.
    static void GenerateHeadModel(const Head& head, Ref<Object> position);

    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void DisableCanvas() override;
    void UpdateContent() override;
    void ResetContent() override;

    void SelectArenaItem(Ref<ButtonArenaItem> button);
    // Takes the selected offer, if there is one, as the next pick.
    void Equip();

private:
    void StartDeckBuild();
    void EndDeckBuild();
    void SetPointer(int position);
    void RefreshHeadModel();
    void ClearTopHeadModel();
    void ClearBottomHeadModel();
    // Shows the stored offers, or else rolls and saves new ones.
    void GenerateRandomArenaItem(bool isResume);
    void OnClickRefreshButton();
    void StartGame();

    std::vector<Ref<ButtonArenaItem>> offers;
    std::vector<Ref<Object>> deckPosition;
    std::vector<Ref<Object>> offerPosition;
    Ref<Object> pointer;
    // What the panel asks for: the first at the leader's pick, the second at the others.
    Ref<Object> askForLeader;
    Ref<Object> askForHead;
    Ref<Object> panelDeckBuild;
    Ref<Object> buttonEnter;
    Ref<UIButton> buttonPick;
    Ref<UIButton> buttonRefresh;
    Template offerTemplate;
    Ref<Animator> animator;
};

}  // namespace game
