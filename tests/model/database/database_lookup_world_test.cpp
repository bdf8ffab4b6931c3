#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/nation.h"
#include "model/world/world_comparators.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace database_lookup_world_test
{
class DatabaseLookupWorldTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"lookup_world.lg"};
    void SetUp() override
    {
        database.world = new WORLD();
        reset_random_generator();
    }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }

    NATION* add_nation(int32_t id, int32_t continent)
    {
        auto* nation = new NATION();
        nation->nation_id = id;
        nation->continent_id = continent;
        nation->name = "Nation";
        database.world->nations.add(nation);
        return nation;
    }
    TEAM* add_team(const char* abbr, int32_t league_id, const char* historical_id = "", bool deleted = false)
    {
        auto* team = new TEAM(nullptr, abbr);
        team->abbr = abbr;
        team->league_id = league_id;
        team->historical_id = historical_id;
        team->deleted = deleted ? 1 : 0;
        database.add_team(team, false);
        return team;
    }
    MAIL_MESSAGE* add_message(int32_t owner, int32_t league0, int32_t league1, int32_t category, bool deleted = false)
    {
        auto* message = new MAIL_MESSAGE();
        message->owner_id = owner;
        message->league_ids[0] = league0;
        message->league_ids[1] = league1;
        message->category = category;
        message->deleted = deleted ? 1 : 0;
        database.messages.add(message);
        return message;
    }
};

TEST_F(DatabaseLookupWorldTest, LatestMessageMatchesOwnerLinkAndFolder)
{
    MAIL_MESSAGE* transactions = add_message(4, 100, 0, 1);
    MAIL_MESSAGE* second_link = add_message(4, 0, 100, 0);
    MAIL_MESSAGE* network = add_message(4, 100, 0, 3);
    add_message(5, 100, 0, 2);       // another owner
    add_message(4, 100, 0, 2, true); // deleted
    add_message(4, 101, 0, 2);       // another league
    struct
    {
        int32_t folder;
        MAIL_MESSAGE* expected;
    } cases[] = {{15, network}, {14, nullptr}, {13, second_link}, {12, transactions}, {11, network}, {0, network}};
    for (const auto& c : cases)
        EXPECT_EQ(database.find_latest_message(4, 100, c.folder), c.expected) << c.folder;
    EXPECT_EQ(database.find_latest_message(4, 999, 0), nullptr);
}

