#pragma once
// SELECT_COLOUR: the small modal colour picker. The user picks one colour from sixteen
// swatches, from a hue/saturation field and a level bar, or by typing red, green, blue,
// hue, saturation and level as numbers 0..255. The colour is held as four bytes; hue,
// saturation and level are always derived again from them, so typed or clicked reals
// are only ever an input to a new 8-bit colour. The owner gives the title, the three
// buttons and their callback, sets the starting colour and reads it back on OK.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "platform/include/colour.h"

class WM_IMAGE;
class WM_TEXT_EDIT;

class SELECT_COLOUR : public DIALOG_BASE
{
  public:
    enum : intptr_t
    {
        FIELD_COMMAND = 3,
        BAR_COMMAND = 4,
        RED_COMMAND = 5,
        HUE_COMMAND = 6,
        GREEN_COMMAND = 7,
        SATURATION_COMMAND = 8,
        BLUE_COMMAND = 9,
        LEVEL_COMMAND = 10,
    };
    static constexpr int16_t WIDTH = 400;
    static constexpr int16_t HEIGHT = 350;
    static constexpr int SWATCH_COUNT = 16;
    static const COLOUR SWATCHES[SWATCH_COUNT];

    SELECT_COLOUR(const char* title, const char* help_caption, intptr_t help_owner, intptr_t help_command,
                  const char* ok_caption, intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                  intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback);
    ~SELECT_COLOUR() override;

    bool setup();
    void set_colour(COLOUR colour);
    void set_rgb(uint8_t r, uint8_t g, uint8_t b);
    COLOUR get_colour() const;
    void refresh();
    void apply_hsl();
    void apply_rgb() { refresh(); }
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* control, intptr_t picker, intptr_t command);

    uint8_t alpha = 255, red = 0, green = 0, blue = 0;
    double hue = 0.0, saturation = 0.0, level = 0.0;
    WM_IMAGE* hs_field = nullptr;
    WM_IMAGE* level_bar = nullptr;
    WM_IMAGE* preview = nullptr;
    WM_TEXT_EDIT* fields[6] = {}; // red, hue, green, saturation, blue, level (command order)

  private:
    int16_t frame_width() const;
    // The number a field holds: empty text becomes "0" in the field first; a text
    // without a number reads 0.
    static int16_t read_field(WM_TEXT_EDIT* field);
};
