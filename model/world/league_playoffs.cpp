/*
 * Resets the settings of each round and both custom tables in place; the mode, round counters,
 * wild cards and winners keep their values.
 */
#include "model/world/league_playoffs.h"

#include "platform/translation.h"

void LEAGUE_PLAYOFFS::set_league_defaults()
{
    for (int32_t r = 0; r < PLAYOFF_ROUNDS; r++)
    {
        best_of[r] = r == 0 ? 5 : 7;
        // The number is appended after translation, so one translated text serves every round.
        round_names[r] = translate("Round ");
        round_names[r].append_long(r + 1);
        home_field_pattern[r] = 0;
        matchup_mode[r] = 0;
        for (int32_t t = 0; t < PLAYOFF_SLOT_TABLES; t++)
            for (int32_t row = 0; row < PLAYOFF_SLOT_ROWS; row++)
                custom_playoff_slots[t][row][r] = 0;
    }
    custom_playoffs = false;
    for (auto& row : custom_playoff_series)
        for (auto& column : row)
            for (CUSTOM_PLAYOFF_SERIES& cell : column)
                cell = CUSTOM_PLAYOFF_SERIES{};
}
