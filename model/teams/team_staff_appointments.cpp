// Human managers taking and losing a club, whether a club would hire one, the scouting
// director's pass over every player for a human-run club, and moving staff between a
// club and its affiliates.
#include <cstdint>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/people/staff_news_hooks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/random_numbers.h"

namespace team_staff_appointments_impl
{
// The available-jobs page, where a fired manager looks for his next club.
constexpr int32_t PAGE_AVAILABLE_JOBS = 12;
// Sets both the length of the progress bar and how often it moves, so the two stay in step.
constexpr int32_t PLAYERS_PER_PROGRESS_STEP = 50;

bool is_coaching_on()
{
    return db != nullptr && db->world != nullptr && db->world->complete_coaching_system != 0;
}

bool is_scouting_on()
{
    return db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
}

int32_t get_season_year(const TEAM& club)
{
    // A club without a league, or whose league is not found, gets year 0; callers use the result
    // as a history year and as part of the luck sum.
    const LEAGUE* league = db != nullptr && club.league_id > 0 ? db->get_league(club.league_id) : nullptr;
    return league != nullptr ? league->season_year : 0;
}

void clear_lineups_and_depth_charts(TEAM& club)
{
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
    {
        club.clear_lineup(chart);
        club.clear_depth_chart(chart);
    }
}

// The organisation's scouting director (the parent's when the club has one).
int32_t get_organization_scout_id(const TEAM& club)
{
    if (club.parent_team_id != 0)
    {
        // An affiliate whose parent cannot be found gets 0, not its own head_scout.
        const TEAM* parent = club.get_parent_team();
        return parent != nullptr ? parent->head_scout : 0;
    }
    return club.head_scout;
}

bool is_user_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// The staff job whose slot holds the coach at the club, scouts last; 0 for none.
int32_t find_staff_job(TEAM& club, int32_t coach_id)
{
    // Vacant slots hold 0, so a search for id 0 would otherwise report the first vacant job as
    // his.
    if (coach_id == 0)
        return STAFF_JOB_NONE;
    // The first match wins if a coach sits in more than one slot. Every job listed has a case in
    // get_staff_slot, which is why the pointer is used untested; a job added here needs one too.
    // The owner is not listed, so he comes back as no job.
    constexpr int32_t order[] = {STAFF_JOB_MANAGER,        STAFF_JOB_GENERAL_MANAGER,   STAFF_JOB_BENCH_COACH,
                                 STAFF_JOB_PITCHING_COACH, STAFF_JOB_HITTING_COACH,     STAFF_JOB_SCOUTING_DIRECTOR,
                                 STAFF_JOB_TEAM_DOCTOR,    STAFF_JOB_SCOUT_1,           STAFF_JOB_SCOUT_1 + 1,
                                 STAFF_JOB_SCOUT_1 + 2,    STAFF_JOB_SCOUT_1 + 3,       STAFF_JOB_SCOUT_5};
    for (int32_t job : order)
        if (*club.get_staff_slot(job) == coach_id)
            return job;
    return STAFF_JOB_NONE;
}

TEAM* get_affiliate(const TEAM& club, int32_t index)
{
    if (db == nullptr || index < 0 || index >= TEAM_MAX_AFFILIATES || club.affiliates[index] <= 0)
        return nullptr;
    return db->get_team(club.affiliates[index]);
}

COACH* find_coach(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_coach(id) : nullptr;
}

// Puts the coach (or nobody, for a missing coach) into the job's slot at the club.
void place(TEAM& club, COACH* coach, int32_t job)
{
    if (coach != nullptr)
        club.set_staff_job(coach->id, job);
    else if (int32_t* slot = club.get_staff_slot(job))
        *slot = 0;
}

// Whether a manager whose reputation is short of the need by one or two levels gets
// the offer anyway in this season: fixed by his seed, the year and the club.
bool is_lucky(int32_t reputation, int32_t need, int64_t sum)
{
    // One level short passes for 3 remainders of 20, two levels short for 3 of 50. A sum of 6741
    // leaves 1 and 41: the manager one level short gets the offer, the one two levels short does
    // not.
    if (reputation >= need)
        return true;
    if (reputation == need - 1)
        return sum % 20 <= 2;
    if (reputation == need - 2)
        return sum % 50 <= 2;
    return false;
}
} // namespace team_staff_appointments_impl

