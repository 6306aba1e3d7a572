// The card that explains a Tween or a Buff run. Its clips type the words out and put it away again.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class SpecialModeAnim : public Component {
public:
    void Bind(Binder& bind) override;

    void TwinStart() { Open("SpecialModeTwinStart"); }
    void BuffStart() { Open("SpecialModeBuffStart"); }
    void TwinEnd() { Play("SpecialModeTwinEnd"); }
    void BuffEnd() { Play("SpecialModeBuffEnd"); }

private:
    void Open(const std::string& state);
    void Play(const std::string& state);
    void InitText();

    Ref<Text> tmp_titleBuff;
    Ref<Text> tmp_infoBuff;
    Ref<Text> tmp_titleTwin;
    Ref<Text> tmp_infoTwin;
};

}  // namespace game
