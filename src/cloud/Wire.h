// The little JSON that the clients themselves write and read.
#pragma once

#include <cstdint>
#include <string>

#include "cloud/Transport.h"

namespace cloud {

// As a JSON string.
std::string Quote(const std::string& text);
// A text member of a successful answer; empty when there is none.
std::string TextOf(const Response& response, const char* key);
// A whole number of a successful answer; 0 when there is none.
std::int64_t NumberOf(const Response& response, const char* key);

}  // namespace cloud
