// What a player is to his league and club: foreigner, starter, his team in a league,
// free agency after his contract, the roster-list symbols, streaks, and the repair of
// yearly records whose league has gone.
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/player_streak.h"
#include "model/players/running_streaks.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace player_league_impl
{
// Endurance below this never starts; at or above the second always may.
constexpr uint8_t STARTER_ENDURANCE_NEVER = 50;
constexpr uint8_t STARTER_ENDURANCE_ALWAYS = 100;
// Position code of starting pitchers in a league's value scale.
constexpr int32_t STARTER_VALUE_CODE = 11;
// A player with this many options used may not be optioned again.
constexpr int16_t OPTIONS_ALLOWED = 3;
// Major-league service years above which a player of an organisation is a veteran.
constexpr uint8_t VETERAN_SERVICE_YEARS = 4;
// The section sign of the 8-bit character set.
constexpr const char* VETERAN_SYMBOL = "\xA7";

LEAGUE* find_league(int32_t league_id)
{
    if (db == nullptr)
        return nullptr;
    return db->get_league(league_id);
}

TEAM* find_team(int32_t team_id)
{
    if (db == nullptr)
        return nullptr;
    return db->get_team(team_id);
}

// The team of a yearly record when it plays in the league at the level asked for
// (-1 any level); 0 otherwise.
int32_t team_in_league(int32_t team_id, int32_t league_id, int32_t level)
{
    const TEAM* team = find_team(team_id);
    if (team == nullptr || team->league_id != league_id)
        return 0;
    if (level != -1 && team->level != level)
        return 0;
    return team_id;
}

CALENDAR_DATE get_world_date()
{
    if (db == nullptr || db->world == nullptr)
        return CALENDAR_DATE();
    return db->world->date;
}
} // namespace player_league_impl

bool PLAYER::is_foreigner_for(int32_t for_league_id, int32_t for_team_id) const
{
    using namespace player_league_impl;
    const LEAGUE* league = find_league(for_league_id);
    if (league == nullptr)
        return false;
    if (league->rules_foreigner_limit_by_team == 0)
        return nation_id != league->nation_id;
    const TEAM* team = find_team(for_team_id);
    if (team == nullptr)
        return false;
    return nation_id != team->nation_id;
}

int32_t PLAYER::find_team_in_league(int32_t in_league_id, int32_t level) const
{
    using namespace player_league_impl;
    for (int32_t i = yearly_batting_records.count - 1; i >= 0; i--)
    {
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
        const int32_t found = record ? team_in_league(record->team_id, in_league_id, level) : 0;
        if (found != 0)
            return found;
    }
    for (int32_t i = yearly_pitching_records.count - 1; i >= 0; i--)
    {
        const auto* record = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
        const int32_t found = record ? team_in_league(record->team_id, in_league_id, level) : 0;
        if (found != 0)
            return found;
    }
    return 0;
}

bool PLAYER::is_starter_capable(int32_t judged_league_id) const
{
    using namespace player_league_impl;
    const uint8_t endurance = pitching_ratings_misc.endurance;
    if (endurance < STARTER_ENDURANCE_NEVER)
        return false;
    if (endurance >= STARTER_ENDURANCE_ALWAYS)
        return true;
    // In between he must be as good as the league's typical starter.
    const LEAGUE* league = find_league(judged_league_id != 0 ? judged_league_id : league_id);
    if (league == nullptr)
        return false;
    const int16_t threshold = league->position_value_avg[STARTER_VALUE_CODE];
    if (threshold == 0)
        return false;
    return values.overall_value >= threshold;
}

bool PLAYER::becomes_free_agent_after_contract() const
{
    using namespace player_league_impl;
    if (!contract.is_major || contract.years - contract.current_year != 1 || contract_extension.years != 0)
        return false;
    const LEAGUE* league = find_league(league_id);
    if (league != nullptr && league->parent_league_id > 0)
        league = find_league(league->parent_league_id);
    if (league == nullptr || !league->rules_financials || league->rules_fa_minimum_years == 0)
        return false;
    return mlb_service_years >= league->rules_fa_minimum_years;
}

