// The game setup page's two command handlers and their cases. Both look the command up
// in the page's one table: a command the table gives to the other handler, or to no one,
// changes nothing here.
#include <string>

#include "app/framework/app_dump_options.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/load_template_dialog.h"
#include "dialogs/league/expansion_dialog.h"
#include "dialogs/league/playoff_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_tabs.h"
#include "pages/shell/commissioner_gate.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/report_sets/reports_set.h"
#include "util/name_text.h"
#include "util/season_almanac.h"

namespace game_setup_handlers_impl
{
// Page numbers for open_page_with_values. The values passed along are positional, so each caller
// must keep to the order that its target page reads.
constexpr int32_t PARK_PAGE_ID = 36;
constexpr int32_t EDIT_SCHEDULE_PAGE_ID = 38;
constexpr int32_t LEAGUE_CONFIGURATION_PAGE_ID = 37;
// The answer of find_new_park_nation when there is no database, or when no club without a ballpark
// leads to a league.
constexpr int32_t DEFAULT_PARK_NATION = 206;
constexpr int16_t TEMPLATE_NAME_LENGTH = 32;

// Gives the text of an edit control, or null when the object is null or some other kind of
// control. The pointer leads into the control's own string, so use or copy it before the control
// changes or goes away.
const char* text_of(WM_SCREEN_OBJECT* object)
{
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    return edit != nullptr && edit->text.c_str() != nullptr ? edit->text.c_str() : nullptr;
}

// Reads the selected value of a list box. For a null object or another kind of control it returns
// false and leaves the output as it was, which is why callers set their variable to 0 first and
// test the result.
bool value_of(WM_SCREEN_OBJECT* object, int32_t* value)
{
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    if (list == nullptr)
        return false;
    *value = list->selected_value;
    return true;
}

// Gives null for an index outside the league's list, so commands that name a second sub-league do
// no harm in a league with one.
SUB_LEAGUE* get_sub_league(LEAGUE& league, int32_t index)
{
    return index >= 0 && index < league.sub_leagues.count ? static_cast<SUB_LEAGUE*>(league.sub_leagues.items[index])
                                                          : nullptr;
}

// The standard profile a "Configure" entry edits, or null.
const char* profile_of(int32_t command)
{
    // The automatic dumps use the number after their switch: the switch has the base command and
    // its "Configure" entry is base + 1. run_dump_case in turn takes a profile command + 1 as the
    // password answer for it, and it tries the plain command first. A new profile command must
    // therefore not be one above an existing one, or that answer would open the wrong profile.
    switch (command)
    {
    case GAME_SETUP_PROFILE_ACCESS:
        return DUMP_PROFILE_STANDARD_ACCESS;
    case GAME_SETUP_PROFILE_MYSQL:
        return DUMP_PROFILE_STANDARD_MYSQL;
    case GAME_SETUP_PROFILE_CSV:
        return DUMP_PROFILE_STANDARD_CSV;
    // The automatic dumps' profiles, which the day's passes use.
    case GAME_SETUP_MONTHLY_DUMP_CSV + 1:
        return "db_monthly_dump_csv";
    case GAME_SETUP_MONTHLY_DUMP_ACCESS + 1:
        return "db_monthly_dump_access";
    case GAME_SETUP_MONTHLY_DUMP_MYSQL + 1:
        return "db_monthly_dump_mysql";
    case GAME_SETUP_YEARLY_DUMP_CSV + 1:
        return "db_yearly_dump_csv";
    case GAME_SETUP_YEARLY_DUMP_ACCESS + 1:
        return "db_yearly_dump_access";
    case GAME_SETUP_YEARLY_DUMP_MYSQL + 1:
        return "db_yearly_dump_mysql";
    default:
        return nullptr;
    }
}

// Every command other than the first two gives CSV, so the caller must make sure that it holds a
// dump command. run_dump_case does this with its range tests, and takes 3 off a password command
// before asking.
DUMP_FORMAT dump_format_of(int32_t command)
{
    switch (command)
    {
    case GAME_SETUP_DUMP_ACCESS:
        return DUMP_FORMAT_ACCESS;
    case GAME_SETUP_DUMP_MYSQL:
        return DUMP_FORMAT_MYSQL;
    default:
        return DUMP_FORMAT_CSV;
    }
}
} // namespace game_setup_handlers_impl

namespace gshi = game_setup_handlers_impl;

