#pragma once
// CREDITS_PAGE: the credits (page id 40) on two tabs, "Credits" and "Special Thanks". A
// tab click builds a new credits page on that tab, which replaces this one; the link
// keeps only the user id, so a page rebuilt from the history shows the first tab.
#include <cstdint>

#include "app/framework/page_base.h"

class PANEL_FRAME;
class WM_GRID;
class WM_IMAGE;

class CREDITS_PAGE : public PAGE_BASE
{
  public:
    explicit CREDITS_PAGE(int32_t tab);
    explicit CREDITS_PAGE(PAGE_LINK* link);
    ~CREDITS_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    WM_RESULT_CODE monitor_page() override;

    void build_credits_tab();
    void build_special_thanks_tab();

    int32_t user_id = -1;
    int32_t credits_tab = 1;
    PANEL_FRAME* credits_frame = nullptr;
    WM_GRID* grid = nullptr;
    WM_IMAGE* logo = nullptr;
};

bool make_credits_page(PAGE_LINK& link);
// The help the page's F1 opened last (tests): id and sub id.
extern int32_t credits_page_help_request[2];
