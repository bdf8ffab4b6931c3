#pragma once
// The computer general manager's daily run, which its roster fills start once the new
// players are in. By default the team's own run; tests install a recording fake.
class TEAM;

class TEAM_GM_HOOKS
{
  public:
    virtual ~TEAM_GM_HOOKS() = default;
    virtual void run_computer_manager(TEAM* team, bool respect_settings, bool light);
    // Mails a human affiliate's manager the players sent to and taken from his club since
    // the last mail; the mail code empties both texts. Silent until it installs itself.
    virtual void post_player_transaction_news(TEAM* affiliate);
};

// The installed hooks (never null).
TEAM_GM_HOOKS& team_gm_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
TEAM_GM_HOOKS* install_team_gm_hooks(TEAM_GM_HOOKS* hooks);
