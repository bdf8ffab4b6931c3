#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/engine/leader_rank_cache.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace leader_rank_cache_test
{
constexpr int32_t MAJORS = 1;
constexpr int32_t MINORS = 2;
constexpr int32_t YEAR = 2011;
using PLACES = std::unordered_map<int32_t, uint8_t>;

// The open game on 15 June 2011: a major league of two sub-leagues with two clubs each
// (clubs 1, 2 and 3, 4) and a minor league of one sub-league (clubs 5, 6), both in the
// regular season, every club 60 games into it.
class LeaderRankCache : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* majors = nullptr;
    LEAGUE* minors = nullptr;
    uint32_t seed = 12345;

    void SetUp() override
    {
        make_game();
        reset_leader_rank_cache();
        reset_season_player_index();
        install_game_recording_answers();
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < db->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(db->players.items[i]))
                player->clear_game_links();
        reset_game_recording_lookup();
        reset_leader_rank_cache();
        reset_season_player_index();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    void make_game()
    {
        db = new DATABASE("leaders.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 6, YEAR);
        majors = add_league(MAJORS, 2);
        minors = add_league(MINORS, 1);
    }
    static LEAGUE* add_league(int32_t id, int32_t sub_leagues)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->season_year = YEAR;
        league->league_level = static_cast<uint8_t>(id);
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        for (int32_t s = 0; s < sub_leagues; ++s)
        {
            auto* sub = new SUB_LEAGUE();
            auto* division = new DIVISION();
            for (int32_t c = 0; c < 2; ++c)
            {
                TEAM* club = new TEAM("Club");
                club->league_id = id;
                club->sub_league_id = s;
                club->record.g = 60;
                db->add_team(club, false);
                division->add_team_id(club->team_id);
            }
            sub->divisions.add(division);
            league->sub_leagues.add(sub);
        }
        return league;
    }
    int32_t draw(int32_t range)
    {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
    }
    static PLAYER* add_player(int32_t club, bool pitcher)
    {
        auto* player = new PLAYER();
        player->team_id = club;
        player->league_id = db->get_team(club)->league_id;
        player->position = static_cast<uint8_t>(pitcher ? 1 : 2);
        db->add_player(player);
        return player;
    }
    // A season line at the club; hitters bat 100 to 400 times, pitchers throw 20 to 150
    // innings, so that some qualify for the rate categories and some do not.
    void give_line(PLAYER* player, int32_t club, int32_t year = YEAR)
    {
        const int32_t league = db->get_team(club)->league_id;
        if (player->position == 1)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = static_cast<int16_t>(year);
            line->league_id = league;
            line->team_id = club;
            line->split_id = 1;
            line->g = static_cast<int16_t>(10 + draw(20));
            line->gs = static_cast<int16_t>(draw(line->g));
            line->ip = static_cast<int16_t>(20 + draw(130));
            line->er = static_cast<int16_t>(line->ip / 3 + draw(30));
            line->k = static_cast<int16_t>(line->ip / 2 + draw(60));
            line->w = static_cast<int16_t>(draw(12));
            line->s = static_cast<int16_t>(draw(3) == 0 ? draw(25) : 0);
            player->yearly_pitching_records.add(line);
            return;
        }
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(year);
        line->league_id = league;
        line->team_id = club;
        line->split_id = 1;
        line->g = static_cast<int16_t>(30 + draw(30));
        line->pa = static_cast<int16_t>(100 + draw(300));
        line->ab = static_cast<int16_t>(line->pa - draw(30));
        line->h = static_cast<int16_t>(line->ab / 5 + draw(line->ab / 5));
        line->hr = static_cast<int16_t>(draw(20));
        line->rbi = static_cast<int16_t>(draw(60));
        line->r = static_cast<int16_t>(draw(60));
        line->sb = static_cast<int16_t>(draw(15));
        player->yearly_batting_records.add(line);
    }
    static void hit_home_runs(PLAYER* player, int32_t club, int16_t home_runs, int32_t year)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(year);
        line->league_id = db->get_team(club)->league_id;
        line->team_id = club;
        line->split_id = 1;
        line->g = 10;
        line->pa = line->ab = 40;
        line->h = line->hr = home_runs;
        player->yearly_batting_records.add(line);
    }
    // Called up to club 3 of the majors, he hits home_runs home runs in his first game
    // there (against club 4), filed as the game files a batter's line.
    void call_up_with_home_runs(PLAYER* player, int16_t home_runs)
    {
        player->team_id = 3;
        player->league_id = MAJORS;
        auto* game = new SCHEDULED_GAME();
        game->league_id = MAJORS;
        game->home_team = 3;
        game->away_team = 4;
        game->game_type = 0;
        db->world->add_scheduled_game(game);
        player->enter_game_as_batter(game, true);
        BASIC_BATTING_STATS line;
        line.pa = line.ab = line.h = line.hr = home_runs;
        player->record_game_batting(&line, game);
    }
    // The places as the category's leader list of the sub-league has them now.
    static PLACES places_of_list(LEAGUE* league, int32_t sub_league, int32_t category)
    {
        PLACES places;
        PTRARRAY list;
        const LEADER_CATEGORY& row = leader_categories[category];
        league->build_leader_list(&list, row.code, sub_league, 0, 0, 0, false);
        mark_leader_places(
            list, row,
            [](PLAYER* player, uint8_t place, void* marks)
            { (*static_cast<PLACES*>(marks))[player->id] = place; },
            &places);
        return places;
    }
    // The places of each category, as the one list of marks a game's set-up reads and
    // asked man by man, are those of the category's leader list.
    void expect_places_of_lists(LEAGUE* league, int32_t sub_league)
    {
        PLACES marked[LEADER_CATEGORY_COUNT];
        for (const LEADER_MARK& mark : leader_rank_cache().get_marks(league, sub_league))
        {
            ASSERT_LT(mark.category, LEADER_CATEGORY_COUNT);
            EXPECT_TRUE(marked[mark.category].emplace(mark.player_id, mark.place).second)
                << "player " << mark.player_id << " marked twice in category " << int{mark.category};
        }
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        {
            const PLACES expected = places_of_list(league, sub_league, category);
            EXPECT_EQ(marked[category], expected) << "marks of league " << league->league_id << " sub-league "
                                                  << sub_league << " category " << category;
            // Asked one by one, as a batter's introduction asks.
            for (const auto& [id, place] : expected)
                EXPECT_EQ(leader_rank_cache().get_place(league, sub_league, category, id), place)
                    << "player " << id << " of league " << league->league_id << " sub-league " << sub_league
                    << " category " << category;
        }
    }
    // Whether a game's end takes its players' totals (as finish_game does).
    bool taken_after_game = false;
    // Lines recorded as games record them, day after day: trades across the sub-leagues,
    // a call-up from the minors, a deleted leader, a club moved to the other sub-league, a
    // game still open when the day's places are taken, and the season's turn. Each day
    // the kept totals give the places of the leader lists totalled afresh, and a day
    // totals again only the players whose records changed.
    void play_days_and_expect_fresh_lists()
    {
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < 90; ++i)
        {
            const int32_t club = 1 + draw(6);
            players.push_back(add_player(club, draw(2) == 0));
            give_line(players.back(), club);
        }
        LEADER_RANK_CACHE& cache = leader_rank_cache();
        auto game_of = [](PLAYER* player)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = player->league_id;
            game->home_team = player->team_id;
            game->away_team = player->team_id;
            game->game_type = 0;
            db->world->add_scheduled_game(game);
            return game;
        };
        // Enters the game and files one line; the game stays open until closed.
        auto enter = [&](PLAYER* player, SCHEDULED_GAME* game)
        {
            if (player->position == 1)
            {
                player->enter_game_as_pitcher(game, true);
                BASIC_PITCHING_STATS line;
                line.ip = static_cast<int16_t>(1 + draw(8));
                line.er = static_cast<int16_t>(draw(5));
                line.k = static_cast<int16_t>(draw(10));
                player->record_game_pitching(&line, game, false);
                // A decision, written through the game's link as the engine writes it.
                if (draw(3) == 0 && player->game_pitching_record != nullptr)
                    ++player->game_pitching_record->w;
                return;
            }
            player->enter_game_as_batter(game, true);
            BASIC_BATTING_STATS line;
            line.pa = 4;
            line.ab = static_cast<int16_t>(3 + draw(2));
            line.h = static_cast<int16_t>(draw(3));
            line.hr = static_cast<int16_t>(draw(3));
            line.rbi = static_cast<int16_t>(draw(4));
            line.r = static_cast<int16_t>(draw(3));
            line.sb = static_cast<int16_t>(draw(2));
            player->record_game_batting(&line, game);
        };
        auto play = [&](PLAYER* player)
        {
            enter(player, game_of(player));
            player->clear_game_links();
            // As the end of a game takes his totals afresh.
            if (taken_after_game)
                cache.take_after_game(*db->get_league(player->league_id), *player);
        };
        auto expect_every_list = [&](const char* when)
        {
            SCOPED_TRACE(when);
            for (LEAGUE* league : {majors, minors})
                for (int32_t s = 0; s < league->sub_leagues.count; ++s)
                    expect_places_of_lists(league, s);
        };
        auto next_day = [&](int32_t day) { db->world->date.set_date(day, 6, YEAR); };

        expect_every_list("first day");
        for (int32_t day = 16; day <= 22; ++day)
        {
            next_day(day);
            for (PLAYER* player : players)
                if (!player->is_deleted() && draw(3) == 0)
                    play(player);
            switch (day)
            {
            case 17: // traded across the sub-leagues, and plays for his new club
                players[0]->team_id = players[0]->team_id <= 2 ? 3 : 1;
                players[0]->league_id = MAJORS;
                play(players[0]);
                break;
            case 18: // called up from the minors
                for (PLAYER* player : players)
                    if (player->league_id == MINORS)
                    {
                        player->team_id = 2;
                        player->league_id = MAJORS;
                        play(player);
                        break;
                    }
                break;
            case 19: // the home-run leader of the first sub-league is deleted
                for (const auto& [id, place] : places_of_list(majors, 0, LEADER_HOME_RUNS))
                    if (place == 1)
                    {
                        db->delete_player(db->get_player(id));
                        break;
                    }
                break;
            case 20: // a club moves to the other sub-league
                db->get_team(4)->sub_league_id = 0;
                break;
            default:
                break;
            }
            expect_every_list("after the day's games");
        }

        // The places are taken while a game is open; the game writes on through its links.
        next_day(23);
        PLAYER* open = nullptr;
        for (PLAYER* player : players)
            if (!player->is_deleted() && player->position != 1 && player->league_id == MAJORS)
                open = player;
        ASSERT_NE(open, nullptr);
        enter(open, game_of(open));
        expect_every_list("a game open");
        open->game_batting_record->hr = static_cast<int16_t>(open->game_batting_record->hr + 40);
        open->game_batting_record->pa = static_cast<int16_t>(open->game_batting_record->pa + 400);
        open->clear_game_links();
        next_day(24);
        expect_every_list("the day after the open game");
        EXPECT_EQ(
            cache.get_place(majors, db->get_team(open->team_id)->sub_league_id, LEADER_HOME_RUNS, open->id),
            1);

        // A quiet day: only the two players who played are totalled again, each once for
        // every sub-league of his league.
        next_day(25);
        PLAYER* hitter = open;
        PLAYER* pitcher = nullptr;
        for (PLAYER* player : players)
            if (!player->is_deleted() && player->position == 1 && player->league_id == MINORS)
                pitcher = player;
        ASSERT_NE(pitcher, nullptr);
        play(hitter);
        play(pitcher);
        const int32_t totalled = cache.players_totalled;
        expect_every_list("a quiet day");
        EXPECT_EQ(cache.players_totalled - totalled, taken_after_game ? 0 : 2);

        // The season's turn: last season's lines count no more.
        db->world->date.set_date(5, 4, YEAR + 1);
        majors->season_year = minors->season_year = YEAR + 1;
        for (int32_t i = 0; i < 30; ++i)
            if (PLAYER* player = players[static_cast<size_t>(i)]; !player->is_deleted())
                play(player);
        expect_every_list("the new season");
        db->world->date.set_date(6, 4, YEAR + 1);
        for (int32_t i = 20; i < 50; ++i)
            if (PLAYER* player = players[static_cast<size_t>(i)]; !player->is_deleted())
                play(player);
        expect_every_list("the new season's second day");
    }
};

