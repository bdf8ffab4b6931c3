/*
 * Builds the statistics page of one sub-league for one year, appending template blocks to the
 * output file from standings and playoff series through team tables, awards and all-stars to the
 * leaderboards. The entry function checks its arguments, fills a SEASON that hides whether the
 * year is archived or live, and hands it to one writer per section. Team figures travel in the
 * work fields of the TEAM objects, so compute_year_stats must run for the year before a writer
 * sorts or prints them. Template engines are reused from row to row, so each fill starts with
 * clear_values and ends with an append or a copy of the work buffer.
 */
#include "reports/history/history_sub_league_stats.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_catalogue.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/list_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace history_sub_league_stats_impl
{
// Callers test the result for null, so a template that can't be had costs the page that block and
// the remaining sections are still written.
TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Serves the blocks that need no values from this page, such as table starts and ends. Clearing
// first keeps values set during an earlier use of the same engine out of the block.
void append_cleared(const char* name, DATA_FILE* file)
{
    if (TEMPLATES_ENGINE* engine = take(name))
    {
        engine->clear_values();
        append_history_block(engine, file);
    }
}

std::string text_of(int32_t n)
{
    return std::to_string(n);
}

// A team without games would otherwise put infinity or NaN in its runs per game; here it gets 0.
double quotient(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

// A total over the teams shared out per team, rounded; no teams give 0.
std::string per_team(double total, size_t teams)
{
    // The cast makes this a floating division: 7316 runs over 10 teams is 731.6 and rounds to 732,
    // where integer division would cut it to 731.
    return text_of(teams == 0 ? 0 : round_to_long(total / static_cast<double>(teams)));
}

// Joins the two counts as text and adds nothing up: 187 and 2 give "187.2", which is not a decimal
// fraction of an inning.
std::string innings_text(int32_t ip, int32_t ipf)
{
    return text_of(ip) + "." + text_of(ipf);
}

// Where the page reads the season from: the archived record of the year, or the
// league as it stands for a season it has not archived.
struct SEASON
{
    // Set for archived years too: the league id, the award names and the leader lists are taken
    // from here whichever source the rest comes from.
    LEAGUE* league = nullptr;
    // Null means the year has no archived record. The methods below switch on it, and the award
    // and all-star writers may run only when it is set.
    const LEAGUE_HISTORY* record = nullptr;
    // Comes from the record when there is one, so the divisions are those archived with the year.
    // write_standings dereferences it untested, so it must be set before any section is written.
    const SUB_LEAGUE* entry = nullptr;
    // Zero-based; it indexes the sub-league lists as well as the per-sub-league arrays of the
    // record.
    int32_t sub_league = 0;
    int32_t year = 0;

    // Fills the caller's list from whichever source applies, so the writers never have to ask
    // which one it is.
    void division_teams(PTRARRAY* list, int32_t division) const
    {
        if (record != nullptr)
            record->get_division_teams(list, sub_league, division);
        else
            league->get_division_teams(list, sub_league, division);
    }
    // The whole sub-league at once, for the team tables, which take no notice of divisions.
    void sub_league_teams(PTRARRAY* list) const
    {
        if (record != nullptr)
            record->get_sub_league_teams(list, sub_league);
        else
            league->get_sub_league_teams(list, sub_league);
    }
    // Hands back a reference into the record or the league, so it stays valid no longer than that
    // object and its list do.
    const PTRARRAY& fixtures() const { return record != nullptr ? record->playoff_fixtures : league->playoff_fixtures; }
    // Points at the first of an array of names indexed by round number. No length comes with it,
    // so the caller has to check the round before indexing.
    const KWEL_STRING* round_names() const
    {
        return record != nullptr ? record->playoffs.round_names : league->playoffs.round_names;
    }
};

// Drops empty slots, which is why the sorts and loops over the result dereference each team
// without a test. The vector holds plain pointers and owns none of the teams.
std::vector<TEAM*> teams_of(const PTRARRAY& list)
{
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.items[i]))
            teams.push_back(team);
    return teams;
}

// The name is the one the club bore in that year, not its present one. A null team gives an empty
// text, so a series with an unknown club still prints. The result is a std::string copy, free of
// the buffer the text came from.
std::string team_name(const TEAM* team, int32_t year, bool with_nickname)
{
    return team != nullptr ? team->get_name_in_year(year, with_nickname).c_str() : "";
}

