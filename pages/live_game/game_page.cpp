/*
 * Builds the live game page and routes its commands, both before the first pitch and during play.
 * A page holds the game and its options: create builds either a player screen or the tabbed game
 * screen from the current mode, and handle turns widget commands into changes of the game, the
 * settings or the lineup. Changing tab or opening a player does not alter the page in place;
 * hand_over moves the game into a new page object and leaves the old one empty. Which tab was last
 * shown and whose ratings are displayed live outside the page, so they survive that change.
 * delete_game settles the schedule and the records before it frees the game, and a page that has
 * handed its game over skips it.
 */
#include "pages/live_game/game_page.h"

#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/opponent_plate_appearance_index.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"

// The tab create_game_screen built last, taken after any forced switch to a lineup; create falls
// back to it when a player screen cannot be built.
int32_t last_game_tab = GAME_TAB_OPTIONS;
bool lineups_changed = false;
// Cleared by the constructor, so also whenever hand_over makes the next page.
bool replay_viewer_shown = false;
// A coach's id when positive; -1 shows the VSA ratings.
int32_t shown_scout_id = -1;

namespace game_page_impl
{
// The pitcher last warned of as a position player sent in to pitch: the warning shows
// once for him, not at every rebuild.
int32_t warned_pitcher_id = 0;
// The user's scout the screen's choice was last set from (0 before the first screen):
// like the lists, the screen shows the user's director until he picks another view,
// and follows again when the user's club or director changes.
int32_t followed_user_scout_id = 0;

// Compares the user's scout with the one last followed and touches the choice only when the two
// differ. With scout 40 followed, picking VSA sets -1; the next rebuild finds 40 equal to 40 and
// leaves the -1 alone.
void follow_user_scout_on_screen()
{
    const int32_t user_scout = get_user_scout_id();
    if (user_scout == followed_user_scout_id)
        return;
    followed_user_scout_id = user_scout;
    shown_scout_id = user_scout;
}
} // namespace game_page_impl

// Puts the state kept outside the page objects back to its starting values. With the followed
// scout at 0, the next create takes over the user's scout again if he has one.
void reset_game_page_state()
{
    game_page_impl::warned_pitcher_id = 0;
    game_page_impl::followed_user_scout_id = 0;
    last_game_tab = GAME_TAB_OPTIONS;
    lineups_changed = false;
    replay_viewer_shown = false;
    shown_scout_id = -1;
    game_loop_idle_keys = GAME_LOOP_IDLE_KEYS{};
    reset_game_view_settings();
}

namespace game_page_impl
{
// The page manager's area this page fills; cancel_game hides it and refreshes areas 0, 1 and 2.
constexpr int16_t AREA_FULL = 3;

// Narrows without a range check, so it is meant for screen coordinates, which stay far below
// 32767.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

intptr_t word(int32_t v)
{
    return static_cast<intptr_t>(v);
}

// Gives null for a missing game as well as for a side outside 0 to GAME_SIDES - 1, so callers test
// only the result.
TEAM* side_team(const GAME* game, int32_t side)
{
    return game != nullptr && side >= 0 && side < GAME_SIDES ? game->teams[side] : nullptr;
}

// An absent team gives an empty string, and the tab captions then consist of their suffix alone.
std::string team_name(const GAME* game, int32_t side)
{
    const TEAM* team = side_team(game, side);
    return team != nullptr ? std::string(team->get_name(false).c_str()) : std::string();
}

// The kind of game the title names.
const char* game_kind_text(int32_t type)
{
    switch (type)
    {
    case GAME_TYPE_REGULAR_SEASON: return "Regular Season Game";
    case GAME_TYPE_SPRING_TRAINING: return "Spring Training Game";
    case GAME_TYPE_PLAYOFF: return "Playoff Game";
    case GAME_TYPE_ALL_STAR: return "All-Star Game";
    default: return "Exhibition Game";
    }
}

bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}
} // namespace game_page_impl

namespace gpi = game_page_impl;

// Grades are single bits, from 2 for the highest to 32 for the lowest. Any other value, 0 or 1 for
// instance, gets the plain entry style.
const char* get_scale_grade_style_name(int32_t grade)
{
    switch (grade)
    {
    case 2: return "GRID_ENTRY_VERY_HIGH_VALUE";
    case 4: return "GRID_ENTRY_HIGH_VALUE";
    case 8: return "GRID_ENTRY_MEDIUM_VALUE";
    case 16: return "GRID_ENTRY_LOW_VALUE";
    case 32: return "GRID_ENTRY_VERY_LOW_VALUE";
    default: return "GRID_ENTRY";
    }
}

// Takes a finished grade and looks its name up through get_grade_style_name, not through the bit
// grades above. The result points into the skin, so the caller must not free it.
const WM_STYLE_SET* get_rating_style(int16_t grade)
{
    return &get_gui_skin().get_style_set(get_grade_style_name(grade));
}

// Converts a rating to the scale the user chose for actual ratings; get_other_rating_scale_value
// does the same with the scale for the other ratings.
int16_t get_actual_rating_scale_value(int16_t rating)
{
    return static_cast<int16_t>(get_rating_scale_value(rating, rating_display_settings.player_actual_scale));
}

int16_t get_other_rating_scale_value(int16_t rating)
{
    return static_cast<int16_t>(get_rating_scale_value(rating, rating_display_settings.other_player_scale));
}

