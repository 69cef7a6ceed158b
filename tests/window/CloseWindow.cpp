// Asks the X window with that id to close, as a window manager's close button does. Xvfb has no window manager.

#include <X11/Xlib.h>

#include <cstdlib>

int main(int argumentCount, char** arguments)
{
    Display* display = argumentCount == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr) {
        return EXIT_FAILURE;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(arguments[1], nullptr, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
