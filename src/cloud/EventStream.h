// The form in which a server sends a watch's values: server-sent events.
#pragma once

#include <string>
#include <vector>

namespace cloud {

// Removes the whole events from the front of what has been received, and answers with their data.
std::vector<std::string> TakeEvents(std::string& received);

}  // namespace cloud
