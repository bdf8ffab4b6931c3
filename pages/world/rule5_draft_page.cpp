/*
 * Shows a league's Rule 5 draft as an order list and a board, and turns the page's commands into
 * calls on that draft. create_page takes the league from the shared current draft league id, looks
 * for a draft held today and builds the chosen tab, or a note if there is none. Each command looks
 * the draft up again and checks the user's rights before changing anything, then requests a
 * rebuild instead of updating widgets in place. The player under consideration is kept in
 * selected_player_id between those steps. The draft itself lives inside the league, and the page
 * only points to it.
 */
#include "pages/world/rule5_draft_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/world/nation_page.h"
#include "pages/world/park_page.h"
#include "pages/world/vote_page.h"
#include "pages/world/world_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/page_link.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace rule5_draft_page_impl
{
// Pitchers share this one position number and are told apart by their role, so the code below
// swaps in the role wherever it meets this value.
constexpr uint8_t POSITION_PITCHER = 1;

// One pair of tabs serves every instance of the page. It is filled on the first request, so the
// captions are in the language in use at that moment.
PANEL_FRAME_TAB tabs[2];
bool tabs_set = false;

HUMAN_MANAGER* current_manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

bool is_commissioner()
{
    const HUMAN_MANAGER* m = current_manager();
    return m != nullptr && m->is_commissioner();
}

// A commissioner may act for any club, and other managers only for clubs they control. A missing
// club or manager answers false, so callers may pass the club on the clock without checking it
// first.
bool may_control(const TEAM* team)
{
    const HUMAN_MANAGER* m = current_manager();
    return team != nullptr && m != nullptr && (m->is_commissioner() || m->can_control_team(team->team_id));
}

// Reduces a club to the id of its top club. A club 57 with parent 12 and the club 12 itself both
// give 12, so comparing two results tells whether the clubs belong together. A null club gives 0.
int32_t organisation_of(const TEAM* team)
{
    return team == nullptr ? 0 : team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
}

int16_t row_height()
{
    const int16_t r = static_cast<int16_t>(get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // The fallback also keeps the value above zero for the info tab, which divides the page height
    // by it.
    return r > 0 ? r : 20;
}

int16_t gap()
{
    return static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
}

// The size of -1 by -1 leaves the measuring to the button. What u1 and u2 mean depends on the
// callback: page_handle_callback buttons on this page put the command in u1, while handle_callback
// expects the page there.
WM_BUTTON* action_button(const char* caption, WM_CALLBACK callback, intptr_t u1, intptr_t u2)
{
    return new WM_BUTTON(0, 0, -1, -1, get_gui_skin().get_style_set("PANEL_ACTION_BUTTON"), translate(caption), nullptr,
                         callback, u1, u2, WM_CLICK_RELEASE);
}

// The caller sets the widget's rectangle, but the held image keeps the size of its source. The
// pixels are copied, so a local source may be destroyed afterwards. An empty source leaves the
// widget without a picture.
WM_IMAGE* image_of(const IMAGE& source, int16_t x, int16_t y, int16_t w, int16_t h)
{
    auto* image = new WM_IMAGE(x, y, w, h, true, nullptr, 0, 0, 0);
    if (source.get_width() > 0 && source.get_height() > 0)
    {
        image->image.set_size(source.get_width(), source.get_height());
        image->image.blit(&source, 0, 0, 0, 0, source.get_width(), source.get_height(), BLIT_MODE_COPY);
    }
    return image;
}

// A column box of the board with its title and a two-column details grid. The box lies
// over the column's own box, so whatever else belongs to the column (the pick's button)
// goes on it, or it is drawn under the box.
WM_GRID* details(PANEL_FRAME* frame, int16_t x, int16_t y, int16_t w, int16_t h, const char* title, int16_t a,
                 int16_t b, WM_SCRIPT** box_out = nullptr)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(x, y, static_cast<int16_t>(x + w - 1), static_cast<int16_t>(y + h - 1),
                              skin.get_style_set("BOX_STATS"), "");
    frame->add_object(box, true);
    box->add_object(new WM_SCRIPT(8, 4, -1, -1, skin.get_style_set("DEFAULT"), translate(title)), true);
    const int16_t widths[2] = {a, b};
    // The grid is placed relative to the box and begins at 24, below the title at 4. The caller
    // fills in the rows and must then call update_visible_rows itself.
    auto* grid = new WM_GRID(8, 24, static_cast<int16_t>(w - 9), static_cast<int16_t>(h - 5),
                             static_cast<int16_t>(row_height() - 2), 2, widths, skin.get_style_set("GRID_BLANK"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    box->add_object(grid, true);
    if (box_out != nullptr)
        *box_out = box;
    return grid;
}

// The label is translated here but the value is shown as given, so a value that is a fixed phrase
// must be translated by the caller.
void add_row(WM_GRID* grid, int32_t row, const char* label, const std::string& value)
{
    GUI_SKIN& skin = get_gui_skin();
    grid->new_cell_label(0, row, translate(label), skin.get_style_set("VERDANA_BLACK_BOLD"));
    grid->new_cell_label(1, row, value.c_str(), skin.get_style_set("VERDANA_BLUE_BOLD"));
}

// Like add_row, but the value is a button that goes to the application's global handler. On this
// page the command -1004 is sent with a team id and -1005 with a player id, so the two must not be
// mixed up.
void add_link(WM_GRID* grid, int32_t row, const char* label, const std::string& value, int32_t command, int32_t id)
{
    GUI_SKIN& skin = get_gui_skin();
    grid->new_cell_label(0, row, translate(label), skin.get_style_set("VERDANA_BLACK_BOLD"));
    grid->new_cell_button(1, row, value.c_str(), skin.get_style_set("VERDANA_BLUE_BOLD"),
                          APP_FRAMEWORK::global_handle_callback, command, id, WM_CLICK_RELEASE);
}
} // namespace rule5_draft_page_impl

namespace r5pi = rule5_draft_page_impl;

// The league is not a parameter: it is read from the shared current draft league id, which has to
// be set before a page is constructed.
RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(int32_t tab, int32_t player) : PAGE_BASE(PAGE_ID)
{
    user_id = get_current_draft_league_id();
    tab_item_id = tab;
    selected_player_id = player;
}

RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    // A link that cannot be read in full leaves the league at -1 and the shared league id
    // untouched. The values go into a local array first, so nothing is taken over from a link that
    // breaks off halfway.
    user_id = -1;
    int32_t values[3] = {};
    const char* const what[3] = {"user id", "user id", "tab item id"};
    for (int32_t i = 0; i < 3; ++i)
        if (!read_league_link_long(link, "RULE5_DRAFT_PAGE", what[i], &values[i]))
            return;
    // The order is league, player, tab, the same as write_to_page_link writes them. The two must
    // change together, or saved links are read into the wrong members.
    user_id = values[0];
    selected_player_id = values[1];
    tab_item_id = values[2];
    // create_page reads the league back from the shared id, so storing it only in user_id would
    // lose the league named by the link.
    set_current_draft_league_id(user_id);
}

bool RULE5_DRAFT_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The second value also goes out under the label "user id" although it holds the selected
    // player, and the reading constructor uses the same label for it.
    write_league_link_long(link, "RULE5_DRAFT_PAGE", "write_to_page_link", "user id", user_id);
    write_league_link_long(link, "RULE5_DRAFT_PAGE", "write_to_page_link", "user id", selected_player_id);
    write_league_link_long(link, "RULE5_DRAFT_PAGE", "write_to_page_link", "tab item id", tab_item_id);
    return true;
}

