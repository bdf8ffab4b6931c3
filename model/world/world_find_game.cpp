/*
 * Finds the first undeleted scheduled game with the given home and away clubs; a day of 0 accepts
 * any date, otherwise day, month and year must all match, and no match gives null.
 */
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

SCHEDULED_GAME* WORLD::find_scheduled_game(int32_t home_team, int32_t away_team, int16_t day, int16_t month,
                                           int16_t year) const
{
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game == nullptr || game->deleted || game->home_team != home_team || game->away_team != away_team)
            continue;
        if (day != 0 && (game->day != day || game->month != month || game->year != year))
            continue;
        return game;
    }
    return nullptr;
}
