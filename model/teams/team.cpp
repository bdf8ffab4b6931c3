/*
 * Keeps one club's state consistent as it is edited: its names and colours, roster lists, pitching
 * staff, depth charts, lineups, staff jobs, affiliates, season histories and draft lists. The
 * arrays are fixed in size and use 0 for an empty slot, so lookups and removals work by scanning
 * for an id. Methods check the chart, day or spot number and hand the shared work to the helpers
 * in team_impl. Histories, game results, scouting reports and draft entries are owned and deleted
 * with the club, while player_list only refers to players.
 */
#include "model/teams/team.h"
#include "model/faces/rgba_texture.h"

#include <cstring>
#include <iterator>

#include "model/teams/team_comparators.h"

#include "model/people/coach.h"
#include "model/database/database.h"
#include "model/teams/draft_list.h"
#include "model/database/game_result.h"
#include "model/players/player.h"
#include "model/people/scouting_report.h"
#include "model/teams/team_history.h"
#include "model/teams/team_kept_organization.h"
#include "model/teams/team_pitching_slots.h"
#include "model/world/world.h"
#include "platform/message.h"
#include "util/random_numbers.h"
#include "util/safe_file_name.h"

// True if id stands in one of the count slots. Searching for 0 finds an empty slot, so callers
// that mean a real person must rule out 0 first. With a count of 200 the vector loop covers 192
// slots in twelve blocks and the plain loop the last 8.
bool team_slots_hold(const int32_t* slots, int32_t count, int32_t id)
{
    // Four vectors of four slots each, with one test of the sixteen answers.
    using FOUR = int32_t __attribute__((vector_size(16)));
    const FOUR wanted = {id, id, id, id};
    int32_t i = 0;
    for (; i + 16 <= count; i += 16)
    {
        FOUR a, b, c, d;
        // memcpy loads the slots without needing the 16-byte alignment of a FOUR, which an int32
        // array does not promise.
        std::memcpy(&a, slots + i, sizeof a);
        std::memcpy(&b, slots + i + 4, sizeof b);
        std::memcpy(&c, slots + i + 8, sizeof c);
        std::memcpy(&d, slots + i + 12, sizeof d);
        // A lane that matches becomes all ones and the others 0, so or-ing the lanes gives
        // non-zero exactly when one of the sixteen slots held the id.
        const FOUR hit = ((a == wanted) | (b == wanted)) | ((c == wanted) | (d == wanted));
        if ((hit[0] | hit[1] | hit[2] | hit[3]) != 0)
            return true;
    }
    for (; i < count; ++i)
        if (slots[i] == id)
            return true;
    return false;
}

namespace team_impl
{
// These range checks guard the array indexing in the methods below. valid_chart also covers the
// lineups, which share their numbering with the depth charts.
bool valid_chart(int32_t chart)
{
    return chart >= 0 && chart < TEAM_CHART_COUNT;
}
bool valid_entry(int32_t entry)
{
    return entry >= 0 && entry < TEAM_DEPTH_CHART_ENTRIES;
}
bool valid_day(int32_t day)
{
    return day >= 0 && day < TEAM_DAYS_PER_WEEK;
}
bool valid_spot(int32_t spot)
{
    return spot >= 0 && spot < TEAM_LINEUP_SPOTS;
}

// Looks at every slot instead of stopping at the first 0, because removals such as
// remove_from_40_man_roster leave gaps.
int16_t count_filled(const int32_t* slots)
{
    int16_t n = 0;
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; i++)
        if (slots[i] != 0)
            n++;
    return n;
}

// Resets starts together with the player, so the next holder of the place does not inherit it.
void clear_place(TEAM_DEPTH_PLACE& place)
{
    place.player_id = 0;
    place.starts = 0;
    place.reserved = 0;
}

// The place of an entry by number: 1 utility 1, 2 utility 2, 3 defensive substitute,
// 4 spare; null for anything else (0, the starter, is an int32 of its own).
TEAM_DEPTH_PLACE* get_place(TEAM_DEPTH_CHART_ENTRY& entry, int32_t place)
{
    switch (place)
    {
    case 1:
        return &entry.utility1;
    case 2:
        return &entry.utility2;
    case 3:
        return &entry.defensive_sub;
    case 4:
        return &entry.spare;
    default:
        return nullptr;
    }
}

// Reads a place by number, 0 being the starter. An unknown place gives 0, the same answer as an
// empty one.
int32_t get_place_player(TEAM_DEPTH_CHART_ENTRY& entry, int32_t place)
{
    if (place == 0)
        return entry.starter;
    TEAM_DEPTH_PLACE* p = get_place(entry, place);
    return p ? p->player_id : 0;
}

// Code that names a new starter runs this first, so that he starts at no more than one entry of
// the chart. Run afterwards, it would wipe the entry just written.
void remove_from_all_starters(TEAM_DEPTH_CHART_ENTRY* chart, int32_t player_id)
{
    for (int32_t e = 0; e < TEAM_DEPTH_CHART_ENTRIES; e++)
        if (chart[e].starter == player_id)
            chart[e].starter = 0;
}

// Clears the position along with the player, so an emptied spot no longer claims a fielding
// position.
void remove_from_spots(TEAM_LINEUP_SPOT* spots, int32_t player_id)
{
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; i++)
        if (spots[i].player_id == player_id)
        {
            spots[i].player_id = 0;
            spots[i].position = 0;
        }
}

