// A staff member's day: his age and job ratings, his scouting work, growth on the job,
// and his answers to the clubs' offers, which end in an extension or a signing. Also
// the judgements the club side shares: a club's appeal to him, whether he talks to it,
// what he asks of it and which offer he prefers.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/people/staff_news_hooks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace coach_routine_impl
{
// These mirror LEAGUE::league_state. State 3 has no name here because nothing below tests for it.
constexpr int32_t STATE_PRESEASON = 0;
constexpr int32_t STATE_SPRING = 1;
constexpr int32_t STATE_REGULAR = 2;
constexpr int32_t STATE_OFFSEASON = 4;
constexpr int32_t KIND_NATION = SCOUTING_TASK_NATION;
constexpr int32_t KIND_NEXT_OPPONENT = SCOUTING_TASK_NEXT_OPPONENT;
// A rating can still grow while it stands at the cap, so growth on the job can carry it to 200 but
// no further.
constexpr int32_t GROWTH_TRIES_OUT_OF = 2000;
constexpr int32_t GROWTH_CAP = 199;
constexpr int32_t HOME_MILES = 250;

// Null while no database is open. Callers test the result, so the day's routine also runs without
// a world.
WORLD* get_world()
{
    return db != nullptr ? db->world : nullptr;
}

bool is_scouting_on()
{
    const WORLD* world = get_world();
    return world != nullptr && world->complete_scouting_system != 0;
}

// An id of zero or below means no club and is not looked up. The result can be null for any id, so
// each caller tests it.
TEAM* find_club(int32_t club_id)
{
    return db != nullptr && club_id > 0 ? db->get_team(club_id) : nullptr;
}

// Both marks are needed: a club flagged as human but without a human_id counts as run by the
// computer.
bool is_human_run(const TEAM* club)
{
    return club != nullptr && club->human_team != 0 && club->human_id != 0;
}

LEAGUE* find_league(int32_t league_id)
{
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

// The league, or its parent when it has one.
LEAGUE* find_top_league(int32_t league_id)
{
    return db != nullptr ? db->get_rules_league(league_id) : nullptr;
}

// Gives -1 when the club or its league can't be found. No state constant has that value, so
// comparisons with them simply fail.
int32_t get_club_league_state(int32_t club_id)
{
    const TEAM* club = find_club(club_id);
    const LEAGUE* league = club != nullptr ? find_league(club->league_id) : nullptr;
    return league != nullptr ? league->league_state : -1;
}

// The list holds untyped pointers and the index is not checked here, so callers loop below
// offers.count. An entry may be null and has to be tested.
COACH_CONTRACT* offer_at(const PTRARRAY& offers, int32_t index)
{
    return static_cast<COACH_CONTRACT*>(offers.items[index]);
}

// The answer goes only to a club that a human runs; the computer reads the offer.
void send_reaction(COACH* coach, int32_t club_id, int32_t reaction)
{
    TEAM* club = find_club(club_id);
    if (is_human_run(club))
        staff_news_hooks().post_offer_reaction_message(club, coach, reaction);
}

// Growth on the job: the ratings tried each day (chance in 2000) for a job.
struct GROWTH_TRY
{
    // A pointer to member lets the table name a rating without having a coach at hand;
    // grow_on_the_job binds it to the man.
    int16_t COACH::*rating;
    // Compared with a draw out of 2000, so 10 means a rise on about one day in 200.
    int32_t chance;
};
struct GROWTH_ROW
{
    // A row that serves a single job fills the second place with -1.
    int32_t jobs[2];
    // Rows with fewer than five tries leave the rest zero-initialised. The null rating there is
    // what ends the loop in grow_on_the_job.
    GROWTH_TRY tries[5];
    // Set for the rows that can change handle_veterans or handle_rookies, since handle_players is
    // derived from those two.
    bool recompute_handle_players;
};
constexpr GROWTH_ROW growth_rows[] = {
    {{STAFF_JOB_MANAGER, STAFF_JOB_BENCH_COACH},
     {{&COACH::handle_veterans, 10},
      {&COACH::handle_rookies, 10},
      {&COACH::teach_hitting, 6},
      {&COACH::teach_pitching, 6},
      {&COACH::teach_fielding, 6}},
     true},
    {{STAFF_JOB_PITCHING_COACH, -1},
     {{&COACH::teach_pitching, 10}, {&COACH::handle_veterans, 6}, {&COACH::handle_rookies, 6}},
     true},
    {{STAFF_JOB_HITTING_COACH, -1},
     {{&COACH::teach_hitting, 10}, {&COACH::handle_veterans, 6}, {&COACH::handle_rookies, 6}},
     true},
    {{STAFF_JOB_SCOUTING_DIRECTOR, -1},
     {{&COACH::scout_major, 10}, {&COACH::scout_minor, 10}, {&COACH::scout_international, 10}, {&COACH::scout_amateur, 10}},
     false},
    {{STAFF_JOB_TEAM_DOCTOR, -1},
     {{&COACH::heal_legs, 10},
      {&COACH::heal_arms, 10},
      {&COACH::heal_back, 10},
      {&COACH::heal_rest, 10},
      {&COACH::heal_other, 10}},
     false},
};

// Finds the row for his occupation and draws once for each rating in it. A job without a row
// brings no growth.
void grow_on_the_job(COACH& coach)
{
    for (const GROWTH_ROW& row : growth_rows)
    {
        if (row.jobs[0] != coach.occupation && row.jobs[1] != coach.occupation)
            continue;
        for (const GROWTH_TRY& attempt : row.tries)
        {
            if (attempt.rating == nullptr)
                break;
            int16_t& rating = coach.*attempt.rating;
            // The cap is tested first, so a rating past it uses up no random number. A rise is one
            // point a day at most.
            if (rating <= GROWTH_CAP && get_random_number(GROWTH_TRIES_OUT_OF) <= attempt.chance)
                ++rating;
        }
        // handle_players is the mean of the two ratings: 120 and 130 give 125. It is set again
        // even on days when neither rose, which also brings it back in line after a change made
        // elsewhere.
        if (row.recompute_handle_players)
            coach.handle_players = static_cast<int16_t>(round_to_long((coach.handle_veterans + coach.handle_rookies) * 0.5));
        // The first row that fits ends the search, so a job listed in two rows would grow by the
        // upper one alone.
        return;
    }
}

// The players a finished task reports on, by its kind.
void collect_task_players(const COACH_TASK& task, std::vector<PLAYER*>& players)
{
    // Copies the pointers and skips empty entries. The players stay the property of the database.
    auto add_list = [&](const PTRARRAY& list) {
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(list.items[i]))
                players.push_back(player);
    };
    // What task.data means depends on the kind: a player, club or league id. Kinds without a case
    // here leave the list empty, and so does an id that finds nothing.
    switch (task.type)
    {
    case SCOUTING_TASK_PLAYER:
        if (PLAYER* player = db->get_player(task.data))
            players.push_back(player);
        break;
    case SCOUTING_TASK_TEAM:
    case SCOUTING_TASK_QUICK_TEAM:
        if (TEAM* club = find_club(task.data))
        {
            // The roster and the organization builders fill the same player_list on the club, so
            // the list is rebuilt for this task and copied at once. Reading it without the build
            // would give whatever the last caller left there.
            club->build_roster_player_list();
            add_list(club->player_list);
        }
        break;
    case SCOUTING_TASK_ORGANIZATION:
    case SCOUTING_TASK_QUICK_ORGANIZATION:
        if (TEAM* club = find_club(task.data))
        {
            club->build_organization_player_list();
            add_list(club->player_list);
        }
        break;
    case SCOUTING_TASK_LEAGUE:
    case SCOUTING_TASK_QUICK_LEAGUE:
        if (find_league(task.data) != nullptr)
        {
            // The active list holds every player neither retired nor deleted; the
            // retired, more each year, are not looked at. The reports are made in id
            // order, as the players' own list holds them.
            for (int32_t i = 0; i < db->active_players.count; ++i)
            {
                auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
                if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0)
                    continue;
                // A free agent belongs to no league at the moment, so he is counted with the one
                // he last played in.
                if (player->league_id == task.data || (player->free_agent != 0 && player->last_league_id == task.data))
                    players.push_back(player);
            }
            std::sort(players.begin(), players.end(),
                      [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; });
        }
        break;
    case SCOUTING_TASK_DRAFT_CLASS:
        if (LEAGUE* league = find_league(task.data))
        {
            // The pool has to be built before it is fetched into the local array. The array holds
            // borrowed pointers, and add_list copies them out before it goes.
            staff_news_hooks().build_draft_pool(league);
            PTRARRAY pool(100);
            staff_news_hooks().get_draft_pool(league, &pool);
            add_list(pool);
        }
        break;
    default:
        break;
    }
}

