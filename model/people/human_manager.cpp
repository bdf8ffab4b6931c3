// A human manager's daily values, reputation, record and history queries, his two
// shortlists and the job offers made to him.
#include "model/people/human_manager.h"

#include <algorithm>
#include <set>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace human_manager_impl
{
constexpr int32_t OFFER_SEED_RANGE = 60000;
constexpr int32_t RECENT_OFFER_DAYS = 90;

// Reputation levels by the mean season points: the lower bound of each band.
struct REPUTATION_BAND
{
    // Exclusive upper limit: a mean under it gets this row's level unless an earlier row already
    // matched.
    double below;
    int32_t level;
};
// Rows must stay in ascending order, because the search takes the first match. A mean of 5.0 fails
// -7, -2 and 3, then passes 7.0 and gives level 6; 25.0 or more matches no row and keeps level 10.
constexpr REPUTATION_BAND reputation_bands[] = {
    {-7.0, 3}, {-2.0, 4}, {3.0, 5}, {7.0, 6}, {15.0, 7}, {20.0, 8}, {25.0, 9},
};

// Points at the world's own date, so callers that keep a moment must copy it. Null while no
// database or world is loaded; the callers here then skip their date work.
const CALENDAR_DATE* get_game_date()
{
    return db != nullptr && db->world != nullptr ? &db->world->date : nullptr;
}

const TEAM_HISTORY* season_at(const PTRARRAY& history, int32_t index)
{
    return static_cast<const TEAM_HISTORY*>(history.items[index]);
}

// Index of the first entry of the list that holds a person with this id, or -1.
int32_t find_person(const PTRARRAY& list, int32_t id)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* person = static_cast<const PERSON*>(list.items[i]); person != nullptr && person->id == id)
            return i;
    return -1;
}

// Closes the gap by shifting later entries down, which keeps their order. The removed object is
// not deleted, as the shortlists merely borrow their people. The index must be valid, since the
// count drops in any case.
void remove_at(PTRARRAY& list, int32_t index)
{
    for (int32_t i = index; i + 1 < list.count; ++i)
        list.items[i] = list.items[i + 1];
    --list.count;
}

MANAGER_JOB_OFFER* find_offer(const PTRARRAY& offers, int32_t team_id)
{
    for (int32_t i = 0; i < offers.count; ++i)
        if (auto* offer = static_cast<MANAGER_JOB_OFFER*>(offers.items[i]); offer != nullptr && offer->team_id == team_id)
            return offer;
    return nullptr;
}
} // namespace human_manager_impl

HUMAN_MANAGER::HUMAN_MANAGER()
{
    person_type = PERSON_TYPE_HUMAN_MANAGER;
    ethnicity = 4;
    weight = 190;
    height = 183;
    personality_loyalty = 150;
    password_key = get_random_string();
    organization_offer_seed = get_random_number(human_manager_impl::OFFER_SEED_RANGE);
    affiliate_offer_seed = get_random_number(human_manager_impl::OFFER_SEED_RANGE);
}

HUMAN_MANAGER::~HUMAN_MANAGER()
{
    free_history_seasons(&history);
    free_job_offers();
}

void HUMAN_MANAGER::free_job_offers()
{
    for (int32_t i = 0; i < job_offers.count; ++i)
        delete static_cast<MANAGER_JOB_OFFER*>(job_offers.items[i]);
    // Emptying the array matters after the deletes: the destructor runs this method again and
    // would otherwise delete the same offers twice.
    job_offers.clear();
}

void HUMAN_MANAGER::update_age()
{
    // Without a game date the age stays as it was, but the daily counters below are still reset.
    if (const CALENDAR_DATE* today = human_manager_impl::get_game_date())
        age = date_of_birth.get_years_until(*today);
    shop_around_left = HUMAN_MANAGER_SHOP_AROUND_PER_DAY;
    appointed_today = 0;
}

