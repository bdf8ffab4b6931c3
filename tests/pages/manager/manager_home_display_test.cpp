// The real program (the build's bin/vorn with its shipped skin) on a private X server
// with a fresh HOME holding a small game whose manager runs a club, continued from the
// command line: it opens on the manager's home page. Its five boxes are found at the
// points the tab's layout computes from the content area and the skin's gap; "Auto-Play
// Today" plays a day (the next game's label turns to "Today"); a click on a message of
// the strip opens the inbox. With a trade proposal in the mail: "Complete Trade" carries
// it out, "Delete Message" removes the message, and the game the program saved as it
// ended holds the new date, the moved players and the deletion.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "model/database/database.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "tests/app/program_process.h"
#include "tests/common/program_session.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/pending_alert.h"

namespace
{
namespace fs = std::filesystem;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

using kwel_test::send_motion;

using RGB = kwel_test::X_RGB;

std::vector<RGB> grab(Display* display, Window window)
{
    return kwel_test::grab_window_rgb(display, window, 0, 0, WIDTH, HEIGHT);
}

void write_ppm(const std::vector<RGB>& pixels, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", WIDTH, HEIGHT);
    for (const RGB& c : pixels)
    {
        const unsigned char rgb[3] = {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                      static_cast<unsigned char>(c.b)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

// Checks the condition about every 300 ms until it holds or the seconds have passed.
template <typename CONDITION> bool wait_for(int seconds, CONDITION condition)
{
    return program_process::wait_within(seconds * 1000, 300000, condition);
}

bool same(const RGB& a, const RGB& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

RGB at(const std::vector<RGB>& pixels, int x, int y)
{
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT || pixels.empty())
        return RGB{};
    return pixels[static_cast<size_t>(y) * WIDTH + x];
}

void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 250000, 250000, 400000);
}

void press_key(Display* peer, Window window, KeySym symbol)
{
    kwel_test::send_program_key(peer, window, symbol, 0, 100000, 300000);
}

// The inbox's bottom-bar buttons: the runs of the action buttons' dark face along the
// first row, going up from the bottom bar, that holds at least `wanted` of them.
std::vector<std::pair<int, int>> find_action_buttons(const std::vector<RGB>& pixels, int wanted, int* row)
{
    auto dark = [](const RGB& p) { return p.r >= 0 && p.r < 90 && p.g < 90 && p.b > p.r && p.b < 140; };
    for (int y = HEIGHT - 44; y > HEIGHT - 140; --y)
    {
        std::vector<std::pair<int, int>> runs;
        int start = -1;
        for (int x = WIDTH / 3; x <= WIDTH; ++x)
        {
            const bool d = x < WIDTH && dark(at(pixels, x, y));
            if (d && start < 0)
                start = x;
            if (!d && start >= 0)
            {
                if (x - start >= 80)
                    runs.emplace_back(start, x - 1);
                start = -1;
            }
        }
        if (static_cast<int>(runs.size()) >= wanted)
        {
            *row = y;
            return runs;
        }
    }
    *row = -1;
    return {};
}

// The skin's gap between the home tab's boxes, as its layout file gives it.
int skin_gap()
{
    std::ifstream file(kwel_test::source_folder() + "/data/skins/vorn modern/constants/layout.cfg");
    std::string line;
    while (std::getline(file, line))
        if (line == "MIDDLE_AREA_PANEL_X_GAP" && std::getline(file, line))
            return std::stoi(line);
    return -1;
}

// The home tab's boxes in window positions, from the content area as the daily
// management box shows it: its top-left corner and title band, the right end of that
// band's row (the information center's right edge) and the daily box's bottom.
struct HOME_LAYOUT
{
    int x0 = -1, y0 = -1, W = 0, H = 0, g = 0, c = 0, q = 0, h = 0;
    RGB band;
    bool find(const std::vector<RGB>& pixels, int gap)
    {
        g = gap;
        // Below the tab strip the frame's content is white; the first run of another
        // light colour down the column at x 40 is the daily box's title band.
        // The search starts under the frame's dark title bar: the top area above it
        // may show the league's logo, whose light pixels are no part of the page.
        const int probe_x = 40;
        int start = -1;
        int bar = -1;
        for (int y = 60; y < 300 && bar < 0; ++y)
        {
            const RGB p = at(pixels, probe_x, y);
            if (p.r < 80 && p.g < 80 && p.b < 130 && p.r >= 0)
                bar = y;
        }
        for (int y = bar + 1; bar > 0 && y < 300 && start < 0; ++y)
        {
            const RGB p = at(pixels, probe_x, y);
            if (p.r == 255 && p.g == 255 && p.b == 255)
                start = y;
        }
        for (int y = start + 1; start > 0 && y < start + 60 && y0 < 0; ++y)
        {
            const RGB p = at(pixels, probe_x, y);
            if (same(p, at(pixels, probe_x, y - 1)) || !(p.r > 200 && p.g > 200 && p.b > 200) ||
                (p.r == 255 && p.g == 255 && p.b == 255))
                continue;
            y0 = y;
            band = p;
        }
        if (y0 < 0)
            return false;
        for (x0 = probe_x; x0 > 0 && same(at(pixels, x0 - 1, y0 + 2), band); --x0)
        {
        }
        int right = x0;
        for (int x = x0; x < WIDTH; ++x)
            if (same(at(pixels, x, y0 + 2), band))
                right = x;
        // 3c + 2g + 150 is the right edge: c = (W - 2g) / 3 - 50.
        c = (right - x0 - 2 * g - 150) / 3;
        W = 3 * (c + 50) + 2 * g;
        int bottom = y0;
        for (int y = y0; y < HEIGHT; ++y)
            if (same(at(pixels, x0 + 3, y), at(pixels, x0 + 3, y0 + 30)))
                bottom = y;
        for (int candidate = bottom - y0; candidate < HEIGHT; ++candidate)
            if (candidate - g - candidate / 4 - 1 >= bottom - y0)
            {
                H = candidate;
                break;
            }
        q = H / 4;
        h = (H - q) / 2 - g;
        return c > 0 && H > 0;
    }
    // The title band's point of each box: daily, your team, play games, leaders, info.
    std::vector<std::pair<int, int>> band_points() const
    {
        return {{x0 + 10, y0 + 3},
                {x0 + c + g + 10, y0 + 3},
                {x0 + c + g + 10, y0 + g + h + 3},
                {x0 + 2 * c + 2 * g + 75 + 10, y0 + 3},
                {x0 + 2 * c + 2 * g + 75 + 10, y0 + g + h + 3}};
    }
};

// The message strip below the boxes: the selected (newest) message's row is the blue run
// right above the list's first white row (the strip's label and the list's heading are
// bands above it). -1 while the list is not drawn.
int find_selected_row(const std::vector<RGB>& pixels, const HOME_LAYOUT& layout)
{
    const int strip_top = layout.y0 + layout.H - layout.q - 1;
    const int list_x = layout.x0 + layout.W / 2;
    auto white = [](const RGB& p) { return p.r == 255 && p.g == 255 && p.b == 255; };
    // The first white run as tall as a row: thin white borders between the bands do not
    // count.
    int first_white = HEIGHT;
    for (int y = strip_top, run = 0; y < HEIGHT && first_white == HEIGHT; ++y)
    {
        run = white(at(pixels, list_x, y)) ? run + 1 : 0;
        if (run >= 12)
            first_white = y - run + 1;
    }
    const RGB highlight = at(pixels, list_x, first_white - 1);
    if (first_white >= HEIGHT || !(highlight.b > highlight.r + 60))
        return -1;
    int top = first_white - 1;
    while (top > strip_top && same(at(pixels, list_x, top - 1), highlight))
        --top;
    return (top + first_white - 1) / 2 - 4;
}

// The home page's layout once the page is wholly drawn. The window may be grabbed while
// its boxes are still being painted, and the layout is measured from the band row, so it
// counts only when the message list shows its selected row and all five title bands
// stand where the layout puts them.
bool find_drawn_home(const std::vector<RGB>& pixels, HOME_LAYOUT* layout)
{
    *layout = HOME_LAYOUT();
    if (!layout->find(pixels, skin_gap()) || find_selected_row(pixels, *layout) <= 0)
        return false;
    for (const auto& [x, y] : layout->band_points())
        if (!same(at(pixels, x, y), layout->band))
            return false;
    return true;
}

struct GAME_BUILDER : database_game_fixture::DatabaseGameTest
{
    using database_game_fixture::DatabaseGameTest::build_game;
    void TestBody() override {}
};

class ManagerHomeProgram : public ::testing::Test, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("homepagehome");
        paths = database_test_paths::register_database_test_paths();
        FOLDER custom = database_test_paths::folder_at_path(paths.custom);
        custom.enter("database", true);
        const std::string saved_games = saved_games_folder();
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        reset_data_versions();
        DATABASE* game = new DATABASE("league.lg");
        DATABASE* before = db;
        db = game;
        GAME_BUILDER::build_game(*game);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name = "Major League";
        league->abbr = "ML";
        league->league_level = 1;
        league->season_year = 2010;
        game->world->leagues.add(league);
        for (int32_t id : {1, 2})
            game->get_team(id)->league_id = 1;
        HUMAN_MANAGER* hm = game->current_manager;
        hm->team_id = 1;
        hm->organization_id = 1;
        hm->league_id = 1;
        game->get_team(1)->human_team = 1;
        game->get_team(1)->human_id = hm->id;
        auto* last = new SCHEDULED_GAME();
        last->league_id = 1;
        last->away_team = 2;
        last->home_team = 1;
        last->day = 14;
        last->month = 6;
        last->year = 2010;
        last->innings = 9;
        last->played = 1;
        last->line_score0[2] = 2;
        last->line_score1[4] = 3;
        last->runs0 = 2;
        last->runs1 = 3;
        game->world->add_scheduled_game(last);
        auto* next = new SCHEDULED_GAME(*last);
        next->day = 16;
        next->played = 0;
        next->runs0 = next->runs1 = 0;
        game->world->add_scheduled_game(next);
        for (int i = 0; i < 3; ++i)
        {
            auto* m = new MAIL_MESSAGE();
            m->subject = ("Message " + std::to_string(i + 1)).c_str();
            m->body = "Hello";
            m->human_manager_id = hm->id;
            m->date.set_date_and_time(static_cast<int8_t>(10 + i), 6, 2010, 9, 0, 0);
            game->post_message(m, false);
        }
        if (with_trade)
        {
            // The rival offers his first player for the club's first; the newest mail.
            own_player = game->get_team(1)->roster[0];
            rival_player = game->get_team(2)->roster[0];
            for (const auto& [player, team] : {std::pair{own_player, 1}, std::pair{rival_player, 2}})
                if (PLAYER* p = game->get_player(player))
                    p->assign_to_team(team, team, 1);
            ASSERT_NE(own_player, 0);
            ASSERT_NE(rival_player, 0);
            auto* trade = new TRADE(2, 1);
            trade->player_ids[0][0] = rival_player;
            trade->player_ids[1][0] = own_player;
            trade->submitted = 1;
            trade->date.set_date_and_time(1, 6, 2010, 8, 0, 0);
            trade_id = game->add_trade(trade);
            auto* m = new MAIL_MESSAGE();
            m->subject = "Trade Proposal";
            m->body = "An offer";
            m->action_id = trade->id;
            m->category = 1;
            m->distribution = MAIL_DISTRIBUTION_PERSONAL;
            m->human_manager_id = hm->id;
            m->sender_type = SENDER_TYPE_TEAM;
            m->owner_id = 2;
            m->date.set_date_and_time(13, 6, 2010, 9, 0, 0);
            game->post_message(m, true);
            trade_message_id = m->message_id;
            reset_pending_alert();
        }
        start_day = game->world->date.get_day();
        game->game_loaded = 1;
        game->world->auto_save = 0;
        game->create_folder_tree();
        ASSERT_TRUE(game->save_database(false));
        game->game_loaded = 0;
        delete game;
        db = before;
        reset_data_versions();
        LOCAL_USER profile;
        profile.last_game_name = "league.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data_folder()), profile));
    }
    void TearDown() override
    {
        end_session();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }
    database_test_paths::DATABASE_TEST_PATHS paths;
    bool with_trade = false;
    int32_t own_player = 0, rival_player = 0, trade_id = 0, trade_message_id = 0, start_day = 0;
};

