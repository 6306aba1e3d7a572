/*
 * Keeps the start and length of every row but cells only for those in sight. ReloadData measures
 * the rows through the source and must follow SetSource before anything shows; after that
 * LateUpdate moves the view, by a timed jump or by the base class's scrolling, and ShowRowsInSight
 * swaps cells. Cells go round between `active`, which is sorted by dataIndex without gaps, and
 * `spare`, from which GetCellView serves the source.
 */
#include "engine/ui/controls/ListView.h"

#include "engine/content/Binder.h"

namespace engine {

REGISTER_COMPONENT(CellView);
REGISTER_COMPONENT(ListView);

void ListView::Bind(Binder& bind) {
    ScrollView::Bind(bind);
    bind.Field("spacing", spacing);
    bind.Field("endPadding", endPadding);
}

void ListView::ReloadData(float scrollFraction) {
    for (const Ref<CellView>& cell : std::exchange(active, {})) Recycle(cell);
    rows.clear();
    float end = endPadding.x;
    for (int i = 0, count = sourceOwner ? source->GetNumberOfCells() : 0; i < count; ++i) {
        // With endPadding 10 and 20, spacing 5 and two rows of 100, the starts are 10 and 115, and
        // the content ends at 235.
        rows.push_back({end + (i > 0 ? spacing : 0), source->GetCellViewSize(i)});
        end = rows.back().start + rows.back().length;
    }
    end += endPadding.y;

    // Held by its first edge, and as thick as the view.
    content->SetAnchors(horizontal ? Rect{{0, 0}, {0, 1}} : Rect{{0, 1}, {1, 1}});
    content->SetPivot(content->Anchors().Center());
    content->SetSizeDelta(horizontal ? Vec2(end, 0) : Vec2(0, end));
    content->SetAnchoredPosition(Vec2(0));
    SetScrollPosition(std::isnan(scrollFraction) ? 0 : scrollFraction * ScrollSize());
    ShowRowsInSight();
}

float ListView::ScrollFraction() const {
    return ScrollSize() > 0 ? Clamp01(ScrollPosition() / ScrollSize()) : 0;
}

void ListView::RefreshActiveCellViews() {
    // Goes over a copy, because a refresh may lead to a change of `active`.
    for (const Ref<CellView>& cell : std::vector(active)) {
        if (cell) cell->RefreshCellView();
    }
}

void ListView::JumpToDataIndex(int dataIndex, ListJump how) {
    if (rows.empty()) return;
    // Drops a jump under way without calling its `done`. It has to come before the new jump is
    // stored, which it would clear as well.
    StopMovement();
    const Row& row = rows[std::clamp<int>(dataIndex, 0, std::ssize(rows) - 1)];
    // A row at 1000, 100 long, with both offsets 0.5 in a view of 400 wants 1050 - 200 = 850.
    const float wanted = row.start + row.length * how.cellOffset - object->Size()[Axis()] * how.viewOffset;
    jumpFrom = ScrollPosition();
    jumpTo = std::clamp(wanted, 0.0f, ScrollSize());
    jumpElapsed = 0;
    jump = std::move(how);
    if (jump.seconds <= 0) Land();
}

void ListView::Land() {
    // Moved out first, since a `done` that starts another jump would otherwise destroy itself
    // while it runs.
    const auto done = std::move(jump.done);
    SetScrollPosition(jumpTo);
    ShowRowsInSight();
    if (done) done();
}

void ListView::StopMovement() {
    ScrollView::StopMovement();
    jump = {};
}

void ListView::LateUpdate() {
    if (jump.seconds <= 0) {
        ScrollView::LateUpdate();
    } else if ((jumpElapsed += Time::Step) < jump.seconds) {
        MoveTo(Lerp(jumpFrom, jumpTo, Eased(jump.ease, jumpElapsed / jump.seconds)));
    } else {
        Land();
    }
    ShowRowsInSight();
}

Ref<CellView> ListView::GetCellView(const Template& cellTemplate) {
    const auto found =
        std::ranges::find_if(spare, [&](const auto& cell) { return cell && cell->madeFrom == cellTemplate; });
    if (found == spare.end()) {
        const Ref<CellView> cell = cellTemplate.Instantiate<CellView>(content);
        cell->madeFrom = cellTemplate;
        return cell;
    }
    const Ref<CellView> cell = *found;
    spare.erase(found);
    cell->object->Show();
    return cell;
}

void ListView::ShowRowsInSight() {
    if (!sourceOwner) return;
    const float from = ScrollPosition();
    const float to = from + object->Size()[Axis()];
    const auto countWhile = [this](auto test) {
        return static_cast<int>(std::ranges::partition_point(rows, test) - rows.begin());
    };
    // Both searches halve the rows and so rely on their ascending order. For rows of 100 without
    // gaps and a view from 250 to 650, `first` is 2 and `end` is 7, one past the last row in
    // sight.
    const int first = countWhile([from](const Row& row) { return row.start + row.length <= from; });
    const int end = countWhile([to](const Row& row) { return row.start < to; });
    // As `active` has no gaps, an equal count and an equal first index mean the same rows.
    if (std::ssize(active) == end - first && (active.empty() || active.front()->dataIndex == first)) return;

    // Cells that leave are recycled before new rows are fetched, so that the source can get them
    // back at once.
    for (const Ref<CellView>& cell : std::exchange(active, {})) {
        cell->dataIndex >= first && cell->dataIndex < end ? active.push_back(cell) : Recycle(cell);
    }
    for (int index = first; index < end; ++index) {
        const auto place =
            std::ranges::lower_bound(active, index, {}, [](const auto& cell) { return cell->dataIndex; });
        if (place != active.end() && (*place)->dataIndex == index) continue;
        // Kept as a number, since an iterator would not survive a change of `active` during the
        // source's call.
        const auto offset = place - active.begin();
        const Ref<CellView> cell = source->GetCellView(index);
        cell->dataIndex = index;
        Place(*cell);
        active.insert(active.begin() + offset, cell);
    }
}

void ListView::Place(CellView& cell) const {
    const Row& row = rows[cell.dataIndex];
    const float middle = row.start + row.length / 2;
    cell.object->SetAnchors(content->Anchors());
    cell.object->SetPivot(Vec2(0.5f));
    cell.object->SetSizeDelta(horizontal ? Vec2(row.length, 0) : Vec2(0, row.length));
    // A vertical list hangs from the top of its content, so positions run downwards: a row at 100
    // with length 50 is centred at -125.
    cell.object->SetAnchoredPosition(horizontal ? Vec2(middle, 0) : Vec2(0, -middle));
}

void ListView::Recycle(Ref<CellView> cell) {
    // Raised while the cell still has its dataIndex and before it is hidden, so that listeners can
    // tell which row it showed.
    cellWillRecycle.Raise(cell);
    cell->object->Hide();
    cell->dataIndex = -1;
    spare.push_back(cell);
}

}  // namespace engine