// Grades the value on the actual scale before choosing the colour, so the value has to belong to
// that scale; get_grade_style_set is the counterpart for the other scale.
const WM_STYLE_SET* get_rating_grade_style(int16_t value)
{
    return &get_gui_skin().get_style_set(
        get_scale_grade_style_name(get_rating_grade(value, rating_display_settings.player_actual_scale)));
}

const WM_STYLE_SET* get_grade_style_set(int16_t value)
{
    return &get_gui_skin().get_style_set(
        get_scale_grade_style_name(get_rating_grade(value, rating_display_settings.other_player_scale)));
}

// ---- The object ---------------------------------------------------------------------------

GAME_PAGE::GAME_PAGE(int32_t page_mode, int32_t player) :
    WM_PAGE_BASE(gpi::AREA_FULL, app_page_manager, false, true, 0), player_id(player), mode(page_mode)
{
    replay_viewer_shown = false;
    // A copy, so the larger font set below changes this page's text and not the skin's own style.
    pbp_style.copy_from(get_gui_skin().get_style_set("PBP_TEXT"));
    // Exactly 1024 wide or 800 high keeps the skin's size.
    const int16_t w = get_screen_width(0);
    const int16_t h = get_screen_height(0);
    // Both limits must be exceeded: 1280 by 800 keeps the normal size, 1280 by 801 gets the large
    // one.
    large_text = w > 1024 && h > 800;
    if (large_text)
    {
        pbp_style.font_x_sz = 17;
        pbp_style.font_y_sz = 17;
    }
}

// After hand_over the game pointer is null and delete_game returns at once, so the game lives on
// in the successor. The player views are not handed over and go with this page.
GAME_PAGE::~GAME_PAGE()
{
    delete_game();
    delete player_views;
}

// Settles what the game leaves behind, then frees it. The order matters: the schedule, the save
// flag and the final records are all read from or written through the game, so they come before
// the deletes.
void GAME_PAGE::delete_game()
{
    if (game == nullptr)
        return;
    // The scheduled game gets its earlier number of innings back only if play never began. A
    // negative innings_before means there is nothing to restore.
    if (game->not_started != 0 && game->scheduled_game != nullptr && innings_before >= 0)
        game->scheduled_game->innings = static_cast<uint8_t>(innings_before);
    // A game left before its first pitch put nothing into the records, so the world may
    // be saved again; one stopped in the middle keeps the save as it was before it.
    if (game->not_started != 0 && db != nullptr)
        db->watched_game_open = 0;
    // A game over that was not left through "LEAVE GAME" still counts, once, before its
    // replay is written.
    if (game->game_over != 0)
        finish_game_once();
    // The game's builder gave it its options; the owner of the game frees both.
    GAME_OPTIONS* options = game->options;
    // The index borrows the players' records, which may go once the game is gone.
    delete opponent_index;
    // Cleared along with the game, so a later call or hand_over does not meet a freed index.
    opponent_index = nullptr;
    delete game;
    delete options;
    // Makes a second call harmless: cancel_game deletes the game, and the destructor comes through
    // here again later.
    game = nullptr;
}

// The page owns the game from here on: delete_game frees it together with its options, so the
// caller must not.
void GAME_PAGE::set_game(GAME* new_game)
{
    game = new_game;
}

// Makes the page for another tab or player and moves the game into it with everything that must
// not start over. Afterwards this page has no game, so callers return at once without touching it.
GAME_PAGE* GAME_PAGE::hand_over(int32_t new_mode, int32_t new_player_id)
{
    // Detached first: registering the successor may release this page.
    GAME* moving = game;
    game = nullptr;
    // The successor starts without a game; the members it needs are filled in below, before its
    // caller lets the screen be rebuilt.
    auto* next = new GAME_PAGE(new_mode, new_player_id);
    next->game = moving;
    next->opponent_index = opponent_index;
    // Exactly one page may own the index, otherwise two delete_game calls would free it.
    opponent_index = nullptr;
    next->innings_before = innings_before;
    next->end_handled = end_handled;
    next->game_finished = game_finished;
    next->last_crowd_step_time = last_crowd_step_time;
    // A pitch whose play was told but whose end (runs, next batter, the side's change)
    // is still to come keeps it for the next page: starting over at the pitch's first
    // phase would leave it out, and the game would go on with the batter and the runs of
    // the play before.
    if (phase >= 6 && !playing)
        next->phase = phase;
    return next;
}

// Also false when there is no game, so a negative answer does not prove that a game is there to be
// read.
bool GAME_PAGE::is_pre_game() const
{
    return game != nullptr && game->not_started != 0;
}

// True for a side whose team is run by a human, and for a commissioner on either side. For a
// commissioner it is true even without a game or a valid side, so callers check those themselves.
bool GAME_PAGE::may_change_decisions(int32_t side) const
{
    const TEAM* team = gpi::side_team(game, side);
    return (team != nullptr && team->human_team != 0) || gpi::is_commissioner();
}

// is_pre_game comes first because it also proves that the game exists before its type is read.
bool GAME_PAGE::may_change_designated_hitter() const
{
    return is_pre_game() && (game->get_game_type() == GAME_TYPE_EXHIBITION || gpi::is_commissioner());
}

// Unlike the designated hitter, the ballpark is not tied to the time before the first pitch here;
// only the kind of game and the commissioner count.
bool GAME_PAGE::may_change_ballpark() const
{
    return game != nullptr && (game->get_game_type() == GAME_TYPE_EXHIBITION || gpi::is_commissioner());
}

