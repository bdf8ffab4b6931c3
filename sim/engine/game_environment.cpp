// What surrounds the baseball: the temperature, wind and sky at the park, the paid
// crowd with the money it brings, rain that starts, stops and delays the game, the home
// crowd's mood as the score develops, and the elapsed game time.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/play_chance.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace game_helpers
{
namespace
{
// Where the walk below last found a club's home game, by team id: its step along the
// walk and the game. A club asks before each of its home games, and its first home game
// of the season lies several of its games into the list, each game its own allocation.
struct HOME_GAME_FOUND
{
    int32_t step = -1;
    const SCHEDULED_GAME* game = nullptr;
};
// Team ids beyond this are walked every time.
constexpr int32_t HOME_GAMES_FOUND_MOST = 1 << 16;

// Each thread keeps its own, as the engine's other kept values are.
std::vector<HOME_GAME_FOUND>& home_games_found()
{
    thread_local std::vector<HOME_GAME_FOUND> found;
    return found;
}

bool counts_as_home_game(const SCHEDULED_GAME* game, const TEAM& team)
{
    return game != nullptr && game->played != 0 && game->deleted == 0 && game->league_id == team.league_id &&
           game->game_type == GAME_TYPE_REGULAR_SEASON && game->home_team == team.team_id;
}
} // namespace

bool has_played_regular_home_game(const TEAM& team)
{
    if (db == nullptr || db->world == nullptr)
        return false;
    const PTRARRAY& games = db->world->scheduled_games;
    const std::vector<int32_t>* own = db->world->schedule_team_index.get_positions(games, team.team_id);
    const int32_t walked = own != nullptr ? static_cast<int32_t>(own->size()) : games.count;
    const auto position = [&](int32_t n) { return own != nullptr ? (*own)[static_cast<size_t>(n)] : n; };
    // The game found last time, when it still counts at the same step of the walk: the
    // walk would come to it, if to no other first, so the answer is the walk's.
    HOME_GAME_FOUND* found = nullptr;
    if (team.team_id >= 0 && team.team_id < HOME_GAMES_FOUND_MOST)
    {
        std::vector<HOME_GAME_FOUND>& all = home_games_found();
        if (static_cast<size_t>(team.team_id) >= all.size())
            all.resize(static_cast<size_t>(team.team_id) + 1);
        found = &all[static_cast<size_t>(team.team_id)];
        if (found->step >= 0 && found->step < walked)
        {
            const int32_t i = position(found->step);
            if (i >= 0 && i < games.count && games.items[i] == found->game &&
                counts_as_home_game(found->game, team))
                return true;
        }
    }
    // Oldest first: once the season is under way its first home games lie near the
    // front, while the newest end of the list holds the games still to come.
    for (int32_t n = 0; n < walked; ++n)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[position(n)]);
        if (counts_as_home_game(game, team))
        {
            if (found != nullptr)
                *found = HOME_GAME_FOUND{n, game};
            return true;
        }
    }
    return false;
}
} // namespace game_helpers

