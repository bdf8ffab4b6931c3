// The shared progress box and its hints: one box reused, the bar kept inside its
// total, Cancel reported once, hints rotating by their length, and the batch sink.
#include "app/framework/app_progress.h"

#include <set>
#include <string>

#include "app/framework/app_dialog_hooks.h"
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "common/recording_hooks.h"
#include "gui/app/vorn_progress_bar_dialog.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_progress_bar.h"
#include "gui/app/text_box_base.h"
#include "platform/platform_clock.h"
#include "util/random_numbers.h"

namespace
{
class AppProgressTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        reset_app_progress();
        app_page_manager = manager.get();
    }
    void TearDown() override
    {
        APP_FRAMEWORK::close_progress_bar();
        reset_app_progress();
        app_page_manager = nullptr;
        reset_random_generator();
        HEADLESS_GUI::TearDown();
    }
    VORN_PROGRESS_BAR_DIALOG* box() const { return app_progress.box; }
};

TEST_F(AppProgressTest, WithoutABoxNothingHappens)
{
    EXPECT_EQ(0, APP_FRAMEWORK::step_progress_bar());
    EXPECT_EQ(0, APP_FRAMEWORK::set_progress_bar_message("x"));
    APP_FRAMEWORK::set_progress_bar_position(3);
    EXPECT_FALSE(APP_FRAMEWORK::is_progress_bar_cancelled());
    EXPECT_EQ(0, APP_FRAMEWORK::close_progress_bar());
    EXPECT_EQ(nullptr, box());
}

TEST_F(AppProgressTest, OneBoxIsReusedAndItsBarStaysInsideItsTotal)
{
    APP_FRAMEWORK::show_progress_bar("Loading", "Players", 10, false);
    VORN_PROGRESS_BAR_DIALOG* first = box();
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->is_in_top_level_list());
    // Stepped inside a loop that runs no frames, and read back.
    for (int i = 0; i < 12; ++i)
        APP_FRAMEWORK::step_progress_bar();
    EXPECT_EQ(10, first->get_position()) << "a step at the total leaves the bar full";
    APP_FRAMEWORK::set_progress_bar_position(11);
    APP_FRAMEWORK::set_progress_bar_position(-1);
    EXPECT_EQ(10, first->get_position());
    first->set_total(5, true);
    EXPECT_EQ(5, first->get_position());
    APP_FRAMEWORK::show_progress_bar("Saving", "Teams", 20, false);
    EXPECT_EQ(first, box()) << "showing again keeps the one box";
    EXPECT_EQ(0, box()->get_position());
    EXPECT_EQ(20, box()->get_total());
    EXPECT_STREQ("Saving", box()->get_title());
    EXPECT_STREQ("Teams", box()->message_label->text.value.text);
    const int16_t plain_height = box()->height;
    APP_FRAMEWORK::close_progress_bar();
    EXPECT_EQ(nullptr, box());
    APP_FRAMEWORK::show_progress_bar("Downloading", "Please wait...", 100, true);
    EXPECT_EQ(plain_height + 40, box()->height) << "Cancel adds 40 pixels";
}

TEST_F(AppProgressTest, CancelIsReportedOnceAndABarlessBoxIgnoresSteps)
{
    APP_FRAMEWORK::show_progress_bar("Downloading", "Please wait...", 100, true);
    ASSERT_NE(nullptr, box()->cancel_button);
    box()->cancel_button->fire_callback();
    box()->cancel_button->fire_callback();
    EXPECT_TRUE(APP_FRAMEWORK::is_progress_bar_cancelled());
    EXPECT_FALSE(APP_FRAMEWORK::is_progress_bar_cancelled());
    APP_FRAMEWORK::close_progress_bar();
    VORN_PROGRESS_BAR_DIALOG empty(300, 200, "Title", nullptr, nullptr, "", false);
    empty.setup(nullptr, 0, nullptr, false, nullptr);
    EXPECT_EQ(nullptr, empty.bar);
    empty.step(false);
    EXPECT_EQ(0, empty.get_position());
    // A hint given to a shown box waits for the next box.
    empty.set_hint_text("later");
    EXPECT_EQ("later", empty.hint_text);
}

