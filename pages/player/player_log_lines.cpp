/*
 * Turns a player's per-game lines, streaks and records against pitchers into rows of styled text
 * cells that a grid can show. The game logs look up each line's scheduled game through the global
 * db, add the line to a running total for its level and game type, and then print that total
 * beside the game's own figures, so the input order decides every running average, record and ERA.
 * The streak and pitcher tables copy the caller's pointers into a local array, sort that, and
 * leave the caller's list as it was. Captions, widths, header styles and the order in which cells
 * are pushed run in parallel and have to change together.
 */
#include "pages/player/player_log_lines.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/player_streak.h"
#include "model/world/scheduled_game.h"
#include "pages/player/player_page_commands.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace player_log_lines_impl
{
constexpr const char* TITLE = "GRID_TITLE";
constexpr const char* TITLE_RIGHT = "GRID_TITLE_SMALL_RIGHT";
constexpr const char* TITLE_LEFT = "GRID_TITLE_LEFT";
constexpr const char* ENTRY_SMALL = "GRID_ENTRY_SMALL";
constexpr const char* ENTRY_RIGHT = "GRID_ENTRY_SMALL_RIGHT";
constexpr const char* ENTRY_LEFT = "GRID_ENTRY_LEFT";
constexpr const char* ENTRY_BUTTON = "GRID_ENTRY_BUTTON";
constexpr int32_t COMMAND_OPEN_TEAM = -1004;
constexpr int32_t COMMAND_OPEN_PLAYER = -1005;

// Seventeen entries, matched by position with the widths below, the header styles in the builder
// and the cells of each row: three game cells, ten counts, four rates. The count 17 is also
// written out in the column getter and in the header call.
constexpr const char* batting_log_captions[] = {"Date", "Opp", "Result", "AB",  "R",  "H",
                                                "2B",   "3B",  "HR",     "RBI", "BB", "K",
                                                "SB",   "AVG", "OBP",    "SLG", "OPS"};
constexpr int16_t batting_log_widths[] = {-70, -50, -70, 80, 80,  80,  80,  80, 80,
                                          80,  80,  80,  80, 100, 100, 100, 100};
// The same seventeen places for pitchers: three game cells, the innings, ten counts, the game
// score, the decision and the ERA.
constexpr const char* pitching_log_captions[] = {"Date", "Opp", "Result", "IP",  "H",  "R",
                                                 "ER",   "HR",  "BB",     "K",   "GB", "FB",
                                                 "BF",   "PI",  "GSC",    "DEC", "ERA"};
constexpr int16_t pitching_log_widths[] = {-70, -50, -70, 80, 80, 80, 80,  80, 80,
                                           80,  80,  80,  80, 80, 80, -75, 100};
constexpr const char* vs_pitchers_captions[] = {"Opponent", "Current Team", "AB", "H", "HR", "AVG"};
constexpr int16_t vs_pitchers_widths[] = {4, 4, 1, 1, 1, 1};

// The streak tables: title across the grid, then captions and lines in their columns.
const std::vector<int16_t> one_column = {1};
// Four columns for a running streak; the ended table adds a fifth for its end date. The wider
// third column holds the league name.
const std::vector<int16_t> active_columns = {1, 1, 2, 1};
const std::vector<int16_t> ended_columns = {1, 1, 2, 1, 1};
constexpr const char* streak_captions[] = {"Streak Type", "Streak", "League", "Started", "Ended"};

// The words for one kind of streak; the length decides which of the two unit texts is used.
struct STREAK_WORDS
{
    const char* title;
    const char* unit;     // after a length of 2 or more, untranslated
    const char* one_unit; // a length below 2, translated
};
// Indexed directly by a streak's kind, so the order has to follow the STREAK_ constants: the four
// hitting kinds first, then the four pitching kinds.
constexpr STREAK_WORDS streak_words[STREAK_KIND_COUNT] = {
    {"Hitting Streak", " Games", "1 Game"},
    {"Scoring Streak", " Games", "1 Game"},
    {"Home Run Streak", " Games", "1 Game"},
    {"RBI Streak", " Games", "1 Game"},
    {"Saves Streak", " Opportunities", "1 Opportunity"},
    {"Winning Streak", " Decisions", "1 Decision"},
    {"Losing Streak", " Decisions", "1 Decision"},
    {"Undefeated Streak", " Games", "1 Game"},
};

// Both arrays need at least count entries, as neither carries its own length. Captions are
// translated here, so the tables hold the untranslated keys.
STAT_LINE header(const char* const* captions, const char* const* styles, int32_t count)
{
    STAT_LINE line;
    for (int32_t i = 0; i < count; ++i)
        line.cells.push_back({translate(captions[i]), styles[i]});
    return line;
}

// The result is copied into a std::string at once, so the caller holds its own text and not the
// converter's.
std::string count_text(int32_t n)
{
    return long_to_temp_string(n).c_str();
}

// A rate that is infinite or not a number, as a division by zero gives, is printed as zero with
// the same number of decimals.
std::string rate_text(double x, int32_t precision)
{
    return get_double_string(std::isfinite(x) ? x : 0.0, precision).c_str();
}

// The side of the game the line's team played: home when the home team is his.
struct GAME_SIDES
{
    bool home = false;
    int32_t opponent = 0;
    int32_t own_runs = 0;
    int32_t opponent_runs = 0;
    int32_t starter = 0;
};

// Index 0 in the game is the away side and index 1 the home side. A team that is not the home team
// is taken as the away team without a further check: with runs0 = 2 and runs1 = 5, the home team
// gets 5 own runs and 2 against, and any other team id gets 2 and 5.
GAME_SIDES sides_of(const SCHEDULED_GAME& game, int32_t team_id)
{
    GAME_SIDES s;
    s.home = game.home_team == team_id;
    s.opponent = s.home ? game.away_team : game.home_team;
    s.own_runs = s.home ? game.runs1 : game.runs0;
    s.opponent_runs = s.home ? game.runs0 : game.runs1;
    s.starter = s.home ? game.starter1 : game.starter0;
    return s;
}

// Date, "Opp" and "Result": the cells every game log starts with.
void add_game_cells(STAT_LINE* line, const SCHEDULED_GAME& game, const GAME_SIDES& sides,
                    const GAME_LOG_WORDS& words)
{
    line->cells.push_back({get_game_log_date(game.day, game.month, game.year), ENTRY_SMALL});
    std::string opponent = db != nullptr ? db->get_team_abbr(sides.opponent).c_str() : "-";
    // An away game is marked in front of the opponent's abbreviation; the command still carries
    // the plain team id.
    if (!sides.home)
        opponent = std::string(translate("@")) + opponent;
    line->cells.push_back({opponent, ENTRY_BUTTON, COMMAND_OPEN_TEAM, sides.opponent});
    const bool won = sides.own_runs > sides.opponent_runs;
    // Equal runs count as a tie only when the caller supplied a word for it. With the default
    // words a 3-3 game therefore reads "Loss, 3-3", as not_won covers everything that is not a
    // win.
    const bool tie = sides.own_runs == sides.opponent_runs && words.tie != nullptr;
    const std::string result = std::string(translate(won ? "Win" : tie ? words.tie : words.not_won)) + ", " +
                               std::to_string(sides.own_runs) + "-" + std::to_string(sides.opponent_runs);
    // The game id travels as the command's value, from which the page builds the name of the box
    // score file.
    STAT_CELL box{result, ENTRY_BUTTON, PLAYER_COMMAND_BOX_SCORE, game.game_id};
    box.to_page = true;
    line->cells.push_back(box);
}

// The running totals of one log, a table of levels by game types. A line that falls
// outside it gets no row, the same as a line whose game is gone.
template <typename TOTAL> struct RUNNING_TOTALS
{
    // One total for each pair of level and game type, 13 x 5 = 65 in all, kept on the heap because
    // that many full statistics objects would weigh on the stack. make_unique value-initialises
    // the array before the first line is added.
    std::unique_ptr<std::array<TOTAL, GAME_LOG_LEVELS* GAME_LOG_GAME_TYPES>> table =
        std::make_unique<std::array<TOTAL, GAME_LOG_LEVELS * GAME_LOG_GAME_TYPES>>();
    TOTAL* at(int32_t level, int32_t game_type)
    {
        // Both indexes are checked separately: a game type of 5 at level 0 would otherwise land on
        // level 1, type 0, and mix two totals.
        if (level < 0 || level >= GAME_LOG_LEVELS || game_type < 0 || game_type >= GAME_LOG_GAME_TYPES)
            return nullptr;
        // Row by row: level 2 with game type 3 is entry 2 * 5 + 3 = 13.
        return &(*table)[static_cast<size_t>(level * GAME_LOG_GAME_TYPES + game_type)];
    }
};

// A null line, no open database and a game that is not found all end as null, so the log builders
// need only one test before they use the line.
template <typename BASIC> const SCHEDULED_GAME* game_of(const BASIC* line)
{
    return line != nullptr && db != nullptr ? db->get_scheduled_game(line->game_id) : nullptr;
}

std::string date_cell(const CALENDAR_DATE& date, const CALENDAR_DATE& today)
{
    // An unset date becomes an empty cell, which keeps the row's cell count equal to its columns.
    if (!date.is_set())
        return "";
    return date.get_text(2, today, true, nullptr);
}
} // namespace player_log_lines_impl

