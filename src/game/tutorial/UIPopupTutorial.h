// A tutorial: a popup that plays a list of steps. In each the guide speaks a line, and a tap, a timer or the player's
// doing what the hand shows leads to the next. The screen beneath takes no taps meanwhile.
#pragma once

#include "game/app/ui/UIPopup.h"
#include "game/tutorial/TutorialStep.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class Cursor;
class Spotlight;

class UIPopupTutorial : public UIPopup {
public:
    // The one that is open, if any.
    static Ref<UIPopupTutorial> Current();

    void Bind(Binder& bind) override;
    void EnableCanvas() override;

    void MoveNextStep();
    // Closes it unfinished, so that it is offered again.
    void Skip() { Pop(); }
    // Whether a tap anywhere leads on now.
    bool WaitsForTap() const;

    // How many steps have begun.
    int CurrentStep = 0;
    Ref<Cursor> uiCursor;
    Ref<Cursor> spriteCursor;

protected:
    virtual void Init();
    virtual void StartTutorial();
    virtual void EndTutorial();
    virtual void InitTutorialStep(const TutorialStep& step);

    void SetName(std::string name);
    void SetLine(std::string line);
    void MoveNextStepAfter(float seconds);
    // Shows the stand-in, with the hand tapping on it.
    void PointAt(Ref<Spotlight> button, Ref<Object> over = nullptr);
    void StopPointingAt(Ref<Spotlight> button);

private:
    void TapBackground();
    void MoveCharacterTo(Ref<Object> place);

    std::vector<TutorialStep> TutorialStepList;
    TextKey speaker;
    float AutoNextStepDelay = 0.5f;
    float TweenTimeTextAnimation = 0.5f;
    bool AbleToSkip = false;

    // The guide together with his speech bubble.
    Ref<Object> character;
    Ref<Animator> animatorCharacter;
    Ref<Text> textPName;
    Ref<Text> textScript;
    Ref<Object> tapHint;
    Ref<Object> NextStepBackground;
    Ref<Object> buttonSkip;

    std::string wholeLine;
    Tween tweenerTextScript;
    Tween tweenerTextPName;
};

}  // namespace game