// The count is optional, and the array returned is static, so the caller must not free it.
const PANEL_FRAME_TAB* RULE5_DRAFT_PAGE::get_tab_list(int32_t* count)
{
    if (!r5pi::tabs_set)
    {
        r5pi::tabs[0].set(translate("Draft Order"), 0, TAB_INFO, -1, 0);
        r5pi::tabs[1].set(translate("Continue Draft"), 0, TAB_BOARD, -1, 0);
        r5pi::tabs_set = true;
    }
    if (count != nullptr)
        *count = 2;
    return r5pi::tabs;
}

LEAGUE* RULE5_DRAFT_PAGE::get_drop_league()
{
    return db != nullptr ? db->get_league(user_id) : nullptr;
}

RULE5_DRAFT* RULE5_DRAFT_PAGE::get_drop_rule5_draft()
{
    // A draft is offered for dropping only while a board is up. create_page clears drop_area and
    // create_draft_board sets it as its last step, so the order tab answers null.
    return drop_area != nullptr ? draft : nullptr;
}

RULE5_DRAFT* RULE5_DRAFT_PAGE::find_todays_draft() const
{
    // Finishing the draft closes the day's event; a finished draft whose event was today
    // is still shown for the rest of that day, so the user sees how it ended.
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    if (league == nullptr || db->world == nullptr)
        return nullptr;
    // The pointer returned leads into the league object and is not owned by the page. It is looked
    // up afresh for each command because the event may have closed since the page was built.
    if (db->world->has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, false))
        return &league->rule_5_draft;
    // The second question, with true as its last argument, is put only for a finished draft. An
    // unfinished draft whose event is closed is therefore not returned.
    if (league->rule_5_draft.finished != 0 &&
        db->world->has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, true))
        return &league->rule_5_draft;
    return nullptr;
}

// True only if today's draft is still open, has a club on the clock and the user may drive it. In
// an online league that takes the commissioner; otherwise anyone may. A true result also
// guarantees that find_todays_draft and get_team_on_the_clock gave no null, and callers rely on
// that.
bool RULE5_DRAFT_PAGE::may_run() const
{
    const RULE5_DRAFT* d = find_todays_draft();
    if (d == nullptr || d->finished != 0 || d->get_team_on_the_clock() == nullptr)
        return false;
    return db->world->online_league_mode == 0 || r5pi::is_commissioner();
}

