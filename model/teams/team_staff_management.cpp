// A club's staff from day to day: which jobs it may fill, the computer's offers to free
// coaches for open jobs, the firing rolls of a losing club, and taking a coach off the
// staff with the rest of his contract booked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/working_coach_list.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/coach_occupation.h"
#include "model/people/human_manager.h"
#include "model/people/person_comparators.h"
#include "model/people/staff_news_hooks.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/random_numbers.h"

namespace team_staff_management_impl
{
constexpr uint8_t STATE_SPRING = 1;
constexpr uint8_t STATE_REGULAR = 2;
constexpr int32_t ASPECT_MINOR_SIGNINGS = 2;
constexpr int32_t ASPECT_TRANSACTIONS = 3;
constexpr int32_t GAME_TYPE_REGULAR = 0;
constexpr int32_t SPLIT_LAST_TEN = 21;
constexpr int32_t SPLIT_LAST_GAME = 22;
constexpr uint8_t FOCUS_REBUILDING = 2;

const WORLD* get_world()
{
    return db != nullptr ? db->world : nullptr;
}

bool is_coaching_on()
{
    const WORLD* world = get_world();
    return world != nullptr && world->complete_coaching_system != 0;
}

bool is_scouting_on()
{
    const WORLD* world = get_world();
    return world != nullptr && world->complete_scouting_system != 0;
}

LEAGUE* find_league(int32_t league_id)
{
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

// Whether the computer looks after the club's staff: an affiliate follows its parent's
// minor league signings, a top club its own transactions.
bool is_staff_left_to_computer(const TEAM& club)
{
    if (club.parent_team_id != 0)
        if (const TEAM* parent = club.get_parent_team())
            return parent->is_computer_controlled(ASPECT_MINOR_SIGNINGS);
    return club.is_computer_controlled(ASPECT_TRANSACTIONS);
}

bool is_offer_from_club(const TEAM& club, const COACH_CONTRACT& offer)
{
    if (club.parent_team_id != 0)
        return offer.offering_team_id == club.team_id || offer.hiring_team_id == club.team_id;
    return offer.offering_team_id == club.team_id;
}

bool is_same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

bool holds_offers(const COACH& coach)
{
    return coach.contract_offers.count != 0;
}

// An offer the club made today for the job that the coach has not answered yet.
bool has_open_offer_today(const TEAM& club, int32_t job)
{
    const WORLD* world = get_world();
    if (world == nullptr)
        return false;
    bool found = false;
    for_each_working_coach(*db, holds_offers, [&](const COACH& coach) {
        for (int32_t k = 0; k < coach.contract_offers.count && !found; ++k)
        {
            const auto* offer = static_cast<const COACH_CONTRACT*>(coach.contract_offers.items[k]);
            found = offer != nullptr && offer->answered == 0 && offer->job == job && is_offer_from_club(club, *offer) &&
                    is_same_day(offer->offer_date, world->date);
        }
    });
    return found;
}

// The jobs (bit 1 << job) of the offers has_open_offer_today finds, from one walk of the
// coaches instead of one a job.
uint32_t get_jobs_offered_today(const TEAM& club)
{
    const WORLD* world = get_world();
    if (world == nullptr)
        return 0;
    uint32_t jobs = 0;
    for_each_working_coach(*db, holds_offers, [&](const COACH& coach) {
        for (int32_t k = 0; k < coach.contract_offers.count; ++k)
        {
            const auto* offer = static_cast<const COACH_CONTRACT*>(coach.contract_offers.items[k]);
            if (offer != nullptr && offer->answered == 0 && offer->job >= 0 && offer->job < 32 &&
                is_offer_from_club(club, *offer) && is_same_day(offer->offer_date, world->date))
                jobs |= uint32_t{1} << offer->job;
        }
    });
    return jobs;
}

// A free coach as the computer's list of candidates holds him: with his place in the
// league's list.
struct STAFF_CANDIDATE
{
    COACH* coach = nullptr;
    int32_t listed = 0;
};

// The coach's rating for a job, the key of the computer's list of candidates.
int32_t get_job_rating(const COACH& coach, int32_t job)
{
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return coach.experience;
    case STAFF_JOB_MANAGER:
    case STAFF_JOB_BENCH_COACH:
        return coach.manager_value;
    case STAFF_JOB_PITCHING_COACH:
        return coach.pitching_coach_value;
    case STAFF_JOB_HITTING_COACH:
        return coach.hitting_coach_value;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return coach.scout_value;
    default:
        return coach.doctor_value;
    }
}

// The organisation's offer to the coach: one made by this club or by its parent.
COACH_CONTRACT* find_organization_offer(const TEAM& club, const COACH& coach)
{
    for (int32_t k = 0; k < coach.contract_offers.count; ++k)
    {
        auto* offer = static_cast<COACH_CONTRACT*>(coach.contract_offers.items[k]);
        if (offer != nullptr &&
            (offer->offering_team_id == club.team_id ||
             (club.parent_team_id != 0 && offer->offering_team_id == club.parent_team_id)))
            return offer;
    }
    return nullptr;
}

// Coaches move only between leagues of one kind: the kind is the league's gender.
bool is_same_league_kind(const COACH& coach, const LEAGUE& league)
{
    const LEAGUE* last = find_league(coach.last_league_id);
    return last == nullptr || last->gender == league.gender;
}

bool is_willing_candidate(const TEAM& club, const LEAGUE& league, COACH& coach, int32_t job)
{
    if (coach.free_agent == 0 || coach.deleted != 0 || coach.retired != 0)
        return false;
    if (const COACH_CONTRACT* offer = find_organization_offer(club, coach))
    {
        // Asked before: only once he has answered and prefers another club's offer,
        // and then only now and then.
        if (offer->answered == 0 || offer == coach.get_best_contract_offer(1) || !get_random_bool())
            return false;
    }
    if (!is_same_league_kind(coach, league) || !coach.would_talk_to_team(club.team_id))
        return false;
    return job != STAFF_JOB_GENERAL_MANAGER || coach.position == OCCUPATION_GENERAL_MANAGER;
}

void make_offer(TEAM& club, COACH& coach, int32_t job)
{
    COACH_CONTRACT* offer = find_organization_offer(club, coach);
    if (offer == nullptr)
    {
        offer = new COACH_CONTRACT();
        coach.contract_offers.add(offer);
    }
    if (const WORLD* world = get_world())
        offer->offer_date = world->date;
    const COACH_CONTRACT_DEMAND demand = coach.get_contract_demand(club.team_id, false);
    offer->salary = demand.salary;
    offer->years = demand.years;
    offer->job = job;
    offer->hiring_team_id = club.team_id;
    offer->offering_team_id = club.parent_team_id != 0 ? club.parent_team_id : club.team_id;
    offer->coach_id = coach.id;
    offer->answered = 0;
    offer->is_extension = 0;
    // A reused offer he turned down once is a new offer now.
    offer->status = 0;
    offer->answer_count = 0;
    offer->waiting_days = 0;
    offer->offer_value = offer->get_offer_value(coach);
}

// The free coaches best rated for the job first, by name among equals, in list order
// among those again (a stable order).
bool is_better_candidate(const STAFF_CANDIDATE& a, const STAFF_CANDIDATE& b, int32_t job)
{
    const int32_t ra = get_job_rating(*a.coach, job);
    const int32_t rb = get_job_rating(*b.coach, job);
    if (ra != rb)
        return ra > rb;
    const int32_t by_name = compare_coaches_by_name(a.coach, b.coach, 0);
    if (by_name != 0)
        return by_name < 0;
    return a.listed < b.listed;
}

void offer_job(TEAM& club, LEAGUE& league, int32_t job)
{
    std::vector<STAFF_CANDIDATE> candidates;
    candidates.reserve(static_cast<size_t>(league.free_agent_coaches.count));
    for (int32_t i = 0; i < league.free_agent_coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(league.free_agent_coaches.items[i]))
            candidates.push_back({coach, i});
    // The first willing candidate takes the offer, and he is mostly among the first
    // few: the list is put in order only as far as the walk reads, a few more each time.
    // The order is total (list place last), so each part holds what sorting the whole
    // list would put there; asking a coach changes no rating or name.
    const auto better = [job](const STAFF_CANDIDATE& a, const STAFF_CANDIDATE& b)
    { return is_better_candidate(a, b, job); };
    size_t ordered = 0;
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        if (i == ordered)
        {
            ordered = std::min(candidates.size(), ordered == 0 ? size_t{8} : ordered * 4);
            const auto from = candidates.begin() + static_cast<std::ptrdiff_t>(i);
            std::partial_sort(from, candidates.begin() + static_cast<std::ptrdiff_t>(ordered),
                              candidates.end(), better);
        }
        if (is_willing_candidate(club, league, *candidates[i].coach, job))
        {
            make_offer(club, *candidates[i].coach, job);
            return;
        }
    }
}

