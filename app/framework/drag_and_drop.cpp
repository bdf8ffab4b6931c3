// The one drag callback of every draggable player entry and marker: it finds the page
// on screen, asks it what the dragged object and the object under the mouse stand for,
// and hands the drop to that page's rule; then shows the rule's message, performs its
// player action and asks for the page to be rebuilt.
#include "app/framework/drag_and_drop.h"

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/teams/team.h"

// Where the last drag began, stored by handle_drag_and_drop and copied by make_event into the
// event. A drag begun at (100, 40) and dropped at (130, 55) reaches the rule with both points.
int16_t drag_start_x = 0;
int16_t drag_start_y = 0;
// Raised before the vote, team and full-screen rules run; in this file only
// reset_drag_and_drop_state lowers it again.
bool keep_list_state = false;

namespace drag_and_drop_impl
{
// While this is null, carry_out skips the player action but still shows messages and requests
// rebuilds.
DROP_PLAYER_ACTION player_action = nullptr;

constexpr int32_t TAB_FIELD_VIEW = 1;
constexpr int32_t TAB_FIRST_LINEUPS = 5;
constexpr int32_t TAB_SECOND_LINEUPS = 6;

DROP_EVENT make_event(const DROP_PAGE& page, WM_SCREEN_OBJECT* dragged, WM_SCREEN_OBJECT* target, int16_t x,
                      int16_t y, int32_t value, int32_t source)
{
    DROP_EVENT e;
    e.value = value;
    e.source = source;
    if (dragged != nullptr)
        e.from = page.find_drop_place(dragged);
    if (target != nullptr)
        e.to = page.find_drop_place(target);
    // Tells the rule that some object lay under the mouse, whatever place the page found for it.
    e.has_target = target != nullptr;
    e.x = x;
    e.y = y;
    e.start_x = drag_start_x;
    e.start_y = drag_start_y;
    return e;
}

// The page shown in an area, found as the manager finds it for its own calls.
WM_PAGE_BASE* get_area_page(int16_t area)
{
    WM_PAGE_MANAGER* manager = page_manager;
    if (manager == nullptr || manager->get_area(area) == nullptr)
        return nullptr;
    // get_current_page takes no area and answers for the manager's current one, so the index is
    // switched for the call and put back; left switched, later calls would work on the wrong area.
    const int16_t saved = manager->current_area_index;
    manager->set_current_area(area);
    WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page();
    manager->set_current_area(saved);
    return page;
}

// The outcome carried out on the page that decided it.
void carry_out(DROP_PAGE& page, int32_t player_id, DROP_OUTCOME& out)
{
    if (!out.text.empty())
        page.show_drop_message(out.title.c_str(), out.text.c_str(), out.help_command);
    // An action of zero or less means the rule asks for none.
    if (out.action > 0)
    {
        // The action makes its own checks and asks its own questions; only its success
        // changes the page.
        TEAM* team = page.get_drop_team();
        if (player_action != nullptr && team != nullptr &&
            player_action(player_id, team->team_id, out.action, out.action_group))
        {
            // Success only ever turns the rebuild on, so a rebuild the rule itself asked for
            // survives a refused action.
            out.rebuild = true;
            team->check_organization_contracts();
        }
    }
    if (out.rebuild && page_manager != nullptr)
        page_manager->request_rebuild(page.get_drop_area());
}
} // namespace drag_and_drop_impl

using namespace drag_and_drop_impl;

int16_t DROP_PAGE::get_drop_area() const
{
    // DROP_PAGE is cast across to the page base of the same object; an object without one answers
    // -1.
    const auto* page = dynamic_cast<const WM_PAGE_BASE*>(this);
    return page != nullptr ? static_cast<int16_t>(page->area) : -1;
}

void DROP_PAGE::show_drop_message(const char* title, const char* text, int32_t help_command)
{
    if (auto* page = dynamic_cast<PAGE_BASE*>(this))
        page->message_box_ok_help(title, text, help_command);
}

void install_drop_player_action(DROP_PLAYER_ACTION action)
{
    player_action = action;
}

// This also removes the installed player action, which must be installed again before drops can
// perform one.
void reset_drag_and_drop_state()
{
    drag_start_x = 0;
    drag_start_y = 0;
    keep_list_state = false;
    player_action = nullptr;
}