class ManagerHomeProgramWithTrade : public ManagerHomeProgram
{
  protected:
    void SetUp() override
    {
        with_trade = true;
        ManagerHomeProgram::SetUp();
    }
};

TEST_F(ManagerHomeProgram, ContinueOpensTheHomePageWhoseLinksWork)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    HOME_LAYOUT layout;
    std::vector<RGB> pixels;
    const bool found = wait_for(60,
                                [&]
                                {
                                    pixels = grab(peer, window);
                                    return find_drawn_home(pixels, &layout);
                                });
    if (const char* dump = std::getenv("KWEL_DUMP_SCREEN"))
        write_ppm(pixels, dump);
    ASSERT_TRUE(found) << output();
    // The five boxes where the layout puts them.
    for (const auto& [x, y] : layout.band_points())
        EXPECT_TRUE(same(at(pixels, x, y), layout.band)) << x << "," << y;
    const int selected_y = find_selected_row(pixels, layout);
    EXPECT_GT(selected_y, 0) << "no highlighted message row";

    // "Auto-Play Today": the next game, a day away, becomes today's.
    const int play_x = layout.x0 + layout.c + layout.g;
    const int play_y = layout.y0 + layout.g + layout.h;
    auto label_row = [&](const std::vector<RGB>& image)
    {
        std::vector<RGB> row;
        for (int y = play_y + 24; y < play_y + 38; ++y)
            for (int x = play_x + 4; x < play_x + 200; ++x)
                row.push_back(at(image, x, y));
        return row;
    };
    const std::vector<RGB> before = label_row(pixels);
    click(peer, window, play_x + 4 + 20, play_y + 74 + 6);
    EXPECT_TRUE(wait_for(30,
                         [&]
                         {
                             const std::vector<RGB> now = label_row(grab(peer, window));
                             for (size_t i = 0; i < now.size() && i < before.size(); ++i)
                                 if (!same(now[i], before[i]))
                                     return true;
                             return false;
                         }))
        << "the next game's label stays";

    // A message of the strip opens the inbox: the home tab's boxes go.
    pixels = grab(peer, window);
    if (selected_y > 0)
    {
        click(peer, window, layout.x0 + 80, selected_y + 4);

        EXPECT_TRUE(wait_for(30,
                             [&]
                             {
                                 const std::vector<RGB> now = grab(peer, window);
                                 const auto points = layout.band_points();
                                 return !same(at(now, points[1].first, points[1].second), layout.band);
                             }))
            << "the inbox does not open";
    }
    if (const char* dump = std::getenv("KWEL_DUMP_SCREEN_2"))
        write_ppm(grab(peer, window), dump);
    // Ended as a window manager's close would (it saves the game on its way out).
    stop_program_and_expect_status_0();
}

