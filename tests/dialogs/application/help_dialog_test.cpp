/*
 * Drives the help window directly, through the help engine, through F1 in other dialogs and from a
 * message box's Help, and checks which page is shown, where it is written and how the window
 * closes. SetUp() points $MYCUSTDATA at a temporary folder holding the help templates, and the
 * pages are looked for there; tests that show a page call start_engine() before they open a
 * window. The engine, the flag help_dialog_open and the display hooks are global and are reset in
 * TearDown(), while the tests that set the dialog, message box or step hooks clear those
 * themselves.
 */
#include "dialogs/application/help_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "html/browser_panel.h"
#include "reports/help/help_display_hooks.h"
#include "reports/help/help_engine.h"
#include "tests/common/test_support.h"
#include "tests/dialogs/application/application_dialog_fixture.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace help_dialog_test
{
namespace fs = std::filesystem;

class HelpDialogTest : public application_dialog_test::ApplicationDialogTest
{
  protected:
    std::string custom;

    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        custom = kwel_test::make_temp_folder("helpdialog");
        const std::string source = kwel_test::source_folder();
        // The copies below do not create missing parent folders, so these have to exist first.
        fs::create_directories(custom + "/templates");
        fs::create_directories(custom + "/help");
        for (const char* name : {"help_page.tpl", "help_page_footer.tpl", "help_page_bottom_line.tpl"})
            fs::copy_file(source + "/data/templates/" + name, custom + "/templates/" + name);
        fs::copy(source + "/data/help/templates", custom + "/help/templates");
        set_path_variable("$MYCUSTDATA", kwel_test::folder_at(custom));
        // Templates cached by an earlier test would come from another folder, so the cache is
        // dropped once the path is set.
        clear_templates();
        help_dialog_open = false;
    }
    void TearDown() override
    {
        // Windows go first, while the engine that made their pages still exists. Deleting a null
        // engine does nothing, which the tests without start_engine() rely on.
        close_all();
        delete help_engine;
        help_engine = nullptr;
        help_dialog_open = false;
        clear_templates();
        reset_help_display_hooks();
        ApplicationDialogTest::TearDown();
    }
    void start_engine()
    {
        help_engine = new HELP_ENGINE();
        help_engine->load_page_names();
    }
};

TEST_F(HelpDialogTest, TheWindowIsTheScreenLessTwentyOnScreensTallerThanSevenHundred)
{
    const struct
    {
        int16_t screen, height;
    } cases[] = {{1024, 1004}, {768, 748}, {700, 700}, {600, 700}};
    for (const auto& c : cases)
        EXPECT_EQ(HELP_DIALOG::get_height_for_screen(c.screen), c.height) << c.screen;
}

