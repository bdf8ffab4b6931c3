/*
 * Shows one league's games for a chosen date and turns the clicks on that page into date changes,
 * games played or days simulated. create_page loads the day's games into the page's list, lays
 * them out in two columns and adds the buttons and menus; their page commands come back to
 * handle_page, which changes the state and mostly returns a code that has the page rebuilt. The
 * play paths walk the same list and refresh the standings when they are done. The league comes
 * from local_user, so that must be set before the page is built. Two file-level flags outlive the
 * page object: one sends the next load to the world's date, the other hides the scores.
 */
#include "pages/schedule/league_schedule_page.h"

#include "dialogs/league/edit_recap_dialog.h"
#include "pages/schedule/replay_page.h"
#include "pages/schedule/day_performance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_script.h"
#include "gui/app/date_selector.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "pages/live_game/game_page.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/schedule/sim_page.h"
#include "pages/shell/browser_page.h"
#include "pages/shell/shell_pages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/translation.h"
#include "reports/games/game_log_page.h"
#include "sim/engine/game_driver.h"
#include "util/auto_play_stop.h"
#include "util/date_texts.h"
#include "util/log_file.h"
#include "util/page_link.h"
#include "util/pending_alert.h"

// A one-shot request: the next load_games moves the page to the world's date and clears the flag,
// so setting it once is enough.
bool schedule_reset_to_today = false;
// Kept outside the page so that the choice survives each rebuild; create_page sets the check box
// from it.
bool hide_schedule_scores = false;

namespace league_schedule_page_impl
{
// The cell that holds a game's box. The grid gives it the cell's size, a pixel or two
// less than the box is laid out for, and passing that on would narrow every link and
// label of the box by as much: the links fitted to their captions read "Mana..." and
// "Quick-Pl...". The box's frame follows the cell; what is inside keeps its size.
class GAME_BOX_HOLDER final : public WM_SCRIPT
{
  public:
    using WM_SCRIPT::WM_SCRIPT;
    // The caller's flag is ignored and false is passed on to both the holder and the boxes in it.
    void resize(int16_t new_width, int16_t new_height, bool) override
    {
        WM_SCRIPT::resize(new_width, new_height, false);
        for (WM_SCREEN_OBJECT* box : get_children())
            box->resize(new_width, new_height, false);
    }
};

constexpr int32_t KEY_F1 = 67;
// The league_state value at which the event menu also offers "End of Playoffs".
constexpr uint8_t LEAGUE_IN_PLAYOFFS = 3;
// The highest event type that gets an entry in the event menu; 25 itself is still listed.
constexpr int32_t LAST_MENU_EVENT_TYPE = 25;

WORLD* world()
{
    return db != nullptr ? db->world : nullptr;
}

// Without a world this is a default date, so callers can compare dates without a null test of
// their own.
CALENDAR_DATE world_date()
{
    return world() != nullptr ? world()->date : CALENDAR_DATE();
}

bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

// The callback given to a widget decides who answers it: this one is for the commands handle_page
// knows, global_callback for the framework's runs to a year, month, Monday or event.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

WM_RESULT_CODE global_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return APP_FRAMEWORK::global_handle_callback(object, command, value);
}

// A club counts as human-run when it or its direct parent is. The search goes up one level only,
// and a parent id of 0 means there is no parent.
bool is_human_run(const TEAM* team)
{
    if (team == nullptr)
        return false;
    if (team->human_team != 0)
        return true;
    const TEAM* parent = team->parent_team_id != 0 ? db->get_team(team->parent_team_id) : nullptr;
    return parent != nullptr && parent->human_team != 0;
}

