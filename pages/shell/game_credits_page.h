#pragma once
// GAME_CREDITS_PAGE: a content page (page id 23) that shows only its titled frame.
#include "pages/shell/static_info_page.h"

class GAME_CREDITS_PAGE : public STATIC_INFO_PAGE
{
  public:
    // Null link: the defaults.
    explicit GAME_CREDITS_PAGE(PAGE_LINK* link);
    ~GAME_CREDITS_PAGE() override = default;
};

// Builds the page from its link (the page registry's maker).
bool make_game_credits_page(PAGE_LINK& link);
