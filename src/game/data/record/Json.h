// JSON by name only. A file that looks inside one includes <nlohmann/json.hpp> itself; few need to, as records list
// their fields (see Fields.h).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

using Json = nlohmann::ordered_json;

}  // namespace game
