// What the player does with the pointer and the keyboard. The window or the driver feeds events in at any time; they
// wait in a queue and are handled, in order, at the start of a step.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// clang-format off
enum class Key {
    Escape, Backspace, Delete, Return, Tab, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

class Input {
public:
    // Positions are window pixels from the bottom left.
    static void FeedPointerDown(Vec2 position);
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerUp(Vec2 position);
    // In notches; positive is away from the player, towards a list's start.
    static void FeedWheel(float notches);
    // With Shift held: Shift+Tab goes back through a dialog's fields.
    static void FeedKey(Key key, bool shift = false);
    // Typed, pasted, or committed by the input method.
    static void FeedText(std::string text);
    // What the input method is still composing; empty when it has finished.
    static void FeedComposition(std::string text);
    // False until everything fed has been handled, which takes a few steps for a tap.
    static bool IsIdle();

    static Vec2 PointerPosition();
    // True during one step. Keys that an input field takes are not reported.
    static bool WentDown(Key key);

    // The window rectangle of the input field that has the focus, if one has.
    static std::optional<Rect> TypingArea();
    static bool IsTyping() { return TypingArea().has_value(); }
};

}  // namespace engine
