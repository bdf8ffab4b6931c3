// A new user's first game with a club, in the real program (the build's bin/vorn with
// its shipped skin) on a private X server with a fresh HOME and a seeded generator: the
// new custom game with a fictional league and a manager given a club in the manager
// dialog's team list; the day check stops on the inaugural draft with its notice; the
// draft page on its rules tab; the board; the computer up to his pick; a pool player
// dragged onto "Selected Player" and drafted by hand ("Last Pick" names him); the rest
// of the draft run by the computer; the draft log; the end-of-draft question answered
// OK, which leads to his home page; a week of auto-play with no draft notice; Save Game
// and Quit. The saved game then holds his pick in his organisation and a club ready to
// play (a legal active roster, lineups, a rotation).
//
// Events go to the window with XSendEvent and pixels come back with XGetImage, each step
// waiting for its pixels with a time-out; texts are read back by drawing them here in
// the skin's styles and finding them in the window. Pictures of the steps are written
// beside the test's other files for a person to look at.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/x_test_support.h"
#include "util/vocabulary_texts.h"

namespace
{
namespace fs = std::filesystem;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

using RGB = kwel_test::X_RGB;

std::vector<RGB> grab(Display* display, Window window, int x, int y, int w, int h)
{
    return kwel_test::grab_window_rgb(display, window, x, y, w, h);
}

RGB pixel_at(Display* display, Window window, int x, int y)
{
    return kwel_test::grab_window_pixel(display, window, x, y);
}

void save_draft_picture(Display* display, Window window, const std::string& folder, const char* name)
{
    program_screen::save_window_png(display, window, WIDTH, HEIGHT, folder, name);
}

void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 200000, 150000, 300000);
}

// A drag with the left button from one point to another, in small steps as a hand moves.
[[maybe_unused]] void drag(Display* peer, Window window, int x0, int y0, int x1, int y1)
{
    kwel_test::send_motion(peer, window, x0, y0);
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, x0, y0);
    XFlush(peer);
    usleep(200000);
    for (int i = 1; i <= 20; ++i)
    {
        kwel_test::send_motion(peer, window, x0 + (x1 - x0) * i / 20, y0 + (y1 - y0) * i / 20);
        usleep(40000);
    }
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, x1, y1);
    XFlush(peer);
    usleep(300000);
}

void press_key(Display* peer, Window window, KeySym symbol, unsigned state = 0)
{
    kwel_test::send_program_key(peer, window, symbol, state, 60000, 60000);
}

void type_text(Display* peer, Window window, const char* text)
{
    kwel_test::send_program_text(peer, window, text, 60000, 60000);
}

bool wait_for(int ms, const std::function<bool()>& condition)
{
    return program_process::wait_within(ms, 100000, condition);
}