namespace pll = player_log_lines_impl;

STAT_COLUMNS get_batting_game_log_columns()
{
    return {pll::batting_log_captions, pll::batting_log_widths, 17};
}

STAT_COLUMNS get_pitching_game_log_columns()
{
    return {pll::pitching_log_captions, pll::pitching_log_widths, 17};
}

STAT_COLUMNS get_batting_vs_pitchers_columns()
{
    return {pll::vs_pitchers_captions, pll::vs_pitchers_widths, 6};
}

std::string get_game_log_date(int32_t day, int32_t month, int32_t year)
{
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

// Example: 7 full innings and 1 out, 8 strikeouts, 5 hits, 3 runs of which 2 earned, and 2 walks
// give 42 + 35 + 1 + 8 - 10 - 4 - 6 - 2 = 64. An earned run is counted in both er and r and so
// costs 4 points, an unearned one 2.
int32_t get_game_score(int32_t ip, int32_t ipf, int32_t k, int32_t ha, int32_t er, int32_t r, int32_t bb)
{
    return 42 + 5 * ip + ipf + k - 2 * ha - 2 * er - 2 * r - bb;
}

STAT_LINES build_batting_game_log_lines(const PTRARRAY& lines, const GAME_LOG_WORDS& words)
{
    static const char* const styles[] = {
        pll::TITLE,       pll::TITLE,       pll::TITLE,       pll::TITLE_RIGHT, pll::TITLE_RIGHT,
        pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT,
        pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT,
        pll::TITLE_RIGHT, pll::TITLE_RIGHT};
    STAT_LINES out;
    out.push_back(pll::header(pll::batting_log_captions, styles, 17));
    pll::RUNNING_TOTALS<BATTING_STATS> totals;
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.items[i]);
        const SCHEDULED_GAME* game = pll::game_of(line);
        if (game == nullptr)
            continue;
        // The level comes from the player's line but the game type from the scheduled game, so the
        // game has to be found before the total can be chosen.
        BATTING_STATS* total = totals.at(line->level_id, game->game_type);
        if (total == nullptr)
            continue;
        // Added before the row is built, so the rates in a row include that row's game. A skipped
        // line adds nothing to any total.
        total->add_basic(line);
        STAT_LINE row;
        pll::add_game_cells(&row, *game, pll::sides_of(*game, line->team_id), words);
        // The single game's counts, in the order of the captions from "AB" to "SB".
        for (int32_t n :
             {static_cast<int32_t>(line->ab), static_cast<int32_t>(line->r), static_cast<int32_t>(line->h),
              static_cast<int32_t>(line->d), static_cast<int32_t>(line->t), static_cast<int32_t>(line->hr),
              static_cast<int32_t>(line->rbi), static_cast<int32_t>(line->bb), static_cast<int32_t>(line->k),
              static_cast<int32_t>(line->sb)})
            row.cells.push_back({pll::count_text(n), pll::ENTRY_RIGHT});
        // These four are running figures from the total and not the rates of this game alone.
        for (double rate : {total->avg, total->obp, total->slg, total->ops})
            row.cells.push_back({pll::rate_text(rate, 3), pll::ENTRY_RIGHT});
        out.push_back(std::move(row));
    }
    return out;
}