// Many players of both leagues, some traded across the sub-leagues, some between the
// leagues: the day's places of every category are those of its own leader list. The
// places total aside: nobody's working totals are touched by them.
TEST_F(LeaderRankCache, PlacesAreThoseOfEachCategorysLeaderList)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 120; ++i)
    {
        const int32_t club = 1 + draw(6);
        PLAYER* player = add_player(club, draw(2) == 0);
        give_line(player, club);
        if (draw(4) == 0)
        {
            // Traded: a second line at another club, of either league.
            const int32_t other = 1 + (club + draw(5)) % 6;
            player->team_id = other;
            give_line(player, other);
        }
        player->batting_stats.hr = 777;
        player->batting_stats.avg = 7.77;
        player->pitching_stats.k = 777;
        player->pitching_stats.era = 7.77;
        players.push_back(player);
    }
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    for (LEAGUE* league : {majors, minors})
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            EXPECT_FALSE(cache.get_marks(league, s).empty());
    for (const PLAYER* player : players)
    {
        EXPECT_EQ(player->batting_stats.hr, 777) << player->id;
        EXPECT_EQ(player->batting_stats.avg, 7.77) << player->id;
        EXPECT_EQ(player->pitching_stats.k, 777) << player->id;
        EXPECT_EQ(player->pitching_stats.era, 7.77) << player->id;
    }
    for (LEAGUE* league : {majors, minors})
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            expect_places_of_lists(league, s);
    // Ten lists for each of the three sub-leagues, from one pass over the players.
    EXPECT_EQ(cache.lists_built, 30);
    EXPECT_EQ(season_player_index().passes, 1);
}

