// A month of the computer general manager over a world of generated organisations, one of
// them run by a human who keeps some aspects to himself: after every day the
// organisations stay whole, the active rosters keep to their targets, the rotations name
// valid slots, no two players of a club wear one number and the human's own groups,
// lineups and staff stay as he left them; the same seed gives the same stored bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player_event.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_roster_trial.h"
#include "tests/model/teams/gm_world.h"
#include "tests/model/teams/organization_fixture.h"

namespace
{
constexpr int32_t DAYS = 30;
constexpr int32_t HUMAN_ORGANIZATION = 7; // 0-based
// FNV-1a of the month's stored records and every club's transaction lines from seed
// 20100320. The computer manager keeps caches of values, pools and payrolls; they must
// never change a decision, so this only changes with a deliberate change of behaviour
// (and is then set anew).
constexpr uint64_t MONTH_FINGERPRINT = 1255337242685995420ull;
// Every player's moods, morale events, trading status and retirement after three weeks
// of the daily roster review under the morale system over the same world, the moods
// spread so that some complain, demand trades and retire (wide enough for a couple of
// dozen events: a narrower spread gave a handful, which other players of the same seed
// could take to none). The review keeps nothing
// between days and clubs that may change a value, so this only changes with a
// deliberate change of behaviour.
constexpr uint64_t MOODS_FINGERPRINT = 14542157965572223518ull;
// The same for five offseason days of the world from the same seed.
constexpr uint64_t OFFSEASON_FINGERPRINT = 3504828892254598954ull;

uint64_t fnv1a(const uint8_t* data, size_t size, uint64_t hash = 14695981039346656037ull)
{
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

class GmMonthTest : public organization_fixture::OrganizationTest
{
  protected:
    // The minor leagues keep 12-man active rosters, so the month stays quick under the
    // sanitizers; the major league keeps its 25 and its 40-man roster.
    gm_world::WORLD_SHAPE shape = []
    {
        gm_world::WORLD_SHAPE s;
        s.affiliate_roster = 12;
        s.free_agents = 90;
        return s;
    }();
    TEAM* human = nullptr;

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        install_team_news_hooks(&news);
    }
    void TearDown() override
    {
        reset_random_generator();
        OrganizationTest::TearDown();
    }

    // A new open game with the world built from the seed; the human takes one club and
    // keeps the roster moves, the lineups and staff, minor league signings and the
    // transactions, leaving the trades and his affiliates to the computer.
    void build_world(uint32_t seed)
    {
        reset_databases();
        reset_random_generator();
        seed_random_generator(seed);
        database = new DATABASE("league.lg");
        db = database;
        gm_world::build(database, shape);
        human = database->get_team(1 + HUMAN_ORGANIZATION * (1 + shape.affiliates));
        ASSERT_EQ(human->parent_team_id, 0);
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        for (int32_t aspect : {4, 5, 6})
            manager->computer_control[aspect] = 1;
        human->human_team = 1;
        human->human_id = manager->id;
    }

    // What the human keeps to himself, as bytes: his club's four roster groups, lineups,
    // depth charts and pitching staff.
    std::vector<uint8_t> human_groups() const
    {
        std::vector<uint8_t> bytes;
        auto put = [&bytes](const void* data, size_t size)
        {
            const auto* p = static_cast<const uint8_t*>(data);
            bytes.insert(bytes.end(), p, p + size);
        };
        put(human->roster, sizeof human->roster);
        put(human->active_roster, sizeof human->active_roster);
        put(human->forty_man_roster, sizeof human->forty_man_roster);
        put(human->disabled_list, sizeof human->disabled_list);
        put(human->lineups, sizeof human->lineups);
        put(human->depth_charts, sizeof human->depth_charts);
        put(&human->pitching_staff, sizeof human->pitching_staff);
        return bytes;
    }

    // The stored records of every team and player, one after the other.
    std::vector<uint8_t> stored_bytes() const
    {
        std::vector<uint8_t> bytes;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t))
            {
                const std::vector<uint8_t> record = bytes_of(team);
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.items[i]))
            {
                const std::vector<uint8_t> record = bytes_of(player);
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
        return bytes;
    }

    // The stored records, in order every club's transaction lines of the run, and the
    // contract offers made.
    uint64_t fingerprint() const
    {
        const std::vector<uint8_t> bytes = stored_bytes();
        uint64_t hash = fnv1a(bytes.data(), bytes.size());
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* team = database->get_team(t))
            {
                const std::string lines = team->day_all_transactions_text.c_str();
                hash = fnv1a(reinterpret_cast<const uint8_t*>(lines.data()), lines.size(), hash);
            }
        for (int32_t i = 0; i < database->contract_offers.count; ++i)
            if (auto* offer = static_cast<CONTRACT_OFFER*>(database->contract_offers.items[i]))
            {
                const std::vector<uint8_t> record = bytes_of(offer);
                hash = fnv1a(record.data(), record.size(), hash);
            }
        return hash;
    }

    // The month's own checks beyond the organisation invariants: every player on a
    // roster or a free agent, active rosters within their target, rotations naming
    // valid slots of active pitchers.
    void expect_month_invariants(const std::string& where) const
    {
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(database->players.items[i]);
            if (player == nullptr || player->retired || player->is_deleted())
                continue;
            EXPECT_TRUE(player->team_id > 0 || player->free_agent)
                << where << ": id " << player->id << " nowhere";
            EXPECT_FALSE(player->team_id > 0 && player->free_agent) << where << ": id " << player->id;
        }
        for (int32_t t = 1; t <= database->teams.count; ++t)
        {
            const TEAM* team = database->get_team(t);
            const LEAGUE* league = database->get_league(team->league_id);
            ASSERT_NE(league, nullptr);
            int32_t target = league->rules_active_roster_limit;
            if (team->parent_team_id == 0 && league->league_state == 1)
                target *= 2; // spring training
            if (team->parent_team_id != 0 && league->league_state != 2)
                target = team->count_roster(); // an affiliate out of season keeps everyone active
            // The human trims his own active roster.
            if (team != human)
            {
                EXPECT_LE(team->count_active_roster(), target) << where << ": team " << t;
                if (team->parent_team_id == 0)
                {
                    EXPECT_GE(team->count_active_roster(), std::min(target, 20)) << where << ": team " << t;
                }
            }

            // No two players a club holds wear one number, whatever moved them there.
            std::map<int32_t, int32_t> wearer;
            for (int32_t id : team->roster)
                if (const PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
                {
                    const auto [at, fresh] = wearer.emplace(player->uniform_number, id);
                    EXPECT_TRUE(fresh) << where << ": team " << t << " number " << int(player->uniform_number)
                                       << " worn by " << at->second << " and " << id;
                }

            const TEAM_PITCHING_STAFF& staff = team->pitching_staff;
            EXPECT_LE(staff.rotation_size, 6) << where << ": team " << t;
            if (staff.rotation_size > 0)
            {
                EXPECT_GE(staff.next_starter, 1) << where << ": team " << t;
                EXPECT_LE(staff.next_starter, staff.rotation_size) << where << ": team " << t;
            }
            for (int32_t k = 0; k < staff.rotation_size; ++k)
                if (const int32_t id = staff.rotation[k]; id != 0)
                {
                    EXPECT_TRUE(team->is_on_active_roster(id))
                        << where << ": team " << t << " starter " << id;
                    const PLAYER* starter = database->get_player(id);
                    ASSERT_NE(starter, nullptr);
                    EXPECT_EQ(starter->position, POSITION_PITCHER) << where << ": team " << t;
                }
        }
    }

    // Runs the month; with checks, after every day.
    void run_month(bool check)
    {
        const std::vector<uint8_t> kept = human_groups();
        bool opening_day = false;
        bool first_of_month = false;
        for (int32_t day = 1; day <= DAYS; ++day)
        {
            gm_world::run_day(database);
            opening_day = opening_day || database->world->has_event_today(gm_world::OPENING_DAY, 1, false);
            first_of_month = first_of_month || database->world->date.get_day() == 1;
            if (!check)
                continue;
            const std::string where = "day " + std::to_string(day);
            expect_invariants(true, where);
            expect_month_invariants(where);
            EXPECT_TRUE(human_groups() == kept) << where << ": the human's own groups changed";
            if (HasFailure())
                return;
        }
        EXPECT_TRUE(opening_day);
        EXPECT_TRUE(first_of_month);
    }
};

