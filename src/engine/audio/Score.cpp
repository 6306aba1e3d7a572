/*
 * Reads a piece of music into a list of key strokes in order of time. If the piece names another
 * with `use`, its own entries are first laid over that one. ScoreReader then takes the chords,
 * which fix the number of bars and give the parts their harmony, so they have to be read before
 * the parts and drums. Notes are placed in bars, and Strike turns each place into seconds, adding
 * one stroke to press the key and one to let it go. The strokes are sorted at the end.
 */
#include "engine/audio/Score.h"

#include "engine/audio/Notation.h"
#include "engine/audio/Samples.h"
#include "engine/content/Content.h"
#include "engine/content/Read.h"

namespace engine {
namespace {

constexpr int BeatsPerBar = 4;
constexpr int Channels = 16;

Data ParseFile(std::string_view folder, std::string_view name) {
    const std::string file = fmt::format("audio/{}/{}.yaml", folder, name);
    return Data::Parse(Content::ReadFile(file), file);
}

// `changes` laid over `base`, map by map.
Data Arrangement(const Data& base, const Data& changes) {
    // Merging needs a map on both sides; otherwise the change replaces the base whole, so a list
    // is swapped and not joined.
    if (!base.IsMap() || !changes.IsMap()) return changes;
    return Overlay(base, changes,
                   [](std::string_view, const Data& under, const Data& over) { return Arrangement(under, over); });
}

// Places are counted in bars from the start.
class ScoreReader {
public:
    explicit ScoreReader(const Data& data) : data(data) {
        data.Allow({"use", "tempo", "swing", "transpose", "level", "chords", "parts", "drums", "drumVolume"});
        const double tempo = data.Need("tempo").Number();
        if (tempo < 20) data["tempo"].Fail("the tempo is too slow");
        // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds. The check above also keeps zero
        // out of this division.
        barSeconds = BeatsPerBar * 60 / tempo;
        swing = data["swing"].Or(0.0);
        score.gain = GainOfDecibels(data["level"].Or(0.0f));
    }

    Score Read() {
        // Bars gives no blank bars, so each bar gets at least one chord, which KeysOf relies on.
        for (const std::string& bar : Bars(data.Need("chords"))) {
            std::vector<Chord>& inBar = chords.emplace_back();
            for (const std::string& name : Split(bar, " \n")) inBar.push_back(Chord::Named(name, data["chords"]));
        }
        score.bars = static_cast<int>(chords.size());
        score.seconds = score.bars * barSeconds;
        for (const auto& [name, part] : data.Need("parts").Entries()) {
            if (part) ReadPart(part);
        }
        if (const Data& drums = data["drums"]) ReadDrums(drums.IsMap() ? drums : ParseFile("grooves", drums.Text()));
        // Parts are read one after another, so their strokes overlap in time until here. Strokes
        // at the same moment keep the order they were read in.
        std::ranges::stable_sort(score.strokes, {}, &Score::Stroke::time);
        // Moves the member out, so a reader can be read only once.
        return std::move(score);
    }

private:
    struct Note {
        double start;
        double end;
        std::vector<int> keys;
    };

    // Swing delays the second half of every beat.
    double TimeAt(double place) const {
        double beat = 0;
        const double within = std::modf(place * BeatsPerBar, &beat);
        // The delay grows up to the middle of the beat and shrinks again to nothing, so the beats
        // themselves stay put. With a swing of 1, the middle moves from 0.5 to 0.5 + 0.5 / 3 =
        // 0.667 of the beat, as in triplets.
        return (beat + within + swing / 3 * std::min(within, 1 - within)) * barSeconds / BeatsPerBar;
    }

    std::vector<int> KeysOf(const std::string& word, double place, int octave, const Data& where) const {
        double bar = 0;
        // Places are sums of fractions and may fall just short of a boundary; the small push keeps
        // such a note from getting the chord before. With two chords in the bar, 0.5 picks the
        // second.
        const double within = std::modf(place + 1e-6, &bar);
        const std::vector<Chord>& inBar = chords[static_cast<size_t>(bar)];
        const Chord& chord = inBar[static_cast<size_t>(within * static_cast<double>(inBar.size()))];
        if (word == "x") return chord.Voicing(octave);
        std::vector<int> keys;
        // Digits sort before letters, so "1+5" is read as degrees of the chord and "F#3" as a
        // fixed note, which ignores `octave`.
        for (const std::string& one : Split(word, "+"))
            keys.push_back(one[0] <= '9' ? chord.Key(one, octave, where) : KeyOfNote(one, where));
        return keys;
    }

