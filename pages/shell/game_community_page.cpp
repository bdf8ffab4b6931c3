/*
 * Hands STATIC_INFO_PAGE its texts and page id 24 and adds no behaviour of its own; the maker
 * builds the page and returns true.
 */
#include "pages/shell/game_community_page.h"

namespace game_community_page_impl
{
constexpr STATIC_INFO_PAGE_TEXTS texts = {"GAME_COMMUNITY_PAGE", 24,  " Community",
                                          "Game Community",      " ", "Community"};
} // namespace game_community_page_impl

GAME_COMMUNITY_PAGE::GAME_COMMUNITY_PAGE(PAGE_LINK* link)
    : STATIC_INFO_PAGE(game_community_page_impl::texts, link)
{
}

bool make_game_community_page(PAGE_LINK& link)
{
    new GAME_COMMUNITY_PAGE(&link);
    return true;
}
