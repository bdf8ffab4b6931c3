/*
 * Shows a date as three list boxes in a one-row grid and keeps the stored date in step with them.
 * The fill methods build the lists through make_list and select the matching part of the date, so
 * the date has to be normalised before they run. A choice in a list arrives at list_changed, goes
 * on to apply_choice, which works out the new date, and ends in the owner's callback. A new month
 * or year also changes how many days there are, so the day list is then built again, but not while
 * monitor is still running the lists.
 */
#include "gui/app/date_selector.h"

#include <algorithm>
#include <cstdio>

#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"

namespace date_selector_impl
{
constexpr const char* month_names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
} // namespace date_selector_impl

namespace dsi = date_selector_impl;

// Only the days of a month are catered for: 11, 12 and 13 match none of the tests and keep "th",
// while 22 gives "22nd".
std::string DATE_SELECTOR::get_ordinal_text(int32_t day)
{
    const char* suffix = "th";
    if (day == 1 || day == 21 || day == 31)
        suffix = "st";
    else if (day == 2 || day == 22)
        suffix = "nd";
    else if (day == 3 || day == 23)
        suffix = "rd";
    return std::to_string(day) + suffix;
}

DATE_SELECTOR::DATE_SELECTOR(GUI_SKIN* box_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                             uint8_t option_bits, const CALENDAR_DATE& initial, int16_t first, int16_t last,
                             const char* prefix, WM_CALLBACK owner_callback, intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(true, owner_callback, data_1, data_2)
{
    skin = box_skin != nullptr ? box_skin : &get_gui_skin();
    style_prefix = prefix != nullptr ? prefix : "";
    x = left;
    y = top;
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    options = option_bits;
    date = initial;
    first_year = std::max<int16_t>(0, first);
    last_year = std::max<int16_t>(0, last);
    // Comes before the lists are filled, because fill_days takes the number of days from the month
    // and year of the date.
    normalise();
    const WM_STYLE_SET& blank = skin->get_style_set("BLANK");
    // The last column takes what the division leaves over: a width of 200 gives 66, 66 and 68, so
    // the three together fill the rectangle.
    const int16_t third = static_cast<int16_t>(width / 3);
    const int16_t widths[3] = {static_cast<int16_t>(-third), static_cast<int16_t>(-third),
                               static_cast<int16_t>(-(width - 2 * third))};
    grid = new WM_GRID(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1), 0, 3, widths,
                       blank, blank, nullptr, 0, 0);
    add_object(grid, false);
    fill_days();
    fill_months();
    fill_years();
}

DATE_SELECTOR::~DATE_SELECTOR()
{
    drop_focus_and_press();
}

// Unless empty choices are allowed, a date with any part of 0 is replaced as a whole by 1 January
// of last_year; its other parts are not kept.
void DATE_SELECTOR::normalise()
{
    if ((options & DATE_SELECTOR_ALLOW_EMPTY) != 0)
        return;
    if (date.get_day() == 0 || date.get_month() == 0 || date.get_year() == 0)
        date.set_date(1, 1, last_year);
}

// Returns null when the grid does not take the list, which is then deleted here; the fill methods
// and apply_choice therefore test their list pointers.
WM_LIST_BOX* DATE_SELECTOR::make_list(int16_t column)
{
    const char* prefix = style_prefix.c_str();
    const WM_STYLE_SET& readout = skin->get_style_set("LIST_BOX_READOUT", prefix);
    const WM_STYLE_SET& popup = skin->get_style_set("LIST_BOX_POPUP", prefix);
    const WM_STYLE_SET& item = skin->get_style_set("LIST_BOX_ITEM", prefix);
    const WM_STYLE_SET& alternate = skin->get_style_set("LIST_BOX_ITEM_ALTERNATE", prefix);
    const WM_STYLE_SET& up = skin->get_style_set("LIST_BOX_SCROLL_UP", prefix);
    const WM_STYLE_SET& down = skin->get_style_set("LIST_BOX_SCROLL_DOWN", prefix);
    int16_t x1, y1, x2, y2;
    grid->get_new_cell_corners(column, 0, &x1, &y1, &x2, &y2);
    auto* list = new WM_LIST_BOX(x1, y1, x2, y2, 0, 0, nullptr, -1, readout, popup, 0, &item, &alternate, &up, &down,
                                 list_changed, reinterpret_cast<intptr_t>(this), 0, nullptr);
    if (grid->set_cell(column, 0, list) == nullptr)
    {
        delete list;
        return nullptr;
    }
    // Added before the caller's items, so the empty line stands at the top.
    if ((options & DATE_SELECTOR_ALLOW_EMPTY) != 0)
        list->add_item("", 0);
    return list;
}