// Each division is a small table of its own; two of them share a line.
void write_standings(DATA_FILE* file, const SEASON& s)
{
    append_cleared("history_sl_standings_table_start.tpl", file);
    TEMPLATES_ENGINE* line = take("history_sl_standings_line.tpl");
    TEMPLATES_ENGINE* start = take("history_sl_standings_block_table_start.tpl");
    TEMPLATES_ENGINE* row = take("history_sl_standings_block_line.tpl");
    TEMPLATES_ENGINE* end = take("history_sl_standings_block_table_end.tpl");
    // slot is the next free place in the output line, 1 or 2, and -1 when a new line must be
    // begun. pending says that a begun line has not been written yet. With three divisions the
    // first line takes DIV1 and DIV2, and the second only DIV1.
    int32_t slot = -1;
    bool pending = false;
    PTRARRAY list(10);
    for (int32_t d = 0; line != nullptr && d < s.entry->divisions.count; ++d)
    {
        const auto* division = static_cast<const DIVISION*>(s.entry->divisions.items[d]);
        if (slot < 0)
        {
            // Clearing happens once per line, not once per division; doing it each time round
            // would wipe DIV1 before DIV2 is set.
            line->clear_values();
            pending = true;
            slot = 1;
        }
        // Gathers the division's finished table as text. The start, row and end engines are
        // refilled for the next row or division, so their output has to be copied out before that
        // happens.
        std::string block;
        if (start != nullptr)
        {
            start->clear_values();
            start->set_value("League_ID", text_of(s.league->league_id).c_str());
            start->set_value("Sub_League_ID", text_of(s.sub_league).c_str());
            start->set_value("Division_ID", text_of(d).c_str());
            // An empty division slot still gets its table, with a blank name, so the later
            // divisions keep their places on the page.
            start->set_escaped_value("Division_Name", division != nullptr ? division->name.c_str() : "");
            block += start->get_work_buffer();
        }
        s.division_teams(&list, d);
        std::vector<TEAM*> teams = teams_of(list);
        // Has to come before the sort, which reads games behind from the work record this call
        // fills for the year.
        for (TEAM* team : teams)
            team->compute_year_stats(s.year);
        // Fewest games behind comes first. The sort is stable, so teams level with each other keep
        // the order in which the list gave them.
        std::stable_sort(teams.begin(), teams.end(),
                         [](const TEAM* a, const TEAM* b) { return a->work_record.gb < b->work_record.gb; });
        // Starts afresh for each division, so the first row of every small table is shaded.
        bool shade = true;
        for (const TEAM* team : teams)
        {
            if (row == nullptr)
                break;
            const TEAM_RECORD& r = team->work_record;
            row->clear_values();
            row->set_value("Year", text_of(s.year).c_str());
            row->set_value("Team_ID", text_of(team->team_id).c_str());
            row->set_escaped_value("Team_Name", team_name(team, s.year, true).c_str());
            row->set_value("W", short_to_string(r.w));
            row->set_value("L", short_to_string(r.l));
            row->set_value("WPct", double_to_string_3_no_lead_zero(r.pct));
            // A leader shows a dash. Any team level with the leader has 0 games behind as well and
            // gets the same dash.
            row->set_value("GB", r.gb == 0.0 ? "-" : double_to_string_1_no_lead_zero(r.gb));
            row->set_value("R", long_to_string(team->work_batting_stats.r));
            row->set_value("RA", long_to_string(team->work_pitching_stats.r));
            if (shade)
                row->set_value("CLASS", "g");
            shade = !shade;
            block += row->get_work_buffer();
        }
        if (end != nullptr)
        {
            end->clear_values();
            block += end->get_work_buffer();
        }
        // Stores the complete table under DIV1 or DIV2. After the second one slot reaches 3, the
        // line is written and slot returns to -1.
        line->set_value(("DIV" + text_of(slot)).c_str(), block.c_str());
        if (++slot == 3)
        {
            append_history_block(line, file);
            pending = false;
            slot = -1;
        }
    }
    // An odd number of divisions leaves a half-filled line; without this the last division would
    // be lost.
    if (pending)
        append_history_block(line, file);
    append_cleared("history_sl_standings_table_end.tpl", file);
}

// One line per series; the shade turns with each round, so a round's series read as one.
void write_post_season(DATA_FILE* file, const SEASON& s)
{
    append_cleared("history_sl_post_season_results_table_start.tpl", file);
    TEMPLATES_ENGINE* line = take("history_sl_post_season_results_line.tpl");
    const PTRARRAY& fixtures = s.fixtures();
    const KWEL_STRING* rounds = s.round_names();
    // The first fixture's round normally differs from -1, so the shade flips at once and the
    // opening round is plain. Rounds 0, 0, 1 then come out plain, plain, shaded.
    bool shade = true;
    int32_t last_round = -1;
    for (int32_t i = 0; line != nullptr && i < fixtures.count; ++i)
    {
        const auto* f = static_cast<const PLAYOFF_FIXTURE*>(fixtures.items[i]);
        // An empty slot is passed over before the round is compared, so it can't turn the shade.
        if (f == nullptr)
            continue;
        if (f->round != last_round)
            shade = !shade;
        last_round = f->round;
        const TEAM* team0 = db->get_team(static_cast<int32_t>(f->team_id0));
        const TEAM* team1 = db->get_team(static_cast<int32_t>(f->team_id1));
        std::string text;
        // A winner of 0 marks an undecided series, and the clubs then stand in fixture order.
        if (f->winner == 0)
        {
            // A series still going: both clubs and the games each has won so far.
            text = team_name(team0, s.year, false) + " vs. " + team_name(team1, s.year, false) + ", " +
                   long_to_temp_string(f->result0).c_str() + "-" + long_to_temp_string(f->result1).c_str();
        }
        else
        {
            // Only the first club's id is compared; any other non-zero winner counts as the second
            // club. The winner's name and games are put first: if the second club won 4 games to
            // 2, the line says that club "over" the first, 4-2.
            const bool first_won = f->team_id0 == f->winner;
            const TEAM* winner = first_won ? team0 : team1;
            const TEAM* loser = first_won ? team1 : team0;
            const int32_t won = first_won ? f->result0 : f->result1;
            const int32_t lost = first_won ? f->result1 : f->result0;
            text = team_name(winner, s.year, false) + " over " + team_name(loser, s.year, false) + ", " +
                   long_to_temp_string(won).c_str() + "-" + long_to_temp_string(lost).c_str();
        }
        line->clear_values();
        // Keeps the index below PLAYOFF_ROUNDS; a later round prints without a name, but its
        // result still appears.
        line->set_escaped_value("Text1", f->round < PLAYOFF_ROUNDS ? rounds[f->round].c_str() : "");
        line->set_escaped_value("Text2", text.c_str());
        if (shade)
            line->set_value("CLASS", "g");
        append_history_block(line, file);
    }
    append_cleared("history_sl_post_season_results_table_end.tpl", file);
}

