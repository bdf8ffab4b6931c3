// The staff generator: DATABASE::generate_coach, the age scaling of a new coach's
// ratings and the picture of a newly made coach.
#include "model/generation/coach_generation.h"

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/people/coach.h"
#include "model/people/coach_occupation.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "util/random_numbers.h"

namespace coach_generation_impl
{
// How many pool draws a pitching or hitting coach may take to find a former pitcher
// or a former hitter before the last one drawn is taken anyway.
constexpr int32_t MAX_POOL_DRAWS = 100;

// Born `years` before the world year, on a drawn month and day.
void draw_birth_date(PERSON* person, int32_t years, const CALENDAR_DATE& today)
{
    // The result is only a birth year, so the age may be one less than `years`: with a today of 1
    // April 2030 and 40 years, a birthday in June 1990 gives 39. Callers run update_age afterwards
    // instead of using `years` as the age.
    const int32_t year = today.get_year() - years;
    const int32_t month = get_random_number(12);
    // The year is passed along so that 29 February comes up only in leap years.
    const int32_t day = get_random_number(get_days_in_month(month, year));
    person->date_of_birth.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month),
                                            static_cast<int16_t>(year), 0, 0, 0);
}

// Height and weight of a new person from a band of draw(1000).
void draw_body(PERSON* person)
{
    // Draws run from 1 to 1000. The bands give 5'10" for 1 to 79, 5'11" up to 129, 6'0" up to 199,
    // 6'1" up to 449, 6'2" up to 649, and so on to 6'6" from 980.
    const int32_t band = get_random_number(1000);
    bool six_feet = true;
    int32_t inches = 0;
    if (band < 80)
    {
        six_feet = false;
        inches = 10;
    }
    else if (band < 130)
    {
        six_feet = false;
        inches = 11;
    }
    else if (band < 200)
        inches = 0;
    else if (band < 450)
        inches = 1;
    else if (band < 650)
        inches = 2;
    else if (band < 750)
        inches = 3;
    else if (band < 900)
        inches = 4;
    else if (band < 980)
        inches = 5;
    else
        inches = 6;
    // Half of the people lose an inch and one in ten loses another. The checks stop at 0 inches,
    // so someone from a six-foot band never falls below 6'0", while a 5'10" can end as 5'8".
    if (get_random_bool() && inches > 0)
        --inches;
    if (get_random_number(10) == 1 && inches > 0)
        --inches;
    // Pounds, growing by 4 an inch: 6'2" gives 189 to 228 and 5'10" gives 181 to 210, before
    // rounding.
    int32_t weight = six_feet ? get_random_number(40) + 4 * inches + 180 : get_random_number(30) + 4 * inches + 140;
    // To the nearest multiple of 5; remainders 3 and 4 round up.
    weight = weight % 5 >= 3 ? weight + 5 - weight % 5 : weight - weight % 5;
    person->weight = static_cast<int16_t>(weight);
    const double base = six_feet ? 182.88 : 152.4;
    // Centimetres, from a base of six or five feet. The draw shifts the height by -1 to +3, so
    // 6'2" (187.96) is stored as 187 to 191.
    person->height = static_cast<int16_t>(round_to_long(base + 2.54 * inches + get_random_number(5) - 2));
}

// The id the coach will take in the database: the first deleted slot, else a new one.
int32_t predict_coach_id(const DATABASE* database)
{
    // Ids are slot numbers plus one. With three coaches of whom the second is deleted the answer
    // is 2; with none deleted it is 4. A null slot is not reused.
    for (int32_t i = 0; i < database->coaches.count; ++i)
    {
        const auto* coach = static_cast<const COACH*>(database->coaches.items[i]);
        if (coach != nullptr && coach->is_deleted())
            return i + 1;
    }
    return database->coaches.count + 1;
}

