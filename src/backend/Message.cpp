/*
 * Looks up request headers and builds error answers.
 */
#include "backend/Message.h"

#include "backend/Json.h"
#include "backend/Text.h"

namespace backend {

std::string_view Request::Header(std::string_view name) const {
    std::string_view found;
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && LowerCase(key) == LowerCase(name)) found = value;
    }
    return found;
}

Response Response::Error(int status, std::string_view what) {
    // Bytes that are not UTF-8 are replaced, since dump would otherwise throw on them.
    return {status, Json{{"error", what}}.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace backend
