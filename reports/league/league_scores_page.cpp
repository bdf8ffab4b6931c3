/*
 * Builds a league's scoreboard page for one day and the small tables of yesterday's and today's
 * games. The page's date is settled first, then the strip of days, the date lists and the day's
 * games, grouped by the home team's sub-league, are filled in. Template engines serve many games
 * in turn, so each is cleared before a filling and its text taken before the next one. Two static
 * indexes save repeated walks: home runs by game, rebuilt when its stamps differ, and the schedule
 * with the texts the pages repeat, used between hold_scores_schedule_index(true) and the next call
 * of it.
 */
#include "reports/league/league_scores_page.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"
#include "util/kept_game_file.h"

namespace league_scores_page_impl
{
// The two numbers belong together: with 15 days and 7 before, the page's own day sits in the
// middle, so a page for 15 April shows 8 to 22 April.
constexpr int32_t STRIP_DAYS = 15;
constexpr int32_t STRIP_BEFORE = 7;
// INNING_NAMES has one filled entry for each of these columns. A larger number alone would leave
// null names at its end, which the loops would then pass on as placeholders.
constexpr int32_t SHOWN_INNINGS = 13;
constexpr int8_t DATE_FORM_LONG = 8;
constexpr int32_t GAME_TYPE_REGULAR_SEASON = 0;
constexpr int32_t SPLIT_OVERALL = 1;
// The same value as SPLIT_OVERALL, but for another call: this pair goes to compute_record_split,
// SPLIT_OVERALL to total_pitching_stats_this_season. They are not interchangeable names of one
// set.
constexpr int32_t SPLIT_HOME = 1;
constexpr int32_t SPLIT_AWAY = 2;
// The placeholders of a game's two sides, away first: named once, not put together for
// every game of every page.
struct SIDE_NAMES
{
    const char* logo;
    const char* name;
    const char* stats;
    const char* inning_line;
};
constexpr SIDE_NAMES SIDES[2] = {
    {"TEAM_LOGO_AWAY", "TEAM_NAME_AWAY", "TEAM_STATS_AWAY", "INNING_LINE1_AWAY_TEAM"},
    {"TEAM_LOGO_HOME", "TEAM_NAME_HOME", "TEAM_STATS_HOME", "INNING_LINE1_HOME_TEAM"},
};

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// The engine's text at the end of a page's part: the part grows by the text's known
// length, never measured again from its start.
void append_filled(std::string& out, TEMPLATES_ENGINE* engine)
{
    if (engine)
        out.append(engine->get_work_buffer(), static_cast<size_t>(engine->get_work_buffer_length()));
}

// Meant for templates that need no values at this place, such as the footers; emptying the engine
// first keeps values of an earlier use out of the text.
void append_cleared(std::string& out, TEMPLATES_ENGINE* engine)
{
    if (!engine)
        return;
    engine->clear_values();
    append_filled(out, engine);
}

// Passes the text on unescaped together with its length, so it is for finished markup; plain names
// go through set_escaped_value instead.
void set_text(TEMPLATES_ENGINE* engine, const char* name, const std::string& text)
{
    engine->set_value(name, text.c_str(), static_cast<int32_t>(text.size()));
}

// "%02d" without the formatter: the strip writes four of these for each of its days.
std::string two_digits(int32_t n)
{
    if (n < 0 || n > 99)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", static_cast<int>(n));
        return text;
    }
    const char text[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), '\0'};
    return text;
}

// --- the home runs of played games, by game id ---

struct HOME_RUN_ENTRY
{
    // Both pointers are borrowed from the database; an entry is good only as long as the player's
    // game lines stay where they are, which the index's stamps watch over.
    PLAYER* player;
    const BASIC_BATTING_STATS* line;
};

struct HOME_RUN_INDEX
{
    const DATABASE* database = nullptr;
    // No count can be -1, so a fresh index never passes for a current one and the first look-up
    // fills it.
    int32_t games = -1;
    int32_t played = -1;
    // The entries point into the players' game lines, which a new season clears and a
    // save may free while the games' counts stay as they were.
    uint64_t lines_clock = 0;
    uint32_t records_generation = 0;
    // One entry for each game line with a home run, in the order of the database's players. A man
    // with two home runs in a game has a single entry whose line says 2.
    std::unordered_map<int32_t, std::vector<HOME_RUN_ENTRY>> by_game;
    // While a run holds the schedule no game is played: the index found current at the
    // run's first look stays so, and the count of played games is not walked again.
    bool held = false;
    // Set by the first look-up of a hold; from then on the stored counts are taken as they are.
    bool current_in_hold = false;
};

HOME_RUN_INDEX& home_run_index()
{
    static HOME_RUN_INDEX index;
    return index;
}

// Serves only to notice a change, so it counts deleted games too. A game that turns from scheduled
// to played leaves the length of the schedule as it was, which is why the length alone would not
// do.
int32_t count_played_games()
{
    int32_t played = 0;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]))
            played += game->played ? 1 : 0;
    return played;
}

// One walk over every player's game lines serves all the games of a run: the index is
// rebuilt only when another game was played (or the open game changed) since.
const std::vector<HOME_RUN_ENTRY>* get_home_runs_of_game(int32_t game_id)
{
    HOME_RUN_INDEX& index = home_run_index();
    // The saving applies to the two counts only. The clock and the generation are read and
    // compared on each look-up, also within a hold, because the entries would dangle if the lines
    // were freed.
    const bool checked = index.held && index.current_in_hold && index.database == db;
    const int32_t games = checked ? index.games : db->world->scheduled_games.count;
    const int32_t played = checked ? index.played : count_played_games();
    // May be set before the comparison: whichever way that goes, the index is current once the
    // block below is passed.
    index.current_in_hold = index.held;
    const uint64_t lines_clock = season_line_clock().now();
    const uint32_t records_generation = get_stats_records_generation();
    if (index.database != db || index.games != games || index.played != played ||
        index.lines_clock != lines_clock || index.records_generation != records_generation)
    {
        // The old entries go first and the stamps are stored with the new ones, so that the next
        // look-up compares against the state these entries were collected from.
        index.by_game.clear();
        index.database = db;
        index.games = games;
        index.played = played;
        index.lines_clock = lines_clock;
        index.records_generation = records_generation;
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
            if (!player || player->is_deleted())
                continue;
            for (int32_t k = 0; k < player->game_batting_lines.count; ++k)
            {
                const auto* line =
                    static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[k]);
                // A game without a home run gets no key at all, so the look-up answers null for it
                // and not an empty list.
                if (line && line->hr > 0)
                    index.by_game[line->game_id].push_back(HOME_RUN_ENTRY{player, line});
            }
        }
    }
    // The answer points into the map and is good until the next rebuild or reset; callers read it
    // at once and do not keep it.
    const auto found = index.by_game.find(game_id);
    return found == index.by_game.end() ? nullptr : &found->second;
}

