/*
 * Holds the wizard's rules apart from its widgets: the page each step shows, the preset league
 * shapes, and the database work when a league is dropped or completed. The step lookup keeps no
 * state and answers from constant tables, so a mode, a step number and whether a game is being
 * created are enough to describe a page. The other database functions change the game directly.
 * Removing and finishing both cover a league and the minor leagues directly under it, so these
 * must be linked to their parent beforehand.
 */
#include "pages/new_game/wizard/wizard_steps.h"

#include <algorithm>

#include "data_io/creation/new_world.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/people/human_manager.h"
#include "model/people/new_manager_defaults.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/setting_rows/setting_number.h"
#include "platform/translation.h"

namespace wizard_steps_impl
{
// One step of a road through the wizard. previous_shown belongs to the page being shown, so false
// goes on the page after a Next that cannot be undone: the fictional road makes its minor leagues
// on leaving step 3, and step 4 hides the button.
struct STEP_ROW
{
    WIZARD_PAGE page;
    bool previous_shown;
};

// The steps after a Next that changed more than its page (the minor leagues made, a
// standard setup or a historical league built) cannot be gone back from.
constexpr STEP_ROW FICTIONAL[] = {{WIZARD_PAGE_STRUCTURE, false},     {WIZARD_PAGE_NAMES, true},
                                  {WIZARD_PAGE_MINOR_LEAGUES, true}, {WIZARD_PAGE_DRAFT, false},
                                  {WIZARD_PAGE_SCHEDULE, true},      {WIZARD_PAGE_PICTURES, true},
                                  {WIZARD_PAGE_MANAGER, true}};
constexpr STEP_ROW STANDARD[] = {{WIZARD_PAGE_STANDARD, false},
                                 {WIZARD_PAGE_NAMES, false},
                                 {WIZARD_PAGE_DRAFT, true},
                                 {WIZARD_PAGE_PICTURES, true},
                                 {WIZARD_PAGE_MANAGER, true}};
constexpr STEP_ROW HISTORICAL[] = {{WIZARD_PAGE_HISTORICAL_DATABASE, false},
                                   {WIZARD_PAGE_NAMES, false},
                                   {WIZARD_PAGE_MINOR_LEAGUES, true},
                                   {WIZARD_PAGE_HISTORICAL_OPTIONS, false},
                                   {WIZARD_PAGE_PICTURES, true},
                                   {WIZARD_PAGE_MANAGER, true}};

// teams counts one division, not the caption's total: 2 sub leagues with 2 divisions of 6 teams
// give 24.
struct PRESET
{
    const char* caption;
    int32_t sub_leagues;
    int32_t divisions;
    int32_t teams;
};
// Presets are numbered from 1, so the first entry is preset 1. Inserting or reordering entries
// shifts preset 11, which set_structure_preset treats by its number; the 0 teams in that entry are
// overwritten there.
constexpr PRESET PRESETS[WIZARD_STRUCTURE_PRESETS] = {
    {"1 sub league, 1 division, 4 total teams", 1, 1, 4},
    {"1 sub league, 1 division, 8 total teams", 1, 1, 8},
    {"1 sub league, 1 division, 12 total teams", 1, 1, 12},
    {"1 sub league, 2 divisions, 8 total teams", 1, 2, 4},
    {"1 sub league, 2 divisions, 16 total teams", 1, 2, 8},
    {"1 sub league, 3 division, 24 total teams", 1, 3, 8},
    {"2 sub leagues, 1 division each, 8 total teams", 2, 1, 4},
    {"2 sub leagues, 1 division each, 16 total teams", 2, 1, 8},
    {"2 sub leagues, 2 divisions each, 16 total teams", 2, 2, 4},
    {"2 sub leagues, 2 divisions each, 24 total teams", 2, 2, 6},
    {"2 sub leagues, 3 divisions each, 30 total teams (MLB setup)", 2, 3, 0},
    {"2 sub leagues, 3 divisions each, 24 total teams", 2, 3, 4},
    {"2 sub leagues, 4 divisions each, 40 total teams", 2, 4, 5},
};
} // namespace wizard_steps_impl

namespace wsi = wizard_steps_impl;

// These counts must match the lengths of the tables above: get_wizard_step checks a step against
// the count and then indexes the table with step - 1, so a count that is too high would read past
// the end.
int32_t get_wizard_step_count(WIZARD_MODE mode)
{
    switch (mode)
    {
    case WIZARD_MODE_FICTIONAL:
        return 7;
    case WIZARD_MODE_STANDARD:
        return 5;
    case WIZARD_MODE_HISTORICAL:
        return 6;
    case WIZARD_MODE_TEMPLATE:
        return 1;
    default:
        return 0;
    }
}

