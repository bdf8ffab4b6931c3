// The coach page's editor tab, shown to the commissioner: the coach's names, birth,
// nation and city, body, occupation, team and job, contract, experience and every job
// rating, each written into the coach as it is typed or chosen.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <strings.h>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "gui/app/date_selector.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace coach_editor_tab_impl
{
enum : int32_t
{
    EDIT_LAST_NAME = 300,
    EDIT_FIRST_NAME = 301,
    EDIT_NICK_NAME = 302,
    EDIT_BIRTH_DATE = 307,
    EDIT_NATION = 308,
    EDIT_FACIAL_TYPE = 309,
    EDIT_CITY = 310,
    EDIT_CITY_SEARCH = 311,
    EDIT_HEIGHT = 312,
    EDIT_WEIGHT = 313,
    EDIT_PROJECTION = 441,
    EDIT_CONTRACT_YEARS = 448,
    EDIT_SALARY = 449,
    EDIT_EXTENSION_YEARS = 450,
    EDIT_EXTENSION_SALARY = 451,
    EDIT_OCCUPATION = 452,
    EDIT_EXPERIENCE = 466,

    EDITOR_LEAGUE = 100,
    EDITOR_TEAM = 101,
    EDITOR_JOB = 102,
    EDITOR_APPLY = 103,
};

struct RATING_FIELD
{
    int32_t command;
    const char* label;
    int16_t COACH::*field;
};
constexpr RATING_FIELD RATINGS[] = {
    {431, "Handle Players", &COACH::handle_players},  {432, "Handle Veterans", &COACH::handle_veterans},
    {433, "Handle Rookies", &COACH::handle_rookies},  {434, "Teach Hitting", &COACH::teach_hitting},
    {435, "Teach Pitching", &COACH::teach_pitching},  {436, "Teach Fielding", &COACH::teach_fielding},
    {437, "Scout Majors", &COACH::scout_major},       {438, "Scout Minors", &COACH::scout_minor},
    {439, "Scout Internationally", &COACH::scout_international},
    {440, "Scout Amateurs", &COACH::scout_amateur},   {444, "Heal Arms", &COACH::heal_arms},
    {443, "Heal Legs", &COACH::heal_legs},            {445, "Heal Back", &COACH::heal_back},
    {446, "Heal Other", &COACH::heal_other},          {447, "Fatigue Recovery", &COACH::heal_rest},
};

constexpr const char* OCCUPATIONS[8] = {"Manager",        "Bench Coach",       "General Manager", "Pitching Coach",
                                        "Hitting Coach",  "Scouting Director", "Scout",           "Team Trainer"};
constexpr const char* PROJECTIONS[5] = {"Highly Favor Ability", "Favor Ability", "Neutral", "Favor Tools",
                                        "Highly Favor Tools"};

// A typed number: leading blanks, an optional sign, at least one digit; false for a
// text without digits.
bool read_number(const char* text, long long* out)
{
    if (text == nullptr)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    const char* digits = (*p == '-' || *p == '+') ? p + 1 : p;
    if (*digits < '0' || *digits > '9')
        return false;
    errno = 0;
    *out = std::strtoll(p, nullptr, 10);
    return true;
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

int32_t constant(const char* name, int32_t fallback)
{
    const int32_t v = get_gui_skin().get_constant(name);
    return v > 0 ? v : fallback;
}

bool is_commissioner()
{
    const HUMAN_MANAGER* m = db != nullptr ? db->current_manager : nullptr;
    return m != nullptr && m->is_commissioner();
}

std::string height_label(int16_t cm)
{
    return std::string(" => ") +
           UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(std::clamp<int32_t>(cm, 0, 255)), nullptr,
                                                       height_unit);
}

std::string weight_label(int16_t pounds)
{
    return std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(pounds, nullptr, weight_unit);
}

std::string money(int32_t amount)
{
    return db != nullptr ? db->format_money(amount, true).c_str() : std::to_string(amount);
}

const NATION* nation_of(int32_t id)
{
    return db != nullptr ? db->find_nation(id) : nullptr;
}
} // namespace coach_editor_tab_impl