// The pool entry: a pitching coach wants a former pitcher, a hitting coach a former
// hitter; after too many draws the last one is taken anyway. Removed from the pool.
PLAYER* take_from_pool(PTRARRAY& pool, uint8_t occupation)
{
    // The pool must not be empty; generate_coach checks the count first. Entries are drawn with
    // replacement, so the same unsuitable player may use up several of the tries. Other
    // occupations take the first one drawn.
    int32_t index = 0;
    for (int32_t tries = 0; tries < MAX_POOL_DRAWS; ++tries)
    {
        index = get_random_number(pool.count) - 1;
        const auto* candidate = static_cast<const PLAYER*>(pool.items[index]);
        const bool pitcher = candidate != nullptr && candidate->position == POSITION_PITCHER;
        if (occupation == OCCUPATION_PITCHING_COACH && !pitcher)
            continue;
        if (occupation == OCCUPATION_HITTING_COACH && pitcher)
            continue;
        break;
    }
    auto* player = static_cast<PLAYER*>(pool.items[index]);
    // Taking the player out of the pool keeps him from being drawn again for another coach.
    pool.remove_at(index);
    return player;
}

// Turns the player into the coach and links the two: the coach keeps the player's id and the
// player is marked as turned coach. Ratings are not carried over; generate_coach draws them
// afterwards. The age is not copied either but follows from the birth date through update_age.
void convert_player(DATABASE* database, COACH* coach, PLAYER* player)
{
    player->load_records_if_needed();
    coach->former_player_id = player->id;
    player->turned_coach = 1;
    coach->set_first_name_entry(player->first_name);
    coach->set_last_name_entry(player->last_name);
    coach->set_nick_name_entry(player->nick_name);
    coach->personality_greed = player->personality_greed;
    coach->personality_loyalty = player->personality_loyalty;
    coach->personality_play_for_winner = player->personality_play_for_winner;
    coach->personality_work_ethic = player->personality_work_ethic;
    coach->personality_intelligence = player->personality_intelligence;
    coach->personality_leader = player->personality_leader;
    coach->personality_extra1 = player->personality_extra1;
    coach->personality_extra2 = player->personality_extra2;
    coach->personality_extra3 = player->personality_extra3;
    coach->personality_extra4 = player->personality_extra4;
    coach->personality_extra5 = player->personality_extra5;
    coach->personality_extra6 = player->personality_extra6;
    coach->personality_extra7 = player->personality_extra7;
    coach->personality_extra8 = player->personality_extra8;
    coach->height = player->height;
    coach->weight = player->weight;
    coach->nation_id = player->nation_id;
    coach->second_nation_id = player->second_nation_id;
    coach->city_of_birth_id = player->city_of_birth_id;
    coach->date_of_birth = player->date_of_birth;
    coach->language_ids0 = player->language_ids0;
    coach->language_ids1 = player->language_ids1;
    coach->experience = 0;
    coach->id = predict_coach_id(database);
    // Comes last, so that the photo hook is handed a coach whose names, birth date and id are
    // already set.
    make_new_person_photo(coach, player);
}

int16_t clamp_rating(int32_t value) { return static_cast<int16_t>(std::clamp(value, 0, 200)); }

// A scout gets 101 to 200 for the two main ratings and other staff 1 to 40, while a trainer draws
// neither and keeps what the new coach started with.
void draw_scouting_ratings(COACH* coach, uint8_t occupation)
{
    if (occupation == OCCUPATION_SCOUT)
    {
        coach->scout_major = static_cast<int16_t>(100 + get_random_number(100));
        coach->scout_minor = static_cast<int16_t>(100 + get_random_number(100));
    }
    else if (occupation != OCCUPATION_TEAM_TRAINER)
    {
        coach->scout_major = static_cast<int16_t>(get_random_number(40));
        coach->scout_minor = static_cast<int16_t>(get_random_number(40));
    }
    // These follow the two main ratings at a distance of -19 to +20, which can leave the scale:
    // 195 + 20 is held at 200 and 5 - 19 at 0.
    coach->scout_international = clamp_rating(coach->scout_major + get_random_number(40) - 20);
    coach->scout_amateur = clamp_rating(coach->scout_minor + get_random_number(40) - 20);
    // Half of the time 0 to 4, otherwise 1 to 3, so the outer values 0 and 4 are the rarer ones.
    coach->scout_amateur_preference =
        static_cast<int16_t>(get_random_bool() ? get_random_number(5) - 1 : get_random_number(3));
}

