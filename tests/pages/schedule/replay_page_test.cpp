// The replay viewer headless on the schedule fixture's world and the settable clock:
// which clubs it knows, the navigation through a replay of three innings, the playback's
// states (lines at their delay, the wait after a play, the next play), a replay without
// plays, saving under a name, and the ways in: the schedule page's link and the main
// menu read only whole replay files through the validating reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/replay_page.h"
#include "pages/schedule/schedule_page_commands.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/skin/gui_skin.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_screen.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
using namespace schedule_pages_fixture;

// Runs the viewer in area 3 with a clock that moves only when a test advances it. make_replay
// builds the input, open_replay_viewer puts it on screen, frame() steps the page, and viewer()
// fetches whatever page is current afterwards.
class ReplayPageTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        reset_platform_poll_state();
        // A fixed start makes the playback delays exact, so a test can check the state on the
        // millisecond before and after a limit.
        set_milliseconds_clock(5000);
        // Park 1 and the home club's own park.
        while (database->parks.count < 2)
        {
            auto* park = new PARK();
            park->set_default_geometry(false);
            database->add_park(park);
        }
        // The home club needs a park other than park 1. Otherwise the fallback to park 1 could not
        // be told from the replay's own park, which make_replay takes from this club.
        database->get_team(2)->park_id = 2;
    }
    void TearDown() override
    {
        // Dialogs are closed while the manager still exists; the base TearDown destroys it. The
        // page, clock, poll and key state is global, so a key or time set by one test would
        // otherwise reach the next.
        manager->close_all_dialogs(true);
        reset_game_page_state();
        reset_platform_clock();
        reset_platform_poll_state();
        set_typed_char_buffer(get_typed_char_capacity());
        get_last_key();
        SchedulePagesTest::TearDown();
    }
    // A replay of clubs 1 and 2: for each (half, inning) listed, one play with two lines.
    GAME_REPLAY* make_replay(const std::vector<std::pair<int, int>>& plays)
    {
        // Half 0 is the top of an inning and 1 the bottom, so {{0, 1}, {1, 1}} gives two entries,
        // top 1 and bottom 1. Club 1 is the away side and club 2 the home side. The caller either
        // hands the result to open_replay_viewer or deletes it.
        auto* replay = new GAME_REPLAY();
        TEAM* away = database->get_team(1);
        TEAM* home = database->get_team(2);
        replay->away_team_id = away->team_id;
        replay->home_team_id = home->team_id;
        // The names are taken from the clubs as they stand now, because the viewer recognises a
        // club by id and recorded name together. A test that wants an unknown club changes one of
        // them afterwards.
        replay->away_name = away->get_name(true);
        replay->home_name = home->get_name(true);
        replay->away_abbr.assign("AWY");
        replay->home_abbr.assign("HOM");
        replay->park_id = home->park_id;
        replay->game_id = 7;
        replay->title.assign("A replay");
        replay->crowd_base_level = 30;
        for (const auto& [half, inning] : plays)
        {
            auto* e = new GAME_REPLAY_ENTRY();
            e->half = static_cast<uint8_t>(half);
            e->inning = static_cast<uint8_t>(inning);
            for (const char* text : {"Line one of the play.", "Line two."})
            {
                auto* line = new GAME_PBP();
                line->text.assign(text);
                e->lines.add(line);
            }
            replay->entries.add(e);
        }
        return replay;
    }
    // Fetch the page again after a frame instead of keeping the pointer, since a rebuild can put
    // another page object in the area. The result is null when the area shows a page of another
    // type.
    REPLAY_PAGE* viewer() const
    {
        return dynamic_cast<REPLAY_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    // Showing the area after the frame builds a page whose rebuild was requested, so the checks
    // that follow see the new widgets.
    void frame()
    {
        manager->run_frame(false);
        manager->show_area(3);
    }
};

