// The live game screen's webcast and network tabs headless in the shipped skin at the
// program's window size, on the schedule fixture's world: the photo sizes, the weather
// line and the situation of the moment as tables; the layout of the webcast tab from its
// content area; the defense panel's count and names; the statistics panels' situation
// rows and the batter's record against a pitcher he never faced; the quick box scores
// and the team information; the network tab's sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "gui/widgets/wm_menu.h"
#include "app/framework/hyper_text.h"
#include "html/browser_panel.h"
#include "gui/widgets/wm_floating_menu.h"
#include "util/date_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/players/player_streak.h"
#include "model/database/scouting_set.h"
#include "model/people/scouting_report.h"
#include "pages/player/player_header_rows.h"
#include "pages/player/player_split_lines.h"
#include "model/players/short_batting_stats.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "pages/player/player_stat_lines.h"
#include "model/players/opponent_plate_appearance_index.h"
#include "model/world/scheduled_game.h"
#include "model/teams/team.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stat_grid.h"
#include "pages/player/player_page_commands.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_page_commands.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/platform_clock.h"
#include "platform/window.h"
#include "sim/engine/game.h"
#include "sim/engine/game_recording_answers.h"
#include "model/players/game_recording_lookup.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

TEST(FieldViewTables, PhotoSizesFollowTheFieldHeight)
{
    struct CASE
    {
        int32_t field_height, extra, width, offset, widening, batter_x;
    };
    const CASE cases[] = {{480, 0, 32, -12, 24, 272},  {520, 0, 32, -12, 24, 272}, {521, 30, 52, -32, 64, 292},
                          {560, 30, 52, -32, 64, 292}, {561, 48, 64, -44, 88, 304}, {900, 48, 64, -44, 88, 304}};
    for (const CASE& c : cases)
    {
        const FIELD_PHOTO_SIZE s = get_field_photo_size(c.field_height);
        EXPECT_EQ(c.extra, s.extra_height) << c.field_height;
        EXPECT_EQ(c.width, s.width) << c.field_height;
        EXPECT_EQ(c.offset, s.label_offset) << c.field_height;
        EXPECT_EQ(c.widening, s.label_widening) << c.field_height;
        EXPECT_EQ(c.batter_x, s.batter_offset) << c.field_height;
    }
    // The webcast's working rectangle: a 997 x 602 content area is exactly 4:3.
    int32_t w = 0, h = 0;
    fit_live_picture(997 - 357, 602 - 122, &w, &h);
    EXPECT_EQ(640, w);
    EXPECT_EQ(480, h);
    fit_live_picture(1200 - 357, 602 - 122, &w, &h);
    EXPECT_EQ(640, w) << "a wider area keeps the height";
    EXPECT_EQ(480, h);
    fit_live_picture(900 - 357, 602 - 122, &w, &h);
    EXPECT_EQ(543, w) << "a narrower one keeps the width";
    EXPECT_EQ(407, h);
}

TEST(FieldViewTables, TheWeatherLineNamesSkyTemperatureAndWind)
{
    struct CASE
    {
        uint8_t roof;
        int32_t weather, temperature, wind_speed, wind_direction;
        const char* expected;
    };
    const CASE cases[] = {
        {0, 1, 72, 0, 5, "Weather: Clear skies (72 degrees), no wind"},
        {0, 2, 60, 0, 0, "Weather: Partly Cloudy (60 degrees), no wind"},
        {0, 3, 50, 0, 0, "Weather: Cloudy (50 degrees), no wind"},
        {0, 4, 33, 0, 0, "Weather: Snow (33 degrees), no wind"},
        {0, 4, 34, 0, 0, "Weather: Rain (34 degrees), no wind"},
        {1, 4, 70, 12, 0, "Weather: Roof closed, 70 degrees"},
    };
    for (const CASE& c : cases)
    {
        GAME game(nullptr, nullptr);
        game.roof_closed = c.roof;
        game.weather = c.weather;
        game.temperature = c.temperature;
        game.wind_speed = c.wind_speed;
        game.wind_direction = c.wind_direction;
        EXPECT_EQ(c.expected, get_weather_text(game));
    }
    GAME windy(nullptr, nullptr);
    windy.weather = 1;
    windy.temperature = 80;
    windy.wind_speed = 14;
    windy.wind_direction = 0;
    const std::string text = get_weather_text(windy);
    EXPECT_EQ(0u, text.find("Weather: Clear skies (80 degrees), wind blowing ")) << text;
    EXPECT_NE(std::string::npos, text.find(" at 14 mph")) << text;
    EXPECT_EQ(std::string::npos, text.find('%')) << text;
    // The shorter forms a narrow panel takes, the longest sky and wind of all.
    windy.weather = 2;
    windy.temperature = 100;
    windy.wind_speed = 25;
    windy.wind_direction = 5;
    EXPECT_EQ("Partly Cloudy (100 degrees), wind blowing in from center at 25 mph", get_weather_text(windy, 1));
    EXPECT_EQ("Partly Cloudy, 100 degrees, wind in from center 25 mph", get_weather_text(windy, 2));
    windy.roof_closed = 1;
    EXPECT_EQ("Roof closed, 100 degrees", get_weather_text(windy, 2));
}

TEST(FieldViewTables, TheSituationOfTheMomentReadsTheSameOnBothPanelsButTheCount)
{
    PLAYER runner;
    struct RUNNERS
    {
        bool first, second, third;
        int32_t code;
        const char* label;
    };
    const RUNNERS runners[] = {{false, false, false, 41, "Bases Empty"}, {true, false, false, 42, "Runner on 1st"},
                               {false, true, false, 40, "Scoring Pos."},  {true, false, true, 40, "Scoring Pos."},
                               {false, false, true, 40, "Scoring Pos."}, {true, true, true, 48, "Bases loaded"}};
    for (const RUNNERS& r : runners)
    {
        GAME game(nullptr, nullptr);
        game.runner_on[0] = r.first ? &runner : nullptr;
        game.runner_on[1] = r.second ? &runner : nullptr;
        game.runner_on[2] = r.third ? &runner : nullptr;
        const MATCHUP_SITUATION s = get_runners_situation(game);
        EXPECT_EQ(r.code, s.code) << r.label;
        EXPECT_STREQ(r.label, s.label);
    }
    struct INNING
    {
        int32_t inning, code;
        const char* label;
    };
    const INNING innings[] = {{1, 33, "Inning 1-3"}, {3, 33, "Inning 1-3"}, {4, 34, "Inning 4-6"},
                              {7, 35, "Inning 7-9"}, {9, 35, "Inning 7-9"}, {10, 36, "Inning 10+"}};
    for (const INNING& i : innings)
    {
        EXPECT_EQ(i.code, get_inning_situation(i.inning).code) << i.inning;
        EXPECT_STREQ(i.label, get_inning_situation(i.inning).label) << i.inning;
    }
    struct COUNT
    {
        int32_t balls, strikes;
        const char* pitcher;
        const char* batter;
    };
    const COUNT counts[] = {{0, 0, "First Pitch", "First Pitch"},         {3, 2, "Full Count", "Full Count"},
                            {2, 2, "Count 2-2", "Count 2-2"},             {1, 1, "Count 1-1", "Count 1-1"},
                            {2, 1, "Behind in Count", "Ahead in Count"}, {1, 2, "Ahead in Count", "Behind in Count"},
                            {0, 2, "Ahead in Count", "Behind in Count"}, {3, 0, "Behind in Count", "Ahead in Count"}};
    for (const COUNT& c : counts)
    {
        const MATCHUP_SITUATION p = get_count_situation(c.balls, c.strikes, true);
        const MATCHUP_SITUATION b = get_count_situation(c.balls, c.strikes, false);
        EXPECT_STREQ(c.pitcher, p.label) << c.balls << "-" << c.strikes;
        EXPECT_STREQ(c.batter, b.label) << c.balls << "-" << c.strikes;
        EXPECT_EQ(std::string(p.label) == "Ahead in Count" ? 63 : std::string(p.label) == "Behind in Count" ? 62 : p.code,
                  p.code);
    }
}

// The texts of a grid row's cells, "|" between them, an empty cell as "".
std::string row_text(WM_GRID* grid, int32_t row)
{
    std::string out;
    const WM_GRID_ROW* cells = grid != nullptr ? grid->get_row(row) : nullptr;
    for (int16_t c = 0; cells != nullptr && c < cells->column_count; ++c)
    {
        const WM_SCREEN_OBJECT* o = cells->get_cell_object(c);
        std::string text;
        if (const auto* l = dynamic_cast<const WM_SCRIPT*>(o))
            text = l->text.value.text != nullptr ? l->text.value.text : "";
        else if (const auto* b = dynamic_cast<const WM_BUTTON*>(o))
            text = b->get_text();
        out += (c == 0 ? "" : "|") + text;
    }
    return out;
}

// The scoreboard boxes of the network grid (three to a row in five columns).
int32_t count_boxes(WM_GRID* grid)
{
    int32_t boxes = 0;
    for (int32_t r = 0; r < grid->row_count; ++r)
        for (int16_t c = 0; grid->get_row(r) != nullptr && c < grid->get_row(r)->column_count; c += 2)
            if (dynamic_cast<const WM_SCRIPT*>(grid->get_row(r)->get_cell_object(c)) != nullptr &&
                grid->get_row(r)->column_count == 5)
                ++boxes;
    return boxes;
}

// The label texts of the box in a cell of the grid.
std::vector<std::string> box_texts(WM_GRID* grid, int32_t row, int16_t column)
{
    std::vector<std::string> out;
    const WM_GRID_ROW* cells = grid->get_row(row);
    const WM_SCREEN_OBJECT* box = cells != nullptr ? cells->get_cell_object(column) : nullptr;
    if (box == nullptr)
        return out;
    for (const WM_SCREEN_OBJECT* child : box->children)
        if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child); l != nullptr && l->text.value.text != nullptr)
            out.emplace_back(l->text.value.text);
    return out;
}

class FieldViewTest : public SchedulePagesTest
{
  protected:
    // The window's inside at 1024 x 768; a derived fixture takes another size.
    int screen_width = 1024, screen_height = 728;
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        set_milliseconds_clock(1000);
        simulate_until(make_date(2, 4, 2010));
        scheduled = games_today().front();
        game_view_settings.pbp_speed = PBP_SPEED_INSTANT;
        // The program's own window and skin, so the layout is the one users get.
        ASSERT_TRUE(program_screen::load_shipped_skin("fieldskin"));
        manager.reset();
        ASSERT_TRUE(open_headless_screen(screen_width, screen_height));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        reset_game_page_state();
        reset_platform_clock();
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }
    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    GAME_PAGE* start()
    {
        EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
        GAME_PAGE* p = page();
        EXPECT_NE(p, nullptr);
        if (p == nullptr)
            return nullptr;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->start_button, GAME_START, 0));
        manager->show_area(3);
        return page();
    }
    GAME_PAGE* click_tab(int32_t tab)
    {
        GAME_PAGE* p = page();
        p->panel_frame->selected_id = tab;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->panel_frame, 0, 0));
        manager->show_area(3);
        return page();
    }
    // The page built again as the frame builds it, without a frame that would play on.
    // The headless screen kept as a picture for a person to look at.
    void keep_picture(const char* name)
    {
        manager->draw_dirty_rectangles();
        const std::filesystem::path pictures = std::filesystem::current_path() / "test_work" / "live_game_views";
        std::filesystem::create_directories(pictures);
        FOLDER target = database_test_paths::folder_at_path(pictures.string());
        get_screen_image(0)->save_png_file(&target, name);
    }
    GAME_PAGE* rebuild()
    {
        GAME_PAGE* p = page();
        manager->get_area_container(3)->remove_all_objects(false, true);
        p->create(manager.get());
        return p;
    }
    // A pitch or two into the game, so a batter and a pitcher stand in.
    GAME_PAGE* started_on_webcast()
    {
        GAME_PAGE* p = start();
        for (int32_t i = 0; p != nullptr && i < 50 && (p->game->current_batter == nullptr || p->phase < 2); ++i)
        {
            manager->run_frame(false);
            manager->show_area(3);
            p = page();
        }
        return click_tab(GAME_TAB_WEBCAST);
    }
    SCHEDULED_GAME* scheduled = nullptr;
};