// The checked month, then the same month again from the same seed, unchecked (the
// month is the slow part; one test runs it twice, not three times).
TEST_F(GmMonthTest, AMonthKeepsEveryOrganisationWholeAndRepeatsFromItsSeed)
{
    build_world(20100320);
    ASSERT_EQ(database->teams.count, shape.organizations * (1 + shape.affiliates));
    expect_invariants(true, "new world");
    run_month(true);
    ASSERT_FALSE(HasFailure());
    const std::vector<uint8_t> first = stored_bytes();
    const uint64_t moves = fingerprint();
    EXPECT_EQ(moves, MONTH_FINGERPRINT) << "the computer manager decided differently";

    build_world(20100320);
    run_month(false);
    const std::vector<uint8_t> second = stored_bytes();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the same seed saved different bytes";
}

// The daily managers' run as it was before its sweep spared any pass: every club's pass
// and mood review in slot order, then the claims and surplus releases in random order.
void run_daily_managers_without_sweep(WORLD* world)
{
    const bool light = world->date.get_day() != 1;
    world->keep_todays_events(true);
    std::vector<TEAM*> work;
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(db->teams.items[i]);
        if (team == nullptr)
            continue;
        if (team->deleted == 0 && team->allstar_team == 0)
        {
            team_gm_hooks().run_computer_manager(team, true, light);
            team->update_player_roles_morale();
            work.push_back(team);
        }
        team->day_transactions_text.clear();
        team->day_all_transactions_text.clear();
        team->day_league_all_transactions_text.clear();
        team->day_league_transactions_text.clear();
    }
    while (!work.empty())
    {
        const int32_t index = get_random_number(static_cast<int32_t>(work.size())) - 1;
        TEAM* team = work[static_cast<size_t>(index)];
        const bool claimed = team->claim_players_off_waivers();
        const bool released = team->manage_roster_changes();
        if (claimed || released)
            team_gm_hooks().run_computer_manager(team, true, false);
        work.erase(work.begin() + index);
    }
    world->keep_todays_events(false);
}

