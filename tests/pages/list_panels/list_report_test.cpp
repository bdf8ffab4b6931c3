// The list report: the all-players tab of a league written as a page (strict HTML,
// every hostile name escaped, rows alternating 1, 2, 1, the row ends), star texts, the
// file address built for the desktop browser, "No data available!" for an empty list,
// and "Open report" showing the page in the game's browser.
#include "tests/pages/league/league_page_fixture.h"

#include <filesystem>

#include "gui/app/table.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/list_report.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/shell/browser_page.h"
#include "reports/frame/player_list_from_table.h"
#include "tests/reports/strict_html.h"
#include "util/open_game.h"

namespace list_report_test
{
using league_page_fixture::LeaguePageTest;

// Checks the list report from its text helpers up to the finished page and the menu commands. The
// fixture's league page supplies a live player table; the report writes it to the temp folder of
// the open game, and the test reads the file back both as raw HTML and through the strict parser.
// Commands reach the list through PLAYER_LIST_PANEL::handle_callback with the panel passed as an
// integer. Messages go to record_box, which adds to the shared boxes, so a test clears that first
// and takes the hook out again afterwards.
std::vector<std::string> boxes;
// Takes the place of the page's message box and notes "title|text", with an empty string for a
// null pointer. The buttons are ignored.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    boxes.push_back(std::string(title != nullptr ? title : "") + "|" + (text != nullptr ? text : ""));
    // Only kept by the page as its question box, never shown.
    static WM_SCREEN_OBJECT sentinel(false);
    return &sentinel;
}

TEST(ListReportTexts, StarsAndFileAddresses)
{
    const struct
    {
        double stars;
        const char* text;
    } stars[] = {{3.5, "4 stars"}, {0.5, "1 star"}, {0.0, "No star"}, {2.4, "2 stars"}, {5.0, "5 stars"}};
    // Halves round up: 3.5 gives 4 stars and 0.5 gives 1, while 2.4 falls to 2. One star is
    // singular and zero has its own text.
    for (const auto& row : stars)
        EXPECT_STREQ(get_report_stars_text(row.stars).c_str(), row.text) << row.stars;
    const struct
    {
        const char* path;
        const char* url;
    } urls[] = {
        {"/tmp/My Game #1/news/temp/2026-01-02-03-04-05.html",
         "file:///tmp/My%20Game%20%231/news/temp/2026-01-02-03-04-05.html"},
        {"/home/u/50% off/-x/a.html", "file:///home/u/50%25%20off/-x/a.html"},
    };
    // Blanks, "#" and "%" are escaped, while slashes and "-" stay. A bare "#" would end the path
    // and start a fragment, and a bare "%" would be read as the start of an escape.
    for (const auto& row : urls)
        EXPECT_EQ(make_file_url(row.path), row.url);
}

class ListReport : public LeaguePageTest
{
  protected:
    std::string read_temp_page(const std::string& name)
    {
        // A copy, so entering "temp" does not move the game's own folder object.
        FOLDER temp = *get_open_game_folder(OPEN_GAME_FOLDER_HTML);
        temp.enter("temp", true);
        return kwel_test::read_file(temp.get_path(name.c_str()));
    }
};

