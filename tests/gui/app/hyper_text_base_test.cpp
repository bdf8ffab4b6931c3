// The hyper-text object headless: where words and link buttons go in wrapped and
// single-line mode, blanks at line starts, over-wide words, one button per linked word
// with its link, a new text and a new size.
#include "gui/app/hyper_text_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin_test_entries.h"
#include "gui/widgets/wm_button.h"

namespace hyper_text_base_test
{
// Records every link button it is handed, with its link's parts.
class RECORDING_TEXT : public HYPER_TEXT_BASE
{
  public:
    using HYPER_TEXT_BASE::HYPER_TEXT_BASE;
    void set_button_callback_info(WM_BUTTON* button, TAGGED_LINK* link) override
    {
        given.push_back(std::string(button->get_text()) + "|" + link->name + "|" + link->kind + "|" +
                        link->value);
    }
    std::vector<std::string> given;
};

// A shown word: its text, and its place relative to the background.
struct PLACED
{
    std::string text;
    int x;
    int y;
    bool button;
    bool operator==(const PLACED& o) const
    {
        return text == o.text && x == o.x && y == o.y && button == o.button;
    }
};

void PrintTo(const PLACED& p, std::ostream* os)
{
    *os << "{" << p.text << " " << p.x << "," << p.y << (p.button ? " button" : "") << "}";
}

class HyperTextBase : public kwel_test::HEADLESS_GUI
{
  protected:
    static constexpr int L = 3, R = 5, T = 2, B = 4;
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        background = kwel_test::add_skin_style("HYPER_TEXT_BACKGROUND", L, R, T, B);
        background->style_flags |= ssf_wrap_text;
        script = kwel_test::add_skin_style("HYPER_TEXT_SCRIPT");
        kwel_test::add_skin_style("HYPER_TEXT_BUTTON");
        WM_SCRIPT space(0, 0, -1, -1, get_gui_skin().get_style_set("HYPER_TEXT_SCRIPT"), " ");
        line = space.height;
        space_width = space.width;
    }
    void TearDown() override
    {
        delete text;
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    RECORDING_TEXT* make(int width, int height, const char* tagged)
    {
        delete text;
        text = new RECORDING_TEXT(nullptr, 10, 20, static_cast<int16_t>(10 + width - 1),
                                  static_cast<int16_t>(20 + height - 1), nullptr);
        text->set_text(tagged);
        return text;
    }
    std::vector<PLACED> placed() const
    {
        std::vector<PLACED> out;
        WM_SCRIPT* back = text->get_background();
        for (WM_SCREEN_OBJECT* o : back->get_children())
        {
            auto* button = dynamic_cast<WM_BUTTON*>(o);
            auto* label = dynamic_cast<WM_SCRIPT*>(o);
            const std::string shown = button != nullptr ? button->get_text() : label->text.value.text;
            out.push_back({shown, o->x - back->x, o->y - back->y, button != nullptr});
        }
        return out;
    }
    int width_of(const char* word) const
    {
        WM_SCRIPT label(0, 0, -1, -1, get_gui_skin().get_style_set("HYPER_TEXT_SCRIPT"), word);
        return label.width;
    }

    WM_STYLE_SET* background = nullptr;
    WM_STYLE_SET* script = nullptr;
    RECORDING_TEXT* text = nullptr;
    int line = 0;
    int space_width = 0;
};

TEST_F(HyperTextBase, BlanksAtALineStartNewlinesAndWordsPlaceLikeText)
{
    ASSERT_GT(line, 0);
    const int wa = width_of("a");
    struct CASE
    {
        const char* text;
        std::vector<PLACED> shown;
        int height; // text_height
    };
    const CASE cases[] = {
        // The first blank of a text is never shown; of two, one is.
        {" a", {{"a", L, T, false}}, T + line + B},
        {"  a", {{" ", L, T, false}, {"a", L + space_width, T, false}}, T + line + B},
        {"a b",
         {{"a", L, T, false}, {" ", L + wa, T, false}, {"b", L + wa + space_width, T, false}},
         T + line + B},
        // A newline starts a line even when the current one is empty.
        {"\n\na", {{"a", L, T + 2 * line, false}}, T + 3 * line + B},
        {"a\nb", {{"a", L, T, false}, {"b", L, T + line, false}}, T + 2 * line + B},
        // A linked NAME with blanks is one button; its tag is gone.
        {"<Two Words:player#12> b",
         {{"Two Words", L, T, true},
          {" ", L + width_of("Two Words"), T, false},
          {"b", L + width_of("Two Words") + space_width, T, false}},
         T + line + B},
        {"", {}, T + line + B},
    };
    for (const CASE& c : cases)
    {
        make(300, 100, c.text);
        EXPECT_EQ(c.shown, placed()) << c.text;
        EXPECT_EQ(c.height, text->get_text_height()) << c.text;
    }
}

TEST_F(HyperTextBase, LinesBreakBeforeAWordThatPassesTheLineAndAWideWordStandsAlone)
{
    const int wa = width_of("aaaa");
    // Room for two words and their blank: the line test takes both gaps off the width
    // while x already starts at L.
    const int width = L + R + 2 * wa + space_width + L;
    make(width, 200, "aaaa aaaa aaaa");
    EXPECT_EQ((std::vector<PLACED>{{"aaaa", L, T, false},
                                   {" ", L + wa, T, false},
                                   {"aaaa", L + wa + space_width, T, false},
                                   {"aaaa", L, T + line, false}}),
              placed())
        << "the blank that ends a line is dropped at the next line's start";

    // A word wider than the line leaves the first line empty and runs past the edge.
    make(L + R + wa - 1, 200, "aaaa");
    EXPECT_EQ((std::vector<PLACED>{{"aaaa", L, T + line, false}}), placed());
    EXPECT_EQ(T + 2 * line + B, text->get_text_height());
}

TEST_F(HyperTextBase, SingleLineModeCentresTheLineAndIgnoresNewlines)
{
    background->style_flags &= ~ssf_wrap_text;
    const int height = 60;
    const int top = T + (height - T - B - line) / 2;
    make(20, height, "a\nb c");
    EXPECT_EQ((std::vector<PLACED>{{"a", L, top, false},
                                   {"b", L + width_of("a"), top, false},
                                   {" ", L + width_of("a") + width_of("b"), top, false},
                                   {"c", L + width_of("a") + width_of("b") + space_width, top, false}}),
              placed())
        << "nothing wraps, however narrow the object";
    EXPECT_EQ(top + line + B, text->get_text_height());
}

TEST_F(HyperTextBase, EachLinkedWordIsOneButtonGivenItsLinkInTextOrder)
{
    make(400, 100, "<Smith:player#12> met <The Reds:team#3>, and <Jones:coach#9>'s <:team#4>son");
    EXPECT_EQ((std::vector<std::string>{"Smith|Smith|player|12", "The Reds,|The Reds|team|3",
                                        "Jones's|Jones|coach|9"}),
              text->given);
    int buttons = 0;
    for (const PLACED& p : placed())
        buttons += p.button ? 1 : 0;
    EXPECT_EQ(3, buttons) << "a tag with an empty name makes no button";

    // A new text removes every label and button of the old one.
    text->given.clear();
    text->set_text("plain words");
    EXPECT_TRUE(text->given.empty());
    EXPECT_EQ(3u, placed().size());
    for (const PLACED& p : placed())
        EXPECT_FALSE(p.button);
}

TEST_F(HyperTextBase, OnlyANewSizeLaysTheWordsOutAgain)
{
    const int wa = width_of("aaaa");
    make(L + R + 2 * wa + space_width + L, 200, "aaaa aaaa");
    const std::vector<WM_SCREEN_OBJECT*> before = text->get_background()->get_children();
    text->resize(text->width, text->height, true);
    EXPECT_EQ(before, text->get_background()->get_children()) << "the same size keeps every object";

    text->resize(static_cast<int16_t>(2 * L + R + wa), text->height, true);
    EXPECT_EQ((std::vector<PLACED>{{"aaaa", L, T, false}, {"aaaa", L, T + line, false}}), placed());
    EXPECT_EQ(2 * L + R + wa, text->get_background()->width);
}
} // namespace hyper_text_base_test

