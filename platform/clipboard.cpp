#include "platform/clipboard.h"

#include "platform/window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace clipboard_impl
{
char* own_copy = nullptr;
Atom clipboard_atom = None;
Atom text_atom = None;
Atom compound_text_atom = None;
Atom utf8_string_atom = None;
Atom targets_atom = None;

// Attempts per target while waiting for the owner's answer, and the pause between them.
constexpr int answer_attempts = 15;
constexpr useconds_t answer_pause_us = 10000;
// Longest property read, in 32-bit units (65532 bytes).
constexpr long longest_read = 0x3FFF;

// Errors caused by another client's window (a requestor that went away before we
// answered) must not end the program, so replies go out under this trap.
int trapped_error_count = 0;
int trap_x_error(Display*, XErrorEvent*)
{
    ++trapped_error_count;
    return 0;
}

class X_ERROR_TRAP
{
  public:
    explicit X_ERROR_TRAP(Display* display) : display_(display)
    {
        XSync(display_, False);
        trapped_error_count = 0;
        previous_ = XSetErrorHandler(trap_x_error);
    }
    ~X_ERROR_TRAP()
    {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }

  private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

bool is_text_target(Atom target)
{
    return target != None && (target == text_atom || target == compound_text_atom || target == utf8_string_atom);
}

// Asks the owner for one target; true when its answer filled the buffer.
bool ask_owner_for(Display* display, Window window, Atom target, uint8_t* buffer, uint32_t size, bool* refused)
{
    *refused = false;
    XConvertSelection(display, clipboard_atom, target, utf8_string_atom, window, CurrentTime);
    XFlush(display);
    for (int attempt = 0; attempt < answer_attempts; ++attempt)
    {
        for (;;)
        {
            XEvent event;
            if (!XPending(display) || !XCheckTypedWindowEvent(display, window, SelectionNotify, &event))
                break;
            const XSelectionEvent& notify = event.xselection;
            if (notify.property == None)
            {
                *refused = true;
                return false;
            }
            // An answer to an earlier question: take the next one at once.
            if (notify.property != utf8_string_atom || notify.target != target)
                continue;
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            int status = XGetWindowProperty(display, window, utf8_string_atom, 0, longest_read, True, target, &type,
                                            &format, &items, &after, &data);
            bool filled = false;
            if (status == Success && data != nullptr)
            {
                const unsigned long length = items * static_cast<unsigned long>(format / 8);
                if (length > 0 && size > 0)
                {
                    const unsigned long copied = std::min<unsigned long>(length, size);
                    std::memcpy(buffer, data, copied);
                    buffer[std::min<unsigned long>(length, size - 1)] = 0;
                    filled = true;
                }
            }
            if (data != nullptr)
                XFree(data);
            return filled;
        }
        usleep(answer_pause_us);
    }
    return false;
}
} // namespace clipboard_impl

namespace cb = clipboard_impl;

void intern_clipboard_atoms(Display* display)
{
    if (display == nullptr)
    {
        cb::clipboard_atom = cb::text_atom = cb::compound_text_atom = cb::utf8_string_atom = cb::targets_atom = None;
        return;
    }
    // Made when the server does not know it yet (a fresh server where no client has
    // copied anything): without it the program could never offer what it copies.
    cb::clipboard_atom = XInternAtom(display, "CLIPBOARD", False);
    cb::text_atom = XInternAtom(display, "TEXT", False);
    cb::compound_text_atom = XInternAtom(display, "COMPOUND_TEXT", False);
    cb::utf8_string_atom = XInternAtom(display, "UTF8_STRING", False);
    cb::targets_atom = XInternAtom(display, "TARGETS", False);
}

void set_clipboard_text(const char* text)
{
    free_clipboard_text();
    if (text == nullptr)
        return;
    cb::own_copy = strdup(text);
    Display* display = get_x_display();
    Window window = get_x_window();
    if (cb::own_copy != nullptr && display != nullptr && window != 0 && cb::clipboard_atom != None)
    {
        XSetSelectionOwner(display, cb::clipboard_atom, window, CurrentTime);
        XFlush(display);
    }
}

bool get_clipboard_text(uint8_t* buffer, uint32_t size)
{
    if (buffer == nullptr || size == 0)
        return false;
    if (cb::own_copy != nullptr)
    {
        const size_t length = std::min<size_t>(std::strlen(cb::own_copy), size - 1);
        std::memcpy(buffer, cb::own_copy, length);
        buffer[length] = 0;
        return true;
    }
    Display* display = get_x_display();
    Window window = get_x_window();
    // Without a window no answer can be received.
    if (display == nullptr || window == 0 || cb::clipboard_atom == None)
        return false;
    XDeleteProperty(display, window, cb::utf8_string_atom);
    XSync(display, False);
    const Atom targets[4] = {cb::text_atom, cb::compound_text_atom, cb::utf8_string_atom, XA_STRING};
    for (Atom target : targets)
    {
        bool refused = false;
        if (cb::ask_owner_for(display, window, target, buffer, size, &refused))
            return true;
    }
    return false;
}

bool has_clipboard_text()
{
    uint8_t probe[2];
    return get_clipboard_text(probe, sizeof probe);
}

void handle_selection_clear(XEvent* event)
{
    if (event == nullptr)
        return;
    if (event->xselectionclear.selection == cb::clipboard_atom && cb::clipboard_atom != None)
        free_clipboard_text();
}

void handle_selection_request(XEvent* event)
{
    if (event == nullptr)
        return;
    const XSelectionRequestEvent& request = event->xselectionrequest;
    Display* display = request.display != nullptr ? request.display : get_x_display();
    if (display == nullptr)
        return;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.send_event = True;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    // Old clients may name no property: the target's name is then the property.
    const Atom property = request.property != None ? request.property : request.target;

    cb::X_ERROR_TRAP trap(display);
    if (cb::own_copy != nullptr && request.selection == cb::clipboard_atom && cb::clipboard_atom != None)
    {
        if (request.target == cb::targets_atom && cb::targets_atom != None)
        {
            const Atom offered[4] = {cb::text_atom, cb::compound_text_atom, cb::utf8_string_atom, cb::targets_atom};
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 4);
            reply.xselection.property = property;
        }
        else if (cb::is_text_target(request.target))
        {
            // The text without its terminating zero: toolkits that check their paste
            // for valid text refuse one that carries a NUL byte.
            XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(cb::own_copy),
                            static_cast<int>(std::strlen(cb::own_copy)));
            reply.xselection.property = property;
        }
    }
    XSendEvent(display, request.requestor, False, 0, &reply);
}

void free_clipboard_text()
{
    std::free(cb::own_copy);
    cb::own_copy = nullptr;
}

const char* get_own_clipboard_copy() { return cb::own_copy; }
