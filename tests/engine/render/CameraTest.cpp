/*
 * Checks the cameras through small scenes that `Make` builds from YAML. One camera converts points
 * between world and screen, another blends between virtual cameras, and a face is turned towards
 * the viewer. Blending takes time, so that test moves the world on with `World::Step` or
 * `World::Run` before it looks at the camera again.
 */
#include "WorldTest.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFacing.h"
#include "engine/render/TargetGroup.h"

using namespace engine;

namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ScreenAndWorldAgreeAndANarrowScreenKeepsTheWidth) {
    const auto camera = Make("{with: Camera, minWidth: 40, at: [0, 30, -30], rotate: [45, 0, 0]}")->Get<Camera>();
    for (const Int2 screen : {Int2(1560, 720), Int2(800, 600)}) {
        Screen::SetSize(screen);
        // Half of minWidth is 20 units, so x = 20 lands on the right edge, pixel 1560 or 800,
        // whatever the height.
        EXPECT_LT(glm::distance(camera->WorldToScreen({20, 0, 0}), Vec2(screen.x, screen.y / 2)), 0.01f);
        EXPECT_GT(camera->WorldToScreen({0, 0, 3}).y, screen.y / 2 + 10);
        const Ray ray = camera->ScreenRay(camera->WorldToScreen({-7, 0, 3}));
        // The ray meets the ground where origin.y + t * direction.y = 0, which gives this t.
        EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), Vec3(-7, 0, 3)), 0.001f);
    }
}

TEST_F(CameraTest, BlendsToThePhaseShownLastAndFramesOnlyMembersInReach) {
    const auto scene = Make(R"(
        children:
          - {with: [Camera, CameraDirector]}
          - {name: ready, with: VirtualCamera, orthographicSize: 20, at: [0, 0, -10]}
          - {name: fight, with: VirtualCamera, orthographicSize: 10, maxZoom: 2, blendTime: 1, damping: 0, follow: group,
             active: false}
          - {name: group, with: TargetGroup}
          - {name: unit, at: [3, 0, 5]}
          - {name: unit, at: -500}
          - {name: unit, at: [-20, 0, 5]})");
    for (const int child : {4, 5, 6}) scene->GetInChildren<TargetGroup>()->Add(scene->Child(child));
    // It has already joined the group, which must now pass over it: counted in, it would pull the
    // middle to x = (3 - 20) / 2 = -8.5.
    scene->Child(6)->Destroy();
    const auto camera = Camera::Main();
    World::Step();
    EXPECT_EQ(camera->orthographicSize, 20);

    scene->Find("fight")->Show();
    World::Run(0.5f);
    // The fight ends at 10 / maxZoom 2 = 5, so halfway through its one second the size is (20 + 5)
    // / 2 = 12.5.
    EXPECT_NEAR(camera->orthographicSize, 12.5f, 0.1f);
    World::Run(0.6f);
    EXPECT_EQ(camera->orthographicSize, 5);
    EXPECT_EQ(camera->object->Position(), Vec3(3, 0, 0));

    scene->Find("fight")->Hide();
    World::Run(1);
    EXPECT_EQ(camera->object->Position(), Vec3(0, 0, -10));
}

TEST_F(CameraTest, AFaceIsTurnedTowardsTheViewerFromEitherSide) {
    const auto head = Make("{with: CameraFacing, turn: 0.5}");
    for (const float side : {1.0f, -1.0f}) {
        head->LookAt({side, 0, 0});
        const Vec3 drawn = head->Get<CameraFacing>()->Turned(Mat4(1)) * Vec4(head->Forward(), 0);
        // Half a turn from (side, 0, 0) towards (0, 0, -1) is the diagonal between them.
        EXPECT_LT(glm::distance(drawn, Normalized({side, 0, -1})), 0.001f);
    }
}

}  // namespace
