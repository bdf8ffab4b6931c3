// The HTML text run headless: words and linked words as the tagged text reads, their
// commands by link kind, wrapping and the single centred line, long words and texts,
// and the markup stripper.
#include "html/html_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin_test_entries.h"
#include "html/html_text_button.h"

namespace html_text_test
{
std::vector<std::string> navigated;
// Stands in for the real navigator. The tests recognise it by its address in a button's callback,
// and it writes each call down as "command:argument".
WM_RESULT_CODE record_navigation(WM_SCREEN_OBJECT*, intptr_t command, intptr_t argument)
{
    navigated.push_back(std::to_string(command) + ":" + std::to_string(argument));
    return 0;
}

// A shown word: its text, its place relative to the background, and its link.
struct SHOWN
{
    std::string text;
    int x;
    int y;
    bool button;
    // Lets whole word lists be compared at once, so a wrong text, position or link state fails the
    // same check.
    bool operator==(const SHOWN& o) const
    {
        return text == o.text && x == o.x && y == o.y && button == o.button;
    }
};

// Googletest finds this by argument lookup, so it has to stay in the namespace of SHOWN; without
// it a failed comparison would print raw bytes.
void PrintTo(const SHOWN& s, std::ostream* os)
{
    *os << "{" << s.text << " " << s.x << "," << s.y << (s.button ? " button" : "") << "}";
}

// Fixture that builds one HTML_TEXT at a time on a skin of three styles and reads the laid-out
// words back from the children of its background. Expected positions are computed from the same
// styles, so no test depends on exact glyph sizes.
class HtmlText : public kwel_test::HEADLESS_GUI
{
  protected:
    // Four different gaps, so that a layout mixing up two sides gives a different position.
    static constexpr int L = 3, R = 5, T = 2, B = 4;
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        background = kwel_test::add_skin_style("HTML_TEXT_BACKGROUND", L, R, T, B);
        kwel_test::add_skin_style("HTML_TEXT_SCRIPT");
        kwel_test::add_skin_style("HTML_TEXT_BUTTON");
        int16_t w = 0, h = 0;
        // The button style's blank serves as the gap between words, and its height as the line
        // step, for plain words too.
        get_gui_skin().get_style_set("HTML_TEXT_BUTTON").get_text_size(" ", &w, &h);
        blank = w;
        line = h;
        navigated.clear();
        // The previous navigator is kept so that TearDown can put it back; otherwise the recorder
        // would stay installed for later tests.
        before = install_html_text_navigator(record_navigation);
    }
    void TearDown() override
    {
        // The text goes before the skin is reset, since it was built with styles from that skin.
        // Deleting null is fine for a test that never called make.
        delete text;
        install_html_text_navigator(before);
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    // Replaces the fixture's text, which the fixture keeps owning. Pointers got from button_at
    // earlier are dangling after another call.
    HTML_TEXT* make(int width, int height, const char* tagged, bool wrap = true)
    {
        // The flag lives in the shared background style, so it is set or cleared on every call;
        // otherwise a one-line case would leak into the next.
        if (wrap)
            background->style_flags |= ssf_wrap_text;
        else
            background->style_flags &= ~ssf_wrap_text;
        delete text;
        // The corners are inclusive, hence the - 1: a width of 600 from x 10 ends at 609.
        text = new HTML_TEXT(nullptr, 10, 20, static_cast<int16_t>(10 + width - 1),
                             static_cast<int16_t>(20 + height - 1), nullptr);
        text->set_string(tagged);
        return text;
    }
    std::vector<SHOWN> shown() const
    {
        std::vector<SHOWN> out;
        WM_SCRIPT* back = text->get_background();
        for (WM_SCREEN_OBJECT* o : back->get_children())
        {
            // A button is tried first; any other child must be a WM_SCRIPT, because its label is
            // then used without a null check.
            auto* button = dynamic_cast<HTML_TEXT_BUTTON*>(o);
            auto* label = dynamic_cast<WM_SCRIPT*>(o);
            const std::string s = button != nullptr ? button->get_text() : label->text.value.text;
            out.push_back({s, o->x - back->x, o->y - back->y, button != nullptr});
        }
        return out;
    }
    // The index counts plain words as well as links. A plain word gives null, which is why callers
    // assert on the result first.
    HTML_TEXT_BUTTON* button_at(size_t index) const
    {
        return dynamic_cast<HTML_TEXT_BUTTON*>(text->get_background()->get_children().at(index));
    }
    int width_of(const char* word, const char* style = "HTML_TEXT_SCRIPT") const
    {
        WM_SCRIPT label(0, 0, -1, -1, get_gui_skin().get_style_set(style), word);
        return label.width;
    }
    int button_width(const char* word) const
    {
        // Buttons are measured apart from labels because their style and borders can make the same
        // word a different width.
        WM_BUTTON b(0, 0, -1, -1, get_gui_skin().get_style_set("HTML_TEXT_BUTTON"), word, nullptr, nullptr, 0,
                    0, 3);
        return b.width;
    }

    // As a member it is constructed before SetUp runs, so errors raised while the skin is being
    // built are recorded as well.
    RECORDING_HOOKS hooks;
    WM_CALLBACK before = nullptr;
    WM_STYLE_SET* background = nullptr;
    HTML_TEXT* text = nullptr;
    int blank = 0;
    int line = 0;
};

TEST_F(HtmlText, LinkedNamesWithTheirPunctuationBecomeButtonsWithTheirKindsCommands)
{
    make(600, 100, "<Smith:player#12> hits, <Boston:team#3>.");
    // Each word starts one blank after the end of the one before, and the first starts at the left
    // gap.
    const int x1 = L + button_width("Smith") + blank;
    const int x2 = x1 + width_of("hits,") + blank;
    // The comma after "hits" belongs to a plain word, while the full stop after the team link is
    // drawn as part of its button.
    EXPECT_EQ((std::vector<SHOWN>{{"Smith", L, T, true}, {"hits,", x1, T, false}, {"Boston.", x2, T, true}}),
              shown());
    HTML_TEXT_BUTTON* smith = button_at(0);
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->callback, &record_navigation);
    // A player link carries separate commands for the left and right buttons, both with the number
    // after '#' as argument; a team link has only a left one.
    EXPECT_EQ(smith->user_data_1, -1005);
    EXPECT_EQ(smith->user_data_2, 12);
    EXPECT_EQ(smith->right_callback, &record_navigation);
    EXPECT_EQ(smith->right_user_data_1, -1006);
    EXPECT_EQ(smith->right_user_data_2, 12);
    HTML_TEXT_BUTTON* boston = button_at(2);
    ASSERT_NE(boston, nullptr);
    EXPECT_EQ(boston->user_data_1, -1004);
    EXPECT_EQ(boston->user_data_2, 3);
    EXPECT_STREQ(boston->link_kind, "team");
    EXPECT_STREQ(boston->link_value, "3");
    EXPECT_EQ(boston->right_callback, nullptr);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(HtmlText, WhatFollowsANameDecidesWhetherItStaysALink)
{
    const struct
    {
        const char* text;
        std::vector<std::string> words; // "+" marks a button
    } cases[] = {
        {"<Jean Paul Roux:player#4> signs", {"+Jean Paul Roux", "signs"}},
        {"<Smith:player#12>'s bat", {"+Smith's", "bat"}},
        {"<Smith:player#12>; then", {"+Smith;", "then"}},
        // Directly followed by a letter, a digit or a bracket: plain text, no link.
        {"<Smith:player#12>x", {"Smithx"}},
        {"<Smith:player#12>7 runs", {"Smith7", "runs"}},
        {"(<Smith:player#12>)", {"(Smith)"}},
        // A '<' without the whole markup is a character.
        {"a < b", {"a", "<", "b"}},
        {"<broken:player", {"<broken:player"}},
    };
    for (const auto& c : cases)
    {
        // The wide box keeps wrapping out of play, so the result depends only on how the markup is
        // split into words.
        make(600, 100, c.text);
        std::vector<std::string> got;
        for (const SHOWN& s : shown())
            got.push_back((s.button ? "+" : "") + s.text);
        EXPECT_EQ(c.words, got) << c.text;
    }
}

TEST_F(HtmlText, PageLinksCarryTheButtonsOwnValueAndOtherKindsNoCommand)
{
    make(600, 100, "<Standings:link#standings_3> <Coach:coach#5>");
    HTML_TEXT_BUTTON* link = button_at(0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->user_data_1, -1007);
    // For a page link the argument is a pointer to the button's own text, not a number, so it is
    // valid only as long as the button lives.
    EXPECT_EQ(reinterpret_cast<const char*>(link->user_data_2), link->link_value);
    EXPECT_STREQ(link->link_value, "standings_3");
    HTML_TEXT_BUTTON* coach = button_at(1);
    ASSERT_NE(coach, nullptr);
    // An unknown kind still makes a button, but one without a callback, and the error is reported
    // once.
    EXPECT_EQ(coach->callback, nullptr);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "HTML_TEXT::set_html_text_button_callback_info - invalid link info1");

