#pragma once
// SETTING_ROW: one row of a settings tab or wizard page, described as data: its caption,
// its control and the control's choices, the command it sends, how it reads and writes
// its field, when it is shown, whether a change rebuilds the page, and the range a
// typed number is held to. A tab is a list of such rows; the shown rows, their order
// and their values come from one builder that needs no widgets, and the handler's
// command table is made from the same list, so a command reaches its field by lookup,
// never by arithmetic on the command number.
//
// The rows are typed on the context they act on (a league of the game under creation,
// the world); a row that stands for one of many records (a team) carries that record's
// id, and its accessors are given that id.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "pages/setting_rows/setting_number.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"

enum class SETTING_CONTROL : uint8_t
{
    HEADING, // a section heading filling its line
    NOTE,    // a note filling its line
    CHECK,   // a check box (its caption is the box's own)
    LIST,    // a caption and a list box
    EDIT,    // a caption and a text field
    TEXT,    // a caption and a read-only value
    DATE,    // a caption and a date selector
    BUTTON,  // a button with the caption as its text, sending its command to the page
};

enum class SETTING_FORM : uint8_t
{
    INTEGER,
    DECIMAL,
    MONEY,
    MONEY_DECIMAL, // money with cents (a ticket price)
    TEXT,
};

struct SETTING_CHOICE
{
    std::string text;
    int32_t value = 0;
};

// How a row reads and writes its field: numbers as doubles (check boxes 0 and 1, lists
// the chosen value), texts as text. `low` and `high` are the field's own range (a byte
// holds 0 to 255), which no typed number may leave.
template <class T> struct SETTING_FIELD
{
    std::function<double(const T&, int32_t id)> get;
    std::function<void(T&, int32_t id, double value)> set;
    std::function<std::string(const T&, int32_t id)> get_text;
    std::function<void(T&, int32_t id, const char* text)> set_text;
    std::function<CALENDAR_DATE(const T&, int32_t id)> get_date;
    std::function<void(T&, int32_t id, const CALENDAR_DATE& date)> set_date;
    double low = std::numeric_limits<double>::lowest();
    double high = std::numeric_limits<double>::max();
};

template <class T> struct SETTING_ROW
{
    SETTING_CONTROL control = SETTING_CONTROL::HEADING;
    std::string caption;
    int32_t command = 0;
    // The record the row stands for (a team id), handed to the accessors.
    int32_t id = 0;
    std::vector<SETTING_CHOICE> choices;
    // Choices many rows show alike (the nations of every team row), made once.
    std::shared_ptr<const std::vector<SETTING_CHOICE>> shared_choices;
    const std::vector<SETTING_CHOICE>& get_choices() const { return shared_choices ? *shared_choices : choices; }
    SETTING_FIELD<T> field;
    // Null: always shown.
    std::function<bool(const T&)> shown;
    // Null: always enabled. A disabled control shows its value and takes no change.
    std::function<bool(const T&)> enabled;
    // A change asks for the page to be built again (lists and boxes that decide what
    // other rows show); typed fields never do, so they keep the focus.
    bool rebuild = false;
    // The range a typed or chosen number is held to, inside the field's own range.
    double clamp_low = std::numeric_limits<double>::lowest();
    double clamp_high = std::numeric_limits<double>::max();
    SETTING_FORM form = SETTING_FORM::INTEGER;
    int32_t precision = 3;
    int16_t max_length = 50;
    // A typed number read another way than the form's (null: the form's reading); it is
    // given the text and the field's value before the change.
    std::function<double(const char* text, double old_value)> read_text;
    // Further work of a change after the field is written (a city looked up, the
    // league's modifiers recomputed); answers whether the page must be rebuilt too.
    std::function<bool(T&, int32_t id)> after;
    // Layout: the row starts a new line of the grid unless it joins the previous one;
    // the first row of a line gives the line's column weights (empty: equal columns).
    bool joins_line = false;
    std::vector<int16_t> line_weights;
    // A control without its caption cell (the columns of a team row).
    bool captionless = false;
    // A date row's years, first and last, for the context.
    std::function<std::pair<int16_t, int16_t>(const T&)> years;
};

// ---- Field accessors made from a member of the context's record ----

