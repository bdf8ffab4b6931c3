#include "reports/team/team_schedule_page.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace team_schedule_page_impl
{
constexpr int16_t GAME_TYPE_ALL_STAR = 4;
constexpr int32_t DAYS = 31;
constexpr int32_t WEEKS = 6;

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// The games of a month that some club's page can show: each club's own games and the
// all-star games, as places in the month's stored order. A page reads its own few games
// instead of every club's, and in the order the whole month would give them.
struct MONTH_GAMES
{
    std::vector<const SCHEDULED_GAME*> games;
    std::unordered_map<int32_t, std::vector<int32_t>> of_team;
    std::vector<int32_t> all_star;
};

void index_month(int32_t year, int32_t month, MONTH_GAMES* out)
{
    get_report_run_month_games(year, month, &out->games);
    for (int32_t i = 0; i < static_cast<int32_t>(out->games.size()); ++i)
    {
        const SCHEDULED_GAME* game = out->games[static_cast<size_t>(i)];
        if (game->day < 1 || game->day > DAYS)
            continue;
        // Whether an all-star game shows depends on the page's club and its league.
        if (game->game_type == GAME_TYPE_ALL_STAR)
        {
            out->all_star.push_back(i);
            continue;
        }
        out->of_team[game->home_team].push_back(i);
        if (game->away_team != game->home_team)
            out->of_team[game->away_team].push_back(i);
    }
}

// A club's links to its twelve months: each month's link as the other months' pages show
// it and as its own page does, and whether the delimiter template is there.
struct MONTH_LINKS
{
    std::string other[12];
    std::string current[12];
    bool has_other[12] = {};
    bool has_current[12] = {};
    std::string delimiter;
    bool has_delimiter = false;
};

// What the schedule pages of one report run share: the month indexes and each club's
// logo address (the images folder does not change during a run, and looking a logo up
// asks the file system). Kept while the run's serial matches.
struct RUN_KEPT
{
    int64_t serial = 0;
    std::map<int32_t, MONTH_GAMES> months; // by year * 100 + month
    std::unordered_map<int32_t, std::string> logos;
    std::unordered_map<int32_t, KWEL_STRING> times; // by the game's start time
    std::unordered_map<int32_t, std::string> off_days; // a day without a game, by its number
    std::unordered_map<int32_t, std::string> headers; // the league's wide header, by league
    std::vector<int8_t> box_kept;                     // by game id: -1 not asked yet
    // A page left as it stands is only its print: what every page of a club repeats is
    // folded once per club, and each logo once, instead of hashed again page after page.
    // By team id + 1 (slot 0 for none), asked for every game of every page: a slot
    // rather than a hash look-up.
    std::vector<uint64_t> logo_prints;
    std::vector<uint8_t> logo_printed;
    std::vector<uint64_t> abbr_prints;
    std::vector<uint8_t> abbr_printed;
    // A season has a handful of start times.
    std::vector<std::pair<int16_t, uint64_t>> time_prints;
    std::unordered_map<int32_t, uint64_t> head_prints; // by team
    // The teams folder (a folder is costly to make) and its path, asked once.
    bool folder_asked = false;
    bool folder_found = false;
    FOLDER folder;
    std::string folder_path;
};

RUN_KEPT& run_kept()
{
    static RUN_KEPT kept;
    return kept;
}

// What the run keeps, forgotten when another run (or none) is open.
RUN_KEPT& current_kept()
{
    RUN_KEPT& kept = run_kept();
    const int64_t serial = get_report_run_serial();
    if (serial != kept.serial)
    {
        kept.months.clear();
        kept.logos.clear();
        kept.times.clear();
        kept.off_days.clear();
        kept.headers.clear();
        kept.box_kept.clear();
        kept.logo_prints.clear();
        kept.logo_printed.clear();
        kept.abbr_prints.clear();
        kept.abbr_printed.clear();
        kept.time_prints.clear();
        kept.head_prints.clear();
        kept.folder_asked = false;
        kept.folder_found = false;
        kept.folder_path.clear();
        kept.serial = serial;
    }
    return kept;
}

// The month's index of the run, or *scratch filled now outside a run.
const MONTH_GAMES& month_games(int32_t year, int32_t month, MONTH_GAMES* scratch)
{
    RUN_KEPT& kept = current_kept();
    const int64_t serial = kept.serial;
    if (serial == 0)
    {
        index_month(year, month, scratch);
        return *scratch;
    }
    const auto found = kept.months.find(year * 100 + month);
    if (found != kept.months.end())
        return found->second;
    MONTH_GAMES& games = kept.months[year * 100 + month];
    index_month(year, month, &games);
    return games;
}

// The club's logo address: kept for the open run, else made into *scratch.
const std::string& logo_url(const TEAM* team, std::string* scratch)
{
    if (!team)
        return *scratch = get_report_image_url("").c_str();
    RUN_KEPT& kept = run_kept();
    if (kept.serial == 0 || kept.serial != get_report_run_serial())
        return *scratch = get_report_image_url(team->logo_file.c_str()).c_str();
    const auto found = kept.logos.find(team->team_id);
    if (found != kept.logos.end())
        return found->second;
    return kept.logos[team->team_id] = get_report_image_url(team->logo_file.c_str()).c_str();
}

// The slot of a club (0 for none) in the run's vectors by team, grown to hold it; -1 for
// an id no slot stands for.
int64_t team_slot(const TEAM* team, std::vector<uint64_t>& values, std::vector<uint8_t>& held)
{
    // No club of a game has so large an id; such a one is folded afresh each time.
    constexpr int32_t MOST_SLOTS = 1 << 20;
    if (team && (team->team_id < 0 || team->team_id >= MOST_SLOTS))
        return -1;
    const size_t slot = team ? static_cast<size_t>(team->team_id) + 1 : 0;
    if (slot >= values.size())
    {
        values.resize(slot + 1, 0);
        held.resize(slot + 1, 0);
    }
    return static_cast<int64_t>(slot);
}

// A club's print kept for the open run in its slot of `prints`, made by `make` the first
// time it is asked.
template <typename MAKE>
uint64_t run_kept_print(const TEAM* team, std::vector<uint64_t>& prints, std::vector<uint8_t>& printed, MAKE make)
{
    const int64_t slot = team_slot(team, prints, printed);
    if (slot >= 0 && printed[static_cast<size_t>(slot)])
        return prints[static_cast<size_t>(slot)];
    PAGE_PRINT print;
    make(print);
    const uint64_t value = print.finish_one();
    if (slot >= 0)
    {
        prints[static_cast<size_t>(slot)] = value;
        printed[static_cast<size_t>(slot)] = 1;
    }
    return value;
}

// The print of the club's logo address in the open run (the blank picture's for none).
uint64_t run_logo_print(const TEAM* team)
{
    RUN_KEPT& kept = run_kept();
    return run_kept_print(team, kept.logo_prints, kept.logo_printed,
                          [team](PAGE_PRINT& print)
                          {
                              std::string scratch;
                              print.add(logo_url(team, &scratch));
                          });
}

// The print of the club's abbreviation in the open run ("" for none).
uint64_t run_abbr_print(const TEAM* team)
{
    RUN_KEPT& kept = run_kept();
    return run_kept_print(team, kept.abbr_prints, kept.abbr_printed,
                          [team](PAGE_PRINT& print) { print.add(team ? team->abbr.c_str() : ""); });
}

KWEL_STRING time_text(int16_t time)
{
    RUN_KEPT& kept = run_kept();
    if (kept.serial == 0 || kept.serial != get_report_run_serial())
        return get_time_string(time, false);
    const auto found = kept.times.find(time);
    if (found != kept.times.end())
        return found->second;
    return kept.times[time] = get_time_string(time, false);
}

// The start time's text of the open run.
const char* run_time_text(int16_t time)
{
    RUN_KEPT& kept = run_kept();
    const auto found = kept.times.find(time);
    if (found != kept.times.end())
        return found->second.c_str();
    return kept.times.emplace(time, get_time_string(time, false)).first->second.c_str();
}

// Whether the site keeps the game's box score, asked once per game in the open run.
bool run_box_kept(int32_t game_id)
{
    RUN_KEPT& kept = run_kept();
    // Game ids are slots of the world's list plus one; any other is asked each time.
    constexpr int32_t MOST_GAME_IDS = 1 << 24;
    if (game_id <= 0 || game_id >= MOST_GAME_IDS)
        return is_box_score_kept(game_id);
    const auto slot = static_cast<size_t>(game_id);
    if (slot >= kept.box_kept.size())
        kept.box_kept.resize(slot + 1, -1);
    if (kept.box_kept[slot] < 0)
        kept.box_kept[slot] = is_box_score_kept(game_id) ? 1 : 0;
    return kept.box_kept[slot] == 1;
}

// The print of the start time's text in the open run.
uint64_t run_time_print(int16_t time)
{
    RUN_KEPT& kept = run_kept();
    for (const auto& [kept_time, value] : kept.time_prints)
        if (kept_time == time)
            return value;
    PAGE_PRINT print;
    print.add(run_time_text(time));
    kept.time_prints.emplace_back(time, print.finish_one());
    return kept.time_prints.back().second;
}

// Two independent folds of a page's inputs, written as plain numbers one after another.
// A page whose numbers fold as at the last run shows what it showed then.
void fold_words(const uint64_t* words, size_t count, uint64_t out[2])
{
    uint64_t a = 0x243F6A8885A308D3ull ^ count;
    uint64_t b = 0x13198A2E03707344ull + count;
    for (size_t i = 0; i < count; ++i)
    {
        a = (a ^ words[i]) * 0x9E3779B97F4A7C15ull;
        a ^= a >> 29;
        b = (b + words[i]) * 0xBF58476D1CE4E5B9ull;
        b ^= b >> 31;
    }
    a *= 0x94D049BB133111EBull;
    b *= 0xD6E8FEB86659FD93ull;
    out[0] = a ^ (a >> 32);
    out[1] = b ^ (b >> 32);
}

// Of every club of the open game, by team id + 1 (slot 0 for none), the prints its games
// on another club's page fold: the abbreviation and the logo address. Made at the run's
// first page that is left as it stands, so that each game's sides are read from a slot.
struct SIDE_PRINTS
{
    int64_t serial = 0;
    std::vector<const TEAM*> team; // the club a slot was made of
    std::vector<uint64_t> abbr;
    std::vector<uint64_t> logo;
};

const SIDE_PRINTS& run_side_prints()
{
    static SIDE_PRINTS sides;
    RUN_KEPT& kept = run_kept();
    if (sides.serial == kept.serial)
        return sides;
    sides.serial = kept.serial;
    sides.team.assign(1, nullptr);
    sides.abbr.assign(1, run_abbr_print(nullptr));
    sides.logo.assign(1, run_logo_print(nullptr));
    for (int32_t i = 0; db && i < db->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
        if (!team || team->team_id <= 0 || team->team_id >= (1 << 20) || db->get_team(team->team_id) != team)
            continue;
        const auto slot = static_cast<size_t>(team->team_id) + 1;
        if (slot >= sides.abbr.size())
        {
            sides.team.resize(slot + 1, nullptr);
            sides.abbr.resize(slot + 1, 0);
            sides.logo.resize(slot + 1, 0);
        }
        sides.team[slot] = team;
        sides.abbr[slot] = run_abbr_print(team);
        sides.logo[slot] = run_logo_print(team);
    }
    return sides;
}

// A page's print as the last run made it, with the fold of the inputs it was made from.
// Kept across runs of the open game: the print is made from those inputs alone.
struct PRINT_MEMO
{
    uint64_t inputs[2] = {};
    uint64_t print[2] = {};
    bool held = false;
};

// A keeper of the open game's prints, emptied when another game is open than at its
// last use (a club id or game key of one game means nothing in the next).
template <typename KEPT> KEPT& kept_for_open_game(KEPT& kept, uint64_t& serial)
{
    const uint64_t now = db ? db->instance_serial : 0;
    if (now != serial)
    {
        kept.clear();
        serial = now;
    }
    return kept;
}

std::unordered_map<int64_t, PRINT_MEMO>& print_memos()
{
    static std::unordered_map<int64_t, PRINT_MEMO> memos;
    static uint64_t serial = 0;
    return kept_for_open_game(memos, serial);
}

// The league's wide header: the same on every page of its clubs in a run. Outside one it
// is made into *scratch.
const std::string& league_header(int32_t league_id, std::string* scratch)
{
    RUN_KEPT& kept = run_kept();
    if (kept.serial == 0 || kept.serial != get_report_run_serial())
        return *scratch = make_page_header_wide(league_id).c_str();
    const auto found = kept.headers.find(league_id);
    if (found != kept.headers.end())
        return found->second;
    return kept.headers[league_id] = make_page_header_wide(league_id).c_str();
}

// The teams folder: kept for the open run, else asked now. Null when the open game has
// none.
const FOLDER* teams_folder()
{
    RUN_KEPT& kept = current_kept();
    if (kept.serial == 0)
    {
        static FOLDER scratch;
        return get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &scratch) ? &scratch : nullptr;
    }
    if (!kept.folder_asked)
    {
        kept.folder_asked = true;
        kept.folder_found = get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &kept.folder);
        if (kept.folder_found)
            kept.folder_path = kept.folder.get_path(nullptr);
    }
    return kept.folder_found ? &kept.folder : nullptr;
}

