/*
 * Renders a model to a square bitmap straight from its blueprint. Collect walks the nodes and
 * gathers meshes with their matrices, sides and tints, Framing works out how to centre and scale
 * them, and Photograph draws them to a target of its own and reads it back. The target that was
 * current before is set again at the end, so a portrait can be made within a frame.
 */
#include "engine/render/Portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Blueprint.h"
#include "engine/content/Read.h"
#include "engine/render/View.h"
#include "engine/render/gl/Target.h"
#include "engine/render/mesh/Sculpture.h"

namespace engine {
namespace {

constexpr float Heading = 162;
constexpr float Pitch = 6;
// The share of the bitmap that the model's longer side takes: 194 of 200 pixels, which leaves 3 at
// either end.
constexpr float Fill = 0.97f;

struct Piece {
    const Mesh* mesh;
    Placement placement;
};

// The placement is passed by value: what a node changes reaches its children but not its siblings.
void Collect(const Blueprint& node, Placement placement, std::vector<Piece>& pieces) {
    const Data& properties = node.properties;
    // An inactive node takes everything below it out as well.
    if (!properties["active"].Or(true)) return;
    const Vec3 shift = properties["portraitShift"].Or(Vec3(0));
    // The shift stands left of the node's own place, so it moves the node along its parent's axes,
    // whatever its own rotation or scale.
    placement.toPixels = glm::translate(placement.toPixels, shift) * ReadPlace(properties);
    placement.side = properties["side"].Or(placement.side);
    if (const Data& parts = properties["parts"]) {
        // Only nodes with parts add their colour; others hand down the tint they were given.
        placement.tint = placement.tint * properties["color"].Or(Color());
        pieces.push_back({&Sculpture::Load(parts)->Fine(), placement});
    }
    for (const Blueprint& child : node.children) Collect(child, placement, pieces);
}

Mat4 Framing(const std::vector<Piece>& pieces, float pixels) {
    // Starts inside out, so that the first point sets both corners.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Piece& piece : pieces) {
        for (const Mesh::Surface& surface : piece.mesh->surfaces) {
            for (const Vec3 position : surface.positions) {
                const Vec2 point = piece.placement.toPixels * Vec4(position, 1);
                bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
            }
        }
    }
    // The longer side decides: bounds of 2 x 4 in 200 pixels give 194 / 4 = 48.5.
    const float scale = pixels * Fill / std::max(bounds.Size().x, bounds.Size().y);
    // Scales first and then moves the middle of the bounds to the middle of the bitmap. Depth is
    // scaled alike, which keeps the model's proportions.
    return glm::scale(glm::translate(Mat4(1), Vec3(pixels / 2 - bounds.Center() * scale, 0)), Vec3(scale));
}

void Drain(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        // The weights add up to 1 and the result is darkened, so white becomes 216. The fourth
        // byte, alpha, stays as it is.
        std::fill_n(pixel, 3, static_cast<uint8_t>((pixel[0] * 0.3f + pixel[1] * 0.59f + pixel[2] * 0.11f) * 0.85f));
    }
}

Bitmap Photograph(Gpu& gpu, std::vector<Piece> pieces, int pixels) {
    View view(gpu, Mat4(1), {Vec2(0), Vec2(pixels)});
    const Mat4 framing = Framing(pieces, pixels);
    for (Piece& piece : pieces) {
        piece.placement.toPixels = framing * piece.placement.toPixels;
        view.AddMesh(*piece.mesh, piece.placement);
    }

    // What is batched so far belongs to the current target and has to be drawn before the switch.
    gpu.Flush();
    const Target& frame = gpu.CurrentTarget();
    const Target target(Int2(pixels), true);
    gpu.SetTarget(target);
    view.Draw(Color::Clear());
    Bitmap bitmap = target.Read();
    gpu.SetTarget(frame);
    return bitmap;
}

}  // namespace

Bitmap DrawPortrait(Gpu& gpu, std::string_view model, int pixels, bool grey) {
    std::vector<Piece> pieces;
    // The right factor applies first: the model turns about its upright axis and is then tilted as
    // a whole.
    const Quat pose = Euler({-Pitch, 0, 0}) * Euler({0, Heading, 0});
    Collect(Blueprint::Load(model), {.toPixels = glm::mat4_cast(pose)}, pieces);

    Bitmap bitmap = Photograph(gpu, std::move(pieces), pixels);
    if (grey) Drain(bitmap);
    return bitmap;
}

void RehearsePortrait(Gpu& gpu) {
    // Large enough that the ball covers whole tiles of a software rasteriser, which have shaders of their own.
    Sculpture sitter(Data::Parse("[{ball: 1}, {ball: 1, unlit: true}, {ball: 2, alpha: 0.5}]", "rehearsal"));
    // The bitmap is dropped; what counts is that lit, unlit and translucent surfaces have each
    // been drawn once.
    Photograph(gpu, {{&sitter.Coarse(), {}}}, 160);
}

}  // namespace engine
