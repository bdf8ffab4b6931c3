#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data_io/history/era_files.h"
#include "model/database/database.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/log_file.h"

namespace era_files_test
{
constexpr int32_t LEAGUE_ID = 100;

// An era_stats.txt line: year, the eight counts, then the decimal columns given by number.
std::string stats_line(int year, const std::vector<long>& counts, const std::map<int, double>& columns = {})
{
    std::string line = std::to_string(year);
    for (int n = 1; n <= 40; ++n)
    {
        line += ",";
        if (n <= 8 && static_cast<size_t>(n - 1) < counts.size())
            line += std::to_string(counts[static_cast<size_t>(n - 1)]);
        else if (columns.count(n) != 0)
        {
            char text[32];
            std::snprintf(text, sizeof text, "%.6f", columns.at(n));
            line += text;
        }
        else
            line += "0";
    }
    return line + "\n";
}

// The decimal columns of an ordinary era line.
const std::map<int, double> ERA_RATES = {{11, 60},    {15, 0.08},  {16, 0.70},  {18, 0.980}, {21, 0.10},
                                         {22, 1.0},   {29, 20.0},  {32, 0.45},  {37, 0.01},  {38, 0.001},
                                         {39, 0.003}, {40, 0.01}};
const std::vector<long> ERA_COUNTS = {5000, 1300, 260, 25, 100, 450, 40, 800};

class EraFiles : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        db = new DATABASE("era.lg");
        db->world = new WORLD();
        league = add_league(LEAGUE_ID, 0);
        league->historical_year = 1980;
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // A fresh game and folders, for tables of whole seasons.
    void restart()
    {
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
    }
    LEAGUE* add_league(int32_t id, int32_t parent)
    {
        auto* added = new LEAGUE();
        added->league_id = id;
        added->parent_league_id = parent;
        auto* sub = new SUB_LEAGUE();
        sub->divisions.add(new DIVISION());
        added->sub_leagues.add(sub);
        db->world->leagues.add(added);
        return added;
    }
    TEAM* add_team(LEAGUE* owner, const char* historical_id)
    {
        auto* team = new TEAM(historical_id);
        team->league_id = owner->league_id;
        team->historical_id = historical_id;
        db->add_team(team, false);
        owner->get_sub_league(0)->get_division(0)->add_team_id(team->team_id);
        auto* park = new PARK();
        park->name = "Old Park";
        team->park_id = db->add_park(park);
        return team;
    }
    void write(const char* name, const std::string& text) const
    {
        kwel_test::write_file(paths.custom + "/database/" + name, text);
    }
    // A season the league just played, with one club's pitching.
    void play_ordinary_season()
    {
        BATTING_STATS& b = league->position_batting_totals[0];
        b.ab = 5500, b.h = 1400, b.d = 280, b.t = 30, b.hr = 150, b.bb = 500, b.hp = 50, b.k = 1000;
        b.sb = 100, b.cs = 40, b.gdp = 120, b.sh = 50, b.sf = 40;
        PITCHING_STATS& p = league->league_pitching_totals;
        p.ip = 1450, p.wp = 50, p.bk = 5, p.gb = 1800, p.fb = 1500, p.k = 1000;
        TEAM* team = add_team(league, "AAA");
        team->pitching_stats[0].gs = 162;
        team->pitching_stats[0].ip = 1000;
        league->league_totals_ab = 5000;
    }
    std::vector<double*> modifiers(LEAGUE* l) const
    {
        return {&l->league_totals_mod_h,           &l->league_totals_mod_d,
                &l->league_totals_mod_t,           &l->league_totals_mod_hr,
                &l->league_totals_mod_bb,          &l->league_totals_mod_hp,
                &l->league_totals_mod_k,           &l->league_totals_mod_babip,
                &l->league_totals_mod_errors,      &l->league_totals_mod_sp_endurance,
                &l->league_totals_mod_rp_endurance, &l->league_totals_mod_groundballs,
                &l->league_totals_mod_wild_pitches, &l->league_totals_mod_passed_balls,
                &l->league_totals_mod_balks,       &l->league_totals_mod_sac_bunts,
                &l->league_totals_mod_sac_flies,   &l->league_totals_mod_sb_attempts,
                &l->league_totals_mod_sb_success,  &l->league_totals_mod_double_plays};
    }
};

