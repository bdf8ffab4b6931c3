// Season and career summary sentences of a player.
#include "season/news/player_summaries.h"

#include "model/database/database.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "text/text_engine.h"

namespace player_summaries_impl
{
constexpr int32_t SPLIT_OVERALL = 1;
constexpr uint8_t LEAGUE_STATE_OFFSEASON = 4;
// Counted for batters and pitchers alike: five games are enough, four are not.
constexpr int32_t SEASON_MIN_GAMES = 5;
// Batters qualify by games and pitchers by innings. Both limits are inclusive, so 100 games or 50
// innings earn a sentence.
constexpr int32_t CAREER_MIN_GAMES = 100;
constexpr int32_t CAREER_MIN_INNINGS = 50;

// Selects the text category, and for batters also which totals are made.
enum class SUMMARY_ROLE
{
    BATTER,
    STARTER,
    RELIEVER, // every pitcher who neither starts nor closes
    CLOSER,
};

SUMMARY_ROLE get_summary_role(const PLAYER& player)
{
    // The position is tested before the role, so a starter or closer role has no effect on anyone
    // who is not listed as a pitcher.
    if (player.position != 1)
        return SUMMARY_ROLE::BATTER;
    if (player.role == ROLE_STARTER)
        return SUMMARY_ROLE::STARTER;
    if (player.role == ROLE_CLOSER)
        return SUMMARY_ROLE::CLOSER;
    return SUMMARY_ROLE::RELIEVER;
}

LEAGUE* resolve_league(const PLAYER& player, LEAGUE* league)
{
    // A league passed in wins over the player's own. Without a database the result can be null,
    // which the callers test for.
    if (league != nullptr || db == nullptr)
        return league;
    return db->get_league(player.league_id);
}

TEAM* current_team(const PLAYER& player)
{
    return db != nullptr ? db->get_team(player.team_id) : nullptr;
}

KWEL_STRING ask_text_engine(int32_t category, const LEAGUE* league, const PLAYER* player, const TEAM* team,
                            const SUB_LEAGUE* sub_league, bool with_team)
{
    // Without a text engine the caller gets the engine's own marker for a missing category, not an
    // empty string.
    if (g_text_engine == nullptr)
        return KWEL_STRING(TEXT_CATEGORY_NOT_FOUND);
    // The career texts know only league and player. In this case team and sub-league are ignored,
    // which is why those callers pass null.
    if (!with_team)
        return g_text_engine->get_text(category, league, LEAGUE_OBJECT, player, PERSON_OBJECT);
    return g_text_engine->get_text(category, league, LEAGUE_OBJECT, player, PERSON_OBJECT, team, TEAM_OBJECT,
                                   sub_league, SUBLEAGUE_OBJECT);
}
} // namespace player_summaries_impl

KWEL_STRING get_player_career_summary(PLAYER* player, LEAGUE* league)
{
    using namespace player_summaries_impl;
    KWEL_STRING none("");
    if (player == nullptr)
        return none;
    league = resolve_league(*player, league);
    // A player without a club gets no sentence, although the career texts do not use the club.
    if (league == nullptr || current_team(*player) == nullptr)
        return none;
    const SUMMARY_ROLE role = get_summary_role(*player);
    if (role == SUMMARY_ROLE::BATTER)
    {
        // The totals are left in the player's own batting_stats, where the next line reads them.
        // This must run before the check, and it replaces what those stats held before.
        player->total_career_batting_stats(league->league_id, SPLIT_OVERALL, 0, 0);
        if (player->batting_stats.g >= CAREER_MIN_GAMES)
            return ask_text_engine(NEWS_TEXT_SUMMARY_CAREER_BATTER, league, player, nullptr, nullptr, false);
        return none;
    }
    player->total_career_pitching_stats(league->league_id, SPLIT_OVERALL, 0);
    if (player->pitching_stats.ip < CAREER_MIN_INNINGS)
        return none;
    const int32_t category = role == SUMMARY_ROLE::STARTER  ? NEWS_TEXT_SUMMARY_CAREER_STARTER
                             : role == SUMMARY_ROLE::CLOSER ? NEWS_TEXT_SUMMARY_CAREER_CLOSER
                                                            : NEWS_TEXT_SUMMARY_CAREER_RELIEVER;
    return ask_text_engine(category, league, player, nullptr, nullptr, false);
}

KWEL_STRING get_player_season_summary(PLAYER* player, LEAGUE* league, bool fall_back_to_career)
{
    using namespace player_summaries_impl;
    KWEL_STRING none("");
    if (player == nullptr)
        return none;
    league = resolve_league(*player, league);
    if (league == nullptr)
        return none;
    TEAM* team = current_team(*player);
    if (team == nullptr)
        return none;
    const SUB_LEAGUE* sub_league = nullptr;
    // The sub-league id serves as an index into the league's list. Outside that range the pointer
    // stays null and the summary is still made.
    if (team->sub_league_id >= 0 && team->sub_league_id < league->sub_leagues.count)
        sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[team->sub_league_id]);

    const SUMMARY_ROLE role = get_summary_role(*player);
    int32_t games = 0;
    if (role == SUMMARY_ROLE::BATTER)
    {
        player->total_batting_stats_this_season(league->league_id, 0, 0, SPLIT_OVERALL, -1);
        games = player->batting_stats.g;
    }
    else
    {
        player->total_pitching_stats_this_season(league->league_id, 0, 0, SPLIT_OVERALL, -1);
        games = player->pitching_stats.g;
    }
    const bool enough = games >= SEASON_MIN_GAMES;
    // In the offseason the career sentence is used whatever the flag says, even after 140 games.
    // During the season, three games give the career sentence with the flag set and nothing with
    // it clear. The career call makes its own totals over the season's.
    if ((!enough && fall_back_to_career) || league->league_state == LEAGUE_STATE_OFFSEASON)
        return get_player_career_summary(player, league);
    if (!enough)
        return none;
    const int32_t category = role == SUMMARY_ROLE::BATTER    ? NEWS_TEXT_SUMMARY_SEASON_BATTER
                             : role == SUMMARY_ROLE::STARTER ? NEWS_TEXT_SUMMARY_SEASON_STARTER
                             : role == SUMMARY_ROLE::CLOSER  ? NEWS_TEXT_SUMMARY_SEASON_CLOSER
                                                             : NEWS_TEXT_SUMMARY_SEASON_RELIEVER;
    // The season totals made above are still in the player's stats at this point, so no other
    // totals may be made in between.
    return ask_text_engine(category, league, player, team, sub_league, true);
}