// Places are kept for the day, and the lists of a league first asked for later in the
// day are built then: a player whose first game for the league was recorded after the
// day's first lists (another league's) is among them.
TEST_F(LeaderRankCache, APlayerNewToTheLeagueThatDayIsPlaced)
{
    for (int32_t i = 0; i < 20; ++i)
        give_line(add_player(1 + i % 6, false), 1 + i % 6);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    expect_places_of_lists(minors, 0);

    // Called up from the minors, he hits 25 home runs in his first major-league game.
    PLAYER* slugger = add_player(5, false);
    give_line(slugger, 5);
    call_up_with_home_runs(slugger, 25);

    EXPECT_EQ(cache.get_place(majors, 1, LEADER_HOME_RUNS, slugger->id), 1);
    expect_places_of_lists(majors, 1);
    EXPECT_EQ(season_player_index().passes, 1);
}

// A man the season's index of players names after men of higher ids (called up from the
// minors, as above, but the oldest of them all) is found at his place, and so is each of
// the others: the places are asked by player id, not in the order they were listed.
TEST_F(LeaderRankCache, AManListedAfterHigherIdsIsFoundAtHisPlace)
{
    PLAYER* called_up = add_player(5, false);
    give_line(called_up, 5);
    for (int16_t home_runs = 10; home_runs < 16; ++home_runs)
        hit_home_runs(add_player(3 + home_runs % 2, false), 3 + home_runs % 2, home_runs, YEAR);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    expect_places_of_lists(minors, 0);

    call_up_with_home_runs(called_up, 40);

    EXPECT_EQ(cache.get_place(majors, 1, LEADER_HOME_RUNS, called_up->id), 1);
    expect_places_of_lists(majors, 1);
    EXPECT_EQ(season_player_index().passes, 1);
}

