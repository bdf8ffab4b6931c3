// The commissioner's Automator: one "Execute!" saves the game and then runs the day's
// chores of an online league in a row (backup, team file imports from the server and
// the disk, the missing-files check, the settling of designated players, auto-play,
// the league file, the report site and the status page), each only while every step
// before it went well. Everything it does goes into a run log that the tab shows and
// that lands in online_league_status.txt.
//
// Nobody sits at the screen while it runs, so every box it would raise goes to the
// batch sink (shown once, never waited for), and the manager's own stop conditions are
// passed over for the run instead of being switched off in his settings.
#include "pages/manager/manager_home_automator.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/database_backup.h"
#include "gui/app/text_box_base.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "net/online/league_files.h"
#include "net/online/online_ftp.h"
#include "net/online/report_upload.h"
#include "net/online/team_files_download.h"
#include "pages/manager/manager_home_page.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "reports/frame/error_pages.h"
#include "reports/report_sets/reports_set.h"
#include "util/auto_play_stop.h"
#include "util/date_texts.h"
#include "util/log_file.h"
#include "util/number_texts.h"
#include "util/open_game.h"

// Collects the clubs of each league that is neither deleted nor placed under a parent league. The
// result is grouped by league in stored order, so sorted orders names within one league and not
// over the whole list. The pointers are borrowed from the world and must not be freed here. With
// no world loaded the list is empty.
std::vector<TEAM*> get_commissioner_teams(const DATABASE& database, bool sorted)
{
    std::vector<TEAM*> teams;
    if (database.world == nullptr)
        return teams;
    const WORLD& world = *database.world;
    for (int32_t l = 0; l < world.leagues.count; ++l)
    {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.items[l]);
        if (league == nullptr || league->deleted || league->parent_league_id != 0)
            continue;
        PTRARRAY list(20);
        league->get_teams(&list);
        if (sorted)
            list.sort(compare_teams_by_name, 1);
        for (int32_t i = 0; i < list.count; ++i)
        {
            auto* team = static_cast<TEAM*>(list.items[i]);
            // A team with a parent id is an affiliate, which has no place among the commissioner's
            // clubs; deleted and all-star teams drop out as well.
            if (team != nullptr && team->deleted == 0 && team->allstar_team == 0 && team->parent_team_id == 0)
                teams.push_back(team);
        }
    }
    return teams;
}

// Compares year, then month, then day, and goes on to the smaller part only when the larger one is
// equal. With an export of 2 April and a game date of 30 March in the same year, 4 > 3 settles it
// as current and the days are not looked at. An export dated the same day or later counts as
// current.
bool is_team_export_current(const TEAM& team, const CALENDAR_DATE& today)
{
    const CALENDAR_DATE& d = team.last_export_date;
    // An unset date means no export, so it has to be ruled out before its parts are compared.
    if (!d.is_set())
        return false;
    if (d.get_year() != today.get_year())
        return d.get_year() > today.get_year();
    if (d.get_month() != today.get_month())
        return d.get_month() > today.get_month();
    return d.get_day() >= today.get_day();
}

// Both bounds belong to the earlier greeting: 12 is still morning, 13 to 17 is afternoon, and 18
// onwards is evening. The returned text is a string literal, so the caller neither frees it nor
// has to copy it.
const char* get_automator_greeting(int32_t hour)
{
    if (hour <= 12)
        return "Good morning, Commissioner! Welcome to the Automator. What would you like to do today?";
    if (hour <= 17)
        return "Good afternoon, Commissioner! Welcome to the Automator. What would you like to do today?";
    return "Good evening, Commissioner! Welcome to the Automator. What would you like to do tonight?";
}

// Joins the name and the league abbreviation with a comma. The second part is left out when the
// team's league isn't found or has no abbreviation, so the caption never ends in a dangling comma.
std::string get_commissioner_team_caption(DATABASE& database, const TEAM& team)
{
    std::string caption = team.get_name(true).c_str();
    if (const LEAGUE* league = database.get_league(team.league_id); league != nullptr && league->abbr.length() > 0)
        caption += std::string(", ") + league->abbr.c_str();
    return caption;
}

