/*
 * Works out a rectangle for each active child and puts the children there. Places, which differs
 * by kind of group, measures with y downwards from the top left; Arrange sets the whole block
 * within the padding and converts it to the object's upward y. PreferredSize uses the same
 * rectangles without moving anything.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Binder.h"

namespace engine {
namespace {

Vec2 Extent(const std::vector<Rect>& places) {
    Vec2 extent(0);
    for (const Rect& place : places) extent = glm::max(extent, place.max);
    return extent;
}

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Field("spacing", spacing);
    bind.Field("padding", padding);
    bind.Field("childAlign", childAlign);
}

Vec2 LayoutGroup::PreferredSize() const {
    return Extent(Places(ActiveChildren())) + Vec2(padding.x + padding.z, padding.y + padding.w);
}

Vec2 LayoutGroup::Room() const {
    return object->Size() - Vec2(padding.x + padding.z, padding.y + padding.w);
}

std::vector<Ref<Object>> LayoutGroup::ActiveChildren() const {
    auto children = object->Children();
    std::erase_if(children, [](const Ref<Object>& child) { return !child->IsActive(); });
    return children;
}

void LayoutGroup::Arrange() {
    const auto children = ActiveChildren();
    const auto places = Places(children);
    // The alignment shares out the room that is left: with 460 of room, 360 of children and a
    // share of a half, 50 goes before the first child, on top of the padding.
    const Vec2 margin = Vec2(padding) + (Room() - Extent(places)) * AlignShare(childAlign);
    const Rect own = object->LocalRect();
    for (size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        const Vec2 bottomLeft(own.min.x + margin.x + places[i].min.x, own.max.y - margin.y - places[i].max.y);
        if (glm::distance(child.Size(), places[i].Size()) > 0.01f) child.SetSize(places[i].Size());
        // A local position is that of the pivot, so the pivot's share of the size, as just set, is
        // added.
        child.SetLocalPosition(Vec3(bottomLeft + child.Pivot() * child.Size(), child.LocalPosition().z));
    }
}

std::vector<Rect> LayoutGroup::Line(const std::vector<Ref<Object>>& children, int axis) const {
    const int across = 1 - axis;
    float thickness = 0;
    for (const Ref<Object>& child : children) thickness = std::max(thickness, child->Size()[across]);

    std::vector<Rect> places;
    Vec2 corner(0);
    for (const Ref<Object>& child : children) {
        const Vec2 size = child->Size();
        corner[across] = (thickness - size[across]) * AlignShare(childAlign)[across];
        places.push_back({corner, corner + size});
        // The gap after the last child does not count, since Extent sees only the rectangles:
        // widths of 100 and 50 with a spacing of 10 make 160.
        corner[axis] += size[axis] + spacing[axis];
    }
    return places;
}

void GridLayout::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind.Field("cellSize", cellSize);
    bind.Field("columns", columns);
    bind.Field("rows", rows);
    bind.Field("centerLastRow", centerLastRow);
}

std::vector<Rect> GridLayout::Places(const std::vector<Ref<Object>>& children) const {
    const Vec2 pitch = cellSize + spacing;
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. The 0.01 allows for rounding.
    const int perRow = columns > 0 ? columns : std::max(1, ToInt((Room().x + spacing.x + 0.01f) / pitch.x));
    const int count = static_cast<int>(children.size());
    // Index of the first child in an unfilled last row, or the count when all rows are full, so
    // that nothing shifts. With 7 children, 3 to a row, it is 6, and a shift of one pitch puts the
    // last child under the middle column. A single unfilled row stays at the left.
    const int lastRow = count - count % perRow;
    const float shift = centerLastRow && rows <= 0 && lastRow > 0 ? pitch.x * (perRow - count % perRow) / 2 : 0;
    std::vector<Rect> places;
    for (int i = 0; i < count; ++i) {
        Vec2 corner = pitch * (rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % perRow, i / perRow));
        if (i >= lastRow) corner.x += shift;
        places.push_back({corner, corner + cellSize});
    }
    return places;
}

}  // namespace engine