// The filled weekday, date and game-count cells of one day of the strip.
struct STRIP_CELLS
{
    std::string weekday;
    std::string date;
    std::string games;
};

// The schedule by league and day while a run holds it: the games that are not deleted,
// in the schedule's order, and each league's last year.
struct SCHEDULE_DAY_INDEX
{
    // Two separate switches: held allows texts to be kept and the index to be used, built says
    // that games and last_year have been filled. The text maps below fill one entry at a time and
    // do not wait for built.
    bool held = false;
    bool built = false;
    std::unordered_map<int64_t, std::vector<SCHEDULED_GAME*>> games;
    std::unordered_map<int32_t, int32_t> last_year;
    // What the run's pages repeat, made once: each club's home and road records (no game
    // is played during a run) and the day, month and year lists (the templates are held).
    std::unordered_map<int64_t, std::string> split_records;
    // The key is first, last, selected and whether month names are shown. An ordered map, since
    // the standard library has no hash for tuples.
    std::map<std::tuple<int32_t, int32_t, int32_t, bool>, std::string> options;
    // Each day of a league shows in the strips of fifteen pages: its three cells are
    // filled once, apart for the page of the day itself.
    std::unordered_map<int64_t, STRIP_CELLS> strip_cells;
    // What every game of a club repeats: its logo's address, its linked name.
    std::unordered_map<int32_t, std::string> logos;
    std::unordered_map<int32_t, std::string> team_links;
    // Keyed by the time value itself, not by a club or game: all games starting at the same time
    // share one text.
    std::unordered_map<int32_t, std::string> times;
    // A club's record beside its name, by club and side (no game is played during a run).
    std::unordered_map<int32_t, std::string> side_stats;
};

SCHEDULE_DAY_INDEX& schedule_day_index()
{
    static SCHEDULE_DAY_INDEX index;
    return index;
}

// League in the upper 32 bits, the date as a decimal number in the lower: 7 April 2024 gives
// 20240407. The unsigned cast keeps the date's sign from spreading into the league's half.
int64_t day_key(int32_t league_id, int32_t year, int32_t month, int32_t day)
{
    return (static_cast<int64_t>(league_id) << 32) | static_cast<uint32_t>(year * 10000 + month * 100 + day);
}

// The held index, built on its first use; null when no run holds it.
const SCHEDULE_DAY_INDEX* held_schedule_index()
{
    SCHEDULE_DAY_INDEX& index = schedule_day_index();
    if (!index.held || db == nullptr || db->world == nullptr)
        return nullptr;
    // One walk for the whole hold. A game added, moved or deleted afterwards is not noticed until
    // hold_scores_schedule_index is called again, so the schedule must not change while a run
    // holds it.
    if (!index.built)
    {
        const PTRARRAY& games = db->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || game->deleted)
                continue;
            index.games[day_key(game->league_id, game->year, game->month, game->day)].push_back(game);
            // The first access creates the entry as 0, so the league's first game sets its year
            // and later ones can only raise it.
            int32_t& last = index.last_year[game->league_id];
            last = std::max<int32_t>(last, game->year);
        }
        index.built = true;
    }
    return &index;
}

// The league's games of the day that are not deleted, in the schedule's order.
void list_games_on_date(PTRARRAY* list, int32_t league_id, const CALENDAR_DATE& date)
{
    const SCHEDULE_DAY_INDEX* index = held_schedule_index();
    if (index == nullptr)
        return db->world->get_games_on_date(list, league_id, date);
    // Emptied like a fresh list, so a day without an entry answers no games and not those of an
    // earlier call.
    list->clear();
    const auto found =
        index->games.find(day_key(league_id, date.get_year(), date.get_month(), date.get_day()));
    if (found != index->games.end())
        for (SCHEDULED_GAME* game : found->second)
            list->add(game);
}

int32_t count_games_of_day(int32_t league_id, const CALENDAR_DATE& date)
{
    const SCHEDULE_DAY_INDEX* index = held_schedule_index();
    if (index == nullptr)
        return db->world->count_games_on_date(league_id, date);
    // Looked up with find, which adds nothing: asking for a day without games leaves the index as
    // it is and counts 0.
    const auto found =
        index->games.find(day_key(league_id, date.get_year(), date.get_month(), date.get_day()));
    return found == index->games.end() ? 0 : static_cast<int32_t>(found->second.size());
}

// A line counts toward the season up to the shown game when its game is of the league, on
// or before that game's day and of the same kind: a regular-season record leaves out the
// spring training games played before it, as the by-date totals do.
bool counts_up_to(int32_t game_id, int32_t league_id, const SCHEDULED_GAME& shown)
{
    const SCHEDULED_GAME* game = db->get_scheduled_game(game_id);
    return game && game->league_id == league_id && game->game_type == shown.game_type &&
           !game->get_date().is_after(shown.get_date());
}

int32_t home_runs_up_to(const PLAYER* player, int32_t league_id, const SCHEDULED_GAME& shown)
{
    int32_t total = 0;
    for (int32_t k = 0; k < player->game_batting_lines.count; ++k)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[k]);
        // The home run test comes before counts_up_to, which has to look up the game; lines
        // without a home run are passed over cheaply. Qualifying lines of 1, 2 and 1 give 4.
        if (line && line->hr > 0 && counts_up_to(line->game_id, league_id, shown))
            total += line->hr;
    }
    return total;
}

struct DECISIONS
{
    int32_t w = 0;
    int32_t l = 0;
    int32_t s = 0;
};

DECISIONS decisions_up_to(const PLAYER* player, int32_t league_id, const SCHEDULED_GAME& shown)
{
    DECISIONS totals;
    for (int32_t k = 0; k < player->game_pitching_lines.count; ++k)
    {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->game_pitching_lines.items[k]);
        // Lines without a win, loss or save add nothing, so they are dropped before the dearer
        // look-up of their game.
        if (!line || (line->w == 0 && line->l == 0 && line->s == 0) ||
            !counts_up_to(line->game_id, league_id, shown))
            continue;
        totals.w += line->w;
        totals.l += line->l;
        totals.s += line->s;
    }
    return totals;
}

// " (W-L, 3.45 ERA)" of the season in the league.
std::string season_record(PLAYER* player, int32_t league_id)
{
    // The call leaves its totals in the player's own pitching_stats, which the next lines read. It
    // must therefore come first, and the text is made before anyone totals the same player
    // differently. These are season totals, not cut off at a shown game as decisions_up_to does.
    player->total_pitching_stats_this_season(league_id, 0, 0, SPLIT_OVERALL, -1);
    const PITCHING_STATS& s = player->pitching_stats;
    return std::string(" (") + long_to_string(s.w) + "-" + long_to_string(s.l) + ", " +
           get_double_string(s.era, 2).c_str() + " ERA)";
}