TEST_F(HelpDialogTest, ItShowsTheRosterTabsHelpAndOkCloses)
{
    start_engine();
    // Page 3 with tab 4 is what leads to the roster file below; the window is not attached to
    // anything, so the test deletes it itself.
    auto* dialog = new HELP_DIALOG(3, 4, -2);
    EXPECT_TRUE(help_dialog_open);
    EXPECT_EQ(dialog->width, 1000);
    EXPECT_EQ(dialog->height, 1004);
    EXPECT_EQ(dialog->get_file_name(), "help_team_page.roster.html");
    ASSERT_NE(dialog->get_browser_panel(), nullptr);
    EXPECT_TRUE(fs::exists(custom + "/help/help_team_page.roster.html"));
    // F1 inside the window asks for nothing; Return presses Ok, which closes it.
    set_last_key(PC_KEY_F1);
    EXPECT_EQ(dialog->monitor(), WM_RESULT_NOTHING);
    EXPECT_EQ(peek_last_key(), 0);
    EXPECT_EQ(press(dialog, DIALOG_BUTTON_POSITIVE), WM_RESULT_CLOSE_TOP_LEVEL);
    delete dialog;
    EXPECT_FALSE(help_dialog_open);
    // front() is not reached on an empty list: GoogleTest evaluates the streamed message when the
    // check fails, and then there is an error to print.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

TEST_F(HelpDialogTest, EscapeClosesTheWindowAndIsTakenByIt)
{
    start_engine();
    auto* dialog = new HELP_DIALOG(3, 4, -2);
    set_last_key(PC_KEY_ESCAPE);
    EXPECT_EQ(dialog->monitor(), WM_RESULT_CLOSE_TOP_LEVEL);
    // The page under the window does not see the key as well.
    EXPECT_EQ(peek_last_key(), 0);
    delete dialog;
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

TEST_F(HelpDialogTest, ATopicShowsItsBrowserHelpPage)
{
    start_engine();
    // The explicit std::string picks the constructor that takes a topic rather than page numbers.
    auto* dialog = new HELP_DIALOG(std::string("backup_options"));
    EXPECT_EQ(dialog->get_file_name(), "backup_options.html");
    EXPECT_NE(kwel_test::read_file(custom + "/help/backup_options.html").find("Backup and Restore"), std::string::npos);
    delete dialog;
}

TEST_F(HelpDialogTest, WithoutAHelpEngineTheSetupFails)
{
    // A failed setup still leaves a whole object that has to be deleted; it reports one error and
    // does not claim help_dialog_open.
    auto* dialog = new HELP_DIALOG(3, 4, 0);
    EXPECT_FALSE(help_dialog_open);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "HELP_DIALOG::HELP_DIALOG - unable to setup");
    delete dialog;
}

TEST_F(HelpDialogTest, TheEngineOpensOneWindowAtATime)
{
    start_engine();
    install_help_window();
    help_display_hooks().attach_help_window = [](WM_SCREEN_OBJECT* window, WM_SCREEN_OBJECT*, bool)
    { window->add_top_level_object(window, false); };
    help_engine->show_page_help(nullptr, 3, 4, 0);
    auto* first = newest<HELP_DIALOG>();
    ASSERT_NE(first, nullptr);
    // With the first window still open, the second request neither opens another nor changes the
    // page of the first.
    help_engine->show_help_index(nullptr);
    EXPECT_EQ(newest<HELP_DIALOG>(), first);
    EXPECT_EQ(first->get_file_name(), "help_team_page.roster.html");
}
// A dialog of this test: its class is no entry of the help table and has no topic.
class SOME_TEST_DIALOG final : public DIALOG_BASE
{
  public:
    SOME_TEST_DIALOG() : DIALOG_BASE(&get_gui_skin(), -1, -1, 300, 200, "t") {}
};

TEST_F(HelpDialogTest, ADialogWithoutHelpButtonShowsTheHelpItsClassDeclares)
{
    start_engine();
    install_help_window();
    std::vector<std::string> shown;
    // The hook's lambda captures nothing; it can reach a static variable but not the local list,
    // hence this pointer to it.
    static std::vector<std::string>* record = nullptr;
    record = &shown;
    help_display_hooks().attach_help_window = [](WM_SCREEN_OBJECT* window, WM_SCREEN_OBJECT*, bool)
    {
        // The name has to be read before the window is deleted. Deleting it at once also clears
        // help_dialog_open, so the second F1 can open a window of its own.
        record->push_back(static_cast<HELP_DIALOG*>(window)->get_file_name());
        delete window;
    };
    dialog_help_hook = APP_FRAMEWORK::open_declared_dialog_help;
    auto* text = new ENTER_TEXT_DIALOG(&get_gui_skin(), "Name", nullptr, "Enter Name", "x", 20, 0, "OK", 0, 1,
                                       DIALOG_BUTTON_POSITIVE, nullptr, 0);
    set_last_key(PC_KEY_F1);
    text->monitor();
    EXPECT_EQ(peek_last_key(), 0);
    SOME_TEST_DIALOG other;
    set_last_key(PC_KEY_F1);
    other.monitor();
    dialog_help_hook = nullptr;
    delete text;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "enter_text_dialog.html");
    EXPECT_EQ(shown[1], "help_index.html");
    EXPECT_NE(kwel_test::read_file(custom + "/help/enter_text_dialog.html").find("Enter a Text"), std::string::npos);
}

