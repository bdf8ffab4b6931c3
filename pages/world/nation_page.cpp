/*
 * Shows one nation under a row of tabs and carries out the commands that change it. create_page
 * finds the nation by nation_id, builds the frame and then fills only the selected tab; choosing
 * another tab makes a new page for the same nation. Commands come in through handle_page, which
 * checks commissioner mode, deals with adding a nation itself and passes the field edits to
 * handle_editor. The nation pointer is set in create_page, so the tab builders may run only after
 * it. Links and the global command reach the page through the makers registered at the end.
 */
#include "pages/world/nation_page.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/nation_flags.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/world/nation_page_commands.h"
#include "pages/world/world_page.h"
#include "platform/app_hooks.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/list_texts.h"
#include "util/number_texts.h"
#include "util/page_link.h"

namespace nation_page_impl
{
// Shared by all nation pages and filled anew by each create_page. The captions live here and not
// on the stack so that the pointers given to the tabs remain valid after create_page returns.
PANEL_FRAME_TAB tabs[4];
std::string captions[2];
} // namespace nation_page_impl

namespace npi = nation_page_impl;

NATION_PAGE::NATION_PAGE(int32_t nation, int32_t tab) : PAGE_BASE(PAGE_ID)
{
    nation_id = nation;
    tab_item_id = tab;
}

// Reads the two numbers in the order write_to_page_link puts them; the first is read only to get
// past it. If either read fails, nation_id stays 0, an id add_new_nation never gives out. The link
// holds no tab, so tab_item_id keeps its initial value.
NATION_PAGE::NATION_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    int32_t word = 0, nation = 0;
    if (link == nullptr || !read_league_link_long(link, "NATION_PAGE", "user id", &word) ||
        !read_league_link_long(link, "NATION_PAGE", "user id", &nation))
        return;
    nation_id = nation;
}

NATION_PAGE::~NATION_PAGE()
{
    players.clear();
    coaches.clear();
}

// The leading 0 holds the place of the first number the link constructor reads. Leaving it out
// would make that constructor take the nation id for it and then look for a second number.
bool NATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "NATION_PAGE", "write_to_page_link", "user id", 0);
    write_league_link_long(link, "NATION_PAGE", "write_to_page_link", "user id", nation_id);
    return true;
}

// False too when there is no database or no current manager, so handle_page refuses changes in
// those cases.
bool NATION_PAGE::is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

int32_t NATION_PAGE::get_quality_total(int32_t q)
{
    // The draw of birthplaces weighs nations by this same rule.
    return NATION::get_quality_weight(q);
}

// The shares need not add up to 100: 50, 20, 0, 0, 0 stores 70. Five zeros store 100, so the total
// is never left at 0. Call it after any change to language_ids_pct.
void NATION_PAGE::recompute_language_total(NATION* n)
{
    int32_t total = 0;
    for (int32_t share : n->language_ids_pct)
        total += share;
    n->language_pct_total = total == 0 ? 100 : total;
}

int32_t NATION_PAGE::add_new_nation()
{
    if (db == nullptr || db->world == nullptr)
        return 0;
    // The id is found before the nation joins the list.
    int32_t id = 0;
    // Takes the lowest free id, so gaps are filled first: with 1, 2 and 4 in use the new nation
    // gets 3. Empty slots in the list are passed over. The scan ends as soon as id is set, and an
    // id still 0 afterwards means that all up to NATION_MAX_ID are taken.
    for (int32_t candidate = 1; candidate <= NATION_MAX_ID && id == 0; ++candidate)
    {
        bool taken = false;
        for (int32_t i = 0; i < db->world->nations.count && !taken; ++i)
            if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]))
                taken = n->nation_id == candidate;
        if (!taken)
            id = candidate;
    }
    if (id == 0)
        return 0;
    auto* n = new NATION();
    n->name = "New Nation";
    n->abbreviation = "NN";
    n->name_nationality = "Nationals";
    for (int32_t k = 0; k < NATION_LANGUAGES; ++k)
    {
        n->language_ids[k] = 0;
        n->language_ids_pct[k] = k == 0 ? 100 : 0;
    }
    n->ethnicity_pct[0] = 1000;
    // Runs over the middle groups only, since the first and last entries are both set to 1000
    // outside the loop.
    for (int32_t k = 1; k < NATION_ETHNIC_GROUPS - 1; ++k)
        n->ethnicity_pct[k] = 0;
    n->ethnicity_pct[NATION_ETHNIC_GROUPS - 1] = 1000;
    n->nation_id = id;
    recompute_language_total(n);
    // Added last, when its id, shares and total are already set, so the list never holds a
    // half-filled nation from here.
    db->world->nations.add(n);
    return id;
}

