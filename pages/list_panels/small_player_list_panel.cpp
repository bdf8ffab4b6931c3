/*
 * Fills a panel with a group selector, an optional mode selector and a grid, all placed on one
 * background object. The caller's state cell steers it: the build step reads group, mode and
 * scroll from there, and the list box callback writes new choices back. The callback only raises a
 * flag and the periodic monitor call does the rebuild, so a list box is not removed while its own
 * callback is still running. Players are gathered by having a team build its player list and
 * copying that at once, and scouting reports are applied before any row is filled. Small helpers
 * choose the columns, styles and texts, and must agree with the order in which the row loop fills
 * its cells.
 */
#include "pages/list_panels/small_player_list_panel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/star_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace small_player_list_panel_impl
{
constexpr int32_t SEVEN_DAY_TAB = 17;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Ids of 0 and below stand for no league and are not looked up. The result can be null, also when
// no database is loaded, so callers test it.
LEAGUE* find_league(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

// Climbs a single step: the parent of the parent is not followed. When the parent id leads to no
// league, the team's own league is returned instead. The team must not be null.
LEAGUE* top_league_of(const TEAM* team)
{
    LEAGUE* league = find_league(team->league_id);
    if (league != nullptr && league->parent_league_id > 0)
        if (LEAGUE* parent = find_league(league->parent_league_id))
            return parent;
    return league;
}

// These groups have a Team column and shortened statistics, without the three single ratings. The
// layout, the statistics line and the row loop all ask here, so a group added to this test changes
// all three together.
bool is_compact_group(int32_t group)
{
    return group == SMALL_LIST_SECONDARY || group == SMALL_LIST_ON_THE_BLOCK ||
           group == SMALL_LIST_UNTOUCHABLE;
}

// The excluded groups have fixed columns that ignore the statistics choice. The row loop also uses
// this test to decide whether roster symbols follow the name.
bool has_mode_selector(int32_t group)
{
    return group != SMALL_LIST_DISABLED && group != SMALL_LIST_WAIVERS && group != SMALL_LIST_DFA;
}

// A season's line of a player in his own league, split 1, every level and team.
struct LINE
{
    // Batting sums; h counts every hit, with d, t and hr as parts of it.
    int32_t ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, sf = 0, sb = 0;
    // Pitching sums. Hits and walks allowed are ha and pbb, which keeps them apart from the
    // batting h and bb. Innings are held as outs so that partial innings add up exactly.
    int32_t w = 0, l = 0, sv = 0, er = 0, outs = 0, ha = 0, pbb = 0, k = 0;
};

// Adds into a local line and leaves the player's records as they are. A player with no matching
// record gets a line of zeros, which the callers must not divide by.
LINE total_line(const PLAYER* player)
{
    LINE line;
    const int32_t year = db != nullptr ? db->get_league_season_year(player->league_id) : 0;
    for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
    {
        const auto* r = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
        // Several records can pass these tests, for instance one for each club of the season, so
        // the fields below are added up and not assigned.
        if (r->year != year || r->league_id != player->league_id || r->split_id != 1)
            continue;
        line.ab += r->ab;
        line.h += r->h;
        line.d += r->d;
        line.t += r->t;
        line.hr += r->hr;
        line.bb += r->bb;
        line.hp += r->hp;
        line.sf += r->sf;
        line.sb += r->sb;
    }
    for (int32_t i = 0; i < player->yearly_pitching_records.count; ++i)
    {
        const auto* r = static_cast<const BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[i]);
        if (r->year != year || r->league_id != player->league_id || r->split_id != 1)
            continue;
        line.w += r->w;
        line.l += r->l;
        line.sv += r->s;
        line.er += r->er;
        // Full innings times three plus the extra outs. Records of 6 innings and 2 outs and of 1
        // inning and 2 outs give 20 + 5 = 25 outs, later printed as 8.1 innings.
        line.outs += r->ip * 3 + r->ipf;
        line.ha += r->ha;
        line.pbb += r->bb;
        line.k += r->k;
    }
    return line;
}

std::string fraction(double value, int32_t decimals)
{
    return get_double_string(value, decimals).c_str();
}

// Returns a string that owns its characters, so several numbers can be joined in one expression.
std::string number(int32_t n)
{
    return long_to_temp_string(n).c_str();
}

// The rows of a grid: headers with their widths.
struct COLUMN
{
    const char* header;
    int16_t width;
};
// The column order in these tables is the order in which create_objects fills a row, counting c up
// cell by cell. A column moved, added or removed here needs the same change there.
constexpr COLUMN ROSTER_STATS[] = {{"Pos", -36}, {"Player", 1}, {"Age", -36}, {"Stats", 2}};
// The age takes two figures, as in the other layouts; the room it and the names leave
// keeps every rating heading whole in a list of half a 1024-wide page.
constexpr COLUMN ROSTER_RATINGS[] = {{"Pos", -36},   {"Player", 3},  {"Age", -36},   {"Con/Stu", 2},
                                     {"Pow/Mov", 2}, {"Eye/Con", 2}, {"Overall", 2}, {"Potential", 2}};
constexpr COLUMN COMPACT_STATS[] = {{"Pos", -36}, {"Player", 1}, {"Age", -36}, {"Team", 1}, {"Stats", 1}};
constexpr COLUMN COMPACT_RATINGS[] = {{"Pos", -36}, {"Player", 1},  {"Age", -36},
                                      {"Team", 2},  {"Overall", 1}, {"Potential", 1}};
constexpr COLUMN DISABLED[] = {{"Pos", -36}, {"Player", 1}, {"Time left on DL", 1}, {"Injured Time left", 1}};
constexpr COLUMN STATUS[] = {{"Pos", -36}, {"Player", 1}, {"Status", 3}};

struct LAYOUT
{
    const COLUMN* columns;
    int16_t count;
};

// The groups with fixed columns are tested first, so the statistics flag has no effect on them.
// Each count must equal the length of its table, and none may exceed 8, the size of the widths
// array in create_objects.
LAYOUT layout_for(int32_t group, bool statistics)
{
    if (group == SMALL_LIST_DISABLED)
        return {DISABLED, 4};
    if (group == SMALL_LIST_WAIVERS || group == SMALL_LIST_DFA)
        return {STATUS, 3};
    if (is_compact_group(group))
        return statistics ? LAYOUT{COMPACT_STATS, 5} : LAYOUT{COMPACT_RATINGS, 6};
    return statistics ? LAYOUT{ROSTER_STATS, 4} : LAYOUT{ROSTER_RATINGS, 8};
}

// Compares the untranslated heading from the column tables, so it works in every language. A
// heading renamed there must be renamed here too, or it drops to the plain GRID_TITLE style, as
// "Age" and "Stats" do.
const char* header_style(const char* header)
{
    const std::string h = header;
    if (h == "Player")
        return "GRID_TITLE_LEFT";
    if (h == "Con/Stu" || h == "Pow/Mov" || h == "Eye/Con" || h == "Overall" || h == "Potential")
        return "GRID_TITLE_SMALL_RIGHT";
    return "GRID_TITLE";
}

// A suspension is tested first and hides the injury or fatigue colour: a suspended player who is
// also injured gets the highlighted style, not the red one.
const char* name_style(const PLAYER* p)
{
    if (p->suspended != 0)
        return "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE";
    switch (p->status_code)
    {
    case PLAYER_STATUS_INJURED_DTD:
        return "TABLE_CELL_ORANGE";
    case PLAYER_STATUS_INJURED:
        return "TABLE_CELL_RED";
    case PLAYER_STATUS_TIRED:
    case PLAYER_STATUS_VERY_TIRED:
        return "TABLE_CELL_YELLOW";
    default:
        return "TABLE_CELL";
    }
}

// Position 1 is the pitcher, who is shown by his role instead of his position.
std::string position_text(const PLAYER* p)
{
    if (p->position == 1)
        return get_pitcher_role_string(p->role, false).c_str();
    return get_position_string(p->position, false).c_str();
}

// A player without a club gives an empty cell. If the club's league cannot be found, its
// abbreviation is left empty but the level, taken from the team itself, still appears.
std::string team_text(const PLAYER* p)
{
    const TEAM* team = db != nullptr && p->team_id > 0 ? db->get_team(p->team_id) : nullptr;
    if (team == nullptr)
        return "";
    const LEAGUE* league = find_league(team->league_id);
    std::string text = db->get_team_abbr(team->team_id).c_str();
    text += " (";
    text += league != nullptr ? league->abbr.c_str() : "";
    text += ", ";
    text += get_league_level_string(static_cast<uint32_t>(team->level), false).c_str();
    text += ")";
    return text;
}

// The league the grades are relative to: the current manager's, and its top league for
// the potential.
int32_t grade_league(bool potential)
{
    // Each step may be missing: no database, no manager, a manager without a club, or a club whose
    // league is not found. All of these give 0, on which create_objects uses the player's own
    // league.
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    const TEAM* team = manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    const LEAGUE* league = team != nullptr ? find_league(team->league_id) : nullptr;
    if (league == nullptr)
        return 0;
    // A parent id that leads to no league gives 0, not the manager's own league, so the potential
    // is then graded against the player's league.
    if (potential && league->parent_league_id > 0)
        return find_league(league->parent_league_id) != nullptr ? league->parent_league_id : 0;
    return league->league_id;
}
} // namespace small_player_list_panel_impl

