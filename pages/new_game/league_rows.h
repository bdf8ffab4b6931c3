#pragma once
// LEAGUE_ROWS: the row list of a league tab being written, with the row kinds the
// league tabs share (headings, notes, boxes with and without their caption cell, lists,
// number, money, text and date fields). A shown condition set with `when` holds for every row
// added until the next `when`, so a section's dependence is written once.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/world/league.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_row.h"

class LEAGUE_ROWS
{
  public:
    using CONTEXT = NEW_GAME_TAB_CONTEXT;
    using ROW = SETTING_ROW<CONTEXT>;
    using CONDITION = std::function<bool(const LEAGUE&)>;

    static LEAGUE* league_of(const CONTEXT& c, int32_t) { return c.get_league(); }
    inline static const std::function<LEAGUE*(const CONTEXT&, int32_t)> league_record = league_of;

    std::vector<ROW> rows;

    // Rows added from now on show only while the condition holds (null: always).
    void when(CONDITION condition) { current = std::move(condition); }

    ROW& heading(const std::string& caption) { return add(SETTING_CONTROL::HEADING, caption, 0); }
    ROW& note(const std::string& caption) { return add(SETTING_CONTROL::NOTE, caption, 0); }
    // A button whose command the page serves (a function of the page, not a field).
    ROW& button(const std::string& caption, int32_t command) { return add(SETTING_CONTROL::BUTTON, caption, command); }

    template <class M> ROW& box(const std::string& caption, int32_t command, M LEAGUE::*member, bool rebuild)
    {
        ROW& r = add(SETTING_CONTROL::CHECK, caption, command);
        r.field = make_number_field(league_record, member);
        r.rebuild = rebuild;
        return r;
    }
    // A caption cell, then the box with its own caption in the second cell.
    template <class M>
    ROW& captioned_box(const std::string& caption, const std::string& box_caption, int32_t command, M LEAGUE::*member,
                       bool rebuild)
    {
        note(caption);
        ROW& r = box(box_caption, command, member, rebuild);
        r.joins_line = true;
        return r;
    }
    template <class M>
    ROW& list(const std::string& caption, int32_t command, M LEAGUE::*member, std::vector<SETTING_CHOICE> choices,
              bool rebuild)
    {
        ROW& r = add(SETTING_CONTROL::LIST, caption, command);
        r.field = make_number_field(league_record, member);
        r.choices = std::move(choices);
        r.rebuild = rebuild;
        return r;
    }
    template <class M> ROW& number(const std::string& caption, int32_t command, M LEAGUE::*member)
    {
        ROW& r = add(SETTING_CONTROL::EDIT, caption, command);
        r.field = make_number_field(league_record, member);
        r.form = std::is_floating_point_v<M> ? SETTING_FORM::DECIMAL : SETTING_FORM::INTEGER;
        return r;
    }
    template <class M> ROW& money(const std::string& caption, int32_t command, M LEAGUE::*member)
    {
        ROW& r = number(caption, command, member);
        r.form = SETTING_FORM::MONEY;
        return r;
    }
    ROW& text(const std::string& caption, int32_t command, KWEL_STRING LEAGUE::*member, int16_t max_length)
    {
        ROW& r = add(SETTING_CONTROL::EDIT, caption, command);
        r.field = make_text_field(league_record, member);
        r.form = SETTING_FORM::TEXT;
        r.max_length = max_length;
        return r;
    }
    ROW& date(const std::string& caption, int32_t command, CALENDAR_DATE LEAGUE::*member,
              std::function<std::pair<int16_t, int16_t>(const CONTEXT&)> years)
    {
        ROW& r = add(SETTING_CONTROL::DATE, caption, command);
        r.field.get_date = [member](const CONTEXT& c, int32_t) -> CALENDAR_DATE
        {
            const LEAGUE* l = c.get_league();
            return l != nullptr ? l->*member : CALENDAR_DATE();
        };
        r.field.set_date = [member](CONTEXT& c, int32_t, const CALENDAR_DATE& d)
        {
            if (LEAGUE* l = c.get_league())
                l->*member = d;
        };
        r.years = std::move(years);
        return r;
    }

    // "first" to "last", each number followed by the suffix; "1 Player" style singular
    // entries are the caller's.
    static std::vector<SETTING_CHOICE> numbers(int32_t first, int32_t last, const char* suffix, int32_t step = 1)
    {
        std::vector<SETTING_CHOICE> out;
        for (int32_t n = first; n <= last; n += step)
            out.push_back({std::to_string(n) + suffix, n});
        return out;
    }
    static std::vector<SETTING_CHOICE> join(std::vector<SETTING_CHOICE> a, const std::vector<SETTING_CHOICE>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

  private:
    ROW& add(SETTING_CONTROL control, const std::string& caption, int32_t command)
    {
        ROW r;
        r.control = control;
        r.caption = caption;
        r.command = command;
        if (current)
        {
            CONDITION condition = current;
            r.shown = [condition](const CONTEXT& c)
            {
                const LEAGUE* l = c.get_league();
                return l != nullptr && condition(*l);
            };
        }
        rows.push_back(std::move(r));
        return rows.back();
    }
    CONDITION current;
};
