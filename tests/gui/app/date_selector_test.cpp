// The date selector's lists and choices, and the calendar operations it relies on.
#include <gtest/gtest.h>

#include "gui/app/date_selector.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_list_box.h"

namespace date_selector_test
{
// Drives a DATE_SELECTOR headless and checks that its day, month and year lists agree with the
// date it holds. The fixture keeps one selector at a time, and make replaces it. A test picks a
// row with select_value or select_index, then hands the changed list to apply_choice, which moves
// the choice into the date, refits the day list and calls the owner. The caption test instead goes
// through resize and monitor and watches the shared dirty_rectangle_count. The last test needs no
// fixture and checks ordinals and calendar arithmetic directly.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year), 0, 0,
                           0);
    return date;
}

// A plain function serves as the callback, so its count lives at namespace scope and SetUp has to
// zero it for each test.
int owner_calls = 0;
WM_RESULT_CODE owner(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    ++owner_calls;
    return 0;
}

class DateSelectorTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so the base already sees the flag while it runs.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        owner_calls = 0;
    }
    void TearDown() override
    {
        // The selector was built on the GUI skin, so it goes before the skin is reset and the base
        // is torn down. Deleting null is harmless when a test made none.
        delete selector;
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    DATE_SELECTOR* make(const CALENDAR_DATE& date, int16_t first, int16_t last, uint8_t options = 0)
    {
        // Frees the previous selector, so list pointers taken from it must not be used after
        // another make.
        delete selector;
        selector = new DATE_SELECTOR(&get_gui_skin(), 0, 0, 299, 19, options, date, first, last, "DIALOG", owner, 0, 0);
        return selector;
    }
    DATE_SELECTOR* selector = nullptr;
};

TEST_F(DateSelectorTest, AMonthChangeKeepsTheDayListInStepAndTheDayWithinTheMonth)
{
    // start is the date the selector opens with, month and year are what gets chosen, and day and
    // days are the expected day and day-list length.
    struct CASE
    {
        CALENDAR_DATE start;
        int32_t month;
        int32_t year;
        int32_t day;
        int32_t days;
    };
    // 31 March 2023 moved to February gives day 28 of 28, and in 2024 day 29 of 29. The 15th fits
    // into April and stays 15, while the list shrinks from 31 rows to 30.
    const CASE cases[] = {
        {date_of(31, 3, 2023), 2, 2023, 28, 28},
        {date_of(31, 3, 2024), 2, 2024, 29, 29},
        {date_of(29, 2, 2024), 2, 2023, 28, 28}, // the year list changed
        {date_of(15, 1, 2023), 4, 2023, 15, 30},
    };
    for (const CASE& c : cases)
    {
        make(c.start, 2020, 2030);
        ASSERT_EQ(get_days_in_month(c.start.get_month(), c.start.get_year()), selector->day_list->row_count);
        // apply_choice is told which list changed. That is the month list except in the third
        // case, where 2024 becomes 2023 and the month stays 2.
        WM_LIST_BOX* changed = selector->month_list;
        if (c.year != c.start.get_year())
            changed = selector->year_list;
        selector->month_list->select_value(c.month, true);
        selector->year_list->select_value(c.year, true);
        // Counted after both selections, so the difference of one belongs to apply_choice alone.
        const int before = owner_calls;
        selector->apply_choice(changed);
        EXPECT_EQ(before + 1, owner_calls);
        EXPECT_EQ(c.day, selector->date.get_day()) << c.month << "/" << c.year;
        EXPECT_EQ(c.month, selector->date.get_month());
        EXPECT_EQ(c.year, selector->date.get_year());
        EXPECT_EQ(c.days, selector->day_list->row_count);
        EXPECT_EQ(c.day, selector->day_list->selected_value);
    }
    // A day chosen in the day list.
    make(date_of(3, 5, 2022), 2020, 2030);
    selector->day_list->select_value(17, true);
    selector->apply_choice(selector->day_list);
    EXPECT_EQ(17, selector->date.get_day());
}

