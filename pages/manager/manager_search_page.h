#pragma once
// The manager's two "Search & Shortlist" pages (players, page 8; staff, page 9): tab 1
// lists every active person of its kind, tab 2 the current manager's shortlist of them;
// a tab click builds the page anew on that tab. What differs is the kind of person, its
// list panel and what the page link carries; the frame, the title, the help and the tabs
// are shared here.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class HUMAN_MANAGER;
class PANEL_FRAME;
class WM_MANAGER;

class MANAGER_SEARCH_PAGE : public PAGE_BASE
{
  public:
    // The texts are the untranslated title, the two tab captions and the class name the
    // error messages begin with.
    struct TEXTS
    {
        const char* title;
        const char* search_caption;
        const char* shortlist_caption;
        const char* class_name;
    };
    MANAGER_SEARCH_PAGE(int32_t page_id, int32_t tab, const TEXTS& texts);
    ~MANAGER_SEARCH_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    void create_page() override;

    // Carried in the link only.
    int32_t user_id = -1;
    int32_t tab_item_id = 1;
    PTRARRAY listed{10}; // borrowed
    PANEL_FRAME* frame = nullptr;

  protected:
    // The same page anew on tab 1 or 2 (the content area owns it).
    virtual void open_on_tab(int32_t tab) = 0;
    // The search tab's list, in the database's order.
    virtual void fill_search_list() = 0;
    virtual const PTRARRAY& get_shortlist(const HUMAN_MANAGER& manager) const = 0;
    // The list panel over `listed`, added to the frame's centre.
    virtual void add_list_panel(WM_MANAGER* centre) = 0;
    // The list panel went with the frame the page is built anew in.
    virtual void forget_list_panel() = 0;

  private:
    int32_t page_id;
    TEXTS texts;
};
