// The real program (the build's bin/vorn with its shipped skin and its shipped face kit in
// its data folder) on a private X server, continuing a small game whose manager runs a
// club: a player's page, a coach's page and the manager's "Manager Options" tab show the
// faces the program made (the window's picture rectangle reads as the page draws the
// file the program wrote, and not as the default photo); the picture menu's "New
// picture" (Yes), "Change beard" and "Change hair color" change the picture; a frozen
// picture stays when the club's cap turns lime in the colour dialog, whose face preview
// and the next picture of another player of the club wear the lime cap, and when he
// moves to a club of another cap colour. Every point and
// expected pixel comes from the same pages built headless over the same game folder (a
// stand-in generator answers the files the program wrote); the window is kept as a
// picture after each step beside the test.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/person_picture_menu.h"
#include "app/framework/person_pictures.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "dialogs/application/select_colour.h"
#include "dialogs/application/team_color_dialog.h"
#include "gui/app/message_box.h"
#include "gui/widgets/wm_image.h"
#include "gui/skin/gui_skin.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_page_commands.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/image.h"
#include "app/framework/app_globals.h"
#include "platform/folder.h"
#include "util/standard_folders.h"
#include "platform/image_cache.h"
#include "platform/mouse_handler.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr uint8_t PICTURE_MADE = 6; // a made picture under the person's id

// Stands in for the face kit headless: every picture it is asked for is the file the
// program wrote for that person, or none.
class WRITTEN_FILES final : public PERSON_PICTURE_GENERATOR
{
  public:
    bool answer_files = true;
    bool is_available() override { return true; }
    int32_t get_beard_style_count() override { return 7; }
    KWEL_STRING make_photo(PERSON* person, int32_t) override { return name_of(person); }
    KWEL_STRING make_player_photo(PERSON* person) override { return name_of(person); }

  private:
    KWEL_STRING name_of(PERSON* person) const
    {
        if (!answer_files || person == nullptr)
            return KWEL_STRING("");
        const char* prefix = dynamic_cast<PLAYER*>(person) != nullptr  ? "player_"
                             : dynamic_cast<COACH*>(person) != nullptr ? "coach_"
                                                                       : "manager_";
        return KWEL_STRING((prefix + std::to_string(person->id) + ".png").c_str());
    }
};

// A point of a menu line found by its command.
POINT menu_line_of(WM_MENU* menu, int32_t command)
{
    POINT found;
    if (menu == nullptr)
        return found;
    menu->open_at_once();
    for (int32_t row = 0; row < 60; ++row)
        if (WM_BUTTON* line = menu->popup_menu->get_item(row); line != nullptr && line->user_data_1 == command)
            found = {line->x + 20, line->y + line->height / 2};
    menu->close_at_once();
    return found;
}

// How many pixels of the rectangle read as lime: green high, red and blue low.
int count_lime(const std::vector<unsigned long>& pixels)
{
    int n = 0;
    for (unsigned long p : pixels)
    {
        const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>(p & 0xFF);
        if (g > 120 && r < g / 2 && b < g / 2)
            ++n;
    }
    return n;
}

class PersonFacesProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("faceshome");
        // The step pictures go to KWEL_PICTURES when set, else beside the test's HOME.
        const char* keep = std::getenv("KWEL_PICTURES");
        pictures = keep != nullptr && *keep != '\0' ? keep : home + "/pictures";
        fs::create_directories(pictures);
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        TEAM* club = database->get_team(human->team_id);
        ASSERT_NE(club, nullptr);
        club->human_team = 1;
        club->human_id = human->id;
        club_id = club->team_id;
        database->world->player_pictures_for = 2;
        database->world->coach_pictures_for = 1;
        // Two players of his club: the one whose page is walked and the next one shown.
        for (int32_t i = 0; i < database->players.count && second_id == 0; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p != nullptr && p->team_id == club_id)
                (player_id == 0 ? player_id : second_id) = p->id;
        ASSERT_NE(second_id, 0);
        auto* coach = new COACH();
        database->add_coach(coach);
        coach->set_first_name("Bert", database);
        coach->set_last_name("Bench", database);
        coach->age = 48;
        coach->free_agent = 0;
        coach->team_id = club_id;
        coach->organization_id = club_id;
        coach->league_id = club->league_id;
        coach->occupation = 3;
        coach->contract_salary = 300000;
        coach->contract_years = 1;
        club->bench_coach = coach->id;
        coach_id = coach->id;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        images = database->html_images_folder != nullptr ? database->html_images_folder->get_path() : "";
        ASSERT_FALSE(images.empty());
        install_person_picture_generator(&files);
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        install_person_picture_generator(nullptr);
        quit_requested = 0;
        manager->close_all_dialogs(true);
        TEAM_COLOR_DIALOG::reset_state();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        remove_path_variable("$MYCUSTDATA");
        remove_path_variable("$MYBASE");
        reset_standard_folders();
        SchedulePagesTest::TearDown();
    }

    // The program opens on this page.
    void start_on(const PAGE_LINK& start)
    {
        page_link_lists.home_link.copy_from(start);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        // Faces on: the program's own kit from its data folder.
        ASSERT_TRUE(start_program("continue_current_league"));
        // A window still blank while the game opens holds as still as a drawn page: on a
        // loaded machine the quiet alone came before the page.
        const auto drawn = [&]
        {
            const std::vector<unsigned long> shown = grab_rect(peer, window, {0, 0, WIDTH, HEIGHT});
            return std::adjacent_find(shown.begin(), shown.end(), std::not_equal_to<unsigned long>()) !=
                   shown.end();
        };
        ASSERT_TRUE(wait_for(60000, drawn))
            << "the window stayed blank\n"
            << output();
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000))
            << "the first page did not settle\n"
            << output();
    }
    static PAGE_LINK player_link(int32_t id)
    {
        PAGE_LINK link;
        link.page_id = 4;
        link.write_long(static_cast<uint32_t>(id));
        link.write_long(PLAYER_TAB_PROFILE);
        link.write_byte(0);
        link.set_title_string("Player");
        return link;
    }
    void snap(const char* name) const
    {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures, name);
    }
    std::string file_of(const char* prefix, int32_t id) const
    {
        return images + "/" + prefix + std::to_string(id) + ".png";
    }
    static std::string bytes_of(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Waits until the rectangle differs from `before` and then holds still.
    bool changes_from(const RECT& r, const std::vector<unsigned long>& before, int ms = 30000)
    {
        std::vector<unsigned long> last;
        return wait_for(ms,
                        [&]
                        {
                            usleep(150000);
                            std::vector<unsigned long> now = grab_rect(peer, window, r);
                            const bool still = now == last && now != before && !now.empty();
                            last = std::move(now);
                            return still;
                        });
    }

    // The photo of a profile panel on the page headless: where it stands and its pixels
    // as drawn, with the picture the generator answers (the written file, or the
    // default photo).
    static WM_IMAGE* profile_photo(WM_SCREEN_OBJECT* root)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(root, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o); panel != nullptr && panel->photo != nullptr)
                return panel->photo;
        return nullptr;
    }
    // The person's page headless with his picture from the files as they stand: its
    // photo's rectangle and pixels.
    template <typename PAGE> std::vector<unsigned long> drawn_photo(PERSON* person, PAGE* (*open)(int32_t),
                                                                   RECT* where, bool with_file = true)
    {
        // Without his file the page falls back to the default photo: the file steps
        // aside while the page is built.
        const std::string file = images + "/" + (dynamic_cast<PLAYER*>(person) != nullptr ? "player_" : "coach_") +
                                 std::to_string(person->id) + ".png";
        if (!with_file)
            fs::rename(file, file + ".aside");
        files.answer_files = with_file;
        person->face = nullptr;
        person->photo_status = with_file ? PICTURE_MADE : 0;
        PAGE* page = open(person->id);
        manager->show_area(AREA_CONTENT);
        frame();
        page = show_content<PAGE>();
        files.answer_files = true;
        if (!with_file)
            fs::rename(file + ".aside", file);
        if (page == nullptr)
            return {};
        manager->draw_dirty_rectangles();
        WM_IMAGE* photo = profile_photo(page->frame);
        if (photo == nullptr)
            return {};
        *where = rect_of(photo);
        return headless_rect(*where);
    }
    std::vector<unsigned long> player_photo(RECT* where, bool with_file = true)
    {
        return drawn_photo<PLAYER_PAGE>(
            database->get_player(player_id),
            +[](int32_t id) { return new PLAYER_PAGE(id, PLAYER_TAB_PROFILE); }, where, with_file);
    }
    std::vector<unsigned long> coach_photo(RECT* where, bool with_file = true)
    {
        return drawn_photo<COACH_PAGE>(
            database->get_coach(coach_id), +[](int32_t id) { return new COACH_PAGE(id, COACH_TAB_PROFILE); },
            where, with_file);
    }
    // The manager's picture on his "Manager Options" tab headless.
    std::vector<unsigned long> manager_photo(RECT* where, bool with_file = true)
    {
        const std::string file = file_of("manager_", human->id);
        if (!with_file)
            fs::rename(file, file + ".aside");
        files.answer_files = with_file;
        human->face = nullptr;
        human->photo_status = with_file ? PICTURE_MADE : 0;
        new MANAGER_HOME_PAGE(2);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* page = show_content<MANAGER_HOME_PAGE>();
        files.answer_files = true;
        if (!with_file)
            fs::rename(file + ".aside", file);
        if (page == nullptr || page->picture_widget == nullptr)
            return {};
        // The tab shows the picture as it is, at its own size: its pixels are the widget's.
        *where = rect_of(page->picture_widget);
        const IMAGE& shown = page->picture_widget->image;
        where->width = std::min<int>(where->width, shown.get_width());
        where->height = std::min<int>(where->height, shown.get_height());
        std::vector<unsigned long> pixels;
        for (int y = 0; y < where->height; ++y)
            for (int x = 0; x < where->width; ++x)
                pixels.push_back(shown.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0xFFFFFFu);
        return pixels;
    }

    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        ASSERT_NE(upper_area_page, nullptr);
        manager_menu = centre_of(upper_area_page->menus[MENU_MANAGER]);
        game_menu = centre_of(upper_area_page->menus[MENU_GAME]);
        save_line = menu_line_of(upper_area_page->menus[MENU_GAME], MAIN_MENU_SAVE_GAME);
        ASSERT_GT(save_line.y, 0);
        home_line = menu_line_of(upper_area_page->menus[MENU_MANAGER], MAIN_MENU_MANAGER_HOME);
        options_line = menu_line_of(upper_area_page->menus[MENU_MANAGER], MAIN_MENU_MANAGER_OPTIONS);
        ASSERT_GT(home_line.y, 0);
        ASSERT_GT(options_line.y, 0);
        ASSERT_NE(upper_area_page->back_button, nullptr);
        back_point = centre_of(upper_area_page->back_button);

        // The player page's picture menu, its lines and the question "New picture" asks.
        new PLAYER_PAGE(player_id, PLAYER_TAB_PROFILE);
        auto* page = show_content<PLAYER_PAGE>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->picture_menu, nullptr) << "no picture menu while faces can be made";
        manager->draw_dirty_rectangles();
        picture_menu = centre_of(page->picture_menu);
        new_line = menu_line_of(page->picture_menu, PERSON_PICTURE_NEW);
        beard_line = menu_line_of(page->picture_menu, PERSON_PICTURE_CHANGE_BEARD);
        hair_line = menu_line_of(page->picture_menu, PERSON_PICTURE_CHANGE_HAIR);
        freeze_line = menu_line_of(page->picture_menu, PERSON_PICTURE_FREEZE);
        ASSERT_GT(new_line.y, 0);
        ASSERT_GT(beard_line.y, 0);
        ASSERT_GT(hair_line.y, 0);
        ASSERT_GT(freeze_line.y, 0);
        database->get_player(player_id)->photo_status = PICTURE_MADE;
        page->handle_page(nullptr, PERSON_PICTURE_NEW, 0);
        yes_point = question_yes();
        ASSERT_GT(yes_point.y, 0) << "\"New picture\" asked nothing";
        manager->close_all_dialogs(true);
        page->handle_page(nullptr, PERSON_PICTURE_FREEZE, 0);
        freeze_yes_point = question_yes();
        ASSERT_GT(freeze_yes_point.y, 0) << "\"Freeze picture\" asked nothing";
        manager->close_all_dialogs(true);

        // The manager home's link to the colour dialog, its cap colour's "Select", the
        // picker's lime swatch and OK, the dialog's preview and OK.
        new MANAGER_HOME_PAGE(1);
        auto* home_page = show_content<MANAGER_HOME_PAGE>();
        ASSERT_NE(home_page, nullptr);
        manager->draw_dirty_rectangles();
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(home_page->frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (o->visible && o->width > 0 && o->user_data_1 == HOME_TEAM_COLOURS)
                colours_link = centre_of(o);
        ASSERT_GT(colours_link.y, 0) << "the manager's home has no link to the colour dialog";
        TEAM_COLOR_DIALOG* dialog = TEAM_COLOR_DIALOG::make_for_team(club_id);
        dialog->add_top_level_object(dialog, false);
        settle(dialog);
        manager->draw_dirty_rectangles();
        ASSERT_NE(dialog->grid, nullptr);
        auto* select = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell(1, 2 + 2));
        ASSERT_NE(select, nullptr) << "no \"Select\" on the cap's main colour";
        select_point = centre_of(select);
        ASSERT_NE(dialog->picture_cells[5], nullptr);
        preview_rect = rect_of(dialog->picture_cells[5]);
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE && dialog->records[i].button != nullptr)
                dialog_ok = centre_of(dialog->records[i].button);
        ASSERT_GT(dialog_ok.y, 0);
        TEAM_COLOR_DIALOG::handle_callback(select, reinterpret_cast<intptr_t>(dialog),
                                           TEAM_COLOR_DIALOG::SELECT_FIRST + 2);
        SELECT_COLOUR* picker = TEAM_COLOR_DIALOG::open_picker;
        ASSERT_NE(picker, nullptr);
        settle(picker);
        manager->draw_dirty_rectangles();
        all.clear();
        collect(picker, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_2 == 0xFF00FF00)
                lime_point = centre_of(b);
        ASSERT_GT(lime_point.y, 0) << "no lime swatch";
        for (int32_t i = 0; i < picker->record_count; ++i)
            if (picker->records[i].kind == DIALOG_BUTTON_POSITIVE && picker->records[i].button != nullptr)
                picker_ok = centre_of(picker->records[i].button);
        ASSERT_GT(picker_ok.y, 0);
        manager->close_all_dialogs(true);
        TEAM_COLOR_DIALOG::reset_state();
    }
    void settle(WM_SCREEN_OBJECT* o)
    {
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = o->x == last_x && o->y == last_y ? still + 1 : 0;
            last_x = o->x;
            last_y = o->y;
        }
    }
    POINT question_yes()
    {
        MESSAGE_BOX* question = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                question = b;
        if (question == nullptr)
            return {};
        settle(question);
        for (int32_t i = 0; i < question->record_count; ++i)
            if (question->records[i].kind == DIALOG_BUTTON_POSITIVE && question->records[i].button != nullptr)
                return centre_of(question->records[i].button);
        return {};
    }
    // A line of a menu opened by a click on its button.
    void choose(POINT menu, POINT line)
    {
        send_click(peer, window, menu);
        usleep(600000);
        send_click(peer, window, line);
    }
    // The player's photo in the window now reads as his page draws his file.
    void expect_player_photo_from_file(const char* step)
    {
        RECT where;
        const std::vector<unsigned long> expected = player_photo(&where);
        ASSERT_FALSE(expected.empty()) << step;
        EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, where) == expected; }))
            << step << ": the window's picture is not his file as the page draws it\n"
            << output();
    }

    WRITTEN_FILES files;
    std::string pictures, images;
    int32_t club_id = 0, player_id = 0, second_id = 0, coach_id = 0;
    POINT manager_menu, game_menu, save_line, home_line, options_line, back_point, picture_menu, new_line, beard_line, hair_line,
        freeze_line, yes_point, freeze_yes_point, colours_link, select_point, lime_point, picker_ok, dialog_ok;
    RECT preview_rect;
};

