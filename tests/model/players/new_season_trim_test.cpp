// A league's new season trims the splits and fielding lines of its present season from a
// player's yearly records, and keeps what it found of them so that the next season's
// trims need not read them again. Whatever happened to the lists in between (records
// added, changed in place with the clock told, seasons moved on, another league's trim),
// each trim must take exactly the records a walk of every record takes.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <type_traits>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"

namespace new_season_trim_test
{
// League 65 shares league 1's bit in what is kept.
constexpr int32_t LEAGUES[] = {1, 7, 65, 3};
constexpr int32_t SPLITS[] = {1, 2, 3, 21}; // overall, vs left, vs right, playoffs

std::map<int32_t, int32_t>* seasons = nullptr;

// league, year, split, level
using RECORD = std::tuple<int32_t, int32_t, int32_t, int32_t>;

class NewSeasonTrim : public ::testing::Test
{
  protected:
    std::map<int32_t, int32_t> season_of{{1, 2010}, {7, 2010}, {65, 2010}, {3, 2009}};
    PLAYER player;
    std::vector<RECORD> batting, pitching, fielding;

    void SetUp() override
    {
        seasons = &season_of;
        GAME_RECORDING_LOOKUP lookup;
        lookup.league_exists = [](int32_t) { return true; };
        lookup.get_league_season_year = [](int32_t league) { return (*seasons)[league]; };
        lookup.get_career_stats_setting = [](int32_t which)
        { return which == CAREER_KEEP_SPLITS ? CAREER_KEEP_MAJOR_LEAGUES : CAREER_KEEP_NONE; };
        install_game_recording_lookup(lookup);
        player.id = 41;
    }
    void TearDown() override
    {
        reset_game_recording_lookup();
        seasons = nullptr;
    }

    template <typename LINE> static void fill(LINE& line, const RECORD& r)
    {
        line.league_id = std::get<0>(r);
        line.year = static_cast<int16_t>(std::get<1>(r));
        line.level_id = static_cast<uint8_t>(std::get<3>(r));
    }
    void add(int32_t list, const RECORD& r)
    {
        if (list == 0)
        {
            auto* line = new BASIC_BATTING_STATS();
            fill(*line, r);
            line->split_id = static_cast<uint8_t>(std::get<2>(r));
            player.yearly_batting_records.add(line);
            batting.push_back(r);
        }
        else if (list == 1)
        {
            auto* line = new BASIC_PITCHING_STATS();
            fill(*line, r);
            line->split_id = static_cast<uint8_t>(std::get<2>(r));
            player.yearly_pitching_records.add(line);
            pitching.push_back(r);
        }
        else
        {
            auto* line = new BASIC_FIELDING_STATS();
            fill(*line, r);
            player.yearly_fielding_records.add(line);
            fielding.push_back(RECORD{std::get<0>(r), std::get<1>(r), 0, std::get<3>(r)});
        }
    }

    // What a walk of every record leaves.
    void trim_expected(int32_t league)
    {
        const int32_t season = season_of[league];
        const auto this_season = [&](const RECORD& r)
        { return std::get<0>(r) == league && std::get<1>(r) == season; };
        const auto split_goes = [&](const RECORD& r)
        {
            const int32_t split = std::get<2>(r);
            if (!this_season(r))
                return false;
            if (split == 2 || split == 3)
                return std::get<3>(r) != 1; // the major-league splits are kept
            return split == 21;
        };
        std::erase_if(batting, split_goes);
        std::erase_if(pitching, split_goes);
        std::erase_if(fielding, this_season);
    }

