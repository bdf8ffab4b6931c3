/*
 * Builds the bar along the bottom of the window and turns its clicks and keys into page changes.
 * One constant table describes the group buttons: create lays them out from it, handle finds the
 * page to open in it, and enable_menus decides by its groups, with buttons[i] always belonging to
 * table row i. Clicks arrive at a plain function that reaches the page through lower_area_page.
 * create ends with refresh_news_button and then enable_menus, an order that matters because both
 * set the news button. monitor serves the bookmark keys and the backspace key.
 */
#include "pages/shell/lower_area_page.h"

#include <cstdio>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/page_link.h"

LOWER_AREA_PAGE* lower_area_page = nullptr;

namespace lower_area_page_impl
{
constexpr int32_t KEY_BACKSPACE = 22;
// First of nine consecutive key codes: bookmark i is opened by code 68 + i, so the last one is 76.
constexpr int32_t KEY_F2 = 68;
constexpr int32_t NEW_GAME_PAGE_ID = 22;
constexpr int32_t SCHEDULE_PAGE_ID = 16;
constexpr int32_t FOLDER_CODE_INBOX = 10;
// Where the unread count's badge starts on the news button when it fits there.
constexpr int16_t BADGE_OFFSET = 14;

struct BAR_BUTTON
{
    // Rows of one group have to stand next to each other, since create starts a new headline
    // whenever this number changes.
    int32_t group; // 0 Manager, 1 League, 2 Team
    int32_t command;
    const char* style;
    const char* hint;
    int32_t page_id;
    int32_t values[3];
    // How many of the values are passed on. It has to be given because a zero can be a real value:
    // {0} with count 1 sends one zero.
    int32_t count;
};
// Left to right. The team pages take the manager's team id in front of their values.
constexpr BAR_BUTTON bar_buttons[LOWER_AREA_BUTTON_COUNT] = {
    {0, LOWER_MANAGER_HOME, "BOOKMARK_BAR_BUTTON_HOME", "Manager Home Page", 5, {-1, 1}, 2},
    {0, LOWER_NEWS, "BOOKMARK_BAR_BUTTON_MAIL", "Manager News & Messages", 6, {0}, 1},
    {0, LOWER_PLAYER_SEARCH, "BOOKMARK_BAR_BUTTON_SEARCH", "Search Player & Shortlist", 8, {1}, 1},
    {0, LOWER_MANAGER_OPTIONS, "BOOKMARK_BAR_BUTTON_SETUP", "Manager Options", 5, {-1, 2}, 2},
    {1, LOWER_LEAGUE_HOME, "BOOKMARK_BAR_BUTTON_HOME", "League Home Page", 13, {1}, 1},
    {1, LOWER_LEAGUE_NEWS, "BOOKMARK_BAR_BUTTON_NEWS", "League News", 14, {1}, 1},
    {1, LOWER_LEAGUE_STATS, "BOOKMARK_BAR_BUTTON_STATS", "League Leaders & Statistics", 17, {1, 1}, 2},
    {1, LOWER_SCHEDULE, "BOOKMARK_BAR_BUTTON_SCHEDULE", "Play games from the league schedule", 16, {1}, 1},
    {1,
     LOWER_LEAGUE_TRANSACTIONS,
     "BOOKMARK_BAR_BUTTON_TRANSACTIONS",
     "League Transaction, i.e. trades, free agents etc.",
     18,
     {1, 1},
     2},
    {1, LOWER_LEAGUE_OPTIONS, "BOOKMARK_BAR_BUTTON_SETUP", "League Options", 21, {0, 6, 7}, 3},
    {2, LOWER_TEAM_HOME, "BOOKMARK_BAR_BUTTON_HOME", "Team Home Page", 3, {1, 0}, 2},
    {2, LOWER_TEAM_PITCHING, "BOOKMARK_BAR_BUTTON_PITCHING", "Edit Pitching Staff", 3, {11, 0}, 2},
    {2, LOWER_TEAM_LINEUPS, "BOOKMARK_BAR_BUTTON_LINEUPS", "Edit Lineups", 3, {16, 0}, 2},
    {2,
     LOWER_TEAM_TRANSACTIONS,
     "BOOKMARK_BAR_BUTTON_TRANSACTIONS",
     "Transactions, i.e. calling players up & down",
     3,
     {5, 0},
     2},
    {2, LOWER_TEAM_PERSONNEL, "BOOKMARK_BAR_BUTTON_SEARCH", "Team Personnel & Scouting", 3, {28, 0}, 2},
    {2, LOWER_TEAM_FRONT_OFFICE, "BOOKMARK_BAR_BUTTON_FRONT_OFFICE", "Team Front Office", 3, {24, 0}, 2},
    {2, LOWER_TEAM_OPTIONS, "BOOKMARK_BAR_BUTTON_SETUP", "Team Options", 3, {3, 0}, 2},
};
// Indexed by BAR_BUTTON::group, so the order must follow the group numbers.
constexpr const char* group_names[3] = {"Manager", "League", "Team"};

WM_RESULT_CODE bar_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    // With no bar alive a click does nothing.
    return lower_area_page != nullptr ? lower_area_page->handle(object, command, value) : WM_RESULT_NOTHING;
}

