/*
 * Walks a tree of objects, collects triangles and quads in pixels, and draws them in a fixed
 * order. Gather starts Visit, which calls the drawables; they come back through AddSculpture,
 * AddMesh or AddQuad, which fill the lists and, by way of Admit, the covered rectangle. Draw and
 * Drawn read what has been collected, so gathering has to come first.
 */
#include "engine/render/View.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFacing.h"
#include "engine/render/FlatGroup.h"
#include "engine/render/Model.h"
#include "engine/render/SpritePatch.h"
#include "engine/render/mesh/Sculpture.h"

namespace engine {
namespace {

// The normal that the light leaves as it is.
constexpr Vec3 Unlit{0, 0, -1};
// Pixels a unit from which the coarse mesh's corners would show.
constexpr float FineFrom = 64;

// A plain product would turn blue black under a red flash, so a vivid tint also paints over what it multiplies.
Color Tinted(Color base, Color tint) {
    // A grey tint has no vividness and simply multiplies. Pure blue under pure red multiplies to
    // black, then goes halfway to the tint, which gives a red of 0.5.
    const float vividness = std::max({tint.r, tint.g, tint.b}) - std::min({tint.r, tint.g, tint.b});
    return Lerp(base * tint, tint, vividness * 0.5f).WithAlpha(base.a * tint.a);
}

Color Shaded(Color color, float shade) {
    // Up to 1 the shade darkens; beyond it the colour moves towards white, halfway at 1.5.
    return (shade <= 1 ? color * shade : Lerp(color, Color::White(), shade - 1)).WithAlpha(color.a);
}

}  // namespace

float Placement::Scale() const {
    return std::sqrt(std::max({SquaredLength(toPixels[0]), SquaredLength(toPixels[1]), SquaredLength(toPixels[2])}));
}

// The pixels of a unit are read from the x axis alone, so the matrix is expected to scale all axes
// alike.
View::View(Gpu& gpu, const Mat4& worldToPixels, Rect clip)
    : worldToPixels(worldToPixels), pixelsPerUnit(glm::length(Vec3(worldToPixels[0]))), gpu(gpu), clip(clip) {}

void View::Gather(const Object& top, const Camera& camera) {
    Visit(top, {.worldToPixels = worldToPixels}, &camera, camera.Sees("Default"));
}

void View::Gather(const Object& top, float opacity) {
    Visit(top, {.worldToPixels = worldToPixels, .opacity = opacity}, nullptr, true);
}

// The placement is a copy, so what an object changes reaches its children but not its siblings.
// Opacities multiply, 0.5 under 0.5 being 0.25, and a hidden or wholly faded object ends the walk
// for all below it.
void View::Visit(const Object& object, Placement placement, const Camera* camera, bool seen) {
    placement.opacity *= object.opacity;
    if (!object.IsShown() || placement.opacity <= 0) return;
    if (camera && !object.layer.empty()) {
        // The canvas layer cuts off the whole branch. Any other unseen layer only clears `seen`,
        // so a child with a layer of its own can still show.
        if (object.layer == Camera::CanvasLayer) return;
        seen = camera->Sees(object.layer);
    }

    if (const auto facing = object.Get<CameraFacing>()) {
        placement.worldToPixels = facing->Turned(placement.worldToPixels);
    }
    // The outermost group wins, as an inner one is ignored while `group` is set. The old value is
    // put back after the children, so siblings are not drawn into this group.
    const std::optional<Stacking> outer = group;
    if (const auto stack = object.Get<FlatGroup>(); stack && !group) {
        group = Stacking{stack->order, (placement.worldToPixels * object.Matrix())[3].z};
    }
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable) continue;
        if (const auto* model = dynamic_cast<const Model*>(drawable)) {
            // Tints multiply down the tree while a side colour replaces the one above. This
            // happens even for a disabled or unseen model, and before its own Draw, so the order
            // of components matters.
            placement.tint = placement.tint * model->color;
            placement.side = model->side.value_or(placement.side);
        }
        placement.toPixels = placement.worldToPixels * object.Matrix();
        if (seen && drawable->enabled) Guard([&] { drawable->Draw(*this, placement); });
    }
    for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), placement, camera, seen);
    group = outer;
}

// Bounds that only touch the clip are turned away. What is let in widens `covered` by its full
// bounds, even where they reach past the clip.
bool View::Admit(Rect bounds) {
    if (!Overlap(bounds, clip)) return false;
    covered = covered ? Rect{glm::min(covered->min, bounds.min), glm::max(covered->max, bounds.max)} : bounds;
    return true;
}

void View::AddSculpture(Sculpture& sculpture, const Placement& placement) {
    const bool fine = placement.Scale() >= FineFrom;
    if (!sculpture.Made(fine)) {
        gpu.budget.Try(FrameBudget::Need::Picture, [&] { fine ? sculpture.Fine() : sculpture.Coarse(); });
    }
    // If the wanted mesh is still not made, the other level of detail stands in; with neither,
    // nothing is added this time.
    const Mesh* mesh = sculpture.Made(fine) ? sculpture.Made(fine) : sculpture.Made(!fine);
    if (mesh) AddMesh(*mesh, placement);
}

