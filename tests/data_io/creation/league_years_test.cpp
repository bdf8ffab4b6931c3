// A fictional league of eight clubs in two sub-leagues with an affiliate level, made as
// the new game makes it, plays year after year through the day step alone: regular
// seasons, playoffs with one champion, the turn of the year with its history entry,
// drafts and free agency, into the next opening day. What must hold after any day is
// checked every day; at each turn of the year the game is saved, reopened and saved
// into the same bytes, and play goes on from the reopened game.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "model/database/player_award.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t GAMES_PER_TEAM = 40;
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_PLAYOFFS = 3, STATE_OFFSEASON = 4;

LEAGUE_STRUCTURE two_sub_leagues_of_four()
{
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 1;
        shape.team_count[s][0] = 4;
    }
    return shape;
}

class LeagueYears : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top = 0;
    int32_t affiliate = 0;

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        reset_data_versions();
        seed_random_generator(51);
        install_start_up_season_work();
    }

    void TearDown() override
    {
        remove_start_up_season_work();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }

    bool create(std::string* error)
    {
        create_blank_game();
        if (db_new == nullptr)
            return false;
        top = db_new->create_fictional_league_structure(two_sub_leagues_of_four(), 0, 1, 0, nullptr);
        affiliate = db_new->create_fictional_league_structure(two_sub_leagues_of_four(), top, 2, 0, nullptr);
        if (top == 0 || affiliate == 0)
            return false;
        for (const int32_t id : {top, affiliate})
            db_new->get_league(id)->rules_schedule_games_per_team = GAMES_PER_TEAM;
        return new_world_runner::make_playable(error);
    }

    LEAGUE* league(int32_t id) const { return db->get_league(id); }

    std::vector<TEAM*> clubs() const
    {
        std::vector<TEAM*> list;
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted && !team->allstar_team &&
                                              (team->league_id == top || team->league_id == affiliate))
                list.push_back(team);
        return list;
    }

    // What holds after every day.
    void check_day()
    {
        std::set<int32_t> on_a_roster;
        for (const LEAGUE* l : {league(top), league(affiliate)})
        {
            int32_t wins = 0, losses = 0, scored = 0, allowed = 0;
            PTRARRAY teams{8};
            l->get_teams(&teams);
            for (int32_t i = 0; i < teams.count; ++i)
            {
                const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
                wins += team->record.w;
                losses += team->record.l;
                scored += team->batting_stats.r;
                allowed += team->pitching_stats[0].r;
                // A minor league without a limit of its own takes any number.
                if ((l->league_state == STATE_REGULAR_SEASON || l->league_state == STATE_PLAYOFFS) &&
                    l->rules_active_roster_limit != 0)
                {
                    EXPECT_LE(team->count_active_roster(), l->rules_active_roster_limit)
                        << team->name.c_str();
                }
                for (const int32_t id : team->roster)
                {
                    if (id == 0)
                        continue;
                    EXPECT_TRUE(on_a_roster.insert(id).second) << "player " << id << " on two rosters";
                    const PLAYER* player = db->get_player(id);
                    ASSERT_NE(player, nullptr);
                    EXPECT_EQ(player->team_id, team->team_id) << "player " << id;
                }
            }
            EXPECT_EQ(wins, losses) << l->name.c_str();
            EXPECT_EQ(scored, allowed) << l->name.c_str();
        }
        // Every game of a past day was played.
        const CALENDAR_DATE& now = db->world->date;
        const int32_t today = now.get_year() * 10000 + now.get_month() * 100 + now.get_day();
        const PTRARRAY& games = db->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || game->deleted || (game->league_id != top && game->league_id != affiliate))
                continue;
            if (game->year * 10000 + game->month * 100 + game->day < today)
            {
                EXPECT_TRUE(game->played) << "a game of " << int(game->day) << "/" << int(game->month) << "/"
                                          << game->year << " type " << game->game_type << " was not played";
            }
        }
    }

    // Last season gave each of its season awards once in each sub-league (the defense
    // awards at most once a position), and every club of both leagues closed its season.
    void check_last_seasons_awards_and_histories(int32_t year)
    {
        std::map<std::pair<int32_t, int32_t>, int32_t> given; // (award, sub-league*10+position)
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(db->players.items[i]);
            for (int32_t a = 0; player != nullptr && a < player->awards.count; ++a)
            {
                const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.items[a]);
                if (award->league_id == top && award->season == year && award->award_id >= 4 &&
                    award->award_id <= 7)
                    ++given[{award->award_id, award->sub_league_id * 10 + award->position}];
            }
        }
        for (const auto& [key, count] : given)
            EXPECT_EQ(count, 1) << "award " << key.first << " given " << count << " times in " << year;
        for (const int32_t award : {4, 5})
            for (const int32_t sub_league : {0, 1})
                EXPECT_EQ(given.count({award, sub_league * 10}), 1u)
                    << "award " << award << " of sub-league " << sub_league << " in " << year;
        for (const TEAM* club : clubs())
        {
            bool closed = false;
            for (int32_t h = 0; h < club->team_histories.count; ++h)
                closed =
                    closed || static_cast<const TEAM_HISTORY*>(club->team_histories.items[h])->year == year;
            EXPECT_TRUE(closed) << club->name.c_str() << " has no history of " << year;
        }
    }

    // Players waiting undiscovered in the nations' pools.
    int32_t pooled_players() const
    {
        int32_t total = 0;
        for (int32_t n = 0; n < db->world->nations.count; ++n)
            if (const auto* nation = static_cast<const NATION*>(db->world->nations.items[n]))
                total += nation->get_pool_size();
        return total;
    }

    void save_reopen_save()
    {
        std::string error;
        const auto differing = new_world_runner::save_reopen_save(saved_games, &error);
        ASSERT_TRUE(error.empty()) << error << " " << last_error();
        std::string names;
        for (const std::string& name : differing)
            names += " " + name;
        EXPECT_TRUE(differing.empty()) << names << " changed after reopening";
    }
};

