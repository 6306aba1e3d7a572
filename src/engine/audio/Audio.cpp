#include "engine/audio/Audio.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"

namespace engine {
namespace {
float effectsVolume = 1;
std::vector<std::string> recent;
}  // namespace

void Read(const Data& data, SoundName& name) {
    name = data.Text();
}
void MusicSource::Play(std::string_view name, bool, float) {
    piece = name;
}
void MusicSource::Stop() {
    piece.clear();
}
bool MusicSource::IsPlaying() const {
    return !piece.empty();
}
void MusicSource::SetVolume(float value) {
    volume = Clamp01(value);
}
MusicSource& Audio::Music(int index) {
    static MusicSource sources[] = {MusicSource(0), MusicSource(1)};
    return sources[index];
}
bool Audio::HasMusic(std::string_view) {
    return true;
}
void Audio::PlayEffect(std::string_view) {}
bool Audio::HasEffect(std::string_view) {
    return true;
}
void Audio::SetEffectsVolume(float value) {
    effectsVolume = value;
}
float Audio::EffectsVolume() {
    return effectsVolume;
}
const std::vector<std::string>& Audio::RecentEffects() {
    return recent;
}

}  // namespace engine
