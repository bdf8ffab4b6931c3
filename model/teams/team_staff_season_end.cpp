// The end of a club's season for its staff: the human manager's standing with the
// owner, extensions signed during the season taking over, a season of experience, the
// computer's verdict on staff who disappointed, contracts counted down and renewed or
// ended, and the bench coach stepping into an empty manager's office.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace team_staff_season_end_impl
{
// The two aspect numbers are passed to is_computer_controlled: is_computer_decided uses the first
// on an affiliate's parent and the second on a top club itself.
constexpr int32_t ASPECT_MINOR_SIGNINGS = 2;
constexpr int32_t ASPECT_TRANSACTIONS = 3;
constexpr int32_t EXTENSION_YEARS = 3;

// What the season was worth (level 1 to 5) against what the owner expected.
struct SEASON_VERDICT
{
    // Starts at the lowest grade; judge_season relies on this being below 4 until a playoff season
    // raises it.
    int32_t level = 1;
    // Negative when the club fell short: level 2 against an expectation of 4 gives -2.
    int32_t margin = 0; // level minus the owner's expectation
    // Borrowed from the club's team_histories, not owned; null when the club has no recorded
    // season.
    const TEAM_HISTORY* last = nullptr;
    bool playoffs() const { return last != nullptr && last->made_playoffs != 0; }
};

// Scans the whole list because its order is not assumed. Null entries are skipped, and an empty
// list gives null, which callers have to handle.
const TEAM_HISTORY* get_last_season(const TEAM& club)
{
    const TEAM_HISTORY* last = nullptr;
    for (int32_t i = 0; i < club.team_histories.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(club.team_histories.items[i]);
        // With two entries for the same year, the later one in the list wins.
        if (season != nullptr && (last == nullptr || season->year >= last->year))
            last = season;
    }
    return last;
}

// Grades 4 and 5 come from the playoffs alone; the other three come from the winning percentage.
SEASON_VERDICT judge_season(const TEAM& club)
{
    SEASON_VERDICT verdict;
    verdict.last = get_last_season(club);
    // The club's current record serves as the fallback when there is no history entry.
    double pct = club.record.pct;
    if (verdict.last != nullptr)
    {
        pct = verdict.last->record.pct;
        // Tested before made_playoffs, since a champion would otherwise stop at level 4.
        if (verdict.last->won_playoffs != 0)
            verdict.level = 5;
        else if (verdict.last->made_playoffs != 0)
            verdict.level = 4;
    }
    if (verdict.level < 4)
    {
        // Rounding to whole thousandths first makes the limits exact: .5104 becomes 510 and earns
        // level 2, .511 earns level 3, and .460 stays at level 1.
        const int32_t per_mille = round_to_long(pct * 1000.0);
        verdict.level = per_mille > 510 ? 3 : per_mille > 460 ? 2 : 1;
    }
    verdict.margin = verdict.level - club.finances.owner_expectation;
    return verdict;
}

// Whether the computer looks after the club's staff: an affiliate as its parent leaves
// its minor league signings, a top club as it leaves its transactions.
bool is_computer_decided(const TEAM& club)
{
    if (club.parent_team_id != 0)
    {
        const TEAM* parent = club.get_parent_team();
        // An affiliate whose parent cannot be found counts as not computer-decided, so nobody is
        // dismissed or extended automatically.
        return parent != nullptr && parent->is_computer_controlled(ASPECT_MINOR_SIGNINGS);
    }
    return club.is_computer_controlled(ASPECT_TRANSACTIONS);
}

// A club counts as involved on either side of a fixture. A null league has no fixtures and gives
// false.
bool is_in_playoff_series(const TEAM& club, const LEAGUE* league)
{
    for (int32_t i = 0; league != nullptr && i < league->playoff_fixtures.count; ++i)
    {
        const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]);
        if (fixture != nullptr && (static_cast<int32_t>(fixture->team_id0) == club.team_id ||
                                   static_cast<int32_t>(fixture->team_id1) == club.team_id))
            return true;
    }
    return false;
}

// Reads the slot anew on each call, so a later step sees whoever holds the job by then. A missing
// slot or an id of zero or less gives null.
COACH* get_staff(TEAM& club, int32_t job)
{
    const int32_t* slot = club.get_staff_slot(job);
    return slot != nullptr && *slot > 0 ? db->get_coach(*slot) : nullptr;
}