// Exchanges the player ids of his own spot and the given one. Nothing changes if he is not in the
// lineup; naming an empty spot moves him there and empties his old one.
void swap_spot(TEAM_LINEUP_SPOT* spots, int32_t player_id, int32_t spot)
{
    if (!valid_spot(spot))
        return;
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; i++)
        if (spots[i].player_id == player_id)
        {
            // Each keeps his position: only the batting-order places change hands.
            spots[i].player_id = spots[spot].player_id;
            spots[spot].player_id = player_id;
            return;
        }
}

// Keeps one holder per position: whoever had it is set to 0 before the player receives it. If A
// holds 6 and B is given 6, A ends with 0 and B with 6. The other order would erase the new
// assignment too. The position is vacated even when the player is not in the lineup.
void set_spot_position(TEAM_LINEUP_SPOT* spots, int32_t player_id, int32_t position)
{
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; i++)
        if (spots[i].position == position)
            spots[i].position = 0;
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; i++)
        if (spots[i].player_id == player_id)
            spots[i].position = static_cast<uint8_t>(position);
}

// put_in_seven_day_lineup and put_in_game_lineup use this count to hold back the last empty spot.
int32_t count_empty_spots(const TEAM_LINEUP_SPOT* spots)
{
    int32_t n = 0;
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; i++)
        if (spots[i].player_id == 0)
            n++;
    return n;
}

using team_pitching_slots::role_slots;

// The order decides what get_pitching_staff_role answers for a pitcher listed in several roles:
// the rotation comes before relief, and spot starter is reported only if no other role holds him.
constexpr int32_t role_lookup_order[] = {TEAM_ROLE_ROTATION, TEAM_ROLE_MOP_UP, TEAM_ROLE_MIDDLE_RELIEF,
                                         TEAM_ROLE_SETUP,    TEAM_ROLE_CLOSER, TEAM_ROLE_SPOT_STARTER};

void delete_image(IMAGE*& image)
{
    delete image; // the image frees its own pixels
    image = nullptr;
}

// Sets the organisation of the affiliate's players and of the coaches on its staff.
void relink_organization(DATABASE* database, int32_t affiliate_id, int32_t organization_id)
{
    if (database == nullptr)
        return;
    TEAM* affiliate = database->get_team(affiliate_id);
    if (affiliate != nullptr)
    {
        // A parent of 0 marks a top team, so a club linked to its own id, as remove_affiliate
        // does, becomes independent.
        affiliate->parent_team_id = organization_id == affiliate_id ? 0 : organization_id;
        // player_list is rebuilt from the roster ids first, since the loop that sets the
        // organisation walks it. Ids the database does not know are left out.
        affiliate->player_list.clear();
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; i++)
            if (affiliate->roster[i] > 0)
                if (PLAYER* player = database->get_player(affiliate->roster[i]))
                    affiliate->player_list.add(player);
        for (int32_t i = 0; i < affiliate->player_list.count; i++)
            static_cast<PLAYER*>(affiliate->player_list.items[i])->organization_id = organization_id;
    }
    // Coaches are matched by team id across the whole database, and are relinked even when the
    // affiliate itself was not found.
    for (int32_t i = 0; i < database->coaches.count; i++)
    {
        COACH* coach = static_cast<COACH*>(database->coaches.items[i]);
        if (coach != nullptr && coach->team_id == affiliate_id)
            coach->organization_id = organization_id;
    }
}

// Revenues and cash less the four kinds of expense. One formula serves both get_net_income and
// compute_balance, which differ only in the record they pass.
int32_t sum_income(const TEAM_FINANCES& f)
{
    // Wrapping int32 sums, as the stored values are; computed unsigned so an extreme
    // file value cannot overflow a signed sum.
    uint32_t sum = static_cast<uint32_t>(f.gate_revenue) + static_cast<uint32_t>(f.media_revenue) +
                   static_cast<uint32_t>(f.merchandising_revenue) + static_cast<uint32_t>(f.playoff_revenue) +
                   static_cast<uint32_t>(f.cash) - static_cast<uint32_t>(f.stadium_expenses) -
                   static_cast<uint32_t>(f.scouting_budget) - static_cast<uint32_t>(f.staff_expenses) -
                   static_cast<uint32_t>(f.player_expenses);
    return static_cast<int32_t>(sum);
}

// There is no bounds check: callers keep i below the count and test the entry for null before
// reading it.
TEAM_HISTORY* history_at(const PTRARRAY& list, int32_t i)
{
    return static_cast<TEAM_HISTORY*>(list.items[i]);
}
} // namespace team_impl

// Compares addresses, not contents, so an equal copy of an item is not found.
bool ptrarray_contains(const void* item, const PTRARRAY& array)
{
    for (int32_t i = 0; i < array.count; i++)
        if (array.items[i] == item)
            return true;
    return false;
}

// Maps an old team id to its new one. Ids without a pair come back unchanged: with the single pair
// 3 to 12, 3 gives 12 and 5 gives 5. If an old id is listed twice, the first pair counts.
int32_t translate_team_map_id(const TEAM_ID_LIST& list, int32_t id)
{
    if (id == 0 || list.pairs == nullptr)
        return id;
    for (int32_t i = 0; i < list.count; i++)
        if (list.pairs[i].old_id == id)
            return list.pairs[i].new_id;
    return id;
}