// The path of a file of the teams folder, as the folder's get_path answers it.
std::string teams_path(const FOLDER& folder, const std::string& name)
{
    RUN_KEPT& kept = run_kept();
    if (&folder != &kept.folder)
        return folder.get_path(name.c_str());
    std::string path = kept.folder_path;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    // get_path answers from a buffer of its own size: a longer path is cut there.
    if (path.size() >= static_cast<size_t>(FOLDER_PATH_SIZE))
        return folder.get_path(name.c_str());
    return path;
}

// Puts the game on its day; a later game of the day replaces what the earlier one left,
// its result added after the earlier one's.
void record(SCHEDULE_DAY_CELL& cell, const SCHEDULED_GAME& game, int32_t team_id, bool all_star)
{
    cell.all_star = all_star ? 1 : 0;
    cell.game_id = game.game_id;
    cell.time = time_text(game.time);
    if (cell.away_team_id > 0)
        cell.second_game = 1;
    cell.home_team_id = game.home_team;
    cell.away_team_id = game.away_team;
    cell.home_team = db->get_team(game.home_team);
    cell.away_team = db->get_team(game.away_team);
    if (!game.played)
        return;
    std::string line;
    if (all_star)
        line = std::to_string(game.runs1) + "-" + std::to_string(game.runs0);
    else
    {
        const bool home = game.home_team == team_id;
        const int32_t own = home ? game.runs1 : game.runs0;
        const int32_t opp = home ? game.runs0 : game.runs1;
        // A game ending level counts as no win.
        if (own > opp)
            cell.won = 1;
        line = std::string(own > opp ? "WIN, " : "LOSS, ") + std::to_string(own) + "-" + std::to_string(opp);
    }
    // Each result opens its own game's box score when the site keeps it, so both games of
    // a doubleheader can be reached. A run asked it for the page's print already.
    const RUN_KEPT& kept = run_kept();
    const bool in_run = kept.serial != 0 && kept.serial == get_report_run_serial();
    if (in_run ? run_box_kept(game.game_id) : is_box_score_kept(game.game_id))
        line = "<a href=\"../box_scores/" + std::string(get_box_score_file_name(game.game_id).c_str()) + "\">" +
               line + "</a>";
    if (cell.result.length() > 0)
        cell.result.append("<br>");
    cell.result.append(line.c_str());
}

