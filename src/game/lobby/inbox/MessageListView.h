// What the inbox and the notice board share: a list with a row for each unread message, and a note for when none is
// left.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class ScrollView;
}

namespace game {

class MessageListView : public UIView {
public:
    void Bind(Binder& bind) override;
    void EnableCanvas() override;

    // A row hides itself once its message is read, and then calls this.
    void CheckNoMsg();

protected:
    // Replaces the rows. `Row` is the component at the top of the row's template.
    template <class Row, class Messages>
    void UpdateLocalContent(const Messages& messages) {
        rows->DestroyChildren();
        for (const auto& message : messages) {
            if (!message->Read) rowTemplate.Instantiate<Row>(rows)->Init(message);
        }
        CheckNoMsg();
    }

private:
    Ref<ScrollView> list;
    Ref<Object> rows;
    Template rowTemplate;
    Ref<Object> textPNoMsg;
};

}  // namespace game
