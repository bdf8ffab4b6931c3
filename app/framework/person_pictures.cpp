// Person pictures: finding a person's picture file, its name, loading it and the
// fallback picture.
#include "app/framework/person_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/framework/app_framework.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/image.h"
#include "util/file_operations.h"

namespace person_pictures_impl
{
// The numbers are stored in photo_status and their order counts: tests for kind_named_jpg to
// kind_id_jpg take 1 to 5 as files to be read as they are, 6 is a picture the generator makes and
// 7 is the fallback. A new kind must not break that range.
constexpr uint8_t kind_none = 0;
constexpr uint8_t kind_named_jpg = 1;
constexpr uint8_t kind_named_png = 2;
constexpr uint8_t kind_cleaned_jpg = 3;
constexpr uint8_t kind_cleaned_png = 4;
constexpr uint8_t kind_id_jpg = 5;
constexpr uint8_t kind_id_png = 6;
constexpr uint8_t kind_fallback = 7;

constexpr const char* fallback_file_name = "default_player_photo.jpg";

// Null until one is installed. Nothing here deletes it, so its owner has to keep it alive while it
// is installed.
PERSON_PICTURE_GENERATOR* generator = nullptr;

// Prefixes of the id names, by the person kind of load_picture_by_file_name (1 player,
// 2 coach, 3 human manager).
constexpr const char* id_prefixes[] = {"player_", "coach_", "manager_"};

// Anyone who is neither a player nor a human manager gets "coach_". The words must agree with
// id_prefixes, by which load_picture_by_file_name reads such names back.
const char* get_id_prefix(const PERSON& person)
{
    if (person.person_type == PERSON_TYPE_PLAYER)
        return "player_";
    return person.person_type == PERSON_TYPE_HUMAN_MANAGER ? "manager_" : "coach_";
}

// A coach with id 57 and ".png" gives "coach_57.png". The id does not change with the person's
// name, so neither does the file name.
KWEL_STRING make_id_name(const PERSON& person, const char* extension)
{
    KWEL_STRING name(get_id_prefix(person));
    name.append_long(person.id);
    name.append(extension);
    return name;
}

// The game's picture folder, or null without an open game that has one.
FOLDER* get_picture_folder()
{
    return db != nullptr ? db->html_images_folder : nullptr;
}

// One component inside a folder, nothing else: not empty, no "/", no leading ".".
bool is_plain_file_name(const char* name)
{
    return name != nullptr && name[0] != '\0' && name[0] != '.' && std::strchr(name, '/') == nullptr;
}

// The name is tested before the disk is asked, so "a/b.png" or an empty name is simply not there.
bool exists_in(const FOLDER& folder, const KWEL_STRING& name)
{
    return is_plain_file_name(name.c_str()) && does_file_exist(name.c_str(), folder);
}

// Copies the named picture from the shared photos folder into the game's; a link there
// is not taken, since the game would then read wherever it points.
bool copy_from_photos(const FOLDER& photos, const FOLDER& pictures, const KWEL_STRING& name)
{
    FILE_INFO info;
    if (!is_plain_file_name(name.c_str()) || !photos.get_file_info(name.c_str(), &info) || info.is_link ||
        info.is_folder)
        return false;
    return photos.copy_file(name.c_str(), pictures, name.c_str()) && does_file_exist(name.c_str(), pictures);
}

// Works on a copy, because the search tries several extensions on the same base.
KWEL_STRING with_extension(const KWEL_STRING& base, const char* extension)
{
    KWEL_STRING name(base);
    name.append(extension);
    return name;
}

bool is_staff_picture_person(const PERSON& person)
{
    return person.person_type != PERSON_TYPE_PLAYER;
}

// A generator that can render now, or null.
PERSON_PICTURE_GENERATOR* get_ready_generator()
{
    // Asked again at each use, since an installed generator may be unable to render at the moment.
    return generator != nullptr && generator->is_available() ? generator : nullptr;
}

// Makes the picture the way a person without a face gets one; "" when the options do
// not let it.
KWEL_STRING make_new_picture(PERSON_PICTURE_GENERATOR& maker, PERSON& person)
{
    // This test also fails without a database or a world, so db can be read below without another
    // check.
    if (!may_generate_person_picture(person))
        return KWEL_STRING("");
    if (is_staff_picture_person(person))
        return maker.make_photo(&person, db->world != nullptr ? db->world->facegen_colour_mode : 0);
    return maker.make_player_photo(&person);
}

// The kind chooses the decoder, not the extension in the name: 1, 3 and 5 are read as JPEG and the
// rest as PNG. A caller must therefore pass the kind that fits the file.
bool read_picture(IMAGE& image, FOLDER& folder, const char* name, uint8_t kind)
{
    if (!is_plain_file_name(name))
        return false;
    const bool jpeg = kind == kind_named_jpg || kind == kind_cleaned_jpg || kind == kind_id_jpg;
    return jpeg ? image.load_jpeg_file(&folder, name) : image.load_png_file(&folder, name);
}

// The team picture's cut-out, made at the picture size whatever the image held, or the
// skin's default photo.
void make_fallback_picture(IMAGE& image, const PERSON& person)
{
    // Relies on an open game; load_person_picture_file has made sure of it through
    // get_picture_folder.
    const TEAM* team = db->get_team(person.team_id);
    // Width and height must be above 0 because the scale factor below divides by them.
    if (team != nullptr && team->get_logo_image().get_width() > 0 && team->get_logo_image().get_height() > 0 &&
        team->get_logo_image().has_pixels())
    {
        const IMAGE& logo = team->get_logo_image();
        // The club's logo whole, as large as the picture's width and height allow and
        // centred in it: a window cut out of a round logo left parts of its letters
        // ("NOR" of a farm club's name).
        IMAGE scaled;
        scaled.copy_from(logo);
        scaled.set_keep_aspect_ratio(false);
        // The smaller factor makes both sides fit. If the picture were 100 by 150 and the logo 200
        // by 100, the factors would be 0.5 and 1.5; 0.5 gives a logo of 100 by 50, placed 0 from
        // the left and 50 from the top.
        const double factor = std::min(static_cast<double>(PERSON_PICTURE_WIDTH) / logo.get_width(),
                                       static_cast<double>(PERSON_PICTURE_HEIGHT) / logo.get_height());
        // At least one pixel stays: a logo 1000 wide and 1 high, scaled by 0.1, would otherwise
        // round to a height of 0.
        const auto w = static_cast<int16_t>(std::max(1L, std::lround(logo.get_width() * factor)));
        const auto h = static_cast<int16_t>(std::max(1L, std::lround(logo.get_height() * factor)));
        scaled.resample(w, h, true);
        image.set_size(PERSON_PICTURE_WIDTH, PERSON_PICTURE_HEIGHT);
        // Cleared before the logo is copied in, so the margins around it are invisible and hold
        // nothing of an earlier picture.
        image.clear(COLOUR_INVISIBLE, true);
        image.blit(&scaled, 0, 0, static_cast<int16_t>((PERSON_PICTURE_WIDTH - w) / 2),
                   static_cast<int16_t>((PERSON_PICTURE_HEIGHT - h) / 2), w, h, BLIT_MODE_COPY);
        return;
    }
    if (const IMAGE* photo = get_gui_skin().get_image("DEFAULT_PLAYER_PHOTO"))
        image.copy_from(*photo);
}
} // namespace person_pictures_impl

