#pragma once
// A player's contract talks told to the world: league news of a notable offer or
// signing, and the mail to the managers of the clubs involved (his answer to an offer,
// the note that another offer is favoured now, the note that he signed elsewhere, his
// thanks to his new club). The texts are the text file's, about the player, the club,
// the league and the offer; a few fixed answers are the player's own words.
//
// Recipients: a club's mail goes to its human_id; when that is 0 and the manager
// playing now runs the club, to him (in a hot-seat game, whoever is playing then).
class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class TEAM;

// News of an offer received (offer_made) or a contract signed; ends with the player's
// season sentence in the regular season and the playoffs, else his career sentence.
void post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league, const CONTRACT_OFFER* offer,
                           bool offer_made);
// The player's answer (the offer's reply code) to the club's offer; a code without an
// answer of its own (4, 5, 9) writes nothing.
void post_offer_answer_message(PLAYER* player, TEAM* team, LEAGUE* league, const CONTRACT_OFFER* offer);
// To the club whose offer was favoured until now: the new favourite's club now leads.
void post_offer_superseded_message(PLAYER* player, TEAM* new_team, LEAGUE* league, const CONTRACT_OFFER* new_offer,
                                   const CONTRACT_OFFER* old_offer);
// To a club with an open offer: he signed with another. Nothing for a club nobody runs.
void post_signed_elsewhere_message(PLAYER* player, TEAM* team, TEAM* signer);
// The player thanks the club he has just signed with.
void post_signing_thanks_message(PLAYER* player, TEAM* team, LEAGUE* league, const CONTRACT_OFFER* contract);
