/*
 * Shows a league's news, its scheduled events or one of its reports, according to the selected
 * tab. create_page clears the panel pointers, takes the current league and passes control to the
 * builder for that tab. Commands arrive in handle_page, which stores a choice and requests a
 * rebuild, or replaces just the lower panel when a message is picked. The message id links list
 * and lower panel: a positive one names an article, 0 asks for the first in the list and -1 marks
 * an empty list. An unsent article belongs to the page and goes with it.
 */
#include "pages/league/league_news_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/shell/browser_page.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/news/txt_news_pages.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "util/open_game.h"
#include "util/page_link.h"

// Shared by all pages of this class, so the chosen report survives a change of tab, which creates
// a new page. A value outside the report commands, such as one never set, is replaced in
// create_reports_tab.
int32_t LEAGUE_NEWS_PAGE::report_choice = 0;
// Also shared between pages, but unlike the report choice it is not stored in the page link.
bool LEAGUE_NEWS_PAGE::list_minor_awards = false;

namespace league_news_page_impl
{
// The level sets an entry under the one before it, and the id is the value that tab_item_id takes.
struct TAB_ENTRY
{
    const char* caption;
    int32_t level;
    int32_t id;
};
// League News and Read News share id 1, so the heading opens the reading tab. The ids have to
// agree with the TAB_ values that create_page compares.
constexpr TAB_ENTRY tab_entries[] = {{"League News", 0, 1},
                                     {"Read News", 1, 1},
                                     {"Write / Edit News", 1, 2},
                                     {"League Events", 0, 3},
                                     {"League Reports", 0, 4}};
PANEL_FRAME_TAB tabs[5];
// Set after the first fill of the tabs; the captions are not translated again afterwards.
bool tabs_set = false;

// When the report menu offers an entry.
enum OFFERED : uint8_t
{
    ALWAYS,
    // Needs a waiver period length other than 0 in the league's rules.
    WITH_WAIVERS,
    WITH_CHILD_LEAGUES,
    // Needs a league without a parent, that is, a parent id of 0.
    TOP_LEAGUE,
};
// A report: its command and entry, a separator before it, when it is offered, and the
// page written: a report key with its further numbers, or (key < 0) a text file kind.
struct REPORT
{
    int32_t command;
    const char* entry;
    bool separator;
    OFFERED offered;
    // Decides which of the two makers make_report calls.
    int32_t key;
    // Passed on as the report's arguments. For a text file only a is used, as the number of the
    // file kind.
    int32_t a, b, c;
};
constexpr int32_t TEXT_FILE = -1;
// The order here is the order of the menu; the command numbers need not ascend. Two entries may
// share a key and differ in their numbers: Free Agents and Upcoming Free Agents use the same
// report with b at 0 and 1. A new command must also lie within the page's report range, or
// handle_page will not take it for a report.
constexpr REPORT reports[] = {
    {101, "League Standings", false, ALWAYS, REPORT_LEAGUE_STANDINGS_PAGE, 0, 0, 0},
    {102, "League Batting Stats", false, ALWAYS, REPORT_LEAGUE_BATTING_REPORT, 0, 0, 0},
    {103, "League Pitching Stats", false, ALWAYS, REPORT_LEAGUE_PITCHING_REPORT, 0, 0, 0},
    {104, "League Fielding Stats", false, ALWAYS, REPORT_LEAGUE_FIELDING_REPORT, 0, 0, 0},
    {105, "News Log", true, ALWAYS, TEXT_FILE, 6, 0, 0},
    {106, "Major Transactions", false, ALWAYS, TEXT_FILE, 4, 0, 0},
    {107, "All Transactions", false, ALWAYS, TEXT_FILE, 5, 0, 0},
    {121, "Trading Block", false, ALWAYS, REPORT_LEAGUE_TRADING_BLOCK_PAGE, 0, 0, 0},
    {122, "Waiver Wire", false, WITH_WAIVERS, REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE, 0, 0, 0},
    {110, "Last Draft Log", false, ALWAYS, TEXT_FILE, 8, 0, 0},
    {108, "Injury Log", true, ALWAYS, TEXT_FILE, 7, 0, 0},
    {109, "Under The Knife - Injury Report", false, ALWAYS, REPORT_LEAGUE_INJURIES_REPORT, 0, 0, 0},
    {111, "Free Agents", true, ALWAYS, REPORT_LEAGUE_FREE_AGENTS_REPORT, -1, 0, -1},
    {115, "Upcoming Free Agents", false, ALWAYS, REPORT_LEAGUE_FREE_AGENTS_REPORT, -1, 1, -1},
    {116, "Rookie Draft Pool", false, ALWAYS, REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, -1, 0, 0},
    {114, "Positional Strength by Teams", false, ALWAYS, REPORT_LEAGUE_POSITIONAL_STRENGTH_TEAMS, 0, 0, 0},
    {112, "Positional Strength by Positions", false, ALWAYS, REPORT_LEAGUE_POSITIONAL_STRENGTH_POSITIONS, 0, 0, 0},
    {113, "Available Coaches", false, ALWAYS, REPORT_LEAGUE_AVAILABLE_COACHES_PAGE, 0, 0, 0},
    {117, "Team Power Rankings", true, ALWAYS, REPORT_LEAGUE_TEAM_POWER_RANKINGS_PAGE, 0, 0, 0},
    {118, "Team vs Team", true, ALWAYS, REPORT_LEAGUE_TEAM_VS_TEAM, 0, 0, 0},
    {124, "Top Game Performances", false, ALWAYS, REPORT_LEAGUE_TOP_GAME_PERFORMANCES_PAGE, 0, 0, 0},
    {120, "Top Players", false, ALWAYS, REPORT_LEAGUE_TOP_PLAYERS_PAGE, 0, 0, 0},
    {119, "Top Prospects", false, ALWAYS, REPORT_LEAGUE_TOP_PROSPECTS_PAGE, 0, 0, 0},
    {123, "Top Minor League Systems", false, WITH_CHILD_LEAGUES, REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE, 0, 0, 0},
    {125, "Financial Report", true, TOP_LEAGUE, REPORT_LEAGUE_FINANCIAL_PAGE, 0, 0, 0},
};

// Answers a pointer into the static table, or null for an unknown command, which both callers
// test.
const REPORT* find_report(int32_t command)
{
    for (const REPORT& r : reports)
        if (r.command == command)
            return &r;
    return nullptr;
}

// Weekly and monthly player awards: listed only on request.
bool is_minor_award(int32_t type)
{
    // Both ends count: types 26, 27, 28 and 29.
    return type >= 26 && type <= 29;
}

// A constant of 0 or below is treated like a missing one and gives the fallback.
int16_t skin_constant(const char* name, int16_t fallback)
{
    const int16_t v = static_cast<int16_t>(get_gui_skin().get_constant(name));
    return v > 0 ? v : fallback;
}

// Only asks the manager for a rebuild and answers that nothing else is to be done, where
// rebuild_now also has the page recreated.
WM_RESULT_CODE rebuild(WM_PAGE_MANAGER* manager, int32_t area)
{
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}
} // namespace league_news_page_impl