namespace ppi = person_pictures_impl;

namespace person_pictures_hooks_impl
{
// What persons ask of the pictures (their picture path in mails and reports).
class APP_PERSON_PICTURE_HOOKS final : public PERSON_PICTURE_HOOKS
{
  public:
    void find_person_picture_files(PERSON* person) override
    {
        APP_FRAMEWORK::find_person_picture_files(person);
    }
    KWEL_STRING get_person_picture_file_name(PERSON* person) override
    {
        return APP_FRAMEWORK::get_person_picture_file_name(person);
    }
    bool can_make_player_pictures() override { return ppi::get_ready_generator() != nullptr; }
    void drop_face(PERSON* person) override
    {
        if (person != nullptr)
            person->drop_face();
    }
    // Status 6 can be set by find_person_picture_files before any file exists. Where the file is
    // still missing the status becomes 7, so the name asked for next is the fallback's and not
    // that of a missing file.
    void forget_missing_made_picture(PERSON* person) override
    {
        FOLDER* pictures = ppi::get_picture_folder();
        if (person != nullptr && pictures != nullptr && person->photo_status == ppi::kind_id_png &&
            !ppi::exists_in(*pictures, ppi::make_id_name(*person, ".png")))
            person->photo_status = ppi::kind_fallback;
    }
    // The generator takes the colour mode from the game's options itself.
    void make_player_picture(PERSON* person, int32_t) override
    {
        if (PERSON_PICTURE_GENERATOR* generator = ppi::get_ready_generator())
            generator->make_player_photo(person);
    }
};
// One object for the whole run; install_person_picture_service hands out its address, so it must
// outlive the installation.
APP_PERSON_PICTURE_HOOKS hooks;
} // namespace person_pictures_hooks_impl

