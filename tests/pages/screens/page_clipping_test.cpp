// The pages a new user meets first, painted by the whole application on a headless
// screen with the shipped skin at the two window sizes of 1024 x 768 and 1280 x 1024
// screens: the start screen, and in the shipped major-league game with a manager on a
// club (the computer's inaugural draft made), his home page, his club's roster, a
// pitcher's profile and ratings, the league's schedule and home pages and the box score of a game
// played through the real day step. Each page is
// written as a PNG into test_work/page_screens for a reader to look at, and every text
// the toolkit had to cut at the edge of its box while painting it is a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/app/hyper_text_base.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "model/world/scheduled_game.h"
#include "pages/league/league_history_page.h"
#include "pages/shell/browser_page.h"
#include "pages/shell/entry_page_games.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/text_clip_log.h"
#include "text/template_cache.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"
#include "platform/platform_poll.h"
#include "app/framework/app_test_install.h"
#include "app/skin/shipped_skin.h"
#include "tests/common/recording_hooks.h"
#include "util/kept_game_file.h"

namespace
{
namespace fs = std::filesystem;

constexpr int32_t TEAM_PAGE_ID = 3;
constexpr int32_t PLAYER_PAGE_ID = 4;
constexpr int32_t MANAGER_HOME_ID = 5;
constexpr int32_t LEAGUE_HOME_ID = 13;
constexpr int32_t SCHEDULE_ID = 16;
constexpr int32_t TAB_ROSTER = 4;
constexpr int32_t PLAYER_TAB_PROFILE = 1;
constexpr int32_t PLAYER_TAB_CONTRACT = 2;
constexpr int32_t PLAYER_TAB_RATINGS = 4;
constexpr int32_t PLAYER_TAB_BATTING = 5;
constexpr int32_t PLAYER_TAB_PITCHING = 10;
constexpr int32_t PLAYER_TAB_FIELDING = 15;

struct WINDOW_SIZE
{
    const char* index;
    const char* name;
};

std::string describe(const std::vector<CLIPPED_TEXT>& cut)
{
    std::string out;
    for (const CLIPPED_TEXT& c : cut)
    {
        out += "  \"" + c.text + "\" at " + std::to_string(c.x) + "," + std::to_string(c.y) + " ink " +
               std::to_string(c.ink_left) + ".." + std::to_string(c.ink_right) + " clip " +
               std::to_string(c.clip_left) + "," + std::to_string(c.clip_top) + " - " +
               std::to_string(c.clip_right) + "," + std::to_string(c.clip_bottom) + " sides " +
               std::to_string(c.sides) + "\n";
    }
    return out;
}

// A scrolled view cuts the rows that run on past its top or bottom edge; they show whole
// once scrolled to, so those cuts of the browser's view are no box's.
std::vector<CLIPPED_TEXT> without_scroll_edges(std::vector<CLIPPED_TEXT> cut)
{
    const BROWSER_PANEL* panel = BROWSER_PANEL::live_panel;
    const WM_GRID* view = panel != nullptr ? panel->get_grid() : nullptr;
    if (view == nullptr)
        return cut;
    const int top = view->y, bottom = view->y + view->height - 1;
    std::vector<CLIPPED_TEXT> out;
    for (const CLIPPED_TEXT& c : cut)
    {
        const bool vertical_only = (c.sides & (TEXT_CUT_LEFT | TEXT_CUT_RIGHT)) == 0;
        const bool at_edge = std::abs(c.clip_top - top) <= 4 || std::abs(c.clip_bottom - bottom) <= 4;
        const bool inside = c.clip_left >= view->x && c.clip_right < view->x + view->width;
        if (!(vertical_only && at_edge && inside))
            out.push_back(c);
    }
    return out;
}

struct RECT
{
    int x, y, width, height;
};

// The colours of a rectangle of the screen, with how many pixels show each.
std::map<COLOUR, int> colours_in(const IMAGE& screen, const RECT& r)
{
    std::map<COLOUR, int> out;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            ++out[screen.get_row(static_cast<int16_t>(y))[x] | 0xFF000000u];
    return out;
}

COLOUR most_common(const std::map<COLOUR, int>& colours)
{
    COLOUR best = 0;
    int count = -1;
    for (const auto& [colour, n] : colours)
        if (n > count)
        {
            best = colour;
            count = n;
        }
    return best;
}

// A pop-up's inside, less the edge its border draws.
RECT inside_of(const WM_SCREEN_OBJECT& o)
{
    return {o.x + 3, o.y + 3, o.width - 6, o.height - 6};
}

// Every object below root, root left out, depth first.
template <typename VISIT>
void for_each_below(const WM_SCREEN_OBJECT* root, const VISIT& visit)
{
    for (const WM_SCREEN_OBJECT* child : root->get_children())
    {
        visit(child);
        for_each_below(child, visit);
    }
}

// The text a label or button shows, empty for other objects.
std::string word_of(const WM_SCREEN_OBJECT* o)
{
    if (const auto* b = dynamic_cast<const WM_BUTTON*>(o))
        return b->get_text() != nullptr ? b->get_text() : "";
    if (const auto* l = dynamic_cast<const WM_SCRIPT*>(o);
        l != nullptr && l->text.type == STRING_TYPE && l->text.value.text != nullptr)
        return l->text.value.text;
    return "";
}

// The titled box whose title label reads title.
const WM_SCREEN_OBJECT* find_box(const WM_SCREEN_OBJECT* root, const char* title)
{
    const WM_SCREEN_OBJECT* found = nullptr;
    for_each_below(root, [&](const WM_SCREEN_OBJECT* o) {
        for (const WM_SCREEN_OBJECT* child : o->get_children())
            if (found == nullptr && dynamic_cast<const WM_BUTTON*>(child) == nullptr && word_of(child) == title)
                found = o;
    });
    return found;
}

// The first button under root (root included) with the caption.
const WM_BUTTON* find_button(const WM_SCREEN_OBJECT* root, const char* caption)
{
    if (root == nullptr)
        return nullptr;
    if (const auto* b = dynamic_cast<const WM_BUTTON*>(root); b != nullptr && b->visible &&
                                                              std::string(b->get_text()) == caption)
        return b;
    for (const WM_SCREEN_OBJECT* child : root->get_children())
        if (const WM_BUTTON* found = find_button(child, caption))
            return found;
    return nullptr;
}

// The labels below `root` holding a number (a score, a count) that their box cuts to
// dots when drawn: a number shown cut reads as no number at all.
void collect_cut_numbers(const WM_SCREEN_OBJECT* root, std::vector<std::string>& cut)
{
    if (root == nullptr)
        return;
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(root);
        label != nullptr && label->visible && label->text.type == STRING_TYPE && label->text.value.text != nullptr)
    {
        const std::string text = label->text.value.text;
        const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        const int32_t room = label->width - label->border_left_gap - label->border_right_gap;
        if (number && get_screen_image(0)->fit_text(static_cast<int8_t>(label->font_id), label->font_x_sz,
                                                    label->font_y_sz, text.c_str(), room) != text)
            cut.push_back(text + " in " + std::to_string(label->width) + " px at " + std::to_string(label->x) +
                          "," + std::to_string(label->y));
    }
    for (const WM_SCREEN_OBJECT* child : root->get_children())
        collect_cut_numbers(child, cut);
}

