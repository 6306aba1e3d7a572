// An Animator's state machine: its parameters, where it is in which clip, and which events are still to come.
#pragma once

#include "engine/animation/Pose.h"
#include "engine/content/Actions.h"

namespace engine {

class Playback {
public:
    // Finds the nodes and actions that the clips name. Throws ContentError.
    Playback(std::shared_ptr<const Controller> controller, Object& root, const bool& enabled);

    const Controller& Clips() const { return *controller; }
    const Clip* Current() const { return clip; }

    // `first` is the state to return to on every reset, `offset` seconds into it.
    void StartWith(const Clip* first, float offset);
    void Enter(const Clip* state);
    void Advance(float seconds);
    void Show();
    void Reset();

    void Set(std::string_view name, float value, bool isTrigger);
    float Get(std::string_view name, float fallback) const;

private:
    struct Parameter {
        std::string name;
        float value;
        bool isTrigger;
    };

    bool IsRunning() const { return enabled && root.IsShown(); }
    bool IsLatched(const Transition::Condition& condition) const;
    bool Holds(const Transition& transition) const;
    void TakeTransition();
    // Runs up to that time of the clip, and answers whether the seconds sufficed.
    bool RunTo(float goal, float& seconds);
    void Rewind();

    std::shared_ptr<const Controller> controller;
    Object& root;
    const bool& enabled;
    Pose pose;
    // For each clip, for each of its events.
    std::vector<std::vector<Actions>> actions;
    std::vector<Parameter> parameters;
    const Clip* firstClip = nullptr;
    float firstOffset = 0;

    const Clip* clip = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    float fadeLeft = 0;
    // The last pose of a finished clip is written, so others may now have the nodes.
    bool settled = false;
};

}  // namespace engine
