#include "html/html_link.h"

namespace
{
HTML_LINK_FOLLOWER link_follower = nullptr;
}

HTML_LINK_FOLLOWER install_html_link_follower(HTML_LINK_FOLLOWER follower)
{
    HTML_LINK_FOLLOWER before = link_follower;
    link_follower = follower;
    return before;
}

HTML_LINK::HTML_LINK(const WM_STYLE_SET& style, const char* caption)
    : WM_BUTTON(0, 0, -1, -1, style, caption, nullptr, nullptr, 0, 0, 3), folder("$APP")
{
}

WM_RESULT_CODE HTML_LINK::on_click(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    if (link_follower)
        return static_cast<WM_RESULT_CODE>(link_follower(object, user_data_1, user_data_2));
    return static_cast<WM_RESULT_CODE>(0);
}