// Null texts become empty strings. The logo's file name is built in the body because it needs name
// and nickname already set.
TEAM::TEAM(const char* name_text, const char* abbr_text, const char* nickname_text)
    : name(name_text ? name_text : ""), abbr(abbr_text ? abbr_text : ""),
      nickname(nickname_text ? nickname_text : "")
{
    logo_image.set_size(-1, -1);
    logo_file = make_logo_file_name(name, nickname);
    historical_id.assign("");
    historical_franchise_id.assign("");
}

// The lists hold plain pointers, so their elements are deleted before free_all drops the arrays;
// afterwards they could no longer be reached.
TEAM::~TEAM()
{
    for (int32_t i = 0; i < team_histories.count; i++)
        delete team_impl::history_at(team_histories, i);
    team_histories.free_all();
    for (int32_t i = 0; i < game_results.count; i++)
        delete static_cast<GAME_RESULT*>(game_results.items[i]);
    game_results.free_all();
    delete_scouting_reports();
    delete_draft_lists();
    team_impl::delete_image(cap_image_cache);
    team_impl::delete_image(jersey_image_cache);
    // Only the array is released here, with no delete of its players, because the list merely
    // refers to them.
    player_list.free_all();
}

// Joins the two names with an underscore, drops dots and turns spaces into underscores: "St. Mary"
// and "Red Hens" give "St_Mary_Red_Hens" before the last step makes it a file name.
KWEL_STRING TEAM::make_logo_file_name(const KWEL_STRING& name_text, const KWEL_STRING& nickname_text)
{
    KWEL_STRING stem(name_text.c_str());
    stem.append("_");
    stem.append(nickname_text.c_str());
    // Repeats until replace finds nothing more. This ends because the replacement text never
    // contains what is searched for, which also holds for the spaces below.
    while (stem.replace(".", "", 0))
    {
    }
    while (stem.replace(" ", "_", 0))
    {
    }
    // Names come from users and other managers' files; this is the one road from a
    // name to a file name.
    return make_safe_file_name(stem.c_str());
}

// ---------------------------------------------------------------------------------------
// Names and colours

KWEL_STRING TEAM::get_name(bool with_nickname) const
{
    // A nameless club yields a single space, without the nickname even if one is asked for, so the
    // result is never an empty string.
    if (name.length() == 0)
        return KWEL_STRING(" ");
    KWEL_STRING out(name.c_str());
    if (with_nickname && nickname.length() > 0)
    {
        out.append(" ");
        out.append(nickname.c_str());
    }
    return out;
}

// Finds the name the club carried in a given season. The first history of that year with a name
// wins; without one the present name is used. A history that has no nickname yields its name
// alone, not today's nickname.
KWEL_STRING TEAM::get_name_in_year(int32_t year, bool with_nickname) const
{
    for (int32_t i = 0; i < team_histories.count; i++)
    {
        const TEAM_HISTORY* history = team_impl::history_at(team_histories, i);
        if (history == nullptr || history->year != year || history->name.length() == 0)
            continue;
        KWEL_STRING out(history->name.c_str());
        if (with_nickname && history->nickname.length() > 0)
        {
            out.append(" ");
            out.append(history->nickname.c_str());
        }
        return out;
    }
    return get_name(with_nickname);
}

int32_t TEAM::get_cap_visor_color()
{
    // Mostly the background colour, now and then the text colour, drawn once: a draw
    // that took a colour still unset would leave the visor unset, and every later look
    // (a dump, a cap picture) would draw again and might find the other colour.
    if (ballcaps_visor_color == 0 && (text_color != 0 || background_color != 0))
    {
        const bool text = check_percent_chance(5);
        // The text colour is taken on a successful draw or when there is no background colour.
        // Together with the test above this ensures that the colour stored is not 0.
        ballcaps_visor_color = (text && text_color != 0) || background_color == 0 ? text_color : background_color;
    }
    return ballcaps_visor_color;
}

// Sets the top byte of each stored colour, so 0x00123456 becomes 0xFF123456. A team colour of 0
// turns into opaque black and no longer counts as unset.
void TEAM::normalize_colors()
{
    constexpr uint32_t opaque = 0xFF000000u;
    auto make_opaque = [](int32_t& colour) {
        colour = static_cast<int32_t>(static_cast<uint32_t>(colour) | opaque);
    };
    make_opaque(background_color);
    make_opaque(third_color);
    make_opaque(text_color);
    // The team colours first, so the uniform colours they fill in are opaque too.
    get_cap_main_color();
    get_cap_visor_color();
    get_jersey_main_color();
    get_jersey_secondary_color();
    get_jersey_pin_stripes_color();
    // This waits until the getters have filled in the unset uniform colours. Done earlier, it
    // would turn a 0 into black and the fallback to the team colour would be skipped.
    make_opaque(ballcaps_main_color);
    make_opaque(ballcaps_visor_color);
    make_opaque(jersey_main_color);
    make_opaque(jersey_secondary_color);
    make_opaque(jersey_pin_stripes_color);
}

// 0 means not chosen yet. Once a non-zero colour is stored, later changes of background_color do
// not reach it; the jersey getters below keep their fallback in the same way.
int32_t TEAM::get_cap_main_color()
{
    if (ballcaps_main_color == 0)
        ballcaps_main_color = background_color;
    return ballcaps_main_color;
}

int32_t TEAM::get_jersey_main_color()
{
    if (jersey_main_color == 0)
        jersey_main_color = background_color;
    return jersey_main_color;
}

int32_t TEAM::get_jersey_secondary_color()
{
    if (jersey_secondary_color == 0)
        jersey_secondary_color = text_color;
    return jersey_secondary_color;
}

