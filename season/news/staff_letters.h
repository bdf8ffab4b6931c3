#pragma once
// Letters about a club's personnel, most of them from the Office of the Commissioner:
// the season's retiring players, a retiring staff member, the staff whose contracts
// ran out, a staff member's answer to an offer and one who signed elsewhere; and the
// league news of a fired manager or general manager.
//
// The letters to "the club's manager" go to the club's human manager, or, when the
// club has none and is an affiliate, to its parent club's.
#include <cstdint>

class COACH;
class TEAM;

void post_staff_fired_news(TEAM* team, COACH* coach, bool general_manager);
// list: the retiring players' lines as the yearly retirements collect them.
void post_players_retiring_message(TEAM* team, const char* list);
void post_staff_retiring_message(TEAM* team, COACH* coach);
// list: one line a departing staff member, as the season-end contract pass writes it.
void post_personnel_leaving_message(TEAM* team, const char* list);
// reaction: COACH_OFFER_REACTION (0 accepted .. 5 the best offer for now). Nothing
// without a human manager of the offering club.
void post_staff_offer_reaction_message(COACH* coach, TEAM* offering_team, int32_t reaction);
// Nothing without a human manager of the club; no routine sends it yet.
void post_staff_signed_elsewhere_message(TEAM* team, COACH* coach);
