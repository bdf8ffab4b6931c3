// Whether a day may end, and the work due before the date moves on.
#include "season/engine/world_day_checks.h"

#include <algorithm>
#include <vector>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "season/engine/draft_season_hooks.h"

namespace world_day_checks_impl
{
// Lists hold borrowed pointers; the list of a league's teams is rebuilt on each use,
// since the world's lists may grow while they are walked.
bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

bool game_today(const SCHEDULED_GAME& game, const CALENDAR_DATE& today)
{
    return game.day == static_cast<uint8_t>(today.get_day()) && game.month == static_cast<uint8_t>(today.get_month()) &&
           game.year == today.get_year();
}

// The event's league when it exists and takes part in the world.
LEAGUE* live_league(int32_t league_id)
{
    if (db == nullptr)
        return nullptr;
    LEAGUE* league = db->get_league(league_id);
    return league != nullptr && !league->deleted ? league : nullptr;
}

TEAM* team_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<TEAM*>(list.items[index]);
}

// While the manager is away the computer decides for his clubs too.
class FORCED_COMPUTER_GM
{
  public:
    explicit FORCED_COMPUTER_GM(bool force) : before(computer_gm_forced)
    {
        if (force)
            computer_gm_forced = true;
    }
    ~FORCED_COMPUTER_GM() { computer_gm_forced = before; }
    FORCED_COMPUTER_GM(const FORCED_COMPUTER_GM&) = delete;
    FORCED_COMPUTER_GM& operator=(const FORCED_COMPUTER_GM&) = delete;

  private:
    bool before;
};

bool computer_runs(const TEAM& team, bool away)
{
    return away || team.is_computer_controlled(3);
}

// The team page's tab that lists a club's designated players and waivers.
constexpr int32_t TEAM_TAB_WAIVERS_AND_DFA = 8;

bool leave_notice(const KWEL_STRING& text, int32_t page, int32_t object_id)
{
    raise_pending_notice(text.c_str(), page, object_id, 0);
    return false;
}

// Refusal for an event that still waits for a human's picks; true when none.
bool check_unfinished_event(const LEAGUE_EVENT& event)
{
    const char* tail;
    int32_t page;
    switch (event.type)
    {
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
    case LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT:
    case LEAGUE_EVENT_EXPANSION_DRAFT:
    case LEAGUE_EVENT_RULE_5_DRAFT:
        tail = "\nYou are now taken to the draft screen. Please use the \"Continue Draft\"-button in order to switch to "
               "the main draft screen where you can draft players. Good luck!";
        page = event.type == LEAGUE_EVENT_RULE_5_DRAFT ? NOTICE_PAGE_RULE5_DRAFT : NOTICE_PAGE_DRAFT;
        break;
    case LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS:
        tail = "\nYou are now taken to the protection list screen. Please drag&drop the players from the left list into "
               "the protection area on the right. This will prevent them from being picked in the upcoming expansion "
               "draft.";
        page = NOTICE_PAGE_DRAFT;
        break;
    default:
        tail = "";
        page = NOTICE_PAGE_DRAFT;
        break;
    }
    KWEL_STRING text = translate("The following event has not been finished yet: \n");
    text.append(event.name.c_str());
    text.append(tail);
    return leave_notice(text, page, event.league_id);
}

// Refusal for the first team of the league whose protection list is still missing.
bool check_protection_lists_due(const LEAGUE& league)
{
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const TEAM* team = team_at(teams, i);
        if (team->protection_list_submitted != 0 || team->expansion_team != 0)
            continue;
        KWEL_STRING text = translate("The following Team has not submitted its protection list yet: \n");
        text.append(team->get_name(true).c_str());
        return leave_notice(text, NOTICE_PAGE_DRAFT, league.league_id);
    }
    return true;
}

bool in_playoff_series(const LEAGUE& league, int32_t team_id)
{
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
    {
        const PLAYOFF_FIXTURE* series = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]);
        if (series != nullptr && team_id > 0 &&
            (series->team_id0 == static_cast<uint32_t>(team_id) || series->team_id1 == static_cast<uint32_t>(team_id)))
            return true;
    }
    return false;
}

