// The files the game's report site expects besides its generated pages: the style sheet
// and template pictures, the photos of real players and the default player photo, all
// copied from the user's data folders into news/pages and news/pages/images; and the made
// pictures of a new game's players. A copy that fails is passed over: the reports then
// show the fallback picture.
#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_poll.h"
#include "platform/translation.h"
#include "util/safe_file_name.h"

namespace database_report_images_impl
{
// Every file (not folder) of source copied into target under its own name.
void copy_all_files(const FOLDER& source, const FOLDER& target)
{
    // Starting from null and zero means the loop copies nothing if the scan fills in no entries.
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    source.get_entry_list(false, false, false, &entries, &count, nullptr, 0, 50, 50);
    for (int32_t i = 0; i < count; ++i)
        if (!entries[i].is_folder)
            source.copy_file(entries[i].name, target, entries[i].name);
    free_entry_list(&entries);
}

// "first_last" in lower case, without dots, blanks as "_", then a safe file name.
std::string make_photo_stem(const PERSON& person)
{
    // For example "J. D." and "Smith" join to "J. D._Smith" and become "j_d_smith" before the
    // safe-name step. The cast to unsigned char is needed because tolower is undefined for
    // negative char values.
    std::string stem;
    const std::string joined = std::string(person.get_first_name()) + "_" + person.get_last_name();
    for (const char c : joined)
        if (c != '.')
            stem += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return make_safe_file_name(stem.c_str()).c_str();
}

// With pictures_for at 1 only players of leagues with league_level 1 pass; other values accept a
// player of any league that exists. The caller has already turned 0 away.
bool is_chosen_for_picture(DATABASE& game, const PLAYER& player, uint8_t pictures_for)
{
    if (player.league_id < 1)
        return false;
    const LEAGUE* league = game.get_league(player.league_id);
    if (league == nullptr)
        return false;
    return pictures_for != 1 || league->league_level == 1;
}
} // namespace database_report_images_impl

namespace drii = database_report_images_impl;

void DATABASE::copy_templates_and_images(bool templates_only)
{
    // Both the template pictures and the photos land in this folder, so without it not even the
    // style sheet is copied.
    if (html_images_folder == nullptr)
        return;
    FOLDER templates("$MYCUSTDATA");
    if (templates.enter("templates"))
    {
        if (html_folder != nullptr)
            templates.copy_file("styles.css", *html_folder, "styles.css");
        // Works on a copy, so that entering "images" leaves `templates` where it is.
        FOLDER images(templates);
        if (images.enter("images"))
            drii::copy_all_files(images, *html_images_folder);
    }
    if (templates_only)
        return;
    FOLDER logos("$MYCUSTDATA");
    logos.enter("logos", true);

    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar(translate("Please wait..."), translate("Copying Images"), players.count / 100,
                          false);
    FOLDER photos("$MYCUSTDATA");
    const bool have_photos = photos.enter("photos");
    for (int32_t i = 0; i < players.count; ++i)
    {
        // Stepped before any player is skipped, so the bar advances once per hundred slots even
        // when no photo is copied.
        if (i % 100 == 0)
            bar.step_progress_bar();
        const auto* player = static_cast<const PLAYER*>(players.items[i]);
        // Only players with a historical_id have a photo looked up; empty slots in the array are
        // passed over too.
        if (!have_photos || player == nullptr || player->historical_id.length() == 0)
            continue;
        const std::string stem = drii::make_photo_stem(*player);
        const std::string png = stem + ".png";
        // The .png is preferred, and the .jpg is tried only when that copy fails.
        if (!photos.copy_file(png.c_str(), *html_images_folder, png.c_str()))
        {
            const std::string jpg = stem + ".jpg";
            photos.copy_file(jpg.c_str(), *html_images_folder, jpg.c_str());
        }
    }
    bar.close_progress_bar();
    FOLDER pictures("$MYCUSTDATA");
    if (pictures.enter("pictures"))
        pictures.copy_file("default_player_photo.jpg", *html_images_folder, "default_player_photo.jpg");
}

// Works in two passes: the first collects the chosen players, so that the bar's length is known,
// and the second makes the pictures one by one until done or cancelled.
void DATABASE::generate_fictional_pictures()
{
    if (world == nullptr || world->create_player_pictures != 1 || world->player_pictures_for == 0)
        return;
    PERSON_PICTURE_HOOKS& pictures = person_picture_hooks();
    if (!pictures.can_make_player_pictures())
        return;
    PTRARRAY chosen{1000};
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.items[i]);
            player != nullptr && drii::is_chosen_for_picture(*this, *player, world->player_pictures_for))
            chosen.add(player);
    // Leaves before the key queue is taken and the bar shown, so neither has to be undone here.
    if (chosen.count == 0)
        return;
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar(translate("Please wait... (Hit ESC to cancel)"),
                          translate("Generating fictional pictures"), chosen.count / 3, false);
    // The queue is held for the whole loop and must be released after it. Reading the last key
    // here discards an earlier press, so an old ESC can't cancel the run at once.
    take_key_queue();
    get_last_key();
    for (int32_t i = 0; i < chosen.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(chosen.items[i]);
        pictures.drop_face(player);
        pictures.find_person_picture_files(player);
        // The status is read after the file lookup, and only 6 leads to a new picture. The other
        // chosen players have still had their face dropped and their files looked up.
        if (player->photo_status == 6)
            pictures.make_player_picture(player, world->facegen_colour_mode);
        if (i % 3 == 0)
            bar.step_progress_bar();
        // Polling lets a key press arrive during the long loop. ESC is tested after a player is
        // finished, so cancelling keeps the pictures made so far.
        platform_poll();
        if (peek_last_key() == PC_KEY_ESCAPE)
            break;
    }
    // Takes the ESC that was only peeked at, so it isn't left for whatever reads keys next.
    get_last_key();
    release_key_queue();
    bar.close_progress_bar();
    chosen.free_all();
}
