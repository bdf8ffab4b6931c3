// Starting pitchers and batting orders: the rotation's turn or the day's fixed starter,
// stored and seven-day lineups, the computer's completion of a lineup, rest days for
// regulars through the utility players' start frequencies, an emergency player when a
// team has nobody, and putting both sides into the game at the first pitch.
#include <algorithm>
#include <vector>

#include "model/database/game_result.h"
#include "model/players/player_column_comparators.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_lineups_impl
{
using game_helpers::find_player;
using game_helpers::is_available;
using game_helpers::is_pitcher;

// Today's weekday, 1 Sunday .. 7 Saturday (Sunday without a world date).
int32_t get_weekday()
{
    if (db == nullptr || db->world == nullptr || !db->world->date.is_set())
        return 1;
    // The clamp keeps the result within 1..7 whatever the date gives, because callers subtract 1
    // and index the seven-day arrays with it. Sunday becomes entry 0 and Saturday entry 6.
    return std::clamp(db->world->date.get_day_of_week(), 1, 7);
}

CALENDAR_DATE get_today()
{
    if (db == nullptr || db->world == nullptr)
        return CALENDAR_DATE();
    return db->world->date;
}

// Pointer and id change together here, so the two never disagree about who starts. A null player
// clears the choice and stores id 0.
void set_chosen_starter(TEAM* team, PLAYER* player)
{
    team->game_position_player[POSITION_PITCHER] = player;
    team->game_starting_pitcher_id = player != nullptr ? player->id : 0;
}

// Sorts highest key first, keeping the earlier of equal players first.
template <typename KEY> void sort_by_key_descending(std::vector<PLAYER*>& players, KEY key)
{
    std::stable_sort(players.begin(), players.end(),
                     [&](const PLAYER* a, const PLAYER* b) { return key(a) > key(b); });
}

// The pitcher's readiness as a starter, percent.
double starter_readiness(const PLAYER* player)
{
    return player->get_fatigue(true).percent;
}

bool is_ready_to_start(const PLAYER* player)
{
    // The bound is strict: a pitcher at exactly 90 percent isn't ready. Passing false to
    // is_available asks for less than the true that other searches pass when they want a rested
    // man, since readiness has just been tested by percentage.
    return player != nullptr && starter_readiness(player) > 90.0 && is_available(player, false);
}

// The result is a separate vector of pointers, so callers can sort it without disturbing the order
// of the team's own list. Entries for which active_player gives null are dropped, so the vector
// may be shorter than the list count, or empty.
std::vector<PLAYER*> get_active_players(const TEAM* team)
{
    std::vector<PLAYER*> players;
    players.reserve(static_cast<size_t>(team->player_list.count));
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (PLAYER* player = game_helpers::active_player(team, i))
            players.push_back(player);
    return players;
}

int32_t count_empty_entries(const TEAM_LINEUP_SPOT* entries)
{
    int32_t empty = 0;
    for (int32_t i = 0; i < GAME_LINEUP_SPOTS; ++i)
        if (entries[i].player_id == 0)
            ++empty;
    return empty;
}

// The utility who starts in place of the regular of entry j takes the regular's
// position and bats seventh.
void start_utility_in_entry(TEAM* team, int16_t* pitcher_spot, int32_t j, PLAYER* utility)
{
    TEAM_LINEUP_SPOT* lineup = team->game_lineup;
    // Copied before anything moves, because the branches below overwrite lineup[j] and its
    // position would be lost.
    const TEAM_LINEUP_SPOT entry{utility->id, lineup[j].position};
    constexpr int32_t seventh = 6;
    if (j <= 1)
    {
        // For the first two spots the seventh hitter moves up and the order between stays as it
        // was. With j = 0, entry 6 goes to entry 0 and the utility takes entry 6. If entry 6 was
        // the pitcher's, his spot follows the move to j.
        lineup[j] = lineup[seventh];
        lineup[seventh] = entry;
        if (*pitcher_spot == seventh)
            *pitcher_spot = static_cast<int16_t>(j);
    }
    else if (j <= 5)
    {
        // For entries 2 to 5 those behind the regular each move up one. With j = 3, entries 4, 5
        // and 6 become 3, 4 and 5, and the utility goes into 6. A pitcher's spot of 5 must then
        // become 4, while one before j stays put. From entry 6 on nothing moves, and the utility
        // bats in the regular's own place.
        for (int32_t k = j; k < seventh; ++k)
            lineup[k] = lineup[k + 1];
        lineup[seventh] = entry;
        if (*pitcher_spot > j && *pitcher_spot <= seventh)
            --*pitcher_spot;
    }
    else
        lineup[j] = entry;
}

// The days the club played on, from its results list, filled at the first look after the
// lineup is built or the regulars are rested (and never in a playoff game): most builds
// never look, a utility player's rest being counted in days only when his last start is
// known. A build mid-game (the game page's) lets the next look add the results that came
// in since, such as a doubleheader's first game.
void forget_team_played_on(GAME* game, int32_t side)
{
    // Drops the flag but not the days already marked, so the next look adds to the grid instead of
    // starting it afresh.
    game->team_played_on_marked[side] = 0;
}

void mark_team_played_on(GAME* game, int32_t side)
{
    // The flag makes repeated calls cheap: build_lineup may ask about several utility players, but
    // the results list is walked once until forget_team_played_on drops the flag.
    if (game->team_played_on_marked[side] || game->get_game_type() == GAME_TYPE_PLAYOFF)
        return;
    game->team_played_on_marked[side] = 1;
    const TEAM* team = game->teams[side];
    for (int32_t i = 0; i < team->game_results.count; ++i)
    {
        const GAME_RESULT* result = static_cast<const GAME_RESULT*>(team->game_results.items[i]);
        // The upper bounds keep the indexes inside the grid. It is addressed by day first and
        // month second, the same order in which is_utility_start_due reads it.
        if (result != nullptr && result->day <= 31 && result->month <= 12)
            game->team_played_on[side][result->day][result->month] = 1;
    }
}
} // namespace game_lineups_impl

