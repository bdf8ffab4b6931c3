// Team and league logos and colours: a logo file found for a team (colours coded in its
// file name), a drawn logo for a team or league without one, a palette from the colour
// words of a nickname and the uniform colours drawn from the palette. Every name that
// becomes a file name passes through make_safe_file_name with its dots removed, so a
// logo is only ever read from and written into its own folder.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "gui/skin/gui_skin.h"
#include "gui/skin/team_palette.h"
#include "model/database/database.h"
#include "model/database/team_logo_names.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/file_operations.h"
#include "util/random_numbers.h"
#include "util/safe_file_name.h"

namespace database_logos_impl
{
// Side of every drawn logo, in pixels. fill_circle centres on 75, so a radius of 74 is the largest
// that stays inside the picture (1 to 149).
constexpr int16_t LOGO_SIZE = 150;
// The top byte of each constant is the opacity, followed by red, green and blue: MAROON is red 128
// with no green or blue, and all five are opaque.
constexpr COLOUR BLACK = 0xFF000000u;
constexpr COLOUR WHITE = 0xFFFFFFFFu;
constexpr COLOUR SILVER = 0xFFC0C0C0u;
constexpr COLOUR MAROON = 0xFF800000u;
constexpr COLOUR NAVY = 0xFF000080u;

// The files (never folders or links) of a folder, sorted by name, read from the folder.
std::vector<std::string> read_file_names(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
    {
        std::error_code status_error;
        // symlink_status looks at the entry itself and does not follow it, so a link to a picture
        // reports as a link and is left out. An entry whose status cannot be read is left out too.
        if (entry.symlink_status(status_error).type() == std::filesystem::file_type::regular)
            names.push_back(entry.path().filename().string());
    }
    // note_file searches a kept listing with lower_bound, so the names must be in this order. It
    // also settles which of several matching logo files is tried first.
    std::sort(names.begin(), names.end());
    return names;
}

// While the logos of every club are made, each club looks through the game's pictures and
// the user's logo collection: read afresh for each of two hundred clubs, the listings cost
// a look at every file of a folder that grows by a logo a club. During that pass each
// folder is read once and every file the pass itself places or removes is noted in its
// listing, so the listing stays what a fresh read would give.
struct LISTINGS
{
    // While this is false, list_files reads the disk at each call and note_file does nothing.
    bool active = false;
    // Pairs of a folder's path and its sorted file names. Paths are compared as plain text, so a
    // folder is found again only under the same spelling.
    std::vector<std::pair<std::string, std::vector<std::string>>> folders;

