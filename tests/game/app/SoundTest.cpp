/*
 * Checks the sound manager by what reaches the audio device: effects by how many were heard, music
 * by what the two channels play and how loudly. Each test makes its own manager and then runs the
 * world, because delayed effects and volume changes need time to pass.
 */
#include "WorldTest.h"
#include "engine/device/Settings.h"
#include "game/app/sound/SoundManager.h"

namespace game {
namespace {

using SoundTest = WorldTest;

TEST_F(SoundTest, AnEffectIsBlockedFromTheMomentItIsAskedFor) {
    Make("{with: SoundManager, soundDelay: 1}");
    // This one is due after 0.5 seconds, but its block of 1 second counts from the request. The
    // second request is refused, nothing has sounded by 0.4, and at 1.1 a new one is let through,
    // only 0.6 after the sound itself. That makes two.
    SoundManager::PlaySFX("Common_Click", 0.5f);
    SoundManager::PlaySFX("Common_Click");
    World::Run(0.4f);
    EXPECT_EQ(Audio::RecentEffects().size(), 0u);
    World::Run(0.7f);
    SoundManager::PlaySFX("Common_Click");
    World::Step();
    EXPECT_EQ(Audio::RecentEffects().size(), 2u);
}

TEST_F(SoundTest, ARemovedEffectIsSilentUntilItIsAddedAgain) {
    Make("{with: SoundManager, soundDelay: 0.1}");
    // Waits 0.2 seconds after asking, longer than the 0.1 block, so the block cannot be what
    // silences the next request.
    const auto heardSoFar = [] {
        SoundManager::PlaySFX("Common_Click");
        World::Run(0.2f);
        return Audio::RecentEffects().size();
    };
    SoundManager::instance->RemoveSFXResource("Common_Click");
    EXPECT_EQ(heardSoFar(), 0u);
    SoundManager::instance->AddSFXResource("Common_Click");
    EXPECT_EQ(heardSoFar(), 1u);
}

TEST_F(SoundTest, NewMusicTakesOverAndRisesToTheStoredVolume) {
    Settings::SetFloat("BGMVolume", 0.3f);
    Make("{use: templates/app/sound}");
    SoundManager::PlayBGM("BGM_Title", true, true);
    SoundManager::PlayBGM("BGM_Ingame_1", true, true);
    World::Step();
    EXPECT_FALSE(Audio::Music(0).IsPlaying());
    EXPECT_LT(Audio::Music(1).Volume(), 0.1f);

    // A second hand-over in the middle of the first.
    SoundManager::PlayBGM("BGM_Ingame_2", true, true);
    // The third piece takes the channel that the first gave up, and half a second is enough to
    // reach the stored 0.3.
    World::Run(0.5f);
    EXPECT_EQ(Audio::Music(0).Piece(), "BGM_Ingame_2");
    EXPECT_FLOAT_EQ(Audio::Music(0).Volume(), 0.3f);

    SoundManager::StopBGM();
    EXPECT_FALSE(Audio::Music(0).IsPlaying() || Audio::Music(1).IsPlaying());
}

}  // namespace
}  // namespace game
