#include "app/framework/app_framework.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/skin/team_palette.h"
#include "model/database/database.h"

namespace app_framework_impl
{
constexpr int32_t DATABASE_INFO_PAGE_ID = 1;

void close_game(void* data)
{
    auto* previous = static_cast<DATABASE*>(data);
    previous->close_database();
    previous->game_loaded = 0;
    delete previous;
    // Closing the old game freed the page lists the new one had just read.
    APP_FRAMEWORK::load_recent_page_links();
    APP_FRAMEWORK::load_bookmark_page_links();
}
} // namespace app_framework_impl

void APP_FRAMEWORK::close_replaced_game(DATABASE* previous)
{
    if (previous == nullptr || previous == db)
        return;
    WM_PAGE_MANAGER* manager = app_page_manager;
    WM_PAGE_AREA* area = manager != nullptr ? manager->get_area(AREA_CONTENT) : nullptr;
    if (area != nullptr && !area->current().is_empty() &&
        open_page_with_values(app_framework_impl::DATABASE_INFO_PAGE_ID, nullptr, 0))
    {
        manager->show_area(AREA_CONTENT);
        manager->clear_history(AREA_CONTENT);
    }
    // Pages released during a frame go at its end: the old game after them.
    dispose_later_or_now(app_framework_impl::close_game, previous);
}

const char* APP_FRAMEWORK::get_team_color_name(uint32_t index)
{
    return get_team_palette_colour_name(index);
}

COLOUR APP_FRAMEWORK::get_team_color(uint32_t index)
{
    return get_team_palette_colour(index);
}
