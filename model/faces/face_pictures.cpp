// Drawing a built face and making the picture file.
#include "model/faces/face_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/database/database.h"
#include "model/faces/kit/face_renderer.h"
#include "model/faces/myfacegen.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace face_pictures_impl
{
// A column range of the rendering, in buffer pixels. The height is not stored, since export_image
// derives it from the shape of the wanted picture.
struct CROP
{
    int16_t width;
    int16_t left;
};
// All three crops are centred on column 180: 108 + 144 / 2, 83 + 194 / 2 and 58 + 244 / 2. A
// changed width needs a changed left edge, or the face moves sideways between zooms.
constexpr CROP crop_in{144, 108};
constexpr CROP crop_normal{194, 83};
constexpr CROP crop_out{244, 58};

// A narrower crop is scaled to the same picture size and so shows the face larger. An unknown zoom
// gives the normal crop.
CROP choose_crop(int32_t zoom)
{
    switch (zoom)
    {
    case 0:
        return crop_in;
    case 2:
        return crop_out;
    case 3:
    {
        // This draw uses the random stream in force. Within make_photo that is the drawing stream,
        // so the same face and expression get the same crop again.
        const int32_t r = get_random_number_in_range(1, 3);
        return r == 1 ? crop_in : (r == 2 ? crop_out : crop_normal);
    }
    default:
        return crop_normal;
    }
}

// The seed a person's face draws from: the stored one, or a new one from the world.
uint32_t find_render_seed(const PERSON& person)
{
    if (person.face != nullptr && !person.face->is_deleted())
    {
        FACE_COORD_BLOCK block;
        // The record is first read in the usual order; only when the reader reports the other
        // order is it read again with the flag set.
        int32_t result = read_face_record(person.face->coordinates, block, false);
        if (result == FACE_RECORD_OTHER_ORDER)
            result = read_face_record(person.face->coordinates, block, true);
        // A stored seed of 0 counts as none, so such a record falls through to the computed seed.
        if (result == FACE_RECORD_READ && block.render_seed != 0)
            return block.render_seed;
    }
    const char* key = db != nullptr && db->world != nullptr ? db->world->key_text.c_str() : "";
    // Person type takes part because the ids alone need not differ between a player and a coach.
    return make_face_render_seed(key, person.person_type, person.id);
}

// With the "debugfacegen" switch the whole rendering is kept, top row first, in
// $USERDATA/facegen_debug: never in the data folder, which the program does not write.
void save_debug_rendering(const MYFACEGEN& maker, const std::vector<uint8_t>& buffer)
{
    FOLDER folder;
    if (!folder.set("$USERDATA") || !folder.enter("facegen_debug", true))
        return;
    FACEGEN_IMAGE whole(FACE_RENDER_WIDTH, FACE_RENDER_HEIGHT);
    if (!whole.has_pixels())
        return;
    for (int32_t y = 0; y < FACE_RENDER_HEIGHT; ++y)
    {
        COLOUR* out = whole.get_row(static_cast<int16_t>(y));
        // The renderer's buffer has its bottom row first, so image row 0 reads buffer row
        // FACE_RENDER_HEIGHT - 1. A pixel is four bytes: red, green, blue, alpha.
        const uint8_t* in = buffer.data() + static_cast<size_t>(FACE_RENDER_HEIGHT - 1 - y) * FACE_RENDER_WIDTH * 4;
        for (int32_t x = 0; x < FACE_RENDER_WIDTH; ++x, in += 4)
            out[x] = make_colour(in[3], in[0], in[1], in[2]);
    }
    const std::string name = "debug_" + std::to_string(maker.model_tag) + "_rendering_device1.png";
    whole.save_png_file(&folder, name.c_str());
}

// Reads db and db->world without testing them, so callers must have done so; make_photo does just
// before its call.
bool may_make_pictures_now()
{
    if (db->current_manager == nullptr)
        return false;
    // In an online league only the commissioner passes; outside one, any current manager does.
    if (db->world->online_league_mode != 0 && !db->current_manager->is_commissioner())
        return false;
    return db->game_loaded != 0;
}
} // namespace face_pictures_impl