    // Every word gets an equal share of its bar, and a rest is a note without keys.
    std::vector<Note> ReadNotes(const Data& text, int octave) const {
        const std::vector<std::string> bars = Bars(text);
        // A short pattern repeats until the chords end, and has to come out even: 2 bars fit 8
        // bars of chords, 3 do not.
        if (chords.size() % bars.size() != 0)
            text.Fail(fmt::format("{} bars do not go into the {} of the chords", bars.size(), chords.size()));
        std::vector<Note> notes;
        for (int bar = 0; bar < score.bars; ++bar) {
            const std::vector<std::string> steps = Split(bars[bar % bars.size()], " \n");
            if (48 % steps.size() != 0) text.Fail(fmt::format("bar {} has {} steps", bar + 1, steps.size()));
            // Starting again from the whole bar keeps rounding errors from adding up over the
            // piece.
            double place = bar;
            for (const std::string& step : steps) {
                const std::vector<std::string> words = Split(step, ",");
                for (const std::string& word : words) {
                    // Words joined by commas share one step: in a bar of 4 steps, each word of a
                    // pair lasts 1/8 of the bar.
                    const double start =
                        std::exchange(place, place + 1.0 / static_cast<double>(steps.size() * words.size()));
                    // A dash lengthens the note or rest before it, even across the bar line. As
                    // the very first word it has nothing to lengthen, and fails in KeysOf as an
                    // unknown degree.
                    if (word == "-" && !notes.empty())
                        notes.back().end = place;
                    else
                        notes.push_back(
                            {start, place, word == "." ? std::vector<int>() : KeysOf(word, start, octave, text)});
                }
            }
        }
        return notes;
    }

    void ReadPart(const Data& part) {
        part.Allow({"instrument", "notes", "doubles", "octave", "transpose", "volume", "pan", "hold", "from", "to"});
        const int count = static_cast<int>(score.parts.size());
        // Steps over the drums' channel: the tenth part gets channel 10, and the fifteenth gets
        // 15, the last one.
        const int channel = count < Score::DrumChannel ? count : count + 1;
        if (channel >= Channels) part.Fail("too many parts");
        score.parts.push_back(
            {channel, ProgramOfInstrument(part.Need("instrument")), part["volume"].Or(0.8f), part["pan"].Or(0.0f)});

        // A doubling part borrows both `notes` and `octave`; its own are not read, so `transpose`
        // is what moves it. The other part must have notes of its own.
        const Data& source = part["doubles"] ? data["parts"].Need(part["doubles"].Text()) : part;
        const int transpose = data["transpose"].Or(0) + part["transpose"].Or(0);
        // Staying below 1 lets a key go before the next note can press it again.
        const double hold = std::clamp(part["hold"].Or(0.9), 0.05, 0.99);
        // Bars are numbered from 1 in the text, and `to` is included: from 3 to 4 keeps starts
        // from 2 up to, but not at, 4.
        const int from = part["from"].Or(1) - 1;
        const int to = part["to"].Or(score.bars);
        for (const Note& note : ReadNotes(source.Need("notes"), source["octave"].Or(4))) {
            // Notes outside are dropped after reading, so the pattern keeps its place in the
            // piece. A note that starts before `from` is dropped even if it lasts into it.
            if (note.start < from - 1e-6 || note.start > to - 1e-6) continue;
            const bool onBeat = std::abs(std::remainder(note.start * BeatsPerBar, 1)) < 1e-4;
            for (const int key : note.keys) {
                Strike(channel, key + transpose, onBeat ? 104 : 94, note.start, std::lerp(note.start, note.end, hold));
            }
        }
    }

    void ReadDrums(const Data& groove) {
        score.parts.push_back({Score::DrumChannel, 0, data["drumVolume"].Or(0.85f), 0});
        for (const auto& [drum, text] : groove.Entries()) {
            const int key = KeyOfDrum(text.WithText(drum));
            const std::vector<std::string> bars = Bars(text);
            // Unlike the notes of a part, a groove need not come out even; it is cut off where the
            // piece ends.
            for (int bar = 0; bar < score.bars; ++bar) {
                std::string steps = bars[bar % bars.size()];
                // Blanks only group the steps for the eye and take no time.
                std::erase(steps, ' ');
                const double length = 1.0 / static_cast<double>(steps.size());
                for (size_t i = 0; i < steps.size(); ++i) {
                    // The place in the string is the force: "." is silent, and "o", "x" and "X"
                    // strike at 63, 90 and 117.
                    const size_t force = std::string_view(".oxX").find(steps[i]);
                    if (force == steps.npos || 96 % steps.size() != 0)
                        text.Fail(fmt::format("'{}' is no bar of drums", steps));
                    const double place = bar + static_cast<double>(i) * length;
                    if (force > 0)
                        Strike(Score::DrumChannel, key, 36 + 27 * static_cast<int>(force), place, place + length / 2);
                }
            }
        }
    }

    void Strike(int channel, int key, int velocity, double start, double end) {
        score.strokes.push_back({TimeAt(start), channel, key, velocity});
        score.strokes.push_back({TimeAt(end), channel, key, 0});
    }

    // Only a reference, so the reader must be done before its data goes; From reads within the
    // same expression that makes the merged data.
    const Data& data;
    double barSeconds;
    double swing;
    std::vector<std::vector<Chord>> chords;
    Score score;
};

}  // namespace

Score Score::Load(std::string_view name) {
    return From(ParseFile("music", name));
}

Score Score::From(const Data& data) {
    if (!data["use"]) return ScoreReader(data).Read();
    const Data base = ParseFile("music", data["use"].Text());
    if (base["use"]) data["use"].Fail("that piece is itself an arrangement of another");
    // The merged data may still hold `use`, so it goes straight to the reader, which allows that
    // entry, and not through From again.
    return ScoreReader(Arrangement(base, data)).Read();
}

}  // namespace engine
