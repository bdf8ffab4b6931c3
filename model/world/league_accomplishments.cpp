// A league's record of its players' feats and milestones.
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace league_accomplishments_impl
{
// The history line of each type from the Triple Crown on; the rest add none.
constexpr uint8_t FIRST_HISTORY_TYPE = 9;
constexpr const char* HISTORY_LINES[] = {
    "Wins the %l triple-crown!!",           // 9
    "Collects his %m career %l hit!",       // 10
    "Hits his %m career %l home run!",      // 11
    "Collects his %m career %l RBI!",       // 12
    "Scores his %m career %l run!",         // 13
    "Earns his %m career %l victory!",      // 14
    "Collects his %m career %l strikeout!", // 15
    "Earns his %m career %l save!",         // 16
};
constexpr uint8_t LAST_HISTORY_TYPE = FIRST_HISTORY_TYPE + sizeof(HISTORY_LINES) / sizeof(HISTORY_LINES[0]) - 1;
// The single-game feats up to this type are worth less to a player's mood.
constexpr uint8_t LAST_SMALL_FEAT_TYPE = 3;
constexpr int16_t SMALL_FEAT_MORALE = 50;
constexpr int16_t BIG_FEAT_MORALE = 150;

// One pass from left to right: the first "%n", "%l" and "%m" become the player's link,
// the league's name and the ordinal; inserted texts are never searched again.
KWEL_STRING fill_history_line(const char* pattern, const KWEL_STRING (&values)[3])
{
    constexpr char marks[] = {'n', 'l', 'm'};
    bool used[3] = {};
    KWEL_STRING line;
    std::string out;
    for (const char* at = pattern; *at != 0; ++at)
    {
        int32_t which = -1;
        if (at[0] == '%')
            for (int32_t k = 0; k < 3; ++k)
                if (at[1] == marks[k] && !used[k])
                    which = k;
        if (which < 0)
        {
            out.push_back(*at);
            continue;
        }
        used[which] = true;
        out.append(values[which].c_str());
        ++at;
    }
    line = out.c_str();
    return line;
}
} // namespace league_accomplishments_impl

void LEAGUE::add_accomplishment(uint8_t type, int32_t player_id, int32_t team_id, int16_t value1, int16_t value2,
                                int16_t value3, int16_t value4, int16_t value5, int16_t value6)
{
    using namespace league_accomplishments_impl;
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    // A player made up to complete a short-handed team for one game keeps nothing.
    if (player != nullptr && player->temporary_player != 0)
        return;
    auto* record = new LEAGUE_ACCOMPLISHMENT();
    record->player_id = player_id;
    record->team_id = team_id;
    if (db != nullptr && db->world != nullptr)
        record->date = db->world->date;
    record->accomplishment_type = type;
    record->value1 = value1;
    record->value2 = value2;
    record->value3 = value3;
    record->value4 = value4;
    record->value5 = value5;
    record->value6 = value6;
    if (!accomplishments.add(record))
    {
        delete record;
        return;
    }
    if (player == nullptr)
        return;
    const int32_t morale = player->morale_player_performance + (type <= LAST_SMALL_FEAT_TYPE ? SMALL_FEAT_MORALE : BIG_FEAT_MORALE);
    player->morale_player_performance = static_cast<int16_t>(morale > INT16_MAX ? INT16_MAX : morale);
    if (type < FIRST_HISTORY_TYPE || type > LAST_HISTORY_TYPE)
        return;
    KWEL_STRING pattern;
    set_translated_text(pattern, HISTORY_LINES[type - FIRST_HISTORY_TYPE]);
    // The history files are HTML: the league's name is the users' text.
    const KWEL_STRING values[] = {player->get_html_link_string(), get_html_escaped_string(name),
                                  get_ordinal_number_string(value2)};
    const KWEL_STRING line = fill_history_line(pattern.c_str(), values);
    player->add_history_line(line.c_str());
}
