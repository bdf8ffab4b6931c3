// Pictures of a page: sizes asked by the page (kept in shape, clamped to the view),
// extensions exactly "jpg" and "png", person pictures from the store first, the spacer,
// and a tiled background that stops at its node's edges.
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_image.h"
#include "html/html_list_box.h"
#include "html/html_parser.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "util/open_game.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> store_asked;
bool store_has_picture = true;
bool fake_store(IMAGE* image, const char* name, int32_t kind, int32_t id)
{
    store_asked.push_back(std::string(name) + ":" + std::to_string(kind) + ":" + std::to_string(id));
    if (!store_has_picture)
        return false;
    image->create(7, 9);
    return true;
}

class HtmlImage : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        folder = kwel_test::folder_at(kwel_test::make_temp_folder("pictures"));
        save_picture("logo.png", 200, 100);
        save_picture("tile.png", 30, 30);
        save_picture("player_42.png", 20, 30);
        save_picture("logo.JPG", 200, 100);
        save_picture("New_York_(A)_Yankees.png", 40, 20);
        store_asked.clear();
        store_has_picture = true;
        before = install_html_person_picture_loader(fake_store);
    }
    void TearDown() override
    {
        install_html_person_picture_loader(before);
        kwel_test::HEADLESS_GUI::TearDown();
    }
    void save_picture(const char* name, int w, int h)
    {
        IMAGE picture(static_cast<int16_t>(w), static_cast<int16_t>(h));
        ASSERT_TRUE(picture.save_png_file(&folder, name)) << name;
    }
    // Lays out a page of the given body in a browser of view width 600.
    HTML_ELEMENT_NODE* lay_out(const std::string& body)
    {
        kwel_test::write_file(std::string(folder.get_path()) + "/page.html",
                              "<html><head><title>t</title></head><body>" + body + "</body></html>");
        browser.set_view_width(600);
        EXPECT_TRUE(browser.parse_file(folder, KWEL_STRING("page.html")));
        browser.layout_page(&content, 400);
        return browser.get_parser()->get_body();
    }
    static HTML_ELEMENT_NODE* find(HTML_ELEMENT_NODE* node, uint32_t type)
    {
        if (node->element_type == type)
            return node;
        for (int i = 0; i < node->get_child_count(); ++i)
            if (HTML_ELEMENT_NODE* found = find(node->get_child(i), type))
                return found;
        return nullptr;
    }

    FOLDER folder;
    HTML_PERSON_PICTURE_LOADER before = nullptr;
    RECORDING_HOOKS hooks;
    BROWSER browser;
    WM_SCREEN_OBJECT content{true};
};
} // namespace

TEST_F(HtmlImage, PicturesTakeTheAskedSizeInShapeAndStopAtTheView)
{
    struct CASE
    {
        const char* img;
        int w, h; // 0, 0: no picture
    } cases[] = {
        {"<img src=\"logo.png\">", 200, 100},
        {"<img src=\"logo.png\" width=\"50\">", 50, 25},
        {"<img src=\"logo.png\" height=\"50\">", 100, 50},
        {"<img src=\"logo.png\" width=\"30\" height=\"70\">", 30, 70},
        {"<img src=\"logo.png\" width=\"30000\">", -1, -1}, // the page's width, in shape
        {"<img src=\"logo.JPG\">", 0, 0},
        {"<img src=\"missing.png\">", 0, 0},
        {"<img src=\"../../../../../../etc/logo.png\">", 0, 0},
        {"<img src=\"\">", 0, 0},
        // The report pages escape names with parentheses, as browsers read them.
        {"<img src=\"New_York_%28A%29_Yankees.png\">", 40, 20},
        {"<img src=\"New_York_(A)_Yankees.png\">", 40, 20},
        {"<img src=\"New_York_%28A%29_Yankees.png%00.png\">", 0, 0},
        {"<img src=\"%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/logo.png\">", 0, 0},
    };
    for (const CASE& c : cases)
    {
        HTML_ELEMENT_NODE* img = find(lay_out(c.img), HTML_IMG);
        ASSERT_NE(img, nullptr) << c.img;
        if (c.w == 0)
        {
            EXPECT_EQ(img->image, nullptr) << c.img;
            continue;
        }
        ASSERT_NE(img->image, nullptr) << c.img;
        const int w = c.w > 0 ? c.w : html_layout_width;
        const int h = c.h > 0 ? c.h : html_layout_width / 2;
        EXPECT_LE(html_layout_width, 600);
        EXPECT_EQ(img->image->image.get_width(), w) << c.img;
        EXPECT_EQ(img->image->image.get_height(), h) << c.img;
        EXPECT_EQ(img->image->attached, 1) << c.img;
        EXPECT_GE(img->width, w) << c.img;
    }
}

