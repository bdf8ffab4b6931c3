// A player of a world template given the ids of the game the template is loaded into.
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "model/world/template_id_map.h"

namespace player_remap_impl
{
void remap(const TEMPLATE_ID_MAP* map, int32_t* id) { *id = TEMPLATE_ID_MAPS::map_id(map, *id); }

// Ids kept in 16 bits are looked up as signed numbers and stored back in 16 bits.
void remap(const TEMPLATE_ID_MAP* map, int16_t* id)
{
    *id = static_cast<int16_t>(TEMPLATE_ID_MAPS::map_id(map, *id));
}

template <typename RECORD, typename VISIT> void for_each_record(PTRARRAY& list, VISIT visit)
{
    for (int32_t i = 0; i < list.count; i++)
        if (list.items[i] != nullptr)
            visit(static_cast<RECORD*>(list.items[i]));
}
} // namespace player_remap_impl

void PLAYER::remap_ids(const TEMPLATE_ID_MAPS& maps)
{
    using player_remap_impl::for_each_record;
    using player_remap_impl::remap;
    // Offers belong to the game the template came from.
    best_contract_offer_id = 0;

    remap_person_ids(maps);
    remap(maps.leagues, &draft_league_id);
    for (PLAYER_CONTRACT* terms : {&contract, &contract_extension})
    {
        remap(maps.teams, &terms->contract_team_id);
        remap(maps.leagues, &terms->contract_league_id);
        // The contract names its player too; left alone it would name whoever has his
        // old id in the new game.
        remap(maps.players, &terms->player_id);
    }

    // Records now name other clubs and leagues, and the player another id.
    season_line_clock().note_records_arrived(0);
    for_each_record<BASIC_BATTING_STATS>(yearly_batting_records, [&](BASIC_BATTING_STATS* record) {
        remap(maps.teams, &record->team_id);
        remap(maps.leagues, &record->league_id);
    });
    forget_kept_lists();
    for_each_record<BASIC_BATTING_STATS>(game_batting_lines, [&](BASIC_BATTING_STATS* record) {
        remap(maps.teams, &record->team_id);
        remap(maps.leagues, &record->league_id);
        remap(maps.games, &record->game_id);
    });
    for_each_record<INDIVIDUAL_BATTING_STATS>(batter_vs_pitcher_records, [&](INDIVIDUAL_BATTING_STATS* record) {
        remap(maps.players, &record->opponent_id);
    });
    forget_vs_pitcher_ids();
    for_each_record<SHORT_BATTING_STATS>(plate_appearance_records, [&](SHORT_BATTING_STATS* record) {
        remap(maps.teams, &record->team_id);
        remap(maps.players, &record->pitcher_id);
        remap(maps.games, &record->game_id);
    });
    for (PTRARRAY* list : {&yearly_pitching_records, &game_pitching_lines})
        for_each_record<BASIC_PITCHING_STATS>(*list, [&](BASIC_PITCHING_STATS* record) {
            remap(maps.teams, &record->team_id);
            remap(maps.leagues, &record->league_id);
            remap(maps.games, &record->game_id);
        });
    for_each_record<BASIC_FIELDING_STATS>(yearly_fielding_records, [&](BASIC_FIELDING_STATS* record) {
        remap(maps.teams, &record->team_id);
        remap(maps.leagues, &record->league_id);
    });
    for_each_record<PLAYER_AWARD>(awards, [&](PLAYER_AWARD* award) {
        remap(maps.teams, &award->team_id);
        remap(maps.leagues, &award->league_id);
    });
    for_each_record<PLAYER_STREAK>(streaks, [&](PLAYER_STREAK* streak) { remap(maps.leagues, &streak->league_id); });
    streak_places_valid = 0; // the leagues the streak places were found for changed
    for_each_record<PLAYER_LEAGUE_LEADER>(league_leaders,
                                          [&](PLAYER_LEAGUE_LEADER* leader) { remap(maps.leagues, &leader->league_id); });
}