TEST_F(ReplayPageTest, ClubsAreKnownOnlyUnderTheirRecordedNamesAndAMissingParkIsParkOne)
{
    struct CASE
    {
        const char* what;
        int change; // 0 none, 1 away renamed, 2 home deleted, 3 park missing
        bool known;
        bool park_one;
    };
    // One changed club makes the whole pair unknown, and the park then falls back to park 1 even
    // though the recorded park 2 still exists. With "park gone" the clubs stay known and only the
    // park falls back.
    const CASE cases[] = {{"as recorded", 0, true, false},
                          {"renamed", 1, false, true},
                          {"deleted", 2, false, true},
                          {"park gone", 3, true, true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Changes are made to the replay and not to the database, so the clubs stay intact for the
        // next case and no case depends on an earlier one.
        GAME_REPLAY* replay = make_replay({{0, 1}});
        if (c.change == 1)
            replay->away_name.assign("Somebody Else");
        if (c.change == 2)
            replay->home_team_id = 9999;
        if (c.change == 3)
            replay->park_id = 9999;
        ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_replay_viewer(replay));
        REPLAY_PAGE* v = viewer();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(c.known, v->teams_known);
        EXPECT_EQ(c.known, v->away_team != nullptr && v->home_team != nullptr);
        ASSERT_NE(v->park, nullptr);
        EXPECT_EQ(c.park_one, v->park == database->get_park(1)) << v->park->park_id;
        EXPECT_TRUE(replay_viewer_shown);
    }
}

TEST_F(ReplayPageTest, HalfInningInningAndJumpMoveThroughThePlaysAndStopAtTheEnds)
{
    // Plays 0..7: top 1 (0, 1), bottom 1 (2), top 2 (3, 4), bottom 2 (5), top 3 (6), bottom 3 (7).
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1,
              open_replay_viewer(make_replay({{0, 1}, {0, 1}, {1, 1}, {0, 2}, {0, 2}, {1, 2}, {0, 3}, {1, 3}})));
    struct CASE
    {
        int32_t from, command, to;
    };
    // From play 0 the half-inning command skips play 1, which is in the same half, and lands on 2;
    // the inning command also skips the bottom half and lands on 3. A jump may go backwards, as
    // from 6 to 1. With no later inning to reach, the commands stop at the last play: the inning
    // command from 6 gives 7, and so does a jump to inning 9.
    const CASE cases[] = {
        {0, REPLAY_HALF_INNING, 2}, {2, REPLAY_HALF_INNING, 3}, {7, REPLAY_HALF_INNING, 7}, {0, REPLAY_INNING, 3},
        {3, REPLAY_INNING, 6},      {6, REPLAY_INNING, 7},      {7, REPLAY_INNING, 7},      {6, REPLAY_JUMP + 1, 1},
        {0, REPLAY_JUMP + 2, 3},    {1, REPLAY_JUMP + 3, 6},    {0, REPLAY_JUMP + 9, 7},
    };
    for (const CASE& c : cases)
    {
        REPLAY_PAGE* v = viewer();
        // Each case sets its own starting play, so the rows of the table can be reordered or
        // extended freely.
        v->move_to_entry(c.from);
        EXPECT_EQ(WM_RESULT_RECREATE_PAGE, v->handle(nullptr, c.command, 0));
        EXPECT_EQ(c.to, v->entry_index) << "from " << c.from << " command " << c.command;
        // The index and the entry pointer have to move together; the page keeps both.
        EXPECT_EQ(v->replay->get_entry(c.to), v->entry);
    }
    // A play of the 9th inning has no "Jump to:" row; the first innings have one.
    REPLAY_PAGE* v = viewer();
    v->move_to_entry(0);
    manager->request_rebuild(3);
    frame();
    EXPECT_NE(viewer()->jump_buttons[1], nullptr);
    // The inning is overwritten in the entry itself, which avoids building a long replay. The
    // buttons already on the page do not change until the rebuild and frame below make them again
    // from the entry.
    viewer()->entry->inning = 9;
    manager->request_rebuild(3);
    frame();
    for (WM_BUTTON* b : viewer()->jump_buttons)
        EXPECT_EQ(b, nullptr);
    // The leave button shows that the page itself was rebuilt, so the empty jump row is not just a
    // page without controls.
    EXPECT_NE(viewer()->leave_button, nullptr);
}