namespace lnpi = league_news_page_impl;

// The user id of 1 is only a start value; create_page replaces it with the current league's id. A
// message id of 0 lets the list choose its first article.
LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(int32_t tab, int32_t message) : PAGE_BASE(PAGE_ID)
{
    user_id = 1;
    tab_item_id = tab;
    message_id = message;
    message_filter = 10;
}

// Restores a page from a link. The five numbers are recognised by their order, since four of them
// carry the same label, so this order and that of write_to_page_link must be changed together.
LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    user_id = -1;
    int32_t values[5] = {};
    const char* const what[5] = {"user id", "tab item id", "user id", "user id", "user id"};
    for (int32_t i = 0; i < 5; ++i)
        if (!read_league_link_long(link, "LEAGUE_NEWS_PAGE", what[i], &values[i]))
            return;
    user_id = values[0];
    tab_item_id = values[1];
    message_id = values[2];
    // This sets the shared choice, so it also holds for pages opened later.
    report_choice = values[3];
    message_filter = values[4];
    // create_page takes its league from the current one, so the link's league has to be made
    // current here.
    set_current_league_id(user_id);
}

LEAGUE_NEWS_PAGE::~LEAGUE_NEWS_PAGE()
{
    discard_new_article();
}

// Deletes the draft, if there is one. An edited_article pointing at the same object is cleared
// first, so that it is not left pointing at freed memory; a stored article being edited is not
// touched.
void LEAGUE_NEWS_PAGE::discard_new_article()
{
    if (edited_article == new_article)
        edited_article = nullptr;
    delete new_article;
    new_article = nullptr;
}

