// The team's logo and the logo pictures of its jerseys and caps. Every picture name is
// built from the team's name and nickname through make_safe_file_name with the dots
// removed, so a name such as "../x" or "a/b" only ever names a file inside the folder it
// is used in. A jersey- or cap-logo picture may carry up to three uniform colours in its
// file name (RRGGBB or RRRGGGBBB parts between "_").
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "model/database/database.h"
#include "model/database/team_logo_names.h"
#include "model/teams/team.h"
#include "platform/file_stream.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "util/file_operations.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace team_pictures_impl
{
// Name and nickname joined by "_", every "." removed and, when asked, every blank made
// "_" (the team's base name), then made a safe file name.
KWEL_STRING make_picture_stem(const TEAM& team, bool blanks_to_underscores)
{
    if (blanks_to_underscores)
        return TEAM::make_logo_file_name(team.name, team.nickname);
    std::string stem;
    const std::string joined = std::string(team.name.c_str()) + "_" + team.nickname.c_str();
    for (const char c : joined)
        if (c != '.')
            stem += c;
    return make_safe_file_name(stem.c_str());
}

KWEL_STRING prefixed(const char* prefix, const TEAM& team, bool with_extension)
{
    KWEL_STRING name(prefix);
    name.append(make_picture_stem(team, true).c_str());
    if (with_extension)
        name.append(".png");
    return name;
}

bool begins_without_case(const char* text, const char* prefix)
{
    for (; *prefix != 0; ++text, ++prefix)
        if (*text == 0 || std::tolower(static_cast<unsigned char>(*text)) !=
                              std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

bool has_png_extension(const char* name)
{
    const std::string text(name);
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || text.size() - dot != 4)
        return false;
    for (size_t i = 1; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(text[dot + i])) != "png"[i - 1])
            return false;
    return true;
}

// A stored logo name that may be opened as it is: one safe file name (no folder step,
// nothing hidden) ending in ".png" or ".jpg".
bool is_plain_picture_name(const std::string& name)
{
    if (name.size() < 5 || std::string(make_safe_file_name(name.c_str()).c_str()) != name)
        return false;
    const std::string extension = name.substr(name.size() - 4);
    return extension == ".png" || extension == ".jpg";
}

// A uniform colour still unset (0) takes the given team colour and keeps it.
void fill_unset(int32_t& colour, int32_t from)
{
    if (colour == 0)
        colour = from;
}

struct LOGO_PICTURE
{
    KWEL_STRING wanted;   // the fixed name in the game's folder, with extension
    FOLDER* game_folder;  // null when no game is open
    const FOLDER* common; // the user's shared folder of such pictures
    bool cap;
};

// Steps 3 to 5 of both uniform logos: the picture found in the game's folder (renamed
// to its fixed name by a copy) or else brought from the common folder, then loaded.
// colours holds the start values and, after a load, the values to store.
bool bring_and_load(const TEAM& team, const LOGO_PICTURE& picture, IMAGE* image, COLOUR colours[3])
{
    const COLOUR start[3] = {colours[0], colours[1], colours[2]};
    bool placed = false;
    KWEL_STRING found;
    if (picture.game_folder != nullptr &&
        team.find_logo_image_file(found, colours[0], colours[1], colours[2], picture.game_folder, picture.cap,
                                  !picture.cap))
    {
        placed = std::string(found.c_str()) == picture.wanted.c_str() ||
                 picture.game_folder->copy_file(found.c_str(), *picture.game_folder, picture.wanted.c_str());
    }
    if (!placed)
    {
        // A picture that could not be used gives no colours.
        for (int i = 0; i < 3; ++i)
            colours[i] = start[i];
        if (picture.game_folder == nullptr ||
            !team.find_logo_image_file(found, colours[0], colours[1], colours[2], picture.common, picture.cap,
                                       !picture.cap) ||
            !picture.common->copy_file(found.c_str(), *picture.game_folder, picture.wanted.c_str()))
            return false;
    }
    return image != nullptr && image->load_png_file(picture.game_folder, picture.wanted.c_str());
}
// A logo file larger than this is decoded straight from the file, as before, rather
// than held in memory until it is shown; club logos are a few kilobytes.
constexpr long largest_kept_logo = 4L << 20;

// The whole file into `bytes`; false when it cannot be opened or read, or is too large
// to keep.
bool read_logo_file(FOLDER* folder, const char* name, MESSAGE& bytes)
{
    FILE* stream = folder->open_file(name, "rb");
    if (stream == nullptr)
        return false;
    bool ok = std::fseek(stream, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(stream) : -1;
    ok = ok && size > 0 && size <= largest_kept_logo && std::fseek(stream, 0, SEEK_SET) == 0;
    if (ok)
    {
        std::vector<uint8_t> data(static_cast<size_t>(size));
        ok = std::fread(data.data(), 1, data.size(), stream) == data.size() &&
             bytes.write(data.data(), static_cast<int32_t>(size)) == static_cast<int32_t>(size);
        bytes.set_position(0, false);
    }
    close_file_stream(stream);
    return ok;
}
} // namespace team_pictures_impl

namespace tpi = team_pictures_impl;

KWEL_STRING TEAM::get_texture_file_name(bool with_extension) const
{
    return tpi::prefixed("", *this, with_extension);
}

KWEL_STRING TEAM::get_jersey_image_name(bool with_extension) const
{
    return tpi::prefixed("jerseys_", *this, with_extension);
}

KWEL_STRING TEAM::get_cap_image_name(bool with_extension) const
{
    return tpi::prefixed("caps_", *this, with_extension);
}

KWEL_STRING TEAM::get_jersey_logo_image_name(bool with_extension) const
{
    return tpi::prefixed("jerseys_logo_", *this, with_extension);
}

KWEL_STRING TEAM::get_cap_logo_image_name(bool with_extension) const
{
    return tpi::prefixed("caps_logo_", *this, with_extension);
}

bool TEAM::find_logo_image_file(KWEL_STRING& found, COLOUR& first, COLOUR& second, COLOUR& third,
                                const FOLDER* folder, bool cap, bool jersey) const
{
    if ((!cap && !jersey) || folder == nullptr)
        return false;
    const KWEL_STRING prefix = cap ? get_cap_logo_image_name(false) : get_jersey_logo_image_name(false);
    // Names first, file types only for a name that matches: the logo pass asks this for
    // every club of a world. Of several matches the first in name order wins.
    std::string match;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder->get_path(), error))
    {
        const std::string name = entry.path().filename().string();
        if (!tpi::begins_without_case(name.c_str(), prefix.c_str()) ||
            !tpi::has_png_extension(name.c_str()) || (!match.empty() && name >= match))
            continue;
        std::error_code status_error;
        if (entry.symlink_status(status_error).type() == std::filesystem::file_type::regular)
            match = name;
    }
    if (match.empty())
        return false;
    found = match.c_str();
    COLOUR* places[3] = {&first, &second, &third};
    const std::vector<COLOUR> codes = read_logo_colour_codes(match.c_str());
    for (size_t i = 0; i < codes.size() && i < 3; ++i)
        *places[i] = codes[i];
    return true;
}