// The daily managers' run spares the affiliates their parents' passes have just run
// quietly: twelve days over Opening Day and the first of the month, under the morale
// system, end every day in the same stored bytes, lines and next draw as the same days
// run the way they were run before.
TEST_F(GmMonthTest, TheDailyRunSparesQuietAffiliatesAndEndsEachDayAsBefore)
{
    std::vector<uint64_t> days[2];
    for (int32_t spare = 1; spare >= 0; --spare)
    {
        build_world(20100320);
        database->world->morale_system = 1;
        const int64_t spared_before = MANAGER_SWEEP::spared_passes();
        for (int32_t day = 1; day <= 12; ++day)
        {
            WORLD* world = database->world;
            world->date.add_days(1);
            for (int32_t i = 0; i < world->leagues.count; ++i)
                if (LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]);
                    league->league_state == 1 && !world->date.is_before(league->start_date))
                    league->league_state = 2;
            for (int32_t i = 0; i < database->players.count; ++i)
                if (auto* player = static_cast<PLAYER*>(database->players.items[i]);
                    player != nullptr && !player->retired && !player->deleted)
                    player->do_daily_update();
            for (int32_t t = 1; t <= database->teams.count; ++t)
                if (TEAM* team = database->get_team(t); gm_world::is_run(team) && team->parent_team_id == 0)
                    team->release_expired_designations();
            if (spare != 0)
                world->run_daily_computer_managers();
            else
                run_daily_managers_without_sweep(world);
            gm_world::sign_free_agents(database);
            days[spare].push_back(fingerprint() ^ static_cast<uint64_t>(get_random_number(1 << 30)));
        }
        const int64_t spared = MANAGER_SWEEP::spared_passes() - spared_before;
        if (spare != 0)
            EXPECT_GT(spared, 12 * shape.organizations);
        else
            EXPECT_EQ(spared, 0);
    }
    EXPECT_EQ(days[1], days[0]);
}