std::string make_split_record(const TEAM* team, int32_t split)
{
    TEAM_RECORD record;
    team->compute_record_split(&record, GAME_TYPE_REGULAR_SEASON, split, 0);
    return std::string(long_to_string(record.w)) + "-" + long_to_string(record.l);
}

std::string split_record(const TEAM* team, int32_t split)
{
    SCHEDULE_DAY_INDEX& index = schedule_day_index();
    if (!index.held)
        return make_split_record(team, split);
    // The split takes the low byte and the club the bits above it: club 12 with split 2 gives 12 *
    // 256 + 2 = 3074, so home and road records of a club never share an entry.
    const int64_t key = (static_cast<int64_t>(team->team_id) << 8) | static_cast<uint8_t>(split);
    auto at = index.split_records.find(key);
    if (at == index.split_records.end())
        at = index.split_records.emplace(key, make_split_record(team, split)).first;
    return at->second;
}

// A text of the run's pages kept under its key, or made now into *scratch outside a run.
template <typename MAKE>
const std::string& held_text(std::unordered_map<int32_t, std::string> SCHEDULE_DAY_INDEX::*map, int32_t key,
                             std::string* scratch, MAKE make)
{
    SCHEDULE_DAY_INDEX& index = schedule_day_index();
    // Outside a hold the answer is the caller's scratch itself and lasts only until that string is
    // written again. Two answers made with one scratch must not be used side by side, even though
    // it would work during a hold.
    if (!index.held)
        return *scratch = make();
    // The caller names the map through a pointer to member, and the key has to be unique within
    // that map alone. References to its entries survive later insertions, so the answer stays good
    // until the index is replaced.
    std::unordered_map<int32_t, std::string>& kept = index.*map;
    auto at = kept.find(key);
    if (at == kept.end())
        at = kept.emplace(key, make()).first;
    return at->second;
}

const std::string& team_logo_url(const TEAM* team, std::string* scratch)
{
    // Without a team there is no id to keep the text under, so the address for an empty file name
    // is made anew each time.
    if (!team)
        return *scratch = get_report_image_url("").c_str();
    return held_text(&SCHEDULE_DAY_INDEX::logos, team->team_id, scratch,
                     [team] { return std::string(get_report_image_url(team->logo_file.c_str()).c_str()); });
}

const std::string& team_link(const TEAM* team, std::string* scratch)
{
    // Reads the team at once; the caller must have passed over a missing team before.
    return held_text(&SCHEDULE_DAY_INDEX::team_links, team->team_id, scratch,
                     [team] { return std::string(team->get_html_link(true).c_str()); });
}

// "W-L, On Road: W-L" of the away side, "W-L, At Home: W-L" of the home side.
std::string make_side_stats(const TEAM* team, int32_t side)
{
    // The first pair is the team's whole record, the second the regular-season split of the side:
    // a visitor reads "45-40, On Road: 20-22".
    std::string stats = std::string(short_to_string(team->record.w)) + "-" + short_to_string(team->record.l);
    stats.append(translate(side == 0 ? ", On Road: " : ", At Home: "))
        .append(split_record(team, side == 0 ? SPLIT_AWAY : SPLIT_HOME));
    return stats;
}

const std::string& side_stats(const TEAM* team, int32_t side, std::string* scratch)
{
    // Two neighbouring keys for each club: club 12 has 24 as the away side and 25 as the home
    // side, since the two texts differ.
    return held_text(&SCHEDULE_DAY_INDEX::side_stats, team->team_id * 2 + side, scratch,
                     [team, side] { return make_side_stats(team, side); });
}

const std::string& game_time_text(int16_t time, std::string* scratch)
{
    return held_text(&SCHEDULE_DAY_INDEX::times, time, scratch,
                     [time] { return std::string(get_time_string(time, false).c_str()); });
}

// --- one played game ---

void append_pitcher_note(std::string& notes, const char* mark, int32_t id, const SCHEDULED_GAME* game,
                         const LEAGUE* league, bool saves)
{
    // An id of 0 or one that finds no player writes nothing, mark included, so a game without a
    // save simply has no "S" part.
    PLAYER* pitcher = id != 0 ? db->get_player(id) : nullptr;
    if (!pitcher)
        return;
    notes.append(translate(mark)).append(": ").append(pitcher->get_html_link_string().c_str());
    if (league->stats_detail > 0)
    {
        // Summed up to the shown game, so the page of an old date keeps the record the pitcher had
        // then, such as "(9-4)", or "(21)" for saves.
        const DECISIONS d = decisions_up_to(pitcher, league->league_id, *game);
        if (saves)
            notes.append(" (").append(long_to_string(d.s)).append(")");
        else
            notes.append(" (")
                .append(long_to_string(d.w))
                .append("-")
                .append(long_to_string(d.l))
                .append(")");
    }
    // The space parts W from L and L from S. The save comes last and a line break follows it, so
    // it needs none.
    if (!saves)
        notes.append(" ");
}

// Builds two rows, the pitchers and then the home runs, such as "HR - AAA: player 2 (14), player
// (3)  BBB: player (7)". The away side's list stands first whatever order the entries come in,
// because each side is gathered in its own string.
std::string get_played_game_notes(const SCHEDULED_GAME* game, const LEAGUE* league)
{
    std::string notes;
    append_pitcher_note(notes, "W", game->winning_pitcher, game, league, false);
    append_pitcher_note(notes, "L", game->losing_pitcher, game, league, false);
    append_pitcher_note(notes, "S", game->save_pitcher, game, league, true);
    notes.append("<br>").append(translate("HR")).append(" - ");
    std::string lists[2];
    if (league->stats_detail > 0)
        if (const std::vector<HOME_RUN_ENTRY>* entries = get_home_runs_of_game(game->game_id))
            for (const HOME_RUN_ENTRY& entry : *entries)
            {
                // Whatever is not the away team's line is put down to the home side, so each entry
                // lands in exactly one list.
                const int32_t side = entry.line->team_id == game->away_team ? 0 : 1;
                std::string& list = lists[side];
                // The club's short name opens its list once, at its first home run; after that a
                // comma parts the players.
                if (list.empty())
                {
                    const TEAM* team = db->get_team(side == 0 ? game->away_team : game->home_team);
                    list.append(team ? get_html_escaped_string(team->abbr).c_str() : "").append(": ");
                }
                else
                    list.append(", ");
                list.append(entry.player->get_html_link_string().c_str()).append(" ");
                // The number before the brackets is this game's and appears from two upward; the
                // one in brackets is the total up to this game. "2 (14)" reads as two today,
                // fourteen so far.
                if (entry.line->hr > 1)
                    list.append(long_to_string(entry.line->hr)).append(" ");
                list.append("(")
                    .append(long_to_string(home_runs_up_to(entry.player, league->league_id, *game)))
                    .append(")");
            }
    // Reached also when the league's stats_detail is 0, since the lists are then never filled:
    // "None" does not prove that nobody homered.
    if (lists[0].empty() && lists[1].empty())
        notes.append(translate("None"));
    else
    {
        notes.append(lists[0]);
        if (!lists[0].empty())
            notes.append("  ");
        notes.append(lists[1]);
    }
    return notes;
}

