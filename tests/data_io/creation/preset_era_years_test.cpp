// A top league of the presets plays the real years after its start year: its first season
// stands on the start year's line as the new world sets it up, and every later season
// moves its totals modifiers from what it played towards the coming year's real line; its
// new players are made by the creation modifiers of the year the world was made for. Read
// from the shipped era files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/creation/creation_steps.h"
#include "data_io/creation/preset_league.h"
#include "data_io/history/era_file_hooks.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/era_step.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/preset_world_fixture.h"

namespace preset_era_years_test
{
using preset_world_fixture::PRESET_WORLD;
constexpr int32_t MAJORS = 1;
constexpr int32_t START_YEAR = 2008;

// The numbers of the shipped file's line of the year (empty when it has none).
std::vector<double> shipped_line(const char* file_name, int32_t year)
{
    std::ifstream file(kwel_test::source_folder() + "/data/database/" + file_name);
    std::string text;
    while (std::getline(file, text))
    {
        std::vector<double> cells;
        std::stringstream line(text);
        std::string cell;
        while (std::getline(line, cell, ','))
            cells.push_back(std::atof(cell.c_str()));
        if (!cells.empty() && static_cast<int32_t>(cells[0]) == year)
            return cells;
    }
    return {};
}

class PresetEraYears : public ::testing::Test
{
  protected:
    RECORDING_HOOKS hooks;
    PRESET_WORLD world{START_YEAR};
    DATABASE* saved = db;
    LEAGUE* majors = nullptr;
    LEAGUE* minor = nullptr;

    void SetUp() override
    {
        db = &world.database;
        const std::filesystem::path era = std::filesystem::path(world.paths.custom) / "database";
        std::filesystem::create_directories(era);
        for (const char* name : {"era_stats.txt", "era_modifiers.txt"})
            std::filesystem::copy_file(std::filesystem::path(kwel_test::source_folder()) / "data/database" / name,
                                       era / name);
        install_era_file_readers(true);
        majors = build_preset_league(db, MAJORS);
        for (const PRESET_LEAGUE* preset : get_preset_leagues())
            if (minor == nullptr && preset->affiliated && preset->parent_league_id == MAJORS)
                minor = build_preset_league(db, preset->league_id);
        ASSERT_NE(majors, nullptr);
        ASSERT_NE(minor, nullptr);
    }
    void TearDown() override
    {
        install_era_file_readers(false);
        db = saved;
    }