// Whether the text, drawn by a button of the style (a name on the card) or a label (with
// the colour given), stands somewhere in the region pixel for pixel: the box around its
// ink, over each row's ground, equals the window's pixels there (fewest_differing and
// differing_rows: the nearest miss).
int fewest_differing = 0;
std::string differing_rows;
bool text_stands_in(const WM_STYLE_SET& style, const std::string& text, const std::vector<RGB>& region,
                    int region_w, int region_h, const std::vector<RGB>& ground, bool as_button = true,
                    const COLOUR* colour = nullptr)
{
    fewest_differing = 1 << 30;
    differing_rows.clear();
    WM_BUTTON button(0, 0, -1, -1, style, text.c_str(), nullptr, nullptr, 0, 0, WM_CLICK_RELEASE);
    WM_SCRIPT label(0, 0, -1, -1, style, text.c_str());
    if (colour != nullptr)
        label.text_colour = *colour;
    WM_SCREEN_OBJECT& line = as_button ? static_cast<WM_SCREEN_OBJECT&>(button) : label;
    const int w = line.width, h = line.height;
    if (w <= 0 || h <= 0 || ground.size() < static_cast<size_t>(region_h))
        return false;
    // The ink's box, found on a ground of one colour that no text uses.
    IMAGE probe;
    probe.set_size(static_cast<int16_t>(w), static_cast<int16_t>(h));
    const COLOUR marker = make_colour(255, 1, 2, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            probe.get_row(static_cast<int16_t>(y))[x] = marker;
    IMAGE* target = get_target_image();
    set_target_image(&probe);
    line.render();
    set_target_image(target);
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (probe.get_row(static_cast<int16_t>(y))[x] != marker)
            {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return false;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    for (int top = 0; top + bh <= region_h; ++top)
    {
        // The line drawn over the rows of the window it would stand on.
        IMAGE drawn;
        drawn.set_size(static_cast<int16_t>(w), static_cast<int16_t>(h));
        for (int y = 0; y < h; ++y)
        {
            const int at = std::min(region_h - 1, std::max(0, top + y - y0));
            const RGB& g = ground[static_cast<size_t>(at)];
            for (int x = 0; x < w; ++x)
                drawn.get_row(static_cast<int16_t>(y))[x] = make_colour(
                    255, static_cast<uint32_t>(g.r), static_cast<uint32_t>(g.g), static_cast<uint32_t>(g.b));
        }
        set_target_image(&drawn);
        line.render();
        set_target_image(target);
        for (int left = 0; left + bw <= region_w; ++left)
        {
            int differing = 0;
            std::string rows;
            for (int y = 0; y < bh; ++y)
            {
                int n = 0;
                const COLOUR* row = drawn.get_row(static_cast<int16_t>(y0 + y));
                for (int x = 0; x < bw; ++x)
                {
                    const RGB want{static_cast<int>(get_red(row[x0 + x])),
                                   static_cast<int>(get_green(row[x0 + x])),
                                   static_cast<int>(get_blue(row[x0 + x]))};
                    n += !(want == region[static_cast<size_t>(top + y) * region_w + left + x]);
                }
                differing += n;
                rows += std::to_string(n) + " ";
            }
            if (differing == 0)
                return true;
            if (differing < fewest_differing)
            {
                fewest_differing = differing;
                differing_rows = rows;
            }
        }
    }
    return false;
}

// Draws the object and everything under it, as a frame of the window does.
void render_tree(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr || !object->visible)
        return;
    object->render();
    for (WM_SCREEN_OBJECT* child : object->children)
        render_tree(child);
}

// Two steps of a chain, so that neither outlasts a loaded machine's patience: the new game
// and its draft, saved; then the saved game reopened for its week of play. The HOME of
// the first step stays beside the test for the second.
class DraftProgramChain : public ::testing::Test, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        home = (state / "home").string();
        log = home + "/stderr.txt";
        pictures = (fs::current_path() / "test_work" / "draft_program").string();
        fs::create_directories(pictures);
        setenv("KWEL_RANDOM_SEED", "2008", 1);
    }
    void TearDown() override
    {
        end_session();
        unsetenv("KWEL_RANDOM_SEED");
    }

    std::string saved_games() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }
    std::string world_file() const { return saved_games() + "/draft league.lg/world.dat"; }

    // A box's dark title, and the border of its OK button at the bottom right (the
    // auto-play dialog, whose title stands there too, ends above it).
    bool notice_shown() const
    {
        const RGB title = pixel_at(peer, window, 500, 281);
        if (!(title.b > title.r + 40 && title.r < 80))
            return false;
        for (const RGB& c : grab(peer, window, 678, 437, 40, 16))
            if (c.r < 100)
                return true;
        return false;
    }
    // The action's answer in the region, the program at rest after it.
    ::testing::AssertionResult after(int x, int y, int w, int h, const std::function<void()>& action) const
    {
        return answer_in(x, y, w, h, action);
    }
    // A click whose answer shows in the region; the program at rest after it for `quiet_ms`.
    ::testing::AssertionResult click_answered_in(int x, int y, int w, int h, int at_x, int at_y,
                                                 int quiet_ms = 400) const
    {
        return answer_in(x, y, w, h, [&] { click(peer, window, at_x, at_y); }, 60000, quiet_ms);
    }
    // A click whose answer has no one place on the page (a tab's contents, a list's rows).
    ::testing::AssertionResult click_answered(int at_x, int at_y, int quiet_ms = 400) const
    {
        return answer([&] { click(peer, window, at_x, at_y); }, 60000, quiet_ms);
    }
    // Save Game (seven lines and two separators below the Game menu's top), then Quit
    // (eighteen lines and five separators) and its question answered: the world written
    // anew, and the program's clean end.
    void save_and_quit()
    {
        const auto world_saved = fs::last_write_time(world_file());
        EXPECT_TRUE(after(60, MENU_TOP, 60, 120, [&] { click(peer, window, 70, 10); }));
        click(peer, window, 90, program_screen::menu_bar_line_y(7, 2));
        EXPECT_TRUE(wait_for(30000, [&] { return fs::last_write_time(world_file()) != world_saved; }));
        // world.dat is written before the save's other files and its commit: the menu is
        // asked for once the program rests, as a user waits for the save to end.
        EXPECT_TRUE(rest()) << "the save did not end";
        EXPECT_TRUE(after(60, MENU_TOP, 60, 120, [&] { click(peer, window, 70, 10); }));
        EXPECT_TRUE(after(WIDTH / 2 - 100, HEIGHT / 2 - 20, 200, 40,
                          [&] { click(peer, window, 90, program_screen::menu_bar_line_y(18, 5)); }));
        press_key(peer, window, XK_Return);
        const int status = wait_for_own_exit();
        const std::string output = kwel_test::read_file(log);
        fs::copy_file(log, pictures + "/program_log.txt", fs::copy_options::overwrite_existing);
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }
    // The saved game, loaded: his club, ready to play (a legal active roster, a full
    // lineup and a rotation), and his hand-made pick in his organisation; the pick as
    // "Last Pick" names it and the draft's event name are handed back.
    void check_saved_game(std::string& pick_text, std::string& event_name)
    {
        database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games()));
        check_loaded_game(pick_text, event_name);
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }
    void check_loaded_game(std::string& pick_text, std::string& event_name)
    {
        DATABASE game("draft league.lg");
        ASSERT_TRUE(game.open_database());
        ASSERT_GE(game.human_managers.count, 1);
        const auto* manager = static_cast<const HUMAN_MANAGER*>(game.human_managers.items[0]);
        TEAM* club = game.get_team(manager->team_id);
        ASSERT_NE(club, nullptr);
        // The club picked from the team list. Its name is not fixed: start-up shuffles the
        // text file's categories with the program's generator, so the new league's draws
        // follow the file's size as well as the seed.
        EXPECT_GT(club->name.length(), 0);
        const LEAGUE* league = game.get_league(club->league_id);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(0, league->next_draft_type);
        EXPECT_NE(0, league->expansion_draft.finished);
        const int16_t active = club->count_active_roster();
        EXPECT_GT(active, 0);
        EXPECT_LE(active, static_cast<int16_t>(league->rules_active_roster_limit));
        for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            EXPECT_NE(0, club->lineups[2][spot].player_id) << "lineup (with the DH) spot " << spot;
        EXPECT_GT(club->pitching_staff.rotation_size, 0);
        EXPECT_NE(0, club->pitching_staff.rotation[0]);
        // His own pick: the tenth of the first round, in his organisation.
        const PLAYER* his = nullptr;
        for (int32_t i = 0; i < game.active_players.count && his == nullptr; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(game.active_players.items[i]);
            if (p != nullptr && p->draft_round == 1 && p->draft_team_id == club->team_id)
                his = p;
        }
        ASSERT_NE(his, nullptr);
        EXPECT_EQ(club->team_id, his->organization_id);
        for (int32_t i = 0; i < game.world->events.count; ++i)
            if (const auto* e = static_cast<const LEAGUE_EVENT*>(game.world->events.items[i]);
                e != nullptr && e->type == LEAGUE_EVENT_INAUGURAL_DRAFT && e->league_id == league->league_id)
                event_name = e->name.c_str();
        pick_text = std::string(get_position_string(his->position, false).c_str()) + " " +
                    his->get_full_name(true).c_str();
        game.game_loaded = 0;
    }

    // The program done with the last step: its window unchanged and its main thread idle
    // for a second, which a loaded machine takes longer to reach than a quiet one.
    bool rest() const { return wait_for_rest(WIDTH, HEIGHT, 1000, 60000); }

    // The play menu's lines and the auto-play dialog's day list's, as the shipped looks
    // space them.
    static constexpr int MENU_TOP = 28;
    const int MENU_ROW = program_screen::popup_line_pitch("MENU_BAR_MENU_POPUP");
    const int LIST_ROW = program_screen::popup_line_pitch("DIALOG_LIST_BOX_POPUP");
    fs::path state = fs::current_path() / "test_work" / "draft_program_chain";
    std::string pictures;
};

