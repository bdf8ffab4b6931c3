#include "app/framework/page_registry.h"

#include <map>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "html/browser_history.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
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

// Makers and openers are indexed directly by page id, and a null entry means nothing is
// registered. An id may have one without the other.
struct REGISTRY
{
    PAGE_LINK_MAKER makers[PAGE_ID_LAST + 1] = {};
    PAGE_VALUE_OPENER openers[PAGE_ID_LAST + 1] = {};
    std::map<std::string, FIXED_PAGE_CREATOR> fixed;
};
// The table is created on first use, so a registration made while another file's static objects
// are being set up still finds it ready.
REGISTRY& registry()
{
    static REGISTRY r;
    return r;
}

// Guards the direct indexing. PAGE_ID_LAST itself is valid because the arrays have one element
// more than its value.
bool in_table(PAGE_ID id) { return id >= 0 && id <= PAGE_ID_LAST; }

// The placeholder shown in the content area.
struct PLACEHOLDER
{
    std::string text;
    PAGE_LINK link;
    bool shown = false;
};
// Kept apart from the page object so that the text and link can be asked for even when no page was
// built. It describes the latest placeholder only.
PLACEHOLDER placeholder;

// A content page like every other: it records itself, sets its title and answers the
// program-wide questions, so Back, the recent pages and the bookmarks keep it until the
// real page exists.
class PLACEHOLDER_PAGE final : public PAGE_BASE
{
  public:
    PLACEHOLDER_PAGE(const PAGE_LINK& link_in) : PAGE_BASE(link_in.page_id) { link.copy_from(link_in); }
    ~PLACEHOLDER_PAGE() override
    {
        // An older placeholder may be destroyed after a newer one has been recorded. Without this
        // test it would wipe the pointer to the newer page.
        if (placeholder_page == this)
            placeholder_page = nullptr;
    }
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return WM_RESULT_NOTHING; }
    // Gives out the link the page was made from, so the history and the lists can rebuild the same
    // page later.
    bool write_to_page_link(PAGE_LINK* out) override
    {
        out->copy_from(link);
        out->set_position(0, true);
        return true;
    }
    void create_page() override
    {
        const char* name = get_page_class_name(link.page_id);
        set_title(name != nullptr ? name : "PAGE", nullptr, placeholder.text.c_str());
        // Without a manager or content area the page still has its title, but nothing is drawn.
        WM_MANAGER* area = manager != nullptr ? manager->get_area_container(AREA_CONTENT) : nullptr;
        if (area == nullptr)
            return;
        static int32_t slot = -1;
        const WM_STYLE_SET& style = get_gui_skin().get_style_set("DIALOG_LABEL_CENTRE_ALIGNED", nullptr, &slot);
        // Falls back to 400 by 300 when the area has no size yet. The frame takes its last
        // coordinates, not its size, so a width of 400 runs from 0 to 399.
        const int16_t w = area->get_width() > 0 ? area->get_width() : 400;
        const int16_t h = area->get_height() > 0 ? area->get_height() : 300;
        // Framed like every content page, the frame's title naming the page.
        auto* frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                      name != nullptr ? name : "PAGE", nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
        area->add_object(frame, true);
        // The label is fitted to the frame's inner width, which can only be asked once the frame
        // exists.
        const int16_t inner = frame->get_content()->width;
        auto* label = new WM_SCRIPT(0, 20, static_cast<int16_t>(inner - 1), -1, style, placeholder.text.c_str());
        frame->add_object(label, true);
    }

    PAGE_LINK link;
    // Only points at the page and does not own it; the destructor sets it back to null.
    static PLACEHOLDER_PAGE* placeholder_page;
};
PLACEHOLDER_PAGE* PLACEHOLDER_PAGE::placeholder_page = nullptr;
} // namespace page_registry_impl

namespace pri = page_registry_impl;

// Null covers both an id outside the table and a gap within it.
const char* get_page_class_name(PAGE_ID id) { return pri::in_table(id) ? pri::page_class_names[id] : nullptr; }

// With no maker this still reports success, since building a placeholder returns true. False can
// therefore only come from a registered maker.
bool make_page_from_link(PAGE_LINK& link)
{
    if (PAGE_LINK_MAKER maker = get_page_maker(link.page_id))
        return maker(link);
    return create_placeholder_page(link);
}

// A second registration for an id replaces the first, and a null maker removes it. An id outside
// the table is ignored.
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
    // The map stores its own copy of the name, so the caller's string need not outlive the call.
    if (class_name != nullptr)
        pri::registry().fixed[class_name] = creator;
}

FIXED_PAGE_CREATOR get_fixed_page(const char* class_name)
{
    if (class_name == nullptr)
        return nullptr;
    // Uses find because indexing the map would add an empty entry for each unknown name.
    auto it = pri::registry().fixed.find(class_name);
    return it != pri::registry().fixed.end() ? it->second : nullptr;
}

bool open_page_with_values(PAGE_ID id, const int32_t* values, int32_t count)
{
    // The opener is tried before the name check, and its result is passed on unchanged.
    if (PAGE_VALUE_OPENER opener = get_page_opener(id))
        return opener(values, count);
    // An id with no opener and no class name, such as 29, is reported and refused.
    if (get_page_class_name(id) == nullptr)
    {
        error_msgbox("PAGE_LINK::create_page - invalid page id");
        return false;
    }
    // The values go into the link in the order a page's link form starts with them.
    PAGE_LINK link;
    // For id 3 with the values 7 and 2, the link names page 3 and holds 7, then 2. Null values
    // give a link with the id alone.
    link.page_id = id;
    for (int32_t i = 0; values != nullptr && i < count; ++i)
        link.write_long(static_cast<uint32_t>(values[i]));
    return create_placeholder_page(link);
}

bool create_placeholder_page(const PAGE_LINK& link)
{
    const char* name = get_page_class_name(link.page_id);
    // The text must be filled in before the page is constructed, because the page's create_page
    // reads it from here and not from the link.
    pri::placeholder.text = std::string(name != nullptr ? name : "PAGE") + " (page " + std::to_string(link.page_id) +
                            ") is not built yet";
    pri::placeholder.link = link;
    pri::placeholder.link.set_position(0, false);
    pri::placeholder.shown = true;
    // A page built while no page manager exists (start-up tests) records nothing.
    if (app_page_manager != nullptr)
        pri::PLACEHOLDER_PAGE::placeholder_page = new pri::PLACEHOLDER_PAGE(link);
    return true;
}

const char* get_placeholder_text() { return pri::placeholder.shown ? pri::placeholder.text.c_str() : ""; }

// Points into shared storage, so the next placeholder or a reset changes what the caller sees.
// Copy the link to keep it.
const PAGE_LINK* get_placeholder_link() { return pri::placeholder.shown ? &pri::placeholder.link : nullptr; }

void reset_page_registry()
{
    // Assigning a fresh table drops makers, openers and fixed pages together, so pages must
    // register again before they can be built. A placeholder page object that already exists is
    // not destroyed.
    pri::registry() = pri::REGISTRY{};
    pri::placeholder.text.clear();
    pri::placeholder.link = PAGE_LINK();
    pri::placeholder.shown = false;
}