// Steps count from 1. A mode without steps or a step out of range gives a default step with only a
// title. Otherwise the title is put together from the parts, so step 3 of the fictional road reads
// "Fictional League Creation Wizard - Step 3 out of 7".
WIZARD_STEP get_wizard_step(WIZARD_MODE mode, int32_t step, bool on_creation)
{
    WIZARD_STEP s;
    const int32_t count = get_wizard_step_count(mode);
    if (count == 0 || step < 1 || step > count)
    {
        s.title = translate("League Creation Wizard");
        return s;
    }
    const char* last_caption = on_creation ? "START GAME" : "ADD LEAGUE";
    if (mode == WIZARD_MODE_TEMPLATE)
    {
        // This road counts a single step, yet its fixed title names it the second of two, so the
        // title is not built from the count.
        s.title = translate("League Creation Wizard - Step 2 out of 2");
        s.page = on_creation ? WIZARD_PAGE_MANAGER : WIZARD_PAGE_READY;
        s.cancel_enabled = false;
        s.next_caption = translate(on_creation ? "START GAME" : "Finish");
        s.last = true;
        return s;
    }
    const wsi::STEP_ROW& row = mode == WIZARD_MODE_FICTIONAL  ? wsi::FICTIONAL[step - 1]
                               : mode == WIZARD_MODE_STANDARD ? wsi::STANDARD[step - 1]
                                                              : wsi::HISTORICAL[step - 1];
    const char* kind = mode == WIZARD_MODE_FICTIONAL  ? "Fictional League Creation Wizard - Step "
                       : mode == WIZARD_MODE_STANDARD ? "Standard League Creation Wizard - Step "
                                                      : "Historical League Creation Wizard - Step ";
    s.title = std::string(translate(kind)) + std::to_string(step) + translate(" out of ") + std::to_string(count);
    s.page = row.page;
    // The tables end in the manager page for both uses; swapping it here for an open game spares
    // them a second version.
    if (s.page == WIZARD_PAGE_MANAGER && !on_creation)
        s.page = WIZARD_PAGE_READY;
    s.previous_shown = row.previous_shown;
    s.last = step == count;
    // A standard setup is chosen by its own button.
    if (row.page != WIZARD_PAGE_STANDARD)
        s.next_caption = translate(s.last ? last_caption : "Next Step");
    return s;
}

const char* get_structure_preset_caption(int32_t preset)
{
    return preset >= 1 && preset <= WIZARD_STRUCTURE_PRESETS ? wsi::PRESETS[preset - 1].caption : "";
}

// Starts from a fresh structure so that nothing of an earlier preset remains. All team slots get 4
// before the preset fills its own, so slots outside its shape hold 4 and not 0. A preset out of
// range leaves the default counts with 4 teams throughout.
void set_structure_preset(NEW_LEAGUE_STRUCTURE* structure, int32_t preset)
{
    if (structure == nullptr)
        return;
    *structure = NEW_LEAGUE_STRUCTURE{};
    for (auto& sub : structure->team_count)
        for (int32_t& teams : sub)
            teams = 4;
    if (preset < 1 || preset > WIZARD_STRUCTURE_PRESETS)
        return;
    const wsi::PRESET& p = wsi::PRESETS[preset - 1];
    structure->sub_league_count = p.sub_leagues;
    for (int32_t s = 0; s < p.sub_leagues; ++s)
    {
        structure->division_count[s] = p.divisions;
        for (int32_t d = 0; d < p.divisions; ++d)
            structure->team_count[s][d] = p.teams;
    }
    // The even fill above cannot express this preset. The shape gives 14 and 16 teams, 30 in all,
    // as its caption says.
    if (preset == 11)
    {
        // The major-league shape: 4, 5, 5 and 5, 6, 5.
        const int32_t shape[2][3] = {{4, 5, 5}, {5, 6, 5}};
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t d = 0; d < 3; ++d)
                structure->team_count[s][d] = shape[s][d];
    }
}

