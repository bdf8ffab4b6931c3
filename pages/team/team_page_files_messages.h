#pragma once
// The boxes of the team-file exchange shown on the page that asked for it (OK, and
// Help with the page's default help).
#include "app/framework/page_base.h"
#include "net/online/team_file_import.h"

class PAGE_TEAM_FILE_MESSAGES final : public TEAM_FILE_MESSAGE_PAGE
{
  public:
    explicit PAGE_TEAM_FILE_MESSAGES(PAGE_BASE* page) : page(page) {}
    void show_team_file_message(const char* title, const char* text) override
    {
        if (page != nullptr)
            page->message_box_ok_help(title, text, 0);
    }

  private:
    PAGE_BASE* page;
};
