/*
 * Loads the links table and builds the mailto URL for support, whose subject and body are
 * percent-encoded so that their spaces, brackets and line breaks survive inside a URL.
 */
#include "game/lobby/settings/Links.h"

#include <cctype>

#include "engine/content/Content.h"
#include "engine/device/Device.h"
#include "game/data/UserDataManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {
namespace {

// A space becomes %20, since mail programs show a plus as it stands.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Bytes from 0x80 up are ruled out before isalnum, whose answer for them depends on the
        // locale. A character of several bytes is thus escaped byte by byte: é in UTF-8 becomes
        // %C3%A9.
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

Links Links::Load() {
    return Content::Load("tables/links").As<Links>();
}

void Links::Bind(Binder& bind) {
    bind.Field("supportAddress", supportAddress);
    bind.Field("webAddress", webAddress);
    bind.Field("storeId", storeId);
}

std::string Links::SupportMailUrl() const {
    const std::string body = fmt::format(
        "Please fill in here.\n\n\n________\n\nDevice Model : {}\n\nDevice OS : {}\n\nGame Version : {}\n\n"
        "Player ID : {}\n\nuuid : {}\n\n________",
        Device::Model(), Device::OperatingSystem(), LocalDataBase::Version, UserDataManager::AuthUID, Device::Id());
    // Only the subject and body are escaped; the address goes in as the table has it.
    return fmt::format("mailto:{}?subject={}&body={}", supportAddress, Escape("[Quarnel] Inquiry Mail"), Escape(body));
}

}  // namespace game
