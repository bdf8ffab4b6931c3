#pragma once
// The Office of the Commissioner's mail about waiver claims and waiver trades. Every
// notice is personal mail filed under Transactions, sent by a club, with no player, team
// or league ids, and asks for no answer. The callers decide who is told; a notice whose
// club has no manager is addressed to manager 0 and reaches nobody.
//
// Recipients: the claim notice goes to the player's organisation's human_id, the two
// waiver-trade notices to the side's human_id. The invalid, revoked, accepted and
// executed notices fall back, when the club's human_id is 0, to the manager playing now
// if he runs that club: in a hot-seat game the mail then goes to whoever is playing.
class PLAYER;
class TEAM;
class TRADE;

// Another club's claim on a player of the organisation took effect.
void post_waiver_claim_message(TEAM* organization, TEAM* claimer, PLAYER* player);
// A claim of higher priority displaced this club's claim.
void post_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player);
// The club that held the player took him off waivers while the claim was pending.
void post_waiver_claim_revoked_message(TEAM* claimer, TEAM* taker, PLAYER* player);
// The claim went through: to the claimer, and to the waiving club.
void post_waiver_claim_accepted_message(TEAM* claimer, TEAM* waiver, PLAYER* player);
void post_waiver_claim_executed_message(TEAM* waiver, TEAM* claimer, PLAYER* player);
// A waiver trade broke (a player did not clear waivers) or completed: to the side, about
// the other side.
void post_waiver_trade_cancelled_message(TEAM* side, TEAM* other);
void post_waiver_trade_completed_message(TEAM* side, TEAM* other);