TEST_F(FieldViewTest, TheWebcastLaysItsPanelsOutFromTheContentArea)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GAME_TAB_WEBCAST, p->mode);
    keep_picture("webcast.png");
    GUI_SKIN& skin = get_gui_skin();
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t YG = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    const int32_t CW = p->panel_frame->get_content()->width, CH = p->panel_frame->get_content()->height;
    int32_t FW = 0, FH = 0;
    fit_live_picture(CW - 357, CH - 122, &FW, &FH);
    EXPECT_EQ(FW, p->field_width);
    EXPECT_EQ(FH, p->field_height);
    const int32_t AW = (FW - XG) / 2, AH = FH - 2 * YG - 155;
    EXPECT_EQ(355, p->at_bat_x);
    EXPECT_EQ(AW, p->at_bat_width);
    EXPECT_EQ(AH, p->at_bat_height);
    ASSERT_NE(p->defense_panel, nullptr);
    EXPECT_EQ(355 + AW + XG, p->defense_panel->x - p->panel_frame->get_content()->x);
    EXPECT_EQ(CW - (355 + AW + XG), p->defense_panel->width);
    // The quick boxes: two of equal height under the scoreboard, the team box below.
    const int32_t BH = (FH - 2 * YG - (YG + 140)) / 2;
    for (int32_t side = 0; side < 2; ++side)
    {
        ASSERT_NE(p->quick_box_grids[side], nullptr);
        // The grid stands 22 pixels under its box's top.
        EXPECT_EQ(YG + 140 + side * (BH + YG), p->quick_box_grids[side]->y - 22 - p->panel_frame->get_content()->y)
            << side;
        EXPECT_EQ("#|Player|AB|R|H|BI|HR|BB|K|AVG|OPS", row_text(p->quick_box_grids[side], 0));
    }
    ASSERT_NE(p->team_info_grid, nullptr);
    EXPECT_EQ(YG + 140 + 2 * (BH + YG), p->team_info_grid->y - 22 - p->panel_frame->get_content()->y);
    EXPECT_LT(p->team_info_grid->y - p->panel_frame->get_content()->y, CH);
    ASSERT_NE(p->pitcher_stats_grid, nullptr);
    ASSERT_NE(p->batter_stats_grid, nullptr);
    EXPECT_EQ("Stats|W|L|S|IP|H|HR|BB|K|ERA", row_text(p->pitcher_stats_grid, 0));
    EXPECT_EQ("Opp. Batting|AB|R|H|HR|BB|K|AVG|OBP|SLG", row_text(p->pitcher_stats_grid, 6));
    EXPECT_EQ("Stats|AB|H|HR|RBI|BB|K|AVG|OBP|SLG", row_text(p->batter_stats_grid, 0));
}

TEST_F(FieldViewTest, TheDefensePanelShowsTheCountTheFieldersAndTheRunners)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    ASSERT_NE(g->current_batter, nullptr);
    // A full count with two outs and a runner on first and third.
    PLAYER* first = nullptr;
    PLAYER* third = nullptr;
    TEAM* batting = g->teams[g->batting_side];
    for (int32_t k = 0; k < TEAM_LINEUP_SPOTS && third == nullptr; ++k)
        if (PLAYER* q = database->get_player(batting->game_lineup[k].player_id); q != nullptr && q != g->current_batter)
            (first == nullptr ? first : third) = q;
    ASSERT_NE(third, nullptr);
    const int16_t saved_balls = g->balls, saved_strikes = g->strikes, saved_outs = g->outs;
    g->balls = 3;
    g->strikes = 2;
    g->outs = 2;
    g->runner_on[0] = first;
    g->runner_on[2] = third;
    p = rebuild();
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(i < (row == 0 ? 3 : 2), p->count_icons[row][i] != nullptr) << row << "/" << i;
    ASSERT_NE(p->runner_buttons[0], nullptr);
    EXPECT_EQ(first->id, p->runner_buttons[0]->user_data_2);
    EXPECT_EQ(-1005, p->runner_buttons[0]->user_data_1);
    EXPECT_EQ(nullptr, p->runner_buttons[1]);
    ASSERT_NE(p->runner_buttons[2], nullptr);
    const TEAM* fielding = g->teams[g->fielding_side];
    for (int32_t position = 1; position <= 9; ++position)
        if (const PLAYER* f = fielding->game_position_player[position])
        {
            ASSERT_NE(p->fielder_buttons[position], nullptr) << position;
            EXPECT_EQ(f->id, p->fielder_buttons[position]->user_data_2);
        }
    ASSERT_NE(p->weather_label, nullptr);
    EXPECT_EQ(get_weather_text(*g), std::string(p->weather_label->text.value.text));
    // The situation rows of both panels: runners on first and third, a full count.
    EXPECT_EQ(0u, row_text(p->pitcher_stats_grid, 9).find("Scoring Pos.|"));
    EXPECT_EQ(0u, row_text(p->pitcher_stats_grid, 11).find("Full Count|"));
    EXPECT_EQ(0u, row_text(p->batter_stats_grid, 9).find("Scoring Pos.|"));
    EXPECT_EQ(0u, row_text(p->batter_stats_grid, 11).find("Full Count|"));
    g->balls = 2;
    g->strikes = 1;
    g->runner_on[0] = g->runner_on[2] = nullptr;
    p = rebuild();
    EXPECT_EQ(0u, row_text(p->pitcher_stats_grid, 11).find("Behind in Count|"));
    EXPECT_EQ(0u, row_text(p->batter_stats_grid, 11).find("Ahead in Count|"));
    EXPECT_EQ(0u, row_text(p->batter_stats_grid, 9).find("Bases Empty|"));
    EXPECT_EQ(nullptr, p->runner_buttons[0]);
    g->balls = saved_balls;
    g->strikes = saved_strikes;
    g->outs = saved_outs;
}

TEST_F(FieldViewTest, ABatterWhoNeverFacedThePitcherShowsNoughtsAndTheLatestRecordCounts)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    PLAYER* batter = p->game->current_batter;
    const PLAYER* pitcher = p->game->current_pitcher;
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    PTRARRAY& records = batter->batter_vs_pitcher_records;
    for (int32_t i = records.count - 1; i >= 0; --i)
        if (static_cast<INDIVIDUAL_BATTING_STATS*>(records.items[i])->opponent_id == pitcher->id)
        {
            delete static_cast<INDIVIDUAL_BATTING_STATS*>(records.items[i]);
            records.remove_at(i);
        }
    batter->forget_vs_pitcher_ids();
    p = rebuild();
    const std::string vs = std::string("Vs. ") + pitcher->get_last_name();
    EXPECT_EQ(vs + "|0|0|0||||.000||", row_text(p->batter_stats_grid, 6));
    // Two records for him: the one searched first from the end counts.
    auto* old_record = new INDIVIDUAL_BATTING_STATS();
    old_record->opponent_id = pitcher->id;
    old_record->ab = 2;
    old_record->h = 2;
    records.add(old_record);
    auto* latest = new INDIVIDUAL_BATTING_STATS();
    latest->opponent_id = pitcher->id;
    latest->ab = 8;
    latest->h = 2;
    latest->hr = 1;
    records.add(latest);
    batter->forget_vs_pitcher_ids();
    p = rebuild();
    EXPECT_EQ(vs + "|8|2|1||||.250||", row_text(p->batter_stats_grid, 6));
}

TEST_F(FieldViewTest, TheQuickBoxesListTheBattingOrdersAndTheTeamBoxCountsTheBench)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    for (int32_t side = 0; side < 2; ++side)
    {
        const TEAM* team = g->teams[side];
        for (int32_t k = 0; k < TEAM_LINEUP_SPOTS; ++k)
        {
            const PLAYER* player = database->get_player(team->game_lineup[k].player_id);
            ASSERT_NE(player, nullptr);
            const std::string row = row_text(p->quick_box_grids[side], k + 1);
            EXPECT_EQ(0u, row.find(std::to_string(k + 1) + "|")) << row;
            EXPECT_NE(std::string::npos, row.find(player->get_short_name(true).c_str())) << row;
            const auto* name = dynamic_cast<const WM_BUTTON*>(p->quick_box_grids[side]->get_row(k + 1)->get_cell_object(1));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(player->id, name->user_data_2);
        }
    }
    // The team box: each club's label and value side by side; a pitcher is no pinch
    // hitter, a rotation man no reliever, and a reliever in the game already neither.
    for (int32_t side = 0; side < 2; ++side)
    {
        TEAM* team = g->teams[side];
        int32_t hitters = 0, relievers = 0, rested = 0;
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            const auto* q = static_cast<const PLAYER*>(team->player_list.items[i]);
            if (q->position != 1)
                hitters += q->is_available_to_play(false) ? 1 : 0;
            else if (team->get_pitching_staff_role(q->id) != 1)
            {
                relievers += q->is_available_to_play(false) ? 1 : 0;
                rested += q->is_available_to_play(true) ? 1 : 0;
            }
        }
        auto value = [&](int32_t row) {
            const std::string text = row_text(p->team_info_grid, row);
            std::vector<std::string> cells;
            size_t from = 0;
            for (size_t bar = text.find('|'); ; bar = text.find('|', from))
            {
                cells.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
                if (bar == std::string::npos)
                    break;
                from = bar + 1;
            }
            return cells.size() == 4 ? cells[static_cast<size_t>(2 * side + 1)] : std::string("?");
        };
        EXPECT_EQ(std::to_string(hitters), value(1)) << side;
        EXPECT_EQ(std::to_string(relievers), value(2)) << side;
        EXPECT_EQ(std::to_string(rested), value(3)) << side;
        EXPECT_GT(hitters, 0);
        EXPECT_GE(relievers, rested);
    }
    EXPECT_EQ(std::string(g->teams[0]->get_name(false).c_str()) + "|" + g->teams[1]->get_name(false).c_str(),
              row_text(p->team_info_grid, 0));
    EXPECT_EQ(0u, row_text(p->team_info_grid, 4).find("Batting AVG|"));
    EXPECT_EQ(0u, row_text(p->team_info_grid, 9).find("Team Range|"));
}

TEST_F(FieldViewTest, TheNetworkTabShowsTheWatchedLeagueFirstAndHoldsTheGame)
{
    game_view_settings.simulate_world_in_background = true;
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    const int32_t others = g->other_games.games.count;
    EXPECT_GT(others, 0) << "the day has other games";
    const int32_t pitches = g->pitches.count, spot = g->lineup_spot[g->batting_side];
    p = click_tab(GAME_TAB_NETWORK);
    ASSERT_EQ(GAME_TAB_NETWORK, p->mode);
    ASSERT_NE(p->other_games_grid, nullptr);
    WM_GRID* grid = p->other_games_grid;
    const std::string league = g->league->name.c_str();
    ASSERT_GE(grid->row_count, 3);
    EXPECT_EQ("", row_text(grid, 0));
    // The watched game is one of the day's games of its league: it leads the section.
    EXPECT_EQ("Games from the " + league, row_text(grid, 1));
    EXPECT_EQ(others + 1, count_boxes(grid));
    EXPECT_EQ(3 + (others + 1 + 2) / 3 + 1, grid->row_count - 0) << "one section: blank, title, blank, rows, blank";
    // The watched league leads whatever its place in the world's list; a league without
    // games today says so; a deleted league gets no section.
    LEAGUE quiet, gone;
    quiet.name = "Quiet League";
    gone.name = "Gone League";
    gone.deleted = true;
    PTRARRAY& leagues = database->world->leagues;
    std::vector<void*> before(leagues.items, leagues.items + leagues.count);
    leagues.clear();
    leagues.add(&gone);
    leagues.add(&quiet);
    for (void* l : before)
        leagues.add(l);
    p = click_tab(GAME_TAB_NETWORK);
    grid = p->other_games_grid;
    std::vector<std::string> titles;
    for (int32_t r = 0; r < grid->row_count; ++r)
        if (grid->get_row(r)->column_count == 1 && !row_text(grid, r).empty())
            titles.push_back(row_text(grid, r));
    leagues.clear();
    for (void* l : before)
        leagues.add(l);
    ASSERT_EQ(2u, titles.size());
    EXPECT_EQ("Games from the " + league, titles[0]);
    EXPECT_EQ("No games scheduled in the Quiet League", titles[1]);
    // The watched game stands still while the tab is shown.
    for (int i = 0; i < 20; ++i)
        manager->run_frame(false);
    EXPECT_EQ(pitches, g->pitches.count);
    EXPECT_EQ(spot, g->lineup_spot[g->batting_side]);
}

