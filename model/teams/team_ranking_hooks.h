#pragma once
// Services the computer general manager needs: the ranking lists of the league reports
// (their scores feed the positional strength), which live above the model and are
// installed by the application at start-up (until then nobody has a score), and the
// contract offer a team would make a player, which the default answers from the
// player's contract demands and the club's books.
#include <cstdint>

class PLAYER;
class PTRARRAY;
class TEAM;

class TEAM_RANKING_HOOKS
{
  public:
    virtual ~TEAM_RANKING_HOOKS() = default;
    // Scores every listed player (list_score) as an established player and sorts the list.
    virtual void score_top_player_list(PTRARRAY& list, int32_t season_year, int32_t code);
    // Scores the prospects (list_score), drops those who are none, sorts the rest.
    virtual void sort_prospect_list(PTRARRAY& list, int32_t season_year, int32_t code);
    // Whether both lists judge the players handed in for code a exactly as for code b:
    // the same scores and levels written, the same players dropped, the same order. One
    // ranking then serves the codes of a run of alike ones. The defaults promise it only
    // of a code and itself.
    virtual bool ranks_codes_alike(int32_t code_a, int32_t code_b);
    // The oldest age the prospect list keeps, with the promise that it judges each player
    // on his own (his score and whether he stays do not depend on who else is listed) and
    // drops every player older than that: a list handed older players besides ranks the
    // others as it would alone. The defaults drop nobody and promise no age.
    virtual int32_t get_oldest_prospect_age();
    // The first-year salary of the offer the team would make the player and whether it
    // can afford it; false when no offer can be made (the player is then left alone).
    virtual bool get_team_contract_offer(TEAM* team, PLAYER* player, int32_t* first_year_salary,
                                         bool* affordable);
};

// Null puts the defaults back.
void install_team_ranking_hooks(TEAM_RANKING_HOOKS* hooks);
// Never null.
TEAM_RANKING_HOOKS* get_team_ranking_hooks();
