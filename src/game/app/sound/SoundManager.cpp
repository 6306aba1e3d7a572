/*
 * Passes effects and music on to Audio. An effect goes through a time gate kept for its name,
 * while music plays on the source that currentBGMAudioSource points to. A switch makes the other
 * source current and starts a routine that brings its volume up. The volumes are loaded on
 * creation and applied again when saved.
 */
#include "game/app/sound/SoundManager.h"

#include "engine/device/Settings.h"

namespace game {

REGISTER_COMPONENT(SoundManager);

void SoundManager::Bind(Binder& bind) {
    bind.Required("soundDelay", soundDelay);
}

void SoundManager::OnCreated() {
    LoadLocalVolumeData();
}

void SoundManager::PlaySFX(std::string_view clipName, float delay) {
    if (!instance || clipName.empty()) return;
    auto entry = instance->blockedUntil.find(clipName);
    if (entry == instance->blockedUntil.end()) entry = instance->blockedUntil.emplace(clipName, 0).first;
    if (!Time::HasReached(entry->second, Timebase::Scaled)) return;

    // The block counts from the request, not from the delayed sound: with a soundDelay of 0.1, an
    // effect accepted at 2.0 is turned away until 2.1.
    entry->second = Time::Now() + instance->soundDelay;
    if (instance->removedEffects.contains(entry->first)) return;
    // The name is held by reference to the map's key, which stays in place because map nodes do
    // not move and no entry is erased.
    instance->CallLater(delay, [&name = entry->first] { Audio::PlayEffect(name); });
}

void SoundManager::PlayBGM(std::string_view clipName, bool loop, bool switchAudioSource, float delay) {
    if (!Audio::HasMusic(clipName)) {
        Log::Fault("존재하지않는 사운드 {}", clipName);
        return;
    }
    if (!instance) return;
    if (switchAudioSource && Audio::Music(instance->currentBGMAudioSource).IsPlaying())
        instance->SwitchBGMAudioSource();
    // Looked up after the switch, which may have changed the current source.
    MusicSource& source = Audio::Music(instance->currentBGMAudioSource);
    source.SetVolume(instance->BGMVolume);
    source.Play(clipName, loop, delay);
}

void SoundManager::StopBGM() {
    if (instance) instance->SwitchBGMAudioSource();
}

// An earlier hand-over that went on would silence the source that this one raises.
void SoundManager::SwitchBGMAudioSource() {
    // With source 0 playing, 0 fades and 1 becomes current; otherwise 1 fades and 0 becomes
    // current.
    const int fadingSource = Audio::Music(0).IsPlaying() ? 0 : 1;
    currentBGMAudioSource = 1 - fadingSource;
    StopRoutine("EnumHandOver");
    StartRoutine("EnumHandOver", EnumHandOver(fadingSource));
}

Routine SoundManager::EnumHandOver(int fadingSource) {
    MusicSource& fading = Audio::Music(fadingSource);
    MusicSource& rising = Audio::Music(1 - fadingSource);
    // The old piece stops at once, and its falling volume only times the rise: at a BGMVolume of
    // 0.5, once the old source is down to 0.3 the new one stands at 0.2.
    fading.Stop();
    while (fading.Volume() > 0) {
        fading.SetVolume(std::max(fading.Volume() - Time::Delta(), 0.0f));
        rising.SetVolume(std::max(BGMVolume - fading.Volume(), 0.0f));
        co_await NextFrame();
    }
    // Needed when the old source was already at zero, as the loop then never runs.
    rising.SetVolume(BGMVolume);
}

void SoundManager::SaveLocalVolumeData() {
    Settings::SetFloat("BGMVolume", BGMVolume);
    Settings::SetFloat("SFXVolume", SFXVolume);
    ApplyVolumes();
}

void SoundManager::LoadLocalVolumeData() {
    BGMVolume = Settings::GetFloat("BGMVolume", 0.5f);
    SFXVolume = Settings::GetFloat("SFXVolume", 1);
    ApplyVolumes();
}

void SoundManager::ApplyVolumes() const {
    for (int source = 0; source < Audio::MusicSourceCount; ++source) Audio::Music(source).SetVolume(BGMVolume);
    Audio::SetEffectsVolume(SFXVolume);
}

}  // namespace game
