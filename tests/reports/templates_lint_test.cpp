#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "reports/games/box_score_page.h"
#include "reports/games/game_log_page.h"
#include "reports/league/team_power_rankings_page.h"
#include "reports/standings/standings_page.h"
#include "tests/reports/games/scripted_box_score_game.h"
#include "text/template_cache.h"

namespace templates_lint_test
{
// Every report template a page maker of the box score, the game log and the standings
// asks for, with the placeholders it sets.
const std::map<std::string, std::vector<std::string>>& maker_templates()
{
    static const std::map<std::string, std::vector<std::string>> table = {
        {"boxscores_page.tpl",
         {"HEAD_BITS", "VERSION", "LEAGUE_ID", "LEAGUE_ABBR", "Subtitle", "GAME_ID", "Title", "LEAGUE_TITLE_BAR",
          "Scoreboard", "RECAP", "Linescores_Batting_Visiting_Team", "Linescores_Batting_Home_Team",
          "Summary_Batting_Visiting_Team", "Summary_Batting_Home_Team", "Linescores_Pitching_Visiting_Team",
          "Linescores_Pitching_Home_Team", "Summary_Pitching_Visiting_Team", "Summary_Pitching_Home_Team",
          "Game_Notes"}},
        {"page_header_wide.tpl", {"LEAGUE_ID", "LEAGUE_ABBR"}},
        {"page_footer.tpl", {}},
        {"page_bottom_line.tpl", {"VERSION"}},
        {"scoreboard.tpl",
         {"DATE", "LOGO_URL_VISITOR_TEAM", "LOGO_URL_HOME_TEAM", "LOGO_VISITOR_TEAM", "LOGO_HOME_TEAM",
          "NUMBER_OF_COLUMNS", "TEAMIDVISITOR", "TEAMIDHOME",
          "COLUMNS_TITLES", "NAME_VISITOR_TEAM", "COLUMNS_VISITOR_TEAM", "VISITOR_R", "VISITOR_H", "VISITOR_E",
          "NAME_HOME_TEAM", "COLUMNS_HOME_TEAM", "HOME_R", "HOME_H", "HOME_E"}},
        {"scoreboard_team_logo.tpl", {"LOGO_URL"}},
        {"scoreboard_column_team_name_home.tpl", {"TEAM_NAME"}},
        {"scoreboard_column_team_name_home_leading.tpl", {"TEAM_NAME"}},
        {"scoreboard_column_team_name_visitor.tpl", {"TEAM_NAME"}},
        {"scoreboard_column_team_name_visitor_leading.tpl", {"TEAM_NAME"}},
        {"scoreboard_column_title.tpl", {"TITLE"}},
        {"scoreboard_column_value_home.tpl", {"VALUE"}},
        {"scoreboard_column_value_visitor.tpl", {"VALUE"}},
        {"boxscores_recap.tpl", {"SUBJECT", "RECAP"}},
        {"linescores_batting_header.tpl", {"Team"}},
        {"linescores_batting_line.tpl",
         {"Spacer", "Player_URL", "Player_Name", "Player_Position", "AB", "R", "H", "RBI", "BB", "K", "LOB", "AVG",
          "HR", "TRBI"}},
        {"linescores_batting_totals.tpl",
         {"Caption", "Total_AB", "Total_R", "Total_H", "Total_RBI", "Total_BB", "Total_K", "Total_LOB"}},
        {"linescores_batting_footer.tpl", {}},
        {"linescores_summary_title.tpl", {"Title"}},
        {"linescores_summary_text.tpl", {"Text"}},
        {"linescores_summary_player.tpl", {"Player_Name", "Player_URL"}},
        {"linescores_summary_caption.tpl", {"Caption"}},
        {"linescores_pitching_header.tpl", {"Team"}},
        {"linescores_pitching_line.tpl",
         {"Player_URL", "Player_Name", "Player_Result", "IP", "H", "R", "ER", "BB", "K", "HR", "PI", "PS", "ERA"}},
        {"linescores_pitching_footer.tpl", {}},
        {"game_notes_title.tpl", {"Title"}},
        {"game_notes_text.tpl", {"Text"}},
        {"game_notes_playername.tpl", {"Player_Name", "Player_URL"}},
        {"game_notes_caption.tpl", {"Caption"}},
        {"league_title_bar.tpl",
         {"LEAGUE_LOGO_TEMPLATE", "LEAGUE_FG_COLOR", "LEAGUE_BG_COLOR", "DATE", "LEAGUE_NAME", "TITLE"}},
        {"league_title_bar_logo.tpl", {"LEAGUE_LOGO", "LEAGUE_ID"}},
        {"head_bits.tpl", {}},
        {"league_standings_report.tpl",
         {"HEAD_BITS", "LEAGUE_TITLE_BAR", "TITLE", "LEAGUE_NAME", "PAGE_HEADER_WIDE", "PAGE_FOOTER",
          "PAGE_BOTTOM_LINE", "STANDINGS"}},
        {"league_team_power_rankings_page.tpl",
         {"HEAD_BITS", "LEAGUE_TITLE_BAR", "TITLE", "LEAGUE_NAME", "LINES", "PAGE_HEADER_WIDE", "PAGE_FOOTER",
          "PAGE_BOTTOM_LINE"}},
        {"league_team_power_rankings_line.tpl",
         {"CLASS", "RankLastWeek", "Team_ID", "Team_Name", "Points", "Tendency", "Record", "PCT", "AVG", "ERA",
          "PytRec", "Diff"}},
        {"league_standings_report_sub_league_header.tpl", {"SUBLEAGUE_TITLE"}},
        {"league_standings_report_sub_league_footer.tpl", {}},
        {"league_standings_report_division_header.tpl", {"DIVISION_TITLE"}},
        {"league_standings_report_division_footer.tpl", {}},
        {"league_standings_report_division_line.tpl",
         {"LINE", "TEAM_URL", "TEAM_NAME", "W", "L", "PCT", "GB", "Pyt.Rec", "Diff", "Home", "Away", "XInn", "1Run",
          "M#", "Streak", "Last10"}},
        {"game_log_page_start.tpl",
         {"HEAD_BITS", "LEAGUE_FG_COLOR", "LEAGUE_BG_COLOR", "LEAGUE_NAME", "TITLE", "DATE", "PAGE_HEADER_WIDE",
          "BOX_SCORE_LINK"}},
        {"game_log_box_score_link.tpl", {"GAME_ID"}},
        {"game_log_line_title.tpl", {"TITLE"}},
        {"game_log_line_normal.tpl", {"TITLE", "CLASS", "TEXT"}},
        {"game_log_line_footer.tpl", {"TEXT"}},
        {"game_log_page_end.tpl", {"PAGE_FOOTER", "PAGE_BOTTOM_LINE"}},
    };
    return table;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class TemplatesLintTest : public scripted_box_score_game::ScriptedGameTest
{
};

TEST_F(TemplatesLintTest, ShippedTemplatesHoldOnlyWhatTheirMakersSet)
{
    FOLDER shipped;
    ASSERT_TRUE(shipped.set_from_absolute_path((kwel_test::source_folder() + "/data").c_str()));
    set_path_variable("$MYCUSTDATA", shipped);
    for (int32_t n = 0; n < BASIC_TEMPLATE_COUNT; ++n)
        EXPECT_EQ(maker_templates().count(get_basic_template_file_name(n)), 1u) << get_basic_template_file_name(n);
    EXPECT_TRUE(std::filesystem::exists(kwel_test::source_folder() + "/data/templates/styles.css"));
    for (const auto& [name, placeholders] : maker_templates())
    {
        std::set<std::string> allowed;
        for (const std::string& placeholder : placeholders)
            allowed.insert(lower(placeholder));
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT)) << name << " is not shipped";
        EXPECT_LE(engine.get_placeholder_count(), TEMPLATE_MAX_PLACEHOLDERS) << name;
        for (int32_t i = 0; i < engine.get_placeholder_count(); ++i)
            EXPECT_EQ(allowed.count(lower(engine.get_placeholder_name(i))), 1u)
                << name << " holds " << engine.get_placeholder_name(i) << ", which its maker never sets";
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// Probe templates print every placeholder as <<file:NAME=value>>: each name of the table
// must receive a value from its maker on at least one of the pages below.
TEST_F(TemplatesLintTest, MakersSetEveryPlaceholderOfTheirTemplates)
{
    for (const auto& [name, placeholders] : maker_templates())
    {
        std::string probe;
        for (const std::string& placeholder : placeholders)
            probe += "<<" + name + ":" + placeholder + "=[%" + placeholder + "]>>";
        if (probe.empty())
            probe = "<<" + name + ">>";
        kwel_test::write_file(paths.custom + "/templates/" + name, probe);
    }
    text_settings.compress_html = false;
    clear_templates();

    league->logo_file = "league.png";
    teams[0]->logo_path = "images/away.png";
    teams[1]->logo_path = "images/home.png";
    auto* sub_league = new SUB_LEAGUE();
    sub_league->name = "Only";
    sub_league->abbr = "O";
    auto* division = new DIVISION();
    division->name = "All";
    division->add_team_id(teams[0]->team_id);
    division->add_team_id(teams[1]->team_id);
    division->add_team_id(teams[1]->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    league->playoffs.num_wild_cards = 1;
    teams[0]->record = TEAM_RECORD{10, 6, 4, 0, 0.6, 0.0, 2, 0};
    teams[1]->record = TEAM_RECORD{10, 4, 6, 0, 0.4, 0.0, -1, 0};
    ASSERT_TRUE(write_box_score_page(game.get()));
    std::string pages = read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    scheduled->runs1 = 9; // the home team's win: the other pair of team cells
    ASSERT_TRUE(write_box_score_page(game.get()));
    make_league_standings_page(1);
    make_league_team_power_rankings_page(1, 0);
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/log_1.txt",
                          "[%T]\tTop\n[%B]\tHead\n[%N]\tText\n[%B]\tNext\n[%F]\tEnd\n");
    make_game_log_file(1);
    pages += read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html") +
             read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_standings.html") +
             read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_team_power_rankings_page.html") +
             read_page(OPEN_GAME_FOLDER_HTML_GAME_LOGS, "log_1.html");
    for (const auto& [name, placeholders] : maker_templates())
    {
        EXPECT_NE(pages.find("<<" + name), std::string::npos) << name << " was never asked for";
        for (const std::string& placeholder : placeholders)
        {
            const std::string key = "<<" + name + ":" + placeholder + "=";
            bool filled = false;
            for (size_t at = pages.find(key); at != std::string::npos && !filled; at = pages.find(key, at + 1))
                filled = pages.compare(at + key.size(), 2, ">>") != 0;
            EXPECT_TRUE(filled) << name << " never gets " << placeholder;
        }
    }
}
} // namespace templates_lint_test
