// The face generator object: start-up, the face parameters and the queries.
#include "model/faces/myfacegen.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "model/database/database.h"
#include "model/faces/face_layers.h"
#include "model/faces/kit/kit_file_reader.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace myfacegen_impl
{
// Holds the run's current face generator and its settings, loads the generator's files and keeps
// the parameters of the face being made. The constructor checks for the facegen folder; init reads
// backgrounds, control set, mean face and detail pictures; load_modellists comes after it, since
// it reads from the data folder init sets. set_person and randomize_face_controls then fill in
// parameters, and store_face_data copies them into a person's face. The free functions at the end
// decide whether pictures can be made, and derive render seeds and file stems.
MYFACEGEN* generator = nullptr;
FACEGEN_SETTINGS settings;

// Order matters: load_modellists replaces entries 0 to 2 by position when it picks a lower detail
// level, so the face and the two eyes must stay first. The number says whether the model takes a
// statistical texture.
constexpr MODEL_LIST_ENTRY model_list[FACE_MODEL_COUNT] = {
    {"facehi", 1}, {"eyelhi", 1},     {"eyerhi", 1},     {"baseball_cap_base", 0}, {"body", 0},
    {"teethupper", 0}, {"teethlower", 0}, {"jaw", 0}, {"tongue", 0},           {"sock", 0},
};

// One slice of a 0 to 100 draw: last_draw is the highest draw that falls in it, low and high bound
// the result in thousandths.
struct BAND
{
    int32_t last_draw;
    int32_t low;
    int32_t high;
};
// The bands must rise in last_draw and end at 100. A draw of 50 passes 4 and 9 and stops at 79,
// giving a value from 0.2 to 0.7.
constexpr BAND gender_bands[] = {{4, 0, 100},     {9, 100, 200},   {79, 200, 700},  {84, 700, 800},
                                 {89, 800, 900},  {94, 900, 1000}, {100, 1000, 1100}};
// Sorted by last_draw, not by value: a draw of 60 lands in the band ending at 77 and gives 0.85 to
// 0.95.
constexpr BAND scale_bands[] = {{2, 1200, 1500},  {5, 500, 800},  {11, 1150, 1250}, {17, 750, 850},
                                {47, 1050, 1150}, {77, 850, 950}, {100, 900, 1100}};

// Draws twice, first for the band and then for the value inside it; the first band that reaches
// the draw wins. The 1.0 is returned only if no band reaches it.
float draw_band(const BAND* bands, size_t count)
{
    const int32_t r = get_random_number_in_range(0, 100);
    for (size_t i = 0; i < count; ++i)
        if (r <= bands[i].last_draw)
            return get_random_number_in_range(bands[i].low, bands[i].high) / 1000.0f;
    return 1.0f;
}

bool is_folder(const std::string& path)
{
    // The overload with an error code does not throw; a path that cannot be examined simply counts
    // as no folder.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool ends_with_name(const std::string& name, const char* suffix)
{
    const size_t at = name.find(suffix);
    return at != std::string::npos && at > 0;
}

// Files of a folder in name order, folders and links left out.
std::vector<std::string> list_files(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error-code forms end the loop on a failure instead of throwing, so an unreadable folder
    // yields an empty or shorter list.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code kind_error;
        // is_regular_file follows links, so links need a test of their own.
        if (it->is_regular_file(kind_error) && !it->is_symlink(kind_error))
            names.push_back(it->path().filename().string());
    }
    // Directory iteration has no fixed order; sorting keeps the background numbers the same from
    // run to run while the files stay the same.
    std::sort(names.begin(), names.end());
    return names;
}

std::string root_override;
} // namespace myfacegen_impl

FACEGEN_SETTINGS& facegen_settings()
{
    return myfacegen_impl::settings;
}

