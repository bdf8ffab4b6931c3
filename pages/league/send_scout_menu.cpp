/*
 * Gathers the scouts employed by a team's organisation and turns them into a menu that opens
 * upward, with plain assignments first and quick ones after. The chosen scout travels only inside
 * the command number, so the receiving callback must subtract the matching base to recover the id.
 */
#include "pages/league/send_scout_menu.h"

#include <string>

#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "platform/translation.h"

int32_t list_organization_scouts(const TEAM* team, int32_t* ids, int32_t capacity)
{
    if (team == nullptr || db == nullptr)
        return 0;
    // Staff is read from the parent club when there is one, so a farm team offers its parent's
    // scouts.
    TEAM* organization = team->parent_team_id != 0 ? db->get_team(team->parent_team_id) : db->get_team(team->team_id);
    if (organization == nullptr)
        return 0;
    int32_t count = 0;
    // Slots are walked in job order, which fixes the menu order; a full array ends the walk early.
    for (int32_t job = STAFF_JOB_SCOUTING_DIRECTOR; job <= STAFF_JOB_SCOUT_5 && count < capacity; ++job)
    {
        const int32_t* slot = organization->get_staff_slot(job);
        // A slot holding zero or less counts as vacant.
        const COACH* coach = slot != nullptr && *slot > 0 ? db->get_coach(*slot) : nullptr;
        if (coach != nullptr && !coach->is_deleted() && coach->retired == 0)
            ids[count++] = coach->id;
    }
    return count;
}

WM_MENU* make_send_scout_menu(const TEAM* team, WM_CALLBACK callback, int32_t command_base, int32_t quick_base)
{
    // One element per job in the inclusive range, so capacity never cuts the list short.
    int32_t ids[STAFF_JOB_SCOUT_5 - STAFF_JOB_SCOUTING_DIRECTOR + 1] = {};
    const int32_t count = list_organization_scouts(team, ids, static_cast<int32_t>(std::size(ids)));
    if (count == 0)
        return nullptr;
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Send Scout"), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // With bases 3000000 and 4000000, scout 57 yields 3000057 here and 4000057 below; ids must
    // stay smaller than the gap between bases.
    for (int32_t i = 0; i < count; ++i)
        menu->add_command(db->get_coach(ids[i])->get_full_name(false).c_str(), callback, command_base + ids[i], 0, false);
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string quick = std::string(translate("Quick-scout ")) + db->get_coach(ids[i])->get_full_name(false).c_str();
        menu->add_command(quick.c_str(), callback, quick_base + ids[i], 0, i == 0);
    }
    menu->place_floating_menu();
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    return menu;
}