// Stops at zero, the value leave_when_done takes as a contract that has run out.
void count_down(COACH& coach)
{
    if (coach.contract_years > 0)
        --coach.contract_years;
}

// Holds at 255, where one more year would wrap a byte back to zero.
void gain_experience(COACH& coach)
{
    if (coach.experience < UINT8_MAX)
        ++coach.experience;
}

// Overwrites the remaining years rather than adding to them, so callers use it once the count has
// reached zero. It has to run before leave_when_done, which then finds years left and keeps the
// man. The salary is untouched.
void extend(TEAM& club, COACH& coach, const char* title)
{
    coach.contract_years = static_cast<uint8_t>(get_random_number(EXTENSION_YEARS));
    // to_string turns the byte into digits; appending it directly would add a single character
    // instead.
    const std::string text = std::string("Signed ") + title + coach.get_html_link_string().c_str() + " to a " +
                             std::to_string(coach.contract_years) + "-year contract extension.";
    club.add_transaction(text.c_str(), true, true);
}

// A member whose contract ran out leaves; the list of departures gains his line.
void leave_when_done(TEAM& club, COACH& coach, const char* title, std::string& departures)
{
    // Zero years is the sole test, so the countdown and any extension must already have happened.
    if (coach.contract_years != 0)
        return;
    // Both this text and the departures line are built from the coach before release_coach takes
    // him off the club.
    const std::string text =
        std::string(title) + coach.get_html_link_string().c_str() + " leaves the team, his contract was not renewed.";
    club.add_transaction(text.c_str(), true, true);
    departures += std::string(title) + coach.get_link_markup(true).c_str() + "\n";
    club.release_coach(&coach, true);
}

// The owner's confidence in a human manager moves with the season; a run of
// bad seasons may cost him the job.
void settle_human_manager(TEAM& club, const LEAGUE* league, const SEASON_VERDICT& verdict)
{
    if (club.human_team == 0 || db->world == nullptr || db->world->online_league_mode != 0)
        return;
    HUMAN_MANAGER* manager = club.human_id != 0 ? db->get_human_manager(club.human_id) : nullptr;
    // A manager already dismissed this season is not judged again, and neither is one whose club
    // still appears in a playoff fixture.
    if (manager == nullptr || club.manager_fired != 0 || club.general_manager_fired != 0 ||
        is_in_playoff_series(club, league))
        return;
    // Reaching the playoffs adds a point beyond the margin: level 4 against an expectation of 3
    // raises confidence by 2, while level 1 against 3 lowers it by 2.
    int32_t confidence = manager->owner_confidence + verdict.margin + (verdict.level >= 4 ? 1 : 0);
    // Clamped while still 32 bits wide, so the narrowing below cannot turn a very low value into a
    // high one.
    confidence = std::max<int32_t>(INT16_MIN, std::min<int32_t>(INT16_MAX, confidence));
    manager->owner_confidence = static_cast<int16_t>(confidence);
    // His job is at stake after a season below expectation if confidence is under -3, or merely
    // negative when the level was 1. At -2, a level 2 season spares him and a level 1 season does
    // not.
    if (verdict.margin >= 0 || !(confidence < -3 || (confidence < 0 && verdict.level == 1)))
        return;
    const int32_t reputation = manager->get_reputation();
    // Reputation widens the draw and so protects him. With reputation 2 the bound is 9, and
    // confidence -6 costs him the job on a draw below 6.
    if (get_random_number(2 * reputation + 5) < -confidence && manager->cannot_be_fired == 0)
        club.fire_general_manager();
}