TEST_F(LeagueYears, AFictionalLeaguePlaysThreeYearsIntoTheFourthOpeningDay)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    const int32_t first_year = league(top)->season_year;
    int32_t openings = 0;
    uint8_t state_before = league(top)->league_state;
    std::map<int32_t, int32_t> champions; // year -> club
    int32_t retired_before = 0;
    // The computer clubs trade with each other, and each winter's Rule 5 draft runs.
    bool traded = false;
    // Whoever leaves a nation's pool (found, signed, retired) is replaced there by a new
    // hidden player the nation generates, so the pools keep their size.
    const int32_t pooled = pooled_players();
    ASSERT_GT(pooled, 0);
    const int32_t players_at_start = db->players.count;
    int32_t season_days = 0;
    for (int32_t day = 0; day < 4 * 400 && openings < 4; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        check_day();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(pooled_players(), pooled) << "day " << day;
        // A pool player generated in mid-season is the same player once the game is
        // saved and opened again.
        if (league(top)->league_state == STATE_REGULAR_SEASON && ++season_days == 30)
        {
            // As when a scout finds the first of the pool.
            auto* nation = static_cast<NATION*>(db->world->nations.items[0]);
            nation->remove_player_id(nation->get_pool_player_id(0));
            ASSERT_NE(nation->add_generated_player(), 0);
            save_reopen_save();
            if (HasFatalFailure())
                return;
        }
        const LEAGUE* l = league(top);
        for (int32_t i = 0; i < db->players.count && !traded; ++i)
            if (const auto* player = static_cast<const PLAYER*>(db->players.items[i]))
                traded = player->was_traded != 0;
        if (l->league_state != state_before)
        {
            if (l->league_state == STATE_REGULAR_SEASON)
            {
                ++openings;
                // Every turn of the year sends some players into retirement and brings
                // a draft class in.
                int32_t retired = 0;
                for (int32_t i = 0; i < db->players.count; ++i)
                    if (const auto* player = static_cast<const PLAYER*>(db->players.items[i]);
                        player != nullptr && player->retired && !player->is_deleted())
                        ++retired;
                if (openings > 1)
                {
                    EXPECT_GT(retired, retired_before) << "no retirements before opening day " << openings;
                    EXPECT_NE(l->draft.finished, 0) << "no draft before opening day " << openings;
                    EXPECT_TRUE(l->rule_5_draft.started && l->rule_5_draft.finished)
                        << "no Rule 5 draft before opening day " << openings;
                    check_last_seasons_awards_and_histories(l->season_year - 1);
                }
                retired_before = retired;
            }
            if (l->league_state == STATE_OFFSEASON)
            {
                ASSERT_NE(l->playoffs.winner, 0) << "an offseason without a champion";
                champions[l->season_year] = l->playoffs.winner;
                save_reopen_save();
                if (HasFatalFailure())
                    return;
                l = league(top);
                // The season's history entry is written at the offseason.
                ASSERT_GT(l->history.count, 0);
                const auto* entry =
                    static_cast<const LEAGUE_HISTORY*>(l->history.items[l->history.count - 1]);
                EXPECT_EQ(entry->year, l->season_year);
                EXPECT_EQ(entry->playoffs.winner, l->playoffs.winner);
            }
            state_before = league(top)->league_state;
        }
    }
    EXPECT_EQ(openings, 4);
    int32_t generated_in_play = 0;
    for (int32_t i = players_at_start; i < db->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(db->players.items[i]);
            player != nullptr && player->hidden)
            ++generated_in_play;
    EXPECT_GT(generated_in_play, 1) << "no pool player was replaced in three years";
    EXPECT_TRUE(traded) << "no club traded in three years";
    EXPECT_EQ(static_cast<int32_t>(champions.size()), 3);
    EXPECT_EQ(league(top)->season_year, first_year + 3);
}
} // namespace

