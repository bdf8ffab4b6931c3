#include "html/html_text_base.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "html/html_text_button.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace html_text_base_impl
{
// A tagged link at position i of the text: "<", the name, ":", the kind, "#", the
// value, ">". False when the markup is not complete, so the '<' stays a character.
struct TAGGED_MARKUP
{
    int32_t colon = -1;
    int32_t hash = -1;
    int32_t close = -1;
};

bool find_markup(const char* text, int32_t i, TAGGED_MARKUP& markup)
{
    const char* colon = std::strchr(text + i + 1, ':');
    if (colon == nullptr)
        return false;
    const char* hash = std::strchr(colon + 1, '#');
    if (hash == nullptr)
        return false;
    const char* close = std::strchr(hash + 1, '>');
    if (close == nullptr)
        return false;
    markup.colon = static_cast<int32_t>(colon - text);
    markup.hash = static_cast<int32_t>(hash - text);
    markup.close = static_cast<int32_t>(close - text);
    return true;
}

void copy_part(char* target, const char* from, int32_t length)
{
    if (length > HTML_TEXT_WORD_SIZE)
        length = HTML_TEXT_WORD_SIZE;
    if (length < 0)
        length = 0;
    std::memcpy(target, from, static_cast<size_t>(length));
    target[length] = '\0';
}

// Cuts the '<' at i and the part from the colon to the '>' out of the text; the name
// moves to i. Returns the position right after the name.
int32_t remove_markup(char* text, int32_t i, const TAGGED_MARKUP& markup)
{
    const int32_t name_length = markup.colon - i - 1;
    std::memmove(text + i, text + i + 1, static_cast<size_t>(name_length));
    const size_t rest = std::strlen(text + markup.close + 1);
    std::memmove(text + i + name_length, text + markup.close + 1, rest + 1);
    return i + name_length;
}

bool is_link_glue(char c)
{
    return c == ',' || c == '.' || c == ';' || c == '\'';
}
} // namespace html_text_base_impl

namespace htb = html_text_base_impl;

HTML_TEXT_BASE::HTML_TEXT_BASE(GUI_SKIN* text_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                               const char* prefix)
    : WM_SCREEN_OBJECT(true)
{
    skin = text_skin != nullptr ? text_skin : &get_gui_skin();
    if (prefix != nullptr)
        std::snprintf(style_prefix, sizeof(style_prefix), "%s", prefix);
    x = left;
    y = top;
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    static int32_t slot = -1;
    const WM_STYLE_SET& style = skin->get_style_set("HTML_TEXT_BACKGROUND", style_prefix, &slot);
    background = new (std::nothrow)
        WM_SCRIPT(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), style, "");
    if (background == nullptr)
        fatal_error("HTML_TEXT_BASE::HTML_TEXT_BASE - unable to create background script");
    WM_SCREEN_OBJECT::add_object(background, true);
}

HTML_TEXT_BASE::~HTML_TEXT_BASE()
{
    drop_focus_and_press();
    remove_all_objects(false, true);
    background = nullptr;
}

void HTML_TEXT_BASE::set_string(const char* new_text)
{
    if (new_text == nullptr)
    {
        error_msgbox("HTML_TEXT_BASE::set_string - invalid string");
        return;
    }
    std::snprintf(text, sizeof(text), "%s", new_text);
    refresh();
}

void HTML_TEXT_BASE::resize(int16_t new_width, int16_t new_height, bool)
{
    if (background == nullptr)
    {
        error_msgbox("HTML_TEXT_BASE::resize - invalid background script");
        return;
    }
    if (visible)
        redraw();
    width = new_width;
    height = new_height;
    background->resize(new_width, new_height, false);
    refresh();
}

char* HTML_TEXT_BASE::remove_html_text_from_string(char* string)
{
    static char empty[1] = {'\0'};
    if (string == nullptr)
    {
        error_msgbox("HTML_TEXT_BASE::remove_html_text_from_string - invalid string");
        empty[0] = '\0';
        return empty;
    }
    for (int32_t i = 0; string[i] != '\0';)
    {
        htb::TAGGED_MARKUP markup;
        if (string[i] == '<' && htb::find_markup(string, i, markup))
            i = htb::remove_markup(string, i, markup);
        else
            ++i;
    }
    return string;
}