// An affiliate's human manager who did what the owner asked moves one club up the
// organisation, when that club is computer-run and (a top club) has its general
// manager's office open.
void promote_human_manager(TEAM& club, const SEASON_VERDICT& verdict)
{
    if (club.human_team == 0 || club.parent_team_id == 0 || db->world == nullptr ||
        db->world->online_league_mode != 0)
        return;
    // Looked up again from the club's fields, because settle_human_manager has just run and may
    // have dismissed him.
    HUMAN_MANAGER* manager = club.human_id != 0 ? db->get_human_manager(club.human_id) : nullptr;
    TEAM* up = club.get_next_team_up();
    if (manager == nullptr || up == nullptr || up->human_team != 0 ||
        (up->parent_team_id == 0 && !up->is_staff_job_open(STAFF_JOB_GENERAL_MANAGER)))
        return;
    const int32_t expected = club.finances.owner_expectation;
    // A step to a top club costs one level. A level 3 season against an expectation of 2 wins a
    // move to another affiliate outright, but for a top club it only ties and goes to the coin
    // toss below.
    const int32_t level = verdict.level - (up->parent_team_id == 0 ? 1 : 0);
    // A championship suffices whatever the owner expected.
    if (!(level > expected || (level == expected && get_random_bool()) || verdict.level == 5))
        return;
    // The old club lets go of him before the new one appoints him, so he is not recorded at both.
    club.human_team = 0;
    club.human_id = 0;
    up->appoint_human_manager(manager);
    const LEAGUE* league = db->get_league(up->league_id);
    std::string text = "Congratulations!\nYou have been promoted, you now manage the %n in the %l!";
    text.replace(text.find("%n"), 2, up->get_name(true).c_str());
    text.replace(text.find("%l"), 2, league != nullptr ? league->name.c_str() : "");
    // A notice already waiting keeps its place.
    raise_pending_notice(text.c_str(), NOTICE_PAGE_NONE, 0, 0);
    team_news_hooks().post_promotion_message(manager, up);
}

// A pitching or hitting coach after a season outside the playoffs that left his
// department this far (in per cent) behind the league's.
bool fails_department_roll(const SEASON_VERDICT& verdict, double shortfall)
{
    // Without a recorded season there is nothing to compare, and a playoff season protects the
    // coach whatever his figures.
    if (verdict.last == nullptr || verdict.playoffs())
        return false;
    // The first ten per cent are forgiven. A shortfall of 0.25 gives 25 - 10 = 15, so he fails on
    // a draw below 15; at 0.10 the limit is already 0.
    return get_random_number(100) < round_to_long(shortfall * 100.0) - 10;
}
} // namespace team_staff_season_end_impl

