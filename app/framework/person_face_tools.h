#pragma once
// The small picture actions the player, coach and manager pages offer on one person's
// face: whether faces can be made now, a picture made again, the beard or the hair
// colour stepped, the made picture frozen as the person's own file, and the face data
// shown. They act on the person's stored face and picture kind; the installed picture
// generator (person_pictures.h) renders. Main thread only.
#include "platform/kwel_string.h"

class PERSON;
class PERSON_PICTURE_GENERATOR;
class WORLD;

// A generator is installed and can render, a game is loaded with its world and a
// current manager, and in an online league that manager is the commissioner.
bool is_facegen_available();
// The person's picture made again from his face (a new one when he has none), in the
// world's picture colours for staff; the file name in the game's picture folder, ""
// when nothing was made.
KWEL_STRING make_person_photo(PERSON* person);
// The face's next beard, 0 after the generator's last style; the face is marked for a
// new picture. False for no person; true, changing nothing, without face data.
bool cycle_face_beard(PERSON* person);
// The hair colour steps 1 to 5 and round again (anything else becomes 1).
bool cycle_face_hair_color(PERSON* person);
// A made picture (kind 6) saved as the person's cleaned-name PNG (kind 4), so later face
// updates no longer change it; true when his picture loaded. False without a game, its
// picture folder or a generator.
bool freeze_person_picture(PERSON* person);
// The person's picture file name and face data in an "Info" box; false for no person.
bool dump_face_data(PERSON* person);
// The beard style at position `index` of the generator's first list gets `frequency`,
// held to 0..32767, in every list holding a layer there; row `index` of the world's beard
// table (when a world is given) follows for those lists, so the world saves what new
// faces are drawn with. False, storing nothing, when the first list has no layer there.
bool set_beard_style_frequency(PERSON_PICTURE_GENERATOR* generator, WORLD* world, int32_t index, int32_t frequency);
// The opened game's beard frequencies given to the generator: each layer takes the share
// the world's beard table saved for it (its row, its list, the same layer id), and a
// layer the table does not name takes the world's default, 100 - no_beard_share shared
// among the first list's layers, so no frequency of the game shown before stays.
void apply_world_beard_table(PERSON_PICTURE_GENERATOR* generator, const WORLD* world);