TEST_F(EraFiles, CreationModifiersOfTheYearOrTheNext)
{
    write(ERA_MODIFIERS_FILE, "1950,0.9,0.91,0.8,1.1,0.7,0.95,0.96,1.05,1.2,0.85\n"
                              "\n"
                              "1951,0.92,0.93,0.82,1.08,0.72,0.97,0.98,1.04,1.18,0.86\n"
                              "1951,9,9,9,9,9,9,9,9,9,9\n");
    struct CASE
    {
        int16_t year;
        bool next;
        std::vector<double> want;
    } cases[] = {
        {1950, false, {0.9, 0.91, 0.8, 1.1, 0.7, 0.95, 0.96, 1.05, 1.2, 0.85}},
        {1950, true, {0.92, 0.93, 0.82, 1.08, 0.72, 0.97, 0.98, 1.04, 1.18, 0.86}},
        {1951, false, {0.92, 0.93, 0.82, 1.08, 0.72, 0.97, 0.98, 1.04, 1.18, 0.86}},
        // A year without a line takes the nearest year's: 1951 for 1952, 1950 for 1949.
        {1951, true, {0.92, 0.93, 0.82, 1.08, 0.72, 0.97, 0.98, 1.04, 1.18, 0.86}},
        {1949, false, {0.9, 0.91, 0.8, 1.1, 0.7, 0.95, 0.96, 1.05, 1.2, 0.85}},
    };
    for (const CASE& c : cases)
    {
        LEAGUE fresh;
        fresh.historical_year = c.year;
        fresh.import_historical_creation_modifiers(c.next);
        const double got[] = {fresh.player_creation_modifier_contact,  fresh.player_creation_modifier_gap,
                              fresh.player_creation_modifier_power,    fresh.player_creation_modifier_eye,
                              fresh.player_creation_modifier_strikeouts, fresh.player_creation_modifier_stuff,
                              fresh.player_creation_modifier_movement, fresh.player_creation_modifier_control,
                              fresh.player_creation_modifier_speed,    fresh.player_creation_modifier_fielding};
        for (size_t i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(got[i], c.want[i]) << c.year << (c.next ? " next" : "") << " modifier " << i;
    }
}

TEST_F(EraFiles, MissingFilesChangeNothing)
{
    play_ordinary_season();
    league->import_historical_creation_modifiers(false);
    league->import_historical_totals();
    league->adjust_total_modifiers();
    league->import_historical_financials(true);
    EXPECT_EQ(league->player_creation_modifier_contact, 1.0);
    EXPECT_EQ(league->league_totals_h, 0);
    for (double* modifier : modifiers(league))
        EXPECT_EQ(*modifier, 1.0);
    EXPECT_EQ(league->rules_minimum_salary, 390000u);
}

TEST_F(EraFiles, ReferenceTotalsOfTheYear)
{
    write(ERA_STATS_FILE, stats_line(1979, {1, 1, 1, 1, 1, 1, 1, 1}) +
                              stats_line(1980, {0, 0, 0, 0, 0, 0, 0, 0}) + // no season: ignored
                              stats_line(1980, {5000, 1300, 260, 25, 100, 450, 40, 800}));
    league->import_historical_totals();
    EXPECT_EQ(league->league_totals_ab, 5000);
    EXPECT_EQ(league->league_totals_h, 1300);
    EXPECT_EQ(league->league_totals_d, 260);
    EXPECT_EQ(league->league_totals_t, 25);
    EXPECT_EQ(league->league_totals_hr, 100);
    EXPECT_EQ(league->league_totals_bb, 450);
    EXPECT_EQ(league->league_totals_hp, 40);
    EXPECT_EQ(league->league_totals_k, 800);
    EXPECT_EQ(league->league_totals_pa, 5490);
    EXPECT_DOUBLE_EQ(league->league_totals_babip, 1200.0 / 4100.0);

    // A year without a line takes the nearest year's, with a log line.
    reset_log_file();
    trace_mode = true;
    league->historical_year = 1990;
    league->league_totals_ab = 7;
    league->import_historical_totals();
    EXPECT_EQ(league->league_totals_ab, 5000);
    EXPECT_NE(kwel_test::read_file(paths.custom + "/vorn.log")
                  .find("era_stats.txt has no line of 1990: the line of 1980 serves"),
              std::string::npos);
    trace_mode = false;
}

TEST_F(EraFiles, AdjustmentFromTheYearOrTheNearestLine)
{
    // Without a 1980 line the nearest year's serves (2001, not 1901).
    write(ERA_STATS_FILE, stats_line(1901, {9000, 9000, 9, 9, 9, 9, 9, 9}, ERA_RATES) +
                              stats_line(2001, ERA_COUNTS, ERA_RATES) + "\n");
    play_ordinary_season();
    league->import_historical_totals(); // no 1980 line: 2001's
    EXPECT_EQ(league->league_totals_h, 1300);
    league->league_totals_ab = 5000;
    league->adjust_total_modifiers();

    const double outs = 4350.0;
    EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, (100.0 / 5000) / (150.0 / 5500));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, (800.0 / 5000) / (1000.0 / 5500));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_bb, (450.0 / 5000) / (500.0 / 5500));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_hp, (40.0 / 5000) / (50.0 / 5500));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, (1200.0 / 4100) / (1250.0 / 4350));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_d, (260.0 / 1300) / (280.0 / 1400));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_t, (25.0 / 1300) / (30.0 / 1400));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_sp_endurance, 20.0 / (3000.0 / 162));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_wild_pitches, 0.01 / (50 / outs));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_balks, 0.001 / (5 / outs));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_groundballs, 0.45 / (1800.0 / 3300));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_sac_flies, 0.01 / (40 / (outs - 1000)));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_sac_bunts, (60.0 / 5000) / (50.0 / 5500));
    const double on_first = 1400 - 280 - 30 - 150 + 500 + 50;
    EXPECT_DOUBLE_EQ(league->league_totals_mod_sb_attempts, 0.08 / (140 / on_first));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_double_plays, 0.1 / (120 / on_first));
    EXPECT_DOUBLE_EQ(league->league_totals_mod_sb_success, 0.7 / (100.0 / 140));
    // No passed balls and no fielding in the league: both stay.
    EXPECT_EQ(league->league_totals_mod_passed_balls, 1.0);
    EXPECT_EQ(league->league_totals_mod_errors, 1.0);
    EXPECT_EQ(league->league_totals_mod_babip, 1.0);
    EXPECT_EQ(league->league_totals_mod_rp_endurance, 1.0);

    // A second season moves them again from where they stand.
    const double hr = league->league_totals_mod_hr;
    league->adjust_total_modifiers();
    EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, hr * hr);
}

