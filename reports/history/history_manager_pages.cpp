/*
 * Writes two pages about the people who managed clubs in a league: an index by name with career
 * figures, and four ranked boxes. Both start from collect_managers, which puts human managers and
 * coaches into one list of PERSON pointers; is_coach later decides which type's methods and which
 * line template apply. career_of brings both kinds to the same small record, so the ranking and
 * its texts need not know the type. The ranking key is stored in the persons themselves, so each
 * box has to set it for everyone before it sorts.
 */
#include "reports/history/history_manager_pages.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_comparators.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace history_manager_pages_impl
{
// The limit applies to each box on its own.
constexpr int32_t LEADER_ROWS = 50;

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

void append_cleared(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    if (engine == nullptr)
        return;
    engine->clear_values();
    append_history_block(engine, file);
}

// The cast is checked at run time, so it works on the mixed list, and null gives false.
bool is_coach(const PERSON* person)
{
    return dynamic_cast<const COACH*>(person) != nullptr;
}

// One person's seasons of the league, whichever kind of manager he is.
const PTRARRAY& seasons_of(const PERSON* person)
{
    // Whatever is not a COACH is taken for a HUMAN_MANAGER without a check, so only these two
    // kinds may come in. The reference leads to the person's own history, which covers other
    // leagues too; callers have to filter by league.
    return is_coach(person) ? static_cast<const COACH*>(person)->history
                            : static_cast<const HUMAN_MANAGER*>(person)->history;
}

struct CAREER
{
    int32_t g = 0, w = 0, l = 0;
    double pct = 0.0;
};

// Adds up the person's history in the league again on every call and keeps nothing, so the leaders
// page pays for it once per person to rank a box and once more for each line it shows.
CAREER career_of(PERSON* person, int32_t league_id)
{
    CAREER c;
    if (is_coach(person))
    {
        COACH_HISTORY_TOTALS t;
        static_cast<COACH*>(person)->sum_history_record(&t, league_id);
        c = {t.g, t.w, t.l, t.pct};
    }
    else
    {
        MANAGER_RECORD_TOTALS t;
        static_cast<HUMAN_MANAGER*>(person)->total_record(&t, league_id);
        c = {t.g, t.w, t.l, t.pct};
    }
    return c;
}

// The human managers, then (with a coaching staff in the world) the coaches, who ran a
// club of the league, by name.
void collect_managers(int32_t league_id, PTRARRAY* list)
{
    // Reads db without a test, so the page functions check it first. The list holds pointers to
    // the persons in db and not copies, which is why a value set through it, such as the sort key,
    // stays on the person.
    list->clear();
    for (int32_t i = 0; i < db->human_managers.count; ++i)
        if (auto* human = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]);
            human != nullptr && human->has_history_in_league(league_id))
            list->add(human);
    if (db->world != nullptr && db->world->complete_coaching_system != 0)
        for (int32_t i = 0; i < db->coaches.count; ++i)
            if (auto* coach = static_cast<COACH*>(db->coaches.items[i]);
                coach != nullptr && coach->has_history_in_league(league_id))
                list->add(coach);
    list->sort(compare_coaches_by_name, 0);
}

// Returns an owned string, so that several numbers can be joined with + in one expression.
std::string whole(int32_t n)
{
    return long_to_string(n);
}
std::string rate(double x)
{
    return get_double_string(x, 3).c_str();
}