// The labels below `root` that their box shows shortened to dots, with their text.
void collect_shortened_labels(const WM_SCREEN_OBJECT* root, std::vector<std::string>& cut)
{
    if (root == nullptr)
        return;
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(root);
        label != nullptr && label->visible && label->text.type == STRING_TYPE && label->text.value.text != nullptr)
    {
        const std::string text = label->text.value.text;
        const int32_t room = label->width - label->border_left_gap - label->border_right_gap;
        if (!text.empty() && get_screen_image(0)->fit_text(static_cast<int8_t>(label->font_id), label->font_x_sz,
                                                           label->font_y_sz, text.c_str(), room) != text)
            cut.push_back(text + " in " + std::to_string(label->width) + " px");
    }
    for (const WM_SCREEN_OBJECT* child : root->get_children())
        collect_shortened_labels(child, cut);
    // A grid's cells, shown or not, are its rows' and not always its children.
    if (const auto* grid = dynamic_cast<const WM_GRID*>(root))
        for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
            for (int16_t column = 0; column < 16; ++column)
                if (WM_SCREEN_OBJECT* cell = grid->get_cell(column, row);
                    cell != nullptr && std::find(root->get_children().begin(), root->get_children().end(), cell) ==
                                           root->get_children().end())
                    collect_shortened_labels(cell, cut);
}

