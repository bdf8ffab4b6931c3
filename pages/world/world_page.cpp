/*
 * Builds a page with one grid row for each nation and keeps the page's user id in page links. The
 * build sizes the rows by the flags, tallies leagues, teams and players by nation id, and then
 * fills the cells from these tallies and from the two code-to-name lookups. A click on a nation's
 * name leaves through the framework's global callback, so the page itself handles no command. The
 * registry functions at the end create the page either from a saved link or from a list of plain
 * values.
 */
#include "pages/world/world_page.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "app/framework/app_framework.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/nation_flags.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/world/world_page_commands.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/list_texts.h"
#include "util/page_link.h"

WORLD_PAGE::WORLD_PAGE() : PAGE_BASE(PAGE_ID) {}

// A null link leaves user_id at 0. The texts "WORLD_PAGE" and "user id" must stay the same as in
// write_to_page_link, or a saved page comes back without its user.
WORLD_PAGE::WORLD_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    if (link != nullptr)
        read_league_link_long(link, "WORLD_PAGE", "user id", &user_id);
}

bool WORLD_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "WORLD_PAGE", "write_to_page_link", "user id", user_id);
    return true;
}

// The nation's own figure, as its page, its editor and the dumps show it: one nation must
// not show two populations on two pages.
int32_t WORLD_PAGE::get_shown_population(int32_t population)
{
    return population;
}

// Code 0 has an empty name, and a code outside 0 to 6 gives the same empty text, so the result is
// never null and can go straight into translate.
const char* WORLD_PAGE::get_continent_name(int32_t code)
{
    return code >= 0 && code < 7 ? world_continents[code] : "";
}

// Code 0 has a real text here, "Non-Existent"; the empty text stands only for a code outside 0 to
// 5. The bound must follow the size of world_qualities.
const char* WORLD_PAGE::get_quality_name(int32_t code)
{
    return code >= 0 && code < 6 ? world_qualities[code] : "";
}

// A null nation gives a label without text or flag, and a flag without width or height is left
// out, so that the abbreviation stands alone. Each call allocates a new label, which create_page
// hands straight to a grid cell.
WM_SCRIPT* make_nation_flag_label(const NATION* nation, const char* style_name)
{
    auto* label = new WM_SCRIPT(0, 0, 0, 0, get_gui_skin().get_style_set(style_name),
                                nation != nullptr ? nation->abbreviation.c_str() : "");
    if (nation != nullptr && nation->flag.get_width() > 0 && nation->flag.get_height() > 0)
        label->icon().copy_from(nation->flag);
    return label;
}