namespace game_environment_impl
{
// The longest rain delay that still leaves a pitcher part of his limit, in minutes.
constexpr int32_t FULL_DELAY_MINUTES = 100;
// Weather shown as snow at this temperature or colder.
constexpr int32_t SNOW_TEMPERATURE = 33;

// The world's date as month and day; mid-June without a world (tests, tools).
void get_month_and_day(int32_t* month, int32_t* day)
{
    *month = 6;
    *day = 15;
    if (db != nullptr && db->world != nullptr && db->world->date.is_set())
    {
        *month = std::clamp<int32_t>(db->world->date.get_month(), 1, 12);
        *day = db->world->date.get_day();
    }
}

// 1 Sunday .. 7 Saturday of the world's date; a weekday (Wednesday) without a world.
int32_t get_weekday()
{
    if (db != nullptr && db->world != nullptr && db->world->date.is_set())
        return db->world->date.get_day_of_week();
    return 4;
}

int32_t get_sub_league_index(const LEAGUE& league, const TEAM& team)
{
    for (int32_t i = 0; i < league.sub_leagues.count; ++i)
        if (const SUB_LEAGUE* sub = league.get_sub_league(i);
            sub != nullptr && sub->sub_league_id == team.sub_league_id)
            return i;
    return 0;
}

// The regular season's pull on the fill: the home opener, the pennant race and the
// club's distance from the top.
double adjust_regular_season_fill(double fill, const LEAGUE& league, const TEAM& home)
{
    const int32_t left = league.rules_schedule_games_per_team - home.record.g;
    // The home opener.
    if (!game_helpers::has_played_regular_home_game(home))
        fill *= 2.0;
    const double gb = home.record.gb;
    if (left < 1 && gb < 1.0)
        fill = 100.0;
    else if (left <= 9 && gb <= 3.0)
        fill += 8 + draw_play_number(5);
    else if (left < 30 && gb == 0.0)
        fill += 8 + draw_play_number(3);
    else if (left < 30 && left <= 14 && gb <= 5.0)
        fill += 5 + draw_play_number(3);
    else if (left < 30 && gb > 0.0 &&
             home.record.pct > league.get_wild_card_cutoff_pct(get_sub_league_index(league, home)))
        fill += 5 + draw_play_number(3);
    else if (left < 60 && gb <= 5.0)
        fill += 5.0 - gb;
    else if (gb <= 3.0)
        fill += 2 + draw_play_number(2);
    else if (gb <= 5.0)
    {
        if (left < gb)
            fill -= 15 + draw_play_number(5);
    }
    else
        fill -= 1.5 * (gb - 5.0);
    fill += gb == 0.0 ? 1.0 : -2.0;
    return fill;
}

// The fill in percent of the seats before the money and the draws of the day.
double compute_fill(const GAME& game, const LEAGUE& league, const TEAM& home, int32_t capacity)
{
    const int32_t interest = home.get_fan_interest();
    double fill = std::min(100.0 * league.attendance_for_interest(interest) / capacity, 115.0);

    const int32_t weekday = get_weekday();
    const int32_t start = game.scheduled_game != nullptr ? game.scheduled_game->time : 0;
    if (weekday == 1)
        fill += 8;
    else if (weekday == 7)
        fill += 9;
    else if (start >= 1700)
        fill += 5;
    else
        fill -= 10;

    switch (game.get_game_type())
    {
    case GAME_TYPE_SPRING_TRAINING:
        fill = fill / 10 - 2;
        break;
    case GAME_TYPE_ALL_STAR:
        fill = 98;
        break;
    case GAME_TYPE_PLAYOFF:
        // Rounds count from 0; the last one is the finals.
        if (league.playoffs.round + 1 < league.playoffs.max_round)
            fill = (league.playoffs.round + 1) * 30 + fill - 2;
        else
            fill = 98;
        break;
    case GAME_TYPE_REGULAR_SEASON:
        fill = adjust_regular_season_fill(fill, league, home);
        break;
    default:
        fill -= 2;
        break;
    }

    fill += draw_play_number(3);
    if (game.weather == 4)
        fill -= 10 + draw_play_number(10);

    // Dear seats keep some people away, less so when the park is nearly full anyway.
    if (league.rules_average_ticket_price > 0.0)
    {
        double factor = home.finances.ticket_price / league.rules_average_ticket_price;
        if (factor > 1.1 && fill > 80)
            factor -= 0.1;
        if (factor > 1.1 && fill > 90)
            factor -= 0.1;
        if (factor > 0.0)
            fill /= factor;
    }
    return std::clamp(fill, 10.0, 99.0);
}

// A club's share of the season's payroll and staff salaries for one game, while it
// still has games of the season to play.
void charge_game_expenses(TEAM& team, const LEAGUE& league)
{
    const int32_t games = league.rules_schedule_games_per_team;
    if (team.record.g < games)
    {
        team.finances.player_expenses +=
            round_play_value(static_cast<double>(team.compute_game_payroll()) / games);
        // Staff are paid only where the world keeps coaches or scouts on the books.
        const WORLD* world = db != nullptr ? db->world : nullptr;
        if (world != nullptr && (world->complete_coaching_system || world->complete_scouting_system))
            team.finances.staff_expenses +=
                round_play_value(static_cast<double>(team.compute_staff_salaries()) / games);
    }
    // Neither charge lists anything in player_list, which the set-up built moments ago:
    // it is built again only if it no longer stands as its slots would build it.
    team.build_active_roster_player_list_unless_built();
}

// What the home crowd buys besides its tickets.
int32_t compute_merchandising(const TEAM& home, const LEAGUE& league, int32_t attendance)
{
    const TEAM_FINANCES& f = home.finances;
    const double interest = home.get_fan_interest();
    const double per_fan = ((1.0 + (f.market - 5) / 50.0) * f.fan_loyalty / 10.0 * 2.5 + 4.0) *
                           league.rules_average_ticket_price * (0.03 + 0.07 * interest / 100.0);
    double money = per_fan * attendance;
    const int32_t games = league.rules_schedule_games_per_team;
    if (games > 0)
        money *= 162.0 / games;
    return round_play_value(money);
}

bool is_snow(const GAME& game)
{
    return game.temperature <= SNOW_TEMPERATURE;
}
} // namespace game_environment_impl