void View::AddMesh(const Mesh& mesh, const Placement& placement) {
    const glm::mat3 linear(placement.toPixels);
    const Vec3 origin = placement.toPixels[3];
    const Vec2 center = origin + linear * mesh.center;
    const float reach = mesh.radius * placement.Scale();
    if (!Admit({center - reach, center + reach})) return;

    // Cofactors turn normals even where the matrix has no inverse.
    const float handedness = glm::determinant(linear) < 0 ? -1 : 1;
    // Cofactors point the wrong way under a mirroring matrix, which the handedness undoes. The
    // normals that result are not of unit length.
    const glm::mat3 forNormals = glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                           glm::cross(linear[0], linear[1])) *
                                 handedness;

    for (const Mesh::Surface& surface : mesh.surfaces) {
        const Paint& paint = surface.paint;
        const Color base = Shaded(paint.side ? placement.side.WithAlpha(paint.color.a) : paint.color, paint.shade);
        // Ink keeps its own colour and takes only the tint's alpha.
        Color color = surface.isInk ? base.WithAlpha(base.a * placement.tint.a) : Tinted(base, placement.tint);
        color.a *= placement.opacity;
        if (color.a <= 0) continue;

        const bool lit = !surface.normals.empty();
        Solids& solids = color.a < 0.995f ? translucent : lit ? opaque : opaqueUnlit;
        const auto first = static_cast<uint32_t>(solids.vertices.size());
        const uint32_t packed = Pack(color);
        static std::vector<uint8_t> beyond;
        beyond.clear();
        for (size_t i = 0; i < surface.positions.size(); ++i) {
            const Vec3 position = origin + linear * surface.positions[i];
            solids.vertices.push_back({position, lit ? forNormals * surface.normals[i] : Unlit, packed});
            // One bit for each edge of the clip: a corner to the left and below has 1 and 4, so 5.
            // Corners with 5, 1 and 9 share bit 1, so their triangle lies wholly to the left and
            // is dropped.
            beyond.push_back((position.x < clip.min.x) | (position.x > clip.max.x) << 1 |
                             (position.y < clip.min.y) << 2 | (position.y > clip.max.y) << 3);
        }
        // Every triangle dropped here is one that a software rasteriser need not set up: those wholly beyond one edge,
        // and back faces.
        const SolidVertex* vertices = &solids.vertices[first];
        for (const auto& [a, b, c] : surface.triangles) {
            if (beyond[a] & beyond[b] & beyond[c]) continue;
            const Vec2 ab = vertices[b].position - vertices[a].position;
            const Vec2 ac = vertices[c].position - vertices[a].position;
            // Front faces have a negative area here, and mirroring swaps the sign. Triangles seen
            // edge-on have none and go as well.
            if ((ab.x * ac.y - ab.y * ac.x) * handedness >= 0) continue;
            solids.indices.insert(solids.indices.end(), {first + a, first + b, first + c});
        }
    }
}

void View::AddQuad(const FlatDrawable& owner, const Sprite& sprite, float scale, const std::array<Corner, 4>& corners) {
    Quad quad{.own = {.order = owner.order}};
    Rect bounds{corners[0].position, corners[0].position};
    for (int i = 0; i < 4; ++i) {
        // A smaller z is closer to the viewer, so `nearer` is subtracted, turned from world units
        // into pixels.
        const Vec3 position = corners[i].position - Vec3(0, 0, owner.nearer * pixelsPerUnit);
        quad.corners[i] = {position, corners[i].uv, Pack(corners[i].color, owner.glow)};
        quad.own.depth += position.z;
        bounds = {glm::min(bounds.min, Vec2(position)), glm::max(bounds.max, Vec2(position))};
    }
    quad.own.depth /= 4;
    // A depth that is not a number would break the ordering that the sort relies on. Asking for
    // the patch only after this keeps sprites outside the clip from being rasterised.
    if (!std::isfinite(quad.own.depth) || !Admit(bounds)) return;
    quad.outer = group.value_or(quad.own);
    quad.patch = SpritePatch(gpu, sprite, scale);
    quads.push_back(quad);
}

std::optional<Rect> View::Drawn() const {
    std::optional<Rect> bounds;
    const auto add = [&](Vec3 position) {
        const Vec2 point(position);
        bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
    };
    for (const Solids* solids : {&opaque, &opaqueUnlit, &translucent}) {
        // Goes by the indices, since vertices of dropped triangles are still in the list.
        for (const uint32_t index : solids->indices) add(solids->vertices[index].position);
    }
    for (const Quad& quad : quads) {
        for (const FlatVertex& corner : quad.corners) add(corner.position);
    }
    return bounds;
}

void View::Draw(std::optional<Color> background) {
    if (!covered && !background) return;
    // A background has to fill the whole clip; without one, only the covered part and a pixel
    // around it are needed.
    gpu.BeginDepth(background ? clip : Intersection(clip, {covered->min - 1.0f, covered->max + 1.0f}));
    if (background) gpu.Clear(*background);
    gpu.DrawSolids(opaque.vertices, opaque.indices, Gpu::Finish::Lit);
    gpu.DrawSolids(opaqueUnlit.vertices, opaqueUnlit.indices, Gpu::Finish::Unlit);

    const auto below = [](const Stacking& a, const Stacking& b) {
        // Lower orders come first, and within an order the farther things.
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    };
    // Groups are compared before their contents, so a quad's own order counts only among quads
    // whose outer stacking is equal. Full ties stay in the order of gathering.
    std::stable_sort(quads.begin(), quads.end(), [&](const Quad& a, const Quad& b) {
        if (below(a.outer, b.outer) || below(b.outer, a.outer)) return below(a.outer, b.outer);
        return below(a.own, b.own);
    });
    for (const Quad& quad : quads) gpu.AddFlat(quad.patch, quad.corners);

    // These are not sorted, so they blend in the order in which they were gathered.
    gpu.DrawSolids(translucent.vertices, translucent.indices, Gpu::Finish::Translucent);
    gpu.EndDepth();
}

}  // namespace engine