// Draws start at 1, so the result runs from base + 1 to base + range: (100, 100) means 101 to 200
// and never 100 itself.
int16_t draw_plus(int32_t base, int32_t range) { return static_cast<int16_t>(base + get_random_number(range)); }

// A coach outside his own field teaches a little, now and then fairly well.
int16_t draw_side_teaching() { return get_random_number(5) == 1 ? draw_plus(50, 50) : draw_plus(0, 50); }

// Fills the teaching ratings by occupation, or the healing ratings for a trainer. `young` matters
// only for the trainer here; for the other occupations youth takes effect later, through the age
// scaling.
void draw_teaching_ratings(COACH* coach, uint8_t occupation, bool young)
{
    switch (occupation)
    {
    case OCCUPATION_MANAGER:
        coach->teach_hitting = draw_plus(100, 100);
        coach->teach_pitching = draw_plus(100, 100);
        coach->teach_fielding = draw_plus(100, 100);
        coach->handle_veterans = draw_plus(100, 100);
        coach->handle_rookies = draw_plus(100, 100);
        break;
    case OCCUPATION_HITTING_COACH:
        coach->teach_hitting = draw_plus(130, 70);
        coach->teach_pitching = draw_plus(0, 50);
        coach->teach_fielding = draw_plus(50, 100);
        coach->handle_veterans = draw_plus(100, 100);
        coach->handle_rookies = draw_plus(100, 100);
        break;
    case OCCUPATION_PITCHING_COACH:
        coach->teach_hitting = draw_plus(0, 50);
        coach->teach_pitching = draw_plus(130, 70);
        coach->teach_fielding = draw_plus(0, 100);
        coach->handle_veterans = draw_plus(100, 100);
        coach->handle_rookies = draw_plus(100, 100);
        break;
    case OCCUPATION_TEAM_TRAINER:
    {
        int16_t* heal[] = {&coach->heal_legs, &coach->heal_arms, &coach->heal_back, &coach->heal_rest,
                           &coach->heal_other};
        for (int16_t* rating : heal)
        {
            // A young trainer gets 1 to 120 for each kind of healing. For others one draw in three
            // spans 1 to 200 and the rest lie between 51 and 150.
            if (young)
                *rating = draw_plus(0, 120);
            else
                *rating = get_random_number(3) == 1 ? draw_plus(0, 200) : draw_plus(50, 100);
        }
        // Leaves the function, not just the switch: a trainer has no handling ratings drawn, so
        // the average below is not computed for him.
        return;
    }
    default:
        coach->teach_hitting = draw_side_teaching();
        coach->teach_pitching = draw_side_teaching();
        coach->teach_fielding = draw_side_teaching();
        coach->handle_veterans = draw_plus(0, 50);
        coach->handle_rookies = draw_plus(0, 50);
        break;
    }
    coach->handle_players = static_cast<int16_t>((coach->handle_veterans + coach->handle_rookies) / 2);
}

// One in four draws spans -10 to 10, the others -5 to 5, so strong leanings are possible but rare.
int32_t draw_roster_tendency() { return get_random_number(4) == 1 ? get_random_number(21) - 11 : get_random_number(11) - 6; }

// One in eight draws spans -2 to 2, the others only -1 to 1.
int32_t draw_game_tendency() { return get_random_number(8) == 1 ? get_random_number(5) - 3 : get_random_number(3) - 2; }

