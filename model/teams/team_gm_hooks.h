#pragma once
// The computer general manager's steps that its signing and staffing code starts but
// that are built elsewhere: the whole daily run after a roster fill, the hidden
// prospect signings, the contract extension offers and the roles and morale step.
// Until their code installs itself each does nothing; tests install a recording fake.
class TEAM;

class TEAM_GM_HOOKS
{
  public:
    virtual ~TEAM_GM_HOOKS() = default;
    virtual void run_computer_manager(TEAM* team, bool respect_settings, bool light);
    // True when a prospect was signed.
    virtual bool scout_international_prospect(TEAM* team);
    virtual void offer_contract_extensions(TEAM* team, bool flag);
    virtual void update_player_roles_morale(TEAM* team);
};

// The installed hooks (never null).
TEAM_GM_HOOKS& team_gm_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
TEAM_GM_HOOKS* install_team_gm_hooks(TEAM_GM_HOOKS* hooks);
