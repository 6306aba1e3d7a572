// One stat of a head, in two displays of which one shows: with what the next class would add, or the next power-up.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// A stat and how it is written.
struct StatValue {
    // Empty when there is neither a value nor a gain; a gain follows the value in green, after `plus`.
    std::string Write(float gain, std::string_view plus) const;

    float value = 0;
    bool X100OnDisplay = false;
    bool showPointOnDisplay = false;
    float classUpIncremental = 0;
    float powerUpIncremental = 0;
};

// What a stat's row and the ability's description share.
class StatDisplays : public Component {
public:
    void Bind(Binder& bind) override;
    void ShowClassUpStat() { ShowDisplay(false); }
    void ShowPowerUpStat() { ShowDisplay(true); }

protected:
    Ref<Text> textPClassUpStatValue;
    Ref<Text> textPPowerUpStatValue;

private:
    void ShowDisplay(bool powerUp);

    Ref<Object> transformClassUp;
    Ref<Object> transformPowerUp;
};

class Stat : public StatDisplays {
public:
    void Bind(Binder& bind) override;
    void SetStatName(std::string text);
    void SetIcon(const Sprite& sprite);
    void SetStat(const StatValue& stat);

private:
    Ref<Object> transformClassUpEnableOnIncrement;
    Ref<Object> transformPowerUpEnableOnIncrement;
    Ref<Text> textPStatName;
    Ref<Image> imageIcon;
};

// The description of a head's ability, with its special stat in the sentence.
class SpeicalStat : public StatDisplays {
public:
    void SetText(std::string_view baseStringCode, const StatValue& stat);
};

}  // namespace game