// Puts back the flags that dressing one face may have changed. The maker and its models are shared
// by all pictures, so make_photo calls this before each face.
void MYFACEGEN::reset_model_flags()
{
    for (auto& model : models)
    {
        model->statistical_texture = model->default_statistical_texture;
        model->mipmaps_ready = model->default_mipmaps_ready;
        model->tag = model->default_tag;
    }
}

void MYFACEGEN::release_model_textures()
{
    // The renderer reads the chains directly: nothing is held between pictures.
}

// Fits the view around all the models and numbers their textures. It must run after the face is
// dressed, as it reads the final vertices and mip chains, and before draw_models, which depends on
// the texture names given here.
int MYFACEGEN::setup_scene()
{
    FACE_RENDERER* renderer = get_face_renderer();
    if (renderer == nullptr)
        return 1;
    FACE_SCENE scene;
    bool first = true;
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    for (const auto& model : models)
    {
        // Vertices beyond a smaller statistical morph are left out, or unmorphed points could
        // stretch the box.
        const int32_t n = model->get_usable_vertex_count();
        for (int32_t i = 0; i < n; ++i)
        {
            const KIT_VERTEX& v = model->mesh.vertices[static_cast<size_t>(i)];
            const float p[3] = {v.x, v.y, v.z};
            for (int a = 0; a < 3; ++a)
            {
                // The first vertex sets both bounds. Without that test the initial zeros would
                // count as a point, and a head lying wholly above 0 on an axis would get a box
                // reaching down to 0.
                if (first || p[a] < low[a])
                    low[a] = p[a];
                if (first || p[a] > high[a])
                    high[a] = p[a];
            }
            first = false;
        }
    }
    for (int a = 0; a < 3; ++a)
    {
        // The factor is 0.46, not the 0.5 of a true midpoint, so the centre lies nearer the
        // origin: bounds of -10 and 110 give 46 instead of 50.
        scene.center[a] = 0.46f * (low[a] + high[a]);
        // The largest of the three extents becomes the size, so the longest side sets the fit.
        scene.size = std::max(scene.size, high[a] - low[a]);
    }
    scene.scale = static_cast<float>(facegen_settings().scale);
    scene.near_factor = facegen_settings().perspective_near;
    scene.far_factor = facegen_settings().perspective_far;
    const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    // Rx(pitch) x Ry(yaw), row-major.
    const float ry[9] = {cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    // The loop below multiplies rows of rx by columns of ry. The order matters: with both angles
    // nonzero, swapping the two gives a different view.
    const float rx[9] = {1, 0, 0, 0, cp, -sp, 0, sp, cp};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            float sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += rx[r * 3 + k] * ry[k * 3 + c];
            scene.rotation[r * 3 + c] = sum;
        }
    renderer->set_scene(scene);
    // Names start at 1 because 0 means no texture. A model without a mip chain uses up no number.
    uint32_t next_name = 1;
    for (auto& model : models)
        model->texture_name = model->mipmaps.empty() ? 0 : next_name++;
    return 1;
}

// Draws into the shared renderer's buffer, where export_image picks the pixels up. The scene must
// have been set by setup_scene.
int MYFACEGEN::draw_models()
{
    FACE_RENDERER* renderer = get_face_renderer();
    if (renderer == nullptr)
        return 1;
    renderer->clear();
    // Lower draw layers first; models of one layer in list order.
    std::vector<const FACE_MODEL*> order;
    for (const auto& model : models)
        order.push_back(model.get());
    // The sort must be stable, or models of equal layer could change places and be drawn over each
    // other differently. It sorts pointers, so the model list keeps its fixed places.
    std::stable_sort(order.begin(), order.end(),
                     [](const FACE_MODEL* a, const FACE_MODEL* b) { return a->mesh.draw_layer < b->mesh.draw_layer; });
    for (const FACE_MODEL* model : order)
    {
        FACE_RENDER_MODEL view;
        // The view only points into the model, so the mesh, normals and mip chain must stay
        // unchanged while it is being drawn.
        view.vertices = &model->mesh.vertices;
        view.vertex_count = model->get_usable_vertex_count();
        view.normals = &model->normals;
        view.uvs = &model->mesh.uvs;
        view.mapping = model->get_texture_mapping() == 2 ? 2 : (model->get_texture_mapping() == 1 ? 1 : 0);
        view.triangles = &model->mesh.triangles;
        view.quads = &model->mesh.quads;
        view.triangle_uv_indices = &model->mesh.triangle_uv_indices;
        view.quad_uv_indices = &model->mesh.quad_uv_indices;
        // A texture name of 0 passes no chain, and the model is drawn untextured.
        view.mipmaps = model->texture_name != 0 ? &model->mipmaps : nullptr;
        renderer->draw(view);
    }
    renderer->finish();
    return 1;
}