// Runs from the newest season to the oldest, adding points and scaling the running total by club
// level, then maps the mean to a level. Example: the newest season at level 1 with pct .550, no
// playoffs and second place gives 10 + 5 = 15. An older level 3 season with pct .500 and a playoff
// place adds 5 + 10, and the total of 30 is halved to 15. The mean over two seasons is 7.5, so
// level 7, and the short career brings it to 6.
int32_t HUMAN_MANAGER::get_reputation() const
{
    using namespace human_manager_impl;
    if (history.count == 0)
        return 0;
    double total = 0.0;
    int32_t counted = 0;
    bool top_level = false;
    for (int32_t i = history.count - 1; i >= 0; --i)
    {
        const TEAM_HISTORY* season = season_at(history, i);
        if (season == nullptr)
            continue;
        // Points are measured against a pct of .450: .500 earns 5 and .400 costs 5. The playoff
        // and division bonuses exclude each other, so a title brings 20 and not 20 + 10.
        total += (season->record.pct - 0.45) * 100.0;
        if (season->won_playoffs != 0)
            total += 20.0;
        else if (season->made_playoffs != 0)
            total += 10.0;
        else if (season->position_in_division <= 2)
            total += 5.0;
        if (season->fired != 0)
            total -= 10.0;
        // The scaling takes the whole running total, newer seasons included.
        if (const TEAM* club = db != nullptr ? db->get_team(season->team_id) : nullptr)
            switch (club->level)
            {
            case 1:
            case 7:
                if (season->record.g > 10)
                    top_level = true;
                break;
            case 2:
                total /= 1.5;
                break;
            case 3:
                total *= 0.5;
                break;
            case 4:
                total /= 2.5;
                break;
            case 5:
                total /= 3.0;
                break;
            case 6:
                total *= 0.25;
                break;
            default:
                break;
            }
        // Seasons of ten games or fewer do not count towards career length, though their points
        // are in the total and they are part of the divisor below.
        if (season->record.g >= 11)
            ++counted;
    }
    // A career of at most two counted seasons, none of them in a club of level 1 or 7 with more
    // than ten games, is rated by its length alone: 0, 1 or 2.
    if (counted <= 2 && !top_level)
        return counted;
    const double mean = total / history.count;
    int32_t level = 10;
    for (const REPUTATION_BAND& band : reputation_bands)
        if (mean < band.below)
        {
            level = band.level;
            break;
        }
    if (counted > 4)
        return level;
    // With four counted seasons or fewer the level is drawn halfway towards 5, so 9 becomes 7 and
    // 3 becomes 4.
    return round_to_long((level + 5) / 2.0);
}

// A league id of 0 sums all seasons. The method is not const because it also fills in missing
// league ids in the history, which the league queries below then see.
void HUMAN_MANAGER::total_record(MANAGER_RECORD_TOTALS* out, int32_t league_id)
{
    if (out == nullptr)
        return;
    *out = MANAGER_RECORD_TOTALS();
    int32_t g = 0;
    int32_t w = 0;
    int32_t l = 0;
    for (int32_t i = history.count - 1; i >= 0; --i)
    {
        auto* season = static_cast<TEAM_HISTORY*>(history.items[i]);
        if (season == nullptr)
            continue;
        // Must come before the league filter, or a season stored without a league would be left
        // out of its own league's total. The club's present league is used.
        if (season->league_id == 0 && season->team_id != 0 && db != nullptr)
            if (const TEAM* club = db->get_team(season->team_id))
                season->league_id = club->league_id;
        if (league_id != 0 && season->league_id != league_id)
            continue;
        g += season->record.g;
        w += season->record.w;
        l += season->record.l;
    }
    // The sums are kept in 32 bits and limited to 32767 on output, while pct is taken from the
    // unlimited sums. Without games it stays 0.0.
    out->g = static_cast<int16_t>(std::clamp(g, 0, INT16_MAX));
    out->w = static_cast<int16_t>(std::clamp(w, 0, INT16_MAX));
    out->l = static_cast<int16_t>(std::clamp(l, 0, INT16_MAX));
    if (g > 0)
        out->pct = static_cast<double>(w) / g;
}

