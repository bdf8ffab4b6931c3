#pragma once
// The general news of a league's calendar event (drafts, the trade deadline, opening
// day, the end of the season, the playoffs, free agency, the winter meetings ...): a
// subject and an opening from the text file, filled with the teams, players or numbers
// the event concerns.
#include <cstdint>

class LEAGUE;

// Types 1 to 19 (LEAGUE_EVENT_TYPE); any other type posts nothing. The all-star rosters
// (14) are news only once the league has its all-star teams. The season's end (13) in a
// league with playoffs names the playoff field: asked before the field is set, the news
// is written and kept in the league until it is asked again with the field set.
void post_league_event_message(int32_t event_type, LEAGUE* league);
// The event's title as the subject quotes it ("Opening Day"); null for another type.
const char* get_league_event_title(int32_t event_type);
