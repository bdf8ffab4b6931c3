#pragma once
// The fixed layout of the game setup page: its section tabs, the League Setup tabs, the
// entries of every bottom menu with the conditions they are shown and enabled under, and
// the fixed rows of the Structure and Names & Affiliations tabs. The page's code adds
// only what depends on the game (league buttons, division and team blocks, nations).
#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class WM_MENU;

struct GAME_SETUP_SECTION_ROW
{
    int32_t id;
    const char* caption;
};
// In the order of the section tabs.
extern const GAME_SETUP_SECTION_ROW game_setup_section_rows[6];
// In the order of the League Setup tab strip.
extern const GAME_SETUP_SECTION_ROW league_setup_tab_rows[6];

// When a menu entry is there at all, when it can be chosen and how its text is made.
enum GAME_SETUP_MENU_PRESENCE : uint8_t
{
    MENU_ALWAYS,
    MENU_TOP_LEAGUE,
    MENU_TOP_LEAGUE_WITH_FINANCIALS,
};
enum GAME_SETUP_MENU_ENABLE : uint8_t
{
    MENU_ENABLED,
    MENU_PRESEASON_OR_OFFSEASON,
    MENU_PRESEASON,
    MENU_EXPANSION,
    MENU_COMMISSIONER,
};
enum GAME_SETUP_MENU_TEXT : uint8_t
{
    MENU_TEXT_TRANSLATED,
    MENU_TEXT_AS_IS,
    MENU_TEXT_WITH_ABBR,
    MENU_TEXT_WITH_LEAGUE_NAME,
    MENU_TEXT_WITH_MANAGER_NAME,
    MENU_TEXT_OUTSIDE_SEASON,
};
struct GAME_SETUP_MENU_ROW
{
    const char* caption;
    int32_t command;
    bool separator_before;
    GAME_SETUP_MENU_PRESENCE presence;
    GAME_SETUP_MENU_ENABLE enable;
    GAME_SETUP_MENU_TEXT text;
};
extern const GAME_SETUP_MENU_ROW game_setup_template_rows[2];
extern const GAME_SETUP_MENU_ROW game_setup_import_export_rows[];
extern const int32_t game_setup_import_export_row_count;
extern const GAME_SETUP_MENU_ROW game_setup_picture_rows[];
extern const int32_t game_setup_picture_row_count;
extern const GAME_SETUP_MENU_ROW game_setup_function_rows[];
extern const int32_t game_setup_function_row_count;
extern const GAME_SETUP_MENU_ROW game_setup_minor_league_rows[];
extern const int32_t game_setup_minor_league_row_count;

// What the menu conditions look at.
struct GAME_SETUP_MENU_STATE
{
    bool top_league = true;
    bool financials = false;
    uint8_t league_state = 0;
    bool historical_auto_expand = false;
    bool commissioner = false;
    std::string manager_name;
};
GAME_SETUP_MENU_STATE get_game_setup_menu_state(const LEAGUE& league);
bool is_menu_row_present(const GAME_SETUP_MENU_ROW& row, const GAME_SETUP_MENU_STATE& state);
bool is_menu_row_enabled(const GAME_SETUP_MENU_ROW& row, const GAME_SETUP_MENU_STATE& state);
std::string make_menu_row_text(const GAME_SETUP_MENU_ROW& row, const LEAGUE& league,
                               const GAME_SETUP_MENU_STATE& state);

// A bottom-row drop-down menu in the panel styles, opening upwards.
WM_MENU* make_game_setup_menu(const char* caption, int16_t width, int16_t height);
// The skin's settings row height (20 when the skin has none).
int16_t game_setup_row_height();

// The five award rows of the Names & Affiliations tab.
struct GAME_SETUP_AWARD_ROW
{
    const char* caption;
    int32_t command;
};
extern const GAME_SETUP_AWARD_ROW game_setup_award_rows[5];

// What the Functions tab shows, line by line: headings, buttons (with a second one in
// the dump lines) and the descriptions below them.
enum GAME_SETUP_FUNCTION_KIND : uint8_t
{
    GAME_SETUP_FUNCTION_HEADING,
    GAME_SETUP_FUNCTION_BUTTON,
    GAME_SETUP_FUNCTION_DESCRIPTION,
};
struct GAME_SETUP_FUNCTION_LINE
{
    GAME_SETUP_FUNCTION_KIND kind = GAME_SETUP_FUNCTION_HEADING;
    std::string caption;
    int32_t command = 0;
    bool enabled = false;
    std::string second_caption;
    int32_t second_command = 0;
    bool second_enabled = false;
};
// The lines for the league in that state, with each button enabled when its rule allows
// and its command has a case (game_setup_functions_tab.cpp).
std::vector<GAME_SETUP_FUNCTION_LINE> get_game_setup_function_lines(const LEAGUE& league,
                                                                    const GAME_SETUP_MENU_STATE& state);
