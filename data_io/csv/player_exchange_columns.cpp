#include "data_io/csv/player_exchange_columns.h"

#include <iterator>

#include "model/players/player.h"

namespace
{
#define KWEL_BYTE(col, field) {col, [](PLAYER& p) { return &p.field; }, nullptr}
#define KWEL_WORD(col, field) {col, nullptr, [](PLAYER& p) { return &p.field; }}
const PLAYER_EXCHANGE_COLUMN COLUMNS[] = {
    KWEL_BYTE(20, batting_ratings_vsl.contact),
    KWEL_BYTE(21, batting_ratings_vsl.gap),
    KWEL_WORD(22, batting_ratings_vsl.power),
    KWEL_BYTE(23, batting_ratings_vsl.eye),
    KWEL_BYTE(24, batting_ratings_vsl.strikeouts),
    KWEL_BYTE(25, batting_ratings_vsl.babip),
    KWEL_BYTE(26, batting_ratings_vsr.contact),
    KWEL_BYTE(27, batting_ratings_vsr.gap),
    KWEL_WORD(28, batting_ratings_vsr.power),
    KWEL_BYTE(29, batting_ratings_vsr.eye),
    KWEL_BYTE(30, batting_ratings_vsr.strikeouts),
    KWEL_BYTE(31, batting_ratings_vsr.babip),
    KWEL_BYTE(32, batting_ratings_talent.contact),
    KWEL_BYTE(33, batting_ratings_talent.gap),
    KWEL_WORD(34, batting_ratings_talent.power),
    KWEL_BYTE(35, batting_ratings_talent.eye),
    KWEL_BYTE(36, batting_ratings_talent.strikeouts),
    KWEL_BYTE(37, batting_ratings_talent.babip),
    KWEL_BYTE(38, batting_ratings_overall.hp),
    KWEL_BYTE(39, batting_ratings_misc.hitter_type),
    KWEL_BYTE(40, running_ratings.speed),
    KWEL_BYTE(41, running_ratings.stealing),
    KWEL_BYTE(42, running_ratings.baserunning),
    KWEL_BYTE(43, batting_ratings_misc.bunt),
    KWEL_BYTE(44, batting_ratings_misc.bunt_for_hit),
    KWEL_BYTE(45, pitching_ratings_vsl.stuff),
    KWEL_BYTE(46, pitching_ratings_vsl.movement),
    KWEL_BYTE(47, pitching_ratings_vsl.control),
    KWEL_BYTE(48, pitching_ratings_vsr.stuff),
    KWEL_BYTE(49, pitching_ratings_vsr.movement),
    KWEL_BYTE(50, pitching_ratings_vsr.control),
    KWEL_BYTE(51, pitching_ratings_talent.stuff),
    KWEL_BYTE(52, pitching_ratings_talent.movement),
    KWEL_BYTE(53, pitching_ratings_talent.control),
    KWEL_BYTE(54, pitching_ratings_overall.hp),
    KWEL_BYTE(55, pitching_ratings_overall.wild_pitch),
    KWEL_BYTE(56, pitching_ratings_overall.balk),
    KWEL_BYTE(57, pitching_ratings_misc.endurance),
    KWEL_BYTE(58, pitching_ratings_misc.hold),
    KWEL_BYTE(59, pitching_ratings_misc.ground_fly),
    KWEL_BYTE(60, pitching_ratings_misc.velocity),
    KWEL_BYTE(61, fielding_ratings.infield_range),
    KWEL_BYTE(62, fielding_ratings.infield_error),
    KWEL_BYTE(63, fielding_ratings.infield_arm),
    KWEL_BYTE(64, fielding_ratings.turn_doubleplay),
    KWEL_BYTE(65, fielding_ratings.catcher_ability),
    KWEL_BYTE(66, fielding_ratings.catcher_arm),
    KWEL_BYTE(67, fielding_ratings.outfield_range),
    KWEL_BYTE(68, fielding_ratings.outfield_error),
    KWEL_BYTE(69, fielding_ratings.outfield_arm),
    KWEL_BYTE(70, fielding_experience[1]),
    KWEL_BYTE(71, fielding_experience[2]),
    KWEL_BYTE(72, fielding_experience[3]),
    KWEL_BYTE(73, fielding_experience[4]),
    KWEL_BYTE(74, fielding_experience[5]),
    KWEL_BYTE(75, fielding_experience[6]),
    KWEL_BYTE(76, fielding_experience[7]),
    KWEL_BYTE(77, fielding_experience[8]),
    KWEL_BYTE(78, fielding_experience[9]),
};
#undef KWEL_BYTE
#undef KWEL_WORD
} // namespace

const PLAYER_EXCHANGE_COLUMN* get_player_rating_columns(int32_t* count)
{
    if (count != nullptr)
        *count = static_cast<int32_t>(std::size(COLUMNS));
    return COLUMNS;
}
