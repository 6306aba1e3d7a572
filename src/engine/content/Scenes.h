// Changes of scene. A scene is the file content/scenes/NAME.yaml; it replaces the old one at the end of a step, and
// only persistent objects stay.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct SceneLoad {
    // From 0 to 0.9 while loading, then 1.
    float progress = 0;
    // True once the new scene's components have had their first frame, or it proved broken and the old one stays.
    bool isDone = false;
};

class Scenes {
public:
    // At the end of this step. A load asked for during another waits for it.
    static void Load(std::string name);
    // Over the next few steps, while the old scene goes on.
    static std::shared_ptr<const SceneLoad> LoadInBackground(std::string name);

    static const std::string& Current();
    static bool IsLoading();

    // The old scene is gone and the new one is about to be created.
    static inline Event<> changed;
};

}  // namespace engine