// The columns that identify a row in the batting, pitching and misc tables. Call it after
// clear_values, which would wipe them, and with a team that isn't null.
void set_team(TEMPLATES_ENGINE* line, const TEAM* team, int32_t year)
{
    line->set_value("Year", text_of(year).c_str());
    line->set_value("Team_ID", text_of(team->team_id).c_str());
    line->set_escaped_value("Team_Name", team_name(team, year, true).c_str());
}

// Sorts the caller's vector in place, most runs first, and then prints one row per team and a
// closing block with totals and per-team averages. The work stats must already be computed for the
// year.
void write_team_batting(DATA_FILE* file, const SEASON& s, std::vector<TEAM*>& teams)
{
    append_cleared("history_sl_batting_stats_table_start.tpl", file);
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b)
                     { return a->work_batting_stats.r > b->work_batting_stats.r; });
    TEMPLATES_ENGINE* line = take("history_sl_batting_stats_line.tpl");
    BATTING_STATS sum;
    double avg = 0.0, obp = 0.0, slg = 0.0;
    bool shade = true;
    for (const TEAM* team : teams)
    {
        // Summed below even when the row template is absent, so the totals don't depend on the
        // rows having been printed.
        const BATTING_STATS& b = team->work_batting_stats;
        if (line != nullptr)
        {
            line->clear_values();
            set_team(line, team, s.year);
            line->set_value("RG", double_to_string_1(quotient(b.r, b.g)));
            const std::pair<const char*, int32_t> counts[] = {{"R", b.r},   {"G", b.g},   {"AB", b.ab}, {"H", b.h},
                                                              {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"BB", b.bb},
                                                              {"SO", b.k},  {"SB", b.sb}};
            for (const auto& [name, value] : counts)
                line->set_value(name, long_to_string(value));
            line->set_value("AVG", double_to_string_3_no_lead_zero(b.avg));
            line->set_value("OBP", double_to_string_3_no_lead_zero(b.obp));
            line->set_value("SLG", double_to_string_3_no_lead_zero(b.slg));
            line->set_value("OPS", double_to_string_3_no_lead_zero(b.ops));
            if (shade)
                line->set_value("CLASS", "g");
            shade = !shade;
            append_history_block(line, file);
        }
        // Hit batsmen and sacrifice flies are not printed, but the on-base rate of the totals
        // needs them.
        sum.r += b.r, sum.g += b.g, sum.ab += b.ab, sum.h += b.h, sum.d += b.d, sum.t += b.t, sum.hr += b.hr;
        sum.bb += b.bb, sum.k += b.k, sum.sb += b.sb, sum.hp += b.hp, sum.sf += b.sf;
        // A rate whose denominator is still 0 keeps its value.
        if (sum.ab >= 1)
        {
            // Rates come from the summed counts, so a team with more at-bats weighs more;
            // averaging the teams' own rates would give another figure. Being a running
            // calculation, it leaves the final value after the last team.
            avg = static_cast<double>(sum.h) / sum.ab;
            // The numerator is total bases. Hits already count one base for each, so doubles add
            // one more, triples two and home runs three: 10 hits with 2 doubles, 1 triple and 1
            // home run make 10 + 2 + 2 + 3 = 17.
            slg = static_cast<double>(sum.h + sum.d + 2 * sum.t + 3 * sum.hr) / sum.ab;
        }
        // Walks, hit batsmen and sacrifice flies join the at-bats in the denominator, but
        // sacrifice flies stay out of the numerator.
        if (const int32_t chances = sum.ab + sum.bb + sum.hp + sum.sf; chances >= 1)
            obp = static_cast<double>(sum.h + sum.bb + sum.hp) / chances;
    }
    TEMPLATES_ENGINE* end = take("history_sl_batting_stats_table_end.tpl");
    if (end == nullptr)
        return;
    end->clear_values();
    // Total runs over total games, not a mean of the teams' own figures.
    end->set_value("TotalRG", double_to_string_1(quotient(sum.r, sum.g)));
    const std::pair<const char*, int32_t> totals[] = {{"R", sum.r},   {"G", sum.g},   {"AB", sum.ab}, {"H", sum.h},
                                                      {"2B", sum.d},  {"3B", sum.t},  {"HR", sum.hr}, {"BB", sum.bb},
                                                      {"SO", sum.k},  {"SB", sum.sb}};
    for (const auto& [name, value] : totals)
    {
        // Each count feeds two fields, for instance TotalHR and AvgHR; the average is rounded to a
        // whole number.
        end->set_value((std::string("Total") + name).c_str(), long_to_string(value));
        end->set_value((std::string("Avg") + name).c_str(), per_team(value, teams.size()).c_str());
    }
    end->set_value("TotalAVG", double_to_string_3_no_lead_zero(avg));
    end->set_value("TotalOBP", double_to_string_3_no_lead_zero(obp));
    end->set_value("TotalSLG", double_to_string_3_no_lead_zero(slg));
    end->set_value("TotalOPS", double_to_string_3_no_lead_zero(obp + slg));
    append_history_block(end, file);
}