class PageClipping : public app_test::APP_INSTALL, public ::testing::WithParamInterface<WINDOW_SIZE>
{
  protected:
    void SetUp() override
    {
        APP_INSTALL::SetUp();
        fs::remove_all(data + "/skins/vorn modern");
        kwel_test::install_shipped_skin(data, "vorn modern");
        // The report templates and the text engine's files, as installed.
        for (const char* folder : {"templates", "text"})
            if (!fs::exists(data + "/" + folder))
                fs::create_directory_symlink(kwel_test::source_folder() + "/data/" + folder, data + "/" + folder);
        write_config("app", std::string("WINDOW_SIZE\n\t") + GetParam().index + "\n");
        install_shell();
        ASSERT_TRUE(start()) << problem.c_str();
        boxes_ = std::make_unique<RECORDING_HOOKS>();
        set_idle_wait(0);
        local_user.show_start_dialog = 0;
        APP_FRAMEWORK::logo_displaying();
        APP_FRAMEWORK::create_starting_pages();
        app_page_manager->show_area(app_page_manager->current_area_index);
        // The same draft and game on every run.
        seed_random_generator(1);
        shots = fs::absolute("test_work/page_screens").string();
        fs::create_directories(shots);
    }
    void TearDown() override
    {
        reset_text_clip_log();
        reset_random_generator();
        clear_templates();
        reset_shell();
        reset_databases();
        boxes_.reset();
        APP_INSTALL::TearDown();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            APP_FRAMEWORK::run_gui_frame();
    }
    // The whole screen painted again with the log on: what the page cut.
    std::vector<CLIPPED_TEXT> paint(const char* page)
    {
        frames(4);
        take_clipped_texts();
        set_text_clip_logging(true);
        IMAGE* screen = get_screen_image(0);
        add_dirty_rectangle(0, 0, static_cast<int16_t>(screen->get_width() - 1),
                            static_cast<int16_t>(screen->get_height() - 1));
        frames(1);
        set_text_clip_logging(false);
        FOLDER folder = kwel_test::folder_at(shots);
        const std::string name = std::string(page) + "_" + GetParam().name + ".png";
        if (DATA_FILE* file = folder.open_data_file(name.c_str(), 1, 0))
        {
            screen->save_png(file);
            close_data_file(file);
        }
        return without_scroll_edges(take_clipped_texts());
    }
    void expect_whole(const char* page)
    {
        const std::vector<CLIPPED_TEXT> cut = paint(page);
        EXPECT_TRUE(cut.empty()) << page << " at " << GetParam().name << " cuts:\n" << describe(cut);
        std::vector<std::string> cut_numbers;
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            collect_cut_numbers(app_page_manager->get_area_container(area), cut_numbers);
        EXPECT_TRUE(cut_numbers.empty()) << page << " at " << GetParam().name
                                         << " cuts numbers: " << ::testing::PrintToString(cut_numbers);
    }
    // The game the first case of a run made, saved as it stood then (the draft made, the
    // exhibition played, the manager on his club), with the ids the cases look for: the
    // days that make it take most of a case's time under the sanitizers, and every case
    // judges the same game, so the later ones open this copy instead of playing them again.
    struct MADE_GAME
    {
        std::string folder;
        int32_t team_id = 0, player_id = 0, box_score_game = 0;
    };
    static MADE_GAME& made_game()
    {
        static MADE_GAME made;
        return made;
    }
    // The made game's copy opened as the open game and its manager put in charge again.
    void open_made_game()
    {
        const MADE_GAME& made = made_game();
        std::string why;
        ASSERT_TRUE(copy_and_open_game(kwel_test::folder_at(made.folder), "Screens.lg", "Screens", false, &why))
            << why;
        HUMAN_MANAGER* manager = nullptr;
        for (int32_t i = 0; i < db->human_managers.count && manager == nullptr; ++i)
            if (auto* m = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]); m->team_id == made.team_id)
                manager = m;
        ASSERT_NE(manager, nullptr) << "the made game lost its manager";
        db->current_manager = manager;
        local_user.current_league_id = static_cast<LEAGUE*>(db->world->leagues.items[0])->league_id;
        team_id = made.team_id;
        player_id = made.player_id;
        box_score_game = made.box_score_game;
    }
    // The shipped major-league game with a manager on the first major-league club.
    void open_major_league_game()
    {
        if (!made_game().folder.empty())
        {
            open_made_game();
            if (!HasFatalFailure())
                show_game_areas();
            return;
        }
        const fs::path shipped = fs::absolute("data/quickstart_games");
        ASSERT_TRUE(fs::exists(shipped / "Majors.quick" / "world.dat")) << "the build made no Majors.quick";
        std::string why;
        ASSERT_TRUE(copy_and_open_game(kwel_test::folder_at(shipped.string()), "Majors.quick", "Screens", false,
                                       &why))
            << why;
        LEAGUE* league = static_cast<LEAGUE*>(db->world->leagues.items[0]);
        TEAM* club = nullptr;
        for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
        {
            auto* t = static_cast<TEAM*>(db->teams.items[i]);
            if (t->league_id == league->league_id && t->level == 1)
                club = t;
        }
        ASSERT_NE(club, nullptr);
        // The computer's inaugural draft fills the clubs on the game's first day.
        for (int day = 0; day < 90; ++day)
        {
            int n = 0;
            for (int32_t i = 0; i < db->players.count; ++i)
                n += static_cast<PLAYER*>(db->players.items[i])->team_id == club->team_id ? 1 : 0;
            if (n > 0) break;
            ASSERT_TRUE(db->world->simulate_day(false));
        }
        // An exhibition of two other clubs of the league on the day, played through the
        // real day step: its box score is the one the test shows.
        TEAM* other[2] = {nullptr, nullptr};
        for (int32_t i = 0, n = 0; i < db->teams.count && n < 2; ++i)
        {
            auto* t = static_cast<TEAM*>(db->teams.items[i]);
            if (t != club && t->league_id == league->league_id && t->level == 1)
                other[n++] = t;
        }
        ASSERT_NE(other[1], nullptr);
        auto* exhibition = new SCHEDULED_GAME();
        exhibition->league_id = league->league_id;
        exhibition->away_team = other[0]->team_id;
        exhibition->home_team = other[1]->team_id;
        exhibition->day = static_cast<uint8_t>(db->world->date.get_day());
        exhibition->month = static_cast<uint8_t>(db->world->date.get_month());
        exhibition->year = db->world->date.get_year();
        exhibition->time = 1905;
        exhibition->game_type = 1;
        exhibition->innings = 9;
        db->world->add_scheduled_game(exhibition);
        ASSERT_TRUE(db->world->simulate_day(false));
        ASSERT_EQ(1, exhibition->played) << "the exhibition was not played";
        box_score_game = exhibition->game_id;
        // The same clubs again today, yet to be played: the schedule page's game box.
        auto* upcoming = new SCHEDULED_GAME(*exhibition);
        upcoming->game_id = 0;
        upcoming->played = 0;
        upcoming->day = static_cast<uint8_t>(db->world->date.get_day());
        upcoming->month = static_cast<uint8_t>(db->world->date.get_month());
        upcoming->year = db->world->date.get_year();
        db->world->add_scheduled_game(upcoming);
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name("Ada", db);
        manager->set_last_name("Manager", db);
        db->add_human_manager(manager);
        manager->team_id = club->team_id;
        club->appoint_human_manager(manager);
        db->current_manager = manager;
        local_user.current_league_id = league->league_id;
        team_id = club->team_id;
        // The pitcher of the club with the most pitches, where the longest names show.
        int best = -1;
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->players.items[i]);
            if (p == nullptr || p->team_id != club->team_id)
                continue;
            const int32_t id = p->id;
            const PITCHING_MISC_RATINGS& m = p->pitching_ratings_misc;
            const uint8_t pitches[] = {m.fastball, m.slider,   m.curveball,   m.screwball,
                                       m.forkball, m.changeup, m.sinker,      m.splitter,
                                       m.knuckleball, m.cutter, m.circlechange, m.knucklecurve};
            int n = 0;
            for (uint8_t r : pitches)
                n += r > 0 ? 1 : 0;
            n += (m.circlechange > 0 || m.knucklecurve > 0) ? 12 : 0;
            if (n > best)
            {
                best = n;
                player_id = id;
            }
        }
        ASSERT_GT(player_id, 0) << club->name.c_str() << " has no players";
        ASSERT_TRUE(db->save_database(false)) << "the made game was not saved";
        const fs::path saved = fs::path(home) / ".Vornworks/VORN Baseball 9/config/saved_games/Screens.lg";
        ASSERT_TRUE(fs::exists(saved / "world.dat")) << saved;
        const std::string kept = kwel_test::make_temp_folder("madescreens");
        fs::copy(saved, fs::path(kept) / "Screens.lg", fs::copy_options::recursive);
        made_game() = MADE_GAME{kept, team_id, player_id, box_score_game};
        show_game_areas();
    }
    void show_game_areas()
    {
        // As the manager set-up of a new game ends: the game's areas, every area built
        // again for the open game.
        shell_services().switch_to_game_areas();
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
        frames(3);
    }
    void open(int32_t page, std::vector<int32_t> values)
    {
        // The draft's notices wait in the mail; the page, not a notice over it, is judged.
        reset_pending_alert();
        app_page_manager->close_all_dialogs(true);
        ASSERT_TRUE(open_page_with_values(page, values.data(), static_cast<int32_t>(values.size())));
        app_page_manager->show_area(AREA_CONTENT);
        frames(3);
    }

    std::unique_ptr<RECORDING_HOOKS> boxes_;
    std::string shots;
    int32_t team_id = 0;
    int32_t player_id = 0;
    int32_t box_score_game = 0;
};

