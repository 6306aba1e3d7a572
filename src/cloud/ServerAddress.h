// Where a shared server is.
#pragma once

#include <string>

namespace cloud {

class ServerAddress {
public:
    // Throws std::invalid_argument unless it is an HTTPS address, or a plain HTTP one of this machine.
    explicit ServerAddress(const std::string& url);

    // Without a slash at its end.
    const std::string& Base() const { return base; }
    bool IsLoopback() const { return loopback; }

private:
    std::string base;
    bool loopback = false;
};

// Whether this machine has a link, with an address, to anything but itself.
bool HasNetwork();

}  // namespace cloud
