// A laid-out page drawn into the in-memory screen: a shaded row, a 1 px solid cell
// border and a coloured link land where the layout put them.
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/folder.h"
#include "util/open_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
class HtmlPixels : public kwel_test::HEADLESS_GUI
{
};

HTML_ELEMENT_NODE* first_of(HTML_ELEMENT_NODE* node, uint32_t type)
{
    if (!node)
        return nullptr;
    if (node->element_type == type)
        return node;
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        if (HTML_ELEMENT_NODE* hit = first_of(node->get_child(i), type))
            return hit;
    return nullptr;
}
} // namespace

TEST_F(HtmlPixels, ShadedRowBorderAndLinkColour)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    browser.set_view_width(300);
    ASSERT_TRUE(browser.parse_text(
        "<html><head><title>p</title><style>a { color: #0000FF } td.boxed { border-style: solid; border-width: 1px;"
        " border-color: #FF0000 }</style></head><body><table cellpadding=\"3\"><tr bgcolor=\"#C0D0E0\">"
        "<td class=\"boxed\">cell</td><td><a href=\"x.html\">link</a></td><td width=\"60\"></td></tr></table>"
        "</body></html>"));
    auto* content = new WM_SCREEN_OBJECT(true);
    content->width = 320;
    content->height = 240;
    manager->get_area_container(2)->add_object(content, false);
    content->move_to(0, 0);
    browser.layout_page(content, 200);
    frame();
    content->redraw();
    frame();
    HTML_ELEMENT_NODE* row = first_of(browser.get_parser()->get_body(), HTML_TR);
    ASSERT_NE(row, nullptr);
    HTML_ELEMENT_NODE* cell = row->get_child(0);
    HTML_ELEMENT_NODE* last = row->get_child(2);
    int16_t ox = content->x;
    int16_t oy = content->y;
    // The row's panel fills the empty third cell.
    EXPECT_EQ(pixel(ox + last->screen_x + 30, oy + last->screen_y + last->height / 2), 0xC0D0E0u);
    // The top and left border strips of the first cell sit just outside it.
    EXPECT_EQ(pixel(ox + cell->screen_x + cell->width / 2, oy + cell->screen_y - 1), 0xFF0000u);
    EXPECT_EQ(pixel(ox + cell->screen_x - 1, oy + cell->screen_y + cell->height / 2), 0xFF0000u);
    // The link's text is drawn in the rule's colour.
    HTML_ELEMENT_NODE* a = first_of(row, HTML_A);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->buttons.count, 1);
    auto* link = static_cast<HTML_LINK*>(a->buttons.items[0]);
    int blue = 0;
    for (int16_t y = link->y; y < link->y + link->height; ++y)
        for (int16_t x = link->x; x < link->x + link->width; ++x)
            blue += pixel(x, y) == 0x0000FFu ? 1 : 0;
    EXPECT_GT(blue, 3);
}

TEST_F(HtmlPixels, ClosingTheCacheMakesTheNextPageReadTheSheetAgain)
{
    RECORDING_HOOKS hooks;
    std::string root = kwel_test::make_temp_folder("sheet");
    {
        FILE* f = std::fopen((root + "/styles.css").c_str(), "wb");
        std::fputs("td { color: #112233 }", f);
        std::fclose(f);
        f = std::fopen((root + "/page.html").c_str(), "wb");
        std::fputs("<html><head><link rel=\"stylesheet\" href=\"styles.css\"><title>t</title></head><body><table><tr>"
                   "<td>x</td></tr></table></body></html>",
                   f);
        std::fclose(f);
    }
    FOLDER folder;
    folder.set_from_absolute_path(root.c_str());
    free_html_style_cache();
    {
        BROWSER browser;
        ASSERT_TRUE(browser.parse_file(folder, "page.html"));
        EXPECT_EQ(html_style_cache.count, 1);
    }
    // The sheet changes on disk: while the cache holds rules it is not read again...
    FILE* f = std::fopen((root + "/styles.css").c_str(), "wb");
    std::fputs("td { color: #445566 } a { color: #000001 }", f);
    std::fclose(f);
    {
        BROWSER browser;
        ASSERT_TRUE(browser.parse_file(folder, "page.html"));
        EXPECT_EQ(html_style_cache.count, 1);
    }
    // ...and once a closed game freed the cache, the next page reads it again.
    free_html_style_cache();
    BROWSER browser;
    ASSERT_TRUE(browser.parse_file(folder, "page.html"));
    EXPECT_EQ(html_style_cache.count, 2);
    HTML_ELEMENT_NODE* td = first_of(browser.get_parser()->get_body(), HTML_TD);
    ASSERT_NE(td, nullptr);
    EXPECT_EQ(td->style->text_colour, 0xFF445566u);
    free_html_style_cache();
}

