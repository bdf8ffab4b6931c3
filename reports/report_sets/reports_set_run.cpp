// The report run: every page a loaded report set selects, one after another, each
// listed in the set's upload file list with the code letter of its folder.
#include <algorithm>
#include <cstring>
#include <climits>
#include <cstdio>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/database/database.h"
#include "model/faces/face_picture_updates.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/file_presence.h"
#include "platform/file_stream.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "reports/frame/report_boxes.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "reports/history/history_report.h"
#include "reports/league/league_free_agents_report.h"
#include "reports/league/league_scores_page.h"
#include "reports/news/txt_news_pages.h"
#include "reports/person/player_report.h"
#include "reports/report_sets/report_history_group.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/report_site_state.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "reports/team/team_batting_stats_report.h"
#include "text/template_cache.h"
#include "text/text_settings.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"
#include "util/open_game.h"
#include "util/settings_profile.h"
#include "util/txt_file_cache.h"
#include "util/kept_game_file.h"

namespace reports_set_run_impl
{
// What the set selects: its report keys, its leagues with their switches, its days back
// and its level. An update writes only what changed of what the set selected at its last
// run: a key or league switched on since has none of its pages yet.
uint64_t print_selection(const REPORTS_SET& set)
{
    uint64_t print = 0;
    const auto mix = [&print](int64_t part) { print = print * 1000003u + static_cast<uint64_t>(part); };
    if (const SETTINGS_PROFILE* profile = set.get_profile())
        for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
            mix(profile->get_value(id));
    for (int32_t e = 0; e < set.get_league_count(); ++e)
        if (const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e))
        {
            mix(entry->league != nullptr ? entry->league->league_id : 0);
            for (uint8_t flag : entry->flags)
                mix(flag);
        }
    for (int64_t part : {int64_t{set.get_days_back()}, int64_t{set.online_league_level}, int64_t{set.copy_images},
                         int64_t{set.update_pictures}})
        mix(part);
    return print;
}

constexpr const char* DEFAULT_TITLE = "Generating reports... (Hit ESC to cancel)";
// Fixed progress steps besides two for every league entry.
constexpr int32_t FIXED_PROGRESS_STEPS = 14;

// The folder codes of the upload list.
constexpr char CODE_SITE = 'a';
constexpr char CODE_LEAGUES = 'b';
constexpr char CODE_TEAMS = 'c';
constexpr char CODE_PLAYERS = 'd';
constexpr char CODE_BOX_SCORES = 'e';
constexpr char CODE_GAME_LOGS = 'f';
constexpr char CODE_COACHES = 'g';
constexpr char CODE_IMAGES = 'i';
constexpr char CODE_SCRIPTS = 'j';

// The team statistics splits of the complete report level.
constexpr int32_t BATTING_SPLIT_GROUPS = 2, BATTING_SPLITS = 63;
constexpr int32_t PITCHING_SPLIT_GROUPS = 4, PITCHING_SPLITS = 30;

// A scores page shows the games of its day and a strip of the days around it.
constexpr int32_t SCORES_STRIP_HALF = 7;

// The game type of a spring training game.
constexpr int32_t GAME_TYPE_SPRING = 2;

// Days from 1 January 1970 (the civil calendar's day count).
int32_t days_since_epoch(int32_t year, int32_t month, int32_t day)
{
    year -= month <= 2;
    const int32_t era = (year >= 0 ? year : year - 399) / 400;
    const int32_t year_of_era = year - era * 400;
    const int32_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int32_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

// The history text conversions of the league and team groups: key and file kind.
struct TEXT_PAGE
{
    int32_t key;
    int32_t kind;
};
constexpr TEXT_PAGE LEAGUE_TEXT_PAGES[] = {
    {REPORT_TXT_LEAGUE_TRANSACTIONS, 4}, {REPORT_TXT_LEAGUE_ALL_TRANSACTIONS, 5}, {REPORT_TXT_LEAGUE_NEWS, 6},
    {REPORT_TXT_LEAGUE_INJURIES, 7},     {REPORT_TXT_LEAGUE_DRAFT_LOG, 8},
};
constexpr TEXT_PAGE TEAM_TEXT_PAGES[] = {
    {REPORT_TXT_TEAM_TRANSACTIONS, 9}, {REPORT_TXT_TEAM_ALL_TRANSACTION, 10}, {REPORT_TXT_TEAM_NEWS, 11},
    {REPORT_TXT_TEAM_INJURIES, 12},    {REPORT_TXT_TEAM_DEVELOPMENT, 13},
};

// Whether the player has a line of the league's season: the games whose box scores
// and logs link his page.
bool played_this_season(PLAYER& player, const LEAGUE& league)
{
    return player.has_played_for_league_in_year(league.league_id, league.season_year, -1) ||
           player.played_in_spring_training(league.league_id);
}

// The style sheet and the sort script every page names, from the installed templates
// into the site's folder when they are missing there (a game folder made before they
// were installed, or emptied by hand).
void install_site_files()
{
    const FOLDER* site = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    FOLDER templates;
    if (site == nullptr || !templates.set_from_path("$MYCUSTDATA") || !templates.enter("templates", false))
        return;
    if (!does_file_exist("styles.css", *site) && does_file_exist("styles.css", templates))
        templates.copy_file("styles.css", *site, "styles.css");
    FOLDER scripts(templates);
    FOLDER site_scripts(*site);
    if (scripts.enter("scripts", false) && site_scripts.enter("scripts", true))
        copy_sorttable_js(scripts, site_scripts, false);
}

bool site_has_script()
{
    const FOLDER* site = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    FOLDER scripts;
    if (site == nullptr)
        return false;
    scripts = *site;
    return scripts.enter("scripts", false) && does_file_exist(SORTTABLE_SCRIPT_FILE, scripts);
}

bool list_holds(const PTRARRAY& list, const void* item)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i] == item)
            return true;
    return false;
}

