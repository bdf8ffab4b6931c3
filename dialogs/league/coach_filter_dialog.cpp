// The coach filter dialog: its column list and templates over the shared shape.
#include "dialogs/league/coach_filter_dialog.h"

#include <iterator>

// Holds the constant data that turns the shared FILTER_DIALOG into a filter for coaches, plus the
// thin class that hands it over. The column table gives each filterable value an id, a caption and
// a kind; the three condition lists refer to columns by those ids, and SETUP ties table and
// templates together. The constructor passes SETUP and its own arguments on to the base class and
// keeps no state. A condition must use an id that has a row in the table.
const FILTER_COLUMN COACH_FILTER_COLUMNS[26] = {
    {-1, "", FILTER_VALUE_NONE, false},
    {1007, "First Name", FILTER_VALUE_TEXT, false},
    {1006, "Last Name", FILTER_VALUE_TEXT, false},
    {1001, "Position", FILTER_VALUE_CHOICE, false},
    {1004, "Name", FILTER_VALUE_TEXT, false},
    {1005, "Nickname", FILTER_VALUE_TEXT, false},
    {1009, "Age", FILTER_VALUE_NUMBER, false},
    {1010, "City of Birth", FILTER_VALUE_TEXT, false},
    {1011, "Nationality", FILTER_VALUE_NATIONALITY, false},
    {1012, "Team", FILTER_VALUE_TEXT, false},
    {1014, "League", FILTER_VALUE_TEXT, false},
    {1101, "Experience", FILTER_VALUE_NUMBER, false},
    {1201, "Scout Majors", FILTER_VALUE_NUMBER, true},
    {1202, "Scout Minors", FILTER_VALUE_NUMBER, true},
    {1203, "Scout International", FILTER_VALUE_NUMBER, true},
    {1204, "Scout Amateurs", FILTER_VALUE_NUMBER, true},
    {1301, "Teach Hitting", FILTER_VALUE_NUMBER, true},
    {1302, "Teach Pitching", FILTER_VALUE_NUMBER, true},
    {1303, "Teach Fielding", FILTER_VALUE_NUMBER, true},
    {1304, "Handle Veterans", FILTER_VALUE_NUMBER, true},
    {1305, "Handle Rookies", FILTER_VALUE_NUMBER, true},
    {1306, "Handle Players", FILTER_VALUE_NUMBER, true},
    {1401, "Heal Legs", FILTER_VALUE_NUMBER, true},
    {1402, "Heal Arms", FILTER_VALUE_NUMBER, true},
    {1403, "Heal Back", FILTER_VALUE_NUMBER, true},
    {1405, "Heal Rest", FILTER_VALUE_NUMBER, true},
};

namespace coach_filter_dialog_impl
{
// -2: the internal rating 101 on the user's coach scale.
constexpr FILTER_TEMPLATE_CONDITION COACHES[] = {
    {1101, TABLE_FILTER_IS_AT_LEAST, 11}, {1301, TABLE_FILTER_IS_AT_LEAST, -2}, {1302, TABLE_FILTER_IS_AT_LEAST, -2},
    {1303, TABLE_FILTER_IS_AT_LEAST, -2}, {1304, TABLE_FILTER_IS_AT_LEAST, -2}, {1305, TABLE_FILTER_IS_AT_LEAST, -2},
    {1306, TABLE_FILTER_IS_AT_LEAST, -2}};
// The same experience floor of 11 as for the coaches, joined with the four scouting columns 1201
// to 1204.
constexpr FILTER_TEMPLATE_CONDITION SCOUTS[] = {
    {1101, TABLE_FILTER_IS_AT_LEAST, 11}, {1201, TABLE_FILTER_IS_AT_LEAST, -2}, {1202, TABLE_FILTER_IS_AT_LEAST, -2},
    {1203, TABLE_FILTER_IS_AT_LEAST, -2}, {1204, TABLE_FILTER_IS_AT_LEAST, -2}};
// The ids jump from 1403 to 1405, since the column table has no row 1404; do not derive them by
// counting up from 1401.
constexpr FILTER_TEMPLATE_CONDITION TRAINERS[] = {
    {1101, TABLE_FILTER_IS_AT_LEAST, 11}, {1402, TABLE_FILTER_IS_AT_LEAST, -2}, {1401, TABLE_FILTER_IS_AT_LEAST, -2},
    {1403, TABLE_FILTER_IS_AT_LEAST, -2}, {1405, TABLE_FILTER_IS_AT_LEAST, -2}};
// std::size takes the length from the list itself, so a condition added to a list is counted
// without an edit here.
constexpr FILTER_TEMPLATE TEMPLATES[] = {
    {"Experienced Coaches", 200, COACHES, static_cast<int32_t>(std::size(COACHES))},
    {"Experienced Scouts", 201, SCOUTS, static_cast<int32_t>(std::size(SCOUTS))},
    {"Experienced Team Trainers", 202, TRAINERS, static_cast<int32_t>(std::size(TRAINERS))},
};
// The 26 is written by hand and must change together with the array's size here and in the header,
// while the template count follows TEMPLATES. The closing 1004 is the id of the "Name" row.
constexpr FILTER_DIALOG_SETUP SETUP = {"COACH_FILTER_DIALOG", COACH_FILTER_COLUMNS, 26, TEMPLATES,
                                       static_cast<int32_t>(std::size(TEMPLATES)), 11, nullptr, true, 1004};
} // namespace coach_filter_dialog_impl

// Static, because the constructor calls it while the base class is still to be built. The
// reference stays valid for the whole run, as SETUP is a namespace constant.
const FILTER_DIALOG_SETUP& COACH_FILTER_DIALOG::get_setup()
{
    return coach_filter_dialog_impl::SETUP;
}

COACH_FILTER_DIALOG::COACH_FILTER_DIALOG(const char* title, TABLE* table, uint8_t flags, const char* ok_caption,
                                         intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                                         intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback)
    : FILTER_DIALOG(get_setup(), title, table, flags, ok_caption, ok_owner, ok_command, cancel_caption,
                    cancel_owner, cancel_command, callback)
{
}
