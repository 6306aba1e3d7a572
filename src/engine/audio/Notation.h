// The words that scores and recipes are written in: notes, chords, bars, and the names of instruments and drums. Each
// reader fails at `where` on a word that it does not know.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Data.h"

namespace engine {

// "C4" is the MIDI key 60; "F#3", "Bb5".
int KeyOfNote(std::string_view note, const Data& where);
float FrequencyOfKey(float key);

struct Chord {
    // "C", "Am", "G7", "Bbmaj7", "Dsus4", "Bdim".
    static Chord Named(std::string_view name, const Data& where);

    // Degree 1 is the root in that octave; 3, 5, 7, 8, 10 and 12 are the chord's own tones above it.
    int Key(std::string_view degree, int octave, const Data& where) const;
    // All its tones, as close to that octave's E as they come, so that one chord moves little to the next.
    std::vector<int> Voicing(int octave) const;

    int root = 0;
    std::vector<int> intervals;
};

// The bars between "|" marks; "*3" at the end of one plays it three times.
std::vector<std::string> Bars(const Data& text);
std::vector<std::string> Split(std::string_view text, std::string_view separators);

// General MIDI numbers.
int ProgramOfInstrument(const Data& name);
int KeyOfDrum(const Data& name);

}  // namespace engine