void add_once(PTRARRAY& list, void* item)
{
    if (item != nullptr && !list_holds(list, item))
        list.add(item);
}

// One run of a set: the list file, the set's cancel watch and the page pattern.
class REPORT_RUN
{
  public:
    // Without a list (an update of the site) nothing is listed; with changes only the
    // pages they touch are written.
    REPORT_RUN(REPORTS_SET& set, TEXT_FILE* list, const REPORT_SITE_CHANGES* changes)
        : set(set), list(list), changes(changes)
    {
    }

    // The page pattern: skipped after a cancel and when the key is off; otherwise the
    // maker runs and its file is listed.
    KWEL_STRING page(int32_t key, char code, const REPORT_MAKER_ARGS& args)
    {
        if (!set.check_escape() || set.get_profile()->get_value(key) == 0)
            return KWEL_STRING("");
        // A page that was abandoned names no file, and the uploader gets no empty line.
        const KWEL_STRING name = make_report_page(key, args);
        if (name.length() > 0)
            list_line(code, name.c_str());
        return name;
    }

    // A season's text page (transactions, news, injuries) names players the set may
    // leave out, such as one who retired without playing this season: like the box
    // scores' players, they are gathered to get their pages.
    void text_page(const TEXT_PAGE& text, char code, OPEN_GAME_FOLDER folder, int32_t id);

    void list_line(char code, const char* name)
    {
        if (list == nullptr)
            return;
        const char head[3] = {code, '\t', '\0'};
        list->write_text(head);
        list->write_text(name);
        list->write_text("\n");
    }

    void league_group();
    void collect_box_score_players();
    void team_group();
    void player_group();
    // Lists the player's page once, in the order first asked.
    void add_player(PLAYER* player);
    void person_group(const PTRARRAY& people, const char* building, const char* progress, int32_t key);
    void person_pages(const PTRARRAY& people, const char* progress, int32_t key, char code);
    void game_group();
    void news_group();
    void image_group();

    REPORTS_SET& set;
    TEXT_FILE* list;
    const REPORT_SITE_CHANGES* changes;
    PTRARRAY teams{100};
    PTRARRAY allstar_teams{10};
    PTRARRAY players{1000};
    std::unordered_set<const PLAYER*> listed_players; // those in players
    PTRARRAY coaches{100};
    PTRARRAY managers{10};
    // The players the box scores of the run name: their pages are written whoever they
    // are now (retired since, or no longer in any league of the set).
    std::set<int32_t> box_score_players;
    // The players the run's season text pages name, for the same reason.
    std::set<int32_t> text_page_players;

  private:
    void league_pages(const REPORTS_SET_LEAGUE& entry);
    void daily_scores_pages(const LEAGUE& league);
    void team_pages(const TEAM& team);
};

REPORT_MAKER_ARGS args_of(int32_t id, int32_t a = 0, int32_t b = 0, int32_t c = 0, const char* text = "")
{
    REPORT_MAKER_ARGS args;
    args.id = id;
    args.a = a;
    args.b = b;
    args.c = c;
    args.text = text;
    return args;
}

// The league pages that show only its clubs' records and season totals in their frame
// (and the power rankings, called apart).
bool shows_only_records(int32_t key)
{
    static constexpr int32_t KEYS[] = {
        REPORT_LEAGUE_STANDINGS_PAGE,  REPORT_LEAGUE_TEAM_VS_TEAM,    REPORT_LEAGUE_BATTING_REPORT,
        REPORT_LEAGUE_PITCHING_REPORT, REPORT_LEAGUE_FIELDING_REPORT,
    };
    return std::find(std::begin(KEYS), std::end(KEYS), key) != std::end(KEYS);
}

