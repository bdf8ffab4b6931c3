// A staff member's job ratings, managing record and career seasons, his offers and his
// task queue, and his row of the SQL dump.
#include "model/people/coach.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/sql_column_setter.h"
#include "model/people/coach_contract.h"
#include "model/people/scouting_tasks.h"
#include "model/people/track_record_day.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/template_id_map.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "util/random_numbers.h"

namespace coach_impl
{
// Applied to the sum of ratings and track record before to_rating, whose own limit is the higher
// 255.
constexpr int32_t MANAGER_VALUE_CAP = 250;

uint8_t to_rating(double x)
{
    // Rounded first and clamped second, so the cast cannot wrap: 255.6 becomes 256 and then 255,
    // and a negative value becomes 0.
    return static_cast<uint8_t>(std::clamp(round_to_long(x), 0, 255));
}

// A season in a lower league counts for less: the running total is divided by the
// factor of the club's level.
double get_level_factor(int32_t level)
{
    switch (level)
    {
    case 2:
        return 1.5;
    case 3:
        return 2.0;
    case 4:
        return 2.5;
    case 5:
        return 3.0;
    case 6:
        return 4.0;
    // Level 1 counts in full, and so does any level not listed.
    default:
        return 1.0;
    }
}

// Bands of the mean season points: the lower bound of each band and the record it
// gives after more than six seasons and after three to six.
struct TRACK_BAND
{
    double from;
    int32_t long_career;
    int32_t short_career;
};
// Must stay sorted from the highest bound down, because get_track_band takes the first band whose
// bound the mean reaches. Means below the last bound are handled there.
constexpr TRACK_BAND track_bands[] = {
    {25.0, 10, 8}, {20.0, 9, 8}, {15.0, 8, 7}, {7.0, 7, 7}, {3.0, 6, 6}, {-2.0, 5, 6}, {-7.0, 4, 5},
};

// A league_id of 0 visits the seasons of all leagues. Null entries are skipped, so the visitor can
// rely on a real season.
template <typename VISIT> void for_each_season(const PTRARRAY& history, int32_t league_id, VISIT visit)
{
    for (int32_t i = 0; i < history.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(history.items[i]);
        if (season != nullptr && (league_id == 0 || season->league_id == league_id))
            visit(*season);
    }
}
} // namespace coach_impl

COACH::COACH()
{
    person_type = PERSON_TYPE_STAFF;
}

COACH::~COACH()
{
    // The coach owns the tasks, seasons and offers his arrays point to, so each kind is freed
    // here.
    clear_task_queue();
    free_history_seasons(&history);
    free_contract_offers();
}

void COACH::clear_task_queue()
{
    // The array holds bare pointers: the tasks are deleted before clear forgets them. The position
    // goes back to 0 because it would otherwise refer to a place in the old queue. Pointers
    // returned earlier by add_scouting_task are dead after this.
    for (int32_t i = 0; i < task_queue.count; ++i)
        delete static_cast<COACH_TASK*>(task_queue.items[i]);
    task_queue.clear();
    queue_position = 0;
}

COACH_TASK* COACH::add_scouting_task(int32_t kind, int32_t target_id)
{
    // A full queue refuses the task, so callers must expect null.
    if (task_queue.count >= COACH_MAX_STORED_TASKS)
        return nullptr;
    auto* task = new COACH_TASK();
    task->busy = 0;
    task->send_report = 1;
    task->type = kind;
    task->data = target_id;
    task->days_left = get_scouting_days(id, kind, target_id);
    // The queue owns the task from here on; the caller may use the returned pointer but must not
    // delete it.
    task_queue.add(task);
    return task;
}

void COACH::free_contract_offers()
{
    // Ends the life of every offer, including those handed out by find_contract_offer.
    for (int32_t i = 0; i < contract_offers.count; ++i)
        delete static_cast<COACH_CONTRACT*>(contract_offers.items[i]);
    contract_offers.clear();
}

