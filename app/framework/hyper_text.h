#pragma once
// HYPER_TEXT: the program's link text. Names in news lines, message bodies and
// summaries are tagged ("<Smith:player#12>") and each becomes a button that sends its
// navigation command through APP_FRAMEWORK::global_handle_callback: a left click on a
// player opens his page (-1005), a right click his action menu (-1006); teams, coaches,
// managers, page links and help ids likewise.
//
// Main thread only.
#include <cstdint>

#include "gui/app/hyper_text_base.h"

class HYPER_TEXT : public HYPER_TEXT_BASE
{
  public:
    // Inclusive rectangle; null skin: the program's.
    HYPER_TEXT(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
               const char* style_prefix);
    ~HYPER_TEXT() override;

    // Gives the button the commands of the link's kind (case ignored): team, player,
    // coach, manager, link, help. Any other kind, or a link without kind or value, is
    // reported and leaves a button that does nothing.
    void set_button_callback_info(WM_BUTTON* button, TAGGED_LINK* link) override;
};
