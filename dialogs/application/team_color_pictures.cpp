// The colour dialog's pictures: the club's logo, cap and jersey logos, cap and jersey
// textures and the face preview, each rebuilt from the club's files and colours; the
// pictures a user loads; the jersey style; the members' pictures made again.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/application/team_color_dialog.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/database/team_logo_names.h"
#include "model/faces/face_layers.h"
#include "model/faces/face_picture_updates.h"
#include "model/faces/face_pictures.h"
#include "model/faces/myfacegen.h"
#include "model/faces/rgba_texture.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "util/file_operations.h"
#include "util/random_numbers.h"

namespace team_color_pictures_impl
{
// Keeps the six picture cells in step with the club. refresh_image rebuilds one slot into a
// scratch image, hands it to place_picture to be scaled and centred, then calls itself for the
// slot that depends on it, so a changed logo runs on through the texture to the face. import_file
// overwrites a slot's file through save_image_as and then starts the same chain, while
// apply_jersey_style enters it at slot 4. The colours array is shared by these steps: a row is
// written first, then apply_colour_edit with source 0 takes it from there.
constexpr int16_t PICTURE_BOX = 140;
constexpr const char* SAVE_ERROR = "Couldn't save the file! Probably the file is in use or write-protected?";

// The slot refreshed after each slot; -1 none. Slot 0's cap logo follows only for a club
// without a cap logo file of its own (checked where it is used).
constexpr int32_t DEPENDENT_SLOT[TEAM_COLOR_DIALOG::PICTURES] = {1, 3, 4, 5, 5, -1};

// The face preview's ethnicity draws come from a stream of the dialog's own, so opening
// the dialog never moves the game's random sequence.
COMMENTARY_RANDOM_STREAM& preview_stream()
{
    // One stream serves every dialog opened in a run. It is seeded on the first call only, so
    // later previews carry on the sequence instead of repeating the same first draw.
    static COMMENTARY_RANDOM_STREAM stream;
    static bool seeded = false;
    if (!seeded)
    {
        stream.seed(0x7EA3C01u);
        seeded = true;
    }
    return stream;
}
} // namespace team_color_pictures_impl

namespace tcpi = team_color_pictures_impl;

// Pictures that already fit keep their size; nothing is enlarged. Width is handled first: 200 x
// 100 becomes 140 x 70. The divisions round down, so 200 x 99 gives a height of 69.
void TEAM_COLOR_DIALOG::fit_picture_size(int16_t w, int16_t h, int16_t* fitted_width, int16_t* fitted_height)
{
    const int32_t box = tcpi::PICTURE_BOX;
    int32_t nw = w, nh = h;
    if (w > box)
    {
        nh = h * box / w;
        nw = box;
        // A tall picture can still be too high after its width was cut. 280 x 560 is 140 x 280 at
        // this point, and the second pass makes it 140 * 140 / 280 = 70 wide and 140 high.
        if (nh > box)
        {
            nw = box * box / nh;
            nh = box;
        }
    }
    else if (h > box)
    {
        // Only the height is too large here, so the width can only shrink: 100 x 280 becomes 50 x
        // 140.
        nw = w * box / h;
        nh = box;
    }
    *fitted_width = static_cast<int16_t>(nw);
    *fitted_height = static_cast<int16_t>(nh);
}

// The result must be checked before the outputs are used: a missing team, a missing database or a
// slot outside 0..4 leaves them untouched. The face preview, slot 5, is one of those.
bool TEAM_COLOR_DIALOG::get_slot_file(int32_t slot, FOLDER** folder, KWEL_STRING* name) const
{
    if (team == nullptr || db == nullptr)
        return false;
    switch (slot)
    {
    case 0:
        *folder = db->html_images_folder;
        *name = team->get_texture_file_name(true);
        break;
    case 1:
        *folder = db->ballcaps_folder;
        *name = team->get_cap_logo_image_name(true);
        break;
    case 2:
        *folder = db->jerseys_folder;
        *name = team->get_jersey_logo_image_name(true);
        break;
    case 3:
        *folder = db->ballcaps_folder;
        *name = team->get_cap_image_name(true);
        break;
    case 4:
        *folder = db->jerseys_folder;
        *name = team->get_jersey_image_name(true);
        break;
    default:
        return false;
    }
    // The name is already filled in when a missing folder turns the answer to false.
    return *folder != nullptr;
}