int32_t TEAM::get_jersey_pin_stripes_color()
{
    if (jersey_pin_stripes_color == 0)
        jersey_pin_stripes_color = text_color;
    return jersey_pin_stripes_color;
}

// The cached picture and texture belong to the previous style, so both are dropped with the
// change.
void TEAM::set_jersey_id(int16_t style)
{
    jersey_id = style;
    team_impl::delete_image(jersey_image_cache);
    jersey_texture.reset();
}

// ---------------------------------------------------------------------------------------
// Roster groups

int16_t TEAM::count_roster() const
{
    return team_impl::count_filled(roster);
}
int16_t TEAM::count_active_roster() const
{
    return team_impl::count_filled(active_roster);
}
int16_t TEAM::count_40_man_roster() const
{
    return team_impl::count_filled(forty_man_roster);
}

// Counts from the roster's side: a player who is on the active roster but missing from the roster
// neither adds to the result nor lowers it.
int16_t TEAM::count_roster_players_not_active() const
{
    int16_t n = 0;
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; i++)
        if (roster[i] != 0 && !team_slots_hold(active_roster, TEAM_ROSTER_SIZE, roster[i]))
            n++;
    return n;
}

// An id of 0 gives true as soon as the list has an empty slot; the same goes for the two checks
// below.
bool TEAM::is_on_active_roster(int32_t player_id) const
{
    return team_slots_hold(active_roster, TEAM_ROSTER_SIZE, player_id);
}

bool TEAM::is_on_40_man_roster(int32_t player_id) const
{
    return team_slots_hold(forty_man_roster, TEAM_ROSTER_SIZE, player_id);
}

bool TEAM::is_on_disabled_list(int32_t player_id) const
{
    return team_slots_hold(disabled_list, TEAM_ROSTER_SIZE, player_id);
}

// Returns true only if the player was added. An id of 0 or less, a player already listed, or no
// free stored slot gives false.
bool TEAM::add_to_disabled_list(int32_t player_id)
{
    if (player_id <= 0 || is_on_disabled_list(player_id))
        return false;
    // Only the stored slots take players: one beyond them would vanish at the next save.
    for (int32_t i = 0; i < TEAM_STORED_DISABLED_LIST_SLOTS; i++)
        if (disabled_list[i] == 0)
        {
            disabled_list[i] = player_id;
            return true;
        }
    return false;
}

// Moves the filled slots to the front in their order: 7, 0, 9 becomes 7, 9, 0. It can work in
// place because kept never runs ahead of i.
void TEAM::compact_disabled_list()
{
    int32_t kept = 0;
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; i++)
        if (disabled_list[i] != 0)
            disabled_list[kept++] = disabled_list[i];
    while (kept < TEAM_ROSTER_SIZE)
        disabled_list[kept++] = 0;
}

// Leaves a gap at his slot instead of closing it, and clears the player's own flag even if he was
// not in the list, so that the two agree afterwards.
void TEAM::remove_from_40_man_roster(PLAYER* player)
{
    if (player == nullptr)
        return;
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; i++)
        if (forty_man_roster[i] == player->id)
            forty_man_roster[i] = 0;
    player->is_on_secondary = 0;
}

int16_t TEAM::count_players_at_position(int32_t position) const
{
    int16_t n = 0;
    for (int32_t i = 0; i < player_list.count; i++)
    {
        const PLAYER* player = static_cast<const PLAYER*>(player_list.items[i]);
        if (player == nullptr)
            continue;
        // A player at position 1 is counted under his role instead: with position 1 and role 11 he
        // counts for 11 and not for 1. To count such players the caller passes a role number.
        int32_t value = player->position == 1 ? player->role : player->position;
        if (value == position)
            n++;
    }
    return n;
}

// ---------------------------------------------------------------------------------------
// Pitching staff

int32_t TEAM::get_pitching_staff_role(int32_t player_id) const
{
    // Empty slots hold 0, so looking up 0 would report the first role with a free slot.
    if (player_id == 0)
        return TEAM_ROLE_NONE;
    for (int32_t role : team_impl::role_lookup_order)
    {
        int32_t count = 0;
        const int32_t* slots = team_impl::role_slots(pitching_staff, role, &count);
        if (team_slots_hold(slots, count, player_id))
            return role;
    }
    return TEAM_ROLE_NONE;
}

// Empties each slot of the role that holds him. The other slots do not move up, as a spot
// starter's percentage is tied to his slot number.
void TEAM::remove_from_pitching_role(int32_t role, int32_t player_id)
{
    int32_t count = 0;
    int32_t* slots = team_impl::role_slots(pitching_staff, role, &count);
    for (int32_t i = 0; i < count; i++)
        if (slots[i] == player_id)
        {
            slots[i] = 0;
            // The spot starters' slots and their percentages pair one to one.
            if (role == TEAM_ROLE_SPOT_STARTER && i < static_cast<int32_t>(std::size(pitching_staff.spot_start_pct)))
                pitching_staff.spot_start_pct[i] = 0;
        }
}

// Goes on through the remaining roles after a hit, since the lists are separate and a pitcher can
// stand in more than one.
void TEAM::remove_from_pitching_staff(int32_t player_id)
{
    for (int32_t role : team_impl::role_lookup_order)
        remove_from_pitching_role(role, player_id);
}

// ---------------------------------------------------------------------------------------
// Depth charts