// Without a database or world the page still gets its frame, title and grid, but the grid holds
// only the headings.
void WORLD_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    panel_frame = make_league_page_frame(this, "WORLD_PAGE::create_page - unable to create panel frame",
                                         translate("Database Info"), nullptr, 0, -1, 0, nullptr);
    WM_MANAGER* centre = panel_frame->get_content();
    // The column count 8 appears here, in both heading loops and in the grid's constructor, and
    // the cells below use the column numbers 0 to 7 directly. A change to world_columns must be
    // carried through all of them.
    int16_t widths[8];
    for (int32_t c = 0; c < 8; ++c)
        widths[c] = world_columns[c].width;
    // Rows as tall as the tallest flag, so no flag spills over the row below it.
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_BLUE_FILL_LINES");
    int16_t row_height = get_grid_row_height(grid_style, &skin.get_style_set("GRID_ENTRY_LEFT"));
    if (db != nullptr && db->world != nullptr)
    {
        // Must run before the loop below, which measures the flags: a flag loaded later would not
        // count towards the row height.
        load_missing_nation_flags(db->world);
        // A negative gap or spacing counts as 0. With gaps of 1 and 1 and a spacing of 1 this
        // gives 5, so a flag 20 high asks for a row of 25.
        const int16_t gaps =
            static_cast<int16_t>((grid_style.cell_top_gap > 0 ? grid_style.cell_top_gap : 0) +
                                 (grid_style.cell_bottom_gap > 0 ? grid_style.cell_bottom_gap : 0) +
                                 (grid_style.y_spacing > 0 ? grid_style.y_spacing : 0) + 2);
        // The text height found above is the lower bound; flags can only raise it. One height
        // serves the whole grid, so a single tall flag makes every row taller.
        for (int32_t i = 0; i < db->world->nations.count; ++i)
            if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]))
                row_height = std::max<int16_t>(row_height, static_cast<int16_t>(n->flag.get_height() + gaps));
    }
    grid =
        new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                    row_height, 8, widths, grid_style, skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    for (int16_t c = 0; c < 8; ++c)
        grid->new_cell_label(c, 0, translate(world_columns[c].heading),
                             skin.get_style_set(world_columns[c].right ? "GRID_TITLE_RIGHT" : "GRID_TITLE_LEFT"));
    if (db != nullptr && db->world != nullptr)
    {
        // Every count in one walk of its list, not one walk per nation.
        std::unordered_map<int32_t, int32_t> leagues, teams, players;
        // The tallies follow different rules: every league counts, teams drop the deleted ones,
        // and players drop the retired, hidden and deleted ones.
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
            if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]))
                ++leagues[l->nation_id];
        for (int32_t i = 0; i < db->teams.count; ++i)
            if (const auto* t = static_cast<const TEAM*>(db->teams.items[i]); t != nullptr && t->deleted == 0)
                ++teams[t->nation_id];
        for (int32_t i = 0; i < db->active_players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(db->active_players.items[i]);
                p != nullptr && p->retired == 0 && p->hidden == 0 && !p->is_deleted())
                ++players[p->nation_id];
        // A nation without an entry in the tally gives 0, and looking it up does not add one.
        auto count = [](const std::unordered_map<int32_t, int32_t>& m, int32_t id)
        {
            const auto it = m.find(id);
            return it != m.end() ? it->second : 0;
        };
        const WM_STYLE_SET& left = skin.get_style_set("GRID_ENTRY_LEFT");
        const WM_STYLE_SET& right = skin.get_style_set("GRID_ENTRY_RIGHT");
        // Row 0 holds the headings. With a row_limit of 100, 99 nations fill rows 1 to 99; with
        // 120 nations, 98 are shown in rows 1 to 98 and row 99 reads "... 22 more".
        const int32_t nations = db->world->nations.count;
        // The grid's last row tells how many nations did not fit.
        const int32_t shown = nations < grid->row_limit ? nations : grid->row_limit - 2;
        for (int32_t i = 0; i < shown; ++i)
        {
            const auto* n = static_cast<const NATION*>(db->world->nations.items[i]);
            // The row number follows the list index, so a null entry leaves its row blank instead
            // of moving the later nations up.
            if (n == nullptr)
                continue;
            const int32_t row = i + 1;
            // The nation id travels as the callback's value, so the click does not depend on the
            // row or on a pointer to the nation.
            grid->new_cell_button(0, row, n->name.c_str(), skin.get_style_set("GRID_ENTRY_BUTTON"),
                                  APP_FRAMEWORK::global_handle_callback, WORLD_GLOBAL_OPEN_NATION, n->nation_id,
                                  WM_CLICK_RELEASE);
            grid->set_cell(1, row, make_nation_flag_label(n, "GRID_ENTRY_LEFT"));
            grid->new_cell_label(2, row, translate(get_continent_name(n->continent_id)), left);
            grid->new_cell_label(3, row, long_to_string_with_commas(get_shown_population(n->population)).c_str(),
                                 right);
            grid->new_cell_label(4, row, std::to_string(count(leagues, n->nation_id)).c_str(), right);
            grid->new_cell_label(5, row, std::to_string(count(teams, n->nation_id)).c_str(), right);
            grid->new_cell_label(6, row, std::to_string(count(players, n->nation_id)).c_str(), right);
            grid->new_cell_label(7, row, translate(get_quality_name(n->baseball_quality)), right);
        }
        if (shown < nations)
            grid->new_cell_label(0, shown + 1, ("... " + std::to_string(nations - shown) + " more").c_str(), left);
    }
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    if (!set_title(translate("WORLD"), translate("Nation List"), translate("Nation List")))
        error_msgbox("WORLD_PAGE::create_page - unable to set title");
}

WM_RESULT_CODE WORLD_PAGE::monitor()
{
    // When the help call reports that it has served something, the base class's monitor is skipped
    // for this pass.
    if (serve_league_page_help(PAGE_ID, 0))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

void register_world_page()
{
    register_page_maker(WORLD_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new WORLD_PAGE(&link);
                            return true;
                        });
    register_page_opener(WORLD_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The user id is set after construction, which is enough because
                             // create_page does not read it. A null or empty value list leaves it
                             // at 0.
                             auto* page = new WORLD_PAGE();
                             if (values != nullptr && count >= 1)
                                 page->user_id = values[0];
                             return true;
                         });
}
