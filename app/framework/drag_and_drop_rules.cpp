// The rules of a player dropped on a page: what each place identity means for the
// model. Nothing here looks at the screen: the page has already said which place the
// object under the mouse stands for.
#include <algorithm>
#include <cstdint>

#include "app/framework/drag_and_drop.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/rule5_draft.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/random_numbers.h"

// Both texts go through translate, so callers pass the untranslated English wording. Only the
// message fields are set; rebuild and action keep their values, which lets drop_on_rule5_page show
// a box and still ask for a rebuild.
void DROP_OUTCOME::message(const char* box_title, const char* box_text, int32_t help)
{
    title = translate(box_title);
    text = translate(box_text);
    help_command = help;
}

namespace drop_rules
{
namespace
{
constexpr const char* NOT_ALLOWED = "You are not allowed to control this team.";
// An unfinished sentence: drop_on_transactions_tab appends the separately translated ending, so
// the trailing blank has to stay.
constexpr const char* LOWER_SECTION =
    "Move Players to the lower section of this page in order to remove him from ";
constexpr int32_t LOWER_SECTION_HELP = 30000071;
// The message codes are negative so that they can't collide with the positive action ids or with
// 0, which means nothing happens.
constexpr int32_t MESSAGE_WAIVERS = -1;
constexpr int32_t MESSAGE_SECONDARY = -2;
constexpr int32_t MORALE_SHOPPED_AROUND = 28;
// Marker coordinates are kept in a field of this size, whatever size the picture is drawn at;
// drop_on_field_view converts mouse distances into these units.
constexpr int32_t FIELD_WIDTH = 640;
constexpr int32_t FIELD_HEIGHT = 480;

DROP_OUTCOME rebuilt()
{
    DROP_OUTCOME out;
    out.rebuild = true;
    return out;
}

// Answers false when the database, the current manager or the team is missing, so a rule that asks
// here needs no null check of its own before refusing.
bool may_control(const TEAM* team)
{
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    return team != nullptr && manager != nullptr && manager->can_control_team(team->team_id);
}

// Ids of 0 and below stand for empty places and give null without a lookup. A non-null result also
// proves that db is set, and several rules use db afterwards on that strength.
PLAYER* find_player(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_player(id) : nullptr;
}

// Takes the sum in 32 bits, because a 16-bit coordinate plus a drag distance can leave the 16-bit
// range: 32000 + 1000 becomes 32767 instead of wrapping to a negative number. With at_zero a
// negative sum is raised to 0 first, so 5 - 20 gives 0.
int16_t clamp_coordinate(int32_t value, bool at_zero)
{
    if (at_zero && value < 0)
        value = 0;
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The pair of coordinates a marker code addresses; null for a code that names none.
bool find_marker(PARK* park, int32_t code, int16_t** x, int16_t** y)
{
    // Codes 1 to 9 index the position arrays directly, while the bases and ball locations subtract
    // their first code: 13 addresses bases_x[1] and 105 addresses ball_location_x[5]. For any
    // other code, such as 0 or 15, the two output pointers are left untouched and the caller must
    // not follow them.
    if (code >= 1 && code <= 9)
    {
        *x = &park->positions_x[code];
        *y = &park->positions_y[code];
    }
    else if (code == 10)
    {
        *x = &park->batter_left_x;
        *y = &park->batter_left_y;
    }
    else if (code == 11)
    {
        *x = &park->batter_right_x;
        *y = &park->batter_right_y;
    }
    else if (code >= 12 && code <= 14)
    {
        *x = &park->bases_x[code - 12];
        *y = &park->bases_y[code - 12];
    }
    else if (code >= 100 && code < 100 + PARK_BALL_LOCATION_SLOTS)
    {
        *x = &park->ball_location_x[code - 100];
        *y = &park->ball_location_y[code - 100];
    }
    else
        return false;
    return true;
}

// The array must hold TEAM_ROSTER_SIZE ids, with 0 marking a free slot. Duplicates are not looked
// for, so the caller checks for them first; a full array is left unchanged and gives false.
bool add_to_first_empty(int32_t* slots, int32_t player_id)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] == 0)
        {
            slots[i] = player_id;
            return true;
        }
    return false;
}

// Has to hold before award_place is called, since that indexes the ballot unchecked. The row limit
// depends on the award: row 5 is valid in group 4, which has nine places, but not in group 0,
// which has three.
bool valid_award_place(const DROP_PLACE& p)
{
    return p.is(DROP_AWARD_PLACE) && p.group >= 0 && p.group < DROP_AWARD_COUNT && p.column >= 0 &&
           p.column < DROP_AWARD_LEAGUES && p.row >= 0 && p.row < AWARD_BALLOT::count_places(p.group);
}

// Returns a reference into the ballot, so assigning to the result changes the vote itself.
int32_t& award_place(AWARD_BALLOT* ballot, const DROP_PLACE& p)
{
    return ballot->places[p.group][p.column][p.row];
}