void COACH::update_job_ratings()
{
    using coach_impl::to_rating;
    // The four ratings are divided by six, not four: a manager's track record
    // carries the rest.
    const double manager = round_to_long((teach_hitting + teach_fielding + teach_pitching + handle_players) / 6.0) +
                           10.0 * get_track_record();
    // Ratings of 120, 90, 100 and 110 add up to 420 and give 70; a track record of 8 adds 80, so
    // the value is 150. Four ratings of 250 with a record of 10 would give 167 + 100 = 267 and are
    // held at 250.
    manager_value = to_rating(std::min(manager, static_cast<double>(coach_impl::MANAGER_VALUE_CAP)));
    // The weights 3 and 1 are divided by their sum, which keeps the result on the scale of the
    // ratings: teaching 160 and handling 80 give 560 / 4 = 140. The scout's weights likewise add
    // up to 9.
    hitting_coach_value = to_rating((3.0 * teach_hitting + handle_players) * 0.25);
    pitching_coach_value = to_rating((3.0 * teach_pitching + handle_players) * 0.25);
    scout_value = to_rating((3.0 * scout_major + 2.0 * scout_minor + scout_international + 3.0 * scout_amateur) / 9.0);
    doctor_value = to_rating((heal_legs + heal_arms + heal_back + heal_other + heal_rest) / 5.0);
}

// Copies whatever add_track_season needs out of the season, so that get_track_record can keep the
// copy and compare it later. Anything new that affects the points must be read here too, or the
// memo would miss its changes.
COACH::TRACK_SEASON COACH::read_track_season(const TEAM_HISTORY* season)
{
    TRACK_SEASON read;
    if (season == nullptr)
        return read;
    // Tells a real season from a null entry, which add_track_season passes over.
    read.listed = true;
    read.pct = season->record.pct;
    read.won_playoffs = season->won_playoffs;
    read.made_playoffs = season->made_playoffs;
    read.fired = season->fired;
    read.position_in_division = season->position_in_division;
    // Without a club has_club keeps its initial value and the points are not divided by a level.
    if (season->team_id == 0 || db == nullptr)
        return read;
    // The coaches' day answers from the levels it read of every club.
    bool has_club = false;
    int32_t level = 0;
    // The database is asked only when the coaches' day has no answer for the club.
    if (!TRACK_RECORD_DAY::get_club_level(season->team_id, &has_club, &level))
    {
        const TEAM* club = db->get_team(season->team_id);
        has_club = club != nullptr;
        level = club != nullptr ? club->level : 0;
    }
    read.has_club = has_club;
    if (has_club)
        read.level_factor = coach_impl::get_level_factor(level);
    return read;
}

// The points of the seasons after this one (newest first), with this one's added.
double COACH::add_track_season(double points, const TRACK_SEASON& season)
{
    if (!season.listed)
        return points;
    // A pct of 0.550 is worth 10 points and a playoff appearance 10 more; at level 2 the total of
    // 20 is divided by 1.5 and leaves 13.3.
    points += (season.pct - 0.45) * 100.0;
    // At most one of these bonuses is given, the best that applies: a playoff winner gets 20, not
    // 20 and 10.
    if (season.won_playoffs != 0)
        points += 20.0;
    else if (season.made_playoffs != 0)
        points += 10.0;
    else if (season.position_in_division <= 2)
        points += 5.0;
    if (season.fired != 0)
        points -= 10.0;
    // Divides the whole running total, newer seasons included, so the order of the calls matters.
    // With 10 points from a newer level 1 season, an older level 3 season worth 20 gives (10 + 20)
    // / 2 = 15; the other way round it would be 20 / 2 + 10 = 20.
    if (season.has_club)
        points /= season.level_factor;
    return points;
}

int32_t COACH::get_track_band(double points, int32_t seasons)
{
    // seasons must not be 0; get_track_record calls this only with three or more. A total of 60
    // over four seasons has the mean 15 and gives 7, while 120 over eight has the same mean and
    // gives 8.
    const double mean = points / seasons;
    for (const coach_impl::TRACK_BAND& band : coach_impl::track_bands)
        if (mean >= band.from)
            return seasons > 6 ? band.long_career : band.short_career;
    // Reached when the mean is below every band. A short career never falls under 5, a long one
    // can drop to 3.
    return seasons > 6 ? 3 : 5;
}

