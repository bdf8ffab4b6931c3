/*
 * Counts a league's scheduled games per team and writes them as one HTML page. evaluate_schedule
 * gathers the league's teams, walks the games schedule_index lists for them and fills three
 * parallel stores, evaluations, games and opponent_of, joined by a team's position. Sorting comes
 * after counting, because opponent_of holds positions in the unsorted opponent lists. When marks
 * are held, make_page_print condenses the results, and an unchanged page ends the work before its
 * file is opened. Otherwise the page goes out piece by piece, and the success of those writes is
 * remembered together with the print.
 */
#include "reports/league/schedule_evaluation_page.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/schedule_evaluation.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace schedule_evaluation_page_impl
{
constexpr int16_t GAME_TYPE_REGULAR = 0;
constexpr int32_t GAME_TYPES = 5; // regular, exhibition, spring, playoff, all-star

// Games of a team by type and side: [type][0 away, 1 home].
struct GAME_COUNTS
{
    // The first index is the game's game_type, so the range 0 to 4 has to be checked before
    // counting. A spring game at home raises by_type[2][1].
    int32_t by_type[GAME_TYPES][2] = {};
};

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// The names the page shows for a sub-league and a division of the league; null for one
// the league does not hold.
const char* find_sub_league_name(const LEAGUE& league, int32_t index)
{
    // An index outside the list and an empty slot both give null without a report, which lets
    // make_page_print test for names quietly.
    if (index < 0 || index >= league.sub_leagues.count || !league.sub_leagues.items[index])
        return nullptr;
    return static_cast<const SUB_LEAGUE*>(league.sub_leagues.items[index])->name.c_str();
}

const char* find_division_name(const LEAGUE& league, int32_t sub_league, int32_t division)
{
    // An index out of range and an empty slot both leave sub null, so the one test below covers
    // the two cases.
    const auto* sub = sub_league >= 0 && sub_league < league.sub_leagues.count
                          ? static_cast<const SUB_LEAGUE*>(league.sub_leagues.items[sub_league])
                          : nullptr;
    if (!sub || division < 0 || division >= sub->divisions.count || !sub->divisions.items[division])
        return nullptr;
    return static_cast<const DIVISION*>(sub->divisions.items[division])->name.c_str();
}

// The reporting form of the lookup: a missing name is reported with the caller's message and
// becomes an empty text, so the title or row around it is still written.
const char* sub_league_name(const LEAGUE& league, int32_t index, const char* missing)
{
    const char* name = find_sub_league_name(league, index);
    if (!name)
    {
        report_page_error(missing);
        return "";
    }
    return name;
}

// Works like sub_league_name. The lookup goes through the sub-league, so a missing sub-league is
// reported here as well, with the division's message.
const char* division_name(const LEAGUE& league, int32_t sub_league, int32_t division, const char* missing)
{
    const char* name = find_division_name(league, sub_league, division);
    if (!name)
    {
        report_page_error(missing);
        return "";
    }
    return name;
}

// The places of the world's scheduled games that are not deleted, by each of their two
// teams, and of the empty entries: from one walk of the schedule per run, so each
// league's page reads its own teams' games only.
struct SCHEDULE_INDEX
{
    // Team id to positions in the world's schedule, ascending because the walk goes forward. A
    // game between two teams stands in both lists, so whoever merges lists has to remove the
    // duplicates.
    std::unordered_map<int32_t, std::vector<int32_t>> of_team;
    // Positions of null entries. They belong to no team, so evaluate_schedule adds them to the
    // games of whichever league it is working on and reports them there.
    std::vector<int32_t> missing;
};

const SCHEDULE_INDEX& schedule_index()
{
    // The key is the constant 0 because the index covers the whole world and is the same for all
    // leagues.
    static REPORT_RUN_KEPT<int32_t, SCHEDULE_INDEX> kept;
    return kept.get(0,
                    [](int32_t, SCHEDULE_INDEX* out)
                    {
                        // Both containers are emptied first, so a refill cannot add to positions
                        // from an earlier fill.
                        out->of_team.clear();
                        out->missing.clear();
                        const PTRARRAY& schedule = db->world->scheduled_games;
                        for (int32_t i = 0; i < schedule.count; ++i)
                        {
                            const auto* game = static_cast<const SCHEDULED_GAME*>(schedule.items[i]);
                            if (!game)
                                out->missing.push_back(i);
                            else if (!game->deleted)
                            {
                                out->of_team[game->away_team].push_back(i);
                                // A game that names one team on both sides is entered once, not
                                // twice, in that team's list.
                                if (game->home_team != game->away_team)
                                    out->of_team[game->home_team].push_back(i);
                            }
                        }
                    });
}

// The templates whose content goes into the page's print. A template the page uses has to be
// listed here, or a change to it would leave the print the same and the old page standing.
constexpr const char* PAGE_TEMPLATES[] = {
    "league_schedule_evaluation_page_header.tpl",
    "league_schedule_evaluation_games_team_header.tpl",
    "league_schedule_evaluation_games_team_line.tpl",
    "league_schedule_evaluation_games_team_footer.tpl",
    "league_schedule_evaluation_data.tpl",
    "league_schedule_evaluation_data_header.tpl",
    "league_schedule_evaluation_data_line.tpl",
    "league_schedule_evaluation_data_total.tpl",
    "league_schedule_evaluation_data_footer.tpl",
    "league_schedule_evaluation_page_footer.tpl",
    "head_bits.tpl",
};

// Everything the page shows but the world's date in its title bar: the league's frame,
// then what the counting found, as the page writes it. False when the page would report
// a missing sub-league, division or team: such a page is always made, so the report is
// not lost with it.
bool make_page_print(const LEAGUE& league, const std::vector<SCHEDULE_TEAM_EVALUATION>& evaluations,
                     const std::vector<GAME_COUNTS>& games, const std::vector<size_t>& order, uint64_t out[2])
{
    // One shared object for all calls, cleared at the start; the function must therefore not be
    // entered again while it is running.
    static PAGE_PRINT print;
    print.clear();
    print.add(int64_t{league.league_id});
    print.add(static_cast<int64_t>(
        get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))));
    print.add(league.name.c_str());
    print.add(league.logo_file.c_str());
    add_page_frame_to_print(print, league.league_id);
    // The number of teams goes in ahead of their values, and likewise the number of opponents
    // below, so that lists of different lengths cannot run into each other and look alike.
    print.add(static_cast<int64_t>(evaluations.size()));
    for (size_t i = 0; i < evaluations.size(); ++i)
    {
        const SCHEDULE_TEAM_EVALUATION& e = evaluations[i];
        print.add(int64_t{e.team_id});
        print.add(int64_t{e.sub_league_index});
        print.add(e.team->get_name(false).c_str());
        // Two counts share one 64-bit value, away in the upper half and home in the lower: 3 away
        // and 4 home give 3 * 4294967296 + 4 = 12884901892. Swapping the sides thus changes the
        // print.
        for (int32_t t = 0; t < GAME_TYPES; ++t)
            print.add(int64_t{games[i].by_type[t][0]} << 32 | int64_t{games[i].by_type[t][1]});
    }
    // The second pass follows the display order of the weekday tables, so a change in that order
    // alone also changes the print.
    for (const size_t i : order)
    {
        const SCHEDULE_TEAM_EVALUATION& e = evaluations[i];
        const char* sub = find_sub_league_name(league, e.sub_league_index);
        const char* division = find_division_name(league, e.sub_league_index, e.division_index);
        // Leaves before print.finish, so out is not filled. The caller then keeps its path empty
        // and neither compares nor remembers this print.
        if (!sub || !division)
            return false;
        print.add(int64_t{e.team_id});
        print.add(sub);
        print.add(division);
        print.add(static_cast<int64_t>(e.opponents.size()));
        for (const SCHEDULE_OPPONENT_COUNTS& o : e.opponents)
        {
            const TEAM* other = db->get_team(o.team_id);
            const char* other_sub = find_sub_league_name(league, o.sub_league_index);
            const char* other_division = find_division_name(league, o.sub_league_index, o.division_index);
            if (!other || !other_sub || !other_division)
                return false;
            print.add(other_sub);
            print.add(other_division);
            print.add(other->get_name(false).c_str());
            for (int32_t k = 1; k <= 7; ++k)
                print.add(int64_t{o.away[k]} << 32 | int64_t{o.home[k]});
        }
    }
    print.finish(out);
    return true;
}

