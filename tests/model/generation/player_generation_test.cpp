#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/generation/player_generation.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace player_generation_test
{
int32_t raw_for(int32_t v, int32_t n)
{
    return static_cast<int32_t>((v - 1 + 0.5) * static_cast<double>(RANDOM_DRAW_MAX) / n);
}
constexpr int32_t LOWEST = 0;
constexpr int32_t HIGHEST = RANDOM_DRAW_MAX;

class PlayerGenerationTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"generation.lg"};

    void SetUp() override
    {
        reset_random_generator();
        reset_generation_tier();
        database.world = new WORLD();
        database.world->date.set_date_and_time(15, 6, 2024, 12, 0, 0);
        // Names: language 0 (English), 1 (Spanish), 2 (Japanese).
        for (int32_t language = 0; language < 3; ++language)
            for (int32_t i = 0; i < 3; ++i)
            {
                add_name(("First" + std::to_string(language) + std::to_string(i)).c_str(), language, true);
                add_name(("Last" + std::to_string(language) + std::to_string(i)).c_str(), language, false);
            }
        PERSON_NAME* nick = database.add_nick_name("Ace");
        ASSERT_NE(nick, nullptr);
    }
    void TearDown() override
    {
        reset_random_generator();
        reset_generation_tier();
        database_test_paths::remove_database_test_paths();
    }

    void add_name(const char* text, int32_t language, bool first)
    {
        PERSON_NAME* entry = first ? database.add_first_name(text) : database.add_last_name(text);
        ASSERT_NE(entry, nullptr);
        // add_*_name files the entry under language 0; move it to its own list.
        PTRARRAY& zero = first ? database.first_names_by_language[0] : database.last_names_by_language[0];
        int32_t* zero_weight = first ? &database.first_name_weights[0] : &database.last_name_weights[0];
        if (language != 0)
        {
            zero.remove_at(zero.count - 1);
            *zero_weight -= 1;
            (first ? database.first_names_by_language : database.last_names_by_language)[language].add(entry);
            (first ? database.first_name_weights : database.last_name_weights)[language] += 1;
        }
        entry->name_group = language;
    }

    NATION* add_nation(int32_t id, const char* name, int32_t continent, int32_t language, int32_t quality)
    {
        NATION* nation = new NATION();
        nation->nation_id = id;
        nation->name = name;
        nation->continent_id = continent;
        nation->baseball_quality = quality;
        nation->language_ids[0] = language;
        nation->language_ids_pct[0] = 100;
        nation->language_pct_total = 100;
        for (int32_t c = 1; c <= 2; ++c)
        {
            CITY* city = new CITY();
            city->city_id = id * 100 + c;
            city->population = 1000 * c;
            nation->add_city(city);
        }
        database.world->nations.add(nation);
        return nation;
    }

    // The world of the share test: the nations of the first rows of the United States
    // origin table.
    void add_nations()
    {
        add_nation(1, "The United States", 4, 0, 5);
        add_nation(2, "Dominican Republic", 4, 1, 4);
        add_nation(3, "Venezuela", 6, 1, 4);
        add_nation(4, "Puerto Rico", 4, 1, 3);
        add_nation(5, "Mexico", 4, 1, 3);
        add_nation(6, "Japan", 2, 2, 4);
    }

    LEAGUE* add_league(int32_t id, int32_t nation_id)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->nation_id = nation_id;
        league->league_level = 1;
        league->foreigner_percentage = 0;
        database.world->leagues.add(league);
        return league;
    }
};

// Observed share against the table's share, within 4.5 standard errors.
void expect_share(const char* what, int32_t count, int32_t total, double expected)
{
    ASSERT_GT(total, 0) << what;
    const double share = static_cast<double>(count) / total;
    const double tolerance = 4.5 * std::sqrt(expected * (1 - expected) / total) + 0.002;
    EXPECT_NEAR(share, expected, tolerance) << what << " (" << count << " of " << total << ")";
}

