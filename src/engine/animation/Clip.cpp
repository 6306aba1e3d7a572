/*
 * Builds a clip from content data and samples its tracks. The constructor looks up each property
 * in `trackKinds`, which says what it drives and how to read its values, and ReadKeys turns the
 * entries into timed keys. Tracks refer by index to a channel list that the caller owns and the
 * constructor extends. ReadKeys guarantees at least one key and strictly rising times, and
 * Track::Sample depends on both.
 */
#include "engine/animation/Clip.h"

#include <charconv>

#include "engine/content/Read.h"

namespace engine {
namespace {

struct TrackKind {
    std::string_view name;
    Property property;
    Vec4 (*read)(const Data&);
};

// Puts a single number in one component and leaves the others 0, so `y: 2` reads as (0, 2, 0, 0).
template <int Axis>
Vec4 ReadAxis(const Data& data) {
    Vec4 value(0);
    value[Axis] = data.As<float>();
    return value;
}

Vec4 ReadColor(const Data& data) {
    const auto color = data.As<Color>();
    return {color.r, color.g, color.b, color.a};
}

// Several names may drive one property: `at`, `x`, `y` and `z` all give Position, and so share a
// channel on the same node. A plain number for `rotate` turns about z.
constexpr TrackKind trackKinds[] = {
    {"at", Property::Position, [](const Data& data) { return Vec4(data.Or(Vec3(0)), 0); }},
    {"x", Property::Position, ReadAxis<0>},
    {"y", Property::Position, ReadAxis<1>},
    {"z", Property::Position, ReadAxis<2>},
    {"rotate", Property::Rotation,
     [](const Data& data) { return data.IsScalar() ? ReadAxis<2>(data) : Vec4(data.Or(Vec3(0)), 0); }},
    {"scale", Property::Scale, [](const Data& data) { return Vec4(data.Or(Vec3(1)), 1); }},
    {"color", Property::Color, ReadColor},
    {"alpha", Property::Alpha, ReadAxis<0>},
    {"opacity", Property::Opacity, ReadAxis<0>},
    {"active", Property::Active, [](const Data& data) { return Vec4(data.As<bool>(), 0, 0, 0); }},
};

float ReadSeconds(std::string_view text, const Data& where) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
    // The whole text has to be a number, so "0.3s" fails, as do negative, infinite and NaN times.
    if (error != std::errc() || end != text.end() || !std::isfinite(seconds) || seconds < 0) {
        where.Fail(fmt::format("'{}' is not a time", text));
    }
    return seconds;
}

// Each is written "0.3: value" or "0.3 OutBack: value".
std::vector<Track::Key> ReadKeys(const Data& data, const TrackKind& kind, Ease defaultEase) {
    // A bare value instead of a map is a constant: one key at time 0.
    if (!data.IsMap()) return {{0, Ease::Step, kind.read(data)}};
    std::vector<Track::Key> keys;
    for (const auto& [label, value] : data.Entries()) {
        const size_t space = label.find(' ');
        // For "0.3 OutBack" the space is at 3, giving "0.3" and then "OutBack". Without a space,
        // `substr` takes the whole label and the default ease applies.
        const float time = ReadSeconds(label.substr(0, space), value);
        // Equal times are refused too, since Sample divides by the gap between neighbouring keys.
        if (!keys.empty() && time <= keys.back().time) value.Fail("keys must be in order of time");
        const Ease ease = space == label.npos ? defaultEase : value.WithText(label.substr(space + 1)).As<Ease>();
        // Being active is on or off with nothing between, so an ease written on such a key is read
        // but not used.
        keys.push_back({time, kind.property == Property::Active ? Ease::Step : ease, kind.read(value)});
    }
    if (keys.empty()) data.Fail("a track needs a key");
    return keys;
}

// Finds the channel for this node and property, or appends one. Existing entries are not moved, so
// indexes handed out earlier stay right.
size_t ChannelIndex(std::vector<Channel>& channels, const Data& node, Property property) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].property == property && channels[i].node.Text() == node.Text()) return i;
    }
    channels.push_back({node, property});
    return channels.size() - 1;
}

}  // namespace

Vec4 Track::Sample(float time) const {
    // Finds the first key later than `time`. Before the first key its value holds, and from the
    // last key on that one's does. Between two, the later key's ease applies: with keys at 0.2 and
    // 0.6, time 0.3 is 0.1 / 0.4 = 0.25 of the way before easing.
    const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (after == keys.begin()) return after->value;
    const Key& before = after[-1];
    if (after == keys.end()) return before.value;
    return Lerp(before.value, after->value, Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

Clip::Clip(std::string clipName, const Data& data, float defaultFade, std::vector<Channel>& channels)
    : name(std::move(clipName)), loop(data["loop"].Or(false)), fade(data["fade"].Or(defaultFade)), next(data["next"]) {
    data.Allow({"like", "length", "loop", "fade", "speed", "next", "ease", "tracks", "events"});
    // A number sets the speed itself; other text names the parameter that supplies it.
    if (const Data& given = data["speed"]; given.IsNumber()) {
        speed = given.As<float>();
    } else if (given) {
        speedParameter = given.Text();
    }

    const Ease ease = data["ease"].Or(Ease::InOutSine);
    for (const auto& [node, properties] : data["tracks"].Entries()) {
        for (const auto& [property, keys] : properties.Entries()) {
            const auto kind = std::ranges::find(trackKinds, property, &TrackKind::name);
            if (kind == std::end(trackKinds)) keys.Fail(fmt::format("unknown track '{}'", property));
            tracks.push_back(
                {ChannelIndex(channels, keys.WithText(node), kind->property), ReadKeys(keys, *kind, ease)});
            length = std::max(length, tracks.back().keys.back().time);
        }
    }
    for (const auto& [time, actions] : data["events"].Entries())
        events.push_back({ReadSeconds(time, actions), actions});
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(events, {}, &Event::time);

    const float lastEvent = events.empty() ? 0 : events.back().time;
    // Without a given length the clip lasts until its last key or event: keys up to 0.8 and an
    // event at 1.0 give 1.0. A given length may cut keys off, but not an event.
    length = data["length"].Or(std::max(length, lastEvent));
    if (length < lastEvent) data.Fail(fmt::format("clip '{}' ends before its last event", name));
    // With nothing to repeat it is a held pose.
    if (length < 0.001f) loop = false;
}

}  // namespace engine