TEST_P(PageClipping, EveryTextOfTheFirstPagesFitsItsBox)
{
    expect_whole("start_screen");
    open_major_league_game();
    if (HasFatalFailure())
        return;
    open(MANAGER_HOME_ID, {-1, 1});
    expect_whole("manager_home");
    open(TEAM_PAGE_ID, {team_id, TAB_ROSTER});
    expect_whole("team_roster");
    open(PLAYER_PAGE_ID, {player_id, PLAYER_TAB_PROFILE});
    expect_whole("player_profile");
    open(PLAYER_PAGE_ID, {player_id, PLAYER_TAB_RATINGS});
    expect_whole("player_ratings");
    open(SCHEDULE_ID, {});
    expect_whole("schedule");
    open(LEAGUE_HOME_ID, {});
    expect_whole("league_home");
    // The club's last game on the home page, a slugfest: two-digit runs, hits and
    // errors (a club reaches ten hits in about one game of three).
    {
        SCHEDULED_GAME* played = nullptr;
        for (int32_t i = 0; i < db->world->scheduled_games.count && played == nullptr; ++i)
            if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                g->game_id == box_score_game)
                played = g;
        ASSERT_NE(played, nullptr);
        auto* slugfest = new SCHEDULED_GAME(*played);
        slugfest->game_id = 0;
        slugfest->away_team = team_id;
        slugfest->runs0 = 18;
        slugfest->hits0 = 24;
        slugfest->errors0 = 10;
        slugfest->runs1 = 11;
        slugfest->hits1 = 18;
        slugfest->errors1 = 10;
        db->world->add_scheduled_game(slugfest);
    }
    open(MANAGER_HOME_ID, {-1, 1});
    expect_whole("manager_home_last_game");
    // The box score as the schedule's "Box" opens it.
    reset_pending_alert();
    app_page_manager->close_all_dialogs(true);
    ASSERT_NE(db->html_box_scores_folder, nullptr);
    const std::string box = "game_box_" + std::to_string(box_score_game) + ".html";
    ASSERT_TRUE(does_kept_file_exist(box.c_str(), *db->html_box_scores_folder)) << box;
    ASSERT_TRUE(open_browser_page(*db->html_box_scores_folder, box.c_str())) << box;
    app_page_manager->show_area(AREA_CONTENT);
    frames(3);
    expect_whole("box_score");
}

