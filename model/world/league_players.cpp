// League-wide player lists: the register by initial of the history reports and the
// weekly popularity pass.
#include <cctype>
#include <cstdint>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "model/players/popularity_pass_scope.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league_event.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/text_codecs.h"

namespace league_players_impl
{
// Lower case of one Latin-1 byte: ASCII letters and the accented capitals (but the
// multiplication sign), so "Émile" files under "e" like "Eaton".
char lower_latin1(char byte)
{
    const uint8_t value = static_cast<uint8_t>(byte);
    if (value >= 'A' && value <= 'Z')
        return static_cast<char>(value + ('a' - 'A'));
    if (value >= 0xC0 && value <= 0xDE && value != 0xD7)
        return static_cast<char>(value + 0x20);
    return byte;
}

// Only the first letters count: the initial of the last name against the page letter.
bool has_initial(const PLAYER* player, const char* lowered_text)
{
    if (lowered_text[0] == '\0')
        return true;
    const char initial[2] = {lower_latin1(player->get_last_name()[0]), '\0'};
    const char letter[2] = {lowered_text[0], '\0'};
    return initial[0] != '\0' && compare_ignoring_accents(initial, letter, false) == 0;
}
} // namespace league_players_impl

void LEAGUE::search_players(PTRARRAY* list, bool current_only, char* text) const
{
    if (list == nullptr)
        return;
    list->clear();
    if (db == nullptr)
        return;
    static char no_text[1] = {'\0'};
    if (text == nullptr)
        text = no_text;
    for (char* p = text; *p != '\0'; ++p)
        *p = league_players_impl::lower_latin1(*p);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        // A deleted player has left the game; no register lists him.
        if (player == nullptr || player->is_deleted() || !league_players_impl::has_initial(player, text))
            continue;
        const bool belongs = current_only ? player->league_id == league_id : player->has_played_in_league(league_id);
        if (belongs)
            list->add(player);
    }
}

void LEAGUE::update_all_player_popularity() const
{
    if (db == nullptr)
        return;
    // The active list holds every player not retired nor deleted: the retired, more each
    // year, are not looked at. Each player's popularity is his own, so the list's order
    // (a reused slot's player comes last) changes nothing.
    const POPULARITY_PASS_SCOPE pass;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        POPULARITY_PASS_SCOPE::ask_ahead(db->active_players, i);
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player != nullptr && player->retired == 0 && !player->is_deleted())
            player->update_popularity();
    }
}

void LEAGUE::release_all_players(bool into_draft) const
{
    if (db == nullptr)
        return;
    for (int32_t s = 0; s < sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.count; ++d)
        {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t t = 0; division != nullptr && t < division->teams.count; ++t)
            {
                TEAM* team = db->get_team(division->get_team_id(t));
                if (team == nullptr)
                    continue;
                team->build_organization_player_list();
                for (int32_t i = 0; i < team->player_list.count; ++i)
                {
                    PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
                    if (player == nullptr)
                        continue;
                    if (player->organization_id != 0 && player->organization_id != team->team_id)
                        if (TEAM* listed = db->get_team(player->organization_id))
                            listed->remove_player_from_rosters(player, true, true);
                    team->remove_player_from_organization(player, true, false);
                    if (into_draft)
                    {
                        player->draft_eligible = 1;
                        player->draft_league_id = league_id;
                    }
                }
                team->player_list.free_all();
            }
        }
    }
}

namespace league_players_impl
{
constexpr uint8_t REGULAR_SEASON = 2;
constexpr int32_t REGULAR_SEASON_ENDS_EVENT = 13;
constexpr int32_t DEFAULT_SERVICE_DAYS = 172;

const PLAYER* find_player(int32_t player_id)
{
    return db != nullptr ? db->get_player(player_id) : nullptr;
}
} // namespace league_players_impl

bool LEAGUE::is_pre_arbitration(int32_t player_id) const
{
    const PLAYER* player = league_players_impl::find_player(player_id);
    if (player == nullptr || rules_fa_minimum_years == 0)
        return false;
    const int32_t service = player->mlb_service_years;
    if (rules_salary_arbitration_minimum_years == 0)
        return service < rules_fa_minimum_years;
    return service < rules_salary_arbitration_minimum_years;
}

bool LEAGUE::is_arbitration_eligible(int32_t player_id) const
{
    const PLAYER* player = league_players_impl::find_player(player_id);
    if (player == nullptr || rules_fa_minimum_years == 0 || rules_salary_arbitration_minimum_years == 0)
        return false;
    const int32_t service = player->mlb_service_years;
    return service >= rules_salary_arbitration_minimum_years && service < rules_fa_minimum_years;
}

bool LEAGUE::will_be_free_agency_eligible(int32_t player_id) const
{
    using namespace league_players_impl;
    const PLAYER* player = find_player(player_id);
    if (player == nullptr || rules_fa_minimum_years == 0)
        return false;
    const int32_t service = player->mlb_service_years;
    if (service >= rules_fa_minimum_years)
        return true;
    // A service year of 0 days cannot divide the days served: it reads as the usual
    // length of a major-league service year.
    const int32_t days_per_year = rules_min_service_days != 0 ? rules_min_service_days : DEFAULT_SERVICE_DAYS;
    if (service != rules_fa_minimum_years - 1 || league_state > REGULAR_SEASON)
        return false;
    const int32_t missing = days_per_year - player->mlb_service_days % days_per_year;
    if (missing > days_per_year - player->mlb_service_days_this_year)
        return false;
    if (db->world == nullptr)
        return false;
    // Earlier seasons' calendars leave their replaced end events behind, flagged deleted.
    const LEAGUE_EVENT* season_end = db->world->find_live_event(REGULAR_SEASON_ENDS_EVENT, league_id);
    return season_end != nullptr && season_end->start_date.get_days_since(db->world->date) >= missing;
}
