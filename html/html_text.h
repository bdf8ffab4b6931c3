#pragma once
// HTML_TEXT: the text run whose linked words navigate. A team opens its page, a
// player his page (a right click his action menu), a page link the page it names;
// each through the program's navigation callback, which the application installs.
#include "gui/core/wm_types.h"
#include "html/html_text_base.h"

// The callback every linked word sends its command to (-1004 team, -1005 player,
// -1006 player actions, -1007 page link); returns the one before. Without one the
// buttons keep no callback.
WM_CALLBACK install_html_text_navigator(WM_CALLBACK navigator);

class HTML_TEXT : public HTML_TEXT_BASE
{
  public:
    HTML_TEXT(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom, const char* prefix);
    ~HTML_TEXT() override;

    // By the button's link kind, ignoring case: team, player or link; any other kind
    // is reported and leaves a button without callback.
    void set_html_text_button_callback_info(HTML_TEXT_BUTTON* button) override;
};