// Returns the generator installed before, so that a caller can put it back; null takes the present
// one out.
PERSON_PICTURE_GENERATOR* install_person_picture_generator(PERSON_PICTURE_GENERATOR* generator)
{
    PERSON_PICTURE_GENERATOR* before = ppi::generator;
    ppi::generator = generator;
    return before;
}

PERSON_PICTURE_GENERATOR* get_person_picture_generator()
{
    return ppi::generator;
}

// First name "A. B." and last name "St. Cee" give "A. B._St. Cee", or "A_B_St_Cee" when cleaned:
// dots go and spaces become "_". The "_" put between the names is never dropped, so the result is
// not empty even when both names are.
KWEL_STRING make_person_picture_name(const PERSON& person, bool cleaned)
{
    KWEL_STRING raw(person.get_first_name());
    raw.append("_");
    raw.append(person.get_last_name());
    std::string name;
    for (const char* p = raw.c_str(); *p != '\0'; ++p)
    {
        char c = *p;
        // Names come from imports and other managers' files: a "/" would step into
        // another folder.
        if (c == '/' || (cleaned && c == '.'))
            continue;
        if (cleaned && c == ' ')
            c = '_';
        // Neither hidden nor "." or "..".
        if (name.empty() && c == '.')
            continue;
        name.push_back(c);
    }
    return KWEL_STRING(name.c_str());
}

// Staff need any value but 0 in coach_pictures_for. For players 2 or more means all of them, 1
// means those whose league is at level 1, and anything lower means none.
bool may_generate_person_picture(PERSON& person)
{
    if (db == nullptr || db->world == nullptr)
        return false;
    const WORLD& world = *db->world;
    if (ppi::is_staff_picture_person(person))
        return world.coach_pictures_for != 0;
    if (world.player_pictures_for >= 2)
        return true;
    return world.player_pictures_for == 1 && db->get_league_level(person.league_id) == 1;
}

// Searches from the most personal picture to the least: files under the person's name in the
// game's folder, then the same names in the shared photos folder, then the id names. The first hit
// sets photo_status, which fixes the name and decoder used later. True means that a picture is
// there, not that one could be made.
bool APP_FRAMEWORK::find_person_picture_files(PERSON* person)
{
    using namespace person_pictures_impl;
    FOLDER* pictures = get_picture_folder();
    if (pictures == nullptr || person == nullptr)
        return false;
    if (person->photo_status != kind_none)
    {
        // A status already set is not searched again. Kinds 1 to 5 are taken at their word, 6 is
        // checked on disk because it may have been set before the picture was made, and 7 gives
        // false.
        const uint8_t kind = person->photo_status;
        return (kind >= kind_named_jpg && kind <= kind_id_jpg) ||
               (kind == kind_id_png && exists_in(*pictures, make_id_name(*person, ".png")));
    }
    // A name without dots or spaces is the same in both forms; the uncleaned candidates come
    // first, so it then gets kind 1 or 2.
    const KWEL_STRING named = make_person_picture_name(*person, false);
    const KWEL_STRING cleaned = make_person_picture_name(*person, true);
    struct CANDIDATE
    {
        const KWEL_STRING* base;
        const char* extension;
        uint8_t kind;
    };
    // The order is the priority: the name as written before the cleaned one, and PNG before JPEG
    // for each. The entries point at the two strings above and must not outlive them.
    const CANDIDATE candidates[] = {{&named, ".png", kind_named_png},
                                    {&named, ".jpg", kind_named_jpg},
                                    {&cleaned, ".png", kind_cleaned_png},
                                    {&cleaned, ".jpg", kind_cleaned_jpg}};
    for (const CANDIDATE& candidate : candidates)
        if (exists_in(*pictures, with_extension(*candidate.base, candidate.extension)))
        {
            person->photo_status = candidate.kind;
            return true;
        }
    // Tried after the game's own folder, so a copy already there wins. A hit is copied over,
    // because the loader reads from the game's folder.
    if (db->photos_folder != nullptr)
        for (const CANDIDATE& candidate : candidates)
            if (copy_from_photos(*db->photos_folder, *pictures,
                                 with_extension(*candidate.base, candidate.extension)))
            {
                person->photo_status = candidate.kind;
                return true;
            }
    // Id names come after the person's name, so a picture supplied under his name is preferred to
    // a made one.
    if (exists_in(*pictures, make_id_name(*person, ".png")))
    {
        person->photo_status = kind_id_png;
        return true;
    }
    if (exists_in(*pictures, make_id_name(*person, ".jpg")))
    {
        person->photo_status = kind_id_jpg;
        return true;
    }
    // Status 6 is set here without a file, as a sign that the picture can be made when it is
    // loaded. An installed generator is enough for that, even if it cannot render just now. The
    // result is still false.
    person->photo_status =
        generator != nullptr && may_generate_person_picture(*person) ? kind_id_png : kind_fallback;
    return false;
}

