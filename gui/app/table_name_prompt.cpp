/*
 * Opens the text prompt over its opener and reads back what was typed into it. The caller's
 * buttons decide what happens to the text.
 */
#include "gui/app/table_name_prompt.h"

#include "gui/app/text_box_base.h"

DIALOG_BASE* open_table_name_prompt(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title,
                                    const char* label, const char* initial_text, int16_t max_length,
                                    const DIALOG_BUTTON_SPEC* buttons, int32_t count)
{
    // A negative limit is passed on as 0. Without an opener the prompt adds itself to the top
    // level.
    auto* prompt = new ENTER_TEXT_DIALOG(skin, title, nullptr, label, initial_text,
                                         max_length < 0 ? int16_t(0) : max_length, 0, buttons, count, 0);
    (opener != nullptr ? opener : prompt)->add_top_level_object(prompt, false);
    return prompt;
}

std::string get_table_name_prompt_text(const DIALOG_BASE* prompt)
{
    const auto* p = dynamic_cast<const ENTER_TEXT_DIALOG*>(prompt);
    return p != nullptr && p->input != nullptr ? p->input->get_text() : std::string();
}
