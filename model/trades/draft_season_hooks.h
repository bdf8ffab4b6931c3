#pragma once
// The league work that follows the end of a draft but lives above the model: the
// leagues' value scales, and the first contracts and finances of a league whose
// inaugural draft filled its clubs. Silent until the season layer installs itself;
// tests install a recording fake.
class WORLD;
class LEAGUE;

class DRAFT_SEASON_HOOKS
{
  public:
    virtual ~DRAFT_SEASON_HOOKS() = default;
    virtual void compute_league_values(WORLD* world);
    virtual void start_league_finances(LEAGUE* league);
    // The clubs' scouting budgets once an inaugural draft filled them.
    virtual void set_scouting_budgets(LEAGUE* league);
    // The human clubs scout every player again after an inaugural or expansion draft.
    virtual void rescout_human_teams(LEAGUE* league);
};

// The installed hooks (never null).
DRAFT_SEASON_HOOKS& draft_season_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
DRAFT_SEASON_HOOKS* install_draft_season_hooks(DRAFT_SEASON_HOOKS* hooks);