// Writes the state the link constructor reads, in the same order and with the same labels. An
// unsent article is not part of it.
bool LEAGUE_NEWS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "LEAGUE_NEWS_PAGE", "write_to_page_link", "user id", user_id);
    write_league_link_long(link, "LEAGUE_NEWS_PAGE", "LEAGUE_NEWS_PAGE", "tab item id", tab_item_id);
    write_league_link_long(link, "LEAGUE_NEWS_PAGE", "write_to_page_link", "user id", message_id);
    write_league_link_long(link, "LEAGUE_NEWS_PAGE", "write_to_page_link", "user id", report_choice);
    write_league_link_long(link, "LEAGUE_NEWS_PAGE", "write_to_page_link", "user id", message_filter);
    return true;
}

// The answer points at a static array that every page shares, so the caller must not free it.
const PANEL_FRAME_TAB* LEAGUE_NEWS_PAGE::get_tab_list(int32_t* count)
{
    if (!lnpi::tabs_set)
    {
        for (int32_t i = 0; i < 5; ++i)
            lnpi::tabs[i].set(translate(lnpi::tab_entries[i].caption), lnpi::tab_entries[i].level,
                              lnpi::tab_entries[i].id, -1, 0);
        lnpi::tabs_set = true;
    }
    if (count != nullptr)
        *count = 5;
    return lnpi::tabs;
}

// The list gets the whole rows that fit in the upper half. With a height of 600, a gap of 10 and
// rows of 20, half of 589 is 294, less 22 is 272, which holds 13 rows and gives 260. Too small an
// area gives 0, not a negative height.
int16_t LEAGUE_NEWS_PAGE::get_list_height(int16_t centre_height, int16_t y_gap, int16_t row_height)
{
    if (row_height <= 0)
        return 0;
    const int32_t q = ((centre_height - y_gap - 1) / 2 - 22) / row_height;
    return static_cast<int16_t>(std::max(0, q) * row_height);
}

// Needs the panel frame to exist. The row height falls back to 20, because a height of 0 would
// make the list vanish. The list panel, the message panel and the editor all take their place from
// this value, so they cannot drift apart.
int16_t LEAGUE_NEWS_PAGE::list_bottom() const
{
    const WM_MANAGER* centre = panel_frame->get_content();
    return get_list_height(centre->height, lnpi::skin_constant("MIDDLE_AREA_PANEL_Y_GAP", 0),
                           lnpi::skin_constant("PROFILE_PANEL_ROW_HEIGHT", 20));
}

// Answers for one league whether its menu lists the command. An unknown command or a missing
// league gives no.
bool LEAGUE_NEWS_PAGE::offers_report(const LEAGUE* league, int32_t command)
{
    const lnpi::REPORT* r = lnpi::find_report(command);
    if (r == nullptr || league == nullptr)
        return false;
    switch (r->offered)
    {
    case lnpi::WITH_WAIVERS:
        return league->rules_waiver_period_length != 0;
    case lnpi::WITH_CHILD_LEAGUES:
        return league->has_child_leagues();
    case lnpi::TOP_LEAGUE:
        return league->parent_league_id == 0;
    default:
        return true;
    }
}

// Writes the report and answers its file, which the browser panel then opens. An unknown command
// gives an empty string.
KWEL_STRING LEAGUE_NEWS_PAGE::make_report(int32_t command, int32_t league_id)
{
    const lnpi::REPORT* r = lnpi::find_report(command);
    if (r == nullptr)
        return KWEL_STRING();
    if (r->key == lnpi::TEXT_FILE)
        return convert_txt_news_file_to_html(r->a, league_id, 0, 0, 1);
    REPORT_MAKER_ARGS args;
    args.id = league_id;
    args.a = r->a;
    args.b = r->b;
    args.c = r->c;
    return make_report_page(r->key, args);
}

