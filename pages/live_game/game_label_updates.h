#pragma once
// The live page's count header and the replay viewer's copy of it change their labels in
// place, pitch by pitch, instead of building the area again.
#include <string>

#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"

namespace game_label_updates
{
// A label's text changed in place; a shown label is drawn again.
inline void set_text(WM_SCRIPT* label, const std::string& text)
{
    if (label == nullptr)
        return;
    label->set_string_and_fit(text.c_str(), false);
    if (label->visible)
        label->refresh();
}

// A label's or button's text takes the colour of the skin's style; a shown one is drawn again.
inline void set_colour(WM_SCREEN_OBJECT* object, const char* style_name)
{
    const COLOUR colour = get_gui_skin().get_style_set(style_name).fg_colour;
    if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
        label->text_colour = colour;
    else if (auto* button = dynamic_cast<WM_BUTTON*>(object))
        button->text_colour = colour;
    else
        return;
    if (object->visible)
        object->refresh();
}
} // namespace game_label_updates
