// What is showing: the parts of `screen` that every scene has.
#include "engine/audio/Audio.h"
#include "engine/content/Scenes.h"
#include "engine/device/Application.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/app/ui/UIPopupNavigation.h"
#include "game/app/ui/UIView.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace engine;

// Gives [x, y, width, height] from the top left corner, in a script's pixels, where y runs
// downwards. Each number is rounded by itself: an x of 10.4 and a width of 20.4 give 10 and 20,
// though the right edge at 30.8 would round to 31.
Json RectOf(const Object& widget) {
    const Rect rect = HitTest::WindowRect(widget);
    const Vec2 corner = FlipY({rect.min.x, rect.max.y});
    return {std::lround(corner.x), std::lround(corner.y), std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

template <class Screens>
Json NamesOf(const Screens& screens) {
    Json names = Json::array();
    for (const auto& each : screens) {
        // Empty entries are dropped, so an index in the answer need not be the index in the game's
        // own list.
        if (each) names.push_back(each->ViewName);
    }
    return names;
}

const ScreenPart scene("scene", []() -> Json { return Scenes::Current(); });
const ScreenPart loading("loading", []() -> Json {
    const auto screen = game::LoadingManager::instance;
    // Either sign of loading is enough, and before there is a LoadingManager the scenes alone
    // decide.
    return Scenes::IsLoading() || (screen && screen->IsLoading());
});
const ScreenPart views("views", [] { return NamesOf(game::UIViewNavigation::UIViewStack()); });
// The order matters: the monkey takes the last name for the popup on top.
const ScreenPart popups("popups", [] { return NamesOf(game::UIPopupNavigation::UIPopupList()); });
const ScreenPart timeScale("timeScale", []() -> Json { return Time::Scale(); });

const ScreenPart buttons("buttons", [] {
    Json list = Json::array();
    // Enabled and reachable are told apart, because a button can be ready for use and still be
    // covered by something else.
    for (const Button& button : Button::All()) {
        list.push_back({{"name", button.Name()},
                        {"type", button.handler->TypeName()},
                        {"actions", button.Actions()},
                        {"text", button.Text()},
                        {"rect", RectOf(*button.handler->object)},
                        {"enabled", button.IsEnabled()},
                        {"reachable", button.IsReachable()}});
    }
    return list;
});

const ScreenPart texts("texts", [] {
    Json list = Json::array();
    for (const Ref<Object>& widget : HitTest::VisibleWidgets()) {
        const Ref<Text> text = widget->Get<Text>();
        // Leaves out what a player could not read: a text that is switched off, empty or wholly
        // transparent.
        if (!text || !text->enabled || text->text.empty() || text->color.a <= 0) continue;
        list.push_back({{"text", text->PlainText()},
                        {"rect", RectOf(*widget)},
                        {"overflows", text->Overflows()},
                        {"name", widget->name}});
    }
    return list;
});

const ScreenPart device("device", []() -> Json {
    // A list, because more than one music source can be playing at a time; it is empty in silence.
    Json music = Json::array();
    for (int i = 0; i < Audio::MusicSourceCount; ++i) {
        if (Audio::Music(i).IsPlaying()) music.push_back(Audio::Music(i).Piece());
    }
    return {{"music", music},
            {"sounds", Audio::RecentEffects()},
            {"clipboard", Device::Clipboard()},
            {"urls", Device::OpenedUrls()},
            {"quit", Application::WantsToQuit()}};
});

const Command screen("screen", [](Driver& driver, Words& words) {
    words.End();
    Json answer = ScreenPart::All();
    // The faults are added here and not as a part of their own, since a part's function is given
    // no driver to ask.
    answer["faults"] = driver.Faults();
    return answer;
});

}  // namespace
}  // namespace launch