// The runs of inning k of the side as the line score shows them.
std::string inning_text(const SCHEDULED_GAME* game, int32_t side, int32_t k)
{
    const int32_t n = game->innings;
    const uint8_t* line = side == 0 ? game->line_score0 : game->line_score1;
    // Guards both reads of line[k] below and so must stay in front of them. Innings the score has
    // no room for show a dash; k counts from 1, the innings' own numbers.
    if (k >= SCHEDULED_GAME_LINE_SCORE_SIZE)
        return "-";
    // A home side that leads after the top of the last inning does not bat again: at 5-3 after
    // nine with a 0 in the ninth it shows X. A winning run in the last inning makes the entry more
    // than 0 and shows as a number.
    if (side == 1 && k == n && line[k] == 0 && game->runs1 > game->runs0)
        return "X";
    return long_to_string(line[k]);
}

// The place names of the shown innings' columns.
struct INNING_NAME
{
    const char* css;
    const char* runs;
    const char* title;
};
// The names belong to columns, not innings: in a game of 15 innings the column INNING_1 carries
// the third.
constexpr INNING_NAME INNING_NAMES[SHOWN_INNINGS] = {
    {"INNING_C_1", "INNING_1", "INNING_T_1"},    {"INNING_C_2", "INNING_2", "INNING_T_2"},
    {"INNING_C_3", "INNING_3", "INNING_T_3"},    {"INNING_C_4", "INNING_4", "INNING_T_4"},
    {"INNING_C_5", "INNING_5", "INNING_T_5"},    {"INNING_C_6", "INNING_6", "INNING_T_6"},
    {"INNING_C_7", "INNING_7", "INNING_T_7"},    {"INNING_C_8", "INNING_8", "INNING_T_8"},
    {"INNING_C_9", "INNING_9", "INNING_T_9"},    {"INNING_C_10", "INNING_10", "INNING_T_10"},
    {"INNING_C_11", "INNING_11", "INNING_T_11"}, {"INNING_C_12", "INNING_12", "INNING_T_12"},
    {"INNING_C_13", "INNING_13", "INNING_T_13"},
};

void fill_played_game(TEMPLATES_ENGINE* table, TEMPLATES_ENGINE* inning_line, const SCHEDULED_GAME* game,
                      const LEAGUE* league)
{
    table->clear_values();
    const int32_t n = game->innings;
    // Longer games lose their first innings, not their last: 15 innings give 15 - 12 = 3, so the
    // columns show 3 to 15. With 9 innings the first is 1 and columns 10 to 13 stay blank.
    const int32_t first = n > SHOWN_INNINGS ? n - (SHOWN_INNINGS - 1) : 1;
    const int32_t runs[2] = {game->runs0, game->runs1};
    const int32_t hits[2] = {game->hits0, game->hits1};
    const int32_t errors[2] = {game->errors0, game->errors1};
    for (int32_t side = 0; side < 2; ++side)
    {
        const TEAM* team = db->get_team(side == 0 ? game->away_team : game->home_team);
        std::string scratch;
        table->set_escaped_value(SIDES[side].logo, team_logo_url(team, &scratch).c_str());
        if (!inning_line)
            continue;
        // One engine makes both sides' lines in turn; without the clearing, the away side's values
        // could show in the home side's line.
        inning_line->clear_values();
        inning_line->set_value("TEAM_ID", long_to_string(team ? team->team_id : 0));
        inning_line->set_escaped_value("TEAM_ABBR", team ? team->name.c_str() : "");
        for (int32_t c = 1; c <= SHOWN_INNINGS; ++c)
        {
            const int32_t k = first + c - 1;
            inning_line->set_value(INNING_NAMES[c - 1].css, "ic");
            inning_line->set_value(INNING_NAMES[c - 1].runs,
                                   k <= n ? inning_text(game, side, k).c_str() : "&#160;");
        }
        inning_line->set_value("INNING_C_R", "icgb");
        inning_line->set_value("INNING_C_H", "ic");
        inning_line->set_value("INNING_C_E", "ic");
        inning_line->set_value("INNING_R", long_to_string(runs[side]));
        inning_line->set_value("INNING_H", long_to_string(hits[side]));
        inning_line->set_value("INNING_E", long_to_string(errors[side]));
        // The line has to be handed over within this round, because the next side refills the same
        // engine.
        table->set_value(SIDES[side].inning_line, inning_line->get_work_buffer());
    }
    for (int32_t c = 1; c <= SHOWN_INNINGS; ++c)
    {
        // The same shift as in the inning lines, so that each heading stands over its own inning.
        const int32_t k = first + c - 1;
        table->set_value(INNING_NAMES[c - 1].title, k <= n ? long_to_string(k) : "&#160;");
    }
    table->set_value("INNING_T_R", "R");
    table->set_value("INNING_T_H", "H");
    table->set_value("INNING_T_E", "E");
    table->set_value("GAME_NOTES", get_played_game_notes(game, league).c_str());
}

// --- one game not played yet ---

// The team's next probable starter of the day: each look-up moves one place on in the
// rotation, so a team's second game of the day names the next man.
PLAYER* next_probable_starter(TEAM* team, std::map<int32_t, int32_t>& looked_up)
{
    // A team not asked for yet starts at 0, and the counter moves on even when no starter is
    // found. The map must live as long as the whole page or table: a new one for each game would
    // name the same man twice.
    int32_t& ahead = looked_up[team->team_id];
    const int32_t id = team->get_probable_starter(ahead);
    ++ahead;
    return id != 0 ? db->get_player(id) : nullptr;
}