TEST_F(EraFiles, ErrorsAndPassedBallsFromLastSeasonsFielding)
{
    write(ERA_STATS_FILE, stats_line(1980, ERA_COUNTS, ERA_RATES));
    play_ordinary_season();
    auto* player = new PLAYER();
    db->add_player(player);
    auto* line = new BASIC_FIELDING_STATS();
    line->year = 1979;
    line->league_id = LEAGUE_ID;
    line->team_id = 1;
    line->position = 2;
    line->tc = 1000, line->e = 40, line->pb = 10;
    player->yearly_fielding_records.add(line);
    auto* other_year = new BASIC_FIELDING_STATS(*line);
    other_year->year = 1980;
    other_year->e = 500;
    player->yearly_fielding_records.add(other_year);

    league->adjust_total_modifiers();
    EXPECT_DOUBLE_EQ(league->league_totals_mod_errors, 0.02 / 0.04);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_passed_balls, 0.003 / (10 / 4350.0));
}

TEST_F(EraFiles, CapsOfTheModifiers)
{
    struct CASE
    {
        const char* name;
        std::function<void(LEAGUE*)> before;
        double LEAGUE::*modifier;
        double want;
    } cases[] = {
        {"starter endurance", [](LEAGUE* l) { l->league_totals_mod_sp_endurance = 2.9; },
         &LEAGUE::league_totals_mod_sp_endurance, 3.0},
        {"starter endurance over the cap, no starts",
         [](LEAGUE* l)
         {
             l->league_totals_mod_sp_endurance = 4.0;
             db->get_team(1)->pitching_stats[0].gs = 0;
         },
         &LEAGUE::league_totals_mod_sp_endurance, 3.0},
        {"steal attempts", [](LEAGUE* l) { l->league_totals_mod_sb_attempts = 24.0; },
         &LEAGUE::league_totals_mod_sb_attempts, 20.0},
        {"steal attempts without steals",
         [](LEAGUE* l)
         {
             l->league_totals_mod_sb_attempts = 25.0;
             l->position_batting_totals[0].sb = l->position_batting_totals[0].cs = 0;
         },
         &LEAGUE::league_totals_mod_sb_attempts, 20.0},
        {"sacrifice bunts", [](LEAGUE* l) { l->league_totals_mod_sac_bunts = 19.0; },
         &LEAGUE::league_totals_mod_sac_bunts, 20.0},
        {"no sacrifice bunts",
         [](LEAGUE* l)
         {
             l->league_totals_mod_sac_bunts = 7.0;
             l->position_batting_totals[0].sh = 0;
         },
         &LEAGUE::league_totals_mod_sac_bunts, 1.0},
        {"double plays", [](LEAGUE* l) { l->league_totals_mod_double_plays = 9.5; },
         &LEAGUE::league_totals_mod_double_plays, 10.0},
        {"double plays without any",
         [](LEAGUE* l)
         {
             l->league_totals_mod_double_plays = 12.0;
             l->position_batting_totals[0].gdp = 0;
         },
         &LEAGUE::league_totals_mod_double_plays, 10.0},
    };
    for (const CASE& c : cases)
    {
        restart();
        write(ERA_STATS_FILE, stats_line(1980, ERA_COUNTS, ERA_RATES));
        play_ordinary_season();
        c.before(league);
        league->adjust_total_modifiers();
        EXPECT_DOUBLE_EQ(league->*c.modifier, c.want) << c.name;
    }
}

