// The log of what players do: one JSON object a line, in a few files of bounded size.
#pragma once

#include <filesystem>
#include <mutex>

#include "backend/Clock.h"
#include "backend/Json.h"
#include "backend/accounts/Caller.h"
#include "backend/accounts/Limits.h"

namespace backend {

class Analytics {
public:
    Analytics(std::filesystem::path folder, const Clock& clock) : folder(std::move(folder)), clock(clock) {}

    void Record(const Caller& caller, const std::string& origin, const Json& events);

private:
    std::filesystem::path FileOfAge(int age) const;
    void Append(const std::string& lines);

    const std::filesystem::path folder;
    const Clock& clock;
    RateLimit byOrigin{600, minute};
    RateLimit byAccount{60, minute};
    std::mutex mutex;
};

}  // namespace backend