void DATE_SELECTOR::fill_days()
{
    // Cleared first, so that a direct call also settles a rebuild that was waiting for the end of
    // monitor.
    days_pending = false;
    day_list = make_list(0);
    if (day_list == nullptr)
        return;
    const int32_t days = get_days_in_month(date.get_month(), date.get_year());
    for (int32_t d = 1; d <= days; ++d)
        day_list->add_item(get_ordinal_text(d).c_str(), d);
    day_list->select_value(date.get_day(), true);
}

void DATE_SELECTOR::fill_months()
{
    month_list = make_list(1);
    if (month_list == nullptr)
        return;
    for (int32_t m = 1; m <= 12; ++m)
        month_list->add_item(dsi::month_names[m - 1], m);
    month_list->select_value(date.get_month(), true);
}

void DATE_SELECTOR::fill_years()
{
    year_list = make_list(2);
    if (year_list == nullptr)
        return;
    const int32_t step = last_year < first_year ? -1 : 1;
    // The end is tested after adding, so both limits are listed and equal limits give one line.
    // With first_year 2030 and last_year 2028 the lines are 2030, 2029, 2028.
    for (int32_t year = first_year;; year += step)
    {
        year_list->add_item(std::to_string(year).c_str(), year);
        if (year == last_year)
            break;
    }
    year_list->select_value(date.get_year(), true);
}

void DATE_SELECTOR::set_date(const CALENDAR_DATE& new_date)
{
    date = new_date;
    normalise();
    // Only the day list is rebuilt, since its length depends on the month and year; the other two
    // keep their lines and just select anew.
    fill_days();
    if (month_list != nullptr)
        month_list->select_value(date.get_month(), true);
    if (year_list != nullptr)
        year_list->select_value(date.get_year(), true);
}

WM_RESULT_CODE DATE_SELECTOR::list_changed(WM_SCREEN_OBJECT* list, intptr_t selector, intptr_t)
{
    auto* self = reinterpret_cast<DATE_SELECTOR*>(selector);
    return self != nullptr ? self->apply_choice(static_cast<WM_LIST_BOX*>(list)) : 0;
}

WM_RESULT_CODE DATE_SELECTOR::apply_choice(WM_LIST_BOX* list)
{
    const int8_t day = static_cast<int8_t>(day_list != nullptr ? day_list->selected_value : date.get_day());
    const int8_t month = static_cast<int8_t>(month_list != nullptr ? month_list->selected_value : date.get_month());
    const int16_t year = static_cast<int16_t>(year_list != nullptr ? year_list->selected_value : date.get_year());
    if (list != nullptr && list == day_list)
        date.set_date(day, month, year);
    else
    {
        // A day past the new month's end becomes its last day rather than no day.
        const int8_t last = get_days_in_month(month, year);
        // With 31 January stored and April chosen, last is 30 and the date becomes 30 April.
        date.set_date(std::min(date.get_day(), last), month, year);
        // If the date comes out without a day although the day list shows one, the shown day is
        // used, cut to the month's length in the same way.
        if (date.get_day() == 0 && day > 0)
            date.set_date(std::min(day, last), month, year);
        // Inside monitor the lists are still having their turn, so replacing the day list has to
        // wait. The owner's callback below then already sees the new date, but still the old day
        // list.
        if (in_monitor)
            days_pending = true;
        else
            fill_days();
    }
    return fire_callback();
}

WM_RESULT_CODE DATE_SELECTOR::monitor()
{
    in_monitor = true;
    const WM_RESULT_CODE result = WM_SCREEN_OBJECT::monitor();
    in_monitor = false;
    if (days_pending)
        fill_days();
    return result;
}