// The club's last game a playoff game with its headline: the headline, the pitchers of
// record, the home runs and the state of the series, four lines under the line score,
// each shown whole in the Play Games box beside the next game and the auto-play links.
TEST_P(PageClipping, TheLastPlayoffGameShowsItsHeadlineAndSeriesWhole)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    SCHEDULED_GAME* played = nullptr;
    for (int32_t i = 0; i < db->world->scheduled_games.count && played == nullptr; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]); g->game_id == box_score_game)
            played = g;
    ASSERT_NE(played, nullptr);
    auto* playoff = new SCHEDULED_GAME(*played);
    playoff->game_id = 0;
    playoff->away_team = team_id;
    playoff->game_type = 3;
    playoff->recap = "Rally in the eighth";
    db->world->add_scheduled_game(playoff);
    LEAGUE* league = db->get_league(playoff->league_id);
    ASSERT_NE(league, nullptr);
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = static_cast<uint32_t>(playoff->home_team);
    series->team_id1 = static_cast<uint32_t>(playoff->away_team);
    series->best_of = 7;
    series->result0 = 3;
    series->result1 = 1;
    league->playoff_fixtures.add(series);
    open(MANAGER_HOME_ID, {-1, 1});
    expect_whole("manager_home_playoff_game");

    // The box cuts whatever stands past its body, so every word of the game's text lies
    // inside the body, from the headline down to the series.
    const WM_SCREEN_OBJECT* box = find_box(app_page_manager->get_area_container(AREA_CONTENT), "Play Games");
    ASSERT_NE(box, nullptr);
    const HYPER_TEXT_BASE* text = nullptr;
    for_each_below(box, [&](const WM_SCREEN_OBJECT* o) {
        if (text == nullptr)
            text = dynamic_cast<const HYPER_TEXT_BASE*>(o);
    });
    ASSERT_NE(text, nullptr) << "no game text in the Play Games box";
    const int body_top = box->y + 22, body_bottom = box->y + box->height - 2;
    std::set<std::string> seen;
    for_each_below(text, [&](const WM_SCREEN_OBJECT* o) {
        const std::string word = word_of(o);
        if (!o->visible || word.empty())
            return;
        seen.insert(word);
        EXPECT_TRUE(o->y >= body_top && o->y + o->height - 1 <= body_bottom)
            << "\"" << word << "\" at " << o->y << ".." << o->y + o->height - 1 << " stands past the body "
            << body_top << ".." << body_bottom;
    });
    for (const char* word : {"Rally", "HR", "leads", "series,"})
        EXPECT_EQ(1u, seen.count(word)) << "no \"" << word << "\" in the game text";
}