    // The season the league just played: its reference line with the walks and the
    // strikeouts of a world whose talent has drifted.
    void play_season(double walks, double strikeouts)
    {
        BATTING_STATS& played = majors->position_batting_totals[0];
        played.ab = majors->league_totals_ab;
        played.h = majors->league_totals_h;
        played.d = majors->league_totals_d;
        played.t = majors->league_totals_t;
        played.hr = majors->league_totals_hr;
        played.hp = majors->league_totals_hp;
        played.bb = static_cast<int32_t>(majors->league_totals_bb * walks);
        played.k = static_cast<int32_t>(majors->league_totals_k * strikeouts);
    }
};

TEST_F(PresetEraYears, TheFirstSeasonPlaysTheStartYearsLineUntouched)
{
    EXPECT_TRUE(majors->rules_adjust_totals_modifiers);
    EXPECT_FALSE(majors->rules_import_creation_modifiers);
    EXPECT_FALSE(minor->rules_adjust_totals_modifiers);
    set_up_league_era(*db->world, *majors);
    set_up_league_era(*db->world, *minor);

    const std::vector<double> line = shipped_line("era_stats.txt", START_YEAR);
    const std::vector<double> modifiers = shipped_line("era_modifiers.txt", START_YEAR);
    ASSERT_GT(line.size(), 8u);
    ASSERT_EQ(modifiers.size(), 11u);
    EXPECT_EQ(majors->league_totals_ab, static_cast<int32_t>(line[1]));
    EXPECT_EQ(majors->league_totals_k, static_cast<int32_t>(line[8]));
    // Nothing played yet: no modifier moves before the first season.
    EXPECT_EQ(majors->league_totals_mod_k, 1.0);
    EXPECT_EQ(majors->league_totals_mod_bb, 1.0);
    EXPECT_EQ(majors->league_totals_mod_hr, 1.0);
    EXPECT_DOUBLE_EQ(majors->player_creation_modifier_eye, modifiers[4]);
    EXPECT_DOUBLE_EQ(majors->player_creation_modifier_control, modifiers[8]);
}

TEST_F(PresetEraYears, EachLaterSeasonTakesTheComingYearsLineFromWhatTheLeaguePlayed)
{
    set_up_league_era(*db->world, *majors);
    set_up_league_era(*db->world, *minor);
    // The world walked 12% more and struck out 7% less than its line: the turn to 2009
    // aims at 2009's rates from there.
    play_season(1.12, 0.93);
    const BATTING_STATS played = majors->position_batting_totals[0];
    ++majors->historical_year;
    run_league_era_step(*db->world, *majors);

    const std::vector<double> next = shipped_line("era_stats.txt", START_YEAR + 1);
    // The new players are still made as the world was.
    const std::vector<double> modifiers = shipped_line("era_modifiers.txt", START_YEAR);
    ASSERT_GT(next.size(), 8u);
    ASSERT_EQ(modifiers.size(), 11u);
    const double ab = next[1];
    EXPECT_NEAR(majors->league_totals_mod_bb, (next[6] / ab) / (static_cast<double>(played.bb) / played.ab), 1e-9);
    EXPECT_NEAR(majors->league_totals_mod_k, (next[8] / ab) / (static_cast<double>(played.k) / played.ab), 1e-9);
    EXPECT_NEAR(majors->league_totals_mod_hr, (next[5] / ab) / (static_cast<double>(played.hr) / played.ab), 1e-9);
    // Fewer walks and more strikeouts than were played, as 2009's line and the drift ask.
    EXPECT_LT(majors->league_totals_mod_bb, 1.0);
    EXPECT_GT(majors->league_totals_mod_k, 1.0);
    for (int32_t i = 0; i < 10; ++i)
    {
        const double* got[] = {&majors->player_creation_modifier_contact,  &majors->player_creation_modifier_gap,
                               &majors->player_creation_modifier_power,    &majors->player_creation_modifier_eye,
                               &majors->player_creation_modifier_strikeouts, &majors->player_creation_modifier_stuff,
                               &majors->player_creation_modifier_movement, &majors->player_creation_modifier_control,
                               &majors->player_creation_modifier_speed,    &majors->player_creation_modifier_fielding};
        EXPECT_DOUBLE_EQ(*got[i], modifiers[static_cast<size_t>(i) + 1]) << "creation modifier " << i;
    }
    // The minor league plays by its parent's line.
    EXPECT_DOUBLE_EQ(minor->league_totals_mod_k, majors->league_totals_mod_k);
    EXPECT_DOUBLE_EQ(minor->league_totals_mod_bb, majors->league_totals_mod_bb);
}

TEST_F(PresetEraYears, ALeagueWhoseUserClearedTheSwitchKeepsItsStartYearsLine)
{
    majors->rules_adjust_totals_modifiers = false;
    majors->rules_import_creation_modifiers = false;
    set_up_league_era(*db->world, *majors);
    const double eye = majors->player_creation_modifier_eye;
    play_season(1.12, 0.93);
    ++majors->historical_year;
    run_league_era_step(*db->world, *majors);
    EXPECT_EQ(majors->league_totals_mod_bb, 1.0);
    EXPECT_EQ(majors->league_totals_mod_k, 1.0);
    EXPECT_EQ(majors->player_creation_modifier_eye, eye);
}
} // namespace preset_era_years_test
