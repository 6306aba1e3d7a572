/*
 * Turns the words of scores and recipes into MIDI keys, programs and chord intervals. Fixed tables
 * hold the names, and Lookup reads them, so an unknown word fails with a list of the known ones.
 * TakePitch takes the front off a word and leaves the rest, which KeyOfNote reads as an octave and
 * Chord::Named as a kind of chord. A Chord keeps just its root and intervals, from which Key and
 * Voicing work out keys for a given octave.
 */
#include "engine/audio/Notation.h"

#include <ranges>

namespace engine {
namespace {

constexpr std::string_view Spaces = " \n";

template <class Value>
using Names = std::map<std::string_view, Value>;

// clang-format off
const Names<int> instruments = {
    {"piano", 0}, {"electric-piano", 4}, {"harpsichord", 6}, {"clavinet", 7}, {"celesta", 8}, {"glockenspiel", 9},
    {"music-box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"tubular-bells", 14}, {"organ", 16},
    {"rock-organ", 18}, {"church-organ", 19}, {"accordion", 21}, {"guitar", 25}, {"clean-guitar", 27},
    {"muted-guitar", 28}, {"overdrive-guitar", 29}, {"distortion-guitar", 30}, {"upright-bass", 32}, {"bass", 33},
    {"picked-bass", 34}, {"slap-bass", 36}, {"synth-bass", 38}, {"violin", 40}, {"cello", 42}, {"contrabass", 43},
    {"tremolo-strings", 44}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47}, {"strings", 48}, {"choir", 52},
    {"orchestra-hit", 55}, {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"muted-trumpet", 59}, {"horn", 60},
    {"brass", 61}, {"synth-brass", 62}, {"sax", 65}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71}, {"piccolo", 72},
    {"flute", 73}, {"pan-flute", 75}, {"square-lead", 80}, {"saw-lead", 81}, {"pad", 89}, {"banjo", 105},
    {"steel-drum", 114}, {"taiko", 116},
};
const Names<int> drums = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"low-tom", 41}, {"hat", 42}, {"tom", 45}, {"open-hat", 46},
    {"high-tom", 48}, {"crash", 49}, {"ride", 51}, {"tambourine", 54}, {"cowbell", 56}, {"bongo", 60}, {"conga", 63},
    {"shaker", 70}, {"woodblock", 76}, {"triangle", 81},
};
// Semitones above the root. Chord::Key indexes the second and third entries directly, so each kind
// needs at least three; a fourth is taken as the seventh.
const Names<std::vector<int>> chordKinds = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},
};
// clang-format on

template <class Value>
const Value& Lookup(const Names<Value>& names, std::string_view name, std::string_view what, const Data& where) {
    // Nothing is returned after Fail, so this counts on Fail not coming back. The reference points
    // into `names`, so a caller with a local table must copy the value out.
    if (names.contains(name)) return names.at(name);
    where.Fail(fmt::format("unknown {} '{}'; there are: {}", what, name, fmt::join(names | std::views::keys, ", ")));
}

// Takes the letter and its sharp or flat off the front; semitones above C.
int TakePitch(std::string_view& word, const Data& where) {
    // The place in the string is the pitch: C is 0, E 4, F 5 and B 11, with blanks where the black
    // keys lie.
    const size_t letter = word.empty() ? word.npos : std::string_view("C D EF G A B").find(word.front());
    if (letter == word.npos) where.Fail(fmt::format("'{}' is no note", word));
    word.remove_prefix(1);
    // A sharp gives 1 and a flat -1: "Bb5" makes 11 - 1 = 10 and leaves "5".
    const int shift = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(shift));
    return static_cast<int>(letter) + shift;
}

int KeyOfC(int octave) {
    return 12 * (octave + 1);
}

}  // namespace

int KeyOfNote(std::string_view note, const Data& where) {
    std::string_view octave = note;
    const int pitch = TakePitch(octave, where);
    // One digit from 0 to 8 must be all that is left, which keeps keys between 11 (Cb0) and 120
    // (B#8), inside MIDI's 0 to 127.
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') where.Fail(fmt::format("'{}' is no note", note));
    return KeyOfC(octave[0] - '0') + pitch;
}

float FrequencyOfKey(float key) {
    // Key 69 is the A at 440 Hz, and every 12 keys double the frequency.
    return 440 * std::exp2((key - 69) / 12);
}

Chord Chord::Named(std::string_view name, const Data& where) {
    const int root = TakePitch(name, where);
    // Cb comes as -1 and B# as 12; this brings them back to 11 and 0.
    return {(root + 12) % 12, Lookup(chordKinds, name, "kind of chord", where)};
}

int Chord::Key(std::string_view degree, int octave, const Data& where) const {
    // A chord of three tones still answers to "7", with a minor seventh.
    const int seventh = intervals.size() > 3 ? intervals[3] : 10;
    // Degree 3 is the chord's second tone, whatever that is: in a sus4 chord it lies 5 semitones
    // up.
    const Names<int> degrees = {{"1", 0},  {"3", intervals[1]},       {"5", intervals[2]},      {"7", seventh},
                                {"8", 12}, {"10", 12 + intervals[1]}, {"12", 12 + intervals[2]}};
    // Roots from G up lie below the octave's C, which keeps a bass line in one register.
    return KeyOfC(octave) + (root >= 7 ? root - 12 : root) + Lookup(degrees, degree, "degree", where);
}

std::vector<int> Chord::Voicing(int octave) const {
    std::vector<int> keys;
    // Folds each tone into the twelve keys from two below C to nine above it. In octave 4 these
    // are 58 to 69: C gives 60, 64, 67 and G gives 67, 59, 62.
    for (const int interval : intervals) keys.push_back(KeyOfC(octave) - 2 + (root + interval + 2) % 12);
    return keys;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // At the last piece `end` is npos: substr takes the rest, and the next search finds
        // nothing, which ends the loop.
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<std::string> Bars(const Data& text) {
    constexpr int MostRepeats = 64;
    std::vector<std::string> bars;
    for (const std::string& bar : Split(text.Text(), "|")) {
        // Marks at either end of the text, or two in a row, add no bar.
        if (bar.find_first_not_of(Spaces) == bar.npos) continue;
        const size_t star = bar.find('*');
        // A star with no number after it reads as 0 and fails below.
        const int times = star == bar.npos ? 1 : std::atoi(bar.c_str() + star + 1);
        if (times < 1 || times > MostRepeats || star == bar.find_first_not_of(Spaces))
            text.Fail(fmt::format("'{}' is no repeated bar", bar));
        bars.insert(bars.end(), times, bar.substr(0, star));
    }
    if (bars.empty()) text.Fail("expected at least one bar");
    return bars;
}

int ProgramOfInstrument(const Data& name) {
    return Lookup(instruments, name.Text(), "instrument", name);
}

int KeyOfDrum(const Data& name) {
    return Lookup(drums, name.Text(), "drum", name);
}

}  // namespace engine