namespace manager_home_automator_impl
{
constexpr const char* LOG_TAG = "execute";
constexpr const char* STATUS_TEXT_FILE = "online_league_status.txt";

// Morale events of a player sent down outright.
constexpr int32_t MORALE_OUTRIGHT_DOWN = 22;
constexpr int32_t MORALE_OUTRIGHT_UP = 23;
constexpr int32_t MORALE_OUTRIGHT_OWN_AFFILIATE = 24;

// The text grows over the whole run, one entry per line. The tab, the status page and the status
// file are all filled from it.
struct RUN_LOG
{
    std::string text;
    // With to_application_log false an entry still joins the run's text and only skips the
    // application log.
    void add(const std::string& entry, bool to_application_log = true)
    {
        text += entry;
        text += '\n';
        if (to_application_log)
            add_to_log_file(LOG_TAG, entry.c_str());
    }
};

std::string now_text()
{
    CALENDAR_DATE now;
    now.set_to_now();
    return get_date_string(now, DATE_FORMAT_WEEKDAY_COMMAS).c_str();
}

std::string team_text(const TEAM& team)
{
    return team.get_name(true).c_str();
}

// The first FTP setting the world lacks, as the step's own sentence; empty when all
// three are there.
std::string missing_ftp_setting(const WORLD& world, const char* start)
{
    const char* problem = nullptr;
    // The chain stops at the first gap: with an empty host and port 0 only the host is reported,
    // and the port comes up on a later run once the host is filled in.
    if (world.ftp_host.length() == 0)
        problem = "Please enter a host name.";
    else if (world.ftp_user.length() == 0)
        problem = "Please enter the FTP user name first.";
    else if (world.ftp_port < 1)
        problem = "Please enter a valid FTP port first.";
    if (problem == nullptr)
        return "";
    // The three pieces are translated one by one and then joined, so start must be passed as the
    // untranslated text.
    return std::string(translate(start)) + " " + translate(problem) + " " +
           translate("You'll find the FTP options in the Game Setup screen.");
}

// The save the run makes at its start and before the file and report steps; false
// (with its line) when the game could not be written, which ends the run: whatever
// comes next would publish or back up a state that is not on disk.
bool save_game(RUN_LOG& log)
{
    log.add("Saving the database...");
    // A missing database takes the same way out as a failed write, so the caller has one result to
    // test.
    if (db == nullptr || !db->save_database(false))
    {
        log.add("Saving the database... FAILED");
        return false;
    }
    log.add("Database has been saved");
    return true;
}

// What the engines would show in a box becomes a line of the run log instead.
struct LOG_LEAGUE_FILES_VIEW : LEAGUE_FILES_VIEW
{
    // Borrowed, and to be set before an engine gets the view, because show_message uses it without
    // a null test.
    RUN_LOG* log = nullptr;
    void show_message(const char* title, const char* text) override
    {
        // Building a std::string from a null pointer is undefined behaviour, so a null title or
        // text becomes an empty one.
        log->add(std::string(title != nullptr ? title : "") + ": " + (text != nullptr ? text : ""));
    }
};
// Does the same for the report engine; the extra integer of its show_message has no use in a log
// line and is dropped.
struct LOG_REPORT_UPLOAD_VIEW : REPORT_UPLOAD_VIEW
{
    RUN_LOG* log = nullptr;
    void show_message(const char* title, const char* text, int32_t) override
    {
        log->add(std::string(title != nullptr ? title : "") + ": " + (text != nullptr ? text : ""));
    }
};

void write_status_text(const std::string& text)
{
    const FOLDER* folder = (db != nullptr ? db->import_export_folder : nullptr);
    // Mode "wb" empties an existing file, so the status file holds one run and not a history.
    // Binary mode also keeps the line ends as they are in the text.
    FILE* file = folder != nullptr ? folder->open_file(STATUS_TEXT_FILE, "wb") : nullptr;
    bool ok = file != nullptr;
    if (file != nullptr)
    {
        ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose stands first in the condition so that the file is closed even after a short
        // write; with ok in front, the short circuit would leave it open. Its result counts too,
        // since buffered data may fail to reach the disk only at this point.
        ok = std::fclose(file) == 0 && ok;
    }
    // The commissioner reads this file when he was not at the screen: he must learn it
    // is missing.
    if (!ok)
        error_msgbox("MANAGER_HOME_PAGE::run_automator - could not write the status file", STATUS_TEXT_FILE);
}
} // namespace manager_home_automator_impl

namespace mhau = manager_home_automator_impl;