// Derives the name from the status alone and does not look whether the file exists.
KWEL_STRING APP_FRAMEWORK::get_person_picture_file_name(PERSON* person)
{
    using namespace person_pictures_impl;
    if (get_picture_folder() == nullptr || person == nullptr)
        return KWEL_STRING("");
    // This settles a person who was never looked up on the fallback, and find_person_picture_files
    // will not search for him afterwards. Callers that want his real picture must run the look-up
    // first.
    if (person->photo_status == kind_none)
        person->photo_status = kind_fallback;
    switch (person->photo_status)
    {
    case kind_named_jpg:
        return with_extension(make_person_picture_name(*person, false), ".jpg");
    case kind_named_png:
        return with_extension(make_person_picture_name(*person, false), ".png");
    case kind_cleaned_jpg:
        return with_extension(make_person_picture_name(*person, true), ".jpg");
    case kind_cleaned_png:
        return with_extension(make_person_picture_name(*person, true), ".png");
    case kind_id_jpg:
        return make_id_name(*person, ".jpg");
    case kind_id_png:
        return make_id_name(*person, ".png");
    default:
        return KWEL_STRING(fallback_file_name);
    }
}

// There are two routes. Kinds 1 to 5 are read as they are; 6 and 7 may first have the picture
// made, then read it, try once more to make it, and end at the fallback if one is wanted.
bool APP_FRAMEWORK::load_person_picture_file(PERSON* person, IMAGE* image, const char* file_name,
                                             bool use_fallback)
{
    using namespace person_pictures_impl;
    if (image == nullptr)
        return false;
    // Reset before the first early return, so that a failed load does not leave the picture of the
    // person shown before.
    image->set_size(-1, -1);
    FOLDER* pictures = get_picture_folder();
    if (pictures == nullptr || person == nullptr)
        return false;
    if (person->photo_status == kind_none)
        person->photo_status = kind_fallback;
    const uint8_t kind = person->photo_status;
    if (kind >= kind_named_jpg && kind <= kind_id_jpg)
    {
        // A file the user supplied: no fallback when it cannot be read.
        return file_name != nullptr && read_picture(*image, *pictures, file_name, kind);
    }

    KWEL_STRING name(file_name != nullptr ? file_name : "");
    PERSON_PICTURE_GENERATOR* maker = get_ready_generator();
    if (maker != nullptr)
    {
        KWEL_STRING made;
        // Without a face the picture is made new if the options allow it. With one it is drawn
        // again when outdated, for staff regardless of the options and for players when
        // update_player_pictures is 1. Otherwise the file already there is read.
        if (person->face == nullptr)
            made = make_new_picture(*maker, *person);
        else if (person->is_picture_outdated() &&
                 (is_staff_picture_person(*person) ||
                  (db->world != nullptr && db->world->update_player_pictures == 1)))
            made = is_staff_picture_person(*person)
                       ? maker->make_photo(person, db->world != nullptr ? db->world->facegen_colour_mode : 0)
                       : maker->make_player_photo(person);
        // An empty result means that nothing was made, so the name passed in stays and the
        // existing file still has its chance.
        if (made.length() > 0)
            name = made;
    }
    bool loaded = name.length() > 0 && read_picture(*image, *pictures, name.c_str(), kind_id_png);
    // Second try for a picture that could not be read, for instance because its file was deleted
    // while the face was kept. It goes through make_new_picture, so the options still decide.
    if (!loaded && maker != nullptr)
    {
        const KWEL_STRING made = make_new_picture(*maker, *person);
        loaded = made.length() > 0 && read_picture(*image, *pictures, made.c_str(), kind_id_png);
    }
    // Reset again because a failed read may have touched the image. The status becomes 7 even when
    // the caller wants no fallback.
    if (!loaded)
    {
        image->set_size(-1, -1);
        person->photo_status = kind_fallback;
        if (!use_fallback)
            return false;
        make_fallback_picture(*image, *person);
        return true;
    }
    return true;
}