    // The pointer goes into the vector and is good only until another folder is added, so use it
    // at once and do not keep it.
    std::vector<std::string>* find(const std::string& path)
    {
        for (auto& [folder, names] : folders)
            if (folder == path)
                return &names;
        return nullptr;
    }
};

// The one store shared by list_files, note_file and KEPT_LISTINGS; it is made at the first call
// and lives until the program ends.
LISTINGS& listings()
{
    static LISTINGS kept;
    return kept;
}

// Keeps the folders' listings for as long as it lives (the one pass over every club).
class KEPT_LISTINGS
{
  public:
    // Starts from an empty store, so nothing listed earlier can be taken for the present state of
    // the disk. Two of these must not overlap: the first to be destroyed would switch the listings
    // off for the other as well.
    KEPT_LISTINGS()
    {
        listings().folders.clear();
        listings().active = true;
    }
    ~KEPT_LISTINGS()
    {
        listings().active = false;
        listings().folders.clear();
    }
    // A copy would end the pass when it is destroyed, while the first object still counts on the
    // listings.
    KEPT_LISTINGS(const KEPT_LISTINGS&) = delete;
    KEPT_LISTINGS& operator=(const KEPT_LISTINGS&) = delete;
};

// Hands out a copy of the names, so a caller can walk through them while note_file changes the
// kept listing. During a pass the first request for a folder reads it and later ones are answered
// from the store, even if the folder was empty.
std::vector<std::string> list_files(const FOLDER& folder)
{
    const std::string path = folder.get_path();
    LISTINGS& kept = listings();
    if (!kept.active)
        return read_file_names(path);
    if (const std::vector<std::string>* names = kept.find(path))
        return *names;
    kept.folders.emplace_back(path, read_file_names(path));
    return kept.folders.back().second;
}

// The pass wrote or removed the file `name` of the folder: its kept listing (if any) takes
// the file as the folder now holds it.
void note_file(const FOLDER& folder, const std::string& name)
{
    LISTINGS& kept = listings();
    if (!kept.active)
        return;
    const std::string path = folder.get_path();
    std::vector<std::string>* names = kept.find(path);
    // A folder not listed yet needs no note: its first listing will read the disk and see the
    // change.
    if (names == nullptr)
        return;
    std::error_code error;
    // The disk is asked, not the caller, so this may be called after a failed write or delete as
    // well as after a successful one.
    const bool regular = std::filesystem::symlink_status(std::filesystem::path(path) / name, error).type() ==
                         std::filesystem::file_type::regular;
    // lower_bound gives the place where the name is or belongs. With a.png and c.png listed, b.png
    // lands on c.png, is not equal to it and is inserted before it, which keeps the order. A name
    // already listed and still on disk changes nothing, so there are no duplicates.
    const auto at = std::lower_bound(names->begin(), names->end(), name);
    const bool listed = at != names->end() && *at == name;
    if (regular && !listed)
        names->insert(at, name);
    else if (!regular && listed)
        names->erase(at);
}

bool begins_without_case(const std::string& text, const std::string& stem)
{
    if (text.size() < stem.size())
        return false;
    // The casts to unsigned char are needed because tolower is undefined for negative values,
    // which letters outside ASCII can have in a plain char.
    for (size_t i = 0; i < stem.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(stem[i])))
            return false;
    return true;
}

// Unlike begins_without_case this minds the case: a file ending in .PNG does not match ".png". The
// length is tested first because the subtraction would wrap around for a text shorter than the
// ending.
bool ends_with(const std::string& text, const char* end)
{
    const size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// The callers set png from the character after the dot of the extension, 'p' for .png and 'j' for
// .jpg. They take false as a reason to try the next file, not as an error.
bool load_picture(FOLDER* folder, const std::string& name, bool png, IMAGE* image)
{
    return png ? image->load_png_file(folder, name.c_str())
               : image->load_jpeg_file(folder, name.c_str(), -1, -1);
}

// Draws the disc as one horizontal bar per row. For each dy, dx grows to the widest value still
// inside the circle: with radius 5 and dy 3 it stops at 4, since 16 + 9 = 25 fits and 25 + 9 does
// not. At the top and bottom rows dx stays 0.
void fill_circle(IMAGE* image, int16_t radius, COLOUR colour)
{
    const int16_t c = LOGO_SIZE / 2;
    for (int16_t dy = static_cast<int16_t>(-radius); dy <= radius; ++dy)
    {
        int16_t dx = 0;
        while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius)
            ++dx;
        image->fill_rect(static_cast<int16_t>(c - dx), static_cast<int16_t>(c + dy),
                         static_cast<int16_t>(c + dx), static_cast<int16_t>(c + dy), colour, false);
    }
}

void draw_centred_text(IMAGE* image, const char* text, int16_t size, int16_t y, COLOUR colour)
{
    const uint8_t font = get_gui_skin().get_font("vera");
    // A font number of 255 is taken as no font. The logo is then left without its text, and the
    // caller is not told.
    if (font == 255 || text == nullptr || *text == 0)
        return;
    const int16_t w = image->get_text_width(static_cast<int8_t>(font), size, size, text);
    // Only the horizontal position is centred: a text 60 wide starts at 75 - 30 = 45. The caller
    // chooses y to suit the text size.
    image->draw_text_with_effects(static_cast<int16_t>(LOGO_SIZE / 2 - w / 2), y, colour, nullptr, nullptr,
                                  static_cast<int8_t>(font), size, size, text);
}

