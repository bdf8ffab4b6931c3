#include "pages/schedule/sim_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/schedule/league_schedule_page.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/shell_pages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/translation.h"
#include "season/engine/world_day_step.h"
#include "sim/engine/game_driver.h"
#include "util/auto_play_stop.h"
#include "util/date_texts.h"
#include "util/log_file.h"
#include "util/number_texts.h"
#include "util/page_link.h"
#include "util/pending_alert.h"

uint32_t sim_page_frame_budget_ms = SIM_PAGE_FRAME_BUDGET_MS;

namespace sim_page_impl
{
constexpr int32_t KEY_ESCAPE = 9;
constexpr int32_t KEY_F1 = 67;
constexpr int32_t COMMAND_STOP = 12;
constexpr int32_t MONDAY = 2;
constexpr uint8_t LEAGUE_IN_PLAYOFFS = 3;

WORLD* world()
{
    return db != nullptr ? db->world : nullptr;
}

bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

bool notice_pending()
{
    return is_pending_alert() || get_auto_play_stop_request().pending;
}

WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

bool performance_tests_enabled()
{
    return app_settings.enable_performance_tests;
}

void enable_menus(bool on)
{
    if (page_base_services().enable_menus != nullptr)
        page_base_services().enable_menus(on);
    if (app_page_manager != nullptr)
    {
        app_page_manager->request_rebuild(AREA_TOP);
        app_page_manager->request_rebuild(AREA_BOTTOM_BAR);
    }
}
} // namespace sim_page_impl

namespace spi = sim_page_impl;

SIM_PAGE::SIM_PAGE(int32_t mode, int32_t event, const CALENDAR_DATE& target)
    : PAGE_BASE(SIM_PAGE_ID), sim_mode(mode), target_date(target), event_type(event)
{
    // Only an Escape pressed during the run stops it: the one that closed a menu or a
    // dialog before the run began is still the last key, and it ended every run at once,
    // before its first day, leaving the user on the schedule with nothing played.
    take_key_queue();
    if (peek_last_key() == spi::KEY_ESCAPE)
        set_last_key(0);
    release_key_queue();
    if (spi::performance_tests_enabled())
    {
        start_time_ms = get_milliseconds();
        const CALENDAR_DATE date = spi::world() != nullptr ? spi::world()->date : CALENDAR_DATE();
        const std::string text =
            std::string("SIM_PAGE constructor, date = ") + get_date_string(date, 2).c_str();
        add_to_log_file("Performance Test", text.c_str());
    }
}

SIM_PAGE::~SIM_PAGE()
{
    if (spi::performance_tests_enabled())
    {
        const CALENDAR_DATE date = spi::world() != nullptr ? spi::world()->date : CALENDAR_DATE();
        const std::string text = "SIM_PAGE deconstructor, run " +
                                 std::to_string(get_milliseconds() - start_time_ms) +
                                 " msec., date = " + get_date_string(date, 2).c_str();
        add_to_log_file("Performance Test", text.c_str());
    }
}

void SIM_PAGE::create(WM_PAGE_MANAGER*)
{
    APP_FRAMEWORK::draw_background_image(false);
    if (db == nullptr)
        return;
    create_page();
}

bool SIM_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

void SIM_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    LEAGUE* league = db->get_league(local_user.current_league_id);
    if (league == nullptr)
        fatal_error("%s", "SIM_PAGE::create_page - invalid league ID");
    const int16_t w = get_width();
    const int16_t h = get_height();
    panel_frame = new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                  translate("Simulating"), nullptr, 0, -1, -1, PANEL_FRAME_BOTTOM_HOLDER,
                                  nullptr, spi::page_callback, 0, 0);
    if (panel_frame == nullptr)
        fatal_error("%s", "SIM_PAGE::create_page - unable to create panel frame");
    add_object(panel_frame, true);
    pane_holder = nullptr;
    create_side_panes();
    stop_button =
        new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"), translate("Stop Auto-Play"),
                      nullptr, spi::page_callback, spi::COMMAND_STOP, 0, 3);
    panel_frame->add_bottom_object(stop_button);
    const IMAGE* logos[3] = {nullptr, &league->logo_image, &league->logo_image};
    // No link title: the run never becomes a recent page.
    if (!set_title(translate("Simulating..."), nullptr, nullptr, 0, 0, logos))
        error_msgbox("SIM_PAGE::create_page - unable to set title");
}

