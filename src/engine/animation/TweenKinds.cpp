// What each kind of tween reads and writes. A tween runs only while its target lives, so plain pointers are safe here.
#include "engine/animation/Tween.h"
#include "engine/animation/TweenState.h"
#include "engine/core/Random.h"
#include "engine/physics/Glide.h"

namespace engine {
namespace {

using Change = TweenState::Change;

// Lands exactly on its end.
template <class T>
T Between(const T& from, const T& to, float t) {
    // Lerp in floats can miss `to` by a rounding error, so the last step returns `to` itself.
    return t == 1 ? to : Lerp(from, to, t);
}

// `begin` takes the object and answers with the change.
template <class Begin>
Tween OfObject(TweenTarget target, float seconds, Begin begin) {
    // When the target is gone the owner is empty too. IsAlive then stops the tween before `begin`
    // runs, so the pointer is never followed.
    Object* object = target.object.Get();
    return TweenState::Start(object, object, seconds, [object, begin]() -> Change { return begin(*object); });
}

// A way of saying where an object is.
struct Space {
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};
constexpr Space InWorld{[](const Object& object) { return object.Position(); },
                        [](Object& object, Vec3 at) { object.SetPosition(at); }};
constexpr Space InParent{[](const Object& object) { return object.LocalPosition(); },
                         [](Object& object, Vec3 at) { object.SetLocalPosition(at); }};
constexpr Space FromAnchor{[](const Object& object) { return Vec3(object.AnchoredPosition(), 0); },
                           [](Object& object, Vec3 at) { object.SetAnchoredPosition(at); }};

// `path` takes the start and the progress, and answers with the position.
template <class Path>
Tween Travel(TweenTarget target, Space space, float seconds, Path path) {
    // The start is read when this inner lambda runs, at the first step past the delay, not when
    // the tween is made. A move later in a sequence therefore sets out from where the earlier one
    // left the object.
    return OfObject(target, seconds, [space, path](Object& object) {
        // `from` is captured once, so repeated passes, the way back of a yoyo and a rewind all
        // measure from the same place.
        return [&object, space, path, from = space.get(object), glide = Glide(object)](float t) {
            glide.Along([&] { space.set(object, path(from, t)); });
        };
    });
}

Tween TravelStraight(TweenTarget target, Space space, Vec3 to, float seconds) {
    return Travel(target, space, seconds, [to](Vec3 from, float t) { return Between(from, to, t); });
}

// The other axes stay free for other tweens.
Tween TravelOnAxis(TweenTarget target, Space space, int axis, float to, float seconds) {
    return Travel(target, space, seconds, [object = target.object, space, axis, to](Vec3 from, float t) {
        // The position is read again at each step and only one axis is replaced. Writing the other
        // axes from `from` would undo what another tween did to them meanwhile.
        Vec3 at = space.get(*object);
        at[axis] = Between(from[axis], to, t);
        return at;
    });
}

Change TurnInWorld(Object& object, Quat to) {
    // slerp takes the shorter way round: from 0 to 270 degrees about one axis it turns back by 90.
    // Whole turns need Spin.
    return [&object, from = object.Rotation(), to](float t) { object.SetRotation(glm::slerp(from, to, t)); };
}

template <class T>
Tween OfField(Owner owner, Ref<Object> node, T* field, T to, float seconds) {
    // A caller whose owner is empty passes a null field. It is read only in this lambda, which a
    // dead owner keeps from running. Otherwise the field must live as long as the owner.
    return TweenState::Start(owner, node, seconds, [field, to]() -> Change {
        return [field, from = *field, to](float t) { *field = Between(from, to, t); };
    });
}

// The text's length after 0, 1, 2... characters. A tag goes with the character before it.
std::vector<size_t> TypingStops(std::string_view text) {
    // For "a<b>c" the stops are 0, 4 and 5: nothing, then "a<b>", then everything.
    std::vector<size_t> stops;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '<' opens a tag only if '>' comes before any space or further '<'. In "1 < 2" it
        // counts as a plain character.
        const size_t tagEnd = text[i] == '<' ? text.find_first_of("<> ", i + 1) : std::string_view::npos;
        if (tagEnd != std::string_view::npos && text[tagEnd] == '>') {
            i = tagEnd;
        } else if ((text[i] & 0xc0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them keeps a stop
            // from cutting one in half: "é!" gives 0, 2 and 3.
            stops.push_back(i);
        }
    }
    // The whole length is always the last stop, so the list has one more entry than there are
    // characters, and empty text gives just 0.
    stops.push_back(text.size());
    return stops;
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds) {
    return TravelStraight(target, InWorld, to, seconds);
}

Tween Tween::LocalMove(TweenTarget target, Vec3 to, float seconds) {
    return TravelStraight(target, InParent, to, seconds);
}

Tween Tween::LocalMoveY(TweenTarget target, float to, float seconds) {
    return TravelOnAxis(target, InParent, 1, to, seconds);
}

Tween Tween::AnchoredMove(TweenTarget target, Vec2 to, float seconds) {
    return TravelStraight(target, FromAnchor, Vec3(to, 0), seconds);
}

Tween Tween::AnchoredMoveX(TweenTarget target, float to, float seconds) {
    return TravelOnAxis(target, FromAnchor, 0, to, seconds);
}

Tween Tween::Jump(TweenTarget target, Vec3 to, float height, float seconds) {
    // The added height is a parabola: 0 at both ends and, as 4 * 0.5 * 0.5 is 1, exactly `height`
    // halfway.
    const auto arc = [=](Vec3 from, float t) { return Between(from, to, t) + Vec3(0, 4 * height * t * (1 - t), 0); };
    // With the default OutQuad the top would come after about 29% of the time, and the fall would
    // drag.
    return Travel(target, InWorld, seconds, arc).Ease(engine::Ease::Linear);
}

Tween Tween::Curve(TweenTarget target, Vec3 control1, Vec3 control2, Vec3 to, float seconds) {
    return Travel(target, InWorld, seconds, [=](Vec3 from, float t) {
        const float u = 1 - t;
        // A cubic Bezier curve. It is drawn towards the control points without passing through
        // them: halfway, the ends weigh 1/8 each and the controls 3/8 each.
        return u * u * u * from + 3 * u * t * (u * control1 + t * control2) + t * t * t * to;
    });
}

Tween Tween::Shake(TweenTarget target, float strength, float seconds) {
    // The direction is drawn when the tween is made, so every pass of a repeated shake goes the
    // same way.
    const Vec3 angles{VisualRandom::Range(-45.0f, 45.0f), VisualRandom::Range(0.0f, 360.0f), 0};
    const Vec3 jolt = Euler(angles) * Vec3(0, 0, strength);
    // The weight rises from 0 to 1 at the middle and falls back to 0, so the object ends where it
    // began.
    return Travel(target, InParent, seconds,
                  [jolt](Vec3 from, float t) { return from + jolt * (1 - std::abs(2 * t - 1)); });
}

Tween Tween::Rotate(TweenTarget target, Vec3 degrees, float seconds) {
    return OfObject(target, seconds, [degrees](Object& object) { return TurnInWorld(object, Euler(degrees)); });
}

Tween Tween::LocalRotate(TweenTarget target, Vec3 degrees, float seconds) {
    return OfObject(target, seconds, [to = Euler(degrees)](Object& object) {
        return
            [&object, from = object.LocalRotation(), to](float t) { object.SetLocalRotation(glm::slerp(from, to, t)); };
    });
}

Tween Tween::LookAt(TweenTarget target, Vec3 point, float seconds) {
    return OfObject(target, seconds, [point](Object& object) {
        // The direction is taken once, at the start, and does not follow an object that moves
        // later. At the point itself there is no direction, and the object keeps its rotation.
        const Vec3 direction = Normalized(point - object.Position());
        return TurnInWorld(object, direction == Vec3(0) ? object.Rotation() : LookRotation(direction));
    });
}

Tween Tween::Spin(TweenTarget target, Vec3 degrees, float seconds) {
    return OfObject(target, seconds, [degrees](Object& object) {
        return [&object, from = object.LocalRotation(), degrees](float t) {
            // The angle itself grows with t, so turns beyond 180 degrees are kept: 720 about one
            // axis has made one full turn halfway. Multiplying on the right turns about the
            // object's own axes.
            object.SetLocalRotation(from * Euler(degrees * t));
        };
    });
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) {
    return OfObject(target, seconds, [to](Object& object) {
        return [&object, from = object.LocalScale(), to](float t) { object.SetLocalScale(Between(from, to, t)); };
    });
}

Tween Tween::Size(TweenTarget target, Vec2 to, float seconds) {
    return OfObject(target, seconds, [to](Object& object) {
        return [&object, from = object.Size(), to](float t) { object.SetSize(Between(from, to, t)); };
    });
}

Tween Tween::Color(Ref<Visual> visual, engine::Color to, float seconds) {
    // This writes alpha as well, so with a Fade on the same visual the one advanced later in a
    // step wins.
    return OfField(visual, TweenTarget(visual).object, visual ? &visual->color : nullptr, to, seconds);
}

Tween Tween::Fade(Ref<Visual> visual, float to, float seconds) {
    return OfField(visual, TweenTarget(visual).object, visual ? &visual->color.a : nullptr, to, seconds);
}

Tween Tween::Opacity(TweenTarget target, float to, float seconds) {
    return OfField(target.object, target.object, target.object ? &target.object->opacity : nullptr, to, seconds);
}

Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenState::StartValue(owner, from, to, seconds, std::move(set));
}

// In doubles, as a float cannot hold every large count.
Tween Tween::Count(Owner owner, int from, int to, float seconds, std::function<void(int)> set) {
    // Progress runs from 0 to 1 and the count is worked out here: 0 to 10 at 0.26 gives 2.6, so 3.
    // `set` is called at each step, even when the count is unchanged.
    return Value(owner, 0, 1, seconds,
                 [from, to, set = std::move(set)](float t) { set(ToInt(std::round(Lerp<double>(from, to, t)))); });
}

Tween Tween::Field(Owner owner, float& field, float to, float seconds) {
    // Only the address is kept, so the field must not go before its owner does.
    return OfField(owner, nullptr, &field, to, seconds);
}

Tween Tween::Type(Owner owner, std::string text, float seconds, std::function<void(const std::string&)> set) {
    std::vector<size_t> stops = TypingStops(text);
    // Taken before `stops` is moved into the lambda below. It equals the number of characters.
    const int last = static_cast<int>(stops.size()) - 1;
    // The clamp keeps the index within the stops even if an ease takes the progress outside 0 to
    // 1.
    return Count(owner, 0, last, seconds,
                 [text = std::move(text), stops = std::move(stops), set = std::move(set), last](int count) {
                     set(text.substr(0, stops[std::clamp(count, 0, last)]));
                 });
}

}  // namespace engine