// The first matching branch decides, so their order is a rule: a full-screen page on an accepted
// tab takes the drop from a draft, transactions or rule 5 page, but not from a park, vote or team
// page. The returned outcome includes the changes carry_out made to it.
DROP_OUTCOME dispatch_drop(const DROP_SCENE& scene, WM_SCREEN_OBJECT* dragged, WM_SCREEN_OBJECT* target,
                           int16_t x, int16_t y, int32_t value, int32_t source)
{
    using namespace drop_rules;
    DROP_OUTCOME out;
    DROP_PAGE* page = scene.page;
    DROP_PAGE* decided = nullptr;
    // Without a drop page the scene's id is ignored, because the branches chosen by id dereference
    // page; the full-screen branch can still match.
    const int32_t id = page != nullptr ? scene.page_id : 0;
    // The event is built only once a page is chosen, since that page looks up both places.
    auto event_on = [&](DROP_PAGE& p) { return make_event(p, dragged, target, x, y, value, source); };

    if (id == DROP_PAGE_ID_PARK)
    {
        decided = page;
        out = drop_on_park(page->get_drop_park(), event_on(*page));
    }
    else if (id == DROP_PAGE_ID_VOTE)
    {
        decided = page;
        keep_list_state = true;
        const DROP_EVENT e = event_on(*page);
        // With any other vote mode the outcome stays as constructed.
        if (page->get_vote_mode() == 2)
            out = drop_on_allstar_ballot(page->get_drop_league(), e);
        else if (page->get_vote_mode() == 1)
            out = drop_on_award_ballot(page->get_award_ballot(), e);
    }
    else if (id == DROP_PAGE_ID_TEAM)
    {
        decided = page;
        keep_list_state = true;
        out = drop_on_team_page(*page, event_on(*page));
    }
    else if (DROP_PAGE* full = scene.full_screen;
             full != nullptr && (full->get_drop_tab() == TAB_FIELD_VIEW ||
                                 (!full->is_replay_viewer() && (full->get_drop_tab() == TAB_FIRST_LINEUPS ||
                                                                full->get_drop_tab() == TAB_SECOND_LINEUPS))))
    {
        // From here the full-screen page, not scene.page, finds the places, shows the message and
        // is rebuilt. A replay viewer gets here only on the field view tab.
        decided = full;
        keep_list_state = true;
        const DROP_EVENT e = event_on(*full);
        // The lineup tabs become an index by subtraction: tab 5 gives 0 and tab 6 gives 1.
        if (full->get_drop_tab() == TAB_FIELD_VIEW)
            out = drop_on_field_view(full->get_drop_park(), full->get_picture_width(),
                                     full->get_picture_height(), e);
        else
            out = drop_on_game_lineups(*full, full->get_drop_tab() - TAB_FIRST_LINEUPS, e);
    }
    else if (id == DROP_PAGE_ID_DRAFT)
    {
        decided = page;
        out = drop_on_draft_page(*page, event_on(*page));
    }
    else if (id == DROP_PAGE_ID_TRANSACTIONS)
    {
        decided = page;
        out = drop_on_transactions_page(*page, event_on(*page));
    }
    else if (id == DROP_PAGE_ID_RULE5_DRAFT)
    {
        decided = page;
        out = drop_on_rule5_page(*page, event_on(*page));
    }
    // The value that came with the drag is used as the player id of the action.
    if (decided != nullptr)
        carry_out(*decided, value, out);
    return out;
}

// A start event only records the point, a drop over another object builds a scene and dispatches
// it, and other events do nothing. The answer is 0 in each case.
int32_t APP_FRAMEWORK::handle_drag_and_drop(WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int16_t x,
                                            int16_t y, int32_t event, intptr_t value, intptr_t source)
{
    if (event == DROP_EVENT_STARTED)
    {
        drag_start_x = x;
        drag_start_y = y;
        return 0;
    }
    if (event != DROP_EVENT_OVER_OTHER)
        return 0;
    DROP_SCENE scene;
    WM_PAGE_BASE* current = WM_PAGE_BASE::get_current_page();
    // A current page that is no DROP_PAGE gives null here while its id is still filled in;
    // dispatch_drop allows for that pair.
    scene.page = dynamic_cast<DROP_PAGE*>(current);
    scene.page_id = current != nullptr ? current->page_id : 0;
    // The live game screen and the replay viewer fill the full-screen area while shown.
    WM_MANAGER* full_screen =
        page_manager != nullptr ? page_manager->get_area_container(AREA_FULL_SCREEN) : nullptr;
    // The container can exist while hidden, and without this check a hidden page could take the
    // drop.
    if (full_screen != nullptr && full_screen->visible)
        scene.full_screen = dynamic_cast<DROP_PAGE*>(get_area_page(AREA_FULL_SCREEN));
    // The outcome can be dropped here because dispatch_drop has already carried it out.
    dispatch_drop(scene, dragged, target, x, y, static_cast<int32_t>(value), static_cast<int32_t>(source));
    return 0;
}