TEST_F(EraFiles, NoAtBatsChangesNothingNotEvenTheCaps)
{
    write(ERA_STATS_FILE, stats_line(1980, ERA_COUNTS, ERA_RATES));
    play_ordinary_season();
    league->position_batting_totals[0].ab = 0;
    league->league_totals_mod_sb_attempts = 25.0;
    league->league_totals_mod_sp_endurance = 4.0;
    league->adjust_total_modifiers();
    EXPECT_EQ(league->league_totals_mod_sb_attempts, 25.0);
    EXPECT_EQ(league->league_totals_mod_sp_endurance, 4.0);
    EXPECT_EQ(league->league_totals_mod_hr, 1.0);
}

TEST_F(EraFiles, DegenerateSeasonsLeaveFiniteModifiers)
{
    struct CASE
    {
        const char* name;
        std::string era;
        std::function<void(LEAGUE*, PLAYER*)> season;
    } cases[] = {
        {"no fielding errors", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE*, PLAYER* p) { static_cast<BASIC_FIELDING_STATS*>(p->yearly_fielding_records.items[0])->e = 0; }},
        {"every out a strikeout", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE* l, PLAYER*) { l->league_pitching_totals.k = 4350; }},
        {"more strikeouts than outs", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE* l, PLAYER*) { l->league_pitching_totals.k = 5000; }},
        {"nobody on first", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE* l, PLAYER*)
         {
             BATTING_STATS& b = l->position_batting_totals[0];
             b.h = b.d + b.t + b.hr;
             b.bb = b.hp = 0;
         }},
        {"at-bats all strikeouts and home runs", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE* l, PLAYER*)
         {
             BATTING_STATS& b = l->position_batting_totals[0];
             b.k = b.ab - b.hr;
         }},
        {"no hits", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE* l, PLAYER*)
         {
             BATTING_STATS& b = l->position_batting_totals[0];
             b.h = b.d = b.t = b.hr = 0;
         }},
        {"era at-bats all strikeouts and home runs", stats_line(1980, {5000, 100, 0, 0, 100, 450, 40, 4900}, ERA_RATES),
         [](LEAGUE*, PLAYER*) {}},
        {"era without hits", stats_line(1980, {5000, 0, 0, 0, 0, 450, 40, 800}, ERA_RATES),
         [](LEAGUE*, PLAYER*) {}},
        {"era strikeouts above at-bats", stats_line(1980, {5000, 1300, 260, 25, 100, 450, 40, 6000}, ERA_RATES),
         [](LEAGUE*, PLAYER*) {}},
        {"era rates all 0", stats_line(1980, ERA_COUNTS), [](LEAGUE*, PLAYER*) {}},
        {"era fielding perfect", stats_line(1980, ERA_COUNTS, {{18, 1.0}}), [](LEAGUE*, PLAYER*) {}},
        {"no reference at-bats", stats_line(1980, ERA_COUNTS, ERA_RATES),
         [](LEAGUE* l, PLAYER*) { l->league_totals_ab = 0; }},
        {"era line without at-bats", stats_line(1980, {0, 1300, 260, 25, 100, 450, 40, 800}, ERA_RATES),
         [](LEAGUE*, PLAYER*) {}},
    };
    for (const CASE& c : cases)
    {
        restart();
        write(ERA_STATS_FILE, c.era);
        play_ordinary_season();
        auto* player = new PLAYER();
        db->add_player(player);
        auto* line = new BASIC_FIELDING_STATS();
        line->year = 1979;
        line->league_id = LEAGUE_ID;
        line->team_id = 1;
        line->tc = 1000, line->e = 40, line->pb = 10;
        player->yearly_fielding_records.add(line);
        c.season(league, player);
        for (int round = 0; round < 3; ++round)
            league->adjust_total_modifiers();
        int index = 0;
        for (double* modifier : modifiers(league))
        {
            EXPECT_TRUE(std::isfinite(*modifier)) << c.name << " modifier " << index;
            EXPECT_GT(*modifier, 0.0) << c.name << " modifier " << index;
            ++index;
        }
    }
}

