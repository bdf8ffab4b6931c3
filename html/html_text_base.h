#pragma once
// HTML_TEXT_BASE: a self-contained run of text with tagged links ("<Smith:player#12>")
// on a skinned background label. Plain words become labels ("HTML_TEXT_SCRIPT"),
// linked words HTML_TEXT_BUTTONs ("HTML_TEXT_BUTTON"); with ssf_wrap_text on
// "HTML_TEXT_BACKGROUND" the words wrap into lines, without it they stay on one
// vertically centred line. What a click on a linked word does is the subclass's:
// set_html_text_button_callback_info is called for every button right after it is made.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_screen_object.h"

class GUI_SKIN;
class HTML_TEXT_BUTTON;
class WM_SCRIPT;

constexpr int32_t HTML_TEXT_SIZE = 1024;
constexpr int32_t HTML_TEXT_PREFIX_SIZE = 256;
// Longest word, kind and value a text keeps; a longer word is cut into several.
constexpr int32_t HTML_TEXT_WORD_SIZE = 255;

class HTML_TEXT_BASE : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive rectangle; null skin: the program's; the prefix (null: none) goes in
    // front of every style-set name.
    HTML_TEXT_BASE(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                   const char* prefix);
    ~HTML_TEXT_BASE() override;
    HTML_TEXT_BASE(const HTML_TEXT_BASE&) = delete;
    HTML_TEXT_BASE& operator=(const HTML_TEXT_BASE&) = delete;

    // Keeps at most 1023 characters of the text and lays the words out again.
    void set_string(const char* new_text);
    // Rebuilds the words on the background label.
    void refresh() override;
    // Takes the size, gives it to the background label and lays the words out again.
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    // Removes the markup of every tagged link in place, leaving the names.
    static char* remove_html_text_from_string(char* text);

    virtual void set_html_text_button_callback_info(HTML_TEXT_BUTTON* button) = 0;

    const char* get_string() const { return text; }
    WM_SCRIPT* get_background() const { return background; }

    GUI_SKIN* skin = nullptr;
    char text[HTML_TEXT_SIZE] = {};
    char style_prefix[HTML_TEXT_PREFIX_SIZE] = {};
    WM_SCRIPT* background = nullptr;
};
