// The player filter dialog: its column list and templates over the shared shape.
#include "dialogs/league/player_filter_dialog.h"

#include <iterator>

// A row holds a column id, its caption, the kind of value a condition compares and a flag. Ids are
// not row indexes: id 16 is Position, while index 16 is Batting AB. Rows are grouped by topic, not
// sorted by id (634 stands between 612 and 603), so a place in the table cannot be worked out from
// an id. Ids 104 and 105 have two rows each, so an id alone does not settle the row. The flag is
// set on the rating rows, but not on Velocity (213) and Ground/Fly % (216).
const FILTER_COLUMN PLAYER_FILTER_COLUMNS[97] = {
    {-1, "", FILTER_VALUE_NONE, false},
    {1, "First Name", FILTER_VALUE_TEXT, false},
    {2, "Last Name", FILTER_VALUE_TEXT, false},
    {3, "Nickname", FILTER_VALUE_TEXT, false},
    {4, "Name", FILTER_VALUE_TEXT, false},
    {7, "Age", FILTER_VALUE_NUMBER, false},
    {8, "City of Birth", FILTER_VALUE_TEXT, false},
    {9, "Nationality", FILTER_VALUE_NATIONALITY, false},
    {10, "Height", FILTER_VALUE_BODY_MEASURE, false},
    {11, "Weight", FILTER_VALUE_BODY_MEASURE, false},
    {12, "Bats", FILTER_VALUE_CHOICE, false},
    {13, "Throws", FILTER_VALUE_CHOICE, false},
    {16, "Position", FILTER_VALUE_CHOICE, false},
    {17, "Role", FILTER_VALUE_CHOICE, false},
    {23, "League Level", FILTER_VALUE_CHOICE, false},
    {503, "Batting PA", FILTER_VALUE_NUMBER, false},
    {504, "Batting AB", FILTER_VALUE_NUMBER, false},
    {526, "Batting AVG", FILTER_VALUE_NUMBER, false},
    {527, "Batting OBP", FILTER_VALUE_NUMBER, false},
    {528, "Batting SLG", FILTER_VALUE_NUMBER, false},
    {533, "Batting OPS", FILTER_VALUE_NUMBER, false},
    {511, "Batting HR", FILTER_VALUE_NUMBER, false},
    {514, "Batting RBI", FILTER_VALUE_NUMBER, false},
    {512, "Batting SB", FILTER_VALUE_NUMBER, false},
    {536, "Batting VORP", FILTER_VALUE_NUMBER, false},
    {601, "Pitching G", FILTER_VALUE_NUMBER, false},
    {602, "Pitching GS", FILTER_VALUE_NUMBER, false},
    {612, "Pitching IP", FILTER_VALUE_NUMBER, false},
    {634, "Pitching ERA", FILTER_VALUE_NUMBER, false},
    {603, "Pitching W", FILTER_VALUE_NUMBER, false},
    {604, "Pitching L", FILTER_VALUE_NUMBER, false},
    {607, "Pitching S", FILTER_VALUE_NUMBER, false},
    {624, "Pitching BB", FILTER_VALUE_NUMBER, false},
    {625, "Pitching K", FILTER_VALUE_NUMBER, false},
    {648, "Pitching K/9", FILTER_VALUE_NUMBER, false},
    {651, "Pitching VORP", FILTER_VALUE_NUMBER, false},
    {104, "EYE", FILTER_VALUE_NUMBER, true},
    {105, "K's", FILTER_VALUE_NUMBER, true},
    {29, "Overall Rating", FILTER_VALUE_NUMBER, true},
    {30, "Potential Rating", FILTER_VALUE_NUMBER, true},
    {101, "CON", FILTER_VALUE_NUMBER, true},
    {102, "GAP", FILTER_VALUE_NUMBER, true},
    {103, "POW", FILTER_VALUE_NUMBER, true},
    {104, "EYE", FILTER_VALUE_NUMBER, true},
    {105, "K's", FILTER_VALUE_NUMBER, true},
    {106, "CON vsL", FILTER_VALUE_NUMBER, true},
    {107, "GAP vsL", FILTER_VALUE_NUMBER, true},
    {108, "POW vsL", FILTER_VALUE_NUMBER, true},
    {109, "EYE vsL", FILTER_VALUE_NUMBER, true},
    {110, "K's vsL", FILTER_VALUE_NUMBER, true},
    {111, "CON vsR", FILTER_VALUE_NUMBER, true},
    {112, "GAP vsR", FILTER_VALUE_NUMBER, true},
    {113, "POW vsR", FILTER_VALUE_NUMBER, true},
    {114, "EYE vsR", FILTER_VALUE_NUMBER, true},
    {115, "K's vsR", FILTER_VALUE_NUMBER, true},
    {116, "CON Pot", FILTER_VALUE_NUMBER, true},
    {117, "GAP Pot", FILTER_VALUE_NUMBER, true},
    {118, "POW Pot", FILTER_VALUE_NUMBER, true},
    {119, "EYE Pot", FILTER_VALUE_NUMBER, true},
    {120, "K's Pot", FILTER_VALUE_NUMBER, true},
    {401, "Speed", FILTER_VALUE_NUMBER, true},
    {402, "Stealing", FILTER_VALUE_NUMBER, true},
    {403, "Baserunning", FILTER_VALUE_NUMBER, true},
    {201, "Stuff", FILTER_VALUE_NUMBER, true},
    {203, "Control", FILTER_VALUE_NUMBER, true},
    {202, "Movement", FILTER_VALUE_NUMBER, true},
    {204, "Stuff vs. LHB", FILTER_VALUE_NUMBER, true},
    {206, "Control vs. LHB", FILTER_VALUE_NUMBER, true},
    {205, "Movement vs. LHB", FILTER_VALUE_NUMBER, true},
    {207, "Stuff vs. RHB", FILTER_VALUE_NUMBER, true},
    {209, "Control vs. RHB", FILTER_VALUE_NUMBER, true},
    {208, "Movement vs. RHB", FILTER_VALUE_NUMBER, true},
    {210, "Stuff Potential", FILTER_VALUE_NUMBER, true},
    {212, "Control Potential", FILTER_VALUE_NUMBER, true},
    {211, "Movement Potential", FILTER_VALUE_NUMBER, true},
    {213, "Velocity", FILTER_VALUE_NUMBER, false},
    {214, "Endurance", FILTER_VALUE_NUMBER, true},
    {216, "Ground/Fly %", FILTER_VALUE_NUMBER, false},
    {217, "Hold", FILTER_VALUE_NUMBER, true},
    {301, "Infield Range", FILTER_VALUE_NUMBER, true},
    {302, "Infield Arm", FILTER_VALUE_NUMBER, true},
    {303, "Turn DP", FILTER_VALUE_NUMBER, true},
    {304, "Infield Error", FILTER_VALUE_NUMBER, true},
    {305, "Outfield Range", FILTER_VALUE_NUMBER, true},
    {306, "Outfield Arm", FILTER_VALUE_NUMBER, true},
    {307, "Outfield Error", FILTER_VALUE_NUMBER, true},
    {308, "Catcher Arm", FILTER_VALUE_NUMBER, true},
    {309, "Catcher Ability", FILTER_VALUE_NUMBER, true},
    {311, "Fielding Rating at P", FILTER_VALUE_NUMBER, true},
    {312, "Fielding Rating at C", FILTER_VALUE_NUMBER, true},
    {313, "Fielding Rating at 1B", FILTER_VALUE_NUMBER, true},
    {314, "Fielding Rating at 2B", FILTER_VALUE_NUMBER, true},
    {315, "Fielding Rating at 3B", FILTER_VALUE_NUMBER, true},
    {316, "Fielding Rating at SS", FILTER_VALUE_NUMBER, true},
    {317, "Fielding Rating at LF", FILTER_VALUE_NUMBER, true},
    {318, "Fielding Rating at CF", FILTER_VALUE_NUMBER, true},
    {319, "Fielding Rating at RF", FILTER_VALUE_NUMBER, true},
};