// The column of the source row that holds the player; -1 when none does.
int32_t find_depth_column(const TEAM_DEPTH_CHART_ENTRY& entry, int32_t player_id)
{
    // The columns are tried from the starter on, so a player listed twice in one row is found at
    // the lower column. The id must be positive, because 0 would match an empty place;
    // drop_on_lineups rejects such values before it gets here.
    if (entry.starter == player_id)
        return 0;
    if (entry.utility1.player_id == player_id)
        return 1;
    if (entry.utility2.player_id == player_id)
        return 2;
    if (entry.defensive_sub.player_id == player_id)
        return 3;
    return -1;
}

// The reverse of find_depth_column, with the same column numbers; an unknown column reads as
// empty.
int32_t get_depth_occupant(const TEAM_DEPTH_CHART_ENTRY& entry, int32_t column)
{
    switch (column)
    {
    case 0:
        return entry.starter;
    case 1:
        return entry.utility1.player_id;
    case 2:
        return entry.utility2.player_id;
    case 3:
        return entry.defensive_sub.player_id;
    default:
        return 0;
    }
}

// Guards the row index into the chart and limits the column to the four that get_depth_occupant
// knows.
bool valid_depth_place(const DROP_PLACE& p)
{
    return p.is(DROP_DEPTH_PLACE) && p.row >= 0 && p.row < TEAM_DEPTH_CHART_ENTRIES && p.column >= 0 &&
           p.column <= 3;
}

// The player leaves his place in the source row for the target place; the target's
// occupant takes his old place.
void move_depth_chart_place(TEAM* team, int32_t chart, int32_t source_row, int32_t player_id, int32_t row,
                            int32_t column)
{
    TEAM_DEPTH_CHART_ENTRY* entries = team->depth_charts[chart];
    // The old column and the occupant are both read before anything changes, because the calls
    // below alter these same entries.
    const int32_t source_column = find_depth_column(entries[source_row], player_id);
    const int32_t occupant = get_depth_occupant(entries[row], column);
    // Dropped on the place he already holds: the chart stays as it is.
    if (occupant == player_id)
        return;
    // The old place is emptied before the new one is filled. The removal names only the row and
    // the player, so in a move within one row the reverse order could take him out of his new
    // place.
    if (source_column < 0 || occupant == 0)
    {
        // Onto an empty place (or from nowhere in that row): a plain move.
        if (source_column >= 0)
            team->remove_from_depth_chart_entry(chart, source_row, player_id, true);
        team->set_depth_chart_player(chart, row, player_id, column);
        return;
    }
    // The exchange is expressed as a move of the occupant to the dragged player's old place. If
    // player 7 is dragged from row 2, column 0 onto player 9 in row 4, the call names 9 as the one
    // who moves, with row 2, column 0 as his destination.
    team->move_depth_chart_player(chart, row, occupant, source_row, source_column);
}
} // namespace

// ---------------------------------------------------------------------------------------
// Ballpark markers

DROP_OUTCOME drop_on_park(PARK* park, const DROP_EVENT& e)
{
    // The marker moves by the length of the drag and does not jump to the mouse, so it makes no
    // difference which part of it was grabbed. A marker at x 200 dragged from 310 to 325 ends at
    // 215.
    int16_t* x = nullptr;
    int16_t* y = nullptr;
    // The park is tested before find_marker, which takes addresses inside it. After this line both
    // pointers are set.
    if (park == nullptr || !e.to.is(DROP_PICTURE) || !find_marker(park, e.value, &x, &y))
        return {};
    // Hit locations cannot leave the picture on its top or left edge.
    const bool clamp = e.value >= 100;
    *x = clamp_coordinate(*x + (e.x - e.start_x), clamp);
    *y = clamp_coordinate(*y + (e.y - e.start_y), clamp);
    return rebuilt();
}

// Works like drop_on_park, except that the drag is converted from picture pixels to field units
// and negative coordinates are allowed.
DROP_OUTCOME drop_on_field_view(PARK* park, int16_t picture_width, int16_t picture_height,
                                const DROP_EVENT& e)
{
    int16_t* x = nullptr;
    int16_t* y = nullptr;
    // Hit locations are edited on the ballpark page only; a picture not drawn yet has no
    // scale.
    if (park == nullptr || !e.to.is(DROP_PICTURE) || e.value >= 100 || picture_width <= 0 ||
        picture_height <= 0 || !find_marker(park, e.value, &x, &y))
        return {};
    // On a picture drawn 320 wide, a drag of 10 pixels gives 10 * 640 / 320 = 20 field units. The
    // sum is done in floating point so that the fraction is rounded once at the end and not cut
    // off by an integer division.
    const int32_t dx = round_to_long(static_cast<double>(e.x - e.start_x) * FIELD_WIDTH / picture_width);
    const int32_t dy = round_to_long(static_cast<double>(e.y - e.start_y) * FIELD_HEIGHT / picture_height);
    *x = clamp_coordinate(*x + dx, false);
    *y = clamp_coordinate(*y + dy, false);
    return rebuilt();
}

// ---------------------------------------------------------------------------------------
// Voting