WM_RESULT_CODE SIM_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    if (object == nullptr || object != stop_button)
        return WM_RESULT_NOTHING;
    spi::enable_menus(true);
    new LEAGUE_SCHEDULE_PAGE();
    return WM_RESULT_SHOW_AREAS;
}

void SIM_PAGE::update_progress_line(const SCHEDULED_GAME* game, int32_t played, int32_t total,
                                    const CALENDAR_DATE& date)
{
    std::string text = translate("SIMULATING... ");
    text += date.get_text_relative_to_today(8, true, nullptr);
    if (game != nullptr)
    {
        const double share =
            total > 0 ? static_cast<double>(played) * 100.0 / static_cast<double>(total) : 0.0;
        text += " (";
        text += get_double_string(share, 1).c_str();
        text += "%) - ";
        const KWEL_STRING league_name = db->get_league_name(game->league_id);
        text += league_name.length() > 0 ? league_name.c_str() : " ";
        text += ": ";
        text += db->get_team_name(game->home_team, true).c_str();
        text += " @ ";
        text += db->get_team_name(game->away_team, true).c_str();
        text += "...";
    }
    progress_text = text;
    if (panel_frame != nullptr)
        panel_frame->set_title(text.c_str(), nullptr);
}

void SIM_PAGE::rebuild_panes_if_due(bool force)
{
    const uint32_t now = get_milliseconds();
    if (!force && last_pane_rebuild_ms != 0 && now - last_pane_rebuild_ms < SIM_PAGE_PANE_INTERVAL_MS)
    {
        panes_out_of_date = true;
        return;
    }
    create_side_panes();
}

void SIM_PAGE::play_frame_games(const CALENDAR_DATE& today, uint32_t frame_start)
{
    APP_BATCH_SCOPE batch;
    // The progress line names the frame's last game: only what it reads when the frame
    // is drawn is seen, so it is written once.
    const SCHEDULED_GAME* last_played = nullptr;
    while (todays_games.count > 0)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(todays_games.items[0]);
        if (game->played == 0 && game->deleted == 0)
            play_scheduled_game(game);
        if (spi::notice_pending())
        {
            finished = true;
            todays_games.clear();
            break;
        }
        ++games_played;
        last_played = game;
        todays_games.remove_at(0);
        // The end tests run where a game-a-frame page runs them: after the day's last
        // game, so a frame never plays into the next stop.
        if (get_milliseconds() - frame_start >= sim_page_frame_budget_ms)
            break;
    }
    if (last_played != nullptr)
        update_progress_line(last_played, games_played, games_total, today);
}

void SIM_PAGE::collect_or_simulate(const CALENDAR_DATE& today)
{
    WORLD* w = spi::world();
    // Collected once per day; the season engine plays whatever is left afterwards, so
    // a game that cannot be played never stalls the run.
    if (!day_collected)
    {
        // The page plays the day's games itself, before the day step would look over
        // the clubs run by people: a club that would take the field short stops the run
        // here, with its notice, while its manager can still mend it.
        if (!day_step_routines().check_human_rosters(*w))
        {
            finished = true;
            return;
        }
        day_collected = true;
        for (int32_t i = 0; i < w->scheduled_games.count; ++i)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(w->scheduled_games.items[i]);
            if (game != nullptr && game->deleted == 0 && game->played == 0 && game->day == today.get_day() &&
                game->month == today.get_month() && game->year == today.get_year())
                todays_games.add(game);
        }
        games_played = 0;
        games_total = todays_games.count;
        if (todays_games.count > 0)
            return;
    }
    day_collected = false;
    APP_BATCH_SCOPE batch;
    if (w->simulate_day(false))
        rebuild_panes_if_due(false);
    else
        finished = true;
    update_progress_line(nullptr, games_played, games_total, today);
}

