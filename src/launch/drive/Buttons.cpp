/*
 * Finds what takes a tap on the screen and decides which of it a script's name means. Button::All
 * gathers the candidates, Called compares the name with them, Matching handles a number at its
 * end, and Named and IsReady then weigh what is enabled and within reach. No list is kept between
 * calls, so each lookup sees the screen as it is. Hit tests count from the bottom and scripts from
 * the top, so positions pass through FlipY in between.
 */
#include "launch/drive/Buttons.h"

#include <set>

#include "engine/device/Screen.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/app/ui/UIButton.h"
#include "launch/drive/Words.h"

namespace launch {
namespace {

using namespace engine;

// Whether the "a/b" of "a/b/NAME" are among the object's ancestors, in that order.
bool IsBelow(const Object& object, std::string_view path) {
    // Climbs from the parent and strikes off the path's last part at each match; other ancestors
    // may lie between. For "Shop/List" and a button under Shop, Page and List, List leaves "Shop",
    // Page is passed over and Shop empties the path. An empty path fits everything.
    for (Ref<Object> above = object.Parent(); above && !path.empty(); above = above->Parent()) {
        const size_t slash = path.rfind('/');
        if (above->name == path.substr(slash + 1)) path = path.substr(0, slash == path.npos ? 0 : slash);
    }
    return path.empty();
}

std::vector<Button> Called(const std::string& path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(slash + 1);
    const std::string above = slash == path.npos ? "" : path.substr(0, slash);

    const std::vector<Button> all = Button::All();
    std::vector<Button> found;
    // Each call below adds the matches of one kind, so the order of the calls is the order of
    // preference. A button that fits in two ways keeps its first place and is not listed twice.
    const auto add = [&](const std::function<bool(const Button&)>& matches) {
        for (const Button& button : all) {
            const bool isNew = std::ranges::find(found, button.handler, &Button::handler) == found.end();
            if (isNew && matches(button) && IsBelow(*button.handler->object, above)) found.push_back(button);
        }
    };
    add([&](const Button& button) { return button.Name() == name; });
    add([&](const Button& button) { return std::ranges::count(button.Actions(), name) > 0; });
    add([&](const Button& button) { return button.handler->TypeName() == name; });
    add([&](const Button& button) { return button.Text() == name; });
    return found;
}

// Explains in an error why a button cannot be tapped, by what lies topmost at its centre.
std::string WhatCovers(const Button& button) {
    const Ref<Graphic> graphic = HitTest::GraphicAt(FlipY(button.Centre()));
    return graphic ? graphic->object->Path() + " would take the touch" : "no graphic takes a touch at its centre";
}

// The set sorts the names and merges equal ones. A button with actions reads like "Buy (OnBuy)".
std::string NamesWithinReach() {
    std::set<std::string> names;
    for (const Button& button : Button::All()) {
        if (!button.IsReachable()) continue;
        const std::vector<std::string> actions = button.Actions();
        names.insert(actions.empty() ? button.Name() : fmt::format("{} ({})", button.Name(), fmt::join(actions, " ")));
    }
    return names.empty() ? "none" : fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

// In a window 720 high, 100 becomes 620 and 620 becomes 100 again.
Vec2 FlipY(Vec2 position) {
    return {position.x, static_cast<float>(Screen::Size().y) - position.y};
}

std::vector<Button> Button::All() {
    std::vector<Button> buttons;
    for (const Ref<Object>& widget : HitTest::VisibleWidgets()) {
        const Ref<Component> handler = NearestHandler<PointerHandler>(widget);
        // A widget whose nearest handler sits on another object is only part of that button, and
        // would list it twice.
        if (handler && handler->object == widget) buttons.push_back({handler});
    }
    return buttons;
}

std::vector<Button> Button::Matching(std::string name) {
    // "Buy#2" splits at the "#"; "Slot2" and "Buy#" do not and are looked up whole. The number
    // counts only buttons within reach, while a plain name also returns those out of reach.
    const size_t mark = name.find_last_not_of("0123456789");
    if (mark == name.npos || name[mark] != '#' || mark + 1 == name.size()) return Called(name);

    std::vector<Button> found = Called(name.substr(0, mark));
    std::erase_if(found, [](const Button& button) { return !button.IsReachable(); });
    // Counted from 1. "#0" wraps round to a huge index, which the next line turns into no match.
    const size_t index = std::stoul(name.substr(mark + 1)) - 1;
    return index < found.size() ? std::vector{found[index]} : std::vector<Button>();
}

Button Button::Named(const std::string& name) {
    std::vector<Button> found = Matching(name);
    if (found.empty()) throw CommandError("no button '{}'; within reach: {}", name, NamesWithinReach());
    // Enabled ones move to the front and otherwise keep their order of preference. A disabled
    // button is thus returned only when no enabled match is within reach.
    std::ranges::stable_partition(found, &Button::IsEnabled);
    if (const auto best = std::ranges::find_if(found, &Button::IsReachable); best != found.end()) return *best;
    throw CommandError("'{}' is out of reach: {}; within reach: {}", name, WhatCovers(found.front()),
                       NamesWithinReach());
}

bool Button::IsReady(const std::string& name) {
    return std::ranges::any_of(Matching(name),
                               [](const Button& each) { return each.IsEnabled() && each.IsReachable(); });
}

// Names come in the order click, down, up. A handler that is no UIButton has none, and so can be
// found only by its node name, type or text.
std::vector<std::string> Button::Actions() const {
    std::vector<std::string> names;
    if (const auto button = handler.As<game::UIButton>()) {
        for (const engine::Actions* actions : {&button->OnClick, &button->OnDown, &button->OnUp}) {
            for (const auto& call : actions->calls) names.push_back(call.name);
        }
    }
    return names;
}

std::string Button::Text() const {
    std::vector<std::string> parts;
    for (const auto& text : handler->object->GetAllInChildren<engine::Text>()) {
        // Text inside a nested button belongs to that button and is left out.
        const bool isOwn = NearestHandler<PointerHandler>(text->object) == handler;
        if (isOwn && text->enabled && text->object->IsShown() && !text->text.empty())
            parts.push_back(text->PlainText());
    }
    return fmt::to_string(fmt::join(parts, " "));
}

Vec2 Button::Centre() const {
    return FlipY(HitTest::WindowRect(*handler->object).Center());
}

bool Button::IsEnabled() const {
    // The cast throws on a component that is no PointerHandler; those from All are found as one.
    return dynamic_cast<const PointerHandler&>(*handler).IsInteractable();
}

bool Button::IsReachable() const {
    const Vec2 centre = FlipY(Centre());
    // A centre outside the window is out of reach, and so is one where the hit test finds another
    // handler on top.
    return Rect{Vec2(0), Screen::Size()}.Contains(centre) && HitTest::HandlerAt(centre) == handler;
}

}  // namespace launch