// The day templates of a page, each looked up when first needed.
struct DAY_TEMPLATES
{
    const char* names[7] = {
        "team_scheduler_page_day_table_off.tpl",  "team_scheduler_page_day_table_asg_played.tpl",
        "team_scheduler_page_day_table_asg.tpl",  "team_scheduler_page_day_table_won.tpl",
        "team_scheduler_page_day_table_lost.tpl", "team_scheduler_page_day_table_away.tpl",
        "team_scheduler_page_day_table_home.tpl"};
    TEMPLATES_ENGINE* engines[7] = {};
    bool fetched[7] = {};
    TEMPLATES_ENGINE* get(int32_t kind)
    {
        if (!fetched[kind])
        {
            engines[kind] = fetch(names[kind]);
            fetched[kind] = true;
        }
        return engines[kind];
    }
};

// The text of a day without a game: the same on every club's page of the month.
std::string off_day_text(DAY_TEMPLATES& templates, int16_t day)
{
    RUN_KEPT& kept = run_kept();
    const bool held = kept.serial != 0 && kept.serial == get_report_run_serial();
    if (held)
    {
        const auto found = kept.off_days.find(day);
        if (found != kept.off_days.end())
            return found->second;
    }
    TEMPLATES_ENGINE* t = templates.get(0);
    if (!t)
        return "";
    t->clear_values();
    t->set_value("DAY", long_to_string(day));
    std::string text = t->get_work_buffer();
    if (held)
        kept.off_days.emplace(day, text);
    return text;
}