// Games with a human-run club first, then by date and start time.
bool schedule_order(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
{
    // A game with a club that the database can't find counts as not human-run and is sorted among
    // the others.
    auto human = [](const SCHEDULED_GAME* g)
    {
        const TEAM* home = db->get_team(g->home_team);
        const TEAM* away = db->get_team(g->away_team);
        return home != nullptr && away != nullptr && (is_human_run(home) || is_human_run(away));
    };
    const bool ha = human(a), hb = human(b);
    if (ha != hb)
        return ha;
    // The date is packed into one number that sorts by time: 15 April 2024 gives 20240000 + 400 +
    // 15 = 20240415.
    const int32_t da = a->year * 10000 + a->month * 100 + a->day;
    const int32_t db_ = b->year * 10000 + b->month * 100 + b->day;
    if (da != db_)
        return da < db_;
    // Equal games must give false both ways, as std::sort needs a strict order. Games equal in
    // every key may end up in either order.
    return a->time < b->time;
}

bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// Works on local_user's current league, which create_page also copies into user_id, so both name
// the same league once the page is built. An unknown league is passed over.
void recompute_standings()
{
    if (db == nullptr)
        return;
    if (LEAGUE* league = db->get_league(local_user.current_league_id))
        league->compute_games_behind();
}

// The day loop asks this before each day, so an alert raised during a day takes effect once that
// day is finished.
bool must_stop_run()
{
    return is_pending_alert() || get_auto_play_stop_request().pending;
}
} // namespace league_schedule_page_impl

namespace lspi = league_schedule_page_impl;

// In an online league only the commissioner may play games from here. With no world the answer is
// false, meaning "not locked", so callers still need their own test for a world.
bool is_schedule_auto_play_locked()
{
    const WORLD* w = lspi::world();
    return w != nullptr && w->online_league_mode != 0 && !lspi::is_commissioner();
}

// Decides whether the user may play this one game: it must exist, be unplayed and not deleted,
// fall on the world's date and, unless the user is commissioner, involve the user's own club. A
// null game gives false, so the result of a failed lookup can be passed straight in.
bool may_play_scheduled_game(const SCHEDULED_GAME* game)
{
    if (game == nullptr || db == nullptr || lspi::world() == nullptr || game->played != 0 ||
        game->deleted != 0)
        return false;
    if (is_schedule_auto_play_locked())
        return false;
    const CALENDAR_DATE today = lspi::world_date();
    if (game->day != today.get_day() || game->month != today.get_month() || game->year != today.get_year())
        return false;
    if (lspi::is_commissioner())
        return true;
    const HUMAN_MANAGER* manager = db->current_manager;
    // Team id 0 means no club, and without this test a manager without one would match a game
    // whose club id is 0.
    return manager != nullptr && manager->team_id != 0 &&
           (manager->team_id == game->home_team || manager->team_id == game->away_team);
}

// Reads the link in the order write_to_page_link writes it: league id, a flag byte, then a date if
// the flag is 1. The two must be changed together.
LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE(PAGE_LINK* link) : PAGE_BASE(SCHEDULE_PAGE_ID)
{
    // Set before anything is read, so a link without a usable date leaves the page on the world's
    // date.
    selected_date = lspi::world_date();
    user_id = -1;
    if (link == nullptr || !link->read_long(&user_id))
    {
        if (link != nullptr)
            link->mark_failed();
        // Returning here leaves local_user's current league untouched, and that is the league
        // create_page will show.
        error_msgbox("LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE - unable to read user id from page link");
        return;
    }
    uint8_t flag = 0;
    // A missing flag byte is not treated as an error; the page just keeps the world's date.
    if (link->read_byte(&flag))
    {
        date_in_link = flag == 1;
        if (date_in_link)
        {
            // Read into a local first, so a failed read can't leave a half-filled selected_date.
            CALENDAR_DATE date;
            if (date.get_from_data_device(link))
                selected_date = date;
        }
    }
    // create_page takes the league from local_user and not from the link, so the id has to be
    // stored there.
    local_user.current_league_id = user_id;
}

LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE() : PAGE_BASE(SCHEDULE_PAGE_ID)
{
    selected_date = lspi::world_date();
    // Only a starting value: create_page replaces it with the current league's id.
    user_id = 1;
    // Makes a link written from this page carry its date, so that going back to it shows the same
    // day.
    date_in_link = true;
}

bool LEAGUE_SCHEDULE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The id is the one part a reader can't do without, so failing to write it is fatal.
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(user_id)))
        fatal_error("%s", "LEAGUE_SCHEDULE_PAGE::write_to_page_link - unable to write user id to page link");
    // The 1 tells the reading constructor that a date follows; a 0 ends the link.
    if (date_in_link)
    {
        link->write_byte(1);
        selected_date.put_to_data_device(link);
    }
    else
        link->write_byte(0);
    return true;
}