// Works on a copy, so the caller's picture keeps its full size.
void TEAM_COLOR_DIALOG::place_picture(int32_t slot, const IMAGE& picture)
{
    WM_IMAGE* view = picture_views[slot];
    WM_SCRIPT* cell = picture_cells[slot];
    if (view == nullptr || cell == nullptr)
        return;
    int16_t w = 0, h = 0;
    fit_picture_size(picture.get_width(), picture.get_height(), &w, &h);
    IMAGE fitted;
    fitted.copy_from(picture);
    // A picture that fits is not resampled and keeps its pixels as they are.
    if (w != picture.get_width() || h != picture.get_height())
        fitted.resample(w, h, true);
    view->resize(w, h, false);
    view->image.set_size(w, h);
    view->image.copy_from(fitted);
    // Centres the view by half the spare room: a 140 wide picture in a 200 wide cell starts 30
    // from the cell's left edge. A hidden or empty view is not moved.
    if (view->visible && view->width > 0)
        view->move_to(static_cast<int16_t>(cell->x + (cell->width - w) / 2),
                      static_cast<int16_t>(cell->y + (cell->height - h) / 2));
    view->redraw();
}

// The regenerate flag matters to two slots only: slot 0 loads the logo again, and slot 5 drops the
// club's held textures before the photo. Slots 1 to 4 are rebuilt from the club on each call
// whatever the flag says. With propagate the chain goes on even when this slot had nothing to
// show.
void TEAM_COLOR_DIALOG::refresh_image(int32_t slot, bool regenerate, bool propagate)
{
    if (team == nullptr || slot < 0 || slot >= PICTURES || picture_views[slot] == nullptr)
        return;
    if (slot > 0 && !facegen_available)
        return;
    WM_IMAGE* view = picture_views[slot];
    // An earlier refresh may have hidden the view, as slot 2 does for a club without a jersey
    // logo.
    view->visible = true;
    view->redraw();
    IMAGE working;
    bool shown = false;
    MYFACEGEN* maker = get_face_generator();
    switch (slot)
    {
    case 0:
        if (regenerate && db != nullptr)
        {
            // A random logo is made only when loading reports failure. The two team colours are
            // read back afterwards, because either call may have changed them, and rows 0 and 1
            // must show what the club now holds.
            if (!db->load_team_logo(team, false))
                db->create_random_team_logo(team);
            colours[0] = static_cast<COLOUR>(team->get_background_color());
            colours[1] = static_cast<COLOUR>(team->get_text_color());
            apply_colour_edit(0, 0);
            apply_colour_edit(1, 0);
        }
        working.copy_from(team->get_logo_image());
        shown = working.get_width() > 0;
        break;
    case 1:
        // The colour rows are read back only when a cap logo was made; otherwise the team logo
        // stands in and rows 2 and 3 stay as they were.
        if (team->create_cap_logo_image(&working))
        {
            colours[2] = static_cast<COLOUR>(team->get_cap_main_color());
            colours[3] = static_cast<COLOUR>(team->get_cap_visor_color());
            apply_colour_edit(2, 0);
            apply_colour_edit(3, 0);
        }
        else
            working.copy_from(team->get_logo_image());
        shown = working.get_width() > 0;
        break;
    case 2:
        if (team->create_jersey_logo_image(&working))
        {
            colours[4] = static_cast<COLOUR>(team->get_jersey_main_color());
            colours[5] = static_cast<COLOUR>(team->get_jersey_secondary_color());
            colours[6] = static_cast<COLOUR>(team->get_jersey_pin_stripes_color());
            for (int k = 4; k < 7; ++k)
                apply_colour_edit(k, 0);
            shown = working.get_width() > 0;
        }
        else
            view->visible = false;
        break;
    case 3:
        if (maker != nullptr)
        {
            team->cap_texture = std::make_shared<RGBA_TEXTURE>();
            if (maker->make_cap_texture(team, team->cap_texture.get()))
            {
                copy_rgba_texture_to_image(*team->cap_texture, working);
                shown = working.get_width() > 0;
            }
        }
        break;
    case 4:
        if (maker != nullptr)
        {
            // Dropped before loading, so that a texture found afterwards is known to come from
            // this load and not from an earlier one.
            team->jersey_texture.reset();
            maker->load_team_jersey(team);
            // A club that has no jersey of its own yet ("custom" without a file) is given
            // the first style; the second call makes it, as a face of the club would.
            if (team->jersey_texture == nullptr && !maker->make_team_jersey(team, team->get_jersey_id()) &&
                team->jersey_texture == nullptr)
                maker->make_team_jersey(team, team->get_jersey_id());
            if (team->jersey_texture != nullptr)
            {
                copy_rgba_texture_to_image(*team->jersey_texture, working);
                shown = working.get_width() > 0;
            }
        }
        // The list names the style the club wears now.
        show_jersey_style();
        break;
    default:
    {
        PLAYER* temp = g_temp_player.get();
        if (maker != nullptr && temp != nullptr && db != nullptr && db->world != nullptr &&
            db->html_images_folder != nullptr)
        {
            if (regenerate)
            {
                team->cap_texture.reset();
                team->jersey_texture.reset();
            }
            // The preview borrows the program's shared temporary player, so the face from its last
            // use has to go first.
            temp->drop_face();
            {
                // The inner braces end the scope after this one draw, so make_photo runs outside
                // it.
                COMMENTARY_RANDOM_SCOPE scope(tcpi::preview_stream());
                temp->ethnicity = static_cast<int16_t>(get_random_number_in_range(1, 5));
            }
            const KWEL_STRING name = make_photo(temp, 4, db->world->facegen_colour_mode);
            shown = name.length() > 0 && working.load_png_file(db->html_images_folder, name.c_str()) &&
                    working.get_width() > 0;
        }
        break;
    }
    }
    // When nothing could be built, the view keeps the picture it had.
    if (shown)
        place_picture(slot, working);
    if (!propagate)
        return;
    // The longest chain is 0, 1, 3, 5 and the jersey side runs 2, 4, 5. Slot 5 has no follower,
    // which ends the recursion.
    int32_t next = tcpi::DEPENDENT_SLOT[slot];
    if (slot == 0)
    {
        FOLDER* folder = nullptr;
        KWEL_STRING name;
        // A club with a cap logo file of its own keeps it when its logo changes.
        if (get_slot_file(1, &folder, &name) && does_file_exist(name.c_str(), *folder))
            next = 3;
        if (!facegen_available)
            next = -1;
    }
    // The follower gets regenerate as false, so the face preview wears the textures just built
    // instead of dropping them.
    if (next >= 0)
        refresh_image(next, false, true);
}