void TEAM::remove_from_depth_chart_entry(int32_t chart, int32_t entry, int32_t player_id,
                                         bool with_defensive_substitute)
{
    // The spare place is not touched here, and the defensive substitute only when asked, so a
    // player can give up his other places in the entry and stay its substitute.
    if (!team_impl::valid_chart(chart) || !team_impl::valid_entry(entry))
        return;
    TEAM_DEPTH_CHART_ENTRY& e = depth_charts[chart][entry];
    if (e.starter == player_id)
        e.starter = 0;
    if (e.utility1.player_id == player_id)
        team_impl::clear_place(e.utility1);
    if (e.utility2.player_id == player_id)
        team_impl::clear_place(e.utility2);
    if (with_defensive_substitute && e.defensive_sub.player_id == player_id)
        team_impl::clear_place(e.defensive_sub);
}

// Puts a player in a place of one entry: 0 starter, 1 and 2 utility, 3 defensive substitute; other
// numbers change nothing. The places that conflict with the new one are cleared before it is
// written, and whoever held the target place is overwritten.
void TEAM::set_depth_chart_player(int32_t chart, int32_t entry, int32_t player_id, int32_t place)
{
    if (!team_impl::valid_chart(chart) || !team_impl::valid_entry(entry))
        return;
    TEAM_DEPTH_CHART_ENTRY* charts = depth_charts[chart];
    TEAM_DEPTH_CHART_ENTRY& e = charts[entry];
    switch (place)
    {
    // A new starter gives up his utility and substitute places in this entry and his start at any
    // other entry of the chart. Utility and substitute places at other entries remain.
    case 0:
        if (e.utility1.player_id == player_id)
            team_impl::clear_place(e.utility1);
        if (e.utility2.player_id == player_id)
            team_impl::clear_place(e.utility2);
        if (e.defensive_sub.player_id == player_id)
            team_impl::clear_place(e.defensive_sub);
        team_impl::remove_from_all_starters(charts, player_id);
        e.starter = player_id;
        break;
    case 1:
    case 2:
    {
        // Only the start at this entry is given up: he may start at one entry and be a utility
        // player at another.
        if (e.starter == player_id)
            e.starter = 0;
        if (e.utility1.player_id == player_id)
            team_impl::clear_place(e.utility1);
        if (e.utility2.player_id == player_id)
            team_impl::clear_place(e.utility2);
        TEAM_DEPTH_PLACE& target = place == 1 ? e.utility1 : e.utility2;
        target.player_id = player_id;
        target.starts = static_cast<int16_t>(place == 1 ? 1 : 0);
        target.reserved = 0;
        break;
    }
    // A defensive substitute gives up his start anywhere in the chart but keeps his utility
    // places, so he can be both in the same entry.
    case 3:
        team_impl::remove_from_all_starters(charts, player_id);
        e.defensive_sub.player_id = player_id;
        e.defensive_sub.starts = 0;
        e.defensive_sub.reserved = 0;
        break;
    default:
        break;
    }
}

// Exchanges player_id, who is looked for in the target entry, with whoever holds the source place.
// Mind the direction: player_id ends up in the source place and the other player in the target
// entry. If player_id has no place in the target entry, nothing changes.
void TEAM::move_depth_chart_player(int32_t chart, int32_t target_entry, int32_t player_id,
                                   int32_t source_entry, int32_t source_place)
{
    if (!team_impl::valid_chart(chart) || !team_impl::valid_entry(target_entry) ||
        !team_impl::valid_entry(source_entry) || source_place < 0 || source_place > 3)
        return;
    TEAM_DEPTH_CHART_ENTRY* charts = depth_charts[chart];
    TEAM_DEPTH_CHART_ENTRY& t = charts[target_entry];
    TEAM_DEPTH_CHART_ENTRY& s = charts[source_entry];
    // Read before any write, because the source place is overwritten during the exchange.
    const int32_t moved = team_impl::get_place_player(s, source_place);
    // Writes the id alone, so a place keeps its starts value when its holder changes. get_place
    // cannot return null here, since source_place is 1, 2 or 3 in that branch.
    auto set_source = [&](int32_t id)
    {
        if (source_place == 0)
            s.starter = id;
        else
            team_impl::get_place(s, source_place)->player_id = id;
    };

    if (t.starter == player_id)
    {
        if (source_place == 0)
        {
            // Two starters trade entries. With A at the target and B at the source, B ends at the
            // target and A at the source, so neither gains a second start and the chart needs no
            // clearing.
            t.starter = moved;
            s.starter = player_id;
        }
        else
        {
            // The player coming up from a lesser place may already start at another entry; that
            // start is dropped first so that he does not start twice.
            team_impl::remove_from_all_starters(charts, moved);
            t.starter = moved;
            set_source(player_id);
        }
        return;
    }
    // The starter was ruled out above, so the four numbered places are searched, and the first
    // that holds him is the one used.
    TEAM_DEPTH_PLACE* found = nullptr;
    for (int32_t p = 1; p <= 4 && found == nullptr; p++)
    {
        TEAM_DEPTH_PLACE* place = team_impl::get_place(t, p);
        if (place->player_id == player_id)
            found = place;
    }
    if (found == nullptr)
        return;
    if (source_place == 0)
    {
        // The old starter takes over the lesser place; player_id then loses any start elsewhere
        // before he becomes the starter of the source entry.
        found->player_id = moved;
        team_impl::remove_from_all_starters(charts, player_id);
        s.starter = player_id;
    }
    else if (source_place == 1 || source_place == 2)
    {
        found->player_id = moved;
        set_source(player_id);
    }
    else
    {
        // This place is overwritten, not exchanged: the previous substitute drops out and
        // player_id also keeps his place in the target entry.
        s.defensive_sub.player_id = player_id;
    }
}