// Writes the picture as name in the folder; an existing file that cannot be replaced is
// reported with its name.
bool save_logo(IMAGE* image, FOLDER* folder, const std::string& name, const char* protected_text,
               const char* failed_text)
{
    // The old file is deleted before the new one is written, so a failed save can leave no file at
    // all under this name.
    if (does_file_exist(name.c_str(), *folder) && !folder->delete_file(name.c_str()))
    {
        note_file(*folder, name);
        error_msgbox(protected_text, name.c_str());
        return false;
    }
    const bool saved = image->save_png_file(folder, name.c_str());
    // Noted before the result is looked at: if the delete worked and the save failed, the name has
    // to leave the kept listing.
    note_file(*folder, name);
    if (!saved)
    {
        // A null failed_text makes a failed save silent; only the return value tells of it.
        if (failed_text != nullptr)
            error_msgbox(failed_text);
        return false;
    }
    return true;
}

// Callers use indexes 0 to 18, one for each row of text_colours. The colour behind an index comes
// from the skin, so two indexes may give the same colour.
COLOUR palette(int32_t index)
{
    return get_team_palette_colour(static_cast<uint32_t>(index));
}

// get_random_number counts from 1, so 1 is taken off: four choices draw 1 to 4 and pick places 0
// to 3. The list must not be empty.
int32_t draw_from(const std::vector<int32_t>& choices)
{
    return choices[static_cast<size_t>(get_random_number(static_cast<int32_t>(choices.size())) - 1)];
}

// A word looked for in a nickname and the palette indexes a background may be drawn from when it
// is found.
struct COLOUR_WORD
{
    const char* word;
    std::vector<int32_t> backgrounds;
};
// The order matters, because the first word found wins: a nickname with both "Red" and "Blue" gets
// a red. The search minds the case but not word limits, so "Seagulls" matches "Sea" and draws 5 or
// 6.
const COLOUR_WORD colour_words[] = {
    {"Red", {10, 11, 12, 13}}, {"Blue", {2, 3, 4}}, {"Green", {7, 8}}, {"Yellow", {15, 16}},
    {"Sea", {5, 6}},           {"Black", {0}},      {"White", {1}},    {"Gold", {17}},
    {"Silver", {18}},          {"Purple", {9}},
};
// The row is the palette index of the background and its entries are the indexes offered for the
// text. No row holds its own index, and none is empty, which draw_from relies on. A new palette
// colour needs a row here and a change to the counts of 19 in create_random_team_colours.
const std::vector<int32_t> text_colours[19] = {
    {1, 5, 6, 14, 15, 16, 17, 18},
    {0, 2, 3, 4, 7, 8, 9, 10, 11, 14},
    {1, 5, 6, 14, 17, 18},
    {1, 5, 6, 14, 17, 18, 10, 11},
    {1, 5, 6, 14, 17, 18, 12, 13},
    {0, 1, 2, 18, 15, 16},
    {0, 1, 2, 18, 15, 16},
    {0, 1, 17, 18, 15, 16},
    {0, 1, 17, 18, 15, 16},
    {0, 1, 17, 18, 15, 16, 5, 6},
    {0, 1, 2, 3, 18, 15, 16},
    {0, 1, 2, 3, 18, 15, 16},
    {0, 1, 3, 4, 18, 15, 16},
    {0, 1, 2, 4, 18, 15, 16},
    {0, 1, 2, 3, 18},
    {0, 2, 3, 10, 11, 7, 8},
    {0, 2, 3, 10, 11, 7, 8},
    {0, 2, 3, 10, 11, 7, 8, 1},
    {0, 2, 3, 4, 7, 8, 9, 10, 11, 14},
};