bool is_quick_kind(int32_t kind)
{
    return kind == SCOUTING_TASK_QUICK_TEAM || kind == SCOUTING_TASK_QUICK_ORGANIZATION ||
           kind == SCOUTING_TASK_QUICK_LEAGUE;
}

// Works in two passes: a report for every player of the task, then at most one mail about the
// whole. The reports are made even when send_report is off; that switch holds back the mail alone.
void carry_out_task(COACH& coach, const COACH_TASK& task)
{
    std::vector<PLAYER*> players;
    collect_task_players(task, players);
    const bool quick = is_quick_kind(task.type);
    // Ends up as the report on the last player. Only the single-player mail uses it, and there the
    // list has at most one man, so player and report belong together.
    SCOUTING_REPORT* last_report = nullptr;
    for (PLAYER* player : players)
        last_report = make_scouting_report(player->id, coach.id, quick);
    STAFF_NEWS_HOOKS& hooks = staff_news_hooks();
    switch (task.type)
    {
    case SCOUTING_TASK_PLAYER:
        // Unlike the wider tasks, a single player's mail does not ask for send_report.
        if (!players.empty())
            hooks.post_player_scouting_message(players.front(), &coach, last_report);
        break;
    case SCOUTING_TASK_TEAM:
    case SCOUTING_TASK_QUICK_TEAM:
        if (TEAM* club = find_club(task.data); club != nullptr && task.send_report != 0)
            hooks.post_team_scouting_message(club, &coach);
        break;
    case SCOUTING_TASK_ORGANIZATION:
    case SCOUTING_TASK_QUICK_ORGANIZATION:
        if (TEAM* club = find_club(task.data); club != nullptr && task.send_report != 0)
            hooks.post_organization_scouting_message(club, &coach);
        break;
    case SCOUTING_TASK_LEAGUE:
    case SCOUTING_TASK_QUICK_LEAGUE:
        if (LEAGUE* league = find_league(task.data); league != nullptr && task.send_report != 0)
            hooks.post_league_scouting_message(league, &coach);
        break;
    case SCOUTING_TASK_DRAFT_CLASS:
        // An empty draft pool sends no mail, while the club and league mails above go out even if
        // no player was found.
        if (LEAGUE* league = find_league(task.data); league != nullptr && task.send_report != 0 && !players.empty())
            hooks.post_draft_pool_scouting_message(league, &coach);
        break;
    default:
        break;
    }
}