// ---------------------------------------------------------------------------------------
// Lineups

void TEAM::remove_from_lineup(int32_t lineup, int32_t player_id)
{
    if (team_impl::valid_chart(lineup))
        team_impl::remove_from_spots(lineups[lineup], player_id);
}

void TEAM::swap_lineup_spot(int32_t lineup, int32_t player_id, int32_t spot)
{
    if (team_impl::valid_chart(lineup))
        team_impl::swap_spot(lineups[lineup], player_id, spot);
}

void TEAM::set_lineup_position(int32_t lineup, int32_t player_id, int32_t position)
{
    if (team_impl::valid_chart(lineup))
        team_impl::set_spot_position(lineups[lineup], player_id, position);
}

void TEAM::remove_from_seven_day_lineup(int32_t day, int32_t player_id)
{
    if (!team_impl::valid_day(day))
        return;
    team_impl::remove_from_spots(seven_day_lineups[day], player_id);
    // The day's starter is stored apart from the lineup spots, so he has to be cleared separately.
    if (seven_day_starters[day] == player_id)
        seven_day_starters[day] = 0;
}

// Puts a player in a spot of one day's lineup, taking him out of his old one first. If the only
// empty spot is 5 and he stands in 3, the removal leaves two empty and the move to 5 goes through.
// A filled spot can be taken at any time, its holder dropping out. If the last empty spot is
// refused, the player is left out of that day's lineup.
void TEAM::put_in_seven_day_lineup(int32_t day, int32_t player_id, int32_t spot)
{
    if (!team_impl::valid_day(day) || !team_impl::valid_spot(spot))
        return;
    TEAM_LINEUP_SPOT* spots = seven_day_lineups[day];
    team_impl::remove_from_spots(spots, player_id);
    if (seven_day_starters[day] == player_id)
        seven_day_starters[day] = 0;
    // Without the designated hitter the last empty spot stays free for the pitcher.
    if (team_impl::count_empty_spots(spots) >= 2 || seven_day_dh_flags[day] != 0 ||
        spots[spot].player_id != 0)
        spots[spot].player_id = player_id;
}

void TEAM::set_seven_day_starter(int32_t day, int32_t player_id)
{
    if (!team_impl::valid_day(day))
        return;
    // The starter holds no lineup spot of that day, so his is cleared; the former starter is
    // simply replaced.
    team_impl::remove_from_spots(seven_day_lineups[day], player_id);
    seven_day_starters[day] = player_id;
}

void TEAM::swap_seven_day_lineup_spot(int32_t day, int32_t player_id, int32_t spot)
{
    if (team_impl::valid_day(day))
        team_impl::swap_spot(seven_day_lineups[day], player_id, spot);
}

void TEAM::set_seven_day_lineup_position(int32_t day, int32_t player_id, int32_t position)
{
    if (team_impl::valid_day(day))
        team_impl::set_spot_position(seven_day_lineups[day], player_id, position);
}

// Asked for player 0, it tells whether a spot is still empty.
bool TEAM::is_in_game_lineup(int32_t player_id) const
{
    for (const TEAM_LINEUP_SPOT& spot : game_lineup)
        if (spot.player_id == player_id)
            return true;
    return false;
}

void TEAM::remove_from_game_lineup(int32_t player_id)
{
    team_impl::remove_from_spots(game_lineup, player_id);
}

// Works like put_in_seven_day_lineup, except that forced, not the designated hitter flag, releases
// the last empty spot. His position starts at 0 and is given afterwards through
// set_game_lineup_position.
void TEAM::put_in_game_lineup(int32_t player_id, int32_t spot, bool forced)
{
    if (!team_impl::valid_spot(spot))
        return;
    team_impl::remove_from_spots(game_lineup, player_id);
    if (forced || team_impl::count_empty_spots(game_lineup) >= 2 || game_lineup[spot].player_id != 0)
    {
        game_lineup[spot].player_id = player_id;
        game_lineup[spot].position = 0;
    }
}

// swap_spot checks the spot number itself, so an invalid one changes nothing.
void TEAM::swap_game_lineup_spot(int32_t player_id, int32_t spot)
{
    team_impl::swap_spot(game_lineup, player_id, spot);
}

void TEAM::set_game_lineup_position(int32_t player_id, int32_t position)
{
    team_impl::set_spot_position(game_lineup, player_id, position);
}

// ---------------------------------------------------------------------------------------
// Staff

bool TEAM::has_staff_position(int32_t job) const
{
    // The rules come from the world, so a club without a database or a world has no staff
    // positions.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr)
        return false;
    const bool coaching = world->complete_coaching_system != 0;
    const bool top_team = parent_team_id == 0;
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return coaching && top_team && human_team == 0;
    case STAFF_JOB_MANAGER:
        // Under the coaching system one combination is excluded: an affiliate with human_team set.
        // A top team with human_team set still has a manager, though no general manager.
        return coaching && !(human_team != 0 && !top_team);
    case STAFF_JOB_BENCH_COACH:
    case STAFF_JOB_TEAM_DOCTOR:
        return coaching && top_team;
    case STAFF_JOB_PITCHING_COACH:
    case STAFF_JOB_HITTING_COACH:
        return coaching;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return world->complete_scouting_system != 0 && top_team;
    default:
        return false;
    }
}

