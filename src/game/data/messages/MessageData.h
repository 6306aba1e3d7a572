// What the inbox shows: notices, and mails that carry something to claim. Some are shared by all players, and some lie
// in a player's own record.
#pragma once

#include "game/data/record/NetworkDataList.h"

namespace game {

// What a mail carries. The three donations are coins, for the Red, the Blue and the Green region.
enum class IconType {
    Default,
    Info,
    Coin,
    Crystal,
    Donation1,
    Donation2,
    Donation3,
    TutorialEnd,
    Wing,
    SpecialCardReward,
    Item
};

class MessageNetworkData : public NetworkData {
public:
    // By language code.
    std::map<std::string, std::string> DictionaryTitle;
    std::map<std::string, std::string> DictionaryBody;
    std::string Id;
    // It is shown strictly between these two moments of server time.
    std::string StartDate;
    std::string EndDate;
    // Hidden from the inbox. Not stored.
    bool Read = false;

protected:
    void ListHeading(Fields& field);
};

class MailNetworkData : public Record<MailNetworkData, MessageNetworkData> {
public:
    game::IconType IconType = IconType::Default;
    // Of an Item mail.
    std::string ProductId;
    int Amount = 0;

private:
    void List(Fields& field) override;
};

// Reading one also makes its texts known under the keys "JSONTitle_" and "JSONBody_" followed by its id.
class NoticeNetworkData : public Record<NoticeNetworkData, MessageNetworkData> {
private:
    void List(Fields& field) override;
};

// A message that cannot be read is logged and left out, so that one bad mail hides neither the others nor the record
// that holds it.
template <class T>
class MessageList : public NetworkDataList<T> {
public:
    void ReadFrom(const Json& json) override;
};

class MessageData : public Record<MessageData> {
public:
    MessageList<MailNetworkData> Mail;
    MessageList<NoticeNetworkData> Notice;

private:
    void List(Fields& field) override;
};

}  // namespace game