// The position of a code in the file name decides which colour it sets. A name with two codes sets
// background and text and leaves the other six as they were; codes after the eighth are ignored.
void read_colour_codes(TEAM* team, const std::string& file_name)
{
    const std::vector<COLOUR> codes = read_logo_colour_codes(file_name.c_str());
    for (size_t i = 0; i < codes.size() && i < 8; ++i)
    {
        const auto c = static_cast<int32_t>(codes[i]);
        switch (i)
        {
        case 0:
            team->set_background_color(c);
            break;
        case 1:
            team->set_text_color(c);
            break;
        case 2:
            team->third_color = c;
            break;
        case 3:
            team->set_cap_main_color(c);
            break;
        case 4:
            team->set_cap_visor_color(c);
            break;
        case 5:
            team->set_jersey_main_color(c);
            break;
        case 6:
            team->set_jersey_secondary_color(c);
            break;
        default:
            team->set_jersey_pin_stripes_color(c);
            break;
        }
    }
}

// The picture of a league: its one safe name in the game's pictures, then in the user's
// logo collection.
bool load_league_logo(DATABASE& game, LEAGUE& league)
{
    // LEAGUE::load_logo does the matching and loading; this only sets the order, so a picture in
    // the game's own folder wins over one in the user's collection.
    if (game.html_images_folder != nullptr && league.load_logo(game.html_images_folder))
        return true;
    FOLDER logos("$MYCUSTDATA");
    return logos.enter("logos", true) && league.load_logo(&logos);
}
} // namespace database_logos_impl

namespace dli = database_logos_impl;