void TEAM::fire_general_manager()
{
    using namespace team_staff_appointments_impl;
    // With firings switched off nothing at all changes: the human keeps the club.
    if (db == nullptr || (db->world != nullptr && db->world->no_general_manager_firings != 0))
        return;
    HUMAN_MANAGER* manager = human_id != 0 ? db->get_human_manager(human_id) : nullptr;
    if (manager != nullptr)
    {
        // The name is copied now because it serves twice, in the transaction here and in the
        // notice after his release.
        const KWEL_STRING full_name = manager->get_full_name(false);
        KWEL_STRING text(translate("Fired General Manager "));
        text.append(full_name.c_str());
        text.append(".");
        add_transaction(text.c_str(), true, true);
        staff_news_hooks().post_manager_fired_message(this, manager);
        manager->release_to_free_agency();
        // A human runs an affiliate as its manager and a top club as its general manager, so only
        // that job is flagged and emptied. The flag also stops roll_human_manager from judging the
        // club. The local variable hides the member of the same name, hence this->manager.
        if (parent_team_id != 0)
        {
            manager_fired = 1;
            this->manager = 0;
        }
        else
        {
            general_manager_fired = 1;
            general_manager = 0;
        }
        if (TEAM_HISTORY* season = manager->find_or_add_history(team_id, get_season_year(*this), false))
            season->fired = 1;
        KWEL_STRING notice(get_name(false));
        notice.append(translate(" has just announced the firing of "));
        notice.append(full_name.c_str());
        notice.append(".");
        raise_pending_notice(notice.c_str(), PAGE_AVAILABLE_JOBS, 0, 0);
        clear_scouting_reports();
    }
    // From here on the steps run even when no manager was found for human_id, so the club never
    // keeps pointing at a missing human.
    clear_lineups_and_depth_charts(*this);
    gm_preferences = TEAM_GM_PREFERENCES{};
    human_team = 0;
    human_id = 0;
}

void TEAM::appoint_human_manager(HUMAN_MANAGER* manager)
{
    using namespace team_staff_appointments_impl;
    if (manager == nullptr || db == nullptr)
        return;
    // Passing false means no transaction, no news and no contract remainder booked; release_coach
    // still clears the contract and the staff slots.
    if (general_manager != 0)
        fire_staff_member(general_manager, false);
    // A top club keeps its manager, since the human takes the general manager's job there; only at
    // an affiliate does he replace the manager.
    if (parent_team_id != 0 && this->manager != 0)
        fire_staff_member(this->manager, false);

    // Must come before the scouting below, whose fresh reports it would otherwise wipe out.
    clear_scouting_reports();
    human_team = 1;
    human_id = manager->id;
    manager->assign_to_team(team_id, parent_team_id, league_id);
    // While this is set, roll_human_manager will not fire him.
    manager->appointed_today = 1;
    staff_news_hooks().post_new_manager_message(this, manager, league_id, sub_league_id);

    // Without a scouting director the club has nobody to look at the players with.
    const int32_t scout_id = get_organization_scout_id(*this);
    if (scout_id != 0)
    {
        APP_HOOKS& bar = app_hooks();
        KWEL_STRING message(get_name(false));
        message.append(translate(" is scouting players"));
        bar.show_progress_bar(translate("Please wait..."), message.c_str(),
                              db->players.count / PLAYERS_PER_PROGRESS_STEP + 1, false);
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(db->players.items[i]);
            if (player != nullptr && player->deleted == 0)
                scout_player(player->id, scout_id, false, true);
            // Counted by place in the list, skipped places included, so the bar keeps pace. With
            // 120 places it is 3 steps long and moves twice before it is closed.
            if ((i + 1) % PLAYERS_PER_PROGRESS_STEP == 0)
                bar.step_progress_bar();
        }
        bar.close_progress_bar();
    }

    // His club starts over: the offers it had out are withdrawn.
    for (int32_t i = 0; i < db->coaches.count; ++i)
    {
        COACH* coach = static_cast<COACH*>(db->coaches.items[i]);
        if (coach == nullptr)
            continue;
        // The index advances only when nothing was removed, because the next offer moves into the
        // freed place. Offers carry the parent as offering club when made for an affiliate (see
        // make_offer), so an appointment at a top club withdraws those as well.
        for (int32_t k = 0; k < coach->contract_offers.count;)
        {
            auto* offer = static_cast<COACH_CONTRACT*>(coach->contract_offers.items[k]);
            if (offer != nullptr && offer->offering_team_id == team_id)
            {
                coach->contract_offers.remove_at(k);
                delete offer;
            }
            else
                ++k;
        }
    }
}