// Answers the number of rows, whose parity the misc table's shading continues.
size_t write_team_pitching(DATA_FILE* file, const SEASON& s, std::vector<TEAM*>& teams)
{
    append_cleared("history_sl_pitching_stats_table_start.tpl", file);
    // Fewest runs allowed comes first, the reverse of the batting order. This reorders the
    // caller's vector again, which does no harm to batting because that table is already written.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b)
                     { return a->work_pitching_stats.r < b->work_pitching_stats.r; });
    TEMPLATES_ENGINE* line = take("history_sl_pitching_stats_line.tpl");
    PITCHING_STATS sum;
    bool shade = true;
    // One filler for both kinds of row: an empty prefix sets "ERA" in a team's row, and "Total"
    // sets "TotalERA" in the closing block. A column added here therefore reaches both.
    auto fill = [](TEMPLATES_ENGINE* t, const PITCHING_STATS& p, const std::string& prefix)
    {
        t->set_value((prefix + "RG").c_str(), double_to_string_1(quotient(p.r, p.g)));
        const std::pair<const char*, int32_t> counts[] = {{"R", p.r},    {"G", p.g},   {"CG", p.cg}, {"SHO", p.sho},
                                                          {"SV", p.s},   {"H", p.ha},  {"HR", p.hra}, {"BB", p.bb},
                                                          {"SO", p.k}};
        for (const auto& [name, value] : counts)
            t->set_value((prefix + name).c_str(), long_to_string(value));
        t->set_value((prefix + "ERA").c_str(), double_to_string_2(p.era));
        t->set_value((prefix + "IP").c_str(), innings_text(p.ip, p.ipf).c_str());
        t->set_value((prefix + "WHIP").c_str(), double_to_string_2(p.whip));
        t->set_value((prefix + "OAVG").c_str(), double_to_string_3_no_lead_zero(p.avg));
        t->set_value((prefix + "BABIP").c_str(), double_to_string_3_no_lead_zero(p.babip));
    };
    for (const TEAM* team : teams)
    {
        const PITCHING_STATS& p = team->work_pitching_stats;
        if (line != nullptr)
        {
            line->clear_values();
            set_team(line, team, s.year);
            fill(line, p, "");
            if (shade)
                line->set_value("CLASS", "g");
            shade = !shade;
            append_history_block(line, file);
        }
        // The batting table works out its total rates itself; here ERA, WHIP and the other rates
        // of the totals are read from sum just as add leaves them.
        sum.add(&p);
    }
    if (TEMPLATES_ENGINE* end = take("history_sl_pitching_stats_table_end.tpl"))
    {
        end->clear_values();
        fill(end, sum, "Total");
        const size_t n = teams.size();
        // The innings average is taken from the whole innings alone; the part held in ipf is not
        // carried into it.
        const std::pair<const char*, int32_t> averages[] = {{"R", sum.r},   {"G", sum.g},    {"CG", sum.cg},
                                                            {"SHO", sum.sho}, {"SV", sum.s}, {"IP", sum.ip},
                                                            {"H", sum.ha},  {"HR", sum.hra}, {"BB", sum.bb},
                                                            {"SO", sum.k}};
        for (const auto& [name, value] : averages)
            end->set_value((std::string("Avg") + name).c_str(), per_team(value, n).c_str());
        append_history_block(end, file);
    }
    return teams.size();
}

// The money lines of the season: its archived books, the running books for the season
// in progress, none for a year the club kept no books of.
const TEAM_FINANCES* season_books(const TEAM& team, int32_t year, bool current)
{
    // The running books are returned without looking at the year, so the caller must be sure that
    // the season is the one in progress.
    if (current)
        return &team.finances;
    // The first archived entry for the year is used, and empty slots are passed over. The pointer
    // leads into the team's own history, so the caller must not free it.
    for (int32_t i = 0; i < team.team_histories.count; ++i)
        if (const auto* h = static_cast<const TEAM_HISTORY*>(team.team_histories.items[i]); h && h->year == year)
            return &h->finances;
    return nullptr;
}