bool TEAM::create_jersey_logo_image(IMAGE* image)
{
    tpi::fill_unset(jersey_main_color, background_color);
    tpi::fill_unset(jersey_secondary_color, text_color);
    tpi::fill_unset(jersey_pin_stripes_color, text_color);
    COLOUR colours[3] = {static_cast<COLOUR>(jersey_main_color), static_cast<COLOUR>(jersey_secondary_color),
                         static_cast<COLOUR>(jersey_pin_stripes_color)};
    const tpi::LOGO_PICTURE picture{get_jersey_logo_image_name(true),
                                    db != nullptr ? db->jerseys_folder : nullptr, &program_jerseys_folder,
                                    false};
    if (!tpi::bring_and_load(*this, picture, image, colours))
        return false;
    jersey_main_color = static_cast<int32_t>(colours[0]);
    jersey_secondary_color = static_cast<int32_t>(colours[1]);
    jersey_pin_stripes_color = static_cast<int32_t>(colours[2]);
    return true;
}

bool TEAM::create_cap_logo_image(IMAGE* image)
{
    tpi::fill_unset(ballcaps_main_color, background_color);
    // Mostly the background colour, now and then the text colour; drawn once more when
    // the colour drawn is itself unset.
    if (ballcaps_visor_color == 0)
        get_cap_visor_color();
    if (ballcaps_visor_color == 0)
        get_cap_visor_color();
    COLOUR colours[3] = {static_cast<COLOUR>(ballcaps_main_color), static_cast<COLOUR>(ballcaps_visor_color),
                         0};
    const tpi::LOGO_PICTURE picture{get_cap_logo_image_name(true),
                                    db != nullptr ? db->ballcaps_folder : nullptr, &program_ballcaps_folder,
                                    true};
    if (!tpi::bring_and_load(*this, picture, image, colours))
        return false;
    ballcaps_main_color = static_cast<int32_t>(colours[0]);
    ballcaps_visor_color = static_cast<int32_t>(colours[1]);
    return true;
}

