#pragma once
// MANAGER_OWNER_CONFIDENCE_PAGE (page 7): the frame titled "Owner Confidence", empty; opened by
// the main menu and rebuilt from its link.
#include <cstdint>

#include "pages/manager/manager_frame_page.h"

constexpr int32_t MANAGER_OWNER_CONFIDENCE_PAGE_ID = 7;

class MANAGER_OWNER_CONFIDENCE_PAGE : public MANAGER_FRAME_PAGE
{
  public:
    MANAGER_OWNER_CONFIDENCE_PAGE();
    explicit MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_LINK& link);
};

void register_manager_owner_confidence_page();