int32_t COACH::get_track_record() const
{
    const int32_t n = history.count;
    // Two seasons or fewer are no track record yet, whatever they held.
    if (n <= 2)
        return n;
    const uint32_t generation = TRACK_RECORD_DAY::get_levels_generation();
    // Generation 0 means there are no kept levels to rely on, so the record is worked out from
    // scratch and the memo is left alone.
    if (generation == 0)
    {
        double points = 0.0;
        // Runs from the last entry to the first because add_track_season expects the newer
        // seasons' points to be in the total already.
        for (int32_t i = n - 1; i >= 0; --i)
            points = add_track_season(points, read_track_season(static_cast<const TEAM_HISTORY*>(history.items[i])));
        return get_track_band(points, n);
    }
    // Kept by the coaches' day: only the seasons handed out since (a manager's current
    // one, most days), and the ones added, are read again; the points are added up
    // anew in the same order, from what was read.
    TRACK_RECORD_MEMO& memo = track_record_memo;
    int32_t kept = 0;
    // The kept seasons count only if the club levels are of the same generation, the array has not
    // moved and it has not shrunk. With ten seasons kept and entry 9 handed out since, kept is 9
    // and just that one is read again. In any other case kept stays 0 and all are read.
    if (memo.levels_generation == generation && memo.seasons == history.items && n >= memo.count)
        kept = std::min(memo.count, first_season_handed_out);
    // True only if no season was added or handed out since the last call, so the value still
    // holds.
    if (kept == n)
        return memo.value;
    // A manager's current season is handed out every day, but most days (the offseason,
    // a day without his game) it reads as it did: when every season reads as the kept
    // value was worked out from, the sum would add up the same seasons again.
    bool as_kept = memo.levels_generation != 0 && memo.count == n;
    // The comparison below indexes the kept seasons, so the vector needs its full length first.
    // Entries new to it are not compared, as as_kept is already false when the count differs.
    memo.read.resize(static_cast<size_t>(n));
    for (int32_t i = kept; i < n; ++i)
    {
        const TRACK_SEASON read = read_track_season(static_cast<const TEAM_HISTORY*>(history.items[i]));
        // The comparison has to come before the next line replaces the kept season. The
        // replacement takes place even once as_kept is false.
        as_kept = as_kept && read == memo.read[static_cast<size_t>(i)];
        memo.read[static_cast<size_t>(i)] = read;
    }
    if (!as_kept)
    {
        double points = 0.0;
        // Adds up every season, the ones not read again included, since the division by level
        // makes it impossible to correct the total for a single season.
        for (int32_t i = n - 1; i >= 0; --i)
            points = add_track_season(points, memo.read[static_cast<size_t>(i)]);
        memo.value = get_track_band(points, n);
    }
    // Recorded even when the old value was kept, so that the next call with nothing changed can
    // return at once.
    memo.seasons = history.items;
    memo.count = n;
    memo.levels_generation = generation;
    // No index is smaller than this, so nothing counts as handed out. It must follow the reading
    // above, which relied on the old mark.
    first_season_handed_out = INT32_MAX;
    return memo.value;
}

TEAM_HISTORY* COACH::find_or_add_history(int32_t team_id, int32_t year, bool create)
{
    bool has_year = false;
    if (TEAM_HISTORY* season = find_history_season(history, team_id, year, &has_year))
    {
        // The caller may write the season he is handed: it is read again.
        for (int32_t i = history.count - 1; i >= 0; --i)
            if (history.items[i] == season)
            {
                // Only the lowest index is remembered, and everything from it on is read again.
                // This happens for mere lookups too, because the caller gets a writable pointer.
                first_season_handed_out = std::min(first_season_handed_out, i);
                break;
            }
        return season;
    }
    // A lookup without create that finds nothing changes neither the mark nor the experience.
    if (!create)
        return nullptr;
    const TEAM* team = team_id != 0 && db != nullptr ? db->get_team(team_id) : nullptr;
    // team may be null here, for a team_id of 0 or an unknown club. The new season is taken to be
    // the last entry when it is marked below. Experience stops at 255, since one more would wrap
    // it to 0.
    TEAM_HISTORY* season = add_history_season(&history, team_id, year, team);
    if (season != nullptr)
        first_season_handed_out = std::min(first_season_handed_out, history.count - 1);
    // A second club in the same year is not a further year of experience.
    if (season != nullptr && !has_year && experience < UINT8_MAX)
        ++experience;
    return season;
}