namespace sli = small_player_list_panel_impl;

// The upper bounds belong to the lower band: 45 is still low, 46 is medium, 75 is high and 76 very
// high. Grades outside 20 to 80 fall into the end bands.
const char* get_rating_style(int32_t grade)
{
    const int16_t g = static_cast<int16_t>(grade);
    if (g <= 30)
        return "GRID_ENTRY_VERY_LOW_VALUE";
    if (g <= 45)
        return "GRID_ENTRY_LOW_VALUE";
    if (g <= 60)
        return "GRID_ENTRY_MEDIUM_VALUE";
    if (g <= 75)
        return "GRID_ENTRY_HIGH_VALUE";
    return "GRID_ENTRY_VERY_HIGH_VALUE";
}

// Keeps pointers to the team and the state cell without owning them. The cell must outlive the
// panel, because the destructor still writes the scroll position into it.
SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL(int16_t left_, int16_t top_, int16_t right_, int16_t bottom_,
                                                 TEAM* team_, int32_t scout_id_, SMALL_LIST_STATE* state_,
                                                 WM_CALLBACK callback_, intptr_t user_data_1_,
                                                 intptr_t user_data_2_)
    : WM_SCREEN_OBJECT(true, callback_, user_data_1_, user_data_2_), scout_id(scout_id_), left(left_),
      top(top_), right(right_), bottom(bottom_), height_span(static_cast<int16_t>(bottom_ - top_)),
      width_span(static_cast<int16_t>(right_ - left_)), state(state_), team(team_)
{
    // Both edges belong to the panel, hence the + 1: left 10 and right 209 give a width of 200,
    // while width_span holds the plain difference of 199.
    x = left;
    y = top;
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    // A new cell holds 0, which is the separator code and names no list. The active roster is
    // written into the cell itself, so the caller sees the choice too.
    if (state != nullptr && state->group == 0)
        state->group = SMALL_LIST_ACTIVE;
    background = new WM_SCRIPT(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                               sli::style("BLANK"), "");
    if (background == nullptr)
        fatal_error("SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create background script");
    // The background has to exist before create_objects runs, since that method puts its widgets
    // on it and fails without it.
    add_object(background, true);
    if (!create_objects())
        error_msgbox("SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create objects");
}