// What the box's loop saw while a test drove it.
struct BOX_RUN
{
    int pass = 0;
    std::string help_file;
    bool help_open_while_shown = false;
    bool window_gone_after_ok = false;
    int32_t result_after_help = -1;
    std::vector<std::string> urls;
};
// Global because drive_box() is handed the box and nothing else.
BOX_RUN box_run;

// Help, then Return into the help window (its Ok), then the box's Cancel.
void drive_box(BLOCKING_MSG_BOX* box)
{
    const int pass = box_run.pass++;
    ASSERT_LT(pass, 50) << "the box never answered";
    if (pass == 0)
        BLOCKING_MSG_BOX::handle_callback(box->help_button, reinterpret_cast<intptr_t>(box), 0);
    else if (pass == 1)
    {
        // In URL mode there is no help window, so this pass does nothing and help_file stays
        // empty.
        if (auto* window = dynamic_cast<HELP_DIALOG*>(box->help_window))
        {
            box_run.help_file = window->get_file_name();
            box_run.help_open_while_shown = help_dialog_open;
            set_last_key(PC_KEY_RETURN);
        }
    }
    else if (pass == 2)
    {
        box_run.window_gone_after_ok = box->help_window == nullptr && !help_dialog_open;
        // Read before the answer is given, so the result seen is that of a box still waiting.
        box_run.result_after_help = box->result;
        BLOCKING_MSG_BOX::handle_callback(box->answer_buttons[1], reinterpret_cast<intptr_t>(box), 0);
    }
}

TEST_F(HelpDialogTest, AMessageBoxsHelpRunsOverTheBoxWhichThenStillWaitsForItsAnswer)
{
    start_engine();
    install_help_window();
    static int32_t mode = 0;
    help_display_hooks().get_help_dialog_mode = [] { return mode; };
    help_display_hooks().open_url = [](const char* url) { box_run.urls.emplace_back(url); };
    message_box_help_hook = APP_FRAMEWORK::open_message_box_help;
    blocking_msg_box_step_hook = drive_box;
    // A text that names a help topic opens that topic's page; the other texts, the one shaped like
    // a path included, lead to message_box.html. With mode 1 the page goes to open_url as a file
    // URL and no window opens.
    const struct
    {
        const char* text;
        int32_t mode;
        const char* file; // shown in the help window, or at the end of the one URL
    } cases[] = {
        {"Are you sure you want to release this player?", 0, "message_box.html"},
        {"backup_options", 0, "backup_options.html"},
        {"../../etc/passwd", 0, "message_box.html"},
        {"Are you sure?", 1, "/help/message_box.html"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A fresh record puts the pass count back to 0; without it the next box would get none of
        // the three steps.
        box_run = BOX_RUN();
        mode = c.mode;
        auto* box = new BLOCKING_MSG_BOX(&get_gui_skin(), 1, "Question", c.text, nullptr, -1);
        EXPECT_EQ(box->run(), 1);
        delete box;
        if (c.mode == 1)
        {
            ASSERT_EQ(box_run.urls.size(), 1u);
            const std::string url = box_run.urls[0];
            // rfind() with position 0 is a starts-with test; the next line compares the end of the
            // URL, for "/help/message_box.html" its last 22 characters.
            EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
            EXPECT_EQ(url.substr(url.size() - std::strlen(c.file)), c.file);
            EXPECT_TRUE(box_run.help_file.empty());
        }
        else
        {
            EXPECT_EQ(box_run.help_file, c.file);
            EXPECT_TRUE(box_run.help_open_while_shown);
            EXPECT_TRUE(box_run.window_gone_after_ok);
            EXPECT_EQ(box_run.result_after_help, 5);
            EXPECT_TRUE(box_run.urls.empty());
        }
    }
    EXPECT_FALSE(fs::exists(custom + "/etc"));
    EXPECT_NE(kwel_test::read_file(custom + "/help/message_box.html").find("Message Boxes"), std::string::npos);
    blocking_msg_box_step_hook = nullptr;
    message_box_help_hook = nullptr;
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace help_dialog_test
