// Every preset built into one blank world, in the order the new-game screens build them,
// written out as text and compared with the checked-in dump. After a deliberate change,
// run with KWEL_UPDATE_GOLDEN=1 to rewrite the file, and review the diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/skin_palette.h"
#include "data_io/creation/preset_league.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/preset_world_fixture.h"

namespace preset_golden_test
{
// The whole major-league structure first, then the other presets, parents before their
// farm leagues.
constexpr int32_t BUILD_ORDER[] = {1,  10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50,
                                   51, 52, 53, 60, 2,  12, 4,  7,  5,  6,  61, 63, 64, 62};

class DUMP
{
  public:
    void line(const char* format, ...)
    {
        char buffer[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof(buffer), format, args);
        va_end(args);
        text += buffer;
        text += '\n';
    }
    std::string text;
};

std::string date_text(const CALENDAR_DATE& date)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d", date.get_year(), date.get_month(), date.get_day());
    return buffer;
}

std::string city_text(DATABASE& database, int32_t city_id, int32_t nation_id)
{
    const CITY* city = database.find_city(city_id, nation_id);
    return city != nullptr ? city->name.c_str() : "-";
}

// A skin palette colour by its name, any other value (the defaults 1, 2, 0) as a number.
std::string colour_text(int32_t value)
{
    for (uint32_t i = 0; i < TEAM_PALETTE_COUNT; ++i)
        if (static_cast<uint32_t>(value) == skin_palette::palette_colour(i))
            return get_team_palette_colour_name(i);
    return std::to_string(value);
}

void dump_team(DUMP& dump, DATABASE& database, int32_t team_id)
{
    const TEAM* team = database.get_team(team_id);
    if (team == nullptr)
    {
        dump.line("      team %d missing", team_id);
        return;
    }
    std::string affiliates;
    for (int32_t id : team->affiliates)
        if (id != 0)
            affiliates += " " + std::to_string(id);
    const TEAM* parent = database.get_team(team->parent_team_id);
    dump.line("      team %d \"%s\" \"%s\" \"%s\" league %d sub %d nation %d city %d (%s) parent %d (%s) colours %s %s %s",
              team->team_id, team->name.c_str(), team->abbr.c_str(), team->nickname.c_str(), team->league_id,
              team->sub_league_id, team->nation_id, team->city_id,
              city_text(database, team->city_id, team->nation_id).c_str(), team->parent_team_id,
              parent != nullptr ? parent->abbr.c_str() : "-", colour_text(team->background_color).c_str(),
              colour_text(team->third_color).c_str(), colour_text(team->text_color).c_str());
    dump.line("        affiliates:%s", affiliates.empty() ? " none" : affiliates.c_str());
}