// A new day, a new season, another open game: nothing of the old places is kept.
TEST_F(LeaderRankCache, ANewDayANewSeasonAndAnotherGameStartOver)
{
    PLAYER* veteran = add_player(1, false);
    hit_home_runs(veteran, 1, 30, YEAR);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, veteran->id), 1);

    // The next season: last year's line counts no more, this year's does.
    db->world->date.set_date(1, 4, YEAR + 1);
    majors->season_year = YEAR + 1;
    PLAYER* rookie = add_player(2, false);
    hit_home_runs(rookie, 2, 3, YEAR + 1);
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, veteran->id), 0);
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, rookie->id), 1);

    // Another game on that very date, its players under the same ids, the other way
    // round.
    const int32_t veteran_id = veteran->id;
    const int32_t rookie_id = rookie->id;
    delete db;
    make_game();
    db->world->date.set_date(1, 4, YEAR + 1);
    majors->season_year = YEAR + 1;
    PLAYER* first = add_player(1, false);
    hit_home_runs(first, 1, 10, YEAR + 1);
    PLAYER* second = add_player(1, false);
    hit_home_runs(second, 1, 5, YEAR + 1);
    ASSERT_EQ(first->id, veteran_id);
    ASSERT_EQ(second->id, rookie_id);
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, first->id), 1);
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, second->id), 2);
}
// The end of a game keeps its league's season totals at hand for the next man who
// played; another game opened drops them with every kept total, and a man of that game
// whose league has no kept totals yet is not totalled at his game's end.
TEST_F(LeaderRankCache, AGamesEndHoldsItsLeaguesTotalsOnlyWhileTheyAreKept)
{
    PLAYER* hitter = add_player(1, false);
    hit_home_runs(hitter, 1, 30, YEAR);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, hitter->id), 1);
    cache.take_after_game(*majors, *hitter);

    delete db;
    make_game();
    PLAYER* farmhand = add_player(5, false);
    hit_home_runs(farmhand, 5, 10, YEAR);
    PLAYER* newcomer = add_player(1, false);
    hit_home_runs(newcomer, 1, 20, YEAR);
    EXPECT_EQ(cache.get_place(minors, 0, LEADER_HOME_RUNS, farmhand->id), 1);
    const int32_t totalled = cache.players_totalled;
    cache.take_after_game(*majors, *newcomer);
    EXPECT_EQ(cache.players_totalled, totalled);
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, newcomer->id), 1);
}

