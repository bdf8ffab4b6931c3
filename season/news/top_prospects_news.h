#pragma once
// The yearly news that the outside publication has released its list of the league's
// top 100 prospects: the number one named in a sentence, then the top ten, one a line.
#include <cstdint>

class LEAGUE;
class PTRARRAY;

// The publication the prospect list is credited to, in the news and in the players'
// history lines alike.
constexpr const char* PROSPECT_LIST_PUBLICATION = "Prospect Review";

// prospects: PLAYER pointers, best first. Nothing is posted for an empty list.
void post_top_prospects_message(const PTRARRAY& prospects, LEAGUE* league);
// The league's ranked prospects (every player of its system with a prospect rank, by
// rank), the list the yearly ranking has just made.
void collect_ranked_prospects(const LEAGUE* league, PTRARRAY* prospects);
