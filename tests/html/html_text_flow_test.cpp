// Text flow with the headless screen's real glyph widths: pieces break at blanks to fit
// the room left on the line, line ends come from br, sortable heads become sort links.
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"
#include "platform/folder.h"
#include "platform/font.h"

#include "common/recording_hooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class HtmlTextFlow : public kwel_test::HEADLESS_GUI
{
  protected:
    // Labels of the first cell of a one-cell table of the given width.
    std::vector<std::string> labels_in_cell(int width, const std::string& content, const std::string& sheet = "")
    {
        BROWSER browser;
        browser.set_view_width(600);
        std::string page = "<html><head><title>t</title><style>" + sheet +
                           "</style></head><body><table cellpadding=\"0\"><tr><td width=\"" + std::to_string(width) +
                           "\">" + content + "</td></tr></table></body></html>";
        EXPECT_TRUE(browser.parse_text(page.c_str()));
        browser.layout_page(nullptr, 100);
        std::vector<std::string> out;
        collect(browser.get_parser()->get_body(), &out);
        return out;
    }
    static void collect(HTML_ELEMENT_NODE* node, std::vector<std::string>* out)
    {
        for (int32_t i = 0; i < node->scripts.count; ++i)
        {
            auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
            if (label->text.get_text_length() > 0)
                out->push_back(label->text.value.text);
        }
        for (int32_t i = 0; i < node->buttons.count; ++i)
            out->push_back(std::string("link:") + static_cast<HTML_LINK*>(node->buttons.items[i])->get_text());
        for (int32_t i = 0; i < node->get_child_count(); ++i)
            collect(node->get_child(i), out);
    }
    // Width of a text as a page label measures it.
    int width_of(const char* text)
    {
        WM_STYLE_SET style;
        style.copy_from(get_html_working_style_set());
        HTML_STYLE_SET(HTML_STYLE_ELEMENT_TD).copy_to_style_set(&style);  // a cell's font and size
        int16_t w = 0;
        style.get_text_size(text, &w, nullptr);
        return w;
    }
};
// The glyph advances the text flow keeps from page to page are those of the font its
// slot holds: a slot loaded again with another font under the same name is measured
// again, so a label is as wide as its text in the font it is drawn in.
TEST_F(HtmlTextFlow, ASlotLoadedAgainWithAnotherFontIsMeasuredAgain)
{
    FOLDER fonts("$FONTDATA");
    const uint8_t normal_font = html_normal_font;
    int16_t slot = -1;
    for (const char* file : {"BabelSans.ttf", "BabelSans-Bold.ttf", "BabelSans.ttf"})
    {
        SCOPED_TRACE(file);
        if (slot >= 0)
            unload_font(static_cast<int8_t>(slot));
        const int16_t loaded = load_font(file, "page", -1, &fonts);
        ASSERT_GE(loaded, 19);
        ASSERT_TRUE(slot < 0 || loaded == slot);  // the same slot every time
        slot = loaded;
        html_normal_font = static_cast<uint8_t>(slot);
        BROWSER browser;
        browser.set_view_width(600);
        EXPECT_TRUE(browser.parse_text("<html><head><title>t</title></head><body><table><tr><td>Wide Words</td>"
                                       "<td>Mostly Wide</td><td>Words Mostly</td></tr></table></body></html>"));
        browser.layout_page(nullptr, 100);
        html_normal_font = normal_font;
        // Every label as wide as its own text in the slot's font (the first of a page is
        // measured whole, the later ones from the kept advances).
        int32_t labels = 0;
        std::vector<HTML_ELEMENT_NODE*> nodes{browser.get_parser()->get_body()};
        while (!nodes.empty())
        {
            HTML_ELEMENT_NODE* node = nodes.back();
            nodes.pop_back();
            for (int32_t i = 0; i < node->scripts.count; ++i)
            {
                const auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
                ++labels;
                EXPECT_EQ(label->font_id, slot);
                EXPECT_EQ(label->width,
                          label->border_left_gap + label->border_right_gap +
                              get_screen_image(0)->get_text_width(static_cast<int8_t>(slot), label->font_x_sz,
                                                                  label->font_y_sz, label->text.value.text))
                    << label->text.value.text;
            }
            for (int32_t i = 0; i < node->get_child_count(); ++i)
                nodes.push_back(node->get_child(i));
        }
        EXPECT_EQ(labels, 3);
    }
    unload_font(static_cast<int8_t>(slot));
}
} // namespace

