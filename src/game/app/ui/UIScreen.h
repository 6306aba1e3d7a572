// What views and popups share: a canvas with a panel ("ParentPanel") that springs open over a darkening background
// ("ImageBackground"), and shrinks away again.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

class UIScreen : public Component {
public:
    void Bind(Binder& bind) override;

    // Redraws it from the game's state.
    virtual void UpdateContent() {}
    // The opening and the closing; the navigators call them.
    virtual void EnableCanvas();
    virtual void DisableCanvas();

    void SetSkinBlue();
    void SetSkinPurple();
    // Switch every shown button on it.
    void EnableUIButton();
    void DisableUIButton();

    // The name it is opened by: its object's, unless content gives another.
    std::string ViewName;

protected:
    void OnBound() override;
    // The closing has played, and the object is hidden.
    virtual void OnClosed() = 0;
    // Ends a closing that is still playing, as if it had run out.
    void FinishClosing();

    Ref<Object> TransformParentPanel;
    Ref<Image> ImageBackground;

private:
    void SetSkin(const Sprite& background, Color border);
    void SetButtonsEnabled(bool enabled);

    bool doScaleOnEnable = false;
    bool showPanelBackground = false;
    std::vector<Ref<Image>> arrayBackgroundImage;
    Ref<Image> imageBorder;
    Sprite spriteBackgroundBlue;
    Sprite spriteBackgroundPurple;

    Tween animation;
    // Lies over everything while it closes, so that the second tap of a double tap reaches nothing.
    Ref<Object> closingShield;
};

}  // namespace game