void TEAM::load_logo_image(FOLDER* folder, bool create_missing, DATABASE* game)
{
    if (game == nullptr)
        game = db;
    // The name stored with the team comes first while it is one plain picture name in the
    // folder: the logo search gives found pictures a lower-case name that the names
    // below, in their letter case, would not find again.
    std::vector<std::string> candidates;
    const std::string stored = logo_file.c_str();
    if (tpi::is_plain_picture_name(stored))
        candidates.push_back(stored);
    const KWEL_STRING stems[2] = {tpi::make_picture_stem(*this, false), tpi::make_picture_stem(*this, true)};
    for (const KWEL_STRING& stem : stems)
        for (const char* extension : {".png", ".jpg"})
            candidates.push_back(std::string(stem.c_str()) + extension);
    logo_file = stems[1];
    for (const std::string& file : candidates)
    {
        if (folder == nullptr || !does_file_exist(file.c_str(), *folder))
            continue;
        const bool png = file.compare(file.size() - 4, 4, ".png") == 0;
        bool loaded = false;
        if (png)
        {
            // Checked now as far as it can be without decoding the rows, so a broken
            // file is reported here and the next name tried, as a failed decode would.
            auto bytes = std::make_unique<MESSAGE>();
            if (tpi::read_logo_file(folder, file.c_str(), *bytes))
            {
                loaded = IMAGE::check_png(bytes.get());
                if (loaded)
                {
                    logo_image.set_size(0, 0);
                    undecoded_logo = std::move(bytes);
                }
            }
            else if (logo_image.load_png_file(folder, file.c_str()))
            {
                undecoded_logo.reset();
                loaded = true;
            }
        }
        else if (logo_image.load_jpeg_file(folder, file.c_str(), -1, -1))
        {
            undecoded_logo.reset();
            loaded = true;
        }
        if (loaded)
        {
            logo_file = file.c_str();
            logo_path = "images/";
            logo_path.append(file.c_str());
            return;
        }
    }
    if (!create_missing || deleted || game == nullptr)
        return;
    if (!game->load_team_logo(this, false))
        game->create_random_team_logo(this);
}

const IMAGE& TEAM::get_logo_image() const
{
    if (undecoded_logo != nullptr)
    {
        // Decoded aside: a failure leaves the logo empty, and is not tried again.
        const std::unique_ptr<MESSAGE> bytes = std::move(undecoded_logo);
        if (!logo_image.load_png(bytes.get()))
            logo_image.set_size(0, 0);
    }
    return logo_image;
}

void TEAM::set_logo_image(const IMAGE& picture)
{
    undecoded_logo.reset();
    logo_image.copy_from(picture);
}
