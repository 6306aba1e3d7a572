/*
 * Keeps one joint for each of the controller's channels, in the same order, so that a track's
 * channel number finds its joint. Show gathers what the tracks want, then holds and writes each
 * joint, or releases it. Clip values for position, rotation and scale are relative to `rest`, the
 * others absolute; Write turns them into the node's state, and `written` lets Hold tell an outside
 * change from the pose's own.
 */
#include "engine/animation/Pose.h"

#include <fmt/format.h>

namespace engine {
namespace {

Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpack(Vec4 state) {
    // The constructor takes w first, while the packed form has it last.
    return {state.w, state.x, state.y, state.z};
}

}  // namespace

Pose::Pose(const Controller& controller, Object& root) {
    for (const auto& [name, property] : controller.channels) {
        // Added even when an optional node is missing, or the channel numbers of the tracks would
        // no longer fit.
        Joint& joint = joints.emplace_back(Joint{property, name.Text() == "." ? root : root.Find(name.Text())});
        if (!joint.node) {
            if (std::ranges::count(controller.optionalNodes, name.Text()) > 0) continue;
            name.Fail(fmt::format("no node named '{}' below '{}'", name.Text(), root.name));
        }
        // Playback runs only while the root is shown, so no later key could bring it back.
        if (property == Property::Active && joint.node == &root) name.Fail("a clip cannot hide its own animator");
        if (property != Property::Color && property != Property::Alpha) continue;
        joint.visual = joint.node->Get<Visual>();
        if (!joint.visual) name.Fail(fmt::format("'{}' has nothing to colour", name.Text()));
    }
}

// A whole turn is no turn: fading from 360 degrees must not unwind it.
void Pose::BeginFade() {
    for (Joint& joint : joints) {
        joint.faded = joint.value;
        // 405 degrees becomes 45, and 270 becomes -90.
        if (joint.property == Property::Rotation) joint.faded -= 360.0f * glm::round(joint.faded / 360.0f);
    }
}

void Pose::Show(const Clip& clip, float time, float blend) {
    for (const Track& track : clip.tracks) {
        // The first track to reach a joint replaces `wanted`, and later ones add to it: (3, 0, 0,
        // 0) and (0, 2, 0, 0) make (3, 2, 0, 0). The loop below clears `keyed` for the next call.
        Joint& joint = joints[track.channel];
        if (!joint.node) continue;
        // Only a position can have several tracks, one for each axis.
        joint.wanted = std::exchange(joint.keyed, true) ? joint.wanted + track.Sample(time) : track.Sample(time);
    }
    for (Joint& joint : joints) {
        const bool keyed = std::exchange(joint.keyed, false);
        if ((!keyed && !joint.held) || !joint.node) continue;
        // Being active has no halfway, so it switches at once.
        const bool fading = blend < 1 && joint.property != Property::Active;
        // A held joint that this clip leaves alone first fades to neutral, and is given back when
        // the fade is over.
        if (!keyed && !fading) {
            joint.Release();
            continue;
        }
        joint.Hold();
        const Vec4 wanted = keyed ? joint.wanted : joint.Neutral();
        joint.Write(fading ? Lerp(joint.faded, wanted, blend) : wanted);
    }
}

void Pose::Restore() {
    for (Joint& joint : joints) {
        if (joint.held && joint.node) joint.Release();
    }
}

Vec4 Pose::Joint::Neutral() const {
    switch (property) {
        case Property::Position:
        case Property::Rotation: return Vec4(0);
        case Property::Scale: return Vec4(1);
        default: return rest;
    }
}

// A position is kept from the anchor, so that it holds at any size of the screen.
Vec4 Pose::Joint::Get() const {
    switch (property) {
        case Property::Position: return {node->AnchoredPosition(), node->LocalPosition().z, 0};
        case Property::Rotation: return Pack(node->LocalRotation());
        case Property::Scale: return {node->LocalScale(), 1};
        case Property::Color: return {visual->color.r, visual->color.g, visual->color.b, visual->color.a};
        case Property::Alpha: return {visual->color.a, 0, 0, 0};
        case Property::Opacity: return {node->opacity, 0, 0, 0};
        case Property::Active: return {node->IsActive(), 0, 0, 0};
    }
    return Vec4(0);
}

void Pose::Joint::Set(Vec4 state) const {
    switch (property) {
        case Property::Position:
            // This call is for z. Its x and y are not anchored ones, so the anchored position has
            // to be set after it.
            node->SetLocalPosition(state);
            node->SetAnchoredPosition(state);
            break;
        case Property::Rotation: node->SetLocalRotation(Unpack(state)); break;
        case Property::Scale: node->SetLocalScale(Vec3(state)); break;
        case Property::Color: visual->color = {state.r, state.g, state.b, state.a}; break;
        case Property::Alpha: visual->color.a = state.x; break;
        case Property::Opacity: node->opacity = state.x; break;
        case Property::Active: node->SetActive(state.x != 0); break;
    }
}

// What somebody else has written since is the new way to rest. That goes axis by axis, or a layout that sets only x
// would make the clip's own y a part of the rest.
void Pose::Joint::Hold() {
    const Vec4 state = Get();
    if (!std::exchange(held, true)) {
        // `rest` comes first, as Neutral returns it for colours and opacity. A newly held joint
        // then fades from how it rests.
        rest = state;
        faded = Neutral();
    } else if (state != written) {
        // Axes equal to `written` keep their old rest, and the others take the new state. With
        // rest (0, 0) and written (5, 3), a layout that sets x to 8 makes the rest (8, 0). A
        // rotation is taken whole, as the parts of a quaternion mean nothing singly.
        rest = property == Property::Rotation ? state : glm::mix(state, rest, glm::equal(state, written));
    }
    written = state;
}

void Pose::Joint::Write(Vec4 newValue) {
    value = newValue;
    Vec4 state = value;
    if (property == Property::Position) state = rest + value;
    // Multiplied on the right, so the clip turns the node about its own axes as they are at rest.
    if (property == Property::Rotation) state = Pack(Unpack(rest) * Euler(value));
    if (property == Property::Scale) state = rest * value;
    if (std::exchange(written, state) != state) Set(state);
}

void Pose::Joint::Release() {
    // Takes in outside changes first, or going back to `rest` would undo them.
    Hold();
    held = false;
    if (written != rest) Set(rest);
}

}  // namespace engine