// 10,000 nation players from a fixed seed: positions, roles, hands, birthplaces and
// ages follow the tables, and every player is whole.
TEST_F(PlayerGenerationTest, SharesOfTenThousandPlayersFollowTheTables)
{
    add_nations();
    NATION* home = database.find_nation(1);
    seed_random_generator(20240615);
    const int32_t total = 10000;
    std::map<int32_t, int32_t> positions;
    std::map<int32_t, int32_t> roles;
    std::map<int32_t, int32_t> left_throwers;
    std::map<int32_t, int32_t> throwers;
    int32_t bats_by_hand[3][4] = {};
    std::map<int32_t, int32_t> nations;
    std::map<int32_t, int32_t> birth_years;
    for (int32_t i = 0; i < total; ++i)
    {
        std::unique_ptr<PLAYER> player(
            database.generate_player(0, GENERATION_YOUNG_RAW, nullptr, home, 0, 0));
        ASSERT_NE(player, nullptr);
        const int32_t key = player->position == POSITION_PITCHER ? player->role : player->position;
        ++positions[player->position];
        if (player->position == POSITION_PITCHER)
            ++roles[player->role];
        ++throwers[key];
        left_throwers[key] += player->throws == 2;
        ASSERT_TRUE(player->throws == 1 || player->throws == 2);
        ASSERT_TRUE(player->bats >= 1 && player->bats <= 3);
        ++bats_by_hand[player->throws][player->bats];
        ++nations[player->nation_id];
        ++birth_years[player->date_of_birth.get_year()];

        // A whole player.
        ASSERT_GE(player->age, 15);
        ASSERT_LE(player->age, 21);
        ASSERT_EQ(player->hidden, 1);
        ASSERT_EQ(player->free_agent, 1);
        ASSERT_EQ(player->weight % 5, 0);
        ASSERT_GE(player->height, 168); // 5 ft 7 at the least
        ASSERT_LE(player->height, 214); // 6 ft 11 and 3 cm at the most (draw(5) - 2)
        ASSERT_NE(player->first_name, nullptr);
        ASSERT_NE(player->last_name, nullptr);
        ASSERT_GE(player->personality_leader, 1);
        ASSERT_LE(player->personality_leader, 200);
        ASSERT_GE(player->personality_work_ethic, 6);
        ASSERT_GE(player->prone_leg, 1);
        ASSERT_GE(player->batting_ratings_vsr.contact, 1);
        ASSERT_GE(player->batting_ratings_talent.contact, 1);
        ASSERT_GE(player->pitching_ratings_vsl.stuff, 1);
        ASSERT_EQ(player->pitching_talent_target.stuff, player->pitching_ratings_talent.stuff);
        ASSERT_GE(player->hidden_value_1, 1);
        ASSERT_LE(player->hidden_roll_d, 10000000);
        ASSERT_GE(player->language_ids0, 0);
        if (player->nation_id != 0)
        {
            ASSERT_NE(player->city_of_birth_id, 0);
        }
        ASSERT_GE(player->uniform_number, 1);
        ASSERT_LE(player->uniform_number, 99);
        ASSERT_EQ(player->experience, 0);
        ASSERT_EQ(player->years_protected_from_rule_5, player->age < 19 ? 5 : 4);
    }

    // Position table: one draw of 1..1100.
    const struct
    {
        int32_t position;
        int32_t weight;
    } position_table[] = {{2, 105}, {3, 60}, {4, 92}, {5, 68}, {6, 68}, {7, 64}, {8, 76}, {9, 67}, {1, 500}};
    for (const auto& row : position_table)
        expect_share(("position " + std::to_string(row.position)).c_str(), positions[row.position], total,
                     row.weight / 1100.0);
    const int32_t pitchers = positions[POSITION_PITCHER];
    expect_share("starters", roles[ROLE_STARTER], pitchers, 54 / 120.0);
    expect_share("relievers", roles[ROLE_RELIEVER], pitchers, 59 / 120.0);
    expect_share("closers", roles[ROLE_CLOSER], pitchers, 7 / 120.0);

    // Left-handed throwers by position or role.
    const struct
    {
        int32_t key;
        double share;
    } left_table[] = {{ROLE_STARTER, 812 / 3003.0},
                      {ROLE_RELIEVER, 1312 / 4043.0},
                      {ROLE_CLOSER, 65 / 452.0},
                      {2, 4 / 1351.0},
                      {3, 381 / 1032.0},
                      {4, 0.0},
                      {5, 0.0},
                      {6, 0.0},
                      {7, 317 / 1215.0},
                      {8, 240 / 866.0},
                      {9, 811 / 1043.0}};
    for (const auto& row : left_table)
        expect_share(("throws left " + std::to_string(row.key)).c_str(), left_throwers[row.key],
                     throwers[row.key], row.share);
    const int32_t right = bats_by_hand[1][1] + bats_by_hand[1][2] + bats_by_hand[1][3];
    const int32_t left = bats_by_hand[2][1] + bats_by_hand[2][2] + bats_by_hand[2][3];
    expect_share("right thrower bats right", bats_by_hand[1][1], right, 9499 / 12500.0);
    expect_share("right thrower bats left", bats_by_hand[1][2], right, 1500 / 12500.0);
    expect_share("left thrower bats right", bats_by_hand[2][1], left, 499 / 3400.0);
    expect_share("left thrower switch-hits", bats_by_hand[2][3], left, 150 / 3400.0);

    // Birthplaces of a United States pool; nations the world lacks (Canada and Cuba
    // between Mexico and Japan, Panama to Taiwan after Japan) come out as 0, and the last
    // row picks among the six nations.
    const double any = 51 / 10000.0 / 6;
    expect_share("born in the United States", nations[1], total, 6999 / 10000.0 + any);
    expect_share("born in the Dominican Republic", nations[2], total, 870 / 10000.0 + any);
    expect_share("born in Venezuela", nations[3], total, 730 / 10000.0 + any);
    expect_share("born in Puerto Rico", nations[4], total, 410 / 10000.0 + any);
    expect_share("born in Mexico", nations[5], total, 430 / 10000.0 + any);
    expect_share("born in Japan", nations[6], total, 70 / 10000.0 + any);
    expect_share("born in a nation the world lacks", nations[0], total,
                 (9949 - 9719 + 9649 - 9439) / 10000.0);

    // A very young player is born 17 to 21 years before the world's year, evenly.
    for (int32_t back = 17; back <= 21; ++back)
        expect_share(("born years back " + std::to_string(back)).c_str(), birth_years[2024 - back], total,
                     0.2);
}