KWEL_STRING PLAYER::get_roster_symbols() const
{
    using namespace player_league_impl;
    KWEL_STRING symbols;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return symbols;
    // An affiliated league plays under its parent's roster rules.
    if (league->parent_league_id > 0)
    {
        const LEAGUE* parent = find_league(league->parent_league_id);
        if (parent != nullptr)
            league = parent;
    }
    if (league->rules_secondary_roster_limit != 0 && is_on_secondary)
        symbols.append("*");
    if (league->rules_minor_league_options && options_used == OPTIONS_ALLOWED && option_used_this_year == 0)
        symbols.append("+");
    if (league->rules_rule_5 && league->feeder_league_id == 0 && !is_on_secondary && !is_on_dl60 &&
        pro_service_years >= years_protected_from_rule_5)
        symbols.append("#");
    const TEAM* team = find_team(team_id);
    if (team != nullptr && mlb_service_years > VETERAN_SERVICE_YEARS)
    {
        const bool has_parent = team->parent_team_id > 0 && find_team(team->parent_team_id) != nullptr;
        if (team->has_affiliates() || has_parent)
            symbols.append(VETERAN_SYMBOL);
    }
    return symbols;
}

void PLAYER::reassign_missing_leagues(int32_t new_league_id)
{
    if (db == nullptr)
        return;
    season_line_clock().note_change(id);
    for (int32_t i = yearly_pitching_records.count - 1; i >= 0; i--)
    {
        auto* record = static_cast<BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
        if (record != nullptr && db->get_league(record->league_id) == nullptr)
            record->league_id = new_league_id;
    }
    for (int32_t i = yearly_batting_records.count - 1; i >= 0; i--)
    {
        auto* record = static_cast<BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
        if (record != nullptr && db->get_league(record->league_id) == nullptr)
            record->league_id = new_league_id;
    }
    for (int32_t i = yearly_fielding_records.count - 1; i >= 0; i--)
    {
        auto* record = static_cast<BASIC_FIELDING_STATS*>(yearly_fielding_records.items[i]);
        if (record != nullptr && db->get_league(record->league_id) == nullptr)
            record->league_id = new_league_id;
    }
}

static_assert(sizeof(PLAYER::streak_places) == 2 * STREAK_KIND_COUNT,
              "a running and an ended place per kind");

namespace
{
// Places are byte positions; a list this long or longer is walked.
constexpr int32_t STREAK_PLACES_LIMIT = 128;

// Finds where the league's streaks lie in the list; leaves the places untrusted when a
// kind has two running or two ended there (the walks below take the first, which the
// places could not follow) or the list is too long for a byte position.
bool find_streak_places(const PLAYER& player, int32_t league_id)
{
    player.streak_places_valid = 0;
    const PTRARRAY& streaks = player.streaks;
    if (streaks.count >= STREAK_PLACES_LIMIT)
        return false;
    uint8_t running[STREAK_KIND_COUNT] = {};
    uint8_t ended[STREAK_KIND_COUNT] = {};
    for (int32_t i = 0; i < streaks.count; i++)
    {
        const auto* streak = static_cast<const PLAYER_STREAK*>(streaks.items[i]);
        if (streak == nullptr || streak->league_id != league_id)
            continue;
        if (streak->kind >= STREAK_KIND_COUNT)
            return false;
        uint8_t& place = streak->ended == 0 ? running[streak->kind] : ended[streak->kind];
        if (place != 0)
            return false;
        place = static_cast<uint8_t>(i + 1);
    }
    for (int32_t kind = 0; kind < STREAK_KIND_COUNT; kind++)
    {
        player.streak_places[kind] = running[kind];
        player.streak_places[STREAK_KIND_COUNT + kind] = ended[kind];
    }
    player.streak_places_league = league_id;
    player.streak_places_count = static_cast<uint8_t>(streaks.count);
    player.streak_places_valid = 1;
    return true;
}

bool streak_places_hold(const PLAYER& player, int32_t league_id)
{
    return player.streak_places_valid != 0 && player.streak_places_league == league_id &&
           player.streak_places_count == player.streaks.count;
}

bool has_streak_places(const PLAYER& player, int32_t league_id)
{
    return streak_places_hold(player, league_id) || find_streak_places(player, league_id);
}

PLAYER_STREAK* streak_at_place(const PLAYER& player, uint8_t place)
{
    return place == 0 ? nullptr : static_cast<PLAYER_STREAK*>(player.streaks.items[place - 1]);
}

// The list lost its entry at the index: the later ones moved down one.
void drop_streak_place(PLAYER& player, int32_t index)
{
    const auto gone = static_cast<uint8_t>(index + 1);
    for (uint8_t& place : player.streak_places)
        place = place == gone ? 0 : place > gone ? static_cast<uint8_t>(place - 1) : place;
    player.streak_places_count = static_cast<uint8_t>(player.streaks.count);
}
} // namespace

