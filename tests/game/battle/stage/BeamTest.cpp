/*
 * Checks that a beam of five points ends at the collider ahead of it or, once that is hidden, at z
 * 100.
 */
#include "WorldTest.h"
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

using BeamTest = WorldTest;

TEST_F(BeamTest, RunsLevelToWhatItHitsOrElseFarAhead) {
    const auto line = Make("{with: [LineRenderer, PanelLineRenderer], FirePosTransform: .}")->Get<LineRenderer>();
    // The box is 2 deep around z 11, so its near face lies at 10.
    const auto wall = Make("{with: BoxCollider, box: [4, 4, 2], at: [0, 0, 11]}");
    World::Run(0.15f);
    ASSERT_EQ(line->points.size(), 5u);
    EXPECT_LT(glm::distance(line->points.back(), Vec3(0, 0, 10)), 0.001f);
    EXPECT_NEAR(line->textureScale.x, 2, 0.001f);
    EXPECT_NEAR(line->points[2].z, 5, 0.021f);
    EXPECT_NE(line->points[2].x, 0);

    wall->Hide();
    World::Run(0.15f);
    EXPECT_FLOAT_EQ(line->points.back().z, 100);
}

}  // namespace
}  // namespace engine