bool HUMAN_MANAGER::has_history_in_league(int32_t league_id) const
{
    for (int32_t i = 0; i < history.count; ++i)
        if (const TEAM_HISTORY* season = human_manager_impl::season_at(history, i);
            season != nullptr && season->league_id == league_id)
            return true;
    return false;
}

// Takes the first match in list order, which is the earliest year as long as seasons are appended
// in time order. Returns 0 when there is none.
int32_t HUMAN_MANAGER::get_first_year_in_league(int32_t league_id) const
{
    for (int32_t i = 0; i < history.count; ++i)
        if (const TEAM_HISTORY* season = human_manager_impl::season_at(history, i);
            season != nullptr && season->league_id == league_id)
            return season->year;
    return 0;
}

int32_t HUMAN_MANAGER::get_last_year_in_league(int32_t league_id) const
{
    for (int32_t i = history.count - 1; i >= 0; --i)
        if (const TEAM_HISTORY* season = human_manager_impl::season_at(history, i);
            season != nullptr && season->league_id == league_id)
            return season->year;
    return 0;
}

// Compares a year just with the last one counted, so two clubs in one year merge when their
// seasons are neighbours among those of the league. Years 2003, 2004, 2004 give 2, but 2004, 2003,
// 2004 give 3, where count_years_in_league gives 2.
int32_t HUMAN_MANAGER::count_seasons_in_league(int32_t league_id) const
{
    int32_t seasons = 0;
    int32_t previous_year = 0;
    for (int32_t i = history.count - 1; i >= 0; --i)
    {
        const TEAM_HISTORY* season = human_manager_impl::season_at(history, i);
        if (season == nullptr || season->league_id != league_id || season->year == previous_year)
            continue;
        ++seasons;
        previous_year = season->year;
    }
    return seasons;
}

int32_t HUMAN_MANAGER::count_years_in_league(int32_t league_id) const
{
    std::set<int32_t> years;
    for (int32_t i = 0; i < history.count; ++i)
        if (const TEAM_HISTORY* season = human_manager_impl::season_at(history, i);
            season != nullptr && season->league_id == league_id)
            years.insert(season->year);
    return static_cast<int32_t>(years.size());
}

TEAM_HISTORY* HUMAN_MANAGER::find_or_add_history(int32_t team_id, int32_t year, bool create)
{
    bool has_year = false;
    if (TEAM_HISTORY* season = find_history_season(history, team_id, year, &has_year))
        return season;
    // The team stays null when creation was not asked for, so the single test below covers that
    // case as well as an unknown club.
    const TEAM* team = create && db != nullptr ? db->get_team(team_id) : nullptr;
    if (team == nullptr)
        return nullptr;
    // The season counter stops at 255, where its 8-bit field would otherwise wrap to 0.
    TEAM_HISTORY* season = add_history_season(&history, team_id, year, team);
    // Changing clubs within a season still counts one season.
    if (season != nullptr && !has_year && seasons_managed < UINT8_MAX)
        ++seasons_managed;
    return season;
}

// A player already listed is returned from the list itself, so repeated calls add no duplicates.
// Null means that the id is unknown or the list could not take him.
PLAYER* HUMAN_MANAGER::add_to_shortlist(int32_t player_id)
{
    const int32_t index = human_manager_impl::find_person(player_shortlist, player_id);
    if (index >= 0)
        return static_cast<PLAYER*>(player_shortlist.items[index]);
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr || !player_shortlist.add(player))
        return nullptr;
    return player;
}

// An id that is not on the list is ignored.
void HUMAN_MANAGER::remove_from_shortlist(int32_t player_id)
{
    const int32_t index = human_manager_impl::find_person(player_shortlist, player_id);
    if (index >= 0)
        human_manager_impl::remove_at(player_shortlist, index);
}

