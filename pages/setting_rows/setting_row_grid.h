#pragma once
// SETTING_ROW_GRID: puts shown setting rows into a WM_GRID as controls. Headings and
// notes fill their line; a caption row has its caption and, in an empty label, its
// control; rows joined to a line share it, with the line's column weights. Every
// control calls the given callback with the handler as first user word and the row's
// record id as second; the grid remembers which command and row each control stands
// for, so the handler finds its row by the control.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/wm_screen_object.h"
#include "pages/setting_rows/setting_command_table.h"
#include "pages/setting_rows/setting_row.h"

class WM_GRID;

struct SETTING_BINDING
{
    int32_t command = 0;
    int32_t id = 0;
    SETTING_CONTROL control = SETTING_CONTROL::EDIT;
};

class SETTING_ROW_GRID
{
  public:
    struct ROW
    {
        SHOWN_SETTING_ROW shown;
        const std::vector<SETTING_CHOICE>* choices = nullptr;
        // Choices many rows share (a club's nation or parent club): the list holds its
        // chosen entry alone until the pointer first comes over it, then fills once.
        std::shared_ptr<const std::vector<SETTING_CHOICE>> shared_choices;
        int16_t max_length = 50;
        bool joins_line = false;
        bool captionless = false;
        std::vector<int16_t> line_weights;
    };

    // Fills the grid from its next free row on; `control_width` is the width of list
    // boxes and text fields (0: half the grid).
    void build(WM_GRID* grid, const std::vector<ROW>& rows, WM_CALLBACK callback, intptr_t handler,
               int16_t control_width);
    // The row a control stands for; null when it is none of this grid's.
    const SETTING_BINDING* find(const WM_SCREEN_OBJECT* object) const;
    // The control of a command and id (tests and the focus keeper).
    WM_SCREEN_OBJECT* find_control(int32_t command, int32_t id) const;
    void clear() { bindings.clear(); }

    int32_t next_row = 0;

  private:
    std::map<const WM_SCREEN_OBJECT*, SETTING_BINDING> bindings;
};

template <class T>
std::vector<SETTING_ROW_GRID::ROW> make_setting_grid_rows(const std::vector<SETTING_ROW<T>>& rows,
                                                          const std::vector<SHOWN_SETTING_ROW>& shown)
{
    std::vector<SETTING_ROW_GRID::ROW> out;
    out.reserve(shown.size());
    for (const SHOWN_SETTING_ROW& s : shown)
    {
        const SETTING_ROW<T>& r = rows[s.row_index];
        SETTING_ROW_GRID::ROW g;
        g.shown = s;
        g.choices = &r.get_choices();
        g.shared_choices = r.shared_choices;
        g.max_length = r.max_length;
        g.joins_line = r.joins_line;
        g.captionless = r.captionless;
        g.line_weights = r.line_weights;
        out.push_back(std::move(g));
    }
    return out;
}

// What a control of the grid reports, written through the handler's table: the check
// box's state, the list's chosen value or the field's text. Not found when the control
// is none of the grid's.
SETTING_CHANGE read_setting_control(const WM_SCREEN_OBJECT* object, double* value, std::string* text,
                                    CALENDAR_DATE* date);

template <class T>
SETTING_CHANGE dispatch_setting_control(const SETTING_COMMAND_TABLE<T>& table, const SETTING_ROW_GRID& grid,
                                        T& context, const WM_SCREEN_OBJECT* object, const DATABASE* game)
{
    const SETTING_BINDING* binding = grid.find(object);
    if (binding == nullptr)
        return {};
    double value = 0;
    std::string text;
    CALENDAR_DATE date;
    if (!read_setting_control(object, &value, &text, &date).found)
        return {};
    if (binding->control == SETTING_CONTROL::DATE)
        return table.apply_date(context, binding->command, binding->id, date);
    if (binding->control == SETTING_CONTROL::EDIT)
        return table.apply_text(context, binding->command, binding->id, text.c_str(), game);
    return table.apply_value(context, binding->command, binding->id, value);
}