namespace coach_eti = coach_editor_tab_impl;

WM_RESULT_CODE COACH_PAGE::apply_editor_field(WM_SCREEN_OBJECT* object, int32_t command, const char* text,
                                              int32_t value)
{
    COACH* coach = get_coach();
    // The editor is the commissioner's: a page left open after the mode ended edits nothing.
    if (coach == nullptr || !coach_eti::is_commissioner())
        return WM_RESULT_NOTHING;
    const std::string typed = text != nullptr ? text : "";
    long long n = 0;
    for (const coach_eti::RATING_FIELD& r : coach_eti::RATINGS)
        if (r.command == command)
        {
            if (coach_eti::read_number(text, &n) && n <= 200)
                coach->*(r.field) = static_cast<int16_t>(std::max<long long>(n, 0));
            return WM_RESULT_NOTHING;
        }
    switch (command)
    {
    case coach_eti::EDIT_FIRST_NAME:
        if (!typed.empty())
            coach->set_first_name(typed.c_str(), db);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_LAST_NAME:
        if (!typed.empty())
            coach->set_last_name(typed.c_str(), db);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_NICK_NAME:
        coach->set_nick_name(typed.c_str(), db);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_BIRTH_DATE:
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object))
        {
            coach->date_of_birth = selector->date;
            if (db->world != nullptr)
                coach->update_age(db->world->date);
        }
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_NATION:
        if (coach_eti::nation_of(value) == nullptr || value == coach->nation_id)
            return WM_RESULT_NOTHING;
        coach->nation_id = value;
        // A city of the old nation would name a place abroad: the birth city starts over.
        coach->city_of_birth_id = 0;
        birth_city_text.clear();
        return WM_RESULT_RECREATE_PAGE;
    case coach_eti::EDIT_FACIAL_TYPE:
        // No face generator: nothing to redraw.
        return WM_RESULT_RECREATE_PAGE;
    case coach_eti::EDIT_CITY_SEARCH:
        birth_city_text = typed;
        if (const NATION* nation = coach_eti::nation_of(coach->nation_id))
            for (int32_t i = 0; i < nation->cities.count; ++i)
                if (const auto* city = static_cast<const CITY*>(nation->cities.items[i]);
                    city != nullptr && typed == city->name.c_str())
                    coach->city_of_birth_id = city->city_id;
        return WM_RESULT_RECREATE_PAGE;
    case coach_eti::EDIT_CITY:
        coach->city_of_birth_id = std::max(value, 0);
        if (app_page_manager != nullptr)
            for (int16_t area = 0; area < app_page_manager->area_count; ++area)
                app_page_manager->request_rebuild(area);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_HEIGHT:
        if (coach_eti::read_number(text, &n) && n >= 100 && n <= 255)
            coach->height = static_cast<int16_t>(n);
        if (height_text_label != nullptr)
            height_text_label->set_string_and_fit(coach_eti::height_label(coach->height).c_str(), false);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_WEIGHT:
        if (coach_eti::read_number(text, &n) && n >= 50 && n <= 600)
            coach->weight = static_cast<int16_t>(n);
        if (weight_text_label != nullptr)
            weight_text_label->set_string_and_fit(coach_eti::weight_label(coach->weight).c_str(), false);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_OCCUPATION:
        if (value >= 1 && value <= 8)
            coach->position = static_cast<uint8_t>(value);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_PROJECTION:
        if (value >= 0 && value <= 4)
            coach->scout_amateur_preference = static_cast<int16_t>(value);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_CONTRACT_YEARS:
    case coach_eti::EDIT_EXTENSION_YEARS:
        if (value >= 1 && value <= 10)
            (command == coach_eti::EDIT_CONTRACT_YEARS ? coach->contract_years : coach->contract_extension_years) =
                static_cast<uint8_t>(value);
        return WM_RESULT_NOTHING;
    case coach_eti::EDIT_SALARY:
    case coach_eti::EDIT_EXTENSION_SALARY:
    {
        KWEL_STRING copy(typed.c_str());
        const int32_t amount = std::max<int32_t>(db->parse_money(copy), 0);
        (command == coach_eti::EDIT_SALARY ? coach->contract_salary : coach->contract_extension_salary) = amount;
        return WM_RESULT_NOTHING;
    }
    case coach_eti::EDIT_EXPERIENCE:
        if (coach_eti::read_number(text, &n) && n <= 200)
            coach->experience = static_cast<uint8_t>(std::max<long long>(n, 0));
        return WM_RESULT_NOTHING;
    default:
        return WM_RESULT_NOTHING;
    }
}

