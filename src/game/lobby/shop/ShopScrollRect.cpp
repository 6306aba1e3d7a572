/*
 * Supplies the list with a cell for each bound section and turns section numbers, objects and
 * positions into scrolling. The index of an entry in data is also the list's row number, so the
 * order of the bound sections is their order on the screen. Init reloads the rows, while Refresh
 * leaves them in place and only updates the active cells.
 */
#include "game/lobby/shop/ShopScrollRect.h"

#include "engine/animation/Tween.h"
#include "game/lobby/shop/ShopItemCellView.h"
#include "game/lobby/shop/UiViewShop.h"

namespace game {
namespace {

constexpr float jumpSeconds = 0.5f;
// The row of each section.
constexpr int shopItemIndex[] = {0, 0, 1, 2, 3, 4};

}  // namespace

REGISTER_COMPONENT(ShopScrollRect);

void CellViewShopData::Bind(Binder& bind) {
    bind.Required("cell", cell);
    bind.Required("width", width);
}

void ShopScrollRect::Bind(Binder& bind) {
    bind.Required("sections", data);
    bind.Field("scroller", scroller);
}

void ShopScrollRect::Init() {
    scroller->ReloadData(scroller->ScrollFraction());
}

void ShopScrollRect::Refresh() {
    scroller->RefreshActiveCellViews();
}

void ShopScrollRect::JumpTo(int index) {
    if (index < 0 || index >= std::ssize(shopItemIndex)) return;
    const float offset = index == UiViewShop::Start || index == UiViewShop::Wings ? 1 : 0.5f;
    // Section numbers are not row numbers: sections 0 and 1 both lead to row 0, and section 5
    // leads to row 4.
    scroller->JumpToDataIndex(shopItemIndex[index], {offset, offset, jumpSeconds, Ease::OutQuart});
}

void ShopScrollRect::CenterOn(const Object& target) {
    const float from = scroller->ScrollPosition();
    // Adds the target's distance from the middle of the view to the present position: at 300, a
    // target 120 past the middle gives 420.
    const float to = from + scroller->object->ToLocal(target.Position()).x - scroller->object->LocalRect().Center().x;
    Tween::Value(this, from, to, jumpSeconds, [this](float position) {
        scroller->SetScrollPosition(position);
    }).Ease(Ease::OutCubic);
}

int ShopScrollRect::RowInTheMiddle() const {
    // Starts as the distance from the list's beginning to the middle of the view and loses each
    // row's width in turn. At position 500 in a view 400 wide, with rows of 300, 600 and 200, 700
    // - 300 leaves 400, so row 1 is reached; 400 - 600 is below 0, so the search stops there. The
    // last row is never passed, and an empty list gives 0.
    float ahead = scroller->ScrollPosition() + scroller->object->Size().x / 2;
    int row = 0;
    while (row + 1 < std::ssize(data) && (ahead -= data[row].width) > 0) ++row;
    return row;
}

Ref<CellView> ShopScrollRect::GetCellView(int dataIndex) {
    const auto cell = scroller->GetCellView<ShopItemCellView>(data[dataIndex].cell);
    cell->SetData();
    return cell;
}

}  // namespace game
