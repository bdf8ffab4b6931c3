#pragma once
// A human manager's career in four messages: a club offers him its job (personal mail
// that waits for his answer), he is appointed (league news), he is promoted to the
// next club up (personal mail) and he is fired (league news).
#include <cstdint>

class HUMAN_MANAGER;
class LEAGUE;
class TEAM;

void post_job_offer_message(HUMAN_MANAGER* manager, TEAM* team);
// league may be null; then no draft sentence is added.
void post_manager_appointed_news(TEAM* team, HUMAN_MANAGER* manager, LEAGUE* league, int32_t sub_league);
// After he has been made manager of his new club (his team_id).
void post_promotion_message(HUMAN_MANAGER* manager);
void post_manager_fired_news(TEAM* team, HUMAN_MANAGER* manager);