// A day long enough for the tab to scroll (leagues without games below the boxes):
// every box keeps its labels as tall as a box of its size is built, so no text has its
// top cut.
TEST_F(FieldViewTest, TheNetworkTabsBoxesKeepTheirLabelsWholeWhenTheListScrolls)
{
    game_view_settings.simulate_world_in_background = false;
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    std::vector<std::unique_ptr<LEAGUE>> quiet;
    PTRARRAY& leagues = database->world->leagues;
    for (int i = 0; i < 16; ++i)
    {
        quiet.push_back(std::make_unique<LEAGUE>());
        quiet.back()->name = ("Quiet League " + std::to_string(i)).c_str();
        leagues.add(quiet.back().get());
    }
    p = click_tab(GAME_TAB_NETWORK);
    for (int i = 0; i < 16; ++i)
        leagues.remove_at(leagues.count - 1);
    // As the program shows it: painted, frame after frame.
    for (int i = 0; i < 5; ++i)
    {
        manager->run_frame(false);
        manager->draw_dirty_rectangles();
    }
    p = page();
    WM_GRID* grid = p->other_games_grid;
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->get_content_height(), grid->height) << "the list does not scroll";
    int32_t boxes = 0;
    for (int32_t r = 0; r < grid->row_count; ++r)
        for (int16_t c = 0; grid->get_row(r)->column_count == 5 && c < 5; c += 2)
        {
            auto* box = dynamic_cast<WM_SCRIPT*>(grid->get_row(r)->get_cell_object(c));
            if (box == nullptr)
                continue;
            ++boxes;
            // The same box built at its size.
            WM_SCRIPT* fresh = p->create_scoreboard(0, 0, static_cast<int16_t>(box->width - 1),
                                                    static_cast<int16_t>(box->height - 1), p->game);
            ASSERT_NE(fresh, nullptr);
            const std::vector<WM_SCREEN_OBJECT*>& shown = box->get_children();
            const std::vector<WM_SCREEN_OBJECT*>& built = fresh->get_children();
            ASSERT_EQ(built.size(), shown.size());
            for (size_t k = 0; k < shown.size(); ++k)
            {
                EXPECT_EQ(built[k]->height, shown[k]->height) << "box " << boxes << ", label " << k;
                EXPECT_EQ(built[k]->width, shown[k]->width) << "box " << boxes << ", label " << k;
            }
            delete fresh;
        }
    EXPECT_GT(boxes, 1);
    // The page's scoreboard labels are the last box's again once the tab is built anew.
    click_tab(GAME_TAB_BROADCAST);
}

// Without the world played alongside, the tab still lists the day's schedule: the
// watched game as it stands first, every other game of the day with its start time.
TEST_F(FieldViewTest, TheNetworkTabListsTheDaysScheduleWhenTheWorldWaits)
{
    game_view_settings.simulate_world_in_background = false;
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    ASSERT_EQ(0, g->other_games.games.count);
    const size_t day = games_today().size();
    ASSERT_GT(day, 1u) << "the day has other games";
    p = click_tab(GAME_TAB_NETWORK);
    ASSERT_NE(p->other_games_grid, nullptr);
    WM_GRID* grid = p->other_games_grid;
    EXPECT_EQ("Games from the " + std::string(g->league->name.c_str()), row_text(grid, 1));
    EXPECT_EQ(static_cast<int32_t>(day), count_boxes(grid));
    // The first box is the watched game, in its inning; the next one waits for its start.
    const std::vector<std::string> first = box_texts(grid, 3, 0);
    const std::vector<std::string> second = box_texts(grid, 3, 2);
    const std::string inning = get_inning_text(g->batting_side, false, g->scheduled_game->innings);
    const SCHEDULED_GAME* next = games_today()[0] == g->scheduled_game ? games_today()[1] : games_today()[0];
    const std::string start = get_time_string(next->time, false).c_str();
    EXPECT_NE(std::find(first.begin(), first.end(), inning), first.end()) << inning;
    EXPECT_NE(std::find(second.begin(), second.end(), start), second.end()) << start;
    EXPECT_EQ(std::find(second.begin(), second.end(), inning), second.end());
}
} // namespace

namespace
{
TEST(PreviewTables, GamesBehindMatchUpsAndTheMarksAtTheirEdges)
{
    struct GB
    {
        double games;
        const char* text;
    };
    for (const GB& c : {GB{0.0, "-"}, GB{2.5, "2.5"}, GB{3.0, "3"}, GB{0.5, ".5"}, GB{12.0, "12"}})
        EXPECT_EQ(c.text, get_comparison_games_behind_text(c.games)) << c.games;
    EXPECT_EQ("3 for 11, .273, 1 HR", get_matchup_text(3, 11, 1));
    EXPECT_EQ("0 for 0, .000, 0 HR", get_matchup_text(0, 0, 0));
    EXPECT_EQ("4 for 10, .400, 0 HR", get_matchup_text(4, 10, 0));
    struct OPS
    {
        double split, league;
        bool marked;
    };
    for (const OPS& c : {OPS{0.800, 0.700, false}, OPS{0.801, 0.700, true}, OPS{0.9, 0.7, true},
                         OPS{0.750, 0.700, false}, OPS{0.833, 0.733, false}})
        EXPECT_EQ(c.marked, is_split_ops_favourable(c.split, c.league)) << c.split << " " << c.league;
    struct ERA
    {
        int32_t games;
        double era, league;
        bool marked;
    };
    for (const ERA& c : {ERA{1, 3.00, 4.00, false}, ERA{1, 2.99, 4.00, true}, ERA{1, 3.45, 4.45, false},
                         ERA{0, 0.00, 4.50, false}, ERA{3, 5.00, 4.00, false}})
        EXPECT_EQ(c.marked, is_era_favourable(c.games, c.era, c.league)) << c.games << " " << c.era << " " << c.league;
}

TEST_F(FieldViewTest, ThePreviewSetsBothLineupsAndStartersAgainstEachOther)
{
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
    GAME_PAGE* p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GAME_TAB_OPTIONS, p->mode);
    GAME* g = p->game;
    keep_picture("preview.png");
    for (int32_t side = 0; side < 2; ++side)
    {
        WM_GRID* grid = p->preview_grids[side];
        ASSERT_NE(grid, nullptr) << side;
        const PLAYER* opposing = database->get_player(g->teams[1 - side]->game_starting_pitcher_id);
        ASSERT_NE(opposing, nullptr);
        // An exhibition-free regular-season game: the visitors' split is "Away".
        EXPECT_EQ(std::string("#|Player|Pos|Bats|AVG|HR|RBI|OPS|Age|Overall|") + (side == 0 ? "Away" : "Home") +
                      "|Vs. " + opposing->get_last_name(),
                  row_text(grid, 0));
        EXPECT_EQ(0u, row_text(grid, 10).find("|Pitcher|Pos|T|ERA|WHIP|K9|BB9|Age|Overall|"));
        const PLAYER* starter = database->get_player(g->teams[side]->game_starting_pitcher_id);
        ASSERT_NE(starter, nullptr);
        EXPECT_EQ(0u, row_text(grid, 11).find(std::string(" |") + starter->get_full_name(false).c_str() + "|P|"))
            << row_text(grid, 11);
    }
    // The visitors lose their starter: no pitcher row, the home batters' last heading
    // is empty and each of them reads 0 for 0.
    TEAM* away = g->teams[0];
    const int32_t saved = away->game_starting_pitcher_id;
    away->game_starting_pitcher_id = 0;
    p = rebuild();
    EXPECT_EQ(nullptr, p->preview_grids[0]->get_row(11));
    const std::string headings = row_text(p->preview_grids[1], 0);
    EXPECT_EQ('|', headings.back()) << headings;
    for (int32_t k = 1; k <= 9; ++k)
    {
        const std::string row = row_text(p->preview_grids[1], k);
        if (!row.empty())
        {
            EXPECT_EQ("0 for 0, .000, 0 HR", row.substr(row.rfind('|') + 1)) << row;
        }
    }
    away->game_starting_pitcher_id = saved;
    // Without the designated hitter an empty pitcher's slot shows the starter; another
    // empty slot leaves its row empty and the rows below in place.
    TEAM* home = g->teams[1];
    const int32_t slot = g->pitcher_spot[1] >= 0 ? g->pitcher_spot[1] : 8;
    const int16_t saved_spot = g->pitcher_spot[1];
    g->pitcher_spot[1] = static_cast<int16_t>(slot);
    const TEAM_LINEUP_SPOT pitcher_slot = home->game_lineup[slot];
    const TEAM_LINEUP_SPOT other_slot = home->game_lineup[slot == 0 ? 1 : 0];
    home->game_lineup[slot].player_id = 0;
    home->game_lineup[slot == 0 ? 1 : 0].player_id = 0;
    p = rebuild();
    const PLAYER* starter = database->get_player(home->game_starting_pitcher_id);
    EXPECT_NE(std::string::npos, row_text(p->preview_grids[1], slot + 1).find(starter->get_full_name(false).c_str()));
    EXPECT_EQ(std::string(11, '|'), row_text(p->preview_grids[1], (slot == 0 ? 1 : 0) + 1)) << "no cell in the row";
    EXPECT_EQ(0u, row_text(p->preview_grids[1], 10).find("|Pitcher|"));
    home->game_lineup[slot] = pitcher_slot;
    home->game_lineup[slot == 0 ? 1 : 0] = other_slot;
    g->pitcher_spot[1] = saved_spot;
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}

TEST_F(FieldViewTest, TheComparisonRanksBothClubsLineByLine)
{
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
    GAME_PAGE* p = click_tab(GAME_TAB_TEAM_STATS);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GAME_TAB_TEAM_STATS, p->mode);
    GAME* g = p->game;
    keep_picture("comparison.png");
    std::vector<std::string> labels[2];
    for (int32_t side = 0; side < 2; ++side)
    {
        WM_GRID* grid = p->comparison_grids[side];
        ASSERT_NE(grid, nullptr);
        for (int32_t r = 0; r < grid->row_count; ++r)
        {
            const std::string row = row_text(grid, r);
            labels[side].push_back(row.substr(0, row.find('|')));
        }
        const TEAM* team = g->teams[side];
        EXPECT_EQ("Overall record|" + std::to_string(team->record.w) + "-" + std::to_string(team->record.l) + ", " +
                      get_double_string(team->record.pct, 3).c_str() + " PCT, " +
                      get_comparison_games_behind_text(team->record.gb) + " GB",
                  row_text(grid, 0));
        EXPECT_EQ("Position in Division|" + std::string(get_ordinal_number_string(team->record.pos).c_str()) + " place",
                  row_text(grid, 1));
    }
    EXPECT_EQ(labels[0], labels[1]) << "both clubs' panels have the same lines";
    const std::vector<std::string>& l = labels[0];
    auto at = [&](const std::string& label) {
        return static_cast<int32_t>(std::find(l.begin(), l.end(), label) - l.begin());
    };
    ASSERT_LT(at("Team Batting Stats & Rankings"), static_cast<int32_t>(l.size()));
    EXPECT_EQ(at("At home") + 6, at("Last 10 games"));
    EXPECT_LT(at("Last 10 games"), at("Team Batting Stats & Rankings"));
    EXPECT_EQ(at("Team Batting Stats & Rankings") + 12, at("Team Pitching Stats & Rankings"));
    EXPECT_EQ(at("Team Pitching Stats & Rankings") + 11, static_cast<int32_t>(l.size()));
    // The month rows of a club's played months only: the fixture has played in April.
    EXPECT_LT(at("In April"), at("Team Batting Stats & Rankings"));
    EXPECT_EQ(static_cast<int32_t>(l.size()), at("In May"));
    // Each rank line: the value, the rank, and the sub-league's name when it has one.
    const std::string era = row_text(p->comparison_grids[0], at("Earned Run Average ") );
    EXPECT_NE(std::string::npos, era.find(" - ")) << era;
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}
} // namespace