// Works from nation_id and tab_item_id alone, so changing either and building again is enough to
// show something else. The panel pointers are cleared first because only the selected tab sets its
// own.
void NATION_PAGE::create_page()
{
    panel_frame = nullptr;
    player_list = nullptr;
    coach_list = nullptr;
    nation = db != nullptr ? db->find_nation(nation_id) : nullptr;
    // Comes before the title and the profile, which both test the flag's size to decide whether
    // there is a picture to show.
    load_missing_nation_flag(nation);
    const std::string name = nation != nullptr ? nation->name.c_str() : "";
    npi::captions[0] = std::string(translate("Players from ")) + name;
    npi::captions[1] = std::string(translate("Coaches from ")) + name;
    npi::tabs[0].set("Nation Profile", 0, NATION_TAB_PROFILE, -1, 0);
    npi::tabs[1].set(npi::captions[0].c_str(), 0, NATION_TAB_PLAYERS, -1, 0);
    npi::tabs[2].set(npi::captions[1].c_str(), 0, NATION_TAB_COACHES, -1, 0);
    npi::tabs[3].set("Nation Editor", 0, NATION_TAB_EDITOR, -1, 0);
    const bool commissioner = is_commissioner();
    // The editor is the last tab, so passing 3 instead of 4 is enough to hide it from everyone but
    // a commissioner.
    panel_frame = make_league_page_frame(this, "NATION_PAGE::create_page - unable to create panel frame", nullptr,
                                         npi::tabs, commissioner ? 4 : 3, tab_item_id, PANEL_FRAME_BOTTOM_HOLDER,
                                         page_handle_callback);
    // A nation that is gone leaves the frame empty.
    if (nation == nullptr)
        return;
    switch (tab_item_id)
    {
    case NATION_TAB_PROFILE:
        create_profile_tab();
        break;
    case NATION_TAB_PLAYERS:
        create_players_tab();
        break;
    case NATION_TAB_COACHES:
        create_coaches_tab();
        break;
    case NATION_TAB_EDITOR:
        // The tab id is handed in by whoever makes the page, so it can name the editor even when
        // its tab is hidden; the mode is therefore tested here as well.
        if (commissioner)
            create_editor();
        break;
    default:
        break;
    }
    // The nation's flag stands beside its name in the title.
    const IMAGE* flag = nation->flag.get_width() > 0 && nation->flag.get_height() > 0 ? &nation->flag : nullptr;
    const IMAGE* const images[3] = {nullptr, flag, flag};
    if (!set_title(nation->name.c_str(), panel_frame->get_selected_caption(), nation->name.c_str(), COLOUR_INVISIBLE,
                   COLOUR_INVISIBLE, images))
        error_msgbox("nation_PAGE::create_page - unable to set title");
}

