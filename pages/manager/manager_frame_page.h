#pragma once
// MANAGER_FRAME_PAGE: the manager pages that show their titled frame alone (the owner
// confidence page 7 and the general manager statistics page 10): the page link holds
// a user id the page never uses, F1 opens the page's help, and there are no commands.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"

class PANEL_FRAME;

class MANAGER_FRAME_PAGE : public PAGE_BASE
{
  public:
    // class_name names the page in its error texts; title is shown as it is.
    MANAGER_FRAME_PAGE(int32_t page_id, const char* class_name, const char* title);
    MANAGER_FRAME_PAGE(int32_t page_id, const char* class_name, const char* title, PAGE_LINK& link);
    ~MANAGER_FRAME_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Carried in the link only; -1 when the page was opened without one.
    int32_t user_id = -1;
    PANEL_FRAME* frame = nullptr;

  private:
    int32_t help_id;
    const char* class_name;
    const char* title;
};