// The front office views of the manager's own club: the finances with their three
// sheets, the scouting director with the budget, the staff tables and the news.
TEST_P(PageClipping, EveryTextOfTheFrontOfficeViewsFitsItsBox)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    open(TEAM_PAGE_ID, {team_id, 24});
    expect_whole("team_finances");
    open(TEAM_PAGE_ID, {team_id, 27});
    expect_whole("team_scouting");
    open(TEAM_PAGE_ID, {team_id, 28});
    expect_whole("team_personnel");
    open(TEAM_PAGE_ID, {team_id, 30});
    expect_whole("team_news");
}

// The Game menu's "Open Almanac" list is a list like the menu's own: painted on the same
// background, never on the page under it, and in the same alternating shades of lines,
// without which its lines, on a background close to the page's, seem to float on it.
TEST_P(PageClipping, TheAlmanacListOfTheGameMenuHasTheMenusBackground)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    open(MANAGER_HOME_ID, {-1, 1});
    frames(2);
    ASSERT_NE(upper_area_page, nullptr);
    WM_MENU* game = upper_area_page->menus[MENU_GAME];
    ASSERT_NE(game, nullptr);
    game->open_at_once();
    WM_MENU* almanac = nullptr;
    for (int32_t row = 0; row < 60 && almanac == nullptr; ++row)
        if (auto* line = dynamic_cast<WM_MENU*>(game->popup_menu->get_item(row));
            line != nullptr && line->get_text() == std::string("Open Almanac"))
            almanac = line;
    ASSERT_NE(almanac, nullptr) << "no \"Open Almanac\" in the Game menu";
    almanac->open_at_once();
    ASSERT_NE(almanac->popup_menu, nullptr);
    ASSERT_TRUE(almanac->popup_menu->visible);
    const RECT list = inside_of(*almanac->popup_menu);
    const RECT menu = inside_of(*game->popup_menu);
    ASSERT_GT(list.width, 20);
    ASSERT_GT(list.height, 10);

    take_clipped_texts();
    set_text_clip_logging(true);
    IMAGE* screen = get_screen_image(0);
    add_dirty_rectangle(0, 0, static_cast<int16_t>(screen->get_width() - 1),
                        static_cast<int16_t>(screen->get_height() - 1));
    app_page_manager->draw_dirty_rectangles();
    set_text_clip_logging(false);
    const std::vector<CLIPPED_TEXT> cut = take_clipped_texts();
    EXPECT_TRUE(cut.empty()) << "the open menus cut:\n" << describe(cut);
    FOLDER folder = kwel_test::folder_at(shots);
    const std::string name = std::string("almanac_menu_") + GetParam().name + ".png";
    if (DATA_FILE* file = folder.open_data_file(name.c_str(), 1, 0))
    {
        screen->save_png(file);
        close_data_file(file);
    }
    const std::map<COLOUR, int> in_list = colours_in(*screen, list);
    const COLOUR menu_background = most_common(colours_in(*screen, menu));
    // The shades of the lines: each command line's own most common colour (a line's text
    // is thin beside its background), the highlighted sub-menu line left out.
    const auto line_shades = [&](WM_FLOATING_MENU* popup)
    {
        std::set<COLOUR> shades;
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = popup->get_item(row);
                line != nullptr && line->visible && dynamic_cast<WM_MENU*>(line) == nullptr)
                shades.insert(most_common(colours_in(*screen, {line->x, line->y, line->width, line->height})));
        return shades;
    };
    const std::set<COLOUR> menu_shades = line_shades(game->popup_menu);
    const std::set<COLOUR> list_shades = line_shades(almanac->popup_menu);
    EXPECT_EQ(2u, menu_shades.size()) << "the Game menu's lines alternate";
    EXPECT_EQ(menu_shades, list_shades) << "the almanac list's lines are not shaded as the menu's";

    // The page alone under the same rectangle.
    almanac->close_at_once();
    game->close_at_once();
    add_dirty_rectangle(0, 0, static_cast<int16_t>(screen->get_width() - 1),
                        static_cast<int16_t>(screen->get_height() - 1));
    app_page_manager->draw_dirty_rectangles();
    const COLOUR page_under = most_common(colours_in(*screen, list));
    ASSERT_NE(page_under, menu_background) << "the page under the list looks like the menu: nothing to tell apart";

    const int pixels = list.width * list.height;
    const auto count_of = [&](COLOUR c) { return in_list.count(c) != 0 ? in_list.at(c) : 0; };
    int in_shades = 0;
    for (COLOUR c : menu_shades)
        in_shades += count_of(c);
    EXPECT_EQ(1u, menu_shades.count(most_common(in_list))) << "the list's background is not the menu's";
    EXPECT_GT(in_shades, pixels / 2) << "the list is not on the menu's shades";
    EXPECT_LT(count_of(page_under), pixels / 20) << "the page shows through the list";
}