// The test override wins while it is set; otherwise the folder is worked out anew on each call.
std::string get_facegen_root()
{
    if (!myfacegen_impl::root_override.empty())
        return myfacegen_impl::root_override;
    FOLDER folder("$MYCUSTDATA");
    return folder.get_path();
}

void set_facegen_root_for_tests(const std::string& path)
{
    myfacegen_impl::root_override = path;
}

MYFACEGEN* get_face_generator()
{
    return myfacegen_impl::generator;
}

// Swaps the pointer and hands back the previous one, deleting neither, so ownership stays with the
// caller.
MYFACEGEN* set_face_generator(MYFACEGEN* generator)
{
    MYFACEGEN* before = myfacegen_impl::generator;
    myfacegen_impl::generator = generator;
    return before;
}

MYFACEGEN::MYFACEGEN()
{
    const std::string root = get_facegen_root();
    data_folder = root;
    background_folder = root;
    if (!myfacegen_impl::is_folder(root + "/facegen"))
    {
        // The object still exists but is marked disabled. It returns before the "created" log
        // line, and the destructor checks the same flag, so the two log lines come in pairs.
        error_msgbox("Could not find /facegen folder! Facegen will be disabled");
        disabled = 1;
        return;
    }
    reset_face_parameters();
    add_to_log_file("myfacegen", "myfacegen object created");
}

MYFACEGEN::~MYFACEGEN()
{
    default_cap_texture.reset();
    default_jersey_texture.reset();
    models.clear();
    face_coord_list.clear();
    // face_coord points into the list just cleared, so it must not be kept.
    face_coord = nullptr;
    backgrounds.clear();
    if (disabled == 0)
        add_to_log_file("myfacegen", "myfacegen object deleted");
}

bool MYFACEGEN::read_picture_file(const std::string& folder, const std::string& name, IMAGE& image) const
{
    FOLDER place;
    if (!place.set_from_absolute_path(folder.c_str()))
        return false;
    // The ending is compared case-sensitively, and a name needs something before ".png". Any other
    // name goes to the JPEG reader.
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    return png ? image.load_png_file(&place, name.c_str()) : image.load_jpeg_file(&place, name.c_str());
}

