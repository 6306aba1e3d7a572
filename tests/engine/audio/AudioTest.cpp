/*
 * Measures the content's effects and music for length, loudness and peak, and pins down exact
 * results with small scores, recipes and buffers written in place. YAML passes through Data::Parse
 * into a Score or a recipe, a Band turns it into Samples, and Rms, Peak and Decibels judge those.
 * The mixer tests hand samples or a score to a Mixer and pull blocks of output from it. The last
 * two tests go through Audio in a running world, so they use the fixture, while the others need no
 * world.
 */
#include "WorldTest.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recipe.h"
#include "engine/content/Content.h"

using namespace engine;

namespace {

using AudioTest = WorldTest;

// Cuts the folder and the slash after it from the listed paths, since the loaders take bare names:
// "audio/music/x" becomes "x". An empty list is a failure here, because the loops over the names
// would otherwise pass without checking anything.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names = Content::List(folder);
    for (std::string& name : names) name.erase(0, folder.size() + 1);
    EXPECT_FALSE(names.empty());
    return names;
}

Score ScoreOf(const std::string& yaml) {
    return Score::From(Data::Parse(yaml, "test.yaml"));
}

TEST(Sounds, EveryEffectIsAudibleAndUnclipped) {
    Band band;
    for (const std::string& name : NamesIn("audio/effects")) {
        SCOPED_TRACE(name);
        const Samples samples = RenderEffect(name, &band);
        // This has to be an ASSERT: it leaves the test when there are too few samples, and back()
        // below must not be called on an empty vector.
        ASSERT_GT(samples.size(), FramesIn(0.02));
        EXPECT_GT(Decibels(Rms(samples)), -40);
        EXPECT_LT(Peak(samples), 1);
        EXPECT_LT(std::abs(samples.back()), 0.01) << "it ends with a click";
    }
}

// In four parts, so that they can run side by side.
struct Music : testing::TestWithParam<size_t> {};
INSTANTIATE_TEST_SUITE_P(Sounds, Music, testing::Range<size_t>(0, 4));

TEST_P(Music, EveryPieceIsWholeAndAsLoudAsTheOthers) {
    Band band;
    const std::vector<std::string> names = NamesIn("audio/music");
    // Part 0 takes pieces 0, 4, 8 and so on, part 1 takes 1, 5, 9. The step must equal the upper
    // end of the Range above, or pieces would be left out or rendered twice.
    for (size_t i = GetParam(); i < names.size(); i += 4) {
        SCOPED_TRACE(names[i]);
        const Score score = Score::Load(names[i]);
        EXPECT_GE(score.bars, 16);
        EXPECT_GE(score.parts.size(), 4u);
        const Samples samples = band.Record(score);
        EXPECT_NEAR(Decibels(Rms(samples)), -19, 1.5);
        EXPECT_LT(Peak(samples), 1);
    }
}

// At tempo 60 a beat is a second and a bar four. The first bar has four words of one second, and
// the comma splits the last, so D4 and Eb4 fall at 3 and 3.5. The second bar has two words of two
// seconds: the third of Am is C, 48, and the first and fifth of F are 53 and 60. The transposition
// adds 1 to each key, so C4 is 61 and not 60.
TEST(Score, SharesEachBarAmongItsWords) {
    const Score score = ScoreOf(R"({tempo: 60, transpose: 1, chords: "C | Am F", parts: {
        lead: {instrument: flute, hold: 0.5, octave: 3, notes: "C4 - . D4,Eb4 | 3 1+5"}}})");
    std::vector<std::pair<double, int>> struck;
    for (const Score::Stroke& stroke : score.strokes) {
        // Strokes without velocity end a note. They are left out of the list but stay in
        // score.strokes, where the one at index 1 ends the first note.
        if (stroke.velocity > 0) struck.emplace_back(stroke.time, stroke.key);
    }
    EXPECT_EQ(struck, (decltype(struck){{0, 61}, {3, 63}, {3.5, 64}, {4, 49}, {6, 54}, {6, 61}}));
    EXPECT_EQ(score.strokes[1].time, 1) << "the tie doubles the first note, which sounds for half its length";
    EXPECT_EQ(score.seconds, 8);
}