bool is_in_playoff_series(const TEAM& club, const LEAGUE& league)
{
    const auto id = static_cast<uint32_t>(club.team_id);
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
        if (const auto* series = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]))
            if (series->team_id0 == id || series->team_id1 == id)
                return true;
    return false;
}

// The day's standing of a losing club, as the firing rolls read it.
struct SEASON_STANDING
{
    double pct = 0.0;
    int32_t games = 0;
    int32_t streak = 0;
    int32_t wins_of_last_ten = 0;
    int32_t expectation = 0;
    int32_t odds = 200; // N: the roll's range
    bool rebuilding = false;
};

void roll_human_manager(TEAM& club, const LEAGUE& league, const SEASON_STANDING& s)
{
    const WORLD* world = get_world();
    if (club.human_team == 0 || world == nullptr || world->online_league_mode != 0)
        return;
    const HUMAN_MANAGER* manager = club.human_id != 0 ? db->get_human_manager(club.human_id) : nullptr;
    if (manager == nullptr || manager->cannot_be_fired != 0 || manager->on_vacation != 0 ||
        manager->appointed_today != 0 || club.manager_fired != 0 || club.general_manager_fired != 0 ||
        is_in_playoff_series(club, league))
        return;
    if (!(s.pct < 0.47 && s.games > 30 && s.wins_of_last_ten <= 3 && s.streak <= -3))
        return;
    const int32_t v = round_to_long((0.45 - s.pct) * 150.0);
    const int32_t b = s.rebuilding ? v - 20 : v + 10;
    const int32_t t = b - 5 * manager->owner_confidence - 3 * manager->get_reputation();
    if (get_random_number(s.odds) < t)
        club.fire_general_manager();
}