// Takes the vector by value, so sorting it here leaves the caller's order alone. shade tells
// whether the first row is shaded.
void write_misc(DATA_FILE* file, const SEASON& s, std::vector<TEAM*> teams, bool shade)
{
    append_cleared("history_sl_misc_stats_table_start.tpl", file);
    // Best record first: the table reads as the season's order of finish.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return a->work_record.pct > b->work_record.pct; });
    TEMPLATES_ENGINE* line = take("history_sl_misc_stats_line.tpl");
    // Both tests are needed: once a year is archived its books are read from the histories, and a
    // year that is neither archived nor the present season must not be given today's books.
    const bool current = s.record == nullptr && s.year == s.league->season_year;
    for (const TEAM* team : teams)
    {
        if (line == nullptr)
            break;
        const TEAM_RECORD& r = team->work_record;
        // A winning percentage estimated from runs scored and allowed, times games played, rounded
        // to whole wins. An estimate of .540 over 162 games is 87.48, so 87 expected wins and 75
        // losses; a team with 90 wins shows a difference of 3.
        const int32_t expected_wins = round_to_long(
            get_pythagorean_win_pct(team->work_batting_stats.r, team->work_pitching_stats.r) * r.g);
        int32_t honours[6];
        count_team_year_honours(s.year, team->team_id, &honours[0], &honours[1], &honours[2], &honours[3],
                                &honours[4], &honours[5]);
        line->clear_values();
        set_team(line, team, s.year);
        line->set_value("ExpW", long_to_string(expected_wins));
        // Taken as the remainder rather than rounded on its own, so expected wins and losses add
        // up to the games played.
        line->set_value("ExpL", long_to_string(r.g - expected_wins));
        line->set_value("Diff", long_to_string(r.w - expected_wins));
        // The order must match that of the six counters passed to count_team_year_honours, since
        // the loop pairs name and count by position.
        const char* names[] = {"AS", "aAS", "BAW", "PAW", "RAW", "FAW"};
        for (int32_t k = 0; k < 6; ++k)
            line->set_value(names[k], long_to_string(honours[k]));
        // Without books for the year the three money fields stay unset, while the rest of the row
        // is printed as usual.
        if (const TEAM_FINANCES* books = season_books(*team, s.year, current))
        {
            // Five kinds of revenue less three kinds of expense. The payroll field below shows the
            // player expenses, which are also one of the amounts deducted here.
            const int32_t balance = books->gate_revenue + books->media_revenue + books->merchandising_revenue +
                                    books->revenue_sharing + books->playoff_revenue - books->player_expenses -
                                    books->staff_expenses - books->stadium_expenses;
            line->set_value("Attendance", long_to_string_with_commas(books->attendance).c_str());
            line->set_value("Payroll", db->format_money(books->player_expenses, true).c_str());
            line->set_value("Balance", db->format_money(balance, true).c_str());
        }
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
    }
    append_cleared("history_sl_misc_stats_table_end.tpl", file);
}

// A single space stands for a team that can't be found. AWARD_LINE::write compares against exactly
// that text, so the two must be changed together.
std::string team_abbr(int32_t team_id, int32_t year)
{
    const TEAM* team = db->get_team(team_id);
    return team != nullptr ? team->get_abbr_in_year(year).c_str() : " ";
}

// Carries what stays the same from one award row to the next, along with the shade, so that
// hitters, pitchers and fielders share one alternating pattern. It is initialised by position, so
// the order of its fields matters.
struct AWARD_LINE
{
    TEMPLATES_ENGINE* line;
    DATA_FILE* file;
    int32_t year;
    bool shade;

    // The title and the statistics arrive ready-made, which lets one method serve all kinds of
    // award. With no template it returns before the shade turns.
    void write(const PLAYER& player, int32_t team_id, const std::string& name, const char* title,
               const std::string& text)
    {
        if (line == nullptr)
            return;
        line->clear_values();
        line->set_value("Year", text_of(year).c_str());
        const std::string abbr = team_abbr(team_id, year);
        // A player whose team is unknown gets a blank id too, so the row doesn't carry the number
        // of a team it can't name.
        line->set_value("Team_ID", abbr == " " ? " " : text_of(team_id).c_str());
        line->set_escaped_value("Team_Name", abbr.c_str());
        line->set_value("Player_ID", text_of(player.id).c_str());
        line->set_escaped_value("Player_Name", name.c_str());
        line->set_escaped_value("Title", title);
        line->set_escaped_value("Text", text.c_str());
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
    }
};

// Reads as ".312/.390/.550, 34 HR, 110 RBI, 45.2 VORP", the three rates being average, on-base and
// slugging.
std::string hitter_text(const BATTING_STATS& b)
{
    return std::string(double_to_string_3_no_lead_zero(b.avg)) + "/" + double_to_string_3_no_lead_zero(b.obp) + "/" +
           double_to_string_3_no_lead_zero(b.slg) + ", " + text_of(b.hr) + " HR, " + text_of(b.rbi) + " RBI, " +
           double_to_string_1_no_lead_zero(b.vorp) + " VORP";
}

std::string pitcher_text(const PITCHING_STATS& p)
{
    std::string text = text_of(p.w) + "-" + text_of(p.l) + ", ";
    // Saves are named only when there are some: "18-7, 2.95 ERA, ..." for one pitcher, "3-4, 38
    // SV, 1.90 ERA, ..." for another.
    if (p.s > 0)
        text += text_of(p.s) + " SV, ";
    return text + double_to_string_2(p.era) + " ERA, " + innings_text(p.ip, p.ipf) + " IP, " + text_of(p.k) +
           " K, " + double_to_string_1_no_lead_zero(p.vorp) + " VORP";
}