TEST_F(EraFiles, ParentHandsItsTotalsBlockToNonAmateurChildren)
{
    write(ERA_STATS_FILE, stats_line(1980, ERA_COUNTS, ERA_RATES));
    play_ordinary_season();
    league->league_totals_babip = 0.3;
    league->league_totals_mod_rp_endurance = 1.4;
    LEAGUE* child = add_league(101, LEAGUE_ID);
    LEAGUE* amateur = add_league(102, LEAGUE_ID);
    amateur->feeder_league_id = LEAGUE_ID;
    LEAGUE* other = add_league(103, 0);
    league->adjust_total_modifiers();

    EXPECT_EQ(child->league_totals_ab, 5000);
    EXPECT_EQ(child->league_totals_babip, 0.3);
    EXPECT_EQ(child->league_totals_mod_rp_endurance, 1.4);
    EXPECT_EQ(child->league_totals_mod_hr, league->league_totals_mod_hr);
    EXPECT_NE(child->league_totals_mod_hr, 1.0);
    EXPECT_EQ(child->league_totals_mod_double_plays, league->league_totals_mod_double_plays);
    for (LEAGUE* untouched : {amateur, other})
    {
        EXPECT_EQ(untouched->league_totals_ab, 0);
        EXPECT_EQ(untouched->league_totals_mod_hr, 1.0);
    }
}

