/*
 * Checks the report templates in data/templates against the code that fills them and against the
 * small HTML dialect both browsers read. One group of tests runs the real page makers in a
 * scripted game, driven by maker_templates, first as an upper limit on placeholder names and then
 * as a list of names that must be filled. The other group reads the shipped files as plain text
 * and passes them through lint_dialect and lint_numbered_run, which return lists of breaches
 * instead of failing by themselves. Both linters are first tried on small inline cases and then
 * run over the shipped files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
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
#include "platform/folder.h"
#include "platform/image.h"
#include "text/template_cache.h"
#include "util/folder_utilities.h"

namespace templates_lint_test
{
// Every report template a page maker of the box score, the game log and the standings
// asks for, with the placeholders it sets.
const std::map<std::string, std::vector<std::string>>& maker_templates()
{
    // The table is read in two directions. A placeholder added only to a shipped file fails the
    // first test, because the name is missing here; a name added only here fails the second,
    // because no maker fills it. A change to a template and its maker therefore needs the matching
    // change in this table.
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

// Placeholder names, tag names and attribute names go through here before they are compared, so
// "Team" and "TEAM" count as one name.
std::string lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Adds nothing to its base; it gives the tests below their own suite name while they use the game,
// league, teams, paths and hooks of the scripted game. The tests that only read files use plain
// TEST and do without this setup.
class TemplatesLintTest : public scripted_box_score_game::ScriptedGameTest
{
};

TEST_F(TemplatesLintTest, ShippedTemplatesHoldOnlyWhatTheirMakersSet)
{
    // The templates are loaded by bare file name further down, so the path variable has to point
    // at the shipped data folder before the first load.
    FOLDER shipped;
    ASSERT_TRUE(shipped.set_from_absolute_path((kwel_test::source_folder() + "/data").c_str()));
    set_path_variable("$MYCUSTDATA", shipped);
    // The loop after this one only looks at names in the table. This check makes sure that a basic
    // template missing from the table is reported instead of being passed over.
    for (int32_t n = 0; n < BASIC_TEMPLATE_COUNT; ++n)
        EXPECT_EQ(maker_templates().count(get_basic_template_file_name(n)), 1u) << get_basic_template_file_name(n);
    // The style sheet is no .tpl file and has no table entry, so the loop below would not notice
    // its absence.
    EXPECT_TRUE(std::filesystem::exists(kwel_test::source_folder() + "/data/templates/styles.css"));
    for (const auto& [name, placeholders] : maker_templates())
    {
        // A fresh set for each template: a name allowed in one template is not thereby allowed in
        // another.
        std::set<std::string> allowed;
        for (const std::string& placeholder : placeholders)
            allowed.insert(lower(placeholder));
        TEMPLATES_ENGINE engine;
        // A missing file ends the whole test here, as the checks on the engine below need a loaded
        // template. The EXPECT checks that follow let the loop go on, so one run lists the wrong
        // placeholders of several templates.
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
    // For game_log_line_title.tpl with its one name TITLE, the probe file reads
    // "<<game_log_line_title.tpl:TITLE=[%TITLE]>>". Once a maker has set TITLE to "Top", the page
    // shows "<<game_log_line_title.tpl:TITLE=Top>>", which tells both the file and the name that
    // were filled.
    for (const auto& [name, placeholders] : maker_templates())
    {
        std::string probe;
        for (const std::string& placeholder : placeholders)
            probe += "<<" + name + ":" + placeholder + "=[%" + placeholder + "]>>";
        // A template without placeholders still has to leave a mark, or the check that it was
        // asked for could not find it.
        if (probe.empty())
            probe = "<<" + name + ">>";
        kwel_test::write_file(paths.custom + "/templates/" + name, probe);
    }
    // The pages are searched for the probe text character by character, so compression is off. The
    // cache is cleared after the probes are written, so that a template loaded earlier does not
    // take the place of its probe.
    text_settings.compress_html = false;
    clear_templates();

    // The table holds logo templates for the title bar and the scoreboard, and the test fails if a
    // template is not asked for, so the league and both teams get a logo here.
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
    // The two records mirror each other, 6 and 4 against 4 and 6 out of 10, with 0.6 and 0.4 to
    // match, so the standings and the rankings have differing teams to show.
    teams[0]->record = TEAM_RECORD{10, 6, 4, 0, 0.6, 0.0, 2, 0};
    teams[1]->record = TEAM_RECORD{10, 4, 6, 0, 0.4, 0.0, -1, 0};
    ASSERT_TRUE(write_box_score_page(game.get()));
    // The second call writes game_box_1.html again, so the first result must be read into pages
    // before the score changes. Both versions are searched later, because neither alone has to
    // show every scoreboard cell.
    std::string pages = read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    scheduled->runs1 = 9; // the home team's win: the other pair of team cells
    ASSERT_TRUE(write_box_score_page(game.get()));
    make_league_standings_page(1);
    make_league_team_power_rankings_page(1, 0);
    // The log text must be on disk before make_game_log_file runs, as that call gets only the
    // number 1. The lines use four different marks, so that the title, normal and footer templates
    // all come up.
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/log_1.txt",
                          "[%T]\tTop\n[%B]\tHead\n[%N]\tText\n[%B]\tNext\n[%F]\tEnd\n");
    make_game_log_file(1);
    pages += read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html") +
             read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_standings.html") +
             read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_team_power_rankings_page.html") +
             read_page(OPEN_GAME_FOLDER_HTML_GAME_LOGS, "log_1.html");
    for (const auto& [name, placeholders] : maker_templates())
    {
        // The names in the table end in ".tpl", so no name is the beginning of another:
        // "<<scoreboard.tpl" does not match the mark of scoreboard_team_logo.tpl.
        EXPECT_NE(pages.find("<<" + name), std::string::npos) << name << " was never asked for";
        for (const std::string& placeholder : placeholders)
        {
            const std::string key = "<<" + name + ":" + placeholder + "=";
            bool filled = false;
            // An empty value leaves ">>" directly after the "=". The search walks through the
            // occurrences until one has something else there, so a name may be empty on some pages
            // as long as one page fills it. A nested probe counts as a value too, since it begins
            // with "<<".
            for (size_t at = pages.find(key); at != std::string::npos && !filled; at = pages.find(key, at + 1))
                filled = pages.compare(at + key.size(), 2, ">>") != 0;
            EXPECT_TRUE(filled) << name << " never gets " << placeholder;
        }
    }
}
// A value that holds a placeholder name stays text: the engine fills in one pass.
TEST_F(TemplatesLintTest, APlaceholderNameInsideAValueIsNeverFilledAgain)
{
    // The value of TITLE is itself the text "[%X]", and X is set as well. With a second pass the
    // first cell would also turn into "&amp;"; with one pass it keeps "[%X]" and only the second
    // cell gets the escaped "&".
    kwel_test::write_file(paths.custom + "/templates/probe_second_pass.tpl", "<td>[%TITLE]</td><td>[%X]</td>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("probe_second_pass.tpl", TEMPLATE_KIND_REPORT));
    engine.set_escaped_value("TITLE", "[%X]");
    engine.set_escaped_value("X", "&");
    engine.rebuild_work_buffer();
    // The string is built from pointer and length, so the comparison covers exactly the length the
    // engine reports and does not depend on a closing zero.
    EXPECT_EQ(std::string(engine.get_work_buffer(), engine.get_work_buffer_length()), "<td>[%X]</td><td>&amp;</td>");
}

// ---- the one dialect both browsers read -------------------------------------------------

std::string read_text(const std::string& path)
{
    // Binary mode keeps the bytes as stored, which the size limits further down rely on. A file
    // that cannot be opened gives an empty string and no error, so callers have to check for
    // existence or for empty text themselves.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string templates_folder()
{
    return kwel_test::source_folder() + "/data/templates";
}

// The maker table of the site's later makers: "name.tpl: PLACEHOLDER ..." a line.
std::map<std::string, std::vector<std::string>> site_templates()
{
    // A line such as "a.tpl: TITLE "Uniform Number"" gives the key a.tpl with the two names TITLE
    // and Uniform Number. Empty lines and lines that begin with "#" are skipped.
    std::map<std::string, std::vector<std::string>> table;
    std::istringstream lines(read_text(kwel_test::source_folder() + "/tests/reports/report_templates.txt"));
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t colon = line.find(':');
        std::istringstream names(line.substr(colon + 1));
        // The lookup creates the entry even when no name follows the colon, so a template without
        // placeholders is still known as a maker's template. Two lines for the same file add their
        // names together.
        std::vector<std::string>& placeholders = table[line.substr(0, colon)];
        // a name that holds a blank ("Uniform Number") stands in double quotes
        for (std::string name; names >> std::quoted(name);)
            placeholders.push_back(name);
    }
    return table;
}

// One finding of lint_dialect. The line counts from 1, and the rule is the finished message, which
// the tests compare word for word, so a changed wording needs the same change in the case table.
struct BREACH
{
    int32_t line;
    std::string rule;
};

// Reads a template the way the in-game parser reads a page and names every breach of the
// dialect: tags of its vocabulary (plus the doctype and meta), no div and no th, attributes
// written name="value", no "/>", elements closed in order (a piece may leave elements open
// for the next piece or close those of the piece before), and placeholders only in text or in
// double-quoted values, never inside script or style or an on* or style attribute (colours of
// the program excepted).
std::vector<BREACH> lint_dialect(const std::string& text)
{
    static const std::set<std::string> vocabulary = {
        "html", "head", "style", "title", "body", "table", "tr", "td", "a", "b", "u", "i", "img", "span", "br", "hr",
        "link", "select", "option", "script", "form", "ul", "ol", "li", "p", "h1", "h2", "h3", "h4", "h5", "h6",
        "thead", "tbody", "tfoot", "meta", "!doctype"};
    // These elements have no end tag. They are kept off the stack of open elements, and an end tag
    // for one of them is a breach of its own.
    static const std::set<std::string> unclosed = {"img", "br", "hr", "link", "meta", "!doctype"};
    std::vector<BREACH> breaches;
    // The stack of elements opened in this piece and not yet closed, innermost last. What is left
    // on it at the end is not reported, because the next piece may close it.
    std::vector<std::string> open;
    int32_t line = 1;
    bool in_raw = false; // inside script or style
    size_t i = 0;
    // Moves i forward to the given position and counts the line breaks passed, so the text is
    // counted once and not from the start for every breach. Positions must not go backwards: a
    // smaller one would leave the line where it is.
    auto line_at = [&](size_t end) {
        for (; i < end && i < text.size(); ++i)
            line += text[i] == '\n' ? 1 : 0;
    };
    size_t at = 0;
    while (at < text.size())
    {
        // The run is the text between the last tag and the next one, or the rest of the file when
        // no tag follows. This last run is still checked for script or style placeholders before
        // the loop ends.
        const size_t lt = text.find('<', at);
        const std::string run = text.substr(at, lt == std::string::npos ? std::string::npos : lt - at);
        if (in_raw && run.find("[%") != std::string::npos)
        {
            line_at(at);
            breaches.push_back({line, "placeholder inside script or style"});
        }
        if (lt == std::string::npos)
            break;
        line_at(lt);
        if (text.compare(lt, 4, "<!--") == 0)
        {
            // Comments are stepped over whole, so tags and placeholders inside them are not
            // judged. A comment without an end takes the rest of the text with it.
            const size_t end = text.find("-->", lt);
            at = end == std::string::npos ? text.size() : end + 3;
            continue;
        }
        const size_t gt = text.find('>', lt);
        if (gt == std::string::npos)
        {
            breaches.push_back({line, "tag not ended"});
            break;
        }
        // From here on, line stays at the "<" of this tag. A breach in an attribute further down
        // in a tag written over several lines is reported with the line on which the tag begins.
        std::string tag = text.substr(lt + 1, gt - lt - 1);
        at = gt + 1;
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing)
            tag.erase(0, 1);
        if (!tag.empty() && tag.back() == '/')
            breaches.push_back({line, "\"/>\" ends a tag"});
        // The name ends at a blank or at "/", so "<br/>" gives the name br and is reported for its
        // "/>" only, not as an unknown tag as well.
        size_t name_end = 0;
        while (name_end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[name_end])) && tag[name_end] != '/')
            ++name_end;
        const std::string name = lower(tag.substr(0, name_end));
        // An unwanted tag is reported and then handled like any other: its attributes are still
        // checked and it still goes on the stack, so its end tag finds its partner and causes no
        // second message.
        if (name == "div" || name == "th")
            breaches.push_back({line, name + " is not in the dialect"});
        else if (vocabulary.count(name) == 0)
            breaches.push_back({line, "unknown tag " + name});
        // attributes: name="value", the name directly before "="
        size_t k = name_end;
        // The doctype is left out because its bare word html is not written as name="value".
        while (k < tag.size() && name != "!doctype")
        {
            while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k])))
                ++k;
            if (k >= tag.size() || tag[k] == '/')
                break;
            size_t name_start = k;
            while (k < tag.size() && tag[k] != '=' && !std::isspace(static_cast<unsigned char>(tag[k])))
                ++k;
            const std::string attribute = lower(tag.substr(name_start, k - name_start));
            // The name stopped at a blank or at the end of the tag, not at "=". For class = "x"
            // this reports class; the leftover "=" and the quoted part are then read as attributes
            // of their own and give further breaches after this one.
            if (k >= tag.size() || tag[k] != '=')
            {
                breaches.push_back({line, "attribute " + attribute + " not written name=\"value\""});
                continue;
            }
            if (k + 1 >= tag.size() || tag[k + 1] != '"')
            {
                breaches.push_back({line, "attribute " + attribute + " without double quotes"});
                // Skips the bare value up to the next blank, so that the attributes after it are
                // still checked. For width=10 the scan goes on behind the 10.
                while (k < tag.size() && !std::isspace(static_cast<unsigned char>(tag[k])))
                    ++k;
                continue;
            }
            // The search starts at the first character of the value, so an empty value "" is
            // closed at once and is no breach.
            const size_t value_end = tag.find('"', k + 2);
            if (value_end == std::string::npos)
            {
                breaches.push_back({line, "attribute " + attribute + " value not closed"});
                break;
            }
            const std::string value = tag.substr(k + 2, value_end - k - 2);
            if (value.find("[%") != std::string::npos)
            {
                const bool handler = attribute.rfind("on", 0) == 0;
                bool only_colours = attribute == "style";
                // A style value passes only if each placeholder in it ends in "color", in any
                // case. The distance of 7 is the two characters of "[%" plus the five of "color",
                // so "[%CASHCurrColor]" passes and "[%W]" does not. One wrong name ends the loop
                // and fails the whole value.
                for (size_t p = value.find("[%"); p != std::string::npos && only_colours; p = value.find("[%", p + 2))
                {
                    const size_t q = value.find(']', p);
                    only_colours = q != std::string::npos && q >= p + 7 && lower(value.substr(q - 5, 5)) == "color";
                }
                // The only values a handler may hold: the program's own file names, one a handler.
                static const std::set<std::string> file_names = {"[%DAYURL]", "[%MONTHURL]", "[%YEARURL]", "[%SETURL]",
                                                                 "[%SPLITURL]"};
                // A handler passes when it holds exactly one placeholder and that one is in
                // file_names, written in the same case. "go(this, [%DAYURL])" leaves held at 1 and
                // passes; "go(this, [%SETURL], [%SPLITURL])" has two known names but ends with
                // held at 2 and is a breach.
                bool program_urls = handler;
                int32_t held = 0;
                for (size_t p = value.find("[%"); p != std::string::npos && program_urls; p = value.find("[%", p + 2), ++held)
                {
                    const size_t q = value.find(']', p);
                    program_urls = q != std::string::npos && file_names.count(value.substr(p, q + 1 - p)) != 0;
                }
                program_urls = program_urls && held == 1;
                if ((handler && !program_urls) || (attribute == "style" && !only_colours))
                    breaches.push_back({line, "placeholder inside the " + attribute + " attribute"});
            }
            k = value_end + 1;
        }
        if (tag.substr(name_end).find("[%") != std::string::npos)
        {
            // every placeholder of a tag must stand inside a quoted value
            std::string outside;
            bool quoted = false;
            for (size_t c = name_end; c < tag.size(); ++c)
            {
                // Every quote switches between inside and outside, and only the characters outside
                // are kept. This also finds placeholders that the attribute loop does not look at,
                // such as one standing where an attribute name belongs.
                if (tag[c] == '"')
                    quoted = !quoted;
                else if (!quoted)
                    outside += tag[c];
            }
            if (outside.find("[%") != std::string::npos)
                breaches.push_back({line, "placeholder outside a quoted value"});
        }
        // Set by the start tag and cleared by the end tag, so the next turn of the loop knows
        // whether the text run before the next "<" belongs to a script or style element.
        if (name == "script" || name == "style")
            in_raw = !closing;
        if (unclosed.count(name) != 0)
        {
            if (closing)
                breaches.push_back({line, "end tag of " + name});
            continue;
        }
        // An end tag with an empty stack closes an element of an earlier piece and is accepted:
        // "</td></tr>" alone gives no breach. If the stack is not empty, its top is removed even
        // when the names differ. In "<table><tr><td>x</tr></table>" the end tag tr therefore
        // removes td, and the end tag table then meets tr and gives a second breach.
        if (!closing)
            open.push_back(name);
        else if (!open.empty())
        {
            if (open.back() != name)
                breaches.push_back({line, "end tag " + name + " closes " + open.back()});
            open.pop_back();
        }
    }
    return breaches;
}

std::vector<std::string> shipped_template_names()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(templates_folder()))
        if (entry.path().extension() == ".tpl")
            names.push_back(entry.path().filename().string());
    // The order in which a directory is read is not specified, so sorting keeps the order of
    // failure messages the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Numbered runs that a maker fills from 1 upwards without gaps, whatever the slots stand
// for: each value carries its own label ("Catcher 10 (Arm: 9)"), so a table row that holds
// one of them holds no text of its own, which would stand beside the wrong value. Runs whose
// number means a fixed thing (the position ratings' P, C, 1B ..., the week's DAY_1 .. DAY_7,
// the financial report's BOX1 .. BOX6) are no runs of this table.
struct NUMBERED_RUN
{
    // The part of the placeholder name before the number. It is matched with its case, so "Box"
    // and "BOX" are separate runs.
    const char* prefix;
    // The highest number of the run. Counting starts at 1, and a listed template has to hold every
    // number up to this one.
    int32_t last;
    std::vector<std::string> templates;
};

const std::vector<NUMBERED_RUN>& numbered_runs()
{
    static const std::vector<NUMBERED_RUN> runs = {
        {"FR_", 9, {"player_report_batting_ratings.tpl"}},
        {"Box", 4, {"league_leaders_line.tpl", "team_stats_leaders_line.tpl"}},
        {"Box", 5, {"player_report_pitching_lba_line.tpl"}},
        {"BOX", 3, {"league_team_vs_team_line.tpl"}},
        {"HighestPaidPlayerName", 5, {"team_financial_report_content.tpl"}},
        {"LINE_", 6, {"team_scheduler_page.tpl"}},
        // The history section: a team's five starters and three relievers of a season, and
        // the draft history's picks of a year.
        {"SP", 5, {"history_team_starters_pitchers_line.tpl"}},
        {"BP", 3, {"history_team_starters_pitchers_line.tpl"}},
        {"Data", 5, {"history_team_draft_line.tpl"}},
    };
    return runs;
}

// The text of a piece without its tags, placeholders and blanks.
std::string bare_text(const std::string& piece)
{
    // For "<td class="b">C</td><td>[%FR_2]</td>" the tags and the placeholder are stepped over and
    // "C" remains. The two spellings of the fixed blank are both six characters long, so one step
    // serves them. An empty result means that the row shows nothing but what the maker puts in.
    std::string out;
    for (size_t i = 0; i < piece.size();)
    {
        if (piece[i] == '<')
            i = std::min(piece.size(), piece.find('>', i) + 1);
        else if (piece.compare(i, 2, "[%") == 0)
            i = std::min(piece.size(), piece.find(']', i) + 1);
        else if (piece.compare(i, 6, "&#160;") == 0 || piece.compare(i, 6, "&nbsp;") == 0)
            i += 6;
        else
        {
            if (!std::isspace(static_cast<unsigned char>(piece[i])))
                out += piece[i];
            ++i;
        }
    }
    return out;
}

std::vector<std::string> lint_numbered_run(const std::string& text, const NUMBERED_RUN& run)
{
    std::vector<std::string> breaches;
    std::vector<std::string> names;
    for (int32_t n = 1; n <= run.last; ++n)
    {
        // The closing bracket is part of the name searched for, so "[%FR_1]" is not found inside
        // "[%FR_10]". Missing numbers are reported ahead of the row checks, which decides what the
        // tests see as the first breach.
        names.push_back("[%" + std::string(run.prefix) + std::to_string(n) + "]");
        if (text.find(names.back()) == std::string::npos)
            breaches.push_back("the run " + std::string(run.prefix) + " lacks " + names.back());
    }
    // innermost rows: the last row start before each row end
    for (size_t end = text.find("</tr>"); end != std::string::npos; end = text.find("</tr>", end + 5))
    {
        // The slice ends before its own "</tr>". At the end of an outer row the search backwards
        // finds the start of the last inner row again, so the slice holds that inner row's end
        // tag, and this is how an outer row is recognised below.
        const size_t start = text.rfind("<tr", end);
        if (start == std::string::npos)
            continue;
        const std::string row = text.substr(start, end - start);
        if (row.find("</tr>") != std::string::npos)
            continue; // a row around a nested table: its inner rows are checked themselves
        const bool holds = std::any_of(names.begin(), names.end(),
                                       [&](const std::string& name) { return row.find(name) != std::string::npos; });
        // Both conditions are needed: a heading row such as "Fielding" has text of its own but no
        // name of the run, and is left alone.
        if (holds && !bare_text(row).empty())
            breaches.push_back("a row of the run " + std::string(run.prefix) + " holds the text \"" + bare_text(row) + "\"");
    }
    return breaches;
}

TEST(TemplatesDialectTest, NumberedRunRowsHoldNoTextOfTheirOwn)
{
    // A run of two, so that the cases stay short. The list of templates is empty because the
    // linter looks only at the prefix and the last number.
    const NUMBERED_RUN run = {"FR_", 2, {}};
    struct CASE
    {
        const char* text;
        const char* breach; // "" when the run keeps to the rule
    };
    // The third case has "C" beside "[%FR_2]" in one row and is a breach. In the fourth, the "x"
    // belongs to the row around the nested table, which is skipped, and the inner row holds only
    // placeholders, so nothing is reported.
    const CASE cases[] = {
        {"<tr><td>[%FR_1]</td></tr>\n<tr><td class=\"l\">[%FR_2]</td></tr>", ""},
        {"<tr class=\"hd\"><td>Fielding</td></tr>\n<tr><td>[%FR_1]</td><td>[%FR_2]</td></tr>", ""},
        {"<tr><td>[%FR_1]</td></tr>\n<tr><td class=\"b\">C</td><td>[%FR_2]</td></tr>", "a row of the run FR_ holds the text \"C\""},
        {"<table><tr><td><table><tr><td>[%FR_1] [%FR_2]</td></tr></table></td><td>x</td></tr></table>", ""},
        {"<tr><td>[%FR_1]</td></tr>", "the run FR_ lacks [%FR_2]"},
    };
    for (const CASE& c : cases)
    {
        const std::vector<std::string> breaches = lint_numbered_run(c.text, run);
        if (c.breach[0] == 0)
            EXPECT_TRUE(breaches.empty()) << c.text << ": " << (breaches.empty() ? "" : breaches[0]);
        else
        {
            // The check for a breach must stop the test, since the next line reads the first
            // element.
            ASSERT_FALSE(breaches.empty()) << c.text;
            EXPECT_EQ(breaches[0], c.breach) << c.text;
        }
    }
}

TEST(TemplatesDialectTest, EveryNumberedRunOfTheTableKeepsToTheRule)
{
    // No template waits for its maker any more; a new one that must wait is named here.
    const std::set<std::string> waiting = {};
    for (const NUMBERED_RUN& run : numbered_runs())
        for (const std::string& name : run.templates)
        {
            const std::string path = templates_folder() + "/" + name;
            // read_text gives an empty text for a missing file, which would show up as a run
            // lacking all its numbers; this check names the real cause.
            ASSERT_TRUE(std::filesystem::exists(path)) << name;
            const std::vector<std::string> breaches = lint_numbered_run(read_text(path), run);
            // A template on the waiting list is expected to break the rule still. As soon as it
            // keeps to it the test fails, so an entry cannot stay on the list after its template
            // is done.
            if (waiting.count(name) != 0)
            {
                EXPECT_FALSE(breaches.empty()) << name << " keeps to the rule now: it waits no longer";
                continue;
            }
            for (const std::string& breach : breaches)
                ADD_FAILURE() << name << ": " << breach;
        }
}

TEST(TemplatesDialectTest, LintNamesFileLineAndRuleOfEachBreach)
{
    struct CASE
    {
        const char* text;
        const char* rule; // "" when the text keeps to the dialect
        int32_t line;
    };
    // Only the first breach of a text is compared. "<img src=[%LOGO]>" gives two, the missing
    // quotes and then the placeholder outside a quoted value, and the case names the first. This
    // makes the order of the checks in lint_dialect part of what is tested.
    const CASE cases[] = {
        {"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>[%TITLE]</title></head>\n<body></body></html>", "", 0},
        {"<table><tr>\n<td class=\"[%CLASS]\">[%X]</td></tr></table>", "", 0},
        {"</td></tr>\n</table>", "", 0},
        {"<table>\n<div>x</div></table>", "div is not in the dialect", 2},
        {"<table><tr>\n<th>x</th></tr></table>", "th is not in the dialect", 2},
        {"<center>x</center>", "unknown tag center", 1},
        {"<td width=10>x</td>", "attribute width without double quotes", 1},
        {"<td class = \"x\">x</td>", "attribute class not written name=\"value\"", 1},
        {"<br/>", "\"/>\" ends a tag", 1},
        {"<table><tr><td>x</tr></table>", "end tag tr closes td", 1},
        {"<select onchange=\"go([%TEAM_NAME])\"></select>", "placeholder inside the onchange attribute", 1},
        {"<select onchange=\"go(this, [%DAYURL])\"></select>", "", 0},
        {"<select onchange=\"go(this, [%SPLITURL])\"></select>", "", 0},
        {"<select onchange=\"go(this, [%SETURL], [%TEAM_NAME])\"></select>", "placeholder inside the onchange attribute", 1},
        {"<select onchange=\"go(this, [%SETURL], [%SPLITURL])\"></select>", "placeholder inside the onchange attribute", 1},
        {"<a onclick=\"go([%LETTERURL])\">x</a>", "placeholder inside the onclick attribute", 1},
        {"<td style=\"color:[%CASHCurrColor]\">x</td>", "", 0},
        {"<td style=\"width:[%W]\">x</td>", "placeholder inside the style attribute", 1},
        {"<td style=\"color:[%TEAM_FG_COLOR]\">x</td>", "", 0},
        {"<script>\nvar a = \"[%X]\";\n</script>", "placeholder inside script or style", 1},
        {"<img src=[%LOGO]>", "attribute src without double quotes", 1},
    };
    for (const CASE& c : cases)
    {
        const std::vector<BREACH> breaches = lint_dialect(c.text);
        // An empty rule asks for no breach at all, and the line of such a case is not looked at.
        if (c.rule[0] == 0)
        {
            EXPECT_TRUE(breaches.empty()) << c.text << ": " << (breaches.empty() ? "" : breaches[0].rule);
            continue;
        }
        ASSERT_FALSE(breaches.empty()) << c.text;
        EXPECT_EQ(breaches[0].rule, c.rule) << c.text;
        EXPECT_EQ(breaches[0].line, c.line) << c.text;
    }
}

TEST(TemplatesDialectTest, EveryShippedTemplateKeepsToTheDialect)
{
    const std::vector<std::string> names = shipped_template_names();
    // A lower limit, so that an empty folder or a wrong path does not pass by giving the loop
    // nothing to check. Removing templates may require lowering it.
    EXPECT_GE(names.size(), 260u);
    for (const std::string& name : names)
        for (const BREACH& breach : lint_dialect(read_text(templates_folder() + "/" + name)))
            ADD_FAILURE() << name << ":" << breach.line << ": " << breach.rule;
}

// Every template the later site makers ask for ships and holds only the placeholders its
// maker sets; every shipped template belongs to a maker.
TEST(TemplatesDialectTest, SiteTemplatesShipWithOnlyTheirMakersPlaceholders)
{
    const auto site = site_templates();
    // If the list file could not be read, the table would be empty and the loop below would check
    // nothing; the lower limit turns that into a failure.
    EXPECT_GE(site.size(), 220u);
    for (const auto& [name, placeholders] : site)
    {
        EXPECT_LE(placeholders.size(), static_cast<size_t>(TEMPLATE_MAX_PLACEHOLDERS)) << name;
        const std::string path = templates_folder() + "/" + name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name << " is not shipped";
        std::set<std::string> allowed;
        for (const std::string& placeholder : placeholders)
            allowed.insert(lower(placeholder));
        const std::string text = read_text(path);
        std::set<std::string> used;
        // Searches the raw text and not the engine's list, so a "[%" is checked wherever it stands
        // in the file, inside comments and script too.
        for (size_t at = text.find("[%"); at != std::string::npos; at = text.find("[%", at + 2))
        {
            const size_t end = text.find(']', at);
            // The length of the name is worked out from end, so a placeholder without its bracket
            // has to stop the test first.
            ASSERT_NE(end, std::string::npos) << name;
            const std::string placeholder = text.substr(at + 2, end - at - 2);
            EXPECT_EQ(allowed.count(lower(placeholder)), 1u) << name << " holds " << placeholder << ", which its maker never sets";
            used.insert(lower(placeholder));
        }
        // The set holds distinct names in lower case, so a placeholder used three times counts
        // once against the limit.
        EXPECT_LE(used.size(), static_cast<size_t>(TEMPLATE_MAX_PLACEHOLDERS)) << name;
    }
    // The help engine's frames belong to the help page builders, which test their own.
    const std::set<std::string> help_frames = {"help_page.tpl",   "help_page_footer.tpl",   "help_page_bottom_line.tpl",
                                               "manual_page.tpl", "manual_page_footer.tpl", "manual_page_bottom_line.tpl"};
    // The opposite direction of the loop above: it starts from the files in the folder, so a
    // template that no table names any longer is reported. A new template needs an entry in one of
    // the three places.
    for (const std::string& name : shipped_template_names())
        EXPECT_TRUE(site.count(name) != 0 || maker_templates().count(name) != 0 || help_frames.count(name) != 0)
            << name << " belongs to no maker";
}

TEST(TemplatesDialectTest, SiteFilesShipSmallAndDecode)
{
    const std::string css = read_text(templates_folder() + "/styles.css");
    EXPECT_LT(css.size(), 16u * 1024u);
    // A plain text search: it shows that the name occurs somewhere in the sheet, not that a rule
    // for it is complete. The blank in ".b " matters, as ".bold" would otherwise satisfy the
    // search for ".b".
    for (const char* name : {"hsn", "hsc", "hsd", "hsu", "hsf", "hsp", "hsx", "hsi", "tr.g", "line1", "line2", ".b ",
                             ".bold", "a.a1", ".h2"})
        EXPECT_NE(css.find(name), std::string::npos) << "styles.css lacks " << name;
    const std::string script = read_text(templates_folder() + "/scripts/" + SORTTABLE_SCRIPT_FILE);
    // An unreadable script comes back as empty text and would pass the upper limit, so the lower
    // limit stands in for a check that the file exists.
    EXPECT_GT(script.size(), 0u);
    EXPECT_LT(script.size(), 8u * 1024u);
    FOLDER images;
    ASSERT_TRUE(images.set_from_absolute_path((templates_folder() + "/images").c_str()));
    size_t total = 0;
    // An ASSERT inside the lambda leaves only the lambda, so one bad picture is reported and the
    // test goes on with the next. total is captured by reference and adds up the bytes of all
    // pictures that could be read.
    auto check_picture = [&](FOLDER& folder, const std::string& path, const std::string& name) {
        const std::string bytes = read_text(path + "/" + name);
        ASSERT_FALSE(bytes.empty()) << name << " is not shipped";
        EXPECT_LT(bytes.size(), 16u * 1024u) << name;
        total += bytes.size();
        IMAGE image;
        // Takes the part from the last dot, so the name must hold one. The comparison respects
        // case, and whatever is neither .jpg nor .png is checked as a GIF.
        const std::string extension = name.substr(name.rfind('.'));
        if (extension == ".jpg")
            EXPECT_TRUE(image.load_jpeg_file(&folder, name.c_str())) << name;
        else if (extension == ".png")
            EXPECT_TRUE(image.load_png_file(&folder, name.c_str())) << name;
        else
        {
            // no GIF loader on the platform: the header, a global colour table and the trailer
            ASSERT_GT(bytes.size(), 13u) << name;
            EXPECT_EQ(bytes.substr(0, 6), "GIF89a") << name;
            EXPECT_EQ(bytes.back(), ';') << name;
            // Nothing was loaded into image on this path, so the width and height checks below
            // have to be skipped.
            return;
        }
        EXPECT_GT(image.get_width(), 0) << name;
        EXPECT_GT(image.get_height(), 0) << name;
    };
    for (const char* name : REPORT_IMAGE_FILES)
        check_picture(images, templates_folder() + "/images", name);
    FOLDER pictures;
    ASSERT_TRUE(pictures.set_from_absolute_path((kwel_test::source_folder() + "/data/pictures").c_str()));
    check_picture(pictures, kwel_test::source_folder() + "/data/pictures", "default_player_photo.jpg");
    // The default player photo counts towards this sum together with the report images. The sum
    // has to stay below 153600 bytes, while a single picture has to stay below 16384.
    EXPECT_LT(total, 150u * 1024u);
}

// The history pages' own classes (minor leaguers, shaded chart cells, link hovers) ship in the
// one style sheet, and the stand-in body of a history page not yet written carries the
// site's stand-in marker with its type.
TEST(TemplatesDialectTest, HistoryClassesAndStandInShip)
{
    const std::string css = read_text(templates_folder() + "/styles.css");
    for (const char* name : {"td.m", "a.m", "td.s", "td.g", "a.bold:hover", "a.a1:hover", ".stand-in"})
        EXPECT_NE(css.find(name), std::string::npos) << "styles.css lacks " << name;
    const std::string stand_in = read_text(templates_folder() + "/history_report_not_available.tpl");
    // The marker is compared with its exact spelling, order of attributes included, so changing
    // the order in the template fails here even if the page looks the same.
    EXPECT_NE(stand_in.find("class=\"stand-in\" title=\"[%TYPE]\""), std::string::npos) << stand_in;
    EXPECT_NE(stand_in.find("[%TITLE]"), std::string::npos) << stand_in;
}
// The site check counts a page as standing in by its marker, so only the two stand-in
// templates may carry the class: a real page with it would be counted as a stand-in.
TEST(TemplatesDialectTest, TheStandInMarkIsKeptToTheStandInTemplates)
{
    const std::string report = read_text(templates_folder() + "/report_not_available_page.tpl");
    EXPECT_NE(report.find("<p class=\"stand-in\" title=\"[%STAND_IN_KEY]\">"), std::string::npos) << report;
    for (const auto& entry : std::filesystem::directory_iterator(templates_folder()))
    {
        const std::string name = entry.path().filename().string();
        if (name == "report_not_available_page.tpl" || name == "history_report_not_available.tpl" ||
            entry.path().extension() != ".tpl")
            continue;
        EXPECT_EQ(read_text(entry.path().string()).find("stand-in"), std::string::npos) << name;
    }
}
} // namespace templates_lint_test