void fill_index_line(TEMPLATES_ENGINE* line, PERSON* person, int32_t league_id)
{
    const bool coach = is_coach(person);
    line->set_value("Manager_ID", long_to_string(person->id));
    line->set_escaped_value("Manager_Name", person->get_full_name(false).c_str());
    int32_t years = 0, first = 0, last = 0;
    if (coach)
    {
        const auto* c = static_cast<const COACH*>(person);
        years = c->count_seasons_in_league(league_id);
        first = c->get_first_year_in_league(league_id);
        last = c->get_last_year_in_league(league_id);
    }
    else
    {
        const auto* h = static_cast<const HUMAN_MANAGER*>(person);
        years = h->count_years_in_league(league_id);
        first = h->get_first_year_in_league(league_id);
        last = h->get_last_year_in_league(league_id);
    }
    line->set_value("Years", whole(years).c_str());
    line->set_value("FromTo", (whole(first) + "-" + whole(last)).c_str());
    const CAREER c = career_of(person, league_id);
    line->set_value("G", whole(c.g).c_str());
    line->set_value("W", whole(c.w).c_str());
    line->set_value("L", whole(c.l).c_str());
    line->set_value("WPct", rate(c.pct).c_str());
    // best starts high and worst at 0, so the first season found in the league sets both. Finishes
    // of 3, 1 and 5 end as 1 for best and 5 for worst.
    int32_t best = 100, worst = 0, playoffs = 0, titles = 0;
    const PTRARRAY& seasons = seasons_of(person);
    for (int32_t i = 0; i < seasons.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(seasons.items[i]);
        if (season == nullptr || season->league_id != league_id)
            continue;
        best = std::min<int32_t>(best, season->record.pos);
        worst = std::max<int32_t>(worst, season->record.pos);
        // The comparison adds 1 or 0, so these count seasons, whatever nonzero number the field
        // holds.
        playoffs += season->made_playoffs != 0;
        titles += season->won_playoffs != 0;
    }
    line->set_value("BestFinish", get_ordinal_number_string(best).c_str());
    line->set_value("WorstFinish", get_ordinal_number_string(worst).c_str());
    line->set_value("PlayoffApp", whole(playoffs).c_str());
    line->set_value("Championships", whole(titles).c_str());
}

// The key a leaders' box ranks by, and the text it shows.
double box_key(int32_t box, const CAREER& c)
{
    // The numbers follow the order of titles in make_history_all_managers_leaders, and box_value
    // has the same cases; all three have to change together. The last box ranks by wins over
    // losses: 90-72 gives 18.
    switch (box)
    {
    case 1:
        return c.w;
    case 2:
        return c.pct;
    case 3:
        return c.l;
    default:
        return c.w - c.l;
    }
}
std::string box_value(int32_t box, const CAREER& c)
{
    // Built ahead of the switch because the second and the last box both end with it: 90 wins and
    // 72 losses read "18 (90-72)" in the last box.
    const std::string record = " (" + whole(c.w) + "-" + whole(c.l) + ")";
    switch (box)
    {
    case 1:
        return whole(c.w) + " (" + rate(c.pct) + ")";
    case 2:
        return rate(c.pct) + record;
    case 3:
        return whole(c.l) + " (" + rate(c.pct) + ")";
    default:
        return whole(c.w - c.l) + record;
    }
}
} // namespace history_manager_pages_impl

int make_history_all_managers_index(DATA_FILE* file, int32_t league_id)
{
    using namespace history_manager_pages_impl;
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, league->name.c_str(), "Manager Index");
    if (TEMPLATES_ENGINE* start = take("history_all_managers_table_start.tpl"))
    {
        start->clear_values();
        start->set_value("LEAGUE_ID", long_to_string(league_id));
        append_history_block(start, file);
    }
    append_cleared(take("history_all_managers_headline.tpl"), file);
    TEMPLATES_ENGINE* manager_line = take("history_all_managers_line.tpl");
    TEMPLATES_ENGINE* coach_line = take("history_all_managers_coach_line.tpl");
    PTRARRAY managers(10);
    collect_managers(league_id, &managers);
    bool shade = true;
    for (int32_t i = 0; i < managers.count; ++i)
    {
        auto* person = static_cast<PERSON*>(managers.items[i]);
        // Two templates are in use because a coach's line and a human manager's line are separate
        // pages' worth of links; either can be absent, and then only that kind is left out.
        TEMPLATES_ENGINE* line = is_coach(person) ? coach_line : manager_line;
        // Skipped before next_line_class is reached, so a deleted person leaves no gap in the row
        // shading.
        if (person->is_deleted() || line == nullptr)
            continue;
        line->clear_values();
        fill_index_line(line, person, league_id);
        line->set_value("CLASS", next_line_class(shade));
        append_history_block(line, file);
    }
    managers.free_all();
    append_cleared(take("history_all_managers_table_end.tpl"), file);
    return 1;
}

