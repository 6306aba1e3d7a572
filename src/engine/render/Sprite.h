// A cheap handle to a picture: an SVG under content/sprites, or the portrait of a model. Nothing is rasterised until it
// is drawn, and then at the size that it is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Data;
class Template;

class Sprite {
public:
    // No picture; painted, it is plain white.
    Sprite() = default;
    // "icons/gold" is content/sprites/icons/gold.svg; "portrait:models/heads/100" and "grey-portrait:..." are
    // portraits. Throws ContentError when there is no such file.
    explicit Sprite(std::string_view path);
    static Sprite Portrait(const Template& model, bool grey = false);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const { return Get().path; }
    // The SVG's own width and height. A portrait is square.
    Vec2 Size() const { return Get().size; }
    // Left, top, right and bottom edges that do not stretch, from `data-slice="24 24 24 30"` (or one number) on the
    // <svg> element.
    Vec4 Borders() const { return Get().borders; }

    struct Source {
        std::string path;
        Vec2 size{1};
        Vec4 borders{0};
        // A soft picture gains nothing from more, and rasterising it at a screen's size would stall a frame.
        float mostPixels = 2048;
        std::string svg;
        // A portrait's template.
        std::string model;
        bool grey = false;
    };
    const Source& Get() const;

private:
    const Source* source = nullptr;
};

// An empty text is no sprite.
void Read(const Data& data, Sprite& value);

}  // namespace engine