// The abbreviation of a cell's club, "" for none.
const char* abbr_of(const TEAM* team)
{
    return team ? team->abbr.c_str() : "";
}

// The abbreviation as the day shows it: " (2)" after it on the day of a second game.
void set_abbr(TEMPLATES_ENGINE* t, const char* name, const TEAM* team, bool second_game)
{
    if (!second_game)
    {
        t->set_escaped_value(name, abbr_of(team));
        return;
    }
    t->set_escaped_value(name, (std::string(abbr_of(team)) + " (2)").c_str());
}

// Sets the filled text of one day of the grid as the line's value of that name.
void set_day(TEMPLATES_ENGINE* line, const char* slot, DAY_TEMPLATES& templates,
             const SCHEDULE_DAY_CELL& cell, int32_t team_id)
{
    const bool played = cell.result.length() > 0;
    const bool away = cell.away_team_id == team_id;
    const bool home = cell.home_team_id == team_id;
    const bool off = !cell.all_star && !played && !away && !home;
    if (off)
    {
        const std::string text = off_day_text(templates, cell.day);
        line->set_value(slot, text.c_str(), static_cast<int32_t>(text.size()));
        return;
    }
    int32_t kind = 0;
    if (cell.all_star)
        kind = played ? 1 : 2;
    else if (played)
        kind = cell.won ? 3 : 4;
    else if (away)
        kind = 5;
    else if (home)
        kind = 6;
    TEMPLATES_ENGINE* t = templates.get(kind);
    if (!t)
    {
        line->set_value(slot, "");
        return;
    }
    t->clear_values();
    t->set_value("DAY", long_to_string(cell.day));
    const bool second = cell.second_game != 0;
    if (cell.all_star)
    {
        t->set_value("TEAM_ID1", long_to_string(cell.away_team_id));
        t->set_escaped_value("TEAM_ABBR1", abbr_of(cell.away_team));
        t->set_value("TEAM_ID2", long_to_string(cell.home_team_id));
        set_abbr(t, "TEAM_ABBR2", cell.home_team, second);
    }
    else
    {
        const TEAM* opponent = away ? cell.home_team : cell.away_team;
        t->set_value("TEAM_ID", long_to_string(away ? cell.home_team_id : cell.away_team_id));
        set_abbr(t, "TEAM_ABBR", opponent, second);
        t->set_value("VS_AT", away ? "@" : "vs");
        // Only a logo the site holds; a missing one shows the blank picture.
        std::string scratch;
        const std::string& logo = logo_url(opponent, &scratch);
        t->set_value("TEAM_LOGO", logo.c_str(), static_cast<int32_t>(logo.size()));
    }
    t->set_value("TIME", cell.time.c_str());
    if (played)
    {
        t->set_value("RESULT", cell.result.c_str());
        t->set_value("GAME_ID", long_to_string(cell.game_id));
    }
    line->set_value(slot, t->get_work_buffer(), t->get_work_buffer_length());
}