PARK* GAME_PAGE::get_drop_park()
{
    return game != nullptr ? game->park : nullptr;
}

// Forgets the widgets of the previous build without freeing any. Each tab makes only some of them,
// and a member left over from another tab would still look usable to code that tests it for null.
// A new widget member has to be added here too.
void GAME_PAGE::clear_widgets()
{
    panel_frame = nullptr;
    options_column = nullptr;
    options_grid = nullptr;
    for (WM_LIST_BOX*& list : option_lists)
        list = nullptr;
    roster_panel = nullptr;
    lineup_grid = pitcher_grid = nullptr;
    // Thirteen entries because slots are counted from 1: find_drop_place reads 1 to 9 as batting
    // places, 10 as the pitcher's box and 11 and 12 as the warm-up places.
    for (int32_t i = 0; i < 13; ++i)
    {
        lineup_cells[i] = nullptr;
        lineup_name_buttons[i] = nullptr;
        position_lists[i] = nullptr;
    }
    start_button = cancel_button = nullptr;
    scouting_menu = nullptr;
    message_box = nullptr;
    recap_button = leave_button = save_replay_button = nullptr;
    recap_headline_entry = recap_text_box = nullptr;
    for (auto& row : inning_run_labels)
        for (WM_SCRIPT*& label : row)
            label = nullptr;
    for (int32_t s = 0; s < 2; ++s)
        run_labels[s] = hit_labels[s] = error_labels[s] = team_labels[s] = nullptr;
    matchup_panel = matchup_inner = pitcher_status_label = nullptr;
    live_panel = live_overlay = nullptr;
    field_view = nullptr;
    for (WM_SCRIPT*& card : player_cards)
        card = nullptr;
    for (WM_SCRIPT*& name : overlay_labels)
        name = nullptr;
    ball_marker = controls_panel = defense_label = pbp_box = at_bat_panel = nullptr;
    for (int32_t k = 0; k < 10; ++k)
    {
        decision_buttons[k] = nullptr;
        quick_play_inning_buttons[k] = nullptr;
    }
    pitch_mode_button = at_bat_button = half_inning_button = inning_button = game_button = continue_button = nullptr;
    infield_menu = outfield_menu = nullptr;
    pbp_grid = nullptr;
    inning_label = outs_label = last_pitch_label = balls_label = strikes_label = lineup_title_label = nullptr;
    defense_panel = weather_label = nullptr;
    for (auto& row : count_icons)
        for (WM_IMAGE*& icon : row)
            icon = nullptr;
    for (WM_BUTTON*& b : fielder_buttons)
        b = nullptr;
    for (WM_BUTTON*& b : runner_buttons)
        b = nullptr;
    quick_box_grids[0] = quick_box_grids[1] = nullptr;
    team_info_grid = pitcher_stats_grid = batter_stats_grid = other_games_grid = nullptr;
    preview_grids[0] = preview_grids[1] = comparison_grids[0] = comparison_grids[1] = nullptr;
    return_button = shortlist_button = strip_return_button = nullptr;
    title_bar = title_game_label = title_name_label = nullptr;
    awards_grid = nullptr;
    history_text = nullptr;
    for (int32_t k = 0; k < 9; ++k)
    {
        lineup_buttons[k] = nullptr;
        lineup_position_labels[k] = lineup_bats_labels[k] = lineup_average_labels[k] = nullptr;
        lineup_home_run_labels[k] = lineup_rbi_labels[k] = lineup_stolen_base_labels[k] = nullptr;
    }
}

// ---- Building ---------------------------------------------------------------------------

void GAME_PAGE::create(WM_PAGE_MANAGER*)
{
    // Must come before anything is built: the test of panel_frame below relies on it being null
    // unless create_player_screen made one.
    clear_widgets();
    if (game == nullptr)
        return;
    // Done before either screen is built, since both the ratings and the scouting menu's caption
    // depend on the chosen scout.
    game_page_impl::follow_user_scout_on_screen();
    if (player_id != 0)
    {
        create_player_screen();
        // A frame now means the player screen was built and the work is done.
        if (panel_frame != nullptr)
            return;
        // A player who is gone shows the game again.
        player_id = 0;
        // The mode held a player tab until now, which the game screen's switch cannot use.
        mode = last_game_tab;
    }
    create_game_screen();
}

// Joins the date, the home team's league and the kind of game, as in "<date>: <league> Playoff
// Game". A missing world or team drops only its own part. The game is read without a test, so
// there must be one.
KWEL_STRING GAME_PAGE::make_title() const
{
    std::string title;
    if (db != nullptr && db->world != nullptr)
        title = db->world->date.get_text_relative_to_today(8, true, nullptr);
    title += ": ";
    const TEAM* home = gpi::side_team(game, 1);
    if (db != nullptr && home != nullptr)
        title += db->get_league_name(home->league_id).c_str();
    title += " ";
    title += translate(gpi::game_kind_text(game->get_game_type()));
    return KWEL_STRING(title.c_str());
}

