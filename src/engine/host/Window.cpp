#include "engine/host/Window.h"

#include "engine/core/Format.h"
#include "engine/host/Launch.h"

#include <SDL.h>

namespace Engine {

namespace {

SDL_Window* Native(const std::unique_ptr<void, void (*)(void*)>& window)
{
    return static_cast<SDL_Window*>(window.get());
}

constexpr float MAX_SHARE_OF_DISPLAY = 0.9f;
constexpr int MIN_SIDE = 64;

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseVideoDriver()
{
    if (IsSet("SDL_VIDEODRIVER")) {
        return;
    }
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

/// Through GLX, a display without a GL driver answers with an X error that ends the process before SDL can say what
/// is wrong. EGL fails politely, and needs no GLX on the display either.
void ChooseGlInterface()
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Mesa's EGL would otherwise print its own lines about the driver it cannot find before ours says so.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
}

Vector2 DefaultSize()
{
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || display.h <= 0) {
        return DEFAULT_WINDOW_SIZE;
    }
    // Also upwards: X11 counts a dense display in pixels, where the default would be a postage stamp.
    return DEFAULT_WINDOW_SIZE * (static_cast<float>(display.h) * MAX_SHARE_OF_DISPLAY / DEFAULT_WINDOW_SIZE.Y);
}

} // namespace

Window::Video::Video()
{
    ChooseVideoDriver();
    ChooseGlInterface();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(Format("There is no display to open a window on: {}", SDL_GetError()));
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, std::optional<Vector2> size)
    : _window(nullptr, [](void* window) { SDL_DestroyWindow(static_cast<SDL_Window*>(window)); }),
      _context(nullptr, SDL_GL_DeleteContext)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vector2 chosen = size ? *size : DefaultSize();
    _window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(chosen.X), RoundToInt(chosen.Y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(Native(_window)));
    }
    if (!_context) {
        throw std::runtime_error(Format("This display offers no OpenGL ES 3.0: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(Native(_window), MIN_SIDE, MIN_SIDE);
    SDL_GL_SetSwapInterval(1);
    // No text is ever typed, and an input method would only get in the way.
    SDL_StopTextInput();
}

Vector2 Window::ScreenSize() const { return ScreenSizeIn(PixelSize()); }

Vector2 Window::ScreenOrigin() const
{
    const Vector2 margin = (PixelSize() - ScreenSize()) / 2.0f;
    return {std::ceil(margin.X), std::ceil(margin.Y)};
}

Vector2 Window::ToScreen(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(Native(_window), &width, &height);
    const Vector2 share{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                        1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
    return Scale(share, PixelSize()) - ScreenOrigin();
}

void Window::Show() const { SDL_ShowWindow(Native(_window)); }

void Window::Present() const { SDL_GL_SwapWindow(Native(_window)); }

Vector2 Window::PixelSize() const
{
    int width = 1;
    int height = 1;
    SDL_GL_GetDrawableSize(Native(_window), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace Engine