// Refusal for a human playoff team over the active roster limit, once the regular
// season has no game left.
bool check_playoff_rosters(const WORLD& world, const LEAGUE& league)
{
    if (!world.is_regular_season_over(league.league_id) || league.rules_active_roster_limit == 0)
        return true;
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const TEAM* team = team_at(teams, i);
        if (team->human_team == 0 || team->count_active_roster() <= league.rules_active_roster_limit ||
            !in_playoff_series(league, team->team_id))
            continue;
        KWEL_STRING text = translate("The following Team has too many players on its active roster: \n");
        text.append(team->get_name(true).c_str());
        return leave_notice(text, NOTICE_PAGE_TEAM, team->team_id);
    }
    return true;
}

// The designation first: most players have none, and the walk then reads no more of them.
bool has_expired_dfa(const PLAYER& player)
{
    return player.designated_for_assignment != 0 && player.days_on_dfa_left == 0 && player.team_id > 0 &&
           player.claimed_team_id == 0;
}

bool takes_designations(const LEAGUE* league)
{
    return league != nullptr && !league->deleted && league->rules_dfa_period_length != 0;
}

bool qualifies_for_expired_dfa(const PLAYER& player, int32_t league_id)
{
    return has_expired_dfa(player) && player.league_id == league_id;
}

// Designations that run out today: a human club must act (refusal), other clubs settle
// them now.
bool check_expiring_designations(const WORLD& world, bool away)
{
    // One walk over the players finds every designation that has run out in a league
    // with designations; each league then goes through its own in the players' order.
    // Settling one releases only the players of that club whose time ran out, so no
    // other player comes to qualify while the leagues are gone through.
    std::vector<int32_t> league_ids;
    for (int32_t l = 0; l < world.leagues.count; ++l)
        if (const LEAGUE* league = static_cast<const LEAGUE*>(world.leagues.items[l]); takes_designations(league))
            league_ids.push_back(league->league_id);
    std::vector<PLAYER*> expired;
    for (int32_t i = 0; i < db->active_players.count && !league_ids.empty(); ++i)
        if (PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
            player != nullptr && has_expired_dfa(*player) &&
            std::find(league_ids.begin(), league_ids.end(), player->league_id) != league_ids.end())
            expired.push_back(player);
    if (expired.empty())
        return true;
    for (int32_t l = 0; l < world.leagues.count; ++l)
    {
        const LEAGUE* league = static_cast<const LEAGUE*>(world.leagues.items[l]);
        if (!takes_designations(league))
            continue;
        for (PLAYER* player : expired)
        {
            if (!qualifies_for_expired_dfa(*player, league->league_id))
                continue;
            TEAM* team = db->get_team(player->team_id);
            if (team == nullptr)
                continue;
            if (team->human_team != 0 && !away)
            {
                KWEL_STRING text = "The ";
                text.append(team->get_name(true).c_str());
                text.append(" have a player designated for assignment whose DFA time runs out today. He must be "
                            "assigned or released. Please go to the team transaction screen, select the DFA & Waivers "
                            "area and handle the situation.");
                // The box cannot settle him: the user is taken to the club's Waivers & DFA
                // tab, and a second try of the same day takes him there again without
                // the box.
                raise_pending_notice_on_tab(text.c_str(), NOTICE_PAGE_TEAM, team->team_id, TEAM_TAB_WAIVERS_AND_DFA,
                                            0);
                return false;
            }
            FORCED_COMPUTER_GM forced(away && team->human_team != 0);
            team->release_expired_designations();
        }
    }
    return true;
}

// Players whose waiver time is up unclaimed leave the wire when the trading deadline
// of their organisation's league passes.
void clear_unclaimed_waivers(int32_t league_id)
{
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->is_on_waivers == 0 || player->days_on_waivers_left != 0 ||
            player->claimed_team_id != 0)
            continue;
        const TEAM* organisation = db->get_team(player->organization_id);
        if (organisation != nullptr && organisation->league_id == league_id)
            player->is_on_waivers = 0;
    }
}
} // namespace world_day_checks_impl

bool is_current_manager_away()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->on_vacation != 0;
}

void settle_protection_lists(LEAGUE& league, LEAGUE_EVENT& event)
{
    using namespace world_day_checks_impl;
    const bool away = is_current_manager_away();
    PTRARRAY teams(32);
    league.get_teams(&teams);
    bool all_in = true;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = team_at(teams, i);
        if (computer_runs(*team, away))
        {
            FORCED_COMPUTER_GM forced(away && team->human_team != 0);
            team->fill_protection_list();
        }
        else if (team->protection_list_submitted == 0 && team->expansion_team == 0)
            all_in = false;
    }
    if (teams.count == 0 || all_in)
        event.event_over = true;
}