STAT_LINES build_pitching_game_log_lines(const PTRARRAY& lines, int32_t player_id,
                                         const GAME_LOG_WORDS& words)
{
    static const char* const styles[] = {
        pll::TITLE,       pll::TITLE,       pll::TITLE,       pll::TITLE_RIGHT, pll::TITLE_RIGHT,
        pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT,
        pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT,
        pll::TITLE_RIGHT, pll::TITLE_RIGHT};
    STAT_LINES out;
    out.push_back(pll::header(pll::pitching_log_captions, styles, 17));
    pll::RUNNING_TOTALS<PITCHING_STATS> totals;
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.items[i]);
        const SCHEDULED_GAME* game = pll::game_of(line);
        if (game == nullptr)
            continue;
        PITCHING_STATS* total = totals.at(line->level_id, game->game_type);
        if (total == nullptr)
            continue;
        // Added first, because the decision's record, the saves, the blown saves and the ERA below
        // are all meant to include this game.
        total->add_basic(line);
        const pll::GAME_SIDES sides = pll::sides_of(*game, line->team_id);
        STAT_LINE row;
        pll::add_game_cells(&row, *game, sides, words);
        // The part after the point is a number of outs, not a decimal fraction: six innings and
        // two outs read "6.2".
        row.cells.push_back({std::to_string(line->ip) + "." + std::to_string(line->ipf), pll::ENTRY_RIGHT});
        for (int32_t n :
             {static_cast<int32_t>(line->ha), static_cast<int32_t>(line->r), static_cast<int32_t>(line->er),
              static_cast<int32_t>(line->hra), static_cast<int32_t>(line->bb), static_cast<int32_t>(line->k),
              static_cast<int32_t>(line->gb), static_cast<int32_t>(line->fb), static_cast<int32_t>(line->bf),
              static_cast<int32_t>(line->pi)})
            row.cells.push_back({pll::count_text(n), pll::ENTRY_RIGHT});
        // The test for 0 keeps a call without a player from matching a game whose starter is 0.
        // Games he did not start show "-" in place of a game score.
        const bool started = player_id != 0 && sides.starter == player_id;
        row.cells.push_back({started ? pll::count_text(get_game_score(line->ip, line->ipf, line->k, line->ha,
                                                                      line->er, line->r, line->bb))
                                     : std::string("-"),
                             pll::ENTRY_RIGHT});
        std::string decision;
        bool win_or_loss = false;
        if (game->winning_pitcher == player_id)
        {
            decision = translate("W");
            win_or_loss = true;
        }
        if (game->losing_pitcher == player_id)
        {
            decision = translate("L");
            win_or_loss = true;
        }
        // A save replaces whatever was set above and shows the saves so far, such as "SV (12)". A
        // win or loss gets the record so far, such as "W (5-3)"; without either, the cell holds
        // "-", which the blown save step below tests for.
        if (game->save_pitcher == player_id)
            decision = std::string(translate("SV")) + " (" + std::to_string(total->s) + ")";
        else if (win_or_loss)
            decision += " (" + std::to_string(total->w) + "-" + std::to_string(total->l) + ")";
        else
            decision = "-";
        // A blown save can come with a decision or stand alone: "W (3-1), BS (2)" or just "BS
        // (2)".
        if (line->bs > 0)
            decision = decision == "-" ? "BS (" + std::to_string(total->bs) + ")"
                                       : decision + ", BS (" + std::to_string(total->bs) + ")";
        row.cells.push_back({decision, pll::ENTRY_RIGHT});
        row.cells.push_back({pll::rate_text(total->era, 2), pll::ENTRY_RIGHT});
        out.push_back(std::move(row));
    }
    return out;
}