constexpr uint8_t SCOUT_DISCOVERY_EXCLUSIVE_DAYS = 14;

// A scout in a nation may come across a hidden player nobody knows yet.
void try_discovery(COACH& coach)
{
    NATION* nation = db->find_nation(coach.current_task.data);
    if (nation == nullptr || nation->get_pool_size() == 0)
        return;
    const int32_t n = nation->get_pool_size();
    // The chance grows with the scout's value and with the size of the pool. With scout_value 100
    // and 40 players the draw is out of 9000 and has to be 50 or less, about one day in 180.
    if (get_random_number(10000 - 10 * coach.scout_value) > n + 10)
        return;
    // Draws start at 1, so one is taken off to get an index from 0 to n - 1. The empty pool was
    // turned away above, so the draw has a range.
    PLAYER* player = db->get_player(nation->get_pool_player_id(get_random_number(n) - 1));
    // The pool holds ids, so the player behind one is checked again: he must exist, still be
    // hidden and still be free.
    if (player == nullptr || player->hidden == 0 || player->free_agent == 0)
        return;
    SCOUTING_REPORT* report = make_scouting_report(player->id, coach.id, false);
    // Found, he is known to the world: out of the pool a hidden player could never be
    // signed, re-scouted or found again. The club the scout works for has the two weeks
    // its mail promises before the whole league may sign him.
    player->hidden = 0;
    // Set together with clearing hidden: the player becomes visible to the world and reserved in
    // the same step.
    player->exclusive_days = SCOUT_DISCOVERY_EXCLUSIVE_DAYS;
    // Must go with clearing hidden. If his id stayed in the pool, later draws could land on him
    // and be wasted by the check above.
    nation->remove_player_id(player->id);
    nation->add_generated_player();
    staff_news_hooks().post_scout_discovery_message(player, &coach, nation, report);
}

// How far the coach's birthplace lies from the club's home, as a term of 0..100: a
// club within a day's drive is home; beyond, the distance counts the more the more he
// cares for home (personality_extra1), with no jump at the edge of the home circle.
int32_t get_home_term(const COACH& coach, const TEAM& club)
{
    const CITY* home = db->find_city(club.city_id, club.nation_id);
    const CITY* birthplace = db->find_city(coach.city_of_birth_id, coach.nation_id);
    // When either city is unknown there is no distance to hold against the club, so it counts as
    // home.
    if (home == nullptr || birthplace == nullptr)
        return 100;
    const int32_t miles = home->distance_to(birthplace);
    if (miles <= HOME_MILES)
        return 100;
    // Each full 50 miles beyond the circle counts one, up to 100. At 1250 miles far is 20; with
    // personality_extra1 at 100 the loss is 10 and the term 90.
    const int32_t far = std::min((miles - HOME_MILES) / 50, 100);
    const int32_t loss = round_to_long(far * coach.personality_extra1 * 0.5 / 100.0);
    return std::clamp(100 - loss, 0, 100);
}

// Rates the club's success from 0 to 100, measured against how much winning matters to him. It
// starts from the percentages and is then raised by last season's playoffs.
int32_t get_winning_term(const COACH& coach, TEAM& club)
{
    const int64_t last = club.compute_last_season_pct();
    // The running season counts after more than 20 games; before that its percentage says too
    // little and is taken as zero.
    const double current = club.record.g > 20 ? club.record.pct : 0.0;
    double s;
    // The current percentage and last season's are added as they stand.
    if (last > 0)
        s = current + static_cast<double>(last) / 1000.0;
    else if (club.record.g > 20)
        s = current;
    else
        return 50;
    // The more he plays for a winner, the higher both limits move. With the trait at 100, b is
    // 0.1: a sum of .450 or less gives 0, .550 or more gives 100, and .500 gives 50.
    const double b = coach.personality_play_for_winner / 1000.0;
    int32_t h;
    if (s <= 0.35 + b)
        h = 0;
    else if (s >= 0.45 + b)
        h = 100;
    else
        h = round_to_long((s - 0.35 - b) * 1000.0);
    // Reached only when there is a record to judge. A club with no last season and at most 20
    // games has already returned the neutral 50, whatever its playoffs were.
    const int32_t playoffs = club.get_last_season_playoff_result();
    if (playoffs == 2)
        h = 100;
    else if (playoffs == 1)
        h += 50;
    return std::clamp(h, 0, 100);
}

