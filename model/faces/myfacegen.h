#pragma once
// The face generator: one instance for the run, made at start-up when faces are
// switched on. It reads the kit (control set, the mean face, the skin detail pictures,
// the backgrounds and the ten models) from $MYCUSTDATA/facegen and holds the parameters
// of the face being built. Face building, drawing and the picture files live in the
// sources named after them (face_building.cpp, face_pictures.cpp, team_face_textures.cpp,
// face_layers.cpp). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/faces/face_model.h"
#include "model/faces/kit/face_control_set.h"
#include "model/faces/kit/face_coordinates.h"
#include "model/faces/kit/face_texture_basis.h"
#include "model/faces/rgba_texture.h"
#include "platform/image.h"
#include "platform/kwel_string.h"

class PERSON;
class PLAYER;
class TEAM;
class FOLDER;
struct PERSON_FACE;

// The settings the face code reads; the application copies them from its configuration
// at start-up and whenever the preferences change them.
struct FACEGEN_SETTINGS
{
    int32_t detail_level = 3;
    int32_t angle = 0; // 1 from the right, 2 from the left, 3 straight, else mixed
    int32_t zoom = 1;  // 0 in, 1 normal, 2 out, 3 random
    uint8_t sepia_r = 206, sepia_g = 189, sepia_b = 163;
    double perspective_near = 3.0;
    double perspective_far = 5.5;
    double scale = 0.55;
    bool debug = false;
};
FACEGEN_SETTINGS& facegen_settings();

// The rendered face, as the picture code holds it.
class FACEGEN_IMAGE final : public IMAGE
{
  public:
    FACEGEN_IMAGE() = default;
    FACEGEN_IMAGE(int16_t w, int16_t h) : IMAGE(w, h) {}
};

class MYFACEGEN
{
  public:
    MYFACEGEN();
    ~MYFACEGEN();
    MYFACEGEN(const MYFACEGEN&) = delete;
    MYFACEGEN& operator=(const MYFACEGEN&) = delete;

    bool init();
    bool load_modellists();
    bool load_model(const MODEL_LIST_ENTRY& entry, FACE_MODEL& model);

    void reset_face_parameters();
    void set_person(PERSON* value);
    void set_team(int32_t id);
    void set_ethnicity(int32_t code);
    void set_expression(int32_t value) { expression = value; }
    void set_age(int16_t value) { age = value; }
    void set_weight(int16_t value) { weight = value; }
    void set_bmi_factor(float value) { bmi_factor = value; }
    void set_gender_control(float value) { gender_control = value; }
    void set_symmetric_scale(float value) { symmetric_scale = value; }
    void set_asymmetric_scale(float value) { asymmetric_scale = value; }
    void randomize_face_controls();
    void store_face_data(FACE_COORDINATES* coordinates, PERSON_FACE* face);
    IMAGE* get_background(int16_t index);

    // Layers (face_layers.cpp).
    bool apply_hair(RGBA_TEXTURE& texture);
    bool apply_beard(RGBA_TEXTURE& texture);
    // Club textures (team_face_textures.cpp).
    bool make_team_jersey(TEAM* team, int32_t style);
    bool load_team_jersey(TEAM* team);
    bool make_cap_texture(TEAM* team, RGBA_TEXTURE* target);
    bool make_default_jersey_texture();
    bool draw_jersey_logo(TEAM* team, IMAGE* jersey);
    bool draw_cap_logo(TEAM* team, IMAGE* cap);
    // Building and drawing (face_building.cpp, face_pictures.cpp).
    void create_face();
    // The three steps of create_face, which the picture maker runs each on a random
    // stream of its own: the face record made when the person has none that reads (or
    // repaired when it is of the other byte order); the record taken over with the
    // person's changes (grey hair, a new beard, the weight); the models dressed and
    // deformed (detail, head angles, expression, layers, club textures).
    bool make_face_record();
    void take_face_record();
    void dress_face();
    FACE_COORDINATES* get_working_coordinates();
    int setup_scene();
    int draw_models();
    bool export_image(FOLDER* target, const char* name, const char* extension, IMAGE* background, int16_t width,
                      int16_t height);
    void reset_model_flags();
    void release_model_textures();
    // The face's render seed and the stream its draws come from.
    uint32_t get_render_seed() const { return render_seed; }

    int16_t model_tag = 0;
    FACE_COORDINATES* face_coord = nullptr;
    int32_t color_mode = 0;
    uint8_t disabled = 0;
    std::string data_folder;       // $MYCUSTDATA/facegen after init
    std::string background_folder; // $MYCUSTDATA/facegen/background after init
    FACE_CONTROL_SET control_set;
    FACE_TEXTURE_BASIS texture_basis;
    RGBA_TEXTURE detail_textures[32];
    int32_t expression = 4;
    int32_t ethnicity = 4;
    int32_t racial_group = 4;
    int16_t age = 25;
    int32_t team_id = -1;
    float gender_control = -1.0f;
    float symmetric_scale = 0.0f;
    float asymmetric_scale = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float bmi_factor = 1.0f;
    int16_t weight = 0;
    int32_t hair_color = 1;
    int16_t hair_style = 1;
    int16_t beard = 0;
    PERSON* person = nullptr;
    uint8_t ears_out = 0;
    const IMAGE* team_logo = nullptr;
    int16_t face_coord_index = 0;
    int16_t detail_group = 0;
    int16_t detail_index = 0;
    std::vector<std::unique_ptr<FACE_MODEL>> models;
    std::vector<std::unique_ptr<FACE_COORDINATES>> face_coord_list;
    std::vector<std::unique_ptr<IMAGE>> backgrounds;
    TEAM* team = nullptr;
    std::unique_ptr<RGBA_TEXTURE> default_cap_texture;
    std::unique_ptr<RGBA_TEXTURE> default_jersey_texture;
    // The seed of the face being built (stored in its record).
    uint32_t render_seed = 0;

  private:
    bool read_picture_file(const std::string& folder, const std::string& name, IMAGE& image) const;
};

// The generator of the run; null when faces are off. Installing hands the old one back.
MYFACEGEN* get_face_generator();
MYFACEGEN* set_face_generator(MYFACEGEN* generator);

// Face pictures can be made now: a generator, a game with its world and a current
// manager, in an online league only the commissioner, and the game loaded.
bool can_make_face_pictures();

// The folder the generator reads ($MYCUSTDATA); tests point it elsewhere.
std::string get_facegen_root();
void set_facegen_root_for_tests(const std::string& path);
// The render seed of a new face: from the world's key text, the person's type and id,
// never from the game's draws.
uint32_t make_face_render_seed(const char* key_text, int32_t person_type, int32_t person_id);
// Club names become file names only through this: every byte outside [A-Za-z0-9_-]
// becomes "_".
std::string make_club_file_stem(const char* text);
