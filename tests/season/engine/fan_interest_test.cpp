// A day of a league with financials in its regular season: the day step gives every
// club's general manager his look at the standings (a team focus that turns to
// Rebuilding puts expiring contracts on the trading block), with the wild-card distance
// prepared when the league has wild cards; the fans' interest stays in its range.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/txt_file_cache.h"

namespace
{
class FanInterestDay : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        seed_random_generator(1911);
        database = new DATABASE("fans.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 8;
        shape.affiliates = 0;
        shape.free_agents = 10;
        shape.start_day = 14;
        shape.start_month = 6;
        shape.opening_day = 1;
        gm_world::build(database, shape);
        database->world->auto_save = 0;
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);

        league = database->get_league(1);
        league->league_state = 2;
        league->allstar_game = false;
        league->rules_financials = true;
        league->rules_trading = true;
        league->rules_schedule_games_per_team = 60;
        league->compute_team_finances(nullptr);
        // The first sub-league in two divisions (1 3 | 5 7), the second in one.
        SUB_LEAGUE* first = league->get_sub_league(0);
        SUB_LEAGUE* second = league->get_sub_league(1);
        add_division(first, {1, 3});
        add_division(first, {5, 7});
        add_division(second, {2, 4, 6, 8});
        for (int32_t t = 1; t <= 8; ++t)
        {
            TEAM* team = database->get_team(t);
            team->team_focus = 0;
            team->team_focus_changed = 0;
            set_record(t, 20, 20);
        }
        set_record(1, 30, 10);
        set_record(3, 20, 20); // ten games out of its division
        set_record(5, 26, 14);
    }

    void TearDown() override
    {
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }

    static void add_division(SUB_LEAGUE* sub, std::initializer_list<int32_t> team_ids)
    {
        auto* division = new DIVISION();
        for (int32_t id : team_ids)
            division->add_team_id(id);
        sub->divisions.add(division);
    }

    void set_record(int32_t team_id, int16_t w, int16_t l)
    {
        TEAM_RECORD& record = database->get_team(team_id)->record;
        record.w = w;
        record.l = l;
        record.g = static_cast<int16_t>(w + l);
        record.pct = static_cast<double>(w) / (w + l);
    }

    // A regular of the club in the last year of his contract, made eligible for free
    // agency, at a salary the small-market club would not offer him again.
    PLAYER* find_expiring_player(TEAM* team)
    {
        team->finances.market = 2;
        league->rules_player_salary6 = league->rules_minimum_salary;
        for (int32_t id : team->active_roster)
            if (PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
                player != nullptr && player->contract.years - player->contract.current_year == 1 &&
                player->contract_extension.years == 0)
            {
                // Ten years of service, which the daily roster update counts in years.
                player->mlb_service_days = static_cast<int16_t>(10 * league->rules_min_service_days);
                player->mlb_service_years = 10;
                return player;
            }
        return nullptr;
    }

    // The club's active players this old, today their birthday: far older than the
    // league's average.
    void make_veterans(TEAM* team, int16_t age)
    {
        const CALENDAR_DATE& today = database->world->date;
        for (int32_t id : team->active_roster)
            if (PLAYER* player = id != 0 ? database->get_player(id) : nullptr)
            {
                player->age = age;
                player->date_of_birth.set_date_and_time(today.get_day(), today.get_month(),
                                                        static_cast<int16_t>(today.get_year() - age), 0, 0,
                                                        0);
            }
    }

    std::string team_news(int32_t team_id) const
    {
        flush_txt_file_cache();
        std::ifstream in(saved_games + "/fans.lg/news/txt/teams/team_" + std::to_string(team_id) +
                         "_news.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FanInterestDay, TheDayStepReviewsEachClubsFocusFromItsRaces)
{
    struct CASE
    {
        const char* what;
        int32_t wild_cards;
        int16_t rival_wins; // the second club of the other division, in 40 games
        uint8_t focus;      // of the club ten games out of its division
        bool on_the_block;
    } const cases[] = {
        {"without wild cards ten games out is far behind", 0, 21, 2, true},
        {"one game out of the wild card is close", 1, 21, 1, false},
        {"four games out of the wild card is neither", 1, 24, 0, false},
    };
    TEAM* club = database->get_team(3);
    make_veterans(club, 34);
    // The first day settles the clubs' contracts.
    ASSERT_TRUE(database->world->simulate_day(false));
    PLAYER* expiring = find_expiring_player(club);
    ASSERT_NE(expiring, nullptr);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        league->playoffs.num_wild_cards = static_cast<int16_t>(c.wild_cards);
        set_record(7, c.rival_wins, static_cast<int16_t>(40 - c.rival_wins));
        club->team_focus = 0;
        club->team_focus_changed = 0;
        expiring->trade_status = 0;
        ASSERT_TRUE(database->world->simulate_day(false))
            << (hooks.errors.empty() ? "" : hooks.errors.back());
        EXPECT_EQ(club->team_focus, c.focus);
        EXPECT_EQ(club->team_focus_changed, c.focus != 0 ? 1 : 0);
        EXPECT_EQ(expiring->trade_status == 2, c.on_the_block);
        // The division standings are back in gb once the focus was reviewed.
        EXPECT_DOUBLE_EQ(club->record.gb, 10.0);
        for (int32_t t = 1; t <= 8; ++t)
        {
            const TEAM_FINANCES& finances = database->get_team(t)->finances;
            EXPECT_GE(finances.fan_interest, 0);
            EXPECT_LE(finances.fan_interest, 100);
        }
    }
    const std::string news = team_news(club->team_id);
    EXPECT_NE(news.find("have announced that they set their team focus to 'Rebulding'"), std::string::npos)
        << news;
    EXPECT_NE(news.find("on the trading block."), std::string::npos) << news;
    EXPECT_NE(news.find("have announced that they set their team focus to 'Win Now'"), std::string::npos)
        << news;
}

TEST_F(FanInterestDay, TheFocusChangesOnceASeasonAndNotBeforeAThirdOfIt)
{
    TEAM* club = database->get_team(3);
    make_veterans(club, 34);
    set_record(3, 5, 14); // 19 games: too early to judge
    ASSERT_TRUE(database->world->simulate_day(false));
    EXPECT_EQ(club->team_focus, 0);
    set_record(3, 5, 15);
    ASSERT_TRUE(database->world->simulate_day(false));
    EXPECT_EQ(club->team_focus, 2);
    // Back in the race the next day, the focus stays for the rest of the season.
    set_record(3, 30, 15);
    ASSERT_TRUE(database->world->simulate_day(false));
    EXPECT_EQ(club->team_focus, 2);
}
} // namespace