// Runs the three steps in the order they need: look up the status, derive the name from it, load
// by that name.
bool APP_FRAMEWORK::load_person_picture(PERSON* person, IMAGE* image, bool use_fallback)
{
    if (image != nullptr)
        image->set_size(-1, -1);
    if (ppi::get_picture_folder() == nullptr || person == nullptr || image == nullptr)
        return false;
    if (person->photo_status == ppi::kind_none)
        find_person_picture_files(person);
    const KWEL_STRING name = get_person_picture_file_name(person);
    return load_person_picture_file(person, image, name.c_str(), use_fallback);
}

// "coach_57.png" is read as kind 2 and id 57. A person_kind or id of at least 1 from the caller
// takes precedence over what the name says, but the name must still have the right form.
int32_t APP_FRAMEWORK::load_picture_by_file_name(IMAGE* image, const char* file_name, int32_t person_kind,
                                                 int32_t id, bool use_fallback)
{
    using namespace person_pictures_impl;
    if (image != nullptr)
        image->set_size(-1, -1);
    if (image == nullptr || file_name == nullptr || get_picture_folder() == nullptr)
        return 0;
    // Only a bare id name: a prefix, 1 to 9 digits and an optional picture extension.
    // The name comes from pages and HTML links, so nothing else may reach the folder.
    int32_t prefix_kind = 0;
    size_t prefix_length = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (std::strncmp(file_name, id_prefixes[i], std::strlen(id_prefixes[i])) == 0)
        {
            prefix_kind = i + 1;
            prefix_length = std::strlen(id_prefixes[i]);
        }
    if (prefix_kind == 0)
        return 0;
    const char* digits = file_name + prefix_length;
    size_t count = 0;
    int64_t number = 0;
    while (digits[count] >= '0' && digits[count] <= '9')
        number = number * 10 + (digits[count++] - '0');
    const char* rest = digits + count;
    // "player_", "player_12.gif" and "player_12/x" are all refused here. Nine digits give at most
    // 999999999, which fits the int32_t used for the id.
    if (count == 0 || count > 9 ||
        (rest[0] != '\0' && std::strcmp(rest, ".png") != 0 && std::strcmp(rest, ".jpg") != 0))
        return 0;
    if (person_kind < 1)
        person_kind = prefix_kind;
    if (id < 1)
        id = static_cast<int32_t>(number);
    // Refuses "player_0" unless the caller gave an id of his own.
    if (id < 1)
        return 0;
    // Stays null for a kind above 3 as well as for an unknown id, and both end in 0.
    PERSON* person = nullptr;
    if (person_kind == 1)
        person = db->get_player(id);
    else if (person_kind == 2)
        person = db->get_coach(id);
    else if (person_kind == 3)
        person = db->get_human_manager(id);
    if (person == nullptr)
        return 0;
    // The name given is an id name, so the status is set to that of a made picture without a
    // search. Left at 0, the loader would turn it into the fallback.
    if (person->photo_status == kind_none)
        person->photo_status = kind_id_png;
    return load_person_picture_file(person, image, file_name, use_fallback) ? 1 : 0;
}

// With false the hooks are set to null, which takes the object above out of use again.
void APP_FRAMEWORK::install_person_picture_service(bool install)
{
    install_person_picture_hooks(install ? &person_pictures_hooks_impl::hooks : nullptr);
}