TEST_F(PlayerGenerationTest, NeitherLeagueNorNationGivesNoPlayer)
{
    add_nations();
    EXPECT_EQ(database.generate_player(0, GENERATION_ESTABLISHED, nullptr, nullptr, 0, 0), nullptr);
    // A draft prospect needs the league whose draft he enters.
    EXPECT_EQ(database.generate_player(0, GENERATION_DRAFT_PROSPECT, nullptr, database.find_nation(1), 0, 0),
              nullptr);
    std::unique_ptr<PLAYER> player(
        database.generate_player(0, GENERATION_ESTABLISHED, nullptr, database.find_nation(1), 0, 0));
    EXPECT_NE(player, nullptr);
}

TEST_F(PlayerGenerationTest, PositionRequests)
{
    struct
    {
        uint8_t request;
        std::vector<int32_t> draws;
        uint8_t position;
        uint8_t role;
    } cases[] = {
        {0, {raw_for(105, 1100)}, 2, 0},
        {0, {raw_for(106, 1100)}, 3, 0},
        {0, {raw_for(600, 1100)}, 9, 0},
        {0, {raw_for(601, 1100), raw_for(54, 120)}, 1, ROLE_STARTER},
        {1, {raw_for(55, 120)}, 1, ROLE_RELIEVER},
        {1, {raw_for(114, 120)}, 1, ROLE_CLOSER},
        {13, {}, 1, ROLE_CLOSER},
        {7, {}, 7, 0},
        {10, {}, 10, 0},
    };
    for (const auto& c : cases)
    {
        script_random_draws(c.draws);
        uint8_t position = 0;
        uint8_t role = 0;
        pick_generated_position(c.request, &position, &role);
        EXPECT_EQ(position, c.position) << int(c.request);
        EXPECT_EQ(role, c.role) << int(c.request);
        EXPECT_EQ(count_scripted_random_draws(), 0);
        reset_random_generator();
    }
}