namespace
{
// A fielder's name on the webcast opens his player screen over the game on his profile;
// another view is a click in its menu; "RETURN TO GAME" brings the webcast back with
// the game where it stood; the shortlist button puts him on the manager's shortlist and
// takes him off again.
TEST_F(FieldViewTest, APlayersNameOpensHisScreenOverTheGameAndReturnBringsTheTabBack)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    WM_BUTTON* name = p->fielder_buttons[6];
    ASSERT_NE(name, nullptr);
    const int32_t id = static_cast<int32_t>(name->user_data_2);
    const int32_t pitches = g->pitches.count, spot = g->lineup_spot[g->batting_side];
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(name, -1005, id));
    manager->show_area(3);
    p = page();
    ASSERT_EQ(id, p->player_id);
    EXPECT_EQ(1, p->mode) << "the profile view first";
    EXPECT_EQ(g, p->game);
    ASSERT_NE(p->return_button, nullptr);
    EXPECT_STREQ("RETURN TO GAME", p->return_button->get_text());
    const PLAYER* player = database->get_player(id);
    PANEL_FRAME_TAB views[40];
    const int32_t count = fill_game_player_views(views, *player);
    EXPECT_EQ(1, p->panel_frame->selected_id);
    for (int32_t i = 0; i < count; ++i)
        EXPECT_NE(24, views[i].id) << "no news view";
    EXPECT_EQ(player->real_batting_records.count > 0 || player->real_pitching_records.count > 0 ? 27 : 23, count);
    // Frames pass: the game stands still under the player's screen.
    for (int i = 0; i < 10; ++i)
        manager->run_frame(false);
    EXPECT_EQ(pitches, g->pitches.count);
    // The batting view through the view menu.
    p = click_tab(5);
    EXPECT_EQ(5, p->mode);
    EXPECT_EQ(id, p->player_id);
    // The shortlist, both ways.
    ASSERT_NE(p->shortlist_button, nullptr);
    const bool listed = human->has_item_with_id(id);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE,
              p->handle(p->shortlist_button, static_cast<int32_t>(p->shortlist_button->user_data_1), 0));
    EXPECT_NE(listed, human->has_item_with_id(id));
    p = rebuild();
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE,
              p->handle(p->shortlist_button, static_cast<int32_t>(p->shortlist_button->user_data_1), 0));
    EXPECT_EQ(listed, human->has_item_with_id(id));
    p = rebuild();
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    manager->show_area(3);
    p = page();
    EXPECT_EQ(0, p->player_id);
    EXPECT_EQ(GAME_TAB_WEBCAST, p->mode);
    EXPECT_EQ(g, p->game);
    EXPECT_EQ(pitches, g->pitches.count);
    EXPECT_EQ(spot, g->lineup_spot[g->batting_side]);
    ASSERT_NE(p->defense_panel, nullptr);
}
} // namespace

namespace
{
struct VIEW_ENTRY
{
    int32_t index;
    const char* caption; // null: the year and the suffix
    const char* suffix;
    int32_t level;
    int32_t id;
};

// The player screen's view menu: 23 entries, 27 with real-life figures (real batting
// lines or a real pitching line); the year captions carry his league's season year;
// neither his news, the neutralised figures nor the editor are offered over a game.
TEST_F(FieldViewTest, TheViewMenuListsTheGameViewsWithTheSeasonYearCaptions)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    PLAYER* player = p->game->current_batter;
    ASSERT_NE(player, nullptr);
    const int32_t year = player->league_id > 0 ? database->get_league_season_year(player->league_id)
                                               : database->world->date.get_year();
    int marker = 0;
    const int32_t batting = player->real_batting_records.count, pitching = player->real_pitching_records.count;
    // Take the real-life lines away for the plain menu; put one back of each kind.
    std::vector<void*> kept_batting(player->real_batting_records.items, player->real_batting_records.items + batting);
    std::vector<void*> kept_pitching(player->real_pitching_records.items,
                                     player->real_pitching_records.items + pitching);
    player->real_batting_records.clear();
    player->real_pitching_records.clear();
    PANEL_FRAME_TAB views[40];
    const int32_t plain = fill_game_player_views(views, *player);
    EXPECT_EQ(23, plain);
    const VIEW_ENTRY expected[] = {
        {0, "Profile", nullptr, 0, 1},          {3, "Scouting Reports", nullptr, 1, 3},
        {4, "Ratings", nullptr, 0, 4},          {7, nullptr, " Batting Splits", 1, 6},
        {8, nullptr, " Game Log", 1, 7},        {10, "Streaks", nullptr, 1, 9},
        {13, nullptr, " Pitching Splits", 1, 11}, {14, nullptr, " Opponents Batting Splits", 1, 12},
        {15, nullptr, " Game Log", 1, 13},      {18, nullptr, " Fielding Stats", 1, 15},
        {19, "Career Fielding Stats", nullptr, 1, 16}, {20, "History", nullptr, 0, 23},
        {21, "Accomplishments", nullptr, 1, 23}, {22, "RVX Player Page", nullptr, 0, 25},
    };
    for (const VIEW_ENTRY& e : expected)
    {
        const std::string caption = e.caption != nullptr ? e.caption : std::to_string(year) + e.suffix;
        EXPECT_EQ(caption, views[e.index].caption) << e.index;
        EXPECT_EQ(e.level, views[e.index].is_sub_tab) << e.index;
        EXPECT_EQ(e.id, views[e.index].id) << e.index;
    }
    for (const int32_t with : {0, 1})
    {
        if (with == 0)
            player->real_batting_records.add(&marker);
        else
            player->real_pitching_records.add(&marker);
        const int32_t count = fill_game_player_views(views, *player);
        EXPECT_EQ(27, count) << with;
        EXPECT_STREQ("Real Life Stats", views[20].caption);
        EXPECT_EQ(0, views[20].is_sub_tab);
        EXPECT_STREQ("Real Life Batting", views[21].caption);
        EXPECT_STREQ("Real Life Pitching", views[22].caption);
        EXPECT_STREQ("Real Life Fielding", views[23].caption);
        EXPECT_EQ(19, views[23].id);
        EXPECT_STREQ("History", views[24].caption);
        for (int32_t i = 0; i < count; ++i)
            EXPECT_TRUE(views[i].id < 20 || views[i].id == 23 || views[i].id == 25) << views[i].id;
        player->real_batting_records.clear();
        player->real_pitching_records.clear();
    }
    for (void* item : kept_batting)
        player->real_batting_records.add(item);
    for (void* item : kept_pitching)
        player->real_pitching_records.add(item);
}

std::vector<WM_BUTTON*> menu_entries(WM_SCREEN_OBJECT* object)
{
    std::vector<WM_BUTTON*> out;
    auto* menu = dynamic_cast<WM_MENU*>(object);
    if (menu == nullptr || menu->popup_menu == nullptr)
        return out;
    for (int32_t r = 0; r < menu->popup_menu->line_count; ++r)
        if (WM_BUTTON* b = menu->popup_menu->get_item(r))
            out.push_back(b);
    return out;
}

// The scouting drop-down stands on the profile and the ratings only; "VSA" shows the
// league's report; a scout without a report on the player falls back to it.
TEST_F(FieldViewTest, TheScoutingDropDownStandsOnTheProfileAndTheRatings)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    const int32_t id = p->game->current_batter->id;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->fielder_buttons[6], -1005, id));
    manager->show_area(3);
    p = page();
    ASSERT_EQ(id, p->player_id);
    const struct
    {
        int32_t view;
        bool menu;
    } views[] = {{1, true}, {2, false}, {3, false}, {4, true}, {5, false}, {10, false}, {15, false}, {23, false}};
    for (const auto& v : views)
    {
        p = click_tab(v.view);
        ASSERT_EQ(v.view, p->mode);
        EXPECT_EQ(v.menu, p->scouting_menu != nullptr) << v.view;
        ASSERT_NE(p->return_button, nullptr) << v.view;
        ASSERT_NE(p->shortlist_button, nullptr) << v.view;
    }
    p = click_tab(4);
    auto* menu = dynamic_cast<WM_MENU*>(p->scouting_menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(0, std::string(menu->get_text()).rfind("Ratings Scouted by: VSA", 0)) << menu->get_text();
    const std::vector<WM_BUTTON*> entries = menu_entries(menu);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(0, std::string(entries[0]->get_text()).rfind("VSA", 0));
    EXPECT_EQ(GAME_SCOUT_VSA, entries[0]->user_data_1);
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_GT(entries[i]->user_data_1, GAME_SCOUT_FIRST) << "only scouts with a report on him";
    // A coach id that has written nothing on him: the view falls back to VSA, while the
    // choice stays for the players he did write on.
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(entries[0], GAME_SCOUT_FIRST + 987654, 0));
    EXPECT_EQ(987654, shown_scout_id);
    p = rebuild();
    EXPECT_EQ(987654, shown_scout_id);
    menu = dynamic_cast<WM_MENU*>(p->scouting_menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(0, std::string(menu->get_text()).rfind("Ratings Scouted by: VSA", 0)) << menu->get_text();
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(entries[0], GAME_SCOUT_VSA, 0));
    EXPECT_EQ(-1, shown_scout_id);
    p = rebuild();
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    manager->show_area(3);
    p = page();
    EXPECT_EQ(0, p->player_id);
    EXPECT_EQ(GAME_TAB_WEBCAST, p->mode);
}

// The open game's folders and text files for one test, as an opened game has them.
struct OPEN_GAME_FILES
{
    OPEN_GAME_HOOKS* hooks = install_open_game_hooks(nullptr);
    bool own_cache = txt_file_cache == nullptr;
    OPEN_GAME_FILES()
    {
        install_database_open_game_hooks();
        if (own_cache)
            txt_file_cache = new TXT_FILE_CACHE(50);
    }
    ~OPEN_GAME_FILES()
    {
        install_open_game_hooks(hooks);
        if (own_cache)
        {
            delete txt_file_cache;
            txt_file_cache = nullptr;
        }
    }
};

void collect_words(WM_SCREEN_OBJECT* object, std::string* words, std::vector<WM_BUTTON*>* links)
{
    for (WM_SCREEN_OBJECT* child : object->get_children())
    {
        if (auto* button = dynamic_cast<WM_BUTTON*>(child))
        {
            links->push_back(button);
            *words += std::string(button->get_text()) + " ";
        }
        else if (auto* label = dynamic_cast<WM_SCRIPT*>(child))
            *words += std::string(label->text.value.text != nullptr ? label->text.value.text : "") + " ";
        collect_words(child, words, links);
    }
}