// Searches by folder, then stem, then extension, then file name, and takes the first picture that
// loads. A match on the last stem in the images folder therefore beats a match on the first stem
// in the user's collection. On success the picture lies in the images folder and the team's
// colours, image, file and path are set.
bool DATABASE::load_team_logo(TEAM* team, bool custom_folder_only)
{
    // The images folder is needed even when only the custom folder is searched, because the
    // picture found is copied into it.
    if (team == nullptr || html_images_folder == nullptr)
        return false;
    const KWEL_STRING normalized = make_team_logo_stem(team->name, team->nickname, true);
    std::string target = normalized.c_str();
    std::transform(target.begin(), target.end(), target.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    FOLDER logos("$MYCUSTDATA");
    logos.enter("logos", true);
    // A null entry makes the loop pass over that folder. The positions count: entry 1 is the
    // user's collection, and f == 1 below relies on it.
    FOLDER* folders[2] = {custom_folder_only ? nullptr : html_images_folder, &logos};
    const KWEL_STRING stems[3] = {make_team_logo_stem(team->name, team->nickname, true),
                                  make_team_logo_stem(team->name, team->nickname, false),
                                  make_team_logo_stem(KWEL_STRING(""), team->nickname, true)};
    for (int32_t f = 0; f < 2; ++f)
    {
        if (folders[f] == nullptr)
            continue;
        const std::vector<std::string> files = dli::list_files(*folders[f]);
        for (const KWEL_STRING& stem : stems)
            for (const char* extension : {".png", ".jpg"})
                for (const std::string& file : files)
                {
                    if (!dli::begins_without_case(file, stem.c_str()) || !dli::ends_with(file, extension))
                        continue;
                    IMAGE picture;
                    // A file that does not load is passed over before its colour codes are read,
                    // so a damaged picture cannot change the team's colours.
                    if (!dli::load_picture(folders[f], file, extension[1] == 'p', &picture))
                        continue;
                    // The codes are read from the name of the file found, because the target name
                    // is built from the stem and extension alone and does not carry them over.
                    dli::read_colour_codes(team, file);
                    const std::string name = target + extension;
                    // Stays true when the file already has the target name in the images folder,
                    // as there is nothing to copy.
                    bool placed = true;
                    if (f == 1)
                        placed = folders[f]->copy_file(file.c_str(), *html_images_folder, name.c_str());
                    else if (file != name)
                        // Copied, not renamed: a club of the same names may have drawn
                        // that picture as its own.
                        placed =
                            html_images_folder->copy_file(file.c_str(), *html_images_folder, name.c_str());
                    dli::note_file(*html_images_folder, name);
                    // A failed copy ends the whole search. The colours just read stay set, so
                    // create_random_team_colours then draws a logo in them.
                    if (!placed)
                        return false;
                    team->set_logo_image(picture);
                    team->logo_file = name.c_str();
                    team->logo_path = ("images/" + name).c_str();
                    return true;
                }
    }
    return false;
}

// Draws a badge from the team's colours and abbreviation and saves it in the images folder. The
// colours must be set beforehand, as they are painted into the file.
bool DATABASE::create_random_team_logo(TEAM* team)
{
    if (team == nullptr || html_images_folder == nullptr)
        return false;
    IMAGE logo;
    logo.set_size(dli::LOGO_SIZE, dli::LOGO_SIZE);
    logo.clear(0, true);
    // The discs go from large to small, each covering the middle of the one before. What stays
    // visible is an edge 3 wide, a ring of 5 in the text colour, a black line of 1 and the
    // background disc of radius 64.
    dli::fill_circle(&logo, 73, get_random_bool() ? dli::SILVER : dli::WHITE);
    dli::fill_circle(&logo, 70, static_cast<COLOUR>(team->get_text_color()));
    dli::fill_circle(&logo, 65, dli::BLACK);
    dli::fill_circle(&logo, 64, static_cast<COLOUR>(team->get_background_color()));
    dli::draw_centred_text(&logo, team->abbr.c_str(), 44, 56,
                           get_readable_team_text_colour(static_cast<COLOUR>(team->get_text_color()),
                                                         static_cast<COLOUR>(team->get_background_color())));
    // The stem keeps its case here, while load_team_logo lower-cases its target; both searches
    // ignore the case of the stem, so the file is found either way.
    const std::string name =
        std::string(make_team_logo_stem(team->name, team->nickname, true).c_str()) + ".png";
    if (!dli::save_logo(
            &logo, html_images_folder, name,
            "DATABASE::create_random_team_logo - could not save team logo, the target file already "
            "exists and seems to be write-protected!",
            "DATABASE::create_random_team_logo - could not save team logo!"))
        return false;
    // The team is changed only after the save succeeded, so it never points to a drawn logo that
    // was not written.
    team->set_logo_image(logo);
    team->logo_file = name.c_str();
    team->logo_path = ("images/" + name).c_str();
    return true;
}

// Draws one of the uniform patterns from the team's background and text colours, which must be
// final by now. The jersey is white for n up to 84 and takes the background colour for the other
// 16 of 100.
void DATABASE::randomize_team_colours(TEAM* team)
{
    if (team == nullptr)
        return;
    const int32_t b = team->get_background_color();
    const int32_t t = team->get_text_color();
    // The team stores colours as signed numbers, so opaque black, 0xFF000000, becomes -16777216
    // with the same bits.
    const auto black = static_cast<int32_t>(dli::BLACK);
    const auto white = static_cast<int32_t>(dli::WHITE);
    const int32_t n = get_random_number(100);
    struct UNIFORM
    {
        // The brace lists below fill these by position, so reordering the fields would swap
        // colours without a compile error.
        int32_t cap, visor, jersey, secondary, stripes;
    };
    UNIFORM u{};
    // The limits are cumulative: 1 to 19 is 19 in 100, 20 to 39 is 20 in 100, and the last branch
    // takes 90 to 100, which is 11 in 100.
    if (n <= 19)
        u = {black, black, white, t, t};
    else if (n <= 39)
        u = {b, b, white, b, b};
    else if (n <= 59)
        u = {black, b, white, b, b};
    else if (n <= 74)
        u = {b, b, white, b, b};
    else if (n <= 84)
        u = {b, t, white, b, b};
    else if (n <= 89)
        u = {b, b, b, t, t};
    else
        u = {b, t, b, t, t};
    team->set_cap_main_color(u.cap);
    team->set_cap_visor_color(u.visor);
    team->set_jersey_main_color(u.jersey);
    team->set_jersey_secondary_color(u.secondary);
    team->set_jersey_pin_stripes_color(u.stripes);
}

// Settles the colours first, then the uniform, then the logo. Colour codes in the name of a logo
// file come last and replace what was drawn, so loading the logo any earlier would let the random
// uniform overwrite them.
void DATABASE::create_random_team_colours(TEAM* team)
{
    if (team == nullptr)
        return;
    // Background and text are drawn only when all three fields hold exactly these values. A team
    // with any other combination keeps its colours and gets a new uniform from them.
    if (team->get_background_color() == 1 && team->third_color == 2 && team->get_text_color() == 0)
    {
        // Any of the 19 palette entries, used when the nickname holds none of the colour words.
        int32_t index = get_random_number(19) - 1;
        for (const dli::COLOUR_WORD& word : dli::colour_words)
            if (std::strstr(team->nickname.c_str(), word.word) != nullptr)
            {
                index = dli::draw_from(word.backgrounds);
                break;
            }
        const COLOUR background = dli::palette(index);
        team->set_background_color(static_cast<int32_t>(background));
        // The highest index of the same skin colour decides the text colours offered.
        int32_t found = index;
        // The index drawn matches itself, so found never drops below it. If entries 2 and 4 are
        // the same colour in the skin, a draw of 2 uses the text colours of row 4.
        for (int32_t i = 0; i < 19; ++i)
            if (dli::palette(i) == background)
                found = i;
        team->set_text_color(static_cast<int32_t>(dli::palette(dli::draw_from(dli::text_colours[found]))));
    }
    randomize_team_colours(team);
    IMAGE uniform_logo;
    team->create_jersey_logo_image(&uniform_logo);
    team->create_cap_logo_image(&uniform_logo);
    // A logo is drawn only when no file could be loaded and placed, so supplied pictures take
    // precedence.
    if (!load_team_logo(team, false))
        create_random_team_logo(team);
    // As a reload would hold them: every colour opaque.
    team->normalize_colors();
}

// Goes league by league, handling the league's teams and then its own logo. Teams whose league_id
// matches no league of the world are not reached. With new_teams_only false, the teams reached get
// a new uniform even if their colours are kept.
void DATABASE::create_missing_logos(bool new_teams_only)
{
    if (world == nullptr)
        return;
    app_hooks().show_progress_bar(translate("Please wait..."), translate("Creating Logos"),
                                  world->leagues.count, false);
    // Must be a named object: an unnamed one would be destroyed at the end of this line, and each
    // team would read the folders afresh.
    const dli::KEPT_LISTINGS kept_listings;
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        auto* league = static_cast<LEAGUE*>(world->leagues.items[i]);
        if (league == nullptr)
            continue;
        for (int32_t t = 0; t < teams.count; ++t)
        {
            auto* team = static_cast<TEAM*>(teams.items[t]);
            // Only the team's own deleted flag counts here; the teams of a deleted league are
            // still handled, though the league gets no logo.
            if (team == nullptr || team->deleted || team->league_id != league->league_id)
                continue;
            if (!new_teams_only || team->new_team)
                create_random_team_colours(team);
            // Cleared also for teams that were not treated as new, so a later call for new teams
            // only leaves them alone.
            team->new_team = 0;
        }
        // The order of the tests matters: load_league_logo runs only for a league that is kept and
        // has a folder to write to, and a logo is drawn only if it finds none.
        if (!league->deleted && html_images_folder != nullptr && !dli::load_league_logo(*this, *league))
        {
            IMAGE logo;
            logo.set_size(dli::LOGO_SIZE, dli::LOGO_SIZE);
            logo.clear(0, true);
            dli::fill_circle(&logo, 70, dli::MAROON);
            dli::fill_circle(&logo, 65, dli::NAVY);
            dli::fill_circle(&logo, 60, dli::WHITE);
            // From five characters on, the abbreviation is drawn at size 30 instead of 45 so that
            // it takes less of the white disc, which is 120 across.
            const bool small = league->abbr.length() >= 5;
            dli::draw_centred_text(&logo, league->abbr.c_str(), small ? 30 : 45, small ? 62 : 55, dli::BLACK);
            const std::string name = std::string(make_league_logo_stem(league->name).c_str()) + ".png";
            if (dli::save_logo(
                    &logo, html_images_folder, name,
                    "DATABASE::create_random_team_logo - could not save league logo, the target file "
                    "already exists and seems to be write-protected!",
                    nullptr))
                league->load_logo(html_images_folder);
        }
        app_hooks().step_progress_bar();
    }
    app_hooks().close_progress_bar();
}

