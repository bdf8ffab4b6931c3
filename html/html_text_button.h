#pragma once
// The button of one linked word of an HTML_TEXT: a caption-fitted button carrying its
// link's kind and value, which the text's owner turns into a command.
#include "gui/widgets/wm_button.h"

class WM_STYLE_SET;

class HTML_TEXT_BUTTON : public WM_BUTTON
{
  public:
    // A null kind or value is reported and the button is built without link data.
    HTML_TEXT_BUTTON(const WM_STYLE_SET& style, const char* caption, const char* kind, const char* value);
    ~HTML_TEXT_BUTTON() override;
    HTML_TEXT_BUTTON(const HTML_TEXT_BUTTON&) = delete;
    HTML_TEXT_BUTTON& operator=(const HTML_TEXT_BUTTON&) = delete;

    // Heap copies owned by the button; null when not given.
    char* link_kind = nullptr;
    char* link_value = nullptr;
};
