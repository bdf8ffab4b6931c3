#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/season_lines.h"
#include "model/players/season_player_index.h"
#include "model/players/shown_season_totals.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace season_lines_test
{
constexpr int32_t MAJORS = 1;
constexpr int32_t MINORS = 2;
int32_t season = 2011;

// The open game with players but no leagues: the season year is the world's, which game
// recording is told through its seam as well.
class SeasonLines : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    SCHEDULED_GAME games[2][2]; // league, regular season or playoff

    void SetUp() override
    {
        season = 2011;
        open_database("lines.lg");
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_league_season_year = [](int32_t) { return season; };
        lookup.get_league_level = [](int32_t league) { return league == MAJORS ? 1 : 2; };
        lookup.league_exists = [](int32_t) { return true; };
        lookup.get_stats_detail = [](int32_t) { return 1; };
        lookup.get_opposing_pitcher_throws = [](const PLAYER* batter) { return 1 + batter->id % 2; };
        install_game_recording_lookup(lookup);
        for (int32_t league = 0; league < 2; ++league)
            for (int32_t kind = 0; kind < 2; ++kind)
            {
                SCHEDULED_GAME& game = games[league][kind];
                game.game_id = 1 + league * 2 + kind;
                game.league_id = league == 0 ? MAJORS : MINORS;
                game.game_type = static_cast<int16_t>(kind == 0 ? 0 : 3); // regular season, playoff
                game.home_team = 1;
                game.away_team = 2;
            }
    }
    void TearDown() override
    {
        close_database();
        reset_game_recording_lookup();
        reset_season_player_index();
        forget_kept_season_lines();
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    void open_database(const char* name)
    {
        db = new DATABASE(name);
        db->world = new WORLD();
        set_season(season);
    }
    static void close_database()
    {
        for (int32_t i = 0; i < db->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(db->players.items[i]))
                player->clear_game_links();
        delete db;
    }
    static void set_season(int32_t year)
    {
        season = year;
        db->world->date.set_date_and_time(15, 6, year, 12, 0, 0);
    }
    static PLAYER* add_player(int32_t position)
    {
        auto* player = new PLAYER();
        player->team_id = 1;
        player->position = static_cast<uint8_t>(position);
        db->add_player(player);
        return player;
    }
    // A line of the season joined by other means than a game, as an import or an editor
    // adds one (and tells the clock, as every writer of the lists must).
    static void add_line(PLAYER* player, int32_t year, int32_t league, int32_t split, bool pitching)
    {
        if (pitching)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = static_cast<int16_t>(year);
            line->league_id = league;
            line->team_id = player->team_id;
            line->split_id = static_cast<uint8_t>(split);
            line->ip = 7;
            line->er = 3;
            line->vorp = 0.7;
            player->yearly_pitching_records.add(line);
        }
        else
        {
            auto* line = new BASIC_BATTING_STATS();
            line->year = static_cast<int16_t>(year);
            line->league_id = league;
            line->team_id = player->team_id;
            line->split_id = static_cast<uint8_t>(split);
            line->ab = 4;
            line->h = 2;
            line->vorp = 0.3;
            player->yearly_batting_records.add(line);
        }
        season_line_clock().note_change(player->id);
    }
};

// The figures a total leaves, rates and keys too, as text to compare bit for bit.
std::string batting_figures(const BATTING_STATS& b)
{
    std::string out;
    for (int32_t value : std::initializer_list<int32_t>{
             b.year, b.team_id, b.game_id, b.league_id, b.level_id, b.split_id, b.pa,  b.ab, b.h,
             b.k,    b.d,       b.t,       b.hr,        b.sb,       b.cs,       b.rbi, b.r,  b.bb,
             b.ibb,  b.hp,      b.sh,      b.sf,        b.ci,       b.gdp,      b.g,   b.gs, b.pitches_seen,
             b.tb,   b.s,       b.ebh})
        out += std::to_string(value) + ",";
    for (double value : {b.avg, b.obp, b.slg, b.rc, b.rc27, b.iso, b.tavg, b.ops, b.sbp, b.vorp})
        out += std::to_string(std::bit_cast<uint64_t>(value)) + ",";
    return out;
}