void REPORT_RUN::league_pages(const REPORTS_SET_LEAGUE& entry)
{
    const LEAGUE& league = *entry.league;
    const int32_t id = league.league_id;
    // The tables of the clubs' records and season totals show only those and their
    // frame: an update makes them again only for a league whose records or frame moved.
    const bool records = changes == nullptr || changes->records.count(id) != 0;
    static constexpr int32_t FIRST_PAGES[] = {
        REPORT_LEAGUE_HOME_PAGE,      REPORT_LEAGUE_STANDINGS_PAGE,  REPORT_LEAGUE_STATS_PAGE,
        REPORT_LEAGUE_TEAMS_PAGE,     REPORT_LEAGUE_INJURIES_REPORT, REPORT_LEAGUE_HISTORY_PAGE,
        REPORT_LEAGUE_BATTING_REPORT, REPORT_LEAGUE_PITCHING_REPORT, REPORT_LEAGUE_FIELDING_REPORT,
    };
    for (int32_t key : FIRST_PAGES)
        if (records || !shows_only_records(key))
            page(key, CODE_LEAGUES, args_of(id));
    // Upcoming free agents first, then the present ones, each in four variants.
    for (int32_t upcoming = 1; upcoming >= 0; --upcoming)
        for (int32_t variant = 0; variant < 4; ++variant)
            page(REPORT_LEAGUE_FREE_AGENTS_REPORT, CODE_LEAGUES, args_of(id, -1, upcoming, variant));
    page(REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, CODE_LEAGUES, args_of(id, -1));
    if (records)
        page(REPORT_LEAGUE_TEAM_POWER_RANKINGS_PAGE, CODE_LEAGUES, args_of(id, 0));
    static constexpr int32_t MIDDLE_PAGES[] = {
        REPORT_LEAGUE_AVAILABLE_COACHES_PAGE,     REPORT_LEAGUE_TEAM_VS_TEAM,
        REPORT_LEAGUE_TOP_GAME_PERFORMANCES_PAGE, REPORT_LEAGUE_TOP_PROSPECTS_PAGE,
        REPORT_LEAGUE_TOP_PLAYERS_PAGE,           REPORT_LEAGUE_TRADING_BLOCK_PAGE,
    };
    for (int32_t key : MIDDLE_PAGES)
        if (records || !shows_only_records(key))
            page(key, CODE_LEAGUES, args_of(id));
    if (league.rules_waiver_period_length != 0)
        page(REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE, CODE_LEAGUES, args_of(id));
    if (league.has_child_leagues())
        page(REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE, CODE_LEAGUES, args_of(id));
    if (league.parent_league_id == 0)
        page(REPORT_LEAGUE_FINANCIAL_PAGE, CODE_LEAGUES, args_of(id));
    static constexpr int32_t LAST_PAGES[] = {
        REPORT_LEAGUE_POSITIONAL_STRENGTH_TEAMS,
        REPORT_LEAGUE_POSITIONAL_STRENGTH_POSITIONS,
        REPORT_EVALUATE_SCHEDULE,
        REPORT_SCHEDULE_REPORT_GRID_PAGE,
    };
    for (int32_t key : LAST_PAGES)
        page(key, CODE_LEAGUES, args_of(id));
    for (const TEXT_PAGE& text : LEAGUE_TEXT_PAGES)
        text_page(text, CODE_LEAGUES, OPEN_GAME_FOLDER_HTML_LEAGUES, id);
    page(REPORT_LEAGUE_PLAYERS_PAGE, CODE_LEAGUES, args_of(id));
    PTRARRAY letters(26);
    add_letter_tabs(&letters);
    for (int32_t i = 0; i < letters.count; ++i)
        page(REPORT_LEAGUE_PLAYERS_PAGE_LETTER, CODE_LEAGUES,
             args_of(id, 0, 0, 0, letters.get_string(i).c_str()));
    delete_strings(&letters);
    page(REPORT_LEAGUE_SCORES_PAGE, CODE_LEAGUES, args_of(id));
    if (entry.has_flag(REPORTS_SET_FLAG_SCORES))
        daily_scores_pages(league);
}

// One scores page for every day from 1 January of the season to 31 December of the
// later of the league's last game's year and the world's year: each scores page's year
// list runs to that year, and the undated page lists the days of the world's date, so
// a world past its schedule's end (between seasons, before the next schedule) links to
// days that need their pages.
void REPORT_RUN::daily_scores_pages(const LEAGUE& league)
{
    CALENDAR_DATE day;
    day.set_date_and_time(1, 1, static_cast<int16_t>(league.season_year), 0, 0, 0);
    if (league.season_year <= 0 || !day.is_set() || db->world == nullptr)
        return;
    int32_t last_year = 0;
    std::set<int32_t> game_days; // days since the epoch with a game of the league
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted || game->league_id != league.league_id)
            continue;
        last_year = std::max<int32_t>(last_year, game->year);
        game_days.insert(days_since_epoch(game->year, game->month, game->day));
    }
    if (last_year == 0)
        return;
    last_year = std::max<int32_t>(last_year, db->world->date.get_year());
    // An update starts from the first day whose page shows something new, and passes
    // over days whose page shows no game: neither on the day nor in its strip of the
    // week around it, unless the schedule itself changed.
    int32_t first_day = 0;
    bool every_day = true;
    if (changes != nullptr)
    {
        auto at = changes->first_changed_day.find(league.league_id);
        first_day = at != changes->first_changed_day.end() ? at->second : 0;
        every_day = changes->schedules.count(league.league_id) != 0;
    }
    while (day.get_year() <= last_year && set.is_running())
    {
        const int32_t number = day.get_year() * 10000 + day.get_month() * 100 + day.get_day();
        const int32_t ordinal = days_since_epoch(day.get_year(), day.get_month(), day.get_day());
        const auto near = game_days.lower_bound(ordinal - SCORES_STRIP_HALF);
        const bool shows_games = near != game_days.end() && *near <= ordinal + SCORES_STRIP_HALF;
        if (number >= first_day && (every_day || shows_games))
            page(REPORT_LEAGUE_SCORES_PAGE, CODE_LEAGUES,
                 args_of(league.league_id, day.get_year(), day.get_month(), day.get_day()));
        day.add_days(1);
    }
}

void REPORT_RUN::league_group()
{
    for (int32_t i = 0; i < set.get_league_count(); ++i)
    {
        const REPORTS_SET_LEAGUE* entry = set.get_league_entry(i);
        app_hooks().step_progress_bar();
        if (changes != nullptr && changes->leagues.count(entry->league->league_id) == 0)
            continue;
        std::string message = "League Reports ";
        message += entry->league_name.c_str();
        app_hooks().set_progress_bar_message(message.c_str());
        league_pages(*entry);
    }
}