DROP_OUTCOME drop_on_allstar_ballot(LEAGUE* league, const DROP_EVENT& e)
{
    // Only entries dragged from a plain list count. The group is checked here because it later
    // indexes the two teams.
    if (league == nullptr || e.source != 0 || !e.to.is(DROP_ALLSTAR_BOX) || e.to.group < 0 || e.to.group > 1)
        return {};
    // Both teams are needed whichever box was hit, since a player already active on either one is
    // not added again.
    TEAM* teams[2] = {db != nullptr ? db->get_team(league->allstar_team_id0) : nullptr,
                      db != nullptr ? db->get_team(league->allstar_team_id1) : nullptr};
    if (e.value > 0 && teams[0] != nullptr && teams[1] != nullptr &&
        !teams[0]->is_on_active_roster(e.value) && !teams[1]->is_on_active_roster(e.value))
    {
        // The player goes on the active roster and the full roster alike, each taking its own
        // first free slot.
        TEAM* team = teams[e.to.group];
        add_to_first_empty(team->active_roster, e.value);
        add_to_first_empty(team->roster, e.value);
    }
    // The page is rebuilt even when the player was not added.
    return rebuilt();
}

DROP_OUTCOME drop_on_award_ballot(AWARD_BALLOT* ballot, const DROP_EVENT& e)
{
    if (ballot == nullptr || e.value <= 0)
        return {};
    // Worked out once for both kinds of drag: a miss is ignored for a list entry but clears the
    // player when he came from the ballot.
    const bool hit = valid_award_place(e.to);
    // From a list the player simply replaces whoever held the place.
    if (e.source == 0)
    {
        if (!hit)
            return {};
        award_place(ballot, e.to) = e.value;
        return rebuilt();
    }
    if (hit)
    {
        // The former occupant is saved before the overwrite, because the swap below puts him in
        // the source place. An empty target hands back 0, which turns the swap into a plain move.
        // Between different awards the source place is not touched, so the player then stands in
        // both.
        int32_t& target = award_place(ballot, e.to);
        const int32_t former = target;
        target = e.value;
        // Within one award the two places swap (either league's places).
        if (valid_award_place(e.from) && e.from.group == e.to.group && !e.from.same_place(e.to))
            award_place(ballot, e.from) = former;
        return rebuilt();
    }
    // Dragged off the ballot, the player loses every place he holds in all awards and both
    // leagues, not just the one he was dragged from. The loops also pass the unused slots of the
    // three-place awards, which never match because the id is positive here.
    bool changed = false;
    for (auto& award : ballot->places)
        for (auto& league : award)
            for (int32_t& place : league)
                if (place == e.value)
                {
                    place = 0;
                    changed = true;
                }
    DROP_OUTCOME out;
    // A rebuild is asked for only if a place was really emptied.
    out.rebuild = changed;
    return out;
}

// ---------------------------------------------------------------------------------------
// Team page

DROP_OUTCOME drop_on_seven_day_lineups(TEAM* team, const DROP_EVENT& e)
{
    const DROP_PLACE& to = e.to;
    // The group is checked here because it is used below as a direct index into the week's
    // starters.
    const bool day_hit =
        (to.is(DROP_DAY_PLACE) || to.is(DROP_DAY_STARTER)) && to.group >= 0 && to.group < TEAM_DAYS_PER_WEEK;
    if (team == nullptr || e.value <= 0)
        return {};
    // A drag from a list can only add, so missing a day place does nothing.
    if (e.source == 0)
    {
        if (!day_hit)
            return {};
        if (to.is(DROP_DAY_STARTER))
            team->set_seven_day_starter(to.group, e.value);
        else
            team->put_in_seven_day_lineup(to.group, e.value, to.row);
        return rebuilt();
    }
    // The source is the day plus one, which keeps 0 free for lists: source 3 is day 2.
    const int32_t s = e.source - 1;
    if (s < 0 || s >= TEAM_DAYS_PER_WEEK)
        return {};
    // Only meaningful when day_hit holds; the first branch below, for a drop outside the days,
    // does not use it.
    const int32_t d = to.group;
    if (!day_hit)
        team->remove_from_seven_day_lineup(s, e.value);
    else if (to.is(DROP_DAY_STARTER))
    {
        int32_t* starters = team->seven_day_starters;
        // The empty marker moves the starter and the name button swaps the two. The test for
        // different days matters: on the same day the second assignment would wipe out the starter
        // just written.
        if (!to.named)
        {
            if (d != s)
            {
                starters[d] = starters[s];
                starters[s] = 0;
            }
        }
        else
            std::swap(starters[d], starters[s]);
    }
    else if (to.named && d == s)
        team->swap_day_lineup_spots(d, e.value, to.row);
    else
        team->put_in_seven_day_lineup(d, e.value, to.row);
    return rebuilt();
}