TEST_F(PlayerGenerationTest, ThrowingHandBands)
{
    struct
    {
        uint8_t position;
        uint8_t role;
        int32_t range; // 0: no draw
        int32_t draw;
        int8_t throws;
    } cases[] = {
        {9, 0, 1043, 232, 1},   {9, 0, 1043, 233, 2},   {2, 0, 1351, 1347, 1}, {2, 0, 1351, 1348, 2},
        {1, 11, 3003, 2191, 1}, {1, 11, 3003, 2192, 2}, {1, 13, 452, 388, 2},  {4, 0, 0, 0, 1},
        {5, 0, 0, 0, 1},        {6, 0, 0, 0, 1},        {1, 0, 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        PLAYER player;
        player.position = c.position;
        player.role = c.role;
        std::vector<int32_t> draws;
        if (c.range > 0)
            draws.push_back(raw_for(c.draw, c.range));
        // The batting side: a right-hander batting left from 9500, a left-hander from 500.
        draws.push_back(c.throws == 1 ? raw_for(9500, 12500) : raw_for(500, 3400));
        script_random_draws(draws);
        generate_handedness(&player);
        EXPECT_EQ(player.throws, c.throws) << int(c.position) << " " << c.draw;
        EXPECT_EQ(player.bats, 2) << int(c.position) << " " << c.draw;
        EXPECT_EQ(count_scripted_random_draws(), 0);
        reset_random_generator();
    }
}

// The age table of established players at both ends, and a leap-day birthday.
TEST_F(PlayerGenerationTest, EstablishedBirthDates)
{
    add_nations();
    NATION* nation = database.find_nation(6); // Japan: not the primary league case, no league
    struct
    {
        int32_t weight_draw;
        std::vector<int32_t> more; // the shift chance (only below 36), month, day
        int32_t year;
        int32_t month;
        int32_t day;
    } cases[] = {
        {1, {raw_for(1, 3), raw_for(1, 12), raw_for(1, 31)}, 2024 - 18, 1, 1},
        {1127, {raw_for(3, 12), raw_for(31, 31)}, 2024 - 42, 3, 31},
        {4, {raw_for(1, 3), raw_for(2, 12), raw_for(29, 29)}, 2004, 2, 27},
    };
    for (const auto& c : cases)
    {
        std::vector<int32_t> draws = {raw_for(c.weight_draw, 1127)};
        draws.insert(draws.end(), c.more.begin(), c.more.end());
        script_random_draws(draws);
        // A catcher in the plain tier: no position draw and no tier aging.
        std::unique_ptr<PLAYER> player(
            database.generate_player(2, GENERATION_ESTABLISHED, nullptr, nation, 1, 0));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->date_of_birth.get_year(), c.year) << c.weight_draw;
        EXPECT_EQ(player->date_of_birth.get_month(), c.month) << c.weight_draw;
        EXPECT_EQ(player->date_of_birth.get_day(), c.day) << c.weight_draw;
        reset_random_generator();
    }
}

TEST_F(PlayerGenerationTest, LeagueAgesAndCorrections)
{
    add_nations();
    LEAGUE* league = add_league(100, 1);
    league->rules_created_age_min = 24;
    league->rules_created_age_max = 30;
    LEAGUE* minor = add_league(101, 1);
    minor->parent_league_id = 100;
    minor->league_level = 4; // single A: too old from 25
    seed_random_generator(99);
    for (int i = 0; i < 300; ++i)
    {
        // Plain tier: no tier aging after the created-age corrections.
        std::unique_ptr<PLAYER> player(
            database.generate_player(0, GENERATION_ESTABLISHED, league, nullptr, 1, 0));
        ASSERT_GE(player->age, 24);
        ASSERT_LE(player->age, 30);
        EXPECT_EQ(player->last_league_id, 100);
        EXPECT_EQ(player->draft_league_id, 100);
        EXPECT_EQ(player->hidden, 0);

        std::unique_ptr<PLAYER> prospect(
            database.generate_player(0, GENERATION_ESTABLISHED, minor, nullptr, 0, 0));
        ASSERT_LE(prospect->age, 25) << i; // from 26 he is made younger
        EXPECT_EQ(prospect->draft_league_id, 100);
        EXPECT_LE(prospect->experience, 3);
    }
}