// Runs from 0 to 200, twice the range of the other terms, so the league's standard weighs double
// in the appeal. Without a rated primary league it gives the middle value, 100.
int32_t get_league_term(const TEAM& club)
{
    const LEAGUE* primary = db->get_primary_league();
    if (primary == nullptr || primary->avg_rating_overall <= 0)
        return 100;
    const LEAGUE* league = find_league(club.league_id);
    // A league half as strong as the primary one, or weaker, scores 0 and an equal one the full
    // 200. A ratio of 0.75 gives 50, doubled to 100. A club without a league gets ratio 0 and so
    // the lowest score.
    const double ratio = league != nullptr ? static_cast<double>(league->avg_rating_overall) / primary->avg_rating_overall : 0.0;
    return 2 * std::clamp(round_to_long((ratio - 0.5) * 200.0), 0, 100);
}

// Gives the multiple of the league's average coach salary that he expects. The result is not
// bounded here and can fall below zero for a very low rating; get_contract_demand applies the
// limits of 0.2 and 5.
double get_position_factor(const COACH& coach)
{
    switch (coach.position)
    {
    case 1:
        // A manager_value of 150 gives 3.0 here but 1.0 in the next case, so the same rating is
        // worth far more in this position.
        return (coach.manager_value - 50) / 100.0 + 2.0;
    case 2:
        return (coach.manager_value - 100) / 100.0 + 0.5;
    case 3:
        // The one position paid by experience and not by a rating: 20 years give 3.0.
        return coach.experience * 0.05 + 2.0;
    case 4:
        return (coach.pitching_coach_value - 100) / 100.0 + 0.5;
    case 5:
        return (coach.hitting_coach_value - 100) / 100.0 + 0.5;
    case 8:
        return (coach.doctor_value - 100) / 100.0 + 1.5;
    default:
        return (coach.scout_value - 100) / 100.0 + 0.5;
    }
}

// The job's rank for the offer value: the higher jobs of each group first.
int32_t get_job_rank(int32_t job)
{
    if (job >= 1 && job <= 4)
        return job;
    if (job >= 5 && job <= 7)
        return job - 1;
    if (job >= 8 && job <= 13)
        return job - 6;
    return 10;
}
} // namespace coach_routine_impl

// The order matters: the ratings are refreshed first, then a task is chosen, worked on for a day
// and perhaps finished. Offers come last, because a signing there can change his club and would
// upset the steps before it.
void COACH::do_daily_update()
{
    using namespace coach_routine_impl;
    const WORLD* world = get_world();
    if (world != nullptr)
        age = date_of_birth.get_years_until(world->date);
    update_job_ratings();
    // Below 50 he gets none. From there 50 gives 3, 100 gives 5 and 200 gives 9. The division
    // drops fractions toward zero, so every value from 76 to 124 gives 5.
    quick_left = scout_value <= 49 ? 0 : static_cast<int16_t>((scout_value - 100) / 25 + 5);

    TEAM* club = find_club(team_id);
    if (team_id != 0 && is_human_run(club))
    {
        if (current_task.busy == 0)
            start_next_task();
        else if (current_task.data == 0 && current_task.type != KIND_NEXT_OPPONENT)
        {
            current_task.busy = 0;
            current_task.days_left = 0;
            start_next_task();
        }
    }
    else
    {
        // A computer-run club's scout works on his idle task only.
        current_task.busy = 0;
        // With the queue empty, start_next_task can fall through to the idle task or to no task at
        // all.
        clear_task_queue();
        start_next_task();
    }

    // This mail does not depend on the task in hand. It needs the club's head scout, a human in
    // charge and both of his opponent switches on.
    const bool scouting = is_scouting_on();
    if (scouting && scout_next_opponent != 0 && is_human_run(club) && club->get_head_scout_id() == id &&
        send_opponent_report != 0)
        staff_news_hooks().post_opponent_scouting_message(club, this);

    if (scouting && current_task.busy != 0)
    {
        // A nation task has no end of its own. Its days run down first, and from then on each day
        // brings one try for a discovery until another task replaces it.
        if (current_task.type == KIND_NATION)
        {
            if (current_task.days_left > 0)
                --current_task.days_left;
            else
                try_discovery(*this);
        }
        else
        {
            --current_task.days_left;
            // The task in hand is a copy of its queue entry, so the entry is counted down as well
            // to keep the two in step. Entries are matched by type and data, so a duplicate counts
            // down too.
            for (int32_t i = 0; i < task_queue.count; ++i)
                if (auto* queued = static_cast<COACH_TASK*>(task_queue.items[i]);
                    queued != nullptr && queued->type == current_task.type && queued->data == current_task.data &&
                    queued->days_left > 0)
                    --queued->days_left;
            if (current_task.days_left <= 0)
            {
                current_task.busy = 0;
                current_task.days_left = 0;
                // The work is done from a copy, so it does not depend on current_task staying as
                // it is. Type and data are left in current_task, because start_next_task uses them
                // to find the finished entry in the queue.
                const COACH_TASK finished = current_task;
                carry_out_task(*this, finished);
                start_next_task();
            }
        }
    }

    // Staff without a job don't grow. A rise today comes after update_job_ratings, so the daily
    // refresh first sees it tomorrow.
    if (free_agent == 0)
        grow_on_the_job(*this);
    handle_contract_offers();
}