// Needs an archived record and a sub-league number within the record's arrays; the caller checks
// both. Awards whose player can't be found are left out and don't turn the shade.
void write_awards(DATA_FILE* file, const SEASON& s, bool shade)
{
    append_cleared("history_sl_award_winners_table_start.tpl", file);
    AWARD_LINE award{take("history_sl_award_winners_line.tpl"), file, s.year, shade};
    const int32_t sl = s.sub_league;
    const int32_t id = s.league->league_id;
    auto batting = [&](PLAYER* p, const char* title)
    {
        // Refills the player's own batting_stats for this year, league and sub-league. It must
        // come before the write, which takes both the team and the text from there.
        p->total_batting_stats_for_year(s.year, id, 0, 1, sl, 0);
        award.write(*p, p->batting_stats.team_id, p->get_full_name(false).c_str(), title,
                    hitter_text(p->batting_stats));
    };
    auto pitching = [&](PLAYER* p, const char* title)
    {
        // The same order holds for pitchers: total first, then read pitching_stats.
        p->total_pitching_stats_for_year(s.year, id, 0, 1, sl, 0);
        award.write(*p, p->pitching_stats.team_id, p->get_full_name(false).c_str(), title,
                    pitcher_text(p->pitching_stats));
    };
    if (PLAYER* p = db->get_player(s.record->best_hitter_id[sl]))
        batting(p, s.league->hitter_award_name.c_str());
    if (PLAYER* p = db->get_player(s.record->best_pitcher_id[sl]))
        pitching(p, s.league->pitcher_award_name.c_str());
    if (PLAYER* p = db->get_player(s.record->best_rookie_id[sl]))
    {
        // Position 1 is the pitcher, so a rookie is described by his pitching or his batting line
        // according to his position.
        if (p->position == 1)
            pitching(p, s.league->rookie_award_name.c_str());
        else
            batting(p, s.league->rookie_award_name.c_str());
    }
    // The fielder array is indexed by the position number itself, 1 to 9, so entry 0 is not read.
    for (int32_t position = 1; position <= 9; ++position)
    {
        PLAYER* p = db->get_player(s.record->best_fielder_id[sl][position]);
        if (p == nullptr)
            continue;
        // Totalled for the one position the award was won at, so games at other positions don't
        // enter the line.
        p->total_fielding_stats_for_year(s.year, id, 0, position, sl);
        const FIELDING_STATS& f = p->fielding_stats;
        std::string text = std::string(double_to_string_3_no_lead_zero(f.pct)) + " PCT., " + text_of(f.po) +
                           " PO, " + text_of(f.a) + " A, ";
        // Catchers, position 2, show rtop as a percentage, so 0.314 prints as "31.4 CS %"; the
        // other positions show range instead.
        text += position == 2 ? std::string(double_to_string_1(f.rtop * 100.0)) + " CS %"
                              : std::string(double_to_string_2(f.range)) + " RANGE";
        const std::string name = std::string(get_position_string(static_cast<uint8_t>(position), true).c_str()) +
                                 " " + p->get_full_name(false).c_str();
        // The award's name stands on the pitcher's row, and the other positions carry a space in
        // its place.
        award.write(*p, f.team_id, name, position == 1 ? s.league->defense_award_name.c_str() : " ", text);
    }
    append_cleared("history_sl_award_winners_table_end.tpl", file);
}

// Three players share a line. Missing ones are skipped without leaving a gap, so seven players
// found give lines of three, three and one. Like the awards, it reads the archived record and
// can't run without it.
void write_all_stars(DATA_FILE* file, const SEASON& s)
{
    append_cleared("history_sl_allstars_table_start.tpl", file);
    TEMPLATES_ENGINE* line = take("history_sl_allstars_line.tpl");
    bool shade = true;
    int32_t in_line = 0;
    // Completes and writes the line being filled. It is called only once a player has been placed,
    // which also guarantees that the template exists.
    auto finish = [&]()
    {
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
        in_line = 0;
    };
    for (int32_t k = 0; line != nullptr && k < LEAGUE_HISTORY_ALL_STARS; ++k)
    {
        const int32_t player_id = s.record->all_stars[s.sub_league][k];
        const PLAYER* p = player_id > 0 ? db->get_player(player_id) : nullptr;
        if (p == nullptr)
            continue;
        // Cleared at the first player of a line only; clearing for each would erase those already
        // placed beside him.
        if (in_line == 0)
            line->clear_values();
        ++in_line;
        line->set_value(("Player_ID" + text_of(in_line)).c_str(), text_of(p->id).c_str());
        line->set_escaped_value(("Player_Name" + text_of(in_line)).c_str(), p->get_full_name(false).c_str());
        if (in_line == 3)
            finish();
    }
    // Writes a last line holding one or two players; a count of 0 means the last full line is
    // already out.
    if (in_line > 0)
        finish();
    append_cleared("history_sl_allstars_table_end.tpl", file);
}

// How value_text prints a leaderboard figure. INNINGS differs from the rest: it ignores the
// looked-up value and joins the two innings counts of the player's pitching line.
enum VALUE_TEXT : uint8_t
{
    D3Z, // three decimals, no leading zero
    D2Z, // two decimals, no leading zero
    D1,
    D2,
    WHOLE,
    INNINGS,
};

// One leaderboard. The same code ranks the players in build_leader_lists and fetches the printed
// value in value_text, so the order and the figures speak of the same statistic.
struct BOX
{
    const char* title;
    int16_t code;
    VALUE_TEXT text;
};