// The bottom bar's count of unread messages shows its digits whole on its badge, from
// two digits to three, over the manager's home page that lists them.
TEST_P(PageClipping, TheUnreadCountShowsWholeOnItsBadge)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    for (const int32_t unread : {12, 123})
    {
        SCOPED_TRACE(unread);
        while (count_unread_news() < unread)
        {
            auto* message = new MAIL_MESSAGE();
            message->subject = "A letter";
            const int32_t id = db->add_message(message);
            auto* recipient = new MESSAGE_RECIPIENT();
            recipient->message_id = id;
            recipient->manager_id = db->current_manager->id;
            db->add_message_recipient(recipient);
        }
        open(MANAGER_HOME_ID, {-1, 1});
        ASSERT_NE(lower_area_page, nullptr);
        lower_area_page->refresh_news_button();
        ASSERT_NE(lower_area_page->news_count, nullptr);
        ASSERT_TRUE(lower_area_page->news_count->visible);
        EXPECT_STREQ(std::to_string(unread).c_str(), lower_area_page->news_count->text.value.text);
        expect_whole(("unread_" + std::to_string(unread)).c_str());
        // Nothing of the bar stands on the badge: no other button beside it, and its top
        // line all in its own colour, the last digit's column too.
        const WM_SCRIPT& badge = *lower_area_page->news_count;
        for (const WM_BUTTON* other : lower_area_page->buttons)
        {
            if (other == nullptr || other == lower_area_page->get_button(LOWER_NEWS) || !other->visible)
                continue;
            EXPECT_TRUE(badge.x + badge.width <= other->x || other->x + other->width <= badge.x)
                << "the badge at " << badge.x << ".." << badge.x + badge.width - 1 << " runs onto a button at "
                << other->x << ".." << other->x + other->width - 1;
        }
        const IMAGE& screen = *get_screen_image(0);
        const COLOUR* line = screen.get_row(static_cast<int16_t>(badge.y + 1));
        const COLOUR colour = line[badge.x + 1] | 0xFF000000u;
        EXPECT_EQ(get_gui_skin().get_style_set("INFO_BAR_NEWS_COUNT").bg_colour | 0xFF000000u, colour);
        int other_colour = 0;
        for (int x = badge.x + 1; x < badge.x + badge.width - 1; ++x)
            other_colour += (line[x] | 0xFF000000u) != colour ? 1 : 0;
        EXPECT_EQ(0, other_colour) << "something is drawn over the badge";
    }
}

// A player's other tabs stand a table beside the personal details with his picture: every
// text whole, and the switch to his morale on the health box's dark title bar in a colour
// that reads there.
TEST_P(PageClipping, ThePlayersTabsBesideHisPictureShowTheirTextsWhole)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    ASSERT_NE(db->world->morale_system, 0) << "the shipped game plays with morale";
    for (const int32_t tab : {PLAYER_TAB_CONTRACT, PLAYER_TAB_BATTING, PLAYER_TAB_PITCHING, PLAYER_TAB_FIELDING})
    {
        SCOPED_TRACE(tab);
        open(PLAYER_PAGE_ID, {player_id, tab});
        expect_whole(("player_tab_" + std::to_string(tab)).c_str());
        const WM_BUTTON* morale = find_button(app_page_manager->get_area_container(AREA_CONTENT), "Show Morale");
        ASSERT_NE(morale, nullptr);
        // Its letters on the bar: light pixels in the lines where the bar is dark at the
        // button's left end (the rows under the bar are light themselves).
        const IMAGE& screen = *get_screen_image(0);
        const auto brightness = [](COLOUR c) { return get_red(c) + get_green(c) + get_blue(c); };
        int light = 0;
        for (int y = morale->y; y < morale->y + morale->height; ++y)
        {
            const COLOUR* line = screen.get_row(static_cast<int16_t>(y));
            if (brightness(line[morale->x]) > 3 * 100)
                continue;
            for (int x = morale->x; x < morale->x + morale->width; ++x)
                light += brightness(line[x]) > 3 * 180 ? 1 : 0;
        }
        EXPECT_GT(light, 20) << "\"Show Morale\" cannot be read on its title bar";
    }
}