// A numeric member of the record `get_record` answers (null: nothing read, nothing
// written), held to the member type's range.
template <class T, class R, class M>
SETTING_FIELD<T> make_number_field(std::function<R*(const T&, int32_t)> get_record, M R::*member)
{
    static_assert(std::is_arithmetic_v<M>);
    SETTING_FIELD<T> f;
    f.get = [get_record, member](const T& c, int32_t id) -> double
    {
        const R* r = get_record(c, id);
        return r != nullptr ? static_cast<double>(r->*member) : 0.0;
    };
    f.set = [get_record, member](T& c, int32_t id, double v)
    {
        if (R* r = get_record(c, id))
        {
            if constexpr (std::is_same_v<M, bool>)
                r->*member = v != 0;
            else if constexpr (std::is_integral_v<M>)
                r->*member = static_cast<M>(v < 0 ? v - 0.5 : v + 0.5);
            else
                r->*member = static_cast<M>(v);
        }
    };
    if constexpr (std::is_same_v<M, bool>)
    {
        f.low = 0;
        f.high = 1;
    }
    else if constexpr (std::is_integral_v<M>)
    {
        f.low = static_cast<double>(std::numeric_limits<M>::min());
        f.high = static_cast<double>(std::numeric_limits<M>::max());
    }
    return f;
}

template <class T, class R>
SETTING_FIELD<T> make_text_field(std::function<R*(const T&, int32_t)> get_record, KWEL_STRING R::*member)
{
    SETTING_FIELD<T> f;
    f.get_text = [get_record, member](const T& c, int32_t id) -> std::string
    {
        const R* r = get_record(c, id);
        return r != nullptr ? std::string((r->*member).c_str()) : std::string();
    };
    f.set_text = [get_record, member](T& c, int32_t id, const char* text)
    {
        if (R* r = get_record(c, id))
            (r->*member).assign(text != nullptr ? text : "");
    };
    return f;
}

// ---- What a row shows, without widgets ----

struct SHOWN_SETTING_ROW
{
    SETTING_CONTROL control = SETTING_CONTROL::HEADING;
    std::string caption;
    int32_t command = 0;
    int32_t id = 0;
    // The number behind the control (box 0 or 1, the list's value, the field's number).
    double value = 0;
    // The text shown: the list's chosen entry, the field's text, the read-only value.
    std::string text;
    // Which row of the definition list it came from.
    size_t row_index = 0;
    bool enabled = true;
    // A date row's date and its selector's years.
    CALENDAR_DATE date;
    int16_t first_year = 0;
    int16_t last_year = 0;
};

template <class T> std::string format_setting_value(const SETTING_ROW<T>& row, const T& context, double value)
{
    switch (row.form)
    {
    case SETTING_FORM::TEXT:
        return row.field.get_text ? row.field.get_text(context, row.id) : std::string();
    case SETTING_FORM::DECIMAL:
        return format_setting_decimal(value, row.precision);
    case SETTING_FORM::MONEY_DECIMAL:
        return format_setting_decimal(value, 2);
    case SETTING_FORM::MONEY:
    case SETTING_FORM::INTEGER:
        break;
    }
    return std::to_string(static_cast<int64_t>(value));
}

// The rows shown for the context, in order, with their values. Money is formatted by
// the caller's `format_money` when given (the database's own form; with cents when
// asked).
template <class T>
std::vector<SHOWN_SETTING_ROW> build_setting_rows(const std::vector<SETTING_ROW<T>>& rows, const T& context,
                                                  const std::function<std::string(double, bool)>& format_money = {})
{
    std::vector<SHOWN_SETTING_ROW> shown;
    shown.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const SETTING_ROW<T>& row = rows[i];
        if (row.shown && !row.shown(context))
            continue;
        SHOWN_SETTING_ROW s;
        s.control = row.control;
        s.caption = row.caption;
        s.command = row.command;
        s.id = row.id;
        s.row_index = i;
        s.enabled = !row.enabled || row.enabled(context);
        if (row.field.get)
            s.value = row.field.get(context, row.id);
        switch (row.control)
        {
        case SETTING_CONTROL::HEADING:
        case SETTING_CONTROL::NOTE:
        case SETTING_CONTROL::BUTTON:
            break;
        case SETTING_CONTROL::CHECK:
            s.value = s.value != 0 ? 1 : 0;
            break;
        case SETTING_CONTROL::LIST:
            for (const SETTING_CHOICE& c : row.get_choices())
                if (c.value == static_cast<int32_t>(s.value))
                {
                    s.text = c.text;
                    break;
                }
            break;
        case SETTING_CONTROL::DATE:
            if (row.field.get_date)
                s.date = row.field.get_date(context, row.id);
            if (row.years)
                std::tie(s.first_year, s.last_year) = row.years(context);
            s.text = std::to_string(s.date.get_day()) + "/" + std::to_string(s.date.get_month()) + "/" +
                     std::to_string(s.date.get_year());
            break;
        case SETTING_CONTROL::EDIT:
        case SETTING_CONTROL::TEXT:
            if ((row.form == SETTING_FORM::MONEY || row.form == SETTING_FORM::MONEY_DECIMAL) && format_money)
                s.text = format_money(s.value, row.form == SETTING_FORM::MONEY_DECIMAL);
            else
                s.text = format_setting_value(row, context, s.value);
            break;
        }
        shown.push_back(std::move(s));
    }
    return shown;
}
