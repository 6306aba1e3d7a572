// Feeds the shop's list. Each of its rows is a section, made from a template of its own.
#pragma once

#include "engine/ui/controls/ListView.h"
#include "game/Prelude.h"

namespace game {

// A row of the shop's list.
struct CellViewShopData {
    void Bind(Binder& bind);

    Template cell;
    float width = 0;
};

class ShopScrollRect : public Component, public ListSource {
public:
    void Bind(Binder& bind) override;

    // Reloads the list where it stands.
    void Init();
    // Redraws the cells in sight.
    void Refresh();
    // To one of UiViewShop's sections; any other number is ignored.
    void JumpTo(int index);
    void CenterOn(const Object& target);
    int RowInTheMiddle() const;

    int GetNumberOfCells() override { return static_cast<int>(data.size()); }
    float GetCellViewSize(int dataIndex) override { return data[dataIndex].width; }
    Ref<CellView> GetCellView(int dataIndex) override;

private:
    void OnCreated() override { scroller->SetSource(this); }

    std::vector<CellViewShopData> data;
    Ref<ListView> scroller;
};

}  // namespace game
