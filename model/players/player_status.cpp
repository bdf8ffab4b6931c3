// Readiness, availability for games and the status symbol of the player lists.
#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/world/world.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "util/random_numbers.h"

namespace player_status_impl
{
// The league of the open game that sets how hard the player's club works its
// pitchers: the club's league, or its parent league when it has one.
PLAYER_FATIGUE_CONTEXT find_club_league(const PLAYER* player)
{
    PLAYER_FATIGUE_CONTEXT context;
    if (!db || !player || player->team_id <= 0)
        return context;
    TEAM* team = db->get_team(player->team_id);
    if (!team)
        return context;
    LEAGUE* league = db->get_league(team->league_id);
    if (league && league->parent_league_id > 0)
        league = db->get_league(league->parent_league_id);
    if (!league)
        return context;
    context.has_league = true;
    context.endurance_tendency = league->strategy_pitcher_endurance;
    // With the complete coaching system the club doctor sets how well arms recover.
    if (db->world != nullptr && db->world->complete_coaching_system)
    {
        const TEAM* organization = player->organization_id > 0 ? db->get_team(player->organization_id) : team;
        const COACH* doctor = organization != nullptr ? db->get_coach(organization->doctor) : nullptr;
        context.rest_quality = doctor != nullptr ? doctor->heal_rest : 0;
    }
    return context;
}

PLAYER_FATIGUE_LOOKUP fatigue_lookup = &find_club_league;

PLAYER_FATIGUE get_position_player_fatigue(const PLAYER& player)
{
    PLAYER_FATIGUE fatigue;
    const int32_t threshold = 3 * player.age + 130 - player.personality_work_ethic / 10;
    if (player.fatigue_points > threshold)
    {
        fatigue.percent = std::max(0, 100 - (player.fatigue_points - threshold) / 2);
        fatigue.tired = true;
    }
    return fatigue;
}

// What the six-day pitch history says.
struct PITCH_HISTORY
{
    int32_t sum = 0;
    int32_t last = 0;     // pitches of the most recent day he pitched
    int32_t gap = 5;      // -1 pitched today; 0 yesterday ... 4; 5 not at all
    int32_t longest = 0;  // longest run of pitching days
    int32_t streak = 0;   // pitching days in a row up to today (or yesterday)
    int32_t heaviest = 0; // most pitches on one day
};

PITCH_HISTORY read_pitch_history(const uint16_t pitches[6])
{
    PITCH_HISTORY h;
    int32_t run = 0;
    for (int32_t day = 0; day < 6; day++)
    {
        h.sum += pitches[day];
        h.heaviest = std::max<int32_t>(h.heaviest, pitches[day]);
        run = pitches[day] > 0 ? run + 1 : 0;
        h.longest = std::max(h.longest, run);
    }
    for (int32_t day = 5; day >= 0; day--)
    {
        if (pitches[day] > 0)
        {
            h.last = pitches[day];
            h.gap = day == 5 ? -1 : 4 - day;
            break;
        }
    }
    int32_t day = pitches[5] > 0 ? 5 : 4;
    while (day >= 0 && pitches[day] > 0)
    {
        h.streak++;
        day--;
    }
    return h;
}

int32_t get_relief_readiness(const PITCH_HISTORY& h, int32_t endurance, int32_t tendency,
                             double factor, int32_t* maximum)
{
    const int32_t u = std::min(round_to_long(endurance * 0.45 * factor) + 25, 80);
    *maximum = u;
    const int32_t w = tendency < 0 ? tendency + 1 : tendency;
    const int32_t y = round_to_long((0.5 * w + 2.5) * u);
    int32_t z = std::min(y - h.sum, u);
    z = round_to_long((1.0 + 0.2 * (w + h.gap + (h.last <= u / 2 ? 1 : 0))) * z);
    if (h.streak >= 4)
        z = round_to_long(0.2 * z);
    else if (h.streak == 3)
        z = round_to_long(0.4 * z);
    else if (h.streak == 2)
        z = round_to_long(0.6 * z);
    return round_to_long((1.0 - 0.2 * h.longest) * z);
}

int32_t get_starter_readiness(const PITCH_HISTORY& h, int32_t endurance, int32_t tendency,
                              double factor, int32_t* maximum)
{
    const int32_t y0 = tendency + 1 + (tendency > 0 ? 1 : 0);
    const int32_t l0 = 10 * y0 + 110;
    const int32_t x = round_to_long((endurance - 50) * 0.3 * factor);
    int32_t u = x + 90;
    if (tendency < 0 && u > 100)
        u = round_to_long((x - 10) * 0.65) + 100;
    *maximum = u;
    const double m = y0 < 0 ? 2.0 + 0.2 * y0 : 1.9 + 0.1 * y0;
    int32_t z = std::min(round_to_long(m * u) - h.sum + 10, u);
    if (y0 + h.gap < 4 && h.last > l0)
        z += l0 - h.last;
    const int32_t y1 = y0 + (h.last <= u / 2 ? 1 : 0) + (h.last <= u / 4 ? 1 : 0);
    const int32_t q = h.gap + y1 - (y1 > 0 ? 1 : 0);
    if (q < 3)
        return z - round_to_long((3 - q) * 0.3 * z);
    if (q == 3)
        return round_to_long((0.8 + 0.001 * endurance) * z);
    if (q == 4)
        return z;
    if (q == 5)
        return round_to_long(1.3 * z);
    return u;
}
} // namespace player_status_impl

