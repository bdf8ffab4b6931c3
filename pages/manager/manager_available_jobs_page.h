#pragma once
// MANAGER_AVAILABLE_JOBS_PAGE (page 12): the clubs that would hire the current human
// manager, each with its league, level and an "Apply as" button; taking a job leaves
// the old club, appoints him at the new one and opens his home page. Online only the
// commissioner changes jobs; offline a manager nobody wants may switch to commissioner
// mode here (with the commissioner password when the world is locked).
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/page_base.h"

class PANEL_FRAME;
class WM_GRID;
class WM_SCREEN_OBJECT;

constexpr int32_t MANAGER_AVAILABLE_JOBS_PAGE_ID = 12;

class MANAGER_AVAILABLE_JOBS_PAGE : public PAGE_BASE
{
  public:
    enum COMMAND : int32_t
    {
        COMMAND_APPLY = 1,
        COMMAND_APPLY_OK = 2,
        COMMAND_SWITCH_TO_COMMISH = 3,
        COMMAND_PASSWORD_OK = 4,
        COMMAND_PASSWORD_CANCEL = 5,
    };
    // The most clubs listed; past it a last row tells how many more there are.
    static constexpr int32_t ROW_LIMIT = 1000;

    MANAGER_AVAILABLE_JOBS_PAGE();
    explicit MANAGER_AVAILABLE_JOBS_PAGE(PAGE_LINK& link);
    ~MANAGER_AVAILABLE_JOBS_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Carried in the link only.
    int32_t user_id = -1;
    // The club of the last "Apply as" click (0 none).
    int32_t selected_team_id = 0;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* grid = nullptr;
    // The clubs listed by the last build, in order.
    std::vector<int32_t> listed_team_ids;

  private:
    WM_RESULT_CODE take_job();
    WM_SCREEN_OBJECT* password_prompt = nullptr;
};

void register_manager_available_jobs_page();