int32_t GAME::get_lineup_kind(int32_t side) const
{
    const TEAM* other = teams[1 - side];
    const PLAYER* pitcher = other != nullptr ? other->game_position_player[POSITION_PITCHER] : nullptr;
    // The kind is 0 against a right-hander and 1 against a left-hander, plus 2 with the designated
    // hitter, so a left-hander with the DH in use gives 3. An opponent without a chosen starter
    // counts as right-handed, so the other side's pitcher should be chosen before the depth charts
    // are read through this.
    int32_t kind = pitcher != nullptr && pitcher->throws == 2 ? 1 : 0;
    return dh_in_use ? kind + 2 : kind;
}

void GAME::choose_rotation_starter(int32_t side)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return;
    // Cleared first, so that a starter left from before can't survive when no candidate below is
    // available. An empty choice is legal at this point: choose_starting_pitcher looks for
    // somebody when it finds none.
    set_chosen_starter(team, nullptr);
    const int32_t day = get_weekday() - 1;

    if (team->use_seven_day_lineups && team->seven_day_starters[day] != 0)
    {
        PLAYER* fixed = find_player(team->seven_day_starters[day]);
        if (fixed != nullptr && is_available(fixed, team->seven_day_sit_tired_starter != 0))
            set_chosen_starter(team, fixed);
        // A weekday with a fixed starter ends here even if he can't pitch. The choice is then left
        // empty, and neither the rotation nor the spot starters are tried in this method.
        return;
    }

    TEAM_PITCHING_STAFF& staff = team->pitching_staff;
    int32_t turn = staff.next_starter;
    const PLAYER* opponent =
        teams[1 - side] != nullptr ? teams[1 - side]->game_position_player[POSITION_PITCHER] : nullptr;
    const bool by_hand = team->seven_day_allow_alternative != 0;
    // A nonzero day flag stands for a right-handed opponent, zero for any other hand. With the
    // flag set, an opponent who throws 1 matches and one who throws 2 doesn't; an unknown opponent
    // never matches.
    const bool hand_matches =
        opponent != nullptr && (opponent->throws == 1) == (team->seven_day_game_flags[day] != 0);
    // A turn outside 1..6 names no rotation place. In this one case it is set back to 1 and
    // written to the staff, so the change outlasts the call. Otherwise such a turn is left alone
    // and the rotation step below is skipped.
    if (by_hand && !hand_matches && (turn < 1 || turn > 6))
    {
        staff.next_starter = 1;
        turn = 1;
    }
    if (turn >= 1 && turn <= 6)
    {
        // Turns count from 1 and the array from 0. If the man whose turn it is can't pitch, the
        // next in the rotation isn't tried here; the choice stays empty.
        PLAYER* pitcher = find_player(staff.rotation[turn - 1]);
        if (pitcher != nullptr && is_available(pitcher, false))
            set_chosen_starter(team, pitcher);
    }

    const int16_t type = get_game_type();
    // Spot starters can only take the last turn of a rotation of two or more, and never in a
    // playoff game. In a rotation of five they are considered when next_starter is 5.
    if (staff.rotation_size >= 2 && staff.next_starter == staff.rotation_size && type != GAME_TYPE_PLAYOFF)
    {
        // Both places get their draw, and a later success replaces an earlier one, so the second
        // spot starter has precedence. With both available at 30 and 20 percent, the second starts
        // 20 times in 100, the first 24 (30 percent of the other 80), and the rotation's man the
        // remaining 56. The draw comes last in the test, so an unavailable man uses up no random
        // number.
        for (int32_t k = 0; k < 2; ++k)
        {
            PLAYER* spot = find_player(staff.spot_starters[k]);
            if (spot != nullptr && is_available(spot, true) &&
                draw_play_number(100) <= staff.spot_start_pct[k])
                set_chosen_starter(team, spot);
        }
    }
}

