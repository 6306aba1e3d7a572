// Sound as numbers between -1 and 1, and the measures that keep everything equally loud.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int SampleRate = 44100;

// Music is stereo, left and right by turns; effects are mono.
using Samples = std::vector<float>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * SampleRate);
}

float GainOfDecibels(float decibels);
float Decibels(float gain);

float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);

// Throws when the file cannot be written.
void SaveWav(const std::string& file, std::span<const float> samples, int channels);

}  // namespace engine