// An id of 0 or below is ignored, which covers the dialog's initial -1. Only leagues whose parent
// is this one are taken along; the search does not go further down.
void remove_wizard_league(DATABASE* game, int32_t league_id, bool on_creation)
{
    if (game == nullptr || game->world == nullptr || league_id <= 0)
        return;
    std::vector<int32_t> children;
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(game->world->leagues.items[i]);
            l != nullptr && l->parent_league_id == league_id)
            children.push_back(l->league_id);
    children.push_back(league_id);
    // On an open game removing a league only frees its people; the ones the wizard's
    // league brought (an import's players and coaches) have no place in the world.
    std::vector<PLAYER*> players;
    // People are gathered before any league is removed, while they still carry its id and can be
    // matched. On creation both lists stay empty and the last two loops do nothing.
    std::vector<COACH*> coaches;
    if (!on_creation)
    {
        auto in_league = [&children](int32_t id) { return std::find(children.begin(), children.end(), id) != children.end(); };
        for (int32_t i = 0; i < game->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(game->players.items[i]); p != nullptr && !p->is_deleted() && in_league(p->league_id))
                players.push_back(p);
        for (int32_t i = 0; i < game->coaches.count; ++i)
            if (auto* c = static_cast<COACH*>(game->coaches.items[i]); c != nullptr && !c->is_deleted() && in_league(c->league_id))
                coaches.push_back(c);
    }
    // Ids first: removing with the delete flag takes the leagues out of the list. The
    // minor leagues go before their parent.
    for (int32_t id : children)
        game->remove_league(id, on_creation);
    for (PLAYER* p : players)
        game->delete_player(p);
    for (COACH* c : coaches)
        c->set_deleted(true);
}

void finish_wizard_league(DATABASE* game, int32_t league_id)
{
    if (game == nullptr || game->world == nullptr || game->get_league(league_id) == nullptr)
        return;
    // Taken before any roster is filled, so that set_up_added_league can tell the players added
    // below from those already in the list.
    const int32_t first_new_player_slot = game->players.count;
    game->create_missing_parks();
    game->fill_league_rosters(league_id);
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(game->world->leagues.items[i]);
            l != nullptr && l->parent_league_id == league_id)
            game->fill_league_rosters(l->league_id);
    game->create_schedules();
    game->create_inaugural_draft();
    // As a new game's build would: otherwise the league's players start without
    // contracts or scouting, and the next opening computes their expectations anew.
    set_up_added_league(game, league_id, first_new_player_slot);
    game->create_missing_logos(true);
}

// Gives the first manager not deleted, or makes one from the stored defaults and adds it to the
// game. A new one becomes the current manager only when the game has none. Null comes back only
// for a null game.
HUMAN_MANAGER* get_wizard_manager(DATABASE* game)
{
    if (game == nullptr)
        return nullptr;
    for (int32_t i = 0; i < game->human_managers.count; ++i)
        if (auto* m = static_cast<HUMAN_MANAGER*>(game->human_managers.items[i]); m != nullptr && !m->is_deleted())
            return m;
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name(new_manager_defaults.first_name.c_str(), game);
    manager->set_last_name(new_manager_defaults.last_name.c_str(), game);
    manager->use_password = 0;
    manager->date_of_birth = new_manager_defaults.date_of_birth;
    if (WORLD* world = game->world)
    {
        // Shifts the default birth year by the distance between the world's start year and 2008:
        // 1970 becomes 1912 in a world starting in 1950. Without a default date, the birthday is 1
        // January, 40 years before the start. The age is updated afterwards because it depends on
        // this date.
        if (manager->date_of_birth.get_year() != 0)
            manager->date_of_birth.set_year(
                static_cast<int16_t>(manager->date_of_birth.get_year() + world->start_year - 2008));
        else
            manager->date_of_birth.set_date(1, 1, static_cast<int16_t>(world->start_year - 40));
        manager->PERSON::update_age(world->date);
    }
    // The default nation may not exist in this database, so its id is used only when it is found;
    // otherwise the nation is looked up by name.
    manager->nation_id = game->find_nation(new_manager_defaults.nation_id) != nullptr
                             ? new_manager_defaults.nation_id
                             : game->find_nation_id(KWEL_STRING("The United States"));
    manager->pending_setup = 1;
    game->add_human_manager(manager);
    if (game->current_manager == nullptr)
        set_current_human_manager(game, manager);
    return manager;
}

// Unlike the historical season, a year out of range is pulled to the nearest bound: 1700 gives
// 1800 and 3500 gives 3000. Text without digits, or null, keeps current. The clamp runs on the
// double, before the conversion, so that a huge number cannot overflow int32_t.
int32_t clamp_wizard_year(const char* text, int32_t current)
{
    const std::string_view typed = text != nullptr ? text : "";
    if (typed.find_first_of("0123456789") == std::string_view::npos)
        return current;
    const double year = parse_setting_number(typed, false);
    return static_cast<int32_t>(std::clamp(year, 1800.0, 3000.0));
}