void GAME::compute_temperature()
{
    using namespace game_environment_impl;
    // No park to read, or a dome: room temperature and still air.
    if (park == nullptr || park->type == PARK_TYPE_DOME)
    {
        temperature = 75;
        wind_speed = 0;
        wind_direction = 0;
        weather = 0;
        roof_closed = 0;
        return;
    }

    int32_t month = 0;
    int32_t day = 0;
    get_month_and_day(&month, &day);
    const int32_t m = month - 1;
    int32_t base = park->temperature[m];
    if (day <= 5)
        base = (park->temperature[(m + 11) % 12] + park->temperature[m]) / 2;
    else if (day >= 25)
        base = (park->temperature[m] + park->temperature[(m + 1) % 12]) / 2;
    temperature = base - 6 + draw_play_number(11);
    if ((month <= 5 || month == 12) && draw_play_number(3) == 1)
        temperature -= draw_play_number(5);
    if (scheduled_game != nullptr && scheduled_game->time > 1899)
        temperature -= 5 + draw_play_number(3);

    if (park->wind > 0)
    {
        wind_speed = park->wind - 2 + draw_play_number(3);
        if (draw_play_number(4) == 1)
            wind_speed += draw_play_number(10);
        if (draw_play_number(3) == 1)
            wind_direction = park->wind_direction;
        else if (!draw_play_coin())
            wind_direction = draw_play_number(8) - 1;
        else
            wind_direction = park->wind_direction - 2 + draw_play_number(3);
        if (wind_direction < 0)
            wind_direction = 7;
        else if (wind_direction > 7)
            wind_direction = 0;
    }

    const int32_t rain_chance = park->rain[m];
    const int32_t r = draw_play_number(100);
    if (r <= round_play_value(1.5 * rain_chance))
        weather = 4;
    else if (r <= 4 * rain_chance)
        weather = 3;
    else if (draw_play_coin())
        weather = 2;
    else
    {
        weather = 1;
        temperature += temperature / 10;
    }
    roof_closed = 0;

    if (weather == 4 && park->type == PARK_TYPE_RETRACTABLE_ROOF)
    {
        roof_closed = 1;
        wind_speed = 0;
        wind_direction = 0;
        weather = 0;
        temperature = (temperature + 150) / 3;
    }
}

void GAME::compute_attendance()
{
    using namespace game_environment_impl;
    TEAM* home = teams[1];
    TEAM* visitors = teams[0];
    // Without seats to fill or a league to read, the drawn crowd of the constructor
    // stands and no money changes hands.
    if (park == nullptr || park->capacity <= 0 || home == nullptr || league == nullptr)
    {
        if (scheduled_game != nullptr)
            scheduled_game->attendance = attendance;
        return;
    }

    const int32_t capacity = park->capacity;
    const double fill = compute_fill(*this, *league, *home, capacity);
    attendance = std::max(round_play_value(capacity * fill / 100.0) + draw_play_number(capacity / 100) -
                              draw_play_number(50),
                          10);
    if (scheduled_game != nullptr)
        scheduled_game->attendance = attendance;
    const int16_t type = get_game_type();
    if (type == GAME_TYPE_SPRING_TRAINING)
        return;
    home->finances.attendance += attendance;

    // Exhibitions bring no money; a league without a schedule length cannot spread the
    // season's costs over its games.
    const int32_t games = league->rules_schedule_games_per_team;
    if (!league->rules_financials || league->parent_league_id != 0 || games <= 0 ||
        type == GAME_TYPE_EXHIBITION)
        return;
    const double gate = attendance * home->finances.ticket_price;
    const int32_t share = league->rules_visitor_gate_share;
    int32_t home_gate = round_play_value(gate);
    int32_t visitors_gate = 0;
    if (share != 0)
    {
        visitors_gate = round_play_value(share * gate / 100.0);
        home_gate = round_play_value((100 - share) * gate / 100.0);
    }
    int32_t TEAM_FINANCES::*account =
        type == GAME_TYPE_PLAYOFF ? &TEAM_FINANCES::playoff_revenue : &TEAM_FINANCES::gate_revenue;
    home->finances.*account += home_gate;
    if (visitors != nullptr)
        visitors->finances.*account += visitors_gate;

    if (type != GAME_TYPE_REGULAR_SEASON)
        return;
    if (visitors != nullptr)
        charge_game_expenses(*visitors, *league);
    home->finances.merchandising_revenue += compute_merchandising(*home, *league, attendance);
    charge_game_expenses(*home, *league);
}

