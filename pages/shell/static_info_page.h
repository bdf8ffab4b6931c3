#pragma once
// The fixed information pages of the content area: help, community and game credits
// show only their titled frame; CREDITS_PAGE (credits_page.h) adds tabs and the lists.
// Every one keeps the int32 user id (-1, not used) as its page-link data.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"

class PAGE_LINK;

struct STATIC_INFO_PAGE_TEXTS
{
    const char* class_name;
    int32_t page_id;
    const char* frame_title;
    const char* main_title;
    const char* sub_title;
    const char* link_title;
};

class STATIC_INFO_PAGE : public PAGE_BASE
{
  public:
    STATIC_INFO_PAGE(const STATIC_INFO_PAGE_TEXTS& texts, PAGE_LINK* link);
    ~STATIC_INFO_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return WM_RESULT_NOTHING; }
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;

  protected:
    const STATIC_INFO_PAGE_TEXTS& texts;
};

// Reads the user id of a link (reported as "<class>::<class> - unable to read user id
// from page link" on failure) and writes it (a failed write ends the program).
bool read_info_page_user_id(PAGE_LINK* link, const char* class_name, int32_t* user_id);
void write_info_page_user_id(PAGE_LINK* link, const char* class_name, int32_t user_id);