// The shared sheet styles only the pages that link it: a help page (its own style
// element alone) shown after a report page keeps its own look, a page of the site's top
// and one below it share one sheet, and another game's sheet is not read over rules a
// shown page still uses.
TEST_F(HtmlPixels, TheSharedSheetStylesOnlyThePagesThatLinkIt)
{
    RECORDING_HOOKS hooks;
    const std::string root = kwel_test::make_temp_folder("sheets");
    const auto write = [](const std::string& path, const char* text)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    };
    for (const char* sub : {"/site", "/site/teams", "/help", "/other"})
        std::filesystem::create_directories(root + sub);
    write(root + "/site/styles.css", "td { color: #112233 }");
    write(root + "/other/styles.css", "td { color: #445566 }");
    const char* linked = "<html><head><link rel=\"stylesheet\" href=\"%s\"><title>t</title></head><body><table>"
                         "<tr><td>x</td></tr></table></body></html>";
    char page[512];
    std::snprintf(page, sizeof page, linked, "../styles.css");
    write(root + "/site/teams/team_1.html", page);
    std::snprintf(page, sizeof page, linked, "styles.css");
    write(root + "/site/index.html", page);
    write(root + "/other/index.html", page);
    write(root + "/help/help_a.html",
          "<html><head><style>h1 { color: #00FF00 }</style><title>h</title></head><body><table><tr><td>x</td>"
          "</tr></table></body></html>");
    const auto folder_of = [&](const char* sub)
    {
        FOLDER f;
        f.set_from_absolute_path((root + sub).c_str());
        return f;
    };
    const auto cell_colour = [](BROWSER& b)
    {
        HTML_ELEMENT_NODE* td = first_of(b.get_parser()->get_body(), HTML_TD);
        return td != nullptr ? td->style->text_colour : 0u;
    };
    free_html_style_cache();
    BROWSER help_alone;
    ASSERT_TRUE(help_alone.parse_file(folder_of("/help"), "help_a.html"));
    const uint32_t own_look = cell_colour(help_alone);
    ASSERT_NE(own_look, 0xFF112233u);

    BROWSER team;
    ASSERT_TRUE(team.parse_file(folder_of("/site/teams"), "team_1.html"));
    EXPECT_EQ(cell_colour(team), 0xFF112233u);
    EXPECT_EQ(html_style_cache.count, 1);
    {
        BROWSER help;
        ASSERT_TRUE(help.parse_file(folder_of("/help"), "help_a.html"));
        EXPECT_EQ(cell_colour(help), own_look) << "the help page took the report site's sheet";
        EXPECT_FALSE(help.get_uses_shared_sheet());
    }
    {
        BROWSER top;
        ASSERT_TRUE(top.parse_file(folder_of("/site"), "index.html"));
        EXPECT_EQ(cell_colour(top), 0xFF112233u);
        EXPECT_EQ(html_style_cache.count, 1) << "one sheet read twice under two names";
    }
    {
        // The team page still shows: another sheet is not read over its rules.
        BROWSER other;
        ASSERT_TRUE(other.parse_file(folder_of("/other"), "index.html"));
        EXPECT_NE(cell_colour(other), 0xFF445566u);
        EXPECT_EQ(cell_colour(team), 0xFF112233u);
    }
    // Once no page uses the first sheet, the other one replaces it.
    ASSERT_TRUE(team.parse_file(folder_of("/help"), "help_a.html"));
    BROWSER other;
    ASSERT_TRUE(other.parse_file(folder_of("/other"), "index.html"));
    EXPECT_EQ(cell_colour(other), 0xFF445566u);
    free_html_style_cache();
}

namespace
{
class GAME_WITH_HTML_FOLDER : public OPEN_GAME_HOOKS
{
  public:
    FOLDER html;
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which == OPEN_GAME_FOLDER_HTML ? &html : nullptr;
    }
    void load_almanac_list() override {}
};

KWEL_STRING write_not_found_page(const char*, const char* file_name, const FOLDER& target, bool)
{
    FILE* f = std::fopen(target.get_path("missing.html"), "wb");
    std::fprintf(f, "<html><head><title>Not found: %s</title></head><body></body></html>", file_name);
    std::fclose(f);
    return KWEL_STRING("missing.html");
}
} // namespace

