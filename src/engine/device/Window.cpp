/*
 * Opens the desktop window, turns SDL's events into calls on Input and Application, and provides a
 * hidden context when no window is open. PollEvents is the heart: it refreshes the Screen's size,
 * hands each queued event to Handle, then lets FollowTyping switch text input on or off. Pointer
 * positions and typing areas are converted between SDL's units, counted down from the top, and the
 * game's pixels, counted up from the bottom. Device asks IsOnDesktop to choose between the real
 * desktop and its own memory.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include "engine/core/EnumNames.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

const Int2 smallestSize(640, 360);

bool onDesktop = false;

[[noreturn]] void FailWithoutGl() {
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

SDL_Window* OpenGlWindow(const std::string& title, Int2 size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) FailWithoutGl();
    return window;
}

// SDL falls back on drivers that show nothing, where the game would run unseen for ever.
bool OpenDisplay() {
    // With no sign of a display, gives up before SDL can pick a driver by itself.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // Lets long compositions arrive whole as SDL_TEXTEDITING_EXT, which Handle must free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was chosen on purpose and is accepted, even one that shows
    // nothing.
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// The usual size, or less on a small desktop.
Int2 FirstSize() {
    const Vec2 usual(Screen::DefaultWidth, Screen::DefaultHeight);
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return usual;
    // One factor for both sides keeps the shape. A desktop with 1170 by 700 free gives min(1,
    // 0.75, 0.97) = 0.75, hence 1170 by 540.
    return usual * std::min({1.0f, static_cast<float>(room.w) / usual.x, static_cast<float>(room.h) / usual.y});
}

// More than 1 on a dense display, where the desktop counts in larger units than pixels.
float PixelsPerPoint(SDL_Window* window) {
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    return static_cast<float>(Screen::Size().x) / static_cast<float>(width);
}

// With 2 pixels to a point and a screen 1440 pixels high, SDL's (100, 50) becomes (200, 100) and,
// flipped, (200, 1340).
Vec2 PointerAt(SDL_Window* window, int x, int y) {
    const Vec2 pixel = Vec2(x, y) * PixelsPerPoint(window);
    return {pixel.x, static_cast<float>(Screen::Size().y) - pixel.y};
}

void PressKey(SDL_Window* window, const SDL_KeyboardEvent& event) {
    // Enter on the keypad counts as the main one from here on.
    const SDL_Keycode code = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    // A held key repeats only for typing, and Escape not even then.
    if (event.repeat && (!Input::IsTyping() || code == SDLK_ESCAPE)) return;
    if (code == SDLK_RETURN && event.keysym.mod & KMOD_ALT) {
        // Full-screen desktop mode includes the plain full-screen bit, so testing that one bit
        // recognises both.
        SDL_SetWindowFullscreen(
            window, ~SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (code == SDLK_v && event.keysym.mod & KMOD_CTRL) {
        // Pasting goes in as if typed, from Device's clipboard.
        Input::FeedText(Device::Clipboard());
    } else if (const std::optional<Key> key = ParseEnum<Key>(SDL_GetKeyName(code))) {
        Input::FeedKey(*key, (event.keysym.mod & KMOD_SHIFT) != 0);
    }
}

void Handle(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_MOUSEMOTION: return Input::FeedPointerMove(PointerAt(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 position = PointerAt(window, event.button.x, event.button.y);
            return event.button.state == SDL_PRESSED ? Input::FeedPointerDown(position)
                                                     : Input::FeedPointerUp(position);
        }
        // Both axes make one number: scrolling right counts like scrolling down.
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_KEYDOWN: return PressKey(window, event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text);
        // This event owns its text, so it is released once Input has been given it.
        case SDL_TEXTEDITING_EXT: Input::FeedComposition(event.editExt.text); return SDL_free(event.editExt.text);
        default: return;
    }
}

// The input method is on only while a field has the focus, and shows its candidates beside that field.
void FollowTyping(SDL_Window* window) {
    const std::optional<Rect> area = Input::TypingArea();
    // Acts only when the wish and SDL's state differ, not at every poll.
    if (area.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!area) return SDL_StopTextInput();
    // The area's top is its largest y, which becomes SDL's distance from the top: on a screen 720
    // high at one pixel to a point, a field from 100 to 140 starts at 580.
    const Int2 corner = Vec2(area->min.x, static_cast<float>(Screen::Size().y) - area->max.y) / PixelsPerPoint(window);
    const Int2 size = area->Size() / PixelsPerPoint(window);
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace

Window::Window(const std::string& title, bool fullscreen) {
    if (!OpenDisplay()) throw std::runtime_error("there is no display to open a window on");
    const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window = OpenGlWindow(title, FirstSize(), mode | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
    context = SDL_GL_CreateContext(window);
    if (!context) FailWithoutGl();
    // Makes Present wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // Set before the first poll, whose events may already ask for the real clipboard. That poll
    // also gives the Screen its true size.
    onDesktop = true;
    PollEvents();
}

Window::~Window() {
    // Cleared first, so that Device stops turning to a desktop that is about to go. The context
    // then goes before its window, and the video system last.
    onDesktop = false;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::NeedContext() {
    static SDL_Window* unseen = nullptr;
    static SDL_GLContext unseenContext = nullptr;
    static Int2 unseenSize(0);
    // The size starts at 0, which the Screen never has, so the first call without a window builds
    // the context. Later calls do work only after a change of size.
    if (onDesktop || unseenSize == Screen::Size()) return;
    if (!unseen) {
        // The override outranks SDL_VIDEODRIVER in the environment, which would beat an ordinary
        // hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt or terminate signal into a quit event, and without
        // a window PollEvents does not run to see it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutGl();
    }
    // An offscreen window's buffer cannot change its size, so the context moves to a new one.
    SDL_Window* old = std::exchange(unseen, OpenGlWindow("", Screen::Size(), SDL_WINDOW_HIDDEN));
    // The one context is kept through each change of size, and with it the textures and buffers
    // made in it.
    if (!unseenContext) unseenContext = SDL_GL_CreateContext(unseen);
    if (!unseenContext || SDL_GL_MakeCurrent(unseen, unseenContext) != 0) FailWithoutGl();
    // Only now is the old window no longer the current one and free to go.
    if (old) SDL_DestroyWindow(old);
    // Recorded last, so a call that threw is not mistaken for done.
    unseenSize = Screen::Size();
}

bool Window::IsOnDesktop() {
    return onDesktop;
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the bitmap's pixels, four bytes each, so the bitmap must live until the
    // surface is freed; taking it by value ensures that.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents() {
    // Pumping first brings the window's size up to date, because the events handled below convert
    // positions with the Screen's size.
    SDL_PumpEvents();
    Int2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(window, event);
    FollowTyping(window);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