// The text is kept in automator_log whether or not the box exists; the box is only refreshed when
// there is one. A null text clears the log.
void MANAGER_HOME_PAGE::set_automator_log(const char* text)
{
    automator_log = text != nullptr ? text : "";
    if (automator_log_box != nullptr)
    {
        automator_log_box->set_text(automator_log.c_str());
        // The run's first lines are what the commissioner reads first.
        if (WM_GRID* lines = automator_log_box->get_grid())
            lines->show_row(0);
    }
}

// Settles the designated players of each top league's teams whose remaining days have come down to
// the world's limit. It runs as a step of its own and again after each simulated day. Having no
// world is not a failure, only nothing to do, so that case returns true as well.
bool MANAGER_HOME_PAGE::release_dfa()
{
    if (db == nullptr || db->world == nullptr)
        return true;
    const int32_t limit = db->world->automator_dfa_days;
    WORLD& world = *db->world;
    for (int32_t l = 0; l < world.leagues.count; ++l)
    {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.items[l]);
        if (league == nullptr || league->deleted || league->parent_league_id != 0)
            continue;
        PTRARRAY teams(20);
        league->get_teams(&teams);
        teams.sort(compare_teams_by_name, 1);
        for (int32_t t = 0; t < teams.count; ++t)
        {
            auto* team = static_cast<TEAM*>(teams.items[t]);
            if (team == nullptr)
                continue;
            // Has to come before the copy below, which is taken from the player_list it builds.
            team->build_organization_player_list();
            // The list changes as players move: work from a copy of it.
            std::vector<PLAYER*> players;
            for (int32_t i = 0; i < team->player_list.count; ++i)
                players.push_back(static_cast<PLAYER*>(team->player_list.items[i]));
            PTRARRAY affiliates(8);
            // The order matters: settle_dfa_player gives an outrighted player to the first team in
            // this list that has room.
            team->get_affiliates_sorted(&affiliates);
            for (PLAYER* player : players)
            {
                // The limit itself is included: with a limit of 3, a player with 3 days left is
                // settled now and one with 4 waits.
                if (player == nullptr || !player->designated_for_assignment || player->days_on_dfa_left > limit)
                    continue;
                // The player may sit with another team of the organization, and that team is the
                // one that gives him up. When his team id leads to no team, the organization's own
                // team stands in, so the reference passed on is valid.
                TEAM* current = db->get_team(player->team_id);
                if (current == nullptr)
                    current = team;
                settle_dfa_player(*team, *current, affiliates, player);
                const std::string line = std::string("Called team->release_player(p) for ") +
                                         team->get_name(false).c_str() + ", " +
                                         player->get_full_name(false).c_str();
                // This goes to the application log alone; the run log shows just the step's start
                // and finish lines.
                add_to_log_file("MANAGER_HOME_PAGE::release_dfa", line.c_str());
            }
        }
    }
    return true;
}