std::string pitching_figures(const PITCHING_STATS& p)
{
    std::string out;
    for (int32_t value : std::initializer_list<int32_t>{
             p.year, p.team_id, p.game_id, p.league_id, p.level_id, p.split_id, p.ip, p.ipf,
             p.ab,   p.bf,      p.ha,      p.k,         p.bb,       p.r,        p.er, p.g,
             p.gs,   p.w,       p.l,       p.s,         p.hra,      p.svo,      p.bs, p.hld})
        out += std::to_string(value) + ",";
    for (double value : {p.era, p.whip, p.avg, p.k9, p.cera, p.babip, p.kbb, p.vorp})
        out += std::to_string(std::bit_cast<uint64_t>(value)) + ",";
    return out;
}

std::string shown_figures(const SHOWN_SEASON_BATTING& b)
{
    std::string out;
    for (int32_t value : {b.ab, b.h, b.d, b.t, b.hr, b.rbi, b.sb, b.cs})
        out += std::to_string(value) + ",";
    return out + std::to_string(std::bit_cast<uint64_t>(b.avg));
}

std::string shown_figures(const SHOWN_SEASON_PITCHING& p)
{
    std::string out;
    for (int32_t value : {p.ip, p.ipf, p.er, p.w, p.l, p.s, p.hld, p.bs})
        out += std::to_string(value) + ",";
    return out + std::to_string(std::bit_cast<uint64_t>(p.era));
}

// The kept lines' totals against a walk of the lists, for a league or both; the numbers
// a box score shows of the season too.
void expect_totals_of_a_walk(PLAYER* player, int32_t round, int32_t only_league = 0)
{
    for (int32_t league : {MAJORS, MINORS})
    {
        if (only_league != 0 && league != only_league)
            continue;
        total_batting_season_in_league(*player, league);
        total_pitching_season_in_league(*player, league);
        const std::string batting = batting_figures(player->batting_stats);
        const std::string pitching = pitching_figures(player->pitching_stats);
        // The set-up's single look for both sides leaves what the two looks leave.
        player->batting_stats = BATTING_STATS{};
        player->pitching_stats = PITCHING_STATS{};
        total_season_in_league(*player, league);
        ASSERT_EQ(batting, batting_figures(player->batting_stats)) << "round " << round << " league " << league;
        ASSERT_EQ(pitching, pitching_figures(player->pitching_stats)) << "round " << round << " league " << league;
        player->total_batting_stats_this_season(league, 0, 0, 1, -1);
        player->total_pitching_stats_this_season(league, 0, 0, 1, -1);
        ASSERT_EQ(batting, batting_figures(player->batting_stats))
            << "round " << round << " league " << league;
        ASSERT_EQ(pitching, pitching_figures(player->pitching_stats))
            << "round " << round << " league " << league;
        ASSERT_EQ(shown_figures(total_shown_season_batting(*player, league, 1)),
                  shown_figures(shown_of(player->batting_stats)))
            << "round " << round << " league " << league;
        ASSERT_EQ(shown_figures(total_shown_season_pitching(*player, league, 1)),
                  shown_figures(shown_of(player->pitching_stats)))
            << "round " << round << " league " << league;
    }
}