void GAME::choose_starting_pitcher(int32_t side)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return;
    PLAYER* starter = team->game_position_player[POSITION_PITCHER];
    bool keep = false;
    if (starter != nullptr)
    {
        const int32_t day = get_weekday() - 1;
        // When the club has chosen not to sit a tired starter, the weekday's fixed man is accepted
        // as long as he is available at all. The return comes before the limit step below, so his
        // pitch limit stays as it was.
        if (team->use_seven_day_lineups && team->seven_day_starters[day] == starter->id &&
            !team->seven_day_sit_tired_starter && is_available(starter, false))
            return;
        const bool out_injured = starter->injury_is_injured && !starter->injury_dtd_injury;
        const bool manual = options != nullptr && options->manual_lineup[side];
        // A serious injury always costs him the start. Short of that, a manual lineup keeps him
        // even when he is tired or has a day-to-day injury, while otherwise either of these is
        // enough to have him replaced.
        if (!out_injured)
            keep = manual || (!starter->injury_is_injured && !starter->game.game_tired);
    }
    if (!keep)
    {
        // The pitcher branch of choose_player_for_position never creates an emergency player and
        // gives -1 for a team with no active players, so a failed search has to be handled here.
        starter = find_player(choose_player_for_position(side, POSITION_PITCHER));
        if (starter == nullptr)
        {
            error_msgbox("No starting pitcher found!");
            set_chosen_starter(team, nullptr);
            return;
        }
        set_chosen_starter(team, starter);
    }
    const double endurance = league != nullptr ? league->league_totals_mod_sp_endurance : 1.0;
    // The league's endurance factor scales what he has in him today: 100 at a factor of 0.95 gives
    // a limit of 95. Without a league the factor is 1. The clamp keeps the value within int16_t,
    // so the cast can't wrap to a negative limit.
    const int32_t limit = round_play_value(starter->get_fatigue(true).current * endurance);
    starter->game.game_pitch_limit = static_cast<int16_t>(std::clamp(limit, 0, 32767));
}