// One row of the computer's firing table.
struct FIRING_RULE
{
    int32_t job;
    int32_t factor;          // F
    int32_t rebuilding_cut;  // D
};

constexpr FIRING_RULE FIRING_RULES[] = {
    {STAFF_JOB_GENERAL_MANAGER, 100, 30},
    {STAFF_JOB_MANAGER, 200, 30},
    {STAFF_JOB_HITTING_COACH, 200, 20},
    {STAFF_JOB_PITCHING_COACH, 200, 20},
};

uint8_t* get_change_flag(TEAM& club, int32_t job)
{
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return &club.general_manager_fired;
    case STAFF_JOB_MANAGER:
        return &club.manager_fired;
    case STAFF_JOB_HITTING_COACH:
        return &club.hitting_coach_fired;
    default:
        return &club.pitching_coach_fired;
    }
}

bool is_rolled(const TEAM& club, const LEAGUE& league, const SEASON_STANDING& s, int32_t job)
{
    if (s.games <= 30 || s.wins_of_last_ten > 3)
        return false;
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return s.pct < 0.35 && s.streak <= -4;
    case STAFF_JOB_MANAGER:
        return (s.pct < 0.35 || (s.expectation > 2 && s.pct < 0.45)) && s.streak <= -4;
    case STAFF_JOB_HITTING_COACH:
        return s.pct < 0.45 && s.streak <= -3 && club.batting_stats.ops < 0.9 * league.position_batting_totals[0].ops;
    default:
        return s.pct < 0.45 && s.streak <= -3 && club.pitching_stats[0].era > 1.1 * league.league_pitching_totals.era;
    }
}

void roll_computer_staff(TEAM& club, const LEAGUE& league, const SEASON_STANDING& s)
{
    if (!is_coaching_on() || !is_staff_left_to_computer(club))
        return;
    for (const FIRING_RULE& rule : FIRING_RULES)
    {
        const int32_t holder = club.get_staff_id(rule.job);
        if (holder == 0 || *get_change_flag(club, rule.job) != 0 || !is_rolled(club, league, s, rule.job))
            continue;
        const int32_t x = round_to_long(rule.factor * (0.45 - s.pct)) + 10 * s.expectation - 25 -
                          (s.rebuilding ? rule.rebuilding_cut : 0);
        const int32_t range =
            rule.job == STAFF_JOB_MANAGER ? (club.parent_team_id != 0 ? 800 : 400) : s.odds;
        if (get_random_number(range) < x)
            club.fire_staff_member(holder, true);
    }
}

const char* get_firing_opening(int32_t job)
{
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return "Fired general manager ";
    case STAFF_JOB_MANAGER:
        return "Fired manager ";
    case STAFF_JOB_BENCH_COACH:
        return "Fired bench coach ";
    case STAFF_JOB_PITCHING_COACH:
        return "Fired pitching coach ";
    case STAFF_JOB_HITTING_COACH:
        return "Fired hitting coach ";
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return "Fired scouting director ";
    case STAFF_JOB_TEAM_DOCTOR:
        return "Fired team doctor ";
    default:
        return "Fired ";
    }
}

