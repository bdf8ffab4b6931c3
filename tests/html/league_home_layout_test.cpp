// The league and team home pages as the in-game browser lays them out, built from the
// shipped templates and sheet: the six leader boxes stand three to a row inside the
// view under their dark title bars, and the side column of boxes is on the page inside
// the view, in a view as wide as the game's window gives and in a wide one.
// The financial reports and the history index of leagues are laid out the same way.
#include "gui/headless_gui.h"

#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class PageLayout : public kwel_test::HEADLESS_GUI
{
  protected:
    // The page home.html of the folder laid out in a view of the width; its body.
    HTML_ELEMENT_NODE* lay_out(BROWSER* browser, const std::string& folder_path, int32_t view)
    {
        free_html_style_cache();
        FOLDER folder;
        folder.set_from_absolute_path(folder_path.c_str());
        browser->set_view_width(view);
        if (!browser->parse_file(folder, "home.html"))
            return nullptr;
        auto* content = new WM_SCREEN_OBJECT(true);
        content->width = static_cast<int16_t>(view + 20);
        content->height = 600;
        manager->get_area_container(2)->add_object(content, false);
        content->move_to(0, 0);
        browser->layout_page(content, 560);
        return browser->get_parser()->get_body();
    }
    void TearDown() override
    {
        free_html_style_cache();
        kwel_test::HEADLESS_GUI::TearDown();
    }
};

class LeagueHomeLayout : public PageLayout, public ::testing::WithParamInterface<const char*>
{
};

