#pragma once
// A small open game in memory: a top team (id 1) in league 1 with two affiliates (ids 2
// and 3) in leagues 2 and 3, and a rival top team (id 4) in league 1. The top team has
// 40 players (the first 25 active, all on the 40-man roster), each affiliate 10; the
// rival 5. Also the organisation invariants every roster operation must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/message.h"
#include "util/random_numbers.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace organization_fixture
{
// How often the id stands in a roster group.
inline int32_t count_id(const int32_t* slots, int32_t id)
{
    return static_cast<int32_t>(std::count(slots, slots + TEAM_ROSTER_SIZE, id));
}

// Every mail a roster operation sends, as one line each.
class RECORDING_TEAM_NEWS final : public TEAM_NEWS_HOOKS
{
  public:
    std::vector<std::string> mails;
    void send_waiver_claim_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        mails.push_back("claim " + std::to_string(owner->team_id) + " " + std::to_string(claimer->team_id) + " " +
                        std::to_string(player->id));
    }
    void send_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player) override
    {
        mails.push_back("invalid " + std::to_string(displaced->team_id) + " " + std::to_string(player->id));
    }
    void send_fan_reaction_message(TEAM* team, PLAYER* player, int32_t popularity, bool leaving,
                                   int32_t) override
    {
        mails.push_back("fans " + std::to_string(team->team_id) + " " + std::to_string(player->id) + " " +
                        std::to_string(popularity) + (leaving ? " leaving" : " joining"));
    }
};

// The mails of pulled-back waiver claims.
class RECORDING_TEAM_NEWS_REVOKES final : public TEAM_NEWS_HOOKS
{
  public:
    std::vector<std::string> mails;
    void send_waiver_claim_revoked_message(TEAM* organization, TEAM* claimer, PLAYER* player) override
    {
        mails.push_back("revoked " + std::to_string(organization->team_id) + " " + std::to_string(claimer->team_id) +
                        " " + std::to_string(player->id));
    }
};

class OrganizationTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    DATABASE* database = nullptr;
    RECORDING_TEAM_NEWS news;
    TEAM* top = nullptr;
    TEAM* high_a = nullptr;
    TEAM* low_a = nullptr;
    TEAM* rival = nullptr;

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        database = new DATABASE("league.lg");
        db = database;
        install_team_news_hooks(&news);
        database->world = new WORLD();
        database->world->date.set_date_and_time(15, 6, 2010, 12, 0, 0);
        LEAGUE* major = add_league(1, 0, 1);
        add_league(2, 1, 2);
        add_league(3, 1, 4);
        major->league_state = 2;
        top = add_team("Top", 1, 0, 1);
        high_a = add_team("High", 2, 1, 2);
        low_a = add_team("Low", 3, 1, 4);
        rival = add_team("Rival", 1, 0, 1);
        top->affiliates[0] = low_a->team_id;
        top->affiliates[1] = high_a->team_id;
        for (int32_t i = 0; i < 40; ++i)
        {
            PLAYER* player = add_player(top, i < 25);
            top->forty_man_roster[i] = player->id;
            player->is_on_secondary = 1;
        }
        for (int32_t i = 0; i < 10; ++i)
        {
            add_player(high_a, true);
            add_player(low_a, true);
        }
        for (int32_t i = 0; i < 5; ++i)
            add_player(rival, true);
    }

    void TearDown() override
    {
        install_team_news_hooks(nullptr);
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }

    LEAGUE* add_league(int32_t id, int32_t parent, int32_t level)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->parent_league_id = parent;
        league->league_level = static_cast<uint8_t>(level);
        league->season_year = 2010;
        league->start_date.set_date_and_time(1, 4, 2010, 0, 0, 0);
        database->world->leagues.add(league);
        return league;
    }

    TEAM* add_team(const char* name, int32_t league, int32_t parent, int32_t level)
    {
        TEAM* team = new TEAM(name, name, name);
        database->add_team(team, false);
        team->league_id = league;
        team->parent_team_id = parent;
        team->level = level;
        return team;
    }

    // A player on the team's roster (and active roster when asked), linked to it.
    PLAYER* add_player(TEAM* team, bool active)
    {
        PLAYER* player = new PLAYER();
        database->add_player(player);
        player->position = static_cast<uint8_t>(1 + player->id % 9);
        player->uniform_number = static_cast<uint8_t>(player->id % 99 + 1);
        player->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
        for (int32_t& slot : team->roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
        // The flags mirror the top team's groups from the start.
        player->is_active = active && team->parent_team_id == 0 ? 1 : 0;
        if (active)
            for (int32_t& slot : team->active_roster)
                if (slot == 0)
                {
                    slot = player->id;
                    break;
                }
        return player;
    }

    LEAGUE* league(int32_t id) { return database->get_league(id); }

    // The organisation invariants: every group within the team's roster, no id twice in
    // a group, no player on the rosters of two organisations, each roster player's team
    // link naming the team; after the daily bookkeeping (mirrored set) the players'
    // flags describe the top team's groups.
    void expect_invariants(bool mirrored, const std::string& where) const
    {
        std::map<int32_t, int32_t> organization_of;
        for (int32_t t = 1; t <= database->teams.count; ++t)
        {
            const TEAM* team = database->get_team(t);
            if (team == nullptr)
                continue;
            const int32_t organization = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
            const int32_t* groups[] = {team->roster, team->active_roster, team->forty_man_roster,
                                       team->disabled_list};
            for (const int32_t* group : groups)
            {
                std::set<int32_t> seen;
                for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
                {
                    const int32_t id = group[k];
                    if (id == 0)
                        continue;
                    EXPECT_TRUE(seen.insert(id).second) << where << ": id " << id << " twice on team " << t;
                    if (group != team->forty_man_roster)
                    {
                        EXPECT_TRUE(std::count(team->roster, team->roster + TEAM_ROSTER_SIZE, id) == 1)
                            << where << ": id " << id << " off the roster of team " << t;
                    }
                }
            }
            for (int32_t id : team->roster)
            {
                if (id == 0)
                    continue;
                auto found = organization_of.find(id);
                EXPECT_TRUE(found == organization_of.end() || found->second == organization)
                    << where << ": id " << id << " in two organisations";
                organization_of[id] = organization;
                const PLAYER* player = database->get_player(id);
                ASSERT_NE(player, nullptr);
                EXPECT_EQ(player->team_id, team->team_id) << where << ": id " << id;
                if (mirrored)
                {
                    const TEAM* org = database->get_team(organization);
                    EXPECT_EQ(player->is_active != 0, org->is_on_active_roster(id)) << where << ": id " << id;
                    EXPECT_EQ(player->is_on_secondary != 0, org->is_on_40_man_roster(id)) << where << ": id " << id;
                    EXPECT_EQ(player->is_on_dl != 0, org->is_on_disabled_list(id)) << where << ": id " << id;
                }
            }
            // A 40-man place belongs to a player of the organisation, and no one sits in
            // a disabled-list slot that teams.dat does not keep.
            for (int32_t id : team->forty_man_roster)
                if (id != 0)
                {
                    const PLAYER* player = database->get_player(id);
                    ASSERT_NE(player, nullptr) << where;
                    EXPECT_TRUE(player->organization_id == organization) << where << ": 40-man id " << id;
                }
            for (int32_t k = TEAM_STORED_DISABLED_LIST_SLOTS; k < TEAM_ROSTER_SIZE; ++k)
                EXPECT_EQ(team->disabled_list[k], 0) << where << ": team " << t;
        }
        // Every player linked to a team holds a place on its roster.
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
            if (player == nullptr || player->is_deleted() || player->team_id <= 0)
                continue;
            const TEAM* team = database->get_team(player->team_id);
            ASSERT_NE(team, nullptr) << where;
            EXPECT_EQ(std::count(team->roster, team->roster + TEAM_ROSTER_SIZE, player->id), 1)
                << where << ": id " << player->id << " linked to team " << team->team_id << " without a place";
        }
    }

    // The top team's player of a roster slot, given a position (a pitcher the role).
    PLAYER* top_player(int32_t slot, uint8_t position, uint8_t pitcher_role = 13)
    {
        PLAYER* player = database->get_player(top->roster[slot]);
        player->position = position;
        player->role = position == 1 ? pitcher_role : 0;
        return player;
    }

    static std::string link(const PLAYER* player) { return player->get_html_link_string().c_str(); }

    // The stored bytes of a record: a refused move must leave them as they were.
    static std::vector<uint8_t> bytes_of(DATA_DEVICE_CLIENT* record)
    {
        MESSAGE message;
        EXPECT_TRUE(record->put_to_data_device(&message));
        return std::vector<uint8_t>(message.get_data(), message.get_data() + message.get_size());
    }

    // A free agent who last played for the given team (none: 0).
    PLAYER* add_free_agent(int32_t position)
    {
        PLAYER* player = new PLAYER();
        database->add_player(player);
        player->position = static_cast<uint8_t>(position);
        player->role = position == 1 ? 11 : 0;
        player->uniform_number = static_cast<uint8_t>(player->id % 99 + 1);
        player->release_to_free_agency();
        return player;
    }
};

// The organisation with the generator seeded, for the decisions that draw.
class SeededOrganizationTest : public OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        reset_random_generator();
        seed_random_generator(7);
    }
    void TearDown() override
    {
        reset_random_generator();
        OrganizationTest::TearDown();
    }
};
} // namespace organization_fixture