TEST_F(HtmlImage, PersonPicturesComeFromTheStoreElseTheFile)
{
    HTML_ELEMENT_NODE* img = find(lay_out("<img src=\"player_42.png\">"), HTML_IMG);
    ASSERT_NE(img->image, nullptr);
    EXPECT_EQ(store_asked, std::vector<std::string>{"player_42.png:1:42"});
    EXPECT_EQ(img->image->image.get_width(), 7);
    store_has_picture = false;
    img = find(lay_out("<img src=\"player_42.png\">"), HTML_IMG);
    ASSERT_NE(img->image, nullptr);
    EXPECT_EQ(img->image->image.get_width(), 20); // the file of that name
    // Not a person: never asked.
    store_asked.clear();
    lay_out("<img src=\"player_0.png\"><img src=\"tile.png\">");
    EXPECT_TRUE(store_asked.empty());
}

// A picture named again in one page's layout (a repeated photo, a style's background on
// every cell) is read once; the next layout reads it again, so a changed picture shows.
TEST_F(HtmlImage, APictureNamedAgainInOneLayoutIsReadOnce)
{
    HTML_ELEMENT_NODE* body = lay_out("<img src=\"player_42.png\"><img src=\"player_42.png\">"
                                      "<img src=\"missing.png\"><img src=\"missing.png\">"
                                      "<table><tr><td background=\"tile.png\">a</td>"
                                      "<td background=\"tile.png\">b</td></tr></table>");
    EXPECT_EQ(store_asked, std::vector<std::string>{"player_42.png:1:42"});
    std::vector<HTML_ELEMENT_NODE*> images, cells;
    std::vector<HTML_ELEMENT_NODE*> open{body};
    while (!open.empty())
    {
        HTML_ELEMENT_NODE* node = open.back();
        open.pop_back();
        if (node->element_type == HTML_IMG)
            images.push_back(node);
        if (node->element_type == HTML_TD)
            cells.push_back(node);
        for (int i = 0; i < node->get_child_count(); ++i)
            open.push_back(node->get_child(i));
    }
    ASSERT_EQ(images.size(), 4u);
    int with_picture = 0;
    for (HTML_ELEMENT_NODE* img : images)
        if (img->image)
        {
            ++with_picture;
            EXPECT_EQ(img->image->image.get_width(), 7);
        }
    EXPECT_EQ(with_picture, 2) << "the missing picture stays missing when named again";
    ASSERT_EQ(cells.size(), 2u);
    for (HTML_ELEMENT_NODE* td : cells)
    {
        ASSERT_NE(td->background, nullptr);
        EXPECT_EQ(td->background->picture.get_width(), 30);
    }
    store_has_picture = false;
    HTML_ELEMENT_NODE* img = find(lay_out("<img src=\"player_42.png\">"), HTML_IMG);
    ASSERT_NE(img->image, nullptr);
    EXPECT_EQ(img->image->image.get_width(), 20) << "a new layout asks again";
    EXPECT_EQ(store_asked.size(), 2u);
}

TEST_F(HtmlImage, TheSpacerReadsNoFileAndReservesItsSize)
{
    HTML_ELEMENT_NODE* img =
        find(lay_out("<img src=\"../images/pixel.gif\" width=\"1\" height=\"10\">"), HTML_IMG);
    EXPECT_EQ(img->image, nullptr);
    EXPECT_EQ(img->width, 1);
    EXPECT_GE(img->height, 10);
    ASSERT_EQ(img->scripts.count, 1);
}

