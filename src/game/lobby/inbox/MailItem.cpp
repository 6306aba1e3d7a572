/*
 * Fills one inbox row from a mail and handles its button. Init stores the mail and its wording,
 * then lets ShowGift decide whether the mail carries an item; the button's label and Claim both
 * depend on that decision. Claim either sends the item through the purchase manager, with the read
 * mark as its callback, or marks the mail read at once.
 */
#include "game/lobby/inbox/MailItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/messages/MessageData.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/inbox/MessageListView.h"

namespace game {
namespace {

// Caps only the figure on the row: a mail with 400 days left shows 365.
constexpr long mostDaysShown = 365;

// In the player's language, or else in English.
std::string Wording(const std::map<std::string, std::string>& texts) {
    auto found = texts.find(std::string(EnumName(LocalizationManager::CurrentLanguage())));
    if (found == texts.end()) found = texts.find("en");
    // A mail with neither wording gives an empty text instead of failing.
    return found == texts.end() ? "" : found->second;
}

}  // namespace

REGISTER_COMPONENT(MailItem);

void MailItem::Kind::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("smallIcon", smallIcon);
    bind.Field("gives", gives);
}

void MailItem::Bind(Binder& bind) {
    bind.Required("kinds", kinds);
    bind.Field("ImageBackground", ImageBackground);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("ImageSmallIcon", ImageSmallIcon);
    bind.Field("targetTransformItemImage", targetTransformItemImage);
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextBody", TextBody);
    bind.Field("TextPLeftTime", TextPLeftTime);
    bind.Field("TextPAmount", TextPAmount);
    bind.Field("TextPButton", TextPButton);
    bind.Action("Claim", &MailItem::Claim);
}

void MailItem::Init(std::shared_ptr<MailNetworkData> value) {
    mail = std::move(value);
    ImageBackground->enabled = object->SiblingIndex() % 2 == 0;
    TextTitle->text = Wording(mail->DictionaryTitle);
    TextBody->text = Wording(mail->DictionaryBody);
    ShowGift();
    ShowTimeLeft();
    // Must follow ShowGift, which sets item.
    TextPButton->text = Localize(item ? "CLAIM_Take" : "INBOX_Dismiss");
}

void MailItem::ShowGift() {
    // An Item mail whose product is not found goes on to the kinds table, as other mails do.
    const SOItem* product = mail->IconType == IconType::Item ? SOItem::Find(mail->ProductId) : nullptr;
    if (product) {
        item = product->AsGift();
        product->GetItemImage().Instantiate(targetTransformItemImage);
        ImageIcon->enabled = false;
        TextPAmount->text = "x1";
    } else if (kinds.contains(mail->IconType)) {
        const Kind& kind = kinds.at(mail->IconType);
        ImageIcon->sprite = kind.icon;
        ImageSmallIcon->sprite = kind.smallIcon;
        // With an amount of zero or less no item is made, so the mail can only be dismissed.
        if (kind.gives && mail->Amount > 0) {
            item = SOItem::Resource(*kind.gives, mail->Amount);
            TextPAmount->text = std::to_string(mail->Amount);
        }
    } else {
        Log::Error("존재하지 않는 타입 : {}", EnumName(mail->IconType));
    }
    ImageSmallIcon->object->SetActive(item && !product);
}

void MailItem::ShowTimeLeft() {
    using namespace std::chrono;
    const DateTime now = Util::GetCurrentDateTime();
    // An end date that cannot be parsed counts as now, so no time is left and no branch below
    // writes the text.
    const TimeSpan left = Util::ParseDate(mail->EndDate).value_or(now) - now;
    // Units round down: 47 hours show as 1 day, 90 minutes as 1 hour.
    if (left >= days(1)) {
        TextPLeftTime->text = Localize("INBOX_DaysLeft", std::min<long>(floor<days>(left).count(), mostDaysShown));
    } else if (left >= hours(1)) {
        TextPLeftTime->text = Localize("INBOX_HoursLeft", floor<hours>(left).count());
    } else if (left >= minutes(1)) {
        TextPLeftTime->text = Localize("INBOX_MinutesLeft", floor<minutes>(left).count());
    }
}

void MailItem::Claim() {
    // The shared pointer keeps the mail alive, so it can be marked read even if the row is gone
    // when the callback runs.
    const Callback markRead = [row = object, mail = mail] {
        UserDataManager::instance->ReadMessageData(*mail);
        if (!row) return;
        row->Hide();
        row->GetInParents<MessageListView>()->CheckNoMsg();
    };
    item ? IAPManager::instance->TryPurchase(*item, markRead) : markRead();
}

}  // namespace game