// Whether the game is inside the days back from the date (every game when they are 0);
// games of the first day itself count.
bool is_in_days_back(const SCHEDULED_GAME& game, int16_t days_back, const CALENDAR_DATE& since)
{
    if (days_back == 0)
        return true;
    CALENDAR_DATE played;
    played.set_date_and_time(static_cast<int8_t>(game.day), static_cast<int8_t>(game.month), game.year, 0, 0,
                             0);
    return !since.is_day_after(played);
}

// A game whose box score and log the run lists. A played game stays, even when the
// schedule dropped it later (the last game of a series decided early): its players'
// pages name it.
bool is_listed_game(const SCHEDULED_GAME* game, int32_t league_id)
{
    return game != nullptr && game->played && game->league_id == league_id;
}

// The player ids of "players/player_<id>.html" links of a stored page.
void read_player_links(const FOLDER& folder, const char* name, std::set<int32_t>& ids)
{
    std::string text;
    if (!read_kept_file(folder, name, &text))
        return;
    static constexpr const char PATTERN[] = "players/player_";
    for (size_t at = text.find(PATTERN); at != std::string::npos; at = text.find(PATTERN, at + 1))
    {
        size_t digit = at + sizeof PATTERN - 1;
        int64_t id = 0;
        while (digit < text.size() && text[digit] >= '0' && text[digit] <= '9' && id <= INT32_MAX)
            id = id * 10 + (text[digit++] - '0');
        if (digit > at + sizeof PATTERN - 1 && id > 0 && id <= INT32_MAX &&
            text.compare(digit, 5, ".html") == 0)
            ids.insert(static_cast<int32_t>(id));
    }
}

void REPORT_RUN::text_page(const TEXT_PAGE& text, char code, OPEN_GAME_FOLDER folder, int32_t id)
{
    const KWEL_STRING name = page(text.key, code, args_of(id, text.kind, 0, 0));
    const FOLDER* pages = get_open_game_folder(folder);
    if (name.length() > 0 && pages != nullptr && changes == nullptr &&
        set.get_profile()->get_value(REPORT_PLAYER_REPORT) != 0)
        read_player_links(*pages, name.c_str(), text_page_players);
}

void REPORT_RUN::collect_box_score_players()
{
    const FOLDER* box_scores = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    if (changes != nullptr || box_scores == nullptr || db->world == nullptr ||
        set.get_profile()->get_value(REPORT_BOX_SCORE_FILE) == 0 ||
        set.get_profile()->get_value(REPORT_PLAYER_REPORT) == 0)
        return;
    const CALENDAR_DATE since = set.get_since_date();
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t e = 0; e < set.get_league_count() && set.check_escape(); ++e)
    {
        const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e);
        if (!entry->has_flag(REPORTS_SET_FLAG_BOX_SCORES))
            continue;
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (!is_listed_game(game, entry->league->league_id) ||
                !is_in_days_back(*game, set.get_days_back(), since))
                continue;
            read_player_links(*box_scores, get_box_score_file_name(game->game_id).c_str(), box_score_players);
        }
    }
}

void REPORT_RUN::team_pages(const TEAM& team)
{
    const int32_t id = team.team_id;
    page(REPORT_TEAM_REPORT, CODE_TEAMS, args_of(id));
    // The statistics pages show only the club's men and their lines: an
    // update makes them again only for a club whose lines or men moved.
    const bool lines = changes == nullptr || changes->team_lines.count(id) != 0;
    if (lines && set.online_league_level == 1)
    {
        // Only the entry pages go up: their lists offer no page the run leaves out.
        set_stats_pages_own_options_only(true);
        page(REPORT_TEAM_BATTING_STATS_REPORT, CODE_TEAMS, args_of(id, 0, 1));
        page(REPORT_TEAM_PITCHING_STATS_REPORT, CODE_TEAMS, args_of(id, 0, 1));
        set_stats_pages_own_options_only(false);
    }
    else if (lines && set.online_league_level == 0)
    {
        // While a family's page is only its stand-in, the splits no page links to are
        // not written: the overall split, which the team's page links, stands for them.
        const bool batting_splits = get_report_maker(REPORT_TEAM_BATTING_STATS_REPORT) != nullptr;
        const bool pitching_splits = get_report_maker(REPORT_TEAM_PITCHING_STATS_REPORT) != nullptr;
        for (int32_t a = 0; a < BATTING_SPLIT_GROUPS; ++a)
            for (int32_t b = 1; b <= BATTING_SPLITS; ++b)
                if (batting_splits || (a == 0 && b == 1))
                    page(REPORT_TEAM_BATTING_STATS_REPORT, CODE_TEAMS, args_of(id, a, b));
        for (int32_t a = 0; a < PITCHING_SPLIT_GROUPS; ++a)
            for (int32_t b = 1; b <= PITCHING_SPLITS; ++b)
                if (pitching_splits || (a == 0 && b == 1))
                    page(REPORT_TEAM_PITCHING_STATS_REPORT, CODE_TEAMS, args_of(id, a, b));
    }
    if (lines)
        page(REPORT_TEAM_FIELDING_STATS_REPORT, CODE_TEAMS, args_of(id));
    page(REPORT_TEAM_RATINGS_REPORT, CODE_TEAMS, args_of(id, -1));
    page(REPORT_TEAM_POTENTIAL_RATINGS_REPORT, CODE_TEAMS, args_of(id, -1));
    static constexpr struct
    {
        int32_t key;
        bool of_lines;
    } PAGES[] = {
        {REPORT_TEAM_ROSTER_PAGE, false},      {REPORT_TEAM_STATS_REPORT, true},
        {REPORT_TEAM_PERSONNEL_REPORT, false}, {REPORT_TEAM_FINANCIAL_REPORT, false},
        {REPORT_TEAM_TOP_PROSPECTS_PAGE, false}, {REPORT_TEAM_PLAYER_SALARY_REPORT, false},
    };
    for (const auto& [key, of_lines] : PAGES)
        if (lines || !of_lines)
            page(key, CODE_TEAMS, args_of(id));
    if (team.has_affiliates())
        page(REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT, CODE_TEAMS, args_of(id));
    page(REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW, CODE_TEAMS, args_of(id));
    for (int32_t month = 1; month <= 12; ++month)
        page(REPORT_TEAM_SCHEDULE_PAGE, CODE_TEAMS, args_of(id, month));
    for (const TEXT_PAGE& text : TEAM_TEXT_PAGES)
        text_page(text, CODE_TEAMS, OPEN_GAME_FOLDER_HTML_TEAMS, id);
}

