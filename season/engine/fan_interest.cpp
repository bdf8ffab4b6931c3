// The fans' daily mood in a league with financials during the regular season: each
// club's general manager first looks at the standings for his team focus, then the fan
// interest drifts with the record and the races, and the automatic ticket price and the
// fan modifier follow it.
#include <vector>

#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "season/engine/team_finances.h"
#include "util/random_numbers.h"

namespace fan_interest_impl
{
// Fans only start to judge a club once it has played this many games.
constexpr int32_t GAMES_BEFORE_FANS_JUDGE = 20;

int32_t draw(int32_t n)
{
    return get_random_number(n);
}

// Fans give up on a losing club far out of its race; a club that has been out of it
// for long loses even its loyal crowd slowly.
int32_t decline(const TEAM& team, const LEAGUE& league, int32_t interest, bool wild_cards, bool in_race)
{
    if (wild_cards && in_race)
        return interest;
    const TEAM_RECORD& record = team.record;
    const int32_t loyalty = team.finances.fan_loyalty;
    int32_t n = loyalty + round_to_long(record.pct * 100.0) - 2 - interest / 20;
    if (wild_cards)
        n -= 5;
    if ((draw(150) < interest || interest > 60) && record.pct < 0.5 && interest > 0 && record.gb > 5.0 &&
        (n <= 45 || record.gb > draw(5) + 7) && draw(100 * loyalty + 150) < interest)
        --interest;
    if ((draw(150) < interest || interest > 60) && interest > 5 * loyalty + 20 &&
        record.gb > league.rules_schedule_games_per_team - record.g && interest > 50 &&
        draw(6 * loyalty + 20) <= 4)
        --interest;
    return interest;
}

// A winning club close to the lead gains fans, the more easily the fewer it has; a
// club in the wild-card race gets a second chance at one.
int32_t grow(const TEAM& team, int32_t interest, bool wild_cards, bool in_race)
{
    const TEAM_RECORD& record = team.record;
    int32_t pct = round_to_long(record.pct * 100.0);
    double limit = 5.0;
    if (interest <= 9)
    {
        limit = 15.0;
        pct += 11;
    }
    else if (interest <= 14)
    {
        limit = 12.0;
        pct += 8;
    }
    else if (interest <= 19)
    {
        limit = 9.0;
        pct += 5;
    }
    const int32_t m = interest < 80 ? 1 : (interest < 90 ? 4 : 8);
    bool main_growth = true;
    if (interest >= 85)
    {
        if (!get_random_bool())
            return interest;
        main_growth = interest < 100;
    }
    if (main_growth && (record.gb < limit || record.pct > 0.5) && (pct > 50 || record.gb < 2.0))
    {
        if (draw(10 * m * interest) <= 20 || draw(10 * m * interest) <= 20)
            return interest + 1;
    }
    if (wild_cards && in_race && draw(10 * m * interest) <= 40)
        ++interest;
    return interest;
}
} // namespace fan_interest_impl

void LEAGUE::update_fan_interest()
{
    using namespace fan_interest_impl;
    if (!rules_financials)
        return;
    PTRARRAY list{32};
    get_teams(&list);
    const bool wild_cards = playoffs.num_wild_cards != 0;
    std::vector<bool> in_race(static_cast<size_t>(list.count), false);
    if (wild_cards)
    {
        // The wild-card standings in gb and pos for a moment: each club's distance from
        // a wild card is what its general manager weighs beside the division lead.
        update_standings();
        for (int32_t i = 0; i < list.count; ++i)
        {
            TEAM* team = static_cast<TEAM*>(list.items[i]);
            in_race[static_cast<size_t>(i)] = team->record.gb <= 5.0 || team->record.pos == 0;
            team->power_points = team->record.gb;
        }
        compute_games_behind();
    }
    for (int32_t i = 0; i < list.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(list.items[i]);
        team->update_team_focus();
        if (team->record.g <= GAMES_BEFORE_FANS_JUDGE)
            continue;
        const bool race = in_race[static_cast<size_t>(i)];
        TEAM_FINANCES& finances = team->finances;
        int32_t interest = decline(*team, *this, finances.fan_interest, wild_cards, race);
        interest = grow(*team, interest, wild_cards, race);
        finances.fan_interest = static_cast<int16_t>(interest > 100 ? 100 : interest);
        if (!team->human_team)
            finances.ticket_price = team_finances::ticket_price_for_interest(*this, finances.fan_interest);
        if (draw(15) == 1 && finances.fan_modifier > 0)
            --finances.fan_modifier;
        if (draw(3) == 1 && finances.fan_modifier < 0)
            ++finances.fan_modifier;
    }
}
