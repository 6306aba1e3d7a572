/*
 * Turns a stat and its two possible gains into text and shows one of the two results.
 * StatValue::Write does the wording for both users: Stat puts it in a row with a name and an icon,
 * SpeicalStat inside a localized sentence. Both displays are filled together, so changing between
 * them needs no new values.
 */
#include "game/lobby/deck/detail/Stat.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"

namespace game {

REGISTER_COMPONENT(Stat);
REGISTER_COMPONENT(SpeicalStat);

std::string StatValue::Write(float gain, std::string_view plus) const {
    const auto number = [this](float amount) {
        // Value and gain are scaled alike: 0.25 with a gain of 0.05 is written with the numbers 25
        // and 5. The amount is a copy, so the stored stat stays unscaled.
        if (X100OnDisplay) amount *= 100;
        return showPointOnDisplay ? Format::Trimmed(amount) : Format::Fixed(amount);
    };
    // The gain is tested first, so a stat that starts at 0 still shows its 0 in front of the gain.
    // A gain of 0 or less counts as none.
    if (gain > 0) return fmt::format("{}<color=\"green\">{}{}</color>", number(value), plus, number(gain));
    return value > 0 ? number(value) : "";
}

void StatDisplays::Bind(Binder& bind) {
    bind.Field("transformClassUp", transformClassUp);
    bind.Field("transformPowerUp", transformPowerUp);
    bind.Field("textPClassUpStatValue", textPClassUpStatValue);
    bind.Field("textPPowerUpStatValue", textPPowerUpStatValue);
}

void StatDisplays::ShowDisplay(bool powerUp) {
    transformClassUp->SetActive(!powerUp);
    transformPowerUp->SetActive(powerUp);
}

void Stat::Bind(Binder& bind) {
    StatDisplays::Bind(bind);
    bind.Field("transformClassUpEnableOnIncrement", transformClassUpEnableOnIncrement);
    bind.Field("transformPowerUpEnableOnIncrement", transformPowerUpEnableOnIncrement);
    bind.Field("textPStatName", textPStatName);
    bind.Field("imageIcon", imageIcon);
}

void Stat::SetStatName(std::string text) {
    textPStatName->text = std::move(text);
}

void Stat::SetIcon(const Sprite& sprite) {
    imageIcon->sprite = sprite;
}

void Stat::SetStat(const StatValue& stat) {
    const auto show = [&](Text& label, Object& onIncrement, float gain) {
        label.text = stat.Write(gain, " + ");
        // Write leaves the text empty when there is nothing to tell; a row fills that gap with a
        // dash.
        if (label.text.empty()) label.text = "-";
        // The same test as in Write, so the mark appears exactly when the text contains a gain.
        onIncrement.SetActive(gain > 0);
    };
    show(*textPClassUpStatValue, *transformClassUpEnableOnIncrement, stat.classUpIncremental);
    show(*textPPowerUpStatValue, *transformPowerUpEnableOnIncrement, stat.powerUpIncremental);
}

void SpeicalStat::SetText(std::string_view baseStringCode, const StatValue& stat) {
    // Both sentences share one pattern and differ just in the gain put into it. No dash is set
    // here: an empty number stays empty within the sentence.
    textPClassUpStatValue->text = Localize(baseStringCode, stat.Write(stat.classUpIncremental, "+"));
    textPPowerUpStatValue->text = Localize(baseStringCode, stat.Write(stat.powerUpIncremental, "+"));
}

}  // namespace game
