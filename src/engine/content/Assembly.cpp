/*
 * Turns a blueprint tree into live objects in two passes: Make creates the whole tree with its
 * components, then Fill reads each node's properties into them. Because all objects exist by then,
 * a field can name a node that comes later in the tree. Both passes share `parts`, whose first
 * entry is the top. Create runs last and hands the components to Lifecycle, a parent's before its
 * children's.
 */
#include "engine/content/Assembly.h"

#include <map>

#include "engine/content/Binder.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

// A named anchor puts the pivot at the same spot, so that `at` measures from edge to edge.
void Anchor(Object& object, const Data& anchor) {
    // The lower corner's x and y, then the upper corner's, with y upward: `fill-top` spans the
    // width along the upper edge.
    static const std::map<std::string_view, Vec4> named{
        {"top-left", {0, 1, 0, 1}},    {"top", {0.5, 1, 0.5, 1}},        {"top-right", {1, 1, 1, 1}},
        {"left", {0, 0.5, 0, 0.5}},    {"center", {0.5, 0.5, 0.5, 0.5}}, {"right", {1, 0.5, 1, 0.5}},
        {"bottom-left", {0, 0, 0, 0}}, {"bottom", {0.5, 0, 0.5, 0}},     {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},        {"fill-x", {0, 0.5, 1, 0.5}},     {"fill-y", {0.5, 0, 0.5, 1}},
        {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},    {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}},
    };
    if (anchor.IsScalar()) {
        const auto found = named.find(anchor.Text());
        if (found == named.end()) anchor.Fail(fmt::format("unknown anchor '{}'", anchor.Text()));
        const Vec4 corners = found->second;
        object.SetAnchors({{corners.x, corners.y}, {corners.z, corners.w}});
        object.SetPivot(object.Anchors().Center());
    } else {
        // Two numbers set a point, four an area. Unlike a named anchor, this leaves the pivot
        // alone.
        const auto corners = anchor.As<Vec4>();
        const Vec2 min(corners.x, corners.y);
        object.SetAnchors({min, anchor.Items().size() == 2 ? min : Vec2(corners.z, corners.w)});
    }
}

// Left, top, right and bottom; it moves only the edges that are anchored apart.
void Inset(Object& object, Vec4 margins) {
    // 1 on an axis whose anchors lie apart, 0 where they meet. With `fill`, pivot 0.5 and margins
    // 10, 20, 30, 40, low is (10, 40) and high (30, 20): the size delta becomes (-40, -60) and the
    // position moves by (-10, 10).
    const Vec2 stretched = glm::sign(object.Anchors().Size());
    const Vec2 low = Vec2(margins.x, margins.w) * stretched;
    const Vec2 high = Vec2(margins.z, margins.y) * stretched;
    object.SetSizeDelta(object.SizeDelta() * (1.0f - stretched) - low - high);
    object.SetAnchoredPosition(object.AnchoredPosition() + low - (low + high) * object.Pivot());
}

void BindObject(Binder& bind, Object& object) {
    const auto take = [&bind](std::string_view name) {
        Data data;
        bind.Field(name, data);
        return data;
    };
    // The order matters: a named anchor sets the default for `pivot`, and `inset` adjusts what
    // `size` and `at` have set.
    if (const Data anchor = take("anchor")) Anchor(object, anchor);
    object.SetPivot(take("pivot").Or(object.Pivot()));
    object.SetSizeDelta(take("size").Or(Vec2(0)));
    const Vec3 at = take("at").Or(Vec3(0));
    object.SetLocalPosition(at);
    object.SetAnchoredPosition(at);
    if (const Data inset = take("inset")) Inset(object, inset.As<Vec4>());
    if (const Data angles = take("rotate")) {
        object.SetLocalRotation(Euler(angles.IsScalar() ? Vec3(0, 0, angles.As<float>()) : angles.As<Vec3>()));
    }
    object.SetLocalScale(take("scale").Or(Vec3(1)));
    object.SetActive(take("active").Or(true));
    bind.Field("layer", object.layer);
    bind.Field("opacity", object.opacity);
}

}  // namespace

Assembly::Assembly(const Blueprint& blueprint, Ref<Object> parent) {
    Make(blueprint, parent);
    if (!Top()) return;
    try {
        for (Part& part : parts) Fill(part);
    } catch (...) {
        // The objects exist already, so a failed fill must take them down before the error goes
        // on.
        Top()->Destroy();
        throw;
    }
}

void Assembly::Make(const Blueprint& blueprint, Ref<Object> parent) {
    const Ref<Object> object = Object::Create(blueprint.name, parent);
    parts.push_back({&blueprint, object});
    for (const ComponentType* type : blueprint.components)
        components.push_back(Lifecycle::Attach(*object, type->make()));
    for (const Blueprint& child : blueprint.children) Make(child, object);
}

void Assembly::Fill(Part& part) const {
    // One binder serves the object and all its components, so a key is refused only after each had
    // its chance to take it.
    Binder bind(part.blueprint->properties, part.object.Get(), Top().Get());
    BindObject(bind, *part.object);
    bind.Field("persistent", part.persistent);
    for (const auto& component : part.object->Components()) component->Bind(bind);
    bind.RefuseUntaken();
}

void Assembly::Create() {
    for (const Part& part : parts) {
        if (part.persistent) part.object->MakePersistent();
    }
    Lifecycle::Create(components);
}

}  // namespace engine
