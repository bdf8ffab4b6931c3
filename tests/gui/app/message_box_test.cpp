// The modal message box answers by its buttons and its countdown and never waits
// without a skin or with a bad call; the skinned message box grows to its text.
#include "gui/app/message_box.h"

#include <cstdlib>
#include <string>

#include "code/config_file.h"
#include "gui/core/wm_text_win.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "platform/platform_clock.h"

namespace
{
// What the scripted loop does on each pass.
struct SCRIPT
{
    int click = -1;         // answer button to click (-2: Help), -1 none
    uint32_t step_ms = 0;   // clock advance per pass
    int passes = 0;
    uint32_t built_at = 0;
    uint32_t answered_at = 0;
};
// Shared by the hook and the tests. It outlives each box, so it is set back to SCRIPT{} before a
// new run is scripted.
SCRIPT script;

// Sets the polled mouse state instead of sending events. Pass 0 puts the pointer on the button
// with the mouse button up, pass 1 presses and pass 2 releases, which completes a click; later
// passes repeat the pair.
void click_button(WM_BUTTON* b, int pass)
{
    set_mouse_position(static_cast<int16_t>(b->x + b->width / 2), static_cast<int16_t>(b->y + b->height / 2));
    set_mouse_button_state(MOUSE_BUTTON_LEFT, pass % 2 == 1);
}

void run_script(BLOCKING_MSG_BOX* box)
{
    const int pass = script.passes++;
    // The longest script here, three seconds at 10 ms a pass, needs about 300 passes and stays
    // well below this limit.
    ASSERT_LT(pass, 1000) << "the box never answered";
    advance_milliseconds_clock(script.step_ms);
    if (script.click == -2)
        click_button(box->help_button, pass);
    else if (script.click >= 0)
        click_button(box->answer_buttons[script.click], pass);
    // Overwritten on each pass, so once msgbox returns it holds the clock of the last pass.
    script.answered_at = get_milliseconds();
}

// Runs msgbox with no user: the hook moves the mouse and the clock from inside the box's own loop.
// The hook and the environment variable are global, so TearDown clears both.
class MsgboxTest : public kwel_test::TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        TEST_SKIN_GUI::SetUp();
        setenv("KWEL_NONINTERACTIVE", "1", 1);
        static_cast<FOLDER&>(settings) = kwel_test::folder_at(kwel_test::make_temp_folder("config"));
        settings.init("app", true);
        ASSERT_TRUE(get_gui_skin().load("test", &settings, false, nullptr, nullptr));
        script = SCRIPT{};
        blocking_msg_box_step_hook = run_script;
    }
    void TearDown() override
    {
        blocking_msg_box_step_hook = nullptr;
        unsetenv("KWEL_NONINTERACTIVE");
        TEST_SKIN_GUI::TearDown();
    }
    CONFIG_FILE settings;
};

TEST_F(MsgboxTest, EveryTypeAnswersByItsButtons)
{
    struct CASE
    {
        int type;
        // The expected results in button order: for type 3, button 0 answers 2, button 1 answers 3
        // and button 2 answers 1.
        std::vector<int> answers;
    };
    // Type 9 is unknown: it shows type 0's button.
    for (const CASE& c : {CASE{0, {0}}, CASE{1, {0, 1}}, CASE{2, {2, 3}}, CASE{3, {2, 3, 1}}, CASE{9, {0}}})
        for (size_t i = 0; i < c.answers.size(); ++i)
        {
            // Starts the pass count at 0 again, so each click begins with the button up. The step
            // of 0 ms keeps the clock still, and only the click can answer.
            script = SCRIPT{};
            script.click = static_cast<int>(i);
            EXPECT_EQ(c.answers[i], msgbox("Question", "Are you sure?", c.type)) << c.type << " button " << i;
        }
}

