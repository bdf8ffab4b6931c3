/*
 * Holds the drag callback in a file-local pointer that make_draggable copies into a button, so it
 * must be installed first; a later install leaves earlier buttons unchanged.
 */
#include "gui/widgets/wm_drag_handler.h"

namespace
{
WM_DRAG_CALLBACK drag_handler = nullptr;
}

void install_drag_handler(WM_DRAG_CALLBACK handler)
{
    drag_handler = handler;
}

WM_DRAG_CALLBACK get_drag_handler()
{
    return drag_handler;
}

void make_draggable(WM_BUTTON* button, intptr_t value, intptr_t source)
{
    if (button == nullptr || drag_handler == nullptr)
        return;
    button->drag_callback = drag_handler;
    button->drag_user_data_1 = value;
    button->drag_user_data_2 = source;
    button->drag_events = 0xFF;
}
