/*
 * Converts between decibels and gain, measures peak and loudness, and writes 16-bit WAV files.
 */
#include "engine/audio/Samples.h"

#include <fstream>

namespace engine {

float GainOfDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Decibels(float gain) {
    // The floor makes silence -120 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-6f));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void SaveWav(const std::string& file, std::span<const float> samples, int channels) {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](int bytes, std::initializer_list<size_t> values) {
        for (const size_t value : values) {
            // WAV wants the lowest byte first.
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
        }
    };
    const size_t frameBytes = 2 * channels;
    out << "RIFF";
    // Of the header, 36 bytes follow this field.
    put(4, {36 + 2 * samples.size()});
    out << "WAVEfmt ";
    put(4, {16});
    put(2, {1, static_cast<size_t>(channels)});
    put(4, {SampleRate, SampleRate * frameBytes});
    put(2, {frameBytes, 16});
    out << "data";
    put(4, {2 * samples.size()});
    // Clamped first, since a louder sample would wrap round in 16 bits. Negative values survive
    // the cast, as only the low two bytes are written: -1 goes out as FF FF.
    for (const float sample : samples)
        put(2, {static_cast<size_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767))});
    // A failed open or write leaves the stream in error, so one check at the end catches either.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace engine