void LEAGUE_NEWS_PAGE::create_page()
{
    // These objects belonged to an earlier build, so the pointers must not be used again.
    // new_article is left out on purpose: a draft has to outlast the rebuild that opens its
    // editor.
    minor_awards_box = nullptr;
    editor = nullptr;
    subject_edit = nullptr;
    body_box = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    browser_panel = nullptr;
    edited_article = nullptr;
    // The current league decides, whatever id the constructor set.
    user_id = get_current_league_id();
    LEAGUE* league = get_current_league();
    int32_t count = 0;
    auto* tabs = const_cast<PANEL_FRAME_TAB*>(get_tab_list(&count));
    // A tab id from a link or a caller may be out of range; it then becomes the reading tab.
    if (tab_item_id < TAB_READ || tab_item_id > TAB_REPORTS)
        tab_item_id = TAB_READ;
    // The writing tab needs the bottom holder for the buttons that create_article_editor adds.
    const bool bottom = tab_item_id == TAB_WRITE || tab_item_id == TAB_REPORTS;
    panel_frame = make_league_page_frame(this, "LEAGUE_NEWS_PAGE::create_page - unable to create panel frame",
                                         nullptr, tabs, count, tab_item_id, bottom ? PANEL_FRAME_BOTTOM_HOLDER : 0,
                                         page_handle_callback);
    // The frame is built before this test, so that there is something to show the notice in.
    if (league == nullptr)
    {
        show_league_gone(panel_frame, "LEAGUE_NEWS_PAGE::create_page - invalid league ID");
        set_league_page_title(this, nullptr, " News", " ", " News");
        return;
    }
    if (tab_item_id == TAB_EVENTS)
        create_events_tab(league);
    else if (tab_item_id == TAB_REPORTS)
    {
        create_reports_tab(league);
        // The reports tab sets its own title from the report shown, so the common title below must
        // not overwrite it.
        return;
    }
    else
        create_message_list_tab(league);
    const std::string title = std::string(league->name.c_str()) + " News";
    if (!set_league_page_title(this, league, title.c_str(), panel_frame->get_selected_caption(), title.c_str()))
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
}

// Fills the list and settles which message is selected, then builds the lower part for reading or
// for writing.
void LEAGUE_NEWS_PAGE::create_message_list_tab(LEAGUE* league)
{
    // The list is a member and would otherwise still hold the entries of the last build.
    message_list.clear();
    if (db != nullptr)
        db->collect_league_messages(&message_list, league->league_id, message_filter);
    // Only 0 is replaced by the first article; an id already chosen is kept, even when the filter
    // does not list it.
    if (message_list.count > 0 && message_id == 0)
        message_id = static_cast<const MAIL_MESSAGE*>(message_list.items[0])->message_id;
    // An empty list overrides any chosen id, so the lower part stays empty too. This comes before
    // the panel is made, because the panel is given the selected id.
    if (message_list.count == 0)
        message_id = -1;
    WM_MANAGER* centre = panel_frame->get_content();
    message_list_panel = new MESSAGE_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1), list_bottom(),
                                                MESSAGE_LIST_NEWS, &message_list, local_user.list_panel_setting,
                                                panel_frame, message_id);
    panel_frame->add_object(message_list_panel, true);
    // The label falls back to folder 10 for a filter outside 10 to 15, so 9 and 16 both read like
    // 10. The messages above were collected with the filter as it stands.
    const int32_t folder = message_filter >= 10 && message_filter <= 15 ? message_filter : 10;
    const std::string title = std::string(translate("Filter: ")) + translate(get_message_folder_label(folder));
    if (message_list_panel->table != nullptr)
        message_list_panel->table->set_title(title.c_str(), nullptr);
    if (tab_item_id == TAB_WRITE)
        create_article_editor();
    else
        show_message();
}