// The farm levels are made at the ages they hold in play, where a player climbs a level
// in a year or two and one who does not is let go in his mid-twenties: each level's
// oldest age is never passed, and 500 players of a level from a fixed seed average its
// age (made on 15 June, within 0.3 years: some 5 standard errors of such a mean). Made
// a year or two younger, a new world's farm systems were a class younger than their own
// later seasons and the world aged through its first decade.
TEST_F(PlayerGenerationTest, FarmLevelsAreMadeAtTheAgesTheyHoldInPlay)
{
    add_nations();
    add_league(100, 1);
    const struct
    {
        uint8_t level;
        int32_t oldest;
        double mean_age;
    } cases[] = {{2, 27, 25.0}, {3, 27, 25.0}, {4, 25, 23.1}, {5, 23, 21.5}, {6, 22, 20.5}};
    for (const auto& c : cases)
    {
        LEAGUE* minor = add_league(100 + c.level, 1);
        minor->parent_league_id = 100;
        minor->league_level = c.level;
        seed_random_generator(7);
        double ages = 0;
        constexpr int PLAYERS = 500;
        for (int i = 0; i < PLAYERS; ++i)
        {
            std::unique_ptr<PLAYER> player(
                database.generate_player(0, GENERATION_ESTABLISHED, minor, nullptr, 0, 0));
            ASSERT_NE(player, nullptr);
            ASSERT_LE(player->age, c.oldest) << int(c.level);
            ASSERT_GE(player->age, 17) << int(c.level); // the table's youngest, before his birthday
            ages += player->age;
        }
        EXPECT_NEAR(ages / PLAYERS, c.mean_age, 0.3) << "level " << int(c.level);
    }
}

TEST_F(PlayerGenerationTest, TierNeverPassesToTheNextPlayerOrStaff)
{
    add_nations();
    LEAGUE* league = add_league(100, 1);
    seed_random_generator(4);
    int32_t fast_catchers = 0;
    for (int i = 0; i < 200; ++i)
    {
        // A speed tier left over from elsewhere must not reach this catcher's running step.
        generation_tier.tier_speed = true;
        std::unique_ptr<PLAYER> catcher(
            database.generate_player(2, GENERATION_ESTABLISHED, league, nullptr, 0, 0));
        fast_catchers += catcher->running_ratings.speed >= 104;
        // Pitchers are often high-tier; the staff member made next must not inherit it.
        std::unique_ptr<PLAYER> pitcher(
            database.generate_player(1, GENERATION_ESTABLISHED, league, nullptr, 0, 0));
        PERSON staff;
        generate_personality(&staff);
        ASSERT_LE(staff.personality_leader, 50) << i;
    }
    EXPECT_LT(fast_catchers, 40);
}

TEST_F(PlayerGenerationTest, LeaderOfATierPlayerIsHeldOnTheScale)
{
    seed_random_generator(6);
    int32_t capped = 0;
    for (int i = 0; i < 500; ++i)
    {
        reset_generation_tier();
        generation_tier.tier_top = true;
        PERSON person;
        generate_personality(&person);
        const int32_t sum = person.personality_work_ethic + person.personality_intelligence;
        ASSERT_GE(person.personality_leader, std::min(200, sum - 9)) << i;
        ASSERT_LE(person.personality_leader, std::min(200, sum + 10)) << i;
        capped += person.personality_leader == 200;
        // play_for_winner keeps its scale as well.
        ASSERT_GE(person.personality_play_for_winner, 21);
    }
    EXPECT_GT(capped, 100);
}

TEST_F(PlayerGenerationTest, PlaceholderPlayer)
{
    add_nations();
    LEAGUE* league = add_league(100, 1);
    seed_random_generator(12);
    const int32_t names_before = database.names.count;
    for (int i = 0; i < 2; ++i)
    {
        std::unique_ptr<PLAYER> player(
            database.generate_player(11, GENERATION_ESTABLISHED, league, nullptr, 0, 1));
        ASSERT_NE(player, nullptr);
        EXPECT_STREQ(player->get_first_name(), "Joe");
        EXPECT_STREQ(player->get_last_name(), "Unknown");
        EXPECT_EQ(player->temporary_player, 1);
        EXPECT_EQ(player->nation_id, 0);
        EXPECT_EQ(player->personality_leader, 0);
        EXPECT_EQ(player->personality_work_ethic, 0);
        EXPECT_EQ(player->mlb_service_years, 0);
        EXPECT_EQ(player->position, POSITION_PITCHER);
        EXPECT_EQ(player->role, ROLE_STARTER);
    }
    // The two entries are made once and then found by their kept ids.
    EXPECT_EQ(database.names.count, names_before + 2);
    EXPECT_NE(database.default_first_name_id, -1);
    EXPECT_NE(database.default_last_name_id, -1);
}