// Coaches are ranked together with the human managers whenever collect_managers lists them,
// despite the page's subtitle.
int make_history_all_managers_leaders(DATA_FILE* file, int32_t league_id)
{
    using namespace history_manager_pages_impl;
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, league->name.c_str(), "Human Manager Leaders");
    if (TEMPLATES_ENGINE* start = take("history_all_managers_leaders_table_start.tpl"))
    {
        start->clear_values();
        start->set_value("LEAGUE_ID", long_to_string(league_id));
        append_history_block(start, file);
    }
    TEMPLATES_ENGINE* box_start = take("history_all_managers_leaders_box_start.tpl");
    TEMPLATES_ENGINE* manager_line = take("history_all_managers_leaders_line_manager.tpl");
    TEMPLATES_ENGINE* coach_line = take("history_all_managers_leaders_line_coach.tpl");
    TEMPLATES_ENGINE* box_end = take("history_all_managers_leaders_box_end.tpl");
    TEMPLATES_ENGINE* cell = take("history_all_managers_leaders_table_cell.tpl");
    // Deleted managers leave the ranking before it is made, so they take no place.
    PTRARRAY managers(10);
    collect_managers(league_id, &managers);
    // Walks from the end, so that a removal moves only entries already looked at; going forward,
    // the entry after a removed one would be missed.
    for (int32_t i = managers.count - 1; i >= 0; --i)
        if (static_cast<PERSON*>(managers.items[i])->is_deleted())
            managers.remove_at(i);
    static constexpr const char* titles[4] = {"Wins", "Win%", "Losses", "W > .500"};
    // Declared outside the box loop, so the shading carries on from one box to the next and does
    // not start afresh.
    bool shade = true;
    for (int32_t box = 1; box <= 4; ++box)
    {
        std::string text;
        // Room for a full box, to save repeated growth while lines are added. It is not a limit.
        text.reserve(32768);
        if (box_start != nullptr)
        {
            box_start->clear_values();
            box_start->set_escaped_value("Title", titles[box - 1]);
            text += box_start->get_work_buffer();
        }
        for (int32_t i = 0; i < managers.count; ++i)
        {
            auto* person = static_cast<PERSON*>(managers.items[i]);
            // One field serves all four boxes in turn, so the keys have to be set anew here;
            // sorting with those of the box before would repeat its ranking.
            person->person_sort_value = box_key(box, career_of(person, league_id));
        }
        // Stable: equal values keep the name order.
        managers.sort(compare_persons_by_sort_value, 0);
        for (int32_t i = 0; i < managers.count && i < LEADER_ROWS; ++i)
        {
            auto* person = static_cast<PERSON*>(managers.items[i]);
            const bool coach = is_coach(person);
            TEMPLATES_ENGINE* line = coach ? coach_line : manager_line;
            if (line == nullptr)
                continue;
            line->clear_values();
            // The two line templates name their placeholders differently, so the kind of person
            // selects the names as well as the template.
            line->set_value(coach ? "Coach_ID" : "Manager_ID", long_to_string(person->id));
            line->set_escaped_value(coach ? "Coach_Name" : "Manager_Name", person->get_short_name(true).c_str());
            line->set_escaped_value("VALUE", box_value(box, career_of(person, league_id)).c_str());
            line->set_value("CLASS", next_line_class(shade));
            text += line->get_work_buffer();
        }
        if (box_end != nullptr)
        {
            box_end->clear_values();
            text += box_end->get_work_buffer();
        }
        if (cell != nullptr)
        {
            cell->clear_values();
            // The box was collected as text first because it goes into the cell as a single value.
            // It is finished markup and must not be escaped again.
            cell->set_value("BOX", text.c_str());
            append_history_block(cell, file);
        }
    }
    managers.free_all();
    append_cleared(take("history_all_managers_leaders_table_end.tpl"), file);
    return 1;
}