void REPORT_RUN::team_group()
{
    app_hooks().set_progress_bar_message("Building List of Teams");
    if (set.check_escape())
        for (int32_t e = 0; e < set.get_league_count(); ++e)
        {
            const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e);
            if (!entry->has_flag(REPORTS_SET_FLAG_TEAMS))
                continue;
            for (int32_t i = 0; i < db->teams.count; ++i)
            {
                auto* team = static_cast<TEAM*>(db->teams.items[i]);
                if (team != nullptr && !team->deleted && team->league_id == entry->league->league_id &&
                    (changes == nullptr || changes->teams.count(team->team_id) != 0))
                    add_once(team->allstar_team ? allstar_teams : teams, team);
            }
        }
    app_hooks().step_progress_bar();
    if (!set.check_escape())
        return;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(teams.items[i]);
        std::string message = "Team Reports ";
        message += team->name.c_str();
        app_hooks().set_progress_bar_message(message.c_str());
        team_pages(*team);
    }
    // An all-star team has no pages of its own but its home page, which its games' box
    // scores link to.
    for (int32_t i = 0; i < allstar_teams.count; ++i)
        page(REPORT_TEAM_REPORT, CODE_TEAMS,
             args_of(static_cast<const TEAM*>(allstar_teams.items[i])->team_id));
}

// Which of the set's player leagues a player's records or spring games put him in.
// The run asks it of every player for every such league; each question would walk all
// his yearly records and game lines again (lines all over memory), so one walk of them
// answers for every league at once, the first time he is asked.
class PLAYER_LEAGUE_LINES
{
  public:
    PLAYER_LEAGUE_LINES(std::vector<int32_t> league_ids, int32_t player_count)
        : league_ids(std::move(league_ids)), walked(static_cast<size_t>(player_count), 0),
          found(static_cast<size_t>(player_count) * this->league_ids.size(), 0)
    {
    }

    // Whether the player at `index` of the database's players has a yearly record of
    // the set's league at `slot` or a line of one of its spring games.
    bool played_in(int32_t index, PLAYER& player, size_t slot)
    {
        uint8_t* marks = &found[static_cast<size_t>(index) * league_ids.size()];
        if (walked[static_cast<size_t>(index)] == 0)
        {
            walked[static_cast<size_t>(index)] = 1;
            walk(player, marks);
        }
        return marks[slot] != 0;
    }

  private:
    int32_t slot_of(int32_t league_id) const
    {
        for (size_t k = 0; k < league_ids.size(); ++k)
            if (league_ids[k] == league_id)
                return static_cast<int32_t>(k);
        return -1;
    }

    void walk(PLAYER& player, uint8_t* marks)
    {
        // A retired player's records are read from retired.dat first, as every
        // question about his leagues does.
        player.load_records_if_needed();
        const auto mark_record = [&](int32_t league_id)
        {
            if (const int32_t slot = slot_of(league_id); slot >= 0)
                marks[slot] = 1;
        };
        for (int32_t i = 0; i < player.yearly_batting_records.count; ++i)
            if (const auto* record =
                    static_cast<const BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]))
                mark_record(record->league_id);
        for (int32_t i = 0; i < player.yearly_pitching_records.count; ++i)
            if (const auto* record =
                    static_cast<const BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[i]))
                mark_record(record->league_id);
        // The walk of the active players for the team pages has read his lines already.
        if (get_report_run_spring_leagues(&player, &spring))
        {
            for (const int32_t league_id : spring)
                mark_record(league_id);
            return;
        }
        // A line's game is looked up only while its league is still open: his own
        // league and the leagues his records name need no look-up.
        const auto mark_line = [&](int32_t league_id, int32_t game_id)
        {
            const int32_t slot = slot_of(league_id);
            if (slot < 0 || marks[slot] != 0 || league_id == player.league_id)
                return;
            const SCHEDULED_GAME* scheduled = game_recording::get_scheduled_game(game_id);
            if (scheduled != nullptr && scheduled->game_type == GAME_TYPE_SPRING)
                marks[slot] = 1;
        };
        for (int32_t i = 0; i < player.game_batting_lines.count; ++i)
        {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.game_batting_lines.items[i]);
            mark_line(line->league_id, line->game_id);
        }
        for (int32_t i = 0; i < player.game_pitching_lines.count; ++i)
        {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.game_pitching_lines.items[i]);
            mark_line(line->league_id, line->game_id);
        }
    }

    std::vector<int32_t> league_ids;
    std::vector<uint8_t> walked; // by player index
    std::vector<uint8_t> found;  // by player index, then league slot
    std::vector<int32_t> spring; // the leagues of one player's spring lines
};