void COACH::sum_history_record(COACH_HISTORY_TOTALS* totals, int32_t league_id) const
{
    if (totals == nullptr)
        return;
    *totals = COACH_HISTORY_TOTALS();
    // Summed in 32 bits because the totals are only 16 bits wide; the clamp below turns 33000
    // games into 32767 instead of a negative number.
    int32_t g = 0;
    int32_t w = 0;
    int32_t l = 0;
    coach_impl::for_each_season(history, league_id, [&](const TEAM_HISTORY& season) {
        g += season.record.g;
        w += season.record.w;
        l += season.record.l;
    });
    totals->g = static_cast<int16_t>(std::clamp(g, 0, INT16_MAX));
    totals->w = static_cast<int16_t>(std::clamp(w, 0, INT16_MAX));
    totals->l = static_cast<int16_t>(std::clamp(l, 0, INT16_MAX));
    // Uses the unclamped sums, so the percentage stays right even where the totals are capped.
    // Without games the division is skipped and pct keeps its initial value.
    if (g > 0)
        totals->pct = static_cast<double>(w) / g;
}

bool COACH::has_history_in_league(int32_t league_id) const
{
    return count_seasons_in_league(league_id) > 0;
}

int32_t COACH::get_first_year_in_league(int32_t league_id) const
{
    // Returns the first match in array order and compares no years, so it depends on the seasons
    // being stored oldest first. The result is 0 if nothing matches.
    for (int32_t i = 0; i < history.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(history.items[i]);
        if (season != nullptr && (league_id == 0 || season->league_id == league_id))
            return season->year;
    }
    return 0;
}

int32_t COACH::get_last_year_in_league(int32_t league_id) const
{
    // The same search from the other end, with the same dependence on the stored order.
    for (int32_t i = history.count - 1; i >= 0; --i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(history.items[i]);
        if (season != nullptr && (league_id == 0 || season->league_id == league_id))
            return season->year;
    }
    return 0;
}

int32_t COACH::count_seasons_in_league(int32_t league_id) const
{
    // Counts entries, not years: two clubs in one year make two seasons.
    int32_t seasons = 0;
    coach_impl::for_each_season(history, league_id, [&](const TEAM_HISTORY&) { ++seasons; });
    return seasons;
}

COACH_CONTRACT* COACH::find_contract_offer(int32_t team_id) const
{
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        auto* offer = static_cast<COACH_CONTRACT*>(contract_offers.items[i]);
        // The first match wins if a team has several offers. The offer still belongs to the coach.
        if (offer != nullptr && offer->offering_team_id == team_id)
            return offer;
    }
    return nullptr;
}

void COACH::remap_ids(const TEMPLATE_ID_MAPS& maps)
{
    remap_person_ids(maps);
    // This id is the coach's own addition to those remap_person_ids takes care of.
    former_player_id = TEMPLATE_ID_MAPS::map_id(maps.players, former_player_id);
}