// Looks for work in a fixed order: the entry after the current one, else the saved queue position,
// else the top of the queue again if it cycles, else the idle task. If none is there he stands
// idle.
void COACH::start_next_task()
{
    if (team_id == 0)
        return;
    int32_t next = -1;
    for (int32_t i = task_queue.count - 1; i >= 0; --i)
    {
        auto* queued = static_cast<COACH_TASK*>(task_queue.items[i]);
        if (queued != nullptr && queued->type == current_task.type && queued->data == current_task.data)
        {
            // The finished entry gets its full number of days back, so it is ready if the queue
            // comes round to it again.
            queued->days_left = get_scouting_days(id, queued->type, queued->data);
            next = i + 1;
            break;
        }
    }
    // The current task is not in the queue, for instance because it was the idle one. The saved
    // position decides then.
    if (next < 0)
        next = queue_position;
    const auto* at_next = next >= 0 && next < task_queue.count ? static_cast<COACH_TASK*>(task_queue.items[next]) : nullptr;
    if (at_next != nullptr)
    {
        current_task.type = at_next->type;
        current_task.data = at_next->data;
        current_task.send_report = at_next->send_report;
        // A queue entry with no days left still gets one, so that the countdown in do_daily_update
        // ends at 0 and not below it.
        current_task.days_left = at_next->days_left != 0 ? at_next->days_left : 1;
        current_task.busy = 1;
        queue_position = static_cast<int16_t>(next);
    }
    else if (cycle_task_queue != 0 && task_queue.count > 0 && task_queue.items[0] != nullptr)
    {
        // All entries are reset before the first is copied, so the copy below takes over a full
        // number of days.
        for (int32_t i = 0; i < task_queue.count; ++i)
            if (auto* queued = static_cast<COACH_TASK*>(task_queue.items[i]))
                queued->days_left = get_scouting_days(id, queued->type, queued->data);
        const auto* first = static_cast<COACH_TASK*>(task_queue.items[0]);
        current_task.type = first->type;
        current_task.data = first->data;
        current_task.send_report = first->send_report;
        current_task.days_left = first->days_left;
        current_task.busy = 1;
        queue_position = 0;
    }
    else if (idle_task.type > 0)
    {
        current_task.type = idle_task.type;
        current_task.data = idle_task.data;
        current_task.send_report = idle_task.send_report;
        current_task.days_left = get_scouting_days(id, idle_task.type, idle_task.data);
        current_task.busy = 1;
        // The idle task is not part of the queue. With the position at 0, entries added meanwhile
        // are taken from the top once it ends.
        queue_position = 0;
    }
    else
    {
        current_task.busy = 0;
        current_task.days_left = 0;
        return;
    }
    // Whatever was chosen without a target is switched off again at once. Its type and data stay,
    // so if it came from the queue the next call finds it there and moves on to the entry after
    // it.
    if (current_task.data == 0 && current_task.type != coach_routine_impl::KIND_NEXT_OPPONENT)
    {
        current_task.busy = 0;
        current_task.days_left = 0;
    }
}

// Gives a single space when he has no task or the type is out of range, so the caller gets text in
// every case.
KWEL_STRING COACH::get_task_description() const
{
    if (current_task.busy == 0 || current_task.type < 0 || current_task.type > SCOUTING_TASK_NEXT_OPPONENT ||
        db == nullptr)
        return KWEL_STRING(" ");
    KWEL_STRING text = get_full_name(false);
    // Built once for the kinds that have an end. The nation and next-opponent lines leave it out.
    KWEL_STRING days;
    days.append(translate(" it'll take him "));
    days.append_long(current_task.days_left);
    days.append(translate(" more day(s)."));
    // The id is looked up as a club whatever the kind, but the name is used only by the club and
    // organization lines, where data really is a club id.
    const TEAM* club = coach_routine_impl::find_club(current_task.data);
    const KWEL_STRING club_name = club != nullptr ? club->get_name(true) : KWEL_STRING("");
    switch (current_task.type)
    {
    case SCOUTING_TASK_PLAYER:
    case SCOUTING_TASK_QUICK_PLAYER:
        text.append(translate(" is busy scouting Player "));
        text.append(db->get_player_name(current_task.data, true));
        text.append(",");
        text.append(days);
        break;
    case SCOUTING_TASK_TEAM:
    case SCOUTING_TASK_QUICK_TEAM:
        text.append(translate(" is busy scouting the "));
        text.append(club_name);
        text.append(",");
        text.append(days);
        break;
    case SCOUTING_TASK_ORGANIZATION:
    case SCOUTING_TASK_QUICK_ORGANIZATION:
        text.append(translate(" is busy scouting the "));
        text.append(club_name);
        text.append(translate(" organization"));
        text.append(",");
        text.append(days);
        break;
    case SCOUTING_TASK_LEAGUE:
    case SCOUTING_TASK_QUICK_LEAGUE:
        text.append(translate(" is busy scouting the "));
        text.append(db->get_league_abbr(current_task.data));
        text.append(",");
        text.append(days);
        break;
    case SCOUTING_TASK_DRAFT_CLASS:
        text.append(translate(" is busy scouting the "));
        text.append(db->get_league_abbr(current_task.data));
        text.append(" draft pool, ");
        text.append(days);
        break;
    case SCOUTING_TASK_NATION:
        text.append(translate(" is busy scouting "));
        text.append(db->get_nation_name_or_blank(current_task.data));
        text.append(".");
        break;
    default:
        text.append(translate(" is busy scouting next opponent."));
        break;
    }
    return text;
}