// The awards and history view: the awards list above, the history file below, where a
// program's player tag is a link and any other markup a user typed stays text.
TEST_F(FieldViewTest, TheAwardsViewShowsTheHistoryFileWithTheProgramsLinksOnly)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    PLAYER* player = p->game->current_batter;
    const PLAYER* other = p->game->current_pitcher;
    ASSERT_NE(other, nullptr);
    const std::string history = "20060315 Traded for <Sam:player#" + std::to_string(other->id) +
                                "> from Atlanta. <a href=\"javascript:x\">click</a> <b>X</b>:player#7\n";
    // The history files live in the open game's folders.
    OPEN_GAME_FILES files;
    ASSERT_TRUE(write_player_history(player->id, history.c_str()));
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->fielder_buttons[6], -1005, player->id));
    manager->show_area(3);
    p = click_tab(23);
    ASSERT_EQ(23, p->mode);
    ASSERT_NE(p->awards_grid, nullptr);
    EXPECT_EQ("Awards", row_text(p->awards_grid, 0));
    EXPECT_EQ(player->awards.count < 2 ? player->awards.count + 1 : p->awards_grid->row_count,
              p->awards_grid->row_count);
    ASSERT_NE(p->history_text, nullptr);
    std::string words;
    std::vector<WM_BUTTON*> links;
    collect_words(p->history_text, &words, &links);
    ASSERT_EQ(1u, links.size()) << words;
    EXPECT_STREQ("Sam", links[0]->get_text());
    EXPECT_EQ(other->id, links[0]->user_data_2);
    EXPECT_NE(std::string::npos, words.find("javascript")) << words;
    EXPECT_NE(std::string::npos, words.find("player#7")) << words;
    p = rebuild();
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    manager->show_area(3);
}
// A name clicked inside a view opens that player's screen on his profile; view 25 holds
// the player's report page in a browser panel.
TEST_F(FieldViewTest, ANameInAViewOpensThatPlayersProfileAndViewTwentyFiveHoldsHisReportPage)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    const int32_t first = p->game->current_batter->id;
    const int32_t second = p->game->current_pitcher->id;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->fielder_buttons[6], -1005, first));
    manager->show_area(3);
    p = click_tab(5);
    ASSERT_EQ(5, p->mode);
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(nullptr, -1005, 0)) << "no player, no change";
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(nullptr, -1005, second));
    manager->show_area(3);
    p = page();
    EXPECT_EQ(second, p->player_id);
    EXPECT_EQ(1, p->mode);
    OPEN_GAME_FILES files;
    p = click_tab(25);
    ASSERT_EQ(25, p->mode);
    bool browser = false;
    for (WM_SCREEN_OBJECT* child : p->panel_frame->get_content()->get_children())
        browser = browser || dynamic_cast<BROWSER_PANEL*>(child) != nullptr;
    EXPECT_TRUE(browser);
    // The page is written when it is missing, and only then: a view built again at every
    // pitch shows the page already there.
    const FOLDER* players = get_open_game_folder(OPEN_GAME_FOLDER_HTML_PLAYERS);
    ASSERT_NE(players, nullptr);
    const std::filesystem::path report =
        players->get_path(("player_" + std::to_string(second) + ".html").c_str());
    ASSERT_TRUE(std::filesystem::is_regular_file(report));
    const std::string kept = "<html><body>kept</body></html>";
    {
        std::ofstream out(report, std::ios::binary | std::ios::trunc);
        out << kept;
    }
    const auto read_report = [&]()
    {
        std::ifstream in(report, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    p = click_tab(25);
    EXPECT_EQ(read_report(), kept);
    std::filesystem::remove(report);
    p = click_tab(25);
    ASSERT_TRUE(std::filesystem::is_regular_file(report)) << "a missing page is written";
    EXPECT_NE(read_report(), kept);
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    manager->show_area(3);
    EXPECT_EQ(GAME_TAB_WEBCAST, page()->mode);
}
} // namespace

namespace
{
std::string label_text(const WM_SCRIPT* label)
{
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
}

// The player screen's frame: the bar over it names the open game (without the folder's
// extension) and the manager with his club, or without one when he runs none, and the
// player; the frame stands between the bar and the strip; the strip's "RETURN TO GAME"
// and a right click on the frame both bring back the tab the player was opened from,
// here the broadcast.
TEST_F(FieldViewTest, ThePlayerScreenHasItsBarItsStripAndTwoWaysBackToTheGame)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < 50 && (p->game->current_batter == nullptr || p->phase < 2); ++i)
    {
        manager->run_frame(false);
        manager->show_area(3);
        p = page();
    }
    p = click_tab(GAME_TAB_BROADCAST);
    ASSERT_EQ(GAME_TAB_BROADCAST, p->mode);
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    const std::string manager_name = human->get_short_name(true).c_str();
    const std::string club = database->get_team_name(human->team_id, true).c_str();
    const std::string folder = std::string(database->game_name.c_str());
    ASSERT_GT(folder.size(), 3u);
    const std::string game_text = folder.substr(0, folder.size() - 3);
    const int32_t team = human->team_id;
    const struct
    {
        int32_t team_id;
        std::string bar;
    } cases[] = {{team, game_text + " - " + manager_name + " (" + club + ")"}, {0, game_text + " - " + manager_name}};
    for (const auto& c : cases)
    {
        human->team_id = c.team_id;
        EXPECT_EQ(c.bar, get_game_player_title_text()) << c.team_id;
    }
    human->team_id = team;

    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(nullptr, -1005, batter->id));
    manager->show_area(3);
    p = page();
    ASSERT_EQ(batter->id, p->player_id);
    keep_picture("player_screen.png");
    const int32_t W = p->get_width(), H = p->get_height();
    const WM_MANAGER* area = manager->get_area_container(3);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(p->title_bar, nullptr);
    EXPECT_EQ(0, p->title_bar->x - area->x);
    EXPECT_EQ(0, p->title_bar->y - area->y);
    EXPECT_EQ(W, p->title_bar->width);
    EXPECT_EQ(32, p->title_bar->height);
    EXPECT_EQ(cases[0].bar, label_text(p->title_game_label));
    EXPECT_NE(0u, p->title_game_label->label_flags & WM_LABEL_RIGHT);
    EXPECT_EQ(W - 8, p->title_game_label->x - area->x + p->title_game_label->width - 1) << "right edge at W-8";
    EXPECT_EQ(std::string(batter->get_full_name(false).c_str()), label_text(p->title_name_label));
    EXPECT_EQ(22, p->title_name_label->x - area->x);
    ASSERT_NE(p->panel_frame, nullptr);
    EXPECT_EQ(36, p->panel_frame->y - area->y);
    EXPECT_EQ(H - 27, p->panel_frame->y - area->y + p->panel_frame->height - 1);
    EXPECT_EQ(W, p->panel_frame->width);
    ASSERT_NE(p->strip_return_button, nullptr);
    EXPECT_STREQ("RETURN TO GAME", p->strip_return_button->get_text());
    EXPECT_EQ(12, p->strip_return_button->x - area->x);
    EXPECT_EQ(H - 24, p->strip_return_button->y - area->y);
    EXPECT_EQ(GAME_RETURN, p->strip_return_button->user_data_1);
    // The frame's own button sends the same command.
    ASSERT_NE(p->return_button, nullptr);
    EXPECT_EQ(GAME_RETURN, p->return_button->user_data_1);

    // The strip's button: back on the broadcast with the game where it stood.
    GAME* g = p->game;
    const int32_t pitches = g->pitches.count;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->strip_return_button->callback(p->strip_return_button, GAME_RETURN, 0));
    manager->show_area(3);
    p = page();
    EXPECT_EQ(0, p->player_id);
    EXPECT_EQ(GAME_TAB_BROADCAST, p->mode);
    EXPECT_EQ(nullptr, p->title_bar) << "the game screen has no player bar";
    EXPECT_EQ(pitches, g->pitches.count);

    // Opened again on another view; the frame's right click returns too, not to a view.
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(nullptr, -1005, batter->id));
    manager->show_area(3);
    p = click_tab(5);
    ASSERT_EQ(5, p->mode);
    ASSERT_NE(p->panel_frame->right_callback, nullptr);
    ASSERT_EQ(WM_RESULT_SHOW_AREAS,
              p->panel_frame->right_callback(p->panel_frame, p->panel_frame->right_user_data_1,
                                             p->panel_frame->right_user_data_2));
    manager->show_area(3);
    p = page();
    EXPECT_EQ(0, p->player_id);
    EXPECT_EQ(GAME_TAB_BROADCAST, p->mode);
    EXPECT_EQ(g, p->game);
}
} // namespace

namespace
{
// Every text of a view in drawing order: labels and buttons under the frame's centre,
// the cells of its grids included (a statistics grid's rows in view filled first).
void collect_texts(WM_SCREEN_OBJECT* object, std::vector<std::string>* out)
{
    const auto one = [&](WM_SCREEN_OBJECT* o)
    {
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(o))
            out->push_back(button->get_text());
        else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(o))
            out->push_back(label->text.value.text != nullptr ? label->text.value.text : "");
        collect_texts(o, out);
    };
    if (auto* stats = dynamic_cast<PLAYER_STAT_GRID*>(object))
        stats->fill_visible_rows();
    if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (const WM_GRID_ROW* row = grid->get_row(r))
                for (int16_t c = 0; c < row->column_count; ++c)
                    if (WM_SCREEN_OBJECT* cell = row->get_cell_object(c))
                        one(cell);
    for (WM_SCREEN_OBJECT* child : object->get_children())
        one(child);
}

