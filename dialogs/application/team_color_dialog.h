#pragma once
// TEAM_COLOR_DIALOG: "Team Colors, Logos and Uniforms", where the user edits one club's
// seven colours and its uniform artwork: the logo, the cap and jersey logos, the cap and
// jersey textures, and a face preview that wears them. Colour edits reach the club at
// once (the page behind shows them); the pictures are files of the game and stay after
// the dialog closes. Opened from the team page and from the manager home.
//
// Main thread only; one open at a time (its callback's state is shared).
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "platform/include/colour.h"
#include "platform/kwel_string.h"

class IMAGE;
class SELECT_COLOUR;
class TEAM;
class WM_CHECK_BOX;
class WM_GRID;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

class TEAM_COLOR_DIALOG : public DIALOG_BASE
{
  public:
    // The owner's buttons.
    enum : intptr_t
    {
        HELP_COMMAND = 100,
        OK_COMMAND = 101,
        CANCEL_COMMAND = 102,
    };
    // The dialog's own controls.
    enum : intptr_t
    {
        FIND_FIRST = 103, // 103..107 Find, 108 Refresh of the preview
        REFRESH_PREVIEW = 108,
        LOAD_FIRST = 109, // 109..113
        LOAD_LAST = 113,
        ZOOM = 114,
        PICKER_OK = 116,
        PICKER_CANCEL = 117,
        PICKER_HELP = 118,
        CHOOSER_LOAD = 120,
        CHOOSER_CANCEL = 121,
        REGENERATE_FIRST = 122, // 122..126
        REGENERATE_LAST = 126,
        ANGLE = 127,
        QUESTION_YES = 128,
        QUESTION_NO = 129,
        UPDATE_MEMBERS = 130,
        JERSEY_STYLE_LIST = 131,
        INFORMATION_OK = 132,
        CHOOSER_HELP = 133,
        BEARDS = 134,
        HTML_FIRST = 200,
        RED_FIRST = 300,
        GREEN_FIRST = 400,
        BLUE_FIRST = 500,
        SELECT_FIRST = 600,
    };
    static constexpr int16_t WIDTH = 1000;
    static constexpr int16_t HEIGHT = 700;
    static constexpr int COLOUR_ROWS = 7;
    static constexpr int PICTURES = 6;
    static constexpr int32_t HELP_ID = 1011;
    static constexpr int32_t PICKER_HELP_ID = 1012;

    TEAM_COLOR_DIALOG(int32_t team_id, const char* help_caption, intptr_t help_owner, intptr_t help_command,
                      const char* ok_caption, intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                      intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback);
    ~TEAM_COLOR_DIALOG() override;

    bool setup();
    bool store_colours();
    // Source 0 the slot as held, 1 the HTML code field, 2..4 the red, green, blue field.
    bool apply_colour_edit(int32_t row, int32_t source);
    void refresh_image(int32_t slot, bool regenerate, bool propagate);
    bool apply_jersey_style(bool refresh);
    // The list shows the club's jersey style (0, the first style, as that style).
    void show_jersey_style();
    bool update_member_pictures();
    // Copies a chosen picture into the game as the kind's file (109 team logo .. 113
    // jersey texture), taking the colours its name codes; false, changing nothing, when
    // it could not be copied or is neither PNG nor JPEG.
    bool import_file(int32_t kind, const FOLDER& source_folder, const char* source_name);
    // The picture copied (PNG) or converted (JPEG) into the target; the colours coded in
    // the source name replace the outputs in order. False for another kind of file or a
    // copy that failed, with the user told.
    static bool save_image_as(const FOLDER& source_folder, const char* source_name, FOLDER& target_folder,
                              const char* target_name, COLOUR* outputs, int32_t output_count);
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* control, intptr_t dialog, intptr_t command);

    // The dialog for the club with "Help", "OK" and "Cancel", for its owner to open as a
    // top-level object; the owner's answers (help, store and close everything) are
    // handle_owner_callback's.
    static TEAM_COLOR_DIALOG* make_for_team(int32_t team_id);
    static WM_RESULT_CODE handle_owner_callback(WM_SCREEN_OBJECT* button, intptr_t owner, intptr_t command);
    // The dialog open_for_team opened, null once it was answered.
    static TEAM_COLOR_DIALOG* open_dialog;

    // Fits a picture into the 140 x 140 of a picture cell, keeping its proportions.
    static void fit_picture_size(int16_t width, int16_t height, int16_t* fitted_width, int16_t* fitted_height);
    // The file a picture slot shows, and the folder it is in (null when the game has none).
    bool get_slot_file(int32_t slot, class FOLDER** folder, KWEL_STRING* name) const;

    TEAM* team = nullptr;
    COLOUR colours[COLOUR_ROWS] = {};
    bool facegen_available = false;
    WM_GRID* grid = nullptr;
    WM_TEXT_EDIT* html_fields[COLOUR_ROWS] = {};
    WM_TEXT_EDIT* rgb_fields[COLOUR_ROWS][3] = {};
    WM_SCRIPT* colour_previews[COLOUR_ROWS] = {};
    WM_SCRIPT* picture_cells[PICTURES] = {};
    WM_IMAGE* picture_views[PICTURES] = {};
    WM_LIST_BOX* jersey_style_list = nullptr;
    WM_CHECK_BOX* beards_box = nullptr;

    // The callback's state, one set for the program.
    static int32_t picker_row;
    static int32_t load_kind;
    static int32_t regenerate_kind;
    static SELECT_COLOUR* open_picker;
    static void reset_state();

  private:
    void write_colours_to_team();
    void show_not_available();
    void show_information(const char* text);
    void ask_regenerate(intptr_t command);
    void place_picture(int32_t slot, const IMAGE& picture);
};