namespace player_filter_dialog_impl
{
// A condition gives a column id, a comparison and the value to compare with. Column 16 is
// Position, so this one asks for position 1. The arrays are namespace constants with static
// storage, which is what lets the constexpr templates below hold pointers to them.
constexpr FILTER_TEMPLATE_CONDITION PITCHER[] = {{16, TABLE_FILTER_IS, 1}};
// Column 17 is Role, not Position. The three pitching roles are told apart by the values 11, 12
// and 13 alone; the position is not tested again.
constexpr FILTER_TEMPLATE_CONDITION STARTER[] = {{17, TABLE_FILTER_IS, 11}};
constexpr FILTER_TEMPLATE_CONDITION RELIEVER[] = {{17, TABLE_FILTER_IS, 12}};
constexpr FILTER_TEMPLATE_CONDITION CLOSER[] = {{17, TABLE_FILTER_IS, 13}};
// The last number of a row is the length of its condition array. It is written by hand because a
// bare pointer carries no length: a second condition added to STARTER takes effect only with a 2
// here. The numbers 201 to 203 also occur as column ids above (Stuff, Movement, Control), but here
// they belong to the templates.
constexpr FILTER_TEMPLATE TEMPLATES[] = {
    {"Pitcher", 200, PITCHER, 1},
    {"Starter", 201, STARTER, 1},
    {"Reliever", 202, RELIEVER, 1},
    {"Closer", 203, CLOSER, 1},
};
// The column count is a literal and has to change together with the table and its extern
// declaration. Different bounds in those two do not compile, but an old count here would, and rows
// past it would not be announced to the base dialog. The template count follows its array by
// itself.
constexpr FILTER_DIALOG_SETUP SETUP = {"PLAYER_FILTER_DIALOG", PLAYER_FILTER_COLUMNS, 97, TEMPLATES,
                                       static_cast<int32_t>(std::size(TEMPLATES)), 0,
                                       "PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS", false, 1019};
} // namespace player_filter_dialog_impl

// Static, so the constructor can call it in its initializer list, before the base class exists.
const FILTER_DIALOG_SETUP& PLAYER_FILTER_DIALOG::get_setup()
{
    // The constant lives as long as the program, so the reference may be kept, and all player
    // filter dialogs share the one setup.
    return player_filter_dialog_impl::SETUP;
}

// Puts the player setup in front and hands the other arguments on unchanged; the dialog adds no
// state of its own here. The owner and command of a button are both intptr_t, so two of them
// exchanged at a call would still compile.
PLAYER_FILTER_DIALOG::PLAYER_FILTER_DIALOG(const char* title, TABLE* table, uint8_t flags, const char* ok_caption,
                                           intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                                           intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback)
    : FILTER_DIALOG(get_setup(), title, table, flags, ok_caption, ok_owner, ok_command, cancel_caption,
                    cancel_owner, cancel_command, callback)
{
}
