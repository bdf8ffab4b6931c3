// Whether a league's rules let a player join one of its teams: foreigner limits,
// natives only and the age range.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"

// An unknown player is refused; an unknown team only skips the checks that need one.
// check_foreigners switches off the counted limits alone: natives only (-1) and the age range
// still apply.
bool LEAGUE::is_player_allowed(int32_t player_id, int32_t team_id, bool check_foreigners) const
{
    const PLAYER* player = db != nullptr && player_id > 0 ? db->get_player(player_id) : nullptr;
    // Past this return db is not null, which the team lookup relies on.
    if (player == nullptr)
        return false;
    const TEAM* team = team_id > 0 ? db->get_team(team_id) : nullptr;
    const int32_t limit = rules_foreigner_limit;
    bool native = false;
    if (limit > 0 && team != nullptr && check_foreigners)
    {
        // Home is the team's nation or the league's, by the rule, for the joining player and the
        // roster alike.
        const int32_t home = rules_foreigner_limit_by_team ? team->nation_id : nation_id;
        native = player->nation_id == home;
        if (!native)
        {
            int32_t all = 0;
            int32_t foreigners = 0;
            int32_t pitchers = 0;
            int32_t hitters = 0;
            for (int32_t id : team->roster)
            {
                const PLAYER* other = id > 0 ? db->get_player(id) : nullptr;
                if (other == nullptr)
                    continue;
                ++all;
                if (other->nation_id == home)
                    continue;
                ++foreigners;
                ++(other->position == 1 ? pitchers : hitters);
            }
            // The limits grow with the roster: 24 players found give 1 place, 25 give 2, 50 give
            // 3. With a limit of 4, a roster of 30 may hold 8 foreigners.
            const int32_t places = all / 25 + 1;
            if (player->position != 1 && rules_foreigner_hitter_limit != 0 &&
                hitters >= rules_foreigner_hitter_limit * places)
                return false;
            if (player->position == 1 && rules_foreigner_pitcher_limit != 0 &&
                pitchers >= rules_foreigner_pitcher_limit * places)
                return false;
            // Reaching the limit already refuses, because the joining player would be one more.
            if (foreigners >= limit * places)
                return false;
        }
    }
    // When the rule goes by team and no team is known, there is no nation to compare and the
    // player passes.
    if (!native && limit == -1)
    {
        const bool by_team = rules_foreigner_limit_by_team != 0;
        if (by_team && team != nullptr)
        {
            if (player->nation_id != team->nation_id)
                return false;
        }
        else if (player->nation_id != nation_id && !(by_team && team == nullptr))
            return false;
    }
    // Zero turns a bound off, and both bounds are inclusive: a minimum of 18 admits an
    // 18-year-old.
    if (rules_age_minimum != 0 && player->age < rules_age_minimum)
        return false;
    if (rules_age_maximum != 0 && player->age > rules_age_maximum)
        return false;
    return true;
}