// Five offseason days, when the clubs also bid for free agents: the same moves as ever.
TEST_F(GmMonthTest, AnOffseasonWeekMakesTheSameMoves)
{
    build_world(20100320);
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        static_cast<LEAGUE*>(database->world->leagues.items[i])->league_state = 4;
    database->world->date.set_date_and_time(16, 11, shape.year, 12, 0, 0);
    for (int32_t day = 1; day <= 5; ++day)
        gm_world::run_day(database);
    expect_invariants(true, "offseason");
    EXPECT_EQ(fingerprint(), OFFSEASON_FINGERPRINT) << "the computer manager decided differently";
}
// Three weeks of the daily roster review for every club of the world: the same moods
// as ever.
TEST_F(GmMonthTest, ThreeWeeksOfMoodsGiveTheSameMorale)
{
    build_world(20100320);
    database->world->morale_system = 1;
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        static_cast<LEAGUE*>(database->world->leagues.items[i])->league_state = 2;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr && team->parent_team_id == 0)
        {
            team->record.g = 60;
            team->record.pct = 0.30 + 0.02 * (t % 15);
        }
    for (int32_t i = 0; i < database->players.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]))
        {
            p->morale = static_cast<int16_t>(-900 + 74 * (p->id % 17));
            p->morale_player_role = static_cast<int16_t>(-150 + 23 * (p->id % 13));
            p->expectation = static_cast<uint8_t>(2 + p->id % 8);
            p->hot = p->id % 11 == 0;
            p->cold = p->id % 11 == 1;
            if (p->id % 9 == 0)
                p->age = static_cast<int16_t>(36 + p->id % 8);
            if (p->id % 5 == 0)
                p->mlb_service_years = 8;
        }
    for (int32_t day = 0; day < 21; ++day)
    {
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t))
                team->update_player_roles_morale();
        database->world->date.add_days(1);
    }
    uint64_t hash = fnv1a(nullptr, 0);
    int32_t events = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]))
        {
            const int32_t fields[] = {p->id,
                                      p->morale,
                                      p->morale_player_performance,
                                      p->morale_team_performance,
                                      p->morale_team_transactions,
                                      p->morale_player_role,
                                      p->expectation,
                                      p->trade_status,
                                      p->retiring,
                                      p->events.count};
            hash = fnv1a(reinterpret_cast<const uint8_t*>(fields), sizeof fields, hash);
            for (int32_t k = 0; k < p->events.count; ++k)
                if (const auto* event = static_cast<const PLAYER_EVENT*>(p->events.items[k]))
                {
                    const int32_t e[] = {event->kind, event->value};
                    hash = fnv1a(reinterpret_cast<const uint8_t*>(e), sizeof e, hash);
                    ++events;
                }
        }
    EXPECT_GT(events, 0);
    EXPECT_EQ(hash, MOODS_FINGERPRINT) << "the daily review judged the moods differently";
}
// Each club's 40-man roster question over the players of every other organisation,
// asked of its judged-once trial as the Rule 5 draft asks it: the answers of the full
// question for each, yes and no both.
TEST_F(GmMonthTest, ARosterTrialAnswersEveryOutsiderAsTheFullRosterQuestion)
{
    build_world(20100320);
    int32_t yes = 0;
    int32_t no = 0;
    for (int32_t t = 1; t <= database->teams.count; ++t)
    {
        TEAM* team = database->get_team(t);
        if (team == nullptr || team->parent_team_id != 0 || t % 3 != 1)
            continue;
        SCOPED_TRACE(t);
        std::vector<PLAYER*> outsiders;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]);
                p != nullptr && p->organization_id != 0 && p->organization_id != team->team_id &&
                i % 7 == t % 7)
                outsiders.push_back(p);
        team->build_organization_player_list();
        std::vector<bool> answers;
        for (PLAYER* p : outsiders)
            answers.push_back(team->would_make_roster(p, false, true, false));
        TEAM_ROSTER_TRIAL trial(team, false, true, false);
        for (size_t k = 0; k < outsiders.size(); ++k)
        {
            EXPECT_EQ(trial.admits(outsiders[k]), answers[k]) << "player " << outsiders[k]->id;
            ++(answers[k] ? yes : no);
        }
    }
    EXPECT_GT(yes, 20);
    EXPECT_GT(no, 20);
}
} // namespace