// The texts of a that b lacks, counted with repeats.
std::vector<std::string> missing_from(std::vector<std::string> a, std::vector<std::string> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// The views of the player screen over a game that the player page also shows are built
// by the page's own builders: one player built both ways, in frames of one size, gives
// the same texts but for the differences of the game screen's words, listed here per
// kind of player (in the game now played; out of it and fully rested).
TEST_F(FieldViewTest, EachViewWithAPlayerPageTwinShowsTheSameRowsButTheGameWords)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    // With the morale option on, the page's header offers its morale details; the
    // screen over a game does not.
    database->world->morale_system = 1;
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(0, batter->game.game_position) << "the batter stands in the game";
    // A club-mate who sits this game out, fully rested.
    PLAYER* bench = nullptr;
    if (TEAM* team = database->get_team(batter->team_id))
        for (int32_t i = 0; bench == nullptr && i < team->player_list.count; ++i)
            if (auto* mate = static_cast<PLAYER*>(team->player_list.items[i]);
                mate != nullptr && mate->game.game_position == 0 && mate->position != 1 &&
                mate->get_fatigue(false).percent >= 100)
                bench = mate;
    ASSERT_NE(bench, nullptr);
    PLAYER* pitcher = p->game->current_pitcher;
    ASSERT_NE(pitcher, nullptr);
    // Batters of the other clubs who faced him in a game of the season, so his
    // opponents' table has lines; the game's index is made again to hold them.
    int32_t played_id = 0;
    for (int32_t i = 0; i < database->world->scheduled_games.count && played_id == 0; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.items[i]);
            g != nullptr && g->game_type == GAME_TYPE_REGULAR_SEASON && g->game_id != p->game->scheduled_game->game_id)
            played_id = g->game_id;
    ASSERT_NE(0, played_id);
    int32_t faced = 0;
    for (int32_t i = 0; i < database->players.count && faced < 30; ++i)
        if (auto* other = static_cast<PLAYER*>(database->players.items[i]);
            other != nullptr && other->team_id > 0 && other->team_id != pitcher->team_id && other->position != 1)
        {
            for (uint8_t result : {PA_RESULT_SINGLE, PA_RESULT_STRIKEOUT, PA_RESULT_HOME_RUN})
            {
                auto* pa = new SHORT_BATTING_STATS();
                pa->game_id = played_id;
                pa->pitcher_id = pitcher->id;
                pa->team_id = static_cast<int16_t>(other->team_id);
                pa->result = result;
                pa->inning = static_cast<uint8_t>(1 + faced % 9);
                other->plate_appearance_records.add(pa);
            }
            ++faced;
        }
    delete p->opponent_index;
    p->opponent_index = nullptr;
    // The totals find the games of the records through the engine's answers, as start-up
    // installs them.
    install_game_recording_answers();
    struct LOOKUP_RESET
    {
        ~LOOKUP_RESET() { reset_game_recording_lookup(); }
    } lookup_reset;
    const std::vector<int32_t> views = {PLAYER_TAB_PROFILE, PLAYER_TAB_CONTRACT,        PLAYER_TAB_RATINGS,
                                        PLAYER_TAB_BATTING, PLAYER_TAB_PITCHING,        PLAYER_TAB_FIELDING_SEASON,
                                        PLAYER_TAB_FIELDING_CAREER};
    // The pitcher's splits read the game's index over the game, every player's records
    // on the page.
    const std::vector<int32_t> pitching_views = {PLAYER_TAB_PITCHING, PLAYER_TAB_PITCHING_VS_TEAM,
                                                 PLAYER_TAB_OPPONENTS_VS_TEAM};
    // The season the fielding view lists.
    const auto year_of = [&](const PLAYER& who)
    {
        return who.league_id > 0 ? database->get_league_season_year(who.league_id) : database->world->date.get_year();
    };
    // The career line of a season table names the club of his last line over a game, no
    // club on the page; this season's record is each one's only line.
    const auto last_club = [](const PTRARRAY& records) -> std::string
    {
        if (records.count != 1)
            return "<not one record>";
        const auto* r = static_cast<const BASIC_BATTING_STATS*>(records.items[0]);
        return get_stat_team_text(r->team_id, r->year, r->level_id, false);
    };
    const auto last_pitching_club = [](const PTRARRAY& records) -> std::string
    {
        if (records.count != 1)
            return "<not one record>";
        const auto* r = static_cast<const BASIC_PITCHING_STATS*>(records.items[0]);
        return get_stat_team_text(r->team_id, r->year, r->level_id, false);
    };
    const struct
    {
        PLAYER* player;
        std::vector<int32_t> views;
        std::vector<std::string> page_only;
        std::vector<std::string> game_only;
        int32_t season_view; // the season table whose career line names his club over a game
        std::string club;
    } kinds[] = {
        {batter, views, {"Rest Status", get_rest_text(batter->get_fatigue(false).percent).text}, {},
         PLAYER_TAB_BATTING, last_club(batter->yearly_batting_records)},
        // A bench player who has batted this season has the batter's career line too.
        {bench, views, {"100% - Rested"}, {"100% - Completely Rested"},
         bench->yearly_batting_records.count > 0 ? PLAYER_TAB_BATTING : 0, last_club(bench->yearly_batting_records)},
        {pitcher, pitching_views, {"Rest Status", get_rest_text(pitcher->get_fatigue(false).percent).text}, {},
         PLAYER_TAB_PITCHING, last_pitching_club(pitcher->yearly_pitching_records)},
    };
    for (const auto& kind : kinds)
    {
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page()->handle(nullptr, -1005, kind.player->id));
        manager->show_area(3);
        for (const int32_t view : kind.views)
        {
            p = click_tab(view);
            ASSERT_EQ(view, p->mode);
            ASSERT_EQ(kind.player->id, p->player_id);
            std::vector<std::string> game;
            collect_texts(p->panel_frame->get_content(), &game);
            // The page's own builder into a frame of the same size and selection.
            PANEL_FRAME_TAB tabs[40];
            const int32_t count = fill_game_player_views(tabs, *kind.player);
            const WM_SCREEN_OBJECT* shown = p->panel_frame;
            auto twin = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 36, static_cast<int16_t>(shown->width - 1),
                                                      static_cast<int16_t>(36 + shown->height - 1), nullptr, tabs,
                                                      count, view, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                                                      page_handle_callback, 0, 0);
            std::unique_ptr<PLAYER_PAGE> builder(PLAYER_PAGE::make_view_builder(kind.player->id));
            PLAYER_PAGE::shown_scout_id = shown_scout_id;
            builder->build_tab_in(twin.get());
            std::vector<std::string> own;
            collect_texts(twin->get_content(), &own);
            EXPECT_GT(own.size(), 40u) << view;
            if (view == PLAYER_TAB_OPPONENTS_VS_TEAM)
            {
                EXPECT_NE(std::find(game.begin(), game.end(), "Inning 1-3"), game.end()) << "his opponents have lines";
            }
            std::vector<std::string> page_only = kind.page_only, game_only = kind.game_only;
            page_only.push_back("Show Morale");
            if (view == kind.season_view)
            {
                page_only.push_back("");
                game_only.push_back(kind.club);
            }
            // A fielding line's club: the page names every set level, the majors too;
            // over a game it reads as in the batting tables.
            if (view == PLAYER_TAB_FIELDING_SEASON || view == PLAYER_TAB_FIELDING_CAREER)
                for (int32_t i = 0; i < kind.player->yearly_fielding_records.count; ++i)
                {
                    const auto* f = static_cast<const BASIC_FIELDING_STATS*>(kind.player->yearly_fielding_records.items[i]);
                    if (view == PLAYER_TAB_FIELDING_SEASON && f->year != year_of(*kind.player))
                        continue;
                    const std::string on_page = get_stat_team_text(f->team_id, f->year, f->level_id, true);
                    const std::string over_game =
                        f->team_id == 0 ? std::string() : get_stat_team_text(f->team_id, f->year, f->level_id, false);
                    if (on_page != over_game)
                    {
                        page_only.push_back(on_page);
                        game_only.push_back(over_game);
                    }
                }
            EXPECT_EQ(missing_from(page_only, {}), missing_from(own, game))
                << "view " << view << " of " << kind.player->id;
            EXPECT_EQ(missing_from(game_only, {}), missing_from(game, own))
                << "view " << view << " of " << kind.player->id;
        }
        p = page();
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
        manager->show_area(3);
    }
}
} // namespace

namespace
{
bool any_holds(const std::vector<std::string>& texts, const std::string& part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// A player and a club whose names look like markup are shown as those very characters
// on every view of the screen over a game, his report page included, and in the bar.
TEST_F(FieldViewTest, HostileNamesShowAsTextOnEveryView)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    TEAM* club = database->get_team(batter->team_id);
    ASSERT_NE(club, nullptr);
    const std::string name = "<b>X</b>:player#7";
    const std::string club_name = "A&B \"C\"";
    ASSERT_TRUE(batter->set_last_name(name.c_str(), database));
    club->name = club_name.c_str();
    OPEN_GAME_FILES files;
    // The shipped templates, so his report page is the one users get.
    std::filesystem::create_directories(paths.custom + "/templates");
    for (const auto& entry : std::filesystem::directory_iterator(kwel_test::source_folder() + "/data/templates"))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), paths.custom + "/templates/" + entry.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(nullptr, -1005, batter->id));
    manager->show_area(3);
    p = page();
    ASSERT_NE(p->title_name_label, nullptr);
    EXPECT_NE(std::string::npos, label_text(p->title_name_label).find(name));
    PANEL_FRAME_TAB tabs[40];
    const int32_t count = fill_game_player_views(tabs, *batter);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count; ++i)
        if (std::find(ids.begin(), ids.end(), tabs[i].id) == ids.end())
            ids.push_back(tabs[i].id);
    for (const int32_t view : ids)
    {
        p = click_tab(view);
        ASSERT_EQ(view, p->mode);
        std::vector<std::string> texts;
        collect_texts(p->panel_frame->get_content(), &texts);
        // The awards and history view has no header; the bar names him there.
        if (view != PLAYER_TAB_HISTORY)
        {
            EXPECT_TRUE(any_holds(texts, name)) << "view " << view;
            EXPECT_TRUE(any_holds(texts, club_name)) << "view " << view;
        }
        EXPECT_FALSE(any_holds(texts, "&amp;")) << "view " << view << ": an escape shown as text";
    }
    p = page();
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    manager->show_area(3);
}
} // namespace

namespace
{
// The five year captions follow his league's season at each build: a new season turns
// them, a player without a league reads the world's year.
TEST_F(FieldViewTest, TheYearCaptionsFollowTheSeasonAtEachBuild)
{
    PLAYER* player = nullptr;
    for (int32_t i = 0; player == nullptr && i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p != nullptr && p->league_id > 0)
            player = p;
    ASSERT_NE(player, nullptr);
    LEAGUE* own = database->get_league(player->league_id);
    ASSERT_NE(own, nullptr);
    const auto year_captions = [&]()
    {
        PANEL_FRAME_TAB views[40];
        const int32_t count = fill_game_player_views(views, *player);
        std::vector<std::string> out;
        for (int32_t i = 0; i < count; ++i)
            if (views[i].caption[0] >= '0' && views[i].caption[0] <= '9')
                out.push_back(views[i].caption);
        return out;
    };
    const auto expected = [](int32_t year)
    {
        const std::string y = std::to_string(year);
        return std::vector<std::string>{y + " Batting Splits", y + " Game Log", y + " Pitching Splits",
                                        y + " Opponents Batting Splits", y + " Game Log", y + " Fielding Stats"};
    };
    const int16_t season = own->season_year;
    EXPECT_EQ(expected(season), year_captions());
    own->season_year = static_cast<int16_t>(season + 1);
    EXPECT_EQ(expected(season + 1), year_captions());
    own->season_year = season;
    const int32_t league = player->league_id;
    player->league_id = 0;
    EXPECT_EQ(expected(database->world->date.get_year()), year_captions());
    player->league_id = league;
}
} // namespace

namespace
{
// Over a game the header shows the player's health on every view, whatever the player
// page was left showing, and the page's own choice of morale details stays as it was.
TEST_F(FieldViewTest, OverAGameTheHeaderShowsTheHealthStatusWithoutTheMoraleDetails)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    database->world->morale_system = 1;
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    struct DETAILS_RESET
    {
        ~DETAILS_RESET() { PLAYER_PAGE::show_morale_details = false; }
    } details_reset;
    // The player page of this game was left on the morale details (its choices belong to
    // the game they were made in: a page of this game is made first).
    std::unique_ptr<PLAYER_PAGE>(PLAYER_PAGE::make_view_builder(batter->id)).reset();
    PLAYER_PAGE::show_morale_details = true;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(nullptr, -1005, batter->id));
    manager->show_area(3);
    const auto holds = [](const std::vector<std::string>& texts, const char* text)
    { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    for (const int32_t view : {PLAYER_TAB_PROFILE, PLAYER_TAB_RATINGS, PLAYER_TAB_BATTING, PLAYER_TAB_CONTRACT})
    {
        SCOPED_TRACE(view);
        p = click_tab(view);
        std::vector<std::string> texts;
        collect_texts(p->panel_frame->get_content(), &texts);
        EXPECT_TRUE(holds(texts, "Health Status"));
        EXPECT_TRUE(holds(texts, "Morale")) << "the morale row of the personal details stays";
        for (const char* gone : {"Show Morale", "Morale Details", "Show Status", "Expected Role"})
            EXPECT_FALSE(holds(texts, gone)) << gone;
    }
    EXPECT_TRUE(PLAYER_PAGE::show_morale_details) << "the page's choice is its own";
    // The page itself still shows the details it was left on.
    PANEL_FRAME_TAB tabs[40];
    const int32_t count = fill_game_player_views(tabs, *batter);
    const WM_SCREEN_OBJECT* shown = p->panel_frame;
    auto twin = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 36, static_cast<int16_t>(shown->width - 1),
                                              static_cast<int16_t>(36 + shown->height - 1), nullptr, tabs, count,
                                              PLAYER_TAB_PROFILE, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                                              page_handle_callback, 0, 0);
    std::unique_ptr<PLAYER_PAGE> builder(PLAYER_PAGE::make_view_builder(batter->id));
    builder->build_tab_in(twin.get());
    std::vector<std::string> own;
    collect_texts(twin->get_content(), &own);
    EXPECT_TRUE(holds(own, "Morale Details"));
    EXPECT_TRUE(holds(own, "Show Status"));
    EXPECT_FALSE(holds(own, "Health Status"));
    p = page();
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    manager->show_area(3);
}
} // namespace