// True when an online league is open and the current manager is not its commissioner; having no
// current manager counts the same. Outside online mode it is false.
bool needs_commissioner()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 &&
           (db->current_manager == nullptr || !db->current_manager->is_commissioner());
}

int32_t shown_page_id()
{
    WM_PAGE_AREA* a = app_page_manager != nullptr ? app_page_manager->get_area(AREA_CONTENT) : nullptr;
    // 0 stands for no content area, so callers can compare the result with a page id without a
    // null test.
    return a != nullptr ? a->current().page_id : 0;
}

bool is_typing()
{
    // Two tests, because a focused object can be a text editor by its kind flags without being
    // reported by TEXT_BOX_BASE.
    if (TEXT_BOX_BASE::is_editing_focused())
        return true;
    return focused_object != nullptr && (focused_object->kind_flags & WM_KIND_TEXT_EDIT) != 0;
}

// A page that keeps the menus off asks again every frame: only a change repaints, or the
// unchanged screen is drawn and sent every frame while that page stands.
void switch_button(WM_BUTTON* button, bool enable)
{
    if (button == nullptr || button->enabled == enable)
        return;
    // Ends a press in progress first, so a button switched off while held down does not keep its
    // pressed state.
    if (!enable)
        button->clear_press_state();
    button->set_enabled(enable);
    // A hidden button takes the new state too, but is not redrawn.
    if (button->visible)
        button->refresh();
}
} // namespace lower_area_page_impl

namespace lapi = lower_area_page_impl;

// Gathers the unread inbox messages into a temporary list just to count them. Without a loaded
// game or a current manager the count is 0.
int32_t count_unread_news()
{
    if (db == nullptr || db->game_loaded == 0 || db->current_manager == nullptr)
        return 0;
    PTRARRAY list{10};
    db->collect_recipient_messages(&list, lapi::FOLDER_CODE_INBOX, true);
    return list.count;
}

LOWER_AREA_PAGE::LOWER_AREA_PAGE() : WM_PAGE_BASE(AREA_BOTTOM_BAR, app_page_manager, false, true, 0)
{
    // The newest bar takes over the callbacks, even if an older one still exists.
    lower_area_page = this;
}

LOWER_AREA_PAGE::~LOWER_AREA_PAGE()
{
    // If a newer bar has registered already, the pointer is its own and must stay; clearing it
    // regardless would leave that bar's buttons dead.
    if (lower_area_page == this)
        lower_area_page = nullptr;
}

// Returns null for an unknown command, and also for a known one when create stopped early because
// no database was open.
WM_BUTTON* LOWER_AREA_PAGE::get_button(int32_t command) const
{
    if (command == LOWER_FINISH_TODAY)
        return finish_button;
    for (int32_t i = 0; i < LOWER_AREA_BUTTON_COUNT; ++i)
        if (lapi::bar_buttons[i].command == command)
            return buttons[i];
    return nullptr;
}

