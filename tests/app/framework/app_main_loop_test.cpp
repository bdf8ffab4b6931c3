// The main-loop step, the shutdown's order with recording fakes, and the remote view's
// handlers called directly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_test_install.h"
#include "gui/app/table.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "platform/mouse_handler.h"
#include "platform/platform_poll.h"

namespace app_main_loop_test
{
using app_test::APP_INSTALL;

std::vector<std::string> steps;
std::vector<DATABASE*> saved;

void record_step(const char* step)
{
    steps.push_back(step);
}

bool record_save(DATABASE* database)
{
    saved.push_back(database);
    steps.push_back("saver called");
    return true;
}

// A table the shutdown must store without destroying it; the hook lets it go when the
// pages are released, as a page's own table would.
TABLE* live_table = nullptr;
int32_t stored_second_column = -1; // its visibility in the state file before the table went
void record_step_and_release_table(const char* step)
{
    steps.push_back(step);
    if (std::string(step) != "release pages" || live_table == nullptr)
        return;
    FOLDER tables;
    DATA_FILE* file = get_tables_folder(&tables)
                          ? tables.open_data_file("shutdown_list", DATA_FILE_READ, DATA_FILE_MARKER)
                          : nullptr;
    TABLE_VIEW stored;
    if (file != nullptr && stored.get_from_data_device(file) && stored.find_column(2) != nullptr)
        stored_second_column = stored.find_column(2)->visible;
    close_data_file(file);
    delete live_table;
    live_table = nullptr;
}

int32_t wait_in_frame = -1;
WM_RESULT_CODE note_wait()
{
    wait_in_frame = get_idle_wait();
    return WM_RESULT_NOTHING;
}

int32_t presses = 0;
WM_RESULT_CODE quit_on_press()
{
    if (!is_mouse_button_down(MOUSE_BUTTON_LEFT))
        return WM_RESULT_NOTHING;
    ++presses;
    return WM_RESULT_QUIT;
}

class AppMainLoop : public APP_INSTALL
{
  protected:
    void SetUp() override
    {
        APP_INSTALL::SetUp();
        steps.clear();
        saved.clear();
        presses = 0;
        ASSERT_TRUE(start()) << problem.c_str();
    }
    void TearDown() override
    {
        app_shutdown_step_hook = nullptr;
        app_save_game = [](DATABASE* database) { return database->save_database(true); };
        APP_INSTALL::TearDown();
    }
    size_t index_of(const char* step) const
    {
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i] == step)
                return i;
        return steps.size();
    }
};

TEST_F(AppMainLoop, ShutdownSavesTheUserFirstAndALoadedGameOnce)
{
    db = new DATABASE("loaded game");
    db->game_loaded = 1;
    db_new = new DATABASE("not loaded");
    app_shutdown_step_hook = record_step;
    app_save_game = record_save;
    APP_FRAMEWORK::shutdown();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ("save local user", steps.front());
    EXPECT_LT(index_of("release pages"), index_of("free page histories"));
    // The loaded game once, before the history cache and before it is deleted; the
    // database without a game writes nothing.
    ASSERT_EQ(1u, saved.size());
    EXPECT_LT(index_of("save open game"), index_of("free text file cache"));
    EXPECT_LT(index_of("saver called"), index_of("delete open game"));
    EXPECT_EQ(steps.size(), index_of("save new game"));
    EXPECT_LT(index_of("delete new game"), steps.size());
    EXPECT_EQ(nullptr, db);
    EXPECT_EQ(nullptr, db_new);
    EXPECT_EQ("done", steps.back());
}