namespace
{
// The views whose edge rows the player page's tests show, over a game: the rows come
// from the page's builders with the screen's words, so each view of a club-mate out of
// the game shows its rows there and the same texts as the page but for the rest words.
TEST_F(FieldViewTest, OverAGameTheViewsShowThePagesEdgeRows)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    PLAYER* bench = nullptr;
    PLAYER* reliever = nullptr;
    if (TEAM* team = database->get_team(batter->team_id))
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* mate = static_cast<PLAYER*>(team->player_list.items[i]);
                mate != nullptr && mate->game.game_position == 0)
            {
                if (mate->position != 1 && bench == nullptr)
                    bench = mate;
                if (mate->position == 1 && reliever == nullptr && mate != p->game->current_pitcher)
                    reliever = mate;
            }
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(reliever, nullptr);
    // Streaks of one and two games; a pitcher's of one opportunity and one decision.
    const auto add_streak = [](PLAYER* who, uint8_t kind, uint8_t length)
    {
        auto* streak = new PLAYER_STREAK();
        streak->league_id = who->league_id;
        streak->kind = kind;
        streak->length = length;
        who->streaks.add(streak);
    };
    add_streak(bench, STREAK_HITTING, 1);
    add_streak(bench, STREAK_HOME_RUN, 2);
    add_streak(reliever, STREAK_SAVES, 1);
    add_streak(reliever, STREAK_WINNING, 1);
    // The reliever's pitches: the knuckleball right after the fastball, then the others.
    // (a scout's report shows his own ratings: both are set)
    for (PITCHING_MISC_RATINGS* misc : {&reliever->shown_pitching_misc, &reliever->pitching_ratings_misc})
    {
        misc->curveball = 50;
        misc->knuckleball = 60;
        misc->fastball = 70;
    }
    // A one-year contract.
    bench->contract.years = 1;
    bench->contract.current_year = 0;
    bench->free_agent = 0;

    // Complete scouting, with the association's report on both (the ratings shown then
    // are the report's: the scouting views come last).
    const auto scout_completely = [&]()
    {
        database->world->complete_scouting_system = 1;
        for (PLAYER* who : {bench, reliever})
            if (database->find_scouting_report(who->id, SCOUTING_REPORT_VSA_SCOUT_ID) == nullptr)
            {
                auto* set = new SCOUTING_SET();
                set->owner_id = SCOUTING_REPORT_VSA_SCOUT_ID;
                auto* report = new SCOUTING_REPORT();
                report->player_id = who->id;
                report->scout_id = SCOUTING_REPORT_VSA_SCOUT_ID;
                report->league_id = who->league_id;
                report->date.set_date(1, 3, 2010);
                report->ability_grade = 45;
                report->potential_grade = 60;
                set->reports.add(report);
                database->scouting_sets.add(set);
            }
        return database->find_scouting_report(bench->id, SCOUTING_REPORT_VSA_SCOUT_ID) != nullptr;
    };
    const auto position_of = [](const std::vector<std::string>& texts, const std::string& text)
    { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
    const auto count_of = [](const std::vector<std::string>& texts, const std::string& text)
    { return std::count(texts.begin(), texts.end(), text); };
    const struct
    {
        PLAYER* player;
        int32_t view;
        std::vector<std::string> shown; // in this order
    } cases[] = {
        {bench, PLAYER_TAB_HITTING_STREAKS, {"1 Game", "2 Games"}},
        {reliever, PLAYER_TAB_PITCHING_STREAKS, {"Saves Streak", "1 Opportunity", "Winning Streak", "1 Decision"}},
        {reliever, PLAYER_TAB_RATINGS, {"Fastball", "Pitch #1", "Knuckleball", "Pitch #2", "Curveball"}},
        {bench, PLAYER_TAB_CONTRACT, {"Total Years when signed", "1 Year"}},
        {bench, PLAYER_TAB_SCOUTING_REPORTS, {"Batting Reports", "VSA (03-01-2010)"}},
        // (the association's report dated 1 March shows month first)
        {reliever, PLAYER_TAB_SCOUTING_REPORTS, {"Pitching Reports", "VSA (03-01-2010)"}},
        {bench, PLAYER_TAB_BATTING_VS_TEAM, {"Double Splits"}},
    };
    const HEALTH_STATUS_WORDS game_words = get_game_player_view_options().health;
    bool scouted = false;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.view);
        if (c.view == PLAYER_TAB_SCOUTING_REPORTS && !scouted)
        {
            ASSERT_TRUE(scout_completely());
            scouted = true;
        }
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page()->handle(nullptr, -1005, c.player->id));
        manager->show_area(3);
        p = click_tab(c.view);
        ASSERT_EQ(c.view, p->mode);
        std::vector<std::string> game;
        collect_texts(p->panel_frame->get_content(), &game);
        std::ptrdiff_t last = -1;
        for (const std::string& text : c.shown)
        {
            const std::ptrdiff_t at = position_of(game, text);
            EXPECT_LT(at, static_cast<std::ptrdiff_t>(game.size())) << text << " is shown";
            EXPECT_GT(at, last) << text << " follows the one before";
            last = at;
        }
        if (c.view == PLAYER_TAB_SCOUTING_REPORTS)
        {
            // Under complete scouting the association's row grades nothing.
            const std::ptrdiff_t vsa = position_of(game, "VSA (03-01-2010)");
            ASSERT_LT(vsa + 9, static_cast<std::ptrdiff_t>(game.size()));
            EXPECT_EQ(game[static_cast<size_t>(vsa + 8)], "-");
            EXPECT_EQ(game[static_cast<size_t>(vsa + 9)], "-");
        }
        if (c.view == PLAYER_TAB_BATTING_VS_TEAM)
        {
            // The double-split menu offers every double split of the page's menu.
            const WM_MENU* menu = nullptr;
            for (WM_SCREEN_OBJECT* o : p->panel_frame->get_content()->get_children())
                if (auto* m = dynamic_cast<WM_MENU*>(o); m != nullptr && std::string(m->get_text()) == "Double Splits")
                    menu = m;
            ASSERT_NE(menu, nullptr);
            ASSERT_NE(menu->popup_menu, nullptr);
            std::vector<std::string> offered;
            for (int32_t row = 0; row < menu->popup_menu->line_count; ++row)
                if (WM_BUTTON* item = menu->popup_menu->get_item(row))
                    offered.push_back(item->get_text());
            std::vector<std::string> expected;
            for (const SPLIT_MENU_ITEM& item : get_double_split_items(SPLIT_TABLE_BATTING))
                expected.push_back(item.text);
            EXPECT_EQ(expected.size(), 60u);
            EXPECT_EQ(offered, expected);
        }
        // The page's own builder gives the same texts but for the rest words.
        PANEL_FRAME_TAB tabs[40];
        const int32_t count = fill_game_player_views(tabs, *c.player);
        const WM_SCREEN_OBJECT* shown = p->panel_frame;
        auto twin = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 36, static_cast<int16_t>(shown->width - 1),
                                                  static_cast<int16_t>(36 + shown->height - 1), nullptr, tabs, count,
                                                  c.view, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr, page_handle_callback,
                                                  0, 0);
        std::unique_ptr<PLAYER_PAGE> builder(PLAYER_PAGE::make_view_builder(c.player->id));
        builder->build_tab_in(twin.get());
        std::vector<std::string> own;
        collect_texts(twin->get_content(), &own);
        const double readiness = c.player->get_fatigue(false).percent;
        std::vector<std::string> page_only, game_only;
        if (get_rest_text(readiness).text != get_rest_text(readiness, game_words).text)
        {
            page_only.push_back(get_rest_text(readiness).text);
            game_only.push_back(get_rest_text(readiness, game_words).text);
        }
        if (database->world->morale_system != 0)
            page_only.push_back("Show Morale");
        std::sort(page_only.begin(), page_only.end());
        EXPECT_EQ(missing_from(own, game), page_only);
        EXPECT_EQ(missing_from(game, own), game_only);
        for (const std::string& text : c.shown)
            EXPECT_EQ(count_of(own, text), count_of(game, text)) << text;
        p = page();
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
        manager->show_area(3);
    }
}
} // namespace

namespace
{
// The texts of a grid's cells that its labels would draw cut ("R..." for "RBI"): each is
// wider than its label leaves for it. As "row:column text".
std::vector<std::string> cut_cells(WM_GRID* grid)
{
    std::vector<std::string> cut;
    IMAGE* screen = get_target_image();
    for (int32_t r = 0; grid != nullptr && screen != nullptr && r < grid->row_count; ++r)
    {
        const WM_GRID_ROW* row = grid->get_row(r);
        for (int16_t c = 0; row != nullptr && c < row->column_count; ++c)
        {
            const WM_SCREEN_OBJECT* cell = row->get_cell_object(c);
            const char* text = nullptr;
            int32_t font = -1, x_size = 0, y_size = 0, room = 0;
            if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell); label != nullptr)
            {
                text = label->text.value.text;
                font = label->font_id == 255 ? -1 : label->font_id;
                x_size = label->font_x_sz;
                y_size = label->font_y_sz;
                room = label->width - label->border_left_gap - label->border_right_gap;
            }
            else if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell); button != nullptr)
            {
                text = button->get_text();
                font = button->font_id;
                x_size = button->font_x_sz;
                y_size = button->font_y_sz;
                room = button->width - button->border_left_gap - button->border_right_gap;
            }
            if (text == nullptr || *text == '\0')
                continue;
            const int32_t wide = screen->get_text_width(static_cast<int8_t>(font), static_cast<int16_t>(x_size),
                                                        static_cast<int16_t>(y_size), text);
            if (wide > room)
                cut.push_back(std::to_string(r) + ":" + std::to_string(c) + " " + text);
        }
    }
    return cut;
}

// The webcast's two statistics panels with the widest figures a line can hold (a batter
// 1 for 1 with a home run today slugs 4.000, a pitcher's ERA past 10): every caption,
// heading and figure whole.
void expect_statistics_panels_whole(GAME_PAGE* p)
{
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GAME_TAB_WEBCAST, p->mode);
    EXPECT_EQ(std::vector<std::string>{}, cut_cells(p->batter_stats_grid));
    EXPECT_EQ(std::vector<std::string>{}, cut_cells(p->pitcher_stats_grid));
    EXPECT_EQ("Stats|AB|H|HR|RBI|BB|K|AVG|OBP|SLG", row_text(p->batter_stats_grid, 0));
}

class FieldViewWideTest : public FieldViewTest
{
  protected:
    FieldViewWideTest()
    {
        screen_width = 1280;
        screen_height = 984;
    }
};

void give_wide_lines(GAME_PAGE* p)
{
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(batter->game_batting_line, nullptr);
    BASIC_BATTING_STATS& today = *batter->game_batting_line;
    today.ab = 1;
    today.h = 1;
    today.hr = 1;
    today.rbi = 4;
    PLAYER* pitcher = p->game->current_pitcher;
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(pitcher->game_pitching_line, nullptr);
    BASIC_PITCHING_STATS& pitched = *pitcher->game_pitching_line;
    pitched.ha = 12;
    pitched.er = 11;
}
} // namespace

TEST_F(FieldViewTest, TheWebcastsStatisticsPanelsShowEveryTextWholeAt1024)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(give_wide_lines(p));
    p = click_tab(GAME_TAB_WEBCAST);
    keep_picture("webcast_wide_lines.png");
    expect_statistics_panels_whole(p);
}

TEST_F(FieldViewWideTest, TheWebcastsStatisticsPanelsShowEveryTextWholeAt1280)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    ASSERT_NO_FATAL_FAILURE(give_wide_lines(p));
    p = click_tab(GAME_TAB_WEBCAST);
    keep_picture("webcast_wide_lines_1280.png");
    expect_statistics_panels_whole(p);
}

// Each card's name stands on its club-coloured band, with a photo or without: the band
// template is opaque under the middle of the name button (a name below the band was
// drawn in the club's text colour on the dark card, black on black for a white band).
TEST_F(FieldViewTest, EveryCardsNameStandsOnItsBand)
{
    // The generated clubs have no ballpark: they share one with the shipped grass picture.
    auto* park = new PARK();
    park->set_default_geometry(false);
    park->name = "Test Park";
    park->picture = park->picture_night = "default_grass.jpg";
    const int32_t park_id = database->add_park(park);
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t))
            team->park_id = park_id;
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < 50 && p->game->current_batter == nullptr; ++i)
    {
        manager->run_frame(false);
        manager->show_area(3);
        p = page();
    }
    p = click_tab(GAME_TAB_BROADCAST);
    int32_t cards = 0;
    for (int32_t index = 0; index < 15; ++index)
    {
        const WM_SCRIPT* card = p->player_cards[index];
        if (card == nullptr)
            continue;
        const WM_BUTTON* name = nullptr;
        for (const WM_SCREEN_OBJECT* child : card->children)
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(child); b != nullptr && name == nullptr)
                name = b;
        ASSERT_NE(name, nullptr) << "card " << index;
        ++cards;
        const bool attacking = index < 5;
        const int16_t x = static_cast<int16_t>(name->x - card->x + name->width / 2);
        const int16_t y = static_cast<int16_t>(name->y - card->y + name->height / 2);
        for (const char* tail : {"", "_NO_PICTURE"})
        {
            const std::string band = std::string(attacking ? "PLAYER_ATTACKING_TEXT" : "PLAYER_DEFENDING_TEXT") + tail;
            const IMAGE* strip = get_gui_skin().get_image(band.c_str());
            ASSERT_NE(strip, nullptr) << band;
            EXPECT_EQ(0xFFu, strip->get_pixel(x, y) >> 24) << band << ": card " << index << ", the name's middle at " << x
                                                             << "," << y << " is off the band";
        }
    }
    EXPECT_GE(cards, 10) << "the batter and the nine fielders";
}

