// Face building: one person's stored face (or a new one) turned into the ten models,
// ready to be drawn.
#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/faces/face_layers.h"
#include "model/faces/myfacegen.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace face_building_impl
{
float uniform(int32_t low, int32_t high)
{
    return get_random_number_in_range(low, high) / 1000.0f;
}

// The expression morphs 0..5 of the face, drawn in morph order.
void fill_expression(int32_t expression, float out[6])
{
    std::fill(out, out + 6, 0.0f);
    switch (expression)
    {
    case 1:
        out[0] = uniform(100, 250);
        out[1] = uniform(150, 250);
        out[3] = uniform(700, 1000);
        break;
    case 2:
        out[0] = 0.05f;
        out[1] = uniform(120, 220);
        out[3] = uniform(700, 1000);
        break;
    case 3:
        if (get_random_number_in_range(0, 100) >= 50)
            out[4] = uniform(0, 500);
        break;
    case 4:
    case 5:
    {
        const int32_t r = get_random_number_in_range(0, 100);
        if (r <= 29)
            out[4] = uniform(0, 100);
        else if (r <= 59)
            out[4] = expression == 4 ? uniform(200, 600) : uniform(200, 800);
        else if (expression == 4)
        {
            out[4] = uniform(200, 600);
            out[5] = uniform(200, 600);
        }
        else
        {
            out[4] = uniform(400, 600);
            out[5] = uniform(800, 1000);
        }
        break;
    }
    default:
        break;
    }
}

// The gaze of the eyes for a head turned by a (radians, not negative).
float gaze_for_yaw(float a)
{
    for (int32_t k = 0; k <= 22; ++k)
        if (a < 0.01f * static_cast<float>(k + 1))
            return 0.0325f * static_cast<float>(k + 1);
    return 0.78f;
}

constexpr int32_t ears_morph = 13;
} // namespace face_building_impl

float get_face_gaze_for_yaw(float yaw)
{
    return face_building_impl::gaze_for_yaw(std::fabs(yaw));
}

FACE_COORDINATES* MYFACEGEN::get_working_coordinates()
{
    face_coord = face_coord_index >= 0 && static_cast<size_t>(face_coord_index) < face_coord_list.size()
                     ? face_coord_list[static_cast<size_t>(face_coord_index)].get()
                     : nullptr;
    return face_coord;
}

void MYFACEGEN::create_face()
{
    if (person == nullptr)
    {
        add_to_log_file("create_face", "Error, my_person is NULL");
        return;
    }
    make_face_record();
    take_face_record();
    dress_face();
}

bool MYFACEGEN::make_face_record()
{
    if (person == nullptr)
        return false;
    FACE_COORDINATES* coordinates = get_working_coordinates();
    PERSON_FACE* stored = person->face;
    if (stored != nullptr && coordinates != nullptr)
    {
        FACE_COORD_BLOCK block;
        bool swap = stored->byte_order == 1;
        int32_t result = read_face_record(stored->coordinates, block, swap);
        if (result == FACE_RECORD_OTHER_ORDER)
        {
            swap = !swap;
            result = read_face_record(stored->coordinates, block, swap);
        }
        if (result == FACE_RECORD_READ && coordinates->set_face(block))
        {
            // A record of the other byte order is the person's face all the same; it is
            // kept in ours from now on, with a body-mass factor of this program's rules.
            if (swap)
            {
                stored->bmi_factor = person->pick_bmi_factor();
                stored->coordinates = write_face_record(block, false);
            }
            stored->byte_order = 0;
            return true;
        }
    }
    // No face, or one this kit cannot read: a new random face of the person's group,
    // kept in the same face record.
    if (person->face == nullptr)
    {
        auto* face = new PERSON_FACE(person->id, static_cast<uint8_t>(person->person_type));
        person->face = face;
        if (db != nullptr)
            db->faces.add(face);
    }
    PERSON_FACE* face = person->face;
    face->byte_order = 0;
    const int32_t r = get_random_number_in_range(0, 100);
    ears_out = static_cast<uint8_t>(r <= 29   ? get_random_number_in_range(0, 20)
                                    : r >= 60 ? get_random_number_in_range(0, 100)
                                              : get_random_number_in_range(0, 50));
    bmi_factor = person->pick_bmi_factor();
    hair_color = person->pick_new_hair_colour();
    hair_style = pick_new_hair_style(racial_group);
    beard = person->pick_new_beard();
    randomize_face_controls();
    if (coordinates != nullptr)
    {
        coordinates->reset();
        coordinates->randomize(racial_group);
        for (int32_t part = 0; part < 2; ++part)
            coordinates->set_age(racial_group, part, age);
        for (int32_t part = 0; part < 2; ++part)
            coordinates->set_gender(racial_group, part, gender_control);
        for (int32_t part = 0; part < 2; ++part)
            coordinates->set_symmetric_scale(racial_group, part, symmetric_scale);
        for (int32_t part = 0; part < 2; ++part)
            coordinates->set_asymmetric_scale(racial_group, part, asymmetric_scale);
        if (ethnicity == 5)
            coordinates->set_mix(4, 1, get_random_number_in_range(-1500, 1500) / 1000.0f);
    }
    store_face_data(coordinates, face);
    return coordinates != nullptr;
}