TEST_F(EraFiles, MoneyRulesOfTheYearAndTiersOfTheYearBefore)
{
    const std::string y1979 = "1979,x,5000000,50000,21000,1,2,3,4,5,6,7,8,9000000,20000,4.50\n";
    const std::string y1980 =
        "1980,x,\"$6,000,000\",\"$60,000\",\"$30,000\",11,12,13,14,15,16,17,18,\"$10,000,000\",25000,\"$5.25\"\n";
    const std::string y1981 = "1981,x,7,7,7,7,7,7,7,7,7,7,7,7,7,7\n";
    struct CASE
    {
        const char* name;
        std::string file;
        uint16_t games;
        bool attendance;
        std::vector<uint32_t> tiers; // rules_player_salary7 .. 0
        uint32_t media;
        uint32_t crowd;
    } cases[] = {
        {"1979 before", y1979 + y1980 + y1981, 162, true, {1, 2, 3, 4, 5, 6, 7, 8}, 12000000, 27500},
        {"1980 first", y1980 + y1979 + y1981, 162, true, {11, 12, 13, 14, 15, 16, 17, 18}, 12000000, 27500},
        {"154 games", y1979 + y1980, 154, false, {1, 2, 3, 4, 5, 6, 7, 8}, 12303797, 30000},
        {"no games set", y1979 + y1980, 0, false, {1, 2, 3, 4, 5, 6, 7, 8}, 12000000, 30000},
    };
    for (const CASE& c : cases)
    {
        write(FINANCIALS_FILE, c.file);
        LEAGUE fresh;
        fresh.historical_year = 1980;
        fresh.rules_schedule_games_per_team = c.games;
        fresh.import_historical_financials(c.attendance);
        EXPECT_EQ(fresh.rules_cash_maximum, 6000000u) << c.name;
        EXPECT_EQ(fresh.rules_average_coach_salary, 60000u) << c.name;
        EXPECT_EQ(fresh.rules_average_scouting_budget, 600000u) << c.name;
        EXPECT_EQ(fresh.rules_minimum_salary, 30000u) << c.name;
        const uint32_t tiers[] = {fresh.rules_player_salary7, fresh.rules_player_salary6, fresh.rules_player_salary5,
                                  fresh.rules_player_salary4, fresh.rules_player_salary3, fresh.rules_player_salary2,
                                  fresh.rules_player_salary1, fresh.rules_player_salary0};
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(tiers[i], c.tiers[i]) << c.name << " tier " << i;
        EXPECT_EQ(fresh.rules_average_media_contract, c.media) << c.name;
        EXPECT_EQ(fresh.rules_average_attendance, c.crowd) << c.name;
        EXPECT_DOUBLE_EQ(fresh.rules_average_ticket_price, 5.25) << c.name;
    }

    // A decimal point in a money value is dropped; a year without a line takes the
    // nearest year's.
    write(FINANCIALS_FILE, "1990,x,12.5,0,0\n");
    LEAGUE fresh;
    fresh.historical_year = 1990;
    fresh.import_historical_financials(true);
    EXPECT_EQ(fresh.rules_cash_maximum, 125u);
    fresh.historical_year = 1991;
    fresh.rules_cash_maximum = 3;
    fresh.import_historical_financials(true);
    EXPECT_EQ(fresh.rules_cash_maximum, 125u);
}