// The count header's line score names both clubs by their abbreviations, whole, in its
// big digits' cells; a three-letter abbreviation once left the cells empty (too narrow
// even for "...").
TEST_F(FieldViewTest, TheCountHeaderNamesBothClubsWhole)
{
    IMAGE* screen = get_target_image();
    ASSERT_NE(screen, nullptr);
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    for (const char* abbreviation : {"CHA", "WWW", "SDP"})
    {
        SCOPED_TRACE(abbreviation);
        for (TEAM* team : p->game->teams)
            team->abbr = abbreviation;
        p = click_tab(GAME_TAB_BROADCAST);
        for (int32_t side = 0; side < 2; ++side)
        {
            const WM_SCRIPT* name = p->team_labels[side];
            ASSERT_NE(name, nullptr);
            ASSERT_STREQ(abbreviation, name->text.value.text);
            const int32_t wide = screen->get_text_width(name->font_id == 255 ? -1 : static_cast<int8_t>(name->font_id),
                                                        name->font_x_sz, name->font_y_sz, name->text.value.text);
            EXPECT_LE(wide, name->width - name->border_left_gap - name->border_right_gap) << "side " << side;
            EXPECT_GE(name->font_y_sz, 14) << "side " << side;
        }
    }
}

// A club in the network tab's narrow boxes: its whole name when it fits before the line
// score, else its nickname, else its abbreviation; the same whether it bats or fields.
TEST_F(FieldViewTest, TheNetworkTabNamesAClubByWhatFitsOfItsName)
{
    struct CASE
    {
        const char* name;
        const char* nickname;
        const char* shown;
    };
    const CASE cases[] = {
        {"Ohio", "Reds", "Ohio Reds"},
        {"Chicago (A)", "White Sox", "White Sox"},
        {"Los Angeles (A)", "Angels of Anaheim and Orange County", "LAA"},
        {"Los Angeles (A) of the Pacific Coast", "", "LAA"},
    };
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (TEAM* team : p->game->teams)
        {
            team->name = c.name;
            team->nickname = c.nickname;
            team->abbr = "LAA";
        }
        p = click_tab(GAME_TAB_NETWORK);
        ASSERT_NE(p->other_games_grid, nullptr);
        const std::vector<std::string> texts = box_texts(p->other_games_grid, 3, 0);
        EXPECT_EQ(2, std::count(texts.begin(), texts.end(), std::string(c.shown)))
            << "away and home alike: " << ::testing::PrintToString(texts);
    }
}

// The team statistics tab's ranks name the club's sub-league: by its name when the line
// holds it, by its abbreviation when it does not ("tied 1st in AC"); no rank is cut.
TEST_F(FieldViewTest, TheComparisonsRanksNameTheSubLeagueByWhatFits)
{
    struct CASE
    {
        const char* name;
        const char* shown;
    };
    const CASE cases[] = {{"East", " in East"}, {"American Conference of the Great Lakes", " in AC"}};
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        GAME_PAGE* p = page();
        LEAGUE* league = db->get_league(p->game->teams[0]->league_id);
        ASSERT_NE(league, nullptr);
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
        {
            auto* sub = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[i]);
            sub->name = c.name;
            sub->abbr = "AC";
        }
        p = click_tab(GAME_TAB_TEAM_STATS);
        for (int32_t side = 0; side < 2; ++side)
        {
            WM_GRID* grid = p->comparison_grids[side];
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(std::vector<std::string>{}, cut_cells(grid)) << "side " << side;
            bool named = false;
            for (int32_t r = 0; r < grid->row_count; ++r)
            {
                const std::string row = row_text(grid, r);
                named = named || (row.size() > std::strlen(c.shown) &&
                                  row.compare(row.size() - std::strlen(c.shown), std::string::npos, c.shown) == 0);
            }
            EXPECT_TRUE(named) << "side " << side;
        }
    }
    page()->handle(page()->cancel_button, GAME_CANCEL, 0);
}

// A long club name gives way to its nickname in the webcast's defence title and in the
// options column's controls heading, so that "Defense" and "Controls" stay whole.
TEST_F(FieldViewTest, ALongClubNameGivesWayToItsNicknameInTheTitles)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    for (TEAM* team : p->game->teams)
    {
        team->name = "Los Angeles (A)";
        team->nickname = "Angels of Anaheim";
        team->abbr = "ANA";
    }
    p = click_tab(GAME_TAB_WEBCAST);
    ASSERT_NE(p->defense_panel, nullptr);
    std::vector<std::string> titles;
    collect_texts(p->defense_panel, titles);
    EXPECT_NE(titles.end(), std::find(titles.begin(), titles.end(), std::string("Angels of Anaheim Defense")))
        << ::testing::PrintToString(titles);
    p = click_tab(GAME_TAB_OPTIONS);
    ASSERT_NE(p->options_grid, nullptr);
    std::vector<std::string> rows;
    for (int32_t r = 0; r < p->options_grid->row_count; ++r)
        rows.push_back(row_text(p->options_grid, r));
    EXPECT_EQ(2, std::count(rows.begin(), rows.end(), std::string("Angels of Anaheim Controls")))
        << ::testing::PrintToString(rows);
    EXPECT_EQ(std::vector<std::string>{}, cut_cells(p->options_grid));
}

// The quick box scores at 1024 pixels: the batter due up is bold, and a long name
// gives up its initial, then its position, rather than be cut.
TEST_F(FieldViewTest, TheQuickBoxesBoldBatterDueUpIsWhole)
{
    GAME_PAGE* p = started_on_webcast();
    ASSERT_NE(p, nullptr);
    PLAYER* batter = p->game->current_batter;
    ASSERT_NE(batter, nullptr);
    ASSERT_TRUE(batter->set_last_name("Watanabe", database));
    p = click_tab(GAME_TAB_WEBCAST);
    const WM_GRID* box = p->quick_box_grids[p->game->batting_side];
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::vector<std::string>{}, cut_cells(const_cast<WM_GRID*>(box)));
    const std::string shown = row_text(const_cast<WM_GRID*>(box), p->game->lineup_spot[p->game->batting_side] + 1);
    EXPECT_NE(std::string::npos, shown.find("Watanabe")) << shown;
}

namespace
{
double luminance(COLOUR c)
{
    const auto channel = [](uint32_t v)
    {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

double contrast(COLOUR a, COLOUR b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the rectangle show on the headless screen: what a text there
// is drawn on.
COLOUR ground_under(const WM_SCREEN_OBJECT* o)
{
    std::map<unsigned long, int> seen;
    for (unsigned long pixel : program_driver::headless_rect(program_driver::rect_of(o)))
        ++seen[pixel];
    unsigned long best = 0;
    int most = -1;
    for (const auto& [pixel, n] : seen)
        if (n > most)
        {
            best = pixel;
            most = n;
        }
    return static_cast<COLOUR>(0xFF000000u | best);
}
} // namespace

// The report tabs' "Back" and "Forward" stand on the frame's dark title bar: their letters
// read on it (they were black on the dark blue bar).
TEST_F(FieldViewTest, TheReportTabsBackAndForwardReadOnTheTitleBar)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    // The game log's tab shows its page in the same panel, with the same two buttons.
    for (int32_t tab : {GAME_TAB_BOX_SCORES})
    {
        SCOPED_TRACE(tab);
        p = click_tab(tab);
        ASSERT_NE(p, nullptr);
        manager->draw_dirty_rectangles();
        int32_t found = 0;
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(p->panel_frame, all);
        for (const WM_SCREEN_OBJECT* o : all)
        {
            const auto* b = dynamic_cast<const WM_BUTTON*>(o);
            const std::string text = b != nullptr && b->get_text() != nullptr ? b->get_text() : "";
            if (text != "Back" && text != "Forward")
                continue;
            ++found;
            EXPECT_GE(contrast(b->text_colour, ground_under(b)), 4.5) << text;
        }
        EXPECT_EQ(2, found) ;
    }
}

// The pitcher's status counts his pitches as they are thrown, in words that fit the count.
TEST_F(FieldViewTest, ThePitchersStatusFollowsHisPitchesInTheRightNumber)
{
    EXPECT_EQ("OK (0 Pitches thrown)", get_pitcher_status_text(0, 100));
    EXPECT_EQ("OK (1 Pitch thrown)", get_pitcher_status_text(1, 100));
    EXPECT_EQ("OK (2 Pitches thrown)", get_pitcher_status_text(2, 100));
    EXPECT_EQ("Exhausted (1 Pitch thrown)", get_pitcher_status_text(1, 0));
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    p = click_tab(GAME_TAB_BROADCAST);
    // Pitch by pitch through the first plate appearances: the card reads the pitcher's count
    // whenever the count header shows a new pitch.
    int32_t checked = 0;
    for (int32_t i = 0; i < 400 && checked < 8 && p->game->game_over == 0; ++i)
    {
        manager->run_frame(false);
        manager->show_area(3);
        p = page();
        if (p->mode != GAME_TAB_BROADCAST || p->pitcher_status_label == nullptr || p->game->current_pitcher == nullptr ||
            p->phase != 6)
            continue;
        const int32_t thrown = p->game->current_pitcher->game.game_pitches_thrown;
        ASSERT_NE(p->pitcher_status_label->text.value.text, nullptr);
        EXPECT_EQ(get_pitcher_status_text(thrown, p->game->current_pitcher->game.game_pitch_limit),
                  p->pitcher_status_label->text.value.text);
        if (thrown > 0)
            ++checked;
    }
    EXPECT_GE(checked, 1);
}

namespace
{
// The 9th batter's row ends clear of the pitcher's panel below it: the letters of a name
// with descenders keep two pixel rows of the lineup's ground between them and the panel's
// edge.
void expect_ninth_row_clear_of_the_pitching_line(GAME_PAGE* p)
{
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->lineup_buttons[8], nullptr);
    ASSERT_NE(p->matchup_panel, nullptr);
    const WM_BUTTON* ninth = p->lineup_buttons[8];
    ASSERT_NE(std::string(ninth->get_text()).find("Gypsy"), std::string::npos) << ninth->get_text();
    const int edge = p->matchup_panel->y;
    IMAGE* screen = get_screen_image(0);
    ASSERT_NE(screen, nullptr);
    const unsigned long ground = screen->get_pixel(static_cast<int16_t>(ninth->x - 1), static_cast<int16_t>(ninth->y)) &
                                 0xFFFFFFu;
    int lowest = -1;
    for (int y = ninth->y; y < edge; ++y)
        for (int x = ninth->x; x < ninth->x + ninth->width; ++x)
            if ((screen->get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) & 0xFFFFFFu) != ground)
                lowest = y;
    ASSERT_GE(lowest, 0) << "the 9th row shows no name";
    EXPECT_LE(lowest, edge - 3) << "the 9th row's letters reach row " << lowest << ", the pitcher's panel starts at "
                                << edge;
}

} // namespace

// The batting side's 9th batter named with letters that hang below the line.
void give_the_ninth_batter_a_low_name(GAME_PAGE* p, DATABASE* database)
{
    ASSERT_NE(p, nullptr);
    const TEAM* batting = p->game->teams[p->game->batting_side];
    PLAYER* ninth = database->get_player(batting->game_lineup[8].player_id);
    ASSERT_NE(ninth, nullptr);
    ASSERT_TRUE(ninth->set_last_name("Gypsy", database));
}

TEST_F(FieldViewTest, TheNinthBattersRowEndsClearOfThePitchingLine)
{
    GAME_PAGE* p = start();
    ASSERT_NO_FATAL_FAILURE(give_the_ninth_batter_a_low_name(p, database));
    p = click_tab(GAME_TAB_BROADCAST);
    manager->draw_dirty_rectangles();
    keep_picture("broadcast_lineup_1024.png");
    expect_ninth_row_clear_of_the_pitching_line(p);
}

TEST_F(FieldViewWideTest, TheNinthBattersRowEndsClearOfThePitchingLine)
{
    GAME_PAGE* p = start();
    ASSERT_NO_FATAL_FAILURE(give_the_ninth_batter_a_low_name(p, database));
    p = click_tab(GAME_TAB_BROADCAST);
    manager->draw_dirty_rectangles();
    keep_picture("broadcast_lineup_1280.png");
    expect_ninth_row_clear_of_the_pitching_line(p);
}
