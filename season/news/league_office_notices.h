#pragma once
// The league office's mail to the manager of a human-run club about an arbitration award
// and about a player lost in the Rule 5 draft. Personal mail to the club's human_id (no
// fallback), sent by the club, no ids, no answer asked. The callers send them only for a
// club with human_team set.
class PLAYER;
class TEAM;

// The player's new one-year contract from salary arbitration (filed under Contracts).
void post_arbitration_decision_message(PLAYER* player, TEAM* team);
// The club lost the player in the Rule 5 draft (filed under Transactions).
void post_rule5_loss_message(TEAM* team, PLAYER* player);
