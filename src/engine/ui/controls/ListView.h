// A scroll view over a long list, in which only the rows in sight have cells. A data source says how many rows there
// are and fills cells; those that leave the view are kept for other rows of the same template.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine {

// The base of the component at the top of a cell's template.
class CellView : public Component {
public:
    // Redraws it in place.
    virtual void RefreshCellView() {}

    int dataIndex = -1;

private:
    friend class ListView;
    Template madeFrom;
};

class ListSource {
public:
    virtual int GetNumberOfCells() = 0;
    // Along the axis that scrolls.
    virtual float GetCellViewSize(int dataIndex) = 0;
    // Takes a cell from the list's GetCellView and fills it.
    virtual Ref<CellView> GetCellView(int dataIndex) = 0;

protected:
    ~ListSource() = default;
};

// The point at `cellOffset` of a row comes to lie at `viewOffset` of the view; 0 is the left or top, 1 the other end.
struct ListJump {
    float viewOffset = 0;
    float cellOffset = 0;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    std::function<void()> done = {};
};

class ListView : public ScrollView {
public:
    void Bind(Binder& bind) override;

    // Its rows are first asked for by ReloadData.
    template <class Source>
    void SetSource(Source* value) {
        source = value;
        sourceOwner = value;
    }
    // Asks the source for everything again, and stands at that fraction of the scroll size.
    void ReloadData(float scrollFraction = 0);
    // 0 when there is nothing to scroll.
    float ScrollFraction() const;
    void RefreshActiveCellViews();
    void JumpToDataIndex(int dataIndex, ListJump how = {});
    void StopMovement() override;

    // A recycled cell of that template, or a new one.
    Ref<CellView> GetCellView(const Template& cellTemplate);
    template <class T>
    Ref<T> GetCellView(const Template& cellTemplate) {
        return GetCellView(cellTemplate).As<T>();
    }
    const std::vector<Ref<CellView>>& ActiveCells() const { return active; }

    Event<Ref<CellView>> cellWillRecycle;
    float spacing = 0;
    // Before the first row and after the last.
    Vec2 endPadding{0};

private:
    void LateUpdate() override;
    void Land();
    void ShowRowsInSight();
    void Place(CellView& cell) const;
    void Recycle(Ref<CellView> cell);

    struct Row {
        float start, length;
    };

    ListSource* source = nullptr;
    Owner sourceOwner;
    std::vector<Row> rows;
    std::vector<Ref<CellView>> active;
    std::vector<Ref<CellView>> spare;
    ListJump jump;
    float jumpFrom = 0;
    float jumpTo = 0;
    float jumpElapsed = 0;
};

}  // namespace engine