bool MYFACEGEN::init()
{
    using namespace myfacegen_impl;
    const char* tag = "MYFACEGEN::init";
    const std::string root = get_facegen_root();
    data_folder = root;
    if (!is_folder(root + "/facegen"))
    {
        add_to_log_file(tag, "Could not go to facegen folder");
        return false;
    }
    // From here data_folder is the facegen folder itself rather than the root; load_modellists and
    // load_model build their paths on that.
    data_folder = root + "/facegen";
    add_to_log_file(tag, "Loading facegen background pictures...");
    background_folder = data_folder + "/background";
    // Backgrounds are optional: a missing folder or a picture that does not load is passed over,
    // and get_background answers null when none were read.
    if (is_folder(background_folder))
        for (const std::string& name : list_files(background_folder))
        {
            const bool png = ends_with_name(name, ".png");
            if (!png && !ends_with_name(name, ".jpg"))
                continue;
            auto picture = std::make_unique<IMAGE>();
            FOLDER place;
            place.set_from_absolute_path(background_folder.c_str());
            const bool read = png ? picture->load_png_file(&place, name.c_str())
                                  : picture->load_jpeg_file(&place, name.c_str());
            if (read && picture->get_width() > 0 && picture->get_height() > 0)
                backgrounds.push_back(std::move(picture));
        }
    add_to_log_file(tag, "Loading facegen ctl file...");
    std::string problem;
    if (!control_set.load(data_folder + "/kit.ctl", &problem))
    {
        add_to_log_file(tag, ("Could not load kit.ctl file: " + problem).c_str());
        return false;
    }
    add_to_log_file(tag, "Loading facegen fg file(s)...");
    // The coordinates are built with the control set, which is why kit.ctl has to load first.
    auto coordinates = std::make_unique<FACE_COORDINATES>(&control_set, FACE_SYMMETRIC_SHAPE_COUNT,
                                                          FACE_ASYMMETRIC_SHAPE_COUNT, FACE_SYMMETRIC_TEXTURE_COUNT);
    std::vector<uint8_t> record;
    FACE_COORD_BLOCK mean;
    bool mean_read = read_kit_file(data_folder + "/mean.fg", record, 4096);
    if (mean_read)
    {
        int32_t result = read_face_record(record, mean, false);
        // Only the answer that the record is in the other byte order earns a second try; any other
        // failure ends init below.
        if (result == FACE_RECORD_OTHER_ORDER)
            result = read_face_record(record, mean, true);
        mean_read = result == FACE_RECORD_READ && coordinates->set_face(mean);
    }
    if (!mean_read)
    {
        add_to_log_file(tag, "Could not load fg file");
        return false;
    }
    face_coord_list.push_back(std::move(coordinates));
    // The list holds owning pointers, so this address stays valid when the list grows.
    face_coord = face_coord_list.front().get();
    struct DETAIL_GROUP
    {
        const char* message;
        const char* prefix;
        int32_t first;
        int32_t count;
        const char* failure;
    };
    // The groups fill consecutive slots 0 to 19, 20 to 29 and 30 to 31, while file numbers restart
    // at 0 in each: malemiddle3.jpg goes to slot 23. One unreadable picture makes init fail.
    constexpr DETAIL_GROUP groups[] = {
        {"Loading facegen detail files (young)...", "maleyoung", 0, 20, "Could not load SZ_FG_DETAIL_YOUNG file"},
        {"Loading facegen detail files (middle)...", "malemiddle", 20, 10, "Could not load SZ_FG_DETAIL_MIDDLE file"},
        {"Loading facegen detail files (older)...", "maleolder", 30, 2, "Could not load SZ_FG_DETAIL_OLDER file"},
    };
    for (const DETAIL_GROUP& group : groups)
    {
        add_to_log_file(tag, group.message);
        for (int32_t i = 0; i < group.count; ++i)
        {
            IMAGE scratch;
            const std::string name = group.prefix + std::to_string(i) + ".jpg";
            if (!read_picture_file(data_folder, name, scratch) || scratch.get_width() <= 0)
            {
                add_to_log_file(tag, group.failure);
                return false;
            }
            copy_image_to_rgba_texture(scratch, detail_textures[group.first + i]);
        }
    }
    add_to_log_file(tag, "Leaving MYFACEGEN::init function");
    return true;
}

bool MYFACEGEN::load_modellists()
{
    const char* tag = "MYFACEGEN::load_modellists";
    add_to_log_file(tag, "Setting modell list parameters...");
    // Only the high detail level is shipped: a lower level without its files falls back.
    auto has_level = [&](const char* base)
    {
        for (const char* ext : {".png", ".vmesh"})
        {
            std::error_code error;
            if (!std::filesystem::exists(data_folder + "/" + base + ext, error))
                return false;
        }
        return true;
    };
    MODEL_LIST_ENTRY list[FACE_MODEL_COUNT];
    std::copy(std::begin(myfacegen_impl::model_list), std::end(myfacegen_impl::model_list), list);
    // Taken by reference, so a fallback writes 3 back and the settings show the level really in
    // use.
    int32_t& level = facegen_settings().detail_level;
    // Level 2 without its files goes straight to the high level and does not try facelo. Both
    // lower levels share the same eye models.
    if (level == 2 && has_level("facemed"))
        list[0].base_name = "facemed", list[1].base_name = "eyello", list[2].base_name = "eyerlo";
    else if (level <= 1 && has_level("facelo"))
        list[0].base_name = "facelo", list[1].base_name = "eyello", list[2].base_name = "eyerlo";
    else
        level = 3;
    add_to_log_file(tag, "Loading modell files...");
    for (int32_t i = 0; i < FACE_MODEL_COUNT; ++i)
    {
        auto model = std::make_unique<FACE_MODEL>();
        model->statistical_texture = model->default_statistical_texture = list[i].statistical_texture;
        model->tag = model->default_tag = model_tag;
        if (!load_model(list[i], *model))
        {
            add_to_log_file("load_modellists", ("Could not load model #" + std::to_string(i) + " into modellist").c_str());
            return false;
        }
        // Added only once loaded, in list order, so a model's position equals its index in the
        // list. After a failure the models before it remain.
        models.push_back(std::move(model));
    }
    add_to_log_file(tag, "Leaving MYFACEGEN::load_modellists function");
    return true;
}