// Cuts the face out of the last rendering, scales it to width x height, lays it over the
// background if there is one, applies the colour mode and writes the file. The extension comes
// without its dot. False means no complete file was written.
bool MYFACEGEN::export_image(FOLDER* target, const char* name, const char* extension, IMAGE* background,
                             int16_t width, int16_t height)
{
    using namespace face_pictures_impl;
    if (target == nullptr)
    {
        add_to_log_file("export_image", "Empty/invalid disk manager object");
        return false;
    }
    if (name == nullptr)
    {
        add_to_log_file("export_image", "Empty/invalid file_name_without_extension pointer");
        return false;
    }
    if (extension == nullptr)
    {
        add_to_log_file("export_image", "Empty/invalid extension pointer");
        return false;
    }
    FACE_RENDERER* renderer = get_face_renderer();
    if (renderer == nullptr || width <= 0 || height <= 0)
        return false;
    // Saved before cropping, so the debug image shows the whole rendering, whatever the zoom.
    if (facegen_settings().debug)
        save_debug_rendering(*this, renderer->get_pixels());
    const CROP crop = choose_crop(facegen_settings().zoom);
    const int16_t w = crop.width;
    // Gives the crop the proportions of the picture: for 90 x 135 the widths 144, 194 and 244 give
    // heights 216, 291 and 366.
    const int16_t h = static_cast<int16_t>(w * height / width);
    // The upper edge stays at buffer row 530 for every zoom, and only the lower edge moves: a
    // height of 216 starts at row 314, one of 366 at row 164.
    const int32_t bottom = 530 - h;
    const std::vector<uint8_t>& buffer = renderer->get_pixels();
    FACEGEN_IMAGE face(w, h);
    if (!face.has_pixels())
        return false;
    for (int16_t y = 0; y < h; ++y)
    {
        // The crop's top row is the buffer's row bottom + h - 1 (rows counted from the bottom).
        const int32_t row = bottom + (h - 1 - y);
        COLOUR* out = face.get_row(y);
        for (int16_t x = 0; x < w; ++x)
        {
            const int32_t bx = crop.left + x;
            // A tall picture shape can make the crop reach past the rendering; those pixels become
            // invisible instead of being read from outside the buffer.
            if (row < 0 || row >= FACE_RENDER_HEIGHT || bx < 0 || bx >= FACE_RENDER_WIDTH)
            {
                out[x] = COLOUR_INVISIBLE;
                continue;
            }
            const uint8_t* p = buffer.data() + (static_cast<size_t>(row) * FACE_RENDER_WIDTH + bx) * 4;
            out[x] = make_colour(p[3], p[0], p[1], p[2]);
        }
    }
    // The height above was rounded down, so the proportions may be slightly off. Stretching freely
    // gives exactly width x height, which the loops below rely on when they read the face rows.
    face.set_keep_aspect_ratio(false);
    face.resample(width, height, true);
    FACEGEN_IMAGE picture(width, height);
    if (!picture.has_pixels())
        return false;
    if (background != nullptr && background->has_pixels())
    {
        // A background smaller than the picture leaves the rest invisible; a larger one is cut by
        // the minimum sizes below.
        picture.clear(COLOUR_INVISIBLE, true);
        picture.blit(background, 0, 0, 0, 0, std::min(width, background->get_width()),
                     std::min(height, background->get_height()), BLIT_MODE_COPY);
        for (int16_t y = 0; y < height; ++y)
        {
            COLOUR* dst = picture.get_row(y);
            const COLOUR* src = face.get_row(y);
            for (int16_t x = 0; x < width; ++x)
            {
                const uint32_t a = get_alpha(src[x]);
                if (a == 0)
                    continue;
                // Nearly solid pixels are made fully opaque, so the background does not shimmer
                // through the face.
                if (a > 220)
                    dst[x] = src[x] | 0xFF000000u;
                else if (a < opaque_alpha_limit)
                {
                    // Blends by alpha, dividing by 256 through the shift. With alpha 100, a red of
                    // 200 over 50 gives (200 * 100 + 50 * 155) >> 8 = 108. The background's own
                    // alpha is kept.
                    const uint32_t inv = 255 - a;
                    dst[x] = make_colour(get_alpha(dst[x]), (get_red(src[x]) * a + get_red(dst[x]) * inv) >> 8,
                                         (get_green(src[x]) * a + get_green(dst[x]) * inv) >> 8,
                                         (get_blue(src[x]) * a + get_blue(dst[x]) * inv) >> 8);
                }
                else
                    dst[x] = src[x];
            }
        }
    }
    else
        picture.blit(&face, 0, 0, 0, 0, width, height, BLIT_MODE_COPY);
    // Done after the blending, so the background turns grey or sepia together with the face.
    if (color_mode == 1)
        picture.make_grey();
    else if (color_mode == 2)
        picture.tint(make_colour(255, facegen_settings().sepia_r, facegen_settings().sepia_g, facegen_settings().sepia_b));
    std::string file = std::string(name) + "." + extension;
    bool written = false;
    // Any extension containing "png" is written as PNG, everything else as JPEG with quality 90.
    if (std::string(extension).find("png") != std::string::npos)
        written = picture.save_png_file(target, file.c_str());
    else if (DATA_FILE* out = target->open_data_file(file.c_str(), 1, 0))
    {
        written = picture.save_jpeg(out, 90);
        // The close stands first in the condition, so the file is closed even when saving failed,
        // and a failed close counts as a failed write.
        written = close_data_file(out) && written;
    }
    if (!written)
        add_to_log_file("export_image", ("Could not write " + file).c_str());
    return written;
}

