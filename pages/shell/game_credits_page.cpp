/*
 * Feeds page id 23 and the credits titles to STATIC_INFO_PAGE, which gets the link too; the maker
 * adds only the construction.
 */
#include "pages/shell/game_credits_page.h"

namespace game_credits_page_impl
{
constexpr STATIC_INFO_PAGE_TEXTS texts = {"GAME_CREDITS_PAGE", 23,  " Credits",
                                          "Game Credits",      " ", "Credits"};
} // namespace game_credits_page_impl

GAME_CREDITS_PAGE::GAME_CREDITS_PAGE(PAGE_LINK* link) : STATIC_INFO_PAGE(game_credits_page_impl::texts, link)
{
}

bool make_game_credits_page(PAGE_LINK& link)
{
    new GAME_CREDITS_PAGE(&link);
    return true;
}