STAT_LINES build_streak_lines(const PTRARRAY& streaks, bool pitching, const CALENDAR_DATE& today)
{
    // Holds the caller's pointers, not copies of the streaks, and is given room for at least one
    // entry even when the list is empty. Null entries are dropped here because the code below
    // reads each entry without a test.
    PTRARRAY sorted(streaks.count > 0 ? streaks.count : 1);
    for (int32_t i = 0; i < streaks.count; ++i)
        if (streaks.items[i] != nullptr)
            sorted.add(streaks.items[i]);
    sorted.sort(compare_streaks, 1);
    // Each tab covers an unbroken range of kinds, so two bounds are enough to filter by.
    const int32_t first_kind = pitching ? STREAK_SAVES : STREAK_HITTING;
    const int32_t last_kind = pitching ? STREAK_UNDEFEATED : STREAK_RBI;

    STAT_LINES out;
    const auto title = [&](const char* text) {
        out.push_back({{{translate(text), pll::TITLE}}, pll::one_column});
    };
    const auto captions = [&](int32_t count, const std::vector<int16_t>& columns)
    {
        STAT_LINE line{{}, columns};
        for (int32_t c = 0; c < count; ++c)
            line.cells.push_back({translate(pll::streak_captions[c]), pll::TITLE_LEFT});
        out.push_back(std::move(line));
    };
    // Run once for the active and once for the ended streaks over the same sorted array, so both
    // tables share one order.
    const auto lines_of = [&](bool ended, const std::vector<int16_t>& columns)
    {
        for (int32_t i = 0; i < sorted.count; ++i)
        {
            const auto* s = static_cast<const PLAYER_STREAK*>(sorted.items[i]);
            // The range test also keeps the kind a valid index into streak_words just below.
            if ((s->ended != 0) != ended || s->kind < first_kind || s->kind > last_kind)
                continue;
            const pll::STREAK_WORDS& w = pll::streak_words[s->kind];
            STAT_LINE line{{}, columns};
            line.cells.push_back({translate(w.title), pll::ENTRY_LEFT});
            line.cells.push_back(
                {s->length < 2 ? std::string(translate(w.one_unit)) : std::to_string(s->length) + w.unit,
                 pll::ENTRY_LEFT});
            line.cells.push_back(
                {db != nullptr ? db->get_league_name(s->league_id).c_str() : " ", pll::ENTRY_LEFT});
            line.cells.push_back({pll::date_cell(s->start_date, today), pll::ENTRY_LEFT});
            // Only the ended layout has a fifth column, so an active row has to stop at four
            // cells.
            if (ended)
                line.cells.push_back({pll::date_cell(s->end_date, today), pll::ENTRY_LEFT});
            out.push_back(std::move(line));
        }
    };
    title("ACTIVE STREAKS");
    // The pitching table keeps one empty line under its first title.
    if (pitching)
        out.push_back({{{" ", pll::ENTRY_LEFT}}, pll::one_column});
    captions(4, pll::active_columns);
    lines_of(false, pll::active_columns);
    title("ENDED STREAKS");
    captions(5, pll::ended_columns);
    lines_of(true, pll::ended_columns);
    // The streaks belong to the caller's list; the local array lets go of them before it is
    // destroyed.
    sorted.clear();
    return out;
}

