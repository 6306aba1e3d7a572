// The developer scene "BoxOpen": five buttons that play the parts of a box opening with made-up contents, on the
// reward screens' own looks and with timings of its own. It reads nothing of the player's, writes nothing and is
// silent.
#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class BoxOpenner : public Component {
public:
    void Bind(Binder& bind) override;

    // 0 the box, 1 coins, 2 crystals, 3 a card (pressed again, its little cards fly), 4 a legendary head.
    void GetBtn(int type);

protected:
    void OnCreated() override { lightsAt = lights->AnchoredPosition(); }

private:
    void InitAll();
    void BGLighting();

    void BoxEnterAnimation();
    void BoxAnimationIdle();

    void CoinOpen();
    void DiaOpen();
    // The coin's and the crystal's screens differ only in their widgets.
    void OpenAmount(Ref<Object> group, Ref<Image> picture, Ref<Text> value);
    void IdleAmount(Ref<Image> picture, Ref<Text> value);

    void CardOpen();
    void CardIdle();
    void CardIconAnimation();

    void LegendFirstOpen();
    void ParticleStart();
    void ModelAnimation();
    void LegendInfoShow();

    // The glow's and the star's part of an idle loop, in a sequence that repeats forever, each pass backwards.
    Tween IdleLoop(float seconds);

    Ref<Object> go_boxGroup;
    Ref<Object> go_coinGroup;
    Ref<Object> go_diaGroup;
    Ref<Object> go_cardGroup;
    Ref<Object> go_legendGroup;

    Ref<Object> img_bg;
    Ref<Object> img_bg_legend;
    Ref<Image> img_bgColorGlow;
    Ref<Image> img_bg_blurStar;
    Ref<Image> img_fullLight;
    // The glow and the star stand at the middle, but behind the card on its screen.
    Ref<Object> lights;
    Vec2 lightsAt{0};
    Vec2 cardLightsAt{0};
    Color color_glow_normal;
    Color color_glow_legend;
    Color color_normal;

    Ref<Object> img_box;
    Ref<Image> img_boxShadow;
    Ref<Text> tmp_tapToOpen;

    Ref<Image> img_coin;
    Ref<Text> tmp_coinValue;
    Ref<Image> img_dia;
    Ref<Text> tmp_diaValue;

    Ref<Text> tmp_cardType;
    Ref<Text> tmp_cardName;
    Ref<Text> tmp_cardCount;
    Ref<Text> tmp_cardValue;
    Ref<Image> img_cardChar;
    Ref<Image> img_cardBG;
    Ref<Object> rt_progressBarGroup;
    Ref<Object> rt_upgradable;
    Ref<Object> rt_arrow;
    Ref<Object> rt_cardIcon;
    Ref<Object> tr_parent_cardIcon;

    Ref<Text> tmp_legendType;
    Ref<Text> tmp_legendName;
    Ref<Text> tmp_legendInfo;
    Ref<Object> rt_legendInfoBG;
    Ref<Object> go_model;
    Ref<ParticleSystem> ptcl_legendOpen;
    Ref<Object> rt_newText;
    // The lights that come up with the head.
    Ref<Object> whenRevealed;
};

}  // namespace game
