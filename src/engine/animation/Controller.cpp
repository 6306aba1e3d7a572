/*
 * Builds a Controller from a map or a named YAML file. Includes are merged first, then each clip
 * is completed from the clips it is like, and last the names in `next`, `to`, `from` and `start`
 * are looked up in the finished list. Transitions and `start` hold plain pointers into that list,
 * so it has to be full before the first pointer is taken and must not grow afterwards. Controllers
 * read by path are kept in a cache until the WorldEnd phase.
 */
#include "engine/animation/Controller.h"

#include "engine/content/Content.h"
#include "engine/content/Read.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Deeper than this, an `include` or a `like` must be going round in a circle.
constexpr int MaxDepth = 16;

std::map<std::string, std::shared_ptr<const Controller>> loaded;

const PhaseHook forget(Phase::WorldEnd, [] { loaded.clear(); });

const Data& LoadFile(const Data& path) {
    if (!Content::Exists(path.Text() + ".yaml")) path.Fail(fmt::format("no clips named '{}'", path.Text()));
    return Content::Load(path.Text());
}

// Clips are overlaid one by one, and lists are joined with the including file's items first.
Data WithIncludes(const Data& data, int depth = 0) {
    const Data& include = data["include"];
    if (!include) return data;
    if (depth > MaxDepth) include.Fail("these clips include themselves");
    const Data base = WithIncludes(LoadFile(include), depth + 1);
    return Overlay(base, data, [](std::string_view key, const Data& old, const Data& value) {
        if (key == "clips")
            return Overlay(old, value, [](std::string_view, const Data& a, const Data& b) { return Overlay(a, b); });
        if (key != "transitions" && key != "optional") return value;
        // The including file's transitions land ahead of the included ones. Playback takes the
        // first transition that holds, so they win.
        std::vector<Data> items = value.OneOrMany();
        std::ranges::copy(old.OneOrMany(), std::back_inserter(items));
        return value.WithItems(std::move(items));
    });
}

// Goes to the far end of the `like` chain first and overlays on the way back. If a is like b and b
// is like c, then c is laid down first, b over it and a on top.
Data WithLikeness(const Data& clip, const Data& clips, int depth = 0) {
    const Data& like = clip["like"];
    if (!like) return clip;
    if (depth > MaxDepth) like.Fail("this clip is like itself");
    if (!clips[like.Text()]) like.Fail(fmt::format("no clip named '{}'", like.Text()));
    return Overlay(WithLikeness(clips[like.Text()], clips, depth + 1), clip);
}

// Each entry becomes a condition of its own, and a transition needs them all. `{combo: 2}` under
// `unless` gives value 2 and wanted false, which holds while combo is anything but 2.
void ReadConditions(const Data& data, bool wanted, std::vector<Transition::Condition>& conditions) {
    for (const Data& item : data.OneOrMany()) {
        if (!item.IsMap()) {
            conditions.push_back({item.Text(), std::nullopt, wanted});
            continue;
        }
        for (const auto& [name, value] : item.Entries()) conditions.push_back({name, value.As<float>(), wanted});
    }
}

}  // namespace

std::shared_ptr<const Controller> Controller::From(const Data& source) {
    if (source.IsMap()) return std::make_shared<Controller>(WithIncludes(source));
    // A reference to the map's own slot, so the assignment below fills the cache. If reading
    // throws, the slot stays null and the next call tries again.
    std::shared_ptr<const Controller>& controller = loaded[source.Text()];
    if (!controller) controller = std::make_shared<Controller>(WithIncludes(LoadFile(source)));
    return controller;
}

Controller::Controller(const Data& data) {
    data.Allow({"include", "start", "fade", "optional", "clips", "transitions"});
    for (const auto& [name, clip] : data["clips"].Entries()) {
        // Every clip may add to `channels`, so tracks refer to a channel by index: a pointer would
        // not survive the growth.
        clips.emplace_back(name, WithLikeness(clip, data["clips"]), data["fade"].Or(0.0f), channels);
    }
    // A second pass, as `next` may name a clip further down the list.
    for (const Clip& clip : clips) {
        if (clip.next) Need(clip.next);
    }
    for (const Data& transition : data["transitions"].OneOrMany()) transitions.push_back(ReadTransition(transition));
    optionalNodes = data["optional"].Or(optionalNodes);
    if (data["start"]) start = Need(data["start"]);
}

Transition Controller::ReadTransition(const Data& data) const {
    data.Allow({"from", "to", "when", "unless"});
    Transition transition{.to = Need(data.Need("to"))};
    for (const Data& name : data["from"].OneOrMany()) transition.from.push_back(Need(name));
    ReadConditions(data["when"], true, transition.conditions);
    ReadConditions(data["unless"], false, transition.conditions);
    if (transition.conditions.empty()) data.Fail("a transition needs `when` or `unless`");
    return transition;
}

// The result points into `clips` itself, and Playback gets the clip's index back by subtracting
// `clips.data()`. A copy of a clip will not do as a state.
const Clip* Controller::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const Clip* Controller::Need(const Data& name) const {
    const Clip* clip = Find(name.Text());
    if (!clip) name.Fail(fmt::format("no clip named '{}'", name.Text()));
    return clip;
}

}  // namespace engine