bool MYFACEGEN::load_model(const MODEL_LIST_ENTRY& entry, FACE_MODEL& model)
{
    const std::string base = entry.base_name;
    IMAGE picture;
    if (!read_picture_file(data_folder, base + ".png", picture) || picture.get_width() <= 0)
    {
        const std::string text = "Could not load image " + base + ".png";
        add_to_log_file("load_model", text.c_str());
        error_msgbox(("MYFACEGEN::load_model - " + text).c_str());
        return false;
    }
    RGBA_TEXTURE texture;
    copy_image_to_rgba_texture(picture, texture);
    std::string problem;
    bool ok = model.mesh.load(data_folder + "/" + base + ".vmesh", texture, &problem);
    // The face carries the texture basis its statistical texture is made from.
    if (ok && base.rfind("face", 0) == 0)
        ok = texture_basis.load(data_folder + "/" + base + ".vtex", &problem);
    if (!ok)
    {
        const std::string text = "Error during loadModel(), model = " + data_folder + "/" + base;
        add_to_log_file("load_model", (text + " (" + problem + ")").c_str());
        error_msgbox(("MYFACEGEN::load_model - " + text).c_str(), problem.c_str());
        return false;
    }
    return true;
}

void MYFACEGEN::reset_face_parameters()
{
    expression = 4;
    ethnicity = 4;
    age = 25;
    team_id = -1;
    gender_control = -1.0f;
    symmetric_scale = 0.0f;
    asymmetric_scale = 0.0f;
    bmi_factor = 1.0f;
    weight = 0;
    // Without a person, randomize_face_controls gives a negative gender control, in line with the
    // -1 set above.
    person = nullptr;
    hair_color = 1;
    hair_style = 1;
    beard = 0;
    face_coord_index = 0;
    detail_group = 0;
    detail_index = 0;
}

void MYFACEGEN::set_person(PERSON* value)
{
    person = value;
    // Null only drops the person; age, weight, team and ethnicity keep their last values.
    if (value == nullptr)
        return;
    set_ethnicity(value->ethnicity);
    age = value->age;
    weight = value->weight;
    set_team(value->team_id);
}

void MYFACEGEN::set_team(int32_t id)
{
    team_id = id;
    // Without a database, or when no team is found, both pointers become null. The logo pointer
    // refers to the team's own image, so it is only good as long as the team is.
    team = db != nullptr ? db->get_team(id) : nullptr;
    team_logo = team != nullptr ? &team->get_logo_image() : nullptr;
}

void MYFACEGEN::set_ethnicity(int32_t code)
{
    ethnicity = code;
    // Codes 1 to 3 are their own group and everything else falls into 4: code 7 is kept as
    // ethnicity 7 but uses group 4.
    racial_group = code >= 1 && code <= 3 ? code : 4;
}

void MYFACEGEN::randomize_face_controls()
{
    using namespace myfacegen_impl;
    const float g = draw_band(gender_bands, std::size(gender_bands));
    // The bands give only a magnitude; the sign comes from the person. Gender 1 is positive, any
    // other gender or no person negative.
    gender_control = person != nullptr && person->gender == 1 ? g : -g;
    symmetric_scale = draw_band(scale_bands, std::size(scale_bands));
    asymmetric_scale = draw_band(scale_bands, std::size(scale_bands));
}