// Days of games as game recording files them (see play_days_and_expect_fresh_lists).
TEST_F(LeaderRankCache, KeptTotalsGiveThePlacesOfFreshListsDayAfterDay)
{
    play_days_and_expect_fresh_lists();
}

// The same days with each player's totals taken at the end of each of his games: the
// places are still those of fresh lists, and the day's places total nobody who played.
TEST_F(LeaderRankCache, TotalsTakenAfterEachGameGiveThePlacesOfFreshLists)
{
    taken_after_game = true;
    play_days_and_expect_fresh_lists();
}

// Leaving the game is no change of a player's records: a leader who retires or is
// deleted on a quiet day leaves the places, and one who comes back returns to them, all
// from the kept totals. The season's index starting over in another order keeps them
// too; only the player whose records arrived is totalled again. The whole league's
// places, first asked for last, are those of its lists as well.
TEST_F(LeaderRankCache, LeadersWhoLeaveOrComeBackAndAnIndexInAnotherOrder)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 60; ++i)
    {
        const int32_t club = 1 + draw(6);
        players.push_back(add_player(club, draw(2) == 0));
        give_line(players.back(), club);
    }
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    auto expect_every_list = [&](const char* when)
    {
        SCOPED_TRACE(when);
        for (LEAGUE* league : {majors, minors})
            for (int32_t s = 0; s < league->sub_leagues.count; ++s)
                expect_places_of_lists(league, s);
    };
    auto leader_of = [](LEAGUE* league, int32_t sub_league, int32_t category)
    {
        for (const auto& [id, place] : places_of_list(league, sub_league, category))
            if (place == 1)
                return db->get_player(id);
        return static_cast<PLAYER*>(nullptr);
    };
    expect_every_list("first day");
    const int32_t totalled = cache.players_totalled;

    PLAYER* slugger = leader_of(majors, 0, LEADER_HOME_RUNS);
    PLAYER* ace = leader_of(majors, 1, 0);
    PLAYER* hitter = leader_of(minors, 0, LEADER_BATTING_AVERAGE);
    ASSERT_NE(slugger, nullptr);
    ASSERT_NE(ace, nullptr);
    ASSERT_NE(hitter, nullptr);
    db->world->date.set_date(16, 6, YEAR);
    // Retiring, as the winter's retirements retire a player, tells no record clock.
    slugger->retired = 1;
    db->remove_active_player(slugger);
    db->delete_player(ace);
    hitter->retired = 1;
    db->remove_active_player(hitter);
    expect_every_list("three leaders gone");
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, slugger->id), 0);
    EXPECT_EQ(cache.get_place(majors, 1, 0, ace->id), 0);
    EXPECT_EQ(cache.get_place(minors, 0, LEADER_BATTING_AVERAGE, hitter->id), 0);

    db->world->date.set_date(17, 6, YEAR);
    slugger->retired = 0;
    db->rebuild_active_players();
    expect_every_list("one comes back");
    EXPECT_EQ(cache.get_place(majors, 0, LEADER_HOME_RUNS, slugger->id), 1);
    EXPECT_EQ(cache.players_totalled, totalled) << "no records changed";

    // Two players new to the majors are named after those the index found first;
    // records arriving make it start over in the order of the database.
    db->world->date.set_date(18, 6, YEAR);
    auto* game = new SCHEDULED_GAME();
    game->league_id = MAJORS;
    game->home_team = 1;
    game->away_team = 2;
    game->game_type = 0;
    db->world->add_scheduled_game(game);
    for (int32_t i = 0; i < 2; ++i)
    {
        PLAYER* newcomer = players[static_cast<size_t>(i)];
        if (newcomer->league_id == MAJORS)
            newcomer = add_player(5 + i, false);
        newcomer->team_id = 1;
        newcomer->league_id = MAJORS;
        newcomer->enter_game_as_batter(game, true);
        BASIC_BATTING_STATS line;
        line.pa = line.ab = 4;
        line.h = line.hr = static_cast<int16_t>(2 + i);
        newcomer->record_game_batting(&line, game);
        newcomer->clear_game_links();
    }
    expect_every_list("the newcomers' day");
    const int32_t before_start_over = cache.players_totalled;
    const int32_t passes = season_player_index().passes;
    season_line_clock().note_records_arrived(players[10]->id);
    db->world->date.set_date(19, 6, YEAR);
    expect_every_list("after the index started over");
    EXPECT_GT(season_player_index().passes, passes);
    EXPECT_EQ(cache.players_totalled - before_start_over, 1);

    // The whole league's places (no sub-league), then a sub-league's again.
    expect_places_of_lists(majors, -1);
    expect_places_of_lists(majors, 0);
    expect_places_of_lists(minors, -1);
}
// A leader who comes back is found again by whichever sub-league's places are built
// first that day (the whole league's, or the other sub-league's), and still returns to
// the places of his own sub-league, which left him out while he was gone.
TEST_F(LeaderRankCache, ALeaderBackIsPlacedWhicheverPlacesFindHimFirst)
{
    for (int32_t i = 0; i < 60; ++i)
    {
        const int32_t club = 1 + draw(4);
        give_line(add_player(club, draw(2) == 0), club);
    }
    for (const int32_t first : {-1, 1})
    {
        SCOPED_TRACE(::testing::Message() << "found first by sub-league " << first);
        db->world->date.set_date(1, 7, YEAR);
        PLAYER* slugger = nullptr;
        for (const auto& [id, place] : places_of_list(majors, 0, LEADER_HOME_RUNS))
            if (place == 1)
                slugger = db->get_player(id);
        ASSERT_NE(slugger, nullptr);
        expect_places_of_lists(majors, 0);
        slugger->retired = 1;
        db->remove_active_player(slugger);
        db->world->date.set_date(2, 7, YEAR);
        expect_places_of_lists(majors, 0);
        EXPECT_EQ(leader_rank_cache().get_place(majors, 0, LEADER_HOME_RUNS, slugger->id), 0);
        slugger->retired = 0;
        db->rebuild_active_players();
        db->world->date.set_date(3, 7, YEAR);
        leader_rank_cache().get_marks(majors, first);
        expect_places_of_lists(majors, 0);
        EXPECT_EQ(leader_rank_cache().get_place(majors, 0, LEADER_HOME_RUNS, slugger->id), 1);
    }
}

} // namespace leader_rank_cache_test