DROP_OUTCOME drop_on_lineups(TEAM* team, int32_t tab, const DROP_EVENT& e)
{
    if (team == nullptr || e.value <= 0)
        return {};
    // The overview tab shows the four lineups without a chart.
    const int32_t chart = tab - 12;
    // Tab 13 works on chart 1. Where the number falls outside the charts, chart places are not
    // accepted and only the lineups take drops.
    const bool has_chart = chart >= 0 && chart < TEAM_CHART_COUNT;
    const DROP_PLACE& to = e.to;
    const bool lineup_hit = to.is(DROP_BATTING_PLACE) && to.group >= 0 && to.group < TEAM_CHART_COUNT;
    const bool chart_hit = has_chart && valid_depth_place(to);
    // A list entry goes into the place it hits and nothing is removed anywhere else; a miss leaves
    // the team alone.
    if (e.source == 0)
    {
        if (lineup_hit)
            team->set_lineup_spot(to.group, e.value, to.row);
        else if (chart_hit)
            team->set_depth_chart_player(chart, to.row, e.value, to.column);
        else
            return {};
        return rebuilt();
    }
    // The kind of the dragged object's own place decides between lineup and chart, since the
    // source number alone does not tell them apart.
    if (e.from.is(DROP_BATTING_PLACE))
    {
        // The source is the lineup plus one, so source 2 is lineup 1.
        const int32_t source_lineup = e.source - 1;
        if (lineup_hit)
        {
            // Two players trade spots only within one lineup and only when the name button was
            // hit. In every other case the player is set into the spot of the target lineup.
            if (to.group == source_lineup && to.named)
                team->swap_lineup_spots(source_lineup, e.value, to.row);
            else
                team->set_lineup_spot(to.group, e.value, to.row);
        }
        else if (chart_hit)
            team->set_depth_chart_player(chart, to.row, e.value, to.column);
        else
            team->remove_from_lineup(source_lineup, e.value);
        return rebuilt();
    }
    // From here on the player was dragged from a depth chart, which needs a tab that has one.
    if (!has_chart)
        return {};
    // Without a valid chart place for the dragged object, row 0 is assumed. Should the player not
    // be in that row, move_depth_chart_place just sets him on the target.
    const int32_t source_row = valid_depth_place(e.from) ? e.from.row : 0;
    if (chart_hit)
        move_depth_chart_place(team, chart, source_row, e.value, to.row, to.column);
    else if (lineup_hit)
        team->set_lineup_spot(to.group, e.value, to.row);
    else
        team->remove_from_depth_chart_entry(chart, source_row, e.value, true);
    return rebuilt();
}

// Places are addressed by role and by index within the role. Dropping on a place fills or moves,
// and dropping a staff member elsewhere takes him out of his role.
DROP_OUTCOME drop_on_pitching_staff(TEAM* team, const DROP_EVENT& e)
{
    if (team == nullptr || e.value <= 0)
        return {};
    const DROP_PLACE& to = e.to;
    // A place outside the six roles is no place (a bad role would empty the rotation).
    auto staff_place = [](const DROP_PLACE& p)
    {
        return p.is(DROP_STAFF_PLACE) && p.group >= TEAM_ROLE_ROTATION && p.group <= TEAM_ROLE_CLOSER &&
               p.row >= 0;
    };
    // True only when the exact old place is known, which the move between two places below depends
    // on.
    const bool from_staff = e.source != 0 && staff_place(e.from);
    if (staff_place(to))
    {
        // A move needs an occupied target and a known origin. An empty marker or a list entry
        // takes the simpler call, which only fills the slot.
        if (to.named && from_staff)
            team->move_pitching_staff_player(e.from.group, e.from.row, e.value, to.group, to.row);
        else
            team->set_pitching_staff_slot(to.group, e.value, to.row);
        return rebuilt();
    }
    if (e.source == 0)
        return {};
    // If the dragged object names no staff place, the source number itself is taken as the role to
    // remove him from.
    team->remove_from_pitching_role(from_staff ? e.from.group : e.source, e.value);
    return rebuilt();
}

// Changes only which player the tab shows; the team is not touched.
DROP_OUTCOME drop_on_strategy(DROP_PAGE& page, const DROP_EVENT& e)
{
    if (e.source != 0 || !e.to.is(DROP_PLAYER_BOX) || e.value <= 0)
        return {};
    page.set_selected_player(e.value);
    return rebuilt();
}