TEST_F(HtmlImage, ABackgroundIsOneObjectStoppingAtItsCellsEdges)
{
    HTML_ELEMENT_NODE* td = find(lay_out("<table cellpadding=\"0\"><tr><td width=\"100\" height=\"40\" "
                                         "background=\"tile.png\">x</td></tr></table>"),
                                 HTML_TD);
    ASSERT_NE(td->background, nullptr);
    EXPECT_EQ(td->background->get_width(), td->width);
    EXPECT_EQ(td->background->get_height(), td->height);
    EXPECT_EQ(td->width, 100);
    EXPECT_EQ(td->height, 40);
    EXPECT_EQ(td->background->count_tiles(), 8); // 4 across (the last cut), 2 down (the second cut)
    EXPECT_EQ(td->background->get_x(), td->screen_x);
    td->background->repeat_y = false;
    EXPECT_EQ(td->background->count_tiles(), 4);
    td->background->repeat_x = false;
    EXPECT_EQ(td->background->count_tiles(), 1);
}

TEST_F(HtmlImage, ASelectIsAListOfItsValuedOptionsWithTheLastSelectedChosen)
{
    HTML_ELEMENT_NODE* select = find(lay_out("<select onchange=\"../teams/team_TOKEN.html\">"
                                             "<option value=\"3\" selected=\"selected\">Three</option>"
                                             "<option>No value</option>"
                                             "<option value=\"12\" selected=\"selected\">Twelve</option>"
                                             "<option value=\"5\">Five</option></select>"),
                                     HTML_SELECT);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->list_box, nullptr);
    EXPECT_EQ(select->list_box->get_width(), 100);
    EXPECT_EQ(select->list_box->get_height(), 20);
    EXPECT_EQ(select->list_box->attached, 1);
    EXPECT_EQ(select->list_box->row_count, 3);
    EXPECT_EQ(select->list_box->selected_index, 1); // the second valued row
    EXPECT_EQ(select->list_box->selected_value, 12);
    EXPECT_STREQ(select->list_box->change_action.c_str(), "../teams/team_TOKEN.html");
    select = find(lay_out("<select width=\"30000\" height=\"24\"><option value=\"1\">One</option></select>"),
                  HTML_SELECT);
    EXPECT_EQ(select->list_box->get_width(), html_layout_width);
    EXPECT_EQ(select->list_box->get_height(), 24);
    EXPECT_EQ(select->list_box->selected_value, 0);
}

namespace
{
class REPORT_TREE_GAME : public OPEN_GAME_HOOKS
{
  public:
    explicit REPORT_TREE_GAME(const FOLDER& html) : html(html) {}
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which == OPEN_GAME_FOLDER_HTML ? &html : nullptr;
    }
    void load_almanac_list() override {}
    FOLDER html;
};
} // namespace

TEST_F(HtmlImage, ABulletComesFromTheReportTreesImagesAndTakesNoRoom)
{
    const std::string root = kwel_test::make_temp_folder("tree");
    FOLDER html = kwel_test::folder_at(root + "/news/html");
    kwel_test::folder_at(root + "/news/html/images");
    std::filesystem::copy_file(kwel_test::source_folder() + "/data/templates/images/dot1.jpg",
                               root + "/news/html/images/dot1.jpg");
    folder = kwel_test::folder_at(root + "/news/html/teams");
    // Outside an open game's report tree the bullet's "../images" is not reached.
    HTML_ELEMENT_NODE* li = find(lay_out("<ul><li>first</li></ul>"), HTML_LI);
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->image, nullptr);
    REPORT_TREE_GAME game(html);
    OPEN_GAME_HOOKS* before_game = install_open_game_hooks(&game);
    li = find(lay_out("<ul><li>first</li></ul>"), HTML_LI);
    ASSERT_NE(li->image, nullptr);
    EXPECT_GT(li->image->image.get_width(), 0);
    EXPECT_EQ(li->image->attached, 1);
    ASSERT_GT(li->get_child_count(), 0);
    EXPECT_GE(li->get_child(0)->x, 12); // the text starts after the list indent
    install_open_game_hooks(before_game);
}