void make_month_links(int32_t team_id, MONTH_LINKS* out)
{
    for (int32_t m = 1; m <= 12; ++m)
    {
        const size_t i = static_cast<size_t>(m - 1);
        for (const bool current : {false, true})
        {
            TEMPLATES_ENGINE* link = fetch(current ? "team_scheduler_page_link_current.tpl"
                                                   : "team_scheduler_page_link_other.tpl");
            if (!link)
                continue;
            link->clear_values();
            link->set_value("TEAM_ID", long_to_string(team_id));
            link->set_value("MONTH", long_to_string(m));
            link->set_value("MONTH_STRING", get_month_string(static_cast<uint8_t>(m), false).c_str());
            (current ? out->current : out->other)[i] = link->get_work_buffer();
            (current ? out->has_current : out->has_other)[i] = true;
        }
    }
    if (TEMPLATES_ENGINE* delimiter = fetch("team_scheduler_page_link_delimiter.tpl"))
    {
        delimiter->clear_values();
        out->delimiter = delimiter->get_work_buffer();
        out->has_delimiter = true;
    }
}

uint64_t templates_print();

// The club's month links, each page taking its own month's link in the current form.
// They are the link templates filled with the club's id and the months' fixed names
// alone, so a page's print holds them by the templates' print and the id: they are made
// only for a page that is written, and kept from run to run while the templates' print
// stands.
const MONTH_LINKS& team_month_links(int32_t team_id)
{
    RUN_KEPT& kept = run_kept();
    if (kept.serial == 0 || kept.serial != get_report_run_serial())
    {
        static MONTH_LINKS scratch;
        scratch = MONTH_LINKS{};
        make_month_links(team_id, &scratch);
        return scratch;
    }
    struct KEPT_LINKS
    {
        uint64_t templates = 0;
        MONTH_LINKS links;
    };
    static std::unordered_map<int32_t, KEPT_LINKS> kept_links;
    static uint64_t serial = 0;
    std::unordered_map<int32_t, KEPT_LINKS>& links = kept_for_open_game(kept_links, serial);
    const uint64_t templates = templates_print();
    const auto found = links.find(team_id);
    if (found != links.end() && found->second.templates == templates)
        return found->second.links;
    KEPT_LINKS& made = links[team_id];
    made.templates = templates;
    made.links = MONTH_LINKS{};
    make_month_links(team_id, &made.links);
    return made.links;
}

