// The pending true or false of a piece of network work. Copies share one result, which arrives on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cloud {

class Task {
public:
    // Pending until Complete is called.
    Task() : state(std::make_shared<State>()) {}
    static Task Completed(bool result);

    bool IsCompleted() const { return state->result.has_value(); }
    // False while pending.
    bool Result() const { return state->result.value_or(false); }

    // Only the first call counts.
    void Complete(bool result) const;
    // Runs `next` on completion, or at once if that has happened. It has no owner: capture a Ref, not `this`.
    void Then(std::function<void(bool result)> next) const;

private:
    struct State {
        std::optional<bool> result;
        std::vector<std::function<void(bool)>> continuations;
    };
    std::shared_ptr<State> state;
};

}  // namespace cloud