    // A missing kind is reported by the constructor and again when the callback is looked up; the
    // prefix of the message tells the two apart.
    HTML_TEXT_BUTTON orphan(get_gui_skin().get_style_set("HTML_TEXT_BUTTON"), "x", nullptr, "1");
    EXPECT_EQ(hooks.errors.back(), "HTML_TEXT_BUTTON::HTML_TEXT_BUTTON - invalid link info1");
    text->set_html_text_button_callback_info(&orphan);
    EXPECT_EQ(hooks.errors.back(), "HTML_TEXT::set_html_text_button_callback_info - invalid link info1");
    EXPECT_EQ(orphan.callback, nullptr);
}

TEST_F(HtmlText, WrappingBreaksBeforeAWordThatPassesTheLineAndNewlinesStartLines)
{
    const int wa = width_of("aaaa");
    // The line test takes both gaps off the width while x already starts at L.
    const int width = L + R + 2 * wa + blank + L;
    // Taking 8 off the width leaves 2 * wa + blank + 3, exactly where the second word ends when
    // starting at 3. So two words just fit, the third wraps, and the newline puts "b" on a third
    // line.
    make(width, 200, "aaaa aaaa aaaa\nb");
    EXPECT_EQ((std::vector<SHOWN>{{"aaaa", L, T, false},
                                  {"aaaa", L + wa + blank, T, false},
                                  {"aaaa", L, T + line, false},
                                  {"b", L, T + 2 * line, false}}),
              shown());

    // One line, centred in the height, even past the right edge.
    make(width, 40, "aaaa aaaa aaaa\nb", false);
    const int y = T + (40 - T - B - line) / 2;
    EXPECT_EQ((std::vector<SHOWN>{{"aaaa", L, y, false},
                                  {"aaaa", L + wa + blank, y, false},
                                  {"aaaa", L + 2 * (wa + blank), y, false},
                                  {"b", L + 3 * (wa + blank), y, false}}),
              shown());
}