SMALL_PLAYER_LIST_PANEL::~SMALL_PLAYER_LIST_PANEL()
{
    drop_focus_and_press();
    // The position is saved only if a grid was built, so a panel without one leaves the old value
    // alone. The clamp fits the offset into the 16-bit field: 40000 is stored as 32767.
    if (state != nullptr && grid != nullptr && state->group >= 1 && state->group <= SMALL_LIST_LAST_AFFILIATE)
        state->scroll = static_cast<int16_t>(std::clamp(grid->get_offset(), 0, 32767));
    players.clear();
}

// Discards what the string held and writes the group codes in display order. The waiver and
// assignment entries depend on the rules of the top league, not on those of the team's own league.
// The team must not be null.
void SMALL_PLAYER_LIST_PANEL::list_groups(const TEAM* team, std::basic_string<int16_t>* groups)
{
    groups->clear();
    groups->push_back(SMALL_LIST_ACTIVE);
    const LEAGUE* own = sli::find_league(team->league_id);
    // A club with a parent club, or one in a league with a feeder league id, offers its active
    // roster and nothing else.
    if (team->parent_team_id > 0 || (own != nullptr && own->feeder_league_id != 0))
        return;
    const LEAGUE* top = sli::top_league_of(team);
    const bool affiliates = team->has_affiliates();
    // The secondary and reserve rosters exclude each other. The reserve entry appears only when
    // the top league has no secondary limit but does limit the active roster, and the club has no
    // affiliates.
    if (top != nullptr && top->rules_secondary_roster_limit != 0)
        groups->push_back(SMALL_LIST_SECONDARY);
    else if (top != nullptr && top->rules_active_roster_limit != 0 && !affiliates)
        groups->push_back(SMALL_LIST_RESERVE);
    groups->push_back(SMALL_LIST_DISABLED);
    groups->push_back(SMALL_LIST_SEPARATOR);
    // The code carries the slot number, not the team id: slot 0 gives 9 and slot 3 gives 12. Empty
    // slots are skipped without renumbering the later ones, so a stored group keeps pointing at
    // the same slot.
    if (affiliates)
        for (int32_t i = 0; i < TEAM_MAX_AFFILIATES; ++i)
            if (team->affiliates[i] > 0)
                groups->push_back(static_cast<int16_t>(SMALL_LIST_FIRST_AFFILIATE + i));
    if (top != nullptr && top->rules_waiver_period_length != 0)
    {
        groups->push_back(SMALL_LIST_SEPARATOR);
        groups->push_back(SMALL_LIST_WAIVERS);
    }
    if (top != nullptr && top->rules_dfa_period_length != 0)
        groups->push_back(SMALL_LIST_DFA);
    groups->push_back(SMALL_LIST_SEPARATOR);
    groups->push_back(SMALL_LIST_ON_THE_BLOCK);
    groups->push_back(SMALL_LIST_UNTOUCHABLE);
}