void REPORT_RUN::add_player(PLAYER* player)
{
    if (player != nullptr && listed_players.insert(player).second)
        players.add(static_cast<PERSON*>(player));
}

void REPORT_RUN::player_group()
{
    app_hooks().set_progress_bar_message("Building List of Players");
    const bool with_retired = set.get_profile()->get_value(REPORT_INCLUDE_RETIRED_PLAYERS) == 1;
    // The entries that take players, and for each the slot of its league among them.
    std::vector<const REPORTS_SET_LEAGUE*> entries;
    std::vector<int32_t> league_ids;
    std::vector<size_t> slots;
    for (int32_t e = 0; e < set.get_league_count(); ++e)
    {
        const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e);
        if (!entry->has_flag(REPORTS_SET_FLAG_PLAYERS))
            continue;
        const int32_t league_id = entry->league->league_id;
        const auto at = std::find(league_ids.begin(), league_ids.end(), league_id);
        slots.push_back(static_cast<size_t>(at - league_ids.begin()));
        if (at == league_ids.end())
            league_ids.push_back(league_id);
        entries.push_back(entry);
    }
    PLAYER_LEAGUE_LINES lines(league_ids, db->players.count);
    // An update asks of every player, league after league, whether his page shows
    // something new: the answers by his place among the database's players, found once,
    // rather than a search of the changed ids each time.
    std::vector<uint8_t> changed;
    if (changes != nullptr)
    {
        changed.assign(static_cast<size_t>(db->players.count), 0);
        for (int32_t i = 0; i < db->players.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(db->players.items[i]))
                changed[static_cast<size_t>(i)] = changes->players.count(player->id) != 0 ? 1 : 0;
    }
    if (set.check_escape())
        for (size_t e = 0; e < entries.size(); ++e)
        {
            const REPORTS_SET_LEAGUE* entry = entries[e];
            const int32_t league_id = entry->league->league_id;
            for (int32_t i = 0; i < db->players.count; ++i)
            {
                auto* player = static_cast<PLAYER*>(db->players.items[i]);
                if (player == nullptr || player->is_deleted() || player->hidden)
                    continue;
                // Who played in the league's spring games is in its game logs too.
                const bool in_league = player->league_id == league_id ||
                                       (player->draft_eligible && player->draft_league_id == league_id) ||
                                       lines.played_in(i, *player, slots[e]);
                // A player who retired after playing this season is named by the box
                // scores and game logs of his games, so his page is written whatever
                // the set says of the retired.
                const bool shown = !player->retired || with_retired ||
                                   (in_league && played_this_season(*player, *entry->league));
                if (in_league && shown && (changes == nullptr || changed[static_cast<size_t>(i)] != 0))
                    add_player(player);
            }
            PTRARRAY free_agents(100);
            list_league_eligible_free_agents(entry->league, &free_agents);
            for (int32_t i = 0; i < free_agents.count; ++i)
            {
                auto* player = static_cast<PLAYER*>(free_agents.items[i]);
                if (player != nullptr && (with_retired || !player->retired) &&
                    (changes == nullptr || changes->players.count(player->id) != 0))
                    add_player(player);
            }
        }
    for (const std::set<int32_t>* named : {&box_score_players, &text_page_players})
        for (const int32_t id : *named)
        {
            PLAYER* player = db->get_player(id);
            if (player != nullptr && !player->is_deleted())
                add_player(player);
        }
    person_pages(players, "Player Report ", REPORT_PLAYER_REPORT, CODE_PLAYERS);
}

// Coaches and human managers: every person of a league the set takes players of, by
// the league he is in or was in last.
void REPORT_RUN::person_group(const PTRARRAY& people, const char* building, const char* progress, int32_t key)
{
    PTRARRAY& chosen = key == REPORT_COACH_REPORT ? coaches : managers;
    app_hooks().set_progress_bar_message(building);
    if (set.check_escape())
        for (int32_t e = 0; e < set.get_league_count(); ++e)
        {
            const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e);
            if (!entry->has_flag(REPORTS_SET_FLAG_PLAYERS))
                continue;
            const int32_t league_id = entry->league->league_id;
            for (int32_t i = 0; i < people.count; ++i)
            {
                auto* person = static_cast<PERSON*>(people.items[i]);
                if (person != nullptr && !person->is_deleted() &&
                    (person->league_id == league_id || person->last_league_id == league_id) &&
                    (changes == nullptr || changes->leagues.count(league_id) != 0))
                    add_once(chosen, person);
            }
        }
    person_pages(chosen, progress, key, CODE_COACHES);
}

// The pages of a group's people, the progress message naming every twentieth.
void REPORT_RUN::person_pages(const PTRARRAY& people, const char* progress, int32_t key, char code)
{
    app_hooks().step_progress_bar();
    if (!set.check_escape())
        return;
    for (int32_t n = 0; n < people.count; ++n)
    {
        if (n % 20 == 0)
        {
            char message[64];
            std::snprintf(message, sizeof message, "%s%d...", progress, static_cast<int>(n));
            app_hooks().set_progress_bar_message(message);
        }
        page(key, code, args_of(static_cast<const PERSON*>(people.items[n])->id));
    }
}

