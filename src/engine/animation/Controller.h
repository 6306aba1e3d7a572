// A set of clips and the transitions between them, shared by every Animator that names the same file.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/Clip.h"

namespace engine {

struct Transition {
    struct Condition {
        std::string parameter;
        // Without one, the parameter is tested for being set or true.
        std::optional<float> value;
        bool wanted;
    };

    // Empty for any state.
    std::vector<const Clip*> from;
    const Clip* to;
    std::vector<Condition> conditions;
};

class Controller {
public:
    // From a file's path, read once, or from a map. Throws ContentError.
    static std::shared_ptr<const Controller> From(const Data& source);
    explicit Controller(const Data& data);
    Controller(const Controller&) = delete;

    const Clip* Find(std::string_view name) const;
    // Fails at the name's place when there is no such clip.
    const Clip* Need(const Data& name) const;

    std::vector<Clip> clips;
    std::vector<Channel> channels;
    std::vector<Transition> transitions;
    std::vector<std::string> optionalNodes;
    const Clip* start = nullptr;

private:
    Transition ReadTransition(const Data& data) const;
};

}  // namespace engine
