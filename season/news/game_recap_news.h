#pragma once
// A recap the user wrote on the live game screen becomes a news item of the game's
// league: the headline as subject, the recap as body, as typed.
#include <cstdint>

class GAME;
class KWEL_STRING;
class MAIL_MESSAGE;

// Posts the game's recap and answers the message (owned by the database); null when
// the headline or the text is empty, or without an open game. The screen then links
// the names in the body (link_player_names, link_team_names). A recap that looks like
// markup stays text: its "<", ">" and ":" cannot form link tags.
MAIL_MESSAGE* post_recap_message(GAME* game);
// The same news item for a game played before: the recap written later on the schedule
// page, under the game's league and the given club.
MAIL_MESSAGE* post_recap_message(const KWEL_STRING& headline, const KWEL_STRING& text, int32_t league_id,
                                 int32_t team_id);