// Lays the profile on the left and the cities on the right. The counts are made by walking the
// database's lists each time the tab is built, so they are not updated while it stands.
void NATION_PAGE::create_profile_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const auto gap = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // The height is a divisor below, so it must not be 0.
    const auto row_height = static_cast<int16_t>(std::max<int32_t>(1, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    // The profile gets less than half of the width, leaving the cities more room. With a width of
    // 1000 and a gap of 10, half is 400: the profile ends at 390 and the city grid runs from 400
    // to 999.
    const auto half = static_cast<int16_t>(centre->width / 2 - 100);
    auto* profile = new VORN_PROFILE_PANEL_GRID(&skin, 0, 0, static_cast<int16_t>(half - gap),
                                                static_cast<int16_t>(centre->height - 1),
                                                static_cast<int16_t>(centre->height / row_height),
                                                translate("Nation Profile"), nullptr, 0, 0);
    if (WM_SCRIPT* name = profile->set_row(1, translate("Name"), nation->name.c_str(), 0))
        if (nation->flag.get_width() > 0 && nation->flag.get_height() > 0)
            name->icon().copy_from(nation->flag);
    profile->set_row(2, translate("Abbreviation"), nation->abbreviation.c_str(), 0);
    profile->set_row(3, translate("Estimated Population"), long_to_string_with_commas(nation->population).c_str(), 0);
    profile->set_row_number(4, translate("Number of Cities > 1000 Inhabitants"), nation->cities.count, 0);
    const int32_t q = nation->baseball_quality;
    // The range test comes before the lookup, so a quality outside 0 to 5 never indexes the table
    // of names.
    profile->set_row(6, translate("Baseball Program Quality"), translate(q >= 0 && q <= 5 ? nation_quality_names[q] : ""),
                     0);
    int32_t leagues = 0, teams = 0, active = 0;
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]); l != nullptr && l->nation_id == nation_id)
            ++leagues;
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* t = static_cast<const TEAM*>(db->teams.items[i]);
            t != nullptr && t->deleted == 0 && t->nation_id == nation_id)
            ++teams;
    // Draft-eligible players are left out here but not in create_players_tab, so that tab can list
    // more players than this number.
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->active_players.items[i]);
            p != nullptr && p->retired == 0 && p->hidden == 0 && p->draft_eligible == 0 && !p->is_deleted() &&
            p->nation_id == nation_id)
            ++active;
    profile->set_row_number(7, translate("Number of Leagues"), leagues, 0);
    profile->set_row_number(8, translate("Number of Teams"), teams, 0);
    profile->set_row_number(9, translate("Number of Active Professional Players"), active, 0);
    panel_frame->add_object(profile, true);

    int16_t widths[5];
    for (int32_t c = 0; c < 5; ++c)
        widths[c] = nation_city_columns[c].width;
    auto* grid = new WM_GRID(half, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             row_height, 5, widths, skin.get_style_set("GRID_BLUE_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    for (int16_t c = 0; c < 5; ++c)
        grid->new_cell_label(c, 0, translate(nation_city_columns[c].heading),
                             skin.get_style_set(nation_city_columns[c].right ? "GRID_TITLE_RIGHT" : "GRID_TITLE_LEFT"));
    const WM_STYLE_SET& left = skin.get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& right = skin.get_style_set("GRID_ENTRY_RIGHT");
    const int32_t cities = nation->cities.count;
    // The grid's last row tells how many cities did not fit.
    const int32_t shown = cities < grid->row_limit ? cities : grid->row_limit - 2;
    for (int32_t i = 0; i < shown; ++i)
    {
        const CITY* city = nation->get_city(i);
        // A missing city leaves its row blank; the ones after it keep their places.
        if (city == nullptr)
            continue;
        grid->new_cell_label(0, i + 1, city->name.c_str(), left);
        grid->new_cell_label(1, i + 1, city->region.c_str(), left);
        grid->new_cell_label(2, i + 1, long_to_string_with_commas(city->population).c_str(), right);
        grid->new_cell_label(3, i + 1, get_double_string(city->latitude, 2).c_str(), right);
        grid->new_cell_label(4, i + 1, get_double_string(city->longitude, 2).c_str(), right);
    }
    if (shown < cities)
        grid->new_cell_label(0, shown + 1, ("... " + std::to_string(cities - shown) + " more").c_str(), left);
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
}

// Fills the page's own list and gives the panel its address, so the list has to be a member that
// outlives this call. It holds the same player pointers as the database, not copies. Clearing
// first keeps a second build of the same page from listing everyone twice.
void NATION_PAGE::create_players_tab()
{
    players.clear();
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
            p != nullptr && p->retired == 0 && p->hidden == 0 && !p->is_deleted() && p->nation_id == nation_id)
            players.add(p);
    WM_MANAGER* centre = panel_frame->get_content();
    player_list = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                        static_cast<int16_t>(centre->height - 1), PLAYER_LIST_LEAGUE, &players, 0,
                                        panel_frame, 0, 0);
    panel_frame->add_object(player_list, true);
}