// Tests run from the user's rights to the roster, the player's eligibility, his organization and
// the league's rules, and the first failure is the one reported. Nothing is drafted here, though
// the eligible list is rebuilt on the way.
RULE5_DRAFT_PAGE::PICK_REFUSAL RULE5_DRAFT_PAGE::check_pick(int32_t player_id) const
{
    RULE5_DRAFT* d = find_todays_draft();
    // may_run has to come first: it fails when there is no draft, and the short circuit then keeps
    // d from being dereferenced.
    if (!may_run() || !r5pi::may_control(d->get_team_on_the_clock()))
        return PICK_NOT_ALLOWED_TO_USER;
    // An id of 0 stands for passing on the pick, so only the right to act matters, and a full
    // roster does not prevent it. The request for a recommendation uses the same call to test the
    // right alone.
    if (player_id == 0)
        return PICK_ALLOWED;
    const TEAM* team = d->get_team_on_the_clock();
    // The draft's own league id is preferred, and the page's league is used while that id is not
    // set.
    const LEAGUE* league = db->get_league(d->league_id > 0 ? d->league_id : user_id);
    if (league == nullptr)
        return PICK_NOT_ALLOWED_TO_USER;
    // A limit of 0 means that no limit applies. With a limit of 40, a club with 39 men may pick
    // and one with 40 may not, because the new player needs a place.
    if (league->rules_secondary_roster_limit != 0 &&
        const_cast<TEAM*>(team)->count_40_man_roster() >= league->rules_secondary_roster_limit)
        return PICK_ROSTER_FULL;
    // The list as it stands now: a player may have been moved or taken since the board
    // was built.
    d->build_eligible_list();
    const PLAYER* player = db->get_player(player_id);
    if (player == nullptr || !d->is_eligible(player_id))
        return PICK_NOT_ELIGIBLE;
    // A player without an organization id is traced through his team instead.
    const TEAM* his = db->get_team(player->organization_id != 0 ? player->organization_id : player->team_id);
    // The first test compares ids directly and the second compares the top clubs. A player on team
    // 57, whose parent is 12, is refused to club 12 even if his own organization id is 0.
    if (player->organization_id == team->team_id || r5pi::organisation_of(his) == r5pi::organisation_of(team))
        return PICK_OWN_ORGANISATION;
    if (!league->is_player_allowed(player_id, team->team_id, false))
        return PICK_LEAGUE_RULES;
    return PICK_ALLOWED;
}

// Answers untranslated text for the reasons worth telling the user. A pick that is allowed, or
// refused for lack of rights, has no text and gives null, so the command handler deals with those
// cases before it asks for one.
const char* RULE5_DRAFT_PAGE::get_refusal_text(PICK_REFUSAL refusal)
{
    switch (refusal)
    {
    case PICK_ROSTER_FULL:
        return "Cannot draft player, your roster is full!";
    case PICK_NOT_ELIGIBLE:
        return "Cannot draft player, he is no longer eligible for the Rule 5 draft!";
    case PICK_OWN_ORGANISATION:
        return "The player is already part of your organization!";
    case PICK_LEAGUE_RULES:
        return "Cannot draft player, the league's rules do not allow him on your team!";
    default:
        return nullptr;
    }
}

void RULE5_DRAFT_PAGE::create_page()
{
    // These pointers belong to the previous build and are cleared first, because the paths that
    // return early below do not set them again.
    drop_area = nullptr;
    eligible_list_panel = nullptr;
    draft = nullptr;
    // The shared id takes precedence over whatever the constructor stored, so a rebuild follows a
    // change of the current draft league.
    user_id = get_current_draft_league_id();
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    if (league == nullptr)
        fatal_error("%s", "RULE5_DRAFT_PAGE::create_page - invalid league id");
    int32_t count = 0;
    auto* tabs = const_cast<PANEL_FRAME_TAB*>(get_tab_list(&count));
    // Any tab number other than the board's becomes the info tab, which covers odd values from
    // links and page openers.
    if (tab_item_id != TAB_BOARD)
        tab_item_id = TAB_INFO;
    panel_frame = make_league_page_frame(this, "RULE5_DRAFT_PAGE::create_page - unable to create panel frame",
                                         nullptr, tabs, count, tab_item_id, PANEL_FRAME_BOTTOM_HOLDER,
                                         page_handle_callback);
    const std::string title = std::string(league->name.c_str()) + " Draft";
    if (!set_league_page_title(this, league, title.c_str(), panel_frame->get_selected_caption(), title.c_str()))
    {
        error_msgbox("RULE5_DRAFT_PAGE::create_page - unable to set title");
        return;
    }
    draft = find_todays_draft();
    // A day without a draft is a normal case and gets a note, unlike a missing league, which is
    // fatal.
    if (draft == nullptr)
    {
        show_no_draft_note(league);
        return;
    }
    // Both tabs need the list: the info tab shows its count, and the board hands the list itself
    // to the player panel.
    draft->build_eligible_list();
    if (tab_item_id == TAB_BOARD)
        create_draft_board();
    else
        create_info_tab();
}

