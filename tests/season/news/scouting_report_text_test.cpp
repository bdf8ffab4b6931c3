// The written scouting report: which paragraph each section takes, for a starter, a
// reliever, a position player, a prospect and the VSA's report, and the projected line
// the texts may quote.
#include <cmath>
#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "report_news_fixture.h"

namespace scouting_report_text_test
{
using news_fixture::ATLANTIC;

class ScoutingReportText : public report_news_fixture::ReportNewsTest
{
  protected:
    void SetUp() override
    {
        ReportNewsTest::SetUp();
        hank->team_id = 1;
        alpha->head_scout = scout->id;
        atlantic->avg_rating_contact = 100;
        atlantic->avg_rating_gap = 100;
        atlantic->avg_rating_power = 100;
        atlantic->avg_rating_eye = 100;
        atlantic->avg_rating_strikeouts = 100;
        atlantic->avg_rating_stuff = 100;
        atlantic->avg_rating_movement = 100;
        atlantic->avg_rating_control = 100;
        atlantic->league_totals_ab = 166335;
        atlantic->league_totals_h = 43991;
        atlantic->league_totals_d = 8863;
        atlantic->league_totals_t = 888;
        atlantic->league_totals_hr = 5017;
        atlantic->league_totals_bb = 15207;
        atlantic->league_totals_hp = 1802;
        atlantic->league_totals_k = 30644;
        atlantic->league_totals_pa = 166335 + 15207 + 1802;
        atlantic->league_totals_babip = 0.3;
    }