constexpr const char* PAGE_TEMPLATES[] = {
    "team_scheduler_page.tpl",
    "team_scheduler_page_line.tpl",
    "team_scheduler_page_day_table_empty.tpl",
    "team_scheduler_page_day_table_off.tpl",
    "team_scheduler_page_day_table_asg_played.tpl",
    "team_scheduler_page_day_table_asg.tpl",
    "team_scheduler_page_day_table_won.tpl",
    "team_scheduler_page_day_table_lost.tpl",
    "team_scheduler_page_day_table_away.tpl",
    "team_scheduler_page_day_table_home.tpl",
    "team_scheduler_page_link_current.tpl",
    "team_scheduler_page_link_other.tpl",
    "team_scheduler_page_link_delimiter.tpl",
    "head_bits.tpl",
};

// The print of every template a page may fill (the frame's numbered ones among them),
// once per run: the run's first request of each has checked its file already.
uint64_t templates_print()
{
    return get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)));
}

constexpr const char* DAY_NAMES[7] = {"DAY_1", "DAY_2", "DAY_3", "DAY_4", "DAY_5", "DAY_6", "DAY_7"};
constexpr const char* LINE_NAMES[WEEKS] = {"LINE_1", "LINE_2", "LINE_3", "LINE_4", "LINE_5", "LINE_6"};
} // namespace team_schedule_page_impl

