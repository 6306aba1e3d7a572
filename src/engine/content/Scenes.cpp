/*
 * Queues requests for scenes and serves them one at a time, in order, from a hook on the Scenes
 * phase. A background request first spends its steps raising the progress that its caller watches,
 * then enters the scene just as a direct one does. World end drops whatever still waits.
 */
#include "engine/content/Scenes.h"

#include <deque>

#include "engine/content/Assembly.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Long enough for a progress bar to be seen moving.
constexpr int BackgroundSteps = 12;

struct Request {
    std::string name;
    int stepsLeft;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

std::deque<Request> requests;

void Enter(const std::string& name) {
    // Reading and assembling come before the replacement, so a scene file that throws leaves the
    // old scene standing.
    Assembly scene(Blueprint::Load("scenes/" + name), Lifecycle::Root());
    scene.Top()->name = name;
    Lifecycle::ReplaceScene(scene.Top());
    Scenes::changed.Raise();
    scene.Create();
    Lifecycle::RunFirstFrames();
}

void Advance() {
    if (requests.empty()) return;
    // With 12 steps, progress goes from 0.075 to 0.9, and the thirteenth call enters the scene.
    if (Request& next = requests.front(); next.stepsLeft-- > 0) {
        next.load->progress = 0.9f * static_cast<float>(BackgroundSteps - next.stepsLeft) / BackgroundSteps;
        return;
    }
    const Request request = std::move(requests.front());
    requests.pop_front();
    // The load is marked done even when entering throws, so nobody waits forever.
    Guard([&] { Enter(request.name); });
    *request.load = {1, true};
}

const PhaseHook advance(Phase::Scenes, Advance);
const PhaseHook forget(Phase::WorldEnd, [] { requests.clear(); });

}  // namespace

void Scenes::Load(std::string name) {
    requests.push_back({std::move(name), 0});
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(std::string name) {
    requests.push_back({std::move(name), BackgroundSteps});
    return requests.back().load;
}

const std::string& Scenes::Current() {
    return Lifecycle::SceneRoot()->name;
}

bool Scenes::IsLoading() {
    return !requests.empty();
}

}  // namespace engine