int32_t get_transactions_action(int32_t source, int32_t target)
{
    // A target of 0 is the answer of find_target_group for the player's own list. Rejecting it
    // here, together with anything below -1, also keeps the table index further down in range.
    if (source <= 0 || target == 0 || target < DROP_GROUP_NONE)
        return 0;
    const bool to_affiliate = target >= DROP_GROUP_FIRST_AFFILIATE;
    // The status lists only change the status, wherever the player goes.
    if (source == DROP_GROUP_ON_THE_BLOCK || source == DROP_GROUP_UNTOUCHABLE)
        return DROP_ACTION_SET_AVAILABLE;
    if (source == DROP_GROUP_WAIVERS)
    {
        // The lower section is the only way off waivers: any other list gives the message, except
        // the waivers list itself, which does nothing.
        if (target == DROP_GROUP_NONE)
            return DROP_ACTION_REMOVE_FROM_WAIVERS;
        return target == DROP_GROUP_WAIVERS ? 0 : MESSAGE_WAIVERS;
    }
    // Rows: 0 the rosters (1, 4, 6, affiliates), 1 the secondary roster, 2 the disabled
    // list. Columns: none, groups 1 to 8.
    static constexpr int32_t table[3][9] = {
        {DROP_ACTION_RELEASE, DROP_ACTION_TO_ACTIVE, DROP_ACTION_TO_SECONDARY, DROP_ACTION_TO_DISABLED_LIST,
         DROP_ACTION_TO_RESERVE, DROP_ACTION_WAIVE, DROP_ACTION_DESIGNATE, DROP_ACTION_SET_ON_THE_BLOCK,
         DROP_ACTION_SET_UNTOUCHABLE},
        {DROP_ACTION_OFF_SECONDARY, DROP_ACTION_TO_ACTIVE, 0, MESSAGE_SECONDARY, MESSAGE_SECONDARY,
         DROP_ACTION_WAIVE, DROP_ACTION_DESIGNATE, MESSAGE_SECONDARY, MESSAGE_SECONDARY},
        {DROP_ACTION_RELEASE, DROP_ACTION_TO_ACTIVE, 0, 0, 0, DROP_ACTION_WAIVE, 0,
         DROP_ACTION_SET_ON_THE_BLOCK, DROP_ACTION_SET_UNTOUCHABLE},
    };
    // Sources that are neither the secondary roster nor the disabled list share row 0, so an
    // affiliate's player follows the same rules as one on the active roster.
    const int32_t row = source == DROP_GROUP_SECONDARY ? 1 : source == DROP_GROUP_DISABLED ? 2 : 0;
    if (to_affiliate)
    {
        // Indexed by the same rows as the table: the rosters may send a player to an affiliate,
        // the secondary roster gets its message, and the disabled list does nothing.
        static constexpr int32_t affiliate[3] = {DROP_ACTION_TO_AFFILIATE, MESSAGE_SECONDARY, 0};
        const int32_t base = affiliate[row];
        // The affiliate number is added only to the real action. Target 11 is affiliate 2 and
        // gives 146 + 2 = 148, while the message code and 0 pass through unchanged.
        return base == DROP_ACTION_TO_AFFILIATE ? base + (target - DROP_GROUP_FIRST_AFFILIATE) : base;
    }
    // Group numbers serve directly as columns, with -1 mapped to the free column 0. From the
    // active roster, target 5 gives DROP_ACTION_WAIVE and target -1 gives DROP_ACTION_RELEASE.
    return table[row][target == DROP_GROUP_NONE ? 0 : target];
}

int32_t find_target_group(const DROP_PAGE& page, int32_t source, int16_t x, int16_t y)
{
    // Starts as the lower section, so a point outside every panel is a real target: for a player
    // from the active roster it means release.
    int32_t found = DROP_GROUP_NONE;
    const int32_t count = page.count_list_panels();
    for (int32_t i = 0; i < count; ++i)
    {
        if (!page.list_panel_contains(i, x, y))
            continue;
        const int32_t group = page.get_list_panel_group(i);
        // A panel of the player's own group under the point wins over any other.
        if (group == source)
            return 0;
        // The search goes on after a hit, because a later panel may be the player's own. Among
        // other panels that overlap, the last in page order counts.
        found = group;
    }
    return found;
}

DROP_OUTCOME drop_on_transactions_tab(const DROP_PAGE& page, const DROP_EVENT& e)
{
    DROP_OUTCOME out;
    // Unlike most rules this one needs a real source group, so a plain list entry does nothing.
    // The target group comes from the mouse point and not from the place identity.
    if (e.source == 0 || !e.has_target || e.value <= 0)
        return out;
    const int32_t target = find_target_group(page, e.source, e.x, e.y);
    const int32_t action = get_transactions_action(e.source, target);
    if (action == MESSAGE_WAIVERS || action == MESSAGE_SECONDARY)
    {
        out.title = translate("Information");
        // Built by hand because message() translates a whole text at once, whereas the two halves
        // here are translated separately and then joined.
        out.text = std::string(translate(LOWER_SECTION)) +
                   translate(action == MESSAGE_WAIVERS ? "waivers." : "the secondary roster.");
        out.help_command = LOWER_SECTION_HELP;
    }
    else if (action > 0)
    {
        // The rule only names the action; dispatch_drop carries it out. The group is passed on as
        // it is, so a drop on affiliate 2 carries action 148 and group 11.
        out.action = action;
        out.action_group = target;
    }
    return out;
}

DROP_OUTCOME drop_on_team_page(DROP_PAGE& page, const DROP_EVENT& e)
{
    TEAM* team = page.get_drop_team();
    DROP_OUTCOME out;
    // No tab of another organisation's page takes a drop.
    if (!may_control(team))
    {
        out.message("Information", NOT_ALLOWED);
        return out;
    }
    // The tab alone selects the rule, and a tab not listed below returns an empty outcome. Tab 19
    // is passed on as 13 and so edits chart 1, just as tab 13 does.
    const int32_t tab = page.get_drop_tab();
    if (tab == 17)
        return drop_on_seven_day_lineups(team, e);
    if (tab >= 12 && tab <= 16)
        return drop_on_lineups(team, tab, e);
    // A chart alone follows the rules of the chart beside its lineup.
    if (tab >= 18 && tab <= 21)
        return drop_on_lineups(team, tab - 6, e);
    if (tab == 11)
        return drop_on_pitching_staff(team, e);
    if (tab == 23)
        return drop_on_strategy(page, e);
    if (tab >= 5 && tab <= 9)
        return drop_on_transactions_tab(page, e);
    return out;
}

// ---------------------------------------------------------------------------------------
// Drafts, trades and the draft list