TEST_F(ListReport, TheAllPlayersTabWritesAStrictPageOfWhatItShows)
{
    // Each name tries one thing: markup, quotes, an ampersand, printf conversions and a template
    // placeholder.
    const char* hostile[] = {"<script>alert(1)</script>", "O'Neil \"Q\"", "Smith & Sons", "%s %n", "[%TITLE]"};
    for (int32_t i = 0; i < 5; ++i)
    {
        hitter(0, i)->set_first_name("Al", database);
        hitter(0, i)->set_last_name(hostile[i], database);
    }
    new LEAGUE_TRANSACTIONS_PAGE(13, 0, 0);
    auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    ASSERT_NE(page->list_panel, nullptr);
    TABLE* table = page->list_panel->table;
    ASSERT_GT(table->get_row_count(), 3);
    ASSERT_NE(page->list_panel->report_menu, nullptr) << "the list's Report menu";

    // Returns the name of the file in the temp folder. Null and empty are both ruled out before it
    // is used to read the page.
    const KWEL_STRING name = make_player_list_from_table("Player List", "All <Players>", table, false);
    ASSERT_NE(name.c_str(), nullptr);
    ASSERT_NE(name.c_str()[0], '\0');
    const std::string html = read_temp_page(name.c_str());
    const strict_html::PAGE read = strict_html::read(html);
    EXPECT_TRUE(read.errors.empty()) << (read.errors.empty() ? "" : read.errors.front());
    // The raw page must not hold the tag, while the parsed text on the next line must: the name is
    // escaped in the file and whole for the reader.
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    EXPECT_NE(read.text.find("Al <script>alert(1)</script>"), std::string::npos);
    EXPECT_NE(read.text.find("O'Neil \"Q\""), std::string::npos) << "quotes reach the reader as they are";
    EXPECT_NE(read.text.find("Smith & Sons"), std::string::npos);
    EXPECT_NE(read.text.find("%s %n"), std::string::npos);
    EXPECT_NE(read.text.find("[%TITLE]"), std::string::npos) << "a name is never read as a placeholder";
    EXPECT_NE(read.text.find("All <Players>"), std::string::npos);
    // Rows alternate 1, 2, 1 after the headings' 0; one row end after the headings and
    // one between rows.
    std::vector<char> lines;
    for (size_t at = html.find("class=\"line"); at != std::string::npos; at = html.find("class=\"line", at + 1))
        lines.push_back(html[at + 11]);
    const int32_t columns = table->get_columns();
    int32_t first = 0, last = -1;
    table->get_shown_row_range(&first, &last);
    // One line of cells for each shown row and one for the headings: rows 0 to 9 give 11 times the
    // number of columns.
    ASSERT_EQ(static_cast<int32_t>(lines.size()), columns * (last - first + 2));
    for (int32_t p = 0; p < columns; ++p)
        EXPECT_EQ(lines[static_cast<size_t>(p)], '0');
    for (int32_t r = 0; r <= last - first; ++r)
        EXPECT_EQ(lines[static_cast<size_t>(columns * (r + 1))], r % 2 == 0 ? '1' : '2') << r;
    size_t row_ends = 0;
    const size_t data = html.find("class=\"data\"");
    ASSERT_NE(data, std::string::npos);
    const size_t data_end = html.find("</table>", data);
    // Counts plain "<tr>" tags inside the data table. Ten rows give ten: one after the headings
    // and nine between rows. The loop also ends when nothing more is found, as npos is never below
    // data_end.
    for (size_t at = html.find("<tr>", data); at < data_end; at = html.find("<tr>", at + 1))
        ++row_ends;
    EXPECT_EQ(row_ends, static_cast<size_t>(last - first + 1));

    // "Open report" shows that page in the game's browser.
    const intptr_t panel = reinterpret_cast<intptr_t>(page->list_panel);
    // The command only asks for the areas to be shown again; the browser page is there after the
    // next show().
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 21), WM_RESULT_SHOW_AREAS);
    auto* browser = dynamic_cast<BROWSER_PAGE*>(show());
    ASSERT_NE(browser, nullptr);
    EXPECT_NE(std::string(browser->html_disk_manager.get_path()).find("temp"), std::string::npos);
}

TEST_F(ListReport, AnEmptyListReportsNoDataAndWritesNothing)
{
    PTRARRAY nobody{1};
    new LEAGUE_TRANSACTIONS_PAGE(13, 0, 0);
    auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    ASSERT_NE(page->list_panel, nullptr);
    TABLE_FILTER none_pass;
    TABLE_FILTER_CONDITION impossible;
    impossible.id = 7;
    impossible.type = TABLE_FILTER_IS;
    // No player has this value, so the filter leaves an empty list once monitor() has run.
    impossible.value = 999;
    impossible.enabled = 1;
    none_pass.add_condition(impossible);
    page->list_panel->table->set_filter(none_pass);
    page->list_panel->table->monitor();
    ASSERT_EQ(page->list_panel->table->get_row_count(), 0);
    boxes.clear();
    page_base_services().make_box = record_box;
    const intptr_t panel = reinterpret_cast<intptr_t>(page->list_panel);
    for (const int32_t command : {20, 21})
        EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, command), 0);
    // The services are shared, so the hook is taken out before the checks.
    page_base_services().make_box = nullptr;
    EXPECT_EQ(boxes, (std::vector<std::string>{"Information|No data available!", "Information|No data available!"}));
    FOLDER temp = *get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    temp.enter("temp", true);
    // is_empty throws when the folder does not exist, so this needs the temp folder to be there,
    // with no file in it.
    EXPECT_TRUE(std::filesystem::is_empty(temp.get_path()));
}
} // namespace list_report_test
