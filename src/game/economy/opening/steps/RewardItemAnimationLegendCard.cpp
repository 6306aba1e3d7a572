/*
 * Plays the legendary screen as a chain of timed stages: the light, the spinning model, then the
 * texts and the step aside that ends in an attack. The two delayed stages are named calls, so that
 * a tap can cancel them and have Skip set the final picture directly. UpdateContent must run
 * before Play, because it writes the texts that are typed out and spawns the model that later
 * stages look up under modelSpawnTarget.
 */
#include "game/economy/opening/steps/RewardItemAnimationLegendCard.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/units/GameEntity.h"
#include "game/data/tables/Head.h"
#include "game/economy/opening/RewardEffects.h"

namespace game {
namespace {

// Shared by the animated step aside and by Skip, so that both leave the model in the same place.
constexpr float ModelAsideX = -500;

// Types out what the label holds.
Tween Retype(Ref<Text> label, float seconds) {
    return Tween::Type(label, label->text, seconds);
}

}  // namespace

REGISTER_COMPONENT(RewardItemAnimationLegendCard);

void RewardItemAnimationLegendCard::Bind(Binder& bind) {
    // Calls BindLabels and not the card's Bind, so the card's pictures and gauge stay unbound. The
    // card's own start and end animations use them and must not be called from here.
    BindLabels(bind);
    bind.Field("ptcl_legendOpen", ptcl_legendOpen);
    bind.Field("go_model", go_model);
    bind.Field("modelSpawnTarget", modelSpawnTarget);
    bind.Field("whenRevealed", whenRevealed);
    bind.Field("legendInfo", legendInfo);
    bind.Field("rt_legendInfoBG", rt_legendInfoBG);
    bind.Field("tmp_legendInfo", tmp_legendInfo);
    bind.Field("color_glow_legend", color_glow_legend);
    bind.Field("tweenTime", tweenTime);
    bind.Field("delayTime", delayTime);
    bind.Field("spinDegrees", spinDegrees);
    bind.Field("spinSeconds", spinSeconds);
}

void RewardItemAnimationLegendCard::UpdateContent(UiViewRewardOpen* popup, const Head& head, int amount) {
    FillLabels(popup, head, amount);
    tmp_legendInfo->text = Localize(fmt::format("HEAD_GETSTORY_{}", head.Index));
    SpawnModel(head);
}

void RewardItemAnimationLegendCard::SpawnModel(const Head& head) {
    head.PrefabModel.Instantiate(modelSpawnTarget);
}

void RewardItemAnimationLegendCard::RewardStartAnimation() {
    ptcl_legendOpen->Play();
    img_bgColorGlow->color = Color::White();
    img_bgColorGlow->object->SetLocalScale(0);
    // The glow grows to a fifth of its size during the one second before ModelAnimation takes
    // over.
    Tween::Scale(img_bgColorGlow, 0.2f, 1);
    CallLater("ModelAnimation", 1, [this] { ModelAnimation(); });
}

void RewardItemAnimationLegendCard::ModelAnimation() {
    Tween::Color(img_bgColorGlow, color_glow_legend, 0.5f).Delay(0.2f);
    Tween::Scale(img_bgColorGlow, 1, 0.7f);
    whenRevealed->Show();
    go_model->Show();
    ColorModel(Color::Black());
    go_model->SetLocalScale(0);
    Tween::Scale(go_model, 1, spinSeconds);
    // The default 1860 degrees are five full turns and 60 more, so the model ends turned by 60.
    // The texts follow 0.5 seconds after the spin, and the attack 1.3 seconds after it.
    Tween::Spin(go_model, Vec3(0, spinDegrees, 0), spinSeconds).OnComplete([this] {
        CallLater("LegendInfoShow", 0.5f, [this] { LegendInfoShow(); });
        Tween::AnchoredMoveX(go_model, ModelAsideX, 1).Delay(0.3f).OnComplete([this] { Attack(); });
    });
}

void RewardItemAnimationLegendCard::LegendInfoShow() {
    // From here on a tap passes the screen, even while the texts are still being typed.
    isComplete = true;
    legendInfo->Show();
    rt_newText->SetActive(isNew);
    PopIn(rt_newText, Vec3(0), 0.3f, 0.25f);
    Retype(tmp_cardType, 0.25f);
    Retype(tmp_cardName, 0.3f).Delay(0.15f);
    PopIn(rt_legendInfoBG, Vec3(1, 0, 1), 0.35f, 0.35f);
    Retype(tmp_legendInfo, 0.6f).Delay(0.6f);
    Tween::Scale(img_bgColorGlow, Vec3(2, 1, 1), 1);
}

void RewardItemAnimationLegendCard::OnPointerClick(const PointerEvent& event) {
    // Taps count only once RewardEndAnimation has run, idleDelay after Play. With the default 0.8
    // seconds that is before the model appears, so even ModelAnimation can be skipped.
    if (!takesTaps || !RewardPopup) return;
    isComplete ? RewardItemAnimation::OnPointerClick(event) : Skip();
}

void RewardItemAnimationLegendCard::Skip() {
    CancelCall("ModelAnimation");
    CancelCall("LegendInfoShow");
    // Must come before the glow is killed: it starts widening the glow, which would otherwise go
    // on over the scale set below.
    LegendInfoShow();
    Tween::Kill(img_bgColorGlow);
    img_bgColorGlow->color = color_glow_legend;
    img_bgColorGlow->object->SetLocalScale(1);
    ptcl_legendOpen->object->Hide();
    whenRevealed->Show();

    // The spin, growth and step aside are stopped first, or they would keep overwriting the pose
    // set here.
    Tween::Kill(go_model);
    go_model->Show();
    go_model->SetLocalScale(1);
    go_model->SetAnchoredPosition({ModelAsideX, 0});
    go_model->SetLocalRotation(Euler({0, spinDegrees, 0}));
    ColorModel(Color::White());
    Attack();
}

void RewardItemAnimationLegendCard::ColorModel(Color from) {
    const auto head = modelSpawnTarget->GetInChildren<GameEntity>();
    // Stops a fade from black that is still running, so that it does not compete with the new one.
    // Skip passes white, which makes both ends of the fade the same.
    for (const Ref<Visual>& part : head->object->GetAllInChildren<Visual>()) Tween::Kill(part);
    head->SetTweenMeshColor(from, Color::White(), tweenTime, delayTime);
}

void RewardItemAnimationLegendCard::Attack() {
    modelSpawnTarget->GetInChildren<Animator>()->Play("DP_Attack");
}

}  // namespace game