void draw_strategy_tendencies(COACH* coach)
{
    for (int32_t* value : {&coach->favor_speed_to_power, &coach->favor_avg_to_obp, &coach->favor_defense_to_offense,
                           &coach->favor_pitching_to_hitting, &coach->favor_veterans_to_prospects})
        *value = draw_roster_tendency();
    // One draw from -1 to 1 serves both values, so stealing and running start out equal; the same
    // goes for the two hooks on the next line.
    coach->stealing = coach->running = get_random_number(3) - 2;
    coach->hook_start = coach->hook_relief = get_random_number(3) - 2;
    coach->closer = get_random_number(3) - 2;
    for (int32_t* value : {&coach->pinchrun, &coach->pinchhit_pos, &coach->pinchhit_pitch, &coach->lr_matchup,
                           &coach->bunt_hit, &coach->bunt, &coach->hit_run, &coach->run_hit, &coach->squeeze,
                           &coach->pitch_around, &coach->intentional_walk, &coach->hold_runner, &coach->guard_lines,
                           &coach->infield_in, &coach->outfield_in, &coach->corners_in, &coach->shift_if,
                           &coach->shift_of})
        *value = draw_game_tendency();
}

// The standard behaviour when no other hook is installed: the player's picture is copied under the
// coach's file name within the photos folder, and the coach's photo status is reset even when
// there was nothing to copy.
class DEFAULT_NEW_PERSON_PHOTO_HOOKS final : public NEW_PERSON_PHOTO_HOOKS
{
  public:
    void make_new_person_photo(COACH* coach, PLAYER* player) override
    {
        // Picture file names come only from the names' file-name escaping.
        if (coach != nullptr && player != nullptr && db != nullptr && db->photos_folder != nullptr)
        {
            const KWEL_STRING source = player->get_picture_file_name(true);
            const KWEL_STRING target = coach->get_picture_file_name(true);
            FOLDER* photos = db->photos_folder;
            FILE_INFO info;
            // Equal names would mean copying a file onto itself, and a player without a picture
            // has nothing to copy; both cases are skipped quietly.
            if (strcmp(source.c_str(), target.c_str()) != 0 && photos->get_file_info(source.c_str(), &info))
                photos->copy_file(source.c_str(), *photos, target.c_str());
        }
        // The lookup runs afresh: the copied picture, else the default one.
        if (coach != nullptr)
            coach->photo_status = 0;
    }
};

DEFAULT_NEW_PERSON_PHOTO_HOOKS default_photo_hooks;
// Never null: it starts at the default and install_new_person_photo_hooks puts the default back
// when given null. That is why new_person_photo_hooks can dereference it unchecked.
NEW_PERSON_PHOTO_HOOKS* installed_photo_hooks = &default_photo_hooks;
} // namespace coach_generation_impl

NEW_PERSON_PHOTO_HOOKS& new_person_photo_hooks() { return *coach_generation_impl::installed_photo_hooks; }

// Returns the hooks used before, so that the caller can reinstall them later. Ownership is not
// taken: the object must live for as long as it is installed.
NEW_PERSON_PHOTO_HOOKS* install_new_person_photo_hooks(NEW_PERSON_PHOTO_HOOKS* hooks)
{
    NEW_PERSON_PHOTO_HOOKS* before = coach_generation_impl::installed_photo_hooks;
    coach_generation_impl::installed_photo_hooks =
        hooks != nullptr ? hooks : &coach_generation_impl::default_photo_hooks;
    return before;
}

void make_new_person_photo(COACH* coach, PLAYER* player) { new_person_photo_hooks().make_new_person_photo(coach, player); }

// Scales by age / 60, with 60 as the neutral age: at 45 a rating of 160 becomes 120, while at 72 a
// 180 would become 216 and is held at 200. Healing ratings and the amateur preference are left
// alone.
void scale_coach_ratings_by_age(COACH* coach, int32_t age)
{
    if (coach == nullptr)
        return;
    for (int16_t* rating : {&coach->scout_major, &coach->scout_minor, &coach->scout_international,
                            &coach->scout_amateur, &coach->teach_hitting, &coach->teach_pitching,
                            &coach->teach_fielding, &coach->handle_veterans, &coach->handle_rookies})
        *rating = static_cast<int16_t>(std::min(round_to_long(*rating * static_cast<double>(age) / 60.0), 200));
    // The average has to be formed again, since both of its inputs have just changed.
    coach->handle_players = static_cast<int16_t>((coach->handle_veterans + coach->handle_rookies) / 2);
}

