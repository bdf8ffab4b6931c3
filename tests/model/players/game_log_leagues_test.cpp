// A player's game logs keep the leagues their lines belong to, so that a league's new
// season passes over only the lines of players who hold some of its own. Whatever
// happened to the lists in between (lines added, other leagues cleared, ids remapped,
// a list swapped for another), each clearing must take exactly the lines a walk of
// every line takes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/player_kept_lists.h"
#include "model/players/short_batting_stats.h"
#include "model/world/scheduled_game.h"
#include "model/world/template_id_map.h"

namespace game_log_leagues_test
{
// Leagues 65 and 71 share their kept marks with 1 and 7.
constexpr int32_t LEAGUES[] = {1, 7, 65, 3, 71, 9};

std::map<int32_t, SCHEDULED_GAME>* games = nullptr;

class GameLogLeagues : public ::testing::Test
{
  protected:
    std::map<int32_t, SCHEDULED_GAME> scheduled;
    PLAYER player;
    // The leagues of the lines each list should hold, in order, and the game of each
    // plate appearance.
    std::vector<int32_t> batting, pitching, appearances;

    void SetUp() override
    {
        games = &scheduled;
        GAME_RECORDING_LOOKUP lookup;
        lookup.league_exists = [](int32_t) { return false; };
        lookup.get_career_stats_setting = [](int32_t) { return CAREER_KEEP_ALL; };
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME*
        {
            auto found = games->find(id);
            return found == games->end() ? nullptr : &found->second;
        };
        install_game_recording_lookup(lookup);
        // Games 1..6 belong to the leagues above; game 7 is no longer on the schedule.
        for (int32_t g = 0; g < 6; ++g)
        {
            scheduled[g + 1].game_id = g + 1;
            scheduled[g + 1].league_id = LEAGUES[g];
        }
    }
    void TearDown() override
    {
        reset_game_recording_lookup();
        games = nullptr;
    }

    void add_batting(int32_t league)
    {
        auto line = new BASIC_BATTING_STATS();
        line->league_id = league;
        player.game_batting_lines.add(line);
        batting.push_back(league);
    }
    void add_pitching(int32_t league)
    {
        auto line = new BASIC_PITCHING_STATS();
        line->league_id = league;
        player.game_pitching_lines.add(line);
        pitching.push_back(league);
    }
    void add_appearance(int32_t game)
    {
        auto pa = new SHORT_BATTING_STATS();
        pa->game_id = game;
        player.plate_appearance_records.add(pa);
        appearances.push_back(game);
    }

    // What a walk of every line leaves.
    void clear_expected(int32_t league)
    {
        std::erase_if(batting, [league](int32_t l) { return league == 0 || l == league; });
        std::erase_if(pitching, [league](int32_t l) { return league == 0 || l == league; });
        std::erase_if(appearances,
                      [&](int32_t game)
                      {
                          auto found = scheduled.find(game);
                          return league == 0 || found == scheduled.end() || found->second.league_id == league;
                      });
    }

    void expect_lists(const char* where, int32_t step) const
    {
        std::vector<int32_t> got;
        for (int32_t i = 0; i < player.game_batting_lines.count; ++i)
            got.push_back(
                static_cast<const BASIC_BATTING_STATS*>(player.game_batting_lines.items[i])->league_id);
        ASSERT_EQ(got, batting) << where << " at step " << step;
        got.clear();
        for (int32_t i = 0; i < player.game_pitching_lines.count; ++i)
            got.push_back(
                static_cast<const BASIC_PITCHING_STATS*>(player.game_pitching_lines.items[i])->league_id);
        ASSERT_EQ(got, pitching) << where << " at step " << step;
        got.clear();
        for (int32_t i = 0; i < player.plate_appearance_records.count; ++i)
            got.push_back(
                static_cast<const SHORT_BATTING_STATS*>(player.plate_appearance_records.items[i])->game_id);
        ASSERT_EQ(got, appearances) << where << " at step " << step;
    }
};

TEST_F(GameLogLeagues, EachClearingTakesWhatAWalkOfEveryLineTakes)
{
    std::mt19937 rng(2008);
    auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    auto any_league = [&] { return LEAGUES[pick(6)]; };
    int32_t skipped_clearings = 0;
    for (int32_t step = 0; step < 3000; ++step)
    {
        switch (pick(10))
        {
        case 0:
        case 1:
        case 2:
        {
            // A game's new lines (now and then enough to move the list's slots).
            const int32_t lines = pick(5) == 0 ? 40 : 1 + pick(3);
            for (int32_t k = 0; k < lines; ++k)
            {
                if (pick(2) == 0)
                    add_batting(any_league());
                else
                    add_pitching(any_league());
                if (pick(3) == 0)
                    add_appearance(1 + pick(7));
            }
            break;
        }
        case 3:
        {
            // The leagues' ids renumbered: lines change in place, as many as before.
            TEMPLATE_ID_MAP leagues;
            const int32_t from = any_league();
            const int32_t to = any_league();
            if (from == to)
                break;
            leagues.add_pair(from, to);
            leagues.add_pair(to, from);
            TEMPLATE_ID_MAPS maps;
            maps.leagues = &leagues;
            player.remap_ids(maps);
            for (std::vector<int32_t>* list : {&batting, &pitching})
                for (int32_t& l : *list)
                    l = l == from ? to : (l == to ? from : l);
            expect_lists("remapped", step);
            break;
        }
        case 4:
        {
            // The batting list swapped for one of as many lines of one league, as a load
            // or an import puts lists in place, forgetting what was kept of them.
            const int32_t league = any_league();
            for (int32_t i = 0; i < player.game_batting_lines.count; ++i)
                static_cast<BASIC_BATTING_STATS*>(player.game_batting_lines.items[i])->league_id = league;
            for (int32_t& l : batting)
                l = league;
            player.forget_kept_lists();
            break;
        }
        default:
        {
            const int32_t league = pick(12) == 0 ? 0 : (pick(8) == 0 ? 5 : any_league());
            const size_t lines_before = batting.size() + pitching.size();
            clear_expected(league);
            skipped_clearings += lines_before == batting.size() + pitching.size() ? 1 : 0;
            player.clear_game_logs(league);
            expect_lists("cleared", step);
            break;
        }
        }
    }
    // Enough clearings found nothing of their league to take.
    EXPECT_GT(skipped_clearings, 200);
}

TEST_F(GameLogLeagues, TheSavesKeptBytesGoOnlyWithRecordsThatLeave)
{
    add_batting(1);
    add_pitching(7);
    add_appearance(1);
    add_appearance(7); // a game no longer scheduled
    const struct
    {
        int32_t league;
        bool kept_after;
    } cases[] = {
        {3, false}, // only the unscheduled game's plate appearance leaves
        {3, true},  // nothing left of league 3 or unscheduled
        {65, true}, // shares league 1's mark and holds nothing
        {1, false}, {1, true}, {7, false}, {0, true},
    };
    for (const auto& c : cases)
    {
        player.kept_lists = std::make_unique<PLAYER_KEPT_LISTS>();
        player.kept_lists->lists[0].records = 1;
        player.kept_lists->lists[0].bytes = {1, 2, 3};
        clear_expected(c.league);
        player.clear_game_logs(c.league);
        expect_lists("cleared", c.league);
        const bool kept = player.kept_lists != nullptr && player.kept_lists->lists[0].records == 1 &&
                          player.kept_lists->lists[0].bytes.size() == 3;
        EXPECT_EQ(kept, c.kept_after) << "league " << c.league;
    }
}
} // namespace game_log_leagues_test
