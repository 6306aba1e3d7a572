// The game's window and its OpenGL ES 3 context, current on this thread for as long as the window lives.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // Opens on the desktop and sets the Screen's size. Throws, with one line for the player, when there is no display
    // or no GL.
    Window(const std::string& title, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes sure that there is a context for drawing into framebuffers: the open window's, or else one that needs no
    // display and lasts as long as the process. Throws when there is no GL.
    static void NeedContext();
    static bool IsOnDesktop();

    void SetIcon(Bitmap icon);

    // Passes on what the player did since the last call: to Input, the Screen and Application::Quit.
    void PollEvents();
    bool IsMinimised() const;
    // Shows what was drawn.
    void Present();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
