// The League Setup "Functions" tab: every function that acts on the league as a whole,
// each a button with its description below, grouped under headings. The layout is one
// constant table; the buttons send their commands to the page's handler, and a button
// whose command has no case yet shows, disabled.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/hyper_text.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_tabs.h"
#include "platform/translation.h"

namespace game_setup_functions_tab_impl
{
// One entry of the layout table, holding untranslated text. An entry yields its own line and, when
// it has a description, a second line under it. The kind decides which fields matter: a heading
// uses the caption, a button uses the caption, command, enable rule and text rule, and a
// description entry shows just its description. The presence rule is tested for every kind.
struct FUNCTION_ROW
{
    GAME_SETUP_FUNCTION_KIND kind;
    const char* caption;
    // Headings and descriptions carry 0 here. The line built for them does not take a command from
    // the entry, so nothing can be sent from such a line.
    int32_t command;
    GAME_SETUP_MENU_PRESENCE presence;
    // Consulted for button entries alone, and there it governs the first button. The second button
    // of a line does not follow it.
    GAME_SETUP_MENU_ENABLE enable;
    GAME_SETUP_MENU_TEXT text;
    // Null means that no text line follows the entry, as with the "Randomize" buttons.
    const char* description;
    // The second button of a line (the dump rows: create and configure).
    const char* second_caption = nullptr;
    // Set this together with second_caption. The line builder looks at the caption to decide
    // whether to copy the second button, while the page looks at the command to decide whether to
    // draw two columns. An entry with just one of the two would end up with no second button.
    int32_t second_command = 0;
};

// Short names that keep the table readable. They stay inside this namespace, which matters because
// create_general_functions has a local H of its own that holds a height.
constexpr GAME_SETUP_FUNCTION_KIND H = GAME_SETUP_FUNCTION_HEADING;
constexpr GAME_SETUP_FUNCTION_KIND B = GAME_SETUP_FUNCTION_BUTTON;
constexpr GAME_SETUP_FUNCTION_KIND D = GAME_SETUP_FUNCTION_DESCRIPTION;

// The order here is the order on screen. A heading is tested for presence on its own and does not
// look at the entries below it, so it needs the same presence rule as its group: the financial
// heading and its three buttons all use MENU_TOP_LEAGUE_WITH_FINANCIALS, and so they appear or
// vanish together. Captions that end in a space, and the one with %n, are paired with a text rule
// other than MENU_TEXT_TRANSLATED, because make_menu_row_text completes them from the league and
// the menu state.
const FUNCTION_ROW rows[] = {
    {H, "General Functions", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Delete this League", GAME_SETUP_DELETE_LEAGUE, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "When deleting a league, all its teams get deleted and the players get dumped into the free agent pool. A "
     "deleted league cannot be undeleted!"},
    {B, "Expand League & Expansion Draft", GAME_SETUP_EXPAND_LEAGUE, MENU_TOP_LEAGUE, MENU_EXPANSION,
     MENU_TEXT_TRANSLATED,
     "Starts the league expansion wizard where you can add teams to the league and schedule an expansion draft. "
     "Only available in preseason or offseason and if automatic expansion is disabled."},
    {B, "Release all players & schedule inaugural draft", GAME_SETUP_INAUGURAL_DRAFT, MENU_TOP_LEAGUE, MENU_PRESEASON,
     MENU_TEXT_TRANSLATED,
     "Releases all players and schedules a fantasy draft for the next day. Only available during the preseason."},
    {H, "Editors", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Edit League Structure", GAME_SETUP_EDIT_LEAGUE_STRUCTURE, MENU_ALWAYS, MENU_PRESEASON_OR_OFFSEASON,
     MENU_TEXT_TRANSLATED,
     "Add/Delete Teams, Divisions or Sub-Leagues. Moving teams to different divisions is an option as well. Only "
     "available in the offseason or preseason."},
    {B, "Edit League Schedule", GAME_SETUP_EDIT_SCHEDULE, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Lets you modify the league schedule, or generate a completely new fictional schedule. Scheduling exhibition "
     "games is also possible."},
    {B, "Edit Ballparks", GAME_SETUP_EDIT_PARK, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Opens the ballpark editor where you can add/delete/modify ballparks."},
    {H, "Fictional Picture Functions", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Update / Generate Player Pictures for ", 5079, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Updates all player pictures where necessary, for example after a player changed teams, and creates missing "
     "pictures."},
    {B, "Force Update / Generate Player Pictures for ", 5086, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Forces an update of all player pictures, for example after changing the team logos, and creates missing "
     "pictures."},
    {B, "Generate New Player Pictures for ", 5078, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Creates entirely new pictures for all players in this league. This can take several minutes!"},
    {B, "Update / Generate Coach Pictures for ", 5076, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Updates all coach pictures where necessary, for example after a coach changed teams, and creates missing "
     "pictures."},
    {B, "Force Update / Generate Coach Pictures for ", 5088, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Forces an update of all coach pictures, for example after changing the team logos, and creates missing "
     "pictures."},
    {B, "Generate New Coach Pictures for ", 5074, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Creates entirely new pictures for all personnel in this league. This can take several minutes!"},
    {B, "Update / Generate Human Manager Pictures for ", 5077, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Updates all human manager pictures where necessary, for example after a human manager changed teams, and "
     "creates missing pictures."},
    {B, "Force Update / Generate Human Manager Pictures for ", 5090, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Forces an update of all human manager pictures, for example after changing the team logos, and creates "
     "missing pictures."},
    {B, "Generate New Human Manager Pictures for ", 5075, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_ABBR,
     "Creates entirely new pictures for all human managers in this league. This can take several minutes!"},
    {H, "Roster Functions", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Release all Players / Clear Rosters", GAME_SETUP_RELEASE_ALL, MENU_ALWAYS, MENU_ENABLED,
     MENU_TEXT_TRANSLATED,
     "Clears all the rosters of the teams in this league and dumps the players into the free agent pool."},
    {B, "Fill Teams with fictional Players", GAME_SETUP_FILL_ROSTERS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Fills up all teams with generated fictional players up to the roster limit."},
    {B, "Run Computer Manager on all Teams", GAME_SETUP_RUN_MANAGERS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Have the AI set up all organizations of the league. Use this if you have modified AI team rosters and want "
     "to revert the changes."},
    {B, "Set all teams to NOT allow AI roster changes", GAME_SETUP_PREVENT_AI_MOVES, MENU_ALWAYS, MENU_ENABLED,
     MENU_TEXT_TRANSLATED, "Prevents all AI controlled teams to modify their rosters."},
    {B, "Set all computer-controlled teams to allow AI roster changes", GAME_SETUP_ALLOW_AI_MOVES, MENU_ALWAYS,
     MENU_ENABLED, MENU_TEXT_TRANSLATED, "This restores the ability of the AI to control non-human teams."},
    {B, "Set all teams to being controlled by ", GAME_SETUP_TAKE_ALL_TEAMS, MENU_ALWAYS, MENU_COMMISSIONER,
     MENU_TEXT_WITH_MANAGER_NAME,
     "Puts you in charge of every team in this league. This is useful when you want no AI moves at all and want "
     "the game act as if you were managing every single team."},
    {B, "Set all teams back to being computer-controlled", GAME_SETUP_RELEASE_ALL_TEAMS, MENU_ALWAYS,
     MENU_COMMISSIONER, MENU_TEXT_TRANSLATED, "This sets all teams back to being AI-controlled and AI-owned."},
    {H, "Financial Functions", 0, MENU_TOP_LEAGUE_WITH_FINANCIALS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Assign fictional Financials to Teams", GAME_SETUP_FICTIONAL_FINANCES, MENU_TOP_LEAGUE_WITH_FINANCIALS,
     MENU_ENABLED, MENU_TEXT_TRANSLATED, "Recalculates team financial figures, i.e. budget, based on the team payroll."},
    {B, "Make fictional Player Contracts", GAME_SETUP_FICTIONAL_CONTRACTS, MENU_TOP_LEAGUE_WITH_FINANCIALS,
     MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Gives each player of the league a new fictional contract based on player value and experience."},
    {B, "Make fictional Personnel Contracts", GAME_SETUP_FICTIONAL_STAFF_CONTRACTS, MENU_TOP_LEAGUE_WITH_FINANCIALS,
     MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Gives each staff member of the league a new fictional contract based on value and experience."},
    {H, "Import / Export Functions", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Import Rosters", GAME_SETUP_IMPORT_ROSTERS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Imports all roster to a simple text file. Only use text files originally generated by the roster export "
     "below!"},
    {B, "Export Rosters", GAME_SETUP_EXPORT_ROSTERS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Exports all rosters to a text file. You can edit this text file and re-import it to easily perform "
     "transactions."},
    {B, "Import Stats", GAME_SETUP_IMPORT_STATS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Imports all batting & pitching & fielding stats of all players to 3 simple text files. Only use text files "
     "originally generated by the stats export below!"},
    {B, "Export Stats", GAME_SETUP_EXPORT_STATS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Exports all player batting & pitching & fielding stats to 3 text files. You can edit these text files and "
     "re-import them."},
    {B, "Import RUSK history", 5108, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "Imports the RUSK history of a VORN 6 league. First use the RUSK converter, which can be downloaded from our "
     "web site, to create the necessary files."},
    {B, "Create SQL dump for MS Access", GAME_SETUP_DUMP_ACCESS, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     nullptr, "Configure SQL dump for MS Access", GAME_SETUP_PROFILE_ACCESS},
    {B, "Create SQL dump for MySQL", GAME_SETUP_DUMP_MYSQL, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr,
     "Configure SQL dump for MySQL", GAME_SETUP_PROFILE_MYSQL},
    {B, "Export data to CSV files", GAME_SETUP_DUMP_CSV, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr,
     "Configure data export to CSV files", GAME_SETUP_PROFILE_CSV},
    {D, "", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     "The three functions above dump the entire database of the league (players, teams, stats, coaches etc.) into "
     "files of the desired format."},
    {H, "Other Functions", 0, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Randomize Cities", GAME_SETUP_RANDOM_CITIES, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Randomize Team Nicknames", GAME_SETUP_RANDOM_NICKNAMES, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     nullptr},
    {B, "Randomize Player Names", GAME_SETUP_RANDOM_PLAYER_NAMES, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED,
     nullptr},
    {B, "Erase the Service Time of all Players", 5018, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Erase %n career stats of all players", 5033, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_WITH_LEAGUE_NAME, nullptr},
    {B, "Erase all Career Stats of all players", 5035, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Erase the entire league history", 5037, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
    {B, "Run VSA Rescout", GAME_SETUP_RESCOUT, MENU_ALWAYS, MENU_ENABLED, MENU_TEXT_TRANSLATED, nullptr},
};

// Wraps a table entry as a menu row, so that the tab can put the same presence, enable and text
// questions to the shared menu functions instead of keeping rules of its own. The caption and
// command come from the caller, the three rules from the entry.
GAME_SETUP_MENU_ROW as_menu_row(const FUNCTION_ROW& row, const char* caption, int32_t command)
{
    return GAME_SETUP_MENU_ROW{caption, command, false, row.presence, row.enable, row.text};
}

// Looks the style set up in the current skin by name on every call and hands back a reference into
// what the skin returns, not a copy.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}
} // namespace game_setup_functions_tab_impl

namespace gsfti = game_setup_functions_tab_impl;

// Turns the table into the lines to show for one league and menu state, without touching any
// control, so the result can be examined without a page. For example, "Delete this League" gives
// two lines, a button and its description; "Create SQL dump for MS Access" gives one line with two
// buttons; and the description entry below the dump buttons gives one line of text.
std::vector<GAME_SETUP_FUNCTION_LINE> get_game_setup_function_lines(const LEAGUE& league,
                                                                    const GAME_SETUP_MENU_STATE& state)
{
    std::vector<GAME_SETUP_FUNCTION_LINE> lines;
    for (const gsfti::FUNCTION_ROW& row : gsfti::rows)
    {
        // Made for headings and descriptions too, since the presence test takes a menu row
        // whatever the kind of the entry.
        const GAME_SETUP_MENU_ROW menu_row = gsfti::as_menu_row(row, row.caption, row.command);
        // Leaving here drops the entry's description as well, because both are added further down.
        // A hidden button therefore leaves no orphaned text behind.
        if (!is_menu_row_present(menu_row, state))
            continue;
        // A new line for each entry, so that no caption, command or second button carries over
        // from the entry before. Fields that are not assigned below keep the defaults of the type.
        GAME_SETUP_FUNCTION_LINE line;
        line.kind = row.kind;
        if (row.kind == GAME_SETUP_FUNCTION_BUTTON)
        {
            line.caption = make_menu_row_text(menu_row, league, state);
            line.command = row.command;
            // Both conditions must hold: the league's state allows the function, and the command
            // table gives the command to the page's handler. A button that is allowed but has no
            // handler still gets its place in the list, greyed out.
            line.enabled = is_menu_row_enabled(menu_row, state) &&
                           is_game_setup_command_wired(row.command, GAME_SETUP_HANDLE_PAGE);
            if (row.second_caption != nullptr)
            {
                line.second_caption = translate(row.second_caption);
                line.second_command = row.second_command;
                // Tests just the wiring. The entry's enable rule is not applied again, so the
                // second button can be live while the first is disabled by the league's state.
                line.second_enabled = is_game_setup_command_wired(row.second_command, GAME_SETUP_HANDLE_PAGE);
            }
        }
        else if (row.kind == GAME_SETUP_FUNCTION_HEADING)
            line.caption = translate(row.caption);
        // The entry's own line goes in before its description, which puts the text directly below
        // the button. For a description entry this line is a placeholder without a caption, and
        // the replacement through lines.back() further down relies on it being the last element.
        lines.push_back(line);
        if (row.description != nullptr)
        {
            // The text gets a line of its own instead of a field in the button's line, so the page
            // can give it a row with a different height.
            GAME_SETUP_FUNCTION_LINE text;
            text.kind = GAME_SETUP_FUNCTION_DESCRIPTION;
            text.caption = translate(row.description);
            // The dump rows' description stands alone, in place of its own line.
            if (row.kind == GAME_SETUP_FUNCTION_DESCRIPTION)
                lines.back() = text;
            else
                lines.push_back(text);
        }
    }
    return lines;
}

// Builds the whole tab as one scrolling grid: it gets the lines for the current league, turns each
// into a grid row and hands the finished grid to the league frame. Without a league, a frame or an
// unlocked world it leaves before creating anything, and function_buttons then keeps its former
// content.
void GAME_SETUP_PAGE::create_general_functions()
{
    LEAGUE* league = get_league();
    // A world waiting for its password shows nothing here either.
    if (league == nullptr || league_frame == nullptr || db == nullptr || db->world == nullptr ||
        db->world->is_locked())
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = league_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The common row height, two more than the page's usual row. With a usual row of 20, R is 22.
    const auto R = static_cast<int16_t>(game_setup_row_height() + 2);
    // Column layouts for set_columns: a single column, or two columns with the same value for a
    // pair of buttons.
    const int16_t one[1] = {1};
    const int16_t two[2] = {1, 1};
    // The count of rows in view is the content height divided by the row height, rounded down: a
    // height of 400 with rows of 22 gives 18. The lower bound of 1 covers a content area shorter
    // than one row, where the division gives 0.
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 1, one,
                             static_cast<int16_t>(std::max(1, H / R)), gsfti::style("GRID_BLANK"),
                             gsfti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    grid->set_row_height(R);
    // The list is filled again below. Without this, pointers from an earlier call would stay in it
    // beside the new buttons.
    function_buttons.clear();
    int32_t row = 0;
    // The returned vector lives until the loop ends, so the caption pointers passed to the grid's
    // calls are valid during each pass.
    for (const GAME_SETUP_FUNCTION_LINE& line : get_game_setup_function_lines(*league, get_game_setup_menu_state(*league)))
    {
        switch (line.kind)
        {
        case GAME_SETUP_FUNCTION_HEADING:
            // The column layout is set again in every case, because the line before may have left
            // the grid with two columns.
            grid->set_columns(1, one);
            grid->new_cell_label(0, row, line.caption.c_str(), gsfti::style("GRID_TITLE_LEFT"));
            break;
        case GAME_SETUP_FUNCTION_BUTTON:
        {
            // A nonzero second command is the sign of a two-button line. The layout has to be
            // chosen before the cells are made, since the second button goes into column 1.
            grid->set_columns(line.second_command != 0 ? 2 : 1, line.second_command != 0 ? two : one);
            // The command travels as the first callback word and 0 as the second. The button holds
            // no knowledge of its function; the handler finds the case from the command.
            WM_BUTTON* button = grid->new_cell_button(0, row, line.caption.c_str(), gsfti::style("PANEL_BUTTON_SMALL"),
                                                      page_handle_callback, line.command, 0, WM_CLICK_RELEASE);
            // A cell that could not be made is skipped, so function_buttons holds no null entries.
            if (button != nullptr)
            {
                button->set_enabled(line.enabled);
                function_buttons.push_back(button);
            }
            if (line.second_command != 0)
                if (WM_BUTTON* second =
                        grid->new_cell_button(1, row, line.second_caption.c_str(), gsfti::style("PANEL_BUTTON_SMALL"),
                                              page_handle_callback, line.second_command, 0, WM_CLICK_RELEASE))
                {
                    second->set_enabled(line.second_enabled);
                    function_buttons.push_back(second);
                }
            break;
        }
        case GAME_SETUP_FUNCTION_DESCRIPTION:
        {
            // Descriptions wrap, so their height is not known in advance. The control is made at
            // the grid's width, given its text, measured, and then resized to fit before it goes
            // into its row.
            grid->set_columns(1, one);
            auto* text = new HYPER_TEXT(&skin, 0, 0, static_cast<int16_t>(W - 2), static_cast<int16_t>(R - 1), "WHITE");
            text->set_text(line.caption.c_str());
            // A measured height of 0 or less falls back to the common row height, which keeps the
            // line visible.
            const int32_t needed = text->get_text_height() > 0 ? text->get_text_height() : R;
            text->resize(static_cast<int16_t>(W - 1), static_cast<int16_t>(std::max<int32_t>(1, needed)), true);
            // The row is made two taller than the text: text of height 40 gets a row of 42. This
            // must happen before set_cell, so that the cell is made with the new height.
            grid->set_row_height(static_cast<int16_t>(std::max<int32_t>(1, needed + 2)));
            // When the grid refuses the control, nobody else holds it, so it is deleted here.
            // Otherwise it stays with the grid and must not be deleted.
            if (grid->set_cell(0, row, text) == nullptr)
                delete text;
            // Back to the common height, or the buttons and headings that follow would be as tall
            // as this description.
            grid->set_row_height(R);
            break;
        }
        }
        // Advances for every line, even one whose control could not be made, so the grid row
        // always equals the line's index in the list.
        ++row;
    }
    // Called once after the last row is in place, and before the frame receives the grid.
    grid->update_visible_rows();
    league_frame->add_object(grid, true);
}