TEST_F(ManagerHomeProgramWithTrade, CompleteTradeAndDeleteMessageAreThereWhenTheGameIsOpenedAgain)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    HOME_LAYOUT layout;
    std::vector<RGB> pixels;
    ASSERT_TRUE(wait_for(60,
                         [&]
                         {
                             pixels = grab(peer, window);
                             layout = HOME_LAYOUT();
                             return layout.find(pixels, skin_gap()) && find_selected_row(pixels, layout) > 0;
                         }))
        << output();
    // A notice the opening may show (the unanswered offer) goes first.
    press_key(peer, window, XK_Return);
    // "Auto-Play Today", then the newest message, the offer, opens the inbox. A click
    // while the notice still fades out is not the page's: the day's run shows as the
    // next game's label changing, and the click is sent again until it does.
    const int play_x = layout.x0 + layout.c + layout.g;
    const int play_y = layout.y0 + layout.g + layout.h;
    auto next_game_label = [&](const std::vector<RGB>& image)
    {
        std::vector<RGB> label;
        for (int y = play_y + 24; y < play_y + 38; ++y)
            for (int x = play_x + 4; x < play_x + 200; ++x)
                label.push_back(at(image, x, y));
        return label;
    };
    usleep(500000);
    const std::vector<RGB> label_before = next_game_label(grab(peer, window));
    bool played = false;
    for (int attempt = 0; attempt < 3 && !played; ++attempt)
    {
        click(peer, window, play_x + 4 + 20, play_y + 74 + 6);
        played = wait_for(15,
                          [&]
                          {
                              const std::vector<RGB> now = next_game_label(grab(peer, window));
                              for (size_t i = 0; i < now.size() && i < label_before.size(); ++i)
                                  if (!same(now[i], label_before[i]))
                                      return true;
                              return false;
                          });
    }
    ASSERT_TRUE(played) << "Auto-Play Today did not play the day";
    usleep(1500000);
    pixels = grab(peer, window);
    const int selected_y = find_selected_row(pixels, layout);
    ASSERT_GT(selected_y, 0);
    click(peer, window, layout.x0 + 80, selected_y + 4);
    int row = -1;
    std::vector<std::pair<int, int>> buttons;
    // The offer's answers make the fourth button ("Respond to Message") live.
    ASSERT_TRUE(wait_for(30,
                         [&]
                         {
                             pixels = grab(peer, window);
                             buttons = find_action_buttons(pixels, 4, &row);
                             return buttons.size() >= 4;
                         }))
        << "no live respond button in the inbox";
    if (const char* dump = std::getenv("KWEL_DUMP_SCREEN"))
        write_ppm(pixels, dump);
    // "Respond to Message" opens its list upwards; "Complete Trade" is its first line.
    const std::vector<RGB> closed = pixels;
    const int respond_x = (buttons[3].first + buttons[3].second) / 2;
    click(peer, window, respond_x, row);
    int popup_top = -1;
    ASSERT_TRUE(wait_for(10,
                         [&]
                         {
                             const std::vector<RGB> open = grab(peer, window);
                             popup_top = -1;
                             for (int y = row - 14; y > row - 200; --y)
                                 if (!same(at(open, respond_x, y), at(closed, respond_x, y)))
                                     popup_top = y;
                             return popup_top > 0;
                         }))
        << "the respond menu does not open";
    const int popup_bottom = row - 14;
    const int line = std::max(12, (popup_bottom - popup_top) / 3);
    click(peer, window, respond_x, popup_top + line / 2);
    // A box stands over the middle of the inbox: the line through it differs from the
    // inbox as it was before the menu opened.
    auto box_up = [&]
    {
        const std::vector<RGB> now = grab(peer, window);
        int differ = 0;
        for (int x = WIDTH / 2 - 150; x < WIDTH / 2 + 150; ++x)
            differ += same(at(now, x, 400), at(closed, x, 400)) ? 0 : 1;
        return differ > 200;
    };
    // "Are you sure you want to complete this trade?": Return gives OK.
    ASSERT_TRUE(wait_for(10, box_up)) << "no question before the trade";
    press_key(peer, window, XK_Return);
    usleep(1500000);
    // The trade's own mail raises a notice ("Attention!") and the page says the trade is
    // complete: Return closes each box.
    for (int i = 0; i < 4 && box_up(); ++i)
    {
        press_key(peer, window, XK_Return);
        usleep(1000000);
    }
    EXPECT_FALSE(box_up()) << "a box stays over the inbox";
    if (const char* dump = std::getenv("KWEL_DUMP_SCREEN_2"))
        write_ppm(grab(peer, window), dump);
    // The answered offer stays selected: "Delete Message" removes it.
    ASSERT_TRUE(wait_for(20,
                         [&]
                         {
                             buttons = find_action_buttons(grab(peer, window), 3, &row);
                             return buttons.size() >= 3;
                         }));
    click(peer, window, (buttons[0].first + buttons[0].second) / 2, row);
    usleep(1500000);
    if (const char* dump = std::getenv("KWEL_DUMP_SCREEN_3"))
        write_ppm(grab(peer, window), dump);
    ASSERT_NO_FATAL_FAILURE(stop_program_and_expect_status_0());

    // The saved game, opened again headless.
    reset_data_versions();
    DATABASE* before = db;
    auto* game = new DATABASE("league.lg");
    db = game;
    ASSERT_TRUE(game->open_database()) << output();
    EXPECT_EQ(game->world->date.get_day(), start_day + 1);
    EXPECT_EQ(game->find_message_recipient(trade_message_id, game->current_manager->id), nullptr);
    ASSERT_NE(game->get_player(own_player), nullptr);
    EXPECT_EQ(game->get_player(own_player)->team_id, 2);
    EXPECT_EQ(game->get_player(rival_player)->team_id, 1);
    game->game_loaded = 0;
    delete game;
    db = before;
    reset_data_versions();
}
} // namespace