// Needs a game. It settles the mode first, because the frame is given the selected tab when it is
// made, then builds the frame, its title objects and the bottom strip, and last the contents of
// the tab.
void GAME_PAGE::create_game_screen()
{
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width();
    const int32_t H = get_height();
    const bool pre_game = is_pre_game();
    // During the game a side that makes its own changes and has a hole in its lineup
    // is shown its lineup tab first: the fielding side before the batting side
    // (validate_lineup answers true for a lineup with a hole).
    if (!pre_game && game->game_over == 0 && mode != GAME_TAB_AWAY_LINEUP && mode != GAME_TAB_HOME_LINEUP &&
        game->options != nullptr)
    {
        const int32_t fielding = game->fielding_side, batting = game->batting_side;
        // Sides are 0 for away and 1 for home, and the two lineup tabs have consecutive ids, so
        // adding the side gives its tab.
        if (game->options->manual_substitutions[fielding] != 0 && game->validate_lineup(fielding, false))
            mode = GAME_TAB_AWAY_LINEUP + fielding;
        else if (game->options->manual_substitutions[batting] != 0 && game->validate_lineup(batting, true))
            mode = GAME_TAB_AWAY_LINEUP + batting;
    }
    // Taken after the switch above, so a return from a player screen leads to the lineup that
    // still needs attention.
    last_game_tab = mode;
    // The warning concerns a fielding side that makes its own changes and a pitcher whose listed
    // position is not 1. Once he has thrown a pitch in this game it no longer appears.
    if (!pre_game && game->options != nullptr && game->fielding_side >= 0 && game->fielding_side < GAME_SIDES &&
        game->options->manual_substitutions[game->fielding_side] != 0)
        if (const PLAYER* pitcher = game->current_pitcher;
            pitcher != nullptr && pitcher->position != 1 && pitcher->game.game_pitches_thrown == 0 &&
            pitcher->id != gpi::warned_pitcher_id)
        {
            // Noted before the box opens, so rebuilding the page does not bring up the same
            // warning again.
            gpi::warned_pitcher_id = pitcher->id;
            message_box_ok_help(translate("Information"), translate("You have selected a position player to pitch."),
                                30000028);
        }

    const std::string away = gpi::team_name(game, 0), home = gpi::team_name(game, 1);
    const char* suffix = translate(pre_game ? " Lineup & Starting Pitcher" : " Substitutions");
    const std::string away_tab = away + suffix, home_tab = home + suffix;
    // Eight entries are just enough for the tabs shown during a game; before it only the first
    // four are filled, and count tells the frame how many to read. One more tab needs a larger
    // array.
    static PANEL_FRAME_TAB tabs[8];
    int32_t count = 0;
    // Appends at count and advances it, so the order of the calls is the order of the tabs.
    auto tab = [&](const char* caption, int32_t id) { tabs[count++].set(caption, 0, id, -1, 0); };
    if (pre_game)
    {
        tab(translate("Options & Preview"), GAME_TAB_OPTIONS);
        tab(translate("Team Stats"), GAME_TAB_TEAM_STATS);
        tab(away_tab.c_str(), GAME_TAB_AWAY_LINEUP);
        tab(home_tab.c_str(), GAME_TAB_HOME_LINEUP);
        panel_frame = new PANEL_FRAME(&skin, 4, 2, gpi::to16(W - 3), gpi::to16(H - 1), nullptr, tabs, count, mode,
                                      -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr, page_handle_callback, 0, 0);
    }
    else
    {
        tab(translate("RVX Broadcast"), GAME_TAB_BROADCAST);
        tab(translate("RVX Webcast"), GAME_TAB_WEBCAST);
        tab(translate("Network"), GAME_TAB_NETWORK);
        tab(away_tab.c_str(), GAME_TAB_AWAY_LINEUP);
        tab(home_tab.c_str(), GAME_TAB_HOME_LINEUP);
        tab(translate("Options"), GAME_TAB_OPTIONS);
        tab(translate("Box Scores"), GAME_TAB_BOX_SCORES);
        tab(translate("Game Log"), GAME_TAB_GAME_LOG);
        // The frame ends above the bottom strip: at a height of 800 it reaches down to 764, and
        // the strip runs from 768 to 799. The broadcast and the webcast do without the frame's
        // bottom holder.
        panel_frame = new PANEL_FRAME(&skin, 4, 2, gpi::to16(W - 3), gpi::to16(H - 36), nullptr, tabs, count, mode,
                                      -1, mode > GAME_TAB_WEBCAST ? PANEL_FRAME_BOTTOM_HOLDER : 0, nullptr,
                                      page_handle_callback, 0, 0);
    }
    if (panel_frame == nullptr)
        fatal_error("%s", "GAME_PAGE::create - unable to create panel frame");
    add_object(panel_frame, true);
    // Before the game the frame's own bottom holder carries the two buttons, as no strip is made
    // then. handle checks again that the game has not begun when either is pressed.
    if (pre_game)
    {
        const WM_STYLE_SET& action = skin.get_style_set("PANEL_ACTION_BUTTON");
        start_button = new WM_BUTTON(0, 0, -1, -1, action, translate("Start Game"), nullptr, page_handle_callback,
                                     GAME_START, 0, 2);
        panel_frame->add_bottom_object(start_button);
        cancel_button = new WM_BUTTON(0, 0, -1, -1, action, translate("Cancel Game"), nullptr,
                                      page_handle_callback, GAME_CANCEL, 0, 2);
        panel_frame->add_bottom_object(cancel_button);
    }
    panel_frame->set_title(make_title().c_str(), nullptr);

    // These tabs also carry the scouting menu, so both clubs' players get the chosen scout's
    // report first. The walk through a roster stops at its first empty entry.
    if (mode == GAME_TAB_BROADCAST || mode == GAME_TAB_WEBCAST || mode == GAME_TAB_OPTIONS)
    {
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            if (TEAM* team = gpi::side_team(game, side))
                for (int32_t i = 0; i < team->player_list.count && team->player_list.items[i] != nullptr; ++i)
                    apply_scouting_report(static_cast<PLAYER*>(team->player_list.items[i])->id,
                                          shown_scout_id > 0 ? shown_scout_id : -1);
        create_scouting_menu();
        // Looks at the side now batting and the side now pitching. If a human runs either of them,
        // the check box for pausing is left out; it is decided anew at each build.
        const bool human_decides =
            game->manual_batting[game->batting_side] != 0 || game->manual_pitching[game->fielding_side] != 0;
        if (!human_decides)
        {
            auto* pause = new WM_CHECK_BOX(0, 0, skin.get_style_set("GAME_CHECK_BOX"),
                                           translate("Pause after each play"), page_handle_callback,
                                           GAME_PAUSE_AFTER_PLAY, 0);
            pause->set_checked(game_view_settings.pause_after_each_play);
            panel_frame->add_title_object(pause);
        }
    }
    // Reads whether the game is over and whether it has a replay, so a rebuild is what brings up
    // the buttons for leaving and saving.
    if (!pre_game)
        create_bottom_strip();

    switch (mode)
    {
    case GAME_TAB_BROADCAST:
        create_count_header();
        create_matchup_panel();
        create_live_panel();
        create_game_controls();
        // The decisions panel comes after the controls and only when asked for; switching the
        // matchup sets the flag again before its rebuild.
        if (build_decisions)
            create_decisions_panel();
        break;
    case GAME_TAB_WEBCAST:
        // The controls and the play-by-play box lie over the field view: the big box
        // covers the at-bat view and the defense panel while it tells a play.
        create_field_view();
        create_game_controls();
        if (build_decisions)
            create_decisions_panel();
        break;
    case GAME_TAB_NETWORK:
        create_other_games_panel();
        break;
    case GAME_TAB_BOX_SCORES:
        create_box_score_tab();
        break;
    case GAME_TAB_GAME_LOG:
        create_game_log_tab();
        break;
    case GAME_TAB_AWAY_LINEUP:
    case GAME_TAB_HOME_LINEUP:
        // Turns the tab id back into the side, 0 for away and 1 for home.
        create_lineup_panel(mode - GAME_TAB_AWAY_LINEUP);
        break;
    case GAME_TAB_OPTIONS:
        create_options_panel(false);
        break;
    case GAME_TAB_TEAM_STATS:
        // The same builder as for the options tab; the argument selects the team stats.
        create_options_panel(true);
        break;
    default:
        break;
    }
    // Waits until the panels above exist, since it fills in widgets they create.
    if (mode == GAME_TAB_BROADCAST || mode == GAME_TAB_WEBCAST)
        update_scoreboard();
    // Records the situation just drawn, so it has to stay after everything that draws it.
    remember_shown_situation();
}

