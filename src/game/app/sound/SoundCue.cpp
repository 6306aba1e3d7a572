/*
 * Being shown and the bound action both end in one method, which hands the sound's name to
 * SoundManager's static PlaySFX.
 */
#include "game/app/sound/SoundCue.h"

#include "game/app/sound/SoundManager.h"

namespace game {

REGISTER_COMPONENT(SoundCue);

void SoundCue::Bind(Binder& bind) {
    bind.Field("soundOnShown", soundOnShown);
    bind.Action("PlaySFX", &SoundCue::PlaySFX);
}

void SoundCue::OnShown() {
    PlaySFX(soundOnShown);
}

void SoundCue::PlaySFX(SoundName name) {
    SoundManager::PlaySFX(name);
}

}  // namespace game