namespace
{
// The same world played five years for its nations' pools alone: whoever leaves a pool
// (found by a club's scouting director or a scout, retired, or known to the world at the
// turn of the year) is replaced in his nation's pool by a player the nation's generator
// makes, so every pool keeps its size, and each newcomer is a hidden youngster of that
// nation whom no club knows.
class NationPoolYears : public LeagueYears
{
  protected:
    // One league of eight clubs with a short schedule: the pools change through the
    // clubs' daily free-agent work and the year's turn, not through games.
    bool create_small(std::string* error)
    {
        create_blank_game();
        if (db_new == nullptr)
            return false;
        top = db_new->create_fictional_league_structure(two_sub_leagues_of_four(), 0, 1, 0, nullptr);
        if (top == 0)
            return false;
        db_new->get_league(top)->rules_schedule_games_per_team = SHORT_SCHEDULE;
        return new_world_runner::make_playable(error);
    }
    static constexpr int32_t SHORT_SCHEDULE = 20;
};

TEST_F(NationPoolYears, EveryPoolKeepsItsSizeForFiveYearsWithNewYoungPlayers)
{
    std::string error;
    ASSERT_TRUE(create_small(&error)) << error << " " << last_error();
    const PTRARRAY& nations = db->world->nations;
    std::vector<int32_t> sizes;
    // A player is known by his id and the roll drawn once when he was made: a new player
    // takes the slot, and so the id, of one deleted before him.
    using WHO = std::pair<int32_t, int32_t>;
    auto who = [](int32_t id) {
        const PLAYER* player = db->get_player(id);
        return WHO{id, player != nullptr ? player->hidden_value_1 : 0};
    };
    std::set<WHO> known;              // every player a pool has held
    std::map<WHO, int32_t> pooled_in; // player -> nation id, as the pools stand
    for (int32_t n = 0; n < nations.count; ++n)
    {
        const auto* nation = static_cast<const NATION*>(nations.items[n]);
        sizes.push_back(nation->get_pool_size());
        for (int32_t i = 0; i < nation->get_pool_size(); ++i)
        {
            known.insert(who(nation->get_pool_player_id(i)));
            pooled_in[who(nation->get_pool_player_id(i))] = nation->nation_id;
        }
    }
    ASSERT_GT(pooled_in.size(), 100u);
    const int32_t first_year = league(top)->season_year;
    int32_t newcomers = 0, pitchers = 0, left = 0, born_there = 0, found = 0;
    while (league(top)->season_year < first_year + 5 || league(top)->league_state != STATE_REGULAR_SEASON)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        ASSERT_LT(league(top)->season_year, first_year + 6);
        std::map<WHO, int32_t> now;
        for (int32_t n = 0; n < nations.count; ++n)
        {
            const auto* nation = static_cast<const NATION*>(nations.items[n]);
            ASSERT_EQ(nation->get_pool_size(), sizes[static_cast<size_t>(n)])
                << nation->name.c_str() << " on " << db->world->date.get_day() << "/"
                << db->world->date.get_month() << "/" << db->world->date.get_year();
            for (int32_t i = 0; i < nation->get_pool_size(); ++i)
            {
                const int32_t id = nation->get_pool_player_id(i);
                now[who(id)] = nation->nation_id;
                if (!known.insert(who(id)).second)
                    continue;
                // A newcomer, on the day he was made.
                ++newcomers;
                const PLAYER* player = db->get_player(id);
                ASSERT_NE(player, nullptr);
                EXPECT_TRUE(player->hidden);
                EXPECT_TRUE(player->free_agent);
                EXPECT_FALSE(player->retired);
                EXPECT_EQ(player->team_id, 0);
                // Most of a nation's youngsters are born there; its birthplace table
                // brings some from the nations its programme draws on.
                born_there += player->nation_id == nation->nation_id ? 1 : 0;
                EXPECT_GE(player->age, 15);
                EXPECT_LE(player->age, 21);
                EXPECT_GT(player->values.talent_value, 0) << "player " << id;
                pitchers += player->position == 1 ? 1 : 0;
            }
        }
        for (const auto& [pooled, nation_id] : pooled_in)
            if (now.count(pooled) == 0)
            {
                // Whoever left is known to the world now, or gone for good.
                ++left;
                const int32_t id = pooled.first;
                const PLAYER* player = db->get_player(id);
                const bool gone = player == nullptr || player->is_deleted() || who(id) != pooled;
                EXPECT_TRUE(gone || !player->hidden)
                    << "player " << id << " left the pool of nation " << nation_id << " still hidden";
                found += gone ? 0 : 1;
            }
        pooled_in = std::move(now);
        if (HasFailure())
            return;
    }
    const std::string figures = std::to_string(left) + " left the pools, " + std::to_string(found) +
                                " of them found; " + std::to_string(newcomers) + " newcomers, " +
                                std::to_string(pitchers) + " pitchers, " + std::to_string(born_there) +
                                " born in their pool's nation";
    EXPECT_EQ(newcomers, left) << figures;
    // About a fifth of the pools turns over in five years of this world (a hundred of 430),
    // most of them found by the clubs' scouting directors, the others retired unknown.
    EXPECT_GE(left, 40) << figures;
    EXPECT_GE(found, 20) << figures;
    // Pitchers make 500 of the 1,100 positions the generator draws from.
    EXPECT_GT(pitchers, newcomers / 4) << figures;
    EXPECT_LT(pitchers, newcomers * 2 / 3) << figures;
    EXPECT_GT(born_there, newcomers / 2) << figures;
}