// The Information Center of a major-league club's manager, whose club heads an
// organisation with affiliates in a league with minor leagues (both columns at their
// longest): every link down to the two histories stands inside the box's body.
TEST_P(PageClipping, TheInformationCenterShowsEveryLinkInsideItsBox)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    open(MANAGER_HOME_ID, {-1, 1});
    expect_whole("manager_home_information");
    const WM_SCREEN_OBJECT* box = find_box(app_page_manager->get_area_container(AREA_CONTENT), "Information Center");
    ASSERT_NE(box, nullptr);
    const int body_top = box->y + 22, body_bottom = box->y + box->height - 2;
    std::set<std::string> seen;
    for_each_below(box, [&](const WM_SCREEN_OBJECT* o) {
        const std::string word = word_of(o);
        if (!o->visible || word.empty() || dynamic_cast<const WM_BUTTON*>(o) == nullptr)
            return;
        seen.insert(word);
        EXPECT_TRUE(o->y >= body_top && o->y + o->height - 1 <= body_bottom)
            << "\"" << word << "\" at " << o->y << ".." << o->y + o->height - 1 << " stands past the body "
            << body_top << ".." << body_bottom;
    });
    for (const char* link : {"Minor League System", "Team Schedule", "Team History", "Top Minor League Systems",
                             "Top Game Performances", "League History"})
        EXPECT_EQ(1u, seen.count(link)) << "no \"" << link << "\" in the box";
}

// Last season's champion is the manager's club: the Champions tab's cards of its hitters
// and pitchers show their column headings (AVG, OPS, ERA ...) and a full season's
// figures whole.
TEST_P(PageClipping, TheChampionsCardsShowTheirHeadingsAndFiguresWhole)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    LEAGUE* league = static_cast<LEAGUE*>(db->world->leagues.items[0]);
    TEAM* club = db->get_team(team_id);
    ASSERT_NE(club, nullptr);
    const int16_t year = static_cast<int16_t>(LEAGUE_HISTORY_PAGE::get_default_year(*league));
    auto* season = new LEAGUE_HISTORY();
    season->year = year;
    season->league_id = league->league_id;
    season->playoffs.winner = team_id;
    league->history.add(season);
    auto* entry = new TEAM_HISTORY();
    entry->year = year;
    entry->team_id = team_id;
    entry->league_id = league->league_id;
    club->team_histories.add(entry);
    int hitters = 0, pitchers = 0;
    for (int32_t i = 0; i < db->players.count && (hitters < 2 || pitchers < 2); ++i)
    {
        auto* p = static_cast<PLAYER*>(db->players.items[i]);
        if (p == nullptr || p->team_id != team_id)
            continue;
        if (p->position == 1 && pitchers < 2)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = year;
            line->league_id = league->league_id;
            line->team_id = team_id;
            line->split_id = 1;
            line->g = 72;
            line->w = 21;
            line->l = 14;
            line->s = 48;
            line->ip = 248;
            line->ipf = 2;
            line->bb = 104;
            line->k = 313;
            line->er = 300; // an ERA of two whole digits
            p->yearly_pitching_records.add(line);
            entry->add_value(p->id);
            ++pitchers;
        }
        else if (p->position != 1 && hitters < 2)
        {
            auto* line = new BASIC_BATTING_STATS();
            line->year = year;
            line->league_id = league->league_id;
            line->team_id = team_id;
            line->split_id = 1;
            line->g = 162;
            line->ab = 640;
            line->pa = 700;
            line->r = 143;
            line->h = 240;
            line->d = 60;
            line->hr = 58;
            line->rbi = 156;
            line->bb = 60;
            p->yearly_batting_records.add(line);
            entry->add_value(p->id);
            ++hitters;
        }
    }
    ASSERT_EQ(hitters, 2);
    ASSERT_EQ(pitchers, 2);
    open(LEAGUE_HISTORY_PAGE::PAGE_ID, {0, LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS});
    expect_whole("champions");
    std::vector<std::string> shortened;
    collect_shortened_labels(app_page_manager->get_area_container(AREA_CONTENT), shortened);
    EXPECT_TRUE(shortened.empty()) << "the cards shorten: " << ::testing::PrintToString(shortened);
}

// One suite a size, so that CTest runs the two sizes side by side.
std::string size_name(const ::testing::TestParamInfo<WINDOW_SIZE>& info)
{
    return info.param.index[1] == 0 ? "Screen1280" : "Screen1024";
}
INSTANTIATE_TEST_SUITE_P(WindowSize1024, PageClipping, ::testing::Values(WINDOW_SIZE{"12", "1024x768"}), size_name);
INSTANTIATE_TEST_SUITE_P(WindowSize1280, PageClipping, ::testing::Values(WINDOW_SIZE{"1", "1280x1024"}), size_name);
} // namespace