std::string read_template(const std::string& name)
{
    std::ifstream in(kwel_test::source_folder() + "/data/templates/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// Every "[%NAME]" of the text replaced by its value, or by the stand-in when it has none.
std::string fill(std::string text, const std::map<std::string, std::string>& values, const std::string& stand_in = "")
{
    std::string out;
    size_t at = 0;
    for (size_t open; (open = text.find("[%", at)) != std::string::npos;)
    {
        const size_t close = text.find(']', open);
        if (close == std::string::npos)
            break;
        out += text.substr(at, open - at);
        const auto hit = values.find(text.substr(open + 2, close - open - 2));
        out += hit != values.end() ? hit->second : stand_in;
        at = close + 1;
    }
    return out + text.substr(at);
}

std::string leader_box(int32_t n)
{
    std::string lines;
    for (int32_t rank = 2; rank <= 5; ++rank)
        lines += fill(read_template("box_leaders_line.tpl"),
                      {{"RANK2", std::to_string(rank)}, {"PLAYER2ID", std::to_string(100 * n + rank)},
                       {"PLAYER2NAME", "J. Rodriguez"}, {"TEAM2NAME", "MIL"}, {"VALUE2", ".339"}});
    const std::string first = fill(read_template("box_leaders_first_line.tpl"),
                                   {{"PLAYER1ID", std::to_string(100 * n)}, {"PLAYER1NAME", "P. Castillo"},
                                    {"Delim", " - "}, {"TEAM1NAME", "CHA"}});
    return fill(read_template("box_leaders_start.tpl"),
                {{"TITLE", "League Leaders " + std::to_string(n)}, {"IMAGE", "../images/pixel.gif"},
                 {"LINE1", first}, {"CATEGORY", "AVG"}, {"VALUE1", ".363"}, {"LINE2", lines}});
}

std::string links_box()
{
    std::string lines;
    for (int32_t i = 0; i < 6; ++i)
        lines += fill(read_template("box_links_line.tpl"), {{"LINE", std::to_string(1 + i % 2)},
                                                            {"LINK_HREF1", "a.html"}, {"LINK_TITLE1", "Major Transactions"},
                                                            {"LINK_HREF2", "b.html"}, {"LINK_TITLE2", "Pitching Report"}});
    return fill(read_template("box_links.tpl"), {{"TITLE", "Links"}, {"LINES_LINKS", lines}});
}

// The page written into a site folder beside the shipped sheet; returns the pages' folder.
std::string write_site(const std::string& page)
{
    const std::string root = kwel_test::make_temp_folder("home_layout");
    std::filesystem::create_directories(root + "/pages");
    std::filesystem::copy_file(kwel_test::source_folder() + "/data/templates/styles.css", root + "/styles.css");
    std::ofstream(root + "/pages/home.html", std::ios::binary) << page;
    return root + "/pages";
}

// The page of the template, with six leader boxes and two side boxes.
std::string write_page(const std::string& page_template)
{
    std::map<std::string, std::string> values{
        {"HEAD_BITS", read_template("head_bits.tpl")},
        {"TITLE", "Home"},
        {"LEAGUE_NAME", "Major American League"},
        {"TEAM_NAME", "Seattle"},
        {"BREAKING_NEWS_START", read_template("box_breaking_news_start.tpl")},
        {"BREAKING_NEWS", "<tr><td colspan=\"2\">No news yet!</td></tr>"},
        {"BREAKING_NEWS_END", read_template("box_breaking_news_end.tpl")},
        {"BOX_1", links_box()},
        {"BOX_2", links_box()}};
    for (int32_t n = 1; n <= 6; ++n)
        values["LEADER" + std::to_string(n)] = leader_box(n);
    return write_site(fill(read_template(page_template), values));
}

void collect_tables(HTML_ELEMENT_NODE* node, const char* class_name, std::vector<HTML_ELEMENT_NODE*>* out)
{
    if (node->element_type == HTML_TABLE_ELEMENT && std::string(node->class_attribute.c_str()) == class_name)
        out->push_back(node);
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        collect_tables(node->get_child(i), class_name, out);
}

// The first cell of a box: its title bar.
HTML_ELEMENT_NODE* title_cell(HTML_ELEMENT_NODE* box)
{
    HTML_ELEMENT_NODE* row = box->get_child_count() > 0 ? box->get_child(0) : nullptr;
    return row != nullptr && row->get_child_count() > 0 ? row->get_child(0) : nullptr;
}
} // namespace

TEST_P(LeagueHomeLayout, LeaderBoxesStandThreeToARowAndTheSideColumnInsideTheView)
{
    const std::string folder_path = write_page(GetParam());
    for (const int32_t view : {910, 1400})
    {
        SCOPED_TRACE("view " + std::to_string(view));
        RECORDING_HOOKS hooks;
        BROWSER browser;
        HTML_ELEMENT_NODE* body = lay_out(&browser, folder_path, view);
        ASSERT_NE(body, nullptr);
        std::vector<HTML_ELEMENT_NODE*> boxes;
        collect_tables(body, "box", &boxes);
        ASSERT_EQ(boxes.size(), 8u) << "six leader boxes and two side boxes";
        for (HTML_ELEMENT_NODE* box : boxes)
        {
            EXPECT_LE(box->screen_x + box->width, view) << "a box runs past the view";
            EXPECT_GT(box->width, 150) << "a box squeezed";
            HTML_ELEMENT_NODE* title = title_cell(box);
            ASSERT_NE(title, nullptr);
            ASSERT_NE(title->style, nullptr);
            EXPECT_EQ(title->style->background_colour, 0xFF15203Eu) << "a box without its dark title bar";
            EXPECT_EQ(title->style->text_alignment, 1) << "a box title not on the left";
        }
        for (int32_t row = 0; row < 2; ++row)
        {
            HTML_ELEMENT_NODE* a = boxes[3 * row];
            HTML_ELEMENT_NODE* b = boxes[3 * row + 1];
            HTML_ELEMENT_NODE* c = boxes[3 * row + 2];
            EXPECT_EQ(a->screen_y, b->screen_y);
            EXPECT_EQ(b->screen_y, c->screen_y);
            EXPECT_LE(a->screen_x + a->width, b->screen_x);
            EXPECT_LE(b->screen_x + b->width, c->screen_x);
        }
        EXPECT_GT(boxes[3]->screen_y, boxes[0]->screen_y + boxes[0]->height - 1) << "the second row of leaders";
        std::vector<HTML_ELEMENT_NODE*> home;
        collect_tables(body, "home", &home);
        ASSERT_EQ(home.size(), 1u);
        EXPECT_LE(home[0]->screen_x + home[0]->width, view) << "the page is wider than the view";
        // The side boxes: beside the leaders where the view has room for both, under
        // them where it has not.
        HTML_ELEMENT_NODE* side = boxes[6];
        if (view >= 1400)
            EXPECT_GT(side->screen_x, boxes[2]->screen_x + boxes[2]->width - 1);
        else
            EXPECT_GT(side->screen_y, boxes[5]->screen_y + boxes[5]->height - 1);
        EXPECT_GT(boxes[7]->screen_y, side->screen_y);
    }
}

INSTANTIATE_TEST_SUITE_P(HomePages, LeagueHomeLayout,
                         ::testing::Values("league_home_page.tpl", "team_report_page.tpl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

// A team's financial report: its four tables stand two to a row, each in its half of
// the view, in the second row as in the first.
TEST_F(PageLayout, TeamFinancesStandTwoToARowInsideTheView)
{
    const std::string content = fill(read_template("team_financial_report_content.tpl"),
                                     {{"TEAM_NAME", "Los Angeles (A) Angels of Anaheim"}, {"TITLE", "Financial Report"},
                                      {"DATE", "09-12-2008"}, {"TEAM_BG_COLOR", "#15203E"}, {"TEAM_FG_COLOR", "#FFFFFF"},
                                      {"TEAM_LOGO", "../images/pixel.gif"}, {"TEAM_ID", "11"}, {"Focus", "Win now"}},
                                     "$123,456,789");
    const std::string folder_path = write_site(fill(
        read_template("team_financial_report_page.tpl"),
        {{"HEAD_BITS", read_template("head_bits.tpl")}, {"TITLE", "Financial Report"}, {"CONTENT", content}}));
    RECORDING_HOOKS hooks;
    BROWSER browser;
    const int32_t view = 910;
    HTML_ELEMENT_NODE* body = lay_out(&browser, folder_path, view);
    ASSERT_NE(body, nullptr);
    std::vector<HTML_ELEMENT_NODE*> tables;
    collect_tables(body, "data", &tables);
    ASSERT_EQ(tables.size(), 4u);
    for (HTML_ELEMENT_NODE* table : tables)
        EXPECT_LE(table->screen_x + table->width, view) << "a table runs past the view";
    for (int32_t row = 0; row < 2; ++row)
    {
        EXPECT_EQ(tables[2 * row]->screen_y, tables[2 * row + 1]->screen_y);
        EXPECT_LE(tables[2 * row]->screen_x + tables[2 * row]->width, tables[2 * row + 1]->screen_x);
    }
    EXPECT_GT(tables[2]->screen_y, tables[0]->screen_y);
}

// The league's financial report: the second row of boxes keeps the first row's width
// instead of each box taking the whole page.
TEST_F(PageLayout, LeagueFinanceBoxesOfTheSecondRowKeepTheirThird)
{
    std::map<std::string, std::string> values{{"HEAD_BITS", read_template("head_bits.tpl")},
                                              {"TITLE", "League Financial Report"}};
    for (int32_t n = 1; n <= 6; ++n)
    {
        std::string box = fill(read_template("league_financial_report_box_start.tpl"),
                               {{"TITLE", "Payroll " + std::to_string(n)}, {"SORTCODE", "u"}});
        for (int32_t rank = 1; rank <= 5; ++rank)
            box += fill(read_template("league_financial_report_box_line.tpl"),
                        {{"CLASS", rank % 2 ? "g" : ""}, {"RANK", std::to_string(rank)}, {"TEAM_ID", "11"},
                         {"TEAM_NAME", "Los Angeles (A) Angels of Anaheim"}, {"VALUE", "$123,456,789"}});
        values["BOX" + std::to_string(n)] = box + read_template("league_financial_report_box_end.tpl");
    }
    const std::string folder_path =
        write_site(fill(read_template("league_financial_report_start.tpl"), values) +
                   fill(read_template("league_financial_report_end.tpl"), {}));
    RECORDING_HOOKS hooks;
    BROWSER browser;
    HTML_ELEMENT_NODE* body = lay_out(&browser, folder_path, 910);
    ASSERT_NE(body, nullptr);
    std::vector<HTML_ELEMENT_NODE*> boxes;
    collect_tables(body, "box sortable", &boxes);
    ASSERT_EQ(boxes.size(), 6u);
    int32_t widest_first = 0;
    for (int32_t i = 0; i < 3; ++i)
        widest_first = std::max<int32_t>(widest_first, boxes[i]->width);
    for (int32_t i = 3; i < 6; ++i)
    {
        EXPECT_LE(boxes[i]->width, widest_first) << "box " << i + 1;
        EXPECT_EQ(boxes[i]->screen_x, boxes[i - 3]->screen_x) << "box " << i + 1 << " under the one above it";
    }
}

// The history's index of leagues: its text columns (the level, the years) stand on the
// left under their headings, as the league's name and its parent league do; the values
// on the right under headings on the left read as shifted off their columns.
TEST_F(PageLayout, HistoryIndexValuesStandUnderTheirHeadings)
{
    const std::string page = "<html><head>" + read_template("head_bits.tpl") + "<title>History</title></head><body>" +
                             read_template("history_index_table_start.tpl") +
                             read_template("history_index_headline.tpl") +
                             fill(read_template("history_index_dataline.tpl"),
                                  {{"CLASS", "g"}, {"ID", "1"}, {"Name", "Major League"}, {"Level", "ML"},
                                   {"FromTo", "1871-2008"}, {"ParentLeagueName", "-"}}) +
                             read_template("history_index_table_end.tpl") + "</body></html>";
    RECORDING_HOOKS hooks;
    BROWSER browser;
    HTML_ELEMENT_NODE* body = lay_out(&browser, write_site(page), 910);
    ASSERT_NE(body, nullptr);
    std::vector<HTML_ELEMENT_NODE*> found;
    collect_tables(body, "data sortable", &found);
    ASSERT_EQ(found.size(), 1u);
    HTML_ELEMENT_NODE* table = found[0];
    ASSERT_EQ(table->get_child_count(), 2);
    HTML_ELEMENT_NODE* headings = table->get_child(0);
    HTML_ELEMENT_NODE* values = table->get_child(1);
    ASSERT_EQ(headings->get_child_count(), 4);
    ASSERT_EQ(values->get_child_count(), 4);
    for (int32_t column = 0; column < 4; ++column)
    {
        const HTML_STYLE_SET* heading = headings->get_child(column)->style;
        const HTML_STYLE_SET* value = values->get_child(column)->style;
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(heading->text_alignment, 1) << "column " << column + 1;
        EXPECT_EQ(value->text_alignment, 1) << "column " << column + 1;
    }
}
