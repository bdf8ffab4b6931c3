#pragma once
// LOAD_TEMPLATE_DIALOG: the world templates, the plain files of
// $MYCUSTDATA/world_templates whose names end in ".wtp" (any letter case), as a list
// of buttons. The user selects one and "Load Template" loads it into the game being
// created (target 0) or the open game (target 1). A template that does not load is
// told in an "Error!" box and the dialog stays open with it still selected; a loaded
// one sets LOCAL_USER::template_loaded, asks every screen area to rebuild and closes
// the dialog.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_GRID;

class LOAD_TEMPLATE_DIALOG : public DIALOG_BASE
{
  public:
    // Commands of the dialog's own buttons and boxes.
    static constexpr intptr_t LOAD_COMMAND = -1;
    static constexpr intptr_t CANCEL_COMMAND = -2;
    static constexpr intptr_t BOX_OK_COMMAND = -5;

    explicit LOAD_TEMPLATE_DIALOG(uint8_t target_flag, GUI_SKIN* skin = nullptr);
    ~LOAD_TEMPLATE_DIALOG() override;

    // Rebuilds the list grid; always true.
    bool setup();
    // The template files again, sorted by name.
    void list_templates();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    WM_RESULT_CODE monitor() override;

    int32_t get_template_count() const { return static_cast<int32_t>(templates.size()); }
    const std::string& get_template_name(int32_t index) const { return templates[static_cast<size_t>(index)]; }
    int32_t get_selected_index() const { return selected_index; }
    WM_BUTTON* get_load_button() const { return load_button; }
    WM_BUTTON* get_cancel_button() const { return cancel_button; }
    WM_GRID* get_grid() const { return grid; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    WM_RESULT_CODE load_selected();

    GUI_SKIN* skin = nullptr;
    std::vector<std::string> templates;
    int32_t selected_index = -1;
    uint8_t target = 0;
    bool refresh_pending = false;
    WM_GRID* grid = nullptr;
    WM_BUTTON* load_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};
