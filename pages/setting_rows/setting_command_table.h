#pragma once
// SETTING_COMMAND_TABLE: the command table of one handler, made from its rows. A
// control's command and the record id it carries find the row; the row's accessor
// writes the field, held to the row's range and the field's own, and the row says
// whether the page is built again. Commands of other handlers may reuse the same
// numbers: each handler has its own table.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "pages/setting_rows/setting_row.h"

struct SETTING_CHANGE
{
    bool found = false;   // a row of this table took the command
    bool rebuild = false; // the page is to be built again
    double stored = 0;    // the number the field holds now (numbers only)
};

template <class T> class SETTING_COMMAND_TABLE
{
  public:
    SETTING_COMMAND_TABLE() = default;
    explicit SETTING_COMMAND_TABLE(std::vector<SETTING_ROW<T>> table_rows) : rows(std::move(table_rows))
    {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].control != SETTING_CONTROL::HEADING && rows[i].control != SETTING_CONTROL::NOTE &&
                rows[i].control != SETTING_CONTROL::TEXT)
                index.emplace(std::make_pair(rows[i].command, rows[i].id), i);
    }

    const SETTING_ROW<T>* find(int32_t command, int32_t id) const
    {
        const auto it = index.find(std::make_pair(command, id));
        return it != index.end() ? &rows[it->second] : nullptr;
    }
    // The row of the command that may take a change now (shown and enabled).
    const SETTING_ROW<T>* find_live(const T& context, int32_t command, int32_t id) const
    {
        const SETTING_ROW<T>* row = find(command, id);
        if (row == nullptr || (row->enabled && !row->enabled(context)))
            return nullptr;
        return row;
    }

    // A check box's state or a list's chosen value.
    SETTING_CHANGE apply_value(T& context, int32_t command, int32_t id, double value) const
    {
        SETTING_CHANGE change;
        const SETTING_ROW<T>* row = find_live(context, command, id);
        if (row == nullptr || !row->field.set)
            return change;
        change.found = true;
        const double held = hold(*row, value);
        row->field.set(context, id, held);
        change.rebuild = row->rebuild;
        if (row->after && row->after(context, id))
            change.rebuild = true;
        change.stored = row->field.get ? row->field.get(context, id) : held;
        return change;
    }

    // A date selector's date.
    SETTING_CHANGE apply_date(T& context, int32_t command, int32_t id, const CALENDAR_DATE& date) const
    {
        SETTING_CHANGE change;
        const SETTING_ROW<T>* row = find_live(context, command, id);
        if (row == nullptr || !row->field.set_date)
            return change;
        change.found = true;
        row->field.set_date(context, id, date);
        change.rebuild = row->rebuild;
        if (row->after && row->after(context, id))
            change.rebuild = true;
        return change;
    }

    // A text field's whole text, as typed so far. Numbers are read from its start;
    // money through the game's reading (`game` may be null: plain digits then).
    SETTING_CHANGE apply_text(T& context, int32_t command, int32_t id, const char* text,
                              const DATABASE* game) const
    {
        SETTING_CHANGE change;
        const SETTING_ROW<T>* row = find_live(context, command, id);
        if (row == nullptr)
            return change;
        const char* typed = text != nullptr ? text : "";
        if (row->form == SETTING_FORM::TEXT)
        {
            if (!row->field.set_text)
                return change;
            change.found = true;
            row->field.set_text(context, id, clip(typed, row->max_length).c_str());
        }
        else
        {
            if (!row->field.set)
                return change;
            change.found = true;
            double value = 0;
            if (row->read_text)
                value = row->read_text(typed, row->field.get ? row->field.get(context, id) : 0.0);
            else if (row->form == SETTING_FORM::MONEY)
                value = parse_setting_money(game, typed);
            else if (row->form == SETTING_FORM::MONEY_DECIMAL)
                value = parse_setting_money_value(game, typed);
            else
                value = parse_setting_number(typed, row->form == SETTING_FORM::DECIMAL);
            row->field.set(context, id, hold(*row, value));
        }
        // A typed field keeps its focus: only its own further work may ask for more.
        if (row->after && row->after(context, id))
            change.rebuild = true;
        if (row->form != SETTING_FORM::TEXT && row->field.get)
            change.stored = row->field.get(context, id);
        return change;
    }

    const std::vector<SETTING_ROW<T>>& get_rows() const { return rows; }

  private:
    static double hold(const SETTING_ROW<T>& row, double value)
    {
        if (!std::isfinite(value))
            value = 0;
        const double low = std::max(row.clamp_low, row.field.low);
        const double high = std::min(row.clamp_high, row.field.high);
        return std::clamp(value, low, std::max(low, high));
    }
    // At most n bytes, never a UTF-8 sequence cut in two.
    static std::string clip(const char* text, int16_t n)
    {
        std::string s(text);
        if (n <= 0 || s.size() <= static_cast<size_t>(n))
            return s;
        size_t end = static_cast<size_t>(n);
        while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
            --end;
        s.resize(end);
        return s;
    }

    std::vector<SETTING_ROW<T>> rows;
    std::map<std::pair<int32_t, int32_t>, size_t> index;
};
