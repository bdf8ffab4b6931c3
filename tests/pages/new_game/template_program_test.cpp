// World templates in the real program (the build's bin/vorn with its shipped skin) on a
// private X server with a fresh HOME: "New Custom Game", "Add Fictional League", the
// Templates menu's "Save this Setup as Template", the name typed and "Save Template":
// "Saved template successfully!" and the file in the templates folder. Then "Load World
// Template": the dialog lists the template and an upper-case .WTP beside it, not a
// folder whose name ends in .wtp; "Load Template" loads it and the page, built again,
// lists the template's league beside the one already there. Events go to the window
// with XSendEvent; each step waits for its pixels. Pictures of the steps are written
// beside the test's other files for a person to look at.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/test_support.h"
#include "tests/pages/new_game/new_game_program_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace new_game_program;

std::string listing(const std::string& folder)
{
    std::string out;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            out += entry.path().filename().string() + (entry.is_directory() ? "/ " : " ");
    return out;
}

// The page's layout: the left panel's buttons, the bottom holder's Templates menu and
// the lines of its pop-up above it, the included leagues' list, the dialogs centred.
constexpr int LEFT_PANEL_X = (WIDTH / 3 + 60) / 2;
constexpr int FICTIONAL_BUTTON_Y = 439;
constexpr int TEMPLATES_X = 139, TEMPLATES_Y = 669;
constexpr int MENU_LOAD_Y = 625, MENU_SAVE_Y = 645;
constexpr int LIST_X = 20, LIST_Y = 472, LIST_W = 370, LIST_H = 60;
constexpr int DIALOG_LEFT = (WIDTH - 500) / 2, DIALOG_TOP = (HEIGHT - 300) / 2;

class TemplateProgram : public NewGameProgramTest
{
  protected:
    TemplateProgram() : NewGameProgramTest("templatehome", "template_program", "2008") {}
    void TearDown() override
    {
        NewGameProgramTest::TearDown();
        remove_own_files();
    }
    // Without user data installed the program's custom data is the build's data folder
    // (as for the historical sample): the test's templates carry a name of their own
    // there and are removed afterwards.
    std::string templates() const { return (fs::current_path() / "data" / "world_templates").string(); }
    void remove_own_files() const
    {
        for (const std::string& name : {base + ".wtp", upper + ".WTP", base + "_folder.wtp"})
            fs::remove_all(templates() + "/" + name);
    }
    const std::string base = "tpl" + std::to_string(getpid());
    const std::string upper = "TPL" + std::to_string(getpid());
};

TEST_F(TemplateProgram, TheSetupSavedAsATemplateIsListedAndLoadedBackIntoThePage)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    EXPECT_TRUE(after(peer, window, LIST_X, LIST_Y, LIST_W, LIST_H,
                      [&] { click(peer, window, LEFT_PANEL_X, FICTIONAL_BUTTON_Y); }))
        << "no league was added";
    usleep(500000);
    const std::vector<RGB> one_league = grab(peer, window, LIST_X, LIST_Y, LIST_W, LIST_H);
    picture(peer, window, "1_one_league.png");

    // Templates, "Save this Setup as Template", the name, Return: the box.
    EXPECT_TRUE(after(peer, window, 0, 560, 400, 100, [&] { click(peer, window, TEMPLATES_X, TEMPLATES_Y); }))
        << "no Templates menu";
    picture(peer, window, "2_templates_menu.png");
    EXPECT_TRUE(
        after(peer, window, 0, 0, WIDTH, HEIGHT, [&] { click(peer, window, TEMPLATES_X, MENU_SAVE_Y); }))
        << "no name dialog";
    remove_own_files();
    type_text(peer, window, base.c_str());
    usleep(300000);
    picture(peer, window, "3_name_typed.png");
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT, [&] { press_key(peer, window, XK_Return); }))
        << "nothing after Save Template";
    picture(peer, window, "4_saved_box.png");
    const std::string saved = templates() + "/" + base + ".wtp";
    ASSERT_TRUE(wait_for(10000, [&] { return fs::exists(saved); }))
        << "no template file in " << listing(templates()) << kwel_test::read_file(log);
    EXPECT_GT(fs::file_size(saved), 1000u);
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT, [&] { press_key(peer, window, XK_Return); }))
        << "the box did not close";

    // Beside it an upper-case copy and a folder named like a template.
    fs::copy_file(saved, templates() + "/" + upper + ".WTP");
    fs::create_directories(templates() + "/" + base + "_folder.wtp");
    // The first click after the box only gives the page the input back.
    usleep(500000);
    if (!after(peer, window, 0, 560, 400, 60, [&] { click(peer, window, TEMPLATES_X, TEMPLATES_Y); }))
    {
        EXPECT_TRUE(
            after(peer, window, 0, 560, 400, 60, [&] { click(peer, window, TEMPLATES_X, TEMPLATES_Y); }))
            << "no Templates menu";
    }
    EXPECT_TRUE(after(peer, window, DIALOG_LEFT, DIALOG_TOP, 500, 300,
                      [&] { click(peer, window, TEMPLATES_X, MENU_LOAD_Y); }))
        << "no template dialog";
    usleep(300000);
    picture(peer, window, "5_template_dialog.png");
    // Rows under the heading: the upper-case copy, the saved template (byte order), then
    // nothing: the folder is not listed.
    const int row = 19;
    const int first_row_y = DIALOG_TOP + 67;
    const std::vector<RGB> third_row =
        grab(peer, window, DIALOG_LEFT + 20, first_row_y + 2 * row - 4, 150, 8);
    const std::vector<RGB> second_row = grab(peer, window, DIALOG_LEFT + 20, first_row_y + row - 4, 150, 8);
    auto has_ink = [](const std::vector<RGB>& pixels)
    {
        for (const RGB& p : pixels)
            if (!(p == pixels.front()))
                return true;
        return false;
    };
    EXPECT_TRUE(has_ink(second_row)) << "the upper-case template is not listed";
    EXPECT_FALSE(has_ink(third_row)) << "the folder is listed";
    EXPECT_TRUE(after(peer, window, DIALOG_LEFT, DIALOG_TOP, 500, 300,
                      [&] { click(peer, window, DIALOG_LEFT + 60, first_row_y); }))
        << "the template was not selected";
    picture(peer, window, "6_template_selected.png");
    // The program comes to rest on the loaded template: the page that keeps the menus off
    // after it must not have the unchanged screen drawn again every frame.
    EXPECT_TRUE(
        after(peer, window, LIST_X, LIST_Y, LIST_W, LIST_H,
              [&] { click(peer, window, DIALOG_LEFT + 500 - 2 * (500 / 3) + 40, DIALOG_TOP + 300 - 24); }))
        << "the page did not change after Load Template" << kwel_test::read_file(log);
    usleep(500000);
    picture(peer, window, "7_template_loaded.png");
    EXPECT_FALSE(grab(peer, window, LIST_X, LIST_Y, LIST_W, LIST_H) == one_league);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(kwel_test::read_file(log).find("Sanitizer"), std::string::npos) << kwel_test::read_file(log);
}
} // namespace