// Averages success, loyalty, nearness to home and the league into 0 to 100, then adjusts for where
// he has worked. With terms of 50, 50 for loyalty 100, 90 and 100, the sum 290 over 5 gives 58. An
// unknown club gives 0.
int32_t COACH::get_team_attractiveness(int32_t club_id) const
{
    using namespace coach_routine_impl;
    TEAM* club = find_club(club_id);
    if (club == nullptr)
        return 0;
    const int32_t h = get_winning_term(*this, *club);
    const int32_t d = get_home_term(*this, *club);
    const int32_t w = get_league_term(*club);
    int32_t a = std::clamp(round_to_long((h + personality_loyalty / 2 + d + w) / 5.0), 0, 100);
    if (free_agent != 0)
    {
        // Going back to an old club or organization costs two thirds of the appeal: 58 becomes 19.
        // A second cut for the level below can follow and leave 6.
        if (last_team_id == club->team_id || last_organization_id == club->team_id)
            a /= 3;
        if (const TEAM* last = last_team_id != 0 ? find_club(last_team_id) : nullptr)
        {
            // The club he just left has no appeal at all, which overrides the division above.
            if (last == club)
                return 0;
            if (last->level == 1 && club->level != 1 && experience > 9)
                a /= 3;
            // A step up to level 1 gives full appeal whatever was worked out before, including the
            // cuts.
            if (last->level != 1 && club->level == 1)
                return 100;
        }
    }
    else
    {
        // While he is employed the same level rules apply, but measured against his present club.
        if (last_organization_id == club->team_id)
            a /= 3;
        if (const TEAM* own = team_id != 0 ? find_club(team_id) : nullptr)
        {
            if (own->level == 1 && club->level != 1 && experience > 9)
                a /= 3;
            if (own->level != 1 && club->level == 1)
                return 100;
        }
    }
    return a;
}

// Holds no random draw: the seeds and the club's id decide, so the same club gets the same answer
// as long as the seeds and its appeal stay the same.
bool COACH::would_talk_to_team(int32_t club_id) const
{
    if (free_agent != 0 && last_team_id == club_id)
        return false;
    // With three years or less he can't be choosy and talks to any other club.
    if (experience <= 3)
        return true;
    const int32_t a = get_team_attractiveness(club_id);
    if (a > 50)
        return true;
    // A club with little appeal has to pass an extra test first, which about one club id in four
    // does.
    if (a <= 19 && (club_id + decision_seed2) % 4 != 1)
        return false;
    // Club 7 and a seed of 30 give 37, so he talks when the appeal is 38 or more.
    return (club_id + decision_seed1) % 100 < a;
}

// Works out salary and length from his position, the league's average and the club's level. Where
// the club has no league or the league plays without finances, a default demand goes back.
COACH_CONTRACT_DEMAND COACH::get_contract_demand(int32_t club_id, bool keep_salary) const
{
    using namespace coach_routine_impl;
    COACH_CONTRACT_DEMAND demand;
    const TEAM* club = find_club(club_id);
    const LEAGUE* league = club != nullptr ? find_top_league(club->league_id) : nullptr;
    if (league == nullptr || !league->rules_financials)
        return demand;
    const double base = league->rules_average_coach_salary;
    double f = get_position_factor(*this);
    // Lower levels pay less: level 2 multiplies by 0.7 and level 4 by 0.6.
    if (club->level > 1)
        f *= 0.8 - club->level / 20.0;
    // Gives 1 or 2 years. It comes from his age, a seed and the club, so asking again gives the
    // same figure until he is a year older.
    const int32_t coin = (age + decision_seed1 + club_id) % 2 + 1;
    int32_t years;
    int64_t salary;
    // The factor is held between 0.2 and 5. Above 0.7 the length follows the club's appeal, so 58
    // means 5 years; cheaper men get the coin's 1 or 2.
    if (f > 5.0)
    {
        salary = round_to_long(5.0 * base);
        years = get_team_attractiveness(club_id) / 10;
    }
    else if (f < 0.2)
    {
        salary = round_to_long(0.2 * base);
        years = coin;
    }
    else
    {
        salary = round_to_long(f * base);
        years = f < 0.7 ? coin : get_team_attractiveness(club_id) / 10;
    }
    const int32_t step = league->money_step > 0 ? league->money_step : 1;
    // Whole-number division rounds down to the step: 123456 with a step of 5000 becomes 120000.
    // The step is at least 1, so it can't divide by zero.
    salary = salary / step * step;
    // An appeal below 10 gives 0 years, which becomes exactly 1. Other lengths may gain a year, up
    // to 5.
    if (years == 0)
        years = 1;
    else
        years = std::min(years + (age + decision_seed2 + club_id) % 2, 5);
    // For an extension he won't go below his present pay. That figure is taken as it is, without
    // rounding to the step.
    if (keep_salary && contract_salary > salary)
        salary = contract_salary;
    demand.salary = static_cast<int32_t>(salary);
    demand.years = static_cast<uint8_t>(years);
    return demand;
}