RUNNING_STREAKS find_running_streaks(const PLAYER& player, int32_t league_id)
{
    RUNNING_STREAKS found;
    if (has_streak_places(player, league_id))
    {
        for (int32_t kind = 0; kind < STREAK_KIND_COUNT; kind++)
            found.of_kind[kind] = streak_at_place(player, player.streak_places[kind]);
        return found;
    }
    const PTRARRAY& streaks = player.streaks;
    for (int32_t i = 0; i < streaks.count; i++)
    {
        auto* streak = static_cast<PLAYER_STREAK*>(streaks.items[i]);
        if (streak != nullptr && streak->league_id == league_id && streak->ended == 0 &&
            streak->kind < STREAK_KIND_COUNT && found.of_kind[streak->kind] == nullptr)
            found.of_kind[streak->kind] = streak;
    }
    return found;
}

uint8_t update_running_streak(PLAYER& player, PLAYER_STREAK* running, uint8_t kind, int32_t streak_league_id,
                              bool extend)
{
    using player_league_impl::get_world_date;
    PTRARRAY& streaks = player.streaks;
    if (running != nullptr && extend)
    {
        running->length = static_cast<uint8_t>(running->length + 1);
        return running->length;
    }
    // Trusted places hold at most one running and one ended streak of the kind, the
    // running one being the one passed in (the first of the kind either way).
    const bool placed = kind < STREAK_KIND_COUNT && streak_places_hold(player, streak_league_id);
    if (running == nullptr)
    {
        if (!extend)
            return 0;
        auto* started = new PLAYER_STREAK;
        started->league_id = streak_league_id;
        started->kind = kind;
        started->length = 1;
        started->start_date = get_world_date();
        started->ended = 0;
        if (!streaks.add(started))
            delete started;
        else if (placed && streaks.count < STREAK_PLACES_LIMIT)
        {
            player.streak_places[kind] = static_cast<uint8_t>(streaks.count);
            player.streak_places_count = static_cast<uint8_t>(streaks.count);
        }
        return 0;
    }

    // Broken: keep it only when it is at least as long as the best one that ended.
    running->end_date = get_world_date();
    const uint8_t length = running->length;
    int32_t ended_at = placed ? player.streak_places[STREAK_KIND_COUNT + kind] - 1 : -1;
    for (int32_t i = 0; !placed && i < streaks.count; i++)
    {
        const auto* ended = static_cast<const PLAYER_STREAK*>(streaks.items[i]);
        if (ended != nullptr && ended->league_id == streak_league_id && ended->kind == kind &&
            ended->ended != 0)
        {
            ended_at = i;
            break;
        }
    }
    if (ended_at >= 0)
    {
        auto* ended = static_cast<PLAYER_STREAK*>(streaks.items[ended_at]);
        if (ended->length > length)
        {
            if (placed)
            {
                const int32_t at = player.streak_places[kind] - 1;
                streaks.remove_at(at);
                drop_streak_place(player, at);
            }
            else
                for (int32_t at = 0; at < streaks.count; at++)
                    if (streaks.items[at] == running)
                    {
                        streaks.remove_at(at);
                        break;
                    }
            delete running;
            return length;
        }
        delete ended;
        streaks.remove_at(ended_at);
        if (placed)
            drop_streak_place(player, ended_at);
    }
    running->ended = 1;
    if (placed)
    {
        player.streak_places[STREAK_KIND_COUNT + kind] = player.streak_places[kind];
        player.streak_places[kind] = 0;
    }
    return length;
}

uint8_t PLAYER::update_streak(uint8_t kind, int32_t streak_league_id, bool extend)
{
    PLAYER_STREAK* running = nullptr;
    if (kind < STREAK_KIND_COUNT && has_streak_places(*this, streak_league_id))
        return update_running_streak(*this, streak_at_place(*this, streak_places[kind]), kind,
                                     streak_league_id, extend);
    for (int32_t i = 0; i < streaks.count && running == nullptr; i++)
    {
        auto* streak = static_cast<PLAYER_STREAK*>(streaks.items[i]);
        if (streak != nullptr && streak->league_id == streak_league_id && streak->kind == kind && streak->ended == 0)
            running = streak;
    }
    return update_running_streak(*this, running, kind, streak_league_id, extend);
}