// What the rest of the coach's contract costs the organisation when he goes now.
int64_t get_contract_remainder(const COACH& coach, int32_t games_per_team, int32_t games_played)
{
    int64_t amount = 0;
    if (games_per_team > 0)
    {
        const int32_t left = std::max(games_per_team - games_played, 0);
        amount += round_to_long(static_cast<double>(coach.contract_salary) * left / games_per_team);
    }
    if (coach.contract_years > 1)
        amount += static_cast<int64_t>(coach.contract_salary) * (coach.contract_years - 1);
    if (coach.contract_extension_years > 1)
        amount += static_cast<int64_t>(coach.contract_extension_salary) * (coach.contract_extension_years - 1);
    return amount;
}

void book_contract_remainder(TEAM& club, const COACH& coach)
{
    if (club.deleted != 0 || coach.contract_years == 0 || (!is_coaching_on() && !is_scouting_on()))
        return;
    const LEAGUE* league = find_league(club.league_id);
    if (league != nullptr && league->parent_league_id != 0)
        if (const LEAGUE* parent = find_league(league->parent_league_id))
            league = parent;
    if (league == nullptr || !league->rules_financials)
        return;
    TEAM* organization = club.parent_team_id != 0 ? club.get_parent_team() : &club;
    if (organization == nullptr)
        organization = &club;
    const int64_t total = static_cast<int64_t>(organization->finances.staff_expenses) +
                          get_contract_remainder(coach, league->rules_schedule_games_per_team, organization->record.g);
    organization->finances.staff_expenses = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
} // namespace team_staff_management_impl

int32_t* TEAM::get_staff_slot(int32_t job)
{
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return &general_manager;
    case STAFF_JOB_MANAGER:
        return &manager;
    case STAFF_JOB_BENCH_COACH:
        return &bench_coach;
    case STAFF_JOB_PITCHING_COACH:
        return &pitching_coach;
    case STAFF_JOB_HITTING_COACH:
        return &hitting_coach;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return &head_scout;
    case STAFF_JOB_SCOUT_1:
        return &scouts0;
    case STAFF_JOB_SCOUT_1 + 1:
        return &scouts1;
    case STAFF_JOB_SCOUT_1 + 2:
        return &scouts2;
    case STAFF_JOB_SCOUT_1 + 3:
        return &scouts3;
    case STAFF_JOB_SCOUT_5:
        return &scouts4;
    case STAFF_JOB_TEAM_DOCTOR:
        return &doctor;
    case STAFF_JOB_OWNER:
        return &owner;
    default:
        return nullptr;
    }
}

bool TEAM::is_staff_job_open(int32_t job) const
{
    // has_staff_position holds the option and club conditions, the jobs a human or a
    // parent organisation takes over included.
    if (db == nullptr || !has_staff_position(job))
        return false;
    // A filled job first: the offers of the day are found by walking every coach.
    if (get_staff_id(job) != 0)
        return false;
    return !team_staff_management_impl::has_open_offer_today(*this, job);
}

void TEAM::fill_staff_vacancies()
{
    using namespace team_staff_management_impl;
    if (db == nullptr || !is_staff_left_to_computer(*this))
        return;
    LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return;
    // The open job test of is_staff_job_open, with the day's offers found by one walk of
    // the coaches for the club, taken again after each offer the club makes.
    bool offers_known = false;
    uint32_t offered_today = 0;
    static_assert(STAFF_JOB_TEAM_DOCTOR < 32, "a job is a bit of offered_today");
    for (int32_t job = STAFF_JOB_GENERAL_MANAGER; job <= STAFF_JOB_TEAM_DOCTOR; ++job)
    {
        if (job >= STAFF_JOB_SCOUT_1 && job <= STAFF_JOB_SCOUT_5)
            continue;
        if (!has_staff_position(job) || get_staff_id(job) != 0)
            continue;
        if (!offers_known)
        {
            offered_today = get_jobs_offered_today(*this);
            offers_known = true;
        }
        if ((offered_today >> job) & 1u)
            continue;
        const bool in_season = league->league_state == STATE_SPRING || league->league_state == STATE_REGULAR;
        if (get_random_number(10) != 1 && !(in_season && get_random_number(3) == 1))
            continue;
        offer_job(*this, *league, job);
        offers_known = false;
    }
}