void MYFACEGEN::store_face_data(FACE_COORDINATES* coordinates, PERSON_FACE* face)
{
    if (face == nullptr)
        return;
    face->age = age;
    face->team_id = team_id;
    face->bmi_factor = bmi_factor;
    face->weight = weight;
    face->ears_out = ears_out;
    face->hair_color = hair_color;
    face->hair_style = hair_style;
    face->beard = beard;
    // Without coordinates the plain parameters are still stored, and the face keeps its earlier
    // coordinate record.
    if (coordinates == nullptr)
        return;
    // A copy, so writing the render seed into it leaves the generator's coordinates unchanged.
    FACE_COORD_BLOCK block = coordinates->get_block();
    block.render_seed = render_seed;
    std::vector<uint8_t> record = write_face_record(block, face->byte_order == 1);
    // The record replaces the old one only at exactly the expected length, so a face never
    // receives a record of another size here.
    if (record.size() == static_cast<size_t>(PERSON_FACE_COORDINATE_COUNT))
        face->coordinates = std::move(record);
}

IMAGE* MYFACEGEN::get_background(int16_t index)
{
    if (backgrounds.empty())
        return nullptr;
    // An index outside the list, such as -1, asks for a random background. The picture stays owned
    // by the generator, so the caller must not delete it.
    if (index >= 0 && static_cast<size_t>(index) < backgrounds.size())
        return backgrounds[static_cast<size_t>(index)].get();
    const int32_t pick = get_random_number_in_range(0, static_cast<int32_t>(backgrounds.size()) - 1);
    return backgrounds[static_cast<size_t>(pick)].get();
}

// The pointers are tested first because the later conditions read through them. In an online
// league only the commissioner passes, and a game must be loaded in every case.
bool can_make_face_pictures()
{
    if (get_face_generator() == nullptr || db == nullptr || db->world == nullptr || db->current_manager == nullptr)
        return false;
    if (db->world->online_league_mode != 0 && !db->current_manager->is_commissioner())
        return false;
    return db->game_loaded != 0;
}

uint32_t make_face_render_seed(const char* key_text, int32_t person_type, int32_t person_id)
{
    // FNV-1a over the key text, the type and the id, then a generator of its own seeded
    // with it, so that neighbouring ids give unrelated seeds.
    uint32_t h = 2166136261u;
    auto mix = [&h](uint8_t byte)
    {
        h ^= byte;
        h *= 16777619u;
    };
    // A null key is hashed like an empty one, so type and id alone then decide the seed.
    for (const char* p = key_text != nullptr ? key_text : ""; *p != 0; ++p)
        mix(static_cast<uint8_t>(*p));
    mix(static_cast<uint8_t>(person_type));
    // The id goes in lowest byte first by shifting, not by reading memory, so the seed does not
    // depend on the machine's byte order. The type above contributes only its low byte.
    for (int i = 0; i < 4; ++i)
        mix(static_cast<uint8_t>(static_cast<uint32_t>(person_id) >> (8 * i)));
    random_numbers_impl::ADDITIVE_GENERATOR own;
    own.seed(h);
    const uint32_t seed = static_cast<uint32_t>(own.next());
    // Zero is never returned; it is replaced by 1.
    return seed != 0 ? seed : 1;
}

// Replaces every byte other than ASCII letters, digits, underscore and hyphen, so "St. Louis"
// becomes "St__Louis". It works byte by byte: an accented letter of two bytes in UTF-8 gives two
// underscores. Different names can end up with the same stem.
std::string make_club_file_stem(const char* text)
{
    std::string out;
    for (const char* p = text != nullptr ? text : ""; *p != 0; ++p)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        out += plain ? static_cast<char>(c) : '_';
    }
    // Null or empty text still gives a usable, non-empty stem.
    return out.empty() ? std::string("_") : out;
}