    template <typename LINE> static std::vector<RECORD> held(const PTRARRAY& list, bool splits)
    {
        std::vector<RECORD> got;
        for (int32_t i = 0; i < list.count; ++i)
        {
            const auto* line = static_cast<const LINE*>(list.items[i]);
            int32_t split = 0;
            if constexpr (!std::is_same_v<LINE, BASIC_FIELDING_STATS>)
                split = splits ? line->split_id : 0;
            got.emplace_back(line->league_id, line->year, split, line->level_id);
        }
        return got;
    }
    void expect_lists(int32_t step) const
    {
        ASSERT_EQ((held<BASIC_BATTING_STATS>(player.yearly_batting_records, true)), batting)
            << "step " << step;
        ASSERT_EQ((held<BASIC_PITCHING_STATS>(player.yearly_pitching_records, true)), pitching)
            << "step " << step;
        ASSERT_EQ((held<BASIC_FIELDING_STATS>(player.yearly_fielding_records, false)), fielding)
            << "step " << step;
    }
};

// A league whose season starts late trims after the spring games of the others added
// this year's records to the end of a man's lists: what the earlier trims kept of them,
// brought up to date by those records, must still find last season's splits of the late
// league and leave the rest.
TEST_F(NewSeasonTrim, ALateLeaguesTrimFindsItsSeasonBehindThisYearsNewRecords)
{
    add(0, RECORD{3, 2008, 2, 2});
    add(0, RECORD{3, 2009, 1, 2});
    add(0, RECORD{3, 2009, 2, 2}); // last season's split of the late league
    add(2, RECORD{3, 2009, 0, 2});
    add(0, RECORD{7, 2009, 2, 2});
    player.clear_game_logs(7); // an early league's trim: nothing of its 2010 season
    expect_lists(0);
    for (const int32_t split : {1, 2})
        add(0, RECORD{1, 2010, split, 1}); // the spring games of the major league
    add(1, RECORD{1, 2010, 1, 1});
    season_line_clock().note_present_season_change(player.id);
    trim_expected(3);
    ASSERT_EQ(batting.size(), 5u); // the split goes, and the fielding line
    player.clear_game_logs(3);
    expect_lists(1);
    // The next year the late league's 2010 season holds nothing of it.
    ++season_of[3];
    trim_expected(3);
    player.clear_game_logs(3);
    expect_lists(2);
}

TEST_F(NewSeasonTrim, EachTrimTakesWhatAWalkOfEveryRecordTakes)
{
    std::mt19937 rng(1998);
    auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    auto any_league = [&] { return LEAGUES[pick(4)]; };
    int32_t trims_taking_nothing = 0;
    for (int32_t step = 0; step < 4000; ++step)
    {
        switch (pick(12))
        {
        case 0:
        case 1:
        {
            // A season's new records, of its present season, now and then an earlier one.
            const int32_t league = any_league();
            const int32_t year = season_of[league] - (pick(4) == 0 ? 1 : 0);
            for (int32_t k = 1 + pick(3); k > 0; --k)
                add(pick(3), RECORD{league, year, SPLITS[pick(4)], 1 + pick(2)});
            if (pick(2) == 0)
                season_line_clock().note_present_season_change(player.id);
            break;
        }
        case 2:
        {
            // A record changed in place by a writer that tells the clock: as many records
            // as before, in the same slots.
            PTRARRAY& list = pick(2) == 0 ? player.yearly_batting_records : player.yearly_pitching_records;
            std::vector<RECORD>& mine = &list == &player.yearly_batting_records ? batting : pitching;
            if (list.count == 0)
                break;
            const int32_t at = pick(list.count);
            const int32_t league = any_league();
            if (&list == &player.yearly_batting_records)
            {
                auto* r = static_cast<BASIC_BATTING_STATS*>(list.items[at]);
                r->league_id = league;
                r->year = static_cast<int16_t>(season_of[league]);
            }
            else
            {
                auto* r = static_cast<BASIC_PITCHING_STATS*>(list.items[at]);
                r->league_id = league;
                r->year = static_cast<int16_t>(season_of[league]);
            }
            std::get<0>(mine[static_cast<size_t>(at)]) = league;
            std::get<1>(mine[static_cast<size_t>(at)]) = season_of[league];
            season_line_clock().note_change(player.id);
            break;
        }
        case 3:
            // The world's year turns, and every league's season with it; now and then a
            // league's own season moves on alone.
            if (pick(4) == 0)
                ++season_of[any_league()];
            else
                for (auto& [league, season] : season_of)
                    ++season;
            break;
        default:
        {
            const int32_t league = any_league();
            const size_t before = batting.size() + pitching.size() + fielding.size();
            trim_expected(league);
            trims_taking_nothing += before == batting.size() + pitching.size() + fielding.size() ? 1 : 0;
            player.clear_game_logs(league);
            expect_lists(step);
            break;
        }
        }
    }
    // Enough trims found nothing of their league's season to take.
    EXPECT_GT(trims_taking_nothing, 500);
}
} // namespace new_season_trim_test