bool TEAM::would_offer_manager_job(HUMAN_MANAGER* manager)
{
    using namespace team_staff_appointments_impl;
    if (db == nullptr)
        return false;
    // Null asks about the current manager. A commissioner is accepted before any other test, even
    // by the club he last had.
    if (manager == nullptr)
        manager = db->current_manager;
    if (manager == nullptr)
        return false;
    if (manager->is_commissioner())
        return true;

    // The last entry of the history, when there is one, replaces the running record: k is 2 for a
    // title, 1 for reaching the playoffs. Only a club without history is judged by its current
    // percentage.
    int32_t k = 0;
    int32_t p1000 = round_to_long(record.pct * 1000.0);
    if (team_histories.count > 0)
        if (const auto* last = static_cast<const TEAM_HISTORY*>(team_histories.items[team_histories.count - 1]))
        {
            k = last->won_playoffs != 0 ? 2 : (last->made_playoffs != 0 ? 1 : 0);
            p1000 = round_to_long(last->record.pct * 1000.0);
        }
    if (manager->last_team_id == team_id)
        return false;

    const int32_t reputation = manager->get_reputation();
    const int64_t year = get_season_year(*this);
    if (parent_team_id == 0)
    {
        // A filled job, or one with an offer out today, stands in the way only while the coaching
        // system is on.
        if (!is_staff_job_open(STAFF_JOB_GENERAL_MANAGER) && is_coaching_on())
            return false;
        // The need rises with the winning percentage, and each threshold must be exceeded. A club
        // with affiliates at .600 needs 4 + 2, plus 1 for the playoffs, so 7; at exactly .520 it
        // needs only its base of 4.
        const bool with_affiliates = has_affiliates();
        const int32_t base = with_affiliates ? 4 : 1;
        int32_t need = base - 1;
        if (p1000 > 620)
            need = base + 3;
        else if (p1000 > 580)
            need = base + 2;
        else if (p1000 > 520)
            need = base + 1;
        else if (p1000 > 480)
            need = base;
        need += k;
        if (reputation >= need)
            return true;
        // Only a club without a farm system takes a chance on a lesser name.
        return !with_affiliates && is_lucky(reputation, need, manager->organization_offer_seed + year + team_id);
    }
    if (!is_staff_job_open(STAFF_JOB_MANAGER) && is_coaching_on())
        return false;
    // The level adds to the need, and levels other than 2, 3 and 4 add nothing. A level 2 champion
    // at .560 needs 2 + 2 + 3 = 7; a level 4 club at .500 without playoffs needs 1.
    int32_t need = k + (p1000 > 550 ? 2 : (p1000 > 500 ? 1 : 0));
    if (level == 2)
        need += 3;
    else if (level == 3)
        need += 2;
    else if (level == 4)
        need += 1;
    // Every affiliate may take a chance on a lesser name, and the draw uses a seed of its own,
    // apart from that of the top clubs.
    return is_lucky(reputation, need, year + manager->affiliate_offer_seed + team_id);
}

