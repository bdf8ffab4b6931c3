#pragma once
// Staff generation: DATABASE::generate_coach (database.h) and the pieces of it that
// stand on their own — the age scaling of a new coach's ratings and the picture of a
// newly made coach. Every draw goes through the utilities' generator in the order the
// steps take, so a seed or a script of raw draws reproduces a coach exactly.
#include <cstdint>

class COACH;
class PLAYER;

// Each scouting, teaching and handling rating becomes min(round(rating x age / 60), 200);
// handle_players is recomputed. A coach younger than 60 loses part of his ratings.
void scale_coach_ratings_by_age(COACH* coach, int32_t age);

// The quick reports a new scout may make a day: (scout_value - 150) / 25 + 1 from a
// scout value of 50 on (negative for a weak one), else 0.
int16_t get_quick_reports_for_scout_value(int32_t scout_value);

// Makes the picture of a newly created coach. The application installs the face
// renderer; until then the default copies a former player's picture file in the game's
// photos folder under the coach's picture name, and a coach without one is left to the
// picture lookup, which shows the default picture.
class NEW_PERSON_PHOTO_HOOKS
{
  public:
    virtual ~NEW_PERSON_PHOTO_HOOKS() = default;
    virtual void make_new_person_photo(COACH* coach, PLAYER* player) = 0;
};
NEW_PERSON_PHOTO_HOOKS& new_person_photo_hooks();
// Installs hooks (null restores the default); answers the ones installed before.
NEW_PERSON_PHOTO_HOOKS* install_new_person_photo_hooks(NEW_PERSON_PHOTO_HOOKS* hooks);
void make_new_person_photo(COACH* coach, PLAYER* player);
