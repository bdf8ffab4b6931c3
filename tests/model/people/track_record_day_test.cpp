#include "model/people/track_record_day.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"

namespace track_record_day_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

class TrackRecordDayTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_data_versions();
        reset_person_data_version();
        saved = db;
        db = new DATABASE("track_records.lg");
        db->world = new WORLD();
        for (const char* name : {"Toronto", "Boston"})
        {
            auto* club = new TEAM(name);
            club->level = 1;
            db->add_team(club, false);
        }
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
        reset_data_versions();
    }
    // Seven seasons with the first club (a long career), the newest as given.
    static void give_seasons(COACH& coach, double newest_pct)
    {
        for (int32_t year = 2000; year < 2007; ++year)
        {
            TEAM_HISTORY* season = add_history_season(&coach.history, 1, year, nullptr);
            season->record.pct = year == 2006 ? newest_pct : 0.60;
            season->position_in_division = 3;
        }
    }
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = nullptr;
};

// A coaches' day keeps each track record to the next day; whatever changes what it read
// between two days (his seasons written or added as the games and the season's end do,
// his record read anew, a club's level) must be seen the next day, as working it out from
// his seasons sees it.
TEST_F(TrackRecordDayTest, AKeptTrackRecordFollowsHisSeasonsAndTheClubsLevels)
{
    struct CASE
    {
        const char* what;
        std::function<void(COACH&)> change;
    } cases[] = {
        {"the current season's record written",
         [](COACH& coach) { coach.find_or_add_history(1, 2006, false)->record.pct = 0.30; }},
        {"the current season's playoffs written",
         [](COACH& coach) { coach.find_or_add_history(1, 2006, false)->won_playoffs = 1; }},
        {"an earlier season's record written",
         [](COACH& coach) { coach.find_or_add_history(1, 2000, false)->record.pct = 0.10; }},
        {"a season added",
         [](COACH& coach) {
             TEAM_HISTORY* season = coach.find_or_add_history(2, 2007, true);
             season->record.pct = 0.90;
             season->won_playoffs = 1;
         }},
        {"his seasons read anew from his record",
         [](COACH& coach) {
             COACH stored;
             give_seasons(stored, 0.30);
             BYTE_BUFFER_DEVICE written;
             ASSERT_TRUE(stored.put_to_data_device(&written));
             BYTE_BUFFER_DEVICE device(written.bytes, 0);
             ASSERT_TRUE(coach.get_from_data_device(&device));
         }},
        {"a club's level", [](COACH&) { db->get_team(1)->level = 6; }},
    };
    for (const CASE& c : cases)
    {
        db->get_team(1)->level = 1;
        COACH coach;
        give_seasons(coach, 0.75);
        int32_t kept = 0;
        {
            const TRACK_RECORD_DAY day;
            kept = coach.get_track_record();
        }
        EXPECT_EQ(kept, coach.get_track_record()) << c.what;
        c.change(coach);
        const int32_t worked_out = coach.get_track_record();
        ASSERT_NE(worked_out, kept) << c.what << ": the change must move the track record to show anything";
        const TRACK_RECORD_DAY next_day;
        EXPECT_EQ(coach.get_track_record(), worked_out) << c.what;
    }
}
// A coaches' day reads each season's club level from the levels it kept of every club:
// each season must take its own club's level (the clubs' ids are their slots, from 1),
// and a club the day did not read (one added since it began) is asked of the database,
// so that every track record comes out as worked out from the clubs themselves.
TEST_F(TrackRecordDayTest, ADayReadsEachSeasonsClubLevelAsTheClubHasIt)
{
    auto* minor = new TEAM("Syracuse");
    minor->level = 6;
    db->add_team(minor, false);
    auto* other = new TEAM("Buffalo");
    other->level = 1;
    db->add_team(other, false);
    const int32_t minor_id = minor->team_id;
    ASSERT_EQ(minor_id, 3);
    struct CASE
    {
        const char* what;
        int32_t club_id; // 0: a club added once the day began, at level 6
    } cases[] = {
        {"a club at level 1 between clubs", 2},
        {"a club at level 6 before the last", minor_id},
        {"the last club read", other->team_id},
        {"a club added after the day began", 0},
        {"an id no club holds", 99},
    };
    for (const CASE& c : cases)
    {
        COACH coach;
        for (int32_t year = 2000; year < 2007; ++year)
        {
            TEAM_HISTORY* season = add_history_season(&coach.history, c.club_id, year, nullptr);
            season->record.pct = 0.75;
            season->position_in_division = 3;
        }
        int32_t within_day = 0;
        int32_t added_id = 0;
        {
            const TRACK_RECORD_DAY day;
            if (c.club_id == 0)
            {
                auto* added = new TEAM("Rochester");
                added->level = 6;
                db->add_team(added, false);
                added_id = added->team_id;
                for (int32_t i = 0; i < coach.history.count; ++i)
                    static_cast<TEAM_HISTORY*>(coach.history.items[i])->team_id = added_id;
            }
            within_day = coach.get_track_record();
        }
        EXPECT_EQ(within_day, coach.get_track_record()) << c.what;
        if (added_id != 0)
        {
            // A lower club's seasons count for less: the case shows the club was read.
            for (int32_t i = 0; i < coach.history.count; ++i)
                static_cast<TEAM_HISTORY*>(coach.history.items[i])->team_id = 2;
            EXPECT_NE(within_day, coach.get_track_record()) << c.what;
        }
    }
}
} // namespace track_record_day_test