// The colour dialog's walks, a suite of their own so that each suite's run stays short.
class PersonFacesColourProgram : public PersonFacesProgram
{
};

// The colour dialog's Load, apart from the cap colour's walk: together the two ran near a
// minute in one process.
class PersonFacesColourLoadProgram : public PersonFacesProgram
{
};

// His page shows the face the program made for him, then another after "New picture"
// and Yes, then the same face with another beard and with another hair colour.
TEST_F(PersonFacesProgram, APlayersPageShowsHisFaceAndThePictureMenuChangesIt)
{
    start_on(player_link(player_id));
    ASSERT_FALSE(HasFatalFailure());
    snap("player_page.png");
    const std::string file = file_of("player_", player_id);
    ASSERT_TRUE(fs::exists(file)) << "the program wrote no picture of him\n" << output();
    RECT where, default_where;
    const std::vector<unsigned long> made = player_photo(&where);
    const std::vector<unsigned long> fallback = player_photo(&default_where, false);
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, where) == made; }))
        << "the window's picture is not his file as the page draws it\n"
        << output();
    EXPECT_NE(grab_rect(peer, window, default_where), fallback) << "the page shows the default photo";

    // "New picture", Yes: another face, the file written again.
    std::string before = bytes_of(file);
    std::vector<unsigned long> shown = grab_rect(peer, window, where);
    choose(picture_menu, new_line);
    usleep(600000);
    snap("player_new_picture_question.png");
    send_click(peer, window, yes_point);
    EXPECT_TRUE(changes_from(where, shown)) << "\"New picture\" did not change the picture";
    snap("player_new_picture.png");
    EXPECT_NE(bytes_of(file), before);
    expect_player_photo_from_file("after \"New picture\"");

    // "Change beard" and "Change hair color": the same face drawn again, changed.
    for (const auto& [line, step] : {std::pair{beard_line, "change_beard"}, std::pair{hair_line, "change_hair"}})
    {
        before = bytes_of(file);
        shown = grab_rect(peer, window, where);
        choose(picture_menu, line);
        EXPECT_TRUE(changes_from(where, shown)) << step << " did not change the picture";
        snap((std::string("player_") + step + ".png").c_str());
        EXPECT_NE(bytes_of(file), before) << step;
        expect_player_photo_from_file(step);
    }
    stop_program_and_expect_clean_output();
}