TEST_F(EraFiles, BallparksOfTheLeaguesFranchises)
{
    TEAM* home = add_team(league, "BOS");
    LEAGUE* elsewhere = add_league(101, 0);
    TEAM* stranger = add_team(elsewhere, "NYA");
    std::string file;
    auto park_line = [](int year, const char* id, const char* name, const char* type, const char* surface, int fence)
    {
        std::string line = std::to_string(year) + ",x," + id + ",x,x," + name + ",x,1.05,1.1,0.9,1.2,x,x,x,33871," +
                           type + "," + surface;
        for (int i = 0; i < 7; ++i)
            line += "," + std::to_string(fence + i);
        for (int i = 0; i < 7; ++i)
            line += "," + std::to_string(10 + i);
        return line + "\n";
    };
    write(ERA_BALLPARKS_FILE, park_line(1980, "BOS", "Fenway Park", "o", "g", 310) +
                                  park_line(1980, "NYA", "Yankee Stadium", "d", "t", 318) +
                                  park_line(1981, "BOS", "Later Park", "d", "t", 300) +
                                  park_line(1980, "BOS", "Fenway Park II", "r", "t", 315));
    league->import_ballparks(1980);
    const PARK* park = db->get_park(home->park_id);
    EXPECT_STREQ(park->name.c_str(), "Fenway Park II");
    EXPECT_EQ(park->type, 2);
    EXPECT_TRUE(park->turf);
    EXPECT_DOUBLE_EQ(park->avg, 1.05);
    EXPECT_DOUBLE_EQ(park->avg_l, 1.05);
    EXPECT_DOUBLE_EQ(park->avg_r, 1.05);
    EXPECT_DOUBLE_EQ(park->d, 1.1);
    EXPECT_DOUBLE_EQ(park->t, 0.9);
    EXPECT_DOUBLE_EQ(park->hr_l, 1.2);
    EXPECT_EQ(park->capacity, 33871);
    EXPECT_EQ(park->distances[0], 315);
    EXPECT_EQ(park->distances[6], 321);
    EXPECT_EQ(park->wall_heights[6], 16);
    EXPECT_STREQ(db->get_park(stranger->park_id)->name.c_str(), "Old Park");

    // Unknown type and surface letters leave both as they are.
    write(ERA_BALLPARKS_FILE, park_line(1982, "BOS", "Other", "x", "y", 300));
    league->import_ballparks(1982);
    EXPECT_EQ(park->type, 2);
    EXPECT_TRUE(park->turf);
    EXPECT_STREQ(park->name.c_str(), "Other");
}

