#pragma once
// DATE_SELECTOR: three drop-down lists side by side, day, month and year, over a date
// the selector owns; the owner's callback is called after every choice and reads date.
// The day list always holds the days of the chosen month and year, with ordinals.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/calendar_date.h"

class GUI_SKIN;
class WM_GRID;
class WM_LIST_BOX;

// Bit 0 of the options: each list starts with an empty line of value 0.
constexpr uint8_t DATE_SELECTOR_ALLOW_EMPTY = 0x01;

class DATE_SELECTOR : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive rectangle; the date is copied. Years run from first_year to last_year,
    // downwards when last_year is smaller; negative years are taken as 0.
    DATE_SELECTOR(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t options,
                  const CALENDAR_DATE& date, int16_t first_year, int16_t last_year, const char* style_prefix,
                  WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    ~DATE_SELECTOR() override;

    void set_date(const CALENDAR_DATE& new_date);
    void fill_days();
    void fill_months();
    void fill_years();
    // The three lists' change callback (user data 1: the selector).
    static WM_RESULT_CODE list_changed(WM_SCREEN_OBJECT* list, intptr_t selector, intptr_t unused);
    // Applies a choice of the list (what list_changed does).
    WM_RESULT_CODE apply_choice(WM_LIST_BOX* list);
    WM_RESULT_CODE monitor() override;

    // "1st", "2nd", "3rd", "4th" .. "11th" .. "21st" ..
    static std::string get_ordinal_text(int32_t day);

    uint8_t options = 0;
    CALENDAR_DATE date;
    int16_t first_year = 0;
    int16_t last_year = 0;
    WM_LIST_BOX* day_list = nullptr;
    WM_LIST_BOX* month_list = nullptr;
    WM_LIST_BOX* year_list = nullptr;

  private:
    WM_LIST_BOX* make_list(int16_t column);
    void normalise();
    GUI_SKIN* skin = nullptr;
    std::string style_prefix;
    WM_GRID* grid = nullptr;
    // A month or year chosen inside a frame: the day list is rebuilt once the lists
    // have had their turn.
    bool in_monitor = false;
    bool days_pending = false;
};
