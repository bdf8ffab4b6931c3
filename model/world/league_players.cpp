// League-wide player lists: the register by initial of the history reports and the
// weekly popularity pass.
#include <cctype>
#include <cstdint>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "platform/text_codecs.h"

namespace league_players_impl
{
// Lower case of one Latin-1 byte: ASCII letters and the accented capitals (but the
// multiplication sign), so "Émile" files under "e" like "Eaton".
char lower_latin1(char byte)
{
    const uint8_t value = static_cast<uint8_t>(byte);
    if (value >= 'A' && value <= 'Z')
        return static_cast<char>(value + ('a' - 'A'));
    if (value >= 0xC0 && value <= 0xDE && value != 0xD7)
        return static_cast<char>(value + 0x20);
    return byte;
}

// Only the first letters count: the initial of the last name against the page letter.
bool has_initial(const PLAYER* player, const char* lowered_text)
{
    if (lowered_text[0] == '\0')
        return true;
    const char initial[2] = {lower_latin1(player->get_last_name()[0]), '\0'};
    const char letter[2] = {lowered_text[0], '\0'};
    return initial[0] != '\0' && compare_ignoring_accents(initial, letter, false) == 0;
}
} // namespace league_players_impl

void LEAGUE::search_players(PTRARRAY* list, bool current_only, char* text) const
{
    if (list == nullptr)
        return;
    list->clear();
    if (db == nullptr)
        return;
    static char no_text[1] = {'\0'};
    if (text == nullptr)
        text = no_text;
    for (char* p = text; *p != '\0'; ++p)
        *p = league_players_impl::lower_latin1(*p);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        // A deleted player has left the game; no register lists him.
        if (player == nullptr || player->is_deleted() || !league_players_impl::has_initial(player, text))
            continue;
        const bool belongs = current_only ? player->league_id == league_id : player->has_played_in_league(league_id);
        if (belongs)
            list->add(player);
    }
}

void LEAGUE::update_all_player_popularity() const
{
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player != nullptr && player->retired == 0 && !player->is_deleted())
            player->update_popularity();
    }
}