// Chooses an action first and carries it out afterwards. Release is the fallback of the other two:
// a player who can't be activated, or for whom no affiliate has room, is released, so none is left
// undecided.
void MANAGER_HOME_PAGE::settle_dfa_player(TEAM& organization, TEAM& current, const PTRARRAY& affiliates,
                                          PLAYER* player)
{
    enum class ACTION
    {
        ACTIVATE,
        OUTRIGHT,
        RELEASE
    };
    // True while waivers still bind the player: he was claimed, or days remain. A player on
    // waivers with no claim and 0 days left has cleared them and gives false, as does one who
    // isn't on waivers.
    const bool claimed_or_waiting =
        player->is_on_waivers != 0 && (player->claimed_team_id != 0 || player->days_on_waivers_left > 0);
    ACTION action;
    // On a major contract, a player not on waivers is activated, and one who cleared them is
    // outrighted unless he refuses the demotion. Without such a contract the options are tested
    // first: 3 used and none of them this year means release, while 3 used with one this year goes
    // on to the waiver test.
    if (player->contract.is_major)
    {
        if (player->is_on_waivers == 0)
            action = ACTION::ACTIVATE;
        else if (claimed_or_waiting)
            action = ACTION::RELEASE;
        else
            action = player->refuses_demotion(current.team_id) ? ACTION::ACTIVATE : ACTION::OUTRIGHT;
    }
    else if (player->options_used >= 3 && player->option_used_this_year == 0)
        action = ACTION::RELEASE;
    else if (claimed_or_waiting)
        action = ACTION::RELEASE;
    else
        action = ACTION::OUTRIGHT;

    if (action == ACTION::ACTIVATE)
    {
        // Activation goes to the organization's team even when the player is currently with
        // another one; if that fails, his current team releases him.
        if (!organization.add_to_active_roster(player))
            current.release_player(player, true);
        return;
    }
    if (action == ACTION::OUTRIGHT)
    {
        for (int32_t i = 0; i < affiliates.count; ++i)
        {
            auto* affiliate = static_cast<TEAM*>(affiliates.items[i]);
            if (affiliate == nullptr)
                continue;
            const LEAGUE* league = db->get_league(affiliate->league_id);
            const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
            // A limit of 0 means no limit, and that is also the value for a team whose league
            // isn't found. With a limit of 25, a team counting 25 is passed over and one counting
            // 24 takes the player.
            if (limit != 0 && affiliate->count_roster() >= limit)
                continue;
            // He leaves his old rosters only once a team with room is found. Doing it before the
            // limit test could strip a player whom nobody then takes.
            current.remove_player_from_rosters(player, true, false);
            // When the player already has this affiliate's team id, no move is recorded and his
            // morale stays untouched.
            if (player->team_id != affiliate->team_id)
            {
                current.record_player_move(player, current.team_id, affiliate->team_id);
                // The direct affiliate is tested before the levels, so at most one morale event is
                // applied. Two teams of equal level without that tie give none.
                if (affiliate->parent_team_id == current.team_id)
                    player->apply_morale_event(mhau::MORALE_OUTRIGHT_OWN_AFFILIATE);
                else if (current.level > affiliate->level)
                    player->apply_morale_event(mhau::MORALE_OUTRIGHT_UP);
                else if (current.level < affiliate->level)
                    player->apply_morale_event(mhau::MORALE_OUTRIGHT_DOWN);
            }
            player->designated_for_assignment = 0;
            player->days_on_dfa_left = 0;
            affiliate->add_player_to_roster(player);
            return;
        }
    }
    // Reached by a release and also by an outright that found no affiliate with room, including an
    // empty affiliate list.
    current.release_player(player, true);
}

