#pragma once
// What the prospect pages share (the league's top 100, a team's top prospects and its
// minor league system): who is a prospect, the order of the list by the world's "Top
// Prospect List" setting, the batter and pitcher rows with the league-wide scouts' view
// of the potential and the season's line, and the farm system's readiness text.
#include <cstdint>
#include <functional>

#include "platform/kwel_string.h"

class LEAGUE;
class PAGE_PRINT;
class PLAYER;
class PTRARRAY;
class TEAM;
class TEMPLATES_ENGINE;

// Aged 25 or less with no major league service, and, while the list is made once a
// year, ranked by it. Deleted, retired and hidden players never are.
bool is_prospect_candidate(const PLAYER* player);
// The dynamic list ranks the candidates now (setting their level to the one they played
// at most this season, dropping who is no prospect); the annual one goes by the stored
// rank.
void order_prospect_list(PTRARRAY* list, int32_t season_year);

// The team a row names for the player; null leaves Team_ID and Team_Name unset.
using PROSPECT_TEAM_OF = std::function<const TEAM*(const PLAYER* player)>;

// The cells the prospect rows share, from the player's shown potential (the caller has
// put the view on) and his working batting or pitching total.
void set_batter_prospect_cells(TEMPLATES_ENGINE* line, PLAYER* player, const TEAM* team);
void set_pitcher_prospect_cells(TEMPLATES_ENGINE* line, PLAYER* player, const TEAM* team);

// The batter and pitcher rows of the first `places` entries of the ordered list, each
// row with its place in the whole list and his level (list_level) this season.
void make_prospect_tables(PTRARRAY* list, int32_t places, TEMPLATES_ENGINE* batter_line,
                          TEMPLATES_ENGINE* pitcher_line, const PROSPECT_TEAM_OF& team_of, KWEL_STRING* batters,
                          KWEL_STRING* pitchers);

// The readiness text of a farm hand playing for `affiliate` at `level`: "Ready for ..."
// when his value fits a higher level, "Probably overmatched at ..." when it fits a lower
// one (never on the organisation's lowest affiliate), "" otherwise.
KWEL_STRING get_level_suggestion_string(PLAYER* player, const LEAGUE* organisation_league, int32_t level,
                                        const TEAM* affiliate);
// The same from its parts: the suggested level and whether only just, the affiliate's
// level, his performance score this season and whether the affiliate is the lowest.
KWEL_STRING get_level_suggestion_text(int32_t suggested, bool tentative, int32_t level, double performance,
                                      bool lowest_affiliate);
// What make_prospect_tables shows (the same rows, the same working totals left behind),
// folded into the print of a page that may be left as it stands; the line templates
// only tell whether a table has rows.
void add_prospect_tables_to_print(PAGE_PRINT& print, PTRARRAY* list, int32_t places,
                                  TEMPLATES_ENGINE* batter_line, TEMPLATES_ENGINE* pitcher_line,
                                  const PROSPECT_TEAM_OF& team_of);