// Lays a left end and a long middle piece, then the buttons if the game is over, and a right end
// that starts where the last button stops. right_x carries that position along.
void GAME_PAGE::create_bottom_strip()
{
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width();
    const int32_t H = get_height();
    add_object(new WM_SCRIPT(0, gpi::to16(H - 32), 24, gpi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT"), ""),
               true);
    add_object(new WM_SCRIPT(12, gpi::to16(H - 32), gpi::to16(W - 13), gpi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON"), ""),
               true);
    // Without buttons the right end is narrow: at a width of 1024 it runs from 999 to 1023.
    int32_t right_x = W - 25;
    if (game->game_over != 0)
    {
        const WM_STYLE_SET& style = skin.get_style_set("GAME_SCREEN_BOTTOM_BUTTON");
        auto* leave = new WM_BUTTON(12, gpi::to16(H - 32), -1, gpi::to16(H - 1), style, translate("LEAVE GAME "),
                                    nullptr, page_handle_callback, GAME_LEAVE, 0, 2);
        add_object(leave, true);
        leave_button = leave;
        // The button is made with -1 as its right edge, so its width is read only once it exists.
        // A width of 120 moves the next piece to 132.
        right_x = 12 + leave->width;
        // A game that recorded no replay has none to save.
        if (game->replay != nullptr)
        {
            auto* save = new WM_BUTTON(gpi::to16(right_x), gpi::to16(H - 32), -1, gpi::to16(H - 1), style,
                                       translate("Save Replay as..."), nullptr, page_handle_callback,
                                       GAME_SAVE_REPLAY, 0, 2);
            add_object(save, true);
            save_replay_button = save;
            right_x += save->width;
        }
    }
    add_object(new WM_SCRIPT(gpi::to16(right_x), gpi::to16(H - 32), gpi::to16(W - 1), gpi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT"), ""),
               true);
}

// Offers the VSA ratings and, if the user has a club with a head scout, that scout. It needs
// panel_frame, to whose title the menu is added.
void GAME_PAGE::create_scouting_menu()
{
    GUI_SKIN& skin = get_gui_skin();
    std::string caption = translate("Ratings Scouted by: ");
    // An id whose coach is no longer found is captioned as VSA.
    const COACH* scout = shown_scout_id > 0 && db != nullptr ? db->get_coach(shown_scout_id) : nullptr;
    caption += scout != nullptr ? scout->get_full_name(false).c_str() : "VSA";
    auto* menu = new WM_MENU(0, 0, -1, -1, caption.c_str(), 0, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "TABLE::create_scouting_menu - unable to create filter menu");
    // The scout's id travels inside the command: id 57 is sent as GAME_SCOUT_FIRST + 57, and
    // handle subtracts the base again.
    menu->add_command("VSA", page_handle_callback, GAME_SCOUT_VSA, 0, false);
    const HUMAN_MANAGER* human = db != nullptr ? db->current_manager : nullptr;
    const TEAM* team = human != nullptr && human->team_id > 0 ? db->get_team(human->team_id) : nullptr;
    if (team != nullptr)
        if (const int32_t head = team->get_head_scout_id(); head > 0)
            if (const COACH* coach = db->get_coach(head))
                menu->add_command(coach->get_full_name(false).c_str(), page_handle_callback,
                                  GAME_SCOUT_FIRST + head, 0, true);
    // The arrow is optional: a skin without that image leaves the menu with no icon drawn here.
    // The icon is sized before the image is copied into it.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        menu->icon.set_size(arrow->get_width(), arrow->get_height());
        menu->icon.blit(arrow, 0, 0, 0, 0, arrow->get_width(), arrow->get_height(), BLIT_MODE_COPY);
    }
    panel_frame->add_title_object(menu);
    scouting_menu = menu;
}

// ---- Commands ---------------------------------------------------------------------------

WM_RESULT_CODE GAME_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value_word)
{
    // The order of the tests below is part of the behaviour: first what works during a play, then
    // the stop while one is shown, then the need for a game, then the player screen, and only then
    // the commands of the game screen. Moving a command up or down changes when it works.
    const int32_t command = static_cast<int32_t>(command_word);
    const int32_t value = static_cast<int32_t>(value_word);
    // What works while a play's lines are shown: the continue prompt, the check boxes,
    // the file-name dialog, the recap switch and the boxes' "OK", so a box opened
    // meanwhile can always be closed.
    if (command == GAME_CONTINUE_PROMPT)
    {
        go_on_after_play();
        // The test for null is needed here, as this branch runs ahead of the general one below.
        if (game != nullptr)
            game->clear_pbp_lists();
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_PAUSE_AFTER_PLAY)
    {
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
        {
            // The setting is stored at once, so it holds beyond this page.
            game_view_settings.pause_after_each_play = box->checked;
            store_game_view_settings();
        }
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_RECAP_AS_NEWS)
    {
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            send_recap_as_news = box->checked;
        return WM_RESULT_NOTHING;
    }
    // These pass before the tests for a running play and for a missing game, so
    // handle_game_command can be reached here with no game at all.
    if (command == GAME_SAVE_REPLAY || command == GAME_SAVE_REPLAY_OK || command == GAME_SAVE_REPLAY_CANCEL ||
        command == GAME_REPLACE_REPLAY || command == GAME_WRITE_RECAP)
        return handle_game_command(object, command, value);
    if (command == GAME_BOX_OK)
    {
        // The box is about to close, so the pointer to it is dropped first.
        message_box = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // While a play is being told everything below is ignored, tab changes included; this keeps the
    // page and its game in place until the telling is over.
    if (playing)
        return WM_RESULT_NOTHING;
    if (game == nullptr)
        return WM_RESULT_NOTHING;
    // With a player shown, every remaining command belongs to his screen and none of the branches
    // below is reached.
    if (player_id != 0)
        return handle_player_screen(object, command, value);
    if (command == GAME_RECAP_TEXT || command == GAME_RECAP_HEADLINE)
        return handle_game_command(object, command, value);
    // A player's name anywhere on the screen opens his player screen over the game.
    if (command == -1005)
    {
        // The value is the player's id; one that is no longer in the database is ignored, so no
        // page is made for him.
        if (value <= 0 || db == nullptr || db->get_player(value) == nullptr)
            return WM_RESULT_NOTHING;
        // The game has left this page after this call, so nothing may follow but the return.
        hand_over(PLAYER_TAB_PROFILE, value);
        return WM_RESULT_SHOW_AREAS;
    }
    // A right click on a name opens the player action menu, as everywhere else.
    if (command == -1006)
    {
        if (value <= 0 || db == nullptr || db->get_player(value) == nullptr)
            return WM_RESULT_NOTHING;
        // Passed on to the general handler, and the game stays with this page.
        return APP_FRAMEWORK::global_handle_callback(object, command, value);
    }
    // The frame itself as the sender means a tab was picked, and its selected id becomes the next
    // page's mode. player_id is 0 here, since the player screen has taken its commands above.
    if (object != nullptr && object == panel_frame)
    {
        hand_over(panel_frame->selected_id, player_id);
        return WM_RESULT_SHOW_AREAS;
    }
    if (command == GAME_MATCHUP_SWITCH)
    {
        game_view_settings.matchup_shows_pitcher = !game_view_settings.matchup_shows_pitcher;
        store_game_view_settings();
        // Set before the rebuild is asked for, so the broadcast tab draws its decisions panel
        // again.
        build_decisions = true;
        if (manager != nullptr)
            manager->request_rebuild(gpi::AREA_FULL);
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_START)
        return is_pre_game() ? start_game() : WM_RESULT_NOTHING;
    if (command == GAME_CANCEL)
        return is_pre_game() ? cancel_game() : WM_RESULT_NOTHING;
    // The range of option commands also takes in three ids that are not options; they are left out
    // so that they reach their own branches.
    if (command >= GAME_OPTION_OFFENSE && command <= GAME_OPTION_SOUND && command != GAME_PITCH_MODE &&
        command != GAME_SCOUT_VSA && command != GAME_SAVE_REPLAY)
    {
        // An option may come from a text field or a list. Whichever cast does not fit gives null,
        // and then 0 or a null text is passed on.
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        const int32_t chosen = list != nullptr ? list->selected_value : 0;
        const WM_RESULT_CODE r =
            apply_option_choice(command, value, chosen, edit != nullptr ? edit->text.c_str() : nullptr);
        // A negative result means the option was not dealt with, and the command goes on to the
        // tests below.
        if (r >= 0)
            return r;
    }
    if (command == GAME_INFIELD_MENU || command == GAME_OUTFIELD_MENU)
    {
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        // The alignment is the fielding side's, for whoever runs it.
        if (list == nullptr || !may_change_decisions(game->fielding_side))
            return WM_RESULT_NOTHING;
        // Only 1 to 8 for the infield and 1 to 3 for the outfield are taken over; any other value
        // leaves the alignment as it was.
        const int32_t v = list->selected_value;
        if (command == GAME_INFIELD_MENU && v >= 1 && v <= 8)
            game->infield_positioning = v;
        else if (command == GAME_OUTFIELD_MENU && v >= 1 && v <= 3)
            game->outfield_positioning = v;
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_PITCH_MODE)
    {
        // Turns the stored number into a plain switch: 0 becomes 1, anything else becomes 0.
        game->pitch_by_pitch_mode = game->pitch_by_pitch_mode != 0 ? 0 : 1;
        // The next game starts the way this one is now played.
        game_view_settings.one_pitch_mode = game->pitch_by_pitch_mode != 0;
        store_game_view_settings();
        if (manager != nullptr)
            manager->request_rebuild(gpi::AREA_FULL);
        return WM_RESULT_NOTHING;
    }
    if (command >= GAME_POSITION_LIST && command <= GAME_POSITION_LIST + 10)
    {
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        // The offset from the base command is the lineup spot. change_position checks it again
        // against the size of the lineup.
        return list != nullptr ? change_position(command - GAME_POSITION_LIST, list->selected_value)
                               : WM_RESULT_NOTHING;
    }
    if (command == GAME_SCOUT_VSA)
    {
        shown_scout_id = -1;
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command >= GAME_SCOUT_FIRST && command <= GAME_SCOUT_LAST)
    {
        // The opposite of the sum made in create_scouting_menu. The page is then recreated, which
        // applies this scout's reports to the players.
        shown_scout_id = command - GAME_SCOUT_FIRST;
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command >= GAME_HELP_FIRST && command <= GAME_HELP_LAST)
    {
        // The command is itself the id of the help page.
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    return handle_game_command(object, command, value);
}

WM_RESULT_CODE GAME_PAGE::cancel_game()
{
    // First, so that the schedule has its innings back and the save flag is cleared before the
    // other areas are drawn again.
    delete_game();
    // Held in a local, so the steps after the full area is hidden no longer read this page's
    // members.
    WM_PAGE_MANAGER* m = manager;
    if (m == nullptr)
        return WM_RESULT_RECREATE_ALL_PAGES;
    if (WM_MANAGER* full = m->get_area_container(gpi::AREA_FULL))
        full->hide(false, true);
    // Areas without a container are passed over.
    for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(2), static_cast<int16_t>(1)})
        if (WM_MANAGER* container = m->get_area_container(area))
            container->refresh();
    m->set_current_area(2);
    return WM_RESULT_RECREATE_ALL_PAGES;
}

// Gives a lineup spot a new position for the tab's club. Nothing changes unless that side is
// handled by hand, the spot holds a player and the position is known; before the game it writes
// the lineup directly, and during it change_lineup_defense does the work.
WM_RESULT_CODE GAME_PAGE::change_position(int32_t spot, int32_t position)
{
    const int32_t side = lineup_team;
    TEAM* team = gpi::side_team(game, side);
    // A widget left from another club's tab, or a side the user does not run, changes
    // nothing.
    if (team == nullptr || mode != GAME_TAB_AWAY_LINEUP + side || game->options == nullptr)
        return WM_RESULT_NOTHING;
    // Two separate permissions: one for setting the lineup before the game, the other for
    // substitutions once it has begun.
    const uint8_t* manual = is_pre_game() ? game->options->manual_lineup : game->options->manual_substitutions;
    if (manual[side] == 0 || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return WM_RESULT_NOTHING;
    if (position < 0 || position > GAME_POSITION_PINCH_RUNNER)
        return WM_RESULT_NOTHING;
    // A spot without a player has an id of 0 or less and takes no position.
    const int32_t player = team->game_lineup[spot].player_id;
    if (player <= 0)
        return WM_RESULT_NOTHING;
    // Before the game a position has at most one holder. If spot 3 plays 6 and spot 7 is given 6,
    // spot 3 falls to 0. Position 0 is exempt, since several spots may be without one at the same
    // time.
    if (is_pre_game())
    {
        // The spot that held the position gives it up.
        for (TEAM_LINEUP_SPOT& other : team->game_lineup)
            if (&other != &team->game_lineup[spot] && position != 0 && other.position == position)
                other.position = 0;
        team->game_lineup[spot].position = static_cast<uint8_t>(position);
    }
    else
        change_lineup_defense(game, side, spot, position);
    lineups_changed = true;
    // The rebuild shows the other spot's loss of its position as well, not only the list that was
    // changed.
    if (manager != nullptr)
        manager->request_rebuild(gpi::AREA_FULL);
    return WM_RESULT_NOTHING;
}

// Opens a box over the full area with a help button and an "OK" that sends GAME_BOX_OK, which
// handle accepts even while a play is being told.
void GAME_PAGE::message_box_ok_help(const char* title, const char* text, int32_t help_id)
{
    DIALOG_BUTTON_SPEC specs[2];
    specs[0].caption = translate("Help");
    // A help id of 0 is replaced by a general one, so the button has an id to send either way.
    specs[0].user_data_1 = help_id != 0 ? help_id : 20000003;
    specs[0].user_data_2 = 0;
    specs[0].kind = DIALOG_BUTTON_HELP;
    specs[0].callback = page_handle_callback;
    specs[1].caption = translate("OK");
    specs[1].user_data_1 = GAME_BOX_OK;
    specs[1].user_data_2 = 0;
    specs[1].kind = DIALOG_BUTTON_POSITIVE;
    specs[1].callback = page_handle_callback;
    auto* box = new MESSAGE_BOX(&get_gui_skin(), title, text, specs, 2);
    if (manager != nullptr)
        if (WM_MANAGER* container = manager->get_area_container(gpi::AREA_FULL))
            container->add_top_level_object(box, false);
    box->refresh();
    // Kept until GAME_BOX_OK clears it or the page forgets its widgets.
    message_box = box;
}

void GAME_PAGE::show_drop_message(const char* title, const char* text, int32_t help_command)
{
    message_box_ok_help(title, text, help_command);
}

// Gives the last position the lists count up to: 9 as a rule, and 10 only with a designated hitter
// in use. Once play has begun, 10 is offered only if that hitter is injured or either side has the
// place uncovered.
int32_t GAME_PAGE::get_highest_list_position() const
{
    if (game == nullptr || game->dh_in_use == 0)
        return 9;
    if (is_pre_game() || game->dh_injured != 0 || game->find_uncovered_position(0) == 10 ||
        game->find_uncovered_position(1) == 10)
        return 10;
    return 9;
}

// Builds the list for one spot; which positions it holds depends on whether play has begun and
// whether a designated hitter is used. Before a game with one it holds 0 and 2 to 10; during a
// game without one it holds 0, 1, 2 to 9, pinch hitter and pinch runner.
WM_LIST_BOX* GAME_PAGE::create_position_list(int32_t spot, int32_t current_position)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* list = new WM_LIST_BOX(0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                 skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                 &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_READOUT"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_SCROLLBAR"), page_handle_callback,
                                 GAME_POSITION_LIST + spot, GAME_POSITION_LIST + spot, nullptr);
    if (list == nullptr)
        fatal_error("%s", "GAME_PAGE::create_position_list - unable to create list box");
    const bool started = !is_pre_game();
    const bool dh = game != nullptr && game->dh_in_use != 0;
    if (dh && started && current_position == GAME_POSITION_DH)
    {
        // A designated hitter stays one for the rest of the game.
        list->add_item(get_position_short_string(GAME_POSITION_DH).c_str(), GAME_POSITION_DH);
        list->select_value(GAME_POSITION_DH, true);
        // The list holds just the one entry and is disabled, so it only displays the position.
        list->set_enabled(false);
        return list;
    }
    list->add_item(get_position_short_string(0).c_str(), 0);
    // The pitcher's position can be picked only during a game without a designated hitter.
    if (started && !dh)
        list->add_item(get_position_short_string(1).c_str(), 1);
    const int32_t highest = get_highest_list_position();
    for (int32_t p = 2; p <= highest; ++p)
        list->add_item(get_position_short_string(static_cast<uint8_t>(p)).c_str(), p);
    if (started)
    {
        list->add_item(get_position_short_string(GAME_POSITION_PINCH_HITTER).c_str(), GAME_POSITION_PINCH_HITTER);
        list->add_item(get_position_short_string(GAME_POSITION_PINCH_RUNNER).c_str(), GAME_POSITION_PINCH_RUNNER);
    }
    // Comes last, because the entry to select must already be in the list.
    list->select_value(current_position, true);
    return list;
}

