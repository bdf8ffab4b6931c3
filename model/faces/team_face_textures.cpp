// A club's cap and jersey textures for its people's faces: templates recoloured in the
// club's colours, with its logos; persons without a club get neutral ones.
#include "model/faces/team_face_textures.h"

#include <filesystem>

#include "model/database/database.h"
#include "model/faces/face_layers.h"
#include "model/faces/myfacegen.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "util/file_operations.h"

namespace team_face_textures_impl
{
// The middle one of the three colours that the cap template is recoloured with; the first and
// third come from the club or are neutral_blue.
constexpr COLOUR silver = 0xFFC0C0C0u;
// The cap and jersey of persons without a club.
constexpr COLOUR neutral_blue = 0xFF1F3F9Fu;
constexpr COLOUR black = 0xFF000000u;
constexpr COLOUR white = 0xFFFFFFFFu;

// Logo places on the templates.
constexpr int16_t jersey_logo_centre = 350;
constexpr int16_t jersey_logo_top = 344;
// Wider logos are shrunk to this width. Around the centre 350 the widest one covers x 280 to 419.
constexpr int16_t jersey_logo_widest = 140;
constexpr int16_t cap_logo_left = 76;
constexpr int16_t cap_logo_top = 254;
constexpr int16_t cap_logo_size = 64;

// Replaces the top byte with full alpha whatever it held, so 0x001F3F9F and 0x801F3F9F both become
// 0xFF1F3F9F.
COLOUR opaque(int32_t colour)
{
    return static_cast<COLOUR>(colour) | 0xFF000000u;
}

// Name and nickname are joined by "_", dots are dropped and spaces become "_" before the general
// escaping, which would otherwise turn a dot into one more "_". "St. Mary" with "Owls" gives
// "St_Mary_Owls". Cap and jersey names share this stem, so a change here orphans the pictures
// already saved.
std::string club_stem(const TEAM& team)
{
    std::string joined = std::string(team.name.c_str()) + "_" + team.nickname.c_str();
    std::string without_dots;
    for (char c : joined)
        if (c != '.')
            without_dots += c == ' ' ? '_' : c;
    return make_club_file_stem(without_dots.c_str());
}

std::string shared_folder(const char* name)
{
    return get_facegen_root() + "/" + name;
}

// A null folder counts as one that does not have the file, so callers need no check of their own.
bool file_exists(const FOLDER* folder, const std::string& name)
{
    return folder != nullptr && does_file_exist(name.c_str(), *folder);
}

// The picture in the game's folder, copied there from the shared folder when only that
// one has it.
bool fetch(FOLDER* game_folder, const std::string& shared, const std::string& name)
{
    if (game_folder == nullptr)
        return false;
    // The game's own picture wins: the shared one is looked at only when this one is absent and
    // never overwrites it.
    if (file_exists(game_folder, name))
        return true;
    FOLDER from;
    if (!from.set_from_absolute_path(shared.c_str()) || !does_file_exist(name.c_str(), from))
        return false;
    // A copy counts only once the file can be found in the game's folder, because the caller reads
    // it from there.
    return from.copy_file(name.c_str(), *game_folder, name.c_str()) && file_exists(game_folder, name);
}

// A file that loads but has no width is treated as unreadable.
bool read_png(FOLDER* folder, const std::string& name, IMAGE& image)
{
    return folder != nullptr && image.load_png_file(folder, name.c_str()) && image.get_width() > 0;
}
} // namespace team_face_textures_impl

std::string get_club_jersey_file_name(const TEAM& team)
{
    return "jerseys_" + team_face_textures_impl::club_stem(team) + ".png";
}

std::string get_club_cap_file_name(const TEAM& team)
{
    return "caps_" + team_face_textures_impl::club_stem(team) + ".png";
}

// The style chooses the path. Below -1 the club's jersey id becomes -1 and nothing is made; -1
// keeps a picture that is already there, or sets the id to 0 when there is none; 0 takes the first
// style whose template can be read; a positive value accepts only the style with that id.
bool MYFACEGEN::make_team_jersey(TEAM* club, int32_t style)
{
    using namespace team_face_textures_impl;
    if (club == nullptr || db == nullptr)
        return false;
    const std::string name = get_club_jersey_file_name(*club);
    if (style < -1)
    {
        club->set_jersey_id(-1);
        return false;
    }
    if (style == -1)
    {
        if (file_exists(db->html_images_folder, name))
            return true;
        club->set_jersey_id(0);
        return false;
    }
    for (const auto& candidate : get_jersey_styles())
    {
        if (style != 0 && candidate->id != style)
            continue;
        IMAGE picture;
        FOLDER shared;
        // A template that cannot be read is passed over, not treated as an error. With style 0 the
        // next one gets its turn; with a fixed id the loop usually runs out and the method returns
        // false.
        if (!shared.set_from_absolute_path(shared_folder("jerseys").c_str()) ||
            !read_png(&shared, candidate->file_name, picture))
            continue;
        // Recolouring must come before the logo is drawn, or the logo's own colours would be
        // changed too.
        picture.recolour(opaque(club->get_jersey_pin_stripes_color()), opaque(club->get_jersey_main_color()),
                         opaque(club->get_jersey_secondary_color()), true);
        draw_jersey_logo(club, &picture);
        // Saving is an extra: without a folder, or when the save fails, the club still gets its
        // texture below.
        if (db->jerseys_folder != nullptr)
            picture.save_png_file(db->jerseys_folder, name.c_str());
        club->set_jersey_id(static_cast<int16_t>(style));
        auto texture = std::make_shared<RGBA_TEXTURE>();
        copy_image_to_rgba_texture(picture, *texture);
        club->jersey_texture = texture;
        return true;
    }
    return false;
}