// Returns a player id, or -1 when nobody can be found. It doesn't change the lineup; the caller
// stores the id. For a fielder or hitter it does depend on the current game_lineup, since men
// already in it are passed over, so callers must store each choice before asking for the next.
int32_t GAME::choose_player_for_position(int32_t side, int32_t position)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return -1;
    std::vector<PLAYER*> active = get_active_players(team);

    if (position == POSITION_PITCHER)
    {
        const TEAM_PITCHING_STAFF& staff = team->pitching_staff;
        const int32_t day = get_weekday() - 1;
        const bool fixed_day = team->use_seven_day_lineups && team->seven_day_starters[day] != 0;
        // The rotation is searched from its first place, not from next_starter. It is left out
        // altogether in rotation mode 1 and on a weekday with a fixed starter, so that a fixed man
        // who can't go doesn't pull another starter out of turn; the search then begins with the
        // spot starters.
        if (staff.rotation_mode != 1 && !fixed_day)
            for (int32_t turn = 0; turn < 6; ++turn)
                if (PLAYER* pitcher = find_player(staff.rotation[turn]); is_ready_to_start(pitcher))
                    return pitcher->id;
        for (int32_t k = 0; k < 2; ++k)
            if (PLAYER* spot = find_player(staff.spot_starters[k]); is_ready_to_start(spot))
                return spot->id;

        std::vector<PLAYER*> long_men;
        for (PLAYER* player : active)
        {
            if (!is_pitcher(player))
                continue;
            const int32_t role = team->get_pitching_staff_role(player->id);
            if ((role == TEAM_ROLE_MOP_UP || role == TEAM_ROLE_MIDDLE_RELIEF) &&
                player->pitching_ratings_misc.endurance > 50 && starter_readiness(player) > 90.0)
                long_men.push_back(player);
        }
        // Stamina and quality are multiplied, so a long man needs some of both: endurance 60 with
        // value 50 gives 3000 and goes ahead of endurance 55 with value 52, which gives 2860.
        sort_by_key_descending(
            long_men, [](const PLAYER* p)
            { return static_cast<int32_t>(p->pitching_ratings_misc.endurance) * p->values.pitching_value; });
        for (PLAYER* player : long_men)
            if (is_available(player, true))
                return player->id;

        // The most durable arm first; equal endurance in name order.
        std::stable_sort(active.begin(), active.end(), [](const PLAYER* a, const PLAYER* b)
                         { return compare_players_by_true_endurance(a, b, 0) < 0; });
        // From here each pass asks for less: first a rested pitcher in a role of the range, then
        // any rested pitcher, then any available one, then any pitcher at all. The range test
        // relies on the numeric order of the role constants. A man who isn't a pitcher gets role 0
        // without a lookup.
        for (PLAYER* player : active)
        {
            const int32_t role = is_pitcher(player) ? team->get_pitching_staff_role(player->id) : 0;
            if (role >= TEAM_ROLE_SPOT_STARTER && role <= TEAM_ROLE_SETUP && is_available(player, true))
                return player->id;
        }
        for (PLAYER* player : active)
            if (is_pitcher(player) && is_available(player, true))
                return player->id;
        for (PLAYER* player : active)
            if (is_pitcher(player) && is_available(player, false))
                return player->id;
        for (PLAYER* player : active)
            if (is_pitcher(player))
                return player->id;
        // The list is still in endurance order, so with no pitcher on the team its most durable
        // man is sent out.
        return active.empty() ? -1 : active.front()->id;
    }

    if (position >= 0 && position < TEAM_DEPTH_CHART_ENTRIES)
    {
        // The depth chart is asked before the general search, in the order first utility, second
        // utility, defensive substitute. Their start frequencies don't count here: this is filling
        // a hole, not resting a regular.
        const TEAM_DEPTH_CHART_ENTRY& chart = team->depth_charts[get_lineup_kind(side)][position];
        for (const TEAM_DEPTH_PLACE* place : {&chart.utility1, &chart.utility2, &chart.defensive_sub})
        {
            PLAYER* player = find_player(place->player_id);
            if (player != nullptr && !team->is_in_game_lineup(player->id) && !is_pitcher(player) &&
                is_available(player, true))
                return player->id;
        }
    }

    // Tiers, each only when the ones before found nobody.
    const int32_t at = position >= 1 && position <= 9 ? position - 1 : -1;
    // For the designated hitter and other codes outside 1..9 the index is -1, so both rating tests
    // fail for everyone. The four tiers that need a rating then find nobody, and the choice falls
    // to the fifth, rested men without regard to the glove.
    const auto scaled = [at](const PLAYER* p) { return at >= 0 && p->game.game_fielding_rating[at] > 0; };
    const auto unscaled = [at](const PLAYER* p)
    { return at >= 0 && p->game.game_fielding_rating_unscaled[at] > 0; };
    static constexpr struct
    {
        bool non_pitcher;
        bool rested;
        int32_t rating; // 0 none, 1 scaled, 2 unscaled
    } tiers[] = {{true, true, 1}, {true, true, 2},  {true, false, 1}, {true, false, 2},
                 {true, true, 0}, {true, false, 0}, {false, false, 0}};
    // The chosen starting pitcher is spoken for, even where the lineup has no entry for him.
    const PLAYER* starter = team->game_position_player[POSITION_PITCHER];
    std::vector<PLAYER*> candidates;
    // A tired man who can play the position comes before a rested one who can't: the third and
    // fourth tiers are tried ahead of the fifth. Pitchers get their turn only in the seventh tier.
    for (const auto& tier : tiers)
    {
        candidates.clear();
        for (PLAYER* player : active)
        {
            if (player == starter || team->is_in_game_lineup(player->id) ||
                (tier.non_pitcher && is_pitcher(player)))
                continue;
            if (!is_available(player, tier.rested))
                continue;
            if ((tier.rating == 1 && !scaled(player)) || (tier.rating == 2 && !unscaled(player)))
                continue;
            candidates.push_back(player);
        }
        if (!candidates.empty())
            break;
    }
    // The last pass drops the availability test too, so an unavailable man goes in before a new
    // player is made up. It comes out empty only when every active player is the starter or
    // already in the lineup.
    if (candidates.empty())
        for (PLAYER* player : active)
            if (player != starter && !team->is_in_game_lineup(player->id))
                candidates.push_back(player);
    if (!candidates.empty())
    {
        // Within a tier the glove no longer counts, only the overall value; equal men stay in the
        // team list's order.
        sort_by_key_descending(candidates, [](const PLAYER* p) { return p->values.overall_value; });
        return candidates.front()->id;
    }
    return create_emergency_player(side, position);
}

int32_t GAME::create_emergency_player(int32_t side, int32_t position)
{
    TEAM* team = teams[side];
    if (db == nullptr || team == nullptr)
        return -1;
    // A designated hitter, pinch hitter or runner is made a first baseman: a bat first.
    const uint8_t request = static_cast<uint8_t>(position >= 1 && position <= 9 ? position : 3);
    PLAYER* player = db->generate_player(request, 2, league, nullptr, 0, 0);
    if (player == nullptr)
        return -1;
    // Until the database has accepted him the new player belongs to this method, so the failed
    // path must delete him. After a success he must not be deleted here.
    if (db->add_player(player) <= 0)
    {
        delete player;
        return -1;
    }
    // He plays today whatever the roster limit says: a game must not be forfeited.
    team->sign_free_agent(player, nullptr, 0, true, true, true);
    // Later searches read this list, so he has to be on it. He is added only if the signing didn't
    // put him there, since a second entry would offer the same man twice.
    PTRARRAY& active = team->player_list;
    if (std::find(active.items, active.items + active.count, player) == active.items + active.count)
        active.add(player);
    prepare_joining_player(*player);
    return player->id;
}

