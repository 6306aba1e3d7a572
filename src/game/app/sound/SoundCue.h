// Lets content make sounds with no code: an effect each time its object is shown, and any effect from a clip's event or
// a button.
#pragma once

#include "engine/audio/Audio.h"
#include "game/Prelude.h"

namespace game {

class SoundCue : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnShown() override;

private:
    void PlaySFX(SoundName name);

    SoundName soundOnShown;
};

}  // namespace game