void REPORT_RUN::game_group()
{
    if (!set.check_escape() || db->world == nullptr)
        return;
    const FOLDER* box_scores = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    const FOLDER* texts = get_open_game_folder(OPEN_GAME_FOLDER_TXT_LEAGUES);
    const CALENDAR_DATE since = set.get_since_date();
    const PTRARRAY& games = db->world->scheduled_games;
    // Every played game of every league is asked whether it is new: a sorted copy of
    // the day's games answers without a walk of them each time.
    std::vector<int32_t> new_games;
    if (changes != nullptr)
    {
        new_games = changes->games;
        std::sort(new_games.begin(), new_games.end());
    }
    for (int32_t e = 0; e < set.get_league_count(); ++e)
    {
        const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e);
        const bool box = entry->has_flag(REPORTS_SET_FLAG_BOX_SCORES);
        const bool log = entry->has_flag(REPORTS_SET_FLAG_GAME_LOGS);
        if (!box && !log)
            continue;
        std::string message = "Box Scores/Logs ";
        message += entry->league_name.c_str();
        app_hooks().set_progress_bar_message(message.c_str());
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (!is_listed_game(game, entry->league->league_id))
                continue;
            // An update writes the logs of the games played since; box scores are only
            // listed, and only a full run lists.
            if (changes != nullptr && !std::binary_search(new_games.begin(), new_games.end(), game->game_id))
                continue;
            if (!is_in_days_back(*game, set.get_days_back(), since))
                continue;
            if (box && box_scores != nullptr)
            {
                const KWEL_STRING name = get_box_score_file_name(game->game_id);
                if (does_kept_file_exist(name.c_str(), *box_scores) && set.check_escape() &&
                    set.get_profile()->get_value(REPORT_BOX_SCORE_FILE) != 0)
                    list_line(CODE_BOX_SCORES, name.c_str());
            }
            if (log && texts != nullptr)
            {
                char name[48];
                std::snprintf(name, sizeof name, "log_%d.txt", static_cast<int>(game->game_id));
                if (does_kept_file_exist(name, *texts))
                    page(REPORT_GAME_LOG_FILE, CODE_GAME_LOGS, args_of(game->game_id));
            }
        }
    }
}

void REPORT_RUN::news_group()
{
    if (!set.check_escape())
        return;
    const CALENDAR_DATE since = set.get_since_date();
    for (int32_t e = 0; e < set.get_league_count(); ++e)
    {
        const REPORTS_SET_LEAGUE* entry = set.get_league_entry(e);
        if (!entry->has_flag(REPORTS_SET_FLAG_NEWS))
            continue;
        std::string message = "News Files ";
        message += entry->league_name.c_str();
        app_hooks().set_progress_bar_message(message.c_str());
        const int32_t league_id = entry->league->league_id;
        for (int32_t i = 0; i < db->messages.count; ++i)
        {
            const auto* mail = static_cast<const MAIL_MESSAGE*>(db->messages.items[i]);
            if (mail == nullptr || mail->deleted)
                continue;
            if (set.get_days_back() != 0 && since.is_day_after(mail->date))
                continue;
            if (changes != nullptr && changes->messages.count(mail->message_id) == 0)
                continue;
            if (mail->league_ids[0] == league_id || mail->league_ids[1] == league_id)
                page(REPORT_LEAGUE_NEWS_ARTICLE_PAGE, CODE_LEAGUES, args_of(league_id, mail->message_id));
        }
    }
}

void REPORT_RUN::image_group()
{
    const FOLDER* images = get_open_game_folder(OPEN_GAME_FOLDER_HTML_IMAGES);
    if (list == nullptr || !set.check_escape() || set.copy_images != 1 || images == nullptr)
        return;
    app_hooks().set_progress_bar_message("Adding images to files list...");
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    images->get_entry_list(false, false, false, &entries, &count, nullptr, 0, 1000, 500);
    for (int32_t i = 0; i < count; ++i)
    {
        // Only plain names go on the list: the uploader would send anything else.
        const char* name = entries[i].name;
        bool plain = name[0] != '\0' && name[0] != '.';
        for (const char* c = name; plain && *c; ++c)
            plain = static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7f && *c != '/';
        if (plain)
            list_line(CODE_IMAGES, name);
    }
    free_entry_list(&entries);
}
} // namespace reports_set_run_impl

bool REPORTS_SET::create_reports(KWEL_STRING& title)
{
    using namespace reports_set_run_impl;
    if (profile == nullptr || db == nullptr)
        return false;
    flush_txt_file_cache();
    const FOLDER* import_export = get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT);
    KWEL_STRING list_name(name.c_str());
    list_name.append("_files.txt");
    TEXT_FILE* list = import_export ? import_export->open_text_file(list_name.c_str(), 1) : nullptr;
    if (list == nullptr)
    {
        error_msgbox("REPORTS_SET::create_reports - could not create text file");
        return false;
    }
    // Pictures that need it are made first, so the pages name current portraits; an
    // ESC in one of those runs ends the report run as an ESC in it does.
    bool running = true;
    if (update_pictures == 1)
    {
        running = update_player_pictures(-1, false);
        if (running)
            running = update_coach_pictures(-1, false);
        if (running)
            running = update_human_manager_pictures(-1, false);
    }
    const bool completed = running && run_reports(title, list, nullptr);
    close_text_file(list);
    // The site is whole now: the next update writes only what changes from here.
    REPORT_SITE_SNAPSHOT& snapshot = get_report_site_snapshot(name.c_str());
    if (completed)
    {
        snapshot.take(*db);
        snapshot.keep_selection(print_selection(*this));
    }
    else
        snapshot.clear();
    return completed;
}

