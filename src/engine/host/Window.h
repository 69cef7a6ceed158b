#pragma once

#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// The desktop window and its GLES 3 context. Private to the window host.
class Window {
public:
    /// Without a size it has the default's shape and most of the display's height. It is made hidden, with its context
    /// current, so that the shaders can be built before anything shows. Throws a std::runtime_error whose text is meant
    /// for the user.
    Window(const std::string& title, std::optional<Vector2> size);

    void Show() const;

    /// The size in pixels of what the game fills, and that area's lower left corner in the window.
    Vector2 ScreenSize() const;
    Vector2 ScreenOrigin() const;
    /// From the system's window coordinates, which run downwards and on a dense display are not pixels.
    Vector2 ToScreen(int x, int y) const;
    void Present() const;

private:
    /// The video subsystem, for as long as this lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Vector2 PixelSize() const;

    Video _video;
    /// The system's window, kept opaque so that no library type leaves the source file.
    std::unique_ptr<void, void (*)(void*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