// Games of both leagues and both kinds, trades, lines added and cleared away, a new
// season: the totals from the kept lines are the walk's every time, and most are kept.
TEST_F(SeasonLines, TotalsFromKeptLinesAreTheWalksOverRandomSeasons)
{
    std::mt19937 random(20081);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 6; ++i)
        players.push_back(add_player(i % 2 == 0 ? 1 : 6));
    const KEPT_SEASON_LINES_COUNTS before = kept_season_lines_counts();
    for (int32_t round = 0; round < 3000; ++round)
    {
        PLAYER* player = players[random() % players.size()];
        const SCHEDULED_GAME& game = games[random() % 5 == 0 ? 1 : 0][random() % 6 == 0 ? 1 : 0];
        switch (random() % 16)
        {
        case 0:
        case 1:
            player->clear_game_links();
            player->enter_game_as_batter(&game, random() % 2 == 0);
            break;
        case 2:
            player->clear_game_links();
            player->enter_game_as_pitcher(&game, random() % 2 == 0);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        {
            BASIC_BATTING_STATS line;
            line.ab = static_cast<int16_t>(random() % 2);
            line.h = static_cast<int16_t>(random() % 2);
            line.hr = static_cast<uint8_t>(random() % 5 == 0);
            line.bb = static_cast<int16_t>(random() % 4 == 0);
            line.pa = 1;
            line.vorp = (static_cast<double>(random() % 1000) - 400.0) / 997.0;
            player->record_game_batting(&line, &game);
            break;
        }
        case 7:
        case 8:
        case 9:
        {
            BASIC_PITCHING_STATS line;
            line.ipf = static_cast<uint8_t>(random() % 2);
            line.ha = static_cast<int16_t>(random() % 3 == 0);
            line.er = static_cast<int16_t>(random() % 5 == 0);
            line.k = static_cast<int16_t>(random() % 3 == 0);
            line.bf = 1;
            line.vorp = (static_cast<double>(random() % 1000) - 500.0) / 991.0;
            player->record_game_pitching(&line, &game, random() % 2 == 0);
            break;
        }
        case 10:
            // Traded or sent down: his next game is filed under another club.
            player->clear_game_links();
            player->team_id = 1 + static_cast<int32_t>(random() % 4);
            break;
        case 11:
            add_line(player, season - static_cast<int32_t>(random() % 2), random() % 2 == 0 ? MAJORS : MINORS,
                     static_cast<int32_t>(random() % 3), random() % 2 == 0);
            break;
        case 12:
            if (random() % 8 == 0)
            {
                player->clear_game_links();
                player->clear_league_statistics(random() % 2 == 0 ? MAJORS : MINORS);
            }
            break;
        case 13:
            if (random() % 40 == 0)
            {
                for (PLAYER* each : players)
                    each->clear_game_links();
                set_season(season + 1);
            }
            break;
        default:
            break;
        }
        // As a set-up asks: each player of his own league, now and then of the other.
        const size_t asked = random() % players.size();
        const int32_t league = (asked % 3 == 2) != (random() % 10 == 0) ? MINORS : MAJORS;
        expect_totals_of_a_walk(players[asked], round, league);
    }
    // Most questions were answered from kept lines (the test would prove nothing else).
    const KEPT_SEASON_LINES_COUNTS& after = kept_season_lines_counts();
    EXPECT_GT(after.kept - before.kept, 3 * (after.walked - before.walked));
}

// A line whose keys change in place without the clock being told is not seen: only the
// clock (or a new game) tells the kept lines to go. Each way of telling is needed and
// enough; counts game recording adds keep the lines.
TEST_F(SeasonLines, EachChangeOfTheListsDropsTheKeptLines)
{
    struct CASE
    {
        const char* name;
        void (*tell)(PLAYER* player);
    };
    const CASE cases[] = {
        {"a change of his lines", [](PLAYER* player) { season_line_clock().note_change(player->id); }},
        {"his records read", [](PLAYER* player) { season_line_clock().note_records_arrived(player->id); }},
        {"ids remapped", [](PLAYER*) { season_line_clock().note_records_arrived(0); }},
        {"everybody changed", [](PLAYER*) { season_line_clock().note_everything_changed(); }},
    };
    for (const CASE& each : cases)
    {
        SCOPED_TRACE(each.name);
        PLAYER* player = add_player(6);
        add_line(player, season, MAJORS, 1, false);
        add_line(player, season, MAJORS, 2, false);
        total_batting_season_in_league(*player, MAJORS);
        EXPECT_EQ(player->batting_stats.ab, 4);

        // Counts only: still kept, and read afresh from the line.
        auto* line = static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[0]);
        line->ab = 9;
        season_line_clock().note_counts_added(player->id);
        const int64_t walked = kept_season_lines_counts().walked;
        total_batting_season_in_league(*player, MAJORS);
        EXPECT_EQ(player->batting_stats.ab, 9);
        EXPECT_EQ(kept_season_lines_counts().walked, walked);

        // The season line moves to the other league unannounced: the kept lines still
        // name it. Told, they are found again.
        line->league_id = MINORS;
        total_batting_season_in_league(*player, MAJORS);
        EXPECT_EQ(player->batting_stats.ab, 9);
        each.tell(player);
        total_batting_season_in_league(*player, MAJORS);
        EXPECT_EQ(player->batting_stats.ab, 0);
        total_batting_season_in_league(*player, MINORS);
        EXPECT_EQ(player->batting_stats.ab, 9);
    }
}