// Player counts and limits come from the team's own league here. An unknown code, or an affiliate
// slot without a team, gives an empty text.
std::string SMALL_PLAYER_LIST_PANEL::get_group_text(const TEAM* team, int32_t group)
{
    const LEAGUE* own = sli::find_league(team->league_id);
    const std::string name = team->get_name(false).c_str();
    switch (group)
    {
    case SMALL_LIST_SEPARATOR:
        return " ";
    case SMALL_LIST_ACTIVE:
    {
        std::string text = name + translate(" Active Roster");
        if (own != nullptr && own->rules_active_roster_limit != 0)
        {
            int32_t limit = own->rules_active_roster_limit;
            // The expanded limit counts only while rosters are expanded and only if it is higher.
            // With limits of 26 and 28 the text ends in "/28 Players)"; with an expanded limit of
            // 0 it stays at 26.
            if (own->rosters_expanded && own->rules_expanded_roster_limit > limit)
                limit = own->rules_expanded_roster_limit;
            text += " (" + sli::number(team->count_active_roster()) + "/" + sli::number(limit) + " Players)";
        }
        return text;
    }
    case SMALL_LIST_SECONDARY:
    {
        std::string text = name + translate(" 40-Man Roster");
        if (own != nullptr && own->rules_secondary_roster_limit != 0)
            text += " (" + sli::number(team->count_40_man_roster()) + "/" +
                    sli::number(own->rules_secondary_roster_limit) + " Players)";
        return text;
    }
    case SMALL_LIST_RESERVE:
        return name + translate(" Reserve Roster") + " (" +
               sli::number(team->count_roster_players_not_active()) + " Players)";
    case SMALL_LIST_DISABLED:
        return translate("Disabled List");
    case SMALL_LIST_WAIVERS:
        return translate("Waivers");
    case SMALL_LIST_DFA:
        return translate("Players Designated for Assignment");
    case SMALL_LIST_ON_THE_BLOCK:
        return translate("Players on the Trading Block");
    case SMALL_LIST_UNTOUCHABLE:
        return translate("Untouchable Players");
    default:
        break;
    }
    if (group < SMALL_LIST_FIRST_AFFILIATE || group > SMALL_LIST_LAST_AFFILIATE)
        return "";
    // The range test above keeps this index between 0 and 19.
    const int32_t id = team->affiliates[group - SMALL_LIST_FIRST_AFFILIATE];
    const TEAM* affiliate = id > 0 && db != nullptr ? db->get_team(id) : nullptr;
    if (affiliate == nullptr)
        return "";
    const LEAGUE* league = sli::find_league(affiliate->league_id);
    std::string text = db->get_team_name(id, true).c_str();
    text += " (";
    text += league != nullptr ? league->abbr.c_str() : "";
    text += ", ";
    text += get_league_level_string(league != nullptr ? league->league_level : 0, true).c_str();
    text += ", " + sli::number(affiliate->count_active_roster());
    if (league != nullptr && league->rules_active_roster_limit != 0)
        text += "/" + sli::number(league->rules_active_roster_limit);
    text += " Players)";
    return text;
}