TEST_F(ReplayPageTest, APlayShowsItsLinesAtTheirDelayWaitsAndGoesOnToTheNextPlay)
{
    // Only the per-line mode with a known delay makes the times below predictable.
    game_view_settings.delay_mode = DELAY_PER_LINE;
    game_view_settings.delay_ms = 200;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_replay_viewer(make_replay({{0, 1}, {0, 1}})));
    frame();
    REPLAY_PAGE* v = viewer();
    EXPECT_EQ(-1, v->get_next_frame_wait()) << "idle with the crowd at its level sleeps on input";
    // Space plays the play.
    set_last_key(PC_KEY_SPACE);
    // Two frames run before the checks, and the page is fetched again after them, as starting the
    // play can rebuild it.
    frame();
    frame();
    v = viewer();
    ASSERT_TRUE(v->playing);
    EXPECT_EQ(0, v->pbp_index) << "the first line at once";
    EXPECT_EQ(1, v->pbp_grid->row_count);
    // The clock still reads 5000 when the first line appears. At 5200 exactly 200 ms have passed,
    // which is not more than the delay, so the second line comes only at 5201. At 5402 no line is
    // left and the page starts to wait.
    advance_milliseconds_clock(200);
    frame();
    EXPECT_EQ(0, viewer()->pbp_index) << "200 ms is not more than the delay";
    advance_milliseconds_clock(1);
    frame();
    EXPECT_EQ(1, viewer()->pbp_index);
    advance_milliseconds_clock(201);
    frame();
    ASSERT_TRUE(viewer()->waiting);
    // Without the pause the next play comes 700 ms after the last line.
    advance_milliseconds_clock(700);
    frame();
    EXPECT_TRUE(viewer()->waiting);
    // The wait began at 5402. At 6102 the 700 ms are reached but not exceeded, so it takes this
    // extra millisecond, 6103, to go on.
    advance_milliseconds_clock(1);
    frame();
    frame();
    v = viewer();
    // The next play is selected but does not start by itself after the space key; both flags are
    // down until another key or button.
    EXPECT_FALSE(v->playing || v->waiting);
    EXPECT_EQ(1, v->entry_index);
    // The last play stays shown once it has been played.
    set_last_key(PC_KEY_RETURN);
    // Ten frames a second apart give far more time than two lines at 200 ms and a wait of 700 ms
    // need. An index past the last play would therefore show up here.
    for (int i = 0; i < 10; ++i)
    {
        frame();
        advance_milliseconds_clock(1000);
    }
    EXPECT_EQ(1, viewer()->entry_index);
}

TEST_F(ReplayPageTest, ThePlayByPlayBoxKeepsTheLatestLineInView)
{
    game_view_settings.delay_mode = DELAY_PER_LINE;
    game_view_settings.delay_ms = 10;
    // Nine innings with four plays each make 36 plays, and with two lines each that is 72 lines,
    // meant to overflow the box.
    std::vector<std::pair<int, int>> plays;
    for (int inning = 1; inning <= 9; ++inning)
        plays.insert(plays.end(), {{0, inning}, {0, inning}, {1, inning}, {1, inning}});
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_replay_viewer(make_replay(plays)));
    frame();
    set_last_key(PC_KEY_RETURN);
    // Play on until the box holds more lines than it shows, so its scroll has a range.
    for (int i = 0; i < 400 && viewer()->pbp_grid->scroll.get_minimum() == viewer()->pbp_grid->scroll.get_maximum();
         ++i)
    {
        // A step of 1000 ms is longer than both the 10 ms line delay and the 700 ms wait, so no
        // frame is held up by time. The limit of 400 frames ends the loop if the box never fills,
        // and the assertion below then reports it.
        frame();
        advance_milliseconds_clock(1000);
    }
    REPLAY_PAGE* v = viewer();
    ASSERT_NE(v->pbp_grid->scroll.get_minimum(), v->pbp_grid->scroll.get_maximum()) << "the box never filled";
    // A grid's scroll runs from its bottom (minimum) to its top (maximum): the newest line is at the bottom.
    EXPECT_EQ(v->pbp_grid->scroll.get_minimum(), v->pbp_grid->scroll.get_value());
}