WM_RESULT_CODE COACH_PAGE::handle_editor_team_command(int32_t command, int32_t value)
{
    COACH* coach = get_coach();
    if (coach == nullptr || !coach_eti::is_commissioner())
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case coach_eti::EDITOR_LEAGUE:
        editor_league_id = value;
        return WM_RESULT_RECREATE_PAGE;
    case coach_eti::EDITOR_TEAM:
        editor_team_id = value;
        return WM_RESULT_RECREATE_PAGE;
    case coach_eti::EDITOR_JOB:
        editor_job = value;
        return WM_RESULT_RECREATE_PAGE;
    case coach_eti::EDITOR_APPLY:
        break;
    default:
        return WM_RESULT_NOTHING;
    }
    // A team deleted since it was chosen: nobody is released.
    TEAM* chosen = editor_team_id > 0 ? db->get_team(editor_team_id) : nullptr;
    if (editor_team_id > 0 && (chosen == nullptr || chosen->deleted != 0))
        return WM_RESULT_NOTHING;
    if (editor_team_id > 0 && editor_job == 0)
        return WM_RESULT_NOTHING;
    if (coach->team_id != 0)
    {
        if (TEAM* own = db->get_team(coach->team_id))
            own->release_coach(coach, false);
        coach->release_to_free_agency();
    }
    if (chosen != nullptr && editor_job > 0)
    {
        const int32_t holder_id = chosen->get_staff_id(editor_job);
        if (COACH* holder = holder_id > 0 && holder_id != coach->id ? db->get_coach(holder_id) : nullptr)
        {
            holder->release_to_free_agency();
            chosen->release_coach(holder, false);
        }
        const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(chosen->team_id, false);
        chosen->hire_staff_member(coach, editor_job, demand.salary, demand.years);
    }
    if (app_page_manager != nullptr)
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
    return WM_RESULT_RECREATE_PAGE;
}

