// Where the fields a game touches lie in a player's record. A game starts with each of
// its players' records out of the cache (they lie far apart, and the days between games
// read thousands of others), so every cache line of a record that the game touches costs
// a miss per player per game: the fields it reads or writes for every active player, from
// its set-up to its end, must stay within a few lines, and those of the players who play
// within a few more. Lines are counted from the start of the record, as the player arena
// lays records out (each slot starts a line).
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "model/players/player.h"

namespace player_layout_test
{
constexpr std::size_t LINE = 64;

struct PLACE
{
    const char* name;
    std::size_t offset;
    std::size_t size;
};

template <typename T> PLACE place_of(const PLAYER& player, const T& member, const char* name)
{
    const auto* record = reinterpret_cast<const char*>(&player);
    return PLACE{name, static_cast<std::size_t>(reinterpret_cast<const char*>(&member) - record), sizeof(T)};
}

#define KWEL_PLACE(member) place_of(player, player.member, #member)

// Read or written for every active player of every game: his availability and fatigue,
// the set-up's game block, fielding and links, his season's lines and lists, morale.
std::vector<PLACE> every_active_player(const PLAYER& player)
{
    return {KWEL_PLACE(id),
            KWEL_PLACE(team_id),
            KWEL_PLACE(organization_id),
            KWEL_PLACE(age),
            KWEL_PLACE(retired),
            KWEL_PLACE(personality_loyalty),
            KWEL_PLACE(personality_play_for_winner),
            KWEL_PLACE(personality_work_ethic),
            KWEL_PLACE(position),
            KWEL_PLACE(role),
            KWEL_PLACE(injury_is_injured),
            KWEL_PLACE(injury_dtd_injury),
            KWEL_PLACE(dtd_injury_effect),
            KWEL_PLACE(suspended),
            KWEL_PLACE(games_suspended),
            KWEL_PLACE(records_loaded),
            KWEL_PLACE(fatigue_points),
            KWEL_PLACE(fatigue_pitches),
            KWEL_PLACE(morale),
            KWEL_PLACE(morale_player_performance),
            KWEL_PLACE(morale_team_performance),
            KWEL_PLACE(morale_team_transactions),
            KWEL_PLACE(morale_player_role),
            KWEL_PLACE(games_on_active_roster),
            KWEL_PLACE(fielding_ratings),
            KWEL_PLACE(fielding_experience),
            KWEL_PLACE(fielding_pairs_memo),
            KWEL_PLACE(game),
            KWEL_PLACE(game_batting_record),
            KWEL_PLACE(game_batting_vs_left_record),
            KWEL_PLACE(game_batting_vs_right_record),
            KWEL_PLACE(game_batting_line),
            KWEL_PLACE(last_plate_appearance),
            KWEL_PLACE(game_pitching_record),
            KWEL_PLACE(game_pitching_vs_left_record),
            KWEL_PLACE(game_pitching_vs_right_record),
            KWEL_PLACE(game_pitching_line),
            KWEL_PLACE(game_fielding_record),
            KWEL_PLACE(game_fielding_line),
            KWEL_PLACE(game_plate_appearances),
            KWEL_PLACE(yearly_batting_records),
            KWEL_PLACE(yearly_pitching_records),
            KWEL_PLACE(kept_season_lines),
            KWEL_PLACE(kept_season_totals),
            KWEL_PLACE(events),
            KWEL_PLACE(pitching_ratings_misc)};
}

// Read or written besides for a player who comes into the game: his name in the scoring
// log, hand and ratings in the plate appearances, strategy, injury chances, the records
// he is filed into, the post-game's streaks and where it finds them, values and rust.
std::vector<PLACE> players_who_play(const PLAYER& player)
{
    return {KWEL_PLACE(first_name),
            KWEL_PLACE(last_name),
            KWEL_PLACE(league_id),
            KWEL_PLACE(bats),
            KWEL_PLACE(throws),
            KWEL_PLACE(height),
            KWEL_PLACE(personality_intelligence),
            KWEL_PLACE(values),
            KWEL_PLACE(rust),
            KWEL_PLACE(temporary_player),
            KWEL_PLACE(fatigue_played_today),
            KWEL_PLACE(prone_overall),
            KWEL_PLACE(prone_leg),
            KWEL_PLACE(prone_back),
            KWEL_PLACE(prone_arm),
            KWEL_PLACE(injury_left),
            KWEL_PLACE(hidden_value_1),
            KWEL_PLACE(hidden_value_2),
            KWEL_PLACE(cached_main_position),
            KWEL_PLACE(working_first_year),
            KWEL_PLACE(working_last_year),
            KWEL_PLACE(streak_places_league),
            KWEL_PLACE(streak_places_valid),
            KWEL_PLACE(streak_places_count),
            KWEL_PLACE(streak_places),
            KWEL_PLACE(streaks),
            KWEL_PLACE(yearly_fielding_records),
            KWEL_PLACE(spare_fielding_line),
            KWEL_PLACE(batting_ratings_overall),
            KWEL_PLACE(batting_ratings_vsr),
            KWEL_PLACE(batting_ratings_vsl),
            KWEL_PLACE(batting_ratings_misc),
            KWEL_PLACE(running_ratings),
            KWEL_PLACE(pitching_ratings_overall),
            KWEL_PLACE(pitching_ratings_vsr),
            KWEL_PLACE(pitching_ratings_vsl),
            KWEL_PLACE(strategy_override_team),
            KWEL_PLACE(strategy_stealing),
            KWEL_PLACE(strategy_running),
            KWEL_PLACE(strategy_bunt_for_hit),
            KWEL_PLACE(strategy_sac_bunt),
            KWEL_PLACE(strategy_hook_start),
            KWEL_PLACE(strategy_hook_relief),
            KWEL_PLACE(strategy_pitch_count),
            KWEL_PLACE(strategy_no_pinch_if_rested),
            KWEL_PLACE(strategy_never_pinch_hit),
            KWEL_PLACE(game_batting_lines),
            KWEL_PLACE(plate_appearance_records),
            KWEL_PLACE(spare_plate_appearances),
            KWEL_PLACE(spare_batting_line),
            KWEL_PLACE(spare_pitching_line),
            KWEL_PLACE(game_pitching_lines),
            KWEL_PLACE(game_pitches)};
}

// Read or written by the players' day for every man on the active list, besides the
// ratings his judgement reads (the games' groups place those): his age and holds counted
// down, rest, injury and suspension, his offers, his season performance's memo and his
// kept judgement's check. The day walks thousands of men, each record out of the cache.
std::vector<PLACE> players_day(const PLAYER& player)
{
    return {KWEL_PLACE(date_of_birth),
            KWEL_PLACE(free_agent),
            KWEL_PLACE(last_league_id),
            KWEL_PLACE(deleted),
            KWEL_PLACE(id),
            KWEL_PLACE(team_id),
            KWEL_PLACE(organization_id),
            KWEL_PLACE(league_id),
            KWEL_PLACE(age),
            KWEL_PLACE(height),
            KWEL_PLACE(bats),
            KWEL_PLACE(retired),
            KWEL_PLACE(position),
            KWEL_PLACE(injury_is_injured),
            KWEL_PLACE(injury_dl_left),
            KWEL_PLACE(games_suspended),
            KWEL_PLACE(fatigue_points),
            KWEL_PLACE(fatigue_pitches),
            KWEL_PLACE(fatigue_played_today),
            KWEL_PLACE(cached_main_position),
            KWEL_PLACE(signing_hold_days),
            KWEL_PLACE(free_agent_wait_days),
            KWEL_PLACE(contract_offers),
            KWEL_PLACE(best_contract_offer_id),
            KWEL_PLACE(stats_value_cached),
            KWEL_PLACE(stats_value2_cached),
            KWEL_PLACE(values),
            KWEL_PLACE(yearly_batting_records),
            KWEL_PLACE(season_performance_memo.made_at),
            KWEL_PLACE(season_performance_memo.held),
            KWEL_PLACE(best_position_memo)};
}

// What his judgement and his season performance's check read besides, each day, for a
// hitter with one line in the season before: the talent set beside the sets the games'
// groups place, the kept season performance whole up to its first part of the season
// before. The parts beyond the first are read only for a man with more lines that season.
std::vector<PLACE> hitters_day_besides(const PLAYER& player)
{
    return {KWEL_PLACE(fielding_ratings),
            KWEL_PLACE(running_ratings),
            KWEL_PLACE(batting_ratings_overall),
            KWEL_PLACE(batting_ratings_vsl),
            KWEL_PLACE(batting_ratings_vsr),
            KWEL_PLACE(batting_ratings_talent),
            KWEL_PLACE(season_performance_memo.database_serial),
            KWEL_PLACE(season_performance_memo.records),
            KWEL_PLACE(season_performance_memo.last_year),
            KWEL_PLACE(season_performance_memo.season_before.count),
            KWEL_PLACE(season_performance_memo.season_before.records),
            KWEL_PLACE(season_performance_memo.season_before.record_count),
            KWEL_PLACE(season_performance_memo.season_before.parts[0])};
}

#undef KWEL_PLACE

std::set<std::size_t> lines_of(const std::vector<PLACE>& places)
{
    std::set<std::size_t> lines;
    for (const PLACE& place : places)
        for (std::size_t line = place.offset / LINE; line <= (place.offset + place.size - 1) / LINE; ++line)
            lines.insert(line);
    return lines;
}

std::string describe(const std::vector<PLACE>& places)
{
    std::string text;
    for (const PLACE& place : places)
        text += std::string(place.name) + " at " + std::to_string(place.offset) + " (line " +
                std::to_string(place.offset / LINE) + ")\n";
    return text;
}

TEST(PlayerLayout, WhatAGameTouchesForEveryActivePlayerLiesInTenCacheLines)
{
    const PLAYER player;
    const std::vector<PLACE> places = every_active_player(player);
    EXPECT_LE(lines_of(places).size(), 10u) << describe(places);
}

// Nine: the streak places cost the line after the group's eighth, in exchange for the
// streak entries the post-game step no longer reads one by one from all over the heap.
TEST(PlayerLayout, ThoseWhoPlayTouchAtMostNineLinesMore)
{
    const PLAYER player;
    std::vector<PLACE> places = every_active_player(player);
    const std::vector<PLACE> more = players_who_play(player);
    places.insert(places.end(), more.begin(), more.end());
    EXPECT_LE(lines_of(places).size(), 19u) << describe(places);
}

// Twelve: the lines the games' groups and the memos already take, and one line and a
// part of another for the day's own counters and lists.
TEST(PlayerLayout, WhatThePlayersDayTouchesForEveryActiveManLiesInTwelveLines)
{
    const PLAYER player;
    const std::vector<PLACE> places = players_day(player);
    EXPECT_LE(lines_of(places).size(), 12u) << describe(places);
}

// Thirteen for a hitter with the ratings his judgement reads and his kept season
// performance up to its first part: with the talent set among the shown sets and the
// memos at the record's far end the walk read seventeen.
TEST(PlayerLayout, AHittersWholeDayLiesInThirteenLines)
{
    const PLAYER player;
    std::vector<PLACE> places = players_day(player);
    const std::vector<PLACE> more = hitters_day_besides(player);
    places.insert(places.end(), more.begin(), more.end());
    EXPECT_LE(lines_of(places).size(), 13u) << describe(places);
}

} // namespace player_layout_test