TEST_F(ReplayPageTest, AReplayWithoutPlaysShowsItsHeaderAndNoPlayControls)
{
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_replay_viewer(make_replay({})));
    frame();
    REPLAY_PAGE* v = viewer();
    ASSERT_NE(v, nullptr);
    // Without plays there is no current entry, so code that draws or handles commands has to cope
    // with a null entry. The frame is still built.
    EXPECT_EQ(nullptr, v->entry);
    ASSERT_NE(v->panel_frame, nullptr);
    for (WM_BUTTON* b : {v->at_bat_button, v->half_inning_button, v->inning_button})
        EXPECT_TRUE(b == nullptr || !b->visible);
    // The play command must be ignored here: there is no line to show, and a page marked as
    // playing would keep asking for timed frames instead of sleeping.
    EXPECT_EQ(WM_RESULT_NOTHING, v->handle(nullptr, REPLAY_PLAY, 0));
    EXPECT_FALSE(v->playing);
    EXPECT_EQ(-1, v->get_next_frame_wait());
}

TEST_F(ReplayPageTest, TheScheduleLinkAndTheMenuOpenOnlyWholeReplayFiles)
{
    // A whole replay of game 7 under its automatic name.
    GAME_REPLAY* replay = make_replay({{0, 1}, {1, 1}});
    ASSERT_TRUE(write_replay_file(*replay, *database->replays_folder, get_replay_file_name(7).c_str()));
    // Writing leaves the replay with the caller. The viewer later reads its own copy from the
    // file.
    delete replay;
    const std::string path = database->replays_folder->get_path(get_replay_file_name(7).c_str());
    const auto size = std::filesystem::file_size(path);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, open_game_replay(7));
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(2, viewer()->replay->entries.count);
    // Leaving drops the replay but the page object stays current, which is why viewer() can still
    // be asked for its null replay here and in the loop below.
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, viewer()->handle(viewer()->leave_button, REPLAY_LEAVE, 0));
    EXPECT_EQ(nullptr, viewer()->replay);
    // Truncated, foreign, missing, or a name that leaves the folder: the message, nothing opens.
    std::filesystem::resize_file(path, size - 5);
    {
        std::ofstream foreign(database->replays_folder->get_path("foreign.rpl"), std::ios::binary);
        foreign << "<html>not a replay</html>";
    }
    // The first file has lost only its last five bytes, so its beginning is still valid and the
    // reader has to notice the missing end. The last name would step out of the replays folder.
    for (const char* name : {"replay_7.rpl", "foreign.rpl", "missing.rpl", "../replay_7.rpl"})
    {
        SCOPED_TRACE(name);
        // Clearing the list first ties the error found below to this name and not to the one
        // before.
        hooks.errors.clear();
        EXPECT_EQ(WM_RESULT_NOTHING, open_replay_file(name));
        ASSERT_FALSE(hooks.errors.empty());
        EXPECT_EQ(REPLAY_NOT_LOADED, hooks.errors.back());
        EXPECT_EQ(nullptr, viewer()->replay);
    }
}