TEST_F(HtmlPixels, AMissingFileShowsTheNotFoundPageOnlyWithAGameOpen)
{
    RECORDING_HOOKS hooks;
    std::string root = kwel_test::make_temp_folder("missing");
    FOLDER folder;
    folder.set_from_absolute_path(root.c_str());
    HTML_NOT_FOUND_PAGE_MAKER before = install_html_not_found_page_maker(write_not_found_page);
    {
        BROWSER browser;
        EXPECT_FALSE(browser.parse_file(folder, "gone.html"));
        ASSERT_FALSE(hooks.errors.empty());
        EXPECT_EQ(hooks.errors.back(), "HTML_PARSER::parse - cannot open source file gone.html");
    }
    GAME_WITH_HTML_FOLDER game;
    game.html.set_from_absolute_path(root.c_str());
    OPEN_GAME_HOOKS* previous = install_open_game_hooks(&game);
    {
        BROWSER browser;
        EXPECT_TRUE(browser.parse_file(folder, "gone.html"));
        EXPECT_STREQ(browser.get_title().c_str(), "Not found: gone.html");
    }
    install_open_game_hooks(previous);
    install_html_not_found_page_maker(before);
}

// The shipped sheet: the pitcher's link in a game log's half-inning heading reads on the
// heading's bar (the links' dark blue was the bar's own colour, so the heading seemed to
// end at "RHP").
TEST_F(HtmlPixels, TheShippedSheetShowsALinkInTheGameLogsHeading)
{
    RECORDING_HOOKS hooks;
    const std::string root = kwel_test::make_temp_folder("shipped_sheet");
    std::filesystem::copy_file(kwel_test::source_folder() + "/data/templates/styles.css", root + "/styles.css");
    {
        FILE* f = std::fopen((root + "/page.html").c_str(), "wb");
        std::fputs("<html><head><link rel=\"stylesheet\" href=\"styles.css\"><title>t</title></head><body>"
                   "<table class=\"data log\"><tr class=\"title\"><td colspan=\"2\">Top of the 1st : LHP "
                   "<a href=\"x.html\">M. Smith</a></td></tr></table></body></html>",
                   f);
        std::fclose(f);
    }
    FOLDER folder;
    folder.set_from_absolute_path(root.c_str());
    free_html_style_cache();
    BROWSER browser;
    browser.set_view_width(300);
    ASSERT_TRUE(browser.parse_file(folder, "page.html"));
    auto* content = new WM_SCREEN_OBJECT(true);
    content->width = 320;
    content->height = 240;
    manager->get_area_container(2)->add_object(content, false);
    content->move_to(0, 0);
    browser.layout_page(content, 200);
    frame();
    content->redraw();
    frame();
    HTML_ELEMENT_NODE* a = first_of(browser.get_parser()->get_body(), HTML_A);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->buttons.count, 1);
    auto* link = static_cast<HTML_LINK*>(a->buttons.items[0]);
    // The heading's bar, and the link's type standing out from it (the links' own
    // colour, dark, on the bar).
    const COLOUR bar = pixel(static_cast<int16_t>(a->parent->screen_x + 2), static_cast<int16_t>(link->y + 1));
    const auto luminance = [](COLOUR c) {
        return (299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000;
    };
    int readable = 0;
    for (int16_t y = link->y; y < link->y + link->height; ++y)
        for (int16_t x = link->x; x < link->x + link->width; ++x)
            readable += std::abs(static_cast<int>(luminance(pixel(x, y))) - static_cast<int>(luminance(bar))) > 100 ? 1 : 0;
    EXPECT_GT(readable, 20) << "the pitcher's name hardly shows on the heading's bar " << std::hex << bar;
    free_html_style_cache();
}

namespace
{
// The labels of the page by their text, with their place on screen.
void collect_labels(HTML_ELEMENT_NODE* node, std::vector<std::pair<std::string, int16_t>>* out)
{
    for (int32_t i = 0; i < node->scripts.count; ++i)
    {
        auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
        if (label->text.get_text_length() > 0)
            out->push_back({label->text.value.text, label->y});
    }
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        collect_labels(node->get_child(i), out);
}

void collect_scripts(HTML_ELEMENT_NODE* node, std::vector<FIXED_SIZE_WM_SCRIPT*>* out)
{
    for (int32_t i = 0; i < node->scripts.count; ++i)
    {
        auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
        if (label->text.get_text_length() > 0)
            out->push_back(label);
    }
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        collect_scripts(node->get_child(i), out);
}

int16_t y_of(const std::vector<std::pair<std::string, int16_t>>& labels, const std::string& text)
{
    for (const auto& [t, y] : labels)
        if (t == text)
            return y;
    ADD_FAILURE() << "no label " << text;
    return -1;
}
} // namespace