bool GAME::handle_weather_delay()
{
    using namespace game_environment_impl;
    if (weather == 3)
    {
        if (draw_play_number(500) != 1 || (park != nullptr && park->type == PARK_TYPE_RETRACTABLE_ROOF))
            return false;
        weather = 4;
    }
    if (weather != 4 || get_inning() <= 1 || roof_closed)
        return false;

    const bool snow = is_snow(*this);
    bool told = false;
    if (raining)
    {
        if (draw_play_number(25) == 1)
        {
            raining = 0;
            add_pbp_line(snow ? "The snow has stopped..." : "The rain has stopped...");
            return true;
        }
    }
    else
    {
        if (draw_play_number(100) != 1 || (delay_minutes > 0 && draw_play_number(20) != 1))
            return false;
        raining = 1;
        wet_field = 1;
        add_pbp_line(snow ? "Snow is beginning to fall..." : "Rain is beginning to fall...");
        told = true;
    }

    if (draw_play_number(50) != 1)
        return told;
    add_pbp_line(snow ? "It's snowing heavily now..." : "The rain has become pretty heavy...");
    add_pbp_line(snow ? "and the umpires are calling a snow delay..."
                      : "and the umpires are calling a rain delay...");
    int32_t delay = draw_play_number(55) + 15;
    if (draw_play_number(10) == 1)
        delay += draw_play_number(20);
    if (draw_play_number(10) == 1)
        delay += draw_play_number(50);
    for (int32_t i = 0; i < delay; ++i)
    {
        ++delay_minutes;
        advance_other_games();
        if (i % 5 == 0)
            add_pbp_line(snow ? "still snowing..." : "still raining...");
        update_bullpen_warmup(false);
    }

    KWEL_STRING line(snow ? "The snow has stopped, the delay lasted %n minutes..."
                          : "The rain has stopped, the delay lasted %n minutes...");
    line.replace("%n", long_to_temp_string(delay).c_str());
    add_pbp_line(line.c_str());
    KWEL_STRING note("Rain delay of %m minutes in the %i inning.");
    note.replace("%m", long_to_temp_string(delay).c_str());
    note.replace("%i", long_to_ordinal_string(get_inning()));
    if (special_notes.length() > 0)
        special_notes.append(" ");
    special_notes.append(note.c_str());

    // A long wait cools the arms: the pitchers on the mound lose part of their limit.
    const int32_t wait = std::min(delay, FULL_DELAY_MINUTES);
    for (TEAM* team : teams)
        if (team != nullptr)
            if (PLAYER* pitcher = team->game_position_player[POSITION_PITCHER]; pitcher != nullptr)
            {
                int16_t& limit = pitcher->game.game_pitch_limit;
                limit = static_cast<int16_t>(limit - round_play_value(limit * wait / 100.0));
            }
    raining = 0;
    return true;
}

void GAME::update_margin_mood()
{
    const int32_t away = get_runs(0);
    const int32_t home = get_runs(1);
    const int32_t inning = get_inning();
    const int32_t on_base = count_runners_on_base();
    const bool playoff = get_game_type() == GAME_TYPE_PLAYOFF;
    const int32_t away_lead = away - home;
    const int32_t home_lead = home - away;

    int32_t mood = 0;
    if (away_lead > 10)
        mood = -15;
    else if (away_lead > 5)
        mood = -10;
    else if (away_lead > 3)
        mood = -5;
    else if (away_lead > 2)
        mood = -2;

    // A blowout for the home side quiets the crowd too, except in the playoffs.
    if (!playoff && home_lead >= 11)
        mood = -6;
    else if (!playoff && home_lead >= 6)
        mood = -3;

    if (away_lead == 0 && inning >= 7 && batting_side == 1)
        mood += 3 * inning - 6 + 2 * on_base;
    if (inning >= 9 && away_lead >= 1 && away_lead <= on_base + 1)
        mood += 10;
    const int32_t away_hits = scheduled_game != nullptr ? scheduled_game->hits0 : 0;
    if (inning >= 6 && batting_side == 0 && away_hits == 0)
        mood += 7 * inning - 35;
    if (inning >= 9 && batting_side == 0 && home_lead > 0)
    {
        if (home_lead <= 3 || playoff)
            mood += 10 + 4 * outs;
        else
            mood = 2 * outs + 2;
    }
    // The base level set at the start stays; the situation rides on top of it.
    crowd_mood_extra = mood;
}

int32_t GAME::get_game_clock() const
{
    double minutes = delay_minutes + get_runs(0) + get_runs(1) + 1.5 * (get_inning() - 1);
    for (const PTRARRAY& used : pitchers_used)
        for (int32_t i = 0; i < used.count; ++i)
            if (const PLAYER* pitcher = static_cast<const PLAYER*>(used.items[i]); pitcher != nullptr)
                minutes += 2.0 + 0.5 * pitcher->game.game_pitches_thrown;
    return round_play_value(minutes);
}
