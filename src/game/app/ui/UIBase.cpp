/*
 * Applies touch switching, recolouring and fading to two lists of graphics. OnBound fills a list
 * that content left empty, and nothing here extends it later, so a graphic added afterwards is not
 * reached.
 */
#include "game/app/ui/UIBase.h"

#include "engine/animation/Tween.h"

namespace game {
namespace {

constexpr float TweenSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIBase);

void UIBase::Bind(Binder& bind) {
    bind.Field("fadeOutColor", fadeOutColor);
    bind.Field("fadeInColor", fadeInColor);
    bind.Field("GraphicTargets", GraphicTargets);
    bind.Field("RayCastTargets", RayCastTargets);
}

void UIBase::OnBound() {
    const std::vector<Ref<Graphic>> graphics = object->GetAllInChildren<Graphic>();
    if (GraphicTargets.empty()) GraphicTargets = graphics;
    // Content's own list is kept as it is. Otherwise only graphics that take touches now are
    // collected, so EnableRayCastTarget cannot make a decorative one start blocking them.
    if (!RayCastTargets.empty()) return;
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic->touch == Touch::Takes) RayCastTargets.push_back(graphic);
    }
}

void UIBase::DisableRayCastTarget() {
    for (const Ref<Graphic>& graphic : RayCastTargets) {
        if (graphic) graphic->SetTakesTouches(false);
    }
}

void UIBase::EnableRayCastTarget() {
    for (const Ref<Graphic>& graphic : RayCastTargets) {
        if (graphic) graphic->SetTakesTouches(true);
    }
}

void UIBase::TweenColor(Color color) {
    for (const Ref<Graphic>& graphic : GraphicTargets) {
        if (graphic) Tween::Color(graphic, color, TweenSeconds);
    }
}

void UIBase::FadeOut() {
    // Only the alpha counts here; each graphic keeps its own red, green and blue.
    FadeTo(fadeOutColor.a);
}

void UIBase::FadeIn() {
    FadeTo(fadeInColor.a);
}

void UIBase::FadeTo(float alpha) {
    for (const Ref<Graphic>& graphic : GraphicTargets) {
        if (graphic) Tween::Fade(graphic, alpha, TweenSeconds);
    }
}

}  // namespace game
