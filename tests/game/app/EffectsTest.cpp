// The small effects that content puts on widgets.
#include "engine/content/Data.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "game/GameTest.h"

using namespace engine;

namespace {

using EffectsTest = GameTest;

// Each turn comes in a flash at the start of its second, not at an even pace.
TEST_F(EffectsTest, ASpinnerTurnsInAFlash) {
    const Ref<Object> spinner =
        Instantiate(Data::Parse("{with: UIRotateEffect, mEndValue: [0, 0, -360]}", "test.yaml"));
    driver.Wait(0.1);
    // Half of a turn away from the start, whichever way round, is as far as it can be.
    const float away = glm::degrees(2 * std::acos(std::clamp(std::abs(spinner->Rotation().w), 0.0f, 1.0f)));
    EXPECT_GT(away, 90) << "at an even pace it would be 36 degrees away";
}

}  // namespace