TEST_F(ReplayPageTest, SavingUnderANameChecksItAsksBeforeReplacingAndReportsTheFile)
{
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_replay_viewer(make_replay({{0, 1}})));
    frame();
    // Goes the user's way: the save button opens the dialog, the text is put in its input, and the
    // OK command submits it. If the dialog is missing the failure is recorded and the helper
    // returns before using the null pointer.
    auto save_as = [&](const char* typed) {
        REPLAY_PAGE* v = viewer();
        EXPECT_EQ(WM_RESULT_NOTHING, v->handle(v->save_button, REPLAY_SAVE, 0));
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(v->file_name_dialog);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return;
        dialog->get_input()->set_text(typed);
        v->handle(nullptr, REPLAY_SAVE_OK, 0);
    };
    struct CASE
    {
        const char* name;
        bool saved;
    };
    // Besides path separators and a leading dot, the refused names cover empty input, a name of 33
    // characters and one with a tab character in it.
    const CASE cases[] = {{"my game", true},  {"../x", false}, {"a/b", false},
                          {".x", false},      {"", false},     {"abcdefghijklmnopqrstuvwxyz0123456", false},
                          {"tab\there", false}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        save_as(c.name);
        // The path is built the same way for refused names, so "../x" is looked for outside the
        // replays folder as well, and the empty name as ".rpl".
        const bool exists = std::filesystem::exists(database->replays_folder->get_path((std::string(c.name) + ".rpl").c_str()));
        EXPECT_EQ(c.saved, exists);
        ASSERT_NE(viewer()->message_box, nullptr) << "every answer shows a box";
        // The box is answered and the dialogs closed so that the next name starts from a page with
        // nothing open.
        viewer()->handle(nullptr, REPLAY_BOX_OK, 0);
        manager->close_all_dialogs(true);
    }
    // The name exists: the box asks; "Yes" writes it again.
    const std::string path = database->replays_folder->get_path("my game.rpl");
    // Cutting the file to 3 bytes marks it. While the size stays 3 nothing has been written, and a
    // larger size proves that the replacement took place.
    std::filesystem::resize_file(path, 3);
    save_as("my game");
    EXPECT_EQ(3u, std::filesystem::file_size(path)) << "nothing written before the answer";
    // The name has to outlive the text dialog, because the answer to the box arrives as a separate
    // command that carries no name.
    EXPECT_EQ("my game", viewer()->pending_name);
    viewer()->handle(nullptr, REPLAY_REPLACE, 0);
    EXPECT_GT(std::filesystem::file_size(path), 3u);
    // Reading the file back shows that the replacement is a whole replay, not merely a longer
    // file. The caller owns the returned replay.
    GAME_REPLAY* back = read_replay_file(*database->replays_folder, "my game.rpl");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(1, back->entries.count);
    delete back;
}
} // namespace