// Kind 0 looks at offers he has answered and not turned down; kind 1 adds those still unanswered.
// On equal values the earlier offer stays ahead. The pointer belongs to contract_offers and ends
// with it.
COACH_CONTRACT* COACH::get_best_contract_offer(int32_t kind) const
{
    COACH_CONTRACT* best = nullptr;
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        COACH_CONTRACT* offer = coach_routine_impl::offer_at(contract_offers, i);
        if (offer == nullptr)
            continue;
        const bool candidate = (offer->answered != 0 && offer->status == 0) || (kind == 1 && offer->answered == 0);
        if (candidate && (best == nullptr || offer->offer_value > best->offer_value))
            best = offer;
    }
    return best;
}

// First answers new offers, then accepts an extension or signs with a club, and last tells a
// favourite that it has been passed. Both kinds of acceptance return at once, because the offers
// may be gone by then.
void COACH::handle_contract_offers()
{
    using namespace coach_routine_impl;
    if (contract_offers.count == 0 || db == nullptr)
        return;
    // Remembered before any offer is answered, so that the end of the method can tell whether
    // today's answers changed his favourite.
    COACH_CONTRACT* const first_favourite = get_best_contract_offer(0);

    std::vector<COACH_CONTRACT*> acceptable;
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        COACH_CONTRACT* offer = offer_at(contract_offers, i);
        if (offer == nullptr || offer->answered != 0)
            continue;
        // He answers with an even chance each day, and for certain once an offer has waited five
        // days.
        if (offer->waiting_days > 4 || get_random_bool())
        {
            const COACH_CONTRACT_DEMAND demand = get_contract_demand(offer->offering_team_id, offer->is_extension != 0);
            // Each year short of his wish raises the price by a tenth, each extra year lowers it.
            // Asking 100000 for 3 years, he needs 120000 for one year but takes 80000 for five.
            const int64_t needed = round_to_long(demand.salary * ((demand.years - offer->years) * 0.1 + 1.0));
            ++offer->answer_count;
            offer->answered = 1;
            offer->waiting_days = 0;
            if (needed > offer->salary)
            {
                // With status -1 the offer stays in the list but drops out of
                // get_best_contract_offer.
                offer->status = -1;
                send_reaction(this, offer->offering_team_id, COACH_REACTION_SALARY_TOO_LOW);
            }
            else
                acceptable.push_back(offer);
        }
        else
            ++offer->waiting_days;
    }

    const WORLD* world = get_world();
    CALENDAR_DATE decision_date;
    if (const COACH_CONTRACT* favourite = get_best_contract_offer(0))
        decision_date = favourite->offer_date;
    const bool online = world != nullptr && world->online_league_mode != 0;
    // His patience runs from the favourite's offer date: with greed 100 he waits 7 days, or 4 in
    // an online league.
    decision_date.add_days(2 + personality_greed / (online ? 50 : 20));

    for (size_t k = 0; k < acceptable.size(); ++k)
    {
        COACH_CONTRACT* offer = acceptable[k];
        if (offer != get_best_contract_offer(0))
        {
            send_reaction(this, offer->offering_team_id, COACH_REACTION_BETTER_OFFER);
            continue;
        }
        // A new club's offer is only named the favourite here. The signing itself is decided
        // further down, where the season counts too.
        if (offer->is_extension == 0)
        {
            send_reaction(this, offer->offering_team_id, COACH_REACTION_FAVOURITE);
            continue;
        }
        send_reaction(this, offer->offering_team_id, COACH_REACTION_ACCEPTED);
        // The extension is kept beside the running contract, whose salary and years stay untouched
        // here.
        contract_extension_salary = offer->salary;
        contract_extension_years = offer->years;
        if (TEAM* club = find_club(team_id))
        {
            KWEL_STRING text(translate("Signed "));
            text.append(get_staff_job_string(static_cast<uint8_t>(club->get_staff_job(id))));
            text.append(" ");
            text.append(get_html_link_string());
            text.append(translate(" to a "));
            text.append_long(offer->years);
            text.append(translate("-year contract extension."));
            club->add_transaction(text.c_str(), true, true);
        }
        // Offers before k have had their answer in this loop; the ones after it still need one
        // before the list goes.
        for (size_t rest = k + 1; rest < acceptable.size(); ++rest)
            send_reaction(this, acceptable[rest]->offering_team_id, COACH_REACTION_BETTER_OFFER);
        // This gives up the offers that acceptable and first_favourite point to, so nothing may
        // use them afterwards.
        free_contract_offers();
        return;
    }

    // While an offer from a club in preseason or offseason is still unanswered, he holds back from
    // an offseason signing.
    bool open = true;
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (const COACH_CONTRACT* offer = offer_at(contract_offers, i); offer != nullptr && offer->answered == 0)
        {
            const int32_t state = get_club_league_state(offer->offering_team_id);
            if (state == STATE_PRESEASON || state == STATE_OFFSEASON)
                open = false;
        }

    // His own league sets the season, else his last one, else the primary league, so a free agent
    // is judged by a calendar too.
    const LEAGUE* reference = find_top_league(league_id);
    if (reference == nullptr)
        reference = find_top_league(last_league_id);
    if (reference == nullptr)
        reference = db->get_primary_league();
    if (reference != nullptr)
    {
        // Once the season is under way he no longer waits to answer: unanswered offers can win as
        // well.
        const int32_t kind = reference->league_state == STATE_SPRING || reference->league_state == STATE_REGULAR ? 1 : 0;
        COACH_CONTRACT* best = get_best_contract_offer(kind);
        const int32_t best_state = best != nullptr ? get_club_league_state(best->offering_team_id) : -1;
        // The offering club gets the mail and the hiring club gets the man; the two ids may
        // differ.
        TEAM* hiring = best != nullptr ? find_club(best->hiring_team_id) : nullptr;
        if (best != nullptr && best->is_extension == 0 && hiring != nullptr && best_state >= 0 &&
            (open || best_state == STATE_SPRING || best_state == STATE_REGULAR))
        {
            // In the offseason he signs with a chance of one in six a day, or once his patience
            // has run out. In other states he signs at once.
            const bool accepts = get_random_number(6) == 1 ||
                                 (world != nullptr && world->date.is_after(decision_date)) ||
                                 best_state != STATE_OFFSEASON;
            if (accepts)
            {
                // The copy keeps the terms usable if hiring clears the offer list. The other clubs
                // are told before the hire for the same reason.
                const COACH_CONTRACT chosen = *best;
                send_reaction(this, chosen.offering_team_id, COACH_REACTION_ACCEPTED);
                for (int32_t i = 0; i < contract_offers.count; ++i)
                    if (const COACH_CONTRACT* other = offer_at(contract_offers, i);
                        other != nullptr && other != best && other->offering_team_id != chosen.offering_team_id)
                        send_reaction(this, other->offering_team_id, COACH_REACTION_SIGNED_ELSEWHERE);
                hiring->hire_staff_member(this, chosen.job, chosen.salary, chosen.years);
                const HUMAN_MANAGER* user = db->current_manager;
                // Tested after the hire, so team_id and occupation are those the hire left him
                // with.
                if (user != nullptr && user->team_id != 0 && is_scouting_on() && user->team_id == team_id &&
                    occupation == STAFF_JOB_SCOUTING_DIRECTOR && hiring->get_head_scout_id() != 0)
                    staff_news_hooks().set_remembered_scout(hiring->get_head_scout_id());
                return;
            }
        }
    }

    if (first_favourite != nullptr && first_favourite != get_best_contract_offer(0))
        for (int32_t i = 0; i < contract_offers.count; ++i)
            if (offer_at(contract_offers, i) == first_favourite)
            {
                send_reaction(this, first_favourite->offering_team_id, COACH_REACTION_DISPLACED);
                break;
            }
}