LEAGUE* get_league_of_todays_event(const WORLD& world, const LEAGUE_EVENT* event)
{
    using namespace world_day_checks_impl;
    if (event == nullptr || event->deleted || event->event_over || !same_day(event->start_date, world.date))
        return nullptr;
    return live_league(event->league_id);
}

bool WORLD::league_has_human_team(int32_t league_id) const
{
    if (is_current_manager_away() || db == nullptr)
        return false;
    const LEAGUE* league = db->get_league(league_id);
    if (league == nullptr)
        return false;
    PTRARRAY teams(32);
    league->get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
        if (world_day_checks_impl::team_at(teams, i)->human_team != 0)
            return true;
    return false;
}

bool WORLD::check_day_can_start()
{
    using namespace world_day_checks_impl;
    if (db == nullptr)
        return true;
    for (const int32_t i : schedule_date_index.get_day(scheduled_games, date.get_year(), date.get_month(), date.get_day()))
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && !game->played && !game->deleted && game_today(*game, date))
            return false;
    }

    // By index, re-reading the count: the computer's work may add events.
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        LEAGUE* league = event != nullptr ? live_league(event->league_id) : nullptr;
        if (league == nullptr)
            continue;
        const bool protection = event->type == LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS;
        if (protection && !event->event_over && !event->deleted)
            settle_protection_lists(*league, *event);
        if (!same_day(event->start_date, date))
            continue;
        if (event->needs_human_action && !event->event_over && !event->deleted &&
            league_has_human_team(event->league_id))
            return check_unfinished_event(*event);
        // A deleted or finished protection-list event no longer asks for lists.
        if (protection && !event->event_over && !event->deleted && !check_protection_lists_due(*league))
            return false;
        if (event->type == LEAGUE_EVENT_PLAYOFFS_BEGIN && !check_playoff_rosters(*this, *league))
            return false;
    }
    return check_expiring_designations(*this, is_current_manager_away());
}

void WORLD::prepare_todays_events()
{
    using namespace world_day_checks_impl;
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < events.count; ++i)
    {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
        LEAGUE* league = get_league_of_todays_event(*this, event);
        if (league == nullptr)
            continue;
        switch (event->type)
        {
        case LEAGUE_EVENT_INAUGURAL_DRAFT:
        case LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT:
        case LEAGUE_EVENT_EXPANSION_DRAFT:
            run_draft_of_event(*this, *league, event->type);
            break;
        case LEAGUE_EVENT_RULE_5_DRAFT:
            // The computer makes every pick of a league without a human, or while the
            // human is away; the draft's end closes the event.
            if (!league->rule_5_draft.finished &&
                (!league_has_human_team(league->league_id) || is_current_manager_away()))
            {
                league->rule_5_draft.league_id = league->league_id;
                league->rule_5_draft.run_to_end();
                // A league with no order to draft in closes the day's draft all the same.
                if (!league->rule_5_draft.finished && league->rule_5_draft.get_team_on_the_clock() == nullptr)
                {
                    league->rule_5_draft.finished = 1;
                    close_or_postpone_events(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, false, 0);
                }
            }
            break;
        case LEAGUE_EVENT_TRADING_DEADLINE:
            league->trading_deadline = true;
            clear_unclaimed_waivers(league->league_id);
            break;
        case LEAGUE_EVENT_SALARY_ARBITRATION:
            league->run_salary_arbitration();
            break;
        case LEAGUE_EVENT_WINTER_MEETINGS_END:
            league->winter_meetings = false;
            break;
        case LEAGUE_EVENT_HITTER_AWARD:
            league->select_hitter_award();
            break;
        case LEAGUE_EVENT_PITCHER_AWARD:
            league->select_pitcher_award();
            break;
        case LEAGUE_EVENT_ROOKIE_AWARD:
            league->select_rookie_award();
            break;
        case LEAGUE_EVENT_DEFENSE_AWARD:
            league->select_defense_awards();
            break;
        default:
            break;
        }
    }
}