// A 0 in the affiliate list marks an empty slot. run_names_case asks this before it moves a team
// to a new parent club.
bool has_free_affiliate_slot(const TEAM& team)
{
    for (int32_t affiliate : team.affiliates)
        if (affiliate == 0)
            return true;
    return false;
}

// Picks the nation that the park page gets for a new park. The loop does not stop at the first
// match, so the last club without a park decides: if two such clubs belong to leagues of nations
// 10 and 20, in that order, the result is 20.
int32_t find_new_park_nation(DATABASE* database)
{
    int32_t nation = gshi::DEFAULT_PARK_NATION;
    if (database == nullptr)
        return nation;
    // The league nation of the last club without a ballpark.
    for (int32_t i = 0; i < database->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(database->teams.items[i]);
        // A park_id of 0 means that the club has no ballpark.
        if (team == nullptr || team->park_id != 0)
            continue;
        // When the club's league cannot be found, the nation found so far stays.
        if (const LEAGUE* league = database->get_league(team->league_id))
            nation = league->nation_id;
    }
    return nation;
}

// Entry point for controls that send the page in the first word and a command or a settings record
// in the second. It works through the page pointer it is given, so that word must be the address
// of a living GAME_SETUP_PAGE. Settings controls are sorted out first; everything else goes
// through the command table.
WM_RESULT_CODE GAME_SETUP_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_word, intptr_t command_word)
{
    auto* page = reinterpret_cast<GAME_SETUP_PAGE*>(page_word);
    if (object == nullptr || page == nullptr)
    {
        error_msgbox("GAME_SETUP_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    // A control of a settings tab carries its row's record in the second word; the row
    // it was made from names its command.
    if (page->is_settings_control(object))
    {
        // A result of 0 means an ordinary setting, which stores its own value. Anything else is
        // the command of a function button placed on a settings tab.
        const int32_t button = page->get_settings_button_command(object);
        if (button == 0)
            return page->run_setting_case(object);
        // A button sends a function's command: to the page's handler when its row is
        // there, else on through this one's table.
        if (get_game_setup_button_handler(button) == GAME_SETUP_HANDLE_PAGE)
            return page->handle_page(object, button, 0);
        // Up to here the word held the address of a record. It must be replaced before the lookup,
        // or part of that address would be taken for a command number.
        command_word = button;
    }
    const auto command = static_cast<int32_t>(command_word);
    // The lookup names this handler, so a command that belongs to handle_page finds no row here
    // and ends without effect.
    const GAME_SETUP_COMMAND_ROW* row = find_game_setup_command(command, GAME_SETUP_HANDLE_CALLBACK);
    if (row == nullptr)
        return WM_RESULT_NOTHING;
    switch (row->what)
    {
    case GAME_SETUP_CASE_ADD_LEAGUE:
        // The wizard opens from the monitor, outside the button's own callback.
        page->wizard_pending = true;
        return WM_RESULT_NOTHING;
    case GAME_SETUP_CASE_SELECT_LEAGUE:
        // The league's id is added to the base command: GAME_SETUP_SELECT_LEAGUE + 7 selects
        // league 7. The id is stored first, so that the structure read and the rebuild after it
        // work with the new choice.
        page->league_id = command - GAME_SETUP_SELECT_LEAGUE;
        page->read_league_structure();
        page->request_rebuild();
        return WM_RESULT_NOTHING;
    case GAME_SETUP_CASE_ADD_MINOR_LEAGUES:
        return page->add_minor_leagues(command);
    case GAME_SETUP_CASE_APPLY_WEIGHTS:
        return page->apply_evaluation_weights();
    case GAME_SETUP_CASE_LEAGUE_LEVEL:
    case GAME_SETUP_CASE_LEAGUE_NATION:
    case GAME_SETUP_CASE_PARENT_LEAGUE:
        // Several cases share one method here and below. The command goes along because the method
        // needs it to tell the cases apart, and often to get an id or index out of it.
        return page->run_structure_case(object, command);
    case GAME_SETUP_CASE_LEAGUE_NAME:
    case GAME_SETUP_CASE_LEAGUE_ABBR:
    case GAME_SETUP_CASE_SUB_LEAGUE_NAME:
    case GAME_SETUP_CASE_SUB_LEAGUE_ABBR:
    case GAME_SETUP_CASE_DIVISION_NAME:
    case GAME_SETUP_CASE_AWARD_NAME:
    case GAME_SETUP_CASE_TEAM_NAME:
    case GAME_SETUP_CASE_TEAM_NICKNAME:
    case GAME_SETUP_CASE_TEAM_ABBR:
    case GAME_SETUP_CASE_TEAM_AFFILIATION:
        return page->run_names_case(object, command);
    case GAME_SETUP_CASE_CUSTOMIZE_PLAYOFFS:
        return page->open_playoff_dialog();
    case GAME_SETUP_CASE_ONLINE_MODE:
        return page->set_online_league_mode(object);
    case GAME_SETUP_CASE_ONLINE_FUNCTION:
        return page->run_online_function(object, command);
    case GAME_SETUP_CASE_REPORT_DIALOG:
        return page->run_report_dialog_case(object, command);
    default:
        // Rows not wired yet, and the page's own cases.
        return WM_RESULT_NOTHING;
    }
}

// Entry point for frame tabs and for the buttons made with page_handle_callback. The frames are
// recognised by the object and come before the command lookup, because a tab change is not
// identified by a command.
WM_RESULT_CODE GAME_SETUP_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t extra)
{
    // A tab of either frame builds a new page for it; the old one goes when it registers.
    if (object != nullptr && league_frame != nullptr && object == league_frame)
    {
        // The new page keeps the league and the section and takes the clicked tab. Its pointer is
        // not kept here, since the page registers itself. As this page may be gone afterwards, the
        // method returns without touching a member again.
        new GAME_SETUP_PAGE(league_id, league_frame->selected_id, section_id);
        return WM_RESULT_SHOW_AREAS;
    }
    if (object != nullptr && section_frame != nullptr && object == section_frame)
    {
        // The reverse of the case above: the league's tab stays and the clicked section is taken.
        new GAME_SETUP_PAGE(league_id, tab_id, section_frame->selected_id);
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(command_word);
    const GAME_SETUP_COMMAND_ROW* row = find_game_setup_command(command, GAME_SETUP_HANDLE_PAGE);
    if (row == nullptr)
        return WM_RESULT_NOTHING;
    switch (row->what)
    {
    case GAME_SETUP_CASE_TEAM_NATION:
        // The second word carries the team's id here. No other case of this handler reads it.
        return set_team_nation(object, static_cast<int32_t>(extra));
    case GAME_SETUP_CASE_EDIT_SCHEDULE:
    case GAME_SETUP_CASE_EDIT_PARK:
        return open_editor(command);
    case GAME_SETUP_CASE_EXPAND_LEAGUE:
        return open_expansion_wizard();
    case GAME_SETUP_CASE_EDIT_LEAGUE_STRUCTURE:
        return open_structure_editor();
    case GAME_SETUP_CASE_DUMP_SWITCH:
        return set_dump_switch(object, command);
    case GAME_SETUP_CASE_COMMISH_PASSWORD:
        return run_commish_password_case(object, command);
    case GAME_SETUP_CASE_ONLINE_SETTING:
        // The connection test shares its case with the online settings but has no value to store,
        // so it is split off by its command.
        return command == GAME_SETUP_FTP_TEST_CONNECTION ? test_ftp_connection() : store_online_setting(object, command);
    case GAME_SETUP_CASE_REPORT_DIALOG:
        return run_report_dialog_case(object, command);
    case GAME_SETUP_CASE_ALMANAC_PROFILE:
        // The almanac's report set takes the standard profile: every league's pages (the
        // complete almanac) or box scores, game logs and daily scores only.
        REPORTS_SET::reset(SEASON_ALMANAC_REPORT_SET, command == GAME_SETUP_LOAD_COMPLETE_ALMANAC ? 1 : 2);
        return WM_RESULT_NOTHING;
    case GAME_SETUP_CASE_ADD_TEMPLATE:
    case GAME_SETUP_CASE_SAVE_TEMPLATE:
    case GAME_SETUP_CASE_SAVE_TEMPLATE_OK:
        return run_template_case(object, command);
    case GAME_SETUP_CASE_DUMP:
    case GAME_SETUP_CASE_DUMP_PASSWORD:
    case GAME_SETUP_CASE_PASSWORD_CANCEL:
    case GAME_SETUP_CASE_PROFILE:
    case GAME_SETUP_CASE_PROFILE_PASSWORD:
        // run_dump_case tells these five apart by number, including the password answers that come
        // back through this same handler.
        return run_dump_case(command);
    case GAME_SETUP_CASE_EXCHANGE:
        return run_exchange_case(object, command);
    case GAME_SETUP_CASE_LEAGUE_FUNCTION:
        return run_function_case(command);
    case GAME_SETUP_CASE_ERASER:
        return run_eraser_case(command);
    case GAME_SETUP_CASE_REIMPORT:
        return run_reimport_case(command);
    case GAME_SETUP_CASE_PICTURE_JOB:
    case GAME_SETUP_CASE_TEAM_TEXTURES:
        return run_picture_case(command);
    case GAME_SETUP_CASE_BEARD_FREQUENCY:
        return store_beard_frequency(command);
    case GAME_SETUP_CASE_PROFILE_SAVE:
        // The editor's values are taken over first; the returned code then closes the dialog that
        // shows them.
        store_dump_profile_editor();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_CASE_PROFILE_CANCEL:
        forget_dump_profile_editor();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}

// Creates one minor league, or one for each level from 2 to 6, below the selected league. The
// selected league must have no parent itself; for a minor league nothing happens.
WM_RESULT_CODE GAME_SETUP_PAGE::add_minor_leagues(int32_t command)
{
    LEAGUE* parent = get_league();
    if (db == nullptr || parent == nullptr || parent->parent_league_id != 0)
        return WM_RESULT_NOTHING;
    // From here on the parent is known by id alone and is looked up again after each creation, so
    // no pointer from before a creation is used.
    const int32_t parent_id = parent->league_id;
    read_league_structure();
    // Completes a new league by giving its teams colours and staff. It returns false when the id
    // is not positive or leads to no league, and the callers then skip the steps that depend on
    // the league.
    auto finish_league = [&](int32_t new_id)
    {
        LEAGUE* created = new_id > 0 ? db->get_league(new_id) : nullptr;
        if (created == nullptr)
            return false;
        PTRARRAY teams(50);
        created->get_teams(&teams);
        for (int32_t i = 0; i < teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(teams.items[i]))
            {
                db->create_random_team_colours(team);
                team->hire_staff_for_vacancies(1);
            }
        return true;
    };
    const bool all_levels = command == GAME_SETUP_MINOR_ALL_LEVELS;
    if (all_levels)
    {
        // Each creation sets the parent's draft for its minor leagues afresh; on top of
        // that every level made here adds five rounds, so the draft feeds all of them.
        int32_t extra_rounds = 0;
        for (uint8_t level = 2; level <= 6; ++level)
        {
            const int32_t new_id = db->create_fictional_league_structure(structure, parent_id, level, 0, nullptr);
            // A level that could not be made is passed over without raising extra_rounds, and the
            // next level is still tried.
            if (!finish_league(new_id))
                continue;
            // The sum grows because each creation sets the draft anew and so wipes out the earlier
            // addition. The levels add 5, 10, 15, 20 and 25 in turn: if a creation leaves 20
            // rounds, the parent ends with 45 after the fifth level, not with 145. With one level
            // failing, the last addition is 20.
            extra_rounds += 5;
            if (LEAGUE* top = db->get_league(parent_id))
            {
                top->rules_amateur_draft_rounds = static_cast<uint16_t>(top->rules_amateur_draft_rounds + extra_rounds);
                // The pool rounds are kept in eight bits, so the cast drops anything above 255.
                top->rules_draft_pool_rounds = static_cast<uint8_t>(top->rules_draft_pool_rounds + extra_rounds);
            }
        }
        // Done once after the loop, when the teams of all the new levels exist, instead of once
        // per level.
        db->create_missing_parks();
        db->create_schedules();
        db->create_inaugural_draft();
    }
    else
    {
        // The single-level commands are numbered 11 above their level, so command 13 makes a
        // league of level 2. A new command has to keep this distance.
        const int32_t new_id = db->create_fictional_league_structure(structure, parent_id,
                                                                     static_cast<uint8_t>(command - 11), 0, nullptr);
        // The page moves on to the new league. With all levels made at once, the parent stays
        // selected instead.
        league_id = new_id;
        if (finish_league(new_id))
        {
            db->create_missing_parks();
            db->create_schedules();
            db->create_inaugural_draft();
        }
    }
    request_rebuild_all();
    message_box_ok_help(translate("Information"),
                        all_levels ? translate("The minor leagues have been created! Suggestion: Fill the leagues with "
                                               "fictional players. You can find the function in the 'League "
                                               "Functions' menu at the bottom after selecting a league.")
                                   : translate("The minor league has been created! Suggestion: Fill the league with "
                                               "fictional players. You can find the function in the 'League "
                                               "Functions' menu at the bottom."),
                        GAME_SETUP_MINOR_LEAGUE_HELP);
    db->create_missing_parks();
    return WM_RESULT_NOTHING;
}

// Stores a choice from one of the league's three structure lists. Each case checks for a league
// and for a value from a list box, so a message from another kind of control changes no data.
WM_RESULT_CODE GAME_SETUP_PAGE::run_structure_case(WM_SCREEN_OBJECT* object, int32_t command)
{
    LEAGUE* league = get_league();
    int32_t value = 0;
    const bool has_value = gshi::value_of(object, &value);
    switch (command)
    {
    case GAME_SETUP_LEAGUE_LEVEL:
        // Levels outside 1 to 10 are ignored and the old level stays. After a change the league
        // takes its modifiers from its parent again.
        if (league != nullptr && has_value && value >= 1 && value <= 10)
        {
            league->league_level = static_cast<uint8_t>(value);
            league->inherit_parent_modifiers(db);
        }
        return WM_RESULT_NOTHING;
    case GAME_SETUP_LEAGUE_NATION:
        if (league != nullptr && has_value)
            league->nation_id = value;
        return WM_RESULT_RECREATE_PAGE;
    case GAME_SETUP_PARENT_LEAGUE:
        if (league != nullptr && has_value)
        {
            league->parent_league_id = value;
            // A parent of 0 makes the league independent, so its teams may no longer be affiliates
            // of clubs elsewhere. With any other parent the teams' links are left alone.
            if (value == 0)
            {
                PTRARRAY teams(50);
                league->get_teams(&teams);
                for (int32_t i = 0; i < teams.count; ++i)
                {
                    auto* team = static_cast<TEAM*>(teams.items[i]);
                    if (team == nullptr)
                        continue;
                    // The link is stored on both sides, so the parent club's list is cleared as
                    // well as the team's own field. A parent that cannot be found has no list to
                    // clear, but the field is still set to 0.
                    if (TEAM* parent = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : nullptr)
                        parent->remove_affiliate(team->team_id, true);
                    team->parent_team_id = 0;
                }
            }
        }
        request_rebuild();
        return WM_RESULT_NOTHING;
    default:
        return WM_RESULT_NOTHING;
    }
}

// Stores a typed name or a chosen parent club. The command's number range says what it is for, and
// the ranges are tested in a fixed order: affiliation, team texts, league texts, sub-league texts,
// awards, and last the divisions, which take whatever is left.
WM_RESULT_CODE GAME_SETUP_PAGE::run_names_case(WM_SCREEN_OBJECT* object, int32_t command)
{
    // This comes before the text is read because the control is a list box, for which text_of
    // gives null. The team's id is the distance from the base, so GAME_SETUP_TEAM_AFFILIATION +
    // 123 is team 123.
    if (command >= GAME_SETUP_TEAM_AFFILIATION && command <= GAME_SETUP_TEAM_AFFILIATION + 9999)
    {
        int32_t parent_id = 0;
        TEAM* team = db != nullptr ? db->get_team(command - GAME_SETUP_TEAM_AFFILIATION) : nullptr;
        if (team == nullptr || !gshi::value_of(object, &parent_id))
            return WM_RESULT_NOTHING;
        // A choice of 0 or less means no parent club.
        TEAM* new_parent = parent_id > 0 ? db->get_team(parent_id) : nullptr;
        // A full parent club is refused before anything changes: the team keeps its link.
        if (new_parent != nullptr && new_parent->team_id != team->parent_team_id &&
            !has_free_affiliate_slot(*new_parent))
        {
            message_box_ok_help(translate("Error!"), translate("The chosen parent club has no free affiliate slot!"),
                                0);
            request_rebuild();
            return WM_RESULT_NOTHING;
        }
        // The old link goes before the new one is made. When the same club is chosen again, this
        // frees the slot that add_affiliate then needs, which is why the test for a free slot
        // skips the current parent.
        if (TEAM* old_parent = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : nullptr)
            old_parent->remove_affiliate(team->team_id, true);
        team->parent_team_id = 0;
        if (new_parent != nullptr)
        {
            team->parent_team_id = new_parent->team_id;
            new_parent->add_affiliate(team->team_id, true);
        }
        request_rebuild();
        return WM_RESULT_NOTHING;
    }
    const char* text = gshi::text_of(object);
    // Markup signs and control characters never reach a stored name.
    if (text == nullptr)
        return WM_RESULT_NOTHING;
    // A refused text leaves the stored name as it was; the user gets the reason in a message box.
    if (!is_acceptable_name_text(text))
    {
        message_box_ok_help(translate("Error!"), translate(get_refused_name_text_message()), 0);
        return WM_RESULT_NOTHING;
    }
    if (command >= GAME_SETUP_TEAM_NAME && command < GAME_SETUP_TEAM_AFFILIATION)
    {
        // Splits the command into field and team: 60123 gives kind 60000 and team 123. This needs
        // base commands that are multiples of 10000 and team ids below 10000.
        const int32_t kind = (command / 10000) * 10000;
        TEAM* team = db != nullptr ? db->get_team(command - kind) : nullptr;
        if (team == nullptr)
            return WM_RESULT_NOTHING;
        if (kind == GAME_SETUP_TEAM_NAME)
        {
            // The name is assigned first because the city search on the next step uses the new
            // name together with the team's nation.
            team->name.assign(text);
            // A team's name is also its home city's.
            team->city_id = db->find_city_id(team->name, team->nation_id);
        }
        else if (kind == GAME_SETUP_TEAM_NICKNAME)
            team->nickname.assign(text);
        else
            team->abbr.assign(text);
        return WM_RESULT_NOTHING;
    }
    // The remaining commands carry no league id, so they act on the league selected on the page.
    LEAGUE* league = get_league();
    if (league == nullptr)
        return WM_RESULT_NOTHING;
    if (command == GAME_SETUP_LEAGUE_NAME)
    {
        league->name.assign(text);
        // The league list and the frame's title show the name as it is typed.
        create_setup_menus();
        if (league_frame != nullptr)
        {
            const std::string title = std::string(translate("Selected League: ")) + league->name.c_str();
            league_frame->set_title(title.c_str(), nullptr);
        }
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_SETUP_LEAGUE_ABBR)
    {
        league->abbr.assign(text);
        return WM_RESULT_NOTHING;
    }
    // There is one command for each of two sub-leagues, and the distance from the base is the
    // index, 0 or 1. If the league lacks that sub-league, the text is dropped.
    if (command >= GAME_SETUP_SUB_LEAGUE_NAME && command <= GAME_SETUP_SUB_LEAGUE_NAME + 1)
    {
        if (SUB_LEAGUE* sub = gshi::get_sub_league(*league, command - GAME_SETUP_SUB_LEAGUE_NAME))
            sub->name.assign(text);
        return WM_RESULT_NOTHING;
    }
    if (command >= GAME_SETUP_SUB_LEAGUE_ABBR && command <= GAME_SETUP_SUB_LEAGUE_ABBR + 1)
    {
        if (SUB_LEAGUE* sub = gshi::get_sub_league(*league, command - GAME_SETUP_SUB_LEAGUE_ABBR))
            sub->abbr.assign(text);
        return WM_RESULT_NOTHING;
    }
    // A null result means that the command is not an award's, and it falls through to the
    // divisions. The divisions have no range test of their own that returns early, so a new kind
    // of name must be handled above them.
    if (KWEL_STRING* award = get_award_name_field(*league, command))
    {
        award->assign(text);
        return WM_RESULT_NOTHING;
    }
    // The first sub-league's divisions have 50 commands starting at GAME_SETUP_DIVISION_NAME_1;
    // everything else is counted from GAME_SETUP_DIVISION_NAME_2. So a distance of 2 from either
    // base means the third division, in sub-league 0 or 1.
    const bool first = command >= GAME_SETUP_DIVISION_NAME_1 && command < GAME_SETUP_DIVISION_NAME_1 + 50;
    const int32_t index = command - (first ? GAME_SETUP_DIVISION_NAME_1 : GAME_SETUP_DIVISION_NAME_2);
    SUB_LEAGUE* sub = gshi::get_sub_league(*league, first ? 0 : 1);
    // This bounds test also catches unrelated commands, whose index comes out negative or too
    // large.
    if (sub != nullptr && index >= 0 && index < sub->divisions.count)
        if (auto* division = static_cast<DIVISION*>(sub->divisions.items[index]))
            division->name.assign(text);
    return WM_RESULT_NOTHING;
}

// Stores the nation chosen for a team. The city is searched again because the search depends on
// the name and the nation, so the city id has to follow a change of either; run_names_case does
// the same for the name.
WM_RESULT_CODE GAME_SETUP_PAGE::set_team_nation(WM_SCREEN_OBJECT* object, int32_t team_id)
{
    int32_t nation = 0;
    TEAM* team = db != nullptr ? db->get_team(team_id) : nullptr;
    if (team == nullptr || !gshi::value_of(object, &nation))
        return WM_RESULT_NOTHING;
    team->nation_id = nation;
    team->city_id = db->find_city_id(team->name, nation);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GAME_SETUP_PAGE::open_expansion_wizard()
{
    // The menu's own conditions again: a command sent while they do not hold opens nothing.
    const char* refusal = get_expansion_refusal(league_id);
    // Three outcomes: null lets the wizard open, a message refuses and is shown, and a string with
    // no characters refuses silently.
    if (refusal != nullptr)
    {
        if (refusal[0] != 0)
            message_box_ok_help(translate("Error"), translate(refusal), 0);
        return WM_RESULT_NOTHING;
    }
    add_dialog(new EXPANSION_DIALOG(league_id), 0);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GAME_SETUP_PAGE::open_structure_editor()
{
    // The menu's own rule again: the structure changes only outside the season.
    const LEAGUE* league = get_league();
    // States 0 and 4 are the two that let the editor open; in any other state the command ends
    // without effect.
    if (league == nullptr || (league->league_state != 0 && league->league_state != 4))
        return WM_RESULT_NOTHING;
    const int32_t values[1] = {league_id};
    // A page that cannot be created is reported through fatal_error, as in open_editor.
    if (!open_page_with_values(gshi::LEAGUE_CONFIGURATION_PAGE_ID, values, 1))
        fatal_error("%s", "GAME_SETUP_PAGE::handle_page - unable to create page");
    return WM_RESULT_SHOW_AREAS;
}

// Decides whether the playoff dialog may open for a league. A game with no world, or with online
// mode 0, needs just the league's own switches. In an online league the current manager must also
// be the commissioner, and having no current manager counts as a refusal.
bool may_customize_playoffs(const LEAGUE& league)
{
    // The button's own conditions: custom playoffs switched on, no split season.
    if (!league.playoffs.custom_playoffs || league.playoffs.split_season || db == nullptr)
        return false;
    // In an online league only the commissioner changes a league's playoffs.
    if (db->world != nullptr && db->world->online_league_mode != 0)
        return db->current_manager != nullptr && db->current_manager->is_commissioner();
    return true;
}

WM_RESULT_CODE GAME_SETUP_PAGE::open_playoff_dialog()
{
    LEAGUE* league = get_league();
    // Tested again at the click, because the settings may have changed since the button was drawn.
    if (league == nullptr || !may_customize_playoffs(*league))
        return WM_RESULT_NOTHING;
    // The page is built again under the dialog, which stays open over it.
    request_rebuild();
    add_dialog(new PLAYOFF_DIALOG(league, db), 0);
    return WM_RESULT_NOTHING;
}

// Leaves this page for the schedule editor or the ballpark editor. Every command other than the
// schedule's is taken as the ballpark's, which holds because handle_page sends just these two.
WM_RESULT_CODE GAME_SETUP_PAGE::open_editor(int32_t command)
{
    bool opened = false;
    if (command == GAME_SETUP_EDIT_SCHEDULE)
    {
        // The schedule page takes two values, and the selected league fills both.
        const int32_t values[2] = {league_id, league_id};
        opened = open_page_with_values(gshi::EDIT_SCHEDULE_PAGE_ID, values, 2);
    }
    else
    {
        // No park chosen, the profile tab, and the nation a new park would get.
        const int32_t values[3] = {0, 1, find_new_park_nation(db)};
        opened = open_page_with_values(gshi::PARK_PAGE_ID, values, 3);
    }
    if (!opened)
        fatal_error("%s", "GAME_SETUP_PAGE::handle_page - unable to create page");
    return WM_RESULT_SHOW_AREAS;
}

// Handles the template commands: loading one, asking for a name, and saving under the typed name.
// The last two belong together, since the dialog opened by the second sends the third from its
// button.
WM_RESULT_CODE GAME_SETUP_PAGE::run_template_case(WM_SCREEN_OBJECT* object, int32_t command)
{
    if (command == GAME_SETUP_ADD_TEMPLATE)
    {
        if (db != nullptr && db->world != nullptr)
            add_dialog(new LOAD_TEMPLATE_DIALOG(1, &get_gui_skin()), 0);
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_SETUP_SAVE_TEMPLATE)
    {
        const DIALOG_BUTTON_SPEC buttons[2] = {
            {translate("Save Template"), GAME_SETUP_SAVE_TEMPLATE_OK, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback,
             0, 0},
            {translate("Cancel"), GAME_SETUP_CLOSE, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
        // The dialog lets an empty text through, so judging an empty name is left to
        // check_template_name in the save step.
        add_dialog(new ENTER_TEXT_DIALOG(&get_gui_skin(), translate("Enter Template Name (i.e. \"my_template\")"),
                                         translate("Template:"), nullptr, "", gshi::TEMPLATE_NAME_LENGTH,
                                         ENTER_TEXT_ALLOW_EMPTY, buttons, 2, 0),
                   0);
        return WM_RESULT_NOTHING;
    }
    // The clicked button leads back to the dialog it sits on. If no such dialog is found, the name
    // counts as empty and goes through the same check.
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(find_dialog_of_button(object));
    const std::string typed = dialog != nullptr && dialog->get_text() != nullptr ? dialog->get_text() : "";
    // A name that could reach outside the templates folder, or hide the file, is refused
    // before anything is written; the dialog stays for another try.
    if (const char* problem = DATABASE::check_template_name(typed.c_str()))
    {
        // Returning WM_RESULT_NOTHING is what keeps the dialog open here; the paths below close it
        // whether or not the save succeeded.
        message_box_ok_help(translate("Error!"), translate(problem), 0);
        return WM_RESULT_NOTHING;
    }
    KWEL_STRING name(typed.c_str());
    if (db != nullptr && db->save_world_template(name))
        message_box_ok_help(translate("Information"), translate("Saved template successfully!"), 0);
    else
        message_box_ok_help(translate("Error!"), translate("Could not save template! File already exists?"), 0);
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// Runs the dumps and opens the profile editor, both behind the commissioner's password. Each
// action has two commands: the first asks the gate and acts at once if it passes; the second
// arrives as the answer to the password prompt and acts if the answer is right.
WM_RESULT_CODE GAME_SETUP_PAGE::run_dump_case(int32_t command)
{
    // This range test needs the three dump commands to be consecutive numbers.
    if (command >= GAME_SETUP_DUMP_ACCESS && command <= GAME_SETUP_DUMP_CSV)
    {
        // The answer command is the dump command + 3, so the password commands must follow in the
        // same order as the formats. GAME_SETUP_DUMP_CSV + 3, for example, has to be
        // GAME_SETUP_DUMP_CSV_PASSWORD.
        if (pass_commissioner_gate(this, command + 3, GAME_SETUP_PASSWORD_CANCEL))
        {
            const DUMP_FORMAT format = gshi::dump_format_of(command);
            const DUMP_RESULT done = run_manual_dump_of_open_game(format, true);
            // A dump that ends silently leaves the user hunting for the files.
            if (const std::string text = get_dump_result_message(done, format); !text.empty())
                message_box_ok_help(translate(done.is_complete() ? "Information" : "Error!"), text.c_str(),
                                    0);
        }
        return WM_RESULT_NOTHING;
    }
    if (command >= GAME_SETUP_DUMP_ACCESS_PASSWORD && command <= GAME_SETUP_DUMP_CSV_PASSWORD)
    {
        if (check_commissioner_answer(this))
        {
            // Taking 3 off again gives the dump command that started the prompt, and with it the
            // format. Without this step every answer would fall to CSV.
            const DUMP_FORMAT format = gshi::dump_format_of(command - 3);
            const DUMP_RESULT done = run_manual_dump_of_open_game(format, true);
            // A dump that ends silently leaves the user hunting for the files.
            if (const std::string text = get_dump_result_message(done, format); !text.empty())
                message_box_ok_help(translate(done.is_complete() ? "Information" : "Error!"), text.c_str(),
                                    0);
        }
        else
            request_rebuild();
        // The prompt closes after a wrong answer too; the page is then rebuilt and no dump is
        // made.
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (const char* profile = gshi::profile_of(command))
    {
        // For profiles the answer is the command + 1, not + 3.
        if (pass_commissioner_gate(this, command + 1, GAME_SETUP_PASSWORD_CANCEL))
            open_dump_profile_editor(this, profile);
        return WM_RESULT_NOTHING;
    }
    // Reached when the command is no profile itself, so it may be the answer for the one just
    // below it. Swapping the two tests would break commands that fit both.
    if (const char* profile = gshi::profile_of(command - 1))
    {
        if (check_commissioner_answer(this))
            open_dump_profile_editor(this, profile);
        else
            request_rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // Whatever is left, such as the prompt's cancel button, drops the pending password question,
    // so that a later answer does not belong to an abandoned request.
    forget_commissioner_prompt();
    request_rebuild();
    return WM_RESULT_CLOSE_TOP_LEVEL;
}