void MYFACEGEN::take_face_record()
{
    FACE_COORDINATES* coordinates = get_working_coordinates();
    PERSON_FACE* stored = person != nullptr ? person->face : nullptr;
    if (coordinates == nullptr || stored == nullptr)
        return;
    // A person without a height or weight gets them drawn while his new face is made;
    // the face records what he weighs now, or his picture would count as outdated
    // at once and be made again on every update.
    weight = person->weight;
    FACE_COORD_BLOCK block;
    if (read_face_record(stored->coordinates, block, false) == FACE_RECORD_READ && coordinates->set_face(block))
    {
        coordinates->set_age(racial_group, 0, age);
        coordinates->set_age(racial_group, 1, age);
        if (block.render_seed != 0)
            render_seed = block.render_seed;
    }
    ears_out = stored->ears_out;
    bmi_factor = static_cast<float>(stored->bmi_factor);
    // Hair greys and beards change as the person ages or moves to another club, not with
    // every picture: a face drawn twice in one year gives one picture, and a beard the
    // user chose stays.
    const bool changed = stored->age != age || stored->team_id != team_id;
    hair_color = changed ? person->update_hair_colour(static_cast<int16_t>(stored->hair_color)) : stored->hair_color;
    hair_style = stored->hair_style;
    beard = changed ? person->update_beard(stored->beard) : stored->beard;
    // Weight: a face within a fifth of the person's target keeps its own.
    const float current =
        coordinates->is_control_set_loaded() ? coordinates->get_shape_control(0, FACE_WEIGHT_CONTROL) : 0.0f;
    const float target = person->get_face_weight_control(bmi_factor);
    if ((target + 10.0f) * 0.8f > current + 10.0f || current + 10.0f > (target + 10.0f) * 1.2f)
        coordinates->set_shape_control(0, FACE_WEIGHT_CONTROL, (target + 10.0f) - 10.0f);
    // Drawn from the stored form's precision, so that a face drawn just after it was made
    // and drawn again from its record give one picture.
    FACE_COORD_BLOCK exact;
    FACE_COORD_BLOCK working = coordinates->get_block();
    working.render_seed = render_seed;
    if (read_face_record(write_face_record(working, false), exact, false) == FACE_RECORD_READ)
        coordinates->set_face(exact);
}

