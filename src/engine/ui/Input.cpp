/*
 * Turns fed events into presses, scrolling, typing and key reports, one step at a time. The Feed
 * methods only append to a queue; HandleQueue runs in the input phase and passes events to Handle
 * until one of them ends the step or MustWait holds the next one back. Pointer position, current
 * press and this step's keys live in one shared state, which is replaced when the world ends.
 */
#include "engine/ui/Input.h"

#include <deque>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Press.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine {
namespace {

// A move is acted on in its step's updates, and meets the triggers in the step after.
constexpr int StepsFromMoveToWorldRelease = 2;

struct Queued {
    enum class Kind { Down, Move, Up, Wheel, Key, Text, Composition };

    Kind kind;
    Vec2 position{0};
    float notches = 0;
    Key key = {};
    bool shift = false;
    std::string text = {};
};
using Kind = Queued::Kind;

// `pointer` is the last position handled, which may lag behind the last one fed.
struct State {
    std::deque<Queued> queue;
    Vec2 pointer{0};
    std::optional<Press> press;
    int64_t movedFrame = 0;
    std::vector<Key> keys;
} state;

void MovePointer(Vec2 position) {
    // A move to the same place must not renew `movedFrame`, or it would put off a release over the
    // world for no reason.
    if (std::exchange(state.pointer, position) == position) return;
    state.movedFrame = Time::Frame();
    if (state.press) state.press->Move(position);
}

void TurnWheel(float notches) {
    const Ref<Graphic> graphic = HitTest::GraphicAt(state.pointer);
    if (const Ref<ScrollView> view = graphic ? graphic->object->GetInParents<ScrollView>() : nullptr)
        view->Wheel(notches);
}

// False when what follows must wait for the next step, so that the game sees each press, release and key by itself.
bool Handle(const Queued& event) {
    const Ref<InputField> field = InputField::Focused();
    switch (event.kind) {
        case Kind::Move: MovePointer(event.position); return true;
        case Kind::Wheel: TurnWheel(event.notches); return true;
        case Kind::Down:
            // A second down with no up between them ends the old press first, so no press is
            // dropped unreleased.
            if (state.press) state.press->Release();
            // The press starts where the move queued just before this event has put the pointer.
            state.press.emplace(state.pointer);
            return false;
        case Kind::Up:
            // The state is emptied before Release runs, so code called from there already finds no
            // press.
            if (auto press = std::exchange(state.press, std::nullopt)) press->Release();
            return false;
        case Kind::Key:
            // A focused field takes the key and the queue goes on. Otherwise the key is kept for
            // WentDown and the step ends, so two quick keys are reported in two steps.
            field ? field->Press(event.key, event.shift) : state.keys.push_back(event.key);
            return static_cast<bool>(field);
        case Kind::Text:
            if (field) field->Type(event.text);
            return true;
        case Kind::Composition:
            if (field) field->Compose(event.text);
            return true;
    }
    return true;
}

// An up over the world stays at the front and holds back what follows it. After a move in frame
// 10, it is handled in frame 12 at the earliest.
bool MustWait(const Queued& event) {
    return event.kind == Kind::Up && state.press && state.press->IsOnWorld() &&
           Time::Frame() < state.movedFrame + StepsFromMoveToWorldRelease;
}

void HandleQueue() {
    // Cleared even when the queue is empty, which is what limits WentDown to one step.
    state.keys.clear();
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        // Taken off the queue before it is handled, so events fed meanwhile simply join the end.
        const Queued event = std::move(state.queue.front());
        state.queue.pop_front();
        if (!Handle(event)) break;
    }
}

const PhaseHook handling(Phase::Input, HandleQueue);
const PhaseHook forgetting(Phase::WorldEnd, [] { state = {}; });

}  // namespace

void Input::FeedPointerDown(Vec2 position) {
    // The move goes first, because a Down carries no position of its own.
    FeedPointerMove(position);
    state.queue.push_back({Kind::Down});
}

void Input::FeedPointerMove(Vec2 position) {
    state.queue.push_back({Kind::Move, position});
}

void Input::FeedPointerUp(Vec2 position) {
    FeedPointerMove(position);
    state.queue.push_back({Kind::Up});
}

void Input::FeedWheel(float notches) {
    state.queue.push_back({.kind = Kind::Wheel, .notches = notches});
}

void Input::FeedKey(Key key, bool shift) {
    state.queue.push_back({.kind = Kind::Key, .key = key, .shift = shift});
}

void Input::FeedText(std::string text) {
    state.queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::FeedComposition(std::string text) {
    state.queue.push_back({.kind = Kind::Composition, .text = std::move(text)});
}

// An empty queue does not mean that the pointer is up: a press may still be held.
bool Input::IsIdle() {
    return state.queue.empty();
}

Vec2 Input::PointerPosition() {
    return state.pointer;
}

bool Input::WentDown(Key key) {
    return std::ranges::count(state.keys, key) > 0;
}

std::optional<Rect> Input::TypingArea() {
    const Ref<InputField> field = InputField::Focused();
    return field ? std::optional(HitTest::WindowRect(*field->object)) : std::nullopt;
}

}  // namespace engine
