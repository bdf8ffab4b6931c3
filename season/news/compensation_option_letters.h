#pragma once
// The Office of the Commissioner's letters about draft-pick compensation for a free
// agent's signing, and the notes on last-year contract options. Personal mail filed
// under Transactions, sent by a club, to a club's human_id; the callers decide which
// club hears it. The two player-option notes wait for an answer though they carry no
// action (the inbox lists them as awaiting a response); the team-option letter carries
// the option-year action on the player.
#include <cstdint>

class PLAYER;
class TEAM;

// To the former club: it receives a pick of the round from the signing club.
void post_compensation_received_message(PLAYER* player, TEAM* signer, TEAM* former, int32_t round);
// To the signing club: it gave the former club a pick of the round.
void post_compensation_given_message(PLAYER* player, TEAM* signer, TEAM* former, int32_t round);
// To the player's club: he executes, or declines, his option on the last year.
void post_player_option_executed_message(TEAM* team, PLAYER* player);
void post_player_option_voided_message(TEAM* team, PLAYER* player);
// To the player's club: decide on its option on his last year.
void post_team_option_decision_message(TEAM* team, PLAYER* player);

// The league's option-year pass names the letter by OPTION_YEAR_MAIL (voided by the
// player, exercised by the player, decision needed): the matching letter above.
void post_option_year_message(TEAM* team, PLAYER* player, int32_t what);