void GAME::set_game_lineup(int32_t side)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return;
    // The fill starts at 2 to leave the starting pitcher, who was chosen earlier, in his place.
    // The searches for fielders read that place to keep him out of their candidates.
    std::fill(team->game_position_player + 2, team->game_position_player + GAME_POSITION_CODES, nullptr);
    for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
        entry = TEAM_LINEUP_SPOT{};
    seven_day_lineup_used[side] = 0;
    // Here -1 means no spot found yet, and the copying loops below give the spot to the first
    // empty entry they meet.
    if (!dh_in_use)
        pitcher_spot[side] = -1;

    const PLAYER* opponent =
        teams[1 - side] != nullptr ? teams[1 - side]->game_position_player[POSITION_PITCHER] : nullptr;
    // Here every throwing hand but the right counts as left.
    int32_t kind = (opponent != nullptr && opponent->throws != 1 ? 1 : 0) + (dh_in_use ? 2 : 0);
    const TEAM_LINEUP_SPOT* source = team->lineups[kind];

    if (team->use_seven_day_lineups)
    {
        const int32_t day = get_weekday() - 1;
        const bool hand_matches =
            opponent != nullptr && (opponent->throws == 1) == (team->seven_day_game_flags[day] != 0);
        if (!team->seven_day_allow_alternative || hand_matches)
        {
            const TEAM_LINEUP_SPOT* week_day = team->seven_day_lineups[day];
            bool has_dh = false;
            for (int32_t i = 0; i < GAME_LINEUP_SPOTS; ++i)
                has_dh = has_dh || week_day[i].position == GAME_POSITION_DH;
            // A weekday lineup is passed over if it names a designated hitter in a game without
            // one, or if more than three of its entries are empty. Three blanks are still
            // accepted, because build_lineup can fill them. Otherwise the stored lineup for the
            // opponent's hand is used.
            if ((dh_in_use || !has_dh) && count_empty_entries(week_day) <= 3)
            {
                for (int32_t i = 0; i < GAME_LINEUP_SPOTS; ++i)
                {
                    team->game_lineup[i] = week_day[i];
                    if (!dh_in_use && week_day[i].player_id == 0 && pitcher_spot[side] < 0)
                        pitcher_spot[side] = static_cast<int16_t>(i);
                }
                // Later steps depend on this mark: build_lineup and rest_regulars may leave the
                // depth chart's utility players out because of it, and put_lineups_in_game may
                // clear the weekday's lineup.
                seven_day_lineup_used[side] = 1;
                return;
            }
        }
    }

    for (int32_t i = 0; i < GAME_LINEUP_SPOTS; ++i)
    {
        // A copy, so that dropping the designated hitter doesn't alter the team's stored lineup.
        // The entry emptied this way counts as a blank below and can become the pitcher's spot.
        TEAM_LINEUP_SPOT entry = source[i];
        if (!dh_in_use && entry.position == GAME_POSITION_DH)
            entry = TEAM_LINEUP_SPOT{};
        team->game_lineup[i] = entry;
        if (!dh_in_use && entry.player_id == 0 && pitcher_spot[side] < 0)
            pitcher_spot[side] = static_cast<int16_t>(i);
    }
}

bool GAME::try_utility_start(int32_t side, int32_t j)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    const TEAM_LINEUP_SPOT entry = team->game_lineup[j];
    const PLAYER* regular = find_player(entry.player_id);
    if (regular == nullptr || entry.position >= TEAM_DEPTH_CHART_ENTRIES)
        return false;
    const TEAM_DEPTH_CHART_ENTRY& chart = team->depth_charts[get_lineup_kind(side)][entry.position];
    const bool tired = regular->game.game_tired != 0;
    for (const TEAM_DEPTH_PLACE* place : {&chart.utility1, &chart.utility2})
    {
        if (place->player_id == 0 || place->starts <= 0)
            continue;
        PLAYER* utility = find_player(place->player_id);
        if (utility == nullptr || team->is_in_game_lineup(utility->id) || !is_available(utility, true))
            continue;
        // A tired regular gives way to the first rested utility with a start frequency above zero,
        // whether or not a start is due. Because tiredness is tested first, no random number is
        // drawn in that case.
        if (!tired && !is_utility_start_due(side, utility, entry.position, place->starts))
            continue;
        start_utility_in_entry(team, &pitcher_spot[side], j, utility);
        return true;
    }
    return false;
}

