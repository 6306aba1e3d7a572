/*
 * Plays the parts of a box opening one at a time, each started by a button number that GetBtn maps
 * to an entrance. An entrance clears the stage through InitAll, sets its widgets to their starting
 * look, tweens them in and, for the box, the amounts and the card, schedules an idle loop by a
 * delayed call named "Idle". The legendary screen is instead a chain, in which the end of one
 * stage starts the next: particles, spinning model, then texts. The screens share the glow, the
 * star and the lights, so what one changes there has to be put back by InitAll before the next
 * begins.
 */
#include "game/economy/opening/BoxOpenner.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/opening/RewardEffects.h"

namespace game {
namespace {

constexpr float ModelAsideX = -500;
constexpr float SpinDegrees = 1500;
constexpr float SpinSeconds = 3;
constexpr float PopSeconds = 0.4f;
constexpr float PopInterval = 0.12f;
// Every idle loop starts this long after its entrance began; the card's a little later.
constexpr float IdleDelay = 0.8f;
// The portrait is the fifth part to pop in, so it starts at 4 * 0.12 = 0.48 s and ends at 0.88 s,
// just before its idle loop takes over at 0.9 s.
constexpr float CardIdleDelay = 0.9f;
// Names the loops and the spin, so that a fresh press stops what the last one left running.
constexpr char RunningId[] = "BoxOpennerRunning";

}  // namespace

REGISTER_COMPONENT(BoxOpenner);

void BoxOpenner::Bind(Binder& bind) {
    bind.Action("GetBtn", &BoxOpenner::GetBtn);
    bind.Field("go_boxGroup", go_boxGroup);
    bind.Field("go_coinGroup", go_coinGroup);
    bind.Field("go_diaGroup", go_diaGroup);
    bind.Field("go_cardGroup", go_cardGroup);
    bind.Field("go_legendGroup", go_legendGroup);
    bind.Field("img_bg", img_bg);
    bind.Field("img_bg_legend", img_bg_legend);
    bind.Field("img_bgColorGlow", img_bgColorGlow);
    bind.Field("img_bg_blurStar", img_bg_blurStar);
    bind.Field("img_fullLight", img_fullLight);
    bind.Field("lights", lights);
    bind.Field("cardLightsAt", cardLightsAt);
    bind.Required("color_glow_normal", color_glow_normal);
    bind.Required("color_glow_legend", color_glow_legend);
    bind.Required("color_normal", color_normal);

    bind.Field("img_box", img_box);
    bind.Field("img_boxShadow", img_boxShadow);
    bind.Field("tmp_tapToOpen", tmp_tapToOpen);
    bind.Field("img_coin", img_coin);
    bind.Field("tmp_coinValue", tmp_coinValue);
    bind.Field("img_dia", img_dia);
    bind.Field("tmp_diaValue", tmp_diaValue);

    bind.Field("tmp_cardType", tmp_cardType);
    bind.Field("tmp_cardName", tmp_cardName);
    bind.Field("tmp_cardCount", tmp_cardCount);
    bind.Field("tmp_cardValue", tmp_cardValue);
    bind.Field("img_cardChar", img_cardChar);
    bind.Field("img_cardBG", img_cardBG);
    bind.Field("rt_progressBarGroup", rt_progressBarGroup);
    bind.Field("rt_upgradable", rt_upgradable);
    bind.Field("rt_arrow", rt_arrow);
    bind.Field("rt_cardIcon", rt_cardIcon);
    bind.Field("tr_parent_cardIcon", tr_parent_cardIcon);

    bind.Field("tmp_legendType", tmp_legendType);
    bind.Field("tmp_legendName", tmp_legendName);
    bind.Field("tmp_legendInfo", tmp_legendInfo);
    bind.Field("rt_legendInfoBG", rt_legendInfoBG);
    bind.Field("go_model", go_model);
    bind.Field("ptcl_legendOpen", ptcl_legendOpen);
    bind.Field("rt_newText", rt_newText);
    bind.Field("whenRevealed", whenRevealed);
}

// Button 3 depends on what is on screen: while the card group is shown it replays the flying
// icons, otherwise it opens the card. Numbers outside 0 to 4 do nothing.
void BoxOpenner::GetBtn(int type) {
    switch (type) {
        case 0: return BoxEnterAnimation();
        case 1: return CoinOpen();
        case 2: return DiaOpen();
        case 3: return go_cardGroup->IsShown() ? CardIconAnimation() : CardOpen();
        case 4: return LegendFirstOpen();
        default: return;
    }
}

// Also brings back the night that the legendary screen hides, and stops what the last press left running: its idle
// loop would fight the next one over the same widgets, and the legendary glow would turn gold on another screen.
void BoxOpenner::InitAll() {
    Tween::KillId(RunningId);
    // The glow's entrance tweens don't carry RunningId, so they have to be killed by their target.
    Tween::Kill(img_bgColorGlow);
    // The delayed calls must go too: an "Idle" still pending would start its loop after the kill
    // above, on top of the next screen.
    CancelCall("Idle");
    CancelCall("LegendInfoShow");
    // The legendary screen shrinks the glow to nothing and later stretches it to double width, so
    // the scale is reset here for the others.
    img_bgColorGlow->object->SetLocalScale(1);
    // CardOpen moves the lights behind the card; this takes them back to the place remembered in
    // OnCreated.
    lights->SetAnchoredPosition(lightsAt);
    img_bg->Show();
    img_bg_legend->Hide();
    for (const auto& group : {go_boxGroup, go_coinGroup, go_diaGroup, go_cardGroup, go_legendGroup}) group->Hide();
}

void BoxOpenner::BGLighting() {
    Flash(img_fullLight, 0.8f);
}

// Returns the sequence unfinished so that the caller can join its own widgets to it. They should
// use the same seconds, so that everything turns round together.
Tween BoxOpenner::IdleLoop(float seconds) {
    return Tween::Sequence(this)
        .Id(RunningId)
        .Join(Tween::Fade(img_bgColorGlow, 0.6f, seconds))
        .Join(Tween::Scale(img_bg_blurStar, Vec3(0.85f, 0.85f, 1), seconds))
        .Join(Tween::Fade(img_bg_blurStar, 0.8f, seconds))
        .Yoyo();
}

// Everything starts invisible or at zero scale and arrives within 0.5 s, so the entrance is over
// when the idle loop starts at 0.8 s and the two don't drive the same widgets at once.
void BoxOpenner::BoxEnterAnimation() {
    InitAll();
    go_boxGroup->Show();
    img_bgColorGlow->color = color_glow_normal;
    img_bg_blurStar->object->Hide();
    tmp_tapToOpen->color = Color::White().WithAlpha(0);
    img_boxShadow->color = Color::Black().WithAlpha(0);
    img_box->SetLocalScale(0);
    Tween::Scale(img_box, 1, 0.5f).Ease(Ease::OutBack);
    Tween::Color(img_boxShadow, Color::Black().WithAlpha(0.4f), 0.5f);
    Tween::Color(tmp_tapToOpen, Color::White().WithAlpha(0.65f), 0.5f);
    CallLater("Idle", IdleDelay, [this] { BoxAnimationIdle(); });
}

void BoxOpenner::BoxAnimationIdle() {
    constexpr float seconds = 0.65f;
    Tween::Sequence(this)
        .Id(RunningId)
        .Join(Tween::LocalMoveY(img_box, 95, seconds))
        .Join(Tween::Scale(img_box, Vec3(0.99f, 1.02f, 1), seconds))
        .Join(Tween::Color(img_boxShadow, Color::Black().WithAlpha(0.25f), seconds))
        .Join(Tween::Scale(img_boxShadow, Vec3(0.9f, 0.9f, 1), seconds))
        .Join(Tween::Fade(img_bgColorGlow, 0.55f, seconds))
        .Join(Tween::Color(tmp_tapToOpen, Color::White(), seconds))
        .Yoyo();
}

void BoxOpenner::CoinOpen() {
    OpenAmount(go_coinGroup, img_coin, tmp_coinValue);
}

void BoxOpenner::DiaOpen() {
    OpenAmount(go_diaGroup, img_dia, tmp_diaValue);
}

// InitAll hides all the groups, so the group can be shown only after it. The flash may start
// before it, because InitAll leaves img_fullLight alone.
void BoxOpenner::OpenAmount(Ref<Object> group, Ref<Image> picture, Ref<Text> value) {
    BGLighting();
    InitAll();
    group->Show();
    // The picture shrinks into place from two and a half times its size, while the value opens out
    // sideways from no width.
    PopIn(picture, Vec3(2.5f), 0.4f);
    PopIn(value, NoWidth, 0.5f);
    img_bg_blurStar->object->Show();
    img_bg_blurStar->color = Color::White().WithAlpha(0);
    Tween::Color(img_bg_blurStar, Color::White(), 0.5f);
    // The glow starts fully opaque and settles to the colour's own alpha, which gives the opening
    // a burst of light.
    img_bgColorGlow->color = color_glow_normal.WithAlpha(1);
    Tween::Color(img_bgColorGlow, color_glow_normal, 0.5f);
    CallLater("Idle", IdleDelay, [this, picture, value] { IdleAmount(picture, value); });
}

void BoxOpenner::IdleAmount(Ref<Image> picture, Ref<Text> value) {
    constexpr float seconds = 0.7f;
    IdleLoop(seconds)
        .Join(Tween::LocalMoveY(picture, 10, seconds))
        .Join(Tween::Scale(picture, Vec3(0.99f, 1.02f, 1), seconds))
        .Join(Tween::Scale(value, Vec3(0.98f, 0.98f, 1), seconds));
}

// Fills the card with fixed sample texts and then brings its parts in one after another. The
// upgrade mark stays hidden, at no width.
void BoxOpenner::CardOpen() {
    BGLighting();
    InitAll();
    go_cardGroup->Show();
    lights->SetAnchoredPosition(cardLightsAt);
    tmp_cardType->text = "Normal";
    tmp_cardType->color = color_normal;
    tmp_cardName->text = "CharName";
    img_cardBG->color = Color::White();
    tmp_cardCount->text = "11";
    tmp_cardValue->text = "33/33";
    rt_upgradable->SetLocalScale(NoWidth);
    rt_upgradable->Hide();
    img_bgColorGlow->color = Color::White();
    Tween::Color(img_bgColorGlow, color_glow_normal, 0.5f);
    img_bg_blurStar->object->Show();

    // The count pops in with its "x".
    const TweenTarget parts[] = {tmp_cardType,        tmp_cardName, img_cardBG,
                                 rt_progressBarGroup, img_cardChar, tmp_cardCount->object->Parent()};
    // Each part starts 0.12 s after the one before, in the order of the array: the first at 0 s,
    // the sixth at 0.6 s, done at 1 s. The portrait alone grows from a point; the others open from
    // no width.
    for (int i = 0; const TweenTarget& part : parts) {
        PopIn(part, part.object == img_cardChar->object ? Vec3(0) : NoWidth, PopSeconds,
              PopInterval * static_cast<float>(i++));
    }
    // The background is the third part, at index 2, so this delay of 0.24 s makes its colour
    // change begin together with its pop.
    Tween::Color(img_cardBG, color_normal, 0.4f).Delay(2 * PopInterval);
    CallLater("Idle", CardIdleDelay, [this] { CardIdle(); });
}

void BoxOpenner::CardIdle() {
    constexpr float seconds = 0.85f;
    // Any scaling of the portrait still under way would compete with the loop's scaling, so it is
    // stopped first.
    Tween::Kill(img_cardChar);
    IdleLoop(seconds)
        .Join(Tween::LocalMoveY(img_cardChar, 50, seconds))
        .Join(Tween::Scale(img_cardChar, Vec3(1, 0.96f, 1), seconds))
        .Join(Tween::Scale(rt_arrow, Vec3(1, 0.92f, 1), seconds))
        .Join(Tween::LocalMoveY(rt_arrow, 7, seconds));
}

// Doesn't call InitAll, so the card screen stays up while the icons fly and the card gives a short
// bounce.
void BoxOpenner::CardIconAnimation() {
    tr_parent_cardIcon->Show();
    for (int i = 0; i < tr_parent_cardIcon->ChildCount(); ++i) {
        // Icons leave for the arrow 0.012 s apart: the first at 0.3 s, the eleventh at 0.42 s.
        // FlyIcon takes 0.2 s for that last stretch, so the first lands at 0.5 s.
        FlyIcon(tr_parent_cardIcon->Child(i), rt_cardIcon->Position(), rt_arrow->Position(),
                0.3f + 0.012f * static_cast<float>(i));
    }
    for (const TweenTarget& part :
         std::initializer_list<TweenTarget>{tmp_cardType, tmp_cardName, img_cardBG, rt_progressBarGroup}) {
        part.object->SetLocalScale(Vec3(0.93f, 0.96f, 1));
        Tween::Scale(part, 1, 0.4f);
    }
    img_cardChar->object->SetLocalScale(Vec3(0.93f, 0.93f, 1));
    Tween::Scale(img_cardChar, 1, 0.4f);
    img_bgColorGlow->color = Color::White();
    Tween::Color(img_bgColorGlow, color_glow_normal, 0.4f);
    // The arrow swells from 0.4 to 0.45 s and shrinks back from 0.55 to 0.75 s, around the first
    // icons' landing.
    Tween::Scale(rt_arrow, 1.2f, 0.05f).Delay(0.4f);
    Tween::Scale(rt_arrow, 1, 0.2f).Delay(0.55f);
}

// InitAll must come first, since it brings back the normal background and the glow's full size,
// both of which are undone below for this screen.
void BoxOpenner::LegendFirstOpen() {
    InitAll();
    go_legendGroup->Show();
    BGLighting();
    go_model->Hide();
    whenRevealed->Hide();
    img_bg->Hide();
    img_bg_legend->Show();
    // The texts are emptied as well as hidden, because LegendInfoShow types them in from the
    // start.
    for (const auto& text : {tmp_legendType, tmp_legendName, tmp_legendInfo}) {
        text->text.clear();
        text->object->Hide();
    }
    rt_legendInfoBG->SetLocalScale(Vec3(1, 0, 1));
    rt_legendInfoBG->Hide();
    rt_newText->Hide();
    img_bgColorGlow->object->SetLocalScale(0);
    img_bgColorGlow->color = Color::White();
    ParticleStart();
}

// The glow's tween doubles as the timer for the reveal: it lasts as long as the particle emitter's
// duration, and its completion starts the model.
void BoxOpenner::ParticleStart() {
    ptcl_legendOpen->Play();
    Tween::Scale(img_bgColorGlow, 0.2f, ptcl_legendOpen->emitter.duration).OnComplete([this] { ModelAnimation(); });
}

// The model grows while it spins 1500 degrees in 3 s, which is four full turns and 60 degrees
// more. Position, scale and rotation are reset first, because an earlier run leaves the model
// moved aside and turned.
void BoxOpenner::ModelAnimation() {
    Tween::Color(img_bgColorGlow, color_glow_legend, 0.5f).Delay(0.2f);
    Tween::Scale(img_bgColorGlow, 1, 0.7f);
    whenRevealed->Show();
    go_model->Show();
    go_model->SetAnchoredPosition({0, 0});
    go_model->SetLocalScale(0);
    go_model->SetLocalRotation(Quat(1, 0, 0, 0));
    Tween::Sequence(this)
        .Id(RunningId)
        .Join(Tween::Scale(go_model, 1, SpinSeconds))
        .Join(Tween::Spin(go_model, Vec3(0, SpinDegrees, 0), SpinSeconds))
        .OnComplete([this] {
            // Both delays count from the end of the spin: the model slides aside from 0.3 to 1.3
            // s, and the texts begin at 0.5 s, while it is still moving. The call is named so that
            // InitAll can cancel it.
            CallLater("LegendInfoShow", 0.5f, [this] { LegendInfoShow(); });
            Tween::AnchoredMoveX(go_model, ModelAsideX, 1).Delay(0.3f);
        });
}

// The pieces overlap: the type is written from 0 to 0.25 s and then sets off the "new" mark, the
// name runs from 0.15 to 0.45 s, the info's background unfolds from 0.35 to 0.7 s, and the info is
// typed over it from 0.6 to 1.2 s.
void BoxOpenner::LegendInfoShow() {
    rt_newText->Show();
    rt_newText->SetLocalScale(0);
    for (const auto& text : {tmp_legendType, tmp_legendName, tmp_legendInfo}) text->object->Show();
    rt_legendInfoBG->Show();
    Tween::Type(tmp_legendType, "Legend", 0.25f).OnComplete([this] {
        Tween::Scale(rt_newText, 1, 0.3f).Ease(Ease::OutBack);
    });
    Tween::Type(tmp_legendName, "Character Name", 0.3f).Delay(0.15f);
    Tween::Scale(rt_legendInfoBG, 1, 0.35f).Delay(0.35f).Ease(Ease::OutBack);
    Tween::Type(tmp_legendInfo, "this character is blahblah. super nice strong. blhalbhlak asldkf.", 0.6f).Delay(0.6f);
    Tween::Scale(img_bgColorGlow, Vec3(2, 1, 1), 1);
}

}  // namespace game
