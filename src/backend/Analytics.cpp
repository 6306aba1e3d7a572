#include "backend/Analytics.h"

#include <fmt/format.h>

#include <fstream>

#include "backend/Refusal.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

constexpr std::size_t maxEvents = 1000;
constexpr std::uintmax_t maxFileBytes = 8 << 20;
constexpr int oldFilesKept = 3;

}  // namespace

void Analytics::Record(const Caller& caller, const std::string& origin, const Json& events) {
    const Millis now = clock();
    if (!origin.empty()) {
        byOrigin.Spend(origin, now);
        byAccount.Spend(caller.uid, now);
    }
    if (!events.is_array() || events.size() > maxEvents) {
        throw Refusal(Status::Malformed, fmt::format("expected an array of at most {} events", maxEvents));
    }
    std::string lines;
    for (const Json& event : events) {
        Json line{{"time", now}, {"uid", caller.uid}};
        line["name"] = TextField(event, "name", 1, 128);
        if (event.contains("params")) line["params"] = event["params"];
        lines += line.dump() + '\n';
    }
    Append(lines);
}

std::filesystem::path Analytics::FileOfAge(int age) const {
    return folder / (age == 0 ? "analytics.jsonl" : fmt::format("analytics.{}.jsonl", age));
}

void Analytics::Append(const std::string& lines) {
    const std::lock_guard lock(mutex);
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(FileOfAge(0), error);
    if (error) size = 0;
    if (size >= maxFileBytes) {
        for (int age = oldFilesKept; age > 0; --age) std::filesystem::rename(FileOfAge(age - 1), FileOfAge(age), error);
        if (!error) size = 0;
    }

    std::ofstream file(FileOfAge(0), std::ios::app | std::ios::binary);
    if (size == 0) {
        using std::filesystem::perms;
        std::filesystem::permissions(FileOfAge(0), perms::owner_read | perms::owner_write, error);
    }
    file << lines;
    file.close();
    if (file) return;
    // Half a line would spoil the next one too.
    std::filesystem::resize_file(FileOfAge(0), size, error);
    throw StoreUnavailable("cannot write " + FileOfAge(0).string());
}

}  // namespace backend
