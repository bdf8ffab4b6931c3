#include "season/engine/draft_season_hooks.h"

#include <cstdint>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_season_hooks.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "util/txt_file_cache.h"

namespace draft_season_hooks_impl
{
class SEASON_DRAFT_WORK final : public DRAFT_SEASON_HOOKS
{
  public:
    void compute_league_values(WORLD* world) override
    {
        if (world != nullptr)
            world->compute_league_values();
    }
    void start_league_finances(LEAGUE* league) override
    {
        if (league == nullptr)
            return;
        league->create_initial_contracts(nullptr);
        league->compute_team_finances(nullptr);
    }
    void set_scouting_budgets(LEAGUE* league) override
    {
        if (league != nullptr)
            league->set_scouting_budgets();
    }
    void rescout_human_teams(LEAGUE* league) override
    {
        if (league != nullptr)
            league->rescout_human_teams();
    }
};

SEASON_DRAFT_WORK season_draft_work;

// A draft the computer finished for an absent manager leaves his new players waiting
// for the set-up he would have been asked for at the draft's end; designated for
// assignment until then, they would all be let go when their time runs out. His
// organisation is set up as the answer "yes" would, so nobody waits for him.
void set_up_human_organisations(LEAGUE& league)
{
    if (db == nullptr)
        return;
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const TEAM* top = static_cast<const TEAM*>(teams.items[i]);
        if (top == nullptr || top->deleted || top->human_team == 0 || top->parent_team_id != 0)
            continue;
        const int32_t top_id = top->team_id;
        for (int32_t id = 1; id <= db->teams.count; ++id)
            if (TEAM* team = db->get_team(id);
                team != nullptr && team->deleted == 0 && (team->team_id == top_id || team->parent_team_id == top_id))
                team->run_computer_manager(false, false);
    }
}
} // namespace draft_season_hooks_impl

void install_draft_season_work(bool on)
{
    install_draft_season_hooks(on ? &draft_season_hooks_impl::season_draft_work : nullptr);
}

void start_inaugural_draft(LEAGUE& league) { league.expansion_draft.set_up_order(); }

void start_first_year_player_draft(LEAGUE& league)
{
    DRAFT& draft = league.draft;
    draft.set_up_order_by_record();
    draft.apply_traded_picks(true);
    draft.started = 0;
    draft.finished = 0;
    league.next_draft_type = 0;
    draft.build_pool();
    if (draft.pool.count == 0)
        league.create_draft_pool();
    add_line_to_txt_file(TXT_FILE_LEAGUE_DRAFT_LOG, league.league_id, 0);
}

void publish_draft_pool(LEAGUE& league)
{
    league.next_draft_type = 0;
    league.create_draft_pool();
    league.rescout_human_teams();
    league.show_draft_pool = true;
    league.draft.set_up_order_by_record();
}

void run_draft_of_event(const WORLD& world, LEAGUE& league, int32_t event_type)
{
    if (world.league_has_human_team(league.league_id))
        return;
    if (event_type == LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT)
        league.draft.run_to_end();
    else if (event_type == LEAGUE_EVENT_INAUGURAL_DRAFT || event_type == LEAGUE_EVENT_EXPANSION_DRAFT)
    {
        const bool was_finished = league.expansion_draft.finished != 0;
        league.expansion_draft.run_to_end();
        if (!was_finished && league.expansion_draft.finished != 0)
            draft_season_hooks_impl::set_up_human_organisations(league);
    }
}