// Two flags tie the steps together. Once go_on turns false it stays so, and each later step is
// skipped; unsaved tells the two upload steps whether the game must be written again. The log is
// handed to the tab after each step, run or skipped.
void MANAGER_HOME_PAGE::run_automator()
{
    if (db == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    mhau::RUN_LOG log;
    const auto hand_over = [&]() { set_automator_log(log.text.c_str()); };
    // The settings are checked before anything is saved or changed. Zero days is valid here and
    // picks the players with none left, while auto-play below needs at least 1.
    if (world.automator_release_dfa != 0 && world.automator_dfa_days < 0)
    {
        log.add("Please enter the number of days for \"Demote/Release players on DFA\" first.");
        hand_over();
        return;
    }
    if (world.automator_auto_play != 0 && world.automator_auto_play_days < 1)
    {
        log.add("Please enter the number of days for \"Auto-play\" first.");
        hand_over();
        return;
    }

    // Nobody waits at the screen: boxes are shown once and never held for an answer.
    {
        // Must be a named object: it lasts until this block closes and so spans the steps from the
        // first save to the status page. An unnamed temporary would end on its own line.
        APP_BATCH_SCOPE batch;
        log.add("Date/time: " + mhau::now_text(), false);
        bool go_on = mhau::save_game(log);
        // Set by steps that may have changed the game since the last save.
        bool unsaved = false;
        hand_over();

        // Backup.
        if (go_on && world.automator_backup != 0)
        {
            log.add("Starting backup...");
            app_hooks().show_progress_bar(translate("Backup"), translate("Updating backup of database files..."), 2,
                                          false);
            app_hooks().step_progress_bar();
            go_on = make_backup_of_database(false, 5);
            // Closed before the result is acted on, so a failed backup doesn't leave the bar
            // standing.
            app_hooks().close_progress_bar();
            log.add(go_on ? "Finished backup successfully" : "Finished backup with ERROR");
        }
        hand_over();

        // Team files from the server.
        if (go_on && world.automator_retrieve_from_server != 0)
        {
            log.add("Starting to retrieve team files from server...");
            const std::string missing =
                mhau::missing_ftp_setting(world, "Error: Tried to retrieve teams from server, but cannot start FTP Download.");
            if (!missing.empty())
            {
                log.add(missing, false);
                go_on = false;
            }
            else
            {
                TEAM_FILES_DOWNLOAD worker(db, app_settings.handle_team_files_after_import);
                go_on = worker.connect_to_server();
                if (!go_on)
                    log.add(worker.last_error_text, false);
                while (go_on && worker.downloading)
                {
                    // A failed club only gets its line: go_on is not touched in this loop, so the
                    // other clubs still follow. Only a missing setting or a failed connection ends
                    // the run in this step.
                    const bool ok = worker.download_next_file();
                    // A step that handled no club has nothing to report.
                    if (worker.current_team_name.empty())
                        continue;
                    // The log names a club as every line of the run does: name and nickname.
                    std::string club = worker.current_team_name;
                    // The worker's name is matched against its entries to reach the team; without
                    // a match the worker's own name is logged.
                    for (const TEAM_FILE_ENTRY& entry : worker.entries)
                        if (entry.name == worker.current_team_name && entry.team != nullptr)
                            club = mhau::team_text(*entry.team);
                    if (ok)
                        log.add("Successfully imported team " + club + " from server", false);
                    else
                        log.add("Error: Could not import team " + club + " from server. " + worker.last_error_text,
                                false);
                    // Emptied once it is logged, so that a following step without a club isn't
                    // reported under this name.
                    worker.current_team_name.clear();
                }
            }
            log.add("Finished retrieving teams from server");
            unsaved = true;
        }
        hand_over();

        // Team files from this computer.
        if (go_on && world.automator_retrieve_from_pc != 0)
        {
            log.add("Starting to retrieve team files from PC...");
            for (TEAM* team : get_commissioner_teams(*db, false))
            {
                // Zero means success here. Only then is the file deleted (setting 1) or marked as
                // imported (setting 2); other values leave it as it is, and so does a failed
                // import, which can then be tried again.
                if (team->import_team_file() == 0)
                {
                    if (app_settings.handle_team_files_after_import == 1)
                        team->delete_team_file();
                    else if (app_settings.handle_team_files_after_import == 2)
                        team->mark_team_file_imported();
                    log.add("Successfully imported team " + mhau::team_text(*team) + " from PC");
                }
                else
                    log.add("Error: Could not import team " + mhau::team_text(*team) + " from PC");
            }
            log.add("Finished retrieving teams from PC");
            // Set even if no club was imported; the cost is at most one needless save later.
            unsaved = true;
        }
        hand_over();

        // Every club sent today's file?
        if (go_on && world.automator_break_if_missing != 0)
        {
            log.add("Check for missing team files...");
            bool all_current = true;
            for (TEAM* team : get_commissioner_teams(*db, false))
            {
                // The measure is the game's date, not the computer's clock. The loop doesn't stop
                // at the first outdated club, so the log names each one that is late. With no
                // clubs at all the check passes.
                const bool current = is_team_export_current(*team, world.date);
                all_current = all_current && current;
                log.add("Team " + mhau::team_text(*team) + (current ? " is current" : " is NOT current"));
            }
            if (all_current)
                log.add("All teams are current!");
            else
            {
                log.add("One or more teams are NOT current. The automator will be stopped.");
                go_on = false;
            }
        }
        hand_over();

        // Designated players.
        if (go_on && world.automator_release_dfa != 0)
        {
            log.add(std::string("Starting to release players from DFA...") + long_to_string(world.automator_dfa_days) +
                    " days");
            go_on = release_dfa();
            log.add("Finished release_dfa successfully");
            unsaved = true;
        }
        hand_over();

        // Auto-play.
        if (go_on && world.automator_auto_play != 0)
        {
            log.add(std::string("Starting simulate_days: ") + long_to_string(world.automator_auto_play_days) + " days");
            bool all_days = true;
            {
                // The manager's stop settings stay as he set them; the days pass them over.
                AUTO_PLAY_STOPS_IGNORED ignore_stops;
                // A failed day ends the loop, and the settling for that day is left out. If the
                // third of 7 days fails, release_dfa has run twice here and go_on becomes false.
                for (int32_t day = 0; day < world.automator_auto_play_days && all_days; ++day)
                {
                    all_days = world.simulate_day(true);
                    if (all_days)
                        release_dfa();
                }
            }
            log.add(all_days ? "Finished simulate_days successfully" : "Finished simulate_days with ERROR");
            go_on = all_days;
            unsaved = true;
        }
        hand_over();

        // The league file.
        if (go_on && world.automator_upload_league_file != 0)
        {
            // After an import, a settling or auto-play the save from the start is out of date. If
            // only the backup ran, it still holds and isn't repeated.
            if (unsaved)
                go_on = mhau::save_game(log);
            if (go_on)
            {
                log.add("Starting creation and uploading of the league file...");
                mhau::LOG_LEAGUE_FILES_VIEW view;
                view.log = &log;
                LEAGUE_FILES_ENGINE worker(db, &view);
                worker.load_settings();
                // Each call needs the one before it, and the chain stops at the first failure:
                // without an archive no connection is opened. The connection is closed afterwards
                // in either case.
                const bool ok = worker.create_files() && worker.create_archive() && worker.connect_for_upload() &&
                                worker.send_archive();
                worker.close_connection();
                log.add(ok ? "Finished creation and uploading of the league file successfully"
                           : "Finished creation and uploading of the league file with ERROR");
                go_on = ok;
                // Nothing has changed the game since the save above, so the report step needn't
                // write it again.
                unsaved = false;
            }
        }
        hand_over();

        // The report site.
        if (go_on && world.automator_upload_reports != 0)
        {
            if (unsaved)
                go_on = mhau::save_game(log);
            if (go_on)
            {
                log.add("Starting creation and uploading of the reports...");
                mhau::LOG_REPORT_UPLOAD_VIEW view;
                view.log = &log;
                REPORT_UPLOAD_ENGINE worker(db, REPORTS_SET_ONLINE_LEAGUE, &view);
                // The settings are loaded first, and if that fails nothing is created or uploaded.
                const bool ok = worker.load_settings() && worker.create_and_upload();
                worker.close_connection();
                if (ok)
                    log.add("Finished creation and uploading of the reports successfully");
                else
                {
                    log.add("Finished creation and uploading of the reports with ERROR");
                    if (worker.get_last_error().length() > 0)
                        log.add(std::string("Last error during FTP upload: ") + worker.get_last_error().c_str());
                }
                go_on = ok;
            }
        }
        hand_over();

        // The status page.
        if (go_on && world.automator_upload_status != 0)
        {
            log.add("Starting to upload the online league status report...");
            const std::string missing = mhau::missing_ftp_setting(
                world, "Error: Tried to upload the online league status report, but cannot start FTP upload.");
            if (!missing.empty())
                log.add(missing, false);
            else
            {
                // The page takes the log as it stands now, so it can't contain the result of its
                // own upload; that line appears in the tab and in the status file.
                const KWEL_STRING page = make_online_league_status_page(log.text.c_str());
                const FOLDER* folder = (db != nullptr ? db->import_export_folder : nullptr);
                // Without a folder there is nothing to send, and the transfer error code leads
                // into the same failure line as a failed upload.
                const FTP_RESULT_CODE code =
                    folder != nullptr
                        ? ftp_upload_team_file(*folder, page.c_str(), world.team_exports_directory.c_str())
                        : FTP_UPLOAD_TRANSFER_ERROR;
                const std::string directory = world.team_exports_directory.c_str();
                if (code == FTP_RESULT_SUCCESS)
                    log.add("Successfully uploaded the online league status report to " + directory);
                else
                    log.add("Error: could not uploaded the online league status report to " + directory + ". " +
                            ftp_get_error_text(code).c_str());
            }
        }
        hand_over();
    }

    // The closing lines reach only the file.
    const FOLDER* folder = (db != nullptr ? db->import_export_folder : nullptr);
    // Also reached when a step stopped the run, so the file records failed runs too; only the
    // early returns above leave without writing it. The text is extended directly instead of
    // through add, which keeps these lines out of the application log.
    log.text += std::string("Writing log into file ") + (folder != nullptr ? folder->get_path(mhau::STATUS_TEXT_FILE) : mhau::STATUS_TEXT_FILE) + "...\n";
    log.text += "Date/time: " + mhau::now_text() + "\n";
    log.text += "(End of file)\n";
    mhau::write_status_text(log.text);
}