// Fills the seven weekday columns and the three sums of one table row, for an opponent's line as
// well as for a team's total line. The arrays are indexed 1 to 7 and slot 0 is not read. With
// away[3] = 2 and home[3] = 1, Away3 is 2, Home3 is 1 and Total3 is 3.
void set_weekdays(TEMPLATES_ENGINE* t, const int32_t away[8], const int32_t home[8])
{
    int32_t away_total = 0, home_total = 0;
    for (int32_t k = 1; k <= 7; ++k)
    {
        const std::string n = std::to_string(k);
        t->set_value(("Away" + n).c_str(), long_to_string(away[k]));
        t->set_value(("Home" + n).c_str(), long_to_string(home[k]));
        t->set_value(("Total" + n).c_str(), long_to_string(away[k] + home[k]));
        away_total += away[k];
        home_total += home[k];
    }
    t->set_value("AwayTotal", long_to_string(away_total));
    t->set_value("HomeTotal", long_to_string(home_total));
    t->set_value("Total", long_to_string(away_total + home_total));
}
} // namespace schedule_evaluation_page_impl

KWEL_STRING evaluate_schedule(int32_t league_id)
{
    using namespace schedule_evaluation_page_impl;
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!league || !db->world)
    {
        if (db)
            report_page_error("evaluate_schedule - could not load league!");
        return KWEL_STRING("");
    }
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_schedule_evaluation");

    // Counting: one pass over the league's games for every team of the league at once.
    PTRARRAY list(64);
    league->get_teams(&list);
    std::vector<SCHEDULE_TEAM_EVALUATION> evaluations;
    std::unordered_map<int32_t, size_t> index_of;
    for (int32_t i = 0; i < list.count; ++i)
    {
        auto* team = static_cast<TEAM*>(list.items[i]);
        // Empty slots and repeated teams are passed over, so a team has exactly one position in
        // evaluations.
        if (!team || index_of.count(team->team_id))
            continue;
        SCHEDULE_TEAM_EVALUATION e;
        e.sub_league_index = team->sub_league_id;
        // A negative answer is raised to 0, so a team for which no division is found is placed in
        // division 0 of its sub-league.
        e.division_index = std::max(0, league->get_division_of_team(team->team_id, team->sub_league_id));
        e.team_id = team->team_id;
        e.team = team;
        // The size is read before the push, so it is the position the new entry is about to take.
        index_of[team->team_id] = evaluations.size();
        evaluations.push_back(std::move(e));
    }
    // Parallel to evaluations, which does not grow or change its order from here on; games[i] and
    // opponent_of[i] belong to evaluations[i].
    std::vector<GAME_COUNTS> games(evaluations.size());
    // For each team, the opponent's id to its position in that team's opponents list. The
    // positions hold while entries are only appended, that is, until the lists are sorted after
    // the counting.
    std::vector<std::unordered_map<int32_t, size_t>> opponent_of(evaluations.size());
    const PTRARRAY& schedule = db->world->scheduled_games;
    const SCHEDULE_INDEX& index = schedule_index();
    // Starts as a copy of the empty entries' positions, so that the loop below meets and reports
    // them.
    std::vector<int32_t> positions = index.missing;
    for (const auto& [team_id, at] : index_of)
    {
        (void)at;
        if (const auto found = index.of_team.find(team_id); found != index.of_team.end())
            positions.insert(positions.end(), found->second.begin(), found->second.end());
    }
    // The league's games in stored order, a game between two of its teams once.
    std::sort(positions.begin(), positions.end());
    // unique removes neighbours only, which is why the sort comes first. Lists {2, 7} and {7, 9}
    // of two league teams merge to {2, 7, 9}, and game 7 is counted once for each side instead of
    // twice.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int32_t i : positions)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(schedule.items[i]);
        if (!game)
        {
            report_page_error("evaluate_schedule - could not load scheduled_game!");
            continue;
        }
        // The index was filled earlier in the run, so the flag is read again at the time of
        // counting.
        if (game->deleted)
            continue;
        const auto away = index_of.find(game->away_team);
        const auto home = index_of.find(game->home_team);
        // One side in the league is enough. A game against an outside team counts for the league's
        // own team alone.
        if (away == index_of.end() && home == index_of.end())
            continue;
        // The type is used as an array index, so a value outside 0 to 4 is left out of the first
        // table.
        if (game->game_type >= 0 && game->game_type < GAME_TYPES)
        {
            if (away != index_of.end())
                ++games[away->second].by_type[game->game_type][0];
            if (home != index_of.end())
                ++games[home->second].by_type[game->game_type][1];
        }
        // The first table has its count by now; the weekday tables below are about regular games
        // only.
        if (game->game_type != GAME_TYPE_REGULAR)
            continue;
        // A game without a date has no weekday: reported (once per run) and counted in
        // none of the weekday columns.
        const int32_t weekday = game->get_date().get_day_of_week();
        // The range also guards the weekday arrays, which are indexed with this value further
        // down.
        const bool dated = weekday >= 1 && weekday <= 7;
        if (!dated)
            report_page_error("evaluate_schedule - invalid i_day!");
        // Looks at the game once from each side. For team 5 playing at team 8, the first round has
        // self = 5 and opponent 8 on side 0, the second self = 8 and opponent 5 on side 1.
        for (const auto& [side, self, opponent_id] :
             {std::tuple{0, away, game->home_team}, std::tuple{1, home, game->away_team}})
        {
            // A side outside the league has no evaluation to count into, and a negative opponent
            // id gets no line.
            if (self == index_of.end() || opponent_id < 0)
                continue;
            SCHEDULE_TEAM_EVALUATION& e = evaluations[self->second];
            // emplace stores the position the next push_back will fill. If the opponent is already
            // known it changes nothing, and slot gives the earlier position.
            auto [slot, added] = opponent_of[self->second].emplace(opponent_id, e.opponents.size());
            if (added)
            {
                SCHEDULE_OPPONENT_COUNTS counts;
                counts.team_id = opponent_id;
                e.opponents.push_back(counts);
            }
            // Taken after the push_back, which may move the list's elements and would leave an
            // earlier reference dangling.
            SCHEDULE_OPPONENT_COUNTS& counts = e.opponents[slot->second];
            const TEAM* other = db->get_team(opponent_id);
            if (!other)
            {
                // The opponent keeps its entry but gets no counts. make_page_print returns false
                // for such an entry, so the page is written anew rather than left standing.
                report_page_error("evaluate_schedule - could not load other_team!");
                continue;
            }
            // The opponent's place is the same in each of its games: looked up once.
            if (added)
            {
                counts.sub_league_index = other->sub_league_id;
                counts.division_index =
                    std::max(0, league->get_division_of_team(opponent_id, other->sub_league_id));
            }
            // Comes after the entry is made and placed, so an opponent met only in undated games
            // still has a line, filled with zeros.
            if (!dated)
                continue;
            ++counts.games[weekday];
            // The side picks the array and the weekday the slot: an away game on weekday 4 raises
            // away[4], next to games[4] for both sides together.
            ++(side == 0 ? counts.away : counts.home)[weekday];
        }
    }
    // Positions are sorted instead of the evaluations, because games is parallel to them. The
    // first table keeps the order of get_teams, while the weekday tables follow order.
    std::vector<size_t> order(evaluations.size());
    for (size_t i = 0; i < order.size(); ++i)
    {
        order[i] = i;
        // From here on the positions in opponent_of no longer match the lists, so no counting may
        // follow.
        std::sort(evaluations[i].opponents.begin(), evaluations[i].opponents.end(),
                  [](const SCHEDULE_OPPONENT_COUNTS& a, const SCHEDULE_OPPONENT_COUNTS& b)
                  { return compare_schedule_opponents(&a, &b, 1) < 0; });
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return compare_schedule_evaluations(&evaluations[a], &evaluations[b], 1) < 0; });

    // Within a run holding marks, a page whose print is the one its file was last
    // written with is left as it stands.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    // Stays zero when no print is made; it is read only where path shows that it was filled.
    uint64_t page_print[2] = {};
    const int64_t key = get_report_page_key(REPORT_EVALUATE_SCHEDULE, league_id);
    // Also serves as a flag: it is set only when marks are held, the print is complete and the
    // folder was found. The later calls of remember_report_page depend on it being non-empty.
    std::string path;
    FOLDER folder;
    if (set_marks && make_page_print(*league, evaluations, games, order, page_print) &&
        get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        path = folder.get_path(file_name.c_str());
        // Returns the same file name as a fresh page would, since the file already there is the
        // valid one.
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }

    // Writing, piece by piece.
    LEAGUE_PAGE page = open_league_page(league, "league_schedule_evaluation_page_header.tpl", file_name.c_str());
    if (!page.is_open())
    {
        // Remembered with false, as nothing of this print has reached the file.
        if (!path.empty())
            remember_report_page(key, page_print, path, false);
        finish_report_maker();
        return KWEL_STRING("");
    }
    bool complete = true;
    page.page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
    set_league_page_titles(page, league, "Schedule Evaluation", "Schedule Evaluation");
    // The write stands to the left of &&, so it runs even after an earlier piece failed; with the
    // operands swapped, one failure would skip all later pieces. The other writes below keep the
    // same order.
    complete = page.page->write_buffer_to_target_file(page.file) && complete;
    // The order matters: the names are bound to these entries by position below.
    TEMPLATES_ENGINE* parts[] = {fetch("league_schedule_evaluation_games_team_header.tpl"),
                                 fetch("league_schedule_evaluation_games_team_line.tpl"),
                                 fetch("league_schedule_evaluation_games_team_footer.tpl"),
                                 fetch("league_schedule_evaluation_data.tpl"),
                                 fetch("league_schedule_evaluation_data_header.tpl"),
                                 fetch("league_schedule_evaluation_data_line.tpl"),
                                 fetch("league_schedule_evaluation_data_total.tpl"),
                                 fetch("league_schedule_evaluation_data_footer.tpl"),
                                 fetch("league_schedule_evaluation_page_footer.tpl")};
    // The block uses the nine templates without null checks, so it is entered only when all of
    // them were found.
    if (std::all_of(std::begin(parts), std::end(parts), [](TEMPLATES_ENGINE* t) { return t != nullptr; }))
    {
        auto [games_header, games_line, games_footer, data, data_header, data_line, data_total, data_footer,
              footer] = parts;
        games_header->clear_values();
        complete = games_header->write_buffer_to_target_file(page.file) && complete;
        // Starts true, so the first, third and fifth team rows get the class "g". The rows between
        // have none, because clear_values takes away the value of the row before.
        bool shade = true;
        // The table's columns in their display order, which differs from the numbering of the
        // types: the first column, SPRING, reads by_type[2]. TOTAL, with -1, adds up all five
        // types.
        static const struct
        {
            const char* name;
            int32_t type; // -1 every type
        } TYPES[] = {{"SPRING", 2}, {"EXHIBITION", 1}, {"REGULAR", 0}, {"ALLSTAR", 4}, {"PLAYOFFS", 3}, {"TOTAL", -1}};
        for (size_t i = 0; i < evaluations.size(); ++i)
        {
            const SCHEDULE_TEAM_EVALUATION& e = evaluations[i];
            games_line->clear_values();
            games_line->set_value("Team_ID", long_to_string(e.team_id));
            games_line->set_escaped_value("Team_Name", e.team->get_name(false).c_str());
            // The index counts from 0 and the page from 1, so sub-league 0 is shown as 1.
            games_line->set_value("SUB_LEAGUE", long_to_string(e.sub_league_index + 1));
            for (const auto& type : TYPES)
            {
                int32_t a = 0, h = 0;
                for (int32_t t = 0; t < GAME_TYPES; ++t)
                    if (type.type < 0 || type.type == t)
                    {
                        a += games[i].by_type[t][0];
                        h += games[i].by_type[t][1];
                    }
                // The name is the stem of three template values: 81 home and 81 away games under
                // REGULAR set REGULAR_H and REGULAR_A to 81 and REGULAR_T to 162.
                const std::string n = type.name;
                games_line->set_value((n + "_H").c_str(), long_to_string(h));
                games_line->set_value((n + "_A").c_str(), long_to_string(a));
                games_line->set_value((n + "_T").c_str(), long_to_string(a + h));
            }
            if (shade)
                games_line->set_value("CLASS", "g");
            shade = !shade;
            complete = games_line->write_buffer_to_target_file(page.file) && complete;
        }
        games_footer->clear_values();
        complete = games_footer->write_buffer_to_target_file(page.file) && complete;

        // Collects one team's whole table, header, opponent lines, total and footer, before it
        // goes into the surrounding template. clear keeps the string's storage in practice, so the
        // reserved space serves team after team.
        std::string block;
        block.reserve(32768);
        for (const size_t i : order)
        {
            const SCHEDULE_TEAM_EVALUATION& e = evaluations[i];
            block.clear();
            data->clear_values();
            data_header->clear_values();
            // The title reads "team, sub-league, division". It is escaped as a whole, so the plain
            // names are joined first.
            data_header->set_escaped_value(
                "TITLE", (std::string(e.team->get_name(false).c_str()) + ", " +
                          sub_league_name(*league, e.sub_league_index, "evaluate_schedule - could not load sub_league!") +
                          ", " +
                          division_name(*league, e.sub_league_index, e.division_index,
                                        "evaluate_schedule - could not load division!"))
                             .c_str());
            block += data_header->get_work_buffer();
            // Column sums over the opponents, indexed 1 to 7 like the counts, and fresh for each
            // team.
            int32_t away_sum[8] = {}, home_sum[8] = {};
            for (const SCHEDULE_OPPONENT_COUNTS& o : e.opponents)
            {
                data_line->clear_values();
                const TEAM* other = db->get_team(o.team_id);
                // The line is written all the same, with an empty team name and its counts.
                if (!other)
                    report_page_error("evaluate_schedule - could not load other_team!");
                data_line->set_escaped_value(
                    "SubLeague", sub_league_name(*league, o.sub_league_index,
                                                 "evaluate_schedule - could not load other_sub_league!"));
                data_line->set_escaped_value("Division",
                                             division_name(*league, o.sub_league_index, o.division_index,
                                                           "evaluate_schedule - could not load other_division!"));
                data_line->set_escaped_value("Team", other ? other->get_name(false).c_str() : "");
                set_weekdays(data_line, o.away, o.home);
                for (int32_t k = 1; k <= 7; ++k)
                {
                    away_sum[k] += o.away[k];
                    home_sum[k] += o.home[k];
                }
                block += data_line->get_work_buffer();
            }
            data_total->clear_values();
            set_weekdays(data_total, away_sum, home_sum);
            block += data_total->get_work_buffer();
            data_footer->clear_values();
            block += data_footer->get_work_buffer();
            // Set unescaped, because the block is HTML already and its names were escaped when the
            // lines were filled.
            data->set_value("CONTENT", block.c_str());
            complete = data->write_buffer_to_target_file(page.file) && complete;
        }
        footer->clear_values();
        set_page_footer_and_bottom_line(footer);
        complete = footer->write_buffer_to_target_file(page.file) && complete;
    }
    // The page is made of several writes; whether the file holds them all shows in
    // the close, so the page is remembered only once it is closed whole.
    const bool written = page.page->close_target_file(page.file) && complete;
    // written is false as soon as one piece or the close failed, so a partly written file is not
    // remembered as whole.
    if (!path.empty())
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    // Once the file could be opened, its name is returned even if a later write failed; only
    // remember_report_page learns of the failure.
    return file_name;
}