TEST_F(DateSelectorTest, YearsRunEitherWayAndEmptyChoicesComeFirst)
{
    // With the first year above the last the list runs downwards: 1999 - 1909 + 1 = 91 rows, and
    // index 90 holds 1999 - 90 = 1909.
    make(date_of(1, 1, 1950), 1999, 1909);
    EXPECT_EQ(91, selector->year_list->row_count);
    selector->year_list->select_index(0, true);
    EXPECT_EQ(1999, selector->year_list->selected_value);
    selector->year_list->select_index(90, true);
    EXPECT_EQ(1909, selector->year_list->selected_value);
    make(date_of(1, 1, 1995), 1990, 2000);
    selector->year_list->select_index(0, true);
    EXPECT_EQ(1990, selector->year_list->selected_value);
    make(date_of(1, 1, 2005), 2005, 2005);
    EXPECT_EQ(1, selector->year_list->row_count);
    // A negative first year is raised to 0.
    make(date_of(1, 1, 2005), -3, -1);
    EXPECT_EQ(0, selector->first_year);

    // An unset date: 1 January of the last year, unless empty choices are allowed.
    make(CALENDAR_DATE(), 2000, 2010);
    EXPECT_EQ(1, selector->date.get_day());
    EXPECT_EQ(1, selector->date.get_month());
    EXPECT_EQ(2010, selector->date.get_year());
    // The empty line adds one row to each list: 31 + 1 days, 12 + 1 months and 11 + 1 years for
    // 2000 to 2010. The date stays unset, with month 0.
    make(CALENDAR_DATE(), 2000, 2010, DATE_SELECTOR_ALLOW_EMPTY);
    EXPECT_EQ(0, selector->date.get_month());
    EXPECT_EQ(32, selector->day_list->row_count) << "the empty line and 31 days";
    EXPECT_EQ(13, selector->month_list->row_count);
    EXPECT_EQ(12, selector->year_list->row_count);
    selector->day_list->select_index(0, true);
    EXPECT_EQ(0, selector->day_list->selected_value);
}

TEST_F(DateSelectorTest, ListsPlacedAgainAtTheirSizeStayAtRestAndANewSizeRefitsTheCaption)
{
    // Each draw of the grid places the lists in their cells again, at the size they
    // have: a list that took that for a new size redrew its caption on every frame.
    make(date_of(14, 9, 2010), 2008, 2012);
    // One monitor per list first, so that work left from construction is not counted in the loop
    // below.
    for (WM_LIST_BOX* list : {selector->day_list, selector->month_list, selector->year_list})
        list->monitor();
    for (int frame = 0; frame < 3; ++frame)
        for (WM_LIST_BOX* list : {selector->day_list, selector->month_list, selector->year_list})
        {
            // The count is shared by the whole GUI, so it is zeroed before each list to hold just
            // what this resize and monitor add.
            dirty_rectangle_count = 0;
            list->resize(list->width, list->height, true);
            EXPECT_EQ(0, list->monitor());
            EXPECT_EQ(0, dirty_rectangle_count) << "frame " << frame << ": " << list->get_text();
        }
    // A list made narrower cuts its caption to the new room on its next frame.
    // A caption that does not fit ends in "...", after the part of the month it keeps.
    const auto kept = [](std::string text)
    {
        // Turns "Septe..." into "Septe" and returns a caption without the dots unchanged.
        if (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0)
            text.resize(text.size() - 3);
        return text;
    };
    WM_LIST_BOX* months = selector->month_list;
    const std::string before = kept(months->get_text());
    // An empty string is found at position 0 of any text, so the prefix check below needs a
    // caption with some letters in it.
    ASSERT_GT(before.size(), 3u);
    EXPECT_EQ(0u, std::string("September").find(before)) << before;
    months->resize(static_cast<int16_t>(months->width / 3), months->height, true);
    months->monitor();
    const std::string cut = kept(months->get_text());
    EXPECT_LT(cut.size(), before.size());
    EXPECT_EQ(0u, before.find(cut)) << cut;
}

TEST(DateSelectorTexts, OrdinalsAndCalendarOperations)
{
    // 11, 12 and 13 take "th" in spite of their last digit, while 21, 22, 23 and 31 follow it
    // again.
    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                    {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                    {22, "22nd"}, {23, "23rd"}, {24, "24th"}, {30, "30th"},
                                                    {31, "31st"}};
    for (const auto& [day, text] : ordinals)
        EXPECT_EQ(text, DATE_SELECTOR::get_ordinal_text(day));
    // 1900 divides by 100 but not by 400 and is no leap year; 2000 divides by 400 and is one.
    EXPECT_EQ(28, get_days_in_month(2, 1900));
    EXPECT_EQ(29, get_days_in_month(2, 2000));
    EXPECT_EQ(29, get_days_in_month(2, 2004));
    // A month past 12 gives 31 days, as many as the day list above offers for an unset month.
    EXPECT_EQ(31, get_days_in_month(13, 2004));
    // Only completed years count: one day before the twentieth anniversary the result is still 19.
    EXPECT_EQ(19, date_of(15, 6, 1980).get_years_until(date_of(14, 6, 2000)));
    EXPECT_EQ(20, date_of(15, 6, 1980).get_years_until(date_of(15, 6, 2000)));
    // 1 January 2000 was a Saturday, numbered 7 here, which leaves 0 free to mean no weekday.
    EXPECT_EQ(7, date_of(1, 1, 2000).get_day_of_week());
    EXPECT_EQ(0, CALENDAR_DATE().get_day_of_week()) << "month 0 has no weekday";
}
} // namespace date_selector_test