void dump_league(DUMP& dump, DATABASE& database, const LEAGUE* league)
{
    dump.line("league %d \"%s\" \"%s\" level %d nation %d parent %d stats_detail %d", league->league_id,
              league->name.c_str(), league->abbr.c_str(), league->league_level, league->nation_id,
              league->parent_league_id, league->stats_detail);
    dump.line("  dates: start %s preferred %s draft %s rule5 %s roster_expand %s trade_deadline %s allstar %s",
              date_text(league->start_date).c_str(), date_text(league->preferred_start_date).c_str(),
              date_text(league->draft_date).c_str(), date_text(league->rule_5_draft_date).c_str(),
              date_text(league->roster_expand_date).c_str(), date_text(league->trade_deadline_date).c_str(),
              date_text(league->allstar_date).c_str());
    dump.line("  schedule: games %d series %d inter %d balanced %d auto_adjust %d start_day %d force %d",
              league->rules_schedule_games_per_team, league->rules_schedule_typical_series,
              league->rules_schedule_inter_league, league->rules_schedule_balanced,
              league->rules_schedule_auto_adjust_dates, league->rules_schedule_preferred_start_day,
              league->rules_schedule_force_start_day);
    std::string codes = league->get_schedule_file_code(-1).c_str();
    if (league->sub_leagues.count > 1)
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
            codes += std::string(" [") + std::to_string(i) + "] " + league->get_schedule_file_code(i).c_str();
    dump.line("  schedule codes: %s", codes.c_str());
    dump.line("  playoffs: mode %d max_round %d wild_cards %d best_of %d %d split %d", league->playoffs.play_off_mode,
              league->playoffs.max_round, league->playoffs.num_wild_cards, league->playoffs.best_of[0],
              league->playoffs.best_of[1], league->playoffs.split_season);
    dump.line("  rosters: fantasy %d spring %d active %d secondary %d expanded %d waiver %d dfa %d",
              league->start_fantasy_draft, league->rules_spring_training, league->rules_active_roster_limit,
              league->rules_secondary_roster_limit, league->rules_expanded_roster_limit,
              league->rules_waiver_period_length, league->rules_dfa_period_length);
    dump.line("  contracts: service %d fa %d arbitration %d minor_fa %d compensation %d rule5 %d options %d "
              "trading %d trades_other %d pick_trading %d fa_from %d fa_leave %d",
              league->rules_min_service_days, league->rules_fa_minimum_years,
              league->rules_salary_arbitration_minimum_years, league->rules_minor_league_fa_minimum_years,
              league->rules_fa_compensation, league->rules_rule_5, league->rules_minor_league_options,
              league->rules_trading, league->rules_trades_other_leagues, league->rules_draft_pick_trading,
              league->rules_free_agents_from_other_leagues, league->rules_free_agents_leave_other_leagues);
    dump.line("  draft: amateur %d rounds %d pool %d record %d", league->rules_amateur_draft,
              league->rules_amateur_draft_rounds, league->rules_draft_pool_rounds, league->draft.rounds);
    dump.line("  foreigners: limit %d pitchers %d hitters %d percentage %d", league->rules_foreigner_limit,
              league->rules_foreigner_pitcher_limit, league->rules_foreigner_hitter_limit,
              league->foreigner_percentage);
    dump.line("  money: financials %d attendance %u minimum %u salaries %u %u %u %u %u %u %u %u cap %u",
              league->rules_financials, league->rules_average_attendance, league->rules_minimum_salary,
              league->rules_player_salary0, league->rules_player_salary1, league->rules_player_salary2,
              league->rules_player_salary3, league->rules_player_salary4, league->rules_player_salary5,
              league->rules_player_salary6, league->rules_player_salary7, league->rules_salary_cap);
    dump.line("  budget: coach %u scouting %u ticket %.2f media %u fixed %d owner %d sharing %d cash %u",
              league->rules_average_coach_salary, league->rules_average_scouting_budget,
              league->rules_average_ticket_price, league->rules_average_media_contract,
              league->rules_media_contract_fixed, league->rules_owner_decides_budget, league->rules_revenue_sharing,
              league->rules_cash_maximum);
    dump.line("  strategy: %d %d %d %d %d %d %d %d %d extra %d %d rotation %d", league->strategy_relievers,
              league->strategy_closers, league->strategy_pitcher_endurance, league->strategy_pinch_hit_pitchers,
              league->strategy_pinch_hit_position_players, league->strategy_stealing,
              league->strategy_hit_and_run, league->strategy_bunting, league->strategy_defensive_substitutions,
              league->strategy_reserved[0], league->strategy_reserved[1], league->strategy_rotation_size);
    dump.line("  equivalencies: avg %.4f hr %.4f eb %.4f bb %.4f k %.4f hp %.4f", league->ml_equivalencies_avg,
              league->ml_equivalencies_hr, league->ml_equivalencies_eb, league->ml_equivalencies_bb,
              league->ml_equivalencies_k, league->ml_equivalencies_hp);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        dump.line("  sub-league %d \"%s\" \"%s\" dh %d", sub->sub_league_id, sub->name.c_str(), sub->abbr.c_str(),
                  sub->designated_hitter);
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const DIVISION* division = sub->get_division(d);
            dump.line("    division %d \"%s\"", division->division_id, division->name.c_str());
            for (int32_t t = 0; t < division->teams.count; ++t)
                dump_team(dump, database, division->get_team_id(t));
        }
    }
}

std::string dump_world(DATABASE& database)
{
    DUMP dump;
    dump.line("teams %d leagues %d", database.teams.count, database.world->leagues.count);
    for (int32_t i = 0; i < database.world->leagues.count; ++i)
        dump_league(dump, database, static_cast<const LEAGUE*>(database.world->leagues.items[i]));
    return dump.text;
}

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(PresetGolden, EveryPresetBuiltIntoOneWorldMatchesTheCheckedInDump)
{
    RECORDING_HOOKS hooks;
    skin_palette::install();
    preset_world_fixture::PRESET_WORLD world(2008);
    for (int32_t id : BUILD_ORDER)
        ASSERT_NE(build_preset_league(&world.database, id), nullptr) << id;
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    const std::string actual = dump_world(world.database);
    reset_gui_skin();

    const std::string path = kwel_test::source_folder() + "/tests/data_io/creation/golden/presets.txt";
    const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1")
    {
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << "missing golden file " << path;
    std::stringstream expected;
    expected << file.rdbuf();

    const std::vector<std::string> want = split_lines(expected.str());
    const std::vector<std::string> have = split_lines(actual);
    size_t shown = 0;
    for (size_t i = 0; i < std::max(want.size(), have.size()) && shown < 10; ++i)
    {
        const std::string w = i < want.size() ? want[i] : "<end of file>";
        const std::string h = i < have.size() ? have[i] : "<end of dump>";
        if (w != h)
        {
            ADD_FAILURE() << "presets.txt line " << (i + 1) << "\n  expected: " << w << "\n  actual:   " << h;
            ++shown;
        }
    }
    if (shown > 0)
    {
        // Beside the test's working folder (the build folder), so it outlives the run.
        const std::string out = "presets.actual.txt";
        std::ofstream(out, std::ios::binary) << actual;
        ADD_FAILURE() << "the whole dump is in " << out << " (diff it against " << path
                      << "; KWEL_UPDATE_GOLDEN=1 rewrites the golden file)";
    }
}
} // namespace preset_golden_test
