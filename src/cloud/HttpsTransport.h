// The way to a shared server.
#pragma once

#include "cloud/Transport.h"

namespace cloud {

// The server's certificate is checked against `caFile`, or the system's authorities when that is empty. Throws
// std::invalid_argument for a malformed URL, and for plain HTTP to anything but this machine.
std::unique_ptr<Transport> MakeHttpsTransport(const std::string& url, const std::string& caFile = {});

}  // namespace cloud