STAT_LINES build_batting_vs_pitcher_lines(const PTRARRAY& records, int32_t max_rows)
{
    static const char* const styles[] = {pll::TITLE_LEFT,  pll::TITLE_LEFT,  pll::TITLE_RIGHT,
                                         pll::TITLE_RIGHT, pll::TITLE_RIGHT, pll::TITLE_RIGHT};
    STAT_LINES out;
    out.push_back(pll::header(pll::vs_pitchers_captions, styles, 6));
    PTRARRAY sorted(records.count > 0 ? records.count : 1);
    for (int32_t i = 0; i < records.count; ++i)
        if (records.items[i] != nullptr)
            sorted.add(records.items[i]);
    sorted.sort(compare_batting_vs_pitcher_records, 1);
    int32_t shown = 0, more = 0;
    for (int32_t i = 0; i < sorted.count; ++i)
    {
        const auto* record = static_cast<const INDIVIDUAL_BATTING_STATS*>(sorted.items[i]);
        // A record whose pitcher is no longer in the database gives no row and is not counted as
        // "more" either.
        const PLAYER* pitcher = db != nullptr ? db->get_player(record->opponent_id) : nullptr;
        if (pitcher == nullptr)
            continue;
        // Counting goes on past the limit: with max_rows 25 and 30 pitchers found, 25 rows are
        // followed by "... 5 more". A limit of 0 or below shows them all.
        if (max_rows > 0 && shown >= max_rows)
        {
            ++more;
            continue;
        }
        ++shown;
        STAT_LINE line;
        line.cells.push_back({pitcher->get_full_name(false).c_str(), pll::ENTRY_BUTTON,
                              pll::COMMAND_OPEN_PLAYER, pitcher->id});
        std::string club;
        // Retirement is tested before the team, so a retired pitcher reads "Retired" even if a
        // team id is still set. The db used below cannot be null, since the pitcher was found
        // through it.
        if (pitcher->retired != 0)
            club = translate("Retired");
        else if (pitcher->team_id != 0)
            club = db->get_team_name(pitcher->team_id, true).c_str();
        else
            club = translate("Free Agent");
        if (pitcher->team_id != 0)
            line.cells.push_back({club, pll::ENTRY_BUTTON, pll::COMMAND_OPEN_TEAM, pitcher->team_id});
        else
            line.cells.push_back({club, pll::ENTRY_LEFT});
        for (int32_t n : {static_cast<int32_t>(record->ab), static_cast<int32_t>(record->h),
                          static_cast<int32_t>(record->hr)})
            line.cells.push_back({pll::count_text(n), pll::ENTRY_RIGHT});
        // A record without at-bats, such as one of walks only, gets an empty average. The cast
        // keeps the division from being done in whole numbers: 2 hits in 8 at-bats are 0.25, not
        // 0.
        line.cells.push_back(
            {record->ab > 0 ? pll::rate_text(static_cast<double>(record->h) / record->ab, 3) : std::string(),
             pll::ENTRY_RIGHT});
        out.push_back(std::move(line));
    }
    if (more > 0)
    {
        // A single cell under the first column; the remaining columns of this row get no cells.
        STAT_LINE line;
        line.cells.push_back({"... " + std::to_string(more) + " " + translate("more"), pll::ENTRY_LEFT});
        out.push_back(std::move(line));
    }
    sorted.clear();
    return out;
}
