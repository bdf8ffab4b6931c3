/*
 * Builds one league's stats page: for each sub-league, a batting and a pitching board of leader
 * boxes, then a team batting and a team pitching table. make_league_stats_page drives it all; per
 * sub-league it collects the teams, fills the ranked player lists of both boards in one call, and
 * renders four blocks of text into the sub-league template, whose result goes into the page. The
 * template engines are reused from box to box and row to row, so each is cleared before it gets
 * new values. The category tables tie it together: a category's index picks its list, its box and
 * its line on the page.
 */
#include "reports/league/league_stats_page.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_boxes.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace league_stats_page_impl
{
// Sizes both category tables and, doubled, the lists and codes that serve them, so the two boards
// must stay equally long. A table with fewer rows would still compile, and its last entries would
// have a null title and code 0.
constexpr int32_t CATEGORY_COUNT = 25;
constexpr int32_t BOX_PLAYERS = LEADER_BOX_PLACES;
// The line template's keys run from Box1 to Box4. 25 categories make six full lines and a seventh
// with a single box.
constexpr int32_t BOXES_PER_LINE = 4;
// Innings are printed from two counters instead of one number, so get_value_text picks this code
// out before it looks at the form.
constexpr int32_t CODE_INNINGS_PITCHED = 612;

// Chooses only how a value is printed; the ranking goes by the category's code. The two forms with
// two decimals differ in the leading zero: .87 for FORM_RATE_2, 0.87 for FORM_TWO_PLACES.
enum VALUE_FORM : uint8_t
{
    FORM_RATE_3,     // .300
    FORM_RATE_2,     // 5.12, .87
    FORM_ONE_PLACE,  // 12.3
    FORM_WHOLE,      // 42
    FORM_TWO_PLACES, // 0.87
    FORM_INNINGS,    // 187.2
};

// One leader box. The same code ranks the players in build_board_lists and fetches the printed
// number in get_value_text, so order and numbers belong together.
struct CATEGORY
{
    const char* title;
    int32_t code;
    VALUE_FORM form;
};

// The order here is the order on the page, read left to right, four to a line. "Home Runs" has
// index 16, so it takes list 16 and opens the fifth line.
constexpr CATEGORY BATTING[CATEGORY_COUNT] = {
    {"Batting AVG", 526, FORM_RATE_3},
    {"On-Base PCT", 527, FORM_RATE_3},
    {"Slugging PCT", 528, FORM_RATE_3},
    {"On-Base + Slugging", 533, FORM_RATE_3},
    {"VORP", 536, FORM_ONE_PLACE},
    {"Runs Created", 529, FORM_ONE_PLACE},
    {"Runs Created / 27 outs", 530, FORM_RATE_2},
    {"Isolated Power", 531, FORM_RATE_3},
    {"Games", 501, FORM_WHOLE},
    {"At-Bats", 504, FORM_WHOLE},
    {"Runs", 515, FORM_WHOLE},
    {"Hits", 505, FORM_WHOLE},
    {"Total Bases", 507, FORM_WHOLE},
    {"Singles", 508, FORM_WHOLE},
    {"Doubles", 509, FORM_WHOLE},
    {"Triples", 510, FORM_WHOLE},
    {"Home Runs", 511, FORM_WHOLE},
    {"Runs Batted In", 514, FORM_WHOLE},
    {"Stolen Bases", 512, FORM_WHOLE},
    {"Bases-On-Balls", 516, FORM_WHOLE},
    {"Intentional Walks", 517, FORM_WHOLE},
    {"Hit-By-Pitch", 518, FORM_WHOLE},
    {"Strikeouts", 506, FORM_WHOLE},
    {"Sacrifice Hits", 519, FORM_WHOLE},
    {"Sacrifice Flies", 520, FORM_WHOLE},
};

// Follows the same layout as the batting table, but its lists start after batting's 25: "Innings
// Pitched", index 9 here, reads list 34. Rows can be reordered freely, since codes and lists are
// both matched by index.
constexpr CATEGORY PITCHING[CATEGORY_COUNT] = {
    {"ERA", 634, FORM_TWO_PLACES},
    {"Wins", 603, FORM_WHOLE},
    {"Losses", 604, FORM_WHOLE},
    {"Winning PCT", 605, FORM_RATE_3},
    {"Saves", 607, FORM_WHOLE},
    {"Games Pitched", 601, FORM_WHOLE},
    {"Games Started", 602, FORM_WHOLE},
    {"Complete Games", 657, FORM_WHOLE},
    {"Shutouts", 659, FORM_WHOLE},
    {"Innings Pitched", 612, FORM_INNINGS},
    {"Hits Allowed", 615, FORM_WHOLE},
    {"Home Runs Allowed", 619, FORM_WHOLE},
    {"Walks Allowed", 624, FORM_WHOLE},
    {"Walks per 9 IP", 647, FORM_ONE_PLACE},
    {"Strikeouts", 625, FORM_WHOLE},
    {"Strikeouts per 9 IP", 648, FORM_ONE_PLACE},
    {"K/BB", 643, FORM_TWO_PLACES},
    {"WHIP", 642, FORM_TWO_PLACES},
    {"Hits per 9 IP", 646, FORM_ONE_PLACE},
    {"Opponents AVG", 637, FORM_RATE_3},
    {"Opponents OBP", 638, FORM_RATE_3},
    {"Opponents SLG", 639, FORM_RATE_3},
    {"Opponents OPS", 640, FORM_RATE_3},
    {"BABIP", 641, FORM_RATE_3},
    {"VORP", 651, FORM_ONE_PLACE},
};

// Fetches the templates when the object is made, once for a page. Values are set only through
// pointers that were tested for null, so a missing template drops its own part and the rest of the
// page is still built.
struct STATS_TEMPLATES
{
    TEMPLATES_ENGINE* sub_league = get_template("league_stats_sub_league.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* leaders_start =
        get_template("league_leaders_table_start.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* leaders_line = get_template("league_leaders_line.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* leaders_box = get_template("league_leaders_box.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* leaders_end = get_template("league_leaders_table_end.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* batting_start =
        get_template("league_batting_stats_table_start.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* batting_line =
        get_template("league_batting_stats_line.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* batting_end =
        get_template("league_batting_stats_table_end.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* pitching_start =
        get_template("league_pitching_stats_table_start.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* pitching_line =
        get_template("league_pitching_stats_line.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* pitching_end =
        get_template("league_pitching_stats_table_end.tpl", true, TEMPLATE_KIND_REPORT);
};

// Turns a player's value in a category into the text of the box. fill_box also compares these
// texts to find ties, so a change of format here can change who counts as sharing the lead.
std::string get_value_text(const PLAYER* player, const CATEGORY& category)
{
    // Returns before the switch, so FORM_INNINGS has no case there; under another code it would
    // fall to the default and print as a rounded whole number.
    if (category.code == CODE_INNINGS_PITCHED)
        return get_innings_text(player->pitching_stats.ip, player->pitching_stats.ipf);
    const double value = get_player_stat_value(player, category.code);
    switch (category.form)
    {
    case FORM_RATE_3:
        return double_to_string_3_no_lead_zero(value);
    case FORM_RATE_2:
        return double_to_string_2_no_lead_zero(value);
    case FORM_ONE_PLACE:
        return double_to_string_1(value);
    case FORM_TWO_PLACES:
        return double_to_string_2(value);
    default:
        return long_to_string(round_to_long(value));
    }
}

// The linked names of the page's leaders, in both classes: a leader of one category
// leads several, and each box of his would make the same link again.
using LEADER_LINKS = std::unordered_map<const PLAYER*, std::string[2]>;

// Gives the player's link in bold for a leader or in the plain class for the others, making it on
// first use. The two are kept apart because a player may lead one category and be third in the
// next.
const std::string& get_leader_link(LEADER_LINKS& links, const PLAYER* player, bool leader)
{
    // A player's first lookup creates both strings empty. References to elements of an
    // unordered_map survive its growth, so the returned link stays valid as long as the map does.
    std::string& link = links[player][leader ? 1 : 0];
    // Empty means not made yet; a finished link has text.
    if (link.empty())
    {
        const std::string file = std::string("player_") + long_to_string(player->id) + ".html";
        link = make_site_link("players", file.c_str(), player->get_short_name(true).c_str(),
                              leader ? "bold" : "a1");
    }
    return link;
}

// Fills one box from a ranked list, whose first places must already be in order, best first.
// Clearing comes first because the same engine serves each box: with only three players listed,
// places four and five would otherwise keep those of the box before.
void fill_box(TEMPLATES_ENGINE* box, const CATEGORY& category, const PTRARRAY& list, LEADER_LINKS& links)
{
    box->clear_values();
    box->set_escaped_value("Title", category.title);
    std::string first_value;
    bool leaders_run = true;
    for (int32_t i = 0; i < BOX_PLAYERS && i < list.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(list.items[i]);
        // The place stays blank and later players keep their own place numbers; nobody moves up.
        if (!player)
            continue;
        const LEADER_PLACE_NAMES& k = LEADER_PLACE_KEYS[i];
        box->set_value(k.player_id, long_to_string(player->id));
        const TEAM* team = db->get_team(player->team_id);
        // A player whose team isn't found gets a blank in place of the abbreviation.
        box->set_escaped_value(k.team_name, team ? team->abbr.c_str() : " ");
        const std::string value = get_value_text(player, category);
        box->set_value(k.value, value.c_str());
        if (i == 0)
            first_value = value;
        // True from the top down to the first different value, and false from there on. Texts are
        // compared, not numbers: .3501 and .3504 both print as .350 and share the lead, and a
        // third player at .341 ends the run. So equal figures on the page always look equal.
        leaders_run = leaders_run && value == first_value;
        const char* link_class = leaders_run ? "bold" : "a1";
        if (leaders_run)
            box->set_value(k.css_class, "b");
        // The name goes in unescaped because it is finished link markup; escaping it would show
        // the tags as text.
        box->set_value(k.link_class, link_class);
        // The name carries its link: an empty place of the box links nowhere.
        box->set_value(k.player_name, get_leader_link(links, player, leaders_run).c_str());
    }
}

// The sub-league's lists of both boards, batting's first: one walk over the players
// fills all 50; only the boxes' five places need order.
struct BOARD_LISTS
{
    // Holds the arrays themselves, while lists holds pointers into them, as build_leader_lists
    // wants an array of pointers. A copied object would still point into the original, so pass
    // this by pointer or reference.
    PTRARRAY storage[2 * CATEGORY_COUNT];
    PTRARRAY* const* batting() const { return lists; }
    PTRARRAY* const* pitching() const { return lists + CATEGORY_COUNT; }
    PTRARRAY* lists[2 * CATEGORY_COUNT] = {};
};

// Refills both boards for one sub-league. The object is reused for the next sub-league, so each
// list is cleared first; without that, players of the one before would remain.
void build_board_lists(const LEAGUE* league, int32_t sub_league, BOARD_LISTS* out)
{
    int32_t codes[2 * CATEGORY_COUNT];
    for (int32_t c = 0; c < CATEGORY_COUNT; ++c)
    {
        // codes and lists must use the same layout, batting at 0 to 24 and pitching at 25 to 49,
        // since they are matched by index.
        codes[c] = BATTING[c].code;
        codes[CATEGORY_COUNT + c] = PITCHING[c].code;
    }
    for (int32_t c = 0; c < 2 * CATEGORY_COUNT; ++c)
    {
        out->storage[c].clear();
        out->lists[c] = &out->storage[c];
    }
    league->build_leader_lists(out->lists, codes, 2 * CATEGORY_COUNT, sub_league, 0, 0, 0, false, nullptr,
                               BOX_PLAYERS);
}

// Writes one board: heading, lines of four boxes, end. lists must be the half that belongs to
// categories, as box c pairs categories[c] with lists[c]; a mismatch would print one statistic for
// players ranked by another.
void append_leader_boards(KWEL_STRING& content, STATS_TEMPLATES& t, PTRARRAY* const* lists,
                          const CATEGORY (&categories)[CATEGORY_COUNT], const char* title,
                          LEADER_LINKS& links)
{
    if (t.leaders_start)
    {
        t.leaders_start->clear_values();
        t.leaders_start->set_value("Title", title);
        append_report_filled(content, t.leaders_start);
    }
    for (int32_t c = 0; c < CATEGORY_COUNT; ++c)
    {
        const int32_t place = c % BOXES_PER_LINE;
        // Cleared only at the start of a line, so that the boxes gathered since then stay until
        // the line is written.
        if (place == 0 && t.leaders_line)
            t.leaders_line->clear_values();
        if (t.leaders_box && t.leaders_line)
        {
            fill_box(t.leaders_box, categories[c], *lists[c], links);
            t.leaders_line->set_value(("Box" + std::to_string(place + 1)).c_str(),
                                      t.leaders_box->get_work_buffer());
        }
        // The second test writes out the unfinished last line: index 24 is in place 0, so its line
        // holds Box1 alone and would otherwise be lost.
        if (place == BOXES_PER_LINE - 1 || c == CATEGORY_COUNT - 1)
            append_report_filled(content, t.leaders_line);
    }
    append_report_cleared(content, t.leaders_end);
}

// Taking doubles keeps the callers' integer counts from dividing as integers. A zero divisor, such
// as a team without games or at-bats, gives 0 and prints as a normal number.
double quotient(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}

// The per-team average of a total, rounded; 0 for a sub-league without teams.
const char* average_text(int64_t total, size_t teams)
{
    // The casts keep the fraction until the rounding: 727 runs over 10 teams are 72.7 and print as
    // 73. The test for 0 teams avoids rounding the result of 0 / 0.
    return long_to_string(
        teams == 0 ? 0 : round_to_long(static_cast<double>(total) / static_cast<double>(teams)));
}

// Writes a row for each team, most runs first, then the totals and per-team averages. teams is
// taken by value because it is sorted here; the caller's vector keeps its order for the pitching
// table.
void append_batting_table(KWEL_STRING& content, STATS_TEMPLATES& t, std::vector<TEAM*> teams)
{
    append_report_cleared(content, t.batting_start);
    // A stable sort leaves teams with equal runs in the order the league gave them, so the page
    // doesn't shuffle them between runs.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return a->batting_stats.r > b->batting_stats.r; });
    BATTING_STATS sum;
    bool shade = true;
    for (const TEAM* team : teams)
    {
        const BATTING_STATS& s = team->batting_stats;
        if (TEMPLATES_ENGINE* line = t.batting_line)
        {
            line->clear_values();
            line->set_value("Team_ID", long_to_string(team->team_id));
            line->set_escaped_value("Team_Name", team->name.c_str());
            line->set_value("RG", double_to_string_1(quotient(s.r, s.g)));
            line->set_value("R", long_to_string(s.r));
            line->set_value("G", long_to_string(s.g));
            line->set_value("AB", long_to_string(s.ab));
            line->set_value("H", long_to_string(s.h));
            line->set_value("2B", long_to_string(s.d));
            line->set_value("3B", long_to_string(s.t));
            line->set_value("HR", long_to_string(s.hr));
            line->set_value("BB", long_to_string(s.bb));
            line->set_value("SO", long_to_string(s.k));
            line->set_value("SB", long_to_string(s.sb));
            line->set_value("AVG", double_to_string_3_no_lead_zero(s.avg));
            line->set_value("OBP", double_to_string_3_no_lead_zero(s.obp));
            line->set_value("SLG", double_to_string_3_no_lead_zero(s.slg));
            line->set_value("OPS", double_to_string_3_no_lead_zero(s.ops));
            line->set_value("CLASS", next_line_class(shade));
            append_report_filled(content, line);
        }
        // Summed outside the template test, so the totals are complete even when no rows can be
        // written. hp and sf have no column, but the total on-base percentage needs them.
        sum.g += s.g;
        sum.r += s.r;
        sum.ab += s.ab;
        sum.h += s.h;
        sum.d += s.d;
        sum.t += s.t;
        sum.hr += s.hr;
        sum.bb += s.bb;
        sum.hp += s.hp;
        sum.sf += s.sf;
        sum.k += s.k;
        sum.sb += s.sb;
    }
    TEMPLATES_ENGINE* end = t.batting_end;
    if (!end)
        return;
    // The league's rates come from the summed counts, not from averaging the teams' rates. Teams
    // with 10 hits in 20 at-bats and 10 in 80 give 20 / 100 = .200, where the mean of .500 and
    // .125 would be about .313.
    const double avg = quotient(sum.h, sum.ab);
    const double obp = quotient(sum.h + sum.bb + sum.hp, sum.ab + sum.bb + sum.hp + sum.sf);
    // The hits count each hit's first base, and the other terms add the extra ones. 10 hits with 2
    // doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases; in 40 at-bats that is .425.
    const double slg = quotient(sum.h + sum.d + 2.0 * sum.t + 3.0 * sum.hr, sum.ab);
    const size_t n = teams.size();
    end->clear_values();
    end->set_value("TotalRG", double_to_string_1(quotient(sum.r, sum.g)));
    end->set_value("TotalR", long_to_string(sum.r));
    end->set_value("TotalG", long_to_string(sum.g));
    end->set_value("TotalAB", long_to_string(sum.ab));
    end->set_value("TotalH", long_to_string(sum.h));
    end->set_value("Total2B", long_to_string(sum.d));
    end->set_value("Total3B", long_to_string(sum.t));
    end->set_value("TotalHR", long_to_string(sum.hr));
    end->set_value("TotalBB", long_to_string(sum.bb));
    end->set_value("TotalSO", long_to_string(sum.k));
    end->set_value("TotalSB", long_to_string(sum.sb));
    end->set_value("TotalAVG", double_to_string_3_no_lead_zero(avg));
    end->set_value("TotalOBP", double_to_string_3_no_lead_zero(obp));
    end->set_value("TotalSLG", double_to_string_3_no_lead_zero(slg));
    // Adds the unrounded parts, so the last digit can differ by one from the sum of the two
    // printed figures.
    end->set_value("TotalOPS", double_to_string_3_no_lead_zero(obp + slg));
    end->set_value("AvgR", average_text(sum.r, n));
    end->set_value("AvgG", average_text(sum.g, n));
    end->set_value("AvgAB", average_text(sum.ab, n));
    end->set_value("AvgH", average_text(sum.h, n));
    end->set_value("Avg2B", average_text(sum.d, n));
    end->set_value("Avg3B", average_text(sum.t, n));
    end->set_value("AvgHR", average_text(sum.hr, n));
    end->set_value("AvgBB", average_text(sum.bb, n));
    end->set_value("AvgSO", average_text(sum.k, n));
    end->set_value("AvgSB", average_text(sum.sb, n));
    append_report_filled(content, end);
}

// The pitching counterpart of append_batting_table, with the fewest runs allowed first. Sorting,
// rows and totals all read entry 0 of pitching_stats; a change to another entry has to be made in
// both the sort and the loop.
void append_pitching_table(KWEL_STRING& content, STATS_TEMPLATES& t, std::vector<TEAM*> teams)
{
    append_report_cleared(content, t.pitching_start);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b)
                     { return a->pitching_stats[0].r < b->pitching_stats[0].r; });
    PITCHING_STATS sum;
    bool shade = true;
    for (const TEAM* team : teams)
    {
        const PITCHING_STATS& s = team->pitching_stats[0];
        if (TEMPLATES_ENGINE* line = t.pitching_line)
        {
            line->clear_values();
            line->set_value("Team_ID", long_to_string(team->team_id));
            line->set_escaped_value("Team_Name", team->name.c_str());
            line->set_value("RG", double_to_string_1(quotient(s.r, s.g)));
            line->set_value("R", long_to_string(s.r));
            line->set_value("G", long_to_string(s.g));
            line->set_value("CG", long_to_string(s.cg));
            line->set_value("SHO", long_to_string(s.sho));
            line->set_value("SV", long_to_string(s.s));
            line->set_value("ERA", double_to_string_2(s.era));
            line->set_value("IP", get_innings_text(s.ip, s.ipf).c_str());
            line->set_value("H", long_to_string(s.ha));
            line->set_value("HR", long_to_string(s.hra));
            line->set_value("BB", long_to_string(s.bb));
            line->set_value("SO", long_to_string(s.k));
            line->set_value("WHIP", double_to_string_2(s.whip));
            line->set_value("OAVG", double_to_string_3_no_lead_zero(s.avg));
            line->set_value("BABIP", double_to_string_3_no_lead_zero(s.babip));
            line->set_value("CLASS", next_line_class(shade));
            append_report_filled(content, line);
        }
        // No rate is worked out in this method: the total ERA, WHIP, average and BABIP are read
        // straight from sum, so they depend on add keeping them in step with the counts.
        sum.add(&s);
    }
    TEMPLATES_ENGINE* end = t.pitching_end;
    if (!end)
        return;
    const size_t n = teams.size();
    end->clear_values();
    end->set_value("TotalRG", double_to_string_1(quotient(sum.r, sum.g)));
    end->set_value("TotalR", long_to_string(sum.r));
    end->set_value("TotalG", long_to_string(sum.g));
    end->set_value("TotalCG", long_to_string(sum.cg));
    end->set_value("TotalSHO", long_to_string(sum.sho));
    end->set_value("TotalSV", long_to_string(sum.s));
    end->set_value("TotalERA", double_to_string_2(sum.era));
    end->set_value("TotalIP", get_innings_text(sum.ip, sum.ipf).c_str());
    end->set_value("TotalH", long_to_string(sum.ha));
    end->set_value("TotalHR", long_to_string(sum.hra));
    end->set_value("TotalBB", long_to_string(sum.bb));
    end->set_value("TotalSO", long_to_string(sum.k));
    end->set_value("TotalWHIP", double_to_string_2(sum.whip));
    end->set_value("TotalOAVG", double_to_string_3_no_lead_zero(sum.avg));
    end->set_value("TotalBABIP", double_to_string_3_no_lead_zero(sum.babip));
    end->set_value("AvgR", average_text(sum.r, n));
    end->set_value("AvgG", average_text(sum.g, n));
    end->set_value("AvgCG", average_text(sum.cg, n));
    end->set_value("AvgSHO", average_text(sum.sho, n));
    end->set_value("AvgSV", average_text(sum.s, n));
    end->set_value("AvgIP", average_text(sum.ip, n));
    end->set_value("AvgH", average_text(sum.ha, n));
    end->set_value("AvgHR", average_text(sum.hra, n));
    end->set_value("AvgBB", average_text(sum.bb, n));
    end->set_value("AvgSO", average_text(sum.k, n));
    append_report_filled(content, end);
}

// Drops null entries, so the tables can use each team without a check and the size of the vector
// is the right divisor for the averages. A sub-league without teams gives an empty vector and
// tables of zeros.
std::vector<TEAM*> get_teams_of(const LEAGUE* league, int32_t sub_league)
{
    PTRARRAY list(30);
    league->get_sub_league_teams(&list, sub_league);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i])
            teams.push_back(static_cast<TEAM*>(list.items[i]));
    return teams;
}
} // namespace league_stats_page_impl

// Returns the page's file name, even when the page couldn't be opened; only a league with a
// missing sub-league gives an empty string.
KWEL_STRING make_league_stats_page(int32_t league_id)
{
    using namespace league_stats_page_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_stats");
    report_file_needs_update();
    // A missing database or league leaves this null, and it is still passed to open_league_page.
    // The code inside the is_open test uses league unchecked, so a page must not open for a null
    // league.
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (league)
    {
        // A league whose structure has a hole is not written at all: the old page stays.
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
            if (!league->get_sub_league(i))
            {
                // This early return needs its own call; the one at the end serves the other paths.
                finish_report_maker();
                return KWEL_STRING("");
            }
    }
    // Opened only after the check for holes, which also lets the loop below use each sub-league
    // without testing it.
    LEAGUE_PAGE page = open_league_page(league, "league_stats_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        const std::string title = std::string("League Stats Page for ") + league->name.c_str();
        set_league_page_titles(page, league, "League Stats Page", title.c_str());
        STATS_TEMPLATES t;
        BOARD_LISTS boards;
        // Lives for the whole page, so links made for the batting board serve the pitching board
        // and later sub-leagues too.
        LEADER_LINKS links;
        // One buffer serves all four blocks of each sub-league. It has to be emptied before each
        // block, or the block would begin with the text of the one before.
        KWEL_STRING content("", REPORT_CONTENT_RESERVE);
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
        {
            const SUB_LEAGUE* sub_league = league->get_sub_league(i);
            // Without this template there is nothing to put the blocks into; the loop ends, but
            // the page is still finished with its titles.
            if (!t.sub_league)
                break;
            t.sub_league->clear_values();
            t.sub_league->set_escaped_value("SUBLEAGUE_TITLE", sub_league->name.c_str());
            const std::vector<TEAM*> teams = get_teams_of(league, i);
            content.assign("");
            // Fills the lists of both boards, so it must run before either append_leader_boards
            // call of this sub-league.
            build_board_lists(league, i, &boards);
            append_leader_boards(content, t, boards.batting(), BATTING, "League Batting Leaderboards", links);
            t.sub_league->set_value("BATTING_LEADERS", content.c_str());
            content.assign("");
            append_leader_boards(content, t, boards.pitching(), PITCHING, "League Pitching Leaderboards",
                                 links);
            t.sub_league->set_value("PITCHING_LEADERS", content.c_str());
            content.assign("");
            append_batting_table(content, t, teams);
            t.sub_league->set_value("BATTING_STATS", content.c_str());
            content.assign("");
            append_pitching_table(content, t, teams);
            t.sub_league->set_value("PITCHING_STATS", content.c_str());
            // The key counts from 0, unlike the box keys: the first sub-league goes to
            // SUB_LEAGUE_0.
            page.page->set_value(("SUB_LEAGUE_" + std::to_string(i)).c_str(),
                                 t.sub_league->get_work_buffer());
        }
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