void RULE5_DRAFT_PAGE::create_info_tab()
{
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    if (league == nullptr)
        fatal_error("%s", "RULE5_DRAFT_PAGE::create_page - invalid league id");
    GUI_SKIN& skin = get_gui_skin();
    panel_frame->add_bottom_object(
        r5pi::action_button("Continue Rule-5 Draft", page_handle_callback, COMMAND_OPEN_BOARD, 0));
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t R = r5pi::row_height();
    // With a width of 1000 and a gap of 10, a third is 333 - 10 = 323. The info grid then covers 0
    // to 322 and the draft order starts at 333.
    const int16_t third = static_cast<int16_t>(W / 3 - r5pi::gap());
    const int16_t two[2] = {1, 1};
    // This form of the constructor is given how many rows fit the height, not the height of a row
    // as in details(). A height of 610 with rows of 20 gives 30, the remainder being dropped.
    auto* info = new WM_GRID(0, 0, static_cast<int16_t>(third - 1), static_cast<int16_t>(H - 1), 2, two,
                             static_cast<int16_t>(H / R), skin.get_style_set("GRID_BLUE_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    info->new_cell_label(0, 0, translate("Draft Info"), skin.get_style_set("GRID_TITLE_LEFT"));
    const WM_STYLE_SET& label = skin.get_style_set("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    const struct
    {
        const char* label;
        int32_t value;
    } rows[] = {{"Number of Max. Rounds", draft->rounds},
                {"Current Round", draft->current_round},
                {"Current Pick", draft->current_pick},
                {"Eligible Players", draft->eligible.count}};
    // The bound of 4 has to follow the table above. Row 0 holds the title, so entry i goes to row
    // i + 1.
    for (int32_t i = 0; i < 4; ++i)
    {
        info->new_cell_label(0, i + 1, translate(rows[i].label), label);
        info->new_cell_label(1, i + 1, std::to_string(rows[i].value).c_str(), entry);
    }
    info->update_visible_rows();
    panel_frame->add_object(info, true);

    const int16_t left = static_cast<int16_t>(third + r5pi::gap());
    panel_frame->add_object(new WM_SCRIPT(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                                          skin.get_style_set("WHITE_BACKGROUND"), ""),
                            true);
    // The logo columns are as wide as a row is high, so a logo keeps its shape; the
    // names share the rest.
    const int16_t logo = static_cast<int16_t>(-2 * R);
    const int16_t four[4] = {1, logo, 1, logo};
    auto* order = new WM_GRID(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 4, four,
                              static_cast<int16_t>(H / R), skin.get_style_set("GRID_WHITE_FILL_LINES"),
                              skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    order->new_cell_label(0, 0, translate("Draft Order"), skin.get_style_set("GRID_TITLE_LEFT"));
    // Two row heights, matching the width of the logo columns. With R at 20, a logo cell is 40 by
    // 40.
    order->set_row_height(static_cast<int16_t>(2 * R));
    PTRARRAY teams(32);
    league->get_teams(&teams);
    const int32_t n = teams.count;
    // Half the clubs, rounded up, so the left column holds the extra one. Five clubs give h = 3:
    // the left side shows numbers 1 to 3 and the right side 4 and 5.
    const int32_t h = n / 2 + n % 2;
    const TEAM* on_the_clock = draft->get_team_on_the_clock();
    // Draws the club picking at the given number of the current round and puts its logo in the
    // next column. It answers false and draws nothing if the number exceeds the club count, or if
    // the pick or its club is not found.
    auto cell = [&](int16_t column, int32_t row, int32_t number) -> bool
    {
        const DRAFT_PICK* pick = number <= n ? draft->find_pick(number, draft->current_round) : nullptr;
        const TEAM* team = pick != nullptr ? db->get_team(pick->team_id) : nullptr;
        if (team == nullptr)
            return false;
        // Being on the clock is tested first, so a human's club whose turn it is gets the red
        // style and not the blue one.
        const char* style = team == on_the_clock   ? "VERDANA_RED_BIG_BUTTON"
                            : team->human_team != 0 ? "VERDANA_BLUE_BIG_BUTTON"
                                                    : "VERDANA_BLACK_BIG_BUTTON";
        const std::string text = std::to_string(number) + " - " + team->get_name(false).c_str();
        order->new_cell_button(column, row, text.c_str(), skin.get_style_set(style),
                               APP_FRAMEWORK::global_handle_callback, -1004, team->team_id, WM_CLICK_RELEASE);
        order->set_cell(static_cast<int16_t>(column + 1), row, r5pi::image_of(team->get_logo_image(), 0, 0, 0, 0));
        return true;
    };
    // The row is counted apart from the pick number, so a number without a club leaves no blank
    // line on the left. Row 0 is the title.
    int32_t row = 1;
    for (int32_t i = 1; i <= h; ++i)
    {
        if (!cell(0, row, i))
            continue;
        // The result is ignored on purpose of the layout: with five clubs, the third row asks for
        // number 6, which is past the end, and its right half stays empty.
        cell(2, row, h + i);
        ++row;
    }
    order->update_visible_rows();
    panel_frame->add_object(order, true);
}

// Builds the board: the eligible players on the upper half and, below them, the selected player,
// the club on the clock and the state of the draft. Widgets are added from back to front, since
// later ones lie over earlier ones.
void RULE5_DRAFT_PAGE::create_draft_board()
{
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    if (league == nullptr)
        fatal_error("%s", "RULE5_DRAFT_PAGE::create_page - invalid league id");
    const HUMAN_MANAGER* m = r5pi::current_manager();
    // In an online league only the commissioner gets a board. Other users see the bare frame, and
    // as drop_area stays null, nothing can be dropped on it.
    if (db->world->online_league_mode != 0 && !r5pi::is_commissioner())
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t G = r5pi::gap();
    // A finished draft takes nobody more: its board is the three boxes of how it ended,
    // over the whole page.
    const bool finished = draft->finished != 0;
    if (!finished)
    {
        // The panel is handed the address of the draft's own list, so that list has to stay in
        // place for as long as the panel uses it.
        eligible_list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(W - 1),
                                                    static_cast<int16_t>(H / 2 - 1), PLAYER_LIST_LEAGUE,
                                                    &draft->eligible, 0, panel_frame, 0, 0);
        panel_frame->add_object(eligible_list_panel, true);
    }

    TEAM* on_the_clock = draft->get_team_on_the_clock();
    const TEAM* own = m != nullptr ? db->get_team(m->team_id) : nullptr;
    // Building the board of a finished draft also closes its event. find_todays_draft still finds
    // the draft afterwards through its second test, so later rebuilds on the same day keep showing
    // the result.
    if (draft->finished != 0)
        db->world->close_or_postpone_events(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, false, 0);
    else if (on_the_clock != nullptr)
    {
        GUI_SKIN& s = skin;
        // The menu sits in the bottom bar, so it is told to open upwards.
        auto* menu = new WM_MENU(0, 0, -1, -1, translate("Auto-Draft"), WM_MENU_ABOVE,
                                 s.get_style_set("PANEL_ACTION_BUTTON"), s.get_style_set("PANEL_MENU_POPUP"),
                                 &s.get_style_set("PANEL_MENU_ITEM"), &s.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                                 &s.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
        if (const IMAGE* arrow = s.get_image("MENU_ARROW_UP"))
            menu->icon.copy_from(*arrow);
        menu->add_command(translate("Complete Draft"), page_handle_callback, COMMAND_RUN_TO_END, 0, false);
        menu->add_command(translate("Current Round"), page_handle_callback, COMMAND_RUN_ROUND, 0, true);
        // The entry names the manager's club, so a manager without one does not get it.
        if (own != nullptr)
        {
            const std::string entry = std::string(translate("Until next Pick by ")) + own->get_name(false).c_str();
            menu->add_command(entry.c_str(), page_handle_callback, COMMAND_RUN_UNTIL_HUMAN_PICK, 0, false);
        }
        panel_frame->add_bottom_object(menu);
        // When the user's own club is on the clock, he is offered advice, and otherwise a button
        // that plays the next pick. That button uses the static handle_callback, which gets the
        // page as its first word and the command as its second, the reverse of what
        // page_handle_callback buttons send.
        if (own != nullptr && on_the_clock->team_id == own->team_id)
            panel_frame->add_bottom_object(
                r5pi::action_button("Scouting Director Recommendation", page_handle_callback, COMMAND_ASK_DIRECTOR, 0));
        else
            panel_frame->add_bottom_object(r5pi::action_button("Continue Draft", RULE5_DRAFT_PAGE::handle_callback,
                                                               reinterpret_cast<intptr_t>(this),
                                                               COMMAND_COMPUTER_PICK));
    }

    // The lower boxes begin one gap below the middle, or at the very top once the draft is
    // finished and no player list is shown.
    const int16_t top = finished ? static_cast<int16_t>(0) : static_cast<int16_t>(H / 2 + G);
    // Three columns with two gaps between them. With W at 1000 and G at 10, each is 980 / 3 = 326
    // wide and they start at 0, 336 and 672; the two pixels left over stay free at the right.
    const int16_t CW = static_cast<int16_t>((W - 2 * G) / 3);
    const int16_t CH = static_cast<int16_t>(H - top);
    auto column_x = [&](int32_t k) { return static_cast<int16_t>(k * (CW + G)); };

    // The selected player.
    auto* first = new WM_SCRIPT(column_x(0), top, static_cast<int16_t>(column_x(0) + CW - 1),
                                static_cast<int16_t>(H - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(first, true);
    // Only a positive id is looked up, as 0 means that nobody is selected. An id that no longer
    // leads to a player is treated in the same way.
    PLAYER* selected = selected_player_id > 0 ? db->get_player(selected_player_id) : nullptr;
    const bool controls = on_the_clock != nullptr && r5pi::may_control(on_the_clock);
    if (selected != nullptr)
    {
        // The picture is loaded into a local image and copied by image_of. It is centred in the
        // column, so a column 326 wide puts its left edge at (326 - 90) / 2 = 118, and the details
        // box is then laid over it.
        IMAGE picture;
        APP_FRAMEWORK::load_person_picture(selected, &picture, true);
        first->add_object(r5pi::image_of(picture, static_cast<int16_t>((CW - 90) / 2),
                                         static_cast<int16_t>((CH - 135) / 2), 90, 135),
                          true);
        // Receives the details box, because the draft button has to be added to that box. On the
        // first box it would be covered.
        WM_SCRIPT* card = nullptr;
        WM_GRID* grid = r5pi::details(panel_frame, column_x(0), top, CW, CH, "Selected Player", 1, 2, &card);
        r5pi::add_link(grid, 0, "Name", selected->get_full_name(true).c_str(), -1005, selected->id);
        const std::string nation = db->get_nation_name(selected->nation_id).c_str();
        r5pi::add_row(grid, 1, "Nationality", nation.empty() ? translate("Unknown") : nation);
        CALENDAR_DATE born = selected->date_of_birth;
        r5pi::add_row(grid, 2, "Date of Birth", std::string(born.get_text(2, db->world->date, false, nullptr)));
        r5pi::add_row(grid, 3, "Age", std::to_string(selected->age));
        r5pi::add_row(grid, 4, "Height",
                      UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(selected->height), nullptr, height_unit));
        r5pi::add_row(grid, 5, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(selected->weight, nullptr, weight_unit));
        r5pi::add_row(grid, 6, "Bats", get_hand_string(static_cast<uint8_t>(selected->bats), true).c_str());
        r5pi::add_row(grid, 7, "Throws", get_hand_string(static_cast<uint8_t>(selected->throws), true).c_str());
        // A pitcher's position says only that he pitches, so his role is shown in its place.
        const uint8_t code = selected->position == r5pi::POSITION_PITCHER ? selected->role : selected->position;
        r5pi::add_row(grid, 8, "Position", get_position_string(code, true).c_str());
        r5pi::add_row(grid, 9, "Bonus Demand", " - ");
        grid->update_visible_rows();
        // The button sends no player id. The command handler takes selected_player_id at the time
        // of the click and checks it again.
        if (draft->finished == 0)
            card->add_object(new WM_BUTTON(8, static_cast<int16_t>(CH - 30), static_cast<int16_t>(CW - 9),
                                           static_cast<int16_t>(CH - 9), skin.get_style_set("DIALOG_BUTTON"),
                                           translate("Draft Player"), nullptr, page_handle_callback, COMMAND_PICK, 0,
                                           WM_CLICK_RELEASE),
                             true);
    }
    else
    {
        // A finished draft is tested first, since it overrides whose turn it is.
        const char* text = draft->finished != 0 ? "The Draft is finished!"
                           : controls              ? "DRAG & DROP A PLAYER HERE"
                                                   : "Not your turn!";
        first->add_object(new WM_SCRIPT(0, 0, static_cast<int16_t>(CW - 1), static_cast<int16_t>(CH - 1),
                                        skin.get_style_set("VERDANA_BLACK"), translate(text)),
                          true);
        // Skipping sends the same command as drafting. With selected_player_id at 0, check_pick
        // tests only the user's right to act, and the draft is then given the id 0.
        if (draft->finished == 0 && controls)
            first->add_object(new WM_BUTTON(8, static_cast<int16_t>(CH - 30), static_cast<int16_t>(CW - 9),
                                            static_cast<int16_t>(CH - 9), skin.get_style_set("DIALOG_BUTTON"),
                                            translate("Skip this Pick"), nullptr, page_handle_callback, COMMAND_PICK,
                                            0, WM_CLICK_RELEASE),
                              true);
    }
    // With a player selected, details() has already drawn this title on its own box.
    if (selected == nullptr)
        first->add_object(new WM_SCRIPT(8, 4, -1, -1, skin.get_style_set("DEFAULT"), translate("Selected Player")),
                          true);

    // The club on the clock.
    auto* second = new WM_SCRIPT(column_x(1), top, static_cast<int16_t>(column_x(1) + CW - 1),
                                 static_cast<int16_t>(H - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(second, true);
    // With no club on the clock the middle box stays empty.
    if (on_the_clock != nullptr)
    {
        second->add_object(r5pi::image_of(on_the_clock->get_logo_image(), static_cast<int16_t>((CW - 150) / 2),
                                          static_cast<int16_t>((CH - 150) / 2), 150, 150),
                           true);
        WM_GRID* grid = r5pi::details(panel_frame, column_x(1), top, CW, CH, "Team Info", 4, 6);
        r5pi::add_link(grid, 0, "Name", on_the_clock->get_name(true).c_str(), -1004, on_the_clock->team_id);
        // The arrays have 14 places so that the codes 2 to 13 can be used as indexes directly;
        // places 0 and 1 stay unused.
        int32_t roster[14] = {}, organisation[14] = {};
        // Adds up the players by position code, using the role for pitchers. A code outside 2 to
        // 13 is not added to any position but still counts in the total returned, so the position
        // rows may sum to less than the total.
        auto count = [](TEAM* team, int32_t* counts)
        {
            for (int32_t i = 0; i < team->player_list.count; ++i)
            {
                const auto* p = static_cast<const PLAYER*>(team->player_list.items[i]);
                const int32_t code = p->position == r5pi::POSITION_PITCHER ? p->role : p->position;
                if (code >= 2 && code <= 13)
                    ++counts[code];
            }
            return team->player_list.count;
        };
        // Both build calls fill the club's one player_list, so the roster has to be counted before
        // the organization's list replaces it. Building both first would show the organization's
        // numbers twice.
        on_the_clock->build_roster_player_list();
        const int32_t on_roster = count(on_the_clock, roster);
        on_the_clock->build_organization_player_list();
        const int32_t in_organisation = count(on_the_clock, organisation);
        r5pi::add_row(grid, 1, "Total Players",
                      std::to_string(on_roster) + " (" + std::to_string(in_organisation) + " in Organization)");
        // Code 2 goes to row 3 and code 13 to row 14, which leaves row 2 empty below the totals.
        for (int32_t code = 2; code <= 13; ++code)
            r5pi::add_row(grid, code + 1, get_position_string(static_cast<uint8_t>(code), true).c_str(),
                          std::to_string(roster[code]) + " (" + std::to_string(organisation[code]) + ")");
        grid->update_visible_rows();
    }

    // The draft.
    WM_GRID* info = r5pi::details(panel_frame, column_x(2), top, CW, CH, "Draft Info", 4, 6);
    r5pi::add_row(info, 0, "Current Round",
                  std::to_string(draft->current_round) + " (" + std::to_string(draft->rounds) + " Total Rounds)");
    r5pi::add_row(info, 1, "Current Pick", std::to_string(draft->current_pick));
    r5pi::add_row(info, 2, "Players available", std::to_string(draft->eligible.count));
    // The value -1 marks a pick that was passed on, a positive value is the player taken, and with
    // 0 no line is shown at all.
    if (draft->last_drafted_player_id == -1)
        r5pi::add_row(info, 4, "Last Pick", translate("NO PICK!"));
    else if (const PLAYER* last = draft->last_drafted_player_id > 0 ? db->get_player(draft->last_drafted_player_id)
                                                                    : nullptr)
    {
        const TEAM* team = db->get_team(last->team_id);
        // A player who now stands on an affiliate is shown under the parent club. If the parent
        // cannot be found, his own team is shown instead.
        const TEAM* shown = team != nullptr && team->parent_team_id != 0 ? db->get_team(team->parent_team_id) : team;
        if (shown == nullptr)
            shown = team;
        if (shown != nullptr)
        {
            r5pi::add_link(info, 4, "Last Pick", shown->get_name(true).c_str(), -1004, shown->team_id);
            r5pi::add_link(info, 5, "Selection",
                           std::string(get_position_string(last->position, false).c_str()) + " " +
                               last->get_full_name(true).c_str(),
                           -1005, last->id);
        }
    }
    info->update_visible_rows();

    // The drop area lies over the selected player's box.
    drop_area = new WM_SCRIPT(column_x(0), top, static_cast<int16_t>(column_x(0) + CW - 1), static_cast<int16_t>(H - 1),
                              skin.get_style_set("BLANK"), "");
    panel_frame->add_object(drop_area, true);
}

// Always gives the plain sentence and adds the date of the next draft if the league has one
// scheduled.
std::string RULE5_DRAFT_PAGE::get_no_draft_text(const LEAGUE* league)
{
    std::string text = translate("There is no Rule 5 draft today.");
    if (league == nullptr || db == nullptr || db->world == nullptr)
        return text;
    const WORLD* world = db->world;
    const LEAGUE_EVENT* next = nullptr;
    for (int32_t i = 0; i < world->events.count; ++i)
    {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->events.items[i]);
        // Only events strictly after today count, so a draft of today that cannot be shown is not
        // announced as the next one.
        if (event == nullptr || event->deleted || event->event_over || event->type != LEAGUE_EVENT_RULE_5_DRAFT ||
            event->league_id != league->league_id || !event->start_date.is_after(world->date))
            continue;
        // Keeps the earliest event, whatever the order of the list. Events 400 and 40 days ahead
        // give the one 40 days ahead, and of two on the same day the first found stays.
        if (next == nullptr || next->start_date.is_after(event->start_date))
            next = event;
    }
    if (next != nullptr)
    {
        // The text is made from a copy of the date, so the event in the world's list is left
        // alone.
        CALENDAR_DATE day = next->start_date;
        text += std::string(" ") + translate("The next one is held on ") +
                day.get_text(DATE_FORMAT_WEEKDAY_COMMAS, world->date, true, nullptr) + ".";
    }
    return text;
}

// Off the draft's day the page would be an empty frame; it says why instead.
void RULE5_DRAFT_PAGE::show_no_draft_note(const LEAGUE* league)
{
    WM_MANAGER* centre = panel_frame != nullptr ? panel_frame->get_content() : nullptr;
    if (centre == nullptr)
        return;
    const std::string text = get_no_draft_text(league);
    auto* note = new WM_SCRIPT(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                               get_gui_skin().get_style_set("VERDANA_BLACK"), text.c_str());
    panel_frame->add_object(note, true);
}

WM_RESULT_CODE RULE5_DRAFT_PAGE::monitor()
{
    // A help request is served first and ends this call; the base class gets its turn only when
    // there was none.
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

// Only files a request with the manager for this page's area, and does nothing if there is no
// manager. Callers set selected_player_id before calling it, so that the next build shows the new
// state.
WM_RESULT_CODE RULE5_DRAFT_PAGE::rebuild()
{
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}

// Changing tabs makes a new page instead of altering this one. The selected player is passed on,
// and the league reaches the new page through the shared id.
WM_RESULT_CODE RULE5_DRAFT_PAGE::open_new_page(int32_t tab)
{
    if (new RULE5_DRAFT_PAGE(tab, selected_player_id) == nullptr)
        fatal_error("%s", "RULE5_DRAFT_PAGE::handle_page - unable to create RULE5_DRAFT_PAGE");
    return WM_RESULT_SHOW_AREAS;
}

WM_RESULT_CODE RULE5_DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t)
{
    // A click on a tab arrives with the frame as its object, and the frame's selected id is the
    // tab number. This is handled before the command word is looked at.
    if (object != nullptr && object == panel_frame)
        return open_new_page(panel_frame->selected_id);
    // May be null when no draft is held today. The cases that use d first call check_pick or
    // may_run, and both refuse without a draft, so a new case must do the same.
    RULE5_DRAFT* d = find_todays_draft();
    switch (static_cast<int32_t>(command_word))
    {
    case COMMAND_OPEN_BOARD:
        return open_new_page(TAB_BOARD);
    case COMMAND_ASK_DIRECTOR:
        if (check_pick(0) != PICK_ALLOWED)
            return WM_RESULT_NOTHING;
        // The recommendation only selects a player. The user still has to confirm it with the
        // draft button, which runs the full check.
        selected_player_id = d->suggest_player();
        return rebuild();
    case COMMAND_PICK:
    {
        const PICK_REFUSAL refusal = check_pick(selected_player_id);
        // A user without the right to pick gets no message, because there is no text for this
        // refusal.
        if (refusal == PICK_NOT_ALLOWED_TO_USER)
            return WM_RESULT_NOTHING;
        // The draft is asked only after the check has passed. If it still declines, the user gets
        // the roster text, since no other reason is known at this point.
        if (refusal != PICK_ALLOWED || !d->draft_player_by_id(selected_player_id))
            message_box_ok_help(translate("Error!"),
                                translate(refusal != PICK_ALLOWED ? get_refusal_text(refusal)
                                                                  : get_refusal_text(PICK_ROSTER_FULL)),
                                0);
        // Cleared after a refusal as well as after a pick, so the box is empty for the next
        // choice.
        selected_player_id = 0;
        return rebuild();
    }
    case COMMAND_RUN_UNTIL_HUMAN_PICK:
    case COMMAND_RUN_ROUND:
    case COMMAND_RUN_TO_END:
        // Running the draft ahead needs only may_run and not control of the club on the clock,
        // because these commands also make the picks of other clubs.
        if (!may_run())
            return WM_RESULT_NOTHING;
        if (command_word == COMMAND_RUN_UNTIL_HUMAN_PICK)
            d->run_until_human_pick();
        else if (command_word == COMMAND_RUN_ROUND)
            d->run_until_round_end();
        else
            d->run_to_end();
        // The player may have been taken during the run, so he is not kept as the selection.
        selected_player_id = 0;
        return rebuild();
    default:
        return WM_RESULT_NOTHING;
    }
}

// Serves the button for a single computer pick. The page pointer travels through the button's
// first data word, so the page must still exist when the button is clicked.
WM_RESULT_CODE RULE5_DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t page_word, intptr_t command)
{
    auto* page = reinterpret_cast<RULE5_DRAFT_PAGE*>(page_word);
    if (widget == nullptr || page == nullptr)
    {
        error_msgbox("RULE5_DRAFT_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (command != COMMAND_COMPUTER_PICK || !page->may_run())
        return WM_RESULT_NOTHING;
    // The lookup needs no null check here, as may_run has just confirmed that there is an open
    // draft.
    page->find_todays_draft()->make_next_pick();
    page->selected_player_id = 0;
    return page->rebuild();
}

DROP_PLACE RULE5_DRAFT_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    DROP_PLACE place;
    // Null is ruled out first. Otherwise a drop on no object would match drop_area whenever the
    // page has no board and both are null.
    if (object != nullptr && object == drop_area)
        place.kind = DROP_PICK_BOX;
    return place;
}

// Registers the world pages: the other four through their own functions and the draft page here,
// with one maker for saved links and one opener for calls with plain values.
void register_world_pages()
{
    register_vote_page();
    register_park_page();
    register_world_page();
    register_nation_page();
    register_page_maker(RULE5_DRAFT_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new RULE5_DRAFT_PAGE(&link);
                            return true;
                        });
    register_page_opener(RULE5_DRAFT_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The values are tab, player and league in this order, and each may
                             // be missing from the end. Two values {0, 345} select player 345 on
                             // tab 0 in the current league, and an empty list gives tab 1 with no
                             // player. A league id that is not positive also falls back to the
                             // current league.
                             const int32_t league = values != nullptr && count >= 3 && values[2] > 0
                                                        ? values[2]
                                                        : get_current_league_id();
                             // Has to come before the page is constructed, because the constructor
                             // reads its league from this shared id.
                             set_current_draft_league_id(league);
                             new RULE5_DRAFT_PAGE(values != nullptr && count >= 1 ? values[0] : 1,
                                                  values != nullptr && count >= 2 ? values[1] : 0);
                             return true;
                         });
}