void LEAGUE_SCHEDULE_PAGE::load_games()
{
    // Handled before the query, so the games fetched belong to the new date.
    if (schedule_reset_to_today)
    {
        selected_date = lspi::world_date();
        schedule_reset_to_today = false;
    }
    // Emptied even when there is no world, so the list never shows games of a day viewed earlier.
    games.clear();
    if (lspi::world() != nullptr)
        lspi::world()->get_games_on_date(&games, user_id, selected_date);
}

WM_RESULT_CODE LEAGUE_SCHEDULE_PAGE::monitor_page()
{
    // Every path out must release the key queue; the help path does so before it opens the help
    // page.
    take_key_queue();
    // Help opens only while top_level_list is empty. Clearing help_requested keeps the next poll
    // from opening it again.
    if ((peek_last_key() == lspi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(SCHEDULE_PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

// Each match must pass may_play_scheduled_game, so a command for a game of another day or another
// user's club plays nothing. The standings are recomputed either way.
void LEAGUE_SCHEDULE_PAGE::play_games_with_id(int32_t game_id)
{
    for (int32_t i = 0; i < games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (game->game_id == game_id && may_play_scheduled_game(game))
        {
            APP_BATCH_SCOPE batch;
            play_scheduled_game(game);
        }
    }
    lspi::recompute_standings();
}

// Checks only that a game is unplayed and not deleted. The lock and the date are the caller's to
// check first, as handle_page does.
void LEAGUE_SCHEDULE_PAGE::play_unplayed_games()
{
    APP_BATCH_SCOPE batch;
    // The count is read again after each game: a game may change the list.
    for (int32_t i = 0; i < games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (game->played == 0 && game->deleted == 0)
            play_scheduled_game(game);
    }
    lspi::recompute_standings();
}

WM_RESULT_CODE LEAGUE_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word,
                                                 intptr_t argument)
{
    const int32_t command = static_cast<int32_t>(command_word);
    // The date selector is known by its pointer and not by a command number, as it is created with
    // 0 for its command. This test therefore comes before the switch.
    if (object != nullptr && object == date_selector)
    {
        selected_date = date_selector->date;
        return WM_RESULT_RECREATE_PAGE;
    }
    switch (command)
    {
    // Changing the date is enough here: the rebuild runs create_page, which loads the games of the
    // new day.
    case SCHEDULE_NEXT_DAY:
        selected_date.add_days(1);
        return WM_RESULT_RECREATE_PAGE;
    case SCHEDULE_PREVIOUS_DAY:
        selected_date.subtract_days(1);
        return WM_RESULT_RECREATE_PAGE;
    case SCHEDULE_JUMP_TO_TODAY:
        selected_date = lspi::world_date();
        return WM_RESULT_RECREATE_PAGE;
    case SCHEDULE_EDIT_RECAP:
        // The game's id arrives in the argument, not in the command number as with the band
        // commands below.
        if (db != nullptr && argument > 0 && may_edit_game_recap(db->get_scheduled_game(static_cast<int32_t>(argument))))
            add_dialog(new EDIT_RECAP_DIALOG(static_cast<int32_t>(argument)), 0);
        return WM_RESULT_NOTHING;
    case SCHEDULE_HIDE_SCORES:
        // A sender that is not a check box leaves the setting as it was; the content area is
        // rebuilt all the same.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            hide_schedule_scores = box->checked;
        if (manager != nullptr)
            manager->request_rebuild(AREA_CONTENT);
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    // Per-game commands hold the game's id inside the command number. game_id_in_band gives that
    // id, or 0 if the command lies outside the band, so id ends up holding whichever of the two
    // bands matched.
    if (int32_t id = game_id_in_band(command, SCHEDULE_BAND_MANAGE); id != 0 ||
        (id = game_id_in_band(command, SCHEDULE_BAND_WATCH_GAME)) != 0)
    {
        // Only today's game, not yet played, and never while a run holds the schedule;
        // managing a game is for the clubs the user runs (or the commissioner).
        if (is_schedule_auto_play_locked())
            return WM_RESULT_NOTHING;
        SCHEDULED_GAME* game = find_playable_game(id);
        // The band is asked again because id no longer tells which of the two commands it came
        // from. Watching skips this stricter test.
        if (game_id_in_band(command, SCHEDULE_BAND_MANAGE) != 0 && !may_play_scheduled_game(game))
            return WM_RESULT_NOTHING;
        return open_live_game(game);
    }
    if (const int32_t id = game_id_in_band(command, SCHEDULE_BAND_WATCH_REPLAY); id != 0)
        return open_game_replay(id);
    if (const int32_t id = game_id_in_band(command, SCHEDULE_BAND_BOX))
    {
        if (db == nullptr || db->html_box_scores_folder == nullptr)
            return WM_RESULT_NOTHING;
        // Game 123, for example, is looked up as game_box_123.html.
        const std::string name = "game_box_" + std::to_string(id) + ".html";
        open_browser_page(*db->html_box_scores_folder, name.c_str());
        return WM_RESULT_SHOW_AREAS;
    }
    if (const int32_t id = game_id_in_band(command, SCHEDULE_BAND_LOG))
    {
        // An empty name means that there is no log to open, and the user is told so.
        const KWEL_STRING name = make_game_log_file(id);
        if (name.length() == 0 || db == nullptr || db->html_game_logs_folder == nullptr)
        {
            error_msgbox(translate("This game log has not been stored!"));
            return WM_RESULT_NOTHING;
        }
        open_browser_page(*db->html_game_logs_folder, name.c_str());
        return WM_RESULT_SHOW_AREAS;
    }
    if (const int32_t id = game_id_in_band(command, SCHEDULE_BAND_QUICK_PLAY))
    {
        // The check of who may play is made inside, per game; the rebuild then shows the result.
        play_games_with_id(id);
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command == SCHEDULE_PLAY_TODAY)
    {
        // Only the shown day's games, only on the world's date, never under the lock.
        if (!is_schedule_auto_play_locked() && lspi::same_day(selected_date, lspi::world_date()))
            play_unplayed_games();
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command == SCHEDULE_AUTO_PLAY_TO_DATE)
    {
        if (is_schedule_auto_play_locked())
            return WM_RESULT_NOTHING;
        return auto_play_to_selected_date(argument);
    }
    return WM_RESULT_NOTHING;
}

// Plays from the world's date up to the selected one. With auto_play_display at 1 the run is
// handed to a SIM_PAGE; otherwise it runs to its end inside this call, and a key press or a stop
// request can cut it short between days.
WM_RESULT_CODE LEAGUE_SCHEDULE_PAGE::auto_play_to_selected_date(intptr_t argument)
{
    WORLD* w = lspi::world();
    if (w == nullptr)
        return WM_RESULT_NOTHING;
    if (local_user.auto_play_display == 1)
    {
        if (page_base_services().enable_menus != nullptr)
            page_base_services().enable_menus(false);
        new SIM_PAGE(SIM_MODE_TO_DATE, static_cast<int32_t>(argument), selected_date);
        return WM_RESULT_SHOW_AREAS;
    }
    APP_BATCH_SCOPE batch;
    take_key_queue();
    // The loop stops on any nonzero key, so a key left over from before the run would end it at
    // once.
    set_last_key(0);
    uint32_t started = 0;
    if (app_settings.enable_performance_tests)
    {
        const std::string text =
            std::string("AID_SIM_TO_DATE starting, date = ") + get_date_string(w->date, 2).c_str();
        add_to_log_file("Performance Test", text.c_str());
        started = get_milliseconds();
    }
    // The page's own list is refilled for the world's date. load_games would fetch the selected
    // date instead, which is where the run ends.
    games.clear();
    w->get_games_on_date(&games, user_id, w->date);
    // The first pass skips the date test, so the current day is played in any case. If the world
    // is at 3 April, 5 April is selected and each simulated day moves the date by one, the games
    // of the 3rd and 4th are played and the run stops on the 5th with that day's games still open.
    for (bool first = true;; first = false)
    {
        // Also ends the run if the date has moved past the selected one without landing on it.
        if (!first && !w->date.is_before(selected_date))
            break;
        // Asked only here, before a day's games, so a day that has begun is played and simulated
        // in full.
        if (peek_last_key() != 0 || lspi::must_stop_run())
            break;
        for (int32_t i = 0; i < games.count; ++i)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
            if (game->played == 0 && game->deleted == 0)
                play_scheduled_game(game);
        }
        // Done after the day's games and before simulate_day, so the day is simulated with
        // up-to-date standings.
        lspi::recompute_standings();
        if (!w->simulate_day(true))
            break;
        // Leaves before the selected day's games are fetched, so they stay unplayed for the user.
        if (lspi::same_day(w->date, selected_date))
            break;
        games.clear();
        w->get_games_on_date(&games, user_id, w->date);
    }
    if (app_settings.enable_performance_tests)
    {
        const std::string text = "AID_SIM_TO_DATE = " + std::to_string(get_milliseconds() - started) +
                                 " msec., date = " + get_date_string(w->date, 2).c_str();
        add_to_log_file("Performance Test", text.c_str());
    }
    // Characters typed during the run are dropped.
    set_last_key(0);
    while (read_typed_char() != 0)
    {
    }
    // The run may have stopped early, so the page moves to the date the world really reached, and
    // its list is loaded again to match.
    selected_date = w->date;
    load_games();
    release_key_queue();
    return WM_RESULT_RECREATE_ALL_PAGES;
}

void LEAGUE_SCHEDULE_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    const IMAGE* arrow = skin.get_image("MENU_ARROW_UP");
    // The current league wins over the id from the link or the default constructor; an id that
    // names no league is fatal.
    user_id = local_user.current_league_id;
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    if (league == nullptr)
        fatal_error("%s", "LEAGUE_SCHEDULE_PAGE::create_page - invalid league ID");
    load_games();

    std::vector<SCHEDULED_GAME*> left, right;
    starter_counters.clear();
    for (int32_t i = 0; i < games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        // The home club's sub-league picks the column: 0, or a club that can't be found, goes left
        // and all others go right.
        const TEAM* home = db->get_team(game->home_team);
        (home == nullptr || home->sub_league_id == 0 ? left : right).push_back(game);
    }
    index_home_runs();
    // The columns are sorted separately, so games of human-run clubs come first within each
    // column.
    std::sort(left.begin(), left.end(), lspi::schedule_order);
    std::sort(right.begin(), right.end(), lspi::schedule_order);

    const std::string title = std::string(league->name.c_str()) + " Schedule";
    const int16_t w = get_width();
    const int16_t h = get_height();
    auto* frame =
        new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), title.c_str(),
                        nullptr, 0, -1, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr, lspi::page_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "LEAGUE_SCHEDULE_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    const KWEL_STRING date_text = get_date_string(selected_date, 2);
    const IMAGE* logos[3] = {nullptr, &league->logo_image, &league->logo_image};
    if (!set_title(title.c_str(), date_text.c_str(), title.c_str(), 0, 0, logos))
    {
        error_msgbox("LEAGUE_SCHEDULE_PAGE::create_page - unable to set title");
        return;
    }
    WM_MANAGER* content = frame->get_content();
    const int16_t content_h = content != nullptr ? content->height : h;
    const int16_t content_w = content != nullptr ? content->width : w;

    // Two game columns of 330, each followed by a spacer of 16, take 692 of the grid's 700.
    const int16_t widths[4] = {-330, -16, -330, -16};
    auto* grid =
        new WM_GRID(0, 0, 700, static_cast<int16_t>(content_h - 1), 0, 4, widths, skin.get_style_set("BLANK"),
                    skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& blank = skin.get_style_set("BLANK");
    // The gap between cells is taken off each row's height so that row and gap together keep the
    // planned size: with a gap of 2, a game row is 138 and a spacer 14. The height never falls
    // below 1.
    const int16_t gap = static_cast<int16_t>(grid->style.get_cell_gap_height());
    // The longer column sets the number of rows, and the shorter one is filled up with blank
    // cells. Three games left and one right give three pairs of rows.
    const size_t rows = std::max(left.size(), right.size());
    for (size_t i = 0; i < rows; ++i)
    {
        // Each game row is followed by a spacer row, so game i sits in grid row 2 * i and its
        // spacer in 2 * i + 1.
        const int32_t row = static_cast<int32_t>(i) * 2;
        grid->set_row_height(static_cast<int16_t>(std::max(1, 140 - gap)));
        for (int16_t column : {int16_t(0), int16_t(2)})
        {
            const std::vector<SCHEDULED_GAME*>& list = column == 0 ? left : right;
            if (i < list.size())
            {
                // The holder starts at the box's full 330 by 140, though its cell is smaller by
                // the gap.
                auto* holder = new lspi::GAME_BOX_HOLDER(0, 0, 330, 140, blank, " ");
                holder->add_object(create_day_games(list[i]), true);
                grid->set_cell(column, row, holder);
            }
            else
                grid->set_cell(column, row, new WM_SCRIPT(0, 0, 0, 0, blank, ""));
        }
        grid->set_cell(1, row, new WM_SCRIPT(0, 0, 0, 0, blank, ""));
        grid->set_cell(3, row, new WM_SCRIPT(0, 0, 0, 0, blank, ""));
        // set_row_height takes no row number, so it is called anew before the cells of each row
        // are set.
        grid->set_row_height(static_cast<int16_t>(std::max(1, 16 - gap)));
        grid->set_cell(0, row + 1, new WM_SCRIPT(0, 0, 0, 0, blank, ""));
        grid->set_cell(1, row + 1, new WM_SCRIPT(0, 0, 0, 0, blank, ""));
    }
    grid->update_visible_rows();
    frame->add_object(grid, true);
    game_grid = grid;
    // The day's best three beside the games, unless the scores are hidden.
    performance_boxes = 0;
    if (!hide_schedule_scores)
    {
        const std::vector<DAY_PERFORMANCE> best = rate_day_performances(user_id, selected_date);
        add_performance_boxes(frame, content_w, best);
        // Counts the boxes shown, three at most: five rated performances give 3, two give 2.
        performance_boxes = static_cast<int32_t>(std::min<size_t>(3, best.size()));
    }

    // The title bar: today, the next day, the calendar, the previous day, Hide Scores.
    frame->add_title_object(new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                          "Jump to current Date", nullptr, lspi::page_callback,
                                          SCHEDULE_JUMP_TO_TODAY, 0, 1));
    frame->add_title_object(new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("MENU_BAR_NAVIGATION_PAGE_NEXT"),
                                          "    ", nullptr, lspi::page_callback, SCHEDULE_NEXT_DAY, 0, 1));
    // The years on offer move with the shown date: in 2024 they run from 2023 to 2074. The pointer
    // is kept so that handle_page can recognise the selector as a sender.
    date_selector = new DATE_SELECTOR(
        &skin, 0, 0, 240, 20, 0, selected_date, static_cast<int16_t>(selected_date.get_year() - 1),
        static_cast<int16_t>(selected_date.get_year() + 50), "PANEL_FRAME", lspi::page_callback, 0, 0);
    frame->add_title_object(date_selector);
    frame->add_title_object(new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("MENU_BAR_NAVIGATION_PAGE_BACK"),
                                          "    ", nullptr, lspi::page_callback, SCHEDULE_PREVIOUS_DAY, 0, 1));
    auto* hide = new WM_CHECK_BOX(0, 0, skin.get_style_set("GAME_CHECK_BOX"), translate("Hide Scores"),
                                  lspi::page_callback, SCHEDULE_HIDE_SCORES, 0);
    // The check box is a new object after each rebuild, so its mark has to be set again from the
    // flag.
    hide->set_checked(hide_schedule_scores);
    frame->add_title_object(hide);

    // The auto-play menus, opening above their buttons.
    const CALENDAR_DATE today = lspi::world_date();
    const bool locked = is_schedule_auto_play_locked();
    auto make_menu = [&](const char* caption)
    {
        auto* menu = new WM_MENU(
            0, 0, -1, -1, translate(caption), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
            skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
            &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &skin.get_style_set("PANEL_MENU_SEPARATOR"),
            nullptr, nullptr, nullptr, nullptr);
        if (arrow != nullptr)
            menu->icon.copy_from(*arrow);
        return menu;
    };
    WM_MENU* play = make_menu("Auto-Play...");
    play->add_command(translate("... until next Year"), lspi::global_callback, AUTO_PLAY_TO_YEAR, 0, false);
    play->add_command(translate("... until next Month"), lspi::global_callback, AUTO_PLAY_TO_MONTH, 0, false);
    play->add_command(translate("... until next Week"), lspi::global_callback, AUTO_PLAY_TO_MONDAY, 0, false);
    // Offered only while the world's own date is shown. handle_page tests the date again before it
    // plays.
    if (WM_BUTTON* entry =
            play->add_command(translate("Today"), lspi::page_callback, SCHEDULE_PLAY_TODAY, 0, false))
        entry->set_enabled(lspi::same_day(selected_date, today));
    const std::string until = std::string(translate("... until selected Date: ")) + date_text.c_str();
    // Needs a date later than today; for today or a past day the entry is greyed out.
    if (WM_BUTTON* entry =
            play->add_command(until.c_str(), lspi::page_callback, SCHEDULE_AUTO_PLAY_TO_DATE, 0, true))
        entry->set_enabled(selected_date.is_after(today));
    // Under the lock the whole menu is off, and handle_page also refuses its play commands by
    // itself.
    play->set_enabled(!locked);
    frame->add_bottom_object(play);
    auto_play_menu = play;

    WM_MENU* events = make_menu("Auto-Play until Event...");
    std::vector<const LEAGUE_EVENT*> due;
    if (WORLD* wld = lspi::world())
        for (int32_t i = 0; i < wld->events.count; ++i)
        {
            const auto* e = static_cast<const LEAGUE_EVENT*>(wld->events.items[i]);
            // Lists only this league's open events that start after today, so an event starting
            // today is left out.
            if (e->deleted || e->event_over || e->league_id != league->league_id ||
                e->type > lspi::LAST_MENU_EVENT_TYPE || !e->start_date.is_after(today))
                continue;
            due.push_back(e);
        }
    // Sorted from the latest date to the earliest, so the soonest event is added last.
    std::sort(due.begin(), due.end(),
              [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b)
              { return a->start_date.is_after(b->start_date); });
    for (const LEAGUE_EVENT* e : due)
    {
        const std::string text =
            std::string(get_date_string(e->start_date, 2).c_str()) + ": " + e->name.c_str();
        // The entry passes on the event's type as its argument; the date and name are only there
        // for the user to read.
        events->add_command(text.c_str(), lspi::global_callback, AUTO_PLAY_TO_EVENT, e->type, false);
    }
    if (league->league_state == lspi::LEAGUE_IN_PLAYOFFS)
        events->add_command(translate("End of Playoffs"), lspi::global_callback, AUTO_PLAY_THROUGH_PLAYOFFS,
                            0, false);
    events->set_enabled(!locked);
    frame->add_bottom_object(events);
    event_menu = events;

    // With no games the loop above added no rows, so this one-cell grid with the message is put at
    // the top of the frame.
    if (games.count == 0)
    {
        const int16_t one[1] = {1};
        auto* empty =
            new WM_GRID(0, 0, static_cast<int16_t>(content_w - 1), 20, 0, 1, one,
                        skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
        empty->new_cell_label(0, 0, translate("There are no games scheduled on the selected date!"),
                              skin.get_style_set("GRID_TITLE"));
        frame->add_object(empty, true);
    }
}

namespace league_schedule_page_impl
{
// True means only that a page was created. A link that can't be read is reported by the
// constructor, which marks the link as failed.
bool make_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new LEAGUE_SCHEDULE_PAGE(&link);
    return true;
}
// Ignores its arguments: the page opens on the world's date, for the current league.
bool open_page(const int32_t*, int32_t)
{
    if (app_page_manager == nullptr)
        return false;
    new LEAGUE_SCHEDULE_PAGE();
    return true;
}
} // namespace league_schedule_page_impl

// Ties both ways of creating the page to its id: make_page rebuilds it from a stored link,
// open_page starts it fresh.
void register_league_schedule_page()
{
    register_page_maker(SCHEDULE_PAGE_ID, lspi::make_page);
    register_page_opener(SCHEDULE_PAGE_ID, lspi::open_page);
}
