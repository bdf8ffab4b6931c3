#include "gui/app/table_name_prompt.h"

#include <algorithm>

#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "platform/window.h"

namespace table_name_prompt_impl
{
// Single line, selectable, editable, context menu, change notices, Enter confirms.
constexpr int16_t input_flags = 0x0CE;
} // namespace table_name_prompt_impl

TABLE_NAME_PROMPT::TABLE_NAME_PROMPT(GUI_SKIN* skin, const char* title, const char* label,
                                     const char* initial_text, int16_t max_length,
                                     const DIALOG_BUTTON_SPEC* buttons, int32_t count)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, buttons, count, false)
{
    GUI_SKIN& s = skin != nullptr ? *skin : get_gui_skin();
    const int32_t w = s.get_constant("ENTER_TEXT_DIALOG_WIDTH");
    const int32_t h = s.get_constant("ENTER_TEXT_DIALOG_HEIGHT");
    if (w > 0 && h > 0)
        resize(static_cast<int16_t>(w), static_cast<int16_t>(h), false);
    move_to(static_cast<int16_t>((get_screen_width(0) - width) / 2),
            static_cast<int16_t>((get_screen_height(0) - height) / 2));
    WM_MANAGER* box = get_container();
    int16_t control_w = static_cast<int16_t>(s.get_constant("DIALOG_DEFAULT_CONTROL_WIDTH"));
    int16_t control_h = static_cast<int16_t>(s.get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"));
    if (control_h <= 0)
        control_h = 20;
    auto* caption = new WM_SCRIPT(0, 0, -1, static_cast<int16_t>(control_h - 1),
                                  s.get_style_set("DIALOG_LABEL"), label != nullptr ? label : "");
    caption->move_to(static_cast<int16_t>(std::max(0, (box->width - caption->width - control_w) / 2)),
                     static_cast<int16_t>(std::max(0, (box->height - control_h) / 2)));
    input = new TEXT_BOX_BASE(&s, 0, 0, 0, 0, initial_text, std::max<int16_t>(0, max_length), nullptr,
                              table_name_prompt_impl::input_flags, "DIALOG_INPUT", handle_input_callback,
                              reinterpret_cast<intptr_t>(this), 0);
    input->resize(static_cast<int16_t>(std::max<int32_t>(20, box->width - 12 - caption->width - caption->x)),
                  control_h, true);
    input->move_to(static_cast<int16_t>(caption->x + caption->width), caption->y);
    add_object(caption, true);
    add_object(input, true);
    input->set_focus();
    update_positive_button();
}

TABLE_NAME_PROMPT::~TABLE_NAME_PROMPT() = default;

void TABLE_NAME_PROMPT::update_positive_button()
{
    set_button_enabled(DIALOG_BUTTON_POSITIVE, input != nullptr && !input->get_text().empty());
}

WM_RESULT_CODE TABLE_NAME_PROMPT::handle_input_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t)
{
    auto* self = reinterpret_cast<TABLE_NAME_PROMPT*>(dialog);
    if (self == nullptr || object != self->input)
        return 0;
    self->update_positive_button();
    if (self->input->enter_pressed != 0 && !self->input->get_text().empty() &&
        self->has_button(DIALOG_BUTTON_POSITIVE) > 0 && self->has_button(DIALOG_BUTTON_NEGATIVE) == 0 &&
        self->has_button(DIALOG_BUTTON_FURTHER) == 0)
        return self->press_button(DIALOG_BUTTON_POSITIVE);
    return 0;
}

DIALOG_BASE* open_table_name_prompt(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title,
                                    const char* label, const char* initial_text, int16_t max_length,
                                    const DIALOG_BUTTON_SPEC* buttons, int32_t count)
{
    auto* prompt = new TABLE_NAME_PROMPT(skin, title, label, initial_text, max_length, buttons, count);
    (opener != nullptr ? opener : prompt)->add_top_level_object(prompt, false);
    return prompt;
}

std::string get_table_name_prompt_text(const DIALOG_BASE* prompt)
{
    const auto* p = dynamic_cast<const TABLE_NAME_PROMPT*>(prompt);
    return p != nullptr && p->input != nullptr ? p->input->get_text() : std::string();
}