int16_t get_quick_reports_for_scout_value(int32_t scout_value)
{
    return static_cast<int16_t>(scout_value > 49 ? (scout_value - 150) / 25 + 1 : 0);
}

COACH* DATABASE::generate_coach(uint8_t occupation, LEAGUE* league, bool use_retired_pool, bool young,
                                PLAYER* player)
{
    using namespace coach_generation_impl;
    // A random occupation from 1 to 8. It is drawn before the next check, so a scouting director
    // coming out of this draw is turned into a scout as well.
    if (occupation == OCCUPATION_NONE)
        occupation = static_cast<uint8_t>(get_random_number(8));
    if (occupation == OCCUPATION_SCOUTING_DIRECTOR)
        occupation = OCCUPATION_SCOUT;
    PTRARRAY* pool = world != nullptr ? &world->coach_candidates : nullptr;
    // A player handed in takes precedence; the pool is used only when there is none, the caller
    // asked for it and it has entries.
    PLAYER* source = player;
    if (source == nullptr && use_retired_pool && pool != nullptr && pool->count > 0)
        source = take_from_pool(*pool, occupation);
    // A new person takes his birthplace from the league.
    if (source == nullptr && league == nullptr)
        return nullptr;

    const CALENDAR_DATE today = get_generation_date(this);
    // Allocated only after the last early return, so nothing leaks there. The new coach is not
    // added to the database here; the caller receives the raw pointer and has to take care of it.
    auto* coach = new COACH();
    coach->position = occupation;
    if (source != nullptr)
    {
        convert_player(this, coach, source);
        young = false; // a former player's age speaks for itself
    }
    else
    {
        // The league cannot be null here: without a source player that case has already returned
        // above.
        generate_birthplace(coach, league->nation_id, league);
        draw_body(coach);
        generate_personality(coach);
    }
    if (league != nullptr)
        coach->last_league_id = league->league_id;

    // Owners get no ratings or tendencies, only the two extra values from 1 to 20. A newly made
    // one is born 51 to 60 years before the current year.
    if (occupation == OCCUPATION_OWNER)
    {
        coach->coach_extra1 = static_cast<int16_t>(get_random_number(20));
        coach->coach_extra2 = static_cast<int16_t>(get_random_number(20));
        if (source == nullptr)
            draw_birth_date(coach, 50 + get_random_number(10), today);
        coach->update_age(today);
    }
    else
    {
        draw_scouting_ratings(coach, occupation);
        draw_teaching_ratings(coach, occupation, young);
        if (source == nullptr)
        {
            // Birth years lie 36 to 45 years back for a young coach and 31 to 60 for others.
            draw_birth_date(coach, young ? 35 + get_random_number(10) : 30 + get_random_number(30), today);
            coach->update_age(today);
            // Reads the age, so update_age has to run first. A 50-year-old gets 10 to 19 years of
            // experience; at 35 the result could go below zero and is held at 0.
            coach->experience = static_cast<uint8_t>(std::max(coach->age - 30 - get_random_number(10), 0));
        }
        else
            coach->update_age(today);
        // A player handed in by the caller keeps the ratings as drawn. New people and players from
        // the pool are scaled by age.
        if (player == nullptr)
        {
            // One in three escapes the scaling, but never a young coach. The draw stands before
            // the test of `young`, so a number is used up either way; swapping the two would shift
            // the random draws that follow.
            const bool spared = get_random_number(3) == 1 && !young;
            if (!spared)
                scale_coach_ratings_by_age(coach, coach->age);
        }
        coach->update_age(today);
        draw_strategy_tendencies(coach);
        // Runs after the scaling, so that it works from the final ratings.
        coach->update_job_ratings();
        coach->quick_left = get_quick_reports_for_scout_value(coach->scout_value);
    }
    coach->free_agent = 1;
    return coach;
}
