// A saved game opens again as the very game that was kept open: the next day plays the
// same way in both. The preset structure of the major league and its minors, made as a
// new game makes it (seed 1, the first world of the list), plays through the day step
// with the season work start-up installs to 30 April of its first season and is saved.
// The game kept open plays the next day; then the save is opened, the generator put back
// where it stood at the save, and the reopened game plays the same day. Every player's
// club and organisation, and the trades made, must come out the same, and so must the
// whole game saved after that day.
//
// They once did not: the waiver wire the morning's claims walk was not saved, so the
// reopened game claimed nobody that day, and the club of the game kept open that did
// claim a player sent one of its relievers down and called up a starter.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <utility>

#include "data_io/history/era_file_hooks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

#include "model/players/contract_offer.h"
namespace reopened_day_test
{
std::string offers()
{
    std::string r;
    for (int32_t i = 0; i < db->contract_offers.count; ++i)
        if (auto* o = static_cast<CONTRACT_OFFER*>(db->contract_offers.items[i]))
        {
            char b[200];
            std::snprintf(b, sizeof b, "%d p%d t%d d%d/%d s%d\n", i, o->player_id, o->contract_team_id, o->offer_date.get_day(), o->offer_date.get_month(), o->get_salary(0));
            r += b;
        }
    return r;
}

// Every player's club and organisation, by id.
std::map<int32_t, std::pair<int32_t, int32_t>> list_clubs()
{
    std::map<int32_t, std::pair<int32_t, int32_t>> clubs;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]))
            clubs[p->id] = {p->team_id, p->organization_id};
    return clubs;
}

class ReopenedDay : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        reset_data_versions();
        install_era_file_readers(true);
        install_start_up_season_work();
        seed_random_generator(1);
    }

    void TearDown() override
    {
        remove_start_up_season_work();
        install_era_file_readers(false);
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }
};

TEST_F(ReopenedDay, TheDayAfterASavePlaysTheSameInTheReopenedGame)
{
    std::string error;
    ASSERT_TRUE(new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
        << error << " " << last_error();
    const int sm = getenv("SM") ? atoi(getenv("SM")) : 4, sd = getenv("SD") ? atoi(getenv("SD")) : 30;
    for (int32_t day = 0; day < 800; ++day)
    {
        const CALENDAR_DATE& date = db->world->date;
        if (date.get_month() == sm && date.get_day() == sd && date.get_year() == (getenv("SY") ? atoi(getenv("SY")) : 2008))
            break;
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    }

    ASSERT_TRUE(db->save_database(false)) << last_error();
    const random_numbers_impl::ADDITIVE_GENERATOR at_save = random_numbers_impl::generator;
    // The save of 30 April is kept aside: the game kept open saves over it after its day.
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(saved_games) / new_world_runner::game_folder_name();
    const fs::path kept = fs::path(saved_games) / "kept";
    fs::copy(folder, kept, fs::copy_options::recursive);

    const int days = getenv("DAYS") ? atoi(getenv("DAYS")) : 1;
    fprintf(stderr, "year %d\n", db->world->date.get_year());
    for (int d = 0; d < days; ++d)
    ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    const auto kept_open = list_clubs(); fprintf(stderr, "rec %d-%d date %d/%d\n", db->get_team(1)->record.w, db->get_team(1)->record.l, db->world->date.get_day(), db->world->date.get_month());
    const int32_t kept_open_trades = db->trades.count;
    { FILE* f = fopen("/tmp/reopen/oa.txt", "w"); fputs(offers().c_str(), f); fclose(f); }
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const auto kept_open_files = new_world_runner::saved_files(saved_games);

    reset_databases();
    fs::remove_all(folder);
    fs::rename(kept, folder);
    ASSERT_TRUE(new_world_runner::reopen(&error)) << error << " " << last_error();
    random_numbers_impl::generator = at_save;
    for (int d = 0; d < days; ++d)
    ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    const auto reopened = list_clubs();
    { FILE* f = fopen("/tmp/reopen/ob.txt", "w"); fputs(offers().c_str(), f); fclose(f); }
    ASSERT_TRUE(db->save_database(false)) << last_error();
    const auto reopened_files = new_world_runner::saved_files(saved_games);
    for (const auto& [name, bytes] : kept_open_files)
    {
        const auto found = reopened_files.find(name);
        EXPECT_TRUE(found != reopened_files.end() && found->second == bytes) << name << " differs";
    }

    EXPECT_EQ(db->trades.count, kept_open_trades);
    ASSERT_EQ(reopened.size(), kept_open.size());
    int32_t moved_differently = 0;
    for (const auto& [id, club] : kept_open)
    {
        const auto found = reopened.find(id);
        if (found == reopened.end() || found->second != club)
        {
            ++moved_differently;
            ADD_FAILURE() << "player " << id << ": kept open at club " << club.first << " (organisation "
                          << club.second << "), reopened at "
                          << (found == reopened.end() ? -1 : found->second.first) << " ("
                          << (found == reopened.end() ? -1 : found->second.second) << ")";
        }
    }
    EXPECT_EQ(moved_differently, 0);
}
} // namespace reopened_day_test
