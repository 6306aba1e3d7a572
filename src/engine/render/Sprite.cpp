/*
 * Resolves a path to one stored record for each content root, which handles then share, so
 * comparing their pointers is enough to compare sprites. On the first request the constructor
 * picks LoadPortrait or LoadSvg by the path's prefix; the latter keeps the SVG's text and reads
 * its measurements out of it. Both throw ContentError for a missing file, and Read passes that on
 * as a failure of the data at hand.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Template.h"

namespace engine {
namespace {

constexpr std::string_view PortraitPrefix = "portrait:";
constexpr std::string_view GreyPrefix = "grey-portrait:";
constexpr float PortraitSize = 256;

// The numbers in an attribute of the <svg> element.
std::vector<float> Attribute(const std::string& svg, std::string_view name) {
    const size_t element = svg.find("<svg");
    if (element == std::string::npos) return {};
    // A plain text search, not an XML parse. Without a closing bracket the rest of the text is
    // taken.
    std::string tag = svg.substr(element, svg.find('>', element) - element);
    std::replace_if(
        tag.begin(), tag.end(), [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
    // The leading space keeps "width" from matching inside "stroke-width"; there may be no space
    // before the equals sign.
    const size_t found = tag.find(fmt::format(" {}=", name));
    if (found == std::string::npos) return {};

    // The 3 skips the space, the equals sign and the opening quote. A viewBox of "0 0 64 32" gives
    // four numbers, and the closing quote ends the reading.
    std::istringstream text(tag.substr(std::min(tag.size(), found + name.size() + 3)));
    std::vector<float> numbers;
    for (float number; text >> number;) numbers.push_back(number);
    return numbers;
}

Sprite::Source LoadPortrait(std::string_view path) {
    const std::string model(path.substr(path.find(':') + 1));
    if (!Content::Exists(model + ".yaml")) throw ContentError(fmt::format("no model '{}' for a portrait", model));
    return {
        .path = std::string(path), .size = Vec2(PortraitSize), .model = model, .grey = path.starts_with(GreyPrefix)};
}

Sprite::Source LoadSvg(std::string_view path) {
    const std::string file = fmt::format("sprites/{}.svg", path);
    if (!Content::Exists(file)) throw ContentError(fmt::format("no sprite '{}'", path));
    Sprite::Source source{.path = std::string(path), .size = Vec2(0), .svg = Content::ReadFile(file)};

    // Width and height count only as a pair; otherwise the third and fourth numbers of the viewBox
    // give the size.
    const auto width = Attribute(source.svg, "width");
    const auto height = Attribute(source.svg, "height");
    if (!width.empty() && !height.empty()) {
        source.size = {width[0], height[0]};
    } else if (const auto box = Attribute(source.svg, "viewBox"); box.size() == 4) {
        source.size = {box[2], box[3]};
    }
    // Drawing code divides by the size, so neither side may be zero.
    if (source.size.x <= 0 || source.size.y <= 0) throw ContentError(fmt::format("{}:1: no <svg> with a size", file));

    if (const auto most = Attribute(source.svg, "data-most-pixels"); !most.empty()) source.mostPixels = most[0];

    const auto slice = Attribute(source.svg, "data-slice");
    if (slice.size() == 1) {
        source.borders = Vec4(slice[0]);
    } else if (slice.size() == 4) {
        source.borders = {slice[0], slice[1], slice[2], slice[3]};
    } else if (!slice.empty()) {
        throw ContentError(fmt::format("{}:1: data-slice takes one number or four", file));
    }
    return source;
}

}  // namespace

Sprite::Sprite(std::string_view path) {
    // Never forgotten, so that a handle cannot dangle.
    static std::map<std::string, std::map<std::string, Source, std::less<>>> byRoot;
    auto& sources = byRoot[Content::Root()];
    auto found = sources.find(path);
    if (found == sources.end()) {
        const bool isPortrait = path.starts_with(PortraitPrefix) || path.starts_with(GreyPrefix);
        // The loader runs before anything is inserted, so a path that failed is tried again next
        // time.
        found = sources.emplace(path, isPortrait ? LoadPortrait(path) : LoadSvg(path)).first;
    }
    // Elements of a map stay where they are while others are added, so the address holds.
    source = &found->second;
}

Sprite Sprite::Portrait(const Template& model, bool grey) {
    return model ? Sprite(fmt::format("{}{}", grey ? GreyPrefix : PortraitPrefix, model.Path())) : Sprite();
}

const Sprite::Source& Sprite::Get() const {
    static const Source none;
    return source ? *source : none;
}

void Read(const Data& data, Sprite& value) {
    const std::string& path = data.Text();
    try {
        value = path.empty() ? Sprite() : Sprite(path);
    } catch (const ContentError& error) {
        data.Fail(error.what());
    }
}

}  // namespace engine
