#pragma once
// The mails that roster moves send to human managers. Writing them is the news and
// mail code's work, which lives above the model; it installs its hooks at start-up.
// Until then (and in tests without a recording fake) nothing is sent.
#include <cstdint>

class LEAGUE;
class PLAYER;
class PLAYOFF_FIXTURE;
class TEAM;

class TEAM_NEWS_HOOKS
{
  public:
    virtual ~TEAM_NEWS_HOOKS() = default;
    // Tells the owning team's manager that `claimer` has claimed his waived player.
    virtual void send_waiver_claim_message(TEAM* owner, TEAM* claimer, PLAYER* player);
    // Tells a displaced claimer that a team with a higher priority claimed the player.
    virtual void send_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player);
    // The fans' reaction to a popular player joining or leaving (popularity 0..8).
    virtual void send_fan_reaction_message(TEAM* team, PLAYER* player, int32_t popularity, bool leaving,
                                           int32_t extension_flag);
    // Tells a claimer that the organisation pulled its claimed player back off waivers.
    virtual void send_waiver_claim_revoked_message(TEAM* organization, TEAM* claimer, PLAYER* player);
    // Draft-pick compensation for a free agent: the signing team lost a pick of the round,
    // the previous organisation received it.
    virtual void send_compensation_pick_lost_message(TEAM* signer, TEAM* previous, PLAYER* player, int32_t round);
    virtual void send_compensation_pick_received_message(TEAM* previous, TEAM* signer, PLAYER* player,
                                                         int32_t round);
    // A claim ran its course: the owner's manager lost the player, the claimer's got him.
    virtual void send_waiver_player_lost_message(TEAM* owner, TEAM* claimer, PLAYER* player);
    virtual void send_waiver_claim_executed_message(TEAM* owner, TEAM* claimer, PLAYER* player);
    // An affiliate's human manager was promoted to the organisation's next club up.
    virtual void post_promotion_message(class HUMAN_MANAGER* manager, TEAM* new_club);
    // The staff who left the club at the season's end (one line each) for its manager.
    virtual void post_personnel_leaving_message(TEAM* club, const char* departures);
    // The league's last playoff round is decided: its winner is champion, with the
    // series result (the fixture's wins of each side).
    virtual void post_championship_message(LEAGUE* league, PLAYOFF_FIXTURE* series);

    // --- the owner's messages at the close of the season's books (close_season_finances) ---
    // Market size and fan loyalty up (rising) or down, and the new budget, to the
    // human team's manager.
    virtual void post_market_size_message(TEAM* team, bool rising);
    virtual void post_fan_loyalty_message(TEAM* team, bool rising);
    virtual void post_budget_message(TEAM* team);
};

// The installed hooks (never null).
TEAM_NEWS_HOOKS& team_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
TEAM_NEWS_HOOKS* install_team_news_hooks(TEAM_NEWS_HOOKS* hooks);