// Position 1 gets a pitching line and everyone else a batting line, whatever other records he has.
// Every ratio with an empty denominator is shown as zero.
std::string SMALL_PLAYER_LIST_PANEL::get_statistics_line(const PLAYER* player, int32_t group)
{
    const sli::LINE s = sli::total_line(player);
    const bool compact = sli::is_compact_group(group);
    std::string text;
    if (player->position != 1)
    {
        const double avg = s.ab > 0 ? static_cast<double>(s.h) / s.ab : 0.0;
        // With 100 at bats, 30 hits, 10 walks, 2 hit by pitch and 3 sacrifice flies, this is 42 /
        // 115, printed as a three-decimal .365 figure.
        const int32_t obp_base = s.ab + s.bb + s.hp + s.sf;
        const double obp = obp_base > 0 ? static_cast<double>(s.h + s.bb + s.hp) / obp_base : 0.0;
        // Each hit is already in h once, so a double adds one more base, a triple two and a home
        // run three. Ten hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
        const int32_t tb = s.h + s.d + 2 * s.t + 3 * s.hr;
        const double slg = s.ab > 0 ? static_cast<double>(tb) / s.ab : 0.0;
        text = sli::fraction(avg, 3) + "/" + sli::fraction(obp, 3) + "/" + sli::fraction(slg, 3) + ", " +
               sli::number(s.ab) + " AB";
        if (!compact)
            text += ", " + sli::number(s.hr) + " HR, " + sli::number(s.sb) + " SB";
        return text;
    }
    // Nine innings are 27 outs, so 8 earned runs in 72 outs give 8 * 27 / 72 = 3.00.
    const double era = s.outs > 0 ? s.er * 27.0 / s.outs : 0.0;
    text = sli::number(s.w) + "-" + sli::number(s.l);
    if (!compact && s.sv > 0)
        text += ", " + sli::number(s.sv) + " SV";
    // The figure after the point counts outs, not tenths: 20 outs are printed as 6.2.
    text += ", " + sli::fraction(era, 2) + " ERA, " + sli::number(s.outs / 3) + "." +
            sli::number(s.outs % 3) + " IP";
    if (!compact)
    {
        // The factor 3 turns outs into innings: 18 hits and 6 walks in 72 outs give 24 * 3 / 72 =
        // 1.00.
        const double whip = s.outs > 0 ? (s.ha + s.pbb) * 3.0 / s.outs : 0.0;
        const double k9 = s.outs > 0 ? s.k * 27.0 / s.outs : 0.0;
        text += ", " + sli::fraction(whip, 2) + " WHIP, " + sli::fraction(k9, 1) + " K/9";
    }
    return text;
}

// Group 6 reads the assignment days; any other group is treated as waivers.
std::string SMALL_PLAYER_LIST_PANEL::get_status_text(const PLAYER* p, int32_t group)
{
    if (group == SMALL_LIST_DFA)
        return p->days_on_dfa_left == 1 ? "1 Day left" : sli::number(p->days_on_dfa_left) + " Days left";
    const int32_t d = p->days_on_waivers_left;
    std::string text;
    if (d == 1)
        text = "1 Day left";
    else if (d == 0 && p->claimed_team_id <= 0)
        return translate("CLEARED Waivers");
    else
        text = sli::number(d) + " Days left";
    if (p->claimed_team_id > 0 && db != nullptr)
        text += std::string(", Claimed by ") + db->get_team_name(p->claimed_team_id, false).c_str();
    if (p->irrevocable_waivers != 0)
        text += " (irrevocable)";
    return text;
}

// Leaves players empty for a separator, an unknown code or an affiliate slot without a team. The
// affiliate member is set only while an affiliate group is shown.
void SMALL_PLAYER_LIST_PANEL::build_player_list()
{
    players.clear();
    affiliate = nullptr;
    if (team == nullptr || state == nullptr)
        return;
    const int32_t group = state->group;
    // Each build call below leaves its result in the team's one player_list, so the entries are
    // copied out right after it, before another list can be built there. A null keep takes them
    // all.
    auto copy = [&](const TEAM* from, bool (*keep)(const PLAYER*))
    {
        for (int32_t i = 0; i < from->player_list.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(from->player_list.items[i]);
            if (keep == nullptr || keep(p))
                players.add(p);
        }
    };
    switch (group)
    {
    case SMALL_LIST_ACTIVE:
        team->build_active_roster_player_list();
        copy(team, nullptr);
        break;
    case SMALL_LIST_SECONDARY:
        team->build_40_man_player_list();
        copy(team, nullptr);
        break;
    case SMALL_LIST_DISABLED:
        team->build_disabled_list_player_list();
        copy(team, nullptr);
        break;
    case SMALL_LIST_RESERVE:
        team->build_reserve_player_list();
        copy(team, nullptr);
        break;
    case SMALL_LIST_WAIVERS:
    case SMALL_LIST_DFA:
    case SMALL_LIST_ON_THE_BLOCK:
    case SMALL_LIST_UNTOUCHABLE:
    {
        // Only a lambda without captures converts to the plain function pointer copy expects, so
        // the group reaches it through a static variable. It is set anew on every call, just
        // before use.
        static int32_t wanted = 0;
        wanted = group;
        team->build_organization_player_list();
        copy(team,
             [](const PLAYER* p)
             {
                 switch (wanted)
                 {
                 case SMALL_LIST_WAIVERS:
                     return p->is_on_waivers != 0;
                 case SMALL_LIST_DFA:
                     return p->designated_for_assignment != 0;
                 case SMALL_LIST_ON_THE_BLOCK:
                     return p->trade_status == 2;
                 // Only SMALL_LIST_UNTOUCHABLE gets here, as the outer cases admit four groups and
                 // the other three are handled above.
                 default:
                     return p->trade_status == 1;
                 }
             });
        break;
    }
    default:
        if (group >= SMALL_LIST_FIRST_AFFILIATE && group <= SMALL_LIST_LAST_AFFILIATE && db != nullptr)
        {
            const int32_t id = team->affiliates[group - SMALL_LIST_FIRST_AFFILIATE];
            affiliate = id > 0 ? db->get_team(id) : nullptr;
            if (affiliate != nullptr)
            {
                affiliate->build_active_roster_player_list();
                copy(affiliate, nullptr);
            }
        }
        break;
    }
    for (int32_t i = 0; i < players.count; ++i)
        static_cast<PLAYER*>(players.items[i])->update_list_status();
}