void TEAM_COLOR_DIALOG::show_jersey_style()
{
    if (jersey_style_list == nullptr || team == nullptr)
        return;
    // Style 0 is the generator's first style: the list says which one that is.
    const int32_t id = team->get_jersey_id();
    // Any other id is looked up by value, including the -1 that import_file sets for a loaded
    // jersey.
    if (id == 0 && get_jersey_style_count() > 0)
        jersey_style_list->select_index(1, true);
    else
        jersey_style_list->select_value(id, true);
}

// Makes the jersey from the style selected in the list. With refresh, slot 4 and then the face are
// redrawn, and slot 4 sets the list again from the id the club ended up with.
bool TEAM_COLOR_DIALOG::apply_jersey_style(bool refresh)
{
    MYFACEGEN* maker = get_face_generator();
    if (maker == nullptr || team == nullptr || jersey_style_list == nullptr)
        return false;
    if (!maker->make_team_jersey(team, jersey_style_list->selected_value))
        return false;
    if (refresh)
        refresh_image(4, true, true);
    return true;
}

bool TEAM_COLOR_DIALOG::update_member_pictures()
{
    // Having nothing to update counts as success.
    if (!facegen_available || team == nullptr)
        return true;
    return update_team_member_pictures(team->team_id);
}

bool TEAM_COLOR_DIALOG::save_image_as(const FOLDER& source_folder, const char* source_name, FOLDER& target_folder,
                                      const char* target_name, COLOUR* outputs, int32_t output_count)
{
    const std::string name = source_name != nullptr ? source_name : "";
    const size_t dot = name.rfind('.');
    // The text after the last dot decides the kind, in any letter case: "logo.v2.PNG" gives "png".
    // A name without a dot gives an empty extension and is refused.
    std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    bool saved = false;
    // The name must be a plain file name within the source folder, so one with a slash is refused.
    if (!name.empty() && name.find('/') == std::string::npos)
    {
        if (extension == "png")
        {
            // Only a picture that reads is taken: a broken file never becomes the club's.
            IMAGE check;
            saved = check.load_png_file(const_cast<FOLDER*>(&source_folder), name.c_str()) &&
                    source_folder.copy_file(name.c_str(), target_folder, target_name);
        }
        else if (extension == "jpg" || extension == "jpeg")
        {
            IMAGE picture;
            saved = picture.load_jpeg_file(const_cast<FOLDER*>(&source_folder), name.c_str()) &&
                    picture.save_png_file(&target_folder, target_name);
        }
    }
    if (!saved)
    {
        error_msgbox(tcpi::SAVE_ERROR);
        return false;
    }
    const std::vector<COLOUR> coded = read_logo_colour_codes(name.c_str());
    // Codes beyond output_count are ignored, and outputs without a code keep the value the caller
    // put in. The top byte is forced on, so 0x00112233 becomes 0xFF112233.
    for (size_t i = 0; i < coded.size() && static_cast<int32_t>(i) < output_count; ++i)
        outputs[i] = coded[i] | 0xFF000000u;
    return true;
}