// Replaces the lower panel with the selected message. It also runs when a message is picked,
// without a page build, so the old panel is removed first.
void LEAGUE_NEWS_PAGE::show_message()
{
    if (panel_frame == nullptr)
        return;
    if (message_panel != nullptr)
    {
        panel_frame->remove_object(message_panel, true, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE* message = db != nullptr && message_id > 0 ? db->get_message(message_id) : nullptr;
    // With an id of 0 or -1, or one the database does not know, the area below the list stays
    // empty.
    if (message == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t top = static_cast<int16_t>(lnpi::skin_constant("MIDDLE_AREA_PANEL_Y_GAP", 0) + list_bottom());
    message_panel = new MESSAGE_PANEL(0, top, static_cast<int16_t>(centre->width - 1),
                                      static_cast<int16_t>(centre->height - 1), message, nullptr, nullptr, 0, 0);
    panel_frame->add_object(message_panel, true);
}

void LEAGUE_NEWS_PAGE::create_events_tab(LEAGUE* league)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t widths[2] = {-240, 4};
    const WM_STYLE_SET& style = skin.get_style_set("GRID_BLUE_FILL_LINES");
    int16_t row = lnpi::skin_constant("PROFILE_PANEL_ROW_HEIGHT", 0);
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             row, 2, widths, style, skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("Date"), skin.get_style_set("GRID_TITLE_LEFT"));
    grid->new_cell_label(1, 0, translate("Scheduled Event"), skin.get_style_set("GRID_TITLE_LEFT"));
    std::vector<const LEAGUE_EVENT*> events;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world != nullptr)
        for (int32_t i = 0; i < world->events.count; ++i)
        {
            const auto* e = static_cast<const LEAGUE_EVENT*>(world->events.items[i]);
            // Deleted events and those of other leagues are dropped; the minor awards come in only
            // while the check box is set.
            if (e != nullptr && !e->deleted && e->league_id == league->league_id &&
                (list_minor_awards || !lnpi::is_minor_award(e->type)))
                events.push_back(e);
        }
    // The stable sort keeps events of the same day in the order the world holds them.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b)
                     { return a->start_date.is_before(b->start_date); });
    // Row 0 holds the headings.
    int32_t r = 1;
    for (const LEAGUE_EVENT* e : events)
    {
        // An event dated today is not before the world's date and so is still shown in the normal
        // style.
        const bool past = world != nullptr && e->start_date.is_before(world->date);
        const WM_STYLE_SET& cell = skin.get_style_set(past ? "GRID_ENTRY_LEFT_LIGHT" : "GRID_ENTRY_LEFT");
        const std::string date = e->start_date.get_text_relative_to_today(8, true, nullptr);
        grid->new_cell_label(0, r, date.c_str(), cell);
        grid->new_cell_label(1, r, e->name.c_str(), cell);
        ++r;
    }
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    // The page's address travels with the box, since handle_callback needs it to find the page.
    // That is why this box does not use page_handle_callback like the menu.
    minor_awards_box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), translate("List minor awards"),
                                        handle_callback, reinterpret_cast<intptr_t>(this), COMMAND_MINOR_AWARDS);
    // The box is new in every build, so it has to take its state from the shared switch.
    minor_awards_box->set_checked(list_minor_awards);
    panel_frame->add_title_object(minor_awards_box);
}

// Builds the report menu, writes the chosen report and shows it in a browser panel. The steps
// depend on each other: the panel needs the file, and the title needs the panel.
void LEAGUE_NEWS_PAGE::create_reports_tab(LEAGUE* league)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Select League Report"), WM_MENU_BELOW,
                             skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                             &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "LEAGUE_NEWS_PAGE::create_page - unable to create filter menu");
    for (const lnpi::REPORT& r : lnpi::reports)
        if (offers_report(league, r.command))
            menu->add_command(translate(r.entry), page_handle_callback, r.command, 0, r.separator);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    panel_frame->add_title_object(menu);
    // Covers the first visit as well as an odd number from a link.
    if (report_choice < COMMAND_REPORT_FIRST || report_choice > COMMAND_REPORT_LAST)
        report_choice = COMMAND_REPORT_FIRST;
    // The report is written anew on every build of this tab, before the panel that opens it.
    const KWEL_STRING file = make_report(report_choice, league->league_id);
    FOLDER folder;
    get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder);
    WM_MANAGER* centre = panel_frame->get_content();
    browser_panel =
        new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, panel_frame, false, true, false);
    const std::string main_title = translate("RVX");
    // The page title is the one of the report just opened, so it can be read only after the panel
    // exists.
    const std::string page_title = browser_panel->get_title().c_str();
    const std::string link_title = main_title + " - " + page_title;
    const IMAGE* const images[3] = {nullptr, &league->logo_image, &league->logo_image};
    if (!set_title(main_title.c_str(), page_title.c_str(), link_title.c_str(), COLOUR_INVISIBLE, COLOUR_INVISIBLE,
                   images))
    {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
        // The panel has not been added to the frame yet, so it is deleted here. Clearing the
        // pointer keeps later code from using it.
        delete browser_panel;
        browser_panel = nullptr;
        return;
    }
    // The reports link to other reports shown in the same panel: the heading names the shown one.
    browser_panel->set_title_follower(
        [](BROWSER_PANEL* shown, intptr_t owner)
        {
            // The function captures nothing, so the page comes in through the number registered
            // with it below.
            auto* page = reinterpret_cast<LEAGUE_NEWS_PAGE*>(owner);
            // The league is looked up at each call and not kept from the build. If it is gone, the
            // title is followed without a logo.
            LEAGUE* shown_league = db != nullptr ? db->get_league(page->user_id) : nullptr;
            IMAGE* logo = shown_league != nullptr ? &shown_league->logo_image : nullptr;
            const IMAGE* const logos[3] = {nullptr, logo, logo};
            follow_shown_page_title(page, shown, logos);
        },
        reinterpret_cast<intptr_t>(this));
    panel_frame->add_object(browser_panel, true);
}

