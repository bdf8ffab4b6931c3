/*
 * Supplies the fixed rows of the game setup and league setup menus as constant tables, along with
 * the functions that decide how a row looks for a given league. A row holds no live data, just a
 * caption, a command number and codes for presence, enabling and text. get_game_setup_menu_state
 * condenses the league and the current manager into one state value, which must be built first
 * because the presence, enable and text functions all read it. Those three do not call each other,
 * so their answers have to be combined by whoever fills a menu. The last two functions give the
 * empty popup and the row height from the GUI skin.
 */
#include "pages/game_setup/game_setup_layout.h"

#include <iterator>

#include "app/framework/app_globals.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "pages/game_setup/game_setup_commands.h"
#include "platform/image.h"
#include "platform/translation.h"

// The bound is written out, so a seventh row fails to compile, while a removed row would leave a
// zeroed entry at the end unless the bound is lowered too.
const GAME_SETUP_SECTION_ROW game_setup_section_rows[6] = {
    {GAME_SETUP_SECTION_GLOBAL_SETUP, "Global Setup"},
    {GAME_SETUP_SECTION_PLAYER_PICTURE, "Player & Picture Options"},
    {GAME_SETUP_SECTION_AI, "AI Options"},
    {GAME_SETUP_SECTION_ALMANAC, "Almanac Options"},
    {GAME_SETUP_SECTION_ONLINE, "Online Options"},
    {GAME_SETUP_SECTION_LEAGUE_SETUP, "League Setup"},
};

// Uses the same row type as the section table, so code that walks one can walk the other.
const GAME_SETUP_SECTION_ROW league_setup_tab_rows[6] = {
    {LEAGUE_SETUP_TAB_FUNCTIONS, "Functions"},
    {LEAGUE_SETUP_TAB_STRUCTURE, "Structure"},
    {LEAGUE_SETUP_TAB_NAMES, "Names & Affiliations"},
    {LEAGUE_SETUP_TAB_RULES, "Rules"},
    {LEAGUE_SETUP_TAB_OPTIONS, "Options"},
    {LEAGUE_SETUP_TAB_STRATEGY, "Strategy"},
};