TEST_F(DraftProgramChain, AManagerWithAClubDraftsHisTeam)
{
    // A new user's empty HOME: the program starts with its welcome.
    fs::remove_all(state);
    fs::create_directories(home);
    // A step that fails ends the program with the test (the fixture's tear-down).
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(past_welcome());
    // "New Custom Game", a name, "Add Fictional League", Start Game.
    click(peer, window, 66, 16 + 76 * 3 + 38);
    const int left_panel_x = (WIDTH / 3 + 60) / 2;
    ASSERT_TRUE(wait_for(20000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 300, 145);
                             return c.r > 240 && c.g > 240 && c.b > 240;
                         }))
        << kwel_test::read_file(log);
    ASSERT_TRUE(rest());
    click(peer, window, 300, 145);
    for (int i = 0; i < 8; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "draft league");
    ASSERT_TRUE(click_answered(left_panel_x, 439, 1000)) << "Add Fictional League";
    ASSERT_TRUE(click_answered(343, 669, 1000)) << "no manager dialog";
    save_draft_picture(peer, window, pictures, "1_manager_dialog.png");
    // The manager's club: the dialog's team list, opening below its box with "Start
    // Unemployed" and then the league's line, which holds the clubs in a sub-menu whose
    // lines start level with it; the third club is his. The lines stand one pop-up line
    // of the shipped look apart.
    const int pitch = program_screen::popup_line_pitch("DIALOG_LIST_BOX_POPUP");
    ASSERT_GT(pitch, 0);
    const int team_list_top = 373, league_line_top = team_list_top + pitch;
    const int league_y = league_line_top + pitch / 2, club_y = league_line_top + 2 * pitch + pitch / 2;
    // The list's lines and the sub-menu's, where each opens.
    const int list_x = 380, list_w = 160, sub_menu_x = 600, sub_menu_w = 120;
    ASSERT_TRUE(click_answered_in(list_x, team_list_top, list_w, 2 * pitch, 443, 359)) << "no team list";
    save_draft_picture(peer, window, pictures, "2_team_list.png");
    ASSERT_TRUE(answer_in(sub_menu_x, league_line_top, sub_menu_w, 3 * pitch,
                          [&]
                          {
                              kwel_test::send_motion(peer, window, 420, league_y);
                              usleep(300000);
                              kwel_test::send_motion(peer, window, 430, league_y);
                              usleep(300000);
                              click(peer, window, 430, league_y);
                          }))
        << "no sub-menu of the league's clubs";
    save_draft_picture(peer, window, pictures, "3_team_submenu.png");
    ASSERT_TRUE(answer_in(sub_menu_x, league_line_top, sub_menu_w, 3 * pitch,
                          [&]
                          {
                              kwel_test::send_motion(peer, window, 620, league_y);
                              usleep(300000);
                              kwel_test::send_motion(peer, window, 640, club_y);
                              usleep(300000);
                              click(peer, window, 650, club_y);
                          }))
        << "the club's line did not close the team list";
    save_draft_picture(peer, window, pictures, "4_team_chosen.png");
    click(peer, window, 873, 575);
    // The day check stops on the inaugural draft: its notice.
    const bool noticed = wait_for(90000, [&] { return notice_shown(); });
    save_draft_picture(peer, window, pictures, "5a_after_start.png");
    ASSERT_TRUE(noticed) << kwel_test::read_file(log);
    ASSERT_TRUE(rest());
    save_draft_picture(peer, window, pictures, "5_notice.png");
    const int notice_x = 296, notice_y = 294, notice_w = 430, notice_h = 96;
    const std::vector<RGB> notice_shown_pixels = grab(peer, window, notice_x, notice_y, notice_w, notice_h);
    // The draft page stands under the notice: its OK's answer is the notice gone.
    ASSERT_TRUE(click_answered_in(notice_x, notice_y, notice_w, notice_h, 698, 445, 1000)) << "the notice stays";
    // The title's lower line, read back below once the skin is loaded here.
    const int sub_x = 150, sub_y = 48, sub_w = 520, sub_h = 28;
    save_draft_picture(peer, window, pictures, "6_draft_page.png");
    const std::vector<RGB> sub_title_shown = grab(peer, window, sub_x, sub_y, sub_w, sub_h);
    const std::vector<RGB> sub_ground = grab(peer, window, sub_x, sub_y, 1, sub_h);
    ASSERT_TRUE(click_answered(958, 669, 1000)) << "no board";
    save_draft_picture(peer, window, pictures, "7_board.png");
    // The Auto-Draft menu opens upwards from its button, its foot staying put: its lines
    // are counted from its last, "Until next Pick", one pop-up line apart.
    const int auto_pitch = program_screen::popup_line_pitch("PANEL_MENU_POPUP");
    ASSERT_GT(auto_pitch, 0);
    const int until_next_y = 653 - auto_pitch / 2;
    const int auto_menu_x = 820, auto_menu_w = 150, auto_menu_y = 653 - 2 * auto_pitch;
    ASSERT_TRUE(click_answered_in(auto_menu_x, auto_menu_y, auto_menu_w, 2 * auto_pitch, 858, 669))
        << "no Auto-Draft menu";
    save_draft_picture(peer, window, pictures, "8_auto_draft_menu.png");
    ASSERT_TRUE(click_answered_in(auto_menu_x, auto_menu_y, auto_menu_w, 2 * auto_pitch, 895, until_next_y, 1000))
        << "Until next Pick";
    save_draft_picture(peer, window, pictures, "9_his_pick.png");
    ASSERT_TRUE(answer([&] { drag(peer, window, 170, 186, 178, 527); }, 60000, 1000)) << "no player selected";
    save_draft_picture(peer, window, pictures, "10_selected.png");
    ASSERT_TRUE(click_answered(178, 635, 1000)) << "no pick made";
    save_draft_picture(peer, window, pictures, "11_drafted.png");
    // The Draft Info column as it stood after his pick, to read "Last Pick" from.
    const int info_x = 684, info_y = 512, info_w = 320, info_h = 48;
    const std::vector<RGB> last_pick_shown = grab(peer, window, info_x, info_y, info_w, info_h);
    const std::vector<RGB> row_ground = grab(peer, window, info_x + 6, info_y, 1, info_h);
    ASSERT_TRUE(click_answered_in(auto_menu_x, auto_menu_y, auto_menu_w, 2 * auto_pitch, 858, 669))
        << "no Auto-Draft menu";
    // "Complete Draft", the menu's first line, over its separator and two more lines: a
    // line and a half above "Current Round", the separator being less than half a line.
    click(peer, window, 869, until_next_y - auto_pitch - auto_pitch * 3 / 2);
    ASSERT_TRUE(wait_for(10000, [&] { return notice_shown(); }));
    save_draft_picture(peer, window, pictures, "12_question.png");
    click(peer, window, 698, 445);
    // The draft runs to its end behind its progress box; the draft log follows, and then
    // the question whether the computer sets his club up.
    auto log_shown = [&]
    {
        const RGB band = pixel_at(peer, window, 100, 155);
        return band.b > band.r + 40 && band.r < 60;
    };
    ASSERT_TRUE(wait_for(120000, [&] { return log_shown() && notice_shown(); })) << kwel_test::read_file(log);
    ASSERT_TRUE(rest());
    save_draft_picture(peer, window, pictures, "13_end_question.png");
    const std::vector<RGB> title_before = grab(peer, window, 300, 25, 420, 45);
    click(peer, window, 698, 445);
    ASSERT_TRUE(wait_for(60000, [&]
                         { return !notice_shown() && grab(peer, window, 300, 25, 420, 45) != title_before; }))
        << kwel_test::read_file(log);
    ASSERT_TRUE(rest());
    save_draft_picture(peer, window, pictures, "14_home.png");
    ASSERT_NO_FATAL_FAILURE(save_and_quit());

    std::string pick_text, event_name;
    ASSERT_NO_FATAL_FAILURE(check_saved_game(pick_text, event_name));

    // "Last Pick" named him: his position and name, drawn here in the card's value style,
    // stand in the Draft Info column as it was grabbed after the pick.
    init_font_system();
    ASSERT_TRUE(program_screen::load_shipped_skin("draftskin"));
    load_vorn_style_sets(get_gui_skin());
    EXPECT_TRUE(text_stands_in(get_gui_skin().get_style_set("VERDANA_BLUE_BOLD"), pick_text, last_pick_shown,
                               info_w, info_h, row_ground))
        << pick_text << " (fewest differing " << fewest_differing << ", by row " << differing_rows << ")";
    // The notice named the draft: each word of the event's name, drawn here in the message
    // text's word style over the box's ground, stands in the box the window showed.
    {
        ASSERT_FALSE(event_name.empty());
        const WM_STYLE_SET& word_style = get_gui_skin().get_style_set("TEXT_BOX_WORD", "DIALOG_MESSAGE");
        const std::vector<RGB> notice_ground(static_cast<size_t>(notice_h), notice_shown_pixels[0]);
        std::string word;
        for (size_t k = 0; k <= event_name.size(); ++k)
        {
            if (k < event_name.size() && event_name[k] != ' ')
            {
                word += event_name[k];
                continue;
            }
            if (!word.empty())
            {
                EXPECT_TRUE(text_stands_in(word_style, word, notice_shown_pixels, notice_w, notice_h,
                                           notice_ground, false))
                    << "the notice does not name " << event_name << ": " << word << " (fewest differing "
                    << fewest_differing << ")";
            }
            word.clear();
        }
    }
    const COLOUR title_colour = get_gui_skin().get_colour("DEFAULT_TITLE_TEXT_COLOUR");
    EXPECT_TRUE(text_stands_in(get_gui_skin().get_style_set("TITLE_BAR_SUB"), "Draft Order & Rules",
                               sub_title_shown, sub_w, sub_h, sub_ground, false, &title_colour))
        << "the draft page's title (fewest differing " << fewest_differing << ", by row " << differing_rows
        << ")";
    reset_vorn_style_sets();
    reset_gui_skin();
    remove_path_variable("$APPDATA");
}
// The saved game reopened on his home page: "Auto-Play until Date X", seven days on, with
// no draft notice to stop it; Save Game and Quit, and the saved game still holds his pick
// and a club ready to play.
TEST_F(DraftProgramChain, HisClubPlaysAWeekWithoutADraftNotice)
{
    ASSERT_TRUE(fs::exists(world_file())) << "run the chain from its first step";
    ASSERT_TRUE(start_program("continue_current_league"));
    // His home page under the welcome, which greets him at every start until he unticks
    // it: its "Continue".
    ASSERT_TRUE(rest()) << kwel_test::read_file(log);
    save_draft_picture(peer, window, pictures, "14_welcome_again.png");
    ASSERT_TRUE(click_answered(719, 599, 1000)) << kwel_test::read_file(log);
    save_draft_picture(peer, window, pictures, "14_home_reopened.png");
    const std::vector<RGB> home_title = grab(peer, window, 300, 25, 420, 45);

    const int dialog_left = (WIDTH - 540) / 2, dialog_top = (HEIGHT - 170) / 2;
    // January's day list opens over its box with its top just below the dialog's title,
    // unless its 31 lines run past the foot of the room a pop-up keeps (706 here): then
    // it stands on that foot.
    constexpr int POPUP_ROOM_FOOT = 706, JANUARY_DAYS = 31;
    const int list_top = std::min(dialog_top + 24, POPUP_ROOM_FOOT - JANUARY_DAYS * LIST_ROW);
    const std::vector<RGB> date_before = grab(peer, window, 840, 30, 120, 12);
    EXPECT_TRUE(after(140, MENU_TOP, 60, 5 * MENU_ROW, [&] { click(peer, window, 133, 10); }));
    EXPECT_TRUE(after(dialog_left, dialog_top + 140, 540, 28,
                      [&] { click(peer, window, 160, MENU_TOP + 4 * MENU_ROW + MENU_ROW / 2); }));
    EXPECT_TRUE(after(dialog_left + 200, list_top + 6 * LIST_ROW, 120, 2 * LIST_ROW,
                      [&] { click(peer, window, dialog_left + 263, dialog_top + 59); }));
    EXPECT_TRUE(after(dialog_left + 200, list_top + 6 * LIST_ROW, 120, 2 * LIST_ROW,
                      [&]
                      { click(peer, window, dialog_left + 258, list_top + 7 * LIST_ROW + LIST_ROW / 2); }));
    save_draft_picture(peer, window, pictures, "15_auto_play.png");
    click(peer, window, dialog_left + 348, dialog_top + 145);
    // The run's first new date (or a notice that stops it), then the run's end: the
    // program at rest on his home page.
    EXPECT_TRUE(wait_for(180000,
                         [&]
                         {
                             return notice_shown() || (grab(peer, window, 840, 30, 120, 12) != date_before &&
                                                       grab(peer, window, 300, 25, 420, 45) == home_title);
                         }));
    EXPECT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1000, 180000)) << "the auto-play did not end";
    EXPECT_TRUE(notice_shown() || grab(peer, window, 300, 25, 420, 45) == home_title) << "not on his home page";
    save_draft_picture(peer, window, pictures, "16_after_auto_play.png");
    EXPECT_FALSE(notice_shown()) << "a notice stopped the days after the draft";

    ASSERT_NO_FATAL_FAILURE(save_and_quit());
    std::string pick_text, event_name;
    ASSERT_NO_FATAL_FAILURE(check_saved_game(pick_text, event_name));
}
} // namespace
