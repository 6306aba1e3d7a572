/*
 * Cuts the finished server-sent events out of the text received so far, gathering `data:` lines
 * until a blank line closes the event.
 */
#include "cloud/EventStream.h"

#include <utility>

namespace cloud {

std::vector<std::string> TakeEvents(std::string& received) {
    std::vector<std::string> events;
    std::string data;
    size_t taken = 0;
    for (size_t start = 0, end; (end = received.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string_view line(received.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with("data:")) {
            data += line.substr(line.starts_with("data: ") ? 6 : 5);
        } else if (line.empty()) {
            if (!data.empty()) events.push_back(std::exchange(data, {}));
            // An event still without its blank line stays in the buffer and is read again from its
            // start next time.
            taken = end + 1;
        }
    }
    received.erase(0, taken);
    return events;
}

}  // namespace cloud