// A coach's page and the manager's "Manager Options" tab show the faces made for them.
TEST_F(PersonFacesProgram, ACoachsPageAndTheManagersOptionsShowTheirFaces)
{
    PAGE_LINK start;
    start.page_id = COACH_PAGE_ID;
    start.write_long(static_cast<uint32_t>(coach_id));
    start.write_long(1);
    start.set_title_string("Bert Bench Coach Profile & Ratings");
    start_on(start);
    ASSERT_FALSE(HasFatalFailure());
    snap("coach_page.png");
    ASSERT_TRUE(fs::exists(file_of("coach_", coach_id))) << "the program wrote no picture of the coach\n"
                                                         << output();
    RECT where, default_where;
    const std::vector<unsigned long> coach = coach_photo(&where);
    const std::vector<unsigned long> coach_default = coach_photo(&default_where, false);
    ASSERT_FALSE(coach.empty());
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, where) == coach; }))
        << "the coach's picture is not his file as the page draws it";
    EXPECT_NE(grab_rect(peer, window, default_where), coach_default);

    choose(manager_menu, options_line);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("manager_options.png");
    ASSERT_TRUE(fs::exists(file_of("manager_", human->id))) << "the program wrote no picture of the manager\n"
                                                            << output();
    const std::vector<unsigned long> own = manager_photo(&where);
    const std::vector<unsigned long> own_default = manager_photo(&default_where, false);
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, where) == own; }))
        << "the manager's picture is not his file as the tab draws it ";
    EXPECT_NE(grab_rect(peer, window, default_where), own_default);
    stop_program_and_expect_clean_output();
}

