/*
 * Shows the explaining card by switching its canvas on and playing a state, while named actions
 * type the texts, clear them and switch the canvas off. The Start methods go through Open and the
 * End methods straight to Play, so a card must have been opened before its end can be seen.
 */
#include "game/battle/hud/modes/SpecialModeAnim.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"

namespace game {

REGISTER_COMPONENT(SpecialModeAnim);

void SpecialModeAnim::Bind(Binder& bind) {
    bind.Field("tmp_titleBuff", tmp_titleBuff);
    bind.Field("tmp_infoBuff", tmp_infoBuff);
    bind.Field("tmp_titleTwin", tmp_titleTwin);
    bind.Field("tmp_infoTwin", tmp_infoTwin);

    const auto typing = [](const Ref<Text>& label, const char* key, float seconds) {
        // The label is captured by reference to the member, so the action is good for as long as
        // this component lives. The text is looked up on each call, not when the action is bound.
        return [&label, key, seconds] { Tween::Type(label, Localize(key), seconds); };
    };
    bind.Action("TypeTextTitleBuff", typing(tmp_titleBuff, "SCENE_GAME_BuffModeTitle", 0.25f));
    bind.Action("TypeTextInfoBuff", typing(tmp_infoBuff, "SCENE_GAME_BuffModeDesc", 1));
    bind.Action("TypeTextTitleTwin", typing(tmp_titleTwin, "SCENE_GAME_TweenModeTitle", 0.25f));
    bind.Action("TypeTextInfoTwin", typing(tmp_infoTwin, "SCENE_GAME_TweenModeDesc", 1));
    bind.Action("TwinStart", &SpecialModeAnim::TwinStart);
    bind.Action("TwinEnd", &SpecialModeAnim::TwinEnd);
    bind.Action("BuffStart", &SpecialModeAnim::BuffStart);
    bind.Action("BuffEnd", &SpecialModeAnim::BuffEnd);
    bind.Action("InitText", &SpecialModeAnim::InitText);
    // Only the canvas goes off; the object and its animator are left alone, ready for the next
    // Open.
    bind.Action("DisableCanvas", [this] { object->Get<Canvas>()->enabled = false; });
}

void SpecialModeAnim::Open(const std::string& state) {
    object->Get<Canvas>()->enabled = true;
    Play(state);
}

void SpecialModeAnim::Play(const std::string& state) {
    object->Get<Animator>()->Play(state);
}

// Empties all four labels, whichever card is open, so that no words from an earlier showing
// remain.
void SpecialModeAnim::InitText() {
    for (const auto& label : {tmp_titleBuff, tmp_infoBuff, tmp_titleTwin, tmp_infoTwin}) label->text.clear();
}

}  // namespace game