TEST_F(AppMainLoop, ShutdownStoresEveryTableBeforeThePagesGo)
{
    const TABLE_VIEW_COLUMN columns[] = {{"First", "F", "", 1, -1, 10, 0, 1, 0, -1, 0},
                                         {"Second", "S", "", 2, -1, 10, 0, 0, -1, -1, 0}};
    TABLE_VIEW view("Default", columns, 2, 1, nullptr, 0);
    live_table = new TABLE(nullptr, 0, 0, 199, 99, view, nullptr, nullptr, TABLE_NO_INITIAL_FILL, 6,
                           TABLE_STORAGE::in_tables_folder("shutdown_list", nullptr, nullptr));
    view.set_column_visible(2, true);
    live_table->apply_view(view);
    app_shutdown_step_hook = record_step_and_release_table;
    APP_FRAMEWORK::shutdown();
    EXPECT_LT(index_of("save local user"), index_of("store tables"));
    EXPECT_LT(index_of("store tables"), index_of("release pages"));
    EXPECT_EQ(nullptr, live_table);
    EXPECT_EQ(1, stored_second_column) << "stored by the shutdown while the table was alive";
}

TEST_F(AppMainLoop, RemoteClickRunsTwoFramesAndReturnsThePage)
{
    char output[2048];
    int32_t length = 0;
    char click[] = "512,300";
    char* parameters[] = {click};
    set_mouse_position(1, 1);
    ASSERT_TRUE(APP_FRAMEWORK::serve_remote_index_page(parameters, 1, output, sizeof output, &length));
    EXPECT_EQ(static_cast<int32_t>(std::strlen(output)), length);
    EXPECT_NE(nullptr, std::strstr(output, "<A HREF=\"index.html\"><CENTER><IMG SRC=\"screen.jpg\" ISMap></A>\n"));
    EXPECT_NE(nullptr, std::strstr(output, "<TITLE>Vorn Baseball</TITLE>"));
    EXPECT_EQ(512, get_mouse_x());
    EXPECT_EQ(300, get_mouse_y());
    EXPECT_FALSE(is_mouse_button_down(MOUSE_BUTTON_LEFT));

    // No parameter, or one without two numbers: the page alone, no click.
    char bad[] = "a,b";
    char* bad_parameters[] = {bad};
    set_mouse_position(7, 7);
    for (int16_t count : {0, 1})
    {
        ASSERT_TRUE(APP_FRAMEWORK::serve_remote_index_page(count ? bad_parameters : nullptr, count, output,
                                                           sizeof output, &length));
        EXPECT_EQ(7, get_mouse_x());
    }
}

TEST_F(AppMainLoop, AnInjectedFramesQuitEndsTheLoop)
{
    app_page_manager->set_page(
        app_page_manager->current_area_index, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, quit_on_press, false, 0,
        nullptr);
    app_page_manager->show_area(app_page_manager->current_area_index);
    EXPECT_TRUE(APP_FRAMEWORK::main_loop_step());
    char output[2048];
    int32_t length = 0;
    char click[] = "10,10";
    char* parameters[] = {click};
    ASSERT_TRUE(APP_FRAMEWORK::serve_remote_index_page(parameters, 1, output, sizeof output, &length));
    EXPECT_EQ(1, presses);
    EXPECT_FALSE(APP_FRAMEWORK::main_loop_step());
}

TEST_F(AppMainLoop, OnlyTheStepBetweenFramesWaitsLong)
{
    app_page_manager->set_page(
        app_page_manager->current_area_index, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, note_wait, false, 0,
        nullptr);
    app_page_manager->show_area(app_page_manager->current_area_index);
    EXPECT_TRUE(APP_FRAMEWORK::main_loop_step());
    // A long operation inside the frame polls without resting long ...
    EXPECT_EQ(20, wait_in_frame);
    // ... while the main loop's own step waits for input up to the heartbeat.
    EXPECT_EQ(1000, get_idle_wait());
}

TEST_F(AppMainLoop, CloseRequestOnTheStartScreenEndsTheLoop)
{
    EXPECT_FALSE(APP_FRAMEWORK::handle_quit_request(0));
    EXPECT_TRUE(quit_requested);
    APP_FRAMEWORK::logo_displaying();
    EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, APP_FRAMEWORK::create_starting_pages());
    app_page_manager->show_area(app_page_manager->current_area_index);
    bool running = true;
    for (int i = 0; i < 5 && running; ++i)
        running = APP_FRAMEWORK::main_loop_step();
    EXPECT_FALSE(running);
}
} // namespace app_main_loop_test
