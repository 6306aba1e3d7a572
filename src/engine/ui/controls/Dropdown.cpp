/*
 * Shows the selected option in a caption and builds a list from templates when clicked. Each row,
 * and the cover behind them, carries a DropdownRow that closes the list and, if it has an index,
 * passes it to SetValue. Whatever changes the value goes through ShowSelected, which also brings
 * it into range.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/content/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float ListGap = 6;

void ShowOption(const Object& row, const Dropdown::Option& option) {
    row.Find("label")->Get<Text>()->text = option.text;
    const Ref<Image> icon = row.Find("icon")->Get<Image>();
    icon->sprite = option.sprite;
    icon->enabled = static_cast<bool>(option.sprite);
}

}  // namespace

// A row of an open list, or with no index the cover behind it.
class DropdownRow : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        dropdown->Close();
        if (index) dropdown->SetValue(*index);
    }

    Ref<Dropdown> dropdown;
    std::optional<int> index;
};

REGISTER_COMPONENT(Dropdown);

// Data gives only the text; sprites come in through SetOptions.
static void Read(const Data& data, Dropdown::Option& option) {
    option.text = data.Text();
}

void Dropdown::Bind(Binder& bind) {
    bind.Field("options", options);
    bind.Field("value", value);
    bind.Field("changed", changed);
    bind.Field("caption", caption);
    bind.Required("listTemplate", listTemplate);
    bind.Required("rowTemplate", rowTemplate);
}

void Dropdown::SetOptions(std::vector<Option> newOptions) {
    // The rows of an open list hold indices into the old options.
    Close();
    options = std::move(newOptions);
    value = 0;
    ShowSelected();
}

void Dropdown::SetValue(int index) {
    const int before = std::exchange(value, index);
    ShowSelected();
    // Compared after ShowSelected has clamped: with three options and the last selected,
    // SetValue(9) ends at 2 again and calls nothing.
    if (value != before) changed.Invoke();
}

void Dropdown::ShowSelected() {
    // With no options the upper bound is -1, and the outer max brings the value back to 0.
    value = std::max(0, std::min<int>(value, std::ssize(options) - 1));
    ShowOption(*caption, options.empty() ? Option() : Selected());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!list && !options.empty()) Open();
}

void Dropdown::Open() {
    list = listTemplate.Instantiate(object);
    list->Add<DropdownRow>()->dropdown = this;
    const Ref<ScrollView> view = list->GetInChildren<ScrollView>();
    for (int i = 0; i < std::ssize(options); ++i) {
        const Ref<Object> row = rowTemplate.Instantiate(view->content);
        row->SetSize({object->Size().x, row->Size().y});
        row->Find("mark")->SetActive(i == value);
        ShowOption(*row, options[i]);
        const Ref<DropdownRow> choice = row->Add<DropdownRow>();
        choice->dropdown = this;
        choice->index = i;
    }
    // The content's size is read just below, so the layout can't wait.
    Layout::Rebuild(list);

    // It opens towards the side of the window that has more room.
    const float length = view->content->Size().y;
    const Ref<Object> sheet = view->object->Parent();
    // What the sheet needs around the view. With a frame of 20 and a sheet of 400, content of 200
    // makes it 220 high, and content of 900 leaves it at 400.
    const float frame = sheet->Size().y - view->object->Size().y;
    const float height = std::min(sheet->Size().y, length + frame);
    const float side = object->Position().y < 0 ? 1 : -1;
    sheet->SetSize({object->Size().x, height});
    sheet->SetAnchoredPosition({0, side * ((object->Size().y + height) / 2 + ListGap)});
    // Brings the middle of the selected row to the middle of the sheet, taking rows as equally
    // high: ten rows over 900 with value 4 and height 400 give 405 - 200 = 205.
    view->SetScrollPosition(length * (value + 0.5f) / options.size() - height / 2);
}

void Dropdown::Close() {
    if (list) list->Destroy();
}

}  // namespace engine
