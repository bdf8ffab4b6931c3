#include "html/html_text_button.h"

#include "platform/app_hooks.h"
#include "platform/fatal_error.h"

#include <cstring>
#include <new>

namespace
{
char* copy_link_info(const char* text, const char* failure)
{
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr)
        fatal_error("%s", failure);
    std::memcpy(copy, text, length + 1);
    return copy;
}
} // namespace

HTML_TEXT_BUTTON::HTML_TEXT_BUTTON(const WM_STYLE_SET& style, const char* caption, const char* kind,
                                   const char* value)
    : WM_BUTTON(0, 0, -1, -1, style, caption, nullptr, nullptr, 0, 0, 3)
{
    if (kind == nullptr)
    {
        error_msgbox("HTML_TEXT_BUTTON::HTML_TEXT_BUTTON - invalid link info1");
        return;
    }
    if (value == nullptr)
    {
        error_msgbox("HTML_TEXT_BUTTON::HTML_TEXT_BUTTON - invalid link info2");
        return;
    }
    link_kind = copy_link_info(kind, "HTML_TEXT_BUTTON::HTML_TEXT_BUTTON - unable to create link info1");
    link_value = copy_link_info(value, "HTML_TEXT_BUTTON::HTML_TEXT_BUTTON - unable to create link info2");
}

HTML_TEXT_BUTTON::~HTML_TEXT_BUTTON()
{
    delete[] link_kind;
    delete[] link_value;
}