// Gives the teams the pictures already in the images folder. Unlike load_team_logo it copies and
// draws nothing: logo_file keeps the name of the file as found, and a team without a match is left
// unchanged.
void DATABASE::install_team_images()
{
    if (html_images_folder == nullptr)
        return;
    // One listing serves all teams, which holds because the loop neither adds nor removes files.
    const std::vector<std::string> files = dli::list_files(*html_images_folder);
    for (int32_t t = 0; t < teams.count; ++t)
    {
        auto* team = static_cast<TEAM*>(teams.items[t]);
        if (team == nullptr)
            continue;
        const KWEL_STRING joined = make_team_logo_stem(team->name, team->nickname, true);
        // The stem with an underscore comes first so that an exact name wins over a longer one:
        // "abc_" matches abc_ff0000.png but not abcd.png, which the plain "abc" would also accept.
        const std::string stems[4] = {std::string(joined.c_str()) + "_", joined.c_str(),
                                      make_team_logo_stem(team->name, team->nickname, false).c_str(),
                                      make_team_logo_stem(KWEL_STRING(""), team->nickname, true).c_str()};
        bool found = false;
        for (const std::string& stem : stems)
            for (const char* extension : {".png", ".jpg"})
                for (const std::string& file : files)
                {
                    // Once found is set, this test skips the rest of the three loops, so the first
                    // picture that loads is the one kept.
                    if (found || !dli::begins_without_case(file, stem) || !dli::ends_with(file, extension))
                        continue;
                    IMAGE picture;
                    if (!dli::load_picture(html_images_folder, file, extension[1] == 'p', &picture))
                        continue;
                    dli::read_colour_codes(team, file);
                    team->set_logo_image(picture);
                    team->logo_file = file.c_str();
                    team->logo_path = ("images/" + file).c_str();
                    found = true;
                }
    }
}

