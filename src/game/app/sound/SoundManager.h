// Plays music and effects by name at the player's volumes. A new piece of music can take over from the old with a short
// rise, and an effect that many heads ask for at once is heard only once. Without a manager the game is silent.
#pragma once

#include <map>
#include <set>

#include "engine/audio/Audio.h"
#include "game/Prelude.h"

namespace game {

class SoundManager : public Singleton<SoundManager> {
public:
    void Bind(Binder& bind) override;

    static void PlaySFX(std::string_view clipName, float delay = 0);
    static void PlayBGM(std::string_view clipName, bool loop, bool switchAudioSource, float delay = 0);
    static void StopBGM();
    // Ends the present piece, and has the next one rise in its place.
    void SwitchBGMAudioSource();

    // Stores the two volumes and makes them heard.
    void SaveLocalVolumeData();
    // Every effect of the content can be played, until it is removed and unless it is added again.
    void AddSFXResource(const std::string& clipName) { removedEffects.erase(clipName); }
    void RemoveSFXResource(const std::string& clipName) { removedEffects.insert(clipName); }

    float BGMVolume = 0;
    float SFXVolume = 0;

protected:
    void OnCreated() override;

private:
    void LoadLocalVolumeData();
    void ApplyVolumes() const;
    Routine EnumHandOver(int fadingSource);

    int currentBGMAudioSource = 0;
    // For how many seconds an effect is not accepted again.
    float soundDelay = 0;
    std::map<std::string, double, std::less<>> blockedUntil;
    std::set<std::string> removedEffects;
};

}  // namespace game
