#pragma once
// PANEL_SLIDER: a horizontal scroll bar that sets one whole number between a minimum
// and a maximum and writes every move straight into the number it is bound to. Pages
// put the labels of its two ends into the neighbouring cells. A slider bound to a
// team's or player's strategy also names that team: it then writes only while the
// current human manager may still control the team.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"

class GUI_SKIN;
class WM_SCRIPT;
class WM_SCROLLBAR;
class WM_VALUE;

class PANEL_SLIDER : public WM_SCREEN_OBJECT
{
  public:
    PANEL_SLIDER(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom, int32_t* target,
                 int32_t minimum, int32_t maximum, uint8_t enabled, const char* style_prefix,
                 WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    ~PANEL_SLIDER() override;

    bool create_objects();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t user_data_2);
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;

    WM_VALUE* value = nullptr;
    GUI_SKIN* skin = nullptr;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t* target = nullptr;
    int32_t minimum = 0, maximum = 0;
    uint8_t enabled = 1;
    std::string style_prefix;
    WM_SCROLLBAR* scroll_bar = nullptr;
    WM_SCRIPT* background = nullptr;
    // The team whose number the slider sets (0: none to check).
    int32_t guard_team_id = 0;
    // Set for a commissioner's setting: the slider writes only while the current human
    // manager is in commissioner mode.
    bool commissioner_only = false;
};
