// The face generator's start-up, installs and shutdown.
#include "app/framework/app_face_generator.h"

#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/person_face_tools.h"
#include "app/framework/person_pictures.h"
#include "model/database/database.h"
#include "model/faces/face_layers.h"
#include "model/faces/face_picture_updates.h"
#include "model/faces/face_pictures.h"
#include "model/faces/kit/face_renderer.h"
#include "model/faces/myfacegen.h"
#include "model/generation/coach_generation.h"
#include "model/people/coach.h"
#include "model/people/face_tables.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "util/log_file.h"

namespace app_face_generator_impl
{
// The person pictures' view of the generator.
class MADE_FACES final : public PERSON_PICTURE_GENERATOR
{
  public:
    bool is_available() override { return can_make_face_pictures(); }
    // The leading :: is needed, because the member of the same name hides the global function
    // inside this class.
    KWEL_STRING make_photo(PERSON* person, int32_t mode) override { return ::make_photo(person, 0, mode); }
    // Anyone but a player gets an empty name. The type test is also what makes the cast to PLAYER
    // valid.
    KWEL_STRING make_player_photo(PERSON* person) override
    {
        if (person == nullptr || person->person_type != PERSON_TYPE_PLAYER)
            return KWEL_STRING("");
        // The colour mode belongs to the open game's world; without one, mode 0 is used.
        const int32_t mode = db != nullptr && db->world != nullptr ? db->world->facegen_colour_mode : 0;
        return ::make_player_photo(static_cast<PLAYER*>(person), mode);
    }
    // Style 0 is no beard, so the count is the layers and one.
    int32_t get_beard_style_count() override { return ::get_beard_style_count() + 1; }
    // List 0 is the layers of hair colour 1, and so on.
    bool get_beard_layer(int32_t list, int32_t index, PERSON_BEARD_LAYER* layer) override
    {
        if (list < 0 || list >= PERSON_BEARD_LISTS || index < 0)
            return false;
        const auto& layers = get_beard_layers(list + 1);
        // A slot inside the range can still be empty and then counts as missing. The index was
        // tested for negative values above, before the cast to size_t would turn them into huge
        // ones.
        if (static_cast<size_t>(index) >= layers.size() || !layers[static_cast<size_t>(index)])
            return false;
        // A null layer asks only whether the entry exists, which is how set_beard_layer_frequency
        // uses it.
        if (layer != nullptr)
        {
            const BEARD_LAYER& held = *layers[static_cast<size_t>(index)];
            layer->id = held.id;
            layer->name = held.name;
            layer->frequency = held.weight;
        }
        return true;
    }
    void set_beard_layer_frequency(int32_t list, int32_t index, int16_t frequency) override
    {
        // This test covers the list, the index and the empty slot, so the access below needs no
        // checks of its own.
        if (!get_beard_layer(list, index, nullptr))
            return;
        get_beard_layers(list + 1)[static_cast<size_t>(index)]->weight = frequency;
        // New faces draw their beards from the published table of the first list.
        if (list == 0)
            publish_face_tables();
    }
};

// A coach made from a player takes over the player's picture and face.
class MADE_NEW_PERSON_PHOTOS final : public NEW_PERSON_PHOTO_HOOKS
{
  public:
    // The two argument orders differ: the hook names the coach first, the global function the
    // player.
    void make_new_person_photo(COACH* coach, PLAYER* player) override { ::make_new_person_photo(player, coach); }
};

// Installed by address, so these objects have static storage and outlive every installation.
MADE_FACES made_faces;
MADE_NEW_PERSON_PHOTOS made_new_person_photos;
// What was installed before start, put back by stop.
PERSON_PICTURE_GENERATOR* generator_before = nullptr;
NEW_PERSON_PHOTO_HOOKS* photo_hooks_before = nullptr;
bool installed = false;
} // namespace app_face_generator_impl

// Also sets performance_tests_enabled, which is not part of the settings object. The debug flag
// comes from its own global, not from app_settings.
void APP_FACE_GENERATOR_STARTUP::copy_settings()
{
    FACEGEN_SETTINGS& s = facegen_settings();
    s.detail_level = app_settings.facegen_detail_level;
    s.angle = app_settings.facegen_angle;
    s.zoom = app_settings.facegen_zoom;
    s.sepia_r = app_settings.facegen_sepia_r;
    s.sepia_g = app_settings.facegen_sepia_g;
    s.sepia_b = app_settings.facegen_sepia_b;
    s.perspective_near = app_settings.gl_perspective_near;
    s.perspective_far = app_settings.gl_perspective_far;
    s.scale = app_settings.gl_scale;
    s.debug = debug_facegen;
    performance_tests_enabled = app_settings.enable_performance_tests;
}

// Runs in stages and undoes the earlier ones when the graphics or the generator fail, so false
// leaves no generator and no hooks behind. With a generator already running it answers true at
// once, without copying the settings again.
bool APP_FACE_GENERATOR_STARTUP::start()
{
    using namespace app_face_generator_impl;
    if (get_face_generator() != nullptr)
        return true;
    if (facegen_disabled)
        return false;
    copy_settings();
    if (fg_opengl_init() == 0)
    {
        fg_opengl_shutdown();
        return false;
    }
    auto* generator = new MYFACEGEN();
    // The chain stops at the first failure, so the model lists are read only after init succeeded.
    bool ok = generator->disabled == 0 && generator->init() && generator->load_modellists();
    if (!ok)
    {
        delete generator;
        fg_opengl_shutdown();
        return false;
    }
    set_face_generator(generator);
    const std::string facegen = get_facegen_root() + "/facegen";
    // Missing beards or hairs are only logged; the generator keeps running without them.
    if (!load_beard_layers(facegen))
        add_to_log_file("startup", "Could not load beards");
    if (!load_hair_layers(facegen))
        add_to_log_file("startup", "Could not load hairs");
    load_jersey_styles(get_facegen_root() + "/jerseys");
    // Comes after the three loads, so that the published tables can hold what they brought.
    publish_face_tables();
    // Both installs hand back the previous holder, which stop needs. They come only now, when
    // nothing below can fail the start any more.
    generator_before = install_person_picture_generator(&made_faces);
    photo_hooks_before = install_new_person_photo_hooks(&made_new_person_photos);
    installed = true;
    // A game opened before the generator came keeps its saved beard frequencies.
    if (db != nullptr && db->game_loaded != 0)
        apply_world_beard_table(&made_faces, db->world);
    return true;
}

// Can be called without a successful start: the hooks are restored only when start installed them.
void APP_FACE_GENERATOR_STARTUP::stop()
{
    using namespace app_face_generator_impl;
    // Without this flag a stop that had no start, or a second stop, would install stale or null
    // holders. The hooks go first, so no picture request reaches a generator being taken down.
    if (installed)
    {
        install_person_picture_generator(generator_before);
        install_new_person_photo_hooks(photo_hooks_before);
        installed = false;
    }
    fg_opengl_shutdown();
    // Setting null returns the generator held until now, which is deleted here; with none held,
    // the delete does nothing.
    delete set_face_generator(nullptr);
    free_hair_layers();
    free_beard_layers();
    free_jersey_styles();
    // The shared tables outlive the layers just freed, so they are emptied to stop offering styles
    // that are gone.
    face_tables().hair_style_count = 0;
    face_tables().beard_table.clear();
    face_tables().jersey_style_ids.clear();
}
