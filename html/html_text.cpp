#include "html/html_text.h"

#include "html/html_text_button.h"
#include "platform/app_hooks.h"

#include <cstdlib>
#include <strings.h>

namespace html_text_impl
{
WM_CALLBACK navigator = nullptr;

constexpr int32_t command_team = -1004;
constexpr int32_t command_player = -1005;
constexpr int32_t command_player_actions = -1006;
constexpr int32_t command_page_link = -1007;

int32_t read_id(const char* value)
{
    return static_cast<int32_t>(std::strtol(value, nullptr, 10));
}
} // namespace html_text_impl

WM_CALLBACK install_html_text_navigator(WM_CALLBACK new_navigator)
{
    WM_CALLBACK before = html_text_impl::navigator;
    html_text_impl::navigator = new_navigator;
    return before;
}

HTML_TEXT::HTML_TEXT(GUI_SKIN* text_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                     const char* prefix)
    : HTML_TEXT_BASE(text_skin, left, top, right, bottom, prefix)
{
}

HTML_TEXT::~HTML_TEXT() = default;

void HTML_TEXT::set_html_text_button_callback_info(HTML_TEXT_BUTTON* button)
{
    using namespace html_text_impl;
    if (button == nullptr)
    {
        error_msgbox("HTML_TEXT::set_html_text_button_callback_info - invalid html text button");
        return;
    }
    if (button->link_kind == nullptr)
    {
        error_msgbox("HTML_TEXT::set_html_text_button_callback_info - invalid link info1");
        return;
    }
    if (button->link_value == nullptr)
    {
        error_msgbox("HTML_TEXT::set_html_text_button_callback_info - invalid link info2");
        return;
    }
    const bool known = strcasecmp(button->link_kind, "team") == 0 ||
                       strcasecmp(button->link_kind, "player") == 0 ||
                       strcasecmp(button->link_kind, "link") == 0;
    if (!known)
    {
        error_msgbox("HTML_TEXT::set_html_text_button_callback_info - invalid link info1");
        return;
    }
    // Without the program's navigation (a test without application) the words stay
    // buttons that do nothing.
    if (navigator == nullptr)
        return;
    if (strcasecmp(button->link_kind, "team") == 0)
    {
        button->callback = navigator;
        button->user_data_1 = command_team;
        button->user_data_2 = read_id(button->link_value);
    }
    else if (strcasecmp(button->link_kind, "player") == 0)
    {
        const int32_t id = read_id(button->link_value);
        button->callback = navigator;
        button->user_data_1 = command_player;
        button->user_data_2 = id;
        button->right_callback = navigator;
        button->right_user_data_1 = command_player_actions;
        button->right_user_data_2 = id;
        // Both buttons act on release, once per click.
        button->click_mode = 1;
    }
    else
    {
        // The button's own copy of the value lives as long as the button.
        button->callback = navigator;
        button->user_data_1 = command_page_link;
        button->user_data_2 = reinterpret_cast<intptr_t>(button->link_value);
    }
}
