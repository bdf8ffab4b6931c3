#pragma once
// The letter the parent club's general manager writes to the human manager of an
// affiliate whose roster the organisation's computer runs: the players the affiliate
// received and lost since the last letter. Personal mail from the affiliate to its
// human_id, general news, no ids, no answer asked.
class TEAM;

// Lists and empties the affiliate's received and lost logs; with no human manager behind
// its human_id nothing is sent and the logs stay.
void post_player_transaction_message(TEAM* affiliate);