// Damaged or hostile lines: a number beyond what a season holds (the first one once
// overflowed the sum of plate appearances), a negative one, or one that is not a number
// makes the whole line count as absent, with a log line; the next good line of the year
// is taken as if the bad one were not there.
TEST_F(EraFiles, LinesBeyondASeasonAreSkippedWithALogLine)
{
    trace_mode = true;
    reset_log_file();
    struct CASE
    {
        const char* name;
        std::string bad_stats;
    } stats_cases[] = {
        {"at-bats at the 32-bit limit", "1980,2147483647,1,0,0,0,1,0,0\n"},
        {"walks at the 32-bit limit", "1980,5000,1300,260,25,100,2147483647,2147483647,800\n"},
        {"beyond 64 bits", "1980,99999999999999999999999,1,0,0,0,1,0,0\n"},
        {"negative hits", stats_line(1980, {5000, -1300, 260, 25, 100, 450, 40, 800}, ERA_RATES)},
        {"just beyond a season", stats_line(1980, {10000001, 1300, 260, 25, 100, 450, 40, 800}, ERA_RATES)},
    };
    for (const CASE& c : stats_cases)
    {
        restart();
        trace_mode = true;
        // The issue's own line first, as a year of its own.
        write(ERA_STATS_FILE, "2005,2147483647,1,0,0,0,1,0,0\n" + c.bad_stats + stats_line(1980, ERA_COUNTS, ERA_RATES));
        // 2005's only line is refused: the nearest good year, 1980, serves.
        league->historical_year = 2005;
        league->league_totals_ab = 7;
        league->import_historical_totals();
        EXPECT_EQ(league->league_totals_ab, 5000) << c.name;
        league->historical_year = 1980;
        league->import_historical_totals();
        EXPECT_EQ(league->league_totals_ab, 5000) << c.name;
        EXPECT_EQ(league->league_totals_pa, 5490) << c.name;

        // The adjustment takes the good 1980 line, exactly as without the bad ones.
        play_ordinary_season();
        league->adjust_total_modifiers();
        EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, (100.0 / 5000) / (150.0 / 5500)) << c.name;
        const std::string log = kwel_test::read_file(paths.custom + "/vorn.log");
        EXPECT_NE(log.find("LEAGUE::import_historical_totals\tError: skipped the line of year 1980"),
                  std::string::npos)
            << c.name << "\n" << log;
    }

    // Creation modifiers, ballparks and money go through the same bounds.
    restart();
    trace_mode = true;
    write(ERA_MODIFIERS_FILE, "1980,nan,1,1,1,1,1,1,1,1,1\n"
                              "1980,1,1,1,1,1,1,1,1,1,1e308\n"
                              "1980,1,1,1,-0.5,1,1,1,1,1,1\n"
                              "1980,0.9,0.91,0.8,1.1,0.7,0.95,0.96,1.05,1.2,0.85\n");
    league->import_historical_creation_modifiers(false);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 0.9);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_fielding, 0.85);

    TEAM* home = add_team(league, "BOS");
    PARK* park = db->get_park(home->park_id);
    std::string fences;
    for (int i = 0; i < 14; ++i)
        fences += i == 3 ? ",70000" : ",300";
    write(ERA_BALLPARKS_FILE, "1980,x,BOS,x,x,Far Park,x,1,1,1,1,x,x,x,30000,o,g" + fences + "\n" +
                                  "1980,x,BOS,x,x,Huge Park,x,1,1,1,1,x,x,x,-5,o,g,300,300,300,300,300,300,300,"
                                  "10,10,10,10,10,10,10\n"
                                  "1980,x,BOS,x,x,Odd Park,x,1,inf,1,1,x,x,x,30000,o,g,300,300,300,300,300,300,300,"
                                  "10,10,10,10,10,10,10\n");
    league->import_ballparks(1980);
    EXPECT_STREQ(park->name.c_str(), "Old Park");
    EXPECT_EQ(park->capacity, 0);
    EXPECT_EQ(park->distances[3], 0);

    write(FINANCIALS_FILE, "1980,x,-6000000,60000,30000,1,2,3,4,5,6,7,8,10000000,25000,5.25\n"
                           "1980,x,6000000,60000,30000,1,2,3,4,5,6,7,8,10000000,-25000,5.25\n"
                           "1980,x,6000000,60000,30000,1,2,3,4,5,6,7,8,10000000,25000,nan\n");
    LEAGUE fresh;
    fresh.historical_year = 1980;
    fresh.rules_cash_maximum = 3;
    fresh.import_historical_financials(true);
    EXPECT_EQ(fresh.rules_cash_maximum, 3u);
    write(FINANCIALS_FILE, "1979,x,1,1,1,-1,2,3,4,5,6,7,8,1,1,1\n"
                           "1980,x,6000000,60000,30000,11,12,13,14,15,16,17,18,10000000,25000,5.25\n");
    fresh.import_historical_financials(true);
    EXPECT_EQ(fresh.rules_cash_maximum, 6000000u);
    EXPECT_EQ(fresh.rules_player_salary7, 11u) << "a bad line of the year before counts as absent";

    const std::string log = kwel_test::read_file(paths.custom + "/vorn.log");
    for (const char* tag : {"LEAGUE::import_historical_creation_modifiers", "LEAGUE::import_ballparks",
                            "LEAGUE::import_historical_financials"})
        EXPECT_NE(log.find(std::string(tag) + "\tError: skipped the line of year 19"), std::string::npos) << tag;
    trace_mode = false;
    reset_log_file();
}
} // namespace era_files_test
