// An Animator's hold on its nodes: it writes what a clip says over how each node rests, cross-fades from what it wrote
// last, and hands back whatever the clip leaves alone.
#pragma once

#include "engine/animation/Controller.h"
#include "engine/core/Visual.h"

namespace engine {

class Pose {
public:
    // Finds the controller's nodes below `root`. Throws ContentError.
    Pose(const Controller& controller, Object& root);

    // Remembers the present pose as the one to fade from.
    void BeginFade();
    // `blend` runs from 0, the remembered pose, to 1.
    void Show(const Clip& clip, float time, float blend);
    void Restore();

private:
    struct Joint {
        // What a clip says to leave the node at rest.
        Vec4 Neutral() const;
        Vec4 Get() const;
        void Set(Vec4 state) const;
        void Hold();
        void Write(Vec4 newValue);
        void Release();

        Property property;
        // Empty for an optional node that is not there.
        Ref<Object> node;
        Ref<Visual> visual;
        bool held = false;
        bool keyed = false;
        // The node's own state: before the clips, and as last written.
        Vec4 rest{0}, written{0};
        // In a clip's terms: now, when the fade began, and as the clip being shown wants it.
        Vec4 value{0}, faded{0}, wanted{0};
    };

    std::vector<Joint> joints;
};

}  // namespace engine
