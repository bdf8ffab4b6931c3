#pragma once
// HYPER_TEXT_BASE: a tagged text shown inside a rectangle. Every plain word becomes a
// label and every linked word a push button, placed one after the other in lines on a
// skinned background ("HYPER_TEXT_BACKGROUND": with ssf_wrap_text the words wrap into
// lines, without it they stay on one vertically centred line). What a click on a link
// does is left to the subclass: set_button_callback_info is called once for every link
// button right after it is made, with the link record of its word; that record lives
// until the next set_text, so the subclass may keep pointers into it.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/tagged_text.h"
#include "gui/core/wm_screen_object.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_SCRIPT;

class HYPER_TEXT_BASE : public WM_SCREEN_OBJECT, public TAGGED_TEXT
{
  public:
    // Inclusive rectangle; null skin: the program's; the prefix (cut to 255
    // characters) goes before every style-set name. Nothing is laid out until a text
    // is set.
    HYPER_TEXT_BASE(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                    const char* style_prefix);
    ~HYPER_TEXT_BASE() override;

    // Parses the text and lays the words out again.
    void set_text(const char* new_text) override;
    // A new size lays the words out again for it; the same size does nothing.
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    // Gives a new link button its callbacks and user data.
    virtual void set_button_callback_info(WM_BUTTON* button, TAGGED_LINK* link) = 0;

    void layout();
    int32_t get_text_height() const { return text_height; }
    WM_SCRIPT* get_background() const { return background; }

    GUI_SKIN* skin = nullptr;
    std::string style_prefix;
    WM_SCRIPT* background = nullptr;
    // The height the laid-out text needs (0 before the first layout).
    int32_t text_height = 0;
};
