// Handles that notice when what they point to has gone. Anything kept past the current call is a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// The base of everything that a Ref can point to, and so of everything that can own a tween or a subscription.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // True from the moment of its destruction, though its memory lasts until the end of that step.
    bool IsGone() const { return *generation % 2 != 0; }

protected:
    void MarkGone() { *generation |= 1; }

private:
    template <class T>
    friend class Ref;

    // Even while this lives, odd once it is gone, and the next even number once it is freed. The counter outlives it
    // and is handed on.
    uint32_t* generation;
};

[[noreturn]] void ThrowBadRef(const char* function, bool empty);

// Tests false when empty or once its target is destroyed. A destroyed target can still be read until that step ends;
// using it later, or using an empty Ref, throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (!target) return;
        generation = static_cast<const Tracked*>(target)->generation;
        born = *generation & ~1u;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.IsReadable() ? other.target : nullptr), generation(other.generation), born(other.born) {}

    explicit operator bool() const { return generation && *generation == born; }
    T* operator->() const {
        if (!IsReadable()) ThrowBadRef(__PRETTY_FUNCTION__, !generation);
        return target;
    }
    T& operator*() const { return *operator->(); }

    // The target, or null when this tests false.
    T* Get() const { return *this ? target : nullptr; }
    // The same target as a derived class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return IsReadable() ? dynamic_cast<U*>(target) : nullptr;
    }

    // Refs are equal when they were made from the same thing, whether or not it still exists.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return generation == other.generation && born == other.born;
    }
    bool operator==(const Tracked* other) const { return *this == Ref<const Tracked>(other); }
    // Would be false for a destroyed target: write `!ref`.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class U>
    friend class Ref;

    bool IsReadable() const { return generation && (*generation & ~1u) == born; }

    T* target = nullptr;
    const uint32_t* generation = nullptr;
    uint32_t born = 0;
};

// Whatever a piece of work belongs to and ends with: usually `this`.
using Owner = Ref<const Tracked>;

}  // namespace engine