void fill_scheduled_game(TEMPLATES_ENGINE* table, const SCHEDULED_GAME* game, const LEAGUE* league,
                         std::map<int32_t, int32_t>& looked_up)
{
    table->clear_values();
    std::string scratch;
    table->set_escaped_value("GAME_TIME", game_time_text(game->time, &scratch).c_str());
    // Only today's games show their probable starters: on every other day's page the
    // rotation look-ups and the starters' season totals would be made for nothing.
    const CALENDAR_DATE today = db->world->date;
    const CALENDAR_DATE date = game->get_date();
    // Compares day, month and year apart, so the time of day in either date plays no part.
    const bool shows_notes = date.get_day() == today.get_day() && date.get_month() == today.get_month() &&
                             date.get_year() == today.get_year();
    std::string notes;
    for (int32_t side = 0; side < 2; ++side)
    {
        TEAM* team = db->get_team(side == 0 ? game->away_team : game->home_team);
        table->set_escaped_value(SIDES[side].logo, team_logo_url(team, &scratch).c_str());
        if (!team)
            continue;
        // Each text is passed on before the next call, since outside a run both are written into
        // the same scratch string.
        set_text(table, SIDES[side].name, team_link(team, &scratch));
        table->set_escaped_value(SIDES[side].stats, side_stats(team, side, &scratch).c_str());
        if (!shows_notes)
            continue;
        if (side == 1)
            notes.append("<br>");
        notes.append(get_html_escaped_string(team->abbr).c_str()).append(": ");
        if (PLAYER* starter = next_probable_starter(team, looked_up))
            notes.append(starter->get_html_link_string().c_str())
                .append(
                    get_html_escaped_string(KWEL_STRING(season_record(starter, league->league_id).c_str()))
                        .c_str());
    }
    // On other days the placeholder gets no value at all; the clearing at the top has already
    // removed the notes of an earlier game.
    if (shows_notes)
        table->set_value("GAME_NOTES", notes.c_str());
}

// --- the day's games by sub-league ---

struct DAY_GROUPS
{
    // Index 0 and 1 are also the numbers the sub-leagues are asked for by. The games belong to the
    // schedule and are only pointed to.
    std::vector<SCHEDULED_GAME*> games[2];
};

DAY_GROUPS collect_games(int32_t league_id, const CALENDAR_DATE& date, const char* missing_text, bool sorted)
{
    DAY_GROUPS groups;
    PTRARRAY list(32);
    list_games_on_date(&list, league_id, date);
    for (int32_t i = 0; i < list.count; ++i)
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(list.items[i]);
        if (!game)
        {
            error_msgbox(missing_text);
            continue;
        }
        const TEAM* home = db->get_team(game->home_team);
        // The home team alone decides, so a game between the two sub-leagues appears once. A
        // missing home team or a sub_league_id of 0 goes to the first group, any other id to the
        // second.
        groups.games[home && home->sub_league_id != 0 ? 1 : 0].push_back(game);
    }
    // The scoreboard page asks for the order by time; the small tables pass false and keep the
    // schedule's order.
    if (sorted)
        for (std::vector<SCHEDULED_GAME*>& group : groups.games)
            std::stable_sort(group.begin(), group.end(),
                             [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
                             {
                                 const CALENDAR_DATE da = a->get_date();
                                 const CALENDAR_DATE db_ = b->get_date();
                                 // The day comes first, then the time. Games equal in both keep
                                 // the schedule's order thanks to the stable sort, so the same
                                 // page comes out the same each time.
                                 if (da.is_before(db_) || db_.is_before(da))
                                     return da.is_before(db_);
                                 return a->time < b->time;
                             });
    return groups;
}

// The links under a played game: its box score and its game log, each only where the
// file it is made from was kept (the world keeps box scores of the games its setting
// names), so the site never links a page it does not hold.
std::string make_game_links(TEMPLATES_ENGINE* links, int32_t game_id)
{
    const FOLDER* logs = get_open_game_folder(OPEN_GAME_FOLDER_TXT_LEAGUES);
    const std::string id = std::to_string(game_id);
    const bool box = is_box_score_kept(game_id);
    // The test looks for the kept text file, while the link below names the html page of the same
    // id. Without a logs folder the game counts as having no log.
    const bool log = logs != nullptr && does_kept_file_exist(("log_" + id + ".txt").c_str(), *logs);
    if (box && log)
    {
        links->clear_values();
        links->set_value("GAME_ID", long_to_string(game_id));
        return links->get_work_buffer();
    }
    // The template writes both links together, so a game with just one of them gets its link
    // written out here.
    if (box)
        return "<a href=\"../box_scores/game_box_" + id + ".html\">Box Score</a>";
    if (log)
        return "<a href=\"../game_logs/log_" + id + ".html\">Game Log</a>";
    return "";
}

// The places of a line's two games and their links.
constexpr const char* GAME_NAMES[2] = {"GAME_1", "GAME_2"};
constexpr const char* LINKS_NAMES[2] = {"LINKS_1", "LINKS_2"};

// Sets the games two to a line under their sub-league's header. Each game fills the table for its
// state, played or scheduled, and that table's text goes into the line's left or right place.
void append_day_games(std::string& content, const LEAGUE* league, const CALENDAR_DATE& date)
{
    TEMPLATES_ENGINE* header = take("league_scores_page_sub_league_header.tpl");
    TEMPLATES_ENGINE* line = take("league_scores_page_sub_league_line.tpl");
    TEMPLATES_ENGINE* links = take("league_scores_page_sub_league_line_links.tpl");
    TEMPLATES_ENGINE* footer = take("league_scores_page_sub_league_footer.tpl");
    TEMPLATES_ENGINE* played_table = take("league_scores_page_game_table_small.tpl");
    TEMPLATES_ENGINE* inning_line = take("league_scores_page_inning_line1.tpl");
    TEMPLATES_ENGINE* scheduled_table = take("league_scores_page_scheduled_game_table.tpl");
    const DAY_GROUPS groups =
        collect_games(league->league_id, date, "make_league_scores_page - game not found", true);
    // Shared by both groups, so that the count of a team's look-ups runs on through the whole
    // page.
    std::map<int32_t, int32_t> looked_up;
    for (int32_t g = 0; g < 2; ++g)
    {
        const std::vector<SCHEDULED_GAME*>& games = groups.games[g];
        if (games.empty())
            continue;
        const SUB_LEAGUE* sub_league = league->get_sub_league(g);
        // A group whose sub-league cannot be found is reported and left out with all its games;
        // the other group is still written.
        if (!sub_league || g >= league->sub_leagues.count)
        {
            error_msgbox("make_league_scores_page - sub_league not found");
            continue;
        }
        if (header)
        {
            header->clear_values();
            header->set_escaped_value("SUBLEAGUE_TITLE", sub_league->name.c_str());
            append_filled(content, header);
        }
        if (line)
            line->clear_values();
        // The place the next game goes to. Five games make three lines: the second and fourth
        // games complete a line, and the fifth is left for the step after the loop.
        int32_t column = 1;
        for (const SCHEDULED_GAME* game : games)
        {
            TEMPLATES_ENGINE* table = game->played ? played_table : scheduled_table;
            if (table && line)
            {
                if (game->played)
                    fill_played_game(table, inning_line, game, league);
                else
                    fill_scheduled_game(table, game, league, looked_up);
                line->set_value(GAME_NAMES[column - 1], table->get_work_buffer(),
                                table->get_work_buffer_length());
                if (game->played && links)
                    set_text(line, LINKS_NAMES[column - 1], make_game_links(links, game->game_id));
            }
            // The line is emptied as soon as it is written. A scheduled game sets no links, so the
            // links of the played game above it would otherwise show again.
            if (column == 2)
            {
                append_filled(content, line);
                if (line)
                    line->clear_values();
                column = 1;
            }
            else
                column = 2;
        }
        // Here 2 means that one game is waiting in the left place. With an even number of games
        // the column is back at 1 and nothing is left over.
        if (column == 2)
            append_filled(content, line);
        append_cleared(content, footer);
    }
}