TEST_F(HtmlTextFlow, PiecesBreakAtBlanksAndLineEnds)
{
    RECORDING_HOOKS hooks;
    {
        BROWSER measure;  // resets the working style the widths are measured in
    }
    int two_words = width_of("aaa bbb") + 2;
    struct CASE
    {
        int width;
        std::string content;
        std::vector<std::string> labels;
    } cases[] = {
        {two_words, "aaa bbb ccc", {"aaa bbb", "ccc"}},
        {400, "word<br>  second", {"word", "second"}},
        {400, "one line", {"one line"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(labels_in_cell(c.width, c.content), c.labels) << c.content;
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(HtmlTextFlow, AWordWiderThanTheRoomGoesUnbrokenAndNothingIsLost)
{
    RECORDING_HOOKS hooks;
    std::string word(200, 'w');
    std::vector<std::string> labels = labels_in_cell(20, word + " x");
    std::string joined;
    for (const std::string& l : labels)
        joined += l;
    EXPECT_EQ(joined, word + "x");
    EXPECT_EQ(labels.front(), word);
}

TEST_F(HtmlTextFlow, SortableHeadMakesSortLinksAndMarksItsRow)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text("<html><head><title>t</title><style>td.hsc_name { font-weight: bold }</style></head>"
                                   "<body><table><tr><td class=\"hsc_name\">Name</td></tr></table></body></html>"));
    browser.layout_page(nullptr, 100);
    HTML_ELEMENT_NODE* body = browser.get_parser()->get_body();
    HTML_ELEMENT_NODE* row = body->get_child(0)->get_child(0);
    ASSERT_EQ(row->element_type, HTML_TR);
    EXPECT_EQ(row->row_sort_kind, 1);
    HTML_ELEMENT_NODE* span = row->get_child(0)->get_child(0);
    ASSERT_EQ(span->buttons.count, 1);
    auto* link = static_cast<HTML_LINK*>(span->buttons.items[0]);
    EXPECT_EQ(link->data_command, HTML_LINK_SORT);
    EXPECT_EQ(link->sort_kind, 2);
    EXPECT_EQ(link->owner_node, span);
    EXPECT_EQ(get_number_after("../players/player_123.html", "player_"), 123);
    EXPECT_EQ(get_number_after("../teams/team_4.html", "player_"), 0);
}

TEST_F(HtmlTextFlow, LayoutStopsAtThirtyThousandPixelsWithOneLineOffered)
{
    RECORDING_HOOKS hooks;
    std::string body;
    for (int i = 0; i < 4000; ++i)
        body += "<p>line " + std::to_string(i) + "</p>";
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(("<html><head><title>t</title></head><body>" + body + "</body></html>").c_str()));
    WM_SCREEN_OBJECT content(true);
    browser.layout_page(&content, 100);
    EXPECT_TRUE(html_layout_overflow);
    ASSERT_GT(content.get_object_count(), 0);
    int16_t lowest = 0;
    int offers = 0;
    std::vector<std::string> labels;
    collect(browser.get_parser()->get_body(), &labels);
    EXPECT_LT(labels.size(), 4000u);  // nothing is made past the limit
    for (int32_t i = 0; i < content.get_object_count(); ++i)
    {
        auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(content.get_object(i));
        lowest = std::max(lowest, label->y);
        if (std::string(label->text.value.text ? label->text.value.text : "").find("web browser") != std::string::npos)
            ++offers;
    }
    EXPECT_LE(lowest, 30000);
    EXPECT_EQ(offers, 1);
}

// The blank's size a node measures its font by is the working style's own answer,
// whatever font and gaps the style went through before (also back to an earlier one,
// and past as many as are remembered).
TEST_F(HtmlTextFlow, TheRememberedBlankSizeIsTheWorkingStylesOwnAnswer)
{
    BROWSER browser;  // fonts as a page has them
    WM_STYLE_SET& working = get_html_working_style_set();
    struct STATE
    {
        int16_t font_size, left, right, top, bottom;
    } states[] = {{12, 1, 1, 1, 1}, {12, 1, 1, 2, 2}, {20, 0, 3, 1, 1}, {12, 1, 1, 2, 2}, {16, 2, 2, 0, 0},
                  {9, 4, 0, 0, 4},  {11, -1, -1, -1, -1}, {12, 1, 1, 1, 1}, {20, 0, 3, 1, 1}};
    for (const STATE& s : states)
    {
        working.font_x_sz = working.font_y_sz = s.font_size;
        working.border_left_gap = s.left, working.border_right_gap = s.right;
        working.border_top_gap = s.top, working.border_bottom_gap = s.bottom;
        int16_t expected_w = 0, expected_h = 0, w = 0, h = 0;
        working.get_text_size(" ", &expected_w, &expected_h);
        get_html_working_blank_size(&w, &h);
        EXPECT_EQ(w, expected_w) << s.font_size << " " << s.left << " " << s.top;
        EXPECT_EQ(h, expected_h) << s.font_size << " " << s.left << " " << s.top;
    }
    working.font_x_sz = working.font_y_sz = 20;
    int16_t big = 0, small = 0, h = 0;
    get_html_working_blank_size(&big, &h);
    working.font_x_sz = working.font_y_sz = 9;
    get_html_working_blank_size(&small, &h);
    EXPECT_GT(big, small) << "a larger font has a wider blank";
}


namespace
{
// A label of the body's spans with where the flow put it.
struct PLACED
{
    std::string text;
    int y, height;
};
std::vector<PLACED> body_labels(const std::string& body)
{
    BROWSER browser;
    browser.set_view_width(600);
    const std::string page = "<html><head><title>t</title><style>.big { font-size: 18px; font-weight: bold; }"
                             "</style></head><body>" + body + "</body></html>";
    EXPECT_TRUE(browser.parse_text(page.c_str()));
    browser.layout_page(nullptr, 100);
    std::vector<PLACED> out;
    HTML_ELEMENT_NODE* root = browser.get_parser()->get_body();
    for (int32_t c = 0; c < root->get_child_count(); ++c)
    {
        HTML_ELEMENT_NODE* node = root->get_child(c);
        for (int32_t i = 0; i < node->scripts.count; ++i)
        {
            auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
            if (label->text.get_text_length() > 0 && std::string(label->text.value.text).find_first_not_of(' ') !=
                                                         std::string::npos)
                out.push_back({label->text.value.text, label->node_y, label->get_height()});
        }
    }
    return out;
}
} // namespace

// A line break after a span in a bigger font starts the next text below the whole of
// that line: nothing after it is drawn beside or over the bigger text.
TEST_F(HtmlTextFlow, ALineBreakAfterABiggerSpanStartsBelowIt)
{
    RECORDING_HOOKS hooks;
    const char* bodies[] = {
        "<span class=\"big\">Headline</span><br>\n<span>Content of the page</span>",
        "<span class=\"big\">Headline</span><br><span>Content of the page</span>",
        "<span class=\"big\">Headline</span><br>Content of the page",
    };
    for (const char* body : bodies)
    {
        SCOPED_TRACE(body);
        const std::vector<PLACED> labels = body_labels(body);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, "Headline");
        EXPECT_GE(labels[1].y, labels[0].y + labels[0].height) << "the text starts beside or over the headline";
    }
}