// Gives 0 for an unknown job, which reads the same as a vacancy.
int32_t TEAM::get_staff_id(int32_t job) const
{
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return general_manager;
    case STAFF_JOB_MANAGER:
        return manager;
    case STAFF_JOB_BENCH_COACH:
        return bench_coach;
    case STAFF_JOB_PITCHING_COACH:
        return pitching_coach;
    case STAFF_JOB_HITTING_COACH:
        return hitting_coach;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return head_scout;
    case STAFF_JOB_TEAM_DOCTOR:
        return doctor;
    default:
        return 0;
    }
}

// The order settles the answer for a person in two jobs: someone who is both manager and general
// manager is reported as manager. 0 is turned away first, as it would match a vacant job.
int32_t TEAM::get_staff_job(int32_t person_id) const
{
    if (person_id == 0)
        return STAFF_JOB_NONE;
    constexpr int32_t order[] = {
        STAFF_JOB_MANAGER,       STAFF_JOB_GENERAL_MANAGER,   STAFF_JOB_BENCH_COACH, STAFF_JOB_PITCHING_COACH,
        STAFF_JOB_HITTING_COACH, STAFF_JOB_SCOUTING_DIRECTOR, STAFF_JOB_TEAM_DOCTOR};
    for (int32_t job : order)
        if (get_staff_id(job) == person_id)
            return job;
    return STAFF_JOB_NONE;
}

// ---------------------------------------------------------------------------------------
// Organisation

bool TEAM::has_affiliates() const
{
    // Looks through the whole array, since remove_affiliate leaves gaps.
    for (int32_t id : affiliates)
        if (id > 0)
            return true;
    return false;
}

// Uses the first empty slot, which may be a gap left by remove_affiliate. With relink the
// affiliate's players and coaches also come under this club's id; without it only the list
// changes.
void TEAM::add_affiliate(int32_t affiliate_id, bool relink)
{
    for (int32_t& slot : affiliates)
        if (slot == 0)
        {
            slot = affiliate_id;
            break;
        }
    if (relink)
        team_impl::relink_organization(db, affiliate_id, team_id);
}

// Rewrites the list without gaps: first the affiliates the database knows, ordered by
// compare_teams_by_level, then unknown ids in their former order, then zeros.
void TEAM::sort_affiliates_by_level(DATABASE* database)
{
    if (database == nullptr)
        return;
    PTRARRAY known(TEAM_MAX_AFFILIATES);
    // Each affiliate slot yields at most one entry, so this array cannot overflow.
    int32_t unknown[TEAM_MAX_AFFILIATES] = {};
    int32_t unknown_count = 0;
    for (int32_t id : affiliates)
    {
        if (id == 0)
            continue;
        TEAM* affiliate = database->get_team(id);
        if (affiliate != nullptr)
            known.add(affiliate);
        else
            unknown[unknown_count++] = id;
    }
    known.sort(&compare_teams_by_level, 1);
    int32_t slot = 0;
    // The list is overwritten only after the loop above has read every id, since it is also the
    // input.
    for (int32_t i = 0; i < known.count; ++i)
        affiliates[slot++] = static_cast<TEAM*>(known.items[i])->team_id;
    for (int32_t i = 0; i < unknown_count; ++i)
        affiliates[slot++] = unknown[i];
    while (slot < TEAM_MAX_AFFILIATES)
        affiliates[slot++] = 0;
}

// Clears each slot with the id, without closing the gap. Relinking the club to its own id makes it
// a top team again.
void TEAM::remove_affiliate(int32_t affiliate_id, bool relink)
{
    for (int32_t& slot : affiliates)
        if (slot == affiliate_id)
            slot = 0;
    if (relink)
        team_impl::relink_organization(db, affiliate_id, affiliate_id);
}

// ---------------------------------------------------------------------------------------
// Finances, fans and history

int32_t TEAM::get_fan_interest() const
{
    // The result is held between 1 and 100: an interest of 95 with a modifier of 10 gives 100, and
    // 5 with a modifier of -8 gives 1.
    int32_t interest = finances.fan_interest + finances.fan_modifier;
    if (interest <= 0)
        return 1;
    if (interest > 100)
        return 100;
    return interest;
}

int32_t TEAM::get_net_income() const
{
    return team_impl::sum_income(finances);
}

// The same sum as get_net_income, taken over last_finances.
int32_t TEAM::compute_balance() const
{
    return team_impl::sum_income(last_finances);
}

int32_t TEAM::get_last_season_playoff_result() const
{
    // The last entry of the list is taken as the last season, so the answer relies on histories
    // being added in season order. No history gives 0, the same as a season without playoffs.
    if (team_histories.count == 0)
        return 0;
    const TEAM_HISTORY* last = team_impl::history_at(team_histories, team_histories.count - 1);
    if (last == nullptr)
        return 0;
    // The title is tested first: a champion who also has made_playoffs set would otherwise be
    // reported as 1.
    if (last->won_playoffs)
        return 2;
    return last->made_playoffs ? 1 : 0;
}

int32_t TEAM::count_championships() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < team_histories.count; i++)
    {
        const TEAM_HISTORY* history = team_impl::history_at(team_histories, i);
        if (history != nullptr && history->won_playoffs)
            n++;
    }
    return n;
}

