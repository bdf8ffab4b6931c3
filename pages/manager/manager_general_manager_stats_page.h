#pragma once
// MANAGER_GENERAL_MANAGER_STATS_PAGE (page 10): the frame titled "General Manager Statistics", empty; opened by
// the main menu and rebuilt from its link.
#include <cstdint>

#include "pages/manager/manager_frame_page.h"

constexpr int32_t MANAGER_GENERAL_MANAGER_STATS_PAGE_ID = 10;

class MANAGER_GENERAL_MANAGER_STATS_PAGE : public MANAGER_FRAME_PAGE
{
  public:
    MANAGER_GENERAL_MANAGER_STATS_PAGE();
    explicit MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_LINK& link);
};

void register_manager_general_manager_stats_page();
