/*
 * Draws small scenes and overlays into 100 x 100 pictures and checks the colours of single pixels,
 * and in places the number of draw calls or of bitmaps made. Scenes come from YAML, while a test
 * that paints for itself sets `overlay`, which the renderer's hook calls. `Shows` reads the
 * picture stored by the last `Shoot`, so a change is visible to it only after another one. Tests
 * that look at what a single frame lacks call `renderer->Draw` instead, because a screenshot gets
 * its art in full size at once.
 */
#include "TempFolder.h"
#include "WorldTest.h"
#include "engine/content/Content.h"
#include "engine/device/Window.h"
#include "engine/render/GlitchCameraShader.h"
#include "engine/render/Model.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Ink{0.114f, 0.094f, 0.22f};

// Draws 100 x 100 pictures. The camera shows ten pixels a unit on green, with the origin in the middle.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Content::SetRoot(content.path);
        Window::NeedContext();
        renderer.emplace();
        // The hook is a plain function pointer, so this lambda can capture nothing and has to go
        // through the static `overlay`. Calling an empty std::function throws, hence the check.
        Renderer::paintOverlay = [](Painter& painter) {
            if (overlay) overlay(painter);
        };
        camera = Make("{with: Camera, background: '#0f0', at: [0, 0, -20]}");
    }
    ~DrawingTest() override {
        // Overlays capture locals of the test body by reference, and those are gone by now. The
        // hook is static too, so it is handed back or it would outlive this test.
        overlay = nullptr;
        Renderer::paintOverlay = canvases;
        Content::SetRoot("");
    }

    void Shoot() { picture = renderer->Screenshot({100, 100}); }

    // From the bottom left.
    testing::AssertionResult Shows(int x, int y, Color expected) const {
        // The bitmap's rows run from the top, so y = 0 reads row 99.
        const uint8_t* pixel = picture.At(x, 99 - y);
        const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
        // The whole distance in RGB counts: 0.04 is about 10 steps of 255 if a single channel is
        // off.
        if (glm::distance(seen, Vec3(expected.r, expected.g, expected.b)) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    static inline std::function<void(Painter&)> overlay;
    // Member initialisers run before the constructor's body, so this keeps the former hook before
    // it is replaced.
    void (*canvases)(Painter&) = Renderer::paintOverlay;
    TempFolder content;
    std::optional<Renderer> renderer;
    Ref<Object> camera;
    Bitmap picture;
};

// Each shape reaches 2 units to the side at the middle row, so its edge is at pixel 50 + 20 = 70.
// Pixel 73 is then in the ink around it and 90 is background. The cone is lowered by 2 so that
// this row cuts it halfway up.
TEST_F(DrawingTest, EveryShapeShowsItsOutsideWithinInkEvenWhenMirrored) {
    for (const char* shape :
         {"ball: 2", "dome: 2, cut: 140", "rod: [2, 4]", "box: 4", "box: 4, round: 0.5", "cone: [4, 4], at: [0, -2, 0]",
          "lathe: [[2, 2], [2, -2]]", "ring: [1, 1]", "tube: [[0, -2, 0, 2], [0, 2, 0, 2]]",
          "slab: [[-2, -2], [-2, 2], [2, 2], [2, -2]], depth: 1"}) {
        // A negative scale reverses the winding of the triangles, so a mirrored shape would show
        // its inside if that were not allowed for.
        for (const int mirror : {1, -1}) {
            SCOPED_TRACE(fmt::format("{} x {}", shape, mirror));
            // Doubled braces print as one, so the first round makes "{with: Model, scale: [1, 1,
            // 1], parts: [{ball: 2, color: '#f00', unlit: true, ink: 0.8}]}".
            const auto model = Make(
                fmt::format("{{with: Model, scale: [{}, 1, 1], parts: [{{{}, color: '#f00', unlit: true, ink: 0.8}}]}}",
                            mirror, shape));
            Shoot();
            EXPECT_TRUE(Shows(50, 50, Red));
            EXPECT_TRUE(Shows(73, 50, Ink));
            EXPECT_TRUE(Shows(90, 50, Green));
            // A model left alive would still stand in the picture of the next shape.
            model->Destroy();
        }
    }
}

TEST_F(DrawingTest, SideTintAndGhostAlphaReachAWholeFigure) {
    const auto figure = Make(R"(
        with: Model
        side: "#f00"
        children:
          - {with: Model, parts: [{ball: 1, at: [-2, 0, 0], color: side, unlit: true}]}
          - {with: Model, parts: [{ball: 1, at: [2, 0, 0], unlit: true}, {ball: 1, at: [2, 0, -3], unlit: true}]})");
    Shoot();
    EXPECT_TRUE(Shows(30, 50, Red));
    EXPECT_TRUE(Shows(70, 50, Color::White()));
    // Three models with three balls between them still go out as one batch.
    EXPECT_EQ(renderer->DrawCalls(), 1);

    // The colour is set on the root alone and has to reach the children. White tinted blue at half
    // alpha over green gives (0, 0.5, 0.5); blending both balls would leave (0, 0.25, 0.75).
    figure->Get<Model>()->color = Blue.WithAlpha(0.5f);
    Shoot();
    // One veil, though two balls and their ink lie behind each other there.
    EXPECT_TRUE(Shows(70, 50, {0, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, CamerasSeeTheirLayersAndModelsHideFlatThings) {
    Make(R"(
        children:
          - {with: SpriteRenderer, color: "#00f", size: [8, 2], at: [0, 0, 5]}
          - {with: SpriteRenderer, color: "#fff", size: [10, 1], order: -1, at: [0, 0, 4]}
          - {with: Model, parts: [{ball: 1, color: "#f00", unlit: true}]}
          - {with: LineRenderer, color: "#f00", width: 1, points: [[-4, -3, 0], [4, -3, 0]], textureScale: 2.5}
          - {layer: Preview, children: [{with: SpriteRenderer, at: [0, 3, 0]}]}
          - {layer: UI, children: [{with: SpriteRenderer, layer: Default, at: [3, 3, 0]}]})");
    Shoot();
    // The ball covers pixels 40 to 60 in front of both sprites. The blue sprite spans 10 to 90 and
    // the white one 0 to 100. White is nearer, but its order of -1 puts it beneath, so it shows
    // only at the ends, as at 95.
    EXPECT_TRUE(Shows(50, 50, Red));
    EXPECT_TRUE(Shows(80, 50, Blue));
    EXPECT_TRUE(Shows(95, 50, Color::White()));
    for (const int x : {12, 50, 88}) EXPECT_TRUE(Shows(x, 20, Red));
    // Neither the Preview sprite nor the one below a UI parent is seen by this camera, although
    // the latter names Default as its own layer.
    EXPECT_TRUE(Shows(50, 80, Green));
    EXPECT_TRUE(Shows(80, 80, Green));

    Make("{with: Camera, layers: Preview, order: 1}");
    Shoot();
    EXPECT_TRUE(Shows(50, 80, Color::White()));
    // The second camera adds its layer on top and must not wipe what the first has drawn.
    EXPECT_TRUE(Shows(50, 50, Red));
}

// Two bars, each a back and a strip over it: the nearer bar covers the farther whole, and does not show the farther's
// strip through its back.
TEST_F(DrawingTest, AGroupOfFlatThingsIsDrawnWholeOverTheGroupsBehind) {
    Make(R"(
        children:
          - with: FlatGroup
            at: [0, 0, 5]
            children:
              - {with: SpriteRenderer, color: "#f00", size: [6, 2]}
              - {with: SpriteRenderer, color: "#00f", size: [6, 1], order: 1}
          - with: FlatGroup
            at: [2, 0, 2]
            children:
              - {with: SpriteRenderer, color: "#fff", size: [6, 2]}
              - {with: SpriteRenderer, color: "#f00", size: [6, 0.5], at: [0, 0.75, 0], order: 1})");
    Shoot();
    // The farther bar spans x 20 to 80 with its blue strip at y 45 to 55; the nearer one spans 40
    // to 100 with its red strip at 55 to 60. At (60, 50) the blue strip has the higher order, yet
    // white wins, because order counts only within a group.
    EXPECT_TRUE(Shows(60, 50, Color::White()));
    EXPECT_TRUE(Shows(60, 57, Red));
    EXPECT_TRUE(Shows(25, 50, Blue));
    EXPECT_TRUE(Shows(25, 57, Red));
}

TEST_F(DrawingTest, SlicedSpritesKeepTheirBordersAndAreClippedInOneBatch) {
    content.Write("sprites/frame.svg", R"(<svg width="30" height="30" data-slice="10">
        <rect width="30" height="30" fill="#00f"/><rect width="30" height="10" fill="#f00"/></svg>)");
    overlay = [](Painter& painter) {
        painter.PushClip({{0, 0}, {60, 100}});
        painter.DrawSprite(Sprite("frame"), Mat4(1), {{0, 0}, {100, 100}}, Color::White());
        painter.PopClip();
        painter.Quad({}, Mat4(1), {{80, 0}, {100, 20}}, Color::White());
    };
    Shoot();
    // The red border keeps its 10 pixels, y 90 to 100. Plain stretching would make it a third of
    // the height, and y = 80 would be red as well.
    EXPECT_TRUE(Shows(30, 92, Red));
    EXPECT_TRUE(Shows(30, 80, Blue));
    // The sprite reaches x = 100, but the clip ends it at 60. The quad at 80 is painted after
    // PopClip and shows in full.
    EXPECT_TRUE(Shows(62, 80, Green));
    EXPECT_TRUE(Shows(90, 10, Color::White()));
    // A change of clip must not split the batch.
    EXPECT_EQ(renderer->DrawCalls(), 1);
}

TEST_F(DrawingTest, ModelsInAPanelKeepToItsOrderAndClip) {
    const auto model = Make("{layer: UI, with: Model, at: [50, 50], parts: [{box: 60, color: '#f00', unlit: true}]}");
    overlay = [&](Painter& painter) {
        painter.Quad({}, Mat4(1), {{0, 0}, {100, 100}}, Blue);
        painter.PushClip({{0, 0}, {50, 100}});
        painter.DrawObjects(*model, Mat4(1));
        painter.PopClip();
        painter.Quad({}, Mat4(1), {{0, 0}, {100, 30}}, Color::White());
    };
    Shoot();
    // The box covers 20 to 80 both ways. The clip cuts it at x = 50, so 60 still shows the blue
    // painted before it, and the white quad painted after it covers its lower part at y = 25.
    EXPECT_TRUE(Shows(40, 50, Red));
    EXPECT_TRUE(Shows(60, 50, Blue));
    EXPECT_TRUE(Shows(40, 25, Color::White()));
}

TEST_F(DrawingTest, PortraitsAreDrawnWithoutMakingObjects) {
    content.Write("toy.yaml",
                  "{children: [{with: Model, at: [9, 9, 9], parts: [{ball: 3, color: '#f00', unlit: true}]}]}");
    overlay = [](Painter& painter) {
        // The two calls show the two ways to get a portrait: from a template, or by a prefix in
        // the sprite's name. The model stands away from its root at (9, 9, 9), so the portrait has
        // to frame it where it is.
        painter.DrawSprite(Sprite::Portrait(Template("toy")), Mat4(1), {{0, 0}, {50, 50}}, Color::White());
        painter.DrawSprite(Sprite("grey-portrait:toy"), Mat4(1), {{50, 50}, {100, 100}}, Color::White());
    };
    Shoot();
    EXPECT_TRUE(Shows(25, 25, Red));
    // The ball leaves the corners of its portrait clear, and the background shows there.
    EXPECT_TRUE(Shows(2, 2, Green));
    EXPECT_TRUE(Shows(75, 75, {0.255f, 0.255f, 0.255f}));
    // Drawing the template must leave no model behind in the world.
    EXPECT_FALSE(World::Root().GetInChildren<Model>());
}

TEST_F(DrawingTest, AFullAtlasSpillsOverWithoutThrashing) {
    int made = 0;

    overlay = [&](Painter& painter) {
        for (int i = 0; i < 2; ++i) {
            const Patch patch = painter.Cached(std::to_string(i), [&] {
                ++made;
                // The sizes are 1 x 3500 for i = 0 and 5 x 2100 for i = 1.
                Bitmap bitmap({1 + 4 * i, 3500 - 1400 * i});
                // A pixel is four bytes, RGBA. Offset 2 * i is red for the first bitmap and blue
                // for the second, and byte 3 makes it opaque.
                for (size_t byte = 0; byte < bitmap.pixels.size(); byte += 4)
                    bitmap.pixels[byte + 2 * i] = bitmap.pixels[byte + 3] = 255;
                return bitmap;
            });
            painter.Quad(patch, Mat4(1), {{50 * i, 0}, {50 * i + 50, 100}}, Color::White());
        }
    };
    for (int frame = 0; frame < 4; ++frame) Shoot();
    EXPECT_TRUE(Shows(25, 50, Red));
    EXPECT_TRUE(Shows(75, 50, Blue));
    // Each bitmap is made once in four frames. If the two kept pushing each other out, the count
    // would grow with every frame.
    EXPECT_EQ(made, 2);
}

TEST_F(DrawingTest, APageForACrowdedMomentIsCopiedDownOnceItHasPassed) {
    bool crowded = true;
    int made = 0;
    Patch lasting;
    overlay = [&](Painter& painter) {
        // Once the crowd has passed, the tall bitmap of key 0 is no longer asked for, which frees
        // its room.
        for (int i = crowded ? 0 : 1; i < 2; ++i) {
            const Patch patch = painter.Cached(std::to_string(i), [&] {
                // Adding i counts only the lasting bitmap, key 1.
                made += i;
                Bitmap bitmap({1 + 4 * i, 3500 - 2000 * i});
                for (size_t byte = 0; byte < bitmap.pixels.size(); byte += 4)
                    bitmap.pixels[byte + 2 * i] = bitmap.pixels[byte + 3] = 255;
                return bitmap;
            });
            painter.Quad(patch, Mat4(1), {{50 * i, 0}, {50 * i + 50, 100}}, Color::White());
            if (i == 1) lasting = patch;
        }
    };
    for (int frame = 0; frame < 6; ++frame) {
        crowded = frame < 2;
        Shoot();
        // Frames 0 and 1 are crowded and put the lasting bitmap on page 1. Frame 2 is the first
        // without the tall one and still draws from page 1; from frame 3 on the patch is on page
        // 0.
        EXPECT_EQ(lasting.page, frame < 3 ? 1 : 0) << frame;
        EXPECT_TRUE(Shows(75, 50, Blue)) << frame;
        EXPECT_EQ(Shows(25, 50, Red), crowded) << frame;
    }
    // The move copies the pixels, so the bitmap is not made a second time, and the blue half shows
    // in every frame meanwhile.
    EXPECT_EQ(made, 1);
}

TEST_F(DrawingTest, WhatIsNoLongerShownGivesUpItsRoomInTheAtlas) {
    int frame = 0;
    int lastPage = 0;
    std::map<std::string, int> made;
    overlay = [&](Painter& painter) {
        const auto show = [&](const std::string& key, int height, int channel, float left) {
            const Patch patch = painter.Cached(key, [&] {
                ++made[key];
                Bitmap bitmap({4, height});
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < 4; ++x) bitmap.At(x, y)[channel] = bitmap.At(x, y)[3] = 255;
                }
                return bitmap;
            });
            lastPage = std::max(lastPage, patch.page);
            painter.Quad(patch, Mat4(1), {{left, 0}, {left + 50, 100}}, Color::White());
        };
        // Over eight shots the heights run from 300 to 860, 4640 rows in all, and then the same
        // keys come round again. Staying on page 0 is possible only if keys that are no longer
        // shown give up their rows.
        show(std::to_string(frame), 300 + 80 * frame, 2, 50);
        show("lasting", 30, 0, 0);
    };
    // Together they are more than a page.
    for (int shot = 0; shot < 16; ++shot) {
        frame = shot % 8;
        Shoot();
        EXPECT_TRUE(Shows(25, 50, Red));
        EXPECT_TRUE(Shows(75, 50, Blue));
    }
    EXPECT_EQ(lastPage, 0);
    // This key is shown in every shot, so it must never be thrown out to make room.
    EXPECT_EQ(made["lasting"], 1);
}

// Writing to a page that the frame has drawn from would wait for the rasteriser, so what a frame makes shows from the
// next one on.
TEST_F(DrawingTest, WhatAFrameMakesIsWrittenToTheAtlasBeforeTheNext) {
    content.Write("sprites/dot.svg", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
    content.Write("toy.yaml", "{children: [{with: Model, parts: [{ball: 3, color: '#f00', unlit: true}]}]}");
    std::map<std::string, int> made;
    std::vector<int> sizes;
    overlay = [&](Painter& painter) {
        const Patch glyph = painter.Cached("glyph", [&] {
            ++made["glyph"];
            Bitmap bitmap({30, 10});
            for (size_t byte = 0; byte < bitmap.pixels.size(); byte += 4)
                bitmap.pixels[byte] = bitmap.pixels[byte + 3] = 255;
            return bitmap;
        });
        painter.Quad(glyph, Mat4(1), {{0, 0}, {20, 40}}, Color::White());
        // A patch that is not in the atlas yet is 1 pixel wide, so the widths tell which frame has
        // the real art: 1, 1, 1 in the first and 30, 40, 40 in the second.
        sizes = {glyph.size.x, painter.Rasterised(Sprite("dot"), Vec2(40)).size.x,
                 painter.Rasterised(Sprite::Portrait(Template("toy")), Vec2(40)).size.x};
        painter.DrawSprite(Sprite("dot"), Mat4(1), {{20, 0}, {60, 40}}, Color::White());
        painter.DrawSprite(Sprite::Portrait(Template("toy")), Mat4(1), {{60, 0}, {100, 40}}, Color::White());
    };
    renderer->Draw({100, 100});
    EXPECT_EQ(sizes, (std::vector{1, 1, 1}));
    renderer->Draw({100, 100});
    EXPECT_EQ(sizes, (std::vector{30, 40, 40}));
    Shoot();
    for (const int x : {10, 40, 80}) EXPECT_TRUE(Shows(x, 20, Red)) << x;
    // Just above the three pictures, which end at y = 40, nothing may show.
    EXPECT_TRUE(Shows(50, 60, Green));
    EXPECT_EQ(made["glyph"], 1);
}

// A count that shows with a digit missing reads as another number.
TEST_F(DrawingTest, ATextShowsWholeOrAsItLastWasWhole) {
    const Ref<Text> text = Make("{with: Text, fontSize: 40, size: [100, 50]}")->Get<Text>();
    overlay = [&](Painter& painter) {
        const Mat4 place = glm::translate(Mat4(1), Vec3(50, 50, 0));
        text->Draw({painter, place, place, text->object->LocalRect(), 1});
    };
    // Draws exactly one frame with the given text and returns its pixels, so that frames can be
    // compared whole.
    const auto frame = [&](const char* shown) {
        text->text = shown;
        renderer->Draw({100, 100});
        return renderer->LastFrame().pixels;
    };
    const auto empty = frame("");
    // The first frame only asks for the digits 1 and 0; the second one can show them.
    frame("10");
    const auto ten = frame("10");
    // Without this the comparisons below would also hold for a text that never shows.
    EXPECT_NE(ten, empty);
    // Each new digit reaches the atlas a frame late.
    EXPECT_EQ(frame("12"), ten);
    // The 2 was new in the frame before, which therefore repeated "10". Now it is in the atlas.
    EXPECT_NE(frame("12"), ten);
    // An empty text needs no digits and is whole at once, so it becomes what the new 3 in "13"
    // falls back on.
    frame("");
    EXPECT_EQ(frame("13"), empty);
    EXPECT_NE(frame("13"), empty);
}

TEST_F(DrawingTest, ALargeSpriteIsRoughAtFirstButNeverInAScreenshot) {
    content.Write("sprites/wall.svg", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    int wanted = 512;
    int got = 0;
    // Both numbers are captured by reference: setting `wanted` changes what the next frame asks
    // for, and `got` tells what it received.
    overlay = [&](Painter& painter) { got = painter.Rasterised(Sprite("wall"), Vec2(wanted)).size.x; };
    renderer->Draw({100, 100});
    EXPECT_LT(got, wanted);
    // How many frames the full size takes is not fixed, so this draws until it arrives. The limit
    // keeps a failure from running for ever.
    for (int frame = 0; frame < 100'000 && got != wanted; ++frame) renderer->Draw({100, 100});
    EXPECT_EQ(got, wanted);

    wanted = 1024;
    renderer->Draw({100, 100});
    // Until 1024 is ready, a frame goes on using the finished 512.
    EXPECT_EQ(got, 512);
    Shoot();
    EXPECT_EQ(got, wanted);
}

TEST_F(DrawingTest, TheGlitchSpoilsItsCameraButNotTheOverlay) {
    overlay = [](Painter& painter) { painter.Quad({}, Mat4(1), {{0, 0}, {20, 20}}, Green); };
    const auto glitch = camera->Add<GlitchCameraShader>();
    glitch->GlitchTint = Color::Black();
    Shoot();
    // The background is green by itself, so black here comes from the glitch, and green at (10,
    // 10) can only be the overlay's quad.
    EXPECT_TRUE(Shows(50, 50, Color::Black()));
    EXPECT_TRUE(Shows(10, 10, Green));
    glitch->enabled = false;
    Shoot();
    EXPECT_TRUE(Shows(50, 50, Green));
}

TEST_F(DrawingTest, TrailsAndLeftBehindParticlesMarkWhereAnObjectWas) {
    const auto comet = Make(R"(
        at: [-4, 0, 0]
        children:
          - {with: TrailRenderer, color: "#f00", width: 1, time: 1, at: [0, 2, 0]}
          - {with: ParticleSystem, color: "#00f", burst: 1, life: 1, stayBehind: true})");
    // Time has to pass at the old place first, so that the trail starts there and the burst is
    // born there.
    World::Run(0.1f);
    comet->SetPosition({4, 0, 0});
    World::Run(0.1f);
    Shoot();
    // The trail runs 2 units up, at y = 70, and is sampled midway. The particle stays at x = 10,
    // where it was born, and has not come along to 90.
    EXPECT_TRUE(Shows(50, 70, Red));
    EXPECT_TRUE(Shows(10, 50, Blue));
    EXPECT_TRUE(Shows(90, 50, Green));
    // Both the trail's time and the particle's life are 1 second, so nothing is left after this.
    World::Run(1);
    Shoot();
    EXPECT_TRUE(Shows(50, 70, Green));
    EXPECT_TRUE(Shows(10, 50, Green));
}

TEST_F(DrawingTest, BrokenArtIsAnErrorWithItsPlace) {
    content.Write("loop.yaml", "parts: [{use: loop}]");
    // Each message is compared by its beginning, so two cases fix only the place. The loop is
    // blamed on loop.yaml, where it is written, and not on the file that uses it.
    const std::pair<const char*, const char*> cases[] = {
        {"{with: SpriteRenderer, sprite: nothing}", "test.yaml:1: no sprite 'nothing'"},
        {"{with: SpriteRenderer, sprite: 'portrait:nobody'}", "test.yaml:1: no model 'nobody'"},
        {"{with: Model, parts: [{bal: 1}]}", "test.yaml:1:"},
        {"{with: Model, parts: [{slab: [[0, 0], [1, 1]]}]}", "test.yaml:1: needs at least 3 points"},
        {"{with: Model, parts: [{use: loop}]}", "loop.yaml:1: these parts include themselves"},
        {"{with: ParticleSystem, burst: 9, loop: true, duration: 0}", "test.yaml:1:"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            Make(yaml);
            // Reached only if Make accepted the broken art.
            ADD_FAILURE() << yaml;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

}  // namespace