// A frozen picture stays when the club's cap turns lime; the colour dialog's preview and
// the next picture made of another player of the club (after the game was saved and
// opened again) wear the lime cap.
TEST_F(PersonFacesColourProgram, ALimeCapReachesThePreviewAndTheNextPictureButNotAFrozenOne)
{
    std::swap(player_id, second_id);
    start_on(player_link(player_id));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fs::exists(file_of("player_", player_id))) << output();
    RECT where;
    player_photo(&where);
    choose(picture_menu, freeze_line);
    usleep(600000);
    snap("freeze_question.png");
    send_click(peer, window, freeze_yes_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("frozen.png");
    const std::vector<unsigned long> frozen = grab_rect(peer, window, where);
    EXPECT_LT(count_lime(frozen), 20) << "a lime cap before the colour changed";

    // The manager's home, the colour dialog, the cap's main colour lime.
    choose(manager_menu, home_line);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("manager_home.png");
    send_click(peer, window, colours_link);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("colour_dialog.png");
    const std::vector<unsigned long> preview_before = grab_rect(peer, window, preview_rect);
    EXPECT_LT(count_lime(preview_before), 20) << "the preview wore lime before";
    send_click(peer, window, select_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("colour_picker.png");
    send_click(peer, window, lime_point);
    usleep(600000);
    snap("colour_picker_lime.png");
    send_click(peer, window, picker_ok);
    EXPECT_TRUE(changes_from(preview_rect, preview_before)) << "the preview did not change";
    const std::vector<unsigned long> preview = grab_rect(peer, window, preview_rect);
    snap("colour_dialog_lime.png");
    EXPECT_GT(count_lime(preview), 200) << "the face preview wears no lime cap";
    send_click(peer, window, dialog_ok);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("colours_stored.png");

    // Back to his page: the frozen picture as it was.
    send_click(peer, window, back_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    snap("frozen_after_lime.png");
    EXPECT_EQ(grab_rect(peer, window, where), frozen) << "the frozen picture changed with the club's cap";
    choose(game_menu, save_line);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 10, 60000));
    stop_program_and_expect_clean_output();

    // The next picture of another player of the club: his page in a new run.
    std::swap(player_id, second_id);
    const std::string next = file_of("player_", player_id);
    ASSERT_FALSE(fs::exists(next)) << "a picture of him was made before his page was opened";
    start_on(player_link(player_id));
    ASSERT_FALSE(HasFatalFailure());
    snap("next_player_lime.png");
    ASSERT_TRUE(fs::exists(next)) << output();
    const std::vector<unsigned long> expected = player_photo(&where);
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, where) == expected; }));
    EXPECT_GT(count_lime(grab_rect(peer, window, where)), 100) << "the next picture wears no lime cap";
    stop_program_and_expect_clean_output();
}
// A frozen picture is his own file: after he moved to another club (the game saved,
// changed and opened again) his page shows the same picture, while the made file of the
// id, outdated by the move, is not shown.
TEST_F(PersonFacesProgram, AFrozenPictureStaysThroughATeamChange)
{
    start_on(player_link(player_id));
    ASSERT_FALSE(HasFatalFailure());
    RECT where;
    player_photo(&where);
    choose(picture_menu, freeze_line);
    usleep(600000);
    send_click(peer, window, freeze_yes_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    const std::vector<unsigned long> frozen = grab_rect(peer, window, where);
    snap("frozen_before_move.png");
    choose(game_menu, save_line);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 10, 60000));
    stop_program_and_expect_clean_output();

    // He moves to another club.
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* moved = database->get_player(player_id);
    ASSERT_NE(moved, nullptr);
    int32_t other = 0;
    for (int32_t i = 0; i < database->teams.count && other == 0; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]); t != nullptr && t->team_id != club_id)
            other = t->team_id;
    ASSERT_NE(other, 0);
    // A club of another cap colour, so that a picture made anew would differ.
    database->get_team(other)->set_cap_main_color(static_cast<int32_t>(0xFFC00000u));
    moved->team_id = other;
    moved->organization_id = other;
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const std::string made = file_of("player_", player_id);
    const std::string made_before = bytes_of(made);

    start_on(player_link(player_id));
    ASSERT_FALSE(HasFatalFailure());
    snap("frozen_after_move.png");
    EXPECT_EQ(grab_rect(peer, window, where), frozen) << "the frozen picture changed with his club";
    EXPECT_EQ(bytes_of(made), made_before) << "a new picture was made of a frozen face";
    stop_program_and_expect_clean_output();
}
// The colour dialog's Load, as a user plays it: "Load" beside the team logo opens the
// file chooser in the folder he took pictures from last, a click on a PNG whose name
// codes two colours and "Load" put the picture in as the club's logo and its colours as
// the team colours; the cap logo's "Load" takes the cap's main and visor colours the same
// way, and the face preview wears the blue cap.
TEST_F(PersonFacesColourLoadProgram, TheColourDialogsLoadTakesAPictureAndTheColoursItsNameCodes)
{
    // The user's artwork folder, the one the choosers open in (as after an earlier Load),
    // named as the chooser keeps it: from a folder of the program's, here the saved games
    // folder, which the program and the pages built headless share.
    const std::string artwork = saved_games_folder() + "/../artwork";
    fs::create_directories(artwork);
    FOLDER art = kwel_test::folder_at(artwork);
    IMAGE logo;
    logo.set_size(120, 120);
    logo.clear(0xFF2040C0u, true);
    logo.fill_rect(40, 0, 79, 119, 0xFFFFFFFFu, false);
    ASSERT_TRUE(logo.save_png_file(&art, "logo_FF0000_00FF00.png"));
    IMAGE cap_logo;
    cap_logo.set_size(64, 64);
    cap_logo.clear(0xFFFFFFFFu, true);
    ASSERT_TRUE(cap_logo.save_png_file(&art, "caplogo_0000FF_FFFF00.png"));
    for (const char* key : {"TEAMLOGO_RECENT_PATH_0", "CAPSLOGO_RECENT_PATH_0"})
    {
        CONFIG_FILE recent;
        static_cast<FOLDER&>(recent) = kwel_test::folder_at(app_data_folder() + "/config");
        recent.init("recent_paths", false);
        ASSERT_TRUE(recent.set_value(recent, key, "$SAVEDGAMES/../artwork"));
    }
    // The same choosers headless, over the same folder.
    static_cast<FOLDER&>(get_recent_paths_config()) = kwel_test::folder_at(app_data_folder() + "/config");
    get_recent_paths_config().init("recent_paths", false);
    // The chooser's own start, which the folder it took pictures from last replaces.
    set_path_variable("$MYCUSTDATA", kwel_test::folder_at(paths.custom));
    set_path_variable("$MYBASE", kwel_test::folder_at(paths.custom));
    struct LOAD_STEP
    {
        intptr_t command;
        const char* file;
        int rows[2];
        COLOUR colours[2];
        POINT load, file_row, chooser_load;
        RECT previews[2];
    };
    LOAD_STEP steps[2] = {
        {TEAM_COLOR_DIALOG::LOAD_FIRST, "logo_FF0000_00FF00.png", {0, 1}, {0xFFFF0000u, 0xFF00FF00u}, {}, {}, {}, {}},
        {TEAM_COLOR_DIALOG::LOAD_FIRST + 1, "caplogo_0000FF_FFFF00.png", {2, 3}, {0xFF0000FFu, 0xFFFFFF00u}, {}, {}, {},
         {}},
    };
    RECT logo_cell;
    {
        TEAM_COLOR_DIALOG* dialog = TEAM_COLOR_DIALOG::make_for_team(club_id);
        dialog->add_top_level_object(dialog, false);
        settle(dialog);
        manager->draw_dirty_rectangles();
        logo_cell = rect_of(dialog->picture_cells[0]);
        for (LOAD_STEP& step : steps)
        {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(dialog, all);
            WM_BUTTON* load = nullptr;
            for (WM_SCREEN_OBJECT* o : all)
                if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->user_data_2 == step.command)
                    load = b;
            ASSERT_NE(load, nullptr) << "no Load for " << step.file;
            step.load = centre_of(load);
            for (int i = 0; i < 2; ++i)
                step.previews[i] = rect_of(dialog->colour_previews[step.rows[i]]);
            TEAM_COLOR_DIALOG::handle_callback(load, reinterpret_cast<intptr_t>(dialog), step.command);
            // The newest chooser: the one this Load opened.
            auto* chooser = static_cast<DIALOG_BASE*>(nullptr);
            for (WM_SCREEN_OBJECT* o : top_level_list)
                if (auto* d = dynamic_cast<DIALOG_BASE*>(o); d != nullptr && d != dialog && d->visible)
                    chooser = d;
            ASSERT_NE(chooser, nullptr) << "Load opened no chooser";
            settle(chooser);
            manager->draw_dirty_rectangles();
            all.clear();
            collect(chooser, all);
            for (WM_SCREEN_OBJECT* o : all)
                if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                    b != nullptr && b->visible && b->get_text() != nullptr && std::string(b->get_text()) == step.file)
                    step.file_row = centre_of(b);
            ASSERT_GT(step.file_row.y, 0) << "the chooser does not list " << step.file;
            for (int32_t i = 0; i < chooser->record_count; ++i)
                if (chooser->records[i].kind == DIALOG_BUTTON_POSITIVE && chooser->records[i].button != nullptr)
                    step.chooser_load = centre_of(chooser->records[i].button);
            ASSERT_GT(step.chooser_load.y, 0);
        }
        manager->close_all_dialogs(true);
        TEAM_COLOR_DIALOG::reset_state();
    }
    get_recent_paths_config().init("recent_paths", false);

    PAGE_LINK start;
    start.page_id = MANAGER_HOME_PAGE_ID;
    start.write_long(static_cast<uint32_t>(human->id));
    start.write_long(1);
    start.set_title_string("Hank Human Home");
    start_on(start);
    ASSERT_FALSE(HasFatalFailure());
    send_click(peer, window, colours_link);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    std::vector<unsigned long> preview_before = grab_rect(peer, window, preview_rect);
    const auto mostly = [](const std::vector<unsigned long>& pixels, COLOUR colour)
    {
        const auto wanted = static_cast<unsigned long>(colour & 0xFFFFFFu);
        return !pixels.empty() && std::count(pixels.begin(), pixels.end(), wanted) * 2 > static_cast<long>(pixels.size());
    };
    for (const LOAD_STEP& step : steps)
    {
        send_click(peer, window, step.load);
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
        snap((std::string("chooser_") + step.file).c_str());
        send_click(peer, window, step.file_row);
        usleep(600000);
        send_click(peer, window, step.chooser_load);
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
        snap((std::string("loaded_") + step.file).c_str());
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(mostly(grab_rect(peer, window, step.previews[i]), step.colours[i]))
                << step.file << ": colour row " << step.rows[i] << " does not show the colour its name codes";
    }
    // The loaded logo in its cell: its blue and white, not the made logo.
    const std::vector<unsigned long> cell = grab_rect(peer, window, logo_cell);
    EXPECT_GT(std::count(cell.begin(), cell.end(), 0x2040C0ul), 2000) << "the team logo is not the loaded picture";
    // The preview in the cap's new colours.
    const std::vector<unsigned long> preview = grab_rect(peer, window, preview_rect);
    int blue = 0;
    for (unsigned long p : preview)
        blue += (p & 0xFF) > 120 && ((p >> 16) & 0xFF) < (p & 0xFF) / 2 && ((p >> 8) & 0xFF) < (p & 0xFF) / 2;
    EXPECT_GT(blue, 200) << "the face preview wears no blue cap";
    send_click(peer, window, dialog_ok);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 6, 30000));
    stop_program_and_expect_clean_output();
}
} // namespace
