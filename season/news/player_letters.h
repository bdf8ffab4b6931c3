#pragma once
// Players of a human-run club write to its manager when their mood calls for it, and two
// of those moments are also news: a player's trade demand (the network's news) and a
// veteran's announcement (general news). The letters are personal mail from the player
// to the manager passed in, general news, no ids, no answer asked; their subject names
// the player's position and name, their body is the text file's, about the manager's
// club, the player and the manager.
class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class TEAM;

void post_contract_year_message(PLAYER* player, HUMAN_MANAGER* manager);
void post_veteran_personal_message(PLAYER* player, HUMAN_MANAGER* manager);
void post_losing_team_complaint_message(PLAYER* player, HUMAN_MANAGER* manager);
// The role he expects (his expectation) named; trade_demand picks the demand letter.
void post_role_complaint_message(PLAYER* player, HUMAN_MANAGER* manager, bool trade_demand);
// News of his demand, filed under his club, about the player, the club and its league.
void post_trade_demand_news(PLAYER* player, TEAM* team);
// News of the veteran's announcement, closing with his career sentence.
void post_veteran_announcement_news(PLAYER* player, TEAM* team, LEAGUE* league);
