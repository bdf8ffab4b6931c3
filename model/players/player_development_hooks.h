#pragma once
// What an injury or a suspension hands to player development: a sudden decline of his
// ratings and a step of ageing of his running ratings. Development lives in its own
// subsystem, which installs these hooks; until then nothing changes.
class PLAYER;

class PLAYER_DEVELOPMENT_HOOKS
{
  public:
    virtual ~PLAYER_DEVELOPMENT_HOOKS() = default;
    // Sets up development for the player, then lowers his ratings at once.
    virtual void apply_sudden_decline(PLAYER* player, bool strong);
    // Sets up development for the player, then ages his speed and range one step.
    virtual void age_running_ratings(PLAYER* player);
};

// The installed hooks (never null).
PLAYER_DEVELOPMENT_HOOKS& player_development_hooks();
// Installs hooks (null restores the default that changes nothing); answers the ones
// installed before.
PLAYER_DEVELOPMENT_HOOKS* install_player_development_hooks(PLAYER_DEVELOPMENT_HOOKS* hooks);
