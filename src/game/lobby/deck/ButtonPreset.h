// The tab of one deck preset. Whoever holds the row of tabs says which one is the current.
#pragma once

#include "game/app/ui/UIButton.h"

namespace game {

class ButtonPreset : public UIButton {
public:
    void Bind(Binder& bind) override;

    void PresetActivate() { GreenBackground->Show(); }
    void PresetInActivate() { GreenBackground->Hide(); }

private:
    int presetIndex = 0;
    Ref<Object> GreenBackground;
};

}  // namespace game