// get_best_contract_offer compares these stored values and does not work them out itself, so they
// have to be set again when offers or his view of the clubs change.
void COACH::rank_contract_offers()
{
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (COACH_CONTRACT* offer = coach_routine_impl::offer_at(contract_offers, i))
            offer->offer_value = offer->get_offer_value(*this);
}

int32_t COACH_CONTRACT::get_offer_value(const COACH& coach) const
{
    // The money over the contract, raised by the club's appeal to him; the job's rank
    // only decides between offers of equal money.
    const int64_t bonus = round_to_long(static_cast<double>(salary) * years * 0.1);
    // Full appeal adds half of salary plus bonus. A salary of 100000 for 3 years has a bonus of
    // 30000; with an appeal of 60 that adds 39000, for 169000 in all.
    const int64_t appeal =
        round_to_long((static_cast<double>(salary) + bonus) * coach.get_team_attractiveness(offering_team_id) * 0.005);
    // At most 3 points, for rank 1, and 0 for rank 10.
    const int64_t job_term = round_to_long((10 - coach_routine_impl::get_job_rank(job)) / 3.0);
    const int64_t value = static_cast<int64_t>(salary) + bonus + appeal + job_term;
    // The sum is made in 64 bits and cut to the 32-bit range, so a huge offer can't wrap round to
    // a low value.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
