// Picture actions on one person's face.
#include "app/framework/person_face_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/person_pictures.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/translation.h"

namespace person_face_tools_impl
{
// Both numbers are values of photo_status and must stay equal to kind_cleaned_png and kind_id_png
// in person_pictures.cpp, which acts on the status that freeze_person_picture writes.
constexpr uint8_t kind_cleaned_png = 4;
constexpr uint8_t kind_id_png = 6;

// The pointer is fetched anew on each call, since install_person_picture_generator can swap it
// between two calls. A generator that is installed but not available counts as none.
PERSON_PICTURE_GENERATOR* ready_generator()
{
    PERSON_PICTURE_GENERATOR* generator = get_person_picture_generator();
    return generator != nullptr && generator->is_available() ? generator : nullptr;
}
} // namespace person_face_tools_impl

namespace pfti = person_face_tools_impl;

bool is_facegen_available()
{
    // These null tests must stay in front of the league test, which reads both db->world and
    // db->current_manager.
    if (pfti::ready_generator() == nullptr || db == nullptr || db->world == nullptr || db->current_manager == nullptr)
        return false;
    if (db->world->online_league_mode != 0 && !db->current_manager->is_commissioner())
        return false;
    return db->game_loaded != 0;
}

// Does not ask may_generate_person_picture, so a request made by hand is passed on whatever the
// game's picture options say.
KWEL_STRING make_person_photo(PERSON* person)
{
    PERSON_PICTURE_GENERATOR* generator = pfti::ready_generator();
    if (person == nullptr || generator == nullptr)
        return KWEL_STRING("");
    if (person->person_type == PERSON_TYPE_PLAYER)
        return generator->make_player_photo(person);
    // Players have left by the branch above, which takes no colour mode. For the others the mode
    // is 0 when there is no world.
    return generator->make_photo(person, db != nullptr && db->world != nullptr ? db->world->facegen_colour_mode : 0);
}

bool cycle_face_beard(PERSON* person)
{
    if (person == nullptr)
        return false;
    if (person->face == nullptr)
        return true;
    // Counting the styles needs an installed generator but not one that can render, so
    // availability is not asked. Without a generator the count is 0 and the beard goes to 0.
    PERSON_PICTURE_GENERATOR* generator = get_person_picture_generator();
    const int32_t styles = generator != nullptr ? generator->get_beard_style_count() : 0;
    // With 4 styles, beard 2 becomes 3, while beard 3 gives 4, which is past the last style and
    // wraps to 0.
    const int32_t next = person->face->beard + 1;
    person->face->beard = static_cast<int16_t>(next >= styles ? 0 : next);
    // The face is only marked here; drawing the picture is left to a later make or load.
    person->face->needs_update = 1;
    return true;
}

bool cycle_face_hair_color(PERSON* person)
{
    if (person == nullptr)
        return false;
    if (person->face == nullptr)
        return true;
    const int32_t colour = person->face->hair_color;
    // 1 becomes 2 and 4 becomes 5, while 5, 0 or a negative value fails the 1 to 4 test and starts
    // again at 1.
    person->face->hair_color = colour >= 1 && colour <= 4 ? colour + 1 : 1;
    person->face->needs_update = 1;
    return true;
}

bool freeze_person_picture(PERSON* person)
{
    if (person == nullptr || db == nullptr || db->html_images_folder == nullptr ||
        get_person_picture_generator() == nullptr)
        return false;
    // The look-up has to come before the name: get_person_picture_file_name turns status 0 into 7,
    // the fallback, and a picture lying in the folder would then not be searched for.
    if (person->photo_status == 0)
        APP_FRAMEWORK::find_person_picture_files(person);
    const KWEL_STRING file_name = APP_FRAMEWORK::get_person_picture_file_name(person);
    IMAGE picture;
    // No fallback is asked for, so a team logo or the skin's default photo cannot be frozen as the
    // person's picture. The load may first redraw an outdated picture, and the redrawn one is then
    // what gets frozen.
    const bool loaded = APP_FRAMEWORK::load_person_picture_file(person, &picture, file_name.c_str(), false);
    // Statuses 1 to 5 already stand for files the loader reads without redrawing them, so nothing
    // is written for them.
    if (loaded && person->photo_status == pfti::kind_id_png)
    {
        // The cleaned name keeps to the picture folder: no "/", no leading ".".
        KWEL_STRING own = make_person_picture_name(*person, true);
        own.append(".png");
        if (DATA_FILE* file = db->html_images_folder->open_data_file(own.c_str(), DATA_FILE_CREATE, 0))
        {
            // The result is kept because the file must be closed whether or not the save worked.
            // The status moves to 4 after both succeeded; until then the person still points at
            // his id-named picture.
            const bool saved = picture.save_png(file);
            if (close_data_file(file) && saved)
                person->photo_status = pfti::kind_cleaned_png;
            else
                error_msgbox("freeze_person_picture - unable to save the picture");
        }
        else
            error_msgbox("freeze_person_picture - unable to create the picture file");
    }
    return loaded;
}