const GAME_SETUP_MENU_ROW game_setup_template_rows[2] = {
    {"Add Template to World", GAME_SETUP_ADD_TEMPLATE, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Save this World as Template", GAME_SETUP_SAVE_TEMPLATE, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
};

// The bare numbers share a column with the GAME_SETUP_ constants, so a new row needs a number not
// already used by either form. Rows marked MENU_TEXT_AS_IS show the caption exactly as typed here
// and skip the translation lookup.
const GAME_SETUP_MENU_ROW game_setup_import_export_rows[] = {
    {"Import Rosters", 4016, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Export Rosters", 4019, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Import Stats", 4021, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Export Stats", 4023, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Import RUSK VORN 6 history", 5108, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Create SQL dump for MS Access", GAME_SETUP_DUMP_ACCESS, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Create SQL dump for MySQL", GAME_SETUP_DUMP_MYSQL, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Export data to CSV files", GAME_SETUP_DUMP_CSV, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Configure SQL dump for MS Access", 5046, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Configure SQL dump for MySQL", 5048, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Configure data export to CSV files", 5050, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_AS_IS},
};
// Taken from the array itself, so adding or removing a row needs no second edit.
const int32_t game_setup_import_export_row_count = static_cast<int32_t>(std::size(game_setup_import_export_rows));

// The trailing space in these captions matters: the league abbreviation is glued straight on, and
// the space is also part of the text handed to translate. With abbreviation ABC and an unchanged
// translation, the first row reads "Update Player Pictures for ABC".
const GAME_SETUP_MENU_ROW game_setup_picture_rows[] = {
    {"Update Player Pictures for ", 5079, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Force Update Player Pictures for ", 5086, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Generate New Player Pictures for ", 5078, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Update Coach Pictures for ", 5076, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Force Update Coach Pictures for ", 5088, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Generate New Coach Pictures for ", 5074, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Update Human Manager Pictures for ", 5077, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Force Update Human Manager Pictures for ", 5090, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
    {"Generate New Human Manager Pictures for ", 5075, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR},
};
const int32_t game_setup_picture_row_count = static_cast<int32_t>(std::size(game_setup_picture_rows));

// Presence and enabling are separate columns: a row can be left out for one league and merely
// greyed for another. A league with a parent loses five rows, the three financial ones plus
// expansion and inaugural draft. A top league in state 2 keeps those last two, but both are
// disabled.
const GAME_SETUP_MENU_ROW game_setup_function_rows[] = {
    {"Delete this League", 5, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Assign fictional Financials to Teams", 5003, true, MENU_TOP_LEAGUE_WITH_FINANCIALS, MENU_ENABLED,
     MENU_TEXT_TRANSLATED},
    {"Make fictional Player Contracts", 5005, false, MENU_TOP_LEAGUE_WITH_FINANCIALS, MENU_ENABLED,
     MENU_TEXT_TRANSLATED},
    {"Make fictional Personnel Contracts", 5007, false, MENU_TOP_LEAGUE_WITH_FINANCIALS, MENU_ENABLED,
     MENU_TEXT_TRANSLATED},
    {"Randomize Cities", 505, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Randomize Team Nicknames", 506, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Randomize Player Names", 5015, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Run VSA Rescout", 5009, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Edit Park", GAME_SETUP_EDIT_PARK, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Edit Schedule", GAME_SETUP_EDIT_SCHEDULE, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Edit League Structure", GAME_SETUP_EDIT_LEAGUE_STRUCTURE, false, MENU_ALWAYS, MENU_PRESEASON_OR_OFFSEASON,
     MENU_TEXT_OUTSIDE_SEASON},
    {"Expand League & Expansion Draft", GAME_SETUP_EXPAND_LEAGUE, true, MENU_TOP_LEAGUE, MENU_EXPANSION,
     MENU_TEXT_TRANSLATED},
    {"Release all players & schedule inaugural draft", 5028, true, MENU_TOP_LEAGUE, MENU_PRESEASON,
     MENU_TEXT_TRANSLATED},
    {"Erase the service time of all players", 5018, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Erase %n career stats of all players", 5033, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_LEAGUE_NAME},
    {"Erase all career stats of all players", 5035, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Erase the entire league history", 5037, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Fill teams with fictional players", 5016, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Release all Players / Clear Rosters", 5001, false, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Run computer manager on all teams", 5021, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Set all teams to NOT allow AI roster changes", 5022, true, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED},
    {"Set all computer-controlled teams to allow AI roster changes", 5023, false, MENU_ALWAYS, MENU_ENABLED,
     MENU_TEXT_TRANSLATED},
    {"Set all teams to being controlled by ", 5030, true, MENU_ALWAYS, MENU_COMMISSIONER,
     MENU_TEXT_WITH_MANAGER_NAME},
    {"Set all teams back to being computer-controlled", 5032, false, MENU_ALWAYS, MENU_COMMISSIONER,
     MENU_TEXT_TRANSLATED},
};
const int32_t game_setup_function_row_count = static_cast<int32_t>(std::size(game_setup_function_rows));

// These rows all require a top league, so a league that has a parent gets none of them.
const GAME_SETUP_MENU_ROW game_setup_minor_league_rows[] = {
    {"All Levels", GAME_SETUP_MINOR_ALL_LEVELS, false, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Triple A", GAME_SETUP_MINOR_TRIPLE_A, true, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Double A", GAME_SETUP_MINOR_DOUBLE_A, false, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Single A", GAME_SETUP_MINOR_SINGLE_A, false, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Short Season A", GAME_SETUP_MINOR_SHORT_SEASON, false, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"Rookie League", GAME_SETUP_MINOR_ROOKIE, false, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"College Feeder League", GAME_SETUP_MINOR_COLLEGE, true, MENU_TOP_LEAGUE, MENU_ENABLED, MENU_TEXT_AS_IS},
    {"High School Feeder League", GAME_SETUP_MINOR_HIGH_SCHOOL, false, MENU_TOP_LEAGUE, MENU_ENABLED,
     MENU_TEXT_AS_IS},
};
const int32_t game_setup_minor_league_row_count = static_cast<int32_t>(std::size(game_setup_minor_league_rows));

const GAME_SETUP_AWARD_ROW game_setup_award_rows[5] = {
    {"Pitcher Award Name", GAME_SETUP_PITCHER_AWARD}, {"Hitter Award Name", GAME_SETUP_HITTER_AWARD},
    {"Rookie Award Name", GAME_SETUP_ROOKIE_AWARD},   {"Defense Award Name", GAME_SETUP_DEFENSE_AWARD},
    {"Custom Award Name", GAME_SETUP_CUSTOM_AWARD},
};

// The result describes the moment of the call. Build it again after the league's state or rules,
// or the current manager, change, or rows will be judged on old values.
GAME_SETUP_MENU_STATE get_game_setup_menu_state(const LEAGUE& league)
{
    GAME_SETUP_MENU_STATE state;
    // A parent id of 0 means the league hangs under no other league.
    state.top_league = league.parent_league_id == 0;
    state.financials = league.rules_financials;
    state.league_state = league.league_state;
    state.historical_auto_expand = league.historical_league && league.rules_auto_expand;
    // Both the database and its current manager may be null; in either case commissioner ends up
    // false and the rows that need it are disabled.
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    state.commissioner = manager != nullptr && manager->is_commissioner();
    // The name is set only when a manager exists. The row that appends it also needs commissioner,
    // which is false without a manager.
    if (manager != nullptr)
        state.manager_name = manager->get_full_name(false).c_str();
    return state;
}

// The switch has no default, so a compiler that checks enum switches can point out a presence code
// added later. Until it gets a case, such a code counts as present.
bool is_menu_row_present(const GAME_SETUP_MENU_ROW& row, const GAME_SETUP_MENU_STATE& state)
{
    switch (row.presence)
    {
    case MENU_TOP_LEAGUE:
        return state.top_league;
    case MENU_TOP_LEAGUE_WITH_FINANCIALS:
        return state.top_league && state.financials;
    case MENU_ALWAYS:
        break;
    }
    return true;
}

// Does not look at presence, so test that as well. For a child league in state 0 the inaugural
// draft row is enabled here although is_menu_row_present rejects it.
bool is_menu_row_enabled(const GAME_SETUP_MENU_ROW& row, const GAME_SETUP_MENU_STATE& state)
{
    // State 0 is preseason, as the MENU_PRESEASON case shows, and 4 is the offseason.
    const bool outside_season = state.league_state == 0 || state.league_state == 4;
    switch (row.enable)
    {
    case MENU_PRESEASON_OR_OFFSEASON:
        return outside_season;
    case MENU_PRESEASON:
        return state.league_state == 0;
    // Stricter than the structure row: in state 4, a historical league with automatic expansion
    // can still edit its structure but cannot expand by hand.
    case MENU_EXPANSION:
        return outside_season && !state.historical_auto_expand;
    case MENU_COMMISSIONER:
        return state.commissioner;
    case MENU_ENABLED:
        break;
    }
    return true;
}

// Captions are translated before league or manager names are added, so the lookup key stays the
// same for all leagues.
std::string make_menu_row_text(const GAME_SETUP_MENU_ROW& row, const LEAGUE& league,
                               const GAME_SETUP_MENU_STATE& state)
{
    switch (row.text)
    {
    case MENU_TEXT_AS_IS:
        return row.caption;
    case MENU_TEXT_WITH_ABBR:
        return std::string(translate(row.caption)) + league.abbr.c_str();
    case MENU_TEXT_WITH_LEAGUE_NAME:
    {
        std::string text = translate(row.caption);
        // The placeholder is searched in the translated text, so a translation may move it within
        // the sentence. Only the first one is replaced, and the 2 below is the length of "%n". For
        // a league named Coast League the English caption becomes "Erase Coast League career stats
        // of all players".
        const size_t at = text.find("%n");
        // A translation without the placeholder is shown unchanged; calling replace with npos
        // would throw.
        if (at != std::string::npos)
            text.replace(at, 2, league.name.c_str());
        return text;
    }
    case MENU_TEXT_WITH_MANAGER_NAME:
        return std::string(translate(row.caption)) + state.manager_name;
    case MENU_TEXT_OUTSIDE_SEASON:
    {
        std::string text = translate(row.caption);
        // Repeats the outside_season test of is_menu_row_enabled in negated form. Change both
        // together, or an enabled row could claim to be unavailable.
        if (state.league_state != 0 && state.league_state != 4)
            text += translate(" (only available during preseason or offseason)");
        return text;
    }
    case MENU_TEXT_TRANSLATED:
        break;
    }
    return translate(row.caption);
}

// Pass the untranslated caption, since translation happens here. The menu comes back without rows,
// as a raw pointer from new that nothing in this function deletes.
WM_MENU* make_game_setup_menu(const char* caption, int16_t width, int16_t height)
{
    GUI_SKIN& skin = get_gui_skin();
    // The corners are given as last coordinates, not sizes: 100 by 30 yields 0, 0, 99, 29. The
    // subtraction is done in int, hence the casts back to int16_t.
    auto* menu = new WM_MENU(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                             translate(caption), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // A skin without this image is accepted, and the menu then keeps the icon it was constructed
    // with.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    return menu;
}

int16_t game_setup_row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // Zero or a negative constant falls back to 20, so layout code never gets a row without height
    // from such a skin; a constant of 24 is returned as 24.
    return static_cast<int16_t>(r > 0 ? r : 20);
}