// Gives 1 to 5 and never 0, because make_photo reads 0 as a request to choose for itself. Each
// limit belongs to the lower step: 39 gives 3, 40 gives 4.
int32_t get_expression_for_morale(int32_t morale)
{
    if (morale <= 9)
        return 1;
    if (morale <= 19)
        return 2;
    if (morale <= 39)
        return 3;
    if (morale <= 84)
        return 4;
    return 5;
}

// Same 1 to 5 as for morale but on a wider scale: 109 gives 3, 110 gives 4, and all above 169
// gives 5.
int32_t get_expression_for_loyalty(int32_t loyalty)
{
    if (loyalty <= 24)
        return 1;
    if (loyalty <= 49)
        return 2;
    if (loyalty <= 109)
        return 3;
    if (loyalty <= 169)
        return 4;
    return 5;
}

// Makes one picture from start to file: checks, seeds, face record, dressing, scene, drawing,
// export. Returns the file name with its extension, or an empty string when nothing was written.
// It also changes the person: the face record, the photo status and, where the age is missing, the
// date of birth.
KWEL_STRING make_photo(PERSON* person, int32_t expression, int32_t color_mode)
{
    using namespace face_pictures_impl;
    MYFACEGEN* maker = get_face_generator();
    if (maker == nullptr || person == nullptr)
    {
        add_to_log_file("Error", "make_photo - Invalid object pointer myfacegen or p");
        return KWEL_STRING("");
    }
    if (db == nullptr || db->html_images_folder == nullptr || db->world == nullptr)
    {
        add_to_log_file("Error", "make_photo - Invalid object pointer db or images_path or world");
        return KWEL_STRING("");
    }
    if (!may_make_pictures_now())
        return KWEL_STRING("");
    // A bulk run already shows its own box, which must stay. Only a box opened here is closed
    // again below.
    const bool opened = !app_hooks().is_progress_bar_open();
    if (opened)
    {
        const KWEL_STRING full = person->get_full_name(false);
        if (full.length() > 0)
            app_hooks().show_progress_bar("Creating Picture...", full.c_str(), 0, false);
        else
            app_hooks().show_progress_bar("Please wait...", "Creating Picture...", 0, false);
    }
    const int32_t chosen =
        expression != 0 ? expression : get_expression_for_loyalty(person->personality_loyalty);
    // Every draw of this picture comes from the face's own stream, so making pictures
    // never moves the game's random sequence, and one face always gives one picture.
    // Every draw of this picture comes from the face's own streams, so making pictures
    // never moves the game's random sequence and one face always gives one picture: the
    // face is made from one, taken over from its record with another, and drawn with a
    // third that the expression also seeds.
    const uint32_t seed = find_render_seed(*person);
    COMMENTARY_RANDOM_STREAM making, taking, drawing;
    making.seed(seed);
    // The age is part of this seed, so the same face can be taken over differently as the person
    // grows older. Unsigned arithmetic simply wraps.
    taking.seed((seed ^ 0x51ED270Bu) + static_cast<uint32_t>(person->age) * 0x2545F491u);
    drawing.seed(seed ^ (static_cast<uint32_t>(chosen) * 0x9E3779B9u));
    KWEL_STRING file_name(person->person_type == PERSON_TYPE_PLAYER           ? "player_"
                          : person->person_type == PERSON_TYPE_HUMAN_MANAGER ? "manager_"
                                                                             : "coach_");
    file_name.append_long(person->id);
    bool written = false;
    maker->color_mode = color_mode;
    maker->reset_model_flags();
    maker->reset_face_parameters();
    maker->render_seed = seed;
    {
        // The stream is in force until the closing brace. Separate blocks keep the draws of one
        // stage from shifting those of the next; adding or reordering draws inside a block changes
        // every picture that depends on it.
        COMMENTARY_RANDOM_SCOPE scope(making);
        const CALENDAR_DATE& today = db->world->date;
        // A person without an age gets a date of birth some fifty years or more back: in 2000, a
        // draw of 4 gives 1946. The date is kept on the person, not just used for the picture.
        if (person->age <= 0 && today.is_set())
        {
            const int16_t year = static_cast<int16_t>(today.get_year() - 50 - get_random_number(10));
            const int8_t month = static_cast<int8_t>(get_random_number(12));
            // The day comes last because its range depends on the month and, for February, on the
            // year.
            const int8_t day = static_cast<int8_t>(get_random_number(get_days_in_month(month, year)));
            person->date_of_birth.set_date(day, month, year);
            person->update_age(today);
        }
        maker->set_person(person);
        maker->expression = chosen;
        // A deleted record is unlinked first, so make_face_record does not build on it.
        if (person->face != nullptr && person->face->is_deleted())
            person->face = nullptr;
        maker->make_face_record();
    }
    {
        COMMENTARY_RANDOM_SCOPE scope(taking);
        maker->take_face_record();
    }
    {
        COMMENTARY_RANDOM_SCOPE scope(drawing);
        maker->dress_face();
        maker->store_face_data(maker->face_coord, person->face);
        // The order is fixed: scene and texture names, then the drawing, then the export that
        // reads the pixels.
        maker->setup_scene();
        maker->draw_models();
        // Without backgrounds the face is exported on its own, with its transparency kept.
        // Otherwise the draw comes from the drawing stream, so the choice repeats while the number
        // of backgrounds stays the same.
        IMAGE* background = maker->backgrounds.empty()
                                ? nullptr
                                : maker->backgrounds[static_cast<size_t>(get_random_number_in_range(
                                                         0, static_cast<int32_t>(maker->backgrounds.size()) - 1))]
                                      .get();
        written = maker->export_image(db->html_images_folder, file_name.c_str(), "png", background, 90, 135);
        maker->release_model_textures();
    }
    // Closed before the result is tested, so the box also goes away when writing failed.
    if (opened)
        app_hooks().close_progress_bar();
    if (!written)
    {
        // The person keeps what he showed; the next request tries again.
        add_to_log_file("make_photo", ("Could not write the picture " + std::string(file_name.c_str())).c_str());
        return KWEL_STRING("");
    }
    // Cleared only once the file exists, so a failed attempt leaves the face marked for an update.
    if (person->face != nullptr)
        person->face->needs_update = 0;
    // Status 6 marks a generated picture, which the update and reset runs may replace.
    person->photo_status = 6;
    file_name.append(".png");
    return file_name;
}

