// A player's day: he ages, heals (with the club doctor's help), rests, talks contracts,
// and may fall ill, get hurt off the field or fail a drug test.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/database/off_field_injury.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_development_hooks.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace player_daily_routine_impl
{
using namespace contract_support;

constexpr int32_t REST_POINTS_PER_DAY = 150;
constexpr int32_t ILLNESS_KIND = 5;
constexpr int32_t UNDISCLOSED_KIND = 6;
// Stored in injury_left for a career-ending injury. check_dl_eligibility returns before its
// countdown in that case, so the value isn't worn down day by day.
constexpr int16_t CAREER_ENDING_DAYS = 500;

WORLD* get_world()
{
    return db != nullptr ? db->world : nullptr;
}

// The club doctor's healing rating for a body part (0 without doctor or coaching system).
int32_t get_doctor_rating(const PLAYER& player, int32_t body_area)
{
    // A rating of 0 isn't neutral for the caller: check_dl_eligibility treats 100 as the balance
    // point, so a club without a doctor can lose healing days but not gain them.
    const WORLD* world = get_world();
    const TEAM* club = find_team(player.organization_id);
    if (world == nullptr || !world->complete_coaching_system || club == nullptr)
        return 0;
    const COACH* doctor = db->get_coach(club->doctor);
    if (doctor == nullptr)
        return 0;
    switch (body_area)
    {
    case 1: return doctor->heal_arms;
    case 2: return doctor->heal_legs;
    case 3: return doctor->heal_back;
    default: return doctor->heal_other;
    }
}

// Whether the current manager runs the club (as its manager or its human owner).
bool is_current_managers_club(const TEAM* team)
{
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    if (team == nullptr || manager == nullptr)
        return false;
    return manager->team_id == team->team_id || team->human_id == manager->id;
}

std::string lower_duration(int32_t days)
{
    std::string text = get_duration_string(days, false).c_str();
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string manager_notice_head(PLAYER& player, const TEAM& team)
{
    return std::string(player.get_full_name(false).c_str()) + " (" + team.get_name(false).c_str() + ")";
}

// Widths of the random draws that decide lasting damage after an injury. The thresholds they are
// compared with don't depend on age, so a wider range makes damage less likely.
struct AGE_BAND
{
    int32_t up_to_age;
    int32_t leg_check;
    int32_t decline_range;
    int32_t long_range;
};

// Bands must stay in ascending order of up_to_age because the first fit wins: age 28 passes 18,
// 20, 22 and 25 and gets the 32 band, which has the widest ranges. INT32_MAX in the last entry
// catches the remaining ages.
constexpr AGE_BAND AGE_BANDS[] = {{18, 100, 600, 300},  {20, 116, 700, 350},  {22, 133, 800, 400},
                                  {25, 150, 900, 450},  {32, 166, 1000, 500}, {36, 150, 900, 450},
                                  {38, 141, 850, 425},  {INT32_MAX, 133, 800, 400}};

const AGE_BAND& get_age_band(int32_t age)
{
    for (const AGE_BAND& band : AGE_BANDS)
        if (age <= band.up_to_age)
            return band;
    return AGE_BANDS[std::size(AGE_BANDS) - 1];
}

// What an off-field incident costs him in days (and whether it is long or ends his
// career), by a draw of 317.
struct INCIDENT_LENGTH
{
    int32_t days = 0;
    bool long_term = false;
    bool career_ending = false;
};

INCIDENT_LENGTH draw_incident_length()
{
    INCIDENT_LENGTH length;
    // The second draw happens only when k is 120 or more, and can still turn the case into a short
    // one. With k at 230 and a second draw of 8, the length starts from 30 days. Long-term and
    // career-ending results leave days at 0, and check_injury sets their duration itself.
    const int32_t k = get_random_number(317);
    if (k < 120 || get_random_number(10) <= 6)
        length.days = get_random_number(13) + 2;
    else if (k < 207)
        length.days = get_random_number(15) + 15;
    else if (k < 254)
        length.days = get_random_number(30) + 30;
    else if (k < 280)
        length.days = get_random_number(30) + 60;
    else if (k <= 312)
        length.long_term = true;
    else
        length.career_ending = true;
    return length;
}
} // namespace player_daily_routine_impl

// Runs one day in a fixed order: the age is renewed first because check_injury picks its age band
// by it, and healing comes before new injuries, so an injury caught today doesn't lose a day at
// once. A world that isn't null implies that db isn't null either, which the later db calls rely
// on.
void PLAYER::do_daily_update()
{
    using namespace player_daily_routine_impl;
    WORLD* world = get_world();
    if (world == nullptr)
        return;
    age = date_of_birth.get_years_until(world->date);
    check_dl_eligibility();
    // Moves each day's pitch count one slot down, dropping slot 0 and freeing slot 5 for the new
    // day. The loop must run upward, or one value would be copied over the others.
    for (int32_t day = 0; day < 5; ++day)
        fatigue_pitches[day] = fatigue_pitches[day + 1];
    fatigue_pitches[5] = 0;
    // 400 points become 250 after a day of rest, and 100 become 0 rather than negative. The played
    // flag has to be read here before it is cleared for the next day.
    if (!fatigue_played_today)
        fatigue_points = fatigue_points > REST_POINTS_PER_DAY ? fatigue_points - REST_POINTS_PER_DAY : 0;
    fatigue_played_today = 0;
    if (signing_hold_days > 0)
        signing_hold_days--;
    handle_contract_events();
    // Read after handle_contract_events, so the club he has once contracts are dealt with decides
    // whether the injury and drug checks run.
    if (team_id > 0)
    {
        if (world->injuries_enabled)
            check_injury();
        if (team_id > 0 && world->drug_suspensions_enabled)
            check_drug_suspension();
    }
    // A free agent has no club whose games could count, so his ban runs down by one a day while
    // his last league is in state 2.
    if (free_agent && games_suspended > 0)
        if (const LEAGUE* last = db->get_league(last_league_id); last != nullptr && last->league_state == 2)
            games_suspended--;
    cached_main_position = 0;
    if (free_agent_wait_days > 0)
        free_agent_wait_days--;
}

// Counts down both the DL stay and the injury, and posts the notice when the later of the two
// ends. If the stay ends while he is hurt, the notice waits for the healing; if he heals first,
// the return on remaining DL days leaves it to the countdown at the top.
void PLAYER::check_dl_eligibility()
{
    using namespace player_daily_routine_impl;
    bool notice = false;
    if (injury_dl_left > 0)
    {
        injury_dl_left--;
        notice = injury_dl_left == 0 && !injury_is_injured;
    }
    if (!notice)
    {
        if (!injury_is_injured || injury_career_ending)
            return;
        injury_left--;
        const INJURY* injury = db != nullptr ? db->get_injury(injury_id) : nullptr;
        int32_t h = 0;
        bool doctor_helped = false;
        if (injury_left > 0 && organization_id > 0 && injury != nullptr)
        {
            h = get_doctor_rating(*this, injury->body_area);
            // With a rating of 160, a draw of 600 below 60 saves a second day; with 40, the second
            // draw below 60 gives today's day back. At exactly 100 neither can happen. No draw is
            // made once the normal countdown has reached 0.
            if (get_random_number(600) < h - 100)
            {
                injury_left--;
                doctor_helped = true;
            }
            else if (get_random_number(600) < 100 - h)
                injury_left++;
        }
        if (injury_left > 0)
            return;
        injury_left = 0;
        injury_is_injured = 0;
        injury_dtd_injury = 0;
        dtd_injury_effect = 0;
        if (injury != nullptr)
        {
            // A doctor softens the lasting proneness only when his care finished the healing.
            const int32_t rise = 25 - (doctor_helped ? h / 10 : 0);
            uint8_t* prone = injury->body_area == 1 ? &prone_arm
                             : injury->body_area == 2 ? &prone_leg
                             : injury->body_area == 3 ? &prone_back
                                                      : nullptr;
            if (prone != nullptr && *prone <= 199)
                *prone = static_cast<uint8_t>(std::clamp(*prone + rise, 0, 255));
        }
        if (injury_dl_left != 0 || !is_on_dl)
            return;
    }
    TEAM* team = find_team(team_id);
    if (!is_current_managers_club(team))
        return;
    const std::string text = manager_notice_head(*this, *team) + " " + translate("is eligible to come off the DL!");
    player_news_hooks().post_manager_notice(this, PLAYER_NOTICE_OFF_DL_ELIGIBLE, 0, text.c_str());
}

// Draws for an illness first and for an off-field incident only if that fails, so at most one
// strikes per day. The result is written to the injury fields before apply_injury is called, since
// that method reads them to word its reports. Leaving early because no matching injury was found
// changes nothing about the player.
void PLAYER::check_injury()
{
    using namespace player_daily_routine_impl;
    if (db == nullptr || team_id <= 0)
        return;
    const INJURY* injury = nullptr;
    const char* description = "";
    bool illness = false;
    bool long_term = false;
    bool career_ending = false;
    int32_t d = 0;
    if (get_random_number(25000) <= 2)
    {
        illness = true;
        if (get_random_number(10) == 1)
            d = get_random_number(5) + 10;
        else if (get_random_number(5) == 1)
            d = get_random_number(6) + 4;
        else
            d = get_random_number(4);
        // A player already out must not come back sooner through a new, shorter case: with 20 days
        // left and 6 drawn, he gets 30.
        if (d < injury_left)
            d = injury_left + 10;
        injury = db->pick_random_injury(ILLNESS_KIND, d, false, false);
    }
    else if (get_random_number(100000) <= 2)
    {
        const INCIDENT_LENGTH length = draw_incident_length();
        d = length.days;
        long_term = length.long_term;
        career_ending = length.career_ending;
        // Asks for a minor incident for 1 to 7 days. Long-term and career-ending cases still have
        // 0 days here, hence the test for more than 0.
        const OFF_FIELD_INJURY* incident = db->pick_random_off_field_injury(d > 0 && d < 8);
        if (incident == nullptr)
            return;
        description = incident->text.c_str();
        if (!long_term && !career_ending && d < injury_left)
            d = injury_left + 10;
        if (incident->injury_kind == UNDISCLOSED_KIND)
            injury = db->find_injury_by_name(KWEL_STRING("undisclosed injury"));
        else
            injury = db->pick_random_injury(incident->injury_kind, d, long_term, career_ending);
    }
    else
        return;
    if (injury == nullptr)
        return;

    injury_is_injured = 1;
    injury_id = injury->injury_id;
    game.injured_today = 1;
    injury_dtd_injury = 0;
    if (career_ending)
    {
        injury_career_ending = 1;
        injury_left = CAREER_ENDING_DAYS;
        dtd_injury_effect = 0;
        rust = 40;
    }
    else
    {
        // The real length of a long-term injury is drawn only now, at 200 days or more, so the
        // checks below work with it and not with 0.
        if (long_term)
            d = get_random_number(3) == 1 ? 300 + get_random_number(100) : 200 + get_random_number(50);
        else if (injury->day_to_day_effect != 0 && d < 15 && (d < 8 || !get_random_bool()))
        {
            injury_dtd_injury = 1;
            dtd_injury_effect = static_cast<int16_t>(injury->day_to_day_effect + get_random_number(5));
        }
        injury_left = static_cast<int16_t>(d);
        // Rust grows in steps with the absence: 4 days give 5, 12 give 10, 75 give 25, and 90 or
        // more give the same 40 as a career-ending injury.
        rust = static_cast<int16_t>(d < 5 ? 5 : d < 30 ? 10 : d < 60 ? 15 : d < 90 ? 25 : 40);
    }

    const bool development = get_world() != nullptr && !get_world()->player_development_disabled;
    const AGE_BAND& band = get_age_band(age);
    // At age 28, 40 days out mean a decline if a draw of 1000 is at most 55; at 18 the same 55 is
    // set against a draw of 600. A career-ending injury leaves d at 0 and long_term false, so it
    // meets neither condition.
    if (development && ((d > 15 && get_random_number(band.decline_range) <= d + 15) ||
                        (long_term && get_random_number(band.long_range) < 80)))
        player_development_hooks().apply_sudden_decline(this, long_term && get_random_bool());
    if (development && injury->body_area == 2 && (get_random_number(band.leg_check) < d || (long_term && get_random_bool())))
    {
        // Running ratings are aged once for a day-to-day leg injury, three times for an ordinary
        // one and five times for a long-term one.
        const int32_t steps = long_term ? 5 : injury_dtd_injury ? 1 : 3;
        for (int32_t step = 0; step < steps; ++step)
            player_development_hooks().age_running_ratings(this);
    }

    // In league states 0 and 4 an illness goes unreported, with no news, history line or notice.
    // The fields set above stay, so he is ill all the same.
    if (illness)
        if (const LEAGUE* league = db->get_league(league_id); league != nullptr &&
                                                             (league->league_state == 0 || league->league_state == 4))
            return;
    apply_injury(description, illness);
}

// Turns the injury fields already set on the player into reports: translated news for the team, an
// untranslated history line, a notice to the manager and, for notable cases, a league message. An
// injury id that isn't found gives a blank name, and a null description is treated as empty.
void PLAYER::apply_injury(const char* description, bool illness)
{
    using namespace player_daily_routine_impl;
    if (db == nullptr)
        return;
    const INJURY* injury = db->get_injury(injury_id);
    const std::string name = injury != nullptr ? injury->name.c_str() : " ";
    const std::string duration = lower_duration(injury_left);
    std::string news = get_html_link_string().c_str();
    if (illness)
        news += translate(" is ill.");
    else
        news += std::string(translate(" was injured ")) + (description != nullptr ? description : "") + ".";
    news += std::string(translate(" The Diagnosis: ")) + name;
    std::string history = "Injured (" + name + "), ";
    if (injury_dtd_injury)
    {
        news += std::string(translate(". This is a day-to-day injury expected to last ")) + duration + ".";
        history += "day-to-day for " + duration + ".";
    }
    else if (injury_career_ending)
    {
        news += translate(". This is a CAREER ENDING injury!");
        history += "career-ending injury!";
    }
    else
    {
        news += std::string(translate(". He's expected to miss about ")) + duration + ".";
        history += "out for " + duration + ".";
    }
    add_history_line(history.c_str());
    TEAM* team = find_team(team_id);
    if (team != nullptr)
        team->add_injury_line(news.c_str());

    const HUMAN_MANAGER* manager = db->current_manager;
    // The manager's own watch setting decides about the notice, independently of how good the
    // player is.
    if (manager != nullptr && manager->watches_injuries_of(team, id))
    {
        std::string notice = manager_notice_head(*this, *team);
        if (injury_dtd_injury)
        {
            notice += std::string(translate(" suffered a day-to-day injury with an effect of ")) +
                      std::to_string(dtd_injury_effect) + translate("%. Recovery is expected to take ") + duration +
                      ".";
            // The number sent along depends on the notice type: the effect in percent for a
            // day-to-day injury, the days out for the other type.
            player_news_hooks().post_manager_notice(this, PLAYER_NOTICE_DTD_INJURY, dtd_injury_effect, notice.c_str());
        }
        else
        {
            notice += translate(" suffered an injury.");
            if (injury_career_ending)
                notice += translate(" It's a career-ending injury!");
            else
                notice += std::string(translate(" He is out for at least ")) + duration + ".";
            player_news_hooks().post_manager_notice(this, PLAYER_NOTICE_INJURY,
                                                    injury_career_ending ? CAREER_ENDING_DAYS : injury_left,
                                                    notice.c_str());
        }
    }
    const int32_t ability_class = get_ability_class();
    // Career-ending injuries are reported for anyone. Otherwise class 4 or 5 needs an injury that
    // isn't day-to-day, while class 6 and up is also reported for a day-to-day one of 7 days or
    // more.
    if (injury_career_ending || (ability_class > 3 && !injury_dtd_injury) || (ability_class > 5 && injury_left > 6))
        player_news_hooks().post_injury_message(this, team, illness, description != nullptr ? description : "");
}

void PLAYER::check_drug_suspension()
{
    using namespace player_daily_routine_impl;
    const WORLD* world = get_world();
    // A player who is already suspended isn't tested again, so failed_drug_tests can't rise during
    // a ban.
    if (world == nullptr || !world->drug_suspensions_enabled || suspended)
        return;
    if (get_random_number(20) != 1)
        return;
    const int32_t c = personality_work_ethic + personality_leader;
    if (c >= 150 || get_random_number(200000) > c / 10)
        return;
    suspended = 1;
    // Counted before the penalty is chosen, so the first failure gives 10 games, the second 50,
    // and later ones a full league schedule, or 0 games if his league isn't found.
    failed_drug_tests++;
    if (failed_drug_tests == 1)
        games_suspended = 10;
    else if (failed_drug_tests == 2)
        games_suspended = 50;
    else
    {
        const LEAGUE* league = db->get_league(league_id);
        games_suspended = static_cast<int16_t>(league != nullptr ? league->rules_schedule_games_per_team : 0);
    }
    // Needs the new ban length, as morale drops by two points per game: 10 games cost 20, 50 cost
    // 100. The clamp stops it at -500.
    morale_player_performance =
        static_cast<int16_t>(std::clamp(morale_player_performance - 2 * games_suspended, -500, 500));
    player_news_hooks().post_drug_suspension_news(this, find_team(team_id));
    if (!world->player_development_disabled)
        player_development_hooks().apply_sudden_decline(this, get_random_bool());
}