// Finds what lies under a dropped card by comparing the widget with those of the current build. A
// widget that matches none gives the place as it was first made.
DROP_PLACE GAME_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    DROP_PLACE place;
    // This test is essential: widgets the current tab did not make are null, and a null object
    // would match the first of them.
    if (object == nullptr)
        return place;
    // A card let go over the ballpark picture moves the park's spot of its player.
    if (object == live_overlay || object == field_view || object == live_panel)
    {
        place.kind = DROP_PICTURE;
        return place;
    }
    // Each slot has a cell and a name button, and both count as the same place; named tells which
    // of the two was hit.
    for (int32_t slot = 1; slot <= 12; ++slot)
    {
        const bool named = object == lineup_name_buttons[slot];
        if (!named && object != lineup_cells[slot])
            continue;
        place.named = named;
        if (slot <= 9)
        {
            place.kind = DROP_GAME_BATTING_PLACE;
            // Slots start at 1 and rows at 0: slot 1 is row 0, slot 9 is row 8.
            place.row = slot - 1;
        }
        else if (slot == 10)
            place.kind = DROP_PITCHER_BOX;
        else
        {
            place.kind = DROP_WARM_UP;
            // Slot 11 becomes row 0 and slot 12 row 1.
            place.row = slot - 11;
        }
        return place;
    }
    return place;
}