bool MYFACEGEN::load_team_jersey(TEAM* club)
{
    using namespace team_face_textures_impl;
    if (club == nullptr || db == nullptr)
        return false;
    // The old texture goes first, so a failure further down leaves the club with none instead of
    // an outdated one.
    club->jersey_texture.reset();
    if (db->jerseys_folder == nullptr)
        return false;
    const std::string name = get_club_jersey_file_name(*club);
    IMAGE picture;
    if (!fetch(db->jerseys_folder, shared_folder("jerseys"), name) || !read_png(db->jerseys_folder, name, picture))
        return false;
    // A new texture object is made instead of refilling the old one, so a holder of the earlier
    // shared pointer keeps unchanged pixels.
    auto texture = std::make_shared<RGBA_TEXTURE>();
    copy_image_to_rgba_texture(picture, *texture);
    club->jersey_texture = texture;
    return true;
}

// Tries the club's ready picture first, then the blank template from the data folder. A null
// target makes this a mere test of whether a cap can be had: the files are read, but nothing is
// recoloured or copied out.
bool MYFACEGEN::make_cap_texture(TEAM* club, RGBA_TEXTURE* target)
{
    using namespace team_face_textures_impl;
    const COLOUR first = club != nullptr ? opaque(club->get_cap_main_color()) : neutral_blue;
    const COLOUR third = club != nullptr ? opaque(club->get_cap_visor_color()) : neutral_blue;
    bool result = false;
    if (club != nullptr && db != nullptr && db->ballcaps_folder != nullptr)
    {
        const std::string name = get_club_cap_file_name(*club);
        IMAGE picture;
        if (fetch(db->ballcaps_folder, shared_folder("ballcaps"), name) && read_png(db->ballcaps_folder, name, picture))
        {
            result = true;
            if (target != nullptr)
                copy_image_to_rgba_texture(picture, *target);
        }
    }
    // Reached without a club, without a ballcaps folder, or when the club's picture is missing or
    // unreadable.
    if (!result)
    {
        IMAGE picture;
        FOLDER here;
        result = here.set_from_absolute_path(data_folder.c_str()) && read_png(&here, "baseball_cap_base.png", picture);
        if (result && target != nullptr)
        {
            // As with the jersey, colours first and logo second, so that the logo keeps its own
            // colours.
            picture.recolour(first, silver, third, true);
            if (club != nullptr)
                draw_cap_logo(club, &picture);
            copy_image_to_rgba_texture(picture, *target);
        }
    }
    return result;
}

bool MYFACEGEN::make_default_jersey_texture()
{
    using namespace team_face_textures_impl;
    IMAGE picture;
    FOLDER here;
    if (!here.set_from_absolute_path(data_folder.c_str()) || !read_png(&here, "body.png", picture))
        return false;
    picture.recolour(black, white, neutral_blue, true);
    // The texture is filled completely before it replaces the member; a failed read above leaves
    // the earlier default in place.
    auto texture = std::make_unique<RGBA_TEXTURE>();
    copy_image_to_rgba_texture(picture, *texture);
    default_jersey_texture = std::move(texture);
    return true;
}

bool MYFACEGEN::draw_jersey_logo(TEAM* club, IMAGE* jersey)
{
    using namespace team_face_textures_impl;
    // team_logo serves only as a switch here: when it is null no logo is drawn, but the picture
    // drawn comes from the club itself.
    if (team_logo == nullptr || club == nullptr || jersey == nullptr)
        return false;
    IMAGE logo;
    // A club without a usable logo is no failure; the jersey simply stays plain.
    if (!club->create_jersey_logo_image(&logo) || logo.get_width() <= 0 || logo.get_height() <= 0)
        return true;
    int16_t w = logo.get_width(), h = logo.get_height();
    int16_t x = static_cast<int16_t>(jersey_logo_centre - w / 2);
    if (w > jersey_logo_widest)
    {
        // The height is worked out while w still holds the old width: 280 x 200 becomes 140 x 100.
        // The proportions are settled here, so the image's own aspect handling is switched off
        // before resampling.
        h = static_cast<int16_t>(h * jersey_logo_widest / w);
        w = jersey_logo_widest;
        logo.set_keep_aspect_ratio(false);
        // Very flat logos would lose their height in the integer division: 1000 x 5 gives 0, which
        // is raised to 1. The blit below therefore asks the logo for its size instead of using h.
        logo.resample(w, std::max<int16_t>(1, h), true);
        x = jersey_logo_centre - jersey_logo_widest / 2;
    }
    jersey->blit(&logo, 0, 0, x, jersey_logo_top, logo.get_width(), logo.get_height(), BLIT_MODE_BLEND);
    return true;
}

bool MYFACEGEN::draw_cap_logo(TEAM* club, IMAGE* cap)
{
    using namespace team_face_textures_impl;
    if (club == nullptr || cap == nullptr)
        return false;
    IMAGE logo;
    if (!club->create_cap_logo_image(&logo) || logo.get_width() <= 0)
    {
        // Without a special cap logo the club's general one is used; if that is missing too, the
        // cap stays plain and this still counts as success.
        const IMAGE& own = club->get_logo_image();
        if (own.get_width() <= 0 || !own.has_pixels())
            return true;
        // Works on a copy, because the resampling below would otherwise change the club's own
        // logo.
        logo.copy_from(own);
    }
    // The logo is stretched to the full 64 x 64 square whatever its shape, so one that is not
    // square is distorted.
    logo.set_keep_aspect_ratio(false);
    logo.resample(cap_logo_size, cap_logo_size, true);
    cap->blit(&logo, 0, 0, cap_logo_left, cap_logo_top, cap_logo_size, cap_logo_size, BLIT_MODE_BLEND);
    return true;
}
