#pragma once
// MANAGER_HISTORY_PAGE (page 11): the current human manager's career, one row per
// season he managed and a TOTAL row. No commands of its own.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"

class PANEL_FRAME;
class WM_GRID;

constexpr int32_t MANAGER_HISTORY_PAGE_ID = 11;

class MANAGER_HISTORY_PAGE : public PAGE_BASE
{
  public:
    MANAGER_HISTORY_PAGE();
    explicit MANAGER_HISTORY_PAGE(PAGE_LINK& link);
    ~MANAGER_HISTORY_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Carried in the link only.
    int32_t user_id = -1;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* grid = nullptr;
};

void register_manager_history_page();