TEST(Score, MistakesNameTheirLine) {
    for (const std::string part : {"instrument: kazoo, notes: C4", "instrument: flute, notes: H4",
                                   "instrument: flute, notes: C4 C4 C4 C4 C4", "instrument: flute, notes: C4 *3"}) {
        try {
            ScoreOf("tempo: 60\nchords: C | G\nparts:\n  lead: {" + part + "}");
            ADD_FAILURE() << part;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test.yaml:4: ")) << error.what();
        }
    }
}

TEST(Sounds, ABrokenVoiceIsAnErrorWithItsPlace) {
    for (const char* voice : {"{wave: sine, length: 0.001, attack: 0.002}", "{wave: sine, length: -1, hold: -2}",
                              "{wave: sine, length: 0.1, pitch: [0]}"}) {
        try {
            RenderRecipe(Data::Parse(fmt::format("voices:\n  - {}", voice), "test.yaml"), nullptr);
            ADD_FAILURE() << voice;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test.yaml:2: ")) << error.what();
        }
    }
}

// The effect is shorter than the buffer, so it ends within one Mix. Two copies add up to 0.5,
// while forty would reach 10 and are held at 0.95. The round without copies must give silence,
// which shows that Mix overwrites the old contents and that finished effects do not linger.
TEST(Mixer, OverlapsEffectsWithoutClipping) {
    Mixer mixer;
    mixer.AddEffect("hum", Samples(100, 0.25f));
    Samples heard(400);
    for (const auto& [copies, peak] : {std::pair(2, 0.5f), std::pair(40, 0.95f), std::pair(0, 0.0f)}) {
        for (int i = 0; i < copies; ++i) mixer.PlayEffect("hum");
        mixer.Mix(heard);
        EXPECT_FLOAT_EQ(Peak(heard), peak);
    }
}

TEST(Mixer, MusicWaitsForItsDelayAndLoopsOnlyWhenAsked) {
    const auto score =
        std::make_shared<Score>(ScoreOf("{tempo: 480, chords: C, parts: {a: {instrument: organ, notes: x}}}"));
    for (const bool loop : {false, true}) {
        Mixer mixer;
        mixer.PlayMusic(1, score, loop, 0.5f);
        mixer.AddBand(1, std::make_unique<Band>());
        std::vector<bool> audible;
        for (Samples heard(2 * FramesIn(0.2)); audible.size() < 20; audible.push_back(Peak(heard) > 0.01f))
            mixer.Mix(heard);
        EXPECT_FALSE(audible[1]);
        EXPECT_TRUE(audible[4]);
        EXPECT_EQ(audible.back(), loop);
    }
}

TEST_F(AudioTest, MusicEndsOnTimeThoughNothingIsHeard) {
    const std::string piece = NamesIn("audio/music").front();
    Audio::Music(0).Play(piece, false, 1);
    Audio::Music(1).Play(piece, true);
    // The first piece starts a second late, so half a second past its length it must still be
    // playing, and a second later it must have ended. The looping one plays on.
    World::Run(static_cast<float>(Score::Load(piece).seconds) + 0.5f);
    EXPECT_TRUE(Audio::Music(0).IsPlaying());
    World::Run(1);
    EXPECT_FALSE(Audio::Music(0).IsPlaying());
    EXPECT_TRUE(Audio::Music(1).IsPlaying());
}

TEST_F(AudioTest, UnknownNamesAreFaults) {
    Audio::PlayEffect("");
    Audio::PlayEffect("Nothing");
    Audio::Music(0).Play("Nothing", true);
    // Three calls but two faults: the empty name counts as no sound, not as a mistake.
    EXPECT_EQ(TakeFaults().size(), 2u);
    EXPECT_THROW(Data::Parse("Nothing", "test.yaml").As<SoundName>(), ContentError);
}

}  // namespace
