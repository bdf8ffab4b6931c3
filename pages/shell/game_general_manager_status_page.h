#pragma once
// GAME_GENERAL_MANAGER_STATUS_PAGE: the content page (page id 20) listing the open
// game's human managers: name, age, nationality, team, lifetime record, reputation.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"

class WM_GRID;

class GAME_GENERAL_MANAGER_STATUS_PAGE : public PAGE_BASE
{
  public:
    GAME_GENERAL_MANAGER_STATUS_PAGE();
    explicit GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_LINK* link);
    ~GAME_GENERAL_MANAGER_STATUS_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t extra) override;
    WM_RESULT_CODE monitor_page() override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;
    WM_GRID* grid = nullptr;
};

// "W-L, .PCT PCT" of a record.
std::string make_manager_record_text(int32_t wins, int32_t losses, int32_t games);
// Page 20's maker.
bool make_game_general_manager_status_page(PAGE_LINK& link);
