// Lines its object's active children up: in a row from the left, a column from the top, or a grid.
#pragma once

#include <vector>

#include "engine/ui/Align.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

class LayoutGroup : public Layout {
public:
    void Bind(Binder& bind) override;

    // The size that just holds the children and the padding.
    Vec2 PreferredSize() const;

    Vec2 spacing{0};
    // Left, top, right and bottom.
    Vec4 padding{0};
    Align childAlign = Align::Center;

protected:
    void Arrange() override;

    // A rectangle for each child, measured rightwards and downwards from the top left of them all.
    virtual std::vector<Rect> Places(const std::vector<Ref<Object>>& children) const = 0;
    std::vector<Rect> Line(const std::vector<Ref<Object>>& children, int axis) const;
    // Its size within the padding.
    Vec2 Room() const;

private:
    std::vector<Ref<Object>> ActiveChildren() const;
};

class RowLayout : public LayoutGroup {
    std::vector<Rect> Places(const std::vector<Ref<Object>>& children) const override { return Line(children, 0); }
};

class ColumnLayout : public LayoutGroup {
    std::vector<Rect> Places(const std::vector<Ref<Object>>& children) const override { return Line(children, 1); }
};

class GridLayout : public LayoutGroup {
public:
    void Bind(Binder& bind) override;

    Vec2 cellSize{100};
    // With `rows` it fills column by column; with neither, as many columns as fit.
    int columns = 0;
    int rows = 0;
    // A last row that is not full stands in the middle, rather than at the left.
    bool centerLastRow = false;

private:
    std::vector<Rect> Places(const std::vector<Ref<Object>>& children) const override;
};

}  // namespace engine