namespace
{
// Where the last piece of the cell's first line ends, and where its second line starts.
struct LINE_ENDS
{
    int first_end = 0, second_start = -1;
};
LINE_ENDS line_ends(const std::string& content)
{
    BROWSER browser;
    browser.set_view_width(600);
    const std::string page = "<html><head><title>t</title></head><body><table cellpadding=\"0\"><tr><td width=\"500\">" +
                             content + "</td></tr></table></body></html>";
    EXPECT_TRUE(browser.parse_text(page.c_str()));
    browser.layout_page(nullptr, 100);
    struct PIECE
    {
        int x, y, w;
    };
    std::vector<PIECE> pieces;
    std::vector<HTML_ELEMENT_NODE*> stack{browser.get_parser()->get_body()};
    while (!stack.empty())
    {
        HTML_ELEMENT_NODE* node = stack.back();
        stack.pop_back();
        for (int32_t i = 0; i < node->scripts.count; ++i)
        {
            auto* l = static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]);
            if (l->text.get_text_length() > 0)
                pieces.push_back({l->node_x, l->node_y, l->get_width()});
        }
        for (int32_t i = 0; i < node->buttons.count; ++i)
        {
            auto* b = static_cast<HTML_LINK*>(node->buttons.items[i]);
            pieces.push_back({b->node_x, b->node_y, b->get_width()});
        }
        for (int32_t i = node->get_child_count() - 1; i >= 0; --i)
            stack.push_back(node->get_child(i));
    }
    LINE_ENDS ends;
    if (pieces.empty())
        return ends;
    const int first_y = pieces.front().y;
    for (const PIECE& p : pieces)
        if (p.y == first_y)
            ends.first_end = std::max(ends.first_end, p.x + p.w);
        else if (ends.second_start < 0 || p.x < ends.second_start)
            ends.second_start = p.x;
    return ends;
}
} // namespace