// --- the strip and the lists ---

// Fills the three cells of one day of the strip; false when a template is missing.
bool fill_strip_cells(TEMPLATES_ENGINE* const (&cells)[3], const LEAGUE* league, const CALENDAR_DATE& day,
                      bool current, bool linked)
{
    // All three cells or none: the strip's rows are built side by side, and a day missing from
    // just one of them would push that row out of step.
    if (!cells[0] || !cells[1] || !cells[2])
        return false;
    for (TEMPLATES_ENGINE* cell : cells)
        cell->clear_values();
    cells[0]->set_value("DAY_OF_WEEK", get_weekday_string(day, false).c_str());
    cells[1]->set_value("DATE_VALUE", long_to_string(day.get_day()));
    // The values a link is made of are set only for a day that gets one; the page's own day and
    // days outside the linked years show the bare number.
    if (!current && linked)
    {
        cells[1]->set_value("LEAGUE_ID", long_to_string(league->league_id));
        cells[1]->set_value("YEAR", short_to_string(day.get_year()));
        cells[1]->set_value("MONTH", two_digits(day.get_month()).c_str());
        cells[1]->set_value("DAY", two_digits(day.get_day()).c_str());
    }
    cells[2]->set_value("GAMES_VALUE", long_to_string(count_games_of_day(league->league_id, day)));
    return true;
}

void set_strip(TEMPLATES_ENGINE* page, const LEAGUE* league, const CALENDAR_DATE& page_date)
{
    // Days outside the years the site has pages for are shown, not linked.
    int32_t first_year = 0, last_year = -1;
    // When the league has no such years the call leaves 0 and -1 in place, a range that holds no
    // year, so no day of the strip is linked.
    get_daily_scores_years(league->league_id, &first_year, &last_year);
    TEMPLATES_ENGINE* date_outside = take("league_scores_page_date_line_outside.tpl");
    TEMPLATES_ENGINE* weekday = take("league_scores_page_day_of_week_line.tpl");
    TEMPLATES_ENGINE* date_cell = take("league_scores_page_date_line.tpl");
    TEMPLATES_ENGINE* games_cell = take("league_scores_page_games_line.tpl");
    TEMPLATES_ENGINE* weekday_now = take("league_scores_page_day_of_week_line_current.tpl");
    TEMPLATES_ENGINE* date_now = take("league_scores_page_date_line_current.tpl");
    TEMPLATES_ENGINE* games_now = take("league_scores_page_games_line_current.tpl");
    SCHEDULE_DAY_INDEX& index = schedule_day_index();
    std::string weekdays;
    std::string dates;
    std::string counts;
    weekdays.reserve(1024);
    dates.reserve(2048);
    counts.reserve(1024);
    CALENDAR_DATE day = page_date;
    day.subtract_days(STRIP_BEFORE);
    // The day moves on in the loop's head, so a day skipped by continue still counts and the
    // following ones keep their right dates.
    for (int32_t i = 0; i < STRIP_DAYS; ++i, day.add_days(1))
    {
        const bool current = i == STRIP_BEFORE;
        const bool linked = day.get_year() >= first_year && day.get_year() <= last_year;
        TEMPLATES_ENGINE* const cells[3] = {current ? weekday_now : weekday,
                                            current ? date_now : (linked ? date_cell : date_outside),
                                            current ? games_now : games_cell};
        if (!index.held)
        {
            if (!fill_strip_cells(cells, league, day, current, linked))
                continue;
            append_filled(weekdays, cells[0]);
            append_filled(dates, cells[1]);
            append_filled(counts, cells[2]);
            continue;
        }
        // A day looks different on its own page than on its neighbours', so bit 62 marks the
        // current form and keeps the two entries apart. League ids take the bits from 32 up and
        // stay clear of the mark as long as they are below 2^30.
        const int64_t key = day_key(league->league_id, day.get_year(), day.get_month(), day.get_day()) |
                            (current ? static_cast<int64_t>(1) << 62 : 0);
        auto at = index.strip_cells.find(key);
        if (at == index.strip_cells.end())
        {
            if (!fill_strip_cells(cells, league, day, current, linked))
                continue;
            // The entry holds strings of its own, because the engines are cleared again for the
            // next day that is filled.
            at = index.strip_cells
                     .emplace(key, STRIP_CELLS{cells[0]->get_work_buffer(), cells[1]->get_work_buffer(),
                                               cells[2]->get_work_buffer()})
                     .first;
        }
        weekdays.append(at->second.weekday);
        dates.append(at->second.date);
        counts.append(at->second.games);
    }
    set_text(page, "DAY_OF_WEEK_LINE", weekdays);
    set_text(page, "DATE_LINE", dates);
    set_text(page, "GAMES_LINE", counts);
}

std::string make_options_text(int32_t first, int32_t last, int32_t selected, bool month_names)
{
    TEMPLATES_ENGINE* item = take("league_scores_page_option_item.tpl");
    TEMPLATES_ENGINE* current = take("league_scores_page_option_item_current.tpl");
    std::string options;
    // Both ends are included. A selected value outside the range marks no item, and a first above
    // last gives an empty list.
    for (int32_t n = first; n <= last; ++n)
    {
        TEMPLATES_ENGINE* entry = n == selected ? current : item;
        if (!entry)
            continue;
        entry->clear_values();
        entry->set_value("VALUE", long_to_string(n));
        entry->set_value("TEXT", month_names ? get_month_string(static_cast<uint8_t>(n), true).c_str()
                                             : long_to_string(n));
        options.append(entry->get_work_buffer());
    }
    return options;
}