TEST_F(MsgboxTest, TheCountdownAnswersZeroAfterItsSecondsAlsoAcrossTheClocksWrap)
{
    // The second start lies 1000 ms before the largest 32-bit value, so a countdown of 3000 ms
    // runs past zero.
    for (uint32_t start : {100000u, 0xFFFFFFFFu - 1000u})
    {
        set_milliseconds_clock(start);
        script = SCRIPT{};
        script.step_ms = 10;
        EXPECT_EQ(0, msgbox("Information", "Successfully updated the database backup.", 2, nullptr, 3));
        // Unsigned subtraction stays right across the wrap: from 4294966295, an answer at 1999
        // gives 3000.
        const uint32_t waited = script.answered_at - start;
        EXPECT_GE(waited, 3000u);
        // The clock moves 10 ms a pass, so the answer may come up to one pass late.
        EXPECT_LE(waited, 3010u);
    }
    // Help leaves the box open: only the countdown ends it.
    script = SCRIPT{};
    script.click = -2;
    script.step_ms = 10;
    EXPECT_EQ(0, msgbox("Information", "Help first", 2, nullptr, 1));
    // One second at 10 ms a pass takes 100 passes; fewer would mean that the Help click had closed
    // the box.
    EXPECT_GE(script.passes, 100);
}

TEST_F(MsgboxTest, TheTitleTellsTheCountdownAndTheWindowKeepsTheLastEightLines)
{
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += "line " + std::to_string(i) + (i < 10 ? "\n" : "");
    // The box is built directly and its loop is not run, so the countdown of 5 does not pass.
    BLOCKING_MSG_BOX box(nullptr, 0, "Information (closes in 5 sec.)", text.c_str(), "the detail", 5);
    ASSERT_NE(nullptr, box.message_window);
    EXPECT_EQ(8, box.message_window->get_line_count());
    EXPECT_STREQ("line 4", box.message_window->get_line_text(box.message_window->get_line_index(0)));
    EXPECT_STREQ("the detail", box.message_window->get_line_text(box.message_window->get_line_index(7)));
    EXPECT_STREQ("Information (closes in 5 sec.)", box.get_title());
}

TEST_F(MsgboxTest, BadCallsAndAMissingSkinShowNoBoxAndAnswerFive)
{
    // The answer 5 differs from every button's answer, 0 to 3, so a caller can tell that no box
    // was shown.
    EXPECT_EQ(5, msgbox("", "text", 0));
    EXPECT_EQ(5, msgbox("Title", nullptr, 0));
    // The hook counts each turn of the loop, so zero shows that the loop never ran.
    EXPECT_EQ(0, script.passes);
    reset_gui_skin();
    EXPECT_EQ(5, msgbox("Title", "before the skin", 2));
    EXPECT_EQ(0, script.passes);
}

TEST_F(MsgboxTest, TheSkinnedBoxGrowsInStepsToItsTextAndStopsAtTheScreen)
{
    ASSERT_TRUE(open_headless_screen(800, 600));
    // The short text gives the starting size from which the growth of the longer box is measured.
    auto* short_box = new MESSAGE_BOX(nullptr, "Note", "Short.", "OK", 0, 0, DIALOG_BUTTON_ACKNOWLEDGE, nullptr);
    const int16_t w0 = short_box->width, h0 = short_box->height;
    delete short_box;
    std::string long_text;
    for (int i = 0; i < 12; ++i)
        long_text += "This line of the message is long enough to need wrapping in the box. ";
    auto* box = new MESSAGE_BOX(nullptr, "Note", long_text.c_str(), "OK", 0, 0, DIALOG_BUTTON_ACKNOWLEDGE, nullptr);
    const int dx = box->width - w0, dy = box->height - h0;
    EXPECT_GT(dx, 0);
    // Each step adds 12 to the width and 8 to the height, so a box 36 wider must be 24 taller.
    EXPECT_EQ(0, dx % 12);
    EXPECT_EQ(dx / 12 * 8, dy);
    delete box;
    std::string huge;
    for (int i = 0; i < 400; ++i)
        huge += "Far too much text for any screen. ";
    auto* capped = new MESSAGE_BOX(nullptr, "Note", huge.c_str(), "OK", 0, 0, DIALOG_BUTTON_ACKNOWLEDGE, nullptr);
    // Growth may pass the screen by at most one step, which allows 812 by 608 on this screen.
    EXPECT_LE(capped->width, get_screen_width(0) + 12);
    EXPECT_LE(capped->height, get_screen_height(0) + 8);
    delete capped;
}
} // namespace
