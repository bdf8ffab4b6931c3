/*
 * Checks that split totals carried on from what an earlier call kept equal those worked out from
 * nothing. The fixture builds a league with a dated schedule and plays it day by day, giving a
 * hitter and a thrower their lines and the hitter his plate appearances; total_pages then asks for
 * the totals and turns them into comparable words. One test changes the world between two pages,
 * the other shows that items already read are not read again. The database pointer, the recording
 * lookup and the kept totals are global, so one world must be ended before the next is started.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/season_split_totals.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/players/total_words.h"

namespace season_split_totals_test
{
// LEAGUE_ID + 1 serves as the other league: about one game in eight is given to it, while
// total_pages asks for LEAGUE_ID alone.
constexpr int32_t LEAGUE_ID = 100;
constexpr int16_t YEAR = 2012;

// The open game from last July on: a hitter's and a pitcher's lines and the hitter's
// plate appearances, game after game as the games are played, against a left-hander, a
// right-hander and a pitcher of no known hand, at home and away in a turf park and a
// grass one, by day and by night, with the odd spring, playoff and all-star game, a game
// of another league and a line of a game nobody knows yet.
class SeasonSplitTotals : public ::testing::Test
{
  public:
    // Registered when the fixture is built, thus before SetUp makes a DATABASE, and removed in
    // TearDown after that is deleted. The members are public because the change functions reach
    // them through a SeasonSplitTotals reference, which protected members would not allow from a
    // derived test class.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // The pointer that stood before the test; end_world puts it back, so that db does not go on
    // pointing to a deleted database.
    DATABASE* saved = db;
    PLAYER* hitter = nullptr;
    PLAYER* thrower = nullptr;
    PLAYER* lefty = nullptr;
    PLAYER* righty = nullptr;
    PLAYER* unknown_hand = nullptr;
    PARK* grass = nullptr;
    std::mt19937 draw{7};
    std::vector<SCHEDULED_GAME*> season_games;
    // Index in season_games of the next game to play. start_world leaves 51 of 182 games unplayed
    // and no case plays more than 42 of them, so play_day has no bound of its own.
    size_t next_game = 0;

    void SetUp() override { start_world(); }
    void TearDown() override
    {
        end_world();
        database_test_paths::remove_database_test_paths();
    }
    void start_world()
    {
        reset_season_split_totals();
        // Reseeding makes games, lines and plate appearances come out alike in every call, so the
        // cases all start from the same world and a failure can be repeated.
        draw.seed(7);
        db = new DATABASE("splits.lg");
        db->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        add_team("Turf", true);
        grass = add_team("Grass", false);
        hitter = add_player(1, 1);
        thrower = add_player(1, 2);
        lefty = add_player(1, 2);
        righty = add_player(1, 1);
        unknown_hand = add_player(1, 0);
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME*
        { return db->get_scheduled_game(id); };
        lookup.get_league_level = [](int32_t id) { return id == LEAGUE_ID || id == LEAGUE_ID + 1 ? 1 : 0; };
        lookup.league_exists = [](int32_t id) { return id == LEAGUE_ID || id == LEAGUE_ID + 1; };
        lookup.get_team_league_id = [](int32_t id) { return id == 1 || id == 2 ? LEAGUE_ID : 0; };
        install_game_recording_lookup(lookup);
        // A game a day, last July and August, then the season from 1 April to 10 August;
        // played to 20 June.
        season_games.clear();
        next_game = 0;
        CALENDAR_DATE day;
        day.set_date(2, 7, YEAR - 1);
        // Games 1 to 50, from 2 July to 20 August of the year before: 30 in July and 20 in August.
        // They give the month cases lines that are a year old.
        for (int32_t n = 0; n < 50; ++n, day.add_days(1))
            schedule_game(day);
        day.set_date(1, 4, YEAR);
        while (day.get_month() < 8 || day.get_day() <= 10)
        {
            schedule_game(day);
            day.add_days(1);
        }
        // play_day sets the date, so the test of it comes after a game. The loop ends on 20 June
        // of YEAR with game 131: 50 games of last year, then 30 + 31 + 20.
        do
            play_day();
        while (db->world->date.get_year() < YEAR || db->world->date.get_month() < 6 ||
               db->world->date.get_day() < 20);
        // A line of a game the schedule does not hold yet.
        add_line(db->world->scheduled_games.count + 3, LEAGUE_ID, 1);
    }
    void end_world()
    {
        // The lookup goes before the database, because its get_scheduled_game reads through db
        // when it is called.
        reset_game_recording_lookup();
        delete db;
        db = saved;
        reset_season_split_totals();
    }
    static PARK* add_team(const char* name, bool turf)
    {
        auto* park = new PARK();
        park->turf = turf;
        db->add_park(park);
        auto* team = new TEAM(name);
        team->league_id = LEAGUE_ID;
        team->park_id = park->park_id;
        db->add_team(team, false);
        return park;
    }
    static PLAYER* add_player(int8_t bats, int8_t throws)
    {
        auto* player = new PLAYER();
        player->bats = bats;
        player->throws = throws;
        player->team_id = 1;
        db->add_player(player);
        return player;
    }
    // A number from 0 to n - 1; n must be above 0. A call uses up one draw, so adding or moving
    // one changes everything drawn after it.
    int32_t pick(int32_t n) { return static_cast<int32_t>(draw() % static_cast<uint32_t>(n)); }
    // The index of the hitter's first line from `from` on of a game of the season and the
    // league (the thrower's line of the same game stands at the same index).
    int32_t find_season_line(int32_t from) const
    {
        // There is no end test: a game of the season and the league must stand at `from` or later.
        // The search must not reach the last line start_world adds, whose game is not in the
        // schedule and would be null here.
        for (int32_t i = from;; ++i)
        {
            const auto* line = static_cast<BASIC_BATTING_STATS*>(hitter->game_batting_lines.items[i]);
            const SCHEDULED_GAME* game = db->get_scheduled_game(line->game_id);
            if (game->game_type == 0 && game->league_id == LEAGUE_ID)
                return i;
        }
    }

    void schedule_game(const CALENDAR_DATE& day)
    {
        auto* game = new SCHEDULED_GAME();
        // Ids follow the count, 1 to 182 in start_world. The line added there for game count + 3 =
        // 185 therefore gets its game with the third one scheduled later.
        game->game_id = db->world->scheduled_games.count + 1;
        game->league_id = pick(8) == 0 ? LEAGUE_ID + 1 : LEAGUE_ID;
        static constexpr int16_t types[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4};
        game->game_type = types[pick(14)];
        game->day = static_cast<uint8_t>(day.get_day());
        game->month = static_cast<uint8_t>(day.get_month());
        game->year = day.get_year();
        game->home_team = 1 + pick(2);
        // The other of teams 1 and 2: 3 - 1 = 2 and 3 - 2 = 1. Team 1 was added with the turf
        // park, team 2 with the grass one.
        game->away_team = 3 - game->home_team;
        game->time = pick(3) == 0 ? 1305 : 1905;
        db->world->scheduled_games.add(game);
        season_games.push_back(game);
    }

    // The next game of the schedule (made one of the season and the league if
    // `regular`), with the players' lines (unless `lines` is false) and plate
    // appearances; today is its day.
    SCHEDULED_GAME* play_day(bool over = true, bool regular = false, bool lines = true)
    {
        SCHEDULED_GAME* game = season_games[next_game++];
        db->world->date.set_date(static_cast<int8_t>(game->day), static_cast<int8_t>(game->month),
                                 game->year);
        // With `over` false the game stays open, and the caller sets played once it has changed
        // the counts.
        game->played = over ? 1 : 0;
        // Done before the line is added, because add_line copies the league id; game and line
        // would disagree otherwise.
        if (regular)
        {
            game->league_id = LEAGUE_ID;
            game->game_type = 0;
        }
        if (lines)
            add_line(game->game_id, game->league_id, 1 + pick(2));
        const PLAYER* pitchers[] = {lefty, righty, unknown_hand};
        // One to four plate appearances a game. The records are thus at least as many as the games
        // played, which lets a case use an index taken from the lines in the records too.
        for (int32_t n = 1 + pick(4); n > 0; --n)
        {
            auto* record = new SHORT_BATTING_STATS();
            record->game_id = game->game_id;
            record->pitcher_id = pitchers[pick(3)]->id;
            record->team_id = 1;
            record->result = static_cast<uint8_t>(pick(12));
            record->sacrifice = static_cast<uint8_t>(pick(6) == 0);
            record->runner_on_first = static_cast<uint8_t>(pick(2));
            record->runner_on_second = static_cast<uint8_t>(pick(2));
            record->runner_on_third = static_cast<uint8_t>(pick(2));
            record->balls = static_cast<uint8_t>(pick(4));
            record->strikes = static_cast<uint8_t>(pick(3));
            record->inning = static_cast<uint8_t>(1 + pick(11));
            record->outs = static_cast<uint8_t>(pick(3));
            record->close_game = static_cast<uint8_t>(pick(2));
            record->pinch_hit = static_cast<uint8_t>(pick(8) == 0);
            record->sb = static_cast<uint8_t>(pick(2));
            record->rbi = static_cast<uint8_t>(pick(3));
            record->r = static_cast<uint8_t>(pick(2));
            hitter->plate_appearance_records.add(record);
        }
        return game;
    }
    // Adds a line to the hitter and one to the thrower for the same game, which keeps both lists
    // equally long and in step.
    void add_line(int32_t game_id, int32_t league, int32_t team)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game_id;
        line->team_id = team;
        line->league_id = league;
        line->level_id = 1;
        const SCHEDULED_GAME* game = db->get_scheduled_game(game_id);
        line->year = game != nullptr ? game->year : YEAR;
        line->g = 1;
        line->gs = static_cast<uint8_t>(pick(2));
        line->ab = static_cast<int16_t>(pick(6));
        // The counts stay possible: hits within at-bats, doubles within hits, strikeouts within
        // the at-bats without a hit. With ab 5 and h 2, k is drawn from 0 to 3.
        line->h = static_cast<int16_t>(pick(line->ab + 1));
        line->d = static_cast<uint8_t>(pick(line->h + 1));
        line->bb = static_cast<uint8_t>(pick(3));
        line->k = static_cast<uint8_t>(pick(line->ab - line->h + 1));
        line->pa = static_cast<int16_t>(line->ab + line->bb);
        line->r = static_cast<uint8_t>(pick(3));
        line->rbi = static_cast<uint8_t>(pick(4));
        // From -1/7 to 1/7 in steps of 1/7000. Few of these are exact in binary, so adding them in
        // another order can change the last bits of a sum.
        line->vorp = (pick(2001) - 1000) / 7000.0;
        hitter->game_batting_lines.add(line);
        auto* pitching = new BASIC_PITCHING_STATS();
        pitching->game_id = game_id;
        pitching->team_id = team;
        pitching->league_id = league;
        pitching->level_id = 1;
        pitching->year = line->year;
        pitching->g = 1;
        pitching->ip = static_cast<int16_t>(pick(9));
        pitching->ipf = static_cast<uint8_t>(pick(3));
        pitching->bf = static_cast<int16_t>(3 * pitching->ip + pitching->ipf + pick(8));
        pitching->ab = static_cast<int16_t>(pitching->bf - pick(3));
        pitching->ha = static_cast<int16_t>(pick(8));
        pitching->er = static_cast<int16_t>(pick(4));
        pitching->r = static_cast<int16_t>(pitching->er + pick(2));
        pitching->k = static_cast<int16_t>(pick(9));
        pitching->vorp = (pick(2001) - 1000) / 3000.0;
        thrower->game_pitching_lines.add(pitching);
    }

    // The batting page's and the pitching page's splits, as words.
    std::vector<std::vector<int64_t>> total_pages()
    {
        // Batting codes 2 to 63 make 62 entries and pitching codes 4 to 30 another 27. In the
        // result, and so in a failure message, entry k is batting code k + 2 below 62 and pitching
        // code k - 58 from there on: entry 70 is pitching code 12.
        std::vector<int32_t> batting = {2, 3};
        for (int32_t code = 4; code <= 63; ++code)
            batting.push_back(code);
        std::vector<int32_t> pitching;
        for (int32_t code = 4; code <= 30; ++code)
            pitching.push_back(code);
        std::vector<BATTING_STATS> batting_totals(batting.size());
        total_batting_stats_for_splits(*hitter, LEAGUE_ID, batting.data(),
                                       static_cast<int32_t>(batting.size()), batting_totals.data());
        std::vector<PITCHING_STATS> pitching_totals(pitching.size());
        total_pitching_stats_for_splits(*thrower, LEAGUE_ID, pitching.data(),
                                        static_cast<int32_t>(pitching.size()), pitching_totals.data());
        std::vector<std::vector<int64_t>> words;
        for (const BATTING_STATS& total : batting_totals)
            words.push_back(get_total_words(total));
        for (const PITCHING_STATS& total : pitching_totals)
            words.push_back(get_total_words(total));
        return words;
    }
};

// Whatever happened between two pages of a player, the totals carried on from what the
// first page kept are those worked out from nothing: the everyday case (new games),
// and every change that makes the kept totals wrong to carry on.
TEST_F(SeasonSplitTotals, CarriedOnTotalsEqualTotalsFromNothing)
{
    using CHANGE = std::function<void(SeasonSplitTotals&)>;
    const struct
    {
        const char* what;
        CHANGE change;
    } cases[] = {
        {"nothing", [](SeasonSplitTotals&) {}},
        {"a day's game", [](SeasonSplitTotals& f) { f.play_day(); }},
        {"a game under way, then over with more counts",
         [](SeasonSplitTotals& f)
         {
             // The page that follows sees the game while it is open. Its counts then change
             // without a word to season_line_clock, so the totals come out right only if the items
             // of an open game are not taken as final.
             SCHEDULED_GAME* game = f.play_day(false);
             f.total_pages();
             auto* line = static_cast<BASIC_BATTING_STATS*>(
                 f.hitter->game_batting_lines.items[f.hitter->game_batting_lines.count - 1]);
             line->ab = static_cast<int16_t>(line->ab + 3);
             line->h = static_cast<int16_t>(line->h + 2);
             line->vorp += 0.25;
             auto* pitching = static_cast<BASIC_PITCHING_STATS*>(
                 f.thrower->game_pitching_lines.items[f.thrower->game_pitching_lines.count - 1]);
             pitching->ip = static_cast<int16_t>(pitching->ip + 2);
             pitching->k = static_cast<int16_t>(pitching->k + 2);
             auto* pa = static_cast<SHORT_BATTING_STATS*>(
                 f.hitter->plate_appearance_records.items[f.hitter->plate_appearance_records.count - 1]);
             pa->rbi = static_cast<uint8_t>(pa->rbi + 2);
             game->played = 1;
         }},
        {"a line and a plate appearance dropped, a day's game",
         [](SeasonSplitTotals& f)
         {
             // Those of a game of the season, as many added as dropped.
             const int32_t middle = f.find_season_line(f.hitter->game_batting_lines.count / 2);
             // One line leaves either list here and play_day adds one to either below, so the
             // lengths end as they were and comparing lengths would not show the change.
             for (PLAYER* player : {f.hitter, f.thrower})
             {
                 PTRARRAY& lines =
                     player == f.hitter ? player->game_batting_lines : player->game_pitching_lines;
                 if (player == f.hitter)
                     delete static_cast<BASIC_BATTING_STATS*>(lines.items[middle]);
                 else
                     delete static_cast<BASIC_PITCHING_STATS*>(lines.items[middle]);
                 lines.remove_at(middle);
             }
             PTRARRAY& records = f.hitter->plate_appearance_records;
             const int32_t before = records.count;
             f.play_day(true, true);
             // As many records go as the day brought. One index serves for all of them, since the
             // records behind it move down into the gap.
             for (int32_t n = records.count - before; n > 0; --n)
             {
                 delete static_cast<SHORT_BATTING_STATS*>(records.items[middle]);
                 records.remove_at(middle);
             }
         }},
        {"a line swapped for another",
         [](SeasonSplitTotals& f)
         {
             PTRARRAY& lines = f.hitter->game_batting_lines;
             auto* old = static_cast<BASIC_BATTING_STATS*>(lines.items[lines.count - 10]);
             // Made while the old line still exists, so its address is surely another one. The
             // length of the list stays the same.
             auto* other = new BASIC_BATTING_STATS(*old);
             other->ab = static_cast<int16_t>(other->ab + 4);
             other->h = static_cast<int16_t>(other->h + 1);
             lines.items[lines.count - 10] = other;
             delete old;
             PTRARRAY& pitched = f.thrower->game_pitching_lines;
             auto* old_pitching = static_cast<BASIC_PITCHING_STATS*>(pitched.items[3]);
             auto* other_pitching = new BASIC_PITCHING_STATS(*old_pitching);
             other_pitching->er = static_cast<int16_t>(other_pitching->er + 3);
             pitched.items[3] = other_pitching;
             delete old_pitching;
         }},
        {"an old line changed, told to the clock",
         [](SeasonSplitTotals& f)
         {
             // Index 60 is the line of game 61, played on 11 April and over since. note_change is
             // what tells the totals of the new counts; the next test shows what an untold change
             // does.
             const int32_t old = f.find_season_line(60);
             for (PLAYER* player : {f.hitter, f.thrower})
             {
                 if (player == f.hitter)
                     static_cast<BASIC_BATTING_STATS*>(player->game_batting_lines.items[old])->ab += 5;
                 else
                     static_cast<BASIC_PITCHING_STATS*>(player->game_pitching_lines.items[old])->ip += 5;
                 season_line_clock().note_change(player->id);
             }
         }},
        {"a park turned to turf", [](SeasonSplitTotals& f) { f.grass->turf = true; }},
        {"a pitcher's hand", [](SeasonSplitTotals& f) { f.lefty->throws = 1; }},
        {"a plate appearance of a game under way, then over with more counts",
         [](SeasonSplitTotals& f)
         {
             // No lines are added for this game, so its plate appearances alone have to bring the
             // totals up to date.
             SCHEDULED_GAME* game = f.play_day(false, true, false);
             f.total_pages();
             auto* pa = static_cast<SHORT_BATTING_STATS*>(
                 f.hitter->plate_appearance_records.items[f.hitter->plate_appearance_records.count - 1]);
             pa->rbi = static_cast<uint8_t>(pa->rbi + 2);
             pa->r = 1;
             game->played = 1;
         }},
        {"a line's game comes into the schedule",
         [](SeasonSplitTotals& f)
         {
             CALENDAR_DATE day;
             // The three games get the ids 183, 184 and 185, the last being the one a line has
             // been waiting for.
             day.set_date(1, 8, YEAR);
             for (int32_t n = 0; n < 3; ++n, day.add_days(1))
                 f.schedule_game(day);
         }},
        {"a new week",
         [](SeasonSplitTotals& f)
         {
             for (int32_t n = 0; n < 7; ++n)
                 f.play_day();
         }},
        {"a new month (last July's lines leave July)",
         [](SeasonSplitTotals& f)
         {
             // Twelve days from 20 June lead to 2 July, a year after the first game of the
             // schedule.
             for (int32_t n = 0; n < 12; ++n)
                 f.play_day();
         }},
        {"a new month within the week (last August's lines leave August)",
         [](SeasonSplitTotals& f)
         {
             // Plays 41 games, up to 31 July. The page below keeps totals for that month, and the
             // expectations after the next game confirm that the month changed while the week did
             // not, without which this case would test nothing new.
             while (db->world->date.get_month() < 7 || db->world->date.get_day() < 31)
                 f.play_day();
             const int32_t week = db->world->date.get_week_of_year();
             f.total_pages();
             f.play_day();
             EXPECT_EQ(db->world->date.get_month(), 8);
             EXPECT_EQ(db->world->date.get_week_of_year(), week);
         }},
        {"the date back in a week of a line taken",
         [](SeasonSplitTotals& f) { db->world->date.set_date(12, 6, YEAR); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // SetUp has already built a world, so a case ends the standing one before it starts its
        // own; TearDown ends the last.
        end_world();
        start_world();
        total_pages();
        // One entry for the hitter and one for the thrower. Without them the second page would
        // have nothing to carry on from.
        EXPECT_EQ(count_kept_season_split_totals(), 2u);
        c.change(*this);
        const std::vector<std::vector<int64_t>> carried_on = total_pages();
        // Makes the next page start from empty. The world does not change between the two pages,
        // so a difference can only come from what was kept.
        reset_season_split_totals();
        const std::vector<std::vector<int64_t>> from_nothing = total_pages();
        ASSERT_EQ(carried_on.size(), from_nothing.size());
        for (size_t k = 0; k < carried_on.size(); ++k)
            EXPECT_EQ(carried_on[k], from_nothing[k]) << "split " << k;
    }
}

// What the next page saves: the lines and plate appearances of games over are read
// once. A change that nobody tells (which no writer of the lists makes) stays out of
// the kept totals, and shows in totals worked out from nothing.
TEST_F(SeasonSplitTotals, TheNextPageReadsOnlyTheItemsAddedSince)
{
    const std::vector<std::vector<int64_t>> first = total_pages();
    // The line of game 71, played on 21 April and over. Neither this change nor the one to the
    // plate appearance is told to season_line_clock.
    auto* line = static_cast<BASIC_BATTING_STATS*>(hitter->game_batting_lines.items[70]);
    line->ab = static_cast<int16_t>(line->ab + 7);
    auto* pa = static_cast<SHORT_BATTING_STATS*>(hitter->plate_appearance_records.items[40]);
    pa->rbi = static_cast<uint8_t>(pa->rbi + 7);
    // Still equal, so the two changed items were not read a second time.
    EXPECT_EQ(total_pages(), first);
    reset_season_split_totals();
    // Shows that the changes do matter to these splits; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(total_pages(), first);
    // A player's go with him.
    auto* traded = new PLAYER();
    int32_t codes[] = {0, 1};
    BATTING_STATS totals[2];
    // A player without a single line gets an entry as well, the third beside the hitter's and the
    // thrower's.
    total_batting_stats_for_splits(*traded, LEAGUE_ID, codes, 2, totals);
    EXPECT_EQ(count_kept_season_split_totals(), 3u);
    delete traded;
    EXPECT_EQ(count_kept_season_split_totals(), 2u);
}
} // namespace season_split_totals_test
