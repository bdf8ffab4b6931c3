#include "season/engine/human_roster_check.h"

#include <cstdint>
#include <map>
#include <set>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "season/engine/world_day_checks.h"
#include "util/pending_alert.h"
#include "util/vocabulary_texts.h"

namespace human_roster_check_impl
{
constexpr int16_t GAME_REGULAR_SEASON = 0, GAME_PLAYOFF = 3;
// The lineup pairs (against right- and left-handed starters) without and with the
// designated hitter.
constexpr int32_t CHARTS_WITHOUT_DH[2] = {0, 1};
constexpr int32_t CHARTS_WITH_DH[2] = {2, 3};

// What is wrong with a club: the active count below the limit (0 when not short) and
// the first lineup position nobody holds (0 when none), with the words that tell it.
struct ROSTER_PROBLEM
{
    int32_t short_active = 0;
    int32_t missing_position = 0;
    std::string text;
    // The manager answered its box (the set-up or the roster page); until then it is told
    // again before every game day, however its box went away.
    bool answered = false;
};

// Club id -> the problem last told for it.
std::map<int32_t, ROSTER_PROBLEM> shown;

// The club's own league sets its limit: a farm club is held to its minor league's, as
// the games it plays are.
const LEAGUE* rules_league_of(const TEAM& team)
{
    return db != nullptr ? db->get_league(team.league_id) : nullptr;
}

bool is_out_hurt(const PLAYER& player)
{
    return player.injury_is_injured != 0 && player.injury_dtd_injury == 0;
}

bool counts_today(const SCHEDULED_GAME& game, const CALENDAR_DATE& today)
{
    return !game.played && !game.deleted &&
           (game.game_type == GAME_REGULAR_SEASON || game.game_type == GAME_PLAYOFF) &&
           game.day == static_cast<uint8_t>(today.get_day()) &&
           game.month == static_cast<uint8_t>(today.get_month()) && game.year == today.get_year();
}

// The first position from catcher to right field (and the designated hitter where he
// bats) that no active player holds in one of the lineups; 0 when none.
int32_t find_missing_position(const TEAM& team, GAME_PLAYED_BY played_by)
{
    const bool dh = team.uses_designated_hitter();
    const int32_t last = dh ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD;
    for (const int32_t chart : dh ? CHARTS_WITH_DH : CHARTS_WITHOUT_DH)
    {
        bool covered[POSITION_DESIGNATED_HITTER + 1] = {};
        for (const TEAM_LINEUP_SPOT& spot : team.lineups[chart])
        {
            // A regular out hurt leaves his place open on the live screen, which plays
            // the lineup as it stands; the engine's own games put the next man in.
            const PLAYER* player = spot.player_id > 0 ? db->get_player(spot.player_id) : nullptr;
            if (player == nullptr || spot.position < POSITION_CATCHER || spot.position > last ||
                !team.is_on_active_roster(spot.player_id) ||
                (played_by == GAME_PLAYED_BY::USER && is_out_hurt(*player)))
                continue;
            covered[spot.position] = true;
        }
        for (int32_t p = POSITION_CATCHER; p <= last; ++p)
            if (!covered[p])
                return p;
    }
    return 0;
}

ROSTER_PROBLEM look_over(const TEAM& team, GAME_PLAYED_BY played_by)
{
    ROSTER_PROBLEM problem;
    const std::string name = team.get_name(true).c_str();
    const LEAGUE* league = rules_league_of(team);
    if (league != nullptr)
    {
        // The expanded limit of September is a ceiling a club may fill, not a floor: a
        // club is short only below the ordinary limit.
        const int32_t limit = league->rules_active_roster_limit;
        int32_t active = 0, pitchers = 0, hurt = 0;
        std::set<int32_t> seen;
        for (const int32_t id : team.active_roster)
        {
            const PLAYER* player = id > 0 && seen.insert(id).second ? db->get_player(id) : nullptr;
            if (player == nullptr)
                continue;
            ++active;
            pitchers += player->position == POSITION_PITCHER ? 1 : 0;
            hurt += is_out_hurt(*player) ? 1 : 0;
        }
        if (limit > 0 && active < limit)
        {
            problem.short_active = active;
            problem.text = name + " has only " + std::to_string(active) + " players on the active roster (" +
                           std::to_string(pitchers) + (pitchers == 1 ? " pitcher, " : " pitchers, ") +
                           std::to_string(hurt) + " injured); the limit is " + std::to_string(limit) + ".";
        }
    }
    // Lineups the computer sets are made again before they are used.
    if (const int32_t missing = team.is_computer_controlled(1) ? 0 : find_missing_position(team, played_by);
        missing != 0)
    {
        problem.missing_position = missing;
        if (!problem.text.empty())
            problem.text += "\n";
        problem.text += name + " has a position missing in its lineup: " +
                        get_position_string(static_cast<uint8_t>(missing), true).c_str() + ".";
    }
    return problem;
}

// A manager who chose to play on short is not stopped again while nothing got worse:
// an injury healing or one player more changes the words, not the news.
bool is_worse(const ROSTER_PROBLEM& now, const ROSTER_PROBLEM& told)
{
    const bool fewer =
        now.short_active > 0 && (told.short_active == 0 || now.short_active < told.short_active);
    const bool new_hole = now.missing_position != 0 && now.missing_position != told.missing_position;
    return fewer || new_hole;
}

// The best active man for the place, healthy and not already in the lineup: the surest
// glove at a fielding position, the best bat at designated hitter; none (0) when the
// bench is empty.
int32_t find_stand_in(const TEAM& team, const TEAM_LINEUP_SPOT* spots, int32_t position)
{
    int32_t best = 0, best_score = -1;
    std::set<int32_t> seen;
    for (const int32_t id : team.active_roster)
    {
        const PLAYER* player = id > 0 && seen.insert(id).second ? db->get_player(id) : nullptr;
        if (player == nullptr || player->position == POSITION_PITCHER || is_out_hurt(*player))
            continue;
        bool in_lineup = false;
        for (int32_t i = 0; i < TEAM_LINEUP_SPOTS && !in_lineup; ++i)
            in_lineup = spots[i].player_id == id;
        if (in_lineup)
            continue;
        const int32_t score = position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD
                                  ? player->get_fielding_rating_at(static_cast<int16_t>(position), true)
                                  : player->values.offensive_value;
        if (score > best_score)
        {
            best = id;
            best_score = score;
        }
    }
    return best;
}

// A lineup the user plays on the live screen is played as it stands, so a place held by
// a regular out hurt (or by a man no longer on the active roster) goes to the best man
// left, as the engine does in the computer's own games.
void fill_places_of_unavailable_men(TEAM& team, TEAM_LINEUP_SPOT* spots)
{
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; ++i)
    {
        TEAM_LINEUP_SPOT& spot = spots[i];
        if (spot.player_id <= 0 || spot.position < POSITION_CATCHER || spot.position > POSITION_DESIGNATED_HITTER)
            continue;
        const PLAYER* player = db->get_player(spot.player_id);
        if (player != nullptr && team.is_on_active_roster(spot.player_id) && !is_out_hurt(*player))
            continue;
        if (const int32_t stand_in = find_stand_in(team, spots, spot.position); stand_in > 0)
            spot.player_id = stand_in;
    }
}
} // namespace human_roster_check_impl