TEST_F(PlayerGenerationTest, InjuryPronenessGrowsWithAge)
{
    struct
    {
        int16_t age;
        int32_t expected;
    } cases[] = {{40, 200}, {28, 190}, {30, 200}, {29, 195}};
    for (const auto& c : cases)
    {
        PLAYER player;
        player.position = POSITION_SHORTSTOP;
        player.age = c.age;
        std::vector<int32_t> draws;
        for (int i = 0; i < 4; ++i)
        {
            draws.push_back(raw_for(99, 100)); // the top band: 150 + d(50)
            draws.push_back(raw_for(40, 50));
        }
        draws.push_back(raw_for(2, 15)); // not injury-free
        script_random_draws(draws);
        generate_injury_proneness(&player, 0);
        EXPECT_EQ(player.prone_leg, c.expected) << c.age;
        EXPECT_EQ(player.prone_overall, c.expected) << c.age;
        EXPECT_EQ(count_scripted_random_draws(), 0);
        reset_random_generator();
    }
}

TEST_F(PlayerGenerationTest, ServiceTimeWithShortSeasonsNeverGivesNegativeOptions)
{
    LEAGUE league;
    league.rules_min_service_days = 30;
    seed_random_generator(2);
    for (int i = 0; i < 200; ++i)
    {
        PLAYER player;
        player.age = 19; // a secondary-day spread of 0: fewer minor than major days
        player.experience = 2;
        generate_service_time(&player, &league);
        ASSERT_GE(player.options_used, 0);
        ASSERT_LE(player.options_used, 3);
        ASSERT_GE(player.mlb_service_days, 61);
        ASSERT_EQ(player.mlb_service_years, player.mlb_service_days / 30);
        ASSERT_EQ(player.years_protected_from_rule_5, 4);
    }
    // No minimum service days set: a season counts 172 days.
    league.rules_min_service_days = 0;
    PLAYER veteran;
    veteran.age = 30;
    veteran.experience = 3;
    generate_service_time(&veteran, &league);
    EXPECT_EQ(veteran.mlb_service_years, 3);
    EXPECT_GE(veteran.pro_service_years, 5); // at least age - 25
    // Nothing for an amateur league.
    league.feeder_league_id = 7;
    PLAYER amateur;
    amateur.experience = 3;
    generate_service_time(&amateur, &league);
    EXPECT_EQ(amateur.mlb_service_days, 0);
}

// Zeros where counts and levels divide: a league without equivalencies or service days,
// a nation without language shares or city populations.
TEST_F(PlayerGenerationTest, ZeroCountsAndLevelsAreSurvived)
{
    NATION* nation = add_nation(1, "Nowhere", 5, 0, 0);
    nation->language_pct_total = 0;
    for (int32_t i = 0; i < nation->cities.count; ++i)
        nation->get_city(i)->population = 0;
    nation->population = 0;
    LEAGUE* league = add_league(100, 1);
    league->ml_equivalencies_avg = league->ml_equivalencies_hr = league->ml_equivalencies_eb = 0.0;
    league->ml_equivalencies_bb = league->ml_equivalencies_k = league->ml_equivalencies_hp = 0.0;
    league->rules_min_service_days = 0;
    LEAGUE* minor = add_league(101, 1);
    minor->parent_league_id = 100;
    minor->league_level = 3;
    seed_random_generator(31);
    for (int i = 0; i < 100; ++i)
    {
        for (LEAGUE* l : {league, minor})
        {
            std::unique_ptr<PLAYER> player(
                database.generate_player(0, static_cast<uint8_t>(i % 4), l, nullptr, 0, 0));
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->nation_id, 1);
            EXPECT_EQ(player->language_ids0, 0);
            EXPECT_EQ(player->city_of_birth_id, 101); // the first city when no weight reaches the draw
        }
        std::unique_ptr<PLAYER> pooled(
            database.generate_player(0, GENERATION_YOUNG_RAW, nullptr, nation, 0, 0));
        ASSERT_NE(pooled, nullptr);
    }
}