TEST_F(HtmlText, LongWordsSplitAndLongTextsAreCut)
{
    // One word holds at most 255 characters, so 300 become 255 and 45, shown as two separate
    // words.
    make(20000, 100, std::string(300, 'w').c_str(), false);
    std::vector<SHOWN> words = shown();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, std::string(255, 'w'));
    EXPECT_EQ(words[1].text, std::string(45, 'w'));

    std::string long_text;
    // Makes 1200 characters, of which 1023 are kept.
    for (int i = 0; i < 400; ++i)
        long_text += "ab ";
    make(600, 100, long_text.substr(0, 2000).c_str());
    EXPECT_EQ(std::string(text->get_string()), long_text.substr(0, 1023));

    // Null is refused with an error, and the text set before stays as it was.
    text->set_string(nullptr);
    EXPECT_EQ(hooks.errors.back(), "HTML_TEXT_BASE::set_string - invalid string");
    EXPECT_EQ(std::string(text->get_string()), long_text.substr(0, 1023));
}

TEST_F(HtmlText, ResizeLaysTheWordsOutForTheNewWidth)
{
    const int wa = width_of("aaaa");
    make(600, 200, "aaaa aaaa");
    EXPECT_EQ(shown().at(1).y, T);
    // The new width leaves room for exactly one word, so the second, which shared the first line
    // at 600, must move down. This shows that resize lays the words out again without another
    // set_string.
    text->resize(static_cast<int16_t>(L + R + wa + L), 200, false);
    EXPECT_EQ(text->get_background()->width, L + R + wa + L);
    EXPECT_EQ(shown().at(1).y, T + line);
}

TEST_F(HtmlText, StrippingLeavesTheNames)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"<Smith:player#12> hits", "Smith hits"},
        {"<A B:team#3>. <C:player#1>'s", "A B. C's"},
        {"no links", "no links"},
        {"a < b", "a < b"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        // The stripper gets a writable copy, since the literals in the table must not be changed;
        // 64 bytes hold every case with its terminator.
        char buffer[64];
        std::snprintf(buffer, sizeof(buffer), "%s", c.in);
        EXPECT_STREQ(HTML_TEXT_BASE::remove_html_text_from_string(buffer), c.out) << c.in;
    }
    // Null is reported too, yet the caller still gets a string back and not a null pointer.
    EXPECT_STREQ(HTML_TEXT_BASE::remove_html_text_from_string(nullptr), "");
    EXPECT_EQ(hooks.errors.back(), "HTML_TEXT_BASE::remove_html_text_from_string - invalid string");
}
} // namespace html_text_test
