/*
 * Shows the unread announcements as rows of the shared message list. UpdateContent hands the
 * notices to the base class, which makes a NoticeItem for each unread one; a row's action then
 * hides it, marks its notice read and lets the list decide whether to show its empty note.
 */
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/messages/MessageData.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/inbox/MessageListView.h"

namespace game {

// One announcement, which the player can put away for good.
class NoticeItem : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("TextTitle", TextTitle);
        bind.Field("TextBody", TextBody);
        bind.Action("MarkRead", &NoticeItem::MarkRead);
    }

    void Init(std::shared_ptr<NoticeNetworkData> value) {
        notice = std::move(value);
        // The notice supplies only its id: an id of "7" looks up "JSONTitle_7" and "JSONBody_7".
        TextTitle->text = Localize("JSONTitle_" + notice->Id);
        TextBody->text = Localize("JSONBody_" + notice->Id);
    }

private:
    void MarkRead() {
        // Must precede CheckNoMsg, which looks at the rows that are still active.
        object->Hide();
        UserDataManager::instance->ReadMessageData(*notice);
        object->GetInParents<MessageListView>()->CheckNoMsg();
    }

    Ref<Text> TextTitle;
    Ref<Text> TextBody;
    std::shared_ptr<NoticeNetworkData> notice;
};

// The notice board.
class UiPopupNotice : public MessageListView {
public:
    void UpdateContent() override { UpdateLocalContent<NoticeItem>(LocalDataBase::instance->NoticeList); }
};

REGISTER_COMPONENT(NoticeItem);
REGISTER_COMPONENT(UiPopupNotice);

}  // namespace game