// Sets a league's reference line to the counts of one real season (era_stats.txt's
// columns: at-bats, hits, doubles, triples, home runs, walks, hit batsmen, strikeouts).
void set_line(LEAGUE* league, const std::vector<int32_t>& c)
{
    league->league_totals_ab = c[0];
    league->league_totals_h = c[1];
    league->league_totals_d = c[2];
    league->league_totals_t = c[3];
    league->league_totals_hr = c[4];
    league->league_totals_bb = c[5];
    league->league_totals_hp = c[6];
    league->league_totals_k = c[7];
}

// Before a league's players were measured, its averages are those its line implies: the
// modern line's players average 100; a home-run and strikeout era's hitters more power
// and fewer balls put in play, its pitchers more stuff; a contact era's the other way.
TEST_F(PlayerGenerationTest, UnmeasuredAveragesFollowTheLeaguesLine)
{
    using M = MODERN_LEAGUE_LINE;
    LEAGUE none;
    none.league_totals_ab = 0;
    LEAGUE modern;
    set_line(&modern, {M::ab, M::h, M::d, M::t, M::hr, M::bb, M::hp, M::k});
    LEAGUE y2019;
    set_line(&y2019, {165354, 41669, 8572, 680, 6776, 15886, 1992, 42799});
    LEAGUE y1976;
    set_line(&y1976, {132862, 33880, 5533, 1063, 2249, 12797, 690, 18731});
    for (const LEAGUE* league : {&none, &modern})
    {
        const RATING_TARGETS t = get_unmeasured_rating_averages(league);
        for (int32_t value : {t.batting.contact, t.batting.babip, t.batting.power, t.batting.gap, t.batting.eye,
                              t.batting.strikeouts, t.pitching.stuff, t.pitching.movement, t.pitching.control})
            EXPECT_EQ(value, 100);
    }
    const RATING_TARGETS late = get_unmeasured_rating_averages(&y2019);
    const RATING_TARGETS early = get_unmeasured_rating_averages(&y1976);
    // 2019: 22.5 home runs in 550 at-bats against 16.6, 142 strikeouts against 101.
    EXPECT_GT(late.batting.power, 110);
    EXPECT_LT(late.batting.strikeouts, 90);
    EXPECT_GT(late.pitching.stuff, 115);
    // 1976: 9.3 home runs and 78 strikeouts in 550 at-bats.
    EXPECT_LT(early.batting.power, 70);
    EXPECT_GT(early.batting.strikeouts, 110);
    EXPECT_LT(early.pitching.stuff, 85);
    EXPECT_GT(early.pitching.movement, late.pitching.movement);
}

// A young established player of a new league is held to the averages its line implies,
// not to the modern line's: the same draws in a 2019 league whose players were never
// measured, and in one measured at 100 in every rating (the modern line's average),
// give the first more power and more stuff.
TEST_F(PlayerGenerationTest, YoungEstablishedPlayersOfANewLeagueAreHeldToItsEra)
{
    add_nations();
    LEAGUE* unmeasured = add_league(100, 1);
    LEAGUE* measured = add_league(101, 1);
    for (LEAGUE* league : {unmeasured, measured})
        set_line(league, {165354, 41669, 8572, 680, 6776, 15886, 1992, 42799});
    measured->avg_rating_contact = measured->avg_rating_babip = measured->avg_rating_power = 100;
    measured->avg_rating_gap = measured->avg_rating_eye = measured->avg_rating_strikeouts = 100;
    measured->avg_rating_stuff = measured->avg_rating_movement = measured->avg_rating_control = 100;
    struct SUMS
    {
        double power = 0, stuff = 0;
        int32_t highest_power = 0;
    } sums[2];
    for (int32_t l = 0; l < 2; ++l)
    {
        seed_random_generator(2019);
        for (int32_t i = 0; i < 300; ++i)
        {
            std::unique_ptr<PLAYER> player(database.generate_player(0, GENERATION_YOUNG_ESTABLISHED,
                                                                    l == 0 ? unmeasured : measured, nullptr, 0, 0));
            ASSERT_NE(player, nullptr);
            const int32_t power = player->batting_ratings_overall.power;
            sums[l].power += power;
            sums[l].highest_power = std::max(sums[l].highest_power, power);
            sums[l].stuff += player->pitching_ratings_overall.stuff;
        }
    }
    EXPECT_GT(sums[0].highest_power, sums[1].highest_power);
    EXPECT_GT(sums[0].power, sums[1].power * 1.03) << sums[0].power / 300 << " against " << sums[1].power / 300;
    EXPECT_GT(sums[0].stuff, sums[1].stuff * 1.03) << sums[0].stuff / 300 << " against " << sums[1].stuff / 300;
}