// The same small world played into its fifth season: on the first day of that season's
// games (or of a later season's, a find in the season being rarer than in the winter:
// about one a season in this world) on which a club's scouting director (or a scout)
// has found a hidden player and his nation has made the replacement, the game is saved,
// opened again and saved into the same bytes, the newcomer and every earlier
// replacement included.
TEST_F(NationPoolYears, AFifthSeasonSavedOnTheDayOfADiscoveryReopensIntoTheSameBytes)
{
    std::string error;
    ASSERT_TRUE(create_small(&error)) << error << " " << last_error();
    const int32_t players_at_start = db->players.count;
    const int32_t fifth_year = league(top)->season_year + 4, last_year = fifth_year + 3;
    auto pooled_now = [] {
        std::set<int32_t> ids;
        const PTRARRAY& nations = db->world->nations;
        for (int32_t n = 0; n < nations.count; ++n)
        {
            const auto* nation = static_cast<const NATION*>(nations.items[n]);
            for (int32_t i = 0; i < nation->get_pool_size(); ++i)
                ids.insert(nation->get_pool_player_id(i));
        }
        return ids;
    };
    std::set<int32_t> pooled = pooled_now();
    bool saved = false;
    while (!saved)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        const LEAGUE* l = league(top);
        ASSERT_TRUE(l->season_year < last_year ||
                    (l->season_year == last_year && l->league_state <= STATE_REGULAR_SEASON))
            << "no hidden player was found in the games of the fifth to the eighth season";
        const std::set<int32_t> now = pooled_now();
        if (l->season_year >= fifth_year && l->league_state == STATE_REGULAR_SEASON)
        {
            int32_t found = 0, made = 0;
            for (const int32_t id : pooled)
                if (now.count(id) == 0)
                    if (const PLAYER* player = db->get_player(id); player != nullptr && !player->hidden)
                        ++found;
            for (const int32_t id : now)
                made += pooled.count(id) == 0 ? 1 : 0;
            if (found > 0 && made > 0)
            {
                int32_t replacements = 0;
                for (const int32_t id : now)
                    replacements += id > players_at_start ? 1 : 0;
                EXPECT_GT(replacements, made) << "the earlier seasons' replacements are no longer pooled";
                save_reopen_save();
                saved = true;
            }
        }
        pooled = now;
    }
}
} // namespace