namespace hyper_text_base_test
{
// Word styles with side gaps: each word and blank is drawn inside its own gaps, which
// overlap, so the glyphs follow each other as the font spaces them and the line's
// room is spent on text alone.
TEST_F(HyperTextBase, WordsOfAStyleWithSideGapsStandAsTheFontSpacesThem)
{
    constexpr int G = 2;
    script->border_left_gap = script->border_right_gap = G;
    const int wa = width_of("a") - 2 * G, wb = width_of("bb") - 2 * G, ws = width_of(" ") - 2 * G;
    ASSERT_GT(wa, 0);
    make(300, 100, "a bb");
    EXPECT_EQ((std::vector<PLACED>{{"a", L - G, T, false}, {" ", L + wa - G, T, false},
                                   {"bb", L + wa + ws - G, T, false}}),
              placed());
    // The line test counts the glyphs' room alone (and takes both gaps off the width
    // while x starts at L, as above): room for exactly the three pieces holds them, one
    // pixel less wraps.
    make(L + R + wa + ws + wb + L, 100, "a bb");
    EXPECT_EQ(placed().back().y, T);
    make(L + R + wa + ws + wb + L - 1, 100, "a bb");
    EXPECT_EQ(placed().back().y, T + line);
}
} // namespace hyper_text_base_test
