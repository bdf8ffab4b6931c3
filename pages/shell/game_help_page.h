#pragma once
// GAME_HELP_PAGE: a content page (page id 25) that shows only its titled frame.
#include "pages/shell/static_info_page.h"

class GAME_HELP_PAGE : public STATIC_INFO_PAGE
{
  public:
    // Null link: the defaults.
    explicit GAME_HELP_PAGE(PAGE_LINK* link);
    ~GAME_HELP_PAGE() override = default;
};

// Builds the page from its link (the page registry's maker).
bool make_game_help_page(PAGE_LINK& link);