PLAYER_FATIGUE_CONTEXT look_up_player_fatigue_context(const PLAYER* player)
{
    return player_status_impl::fatigue_lookup(player);
}

PLAYER_FATIGUE_LOOKUP install_player_fatigue_lookup(PLAYER_FATIGUE_LOOKUP lookup)
{
    PLAYER_FATIGUE_LOOKUP before = player_status_impl::fatigue_lookup;
    player_status_impl::fatigue_lookup = lookup ? lookup : &player_status_impl::find_club_league;
    return before;
}

PLAYER_FATIGUE PLAYER::get_fatigue(bool force_starter_model) const
{
    // A position player's readiness owes nothing to his club's league or doctor: they are
    // looked up for pitchers only.
    if (position != POSITION_PITCHER)
        return player_status_impl::get_position_player_fatigue(*this);
    return get_fatigue_in(player_status_impl::fatigue_lookup(this), force_starter_model);
}

PLAYER_FATIGUE PLAYER::get_fatigue_in(const PLAYER_FATIGUE_CONTEXT& context,
                                      bool force_starter_model) const
{
    using namespace player_status_impl;
    if (position != POSITION_PITCHER)
        return get_position_player_fatigue(*this);

    int32_t tendency = -1;
    double factor = 0.9;
    int32_t rest_quality = 100;
    if (context.has_league)
    {
        tendency = std::clamp(context.endurance_tendency, -2, 2);
        factor = 0.15 * tendency + 1.15 + (tendency == 2 ? 0.2 : 0.0);
        rest_quality = context.rest_quality;
    }

    const PITCH_HISTORY history = read_pitch_history(fatigue_pitches);
    const int32_t endurance = pitching_ratings_misc.endurance;
    const bool relief = (endurance < 50 || role == ROLE_RELIEVER || role == ROLE_CLOSER) &&
                        history.heaviest <= 70 && !force_starter_model;
    int32_t maximum = 0;
    int32_t v = relief ? get_relief_readiness(history, endurance, tendency, factor, &maximum)
                       : get_starter_readiness(history, endurance, tendency, factor, &maximum);

    v = std::max(v, 0);
    if (v < maximum)
        v = round_to_long((0.9 + rest_quality / 1000.0) * v);
    v = std::min(v, maximum);

    PLAYER_FATIGUE fatigue;
    fatigue.current = v;
    fatigue.maximum = maximum;
    if (maximum > 0)
        fatigue.percent = static_cast<double>(v) / maximum * 100.0;
    fatigue.tired = endurance < 100 ? v < maximum / 2 : v < round_to_long(0.5 * maximum);
    return fatigue;
}

bool PLAYER::is_tired() const
{
    return get_fatigue(false).tired;
}

bool PLAYER::is_available_to_play(bool check_fatigue) const
{
    if (game.used_in_current_game)
        return false;
    if (check_fatigue && is_tired())
        return false;
    if (injury_is_injured && !injury_dtd_injury)
        return false;
    if (dtd_injury_effect > 20)
        return false;
    return suspended == 0;
}

void PLAYER::update_list_status()
{
    if (injury_is_injured)
    {
        status_code = injury_dtd_injury ? PLAYER_STATUS_INJURED_DTD : PLAYER_STATUS_INJURED;
        return;
    }
    const double readiness = get_fatigue(false).percent;
    if (readiness < 40.0)
        status_code = PLAYER_STATUS_VERY_TIRED;
    else if (readiness < 80.0)
        status_code = PLAYER_STATUS_TIRED;
    else if (draft_reserve > 0)
        status_code = PLAYER_STATUS_DRAFT_RESERVE;
    else if (hot)
        status_code = PLAYER_STATUS_HOT;
    else if (cold)
        status_code = PLAYER_STATUS_COLD;
    else
        status_code = PLAYER_STATUS_NONE;
}