namespace leader_rank_cache_test
{
// A sub-league's places read only the players with a game in it, a list of their values
// kept from day to day: a hitter joins it with his first game there, and his values
// there follow a later game, whether the next day's places find his changed records or
// his game's end took them, and whichever sub-league's places are asked for first. Each
// day's places are those of fresh lists.
TEST_F(LeaderRankCache, ASubLeaguesListOfItsPlayersFollowsTheirFirstGameThere)
{
    for (int32_t i = 0; i < 40; ++i)
        give_line(add_player(1 + i % 4, false), 1 + i % 4);
    PLAYER* east = add_player(1, false); // a line in the first sub-league only
    hit_home_runs(east, 1, 2, YEAR);
    PLAYER* west = add_player(4, false); // in the second only
    hit_home_runs(west, 4, 2, YEAR);
    PLAYER* stays_east = add_player(2, false); // at one club all season
    hit_home_runs(stays_east, 2, 3, YEAR);
    PLAYER* stays_west = add_player(3, false);
    hit_home_runs(stays_west, 3, 3, YEAR);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    expect_places_of_lists(majors, 0);
    expect_places_of_lists(majors, 1);

    struct CASE
    {
        const char* what;
        PLAYER* hitter; // null: a newcomer to the league
        int32_t club;
        bool taken_after_game;
        int32_t first_asked; // the sub-league whose places are asked for first that day
    };
    const CASE cases[] = {
        {"traded to the second sub-league", east, 3, false, 1},
        {"traded to the first, taken at his game's end", west, 2, true, 1},
        {"a newcomer, taken at his game's end", nullptr, 3, true, 0},
        {"a newcomer", nullptr, 1, false, 1},
        {"another game where he played already, taken at its end", stays_east, 2, true, 1},
        {"another game where he played already", stays_west, 3, false, 0},
    };
    int32_t day = 16;
    int16_t home_runs = 40; // a game line holds up to 255
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        db->world->date.set_date(day++, 6, YEAR);
        PLAYER* hitter = c.hitter != nullptr ? c.hitter : add_player(5, false);
        auto* game = new SCHEDULED_GAME();
        game->league_id = MAJORS;
        game->home_team = c.club;
        game->away_team = c.club;
        game->game_type = 0;
        db->world->add_scheduled_game(game);
        hitter->team_id = c.club;
        hitter->league_id = MAJORS;
        hitter->enter_game_as_batter(game, true);
        BASIC_BATTING_STATS line;
        line.pa = line.ab = line.h = line.hr = home_runs;
        hitter->record_game_batting(&line, game);
        hitter->clear_game_links();
        if (c.taken_after_game)
            cache.take_after_game(*majors, *hitter);
        db->world->date.set_date(day++, 6, YEAR);
        cache.get_marks(majors, c.first_asked);
        EXPECT_EQ(cache.get_place(majors, db->get_team(c.club)->sub_league_id, LEADER_HOME_RUNS, hitter->id), 1);
        expect_places_of_lists(majors, 0);
        expect_places_of_lists(majors, 1);
        home_runs = static_cast<int16_t>(home_runs + 40);
    }
}
} // namespace leader_rank_cache_test