KWEL_STRING make_team_schedule_page(int32_t team_id, int32_t month)
{
    using namespace team_schedule_page_impl;
    const CALENDAR_DATE today = db && db->world ? db->world->date : CALENDAR_DATE();
    // Any month outside the year's twelve means the current one.
    if (month < 1 || month > 12)
        month = today.get_month() >= 1 && today.get_month() <= 12 ? today.get_month() : 1;
    const int32_t year = today.get_year();
    const std::string name = "team_" + std::to_string(team_id) + "_schedule_" + std::to_string(month) + ".html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    const TEAM* team = db ? db->get_team(team_id) : nullptr;
    if (!team)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team scheduler page");
        finish_report_maker();
        return file_name;
    }
    const FOLDER* found_folder = teams_folder();
    if (!found_folder)
    {
        finish_report_maker();
        return file_name;
    }
    const FOLDER& folder = *found_folder;
    // Marks belong to a run: outside one every page is written.
    const bool set_marks = current_kept().serial != 0 && report_page_marks_held();

    MONTH_GAMES scratch;
    const MONTH_GAMES& month_index = month_games(year, month, &scratch);
    static const std::vector<int32_t> none;
    const auto own_found = month_index.of_team.find(team_id);
    const std::vector<int32_t>& own = own_found != month_index.of_team.end() ? own_found->second : none;
    const std::vector<int32_t>& all_star_games = month_index.all_star;
    // The club's games and the all-star games it may show merged back into stored order.
    std::vector<const SCHEDULED_GAME*> shown;
    shown.reserve(own.size() + all_star_games.size());
    size_t a = 0;
    size_t b = 0;
    while (a < own.size() || b < all_star_games.size())
    {
        const bool take_own = b >= all_star_games.size() || (a < own.size() && own[a] < all_star_games[b]);
        const SCHEDULED_GAME* game =
            month_index.games[static_cast<size_t>(take_own ? own[a++] : all_star_games[b++])];
        const bool all_star = game->game_type == GAME_TYPE_ALL_STAR;
        const bool plays = game->home_team == team_id || game->away_team == team_id;
        if ((plays && !all_star) || (all_star && (plays || game->league_id == team->league_id)))
            shown.push_back(game);
    }
    std::string scratch_header;
    const std::string& header = league_header(team->league_id, &scratch_header);
    const int32_t n = get_days_in_month(month, year);

    std::string path;
    uint64_t page_print[2] = {};
    const int64_t key =
        get_report_page_key(REPORT_TEAM_SCHEDULE_PAGE, static_cast<int64_t>(team_id) * 16 + month);
    if (set_marks)
    {
        // Everything the page shows but the world's date in its title bar; of the days,
        // what their cells are made of. The title is the club's name, the month and the
        // year; the month links are the templates filled with the club's id.
        RUN_KEPT& kept = run_kept();
        auto head = kept.head_prints.find(team_id);
        if (head == kept.head_prints.end())
        {
            PAGE_PRINT print;
            print.add(int64_t{team_id});
            print.add(int64_t{year});
            print.add(int64_t{team->league_id});
            print.add(static_cast<int64_t>(templates_print()));
            print.add(team->get_name(true).c_str());
            print.add(get_report_team_name(team).c_str());
            print.add(int64_t{team->get_background_color()});
            print.add(int64_t{team->get_text_color()});
            print.add(static_cast<int64_t>(run_logo_print(team)));
            print.add(header);
            print.add(get_report_version_line().c_str());
            head = kept.head_prints.emplace(team_id, print.finish_one()).first;
        }
        // The print folds strings of every game; most pages show what they showed at the
        // last run, so what goes into the print is first written as plain numbers, and a
        // page whose numbers fold as the last run's did takes the print that run made.
        // A club's sides come from the run's slots; one without a slot (none such is in
        // the game's list of clubs) from its print.
        const SIDE_PRINTS& sides = run_side_prints();
        const auto side_slot = [&sides](const TEAM* side)
        {
            if (!side)
                return size_t{0};
            const auto slot = static_cast<size_t>(side->team_id) + 1;
            return side->team_id > 0 && slot < sides.team.size() && sides.team[slot] == side ? slot : SIZE_MAX;
        };
        static std::vector<uint64_t> words;
        constexpr size_t MOST_WORDS_A_GAME = 12;
        words.resize(2 + MOST_WORDS_A_GAME * shown.size());
        uint64_t* w = words.data();
        int16_t last_time = 0;
        uint64_t last_time_print = 0;
        bool time_known = false;
        *w++ = head->second;
        *w++ = static_cast<uint64_t>(month);
        for (const SCHEDULED_GAME* game : shown)
        {
            const bool all_star = game->game_type == GAME_TYPE_ALL_STAR;
            *w++ = static_cast<uint64_t>(game->game_id);
            *w++ = static_cast<uint64_t>(game->day);
            *w++ = static_cast<uint64_t>(static_cast<int64_t>(game->home_team));
            *w++ = static_cast<uint64_t>(static_cast<int64_t>(game->away_team));
            *w++ = uint64_t{all_star} << 8 | uint64_t{game->played != 0};
            // The start time's text (most games of a page share their time).
            if (game->time != last_time || !time_known)
            {
                last_time = game->time;
                last_time_print = run_time_print(game->time);
                time_known = true;
            }
            *w++ = last_time_print;
            if (game->played)
                *w++ = uint64_t{game->runs0} | uint64_t{game->runs1} << 8 | uint64_t{run_box_kept(game->game_id)} << 16;
            const TEAM* home = db->get_team(game->home_team);
            const TEAM* away = db->get_team(game->away_team);
            const size_t home_slot = side_slot(home);
            const size_t away_slot = side_slot(away);
            *w++ = home_slot != SIZE_MAX ? sides.abbr[home_slot] : run_abbr_print(home);
            *w++ = away_slot != SIZE_MAX ? sides.abbr[away_slot] : run_abbr_print(away);
            if (!all_star)
            {
                const bool at_home = game->away_team != team_id;
                const size_t slot = at_home ? away_slot : home_slot;
                *w++ = slot != SIZE_MAX ? sides.logo[slot] : run_logo_print(at_home ? away : home);
            }
        }
        uint64_t inputs[2] = {};
        fold_words(words.data(), static_cast<size_t>(w - words.data()), inputs);
        PRINT_MEMO& memo = print_memos()[key];
        if (!memo.held || memo.inputs[0] != inputs[0] || memo.inputs[1] != inputs[1])
        {
            static PAGE_PRINT print;
            print.clear();
            print.add(static_cast<int64_t>(head->second));
            print.add(int64_t{month});
            for (const SCHEDULED_GAME* game : shown)
            {
                const bool all_star = game->game_type == GAME_TYPE_ALL_STAR;
                print.add(int64_t{game->game_id});
                print.add(int64_t{game->day});
                print.add(int64_t{game->home_team});
                print.add(int64_t{game->away_team});
                print.add(int64_t{all_star} << 8 | int64_t{game->played != 0});
                print.add(static_cast<int64_t>(run_time_print(game->time)));
                if (game->played)
                {
                    print.add(int64_t{game->runs0});
                    print.add(int64_t{game->runs1});
                    print.add(int64_t{run_box_kept(game->game_id)});
                }
                const TEAM* home = db->get_team(game->home_team);
                const TEAM* away = db->get_team(game->away_team);
                for (const TEAM* side : {home, away})
                    print.add(static_cast<int64_t>(run_abbr_print(side)));
                if (!all_star)
                    print.add(static_cast<int64_t>(run_logo_print(game->away_team == team_id ? home : away)));
            }
            print.finish(memo.print);
            memo.inputs[0] = inputs[0];
            memo.inputs[1] = inputs[1];
            memo.held = true;
        }
        page_print[0] = memo.print[0];
        page_print[1] = memo.print[1];
        path = teams_path(folder, name);
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }

    const std::string title = std::string(team->get_name(true).c_str()) + " Schedule " +
                              get_month_string(static_cast<uint8_t>(month), true).c_str() + " " +
                              std::to_string(year);
    const MONTH_LINKS& month_links = team_month_links(team_id);
    std::string links;
    for (int32_t m = 1; m <= 12; ++m)
    {
        const size_t i = static_cast<size_t>(m - 1);
        if (m == month ? month_links.has_current[i] : month_links.has_other[i])
            links += m == month ? month_links.current[i] : month_links.other[i];
        if (m < 12 && month_links.has_delimiter)
            links += month_links.delimiter;
    }
    SCHEDULE_DAY_CELL cells[DAYS];
    for (int32_t d = 0; d < DAYS; ++d)
        cells[d].day = static_cast<int16_t>(d + 1);
    for (const SCHEDULED_GAME* game : shown)
    {
        SCHEDULE_DAY_CELL& cell = cells[game->day - 1];
        // The all-star game of the league shows only on a day the team has no game of its own.
        if (game->game_type != GAME_TYPE_ALL_STAR)
            record(cell, *game, team_id, false);
        else if (cell.away_team_id == -1)
            record(cell, *game, team_id, true);
    }

    TEMPLATES_ENGINE* page = fetch("team_scheduler_page.tpl");
    if (page)
        page->clear_values();
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (!file)
    {
        if (set_marks)
            remember_report_page(key, page_print, path, false);
        finish_report_maker();
        return file_name;
    }
    set_team_page_head(page, team, title.c_str());
    page->set_value("LINKS", links.c_str(), static_cast<int32_t>(links.size()));

    CALENDAR_DATE first;
    first.set_date(1, static_cast<int8_t>(month), static_cast<int16_t>(year));
    const int32_t w0 = first.get_day_of_week() - 1;
    TEMPLATES_ENGINE* line = fetch("team_scheduler_page_line.tpl");
    TEMPLATES_ENGINE* empty = fetch("team_scheduler_page_day_table_empty.tpl");
    std::string empty_text;
    if (empty)
    {
        empty->clear_values();
        empty_text = empty->get_work_buffer();
    }
    DAY_TEMPLATES day_templates;
    for (int32_t r = 1; line && r <= WEEKS; ++r)
    {
        // A week holds a day of the month when its first cell comes before the month's
        // end and its last after the month's start.
        if (7 * (r - 1) + 1 > w0 + n || 7 * r <= w0)
            continue;
        line->clear_values();
        for (int32_t k = 1; k <= 7; ++k)
        {
            const int32_t c = 7 * (r - 1) + k;
            // Each day's text goes into the week's line as soon as it is filled: the day
            // templates and the line are engines of their own.
            if (c > w0 && c <= w0 + n)
                set_day(line, DAY_NAMES[k - 1], day_templates, cells[c - w0 - 1], team_id);
            else if (empty)
                line->set_value(DAY_NAMES[k - 1], empty_text.c_str(),
                                static_cast<int32_t>(empty_text.size()));
        }
        page->set_value(LINE_NAMES[r - 1], line->get_work_buffer(), line->get_work_buffer_length());
    }
    page->set_value("PAGE_HEADER_WIDE", header.c_str(), static_cast<int32_t>(header.size()));
    set_page_footer_and_bottom_line(page);
    bool written = page->write_buffer_to_target_file(file);
    written = page->close_target_file(file) && written;
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}