TEST_F(PlayerGenerationTest, LanguagesAndTheirSlots)
{
    NATION nation;
    nation.language_ids[0] = 4;
    nation.language_ids[1] = 9;
    nation.language_ids_pct[0] = 30;
    nation.language_ids_pct[1] = 70;
    nation.language_pct_total = 100;
    int32_t second = -1;
    int32_t primary = -1;
    // 30 is still the first language, 31 the second; 49 in 50 the second one is the same.
    script_random_draws({raw_for(30, 100), raw_for(2, 50)});
    pick_languages(&nation, &second, &primary);
    EXPECT_EQ(primary, 4);
    EXPECT_EQ(second, 4);
    script_random_draws({raw_for(31, 100), raw_for(1, 50), raw_for(1, 100)});
    pick_languages(&nation, &second, &primary);
    EXPECT_EQ(primary, 9);
    EXPECT_EQ(second, 4);
    pick_languages(nullptr, &second, &primary);
    EXPECT_EQ(primary, 0);
    EXPECT_EQ(second, 0);

    PERSON person;
    add_person_language(&person, 3);
    add_person_language(&person, 3);
    EXPECT_EQ(person.language_ids0, 3);
    EXPECT_EQ(person.language_ids1, -1);
    add_person_language(&person, 5);
    add_person_language(&person, 6); // no empty slot left
    EXPECT_EQ(person.language_ids1, 5);
}

TEST_F(PlayerGenerationTest, LeagueBirthplacesFollowTheForeignerShare)
{
    add_nations();
    LEAGUE* league = add_league(100, 6); // Japan's league
    league->foreigner_percentage = 20;
    seed_random_generator(17);
    const int32_t total = 2000;
    int32_t home = 0;
    for (int32_t i = 0; i < total; ++i)
    {
        PERSON person;
        database.generate_birthplace(&person, 6, league);
        home += person.nation_id == 6;
        ASSERT_NE(person.first_name, nullptr);
        ASSERT_NE(person.city_of_birth_id, 0);
    }
    // A league without teams keeps its own nation for the 80 % that are not foreign.
    expect_share("home nation", home, total, 0.8);

    // With teams, the natives come from the nations of its teams (the league's teams are
    // looked up in the open game).
    struct OPEN_GAME_GUARD
    {
        DATABASE* previous = db;
        ~OPEN_GAME_GUARD() { db = previous; }
    } guard;
    db = &database;
    SUB_LEAGUE* sub_league = new SUB_LEAGUE();
    DIVISION* division = new DIVISION();
    for (int32_t nation_id : {3, 5})
    {
        TEAM* team = new TEAM();
        team->nation_id = nation_id;
        division->add_team_id(database.add_team(team, false));
    }
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    league->foreigner_percentage = 0;
    int32_t venezuela = 0;
    for (int32_t i = 0; i < 400; ++i)
    {
        PERSON person;
        database.generate_birthplace(&person, 6, league);
        ASSERT_TRUE(person.nation_id == 3 || person.nation_id == 5) << person.nation_id;
        venezuela += person.nation_id == 3;
    }
    expect_share("first team's nation", venezuela, 400, 0.5);
}
} // namespace player_generation_test