namespace
{
// The viewer in the program's own skin and window, as users see it.
class ReplayPageScreenTest : public ReplayPageTest
{
  protected:
    void SetUp() override
    {
        ReplayPageTest::SetUp();
        ASSERT_TRUE(program_screen::load_shipped_skin("replayskin"));
        // The manager of the base fixture goes before the new screen opens, and a new one is made
        // for it. app_page_manager must be set again, as it would otherwise point to the destroyed
        // manager, and the areas are laid out last.
        manager.reset();
        ASSERT_TRUE(open_headless_screen(1024, 728));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
    }
    void TearDown() override
    {
        // The base TearDown runs first because it destroys the manager and its pages; the skin and
        // the cached images they draw with go afterwards.
        ReplayPageTest::TearDown();
        reset_gui_skin();
        get_image_cache().free_all();
    }
    void keep_picture(const char* name)
    {
        // Pending drawing is flushed to the screen image first, or the picture would miss the
        // latest changes. The file goes below the working directory, outside the fixture's
        // temporary folders, so it can be looked at after the run.
        manager->draw_dirty_rectangles();
        const std::filesystem::path pictures = std::filesystem::current_path() / "test_work" / "replay_views";
        std::filesystem::create_directories(pictures);
        FOLDER target = database_test_paths::folder_at_path(pictures.string());
        get_screen_image(0)->save_png_file(&target, name);
    }
};

// The label's text wider than the room its borders leave, as "text (wide > room)".
std::string cut_text(const WM_SCRIPT* label)
{
    // A missing or empty label counts as whole, so the caller must check separately that the
    // labels it relies on exist.
    if (label == nullptr || label->text.value.text == nullptr || *label->text.value.text == '\0')
        return "";
    const int32_t wide =
        get_target_image()->get_text_width(label->font_id == 255 ? -1 : static_cast<int8_t>(label->font_id),
                                           label->font_x_sz, label->font_y_sz, label->text.value.text);
    // With a width of 40 and gaps of 2 on each side the room is 36: a text of 36 fits, and one of
    // 37 is returned with "(37 > 36)" after it.
    const int32_t room = label->width - label->border_left_gap - label->border_right_gap;
    return wide > room ? std::string(label->text.value.text) + " (" + std::to_string(wide) + " > " +
                             std::to_string(room) + ")"
                       : "";
}

// The count header of an extra-inning game late in a full count, with two-figure runs and
// hits: every label whole (the count's words were cut at the header's right edge).
TEST_F(ReplayPageScreenTest, TheCountHeaderShowsEveryTextWhole)
{
    std::vector<std::pair<int, int>> plays;
    for (int inning = 1; inning <= 12; ++inning)
        plays.insert(plays.end(), {{0, inning}, {1, inning}});
    GAME_REPLAY* replay = make_replay(plays);
    for (int32_t i = 0; i < replay->entries.count; ++i)
    {
        // The viewer takes the replay below but the test goes on using this pointer, so the
        // entries can be filled here and counted later.
        auto* e = static_cast<GAME_REPLAY_ENTRY*>(replay->entries.items[i]);
        e->balls = 3;
        e->strikes = 2;
        e->outs = 2;
        e->runs[0] = e->runs[1] = 18;
        e->hits[0] = e->hits[1] = 24;
        e->errors[0] = e->errors[1] = 3;
        for (int32_t n = 0; n < 12; ++n)
            e->line_score[0][n] = e->line_score[1][n] = 1;
        // Index 11 is the 12th inning. Its two-figure score tests the narrow inning columns as
        // well as the totals.
        e->line_score[0][11] = 12;
        // The slot counts from 0, so 8 is the ninth batter, the one expected in yellow below.
        e->batting_slot = 8;
        for (int32_t k = 0; k < REPLAY_LINEUP_SLOTS; ++k)
        {
            e->batter_names[k].assign(("J. Gypsy" + std::to_string(k + 1)).c_str());
            // Slots 0 to 7 get positions 2 to 9 and slot 8 gets 10. The checks at the end expect
            // "C" for position 2 and "DH" for 10.
            e->batter_positions[k] = static_cast<uint8_t>(k + 1 == 9 ? 10 : k + 2);
        }
    }
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_replay_viewer(replay));
    frame();
    REPLAY_PAGE* v = viewer();
    ASSERT_NE(v, nullptr);
    // The last play, the bottom of the 12th.
    v->move_to_entry(replay->entries.count - 1);
    manager->request_rebuild(3);
    frame();
    v = viewer();
    keep_picture("replay_count_header.png");
    ASSERT_NE(v->inning_label, nullptr);
    EXPECT_STREQ("Btm 12", v->inning_label->text.value.text);
    // Cut texts are collected instead of failing at the first, so one run lists every label that
    // is too narrow.
    std::vector<std::string> cut;
    for (const WM_SCRIPT* label : {v->inning_label, v->outs_label, v->balls_label, v->strikes_label})
        if (const std::string c = cut_text(label); !c.empty())
            cut.push_back(c);
    for (int32_t side = 0; side < 2; ++side)
    {
        for (const WM_SCRIPT* label : {v->team_labels[side], v->run_labels[side], v->hit_labels[side], v->error_labels[side]})
            if (const std::string c = cut_text(label); !c.empty())
                cut.push_back(c);
        for (const WM_SCRIPT* label : v->inning_run_labels[side])
            if (const std::string c = cut_text(label); !c.empty())
                cut.push_back(c);
    }
    EXPECT_EQ(std::vector<std::string>{}, cut);
    // The broadcast box whole, as on the live page: the innings shown numbered, the side
    // at bat's order below with the current batter in yellow.
    ASSERT_NE(v->inning_number_labels[0], nullptr);
    // Nine columns show the latest nine of the twelve innings: column 0 is inning 4 and column 8
    // is inning 12.
    EXPECT_STREQ("4", v->inning_number_labels[0]->text.value.text);
    EXPECT_STREQ("12", v->inning_number_labels[8]->text.value.text);
    ASSERT_NE(v->lineup_title_label, nullptr);
    // The play shown is a bottom half, so the home side is the one at bat.
    EXPECT_EQ(std::string(replay->home_name.c_str()) + " Lineup", v->lineup_title_label->text.value.text);
    for (int32_t k = 0; k < 9; ++k)
    {
        ASSERT_NE(v->lineup_buttons[k], nullptr) << k;
        EXPECT_EQ(std::to_string(k + 1) + " J. Gypsy" + std::to_string(k + 1), v->lineup_buttons[k]->get_text());
        EXPECT_EQ(get_gui_skin().get_style_set(k == 8 ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD").fg_colour,
                  v->lineup_buttons[k]->text_colour)
            << k;
    }
    EXPECT_STREQ("DH", v->lineup_position_labels[8]->text.value.text);
    EXPECT_STREQ("C", v->lineup_position_labels[0]->text.value.text);
}
} // namespace
