#pragma once
// BOOKMARKS_DIALOG: tidies the open game's bookmarks. It works on copies: the user
// selects a bookmark, deletes it or gives it another title, and only action_changes
// (the owner's OK) replaces the application's list with the copies. It never adds one.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/app/dialog_base.h"
#include "util/page_link.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_GRID;

class BOOKMARKS_DIALOG : public DIALOG_BASE
{
  public:
    // One to three buttons as for DIALOG_BASE: positive, negative, cancel.
    BOOKMARKS_DIALOG(GUI_SKIN* skin, const char* title, const DIALOG_BUTTON_SPEC* buttons, int32_t count);
    ~BOOKMARKS_DIALOG() override;

    bool setup();
    bool refresh_grid();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    // True when there is nothing to apply; else the application's bookmarks become the
    // copies, in their order (false at the first that cannot be added).
    bool action_changes();

    int32_t get_count() const { return static_cast<int32_t>(links.size()); }
    const PAGE_LINK& get_link(int32_t index) const { return links[static_cast<size_t>(index)]; }
    int32_t get_selected_index() const { return selected_index; }
    int32_t get_rows_per_column() const { return rows_per_column; }
    bool is_changed() const { return changed; }
    WM_BUTTON* get_delete_button() const { return delete_button; }
    WM_BUTTON* get_rename_button() const { return rename_button; }
    WM_GRID* get_grid() const { return grid; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);

    GUI_SKIN* skin = nullptr;
    std::vector<PAGE_LINK> links;
    bool have_copies = false;
    int32_t selected_index = -1;
    int32_t rows_per_column = 0;
    bool refresh_pending = false;
    bool changed = false;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* grid = nullptr;
};
