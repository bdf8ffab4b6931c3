#pragma once
// The mails and services that staff members' daily work needs of the layers above the
// model: the coaches' answers to offers, scouting reports and discoveries, the next
// opponent's report and the interface's remembered scout selections. The news and mail
// code and the application install them at start-up; until then (and in tests without
// a recording fake) nothing is sent and nothing happens.
#include <cstdint>

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class NATION;
class PLAYER;
class PTRARRAY;
class SCOUTING_REPORT;
class TEAM;

// A coach's answer to a club about its offer (the mail the club's manager receives).
enum COACH_OFFER_REACTION : int32_t
{
    COACH_REACTION_ACCEPTED = 0,
    COACH_REACTION_SALARY_TOO_LOW = 1,
    COACH_REACTION_SIGNED_ELSEWHERE = 2,
    COACH_REACTION_BETTER_OFFER = 3,
    COACH_REACTION_DISPLACED = 4,
    COACH_REACTION_FAVOURITE = 5,
};

class STAFF_NEWS_HOOKS
{
  public:
    virtual ~STAFF_NEWS_HOOKS() = default;
    virtual void post_offer_reaction_message(TEAM* club, COACH* coach, int32_t reaction);
    // The head scout's report on his club's next series; the composer finds the series
    // and sends nothing when there is none.
    virtual void post_opponent_scouting_message(TEAM* club, COACH* coach);
    virtual void post_player_scouting_message(PLAYER* player, COACH* coach, SCOUTING_REPORT* report);
    virtual void post_team_scouting_message(TEAM* club, COACH* coach);
    virtual void post_organization_scouting_message(TEAM* club, COACH* coach);
    virtual void post_league_scouting_message(LEAGUE* league, COACH* coach);
    virtual void post_draft_pool_scouting_message(LEAGUE* league, COACH* coach);
    virtual void post_scout_discovery_message(PLAYER* player, COACH* coach, NATION* nation, SCOUTING_REPORT* report);
    // Rebuilds the league's draft pool; false when the league has no pool to scout.
    virtual bool build_draft_pool(LEAGUE* league);
    // The league's draft pool as it stands (PLAYER*, borrowed; empty entries allowed).
    virtual void get_draft_pool(LEAGUE* league, PTRARRAY* players);
    // The interface's remembered scout selections now name this scout.
    virtual void set_remembered_scout(int32_t coach_id);

    // --- a club's staff news: a fired manager or general manager, a fired human
    // manager, a new human manager taking over (with the club's league and sub-league) ---
    virtual void post_staff_fired_message(TEAM* club, COACH* coach, bool general_manager);
    virtual void post_manager_fired_message(TEAM* club, HUMAN_MANAGER* manager);
    virtual void post_new_manager_message(TEAM* club, HUMAN_MANAGER* manager, int32_t league_id,
                                          int32_t sub_league_id);
};

// The installed hooks (never null).
STAFF_NEWS_HOOKS& staff_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
STAFF_NEWS_HOOKS* install_staff_news_hooks(STAFF_NEWS_HOOKS* hooks);
