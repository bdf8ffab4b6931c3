#pragma once
// The contract page's summary in words: what the player asks for, what the offer on the
// page says, whether it is properly structured and approved, the money left, the last
// answered offer, the player's patience and whose offer he favours. Composed apart from
// any widget, so the page only shows the text and sets "Submit Offer" from the answer.
//
// Main thread only (reads the open database for money texts and team names).
#include <cstdint>
#include <string>

class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class TEAM;

struct OFFER_SUMMARY
{
    // Tagged text for the summary's text area; empty without an offer.
    std::string text;
    // Whether "Submit Offer" may be clicked: an unsubmitted, properly structured offer
    // the owner approves (or any such offer in commissioner mode).
    bool submit_enabled = false;
    // The offer breaks a structure rule: the text ends after the fault.
    bool structure_fault = false;
};

// team_league gives the salary rules (the league of the offering club), manager_league
// the award names the incentives speak of. A null offer gives an empty text.
OFFER_SUMMARY compose_offer_summary(PLAYER* player, const CONTRACT_OFFER* offer, uint8_t offer_kind, TEAM* team,
                                    const LEAGUE* team_league, const LEAGUE* manager_league, bool commissioner);

// A money text of a 64-bit amount in the shown currency ("$3,000,000"), grouped as the
// database's own money texts are.
std::string format_offer_money(int64_t amount);

// The sum of the offer's salaries over its years, in 64 bits.
int64_t sum_offer_salaries(const CONTRACT_OFFER& offer);