// The order here is the order on the page, four boxes to a line. The codes must be ones for which
// a batting line is totalled, since the team shown is read from batting_stats.
constexpr BOX BATTING_BOXES[] = {
    {"Batting AVG", 526, D3Z},      {"On-Base PCT", 527, D3Z},
    {"Slugging PCT", 528, D3Z},     {"On-Base + Slugging", 533, D3Z},
    {"VORP", 536, D1},              {"Runs Created", 529, D1},
    {"Runs Created / 27 outs", 530, D2Z}, {"Isolated Power", 531, D3Z},
    {"Games", 501, WHOLE},          {"At-Bats", 504, WHOLE},
    {"Runs", 515, WHOLE},           {"Hits", 505, WHOLE},
    {"Total Bases", 507, WHOLE},    {"Singles", 508, WHOLE},
    {"Doubles", 509, WHOLE},        {"Triples", 510, WHOLE},
    {"Home Runs", 511, WHOLE},      {"Runs Batted In", 514, WHOLE},
    {"Stolen Bases", 512, WHOLE},   {"Bases-On-Balls", 516, WHOLE},
    {"Intentional Walks", 517, WHOLE}, {"Hit-By-Pitch", 518, WHOLE},
    {"Strikeouts", 506, WHOLE},     {"Sacrifice Hits", 519, WHOLE},
    {"Sacrifice Flies", 520, WHOLE},
};

// Goes with the pitching flag of write_leaders, which makes the boxes take the team from
// pitching_stats.
constexpr BOX PITCHING_BOXES[] = {
    {"ERA", 634, D2},                {"Wins", 603, WHOLE},
    {"Losses", 604, WHOLE},          {"Winning PCT", 605, D3Z},
    {"Saves", 607, WHOLE},           {"Games Pitched", 601, WHOLE},
    {"Games Started", 602, WHOLE},   {"Complete Games", 657, WHOLE},
    {"Shutouts", 659, WHOLE},        {"Innings Pitched", 612, INNINGS},
    {"Hits Allowed", 615, WHOLE},    {"Home Runs Allowed", 619, WHOLE},
    {"Walks Allowed", 624, WHOLE},   {"Walks per 9 IP", 647, D1},
    {"Strikeouts", 625, WHOLE},      {"Strikeouts per 9 IP", 648, D1},
    {"K/BB", 643, D2},               {"WHIP", 642, D2},
    {"Hits per 9 IP", 646, D1},      {"Opponents AVG", 637, D3Z},
    {"Opponents OBP", 638, D3Z},     {"Opponents SLG", 639, D3Z},
    {"Opponents OPS", 640, D3Z},     {"BABIP", 641, D3Z},
    {"VORP", 651, D1},
};
// Twenty-five boxes fill six lines of four and leave one box for a seventh, which write_leaders
// writes after its loop.
constexpr int32_t BOX_COUNT = 25;
// Adding a box to one table alone fails to compile here; both tables and the count have to change
// together.
static_assert(std::size(BATTING_BOXES) == BOX_COUNT && std::size(PITCHING_BOXES) == BOX_COUNT);
// Passed to the list builder and used again as the limit on printed rows, so a longer list can't
// set a sixth row.
constexpr int32_t BOX_RANKS = 5;

// Reads the statistics the player object holds at the moment, so it has to run after the lists are
// built and before he is totalled for something else.
std::string value_text(const PLAYER& player, const BOX& box)
{
    const double value = get_player_stat_value(&player, box.code);
    switch (box.text)
    {
    case D3Z:
        return double_to_string_3_no_lead_zero(value);
    case D2Z:
        return double_to_string_2_no_lead_zero(value);
    case D1:
        return double_to_string_1(value);
    case D2:
        return double_to_string_2(value);
    case INNINGS:
        return innings_text(player.pitching_stats.ip, player.pitching_stats.ipf);
    case WHOLE:
    default:
        return long_to_string(round_to_long(value));
    }
}