void HTML_TEXT_BASE::refresh()
{
    static int32_t background_slot = -1, script_slot = -1, button_slot = -1;
    const WM_STYLE_SET& back_style =
        skin->get_style_set("HTML_TEXT_BACKGROUND", style_prefix, &background_slot);
    const WM_STYLE_SET& script_style = skin->get_style_set("HTML_TEXT_SCRIPT", style_prefix, &script_slot);
    const WM_STYLE_SET& button_style = skin->get_style_set("HTML_TEXT_BUTTON", style_prefix, &button_slot);
    if (background == nullptr)
    {
        error_msgbox("HTML_TEXT_BASE::refresh - invalid background script");
        return;
    }
    background->remove_all_objects(false, true);

    int16_t blank_width = 0, line_height = 0;
    button_style.get_text_size(" ", &blank_width, &line_height);
    const int32_t L = background->border_left_gap, R = background->border_right_gap;
    const int32_t T = background->border_top_gap, B = background->border_bottom_gap;
    const bool wrapped = (back_style.style_flags & ssf_wrap_text) != 0;
    const int32_t line_limit = background->width - L - R;
    int32_t px = L;
    int32_t py = wrapped ? T : T + (background->height - T - B - line_height) / 2;

    char work[HTML_TEXT_SIZE];
    std::memcpy(work, text, sizeof(work));
    work[HTML_TEXT_SIZE - 1] = '\0';
    char word[HTML_TEXT_WORD_SIZE + 1];
    char kind[HTML_TEXT_WORD_SIZE + 1] = {};
    char value[HTML_TEXT_WORD_SIZE + 1] = {};
    int32_t word_length = 0;
    int32_t link_end = -1;

    // Ends the word read so far at position end (exclusive) and places it.
    auto place_word = [&](int32_t end)
    {
        if (word_length == 0)
            return;
        word[word_length] = '\0';
        word_length = 0;
        WM_SCREEN_OBJECT* object = nullptr;
        if (link_end >= 0 && end <= link_end)
        {
            auto* button = new (std::nothrow) HTML_TEXT_BUTTON(button_style, word, kind, value);
            if (button == nullptr)
                fatal_error("HTML_TEXT_BASE::refresh - unable to create html text button");
            set_html_text_button_callback_info(button);
            object = button;
        }
        else
        {
            object = new (std::nothrow) WM_SCRIPT(0, 0, -1, -1, script_style, word);
            if (object == nullptr)
                fatal_error("HTML_TEXT_BASE::refresh - unable to create script");
        }
        if (wrapped && px + object->width > line_limit)
        {
            py += line_height;
            px = L;
        }
        object->move_to(static_cast<int16_t>(px), static_cast<int16_t>(py));
        background->add_object(object, true);
        px += object->width + blank_width;
    };

    for (int32_t i = 0;;)
    {
        const char c = work[i];
        if (c == '\0')
        {
            place_word(i);
            break;
        }
        htb::TAGGED_MARKUP markup;
        if (c == '<' && htb::find_markup(work, i, markup))
        {
            htb::copy_part(kind, work + markup.colon + 1, markup.hash - markup.colon - 1);
            htb::copy_part(value, work + markup.hash + 1, markup.close - markup.hash - 1);
            link_end = htb::remove_markup(work, i, markup);
            // A name followed by a comma, a full stop, a semicolon or an apostrophe
            // stays one linked word with what follows it up to the next blank.
            if (htb::is_link_glue(work[link_end]))
                while (static_cast<unsigned char>(work[link_end]) > ' ')
                    ++link_end;
            continue;
        }
        const bool in_link = link_end >= 0 && i < link_end;
        if (static_cast<unsigned char>(c) > ' ' || (c == ' ' && in_link))
        {
            word[word_length++] = c;
            ++i;
            if (word_length == HTML_TEXT_WORD_SIZE)
                place_word(i);
            continue;
        }
        place_word(i);
        if (c == '\n' && wrapped)
        {
            py += line_height;
            px = L;
        }
        ++i;
    }
    background->refresh();
}