namespace leader_rank_cache_test
{
// A day's places start from the values of the last places' men: only from those whose
// values still hold. Yesterday's batting leader who no longer qualifies, because his club
// played on without him, or whose average fell in a game since, is no bound on today's
// lists; each day's places are those of fresh lists.
TEST_F(LeaderRankCache, YesterdaysLeadersBoundTodaysPlacesOnlyWhileTheirValuesHold)
{
    for (int32_t i = 0; i < 30; ++i)
        give_line(add_player(1 + i % 2, false), 1 + i % 2);
    struct CASE
    {
        const char* what;
        bool plays; // else his club plays two games without him
    };
    const CASE cases[] = {
        {"his club played on without him", false},
        {"he went hitless since", true},
    };
    int32_t day = 16;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (int32_t club = 1; club <= 2; ++club)
            db->get_team(club)->record.g = 60;
        // Just over the plate appearances 60 games ask for (186), at .526.
        PLAYER* leader = add_player(1, false);
        auto* line = new BASIC_BATTING_STATS();
        line->year = YEAR;
        line->league_id = MAJORS;
        line->team_id = 1;
        line->split_id = 1;
        line->g = 50;
        line->pa = line->ab = 190;
        line->h = 100;
        leader->yearly_batting_records.add(line);
        season_line_clock().note_records_arrived(leader->id);
        db->world->date.set_date(day++, 6, YEAR);
        ASSERT_EQ(leader_rank_cache().get_place(majors, 0, LEADER_BATTING_AVERAGE, leader->id), 1);
        expect_places_of_lists(majors, 0);

        db->world->date.set_date(day++, 6, YEAR);
        if (c.plays)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = MAJORS;
            game->home_team = 1;
            game->away_team = 2;
            game->game_type = 0;
            db->world->add_scheduled_game(game);
            leader->enter_game_as_batter(game, true);
            BASIC_BATTING_STATS hitless;
            hitless.pa = hitless.ab = 255; // down to .225
            leader->record_game_batting(&hitless, game);
            leader->clear_game_links();
        }
        else
            for (int32_t club = 1; club <= 2; ++club)
                db->get_team(club)->record.g = 62;
        EXPECT_EQ(leader_rank_cache().get_place(majors, 0, LEADER_BATTING_AVERAGE, leader->id), 0);
        expect_places_of_lists(majors, 0);
        // Out of the way of the next case.
        leader->retired = 1;
        db->remove_active_player(leader);
    }
}
} // namespace leader_rank_cache_test