bool SIM_PAGE::mode_stops(const CALENDAR_DATE& today)
{
    const WORLD* w = spi::world();
    const CALENDAR_DATE& now = w->date;
    switch (sim_mode)
    {
    case AUTO_PLAY_TO_MONDAY:
        return !spi::same_day(now, target_date) && now.get_day_of_week() == spi::MONDAY;
    case SIM_MODE_TO_DATE:
        return spi::same_day(now, target_date);
    case AUTO_PLAY_TO_MONTH:
        return now.get_month() != today.get_month();
    case AUTO_PLAY_TO_YEAR:
        return now.get_year() != today.get_year();
    case AUTO_PLAY_THROUGH_PLAYOFFS:
    {
        const LEAGUE* league = db->get_league(local_user.current_league_id);
        return league == nullptr || league->league_state != spi::LEAGUE_IN_PLAYOFFS;
    }
    case AUTO_PLAY_TO_EVENT:
        return w->has_event_today(event_type, local_user.current_league_id, true);
    default:
        return false;
    }
}

WM_RESULT_CODE SIM_PAGE::monitor()
{
    ++frames;
    WORLD* w = spi::world();
    if (w == nullptr)
        return hand_over();
    take_key_queue();
    const int32_t key = peek_last_key();
    if (key == spi::KEY_ESCAPE)
    {
        get_last_key();
        release_key_queue();
        // Escape ends the run as "Stop Auto-Play" does.
        return handle_page(stop_button, spi::COMMAND_STOP, 0);
    }
    release_key_queue();
    // A frame goes on to the next step while its budget lasts: collecting a day's games,
    // playing them and stepping the day are each far shorter than a frame, and every
    // frame drawn is time the season waits for. The stops are tested after each step,
    // where a step-a-frame page tests them.
    const uint32_t frame_start = get_milliseconds();
    for (;;)
    {
        // The program is asked to end: the run hands over, and the page that follows
        // asks its question (this page's monitor never does).
        if (quit_requested != 0 || is_stop_requested())
        {
            finished = true;
            todays_games.clear();
        }
        const CALENDAR_DATE today = w->date;
        if (!finished)
        {
            if (sim_mode == SIM_MODE_TO_DATE && spi::same_day(w->date, target_date))
                finished = true;
            else if (todays_games.count > 0)
                play_frame_games(today, frame_start);
            else
                collect_or_simulate(today);
        }
        if (todays_games.count == 0)
        {
            if (!finished && (mode_stops(today) || spi::notice_pending()))
                finished = true;
            if (finished)
                return hand_over();
        }
        // The day step polls the window, so Escape can arrive inside a frame: the frame
        // ends after the step that read it and the next one stops the run, rather than
        // playing on to the end of the budget.
        if (get_milliseconds() - frame_start >= sim_page_frame_budget_ms ||
            peek_last_key() == spi::KEY_ESCAPE)
            break;
    }
    // Work remains: the loop must not wait for input before the next frame. A run that
    // has ended has handed over above, so nothing asks for frames once it is done.
    request_next_frame(0);
    take_key_queue();
    if ((peek_last_key() == spi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(SIM_PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE SIM_PAGE::hand_over()
{
    if (panes_out_of_date)
        rebuild_panes_if_due(true);
    spi::enable_menus(true);
    BROWSER_HISTORY_ENTRY* entry = page_history != nullptr ? page_history->get_current_entry() : nullptr;
    if (entry != nullptr && entry->is_page && entry->page_link.page_id > 0)
    {
        PAGE_LINK link;
        link.copy_from(entry->page_link);
        schedule_reset_to_today = true;
        page_link_lists.back_or_forward = true;
        if (link.create_page())
            return WM_RESULT_SHOW_AREAS;
        page_link_lists.back_or_forward = false;
    }
    new LEAGUE_SCHEDULE_PAGE();
    return WM_RESULT_SHOW_AREAS;
}

namespace sim_page_impl
{
// The global callback's values: mode, event type, target date as yyyymmdd.
bool open_page(const int32_t* values, int32_t count)
{
    if (app_page_manager == nullptr || db == nullptr || db->world == nullptr)
        return false;
    const int32_t mode = count >= 1 ? values[0] : 0;
    const int32_t event = count >= 2 ? values[1] : 0;
    CALENDAR_DATE target = db->world->date;
    if (count >= 3 && values[2] > 0)
        target.set_date(static_cast<int8_t>(values[2] % 100), static_cast<int8_t>(values[2] / 100 % 100),
                        static_cast<int16_t>(values[2] / 10000));
    new SIM_PAGE(mode, event, target);
    return true;
}
} // namespace sim_page_impl

void register_sim_page()
{
    register_page_opener(SIM_PAGE_ID, spi::open_page);
}
