/*
 * Gives STATIC_INFO_PAGE page id 25 and the help titles; no help content is loaded or opened here.
 */
#include "pages/shell/game_help_page.h"

namespace game_help_page_impl
{
constexpr STATIC_INFO_PAGE_TEXTS texts = {"GAME_HELP_PAGE", 25, "Help", "Help", " ", "Help"};
} // namespace game_help_page_impl

GAME_HELP_PAGE::GAME_HELP_PAGE(PAGE_LINK* link) : STATIC_INFO_PAGE(game_help_page_impl::texts, link) {}

bool make_game_help_page(PAGE_LINK& link)
{
    new GAME_HELP_PAGE(&link);
    return true;
}
