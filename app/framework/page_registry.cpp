#include "app/framework/page_registry.h"

#include <map>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_link_lists.h"
#include "html/browser_history.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "platform/app_hooks.h"

namespace page_registry_impl
{
// The class of each page id a link can name (empty: no page).
constexpr const char* page_class_names[PAGE_ID_LAST + 1] = {
    nullptr,
    "DATABASE_INFO_PAGE",
    nullptr,
    "TEAM_PAGE",
    "PLAYER_PAGE",
    "MANAGER_HOME_PAGE",
    "MANAGER_NEWS_PAGE",
    "MANAGER_OWNER_CONFIDENCE_PAGE",
    "MANAGER_PLAYER_SEARCH_PAGE",
    "MANAGER_STAFF_SEARCH_PAGE",
    "MANAGER_GENERAL_MANAGER_STATS_PAGE",
    "MANAGER_HISTORY_PAGE",
    "MANAGER_AVAILABLE_JOBS_PAGE",
    "LEAGUE_HOME_PAGE",
    "LEAGUE_NEWS_PAGE",
    "LEAGUE_STANDINGS_PAGE",
    "LEAGUE_SCHEDULE_PAGE",
    "LEAGUE_STATS_PAGE",
    "LEAGUE_TRANSACTIONS_PAGE",
    "LEAGUE_HISTORY_PAGE",
    "GAME_GENERAL_MANAGER_STATUS_PAGE",
    "GAME_SETUP_PAGE",
    "GAME_CREATE_NEW_GAME_PAGE",
    "GAME_CREDITS_PAGE",
    "GAME_COMMUNITY_PAGE",
    "GAME_HELP_PAGE",
    "BROWSER_PAGE",
    "COACH_PAGE",
    "DRAFT_PAGE",
    nullptr,
    "NATION_PAGE",
    "WORLD_PAGE",
    "GLOBAL_FIND_PAGE",
    "SIM_PAGE",
    "PLAYER_CONTRACT_PAGE",
    "RULE5_DRAFT_PAGE",
    "PARK_PAGE",
    "LEAGUE_CONFIGURATION_PAGE",
    "EDIT_SCHEDULE_PAGE",
    "SPRING_PAGE",
    "CREDITS_PAGE",
    "VOTE_PAGE",
};

struct REGISTRY
{
    PAGE_LINK_MAKER makers[PAGE_ID_LAST + 1] = {};
    PAGE_VALUE_OPENER openers[PAGE_ID_LAST + 1] = {};
    std::map<std::string, FIXED_PAGE_CREATOR> fixed;
};
REGISTRY& registry()
{
    static REGISTRY r;
    return r;
}

bool in_table(PAGE_ID id) { return id >= 0 && id <= PAGE_ID_LAST; }

// The placeholder shown in the content area.
struct PLACEHOLDER
{
    std::string text;
    PAGE_LINK link;
    bool shown = false;
};
PLACEHOLDER placeholder;

void create_placeholder(WM_PAGE_MANAGER* manager)
{
    WM_MANAGER* area = manager != nullptr ? manager->get_area_container(AREA_CONTENT) : nullptr;
    if (area == nullptr)
        return;
    static int32_t slot = -1;
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("DIALOG_LABEL_CENTRE_ALIGNED", nullptr, &slot);
    const int16_t w = area->get_width() > 0 ? area->get_width() : 400;
    auto* label = new WM_SCRIPT(0, 20, static_cast<int16_t>(w - 1), -1, style, placeholder.text.c_str());
    area->add_object(label, true);
}

void release_placeholder(void** page)
{
    if (page != nullptr)
        *page = nullptr;
}

WM_RESULT_CODE monitor_placeholder() { return WM_RESULT_NOTHING; }
} // namespace page_registry_impl

namespace pri = page_registry_impl;

const char* get_page_class_name(PAGE_ID id) { return pri::in_table(id) ? pri::page_class_names[id] : nullptr; }

bool make_page_from_link(PAGE_LINK& link)
{
    if (PAGE_LINK_MAKER maker = get_page_maker(link.page_id))
        return maker(link);
    return create_placeholder_page(link);
}

void register_page_maker(PAGE_ID id, PAGE_LINK_MAKER maker)
{
    if (pri::in_table(id))
        pri::registry().makers[id] = maker;
}

void register_page_opener(PAGE_ID id, PAGE_VALUE_OPENER opener)
{
    if (pri::in_table(id))
        pri::registry().openers[id] = opener;
}

PAGE_LINK_MAKER get_page_maker(PAGE_ID id) { return pri::in_table(id) ? pri::registry().makers[id] : nullptr; }

PAGE_VALUE_OPENER get_page_opener(PAGE_ID id) { return pri::in_table(id) ? pri::registry().openers[id] : nullptr; }

void register_fixed_page(const char* class_name, FIXED_PAGE_CREATOR creator)
{
    if (class_name != nullptr)
        pri::registry().fixed[class_name] = creator;
}

FIXED_PAGE_CREATOR get_fixed_page(const char* class_name)
{
    if (class_name == nullptr)
        return nullptr;
    auto it = pri::registry().fixed.find(class_name);
    return it != pri::registry().fixed.end() ? it->second : nullptr;
}

bool open_page_with_values(PAGE_ID id, const int32_t* values, int32_t count)
{
    if (PAGE_VALUE_OPENER opener = get_page_opener(id))
        return opener(values, count);
    if (get_page_class_name(id) == nullptr)
    {
        error_msgbox("PAGE_LINK::create_page - invalid page id");
        return false;
    }
    // The values go into the link in the order a page's link form starts with them.
    PAGE_LINK link;
    link.page_id = id;
    for (int32_t i = 0; values != nullptr && i < count; ++i)
        link.write_long(static_cast<uint32_t>(values[i]));
    return create_placeholder_page(link);
}

bool create_placeholder_page(const PAGE_LINK& link)
{
    const char* name = get_page_class_name(link.page_id);
    pri::placeholder.text = std::string(name != nullptr ? name : "PAGE") + " (page " + std::to_string(link.page_id) +
                            ") is not built yet";
    pri::placeholder.link = link;
    pri::placeholder.link.set_position(0, false);
    pri::placeholder.shown = true;
    // Recorded as every content page records itself, so the recent pages, the
    // bookmarks and Back keep it until the real page exists.
    APP_FRAMEWORK::set_current_page_link(link);
    APP_FRAMEWORK::add_recent_page_link(link);
    if (page_link_lists.back_or_forward)
        page_link_lists.back_or_forward = false;
    else if (page_history != nullptr)
        page_history->add_entry(link, nullptr, nullptr);
    WM_PAGE_MANAGER* manager = app_page_manager;
    // Every content page is built over the skin's background picture.
    APP_FRAMEWORK::draw_background_image(false);
    if (manager != nullptr)
        manager->set_page(AREA_CONTENT, pri::create_placeholder, pri::release_placeholder, nullptr,
                          pri::monitor_placeholder, true, link.page_id, nullptr);
    return true;
}

const char* get_placeholder_text() { return pri::placeholder.shown ? pri::placeholder.text.c_str() : ""; }

const PAGE_LINK* get_placeholder_link() { return pri::placeholder.shown ? &pri::placeholder.link : nullptr; }

void reset_page_registry()
{
    pri::registry() = pri::REGISTRY{};
    pri::placeholder.text.clear();
    pri::placeholder.link = PAGE_LINK();
    pri::placeholder.shown = false;
}
