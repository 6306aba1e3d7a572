// A widget whose graphics can be recoloured, faded and made deaf as one. Where content lists no graphics, all below it
// are meant.
#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace game {

class UIBase : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void DisableRayCastTarget();
    virtual void EnableRayCastTarget();
    virtual void TweenColor(Color color);
    virtual void FadeOut();
    virtual void FadeIn();

protected:
    void OnBound() override;

private:
    void FadeTo(float alpha);

    Color fadeOutColor = Color::White().WithAlpha(0);
    Color fadeInColor = Color::White();
    std::vector<Ref<Graphic>> GraphicTargets;
    std::vector<Ref<Graphic>> RayCastTargets;
};

}  // namespace game