// Another open game holds other players under the same ids; the lines kept for the
// first are not handed to the second.
TEST_F(SeasonLines, AnotherGameKeepsNothingOfTheFirst)
{
    PLAYER* first = add_player(6);
    add_line(first, season, MAJORS, 1, false);
    total_batting_season_in_league(*first, MAJORS);
    const int32_t id = first->id;
    close_database();
    open_database("other.lg");
    PLAYER* second = add_player(6);
    ASSERT_EQ(second->id, id);
    auto* line = new BASIC_BATTING_STATS();
    line->year = static_cast<int16_t>(season);
    line->league_id = MAJORS;
    line->split_id = 1;
    line->ab = 5;
    second->yearly_batting_records.add(line);
    total_batting_season_in_league(*second, MAJORS);
    EXPECT_EQ(second->batting_stats.ab, 5);
}

// Whatever the working totals held before (the figures of another question), a total
// starts from a cleared one: the side without lines is a new total, the other a new total
// with the season's line added, asked afresh, from the kept total or over the career.
TEST_F(SeasonLines, TotalsStartClearedWhateverTheWorkingTotalsHeld)
{
    BASIC_BATTING_STATS batting_line;
    batting_line.year = 2009;
    batting_line.league_id = MINORS;
    batting_line.ab = 9;
    batting_line.h = 4;
    batting_line.d = 2;
    batting_line.bb = 3;
    batting_line.sb = 5;
    batting_line.vorp = 1.5;
    BASIC_PITCHING_STATS pitching_line;
    pitching_line.year = 2009;
    pitching_line.league_id = MINORS;
    pitching_line.ip = 8;
    pitching_line.ipf = 2;
    pitching_line.ab = 30;
    pitching_line.ha = 6;
    pitching_line.k = 9;
    pitching_line.er = 2;
    pitching_line.w = 1;
    pitching_line.vorp = 2.5;
    BATTING_STATS busy_batting;
    busy_batting.add_basic(&batting_line);
    PITCHING_STATS busy_pitching;
    busy_pitching.add_basic(&pitching_line);

    for (const bool pitcher : {false, true})
    {
        SCOPED_TRACE(pitcher);
        PLAYER* player = add_player(pitcher ? 1 : 6);
        add_line(player, season, MAJORS, 1, pitcher);
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        if (pitcher)
            pitching.add_basic(
                static_cast<const BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[0]));
        else
            batting.add_basic(
                static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[0]));
        const std::function<void()> questions[] = {
            [&] { total_season_in_league(*player, MAJORS); },
            [&] { total_season_in_league(*player, MAJORS); }, // from the kept totals
            [&]
            {
                player->total_career_batting_stats(MAJORS, 1, 0, 0);
                player->total_career_pitching_stats(MAJORS, 1, 0);
            },
        };
        for (const std::function<void()>& ask : questions)
        {
            player->batting_stats = busy_batting;
            player->pitching_stats = busy_pitching;
            ask();
            EXPECT_EQ(batting_figures(player->batting_stats), batting_figures(batting));
            EXPECT_EQ(pitching_figures(player->pitching_stats), pitching_figures(pitching));
        }
    }
}

// A season of more lines than are kept is walked, with the walk's answer.
TEST_F(SeasonLines, MoreLinesThanAreKeptAreWalked)
{
    PLAYER* player = add_player(1);
    for (int32_t k = 0; k <= KEPT_SEASON_LINES_MOST; ++k)
        add_line(player, season, MAJORS, k % 2, true);
    const int64_t walked = kept_season_lines_counts().walked;
    total_pitching_season_in_league(*player, MAJORS);
    total_pitching_season_in_league(*player, MAJORS);
    // The lines are looked for once; the totals walk the list each time.
    EXPECT_EQ(kept_season_lines_counts().walked, walked + 1);
    expect_totals_of_a_walk(player, 0);
    total_pitching_season_in_league(*player, MAJORS);
    EXPECT_EQ(player->pitching_stats.ip, 7 * (KEPT_SEASON_LINES_MOST + 1));
}

BASIC_BATTING_STATS* batting(PLAYER* player, int32_t k)
{
    return static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[k]);
}

BASIC_PITCHING_STATS* pitching(PLAYER* player, int32_t k)
{
    return static_cast<BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[k]);
}