bool COACH::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table)
{
    if (table == nullptr)
    {
        error_msgbox("COACH::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // May stay null; the row then carries the stored age and salaries without conversion.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    table->set_long("coach_id", id);
    table->set_text("first_name", get_first_name());
    table->set_text("last_name", get_last_name());
    table->set_text("nick_name", get_nick_name());
    // Worked out for the world's current date, as the stored age is only the fallback.
    table->set_short("age", static_cast<int16_t>(world != nullptr ? get_age_at(world->date) : age));
    table->set_date("date_of_birth", date_of_birth);
    table->set_long("city_of_birth_id", city_of_birth_id);
    table->set_long("nation_id", nation_id);
    table->set_short("weight", weight);
    table->set_short("height", height);
    table->set_uchar("position", position);
    table->set_uchar("experience", experience);
    table->set_uchar("occupation", occupation);
    table->set_long("team_id", team_id);
    table->set_long("former_player_id", former_player_id);
    table->set_short("quick_left", quick_left);
    const double currency_factor = world != nullptr ? world->currency_factor : 1.0;
    // Multiplied before rounding: a salary of 100001 at a factor of 1.5 is written as 150002 or
    // 150001, depending on how round_to_long treats halves.
    table->set_long("contract_salary", round_to_long(contract_salary * currency_factor));
    table->set_uchar("contract_years", contract_years);
    // The extension is current-season money too: in the world's currency like the salary.
    table->set_long("contract_extension_salary", round_to_long(contract_extension_salary * currency_factor));
    table->set_uchar("contract_extension_years", contract_extension_years);
    // Pairs each column with its member, so a new rating needs just one more entry. This table is
    // written with set_short, the tendencies below with set_long.
    const struct
    {
        const char* column;
        int16_t value;
    } ratings[] = {
        {"scout_major", scout_major},
        {"scout_minor", scout_minor},
        {"scout_international", scout_international},
        {"scout_amateur", scout_amateur},
        {"scout_amateur_preference", scout_amateur_preference},
        {"teach_hitting", teach_hitting},
        {"teach_pitching", teach_pitching},
        {"teach_fielding", teach_fielding},
        {"handle_veterans", handle_veterans},
        {"handle_rookies", handle_rookies},
        {"handle_players", handle_players},
        {"strategy_knowledge", strategy_knowledge},
        {"heal_legs", heal_legs},
        {"heal_arms", heal_arms},
        {"heal_back", heal_back},
        {"heal_other", heal_other},
        {"heal_rest", heal_rest},
    };
    for (const auto& rating : ratings)
        table->set_short(rating.column, rating.value);
    const struct
    {
        const char* column;
        int32_t value;
    } tendencies[] = {
        {"stealing", stealing},
        {"running", running},
        {"pinchrun", pinchrun},
        {"pinchhit_pos", pinchhit_pos},
        {"pinchhit_pitch", pinchhit_pitch},
        {"hook_start", hook_start},
        {"hook_relief", hook_relief},
        {"closer", closer},
        {"lr_matchup", lr_matchup},
        {"bunt_hit", bunt_hit},
        {"bunt", bunt},
        {"hit_run", hit_run},
        {"run_hit", run_hit},
        {"squeeze", squeeze},
        {"pitch_around", pitch_around},
        {"intentional_walk", intentional_walk},
        {"hold_runner", hold_runner},
        {"guard_lines", guard_lines},
        {"infield_in", infield_in},
        {"outfield_in", outfield_in},
        {"corners_in", corners_in},
        {"shift_if", shift_if},
        {"shift_of", shift_of},
    };
    for (const auto& tendency : tendencies)
        table->set_long(tendency.column, tendency.value);
    table->set_uchar("num_pitchers", num_pitchers);
    table->set_uchar("num_hitters", num_hitters);
    table->set_long("favor_speed_to_power", favor_speed_to_power);
    table->set_long("favor_avg_to_obp", favor_avg_to_obp);
    table->set_long("favor_defense_to_offense", favor_defense_to_offense);
    table->set_long("favor_pitching_to_hitting", favor_pitching_to_hitting);
    table->set_long("favor_veterans_to_prospects", favor_veterans_to_prospects);
    // These are the values as last worked out by update_job_ratings; nothing is recalculated for
    // the dump.
    table->set_uchar("manager_value", manager_value);
    table->set_uchar("pitching_coach_value", pitching_coach_value);
    table->set_uchar("hitting_coach_value", hitting_coach_value);
    table->set_uchar("scout_value", scout_value);
    table->set_uchar("doctor_value", doctor_value);
    // Only the current task is written, the waiting ones in task_queue are not.
    table->set_uchar("busy", current_task.busy);
    table->set_long("type", current_task.type);
    table->set_long("data", current_task.data);
    table->set_long("days_left", current_task.days_left);
    return true;
}