const std::string& make_options(int32_t first, int32_t last, int32_t selected, bool month_names,
                                std::string* scratch)
{
    SCHEDULE_DAY_INDEX& index = schedule_day_index();
    if (!index.held)
        return *scratch = make_options_text(first, last, selected, month_names);
    // The selected item is part of the text and so of the key: the day list has at most 31 forms
    // during a run, however many pages use it.
    auto key = std::make_tuple(first, last, selected, month_names);
    auto at = index.options.find(key);
    if (at == index.options.end())
        at = index.options.emplace(key, make_options_text(first, last, selected, month_names)).first;
    return at->second;
}

// The last year of the list: the later of the league's last scheduled game and the
// world's date.
int32_t get_last_year(const LEAGUE* league)
{
    int32_t last = db->world->date.get_year();
    // A run's pages take the league's last year from the held index instead of a walk
    // of the whole schedule each.
    if (const SCHEDULE_DAY_INDEX* index = held_schedule_index())
    {
        const auto found = index->last_year.find(league->league_id);
        // A league without scheduled games gets the world's year, the same answer the walk below
        // gives when it finds none.
        return found == index->last_year.end() ? last : std::max(last, found->second);
    }
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game && !game->deleted && game->league_id == league->league_id)
            last = std::max<int32_t>(last, game->year);
    }
    return last;
}

void set_lists_and_links(TEMPLATES_ENGINE* page, const LEAGUE* league, const CALENDAR_DATE& date)
{
    const int32_t year = date.get_year();
    std::string scratch;
    // The list has 31 days in every month; it does not follow the month of the page.
    set_text(page, "OPTIONS_DATE", make_options(1, 31, date.get_day(), false, &scratch));
    set_text(page, "OPTIONS_MONTH", make_options(1, 12, date.get_month(), true, &scratch));
    const int32_t last = get_last_year(league);
    // Should the league's season year be past the last year, the list begins at the last year
    // instead and holds that one entry rather than none.
    set_text(page, "OPTIONS_YEAR",
             make_options(std::min<int32_t>(league->season_year, last), last, year, false, &scratch));
    const std::string stem =
        std::string("'../leagues/league_") + long_to_string(league->league_id) + "_scores_";
    const std::string yyyy = long_to_string(year);
    const std::string mm = two_digits(date.get_month());
    const std::string dd = two_digits(date.get_day());
    // TOKEN keeps the place of the value picked from the list, and the single quotes are part of
    // the value. For 7 April 2024 the three end in 2024_04_TOKEN, 2024_TOKEN_07 and TOKEN_04_07
    // before the extension. They have to follow the suffix make_league_scores_page builds,
    // two-digit month and day included, or the lists lead to names no page has.
    page->set_value("DAYURL", (stem + yyyy + "_" + mm + "_TOKEN.html'").c_str());
    page->set_value("MONTHURL", (stem + yyyy + "_TOKEN_" + dd + ".html'").c_str());
    page->set_value("YEARURL", (stem + "TOKEN_" + mm + "_" + dd + ".html'").c_str());
}

// --- the games tables ---

void append_games_table(int32_t league_id, KWEL_STRING& out, bool today)
{
    // The caller's text is replaced, not added to, and stays empty when the league, the world or
    // the day's games are missing: not even the table's header is written then.
    out.assign("");
    const LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!league || !db->world)
        return;
    CALENDAR_DATE date = db->world->date;
    if (!today)
        date.subtract_days(1);
    const char* stem = today ? "league_todays_games_" : "league_yesterdays_games_";
    const std::string missing =
        std::string(today ? "get_todays_games_table" : "get_yesterdays_games_table") + " - game not found";
    const DAY_GROUPS groups = collect_games(league_id, date, missing.c_str(), false);
    if (groups.games[0].empty() && groups.games[1].empty())
        return;
    auto named = [&](const char* part) { return take((std::string(stem) + part + ".tpl").c_str()); };
    TEMPLATES_ENGINE* header = named("table_header");
    TEMPLATES_ENGINE* sub_header = named("sub_league_header");
    TEMPLATES_ENGINE* line = named("sub_league_line");
    TEMPLATES_ENGINE* sub_footer = named("sub_league_footer");
    TEMPLATES_ENGINE* footer = named("table_footer");
    if (header)
    {
        header->clear_values();
        header->set_escaped_value("TITLE", translate(today ? "Today's Games" : "Yesterday's Games"));
        append_report_filled(out, header);
    }
    std::map<int32_t, int32_t> looked_up;
    for (int32_t g = 0; g < 2; ++g)
    {
        if (groups.games[g].empty())
            continue;
        // The number is checked before the league is asked, so a league with a single sub-league
        // is not asked for a second.
        const SUB_LEAGUE* sub_league = g < league->sub_leagues.count ? league->get_sub_league(g) : nullptr;
        if (!sub_league)
        {
            error_msgbox("make_league_scores_page - sub_league not found");
            continue;
        }
        if (sub_header)
        {
            sub_header->clear_values();
            sub_header->set_escaped_value("SUBLEAGUE_TITLE", sub_league->name.c_str());
            append_report_filled(out, sub_header);
        }
        bool first = true;
        for (const SCHEDULED_GAME* game : groups.games[g])
        {
            TEAM* teams[2] = {db->get_team(game->away_team), db->get_team(game->home_team)};
            // A game with an unknown team is left out before the line's mark changes, so the marks
            // of the written lines still alternate.
            if (!line || !teams[0] || !teams[1])
                continue;
            line->clear_values();
            // Alternates between "1" and "2" from line to line and starts at "1" again for each
            // sub-league.
            line->set_value("LINE", first ? "1" : "2");
            first = !first;
            line->set_escaped_value("AWAY_TEAM_URL", teams[0]->get_report_file_name().c_str());
            line->set_escaped_value("HOME_TEAM_URL", teams[1]->get_report_file_name().c_str());
            line->set_escaped_value("TIME", get_time_string(game->time, false).c_str());
            if (today)
                for (int32_t side = 0; side < 2; ++side)
                {
                    const TEAM* team = teams[side];
                    std::string name =
                        std::string(team->name.c_str()) + " (" + short_to_string(team->record.w) + "-" +
                        short_to_string(team->record.l) + (side == 0 ? ", Road: " : ", Home: ") +
                        split_record(team, side == 0 ? SPLIT_AWAY : SPLIT_HOME) + ")";
                    const std::string word = side == 0 ? "AWAY" : "HOME";
                    line->set_escaped_value((word + "_TEAM_NAME").c_str(), name.c_str());
                    // Asked once for each side of each written game, which is what keeps the
                    // rotation count right. Without a starter both of his placeholders stay
                    // without a value.
                    if (PLAYER* starter = next_probable_starter(teams[side], looked_up))
                    {
                        std::string text = std::string(get_hand_string(starter->throws, false).c_str()) +
                                           "HP " + starter->get_short_name(false).c_str() +
                                           season_record(starter, league_id);
                        line->set_escaped_value((word + "_TEAM_STARTING_PITCHER_NAME").c_str(), text.c_str());
                        line->set_escaped_value((word + "_TEAM_STARTING_PITCHER_URL").c_str(),
                                                starter->get_html_file_name());
                    }
                }
            else
            {
                line->set_escaped_value("AWAY_TEAM_NAME", teams[0]->name.c_str());
                line->set_escaped_value("HOME_TEAM_NAME", teams[1]->name.c_str());
                // An id of 0 or an unknown player leaves that pitcher's name and address without a
                // value; the other one is still written.
                const int32_t ids[2] = {game->winning_pitcher, game->losing_pitcher};
                const char* words[2] = {"WINNING", "LOSING"};
                for (int32_t k = 0; k < 2; ++k)
                    if (PLAYER* pitcher = ids[k] != 0 ? db->get_player(ids[k]) : nullptr)
                    {
                        const std::string word = words[k];
                        // The record is the season's as it stands now, so it takes in whatever the
                        // pitcher has done since yesterday's game.
                        std::string text = std::string(pitcher->get_short_name(false).c_str()) +
                                           season_record(pitcher, league_id);
                        line->set_escaped_value((word + "_PITCHER_NAME").c_str(), text.c_str());
                        line->set_escaped_value((word + "_PITCHER_URL").c_str(),
                                                pitcher->get_html_file_name());
                    }
                // The away side's runs come first, as in the order of the teams: a home win by two
                // reads "3-5".
                const std::string result =
                    std::string(long_to_string(game->runs0)) + "-" + long_to_string(game->runs1);
                line->set_value("RESULT", result.c_str());
            }
            append_report_filled(out, line);
        }
        append_report_cleared(out, sub_footer);
    }
    append_report_cleared(out, footer);
}
} // namespace league_scores_page_impl