std::string find_roster_problem(const TEAM& team, GAME_PLAYED_BY played_by)
{
    return db != nullptr ? human_roster_check_impl::look_over(team, played_by).text : "";
}

bool check_human_rosters_before_games(const WORLD& world, GAME_PLAYED_BY played_by)
{
    using namespace human_roster_check_impl;
    if (db == nullptr || is_current_manager_away())
        return true;
    std::set<int32_t> playing;
    for (const int32_t i : world.schedule_date_index.get_day(world.scheduled_games, world.date.get_year(),
                                                             world.date.get_month(), world.date.get_day()))
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.items[i]);
            game != nullptr && counts_today(*game, world.date))
        {
            playing.insert(game->home_team);
            playing.insert(game->away_team);
        }
    for (const int32_t id : playing)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->human_team == 0 || team->deleted || team->allstar_team)
            continue;
        const ROSTER_PROBLEM problem = look_over(*team, played_by);
        if (problem.text.empty())
        {
            shown.erase(id);
            continue;
        }
        const auto told = shown.find(id);
        if (told != shown.end() && told->second.answered && !is_worse(problem, told->second))
            continue;
        shown[id] = problem;
        const std::string text =
            problem.text + "\n\nDo you want the computer manager to set up your roster, lineups and pitching "
                           "staff now? Otherwise you are taken to the roster page.";
        raise_pending_notice(text.c_str(), NOTICE_PAGE_NONE, id, NOTICE_KIND_ROSTER_SET_UP);
        return false;
    }
    return true;
}

void set_up_organisation_by_computer(TEAM& team)
{
    using namespace human_roster_check_impl;
    if (db == nullptr)
        return;
    TEAM* top = team.parent_team_id > 0 ? db->get_team(team.parent_team_id) : &team;
    if (top == nullptr)
        top = &team;
    // Only around these runs: the club is set up as the computer would, then its manager
    // has his settings back.
    const bool before = computer_gm_forced;
    computer_gm_forced = true;
    top->run_computer_manager(false, false);
    computer_gm_forced = before;
    // The computer keeps a regular who is out about a week in its lineups; the club's
    // own manager plays them on the live screen, which puts nobody in for him.
    for (TEAM* club : {top, &team})
    {
        for (TEAM_LINEUP_SPOT* spots : club->lineups)
            fill_places_of_unavailable_men(*club, spots);
        for (TEAM_LINEUP_SPOT* spots : club->seven_day_lineups)
            fill_places_of_unavailable_men(*club, spots);
    }
}

void note_roster_notice_answered(int32_t team_id)
{
    const auto told = human_roster_check_impl::shown.find(team_id);
    if (told != human_roster_check_impl::shown.end())
        told->second.answered = true;
}

void reset_roster_check_memory()
{
    human_roster_check_impl::shown.clear();
}