void GAME::build_lineup(int32_t side)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return;
    const bool playoff = get_game_type() == GAME_TYPE_PLAYOFF;
    forget_team_played_on(this, side);

    TEAM_LINEUP_SPOT* lineup = team->game_lineup;
    // Half-filled entries are cleared whole, so an entry with a player but no position, or the
    // reverse, is treated as a hole by the steps below.
    for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
        if (entry.player_id == 0 || entry.position == 0 || (!dh_in_use && entry.position == GAME_POSITION_DH))
            entry = TEAM_LINEUP_SPOT{};

    // Cover every position; one that no entry can take stays open for the defence to mend.
    const int32_t last_position = dh_in_use ? GAME_POSITION_DH : 9;
    for (int32_t p = 2; p <= last_position; ++p)
    {
        bool covered = false;
        for (const TEAM_LINEUP_SPOT& entry : team->game_lineup)
            covered = covered || (entry.player_id != 0 && entry.position == p);
        if (covered)
            continue;
        bool placed = false;
        for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
        {
            const PLAYER* player =
                entry.player_id != 0 && entry.position == 0 ? find_player(entry.player_id) : nullptr;
            if (player != nullptr &&
                (p == GAME_POSITION_DH || player->game.game_fielding_rating_unscaled[p - 1] >= 11))
            {
                entry.position = static_cast<uint8_t>(p);
                placed = true;
                break;
            }
        }
        if (placed)
            continue;
        int32_t target = -1;
        // The first search leaves the pitcher's spot free for him. The second gives it up when
        // there is no other hole, so covering a position comes before keeping that spot.
        for (int32_t i = 0; i < GAME_LINEUP_SPOTS && target < 0; ++i)
            if (lineup[i].player_id == 0 && i != pitcher_spot[side])
                target = i;
        for (int32_t i = 0; i < GAME_LINEUP_SPOTS && target < 0; ++i)
            if (lineup[i].player_id == 0 || lineup[i].position == 0)
                target = i;
        if (target < 0)
            continue;
        // The id is stored in the lineup at once, so the search for the next position already
        // passes this man over. With no id the position stays uncovered and the loop goes on.
        const int32_t id = choose_player_for_position(side, p);
        if (id <= 0)
            continue;
        lineup[target] = TEAM_LINEUP_SPOT{id, static_cast<uint8_t>(p)};
    }

    const bool computer_run = !team->human_team;
    for (int32_t j = 0; j < GAME_LINEUP_SPOTS; ++j)
    {
        if (j == pitcher_spot[side] || lineup[j].player_id == 0)
            continue;
        const PLAYER* player = find_player(lineup[j].player_id);
        // An unavailable regular is replaced at the same position and in the same batting place,
        // and no utility start is considered for that entry. If nobody is found the old id stays.
        if (player == nullptr || !is_available(player, false))
        {
            const int32_t id = choose_player_for_position(side, lineup[j].position);
            if (id != -1)
                lineup[j].player_id = id;
            continue;
        }
        if (seven_day_lineup_used[side] && !team->seven_day_allow_depth_chart)
            continue;
        // In the playoffs a computer-run team rests a regular only when his readiness is exactly
        // zero. A human manager's team has no such restriction here.
        if (playoff && computer_run && player->game.game_readiness != 0.0)
            continue;
        try_utility_start(side, j);
    }
}

void GAME::rest_regulars(int32_t side)
{
    using namespace game_lineups_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return;
    for (int32_t j = 0; j < GAME_LINEUP_SPOTS; ++j)
    {
        // Unlike build_lineup, this pass only empties the entry of a man who can't play and
        // chooses no replacement for him. The holes remain when the method ends.
        TEAM_LINEUP_SPOT& entry = team->game_lineup[j];
        if (j != pitcher_spot[side] && entry.player_id != 0 &&
            !is_available(find_player(entry.player_id), false))
            entry = TEAM_LINEUP_SPOT{};
        if (!dh_in_use && entry.position == GAME_POSITION_DH)
            entry = TEAM_LINEUP_SPOT{};
    }
    if (seven_day_lineup_used[side] && !team->seven_day_allow_depth_chart)
        return;
    const bool playoff = get_game_type() == GAME_TYPE_PLAYOFF;
    forget_team_played_on(this, side);
    const bool computer_run = !team->human_team;
    for (int32_t j = 0; j < GAME_LINEUP_SPOTS; ++j)
    {
        const TEAM_LINEUP_SPOT& entry = team->game_lineup[j];
        if (j == pitcher_spot[side] || entry.player_id == 0 || entry.position == 0)
            continue;
        const PLAYER* player = find_player(entry.player_id);
        if (player == nullptr)
            continue;
        if (playoff && computer_run && player->game.game_readiness != 0.0)
            continue;
        try_utility_start(side, j);
    }
}