void TEAM::make_staff_firing_decisions()
{
    using namespace team_staff_management_impl;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr || league->league_state != STATE_REGULAR)
        return;
    // Every roll, the human manager's and each of the staff's, wants more than 30 games
    // and a losing streak of at least three: a club short of either is not judged, and
    // its game results are not walked.
    if (record.g <= 30 || record.streak > -3)
        return;
    TEAM_RECORD last;
    compute_record_split(&last, GAME_TYPE_REGULAR, SPLIT_LAST_GAME, 0);
    if (last.w > 0)
        return;
    TEAM_RECORD last_ten;
    compute_record_split(&last_ten, GAME_TYPE_REGULAR, SPLIT_LAST_TEN, 0);

    SEASON_STANDING s;
    s.pct = record.pct;
    s.games = record.g;
    s.streak = record.streak;
    s.wins_of_last_ten = last_ten.w;
    s.expectation = finances.owner_expectation;
    s.odds = parent_team_id != 0 ? 400 : 200;
    s.rebuilding = team_focus == FOCUS_REBUILDING;

    roll_human_manager(*this, *league, s);
    roll_computer_staff(*this, *league, s);
}

void TEAM::fire_staff_member(int32_t coach_id, bool with_news)
{
    using namespace team_staff_management_impl;
    const int32_t job = get_staff_job(coach_id);
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        general_manager_fired = 1;
        gm_preferences = TEAM_GM_PREFERENCES{};
        break;
    case STAFF_JOB_MANAGER:
        manager_fired = 1;
        for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        {
            clear_lineup(chart);
            clear_depth_chart(chart);
        }
        break;
    case STAFF_JOB_PITCHING_COACH:
        pitching_coach_fired = 1;
        break;
    case STAFF_JOB_HITTING_COACH:
        hitting_coach_fired = 1;
        break;
    default:
        break;
    }
    COACH* coach = db != nullptr && coach_id > 0 ? db->get_coach(coach_id) : nullptr;
    if (coach == nullptr)
        return;
    if (job == STAFF_JOB_MANAGER)
        if (const LEAGUE* league = find_league(league_id))
            if (TEAM_HISTORY* season = coach->find_or_add_history(team_id, league->season_year, false))
                season->fired = 1;

    KWEL_STRING text(translate(get_firing_opening(job)));
    text.append(coach->get_html_link_string().c_str());
    text.append(".");
    if (with_news)
    {
        add_transaction(text.c_str(), true, true);
        if (job == STAFF_JOB_GENERAL_MANAGER || job == STAFF_JOB_MANAGER)
            staff_news_hooks().post_staff_fired_message(this, coach, job == STAFF_JOB_GENERAL_MANAGER);
    }
    release_coach(coach, with_news);
}

void TEAM::release_coach(COACH* coach, bool release)
{
    using namespace team_staff_management_impl;
    if (coach == nullptr)
        return;
    if (release)
    {
        coach->release_to_free_agency();
        book_contract_remainder(*this, *coach);
    }
    coach->contract_salary = 0;
    coach->contract_years = 0;
    coach->contract_extension_salary = 0;
    coach->contract_extension_years = 0;
    coach->clear_task_queue();
    coach->current_task.busy = 0;
    coach->current_task.type = 0;
    coach->current_task.data = 0;
    coach->current_task.days_left = 0;
    coach->free_contract_offers();

    constexpr int32_t order[] = {STAFF_JOB_GENERAL_MANAGER,   STAFF_JOB_MANAGER,     STAFF_JOB_BENCH_COACH,
                                 STAFF_JOB_HITTING_COACH,     STAFF_JOB_PITCHING_COACH, STAFF_JOB_SCOUTING_DIRECTOR,
                                 STAFF_JOB_SCOUT_1,           STAFF_JOB_SCOUT_1 + 1, STAFF_JOB_SCOUT_1 + 2,
                                 STAFF_JOB_SCOUT_1 + 3,       STAFF_JOB_SCOUT_5,     STAFF_JOB_TEAM_DOCTOR};
    for (int32_t job : order)
    {
        int32_t* slot = get_staff_slot(job);
        if (*slot != coach->id)
            continue;
        *slot = 0;
        if (job == STAFF_JOB_GENERAL_MANAGER)
            gm_preferences = TEAM_GM_PREFERENCES{};
        else if (job == STAFF_JOB_MANAGER)
            for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
            {
                clear_lineup(chart);
                clear_depth_chart(chart);
            }
    }
}
