#pragma once
// The fixture league with a history: two archived seasons (2009 and 2010) before the
// running 2011, each with its league totals, its champion and every team's season,
// figures set by hand so the pages are checked against numbers worked out here.
#include <gtest/gtest.h>

#include <string>

#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace history_world
{
class HistoryWorldTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        // 2009: 265 hits in 1000 at-bats (.265), 46 earned runs in 100 innings (4.14);
        // Home won it all. 2010: .250 and 3.60; Away won.
        add_league_season(2009, 1000, 265, 100, 46, teams[1]->team_id);
        add_league_season(2010, 800, 200, 90, 36, teams[0]->team_id);
        // Away: 2009 60-40 (playoffs), 2010 70-30 (champion); Home the other way round.
        add_team_season(teams[0], 2009, 60, 40, true, false, 1500);
        add_team_season(teams[0], 2010, 70, 30, true, true, 2500);
        add_team_season(teams[1], 2009, 40, 60, true, true, 1000);
        add_team_season(teams[1], 2010, 30, 70, false, false, 800);
        teams[0]->record = TEAM_RECORD{10, 6, 4, 1, 0.6, 0.0, 0, 0};
        teams[1]->record = TEAM_RECORD{10, 4, 6, 2, 0.4, 2.0, 0, 0};
    }

    LEAGUE_HISTORY* add_league_season(int32_t year, int32_t at_bats, int32_t hits, int32_t innings,
                                      int32_t earned_runs, int32_t champion)
    {
        auto* season = new LEAGUE_HISTORY();
        season->year = year;
        season->league_id = league->league_id;
        season->copy_sub_leagues_from(league->sub_leagues);
        season->batting_totals[0].ab = at_bats;
        season->batting_totals[0].h = hits;
        season->pitching_totals[0].ip = innings;
        season->pitching_totals[0].er = earned_runs;
        season->playoffs.winner = champion;
        league->history.add(season);
        return season;
    }

    static TEAM_HISTORY* add_team_season(TEAM* team, int32_t year, int16_t w, int16_t l, bool playoffs,
                                         bool champion, int32_t attendance)
    {
        auto* season = new TEAM_HISTORY();
        season->year = year;
        season->team_id = team->team_id;
        season->league_id = team->league_id;
        season->name = team->name;
        season->nickname = team->nickname;
        season->abbr = team->abbr;
        season->record.g = static_cast<int16_t>(w + l);
        season->record.w = w;
        season->record.l = l;
        season->record.pos = w > l ? 1 : 2;
        season->record.pct = static_cast<double>(w) / (w + l);
        season->made_playoffs = playoffs;
        season->won_playoffs = champion;
        season->finances.attendance = attendance;
        team->team_histories.add(season);
        return season;
    }

    std::string history_page(const std::string& name) const
    {
        return read_page(OPEN_GAME_FOLDER_HTML_HISTORY, name);
    }
    void expect_strict(const std::string& page, const std::string& name) const
    {
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << name << ": " << strict_html::join(read.errors);
    }
};
} // namespace history_world