    SCOUTING_REPORT* make_report(PLAYER* p, int32_t ability, int32_t potential, int32_t role,
                                 int32_t scout_id = 2)
    {
        SCOUTING_REPORT* report = add_report(p, ability, potential, scout_id);
        report->role = role;
        for (int32_t set = 0; set < RATING_SET_COUNT; ++set)
        {
            report->batting[set].contact = 130;
            report->batting[set].power = 105;
            report->batting[set].eye = 80;
            report->batting[set].gap = 100;
            report->batting[set].strikeouts = 100;
            report->pitching[set].stuff = 160;
            report->pitching[set].movement = 80;
            report->pitching[set].control = 100;
        }
        report->batting[RATING_SET_TALENT].contact = 131;
        return report;
    }
};

// Each case's report text, the sections in order (the test file's texts name their
// category), with the totals the projection left.
TEST_F(ScoutingReportText, FamiliesAndSections)
{
    struct CASE
    {
        const char* name;
        uint8_t position;
        uint8_t endurance;
        int16_t age;
        uint8_t service;
        int32_t ability, potential, role, scout_id;
        const char* expected;
    };
    const CASE cases[] = {
        // 56 is 3 stars: step 6; established starter.
        {"starter", 1, 120, 30, 5, 56, 60, 11, 2, "SUMMARY:\n#585 "},
        // Established relievers: step 1 reads 600.
        {"reliever", 1, 10, 30, 5, 20, 20, 12, 2, "SUMMARY:\n#600 "},
        // A closer's grade x 1.2: 60 becomes 72, 4.5 stars, step 9 (a prospect reliever: 648).
        {"prospect closer", 1, 10, 22, 0, 40, 60, 13, 2, "SUMMARY:\n#648 "},
        // Established starter at a half star and at one star: the swapped rows 581 and 580.
        {"starter, one half star", 1, 120, 30, 5, 20, 20, 11, 2, "SUMMARY:\n#581 "},
        {"starter, one star", 1, 120, 30, 5, 24, 24, 11, 2, "SUMMARY:\n#580 "},
        {"starter, one and a half stars", 1, 120, 30, 5, 30, 30, 11, 2, "SUMMARY:\n#582 "},
        {"position player", 7, 0, 30, 5, 56, 56, 7, 2, "SUMMARY:\n#565 "},
        // A prospect's talent contact 1.31 times the average: 455.
        {"prospect position player", 7, 0, 21, 0, 40, 65, 7, 2, "SUMMARY:\n#635 "},
        {"designated hitter: no defense", 10, 0, 30, 5, 56, 56, 10, 2, "SUMMARY:\n#565 "},
        // The VSA's report with scouting on has no summary.
        {"VSA report", 7, 0, 30, 5, 56, 56, 7, -1, "CONTACT:\n#445 "},
    };
    for (const CASE& c : cases)
    {
        player->position = c.position;
        player->pitching_ratings_misc.endurance = c.endurance;
        player->age = c.age;
        player->mlb_service_years = c.service;
        for (int32_t i = 0; i < alpha->scouting_reports.count; ++i)
            static_cast<SCOUTING_REPORT*>(alpha->scouting_reports.items[i])->deleted = 1;
        SCOUTING_REPORT* report = make_report(player, c.ability, c.potential, c.role, c.scout_id);
        // Established stuff at 0.8 of the average reads 501 (and 0.6 would read 502).
        if (std::string(c.name) == "reliever")
            report->pitching[RATING_SET_OVERALL].stuff = 80;
        const std::string text = report->write_report_text().c_str();
        dump += "== " + std::string(c.name) + "\n" + text + "-- batting " +
                std::to_string(player->batting_stats.h) + "/" + std::to_string(player->batting_stats.hr) +
                "/" + std::to_string(player->batting_stats.bb) + " pitching era " +
                std::to_string(player->pitching_stats.era) + "\n";
        EXPECT_EQ(text.rfind(c.expected, 0), 0u) << c.name << ":\n" << text;
        const bool defense = text.find("DEFENSE:") != std::string::npos;
        const bool speed = text.find("SPEED:") != std::string::npos;
        EXPECT_EQ(defense, c.position != 1 && c.position != 10) << c.name;
        const std::string name = c.name;
        const char* section = name == "reliever"                   ? "STUFF:\n#501 "
                              : name == "starter"                  ? "STUFF:\n#506 "
                              : name == "prospect position player" ? "CONTACT:\n#455 "
                                                                   : "";
        EXPECT_NE(text.find(section), std::string::npos) << text;
        EXPECT_EQ(speed, c.position != 1) << c.name;
    }
    expect_golden("scouting_report_text");
}

// The levels of a rating against the league's average of 100 at their edges ("above"
// is strictly greater): the swapped established stuff rows and contact's own steps.
TEST_F(ScoutingReportText, RatingLevelsAtTheirEdges)
{
    struct CASE
    {
        const char* name;
        uint8_t position;
        int32_t rating;
        const char* section;
    };
    const CASE cases[] = {
        {"stuff 0.8 of the average", 1, 80, "STUFF:\n#501 "},
        {"stuff 0.6 of the average", 1, 60, "STUFF:\n#502 "},
        {"stuff 0.5 of the average: the lowest", 1, 50, "STUFF:\n#500 "},
        {"stuff 1.0 is not above 1.0", 1, 100, "STUFF:\n#503 "},
        {"contact 1.05 is not above 1.05", 7, 105, "CONTACT:\n#443 "},
        {"contact 1.06", 7, 106, "CONTACT:\n#444 "},
        {"contact 1.51", 7, 151, "CONTACT:\n#446 "},
    };
    player->age = 30;
    player->mlb_service_years = 5;
    for (const CASE& c : cases)
    {
        player->position = c.position;
        player->pitching_ratings_misc.endurance = 120;
        for (int32_t i = 0; i < alpha->scouting_reports.count; ++i)
            static_cast<SCOUTING_REPORT*>(alpha->scouting_reports.items[i])->deleted = 1;
        SCOUTING_REPORT* report = make_report(player, 50, 50, c.position == 1 ? 11 : 7);
        report->pitching[RATING_SET_OVERALL].stuff = static_cast<uint8_t>(c.rating);
        report->batting[RATING_SET_OVERALL].contact = static_cast<uint8_t>(c.rating);
        const std::string text = report->write_report_text().c_str();
        EXPECT_NE(text.find(c.section), std::string::npos) << c.name << ":\n" << text;
    }
}

// A league with no totals and no averages still projects finite, sane numbers.
TEST_F(ScoutingReportText, ZeroLeagueTotalsGiveFiniteProjections)
{
    LEAGUE* empty = atlantic;
    empty->league_totals_ab = empty->league_totals_h = empty->league_totals_d = empty->league_totals_t = 0;
    empty->league_totals_hr = empty->league_totals_bb = empty->league_totals_hp = empty->league_totals_k = 0;
    empty->league_totals_pa = 0;
    empty->league_totals_babip = 0;
    empty->avg_rating_contact = empty->avg_rating_power = empty->avg_rating_eye = 0;
    empty->avg_rating_stuff = empty->avg_rating_movement = empty->avg_rating_control = 0;
    empty->avg_rating_gap = empty->avg_rating_strikeouts = 0;
    empty->league_totals_mod_h = empty->league_totals_mod_d = empty->league_totals_mod_t = 0;
    empty->league_totals_mod_hr = 0;
    player->shown_batting_overall.contact = 100;
    player->shown_batting_overall.gap = 100;
    player->shown_pitching_overall.stuff = 100;
    player->project_scouted_line(ATLANTIC, false);
    for (double v : {player->batting_stats.avg, player->batting_stats.obp, player->batting_stats.slg,
                     player->pitching_stats.era, player->pitching_stats.whip, player->pitching_stats.avg})
        EXPECT_TRUE(std::isfinite(v)) << v;
    // Modifiers of 0 count as none: the line keeps its hits and doubles.
    EXPECT_GT(player->batting_stats.h, player->batting_stats.hr);
    EXPECT_GT(player->batting_stats.d, 0);
    EXPECT_LE(player->batting_stats.hr, 60);
    EXPECT_GT(player->pitching_stats.ip, 0);
    // A player who does not exist has no report text.
    SCOUTING_REPORT orphan;
    orphan.player_id = 9999;
    EXPECT_STREQ(orphan.write_report_text().c_str(), "");
}

// The scout's rounding: home runs to fives at most 60, doubles 0.9 x to fives, and
// the walks, strikeouts and hits to tens.
TEST_F(ScoutingReportText, ProjectionRoundsLikeAScout)
{
    player->shown_batting_overall.contact = 160;
    player->shown_batting_overall.power = 250;
    player->shown_batting_overall.eye = 140;
    player->shown_batting_overall.gap = 150;
    player->shown_batting_overall.strikeouts = 80;
    player->running_ratings.speed = 150;
    player->running_ratings.stealing = 130;
    player->project_scouted_line(ATLANTIC, false);
    const BATTING_STATS& b = player->batting_stats;
    EXPECT_EQ(b.hr % 5, 0);
    EXPECT_LE(b.hr, 60);
    EXPECT_EQ(b.d % 5, 0);
    EXPECT_EQ(b.bb % 10, 0);
    EXPECT_EQ(b.k % 10, 0);
    EXPECT_EQ(b.h % 10, 0);
    EXPECT_EQ(b.rbi % 10, 0);
    EXPECT_EQ(b.ab, 550);
    EXPECT_NEAR(b.ops, b.obp + b.slg, 1e-9);
    // Speed 150 tries round((150 - 100) / 1.7 + 12) = 41 steals, shown as 40.
    EXPECT_EQ(b.sb, 40);
    const PITCHING_STATS& p = player->pitching_stats;
    EXPECT_EQ(p.ha % 10, 0);
    EXPECT_EQ(p.hra % 5, 0);
    EXPECT_NEAR(p.era * 10, std::round(p.era * 10), 1e-9);
}
} // namespace scouting_report_text_test