// On false both results are left untouched; set_strip relies on this and presets them with a range
// that holds no year.
bool get_daily_scores_years(int32_t league_id, int32_t* first_year, int32_t* last_year)
{
    const LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (league == nullptr || league->season_year <= 0 || db->world == nullptr)
        return false;
    using namespace league_scores_page_impl;
    // 0 stands for no scheduled game found, which ends in false below, also when the world's date
    // lies within the season.
    int32_t last = 0;
    if (const SCHEDULE_DAY_INDEX* index = held_schedule_index())
    {
        const auto found = index->last_year.find(league_id);
        last = found == index->last_year.end() ? 0 : found->second;
    }
    else
    {
        const PTRARRAY& games = db->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
                game != nullptr && !game->deleted && game->league_id == league_id && game->year > last)
                last = game->year;
    }
    if (last == 0)
        return false;
    // The run writes the days through the world's year too (see the report run).
    *first_year = league->season_year;
    *last_year = std::max<int32_t>(last, db->world->date.get_year());
    return true;
}

void reset_scores_home_run_index()
{
    // Puts back the whole index, its hold included: after a reset within a run the played games
    // are counted on each look-up until the next hold.
    league_scores_page_impl::home_run_index() = league_scores_page_impl::HOME_RUN_INDEX{};
}

void hold_scores_schedule_index(bool hold)
{
    // The home runs collected so far are kept and merely have to prove current again, at the cost
    // of one count of the games.
    league_scores_page_impl::home_run_index().held = hold;
    league_scores_page_impl::home_run_index().current_in_hold = false;
    // Replaced at the start and at the end of a hold alike, so no text or game pointer passes from
    // one run to the next. The fresh index comes with held off, so the flag has to be set after
    // it.
    league_scores_page_impl::schedule_day_index() = league_scores_page_impl::SCHEDULE_DAY_INDEX{};
    league_scores_page_impl::schedule_day_index().held = hold;
}

KWEL_STRING make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day)
{
    using namespace league_scores_page_impl;
    std::string suffix = "_scores";
    // With any of the three at 0 the file name carries no date, and the range check below then
    // settles on the world's date.
    if (year != 0 && month != 0 && day != 0)
    {
        suffix.append("_").append(long_to_string(year));
        suffix.append("_").append(two_digits(month));
        suffix.append("_").append(two_digits(day));
    }
    KWEL_STRING file_name = make_league_page_file_name(league_id, suffix.c_str());
    report_file_needs_update();
    LEAGUE* league = db && db->world ? db->get_league(league_id) : nullptr;
    LEAGUE_PAGE page = open_league_page(league, "league_scores_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        CALENDAR_DATE date;
        // Checked before the casts to the narrow types: a day of 300 would otherwise turn into 44
        // in eight bits, and a large year would lose its upper bits.
        const bool in_range =
            year >= 1 && month >= 1 && day >= 1 && year <= 32767 && month <= 12 && day <= 31;
        if (in_range)
            date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month),
                                   static_cast<int16_t>(year), 0, 0, 0);
        // The date is read back after it was set, so one the calendar does not keep as given falls
        // back to the world's date. The file name keeps the numbers that were asked for.
        if (!in_range || date.get_day() != day || date.get_month() != month || date.get_year() != year)
        {
            date = db->world->date;
            // Sets the time to zero as the other branch does, so both ways lead to a date at the
            // start of its day.
            date.set_date_and_time(date.get_day(), date.get_month(), date.get_year(), 0, 0, 0);
        }
        const KWEL_STRING long_date = get_date_string(date, DATE_FORM_LONG);
        const std::string title = std::string("Scoreboard: ") + long_date.c_str();
        set_league_page_titles(page, league, title.c_str(), title.c_str());
        set_strip(page.page, league, date);
        set_lists_and_links(page.page, league, date);
        page.page->set_escaped_value("CURRENT_DATE", long_date.c_str());
        std::string content;
        content.reserve(REPORT_CONTENT_RESERVE);
        append_day_games(content, league, date);
        // Must come before finish_league_page, which writes the page out and closes the file.
        set_text(page.page, "CONTENT", content);
        finish_league_page(page, league_id);
    }
    // Stands outside the block so that it runs also when the page could not be opened, as for an
    // unknown league.
    finish_report_maker();
    return file_name;
}

void get_yesterdays_games_table(int32_t league_id, KWEL_STRING& out)
{
    league_scores_page_impl::append_games_table(league_id, out, false);
}

void get_todays_games_table(int32_t league_id, KWEL_STRING& out)
{
    league_scores_page_impl::append_games_table(league_id, out, true);
}