int32_t TEAM::get_history_sub_league_id(int32_t year) const
{
    // A season's year is written before it joins the list and never after, so the same
    // list of the same length gives the same first season of the year; its sub-league,
    // and the club's own, are read as they are now.
    HISTORY_YEAR_FOUND& found = history_year_found;
    // The remembered result holds only for the same array, length and year; a list that has grown
    // forces a new search.
    if (found.items == team_histories.items && found.count == team_histories.count && found.year == year)
    {
        // An index of -1 records that the year was searched for and not found, so misses are
        // remembered too.
        if (found.index < 0)
            return sub_league_id;
        // The entry is checked again before use, and if it no longer fits, the search below runs.
        if (const TEAM_HISTORY* history = team_impl::history_at(team_histories, found.index);
            history != nullptr && history->year == year)
            return history->sub_league_id;
    }
    // Recorded as a miss at first; the loop fills in the index if it finds the year.
    found = HISTORY_YEAR_FOUND{team_histories.items, team_histories.count, year, -1};
    for (int32_t i = 0; i < team_histories.count; i++)
    {
        const TEAM_HISTORY* history = team_impl::history_at(team_histories, i);
        if (history != nullptr && history->year == year)
        {
            found.index = i;
            return history->sub_league_id;
        }
    }
    return sub_league_id;
}

// The present league counts as well as past ones, so a club without any history can still give
// true.
bool TEAM::has_played_in_league(int32_t id) const
{
    if (league_id == id)
        return true;
    for (int32_t i = 0; i < team_histories.count; i++)
    {
        const TEAM_HISTORY* history = team_impl::history_at(team_histories, i);
        if (history != nullptr && history->league_id == id)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Draft list

DRAFT_LIST* TEAM::find_draft_list(int32_t list_key, int32_t rank) const
{
    // The entry returned still belongs to the club, and the pointer dangles after
    // delete_draft_lists. If two entries share list and rank, the first is given.
    for (int32_t i = 0; i < draft_lists.count; i++)
    {
        DRAFT_LIST* entry = static_cast<DRAFT_LIST*>(draft_lists.items[i]);
        if (entry != nullptr && entry->list_key == list_key && entry->rank == rank)
            return entry;
    }
    return nullptr;
}

// Tells whether the list has an entry at this rank or a later one, whatever the gaps: ranks 1 and
// 5 reach 3 although nothing stands at 3.
bool TEAM::draft_list_reaches_rank(int32_t list_key, int32_t rank) const
{
    for (int32_t i = 0; i < draft_lists.count; i++)
    {
        const DRAFT_LIST* entry = static_cast<const DRAFT_LIST*>(draft_lists.items[i]);
        if (entry != nullptr && entry->list_key == list_key && entry->rank >= rank)
            return true;
    }
    return false;
}

// Trades the players of two entries and leaves rank and flag where they are, so the players change
// places on the list. Both must be found on it, or nothing changes.
void TEAM::swap_draft_list_players(int32_t player_a, int32_t player_b, int32_t list_key)
{
    DRAFT_LIST* holds_a = nullptr;
    DRAFT_LIST* holds_b = nullptr;
    for (int32_t i = 0; i < draft_lists.count; i++)
    {
        DRAFT_LIST* entry = static_cast<DRAFT_LIST*>(draft_lists.items[i]);
        if (entry == nullptr || entry->list_key != list_key)
            continue;
        // Both entries are found before either is written; a write during the search could make
        // the altered entry match the other player.
        if (holds_a == nullptr && entry->player_id == player_a)
            holds_a = entry;
        if (holds_b == nullptr && entry->player_id == player_b)
            holds_b = entry;
    }
    if (holds_a == nullptr || holds_b == nullptr)
        return;
    holds_a->player_id = player_b;
    holds_b->player_id = player_a;
}

// Closes the gaps in a list's ranks. With 1, 4, 5, rank 2 is missing: one pass gives 1, 3, 4 and
// the next 1, 2, 3. The order is kept because a pass lowers the ranks behind the gap together, and
// entries that share a rank go on sharing it.
void TEAM::renumber_draft_list(int32_t list_key)
{
    constexpr int32_t last_rank = 1000;
    int32_t r = 1;
    while (r <= last_rank)
    {
        if (find_draft_list(list_key, r) != nullptr)
        {
            r++;
            continue;
        }
        bool some_left = false;
        for (int32_t i = 0; i < draft_lists.count; i++)
        {
            DRAFT_LIST* entry = static_cast<DRAFT_LIST*>(draft_lists.items[i]);
            if (entry == nullptr || entry->list_key != list_key || entry->rank <= r)
                continue;
            // Ranks beyond the renumbered range stay as they are.
            if (entry->rank <= last_rank)
                entry->rank--;
            // While an entry remains at or behind r, r stays put, so a wide gap closes by one rank
            // per pass. With none left r moves on, which lets the loop end.
            if (entry->rank >= r && entry->rank <= last_rank)
                some_left = true;
        }
        if (!some_left)
            r++;
    }
}

void TEAM::delete_draft_lists()
{
    for (int32_t i = 0; i < draft_lists.count; i++)
        delete static_cast<DRAFT_LIST*>(draft_lists.items[i]);
    draft_lists.free_all();
}

// Each report is cast back to its type before the delete so that its destructor runs; the array
// itself holds untyped pointers.
void TEAM::delete_scouting_reports()
{
    for (int32_t i = 0; i < scouting_reports.count; i++)
        delete static_cast<SCOUTING_REPORT*>(scouting_reports.items[i]);
    scouting_reports.free_all();
}