void MYFACEGEN::dress_face()
{
    using namespace face_building_impl;
    if (person == nullptr)
        return;
    FACE_COORD_BLOCK block;
    if (face_coord != nullptr)
        block = face_coord->get_block();
    // Skin detail by age.
    int32_t detail = 0;
    if (person->gender == 1)
        detail = 0;
    else if (age > 50)
    {
        detail_group = 2;
        detail_index = static_cast<int16_t>(get_random_number_in_range(0, 1));
        detail = 30 + detail_index;
    }
    else if (age <= 32)
    {
        detail_group = 0;
        detail_index = static_cast<int16_t>(get_random_number_in_range(0, 19));
        detail = detail_index;
    }
    else
    {
        detail_group = 1;
        detail_index = static_cast<int16_t>(get_random_number_in_range(0, 9));
        detail = 20 + detail_index;
    }
    // Head angles.
    switch (facegen_settings().angle)
    {
    case 1:
        yaw = 0.24f;
        break;
    case 2:
        yaw = -0.24f;
        break;
    case 3:
        yaw = 0.0f;
        break;
    default:
        yaw = get_random_bool() ? 0.0f : get_random_number_in_range(-150, 150) / 1000.0f;
        break;
    }
    pitch = get_random_bool() ? 0.3f : get_random_number_in_range(280, 320) / 1000.0f;

    bool ok = true;
    for (size_t i = 0; i < models.size(); ++i)
    {
        FACE_MODEL* model = models[i].get();
        if (model == nullptr)
        {
            ok = false;
            continue;
        }
        KIT_MESH& mesh = model->mesh;
        mesh.set_gamma(2.0f);
        ok = face_coord != nullptr && mesh.apply_shape(*face_coord, block) && ok;
        if (i == 0 && model->statistical_texture != 0 && face_coord != nullptr)
        {
            mesh.set_detail(&detail_textures[detail]);
            ok = mesh.compute_texture(*face_coord, block, texture_basis, true, 1.0f) && ok;
        }
        std::vector<float> difference(static_cast<size_t>(mesh.difference_count), 0.0f);
        std::vector<float> statistical(static_cast<size_t>(mesh.statistical_count), 0.0f);
        bool morph = false;
        if (i == 0)
        {
            float values[6];
            fill_expression(expression, values);
            for (size_t k = 0; k < 6 && k < difference.size(); ++k)
                difference[k] = values[k];
            if (static_cast<size_t>(ears_morph) < difference.size())
                difference[ears_morph] = ears_out / 100.0f;
            morph = true;
        }
        else if ((i == 1 || i == 2) && yaw != 0.0f)
        {
            const size_t index = yaw > 0.0f ? 2 : 1;
            if (index < statistical.size())
                statistical[index] = gaze_for_yaw(std::fabs(yaw));
            morph = true;
        }
        if (morph)
        {
            std::vector<KIT_VERTEX> out;
            mesh.copy_base(out);
            if (!mesh.apply_morphs(difference, statistical, out))
                add_to_log_file("create_face", "Error encountered applying morph states");
            mesh.vertices = out;
        }
        if (ok && i == 0 && model->statistical_texture != 0)
        {
            apply_hair(mesh.texture);
            apply_beard(mesh.texture);
        }
        bool replaced = false;
        if (i == FACE_MODEL_CAP)
        {
            const RGBA_TEXTURE* cap = nullptr;
            if (team != nullptr)
            {
                if (team->cap_texture == nullptr)
                {
                    auto made = std::make_shared<RGBA_TEXTURE>();
                    if (make_cap_texture(team, made.get()))
                        team->cap_texture = made;
                }
                cap = team->cap_texture.get();
            }
            // A club whose cap cannot be made wears the neutral one, never the last
            // person's.
            if (cap == nullptr)
            {
                if (default_cap_texture == nullptr)
                {
                    auto made = std::make_unique<RGBA_TEXTURE>();
                    if (make_cap_texture(nullptr, made.get()))
                        default_cap_texture = std::move(made);
                }
                cap = default_cap_texture.get();
            }
            const RGBA_TEXTURE& chosen = cap != nullptr ? *cap : mesh.base_texture;
            // The same picture as last time (the next player of the club) keeps its mip
            // chain: only a different one is copied and filtered again.
            replaced = !(!model->mipmaps.empty() && mesh.texture.width == chosen.width &&
                         mesh.texture.height == chosen.height && mesh.texture.bytes == chosen.bytes);
            if (replaced)
                set_model_texture(*model, chosen);
        }
        else if (i == FACE_MODEL_BODY)
        {
            const RGBA_TEXTURE* jersey = nullptr;
            if (team != nullptr)
            {
                if (team->jersey_texture == nullptr && !load_team_jersey(team))
                    make_team_jersey(team, team->get_jersey_id());
                if (team->jersey_texture == nullptr)
                    make_team_jersey(team, 0);
                jersey = team->jersey_texture.get();
            }
            if (jersey == nullptr)
            {
                if (default_jersey_texture == nullptr)
                    make_default_jersey_texture();
                jersey = default_jersey_texture.get();
            }
            const RGBA_TEXTURE& chosen = jersey != nullptr ? *jersey : mesh.base_texture;
            replaced = !(!model->mipmaps.empty() && mesh.texture.width == chosen.width &&
                         mesh.texture.height == chosen.height && mesh.texture.bytes == chosen.bytes);
            if (replaced)
                set_model_texture(*model, chosen);
        }
        if (ok)
        {
            const bool club_texture = i == FACE_MODEL_CAP || i == FACE_MODEL_BODY;
            if (model->statistical_texture != 0 || replaced || model->mipmaps.empty() ||
                (model->mipmaps_ready == 0 && !club_texture))
                make_model_mipmaps(*model, static_cast<int16_t>(i));
            compute_model_normals(*model);
        }
    }
}