// Works as the players tab does, with the coaches list; here only retired coaches and those of
// other nations are left out.
void NATION_PAGE::create_coaches_tab()
{
    coaches.clear();
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (auto* c = static_cast<COACH*>(db->coaches.items[i]); c != nullptr && c->retired == 0 && c->nation_id == nation_id)
            coaches.add(c);
    WM_MANAGER* centre = panel_frame->get_content();
    coach_list = new COACH_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                      static_cast<int16_t>(centre->height - 1), COACH_LIST_ALL, &coaches, 0,
                                      panel_frame);
    panel_frame->add_object(coach_list, true);
}

// When the help request is served, the base class's work is skipped for that call.
WM_RESULT_CODE NATION_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

// The order of the tests matters: the tab change and the cancel come before the commissioner
// check, so anyone may switch tabs or dismiss a box, while everything below needs commissioner
// mode.
WM_RESULT_CODE NATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t row_word)
{
    if (object != nullptr && object == panel_frame)
    {
        // The tab is not swapped in place: a new page is made for the same nation with the frame's
        // selected id as its tab.
        new NATION_PAGE(nation_id, panel_frame->selected_id);
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(command_word);
    // Sent by the cancel choice of the question below.
    if (command == NATION_COMMAND_CANCEL)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // Every change is the commissioner's, whoever built the page.
    if (command < 0 || command > NATION_COMMAND_ADD || !is_commissioner())
        return WM_RESULT_NOTHING;
    // Only asks. The box sends NATION_COMMAND_ADD on agreement, which comes back here as a command
    // of its own and passes the commissioner check again.
    if (command == NATION_COMMAND_ASK_ADD)
    {
        message_box_ok_cancel(translate("Question"), translate(NATION_ADD_QUESTION), NATION_COMMAND_ADD,
                              NATION_COMMAND_CANCEL, 0);
        return WM_RESULT_NOTHING;
    }
    if (command == NATION_COMMAND_ADD)
    {
        const int32_t id = add_new_nation();
        if (id == 0)
        {
            message_box_ok_help(translate("Error!"), translate("There is no free nation id left."), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        // The page moves to the new nation before the rebuild is asked for, so create_page looks
        // up the new id. tab_item_id is unchanged, so the editor opens on the nation just added.
        nation_id = id;
        if (manager != nullptr)
            manager->request_rebuild(static_cast<int16_t>(area));
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // Only the field commands get this far; the row tells which of the five language rows was
    // changed and is checked in handle_editor.
    return handle_editor(object, command, static_cast<int32_t>(row_word));
}

// Must run before a link or the global command can open this page, as both go through the registry
// by PAGE_ID.
void register_nation_page()
{
    register_page_maker(NATION_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new NATION_PAGE(&link);
                            return true;
                        });
    // The global command's values: -1, then the nation.
    register_page_opener(NATION_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The values -1, 12 open nation 12 on its profile. A null array or
                             // fewer than two values gives id 0 instead of reading past the end.
                             new NATION_PAGE(values != nullptr && count >= 2 ? values[1] : 0, NATION_TAB_PROFILE);
                             return true;
                         });
}