// The frequency n means one start in n games at this position. Except for computer teams in spring
// training, where n becomes 3, a frequency of 1 or less is never due, and try_utility_start gets
// past that only when the regular is tired.
bool GAME::is_utility_start_due(int32_t side, PLAYER* player, int32_t position, int32_t n)
{
    using namespace game_lineups_impl;
    const TEAM* team = teams[side];
    if (team == nullptr || player == nullptr)
        return false;
    const int16_t type = get_game_type();
    const bool computer_run = !team->human_team;
    if (type == GAME_TYPE_PLAYOFF && computer_run)
        return false;
    const int32_t games_played = team->record.g;
    if (type == GAME_TYPE_REGULAR_SEASON && games_played == 0)
        return false;
    if (computer_run && type == GAME_TYPE_SPRING_TRAINING)
        n = 3;
    else if (n <= 1)
        return false;

    // Without game logs there is no last start to count from, so the frequency becomes a chance: n
    // = 4 gives 25 percent and n = 3 gives 33.
    if (league_game_logs == 0)
        return draw_play_number(100) <= round_play_value(100.0 / n);

    const SCHEDULED_GAME* last_start = nullptr;
    bool passed_over = false;
    // Walks back from the end of the list to the nearest start at this position; starts elsewhere
    // and appearances off the bench don't count. A start whose scheduled game can't be found is
    // passed over and remembered, and the search goes on to older ones.
    for (int32_t i = player->game_batting_lines.count - 1; i >= 0 && last_start == nullptr; --i)
    {
        const BASIC_BATTING_STATS* line =
            static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i]);
        if (line == nullptr || line->position != position || line->gs < 1)
            continue;
        last_start = db != nullptr ? db->get_scheduled_game(line->game_id) : nullptr;
        if (last_start == nullptr)
            passed_over = true;
    }
    // With no start on record he is due once the club has played n - 1 games, so n = 5 makes him
    // due from the fifth. If a start was seen but couldn't be dated, he isn't due, since counting
    // him as never used would be wrong.
    if (last_start == nullptr)
        return !passed_over && games_played > 0 && games_played >= n - 1;

    mark_team_played_on(this, side);
    const CALENDAR_DATE today = get_today();
    // Counts the days with a game strictly between his last start and today. With n = 4, a start
    // on the 10th and games on the 11th, 12th and 13th, the count reaches 3 on the 14th and he is
    // due. A doubleheader marks one day and so counts once.
    CALENDAR_DATE day = last_start->get_date();
    day.add_days(1);
    int32_t count = 0;
    while (day.is_before(today))
    {
        const int32_t d = day.get_day();
        const int32_t m = day.get_month();
        if (d >= 0 && d < 32 && m >= 0 && m < 13 && team_played_on[side][d][m])
            if (++count >= n - 1)
                return true;
        day.add_days(1);
    }
    return false;
}

namespace game_lineups_impl
{
// A batter's overall record of the season lies among the last few of his list (the
// splits against either hand join it during the season), a fielder's among the last two.
constexpr int32_t ENTRY_BATTING_RECORDS = 3;
constexpr int32_t ENTRY_FIELDING_RECORDS = 2;

void ask_for_list_end(const PTRARRAY& list, int32_t last)
{
    // The count test comes first because an empty list may have no array to address. For a list
    // shorter than the number asked for, the start is held at index 0.
    if (list.count > 0)
        __builtin_prefetch(&list.items[std::max(0, list.count - last)]);
}

void ask_for_last_items(const PTRARRAY& list, int32_t last)
{
    for (int32_t i = list.count - 1; i >= 0 && i >= list.count - last; --i)
        __builtin_prefetch(list.items[i]);
}

// Both sides' starters asked for together before the first of them enters the game:
// entering reads each man's season records and spare lines, which nothing before it
// touched and which lie far apart, so that taken one after the other each waited in
// turn. The lists' ends first, then the records they name (once those may have come).
void ask_for_starters_records(const GAME& game)
{
    // Room for each side's starting pitcher on top of a full batting order. A pitcher who also
    // bats is entered twice, which the size allows for and which costs no more than a repeated
    // request.
    const PLAYER* starters[GAME_SIDES * (TEAM_LINEUP_SPOTS + 1)];
    int32_t count = 0;
    for (const TEAM* team : game.teams)
    {
        if (team == nullptr)
            continue;
        if (const PLAYER* pitcher = team->game_position_player[POSITION_PITCHER]; pitcher != nullptr)
            starters[count++] = pitcher;
        for (const TEAM_LINEUP_SPOT& entry : team->game_lineup)
            if (const PLAYER* player = find_player(entry.player_id); player != nullptr)
                starters[count++] = player;
    }
    // Two passes over all the men on purpose: the second reads the list arrays that the first has
    // asked for, and merging the loops would make each read wait. A prefetch of a null or stale
    // address doesn't fault, so the spare lines need no test.
    for (int32_t i = 0; i < count; ++i)
    {
        const PLAYER& player = *starters[i];
        ask_for_list_end(player.yearly_batting_records, ENTRY_BATTING_RECORDS);
        ask_for_list_end(player.yearly_fielding_records, ENTRY_FIELDING_RECORDS);
        ask_for_list_end(player.yearly_pitching_records, 1);
        ask_for_list_end(player.game_batting_lines, 1);
        __builtin_prefetch(&player.fielding_experience);
        __builtin_prefetch(player.spare_batting_line);
        __builtin_prefetch(player.spare_fielding_line);
    }
    for (int32_t i = 0; i < count; ++i)
    {
        const PLAYER& player = *starters[i];
        ask_for_last_items(player.yearly_batting_records, ENTRY_BATTING_RECORDS);
        ask_for_last_items(player.yearly_fielding_records, ENTRY_FIELDING_RECORDS);
        if (player.position == POSITION_PITCHER)
            ask_for_last_items(player.yearly_pitching_records, 1);
    }
}
} // namespace game_lineups_impl