namespace leader_rank_cache_test
{
// A pitcher's thirds carry into whole innings across his lines as they do in his season
// totals: two lines of 5 2/3 and 3 2/3 innings are 9 1/3, level with a pitcher of 9 1/3 in
// one line, and qualify for the earned run average after nine games.
TEST_F(LeaderRankCache, APitchersThirdsCarryIntoHisInningsAsInHisSeasonTotals)
{
    for (int32_t club = 1; club <= 2; ++club)
        db->get_team(club)->record.g = 9;
    const auto pitch = [](PLAYER* pitcher, int16_t innings, uint8_t thirds, int16_t earned_runs)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = YEAR;
        line->league_id = MAJORS;
        line->team_id = pitcher->team_id;
        line->split_id = 1;
        line->g = 2;
        line->ip = innings;
        line->ipf = thirds;
        line->er = earned_runs;
        pitcher->yearly_pitching_records.add(line);
    };
    PLAYER* two_lines = add_player(1, true);
    pitch(two_lines, 5, 2, 1);
    pitch(two_lines, 3, 2, 0);
    PLAYER* one_line = add_player(2, true);
    pitch(one_line, 9, 1, 4);
    PLAYER* fewer = add_player(2, true);
    pitch(fewer, 9, 0, 5);
    expect_places_of_lists(majors, 0);
    constexpr int32_t INNINGS = 4;
    constexpr int32_t EARNED_RUN_AVERAGE = 2;
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    EXPECT_EQ(cache.get_place(majors, 0, INNINGS, two_lines->id), 1);
    EXPECT_EQ(cache.get_place(majors, 0, INNINGS, one_line->id), 1);
    EXPECT_EQ(cache.get_place(majors, 0, INNINGS, fewer->id), 2);
    EXPECT_EQ(cache.get_place(majors, 0, EARNED_RUN_AVERAGE, two_lines->id), 1);
}
} // namespace leader_rank_cache_test

namespace leader_rank_cache_test
{
// A game's end reads again, where they lie, only the records the hitter's kept totals
// read, and only while nothing but games has changed his records since: a record that
// came since, or his record moved to a club of the other sub-league, is found at his
// game's end as the day's fresh lists find it.
TEST_F(LeaderRankCache, AGamesEndFindsTheRecordsThatCameOrMovedSinceHisKeptTotals)
{
    for (int32_t i = 0; i < 24; ++i)
        give_line(add_player(1 + i % 4, false), 1 + i % 4);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    const auto play = [&cache, this](PLAYER* hitter, int32_t club, int16_t home_runs)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = MAJORS;
        game->home_team = club;
        game->away_team = club;
        game->game_type = 0;
        db->world->add_scheduled_game(game);
        hitter->team_id = club;
        hitter->enter_game_as_batter(game, true);
        BASIC_BATTING_STATS line;
        line.pa = line.ab = 4;
        line.h = line.hr = home_runs;
        hitter->record_game_batting(&line, game);
        hitter->clear_game_links();
        cache.take_after_game(*majors, *hitter);
    };
    struct CASE
    {
        const char* what;
        bool moved; // else a record of the other sub-league's club comes
    };
    const CASE cases[] = {
        {"a record of the other sub-league came", false},
        {"his record moved to the other sub-league's club", true},
    };
    int32_t day = 16;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PLAYER* hitter = add_player(1, false);
        db->world->date.set_date(day++, 6, YEAR);
        play(hitter, 1, 2);
        db->world->date.set_date(day++, 6, YEAR);
        expect_places_of_lists(majors, 0);
        expect_places_of_lists(majors, 1);

        int32_t club = 1;
        if (c.moved)
        {
            auto* record = static_cast<BASIC_BATTING_STATS*>(hitter->yearly_batting_records.items[0]);
            record->team_id = club = 3;
            record->hr = record->h = 90;
            season_line_clock().note_change(hitter->id);
        }
        else
        {
            hit_home_runs(hitter, 3, 90, YEAR);
            season_line_clock().note_records_arrived(hitter->id);
        }
        play(hitter, club, 1);
        ASSERT_EQ(hitter->yearly_batting_records.count, c.moved ? 1 : 2);

        db->world->date.set_date(day++, 6, YEAR);
        EXPECT_EQ(cache.get_place(majors, 1, LEADER_HOME_RUNS, hitter->id), 1);
        expect_places_of_lists(majors, 0);
        expect_places_of_lists(majors, 1);
        // Out of the way of the next case.
        hitter->retired = 1;
        db->remove_active_player(hitter);
    }
}
} // namespace leader_rank_cache_test