DROP_OUTCOME drop_on_draft_page(DROP_PAGE& page, const DROP_EVENT& e)
{
    // Tab 4 edits the protection list; on the page's other tabs a drop chooses the player for the
    // next pick.
    if (page.get_drop_tab() == 4)
    {
        PLAYER* player = find_player(e.value);
        // The database is used without a check here because a player was found through it.
        TEAM* team = player != nullptr ? db->get_team(player->team_id) : nullptr;
        if (!e.to.is(DROP_PROTECTED_TABLE) || team == nullptr || !may_control(team))
            return {};
        // Protection is counted for the whole organisation, so a player of an affiliate is charged
        // to the parent club. Control, however, was asked for the club he plays on.
        TEAM* organization = team->parent_team_id != 0 ? db->get_team(team->parent_team_id) : team;
        // Only an existing club of the page's league protects, and only until it has
        // handed its list in.
        const LEAGUE* shown = page.get_drop_league();
        if (organization == nullptr || shown == nullptr || organization->league_id != shown->league_id ||
            organization->expansion_team != 0 || organization->protection_list_submitted != 0)
            return {};
        const LEAGUE* league = db->get_league(organization->league_id);
        // An unknown league leaves the limit at 0, which refuses every player.
        const int32_t limit = league != nullptr ? league->rules_protected_players : 0;
        // The count is taken before this player is added: with a limit of 15, the fifteenth player
        // still goes in and the sixteenth is refused.
        if (organization->count_protected_players() >= limit)
            return {};
        player->draft_protected = 1;
        return rebuilt();
    }
    DRAFT* draft = page.get_drop_draft();
    // A finished draft has nobody on the clock, and without a team the drop is ignored.
    TEAM* on_the_clock = draft != nullptr && draft->finished == 0 ? draft->get_team_on_the_clock() : nullptr;
    if (on_the_clock == nullptr || !may_control(on_the_clock) || !e.to.is(DROP_PICK_BOX))
        return {};
    // This only puts the player in the pick box; no pick is made here.
    page.set_selected_player(e.value);
    return rebuilt();
}

DROP_OUTCOME drop_on_transactions_page(DROP_PAGE& page, const DROP_EVENT& e)
{
    DROP_OUTCOME out;
    const int32_t tab = page.get_drop_tab();
    if (tab == 8)
    {
        // A missing trade is reported wherever the drop lands, because the offer boxes are looked
        // at only afterwards.
        TRADE* trade = page.get_drop_trade();
        if (trade == nullptr)
        {
            out.message("Error!", "Please select a second team first.");
            page.clear_trade_summary();
            return out;
        }
        if (!e.to.is(DROP_OFFER_BOX))
            return out;
        // The summary described the trade before this drop, so it is cleared before the player is
        // added, and stays cleared if he is refused.
        page.clear_trade_summary();
        if (trade->add_player(e.value))
            return rebuilt();
        out.message("Error!",
                    "The player could not be added to the trade! Maybe he is already included in this "
                    "trade or one that has been submitted. Also, the maximum number of players in a trade "
                    "is 10 per team.");
        return out;
    }
    if (tab == 5)
    {
        TEAM* team = page.get_drop_team();
        const int32_t kind = page.get_draft_list_kind();
        if (team == nullptr || e.value <= 0)
            return out;
        // Draft positions count from 1, which leaves source 0 free to mean a plain list.
        const bool hit = e.to.is(DROP_DRAFT_POSITION) && e.to.row >= 1 && e.to.row <= 1000;
        if (e.source == 0)
        {
            if (!hit)
                return out;
            team->remove_draft_list_rank(kind, 0);
            team->put_player_on_draft_list(e.value, kind, e.to.row, 0);
            return rebuilt();
        }
        // Here the source is the draft position the player was dragged from. Off the list, that
        // position is given up. On the first object of a row he leaves it and is put in at the new
        // one. On the second object he trades with the player listed there, and if nobody is,
        // nothing happens.
        if (!hit)
            team->remove_draft_list_rank(kind, e.source);
        else if (e.to.column == 0)
        {
            team->remove_draft_list_rank(kind, e.source);
            team->put_player_on_draft_list(e.value, kind, e.to.row, 0);
        }
        else if (DRAFT_LIST* other = team->find_draft_list(kind, e.to.row))
            team->swap_draft_list_players(e.value, other->player_id, kind);
        else
            return out;
        return rebuilt();
    }
    if (tab == 9)
    {
        // Points at the page's own counter, so the decrement below is what uses up a request.
        int32_t* left = page.get_shop_requests_left();
        if (left == nullptr)
            return out;
        // Out of requests, every drop says so, wherever it lands.
        if (*left <= 0)
        {
            out.message("Error!", "You may only shop around three players per day.");
            return out;
        }
        PLAYER* player = find_player(e.value);
        // Dropping the player already shown changes nothing, so it costs no request and he takes
        // no second morale event.
        if (!e.to.is(DROP_SHOP_BOX) || player == nullptr || e.value == page.get_selected_player())
            return out;
        page.set_selected_player(e.value);
        player->apply_morale_event(MORALE_SHOPPED_AROUND);
        // Counted only once the player has been accepted. With one request left this leaves 0, and
        // the next drop gets the message above.
        --*left;
        return rebuilt();
    }
    return out;
}