// Has to run before put_lineups_in_game, which stores current_pitcher as the pitcher responsible
// for the first batter. A side without a starter is reported and skipped, and the other side is
// still put in.
void GAME::put_in_starting_pitchers()
{
    game_lineups_impl::ask_for_starters_records(*this);
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = teams[side];
        PLAYER* starter = team != nullptr ? team->game_position_player[POSITION_PITCHER] : nullptr;
        if (starter == nullptr)
        {
            error_msgbox("NO STARTING PITCHER!");
            continue;
        }
        starter->add_game_position(POSITION_PITCHER);
        pitchers_used[side].add(starter);
        if (scheduled_game != nullptr)
            (side == 0 ? scheduled_game->starter0 : scheduled_game->starter1) = starter->id;
        starter->game.used_in_current_game = 1;
        starter->game.in_starting_lineup = 1;
        starter->enter_game_as_fielder(scheduled_game, true);
        starter->enter_game_as_pitcher(scheduled_game, true);
        starter->game.game_announce_entry = 1;
        starter->game.game_first_at_bat = 1;
        starter->game.game_took_over_from_injured = 1;
        if (side == fielding_side)
            current_pitcher = starter;
    }
}

void GAME::put_lineups_in_game()
{
    using namespace game_lineups_impl;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = teams[side];
        if (team == nullptr)
            continue;
        // Runs from the last spot to the first, so the starting pitcher gets the lowest empty
        // place in the order. With entries 4 and 8 empty he bats in 8, pitcher_spot is moved
        // there, and entry 4 is reported.
        for (int32_t j = GAME_LINEUP_SPOTS - 1; j >= 0; --j)
        {
            TEAM_LINEUP_SPOT& entry = team->game_lineup[j];
            PLAYER* starter = team->game_position_player[POSITION_PITCHER];
            // Only one entry takes him: a second empty entry is reported, not filled
            // with the same man again.
            if (entry.player_id == 0 && !dh_in_use && starter != nullptr &&
                !team->is_in_game_lineup(starter->id))
            {
                entry = TEAM_LINEUP_SPOT{starter->id, POSITION_PITCHER};
                pitcher_spot[side] = static_cast<int16_t>(j);
            }
            PLAYER* player = find_player(entry.player_id);
            if (player == nullptr)
            {
                error_msgbox("EMPTY LINEUP SPOT!");
                continue;
            }
            if (entry.position >= 1 && entry.position < GAME_POSITION_CODES)
                team->game_position_player[entry.position] = player;
            // The starting pitcher was already given his position and entered as a fielder by
            // put_in_starting_pitchers. Both steps are left out for him here, or they would be
            // done twice; he still enters as a batter below.
            if (entry.position != POSITION_PITCHER)
                player->add_game_position(entry.position);
            spot_history[side][j].add(player);
            player->game.in_starting_lineup = 1;
            player->game.used_in_current_game = 1;
            if (entry.position != POSITION_PITCHER)
                player->enter_game_as_fielder(scheduled_game, true);
            player->game.game_announce_entry = 1;
            player->game.game_first_at_bat = 1;
            player->enter_game_as_batter(scheduled_game, true);
        }
        // Wipes the stored lineup for today's weekday once its men are in the game, so the same
        // weekday next week starts with blanks. A weekday lineup that wasn't used today is kept.
        if (seven_day_lineup_used[side] && team->seven_day_clear_after_use)
            for (TEAM_LINEUP_SPOT& entry : team->seven_day_lineups[get_weekday() - 1])
                entry = TEAM_LINEUP_SPOT{};
    }
    // Comes after both sides are in, because the batter is looked up from the batting side's
    // lineup and current spot, and the pitcher charged with him is the one put in earlier for the
    // fielding side.
    current_batter = get_lineup_player(batting_side, lineup_spot[batting_side]);
    if (current_batter != nullptr)
        current_batter->game.game_responsible_pitcher = current_pitcher;
    set_batter_side();
}