void TEAM::scout_all_players()
{
    using namespace team_staff_appointments_impl;
    // is_scouting_on is false without a database, so db needs no further test below.
    if (!is_scouting_on() || human_team == 0)
        return;
    const int32_t scout_id = get_organization_scout_id(*this);
    const COACH* scout = find_coach(scout_id);
    if (scout == nullptr || scout->deleted != 0)
        return;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->hidden != 0 || player->deleted != 0)
            continue;
        // A player this scout already knows has his report refreshed, which avoids a second one
        // for the same pair.
        if (SCOUTING_REPORT* report = db->find_scouting_report(player->id, scout_id))
        {
            report->refresh(false);
            continue;
        }
        auto* report = new SCOUTING_REPORT();
        report->player_id = player->id;
        report->scout_id = scout_id;
        // A result of 0 means that the database did not take the report, so it still belongs to
        // this loop and is freed here.
        if (db->add_scouting_report(report) == 0)
        {
            delete report;
            continue;
        }
        report->build(player->id, scout_id, false);
    }
}

bool TEAM::promote_staff_from_affiliate(int32_t coach_id, int32_t job, int32_t affiliate_index)
{
    using namespace team_staff_appointments_impl;
    TEAM* affiliate = get_affiliate(*this, affiliate_index);
    COACH* coach = find_coach(coach_id);
    int32_t* slot = get_staff_slot(job);
    if (affiliate == nullptr || coach == nullptr || slot == nullptr || job == STAFF_JOB_OWNER)
        return false;
    // Null when the slot is vacant or already holds this coach, so he is never swapped with
    // himself.
    COACH* holder = *slot != coach_id ? find_coach(*slot) : nullptr;
    const int32_t old_job = find_staff_job(*affiliate, coach_id);
    if (holder != nullptr)
    {
        // The man who must step down is the one asked, and a refusal comes before any slot has
        // changed. A commissioner overrides him.
        if (!is_user_commissioner() && !holder->would_talk_to_team(affiliate->team_id))
            return false;
        holder->clear_task_queue();
    }
    set_staff_job(coach_id, job);
    // Completes the swap: the displaced holder takes the job the coach left at the affiliate, or
    // that job falls vacant when there was no holder.
    if (old_job != STAFF_JOB_NONE)
        place(*affiliate, holder, old_job);
    return true;
}

bool TEAM::demote_staff_to_affiliate(int32_t coach_id, int32_t job, int32_t affiliate_index)
{
    using namespace team_staff_appointments_impl;
    TEAM* affiliate = get_affiliate(*this, affiliate_index);
    COACH* coach = find_coach(coach_id);
    if (affiliate == nullptr || coach == nullptr || affiliate->get_staff_slot(job) == nullptr ||
        job == STAFF_JOB_OWNER)
        return false;
    // Here the coach himself steps down and is asked; the affiliate's holder, who moves up, is
    // not.
    if (!is_user_commissioner() && !coach->would_talk_to_team(affiliate->team_id))
        return false;
    coach->clear_task_queue();
    // Both the holder and the coach's old job are read before set_staff_job overwrites the slot.
    const int32_t holder_id = *affiliate->get_staff_slot(job);
    COACH* holder = holder_id != coach_id ? find_coach(holder_id) : nullptr;
    const int32_t old_job = find_staff_job(*this, coach_id);
    affiliate->set_staff_job(coach_id, job);
    // The two jobs may differ: a bench coach sent down as manager brings the affiliate's manager
    // up as bench coach.
    if (old_job != STAFF_JOB_NONE)
        place(*this, holder, old_job);
    return true;
}