bool dump_face_data(PERSON* person)
{
    if (person == nullptr)
        return false;
    // Look up first, as in freeze_person_picture, or the box would show the fallback's name and
    // status 7.
    if (person->photo_status == 0)
        APP_FRAMEWORK::find_person_picture_files(person);
    std::string text = std::string("File name: ") + APP_FRAMEWORK::get_person_picture_file_name(person).c_str() + ", ";
    if (const PERSON_FACE* face = person->face)
    {
        text += "Face data person ID: " + std::to_string(face->person_id) + ", ";
        text += "person type: " + std::to_string(face->person_type) + ", ";
        text += "Face data object exists\n";
        text += "Hair color: " + std::to_string(static_cast<int16_t>(face->hair_color & 0xFFFF)) + ", ";
        text += "Hair style: " + std::to_string(face->hair_style) + ", ";
        text += "Beard: " + std::to_string(face->beard) + ", ";
        text += face->needs_update != 0 ? "needs_update is TRUE, " : "needs_update is FALSE, ";
        text += face->is_deleted() ? "Face data has deleted flag, " : "Face data doesn't have deleted flag, ";
        text += "BMI factor: " + std::to_string(static_cast<int64_t>(std::lround(face->bmi_factor))) + ", ";
        text += "Weight: " + std::to_string(face->weight) + ", ";
        // std::to_string turns the signed byte into an int, so this prints digits and not a
        // character.
        text += "Byte order: " + std::to_string(static_cast<int8_t>(face->byte_order)) + ", ";
        text += "Ears out: " + std::to_string(static_cast<int8_t>(face->ears_out)) + ", ";
    }
    else
        text += "No face data object\n";
    if (db != nullptr)
        if (const TEAM* team = db->get_team(person->team_id))
            text += "Jersey-ID: " + std::to_string(team->get_jersey_id()) + ", ";
    text += "Photo status: " + std::to_string(person->photo_status);
    app_msgbox(translate("Info"), text.c_str(), 0, nullptr, -1);
    return true;
}

bool set_beard_style_frequency(PERSON_PICTURE_GENERATOR* generator, WORLD* world, int32_t index, int32_t frequency)
{
    // The null pointer asks merely whether a layer exists. The test stands before the table grows,
    // so a refused index leaves the table as it was.
    if (generator == nullptr || !generator->get_beard_layer(0, index, nullptr))
        return false;
    // 40000 is stored as 32767 and -5 as 0, which keeps the value inside int16_t.
    const auto share = static_cast<int16_t>(std::clamp(frequency, 0, 32767));
    // The loop below writes to the row by index, so the row must exist first: a table of 3 rows
    // asked for index 5 grows to 6.
    if (world != nullptr && world->beard_table.size() <= static_cast<size_t>(index))
        world->beard_table.resize(static_cast<size_t>(index) + 1, WORLD_BEARD_ROW{});
    for (int32_t list = 0; list < PERSON_BEARD_LISTS; ++list)
    {
        PERSON_BEARD_LAYER layer;
        if (!generator->get_beard_layer(list, index, &layer))
            continue;
        generator->set_beard_layer_frequency(list, index, share);
        // Lists from WORLD_BEARD_LISTS on have no column in the table and are set in the generator
        // alone. The layer id is saved beside the share so that apply_world_beard_table can tell
        // whether the same layer still sits at this place.
        if (world != nullptr && list < WORLD_BEARD_LISTS)
            world->beard_table[static_cast<size_t>(index)][static_cast<size_t>(list)] = WORLD_BEARD_LAYER{layer.id, share};
    }
    return true;
}

void apply_world_beard_table(PERSON_PICTURE_GENERATOR* generator, const WORLD* world)
{
    if (generator == nullptr || world == nullptr)
        return;
    int32_t styles = 0;
    // Probes the first list until a place is empty, so layers behind a gap in the numbering would
    // not be counted.
    while (generator->get_beard_layer(0, styles, nullptr))
        ++styles;
    // Keeps the division below from dividing by zero.
    if (styles == 0)
        return;
    // With no_beard_share 40 and 7 styles, 60 / 7 gives 8 and the remainder is dropped. With 120
    // and 4 styles the result is -5, which is raised to 0.
    const auto fallback =
        static_cast<int16_t>(std::clamp<int32_t>((100 - world->no_beard_share) / styles, 0, 32767));
    for (int32_t list = 0; list < PERSON_BEARD_LISTS; ++list)
        // The first list names the styles; another list may lack a layer at a place.
        for (int32_t index = 0; index < styles; ++index)
        {
            PERSON_BEARD_LAYER layer;
            if (!generator->get_beard_layer(list, index, &layer))
                continue;
            int16_t share = fallback;
            // The table can have fewer columns than the generator has lists and fewer rows than it
            // has styles, so both indexes are tested before the entry is read.
            if (list < WORLD_BEARD_LISTS && static_cast<size_t>(index) < world->beard_table.size())
            {
                const WORLD_BEARD_LAYER& saved =
                    world->beard_table[static_cast<size_t>(index)][static_cast<size_t>(list)];
                // A table saved with another face kit names other layers: those keep the default.
                if (saved.id == layer.id && saved.share >= 0)
                    share = saved.share;
            }
            generator->set_beard_layer_frequency(list, index, share);
        }
}