// The season total is copied from the last one made while the kept lines hold what it was
// made of; any change of either line, told to the clock or not (the post-game values
// write a line's VORP in place), is in the next total, which is the walk's.
TEST_F(SeasonLines, KeptTotalsFollowEveryChangeOfTheirLines)
{
    struct CASE
    {
        const char* name;
        bool pitching_side;
        void (*change)(PLAYER* player);
    };
    const CASE cases[] = {
        {"at-bats of the newer line", false, [](PLAYER* player) { batting(player, 1)->ab += 3; }},
        {"hits of the older line", false, [](PLAYER* player) { batting(player, 0)->h += 1; }},
        {"a rare count", false, [](PLAYER* player) { batting(player, 0)->ci += 1; }},
        {"the value written in place", false, [](PLAYER* player) { batting(player, 1)->vorp = -1.25; }},
        {"counts told to the clock", false,
         [](PLAYER* player)
         {
             batting(player, 1)->hr += 1;
             season_line_clock().note_counts_added(player->id);
         }},
        {"innings of the newer line", true, [](PLAYER* player) { pitching(player, 1)->ip += 2; }},
        {"a third of the older line", true, [](PLAYER* player) { pitching(player, 0)->ipf += 1; }},
        {"earned runs", true, [](PLAYER* player) { pitching(player, 1)->er += 4; }},
        {"a pitching value", true, [](PLAYER* player) { pitching(player, 0)->vorp = 2.5; }},
    };
    for (const CASE& each : cases)
    {
        SCOPED_TRACE(each.name);
        PLAYER* player = add_player(1);
        for (int32_t split : {0, 1})
        {
            add_line(player, season, MAJORS, split, false);
            add_line(player, season, MAJORS, split, true);
        }
        total_season_in_league(*player, MAJORS);
        // Nothing changed: the second total is the copy, and the same.
        const std::string batting_before = batting_figures(player->batting_stats);
        const std::string pitching_before = pitching_figures(player->pitching_stats);
        player->batting_stats = BATTING_STATS{};
        player->pitching_stats = PITCHING_STATS{};
        const int64_t copied = kept_season_lines_counts().totals_kept;
        total_season_in_league(*player, MAJORS);
        EXPECT_EQ(kept_season_lines_counts().totals_kept, copied + 2);
        EXPECT_EQ(batting_figures(player->batting_stats), batting_before);
        EXPECT_EQ(pitching_figures(player->pitching_stats), pitching_before);

        each.change(player);
        total_season_in_league(*player, MAJORS);
        EXPECT_EQ(kept_season_lines_counts().totals_kept, copied + 3);
        const std::string changed = each.pitching_side ? pitching_figures(player->pitching_stats)
                                                       : batting_figures(player->batting_stats);
        EXPECT_NE(changed, each.pitching_side ? pitching_before : batting_before);
        expect_totals_of_a_walk(player, 0, MAJORS);
    }
}
// A box score's season numbers of a man whose lines the game's set-up found are read from
// those kept lines, as they are now, without a walk of his lists; another split's are
// walked.
TEST_F(SeasonLines, ShownSeasonTotalsReadTheKeptLines)
{
    PLAYER* player = add_player(1);
    add_line(player, season - 1, MAJORS, 1, false);
    add_line(player, season, MAJORS, 1, false);
    add_line(player, season, MAJORS, 2, false);
    add_line(player, season, MAJORS, 21, false);
    add_line(player, season, MAJORS, 0, true);
    add_line(player, season, MAJORS, 1, true);
    total_season_in_league(*player, MAJORS);
    batting(player, 1)->ab = 9;
    pitching(player, 0)->er = 5;
    season_line_clock().note_counts_added(player->id);

    const KEPT_SEASON_LINES_COUNTS before = kept_season_lines_counts();
    const SHOWN_SEASON_BATTING shown_batting = total_shown_season_batting(*player, MAJORS, 1);
    const SHOWN_SEASON_PITCHING shown_pitching = total_shown_season_pitching(*player, MAJORS, 1);
    EXPECT_EQ(kept_season_lines_counts().kept, before.kept + 2);
    EXPECT_EQ(kept_season_lines_counts().walked, before.walked);
    EXPECT_EQ(shown_batting.ab, 9);
    EXPECT_EQ(shown_batting.h, 2);
    EXPECT_EQ(shown_pitching.ip, 14);
    EXPECT_EQ(shown_pitching.er, 8);

    EXPECT_EQ(total_shown_season_batting(*player, MAJORS, 21).ab, 4);
    EXPECT_EQ(kept_season_lines_counts().kept, before.kept + 2);
    expect_totals_of_a_walk(player, 0);
}
} // namespace season_lines_test