bool REPORTS_SET::update_reports(KWEL_STRING& title)
{
    using namespace reports_set_run_impl;
    if (profile == nullptr || db == nullptr)
        return false;
    REPORT_SITE_SNAPSHOT& snapshot = get_report_site_snapshot(name.c_str());
    if (!snapshot.is_of(db) || snapshot.get_selection() != print_selection(*this))
        return create_reports(title);
    const REPORT_SITE_CHANGES changes = snapshot.compare(*db);
    if (changes.whole_site)
        return create_reports(title);
    const bool completed = run_reports(title, nullptr, &changes);
    if (completed)
        snapshot.take_after_update(*db);
    else
        snapshot.clear();
    return completed;
}

bool REPORTS_SET::run_reports(KWEL_STRING& title, TEXT_FILE* list, const REPORT_SITE_CHANGES* changes)
{
    using namespace reports_set_run_impl;
    // What the set kept beside the site at the last save no longer tells what the site
    // holds once this run writes into it.
    drop_report_site_state(name.c_str());
    start_escape_watch();
    // The templates stay cached across the whole run and go once at its end.
    const bool keep_templates = text_settings.cache_templates;
    text_settings.cache_templates = true;
    // Each template's file is looked at once per run, not once per page.
    hold_template_checks(true);
    // So is each folder the pages look into for pictures, box scores and history files:
    // the history lines of the day go out first, so the listing holds them.
    flush_txt_file_cache();
    hold_file_presence(true);
    // Most pages of an update come out as they were: those are left untouched on disk.
    hold_in_place_rewrites(true);
    hold_leader_lists(true);

    if (title.length() == 0)
        title = DEFAULT_TITLE;
    app_hooks().show_progress_bar(title.c_str(), "RVX Reports...", 2 * leagues.count + FIXED_PROGRESS_STEPS,
                                  false);
    app_hooks().step_progress_bar();
    // The team statistics pages share one walk of the players and their split totals.
    const REPORT_RUN_TEAM_INDEX_SCOPE team_index;
    REPORT_RUN run(*this, list, changes);
    install_site_files();
    // Nothing of the run changes the schedule.
    hold_scores_schedule_index(true);
    hold_free_agent_tables(true);
    hold_player_page_parts(true);
    // An update leaves the schedule months that would show nothing new but the date.
    hold_report_page_marks(name.c_str(), changes != nullptr);
    run.page(REPORT_RVX_HOME_PAGE, CODE_SITE, REPORT_MAKER_ARGS());
    run.list_line(CODE_SITE, "styles.css");
    if (site_has_script())
        run.list_line(CODE_SCRIPTS, SORTTABLE_SCRIPT_FILE);
    app_hooks().step_progress_bar();
    // The league pages link the history section of the leagues whose section this run
    // writes, before it is written. The almanac's pages leave the live site with only
    // the sections this run writes.
    count_only_history_sections_written(std::strcmp(name.c_str(), REPORTS_SET_SEASON_ALMANAC) == 0);
    for (int32_t i = 0; i < leagues.count; ++i)
        if (const auto* entry = static_cast<const REPORTS_SET_LEAGUE*>(leagues.items[i]);
            entry != nullptr && entry->league != nullptr && entry->has_flag(REPORTS_SET_FLAG_HISTORY))
            mark_history_section_written(entry->league->league_id);
    if (check_escape() && leagues.count > 0)
        run.league_group();
    app_hooks().step_progress_bar();
    run.team_group();
    app_hooks().step_progress_bar();
    run.collect_box_score_players();
    run.player_group();
    app_hooks().step_progress_bar();
    run.person_group(db->coaches, "Building List of Coaches", "Coach Reports ", REPORT_COACH_REPORT);
    app_hooks().step_progress_bar();
    run.person_group(db->human_managers, "Building List of Human Managers", "Manager Reports ",
                     REPORT_HUMAN_MANAGER_REPORT);
    app_hooks().step_progress_bar();
    run.game_group();
    app_hooks().step_progress_bar();
    run.news_group();
    app_hooks().step_progress_bar();
    app_hooks().step_progress_bar();
    run_history_group(*this, list, changes);
    run.image_group();

    hold_scores_schedule_index(false);
    hold_free_agent_tables(false);
    hold_player_page_parts(false);
    release_report_page_marks();
    run.teams.clear();
    run.allstar_teams.clear();
    run.players.clear();
    run.listed_players.clear();
    run.coaches.clear();
    run.managers.clear();
    text_settings.cache_templates = keep_templates;
    hold_template_checks(false);
    hold_file_presence(false);
    hold_in_place_rewrites(false);
    hold_leader_lists(false);
    if (!keep_templates)
        clear_templates();
    app_hooks().close_progress_bar();
    g_news_page_too_big = false;
    forget_news_pages_too_big();
    forget_history_sections_written();
    return running != 0;
}