// Pieces that follow one another without a blank (a link and the ", " after it, a number
// after a name) read as the one text they are: the line runs exactly as far as the same
// words written as plain text, and a line still starts at the cell's edge.
TEST_F(HtmlTextFlow, PiecesThatFollowOneAnotherAddNoBlankOfTheirOwn)
{
    RECORDING_HOOKS hooks;
    {
        BROWSER measure;
    }
    struct CASE
    {
        const char* pieces;
        const char* plain;
    } cases[] = {
        {"<a href=\"a.html\">W. Moore</a>, <a href=\"b.html\">J. Garcia</a> 2", "W. Moore, J. Garcia 2"},
        {"<span>Total Bases: </span><a href=\"a.html\">A. Avery</a>", "Total Bases: A. Avery"},
        {"<a href=\"a.html\">S. Lee</a><br><a href=\"b.html\">T. Lee</a>", "S. Lee<br>T. Lee"},
        {"<span>Runs</span><span>:</span> 4", "Runs: 4"},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.pieces);
        const LINE_ENDS pieces = line_ends(c.pieces), plain = line_ends(c.plain);
        EXPECT_EQ(pieces.first_end, plain.first_end);
        EXPECT_EQ(pieces.second_start, plain.second_start);
    }
    // Links of a title bar's row, written one after the other or parted by a line end
    // or a blank the parser drops, stay parted: two words that meet are not joined.
    for (const char* parted : {"<a href=\"a.html\">Home</a>\n<a href=\"b.html\">Scores</a>",
                               "<a href=\"a.html\">Home</a> <a href=\"b.html\">Scores</a>",
                               "<a href=\"a.html\">Home</a><a href=\"b.html\">Scores</a>"})
    {
        SCOPED_TRACE(parted);
        EXPECT_GT(line_ends(parted).first_end, line_ends("HomeScores").first_end);
    }
    EXPECT_TRUE(hooks.errors.empty());
}
