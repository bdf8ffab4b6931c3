// A league's structure grown by one empty division or by a second sub-league, as the
// league configuration page offers it; the playoff format follows the new shape.
#include <memory>
#include <string>

#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"

int32_t LEAGUE::add_division(int32_t sub_league_index)
{
    SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league != nullptr)
    {
        const int32_t number = sub_league->divisions.count + 1;
        auto division = std::make_unique<DIVISION>();
        division->division_id = number;
        division->name = ("Division " + std::to_string(number)).c_str();
        division->gender = 0;
        if (sub_league->divisions.add(division.get()))
            division.release();
    }
    reset_playoffs();
    get_playoff_rounds();
    return playoffs.max_round;
}

void LEAGUE::add_second_sub_league()
{
    // Only a league of one sub-league gets a second: index 1 must be the new one.
    if (sub_leagues.count != 1)
        return;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->sub_league_id = 1;
    sub_league->name = "Sub League 2";
    sub_league->abbr = "SL2";
    sub_league->gender = 0;
    sub_league->designated_hitter = false;
    if (!sub_leagues.add(sub_league.get()))
        return;
    sub_league.release();
    add_division(1);
    reset_playoffs();
    get_playoff_rounds();
}