// The order matters: the owner's verdict and waiting extensions come first, then each job in turn
// gains experience, faces any dismissal, has its contract counted down, may be extended, and
// leaves if no years remain. The two world settings switch the coaching and scouting jobs
// separately; every path returns true.
bool TEAM::renew_staff_contracts()
{
    using namespace team_staff_season_end_impl;
    if (db == nullptr)
        return true;
    const WORLD* world = db->world;
    const bool coaching = world != nullptr && world->complete_coaching_system != 0;
    const bool scouting = world != nullptr && world->complete_scouting_system != 0;
    const LEAGUE* league = league_id > 0 ? db->get_league(league_id) : nullptr;
    const SEASON_VERDICT verdict = judge_season(*this);
    const int32_t d = verdict.margin;
    // Decided once, before the human manager can be dismissed or promoted, so neither event
    // changes who rules on the staff in this run.
    const bool computer = is_computer_decided(*this);
    std::string departures;

    settle_human_manager(*this, league, verdict);
    promote_human_manager(*this, verdict);

    // Walks the job numbers from general manager to team doctor, so every job between those two
    // values is covered.
    for (int32_t job = STAFF_JOB_GENERAL_MANAGER; job <= STAFF_JOB_TEAM_DOCTOR; ++job)
        if (COACH* coach = get_staff(*this, job); coach != nullptr)
            if (coach->contract_years == 1 && coach->contract_extension_years > 0)
            {
                // The extra year makes up for the season just finished, which count_down removes
                // further on: a 3-year extension is set to 4 and starts the next season at 3. This
                // loop therefore has to precede the countdowns.
                coach->contract_years = static_cast<uint8_t>(coach->contract_extension_years + 1);
                coach->contract_salary = coach->contract_extension_salary;
                // Cleared so that the same extension cannot take over a second time.
                coach->contract_extension_salary = 0;
                coach->contract_extension_years = 0;
            }

    if (COACH* gm = get_staff(*this, STAFF_JOB_GENERAL_MANAGER); gm != nullptr && coaching)
    {
        gain_experience(*gm);
        // A margin of -3 or worse fails him outright, while -2 leaves it to the draw.
        if (d < -2 || (d == -2 && get_random_number(3) == 1))
        {
            if (computer)
                fire_staff_member(gm->id, true);
        }
        else
        {
            count_down(*gm);
            // Meeting the owner's expectation secures the renewal; after a season below it, a coin
            // toss decides.
            if (computer && gm->contract_years == 0 && (d >= 0 || get_random_bool()))
                extend(*this, *gm, "General Manager ");
            leave_when_done(*this, *gm, "General Manager ", departures);
        }
    }

    if (COACH* boss = get_staff(*this, STAFF_JOB_MANAGER); boss != nullptr && coaching)
    {
        gain_experience(*boss);
        // The manager is judged more strictly than the general manager: even a margin of -1 can
        // count against him, unless the club reached the playoffs.
        const bool considered = d < -2 || (d == -2 && get_random_number(2) == 1) ||
                                (d == -1 && get_random_number(5) == 1 && !verdict.playoffs());
        if (considered && computer)
            fire_staff_member(boss->id, true);
        else
        {
            count_down(*boss);
            const COACH* bench = get_staff(*this, STAFF_JOB_BENCH_COACH);
            // A strong bench coach blocks the manager's renewal: 130 behind a manager worth 125
            // does, but 115 behind one worth 90 does not, as it misses the 120 mark.
            const bool bench_pushes =
                bench != nullptr && bench->manager_value > 120 && bench->manager_value > boss->manager_value;
            if (computer && boss->contract_years == 0 && (d >= 0 || get_random_bool()) && !bench_pushes)
                extend(*this, *boss, "Manager ");
            leave_when_done(*this, *boss, "Manager ", departures);
        }
    }

    if (COACH* bench = get_staff(*this, STAFF_JOB_BENCH_COACH); bench != nullptr && coaching)
    {
        gain_experience(*bench);
        count_down(*bench);
        if (computer && bench->contract_years == 0 && get_random_bool())
            extend(*this, *bench, "Bench Coach ");
        leave_when_done(*this, *bench, "Bench Coach ", departures);
    }

    // The slot is read again because the bench coach may have left just above. This follows the
    // manager's own block, so an office vacated there can be filled at once.
    if (COACH* bench = get_staff(*this, STAFF_JOB_BENCH_COACH);
        bench != nullptr && coaching && computer && manager == 0)
    {
        // Long service can lower the bar from 160 to 100. With 20 years' experience that takes a
        // draw below 20 out of 50; with 5 or fewer it cannot happen.
        const bool seasoned = bench->experience > 5 && get_random_number(50) < bench->experience;
        if (bench->manager_value > (seasoned ? 100 : 160))
        {
            add_transaction((std::string("Appointed Bench Coach ") + bench->get_html_link_string().c_str() +
                             " to be the new manager of the team.")
                                .c_str(),
                            true, true);
            // Both slots and his occupation change together, or he would hold two jobs at once.
            // His contract carries on as it stands.
            manager = bench->id;
            bench_coach = 0;
            bench->occupation = STAFF_JOB_MANAGER;
        }
    }

    if (COACH* pitching = get_staff(*this, STAFF_JOB_PITCHING_COACH); pitching != nullptr && coaching)
    {
        gain_experience(*pitching);
        const double league_era = league != nullptr ? league->league_pitching_totals.era : 0.0;
        // A higher earned run average is worse, so the club's goes on top: 4.80 against a league
        // 4.00 gives 0.20. With no season or league figure the shortfall is 0, which spares him.
        const double shortfall =
            verdict.last != nullptr && league_era > 0.0 ? verdict.last->pitching_stats.era / league_era - 1.0 : 0.0;
        if (fails_department_roll(verdict, shortfall))
        {
            if (computer)
                fire_staff_member(pitching->id, true);
        }
        else
        {
            count_down(*pitching);
            if (computer && pitching->contract_years == 0 && (d >= 0 || get_random_bool()))
                extend(*this, *pitching, "Pitching Coach ");
            leave_when_done(*this, *pitching, "Pitching Coach ", departures);
        }
    }

    if (COACH* hitting = get_staff(*this, STAFF_JOB_HITTING_COACH); hitting != nullptr && coaching)
    {
        gain_experience(*hitting);
        // Hitting below the league raises the chance, as a high earned run average does
        // for the pitching coach.
        const double club_ops = verdict.last != nullptr ? verdict.last->batting_stats.ops : 0.0;
        const double league_ops = league != nullptr ? league->position_batting_totals[0].ops : 0.0;
        // OPS is better when higher, so the ratio is turned round: a league .720 over a club .600
        // gives 0.20. Both figures must be above zero, which also guards the division.
        const double shortfall = club_ops > 0.0 && league_ops > 0.0 ? league_ops / club_ops - 1.0 : 0.0;
        if (fails_department_roll(verdict, shortfall))
        {
            if (computer)
                fire_staff_member(hitting->id, true);
        }
        else
        {
            count_down(*hitting);
            if (computer && hitting->contract_years == 0 && (d >= 0 || get_random_bool()))
                extend(*this, *hitting, "Hitting Coach ");
            leave_when_done(*this, *hitting, "Hitting Coach ", departures);
        }
    }

    if (COACH* director = get_staff(*this, STAFF_JOB_SCOUTING_DIRECTOR); director != nullptr && scouting)
    {
        gain_experience(*director);
        count_down(*director);
        // Two chances to stay: a coin toss, then a second draw if that fails and his scout_value
        // is above 150.
        if (computer && director->contract_years == 0 &&
            (get_random_bool() || (director->scout_value > 150 && get_random_number(5) != 1)))
            extend(*this, *director, "Scouting Director ");
        leave_when_done(*this, *director, "Scouting Director ", departures);
    }

    // Scouts get no automatic renewal here, even at a computer-run club; one whose last year is
    // counted down leaves.
    for (int32_t job = STAFF_JOB_SCOUT_1; job <= STAFF_JOB_SCOUT_5 && scouting; ++job)
        if (COACH* scout = get_staff(*this, job); scout != nullptr)
        {
            gain_experience(*scout);
            count_down(*scout);
            leave_when_done(*this, *scout, "Scout ", departures);
        }

    if (COACH* trainer = get_staff(*this, STAFF_JOB_TEAM_DOCTOR); trainer != nullptr && coaching)
    {
        gain_experience(*trainer);
        count_down(*trainer);
        // The same two chances as the scouting director, with doctor_value as the measure.
        if (computer && trainer->contract_years == 0 &&
            (get_random_bool() || (trainer->doctor_value > 150 && get_random_number(5) != 1)))
            extend(*this, *trainer, "Team Trainer ");
        leave_when_done(*this, *trainer, "Team Trainer ", departures);
    }

    const TEAM* parent = get_parent_team();
    // human_team is read after any promotion, which sets it to zero; the message then depends on
    // whether the parent has a human manager.
    if (!departures.empty() && (human_team != 0 || (parent != nullptr && parent->human_team != 0)))
        team_news_hooks().post_personnel_leaving_message(this, departures.c_str());
    // Cleared at the end because settle_human_manager reads the first two earlier in this run; the
    // next season starts with all four unset.
    manager_fired = 0;
    general_manager_fired = 0;
    pitching_coach_fired = 0;
    hitting_coach_fired = 0;
    return true;
}

// A smaller level number means a higher club. Gives null for a top club, for a parent that cannot
// be found, or when no club in the organisation ranks above this one.
TEAM* TEAM::get_next_team_up() const
{
    if (db == nullptr || parent_team_id == 0)
        return nullptr;
    TEAM* parent = db->get_team(parent_team_id);
    if (parent == nullptr)
        return nullptr;
    TEAM* best = parent->level < level ? parent : nullptr;
    for (int32_t id : parent->affiliates)
    {
        TEAM* club = id > 0 ? db->get_team(id) : nullptr;
        // Takes the nearest step up, meaning the largest level still below this club's: from level
        // 4, with a parent at 1 and affiliates at 2 and 3, the answer is the club at 3. On a tie
        // the first one found stays.
        if (club != nullptr && club != this && club->level < level && (best == nullptr || club->level > best->level))
            best = club;
    }
    return best;
}