TEST_F(DatabaseLookupWorldTest, TeamByAbbreviationInYearFallsBackToHistoricalIdOnlyWithoutAMatch)
{
    TEAM* chicago = add_team("CHI", 5);
    TEAM* deleted_chicago = add_team("CHI", 5, "", true);
    TEAM* other_league = add_team("CHI", 6);
    TEAM* new_york = add_team("NYA", 5, "CHI");
    TEAM* montreal = add_team("WAS", 5, "MON");
    add_team("XXX", 5, "EXP", true);
    struct
    {
        const char* text;
        int32_t league_id;
        bool include_deleted;
        TEAM* expected;
    } cases[] = {
        {"CHI", 5, false, chicago},       // the abbreviation wins over a later historical id
        {"CHI", 5, true, deleted_chicago}, // last to first
        {"CHI", 6, false, other_league},
        {"NYA", 5, false, new_york},
        {"MON", 5, false, montreal},       // by historical id
        {"MON", 6, false, nullptr},
        {"EXP", 5, true, nullptr},         // the fallback never takes deleted teams
        {"", 5, true, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database.find_team_by_abbr_in_year(KWEL_STRING(c.text), c.league_id, 2001, c.include_deleted),
                  c.expected)
            << c.text << " " << c.league_id;
}

TEST_F(DatabaseLookupWorldTest, TeamByHistoricalKeyUsesTheSecondKey)
{
    TEAM* first = add_team("AAA", 5, "KEY");
    first->historical_franchise_id = "K2";
    TEAM* gone = add_team("BBB", 5);
    gone->historical_franchise_id = "K2";
    gone->deleted = 1;
    EXPECT_EQ(database.find_team_by_historical_key(KWEL_STRING("K2"), 5, false), first);
    EXPECT_EQ(database.find_team_by_historical_key(KWEL_STRING("K2"), 5, true), gone);
    EXPECT_EQ(database.find_team_by_historical_key(KWEL_STRING("KEY"), 5, true), nullptr);
    EXPECT_EQ(database.find_team_by_historical_key(KWEL_STRING("K2"), 6, true), nullptr);
    EXPECT_EQ(database.find_team_by_historical_key(KWEL_STRING(""), 5, true), nullptr);
}

TEST_F(DatabaseLookupWorldTest, NationFlagFallsBackToTheFirstNation)
{
    EXPECT_EQ(database.get_nation_flag(3), nullptr);
    NATION* first = add_nation(3, 1);
    NATION* second = add_nation(8, 1);
    EXPECT_EQ(database.get_nation_flag(8), &second->flag);
    EXPECT_EQ(database.get_nation_flag(3), &first->flag);
    EXPECT_EQ(database.get_nation_flag(99), &first->flag);
}

TEST_F(DatabaseLookupWorldTest, NationsOfContinentReplaceTheListInWorldOrder)
{
    NATION* a = add_nation(1, 2);
    add_nation(2, 3);
    NATION* c = add_nation(3, 2);
    PTRARRAY list;
    list.add(database.world); // anything left over must go
    database.get_nations_of_continent(&list, 2);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.items[0], a);
    EXPECT_EQ(list.items[1], c);
    database.get_nations_of_continent(&list, 9);
    EXPECT_EQ(list.count, 0);
}

TEST_F(DatabaseLookupWorldTest, SearchNationFindsIdsInTheSortedList)
{
    for (int32_t id : {40, 7, 19, 3, 88})
        add_nation(id, 1);
    database.world->nations.sort(compare_nations_by_id, 0);
    EXPECT_EQ(static_cast<NATION*>(database.world->nations.items[0])->nation_id, 88);
    for (int32_t id : {3, 7, 19, 40, 88})
    {
        NATION key;
        key.nation_id = id;
        NATION* found = database.search_nation(&key);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->nation_id, id);
    }
    NATION missing;
    missing.nation_id = 20;
    EXPECT_EQ(database.search_nation(&missing), nullptr);

    database.world->nations.sort(compare_nations_by_id, 1);
    EXPECT_EQ(static_cast<NATION*>(database.world->nations.items[0])->nation_id, 3);
}

TEST_F(DatabaseLookupWorldTest, RandomizedNamesDrawNewNicknamesOnlyForPlayersWhoHadOne)
{
    add_nation(1, 1);
    PERSON_NAME* old_nick = database.add_nick_name("Old");
    ASSERT_NE(old_nick, nullptr);
    old_nick->is_excluded = 1;
    PERSON_NAME* ace = database.add_nick_name("Ace");
    ASSERT_NE(ace, nullptr);

    PLAYER* with_nick = new PLAYER();
    with_nick->nation_id = 1;
    with_nick->set_nick_name_entry(old_nick);
    PLAYER* without_nick = new PLAYER();
    without_nick->nation_id = 1;
    database.add_player(with_nick);
    database.add_player(without_nick);

    database.randomize_player_names();
    EXPECT_EQ(with_nick->nick_name, ace);
    EXPECT_EQ(with_nick->nick_name_id, ace->id);
    EXPECT_EQ(without_nick->nick_name, nullptr);
    EXPECT_EQ(without_nick->nick_name_id, 0);

    // With nothing to draw, the old nickname stays.
    ace->is_excluded = 1;
    database.randomize_player_names();
    EXPECT_EQ(with_nick->nick_name, ace);
}
} // namespace database_lookup_world_test