// Twenty-five boxes, four to a line; the leader and every player level with him stand out.
void write_leaders(DATA_FILE* file, const SEASON& s, const BOX (&boxes)[BOX_COUNT], bool pitching)
{
    if (TEMPLATES_ENGINE* start = take("history_sl_leaders_table_start.tpl"))
    {
        start->clear_values();
        start->set_value("Title", pitching ? "League Pitching Leaderboards" : "League Batting Leaderboards");
        append_history_block(start, file);
    }
    // Every player is totalled once for all the section's lists.
    std::vector<std::unique_ptr<PTRARRAY>> lists;
    // Raw pointers in the same order as the boxes, for the call below. The arrays sit on the heap
    // behind unique_ptr, so their addresses hold when the lists vector grows, and they are freed
    // when the function ends.
    std::vector<PTRARRAY*> targets;
    int32_t codes[BOX_COUNT];
    for (int32_t b = 0; b < BOX_COUNT; ++b)
    {
        lists.push_back(std::make_unique<PTRARRAY>(100));
        targets.push_back(lists.back().get());
        codes[b] = boxes[b].code;
    }
    // Entry b of targets belongs to entry b of codes, and the loop below relies on the same index
    // for the box's title and format.
    s.league->build_leader_lists(targets.data(), codes, BOX_COUNT, s.sub_league, 0, 0, s.year, false, nullptr,
                                 BOX_RANKS);
    TEMPLATES_ENGINE* line = take("history_sl_leaders_line.tpl");
    TEMPLATES_ENGINE* box = take("history_sl_leaders_box.tpl");
    // Works like the slot in the standings, but with four places: -1 asks for a fresh line, and
    // passing 4 writes it.
    int32_t counter = -1;
    bool pending = false;
    for (int32_t b = 0; line != nullptr && box != nullptr && b < BOX_COUNT; ++b)
    {
        if (counter < 0)
        {
            line->clear_values();
            pending = true;
            counter = 1;
        }
        box->clear_values();
        box->set_value("Title", boxes[b].title);
        // Starts empty so that the first player's value counts as new and raises distinct to 1.
        std::string previous;
        int32_t distinct = 0;
        const PTRARRAY& list = *lists[static_cast<size_t>(b)];
        for (int32_t r = 1; r <= BOX_RANKS && r <= list.count; ++r)
        {
            const auto* player = static_cast<const PLAYER*>(list.items[r - 1]);
            // The rank goes on counting past an empty slot, so its fields stay blank and the
            // following players keep their numbers.
            if (player == nullptr)
                continue;
            const std::string n = text_of(r);
            const int32_t team_id = pitching ? player->pitching_stats.team_id : player->batting_stats.team_id;
            box->set_value(("Player_ID" + n).c_str(), text_of(player->id).c_str());
            box->set_escaped_value(("Player_Name" + n).c_str(), player->get_short_name(true).c_str());
            box->set_escaped_value(("Team_Name" + n).c_str(), team_abbr(team_id, s.year).c_str());
            const std::string value = value_text(*player, boxes[b]);
            // Compares the printed texts, not the numbers, so .3124 and .3119 both read ".312" and
            // are level. Values of 41, 41, 38, 38 and 35 give distinct counts of 1, 1, 2, 2 and 3,
            // and the first two players are set in bold.
            if (value != previous)
            {
                ++distinct;
                previous = value;
            }
            if (distinct == 1)
            {
                box->set_value(("CLASS" + n).c_str(), "b");
                box->set_value(("LINKCLASS" + n).c_str(), "bold");
            }
            else
                box->set_value(("LINKCLASS" + n).c_str(), "a1");
            box->set_value(("Value" + n).c_str(), value.c_str());
        }
        line->set_value(("Box" + text_of(counter)).c_str(), box->get_work_buffer());
        if (++counter > 4)
        {
            append_history_block(line, file);
            pending = false;
            counter = -1;
        }
    }
    // Writes the line left unfinished when the number of boxes isn't a multiple of four.
    if (pending)
        append_history_block(line, file);
    append_cleared("history_sl_leaders_table_end.tpl", file);
}

// Returns the first record of that year, or null if the league has none, which sends the page to
// the live league. The league keeps ownership of the record.
const LEAGUE_HISTORY* find_record(const LEAGUE& league, int32_t year)
{
    for (int32_t i = 0; i < league.history.count; ++i)
        if (const auto* h = static_cast<const LEAGUE_HISTORY*>(league.history.items[i]); h && h->year == year)
            return h;
    return nullptr;
}
} // namespace history_sub_league_stats_impl

int make_history_sub_league_stats(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_sub_league_stats_impl;
    // Without a database or with an id of 0 or less no lookup is made, and the null league ends
    // the call below.
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr || sub_league < 0 || sub_league >= league->sub_leagues.count)
        return 0;
    SEASON s;
    s.league = league;
    s.sub_league = sub_league;
    s.year = year;
    s.entry = league->get_sub_league(sub_league);
    s.record = find_record(*league, year);
    // An archived year may have had fewer sub-leagues than the league has now. The index is
    // therefore checked again against the record's own list, and the live entry is replaced even
    // when that leaves null.
    if (s.record != nullptr)
        s.entry = sub_league < s.record->sub_leagues.count
                      ? static_cast<const SUB_LEAGUE*>(s.record->sub_leagues.items[sub_league])
                      : nullptr;
    // The last way out with 0. Nothing has been appended up to here, so a refused call leaves the
    // file as it was.
    if (s.entry == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, (text_of(year) + " " + s.entry->name.c_str()).c_str(),
                                   "Statistics & Leaders");
    add_sl_page_sub_menu(file, league, s.entry, sub_league, year, SL_PAGE_STATS);
    write_standings(file, s);
    write_post_season(file, s);
    PTRARRAY list(32);
    s.sub_league_teams(&list);
    std::vector<TEAM*> teams = teams_of(list);
    // Fills the work stats that the next three tables sort by and print. It covers the whole
    // sub-league, so they don't depend on which teams the division lists held.
    for (TEAM* team : teams)
        team->compute_year_stats(year);
    write_team_batting(file, s, teams);
    const size_t pitching_rows = write_team_pitching(file, s, teams);
    // The misc table's shading goes on from the pitching table's last row.
    bool shade = pitching_rows % 2 == 0;
    write_misc(file, s, teams, shade);
    // Awards and all-stars are kept only in the archived record, in arrays indexed by sub-league,
    // hence the second bound. A season without a record goes straight on to the leaderboards.
    if (s.record != nullptr && sub_league < LEAGUE_HISTORY_SUB_LEAGUES)
    {
        // The misc table adds one row per team. With 7 teams, the pitching table ends shaded, the
        // misc table starts and ends plain, and 7 + 7 = 14 is even, so the first award is shaded.
        shade = (pitching_rows + teams.size()) % 2 == 0;
        write_awards(file, s, shade);
        write_all_stars(file, s);
    }
    write_leaders(file, s, BATTING_BOXES, false);
    write_leaders(file, s, PITCHING_BOXES, true);
    return 1;
}