void LOWER_AREA_PAGE::create(WM_PAGE_MANAGER*)
{
    // Pointers from an earlier build are cleared before the early return below, so that none of
    // them outlives its widget.
    for (WM_BUTTON*& b : buttons)
        b = nullptr;
    finish_button = nullptr;
    news_count = nullptr;
    if (db == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t pw = get_width();
    const int16_t ph = get_height();
    auto* frame = new WM_SCRIPT(0, 0, static_cast<int16_t>(pw - 1), static_cast<int16_t>(ph - 1),
                                skin.get_style_set("INFO_BAR_FRAME"), "");
    if (frame == nullptr)
        fatal_error("%s", "LOWER_AREA_PAGE::create - unable to create info bar frame script");
    add_object(frame, true);
    const int16_t H = frame->height;
    int16_t x = 8;
    int32_t group = -1;
    int16_t last_button_x = 0;
    for (int32_t i = 0; i < LOWER_AREA_BUTTON_COUNT; ++i)
    {
        const lapi::BAR_BUTTON& b = lapi::bar_buttons[i];
        // A change of group leaves a gap and places a headline; within a group the buttons follow
        // every 32 units with a separator between. If the first headline is at 8 and 50 wide, its
        // buttons start at 8 + 50 + 4 = 62 and then 94, and if 94 is the last, the next headline
        // starts at 128.
        if (b.group != group)
        {
            if (group >= 0)
                x = static_cast<int16_t>(last_button_x + 34);
            group = b.group;
            auto* headline =
                new WM_SCRIPT(x, 0, -1, static_cast<int16_t>(H - 1),
                              skin.get_style_set("BOOKMARK_BAR_HEADLINE"), lapi::group_names[group]);
            frame->add_object(headline, true);
            // Subtracting the frame's x turns the headline's position into one relative to the
            // frame, which the next widgets need. The width is taken from the headline because it
            // depends on the translated or given text.
            x = static_cast<int16_t>(headline->x - frame->x + headline->width + 4);
        }
        else
        {
            x = static_cast<int16_t>(last_button_x + 32);
            frame->add_object(new WM_SCRIPT(x, 0, static_cast<int16_t>(x + 1), static_cast<int16_t>(H - 1),
                                            skin.get_style_set("BOOKMARK_BAR_SEPARATOR"), ""),
                              true);
        }
        // Stored under the same i as its table row; get_button and enable_menus depend on that
        // pairing.
        buttons[i] = new WM_BUTTON(x, 0, static_cast<int16_t>(x + 32), static_cast<int16_t>(H - 1),
                                   skin.get_style_set(b.style), "", nullptr, lapi::bar_callback, b.command, 0,
                                   WM_CLICK_RELEASE);
        buttons[i]->set_hint_text(translate(b.hint));
        frame->add_object(buttons[i], true);
        last_button_x = x;
        if (b.command == LOWER_NEWS)
        {
            // Position and size are provisional, as refresh_news_button fits the badge to the
            // number and moves it.
            news_count = new WM_SCRIPT(static_cast<int16_t>(x + lapi::BADGE_OFFSET), 2, -1, -1,
                                       skin.get_style_set("INFO_BAR_NEWS_COUNT"), "");
            if (news_count == nullptr)
                fatal_error("%s", "LOWER_AREA_PAGE::create - unable to create news count script");
            frame->add_object(news_count, true);
        }
    }
    // Placed from the right edge, independent of the other buttons: on a bar 1280 wide it runs
    // from 1142 to 1272.
    finish_button =
        new WM_BUTTON(static_cast<int16_t>(pw - 138), 1, static_cast<int16_t>(pw - 8),
                      static_cast<int16_t>(ph - 1), skin.get_style_set("CONTINUE_BUTTON"), "Finish Today",
                      nullptr, lapi::bar_callback, LOWER_FINISH_TODAY, 0, WM_CLICK_RELEASE);
    frame->add_object(finish_button, true);
    // Needed here because enable_menus(true) leaves this button alone for a manager who lacks the
    // commissioner's rights; it only refrains from switching it on.
    if (lapi::needs_commissioner())
        finish_button->set_enabled(false);
    // Runs before enable_menus, because it enables the news button whenever a game is loaded. The
    // other way round, that one button would come alive while the menus are switched off.
    refresh_news_button();
    // A switch-off (a game being made, days being played) outlasts a rebuild of the bar.
    enable_menus(!menus_switched_off);
}

void LOWER_AREA_PAGE::refresh_news_button()
{
    WM_BUTTON* news = get_button(LOWER_NEWS);
    if (news == nullptr || news_count == nullptr)
    {
        error_msgbox("LOWER_AREA_PAGE::refresh_news_button - invalid news button");
        return;
    }
    if (db == nullptr || db->game_loaded == 0)
    {
        // Without a loaded game the button is off and the badge hidden, so no count of an earlier
        // game remains on the bar.
        news->set_enabled(false);
        news_count->hide(false, true);
        return;
    }
    const int32_t unread = count_unread_news();
    news->set_enabled(true);
    if (unread == 0)
    {
        news->set_state(0);
        news_count->hide(false, true);
        return;
    }
    news->set_state(1);
    char text[24];
    // The cast makes the argument fit %ld whatever the width of int32_t's underlying type; 24
    // characters are ample for a 32-bit number.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(unread));
    news_count->set_string_and_fit(text, false);
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("INFO_BAR_NEWS_COUNT");
    int16_t text_width = 0;
    int16_t text_height = 0;
    style.get_text_size(text, &text_width, &text_height);
    int16_t gaps[2] = {0, 0};
    style.get_horizontal_gap(gaps);
    // Text width plus the style's left and right gap: a 12 wide number with gaps of 3 and 3 makes
    // a badge of 18.
    const int16_t badge_width = static_cast<int16_t>(text_width + gaps[0] + gaps[1]);
    news_count->resize(badge_width, news_count->height, false);
    // The badge sits at the top right of the news button and grows to the left, inside the
    // button: grown to the right, a count of two or three digits ran onto the next button,
    // which drew over its last digit.
    int16_t right = static_cast<int16_t>(news->x + news->width);
    // The bar's buttons may touch: the next one's left edge ends the room too.
    for (const WM_BUTTON* b : buttons)
        if (b != nullptr && b != news && b->x > news->x && b->x < right)
            right = b->x;
    // Starts at the fixed offset and moves left only as far as needed. With the button at 100 and
    // the next one at 132, left is 114: a badge of 18 ends at 132 and stays, one of 26 would end
    // at 140 and is moved to 106.
    int16_t left = static_cast<int16_t>(news->x + lapi::BADGE_OFFSET);
    if (left + badge_width > right)
        left = static_cast<int16_t>(right - badge_width);
    // A badge wider than the whole button starts at the button's left edge, so it does not cover
    // the neighbour on the left.
    if (left < news->x)
        left = news->x;
    news_count->move_to(left, news_count->y);
    // Undoes an earlier hide, which an update from zero to some unread messages would otherwise
    // leave in force.
    news_count->visible = true;
    news_count->refresh();
}

void LOWER_AREA_PAGE::enable_menus(bool on)
{
    // The wish is kept even when no game is loaded, because create reads it to restore the same
    // state in a rebuilt bar.
    menus_switched_off = !on;
    const bool loaded = db != nullptr && db->game_loaded != 0;
    if (!on || !loaded)
    {
        for (WM_BUTTON* b : buttons)
            lapi::switch_button(b, false);
        lapi::switch_button(finish_button, false);
        return;
    }
    const bool needs_commissioner = lapi::needs_commissioner();
    // Only switches on. For a manager without the rights the button keeps the disabled state
    // create gave it.
    if (!needs_commissioner)
        lapi::switch_button(finish_button, true);
    // A team id of 0 means the manager has no team, and the team pages would have none to show.
    const bool has_team = db->current_manager != nullptr && db->current_manager->team_id != 0;
    for (int32_t i = 0; i < LOWER_AREA_BUTTON_COUNT; ++i)
    {
        const lapi::BAR_BUTTON& b = lapi::bar_buttons[i];
        // Buttons are on unless a rule says otherwise: the league options follow the
        // commissioner's rights, group 2 follows the team. With no team, for example, the manager
        // and league groups still work.
        bool enable = true;
        if (b.command == LOWER_LEAGUE_OPTIONS)
            enable = !needs_commissioner;
        else if (b.group == 2)
            enable = has_team;
        lapi::switch_button(buttons[i], enable);
    }
}

WM_RESULT_CODE LOWER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t)
{
    if (object == nullptr)
    {
        error_msgbox("LOWER_AREA_PAGE::handle - invalid object");
        return WM_RESULT_NOTHING;
    }
    const int32_t command = static_cast<int32_t>(command_word);
    if (command == LOWER_FINISH_TODAY)
    {
        if (db == nullptr || db->world == nullptr)
            return WM_RESULT_NOTHING;
        // The day is simulated inside this call. Afterwards every page is recreated, since what
        // any of them shows may have changed.
        db->world->simulate_day(false);
        return WM_RESULT_RECREATE_ALL_PAGES;
    }
    for (const lapi::BAR_BUTTON& b : lapi::bar_buttons)
    {
        if (b.command != command)
            continue;
        // Room for the largest case, a team id followed by the three values a table row can hold.
        int32_t values[4] = {0, 0, 0, 0};
        int32_t count = 0;
        // Page 3 is the team page and needs the team first: for the pitching button and team 12
        // the values become {12, 11, 0} with count 3.
        if (b.page_id == 3)
            values[count++] =
                db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
        for (int32_t i = 0; i < b.count; ++i)
            values[count++] = b.values[i];
        // Replaces the leading 0 of the table row, which only holds the place: league 5 gives {5,
        // 6, 7}. It has to follow the copy loop, which would overwrite it.
        if (b.command == LOWER_LEAGUE_OPTIONS)
            values[0] = local_user.current_league_id;
        if (!open_page_with_values(b.page_id, values, count))
            fatal_error("%s", "LOWER_AREA_PAGE::handle - unable to create page");
        return WM_RESULT_SHOW_AREAS;
    }
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE LOWER_AREA_PAGE::monitor()
{
    take_key_queue();
    struct RELEASE
    {
        // A local object's destructor, so the key queue taken above is released on every return
        // below, including the failing ones.
        ~RELEASE() { release_key_queue(); }
    } release;
    // At most nine bookmarks have a key; with fewer bookmarks the remaining keys are not looked
    // at.
    const int32_t count = static_cast<int32_t>(page_link_lists.bookmarks.size()) < 9
                              ? static_cast<int32_t>(page_link_lists.bookmarks.size())
                              : 9;
    // A bookmark key opens its page once, when it is let go.
    if (held_bookmark >= 0)
    {
        // While the key is down nothing else is served, neither another bookmark nor backspace.
        if (is_key_down(lapi::KEY_F2 + held_bookmark))
            return WM_RESULT_NOTHING;
        const int32_t index = held_bookmark;
        // Forgotten before the link is opened, so a bookmark that fails reports its error once and
        // not on every call.
        held_bookmark = -1;
        PAGE_LINK link;
        if (!APP_FRAMEWORK::get_bookmark_page_link(index, &link))
        {
            error_msgbox("LOWER_AREA_PAGE::monitor - unable to get bookmark page link");
            return WM_RESULT_NOTHING;
        }
        if (!link.create_page())
        {
            error_msgbox("LOWER_AREA_PAGE::monitor - unable to create page");
            return WM_RESULT_NOTHING;
        }
        return WM_RESULT_SHOW_AREAS;
    }
    // If several bookmark keys are down at once, the lowest one wins. The page opens in a later
    // call, when that key is up.
    for (int32_t i = 0; i < count; ++i)
        if (is_key_down(lapi::KEY_F2 + i))
        {
            held_bookmark = i;
            return WM_RESULT_NOTHING;
        }
    // Only peeked at, so that while someone is typing the backspace stays in the queue for the
    // text field.
    if (peek_last_key() == lapi::KEY_BACKSPACE && !lapi::is_typing())
    {
        // Removed even on the new game page, where going back is barred; left in the queue, it
        // would act as soon as another page is shown.
        get_last_key();
        if (lapi::shown_page_id() == lapi::NEW_GAME_PAGE_ID)
            return WM_RESULT_NOTHING;
        return APP_FRAMEWORK::move_in_page_history(1);
    }
    return WM_RESULT_NOTHING;
}