bool TEAM_COLOR_DIALOG::import_file(int32_t kind, const FOLDER& source_folder, const char* source_name)
{
    if (team == nullptr || kind < LOAD_FIRST || kind > LOAD_LAST)
        return false;
    // The load commands must stay consecutive and in slot order: 109 is slot 0 and 113 is slot 4.
    const int32_t slot = kind - static_cast<int32_t>(LOAD_FIRST);
    FOLDER* target = nullptr;
    KWEL_STRING target_name;
    if (!get_slot_file(slot, &target, &target_name))
        return false;
    // The colours the kind carries, each starting as the club's own.
    static constexpr int32_t FIRST_ROW[5] = {0, 2, 4, 0, 0};
    // Rows carried per slot, starting at FIRST_ROW: command 111 is slot 2, which covers rows 4, 5
    // and 6. The two textures carry none. No count may exceed the three places in outputs.
    static constexpr int32_t ROW_COUNT[5] = {2, 2, 3, 0, 0};
    COLOUR outputs[3] = {};
    for (int32_t i = 0; i < ROW_COUNT[slot]; ++i)
        outputs[i] = colours[FIRST_ROW[slot] + i];
    if (!save_image_as(source_folder, source_name, *target, target_name.c_str(), outputs, ROW_COUNT[slot]))
        return false;
    for (int32_t i = 0; i < ROW_COUNT[slot]; ++i)
    {
        // The row is stored before the call because source 0 reads the slot as held.
        colours[FIRST_ROW[slot] + i] = outputs[i];
        apply_colour_edit(FIRST_ROW[slot] + i, 0);
    }
    if (kind == LOAD_LAST)
        team->set_jersey_id(-1); // the club now wears a jersey of its own
    // Regenerate is needed for a team logo: without it slot 0 would show the logo already in
    // memory, not the file just written. The jersey id is set before this, since slot 4 reads it
    // to select the list entry.
    refresh_image(slot, true, true);
    return true;
}
