/*
 * Keeps the routines that a component has started and passes its delayed calls to the Scheduler
 * under the component as owner. The unnamed forms use an empty name, so they share one name among
 * themselves.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Scheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

std::string Component::TypeName() const {
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = spelled.get();
    // "engine::Shop" gives "Shop". Without a colon, rfind answers npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

void Component::StartRoutine(Routine routine) {
    StartRoutine({}, std::move(routine));
}

void Component::StartRoutine(std::string name, Routine routine) {
    // A routine started while hidden is dropped, not kept for later.
    if (!object->IsShown()) return;
    std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
    routines.push_back(std::make_shared<RoutineRun>(this, std::move(name), std::move(routine)));
    Scheduler::Start(routines.back());
}

void Component::StopRoutine(std::string_view name) {
    for (const auto& run : routines) {
        if (run->name == name) run->Stop();
    }
}

void Component::StopAllRoutines() {
    // The list is emptied before anything is stopped, so the loop runs over a list that no longer
    // belongs to the component.
    for (const auto& run : std::exchange(routines, {})) run->Stop();
}

void Component::CallLater(float delay, std::function<void()> call, Timebase base) {
    CallLater({}, delay, std::move(call), base);
}

void Component::CallLater(std::string name, float delay, std::function<void()> call, Timebase base) {
    Scheduler::Schedule(this, std::move(name), delay, base, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    Scheduler::Cancel(this, name);
}

}  // namespace engine