// Serves both the first build and each rebuild, and always starts from an empty background.
// Without a team or state it succeeds with nothing shown; it fails only without a background.
bool SMALL_PLAYER_LIST_PANEL::create_objects()
{
    using namespace sli;
    if (background == nullptr)
    {
        error_msgbox("SMALL_PLAYER_LIST_PANEL::create_objects - invalid background script");
        return false;
    }
    // Walks a copy of the child list, because taking children off the background changes the list
    // during the loop.
    for (WM_SCREEN_OBJECT* child : std::vector<WM_SCREEN_OBJECT*>(background->children))
        background->remove_object(child, true, false);
    // These pointed at children just removed. The grid must be null if the method returns early,
    // since the destructor tests it before reading the offset.
    group_selector = mode_selector = nullptr;
    grid = nullptr;
    build_player_list();
    if (team == nullptr || state == nullptr)
        return true;
    const int16_t W = static_cast<int16_t>(right - left + 1);
    const int16_t H = static_cast<int16_t>(bottom - top + 1);
    const int32_t group = state->group;
    GUI_SKIN& skin = get_gui_skin();
    // Both selectors share one callback. The panel travels as the first user word and the command,
    // 1 for the group and 2 for the mode, as the second.
    auto make_box = [&](int16_t y1, int16_t y2, intptr_t command)
    {
        return new WM_LIST_BOX(4, y1, static_cast<int16_t>(W - 5), y2, 0, 0, nullptr, -1,
                               skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                               skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                               &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                               &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                               handle_callback, reinterpret_cast<intptr_t>(this), command, nullptr);
    };
    group_selector = make_box(4, 24, 1);
    std::basic_string<int16_t> groups;
    list_groups(team, &groups);
    for (int16_t g : groups)
        group_selector->add_item(get_group_text(team, g).c_str(), g);
    group_selector->select_value(group, true);
    background->add_object(group_selector, true);
    const bool statistics = (state->statistics & 0xff) != 0;
    if (has_mode_selector(group))
    {
        mode_selector = make_box(static_cast<int16_t>(H - 22), static_cast<int16_t>(H - 2), 2);
        mode_selector->add_item("Show Statistics", 1);
        mode_selector->add_item("Show Ratings", 0);
        mode_selector->select_value(statistics ? 1 : 0, true);
        background->add_object(mode_selector, true);
    }
    // A code without a list still gets its selectors, so the user can choose another group, but no
    // grid.
    if (group < 1 || group > SMALL_LIST_LAST_AFFILIATE)
        return true;
    // On the seven-day lineups the names go into a day and come from no group.
    const int32_t drag_group = team_page_settings().shown_tab == SEVEN_DAY_TAB ? 0 : group;
    // Has to run before ratings_source is read, because it may point that selection at another
    // scout.
    follow_user_scout();
    const int32_t ratings_source = team_page_settings().ratings_source;
    // The players the scout has no report on: no grade is known of them.
    std::vector<const PLAYER*> unscouted;
    for (int32_t i = 0; i < players.count; ++i)
        if (apply_scouting_report(static_cast<PLAYER*>(players.items[i])->id, ratings_source) == 0)
            unscouted.push_back(static_cast<const PLAYER*>(players.items[i]));
    // The fallback of 20 also keeps the division below from dividing by zero when the layout gives
    // no row height.
    const int16_t row_height =
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT > 0 ? vorn_layout.PROFILE_PANEL_ROW_HEIGHT : 20;
    // The 52 is the 28 above the grid plus the 24 below it. A height of 300 with rows of 20 gives
    // 248 / 20 = 12 whole rows.
    const int16_t visible_rows = static_cast<int16_t>((H - 52) / row_height);
    const LAYOUT layout = layout_for(group, statistics);
    int16_t widths[8];
    for (int16_t c = 0; c < layout.count; ++c)
        widths[c] = layout.columns[c].width;
    grid = new WM_GRID(4, 28, static_cast<int16_t>(W - 4), static_cast<int16_t>(H - 24), layout.count, widths,
                       visible_rows, skin.get_style_set("GRID_BLUE_FILL_LINES"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    // Headings take row 0, which is why player i is put in row i + 1.
    for (int16_t c = 0; c < layout.count; ++c)
        grid->new_cell_label(c, 0, translate(layout.columns[c].header),
                             skin.get_style_set(header_style(layout.columns[c].header)));
    // Sorting reorders players, but unscouted holds pointers and not indexes, so it stays valid.
    players.sort(compare_players_by_position, 1);
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const bool dashes = are_view_grades_withheld(ratings_source);
    // 0 shows stars, 1 the number, and any other value an empty cell. Without a world the stars
    // are used.
    const int32_t grade_mode = world != nullptr ? world->overall_rating_display : 0;
    const int32_t scale = rating_display_settings.player_actual_scale;
    for (int32_t i = 0; i < players.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(players.items[i]);
        const int32_t row = i + 1;
        int16_t c = 0;
        grid->new_cell_label(c++, row, position_text(p).c_str(), skin.get_style_set("GRID_ENTRY"));
        std::string caption = p->get_short_name(false).c_str();
        if (has_mode_selector(group))
            caption += std::string(" ") + p->get_roster_symbols().c_str();
        // The click handlers get the player's id, not a pointer to him.
        auto* button = new WM_BUTTON(0, 0, 0, 0, skin.get_style_set(name_style(p)), caption.c_str(), nullptr,
                                     APP_FRAMEWORK::global_handle_callback, -1005, p->id, WM_CLICK_RELEASE);
        button->right_callback = APP_FRAMEWORK::global_handle_callback;
        button->right_user_data_1 = -1006;
        button->right_user_data_2 = p->id;
        button->click_mode = 2;
        make_draggable(button, p->id, drag_group);
        grid->set_cell(c++, row, button);
        if (group == SMALL_LIST_DISABLED)
        {
            // 9 days left for a player on the longer list reads "9 day(s) (60-day DL)"; a count of
            // 0 reads as the translated "None".
            std::string dl = p->injury_dl_left != 0 ? sli::number(p->injury_dl_left) + " day(s)"
                                                    : std::string(translate("None"));
            if (p->is_on_dl60 != 0)
                dl += " (60-day DL)";
            grid->new_cell_label(c++, row, dl.c_str(), skin.get_style_set("GRID_ENTRY"));
            std::string left_text;
            // A career-ending injury is tested first, so its text replaces any remaining duration.
            if (p->injury_career_ending != 0)
                left_text = translate("Career Over");
            else if (p->injury_left != 0)
            {
                left_text = get_duration_string(p->injury_left, false).c_str();
                // The character goes through unsigned char because tolower is undefined for
                // negative values, which accented letters can have in a signed char.
                std::transform(left_text.begin(), left_text.end(), left_text.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            }
            else
                left_text = translate("None");
            grid->new_cell_label(c++, row, left_text.c_str(), skin.get_style_set("GRID_ENTRY"));
            // The four columns of this layout are filled, so the cells below must be skipped.
            continue;
        }
        if (group == SMALL_LIST_WAIVERS || group == SMALL_LIST_DFA)
        {
            grid->new_cell_label(c++, row, get_status_text(p, group).c_str(),
                                 skin.get_style_set("GRID_ENTRY"));
            continue;
        }
        grid->new_cell_label(c++, row, sli::number(p->age).c_str(), skin.get_style_set("GRID_ENTRY"));
        if (is_compact_group(group))
            grid->new_cell_label(c++, row, team_text(p).c_str(), skin.get_style_set("GRID_ENTRY_SMALL"));
        if (statistics)
        {
            grid->new_cell_label(c++, row, get_statistics_line(p, group).c_str(),
                                 skin.get_style_set("GRID_ENTRY_SMALL_RIGHT"));
            continue;
        }
        if (!is_compact_group(group))
        {
            const bool pitcher = p->position == 1;
            // The order follows the shared headings: stuff or contact, movement or power, control
            // or eye.
            const int16_t ratings[3] = {static_cast<int16_t>(pitcher ? p->shown_pitching_overall.stuff
                                                                     : p->shown_batting_overall.contact),
                                        static_cast<int16_t>(pitcher ? p->shown_pitching_overall.movement
                                                                     : p->shown_batting_overall.power),
                                        static_cast<int16_t>(pitcher ? p->shown_pitching_overall.control
                                                                     : p->shown_batting_overall.eye)};
            for (int16_t r : ratings)
            {
                // The style is graded from the value already converted to the display scale, so
                // the same scale is passed on. The text is made from the unconverted rating.
                const int32_t value = get_rating_scale_value(r, scale);
                grid->new_cell_label(c++, row, get_rating_scale_string(r, scale, nullptr),
                                     skin.get_style_set(get_rating_grade_style_name(
                                         get_rating_grade(static_cast<int16_t>(value), scale))));
            }
        }
        // Overall comes first and potential second, as in the headings.
        for (int32_t k = 0; k < 2; ++k)
        {
            const bool potential = k == 1;
            // A withheld view shows dashes for everyone in any mode. A missing report shows them
            // only when the mode is not 2, where the cell stays empty.
            if (dashes || (grade_mode != 2 && std::find(unscouted.begin(), unscouted.end(), p) != unscouted.end()))
            {
                grid->new_cell_label(c++, row, "-", skin.get_style_set("GRID_ENTRY"));
                continue;
            }
            // Asked separately for each grade, because overall is measured in the manager's own
            // league and potential in its parent league, if it has one.
            const int32_t league = grade_league(potential) > 0 ? grade_league(potential) : p->league_id;
            const int32_t grade = potential ? p->get_potential_grade(league) : p->get_ability_grade(league);
            if (grade_mode == 1)
                grid->new_cell_label(c++, row, sli::number(grade).c_str(),
                                     skin.get_style_set(get_rating_style(grade)));
            else if (grade_mode == 0)
                grid->set_cell(c++, row,
                               new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(grade), !potential,
                                              &skin.get_style_set("GRID_ENTRY"), nullptr, 0, 0));
            else
                grid->new_cell_label(c++, row, "", skin.get_style_set("GRID_ENTRY"));
        }
    }
    background->add_object(grid, true);
    // Done after the rows are filled, since the maximum depends on them. The scroll value runs
    // opposite to the saved offset: with a maximum of 500, an offset of 120 sets 380. An offset
    // beyond a now shorter list is clamped to 0.
    if (state->scroll >= 0)
    {
        const int32_t maximum = grid->scroll.get_maximum();
        grid->scroll.set_value(std::clamp(maximum - state->scroll, 0, std::max(maximum, 0)));
        if (grid->visible)
            grid->update_visible_rows();
    }
    return true;
}

// Changes only the state cell and the rebuild flag and touches no widgets, apart from resetting
// the selector after a separator is picked. A sender that is not a list box is ignored.
WM_RESULT_CODE SMALL_PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* list_box, intptr_t panel_word,
                                                        intptr_t command)
{
    auto* panel = reinterpret_cast<SMALL_PLAYER_LIST_PANEL*>(panel_word);
    auto* box = dynamic_cast<WM_LIST_BOX*>(list_box);
    if (panel == nullptr || box == nullptr || panel->state == nullptr)
        return 0;
    if (command == 1)
    {
        // A separator cannot be shown as a group, so the selector is set back to the current one
        // and nothing is rebuilt.
        if (box->selected_value == 0)
        {
            box->select_value(panel->state->group, true);
            return 0;
        }
        panel->state->group = static_cast<int16_t>(box->selected_value);
        panel->rebuild_flag = true;
    }
    else if (command == 2)
    {
        const bool statistics = box->selected_value == 1;
        // Picking the mode already shown causes no rebuild, whereas picking the same group again
        // does, which reloads its players.
        if (statistics != ((panel->state->statistics & 0xff) != 0))
        {
            panel->state->statistics = statistics ? 1 : 0;
            panel->rebuild_flag = true;
        }
    }
    return 0;
}

WM_RESULT_CODE SMALL_PLAYER_LIST_PANEL::monitor()
{
    if (rebuild_flag)
    {
        // Cleared before the rebuild, so a request raised during it is kept for the next call.
        rebuild_flag = false;
        create_objects();
    }
    return WM_SCREEN_OBJECT::monitor();
}