std::vector<COLOUR> read_logo_colour_codes(const char* file_name)
{
    std::vector<COLOUR> codes;
    std::string name = file_name != nullptr ? file_name : "";
    // Turning dots into underscores makes the extension a part of its own; otherwise the last code
    // would be read as "00FF00.png" and not recognised.
    std::replace(name.begin(), name.end(), '.', '_');
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('_', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        start = end + 1;
        // all_of is true for an empty part, such as the one between two underscores, so the size
        // tests below are what keep it away from the number conversions.
        const bool digits =
            std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
        const bool hex =
            std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (part.size() == 9 && digits)
        {
            const int r = std::stoi(part.substr(0, 3)), g = std::stoi(part.substr(3, 3)),
                      b = std::stoi(part.substr(6, 3));
            // A part such as 300000000 is dropped, not clamped, and the codes after it move up one
            // position in the result.
            if (r <= 255 && g <= 255 && b <= 255)
                codes.push_back(make_colour(255, static_cast<uint32_t>(r), static_cast<uint32_t>(g),
                                            static_cast<uint32_t>(b)));
        }
        else if (part.size() == 6 && hex)
        {
            const auto v = static_cast<uint32_t>(std::stoul(part, nullptr, 16));
            codes.push_back(make_colour(255, (v >> 16) & 255, (v >> 8) & 255, v & 255));
        }
        if (end == name.size())
            break;
    }
    return codes;
}