TEST_F(AppProgressTest, HintsRotateByTheirLengthAndAllComeBeforeARepeat)
{
    seed_random_generator(45);
    app_progress.hints = {std::string(10, 'a'), std::string(20, 'b'), std::string(30, 'c')};
    set_milliseconds_clock(5000);
    APP_FRAMEWORK::rotate_progress_hint();
    std::set<std::string> seen;
    std::string current = app_progress.current_hint;
    seen.insert(current);
    for (int round = 0; round < 2; ++round)
    {
        const uint32_t due = 60u * static_cast<uint32_t>(current.size());
        advance_milliseconds_clock(due);
        APP_FRAMEWORK::rotate_progress_hint();
        EXPECT_EQ(current, app_progress.current_hint) << "not before " << due << " ms";
        advance_milliseconds_clock(1);
        APP_FRAMEWORK::rotate_progress_hint();
        EXPECT_NE(current, app_progress.current_hint);
        current = app_progress.current_hint;
        seen.insert(current);
    }
    EXPECT_EQ(3u, seen.size()) << "every hint once before any repeats";
}

TEST_F(AppProgressTest, ABatchShowsEachErrorOnceAndAsksNobody)
{
    install_app_dialog_hooks(true);
    testing::internal::CaptureStderr();
    {
        APP_BATCH_SCOPE batch;
        for (int i = 0; i < 1000; ++i)
            error_msgbox("LEAGUE::check - the same problem");
        EXPECT_EQ(999, get_batch_repeated_error_count());
        EXPECT_EQ(5, app_msgbox("Question", "Go on?", 2));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    install_app_dialog_hooks(false);
    EXPECT_EQ("Error: LEAGUE::check - the same problem\n", err);
    // Outside a batch with a recording fake every error arrives.
    RECORDING_HOOKS hooks;
    error_msgbox("one");
    error_msgbox("one");
    EXPECT_EQ(2u, hooks.errors.size());
}
} // namespace

namespace
{
TEST_F(AppProgressTest, TheBoxLaysOutItsBarHintAndCancelFromTheBottom)
{
    struct CASE
    {
        const char* message;
        bool cancel;
    };
    for (const CASE& c : {CASE{nullptr, false}, CASE{"Loading", true}})
    {
        VORN_PROGRESS_BAR_DIALOG box(420, 300, "Please wait", nullptr, nullptr, "hint", c.cancel);
        box.setup(c.message, 10, nullptr, false, nullptr);
        const int16_t cx = box.client_area->x, cy = box.client_area->y;
        const int16_t bottom = box.client_area->height;
        ASSERT_NE(nullptr, box.bar);
        if (c.message == nullptr)
        {
            EXPECT_EQ(8, box.bar->y - cy) << "without a message the bar stands at y 8";
        }
        const int16_t lift = c.cancel ? 40 : 0;
        EXPECT_EQ(bottom - 1 - lift, box.hint_box->y + box.hint_box->height - 1 - cy);
        EXPECT_EQ(bottom - 120 - lift, box.hint_box->y - cy);
        if (c.cancel)
        {
            ASSERT_NE(nullptr, box.cancel_button);
            EXPECT_EQ(bottom - 30, box.cancel_button->y - cy);
            EXPECT_EQ((box.client_area->width - box.cancel_button->width) / 2, box.cancel_button->x - cx);
        }
        EXPECT_STREQ("hint", box.hint_text.c_str());
    }
}
} // namespace

namespace
{
// Long work closes its box and asks its question before the loop runs another frame,
// and a question box paints only itself: the closing must already have painted the
// screen under the box.
TEST_F(AppProgressTest, AClosedBoxIsGoneFromTheScreenBeforeTheNextFrame)
{
    const COLOUR page = 0xFF285AA0u;
    manager->backgrounds[0].set_size(320, 240);
    manager->backgrounds[0].clear(page, true);
    draw_screen_now(0);
    APP_FRAMEWORK::show_progress_bar("Please wait...", "Moving files", 10, false);
    ASSERT_NE(nullptr, box());
    const int16_t cx = static_cast<int16_t>(box()->x + box()->width / 2);
    const int16_t cy = static_cast<int16_t>(box()->y + box()->height / 2);
    const int16_t left = box()->x, top = box()->y;
    ASSERT_NE(page & 0x00FFFFFFu, pixel(cx, cy)) << "the box is drawn at once";
    APP_FRAMEWORK::close_progress_bar();
    EXPECT_EQ(page & 0x00FFFFFFu, pixel(cx, cy));
    EXPECT_EQ(page & 0x00FFFFFFu, pixel(left, top));
}
} // namespace
