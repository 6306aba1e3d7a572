/*
 * Rebuilds the rows through the derived view's UpdateContent whenever the list opens, and starts
 * it from the top.
 */
#include "game/lobby/inbox/MessageListView.h"

#include "engine/ui/controls/ScrollView.h"

namespace game {

void MessageListView::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("list", list);
    bind.Field("rows", rows);
    bind.Required("rowTemplate", rowTemplate);
    bind.Field("textPNoMsg", textPNoMsg);
}

void MessageListView::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
    list->SetScrollPosition(0);
}

void MessageListView::CheckNoMsg() {
    // With no rows at all the test also holds, so the note shows.
    textPNoMsg->SetActive(std::ranges::none_of(rows->Children(), [](const auto& row) { return row->IsActive(); }));
}

}  // namespace game