void COACH_PAGE::create_editor_tab()
{
    COACH* coach = get_coach();
    height_text_label = nullptr;
    weight_text_label = nullptr;
    editor_grid = nullptr;
    ratings_editor_grid = nullptr;
    if (coach == nullptr || frame == nullptr || !coach_eti::is_commissioner())
        return;
    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    const int32_t gap = coach_eti::constant("MIDDLE_AREA_PANEL_X_GAP", 4);
    const int32_t R = coach_eti::constant("PROFILE_PANEL_ROW_HEIGHT", 20);
    column_width = std::max(40, (W - gap - 1) / 2);
    const int16_t page_rows = static_cast<int16_t>(std::max(1, H / R));
    const int16_t one[1] = {1};
    const int16_t halves[2] = {1, 1};
    const int16_t thirds[3] = {2, 1, 1};
    const WM_STYLE_SET& label = coach_eti::style("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& heading = coach_eti::style("GRID_TITLE_LEFT");
    const int32_t half = column_width / 2;

    const auto edit = [&](int32_t command, const std::string& text, int32_t width, int16_t max_length)
    {
        auto* e = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(width), max_length, text.c_str(),
                                   coach_eti::style("DIALOG_TEXT_EDIT"), page_handle_callback, command, 0);
        e->notify_changes = true;
        return e;
    };
    const auto list = [&](int32_t command, int32_t width)
    {
        return new WM_LIST_BOX(0, 0, static_cast<int16_t>(width), static_cast<int16_t>(R - 2), 0, 0, nullptr, -1,
                               coach_eti::style("DIALOG_LIST_BOX_BUTTON"), coach_eti::style("DIALOG_LIST_BOX_POPUP"),
                               0, &coach_eti::style("DIALOG_LIST_BOX_ITEM"),
                               &coach_eti::style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                               page_handle_callback, command, 0, nullptr);
    };

    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(column_width), static_cast<int16_t>(H - 1), 1, one, page_rows,
                             coach_eti::style("GRID_BLUE_LINES_FILL_LINES"), coach_eti::style("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("Basic Information"), heading);
    grid->set_columns(2, halves);
    int32_t row = 1;
    grid->new_cell_label(0, row, translate("Coach ID"), label);
    grid->new_cell_label(1, row++, std::to_string(coach->id).c_str(), coach_eti::style("GRID_ENTRY_RIGHT"));
    grid->new_cell_label(0, row, translate("First Name"), label);
    grid->set_cell(1, row++, edit(coach_eti::EDIT_FIRST_NAME, coach->get_first_name(), half, 50));
    grid->new_cell_label(0, row, translate("Last Name"), label);
    grid->set_cell(1, row++, edit(coach_eti::EDIT_LAST_NAME, coach->get_last_name(), half, 50));
    grid->new_cell_label(0, row, translate("Nick Name"), label);
    grid->set_cell(1, row++, edit(coach_eti::EDIT_NICK_NAME, coach->get_nick_name(), half, 50));
    grid->new_cell_label(0, row, translate("Date of Birth"), label);
    const int16_t year = db->world != nullptr ? db->world->date.get_year() : 2000;
    grid->set_cell(1, row++,
                   new DATE_SELECTOR(&get_gui_skin(), 0, 0, static_cast<int16_t>(half), 19, 0, coach->date_of_birth,
                                     static_cast<int16_t>(year - 100), static_cast<int16_t>(year - 15), "DIALOG",
                                     page_handle_callback, coach_eti::EDIT_BIRTH_DATE, 0));
    grid->new_cell_label(0, row, translate("Nationality"), label);
    WM_LIST_BOX* nations = list(coach_eti::EDIT_NATION, half);
    if (db->world != nullptr)
    {
        // Shown by name; the world's own order stays as it is.
        std::vector<const NATION*> sorted;
        for (int32_t i = 0; i < db->world->nations.count; ++i)
            if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]))
                sorted.push_back(n);
        std::sort(sorted.begin(), sorted.end(),
                  [](const NATION* a, const NATION* b) { return std::string(a->name.c_str()) < b->name.c_str(); });
        for (const NATION* n : sorted)
            nations->add_item(n->name.c_str(), n->nation_id);
    }
    nations->select_value(coach->nation_id, true);
    grid->set_cell(1, row++, nations);
    grid->new_cell_label(0, row, translate("City Search (Hit ENTER)"), label);
    auto* search = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(half), 50, birth_city_text.c_str(),
                                    coach_eti::style("DIALOG_TEXT_EDIT"), page_handle_callback,
                                    coach_eti::EDIT_CITY_SEARCH, 0);
    grid->set_cell(1, row++, search);
    grid->new_cell_label(0, row, translate("Select City of Birth"), label);
    WM_LIST_BOX* cities = list(coach_eti::EDIT_CITY, half);
    cities->add_item(translate("Select city"), 0);
    if (const NATION* nation = coach_eti::nation_of(coach->nation_id); nation != nullptr && !birth_city_text.empty())
        for (int32_t i = 0; i < nation->cities.count; ++i)
            if (const auto* city = static_cast<const CITY*>(nation->cities.items[i]);
                city != nullptr && strcasecmp(city->name.c_str(), birth_city_text.c_str()) == 0)
                cities->add_item((std::string(city->name.c_str()) + ", " + city->region.c_str()).c_str(),
                                 city->city_id);
    cities->select_value(coach->city_of_birth_id, true);
    grid->set_cell(1, row++, cities);
    grid->set_columns(3, thirds);
    ++row;
    grid->new_cell_label(0, row, translate("Height (in Centimetres)"), label);
    grid->set_cell(1, row, edit(coach_eti::EDIT_HEIGHT, std::to_string(coach->height), column_width / 4, 50));
    height_text_label = grid->new_cell_label(2, row++, coach_eti::height_label(coach->height).c_str(),
                                             coach_eti::style("GRID_ENTRY_LEFT"));
    grid->new_cell_label(0, row, translate("Weight (in Pound)"), label);
    grid->set_cell(1, row, edit(coach_eti::EDIT_WEIGHT, std::to_string(coach->weight), column_width / 4, 50));
    weight_text_label = grid->new_cell_label(2, row++, coach_eti::weight_label(coach->weight).c_str(),
                                             coach_eti::style("GRID_ENTRY_LEFT"));
    grid->set_columns(2, halves);
    grid->new_cell_label(0, row, translate("Preferred Occupation"), label);
    WM_LIST_BOX* occupation = list(coach_eti::EDIT_OCCUPATION, half);
    for (int32_t i = 0; i < 8; ++i)
        occupation->add_item(translate(coach_eti::OCCUPATIONS[i]), i + 1);
    occupation->select_value(coach->position, true);
    grid->set_cell(1, row++, occupation);

    grid->set_columns(1, one);
    grid->new_cell_label(0, row++, translate("Team Information, Select new Team"), heading);
    WM_LIST_BOX* leagues = list(coach_eti::EDITOR_LEAGUE, column_width);
    leagues->add_item(translate("No League selected"), 0);
    if (db->world != nullptr)
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
            if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]); l != nullptr && !l->deleted)
                leagues->add_item((std::string(l->name.c_str()) + " (" +
                                   get_league_level_string(l->league_level, false).c_str() + ")")
                                      .c_str(),
                                  l->league_id);
    leagues->select_value(editor_league_id, true);
    grid->set_cell(0, row++, leagues);
    if (editor_league_id > 0)
    {
        WM_LIST_BOX* teams = list(coach_eti::EDITOR_TEAM, column_width);
        teams->add_item(translate("None (Free Agent)"), 0);
        for (int32_t i = 0; i < db->teams.count; ++i)
        {
            const auto* t = static_cast<const TEAM*>(db->teams.items[i]);
            if (t == nullptr || t->league_id != editor_league_id || t->deleted != 0 || t->allstar_team != 0)
                continue;
            const LEAGUE* l = db->get_league(t->league_id);
            std::string text = std::string(db->get_team_name(t->team_id, true).c_str()) + " (";
            if (const TEAM* parent = t->parent_team_id > 0 ? db->get_team(t->parent_team_id) : nullptr)
                text += std::string(parent->abbr.c_str()) + ", " + (l != nullptr ? l->name.c_str() : "") + " - " +
                        get_league_level_string(l != nullptr ? l->league_level : 0, false).c_str();
            else
                text += l != nullptr ? l->name.c_str() : "";
            text += ")";
            teams->add_item(text.c_str(), t->team_id);
        }
        teams->select_value(editor_team_id, true);
        grid->set_cell(0, row++, teams);
        grid->set_columns(2, halves);
        const TEAM* chosen = editor_team_id > 0 ? db->get_team(editor_team_id) : nullptr;
        if (editor_team_id != 0)
        {
            grid->new_cell_label(0, row, translate("Select Job: "), label);
            WM_LIST_BOX* jobs = list(coach_eti::EDITOR_JOB, half);
            jobs->add_item(translate("None Selected"), 0);
            static constexpr const char* titles[13] = {"", "General Manager", "Manager", "Bench Coach",
                                                       "Pitching Coach ", "Hitting Coach ", "Scouting Director ",
                                                       "", "", "", "", "", "Team Trainer "};
            for (int32_t j = 1; j <= 12; ++j)
                if (chosen != nullptr && titles[j][0] != '\0' && chosen->has_staff_position(j))
                    jobs->add_item(translate(titles[j]), j);
            jobs->select_value(editor_job, true);
            grid->set_cell(1, row++, jobs);
        }
        else
            editor_job = 0;
        WM_BUTTON* apply = grid->new_cell_button(0, row++, translate("Apply"), coach_eti::style("PANEL_BUTTON_SMALL"),
                                                 page_handle_callback, coach_eti::EDITOR_APPLY, 0, WM_CLICK_RELEASE);
        if (apply != nullptr)
            apply->set_enabled(editor_job != 0 || editor_team_id == 0);
    }
    const LEAGUE* own_league = coach->league_id > 0 ? db->get_league(coach->league_id) : nullptr;
    const LEAGUE* rules = own_league != nullptr && own_league->parent_league_id > 0
                              ? db->get_league(own_league->parent_league_id)
                              : own_league;
    if (rules != nullptr && rules->rules_financials)
    {
        grid->set_columns(1, one);
        grid->new_cell_label(0, row++, translate("Salary Data"), heading);
        grid->set_columns(2, halves);
        const auto years_list = [&](int32_t command, int32_t selected)
        {
            WM_LIST_BOX* l = list(command, half);
            for (int32_t y = 1; y <= 10; ++y)
                l->add_item(std::to_string(y).c_str(), y);
            l->select_value(selected, true);
            return l;
        };
        grid->new_cell_label(0, row, translate("Contract Length in Years"), label);
        grid->set_cell(1, row++, years_list(coach_eti::EDIT_CONTRACT_YEARS, coach->contract_years));
        grid->new_cell_label(0, row, translate("Salary per Year"), label);
        grid->set_cell(1, row++, edit(coach_eti::EDIT_SALARY, coach_eti::money(coach->contract_salary), half, 50));
        grid->new_cell_label(0, row, translate("Contract Extension Years"), label);
        grid->set_cell(1, row++, years_list(coach_eti::EDIT_EXTENSION_YEARS, coach->contract_extension_years));
        grid->new_cell_label(0, row, translate("Extension Salary per Year"), label);
        grid->set_cell(1, row++,
                       edit(coach_eti::EDIT_EXTENSION_SALARY, coach_eti::money(coach->contract_extension_salary), half,
                            50));
    }
    frame->add_object(grid, true);
    editor_grid = grid;

    const int32_t right = gap + column_width;
    auto* ratings = new WM_GRID(static_cast<int16_t>(right), 0, static_cast<int16_t>(right + column_width),
                                static_cast<int16_t>(H - 1), 1, one, page_rows,
                                coach_eti::style("GRID_BLUE_LINES_FILL_LINES"), coach_eti::style("TABLE_SCROLLBAR"),
                                nullptr, 0, 0);
    const WM_STYLE_SET& title = coach_eti::style("GRID_TITLE");
    int32_t r = 0;
    ratings->new_cell_label(0, r++, translate("Ratings Editor (Range of Ratings: 1 - 200)"), title);
    ratings->set_columns(2, halves);
    ratings->new_cell_label(0, r, translate("Years Experience"), label);
    ratings->set_cell(1, r++, edit(coach_eti::EDIT_EXPERIENCE, std::to_string(coach->experience), half, 4));
    const auto section = [&](const char* caption)
    {
        ratings->set_columns(1, one);
        ratings->new_cell_label(0, r++, translate(caption), title);
        ratings->set_columns(2, halves);
    };
    const auto rating_rows = [&](int32_t from, int32_t to)
    {
        for (int32_t i = from; i < to; ++i)
        {
            const coach_eti::RATING_FIELD& f = coach_eti::RATINGS[i];
            ratings->new_cell_label(0, r, translate(f.label), label);
            ratings->set_cell(1, r++, edit(f.command, std::to_string(coach->*(f.field)), half, 4));
        }
    };
    section("Manager Ratings");
    rating_rows(0, 6);
    section("Scouting Ratings");
    rating_rows(6, 10);
    ratings->new_cell_label(0, r, translate("Projection"), label);
    WM_LIST_BOX* projection = list(coach_eti::EDIT_PROJECTION, half);
    for (int32_t i = 0; i < 5; ++i)
        projection->add_item(translate(coach_eti::PROJECTIONS[i]), i);
    projection->select_value(coach->scout_amateur_preference, true);
    ratings->set_cell(1, r++, projection);
    section("Trainer Ratings");
    rating_rows(10, 15);
    frame->add_object(ratings, true);
    ratings_editor_grid = ratings;
}