bool HUMAN_MANAGER::has_item_with_id(int32_t player_id) const
{
    return human_manager_impl::find_person(player_shortlist, player_id) >= 0;
}

COACH* HUMAN_MANAGER::add_coach_to_shortlist(int32_t coach_id)
{
    const int32_t index = human_manager_impl::find_person(coach_shortlist, coach_id);
    if (index >= 0)
        return static_cast<COACH*>(coach_shortlist.items[index]);
    COACH* coach = db != nullptr ? db->get_coach(coach_id) : nullptr;
    if (coach == nullptr || !coach_shortlist.add(coach))
        return nullptr;
    return coach;
}

void HUMAN_MANAGER::remove_coach_from_shortlist(int32_t coach_id)
{
    const int32_t index = human_manager_impl::find_person(coach_shortlist, coach_id);
    if (index >= 0)
        human_manager_impl::remove_at(coach_shortlist, index);
}

bool HUMAN_MANAGER::is_coach_on_shortlist(int32_t coach_id) const
{
    return human_manager_impl::find_person(coach_shortlist, coach_id) >= 0;
}

// Keeps one entry per club: a repeated offer just gets a new date, which opens it again and
// restarts the period tested by had_recent_job_offer. Without a game date nothing is recorded.
void HUMAN_MANAGER::record_job_offer(int32_t team_id)
{
    const CALENDAR_DATE* today = human_manager_impl::get_game_date();
    if (today == nullptr)
        return;
    if (MANAGER_JOB_OFFER* offer = human_manager_impl::find_offer(job_offers, team_id))
    {
        offer->date = *today;
        return;
    }
    auto* offer = new MANAGER_JOB_OFFER();
    offer->date = *today;
    offer->team_id = team_id;
    // The list owns the offer only once it has been added, so a failed add must free it here.
    if (!job_offers.add(offer))
        delete offer;
}

bool HUMAN_MANAGER::had_recent_job_offer(int32_t team_id) const
{
    const CALENDAR_DATE* today = human_manager_impl::get_game_date();
    if (today == nullptr)
        return false;
    // Worked out on a copy, because subtract_days changes the date in place and the world's clock
    // must not move.
    CALENDAR_DATE limit = *today;
    limit.subtract_days(human_manager_impl::RECENT_OFFER_DAYS);
    for (int32_t i = 0; i < job_offers.count; ++i)
        if (const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.items[i]);
            offer != nullptr && offer->team_id == team_id && offer->date.is_after(limit))
            return true;
    return false;
}

// False also covers a club that never made an offer and a missing game date, so it does not prove
// that an offer is open.
bool HUMAN_MANAGER::is_job_offer_expired(int32_t team_id) const
{
    // An offer stays open only while the game clock stands where it was made.
    const CALENDAR_DATE* today = human_manager_impl::get_game_date();
    if (today == nullptr)
        return false;
    for (int32_t i = 0; i < job_offers.count; ++i)
        if (const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.items[i]);
            offer != nullptr && offer->team_id == team_id && offer->date.is_before(*today))
            return true;
    return false;
}

bool HUMAN_MANAGER::watches_injuries_of(const TEAM* team, int32_t player_id) const
{
    if (team == nullptr || player_id <= 0)
        return false;
    // The tests against 0 keep a manager without a club or id from matching a team whose own field
    // is 0.
    const bool his_club = (team_id != 0 && team->team_id == team_id) || (id != 0 && team->human_id == id);
    return his_club && (team->is_on_active_roster(player_id) || team->is_on_disabled_list(player_id));
}

bool HUMAN_MANAGER::leaves_to_computer(int32_t aspect) const
{
    if (aspect < 0 || aspect >= HUMAN_MANAGER_CONTROL_ASPECTS)
        return false;
    // Vacation settings can hand over further aspects but not take one back: a 0 here falls
    // through to the normal setting, which may still be 1.
    if (on_vacation != 0 && vacation_computer_control[aspect] != 0)
        return true;
    return computer_control[aspect] != 0;
}
