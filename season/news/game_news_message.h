#pragma once
// What every news item about a player's game shares: the message head, the links to
// the player, both teams and their leagues, the working totals set to the game's line
// so the text engine's tokens quote the game, and the posting.
#include <cstdint>

#include "platform/kwel_string.h"
#include "text/text_context.h"

class LEAGUE;
class MAIL_MESSAGE;
class PLAYER;
class TEAM;

struct NEWS_TEXT_OBJECTS
{
    const void* objects[TEXT_CONTEXT_SLOTS] = {};
    TEXT_OBJECT_KIND kinds[TEXT_CONTEXT_SLOTS] = {STRING_OBJECT, STRING_OBJECT, STRING_OBJECT, STRING_OBJECT,
                                                  STRING_OBJECT};
};

// A network news item filed under the team, stamped with the world's date and clock.
MAIL_MESSAGE* start_game_news_message(const TEAM* team);
// The player, his team, the opponent; his team's league, and the opponent's league
// too when both_leagues is set (the same league twice when they share it).
void link_game_news_message(MAIL_MESSAGE* message, const PLAYER* player, const TEAM* team, const TEAM* opponent,
                            bool both_leagues);
// The database takes the message; without an open game it is dropped.
void post_game_news_message(MAIL_MESSAGE* message);

// The league the team plays in, or null.
LEAGUE* get_league_of_team(const TEAM* team);
// The working batting or pitching total cleared and filled with this game's line.
void set_working_batting_to_game(PLAYER* player);
void set_working_pitching_to_game(PLAYER* player);
// The category's text about the objects ("#Error: category not found" without a text
// engine, as for a category the text file lacks).
KWEL_STRING get_news_text(int32_t category, const NEWS_TEXT_OBJECTS& objects);