DROP_OUTCOME drop_on_rule5_page(DROP_PAGE& page, const DROP_EVENT& e)
{
    DROP_OUTCOME out;
    // Where it landed and whether a draft is on come first: a drop anywhere else on the
    // page asks nothing of the model.
    if (!e.to.is(DROP_PICK_BOX))
        return out;
    RULE5_DRAFT* draft = page.get_drop_rule5_draft();
    // Nobody is on the clock without a draft or once it is finished, and the drop then ends
    // silently.
    TEAM* on_the_clock = draft != nullptr && draft->finished == 0 ? draft->get_team_on_the_clock() : nullptr;
    if (on_the_clock == nullptr || !may_control(on_the_clock))
        return out;
    // A player of the picking organisation (any of its clubs) is its own already.
    const PLAYER* player = find_player(e.value);
    // Both sides are reduced to the parent club before they are compared, so that two affiliates
    // of one parent count as the same organisation.
    const int32_t picking = on_the_clock->parent_team_id != 0 ? on_the_clock->parent_team_id : on_the_clock->team_id;
    const TEAM* his = player != nullptr ? db->get_team(player->team_id) : nullptr;
    // The player's own organisation id comes first, then the parent of his team, then the team
    // itself. A player with none of these gets 0 and can be picked.
    const int32_t his_organisation =
        player == nullptr ? 0
        : player->organization_id != 0 ? player->organization_id
        : his != nullptr             ? (his->parent_team_id != 0 ? his->parent_team_id : his->team_id)
                                     : 0;
    if (player != nullptr && his_organisation != picking)
        page.set_selected_player(e.value);
    else
        out.message("Error!", "The player is already part of your organization!");
    // Set after a refusal as well, so the page is drawn again along with the message.
    out.rebuild = true;
    return out;
}
} // namespace drop_rules

// ---------------------------------------------------------------------------------------
// The live game screen's lineups

