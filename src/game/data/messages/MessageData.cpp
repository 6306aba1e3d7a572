/*
 * Reads and writes the inbox's mails and notices, checking each message apart when a list is read.
 * The list tries every element on a throwaway record first, blanks those that throw, and only then
 * hands the rest to the base list. A notice's texts go to the localization table as a side effect
 * of reading it.
 */
#include "game/data/messages/MessageData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/app/text/LocalizationManager.h"

namespace game {

namespace {

void ListNoticeText(Fields& field, const char* key, const std::string& id, std::map<std::string, std::string>& texts) {
    field(key, texts);
    if (!field.IsReading()) return;
    // This check applies to reading only, and stops the notice before any text of this key is
    // registered.
    if (!field.HoldsObject(key)) Fields::Fail(key, "is not an object");
    for (const auto& [code, text] : texts) {
        // An entry named "key" is no language code, so it must be passed over before the check
        // below would reject the notice.
        if (code == "key") continue;
        if (!engine::ParseEnum<Language>(code)) Fields::Fail(code, "is not a language");
        LocalizationManager::AddLocalizeText(code, fmt::format("{}_{}", key, id), text);
    }
}

}  // namespace

void MessageNetworkData::ListHeading(Fields& field) {
    field("Id", Id);
    field("StartDate", StartDate);
    field("EndDate", EndDate);
}

void MailNetworkData::List(Fields& field) {
    ListHeading(field);
    field("IconType", IconType);
    if (!field.IsReading() || IconType == IconType::Item) field.Optional("ProductId", ProductId);
    field("Amount", Amount);
    // The database keeps no empty object, so a mail without texts comes back without these keys.
    field.Optional("JSONTitle", DictionaryTitle);
    field.Optional("JSONBody", DictionaryBody);
}

void NoticeNetworkData::List(Fields& field) {
    ListHeading(field);
    // The heading must be listed first: the text keys are built from Id, so a notice "n1"
    // registers "JSONTitle_n1".
    ListNoticeText(field, "JSONTitle", Id, DictionaryTitle);
    ListNoticeText(field, "JSONBody", Id, DictionaryBody);
}

template <class T>
void MessageList<T>::ReadFrom(const Json& json) {
    Json readable = json;
    if (readable.is_structured()) {
        // A null is skipped as a gap, whether the list came as an array or keyed by position.
        for (auto& [position, element] : readable.items()) {
            try {
                if (!element.is_null()) T().ReadFrom(element);
            } catch (const std::exception& error) {
                engine::Log::Error("{}:{}/{} is left out: {}", this->DBRefName, this->DataURL, position, error.what());
                // Nulling the element instead of erasing it keeps the other positions unchanged
                // and the loop's iterators valid.
                element = nullptr;
            }
        }
    }
    NetworkDataList<T>::ReadFrom(readable);
}

template class MessageList<MailNetworkData>;
template class MessageList<NoticeNetworkData>;

void MessageData::List(Fields& field) {
    field.Optional("Mail", Mail);
    field.Optional("Notice", Notice);
}

}  // namespace game