// The player is tested here because his morale is worked out before make_photo could make its own
// check.
KWEL_STRING make_player_photo(PLAYER* player, int32_t color_mode)
{
    if (get_face_generator() == nullptr || player == nullptr)
        return KWEL_STRING("");
    return make_photo(player, get_expression_for_morale(player->calculate_morale()), color_mode);
}

// Carries a person's picture over to the coach he becomes: first the file, copied under a name
// that fits the coach, then the face record if the picture was a generated one.
void make_new_person_photo(PERSON* source, PERSON* coach)
{
    if (source == nullptr || coach == nullptr || db == nullptr)
        return;
    PERSON_PICTURE_HOOKS& hooks = person_picture_hooks();
    hooks.find_person_picture_files(source);
    const KWEL_STRING old_name = hooks.get_person_picture_file_name(source);
    if (old_name.length() > 0 && db->html_images_folder != nullptr)
    {
        if (source->photo_status == 0)
            source->photo_status = 7;
        std::string base = std::string(coach->get_first_name()) + "_" + coach->get_last_name();
        // The character goes through unsigned char because tolower is undefined for negative
        // values, which accented letters can have.
        std::transform(base.begin(), base.end(), base.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The second spelling drops dots and turns spaces into underscores: "j. r._van dam"
        // becomes "j_r_van_dam".
        std::string cleaned;
        for (char c : base)
            if (c != '.')
                cleaned += c == ' ' ? '_' : c;
        const std::string id = std::to_string(coach->id);
        std::string name;
        // The status tells which naming pattern the source's file was found under, and the copy
        // uses the same pattern with the coach's name or id.
        switch (source->photo_status)
        {
        case 1: name = base + ".jpg"; break;
        case 2: name = base + ".png"; break;
        case 3: name = cleaned + ".jpg"; break;
        case 4: name = cleaned + ".png"; break;
        case 5: name = "coach_" + id + ".jpg"; break;
        case 6: name = "coach_" + id + ".png"; break;
        default: name = "default_player_photo.jpg"; break;
        }
        // A name read from the records never leaves the picture folder.
        if (name.find('/') == std::string::npos && !name.empty() && name[0] != '.' &&
            std::string(old_name.c_str()).find('/') == std::string::npos)
            db->html_images_folder->copy_file(old_name.c_str(), *db->html_images_folder, name.c_str());
    }
    if (source->photo_status == 6 && source->face != nullptr)
    {
        auto* face = new PERSON_FACE(coach->id, static_cast<uint8_t>(coach->person_type));
        const PERSON_FACE& from = *source->face;
        face->needs_update = from.needs_update;
        // Birth date and age are set before any drawing, since make_photo would otherwise invent a
        // date for a coach without an age, and the age enters one of its seeds.
        coach->date_of_birth = source->date_of_birth;
        if (db->world != nullptr)
            coach->update_age(db->world->date);
        face->team_id = from.team_id;
        face->bmi_factor = from.bmi_factor;
        face->ears_out = from.ears_out;
        face->weight = from.weight;
        face->hair_color = from.hair_color;
        face->hair_style = from.hair_style;
        face->beard = from.beard;
        // The coach and db->faces point at the same record, so it must not be freed through one
        // while the other still holds it.
        coach->face = face;
        db->faces.add(face);
        // A full set of coordinates carries the face over as it is, and the file copied above
        // serves as its picture. With any other count there is no usable face to copy, so a new
        // one is made.
        if (from.coordinates.size() == static_cast<size_t>(PERSON_FACE_COORDINATE_COUNT))
            face->coordinates = from.coordinates;
        else
            make_photo(coach, 0, db->world != nullptr ? db->world->facegen_colour_mode : 0);
    }
    // Runs last so that the lookup for the coach finds the file just copied or drawn.
    hooks.find_person_picture_files(coach);
}

// A single scratch player, created on first use and shared by all callers.
std::unique_ptr<PLAYER> g_temp_player;

// Returns the same object until reset_temp_player, including whatever the previous user left in
// it. The caller does not own it.
PLAYER* get_temp_player()
{
    if (g_temp_player == nullptr)
        g_temp_player = std::make_unique<PLAYER>();
    return g_temp_player.get();
}

// Frees the player, so pointers from get_temp_player are invalid afterwards; the next call there
// creates a fresh one.
void reset_temp_player()
{
    g_temp_player.reset();
}
