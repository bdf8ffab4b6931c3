#pragma once
// GAME_COMMUNITY_PAGE: a content page (page id 24) that shows only its titled frame.
#include "pages/shell/static_info_page.h"

class GAME_COMMUNITY_PAGE : public STATIC_INFO_PAGE
{
  public:
    // Null link: the defaults.
    explicit GAME_COMMUNITY_PAGE(PAGE_LINK* link);
    ~GAME_COMMUNITY_PAGE() override = default;
};

// Builds the page from its link (the page registry's maker).
bool make_game_community_page(PAGE_LINK& link);