namespace drop_rules
{
namespace
{
// The game's current pitcher belongs to the side in the field. For the batting side, the last
// entry of its used pitchers stands in: with three used, that is items[2]. The result is null when
// the side has used none.
PLAYER* get_side_pitcher(GAME* game, int32_t row)
{
    if (row == game->fielding_side && game->current_pitcher != nullptr)
        return game->current_pitcher;
    const PTRARRAY& used = game->pitchers_used[row];
    return used.count > 0 ? static_cast<PLAYER*>(used.items[used.count - 1]) : nullptr;
}

// He has not finished facing a batter in this game yet.
bool has_empty_pitching_line(const PLAYER* pitcher)
{
    return pitcher->game_pitching_line == nullptr || pitcher->game_pitching_line->bf == 0;
}

// The null test is essential: an empty base is null too, so a missing player would otherwise count
// as a runner.
bool is_runner(const GAME* game, const PLAYER* player)
{
    return player != nullptr &&
           (game->runner_on[0] == player || game->runner_on[1] == player || game->runner_on[2] == player);
}

// Clears only the player's own flag. His id in the side's warm-up places is separate, and callers
// have to clear or replace it themselves.
void stop_warming(PLAYER* player)
{
    if (player != nullptr)
        player->game.game_warming_up = 0;
}

// Nobody has entered the game yet, so the team's prepared lineup is edited directly. List entries
// fill a spot or become the starter, while a drag from the lineup swaps two spots or, when it
// lands elsewhere, removes the player.
DROP_OUTCOME drop_before_first_pitch(GAME* game, TEAM* team, const DROP_EVENT& e)
{
    const bool place_hit = e.to.is(DROP_GAME_BATTING_PLACE) && e.to.row >= 0 && e.to.row < TEAM_LINEUP_SPOTS;
    if (e.source == 0)
    {
        if (place_hit)
            team->set_game_lineup_spot(e.value, e.to.row, game->dh_in_use != 0);
        else if (e.to.is(DROP_PITCHER_BOX) && !team->is_in_game_lineup(e.value))
            team->game_starting_pitcher_id = e.value;
        else
            return {};
    }
    else if (place_hit)
        team->swap_game_lineup_spots(e.value, e.to.row);
    else
        team->remove_from_game_lineup(e.value);
    return rebuilt();
}

// Substitutions in a running game. The target decides what happens: a lineup spot, the pitcher's
// box, a warm-up place or, for a bullpen pitcher only, anywhere else, which stops his warm-up.
DROP_OUTCOME drop_during_game(GAME* game, int32_t row, TEAM* team, PLAYER* player, const DROP_EVENT& e)
{
    DROP_OUTCOME out;
    // Two places for this side, holding player ids with 0 for empty.
    int32_t* warming = game->warming_pitchers[row];
    const bool from_bullpen = e.source == 2;
    if (e.to.is(DROP_GAME_BATTING_PLACE) && e.to.row >= 0 && e.to.row < TEAM_LINEUP_SPOTS)
    {
        const int32_t p = e.to.row;
        PLAYER* occupant = find_player(team->game_lineup[p].player_id);
        // A pitcher who has not finished his first batter stays in.
        if (occupant != nullptr && occupant == get_side_pitcher(game, row) &&
            has_empty_pitching_line(occupant))
            return out;
        // Read before the insertion, which may change the spot.
        const int32_t former_position = team->game_lineup[p].position;
        // Position 10 is handed straight to the new man. On the batting side the code is 12 if the
        // replaced man stands on a base and 11 if not. In the field the newcomer enters with 0 and
        // then takes over the old position: replacing a man at 6 inserts 0 first and then assigns
        // 6.
        if (former_position == 10)
            insert_player_lineup(game, row, player, p, 10);
        else if (row == game->batting_side)
            insert_player_lineup(game, row, player, p, is_runner(game, occupant) ? 12 : 11);
        else
        {
            insert_player_lineup(game, row, player, p, 0);
            change_lineup_defense(game, row, p, former_position);
        }
        // A pitcher who enters the lineup must not stay listed as warming, so both his place and
        // his flag are cleared.
        if (from_bullpen)
        {
            for (int32_t k = 0; k < 2; ++k)
                if (warming[k] == player->id)
                    warming[k] = 0;
            stop_warming(player);
        }
        return rebuilt();
    }
    // A pitcher from the bullpen may come in without further conditions. Anyone else needs
    // position 1 or a game with dh_in_use set; otherwise the message sends the user to the lineup.
    if (e.to.is(DROP_PITCHER_BOX))
    {
        if (from_bullpen)
        {
            for (int32_t k = 0; k < 2; ++k)
                if (warming[k] == player->id)
                    warming[k] = 0;
            game->change_pitcher(row, player, true);
        }
        else if (player->position == 1 || game->dh_in_use != 0)
            game->change_pitcher(row, player, true);
        else
            out.message("Error!", "Please drag & drop the pinch hitter to the lineup instead!");
        out.rebuild = true;
        return out;
    }
    if (e.to.is(DROP_WARM_UP) && (e.to.row == 0 || e.to.row == 1))
    {
        const int32_t k = e.to.row;
        PLAYER* former = find_player(warming[k]);
        if (from_bullpen)
        {
            // There are only two warm-up places, so the displaced pitcher goes to the other one.
            // With places 7 and 9, dragging 9 onto the first leaves 9 and 7.
            if (former != nullptr && former != player)
            {
                stop_warming(former);
                warming[1 - k] = former->id;
            }
            warming[k] = player->id;
            return rebuilt();
        }
        // A new warm-up needs live_display to be on. A player already warming is ignored, which
        // keeps him from taking both places.
        if (game->options == nullptr || game->options->live_display == 0 || player->game.game_warming_up != 0)
            return out;
        // The replaced pitcher loses his flag before his id is overwritten; after that he could no
        // longer be found from the warm-up place.
        stop_warming(former);
        warming[k] = player->id;
        player->game.game_warming_up = 1;
        return rebuilt();
    }
    // From here on the drop hit nothing useful, which matters only for a bullpen pitcher: he is
    // taken out of the warm-up.
    if (!from_bullpen)
        return out;
    for (int32_t k = 0; k < 2; ++k)
        if (warming[k] == player->id)
            warming[k] = 0;
    stop_warming(player);
    return rebuilt();
}
} // namespace

// Checks what holds for every drop on the lineups and then hands over to drop_before_first_pitch
// or drop_during_game, depending on not_started.
DROP_OUTCOME drop_on_game_lineups(DROP_PAGE& page, int32_t row, const DROP_EVENT& e)
{
    DROP_OUTCOME out;
    GAME* game = page.get_drop_game();
    if (game == nullptr || row < 0 || row >= GAME_SIDES || game->teams[row] == nullptr || e.value <= 0)
        return out;
    TEAM* team = game->teams[row];
    PLAYER* pitcher = get_side_pitcher(game, row);
    // The side's present pitcher can't be dragged at all, and once the game is over a side that
    // has a pitcher takes no more drops.
    if ((game->game_over != 0 && pitcher != nullptr) || (pitcher != nullptr && pitcher->id == e.value))
        return out;
    const GAME_OPTIONS* options = game->options;
    // Two separate permissions per side: one for setting the lineup before the start and one for
    // substitutions afterwards. Missing options count as no permission.
    const uint8_t* manual = options == nullptr       ? nullptr
                            : game->not_started != 0 ? options->manual_lineup
                                                     : options->manual_substitutions;
    if (manual == nullptr || manual[row] == 0)
    {
        out.message("Information", NOT_ALLOWED);
        return out;
    }
    if (game->not_started != 0)
        return drop_before_first_pitch(game, team, e);
    // Source 1 is accepted only before the first pitch; during the game such drags are ignored.
    if (e.source == 1)
        return out;
    PLAYER* player = find_player(e.value);
    // Who has been in the game and is out of the lineup now has left it for good.
    const bool left_game =
        player != nullptr && player->game.used_in_current_game != 0 && !team->is_in_game_lineup(e.value);
    // An injury that also has injury_dtd_injury set does not keep the player out.
    const bool hurt = player != nullptr && player->injury_is_injured != 0 && player->injury_dtd_injury == 0;
    if (player == nullptr || left_game || hurt)
        return out;
    return drop_during_game(game, row, team, player, e);
}
} // namespace drop_rules
