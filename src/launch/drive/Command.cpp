/*
 * Keeps the driver's commands and the parts of its `screen` answer in tables from name to
 * function. Objects at namespace scope fill them as they are constructed, and Named, Of and All
 * read them later.
 */
#include "launch/drive/Command.h"

#include <ranges>

namespace launch {
namespace {

template <class Entry>
std::map<std::string, Entry>& Registered() {
    // Made at the first call, so the table is there whichever source file registers first.
    static std::map<std::string, Entry> entries;
    return entries;
}

}  // namespace

Command::Command(std::string name, Handler handler) {
    Registered<Handler>()[std::move(name)] = handler;
}

Command::Handler Command::Named(const std::string& name) {
    const auto& commands = Registered<Handler>();
    if (commands.contains(name)) return commands.at(name);
    throw CommandError("unknown command '{}'; there are: {}", name, fmt::join(commands | std::views::keys, ", "));
}

ScreenPart::ScreenPart(std::string key, Describe describe) {
    Registered<Describe>()[std::move(key)] = describe;
}

Json ScreenPart::Of(const std::string& key) {
    const auto& parts = Registered<Describe>();
    return parts.contains(key) ? parts.at(key)() : Json();
}

Json ScreenPart::All() {
    Json screen;
    for (const auto& [key, describe] : Registered<Describe>()) screen[key] = describe();
    return screen;
}

}  // namespace launch