// A cell lays its lines out at its own line height, whatever the cells before it in the
// row hold: a news article beside its club's tall logo kept its second line below the
// logo, and a month calendar's day cells each started a line lower than the day before.
TEST_F(HtmlPixels, ACellsLinesDoNotTakeTheHeightOfTheCellBeforeIt)
{
    BROWSER browser;
    browser.set_view_width(400);
    ASSERT_TRUE(browser.parse_text(
        "<html><head><title>p</title></head><body><table cellpadding=\"2\"><tr>"
        "<td valign=\"top\">a<br>b<br>c<br>d<br>e<br>f</td><td valign=\"top\">one<br>two</td><td valign=\"top\">three<br>four</td></tr></table>"
        "</body></html>"));
    auto* content = new WM_SCREEN_OBJECT(true);
    content->width = 420;
    content->height = 300;
    manager->get_area_container(2)->add_object(content, false);
    content->move_to(0, 0);
    browser.layout_page(content, 280);
    frame();
    std::vector<std::pair<std::string, int16_t>> labels;
    collect_labels(browser.get_parser()->get_body(), &labels);
    const int16_t line = static_cast<int16_t>(y_of(labels, "b") - y_of(labels, "a"));
    ASSERT_GT(line, 0);
    EXPECT_EQ(y_of(labels, "one"), y_of(labels, "a"));
    EXPECT_EQ(y_of(labels, "two") - y_of(labels, "one"), line) << "the second line of a cell beside a taller one";
    EXPECT_EQ(y_of(labels, "three"), y_of(labels, "a"));
    EXPECT_EQ(y_of(labels, "four"), y_of(labels, "two")) << "the cells of a row step down one by one";
}

// Text beside a picture column wraps within what the column leaves of its table: the
// first line of an article ran the picture's width past the box it stands in.
TEST_F(HtmlPixels, ACellBesideAPictureColumnWrapsInsideItsTable)
{
    BROWSER browser;
    browser.set_view_width(400);
    ASSERT_TRUE(browser.parse_text(
        "<html><head><title>p</title></head><body><table width=\"100%\" cellspacing=\"4\" cellpadding=\"0\"><tr>"
        "<td width=\"70%\" valign=\"top\"><table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>"
        "<td width=\"1\"><img src=\"pixel.gif\" alt=\"\" width=\"60\" height=\"80\"></td>"
        "<td>The first line of the story runs on well past the width of the cell beside the picture, and "
        "the story goes on for a while after that so that it wraps more than once.</td></tr></table></td>"
        "<td>right</td></tr></table></body></html>"));
    auto* content = new WM_SCREEN_OBJECT(true);
    content->width = 420;
    content->height = 300;
    manager->get_area_container(2)->add_object(content, false);
    content->move_to(0, 0);
    browser.layout_page(content, 280);
    frame();
    HTML_ELEMENT_NODE* outer_cell = first_of(browser.get_parser()->get_body(), HTML_TD);
    HTML_ELEMENT_NODE* inner = first_of(outer_cell, HTML_TABLE_ELEMENT);
    ASSERT_NE(inner, nullptr);
    HTML_ELEMENT_NODE* text_cell = first_of(inner, HTML_TD)->parent->get_child(1);
    std::vector<FIXED_SIZE_WM_SCRIPT*> lines;
    collect_scripts(text_cell, &lines);
    ASSERT_GE(lines.size(), 2u);
    // The table's 70 % share, and the view.
    const int32_t share_right = outer_cell->x + 400 * 70 / 100;
    for (const FIXED_SIZE_WM_SCRIPT* line : lines)
    {
        EXPECT_LE(line->x + line->width, share_right) << line->text.value.text;
    }
}

// A news article beside its picture: the date, the headline and the text each start a
// line of their cell ("<span>date</span><br><span>headline</span><br>text"), where the
// line end between two spans of a cell was dropped and the headline ran on beside the date.
TEST_F(HtmlPixels, AnArticlesDateHeadlineAndTextEachStartALine)
{
    BROWSER browser;
    browser.set_view_width(400);
    ASSERT_TRUE(browser.parse_text(
        "<html><head><title>p</title></head><body><table width=\"100%\" cellspacing=\"4\" cellpadding=\"0\"><tr>"
        "<td width=\"70%\" valign=\"top\"><table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>"
        "<td width=\"1\"><img src=\"pixel.gif\" alt=\"\" width=\"60\" height=\"80\"></td>"
        "<td><span>Thursday</span><br><span>Headline</span><br>Story</td></tr></table></td><td>right</td></tr>"
        "</table><ul><li><span>One</span><br><span>Two</span></li></ul></body></html>"));
    auto* content = new WM_SCREEN_OBJECT(true);
    content->width = 420;
    content->height = 300;
    manager->get_area_container(2)->add_object(content, false);
    content->move_to(0, 0);
    browser.layout_page(content, 280);
    frame();
    std::vector<std::pair<std::string, int16_t>> labels;
    collect_labels(browser.get_parser()->get_body(), &labels);
    const int16_t line = static_cast<int16_t>(y_of(labels, "Story") - y_of(labels, "Headline"));
    ASSERT_GT(line, 0);
    EXPECT_EQ(y_of(labels, "Headline") - y_of(labels, "Thursday"), line);
    EXPECT_GT(y_of(labels, "Two"), y_of(labels, "One")) << "a list item's spans likewise";
}