// A help request for the current tab is served first and ends the turn; otherwise the base class
// does its usual work.
WM_RESULT_CODE LEAGUE_NEWS_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

// Takes the click on the check box of the events tab. The first number is the page's address, as
// given when the box was made.
WM_RESULT_CODE LEAGUE_NEWS_PAGE::handle_callback(WM_SCREEN_OBJECT* box, intptr_t page_word, intptr_t)
{
    auto* page = reinterpret_cast<LEAGUE_NEWS_PAGE*>(page_word);
    if (box == nullptr || page == nullptr)
    {
        error_msgbox("LEAGUE_NEWS_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    // Only the box of the current build counts; create_page clears the pointer on the other tabs.
    if (box != page->minor_awards_box)
        return WM_RESULT_NOTHING;
    // The shared switch is set before the rebuild, because create_events_tab reads it to filter
    // the events.
    list_minor_awards = page->minor_awards_box->checked;
    return lnpi::rebuild(page->manager, page->area);
}

// Sorts the incoming commands by range. The frame itself is tested first, since a click on a tab
// is recognised by the object and not by a command number.
WM_RESULT_CODE LEAGUE_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value)
{
    if (object != nullptr && object == panel_frame)
    {
        // A tab opens as a new page, so the message filter returns to 10 and the first article is
        // selected, while the report choice carries over. An unsent article stays with the old
        // page.
        if (new LEAGUE_NEWS_PAGE(panel_frame->selected_id, 0) == nullptr)
            fatal_error("%s", "LEAGUE_NEWS_PAGE::handle_page - unable to create LEAGUE_NEWS_PAGE");
        return WM_RESULT_SHOW_AREAS;
    }
    const int32_t command = static_cast<int32_t>(command_word);
    if (command >= COMMAND_FILTER_FIRST && command <= COMMAND_FILTER_LAST)
    {
        // The filter commands are themselves the filter numbers, so no conversion is needed.
        message_filter = command;
        // The message chosen before may not be in the newly filtered list, so the first one is
        // taken.
        message_id = 0;
        return lnpi::rebuild(manager, area);
    }
    if (command >= COMMAND_REPORT_FIRST && command <= COMMAND_REPORT_LAST)
    {
        report_choice = command;
        return rebuild_now();
    }
    if (command == MESSAGE_LINK_COMMAND)
    {
        // The value sent along with the link is the message's id.
        message_id = static_cast<int32_t>(value);
        if (message_list_panel != nullptr && message_list_panel->table != nullptr)
            message_list_panel->table->request_refresh(0);
        // This must come before create_article_editor, which would otherwise prefer the draft to
        // the message just picked.
        discard_new_article();
        // Only the part below the list is replaced; the page is not rebuilt for a pick.
        if (tab_item_id == TAB_WRITE)
            create_article_editor();
        else
            show_message();
        if (message_list_panel != nullptr)
            message_list_panel->selected_message_id = message_id;
        return WM_RESULT_NOTHING;
    }
    // The editor's commands are tested as one range, so they have to stay together between these
    // two values.
    if (command >= COMMAND_SEND && command <= COMMAND_INSERT_LINKS)
        return handle_article(command, object);
    return WM_RESULT_NOTHING;
}

// Opens the page from a list of numbers. {5, 3} gives tab 3, {3} also gives tab 3, and {0}, an
// empty list or a null pointer gives the reading tab. The user id in a pair is not used, since the
// page takes the current league.
void open_league_news_page(const int32_t* values, int32_t count)
{
    // Two values are the user id and the tab (the home page's links); one alone is the tab.
    int32_t tab = LEAGUE_NEWS_PAGE::TAB_READ;
    if (values != nullptr && count >= 2)
        tab = values[1];
    else if (values != nullptr && count == 1 && values[0] > 0)
        tab = values[0];
    // The tab is not checked here; create_page puts an unknown one right.
    new LEAGUE_NEWS_PAGE(tab, 0);
}
