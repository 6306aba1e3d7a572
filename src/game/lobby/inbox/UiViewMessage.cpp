/*
 * Lists the unread mails as MailItem rows, and refreshes the home screen's badges when it closes,
 * since mails may have been read meanwhile.
 */
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"
#include "game/lobby/inbox/MailItem.h"
#include "game/lobby/inbox/MessageListView.h"

namespace game {

// The inbox: the mails whose gifts have not been taken.
class UiViewMessage : public Singleton<UiViewMessage, MessageListView> {
public:
    void UpdateContent() override {
        // Runs before the rows are built, so they show MailList as this check leaves it.
        DBUniqueStatic::instance->CheckMessageData();
        UpdateLocalContent<MailItem>(LocalDataBase::instance->MailList);
    }

    void DisableCanvas() override {
        UIView::DisableCanvas();
        ButtonNoticeManager::RefreshButtonNotice();
    }
};

REGISTER_COMPONENT(UiViewMessage);

}  // namespace game
