#pragma once
// The pictures of a report page: an img (a team logo, a person picture, an icon), a
// list item's bullet, and the tiled background of a cell or table, which is one object
// drawing its tiles clipped to the node rather than one widget per tile.
#include <cstdint>

#include "gui/widgets/wm_image.h"
#include "platform/kwel_string.h"

class FOLDER;
class IMAGE;

class HTML_IMAGE : public WM_IMAGE
{
  public:
    HTML_IMAGE(int16_t x, int16_t y, int16_t width, int16_t height);
    ~HTML_IMAGE() override = default;
    // The layout gives the picture its size once; the page never resizes it.
    void resize(int16_t, int16_t, bool) override {}

    int16_t node_x = 0;
    int16_t node_y = 0;
    int16_t screen_x = 0;
    int16_t screen_y = 0;
    uint8_t attached = 0;
    KWEL_STRING link_target;
};

// A background picture repeated over a rectangle: the tiles start at its top left and
// stop at its edges (a partial last tile is cut), one row only without repeat_y, one
// tile per row without repeat_x.
class HTML_BACKGROUND : public WM_SCREEN_OBJECT
{
  public:
    HTML_BACKGROUND(int16_t x, int16_t y, int16_t width, int16_t height, bool repeat_x, bool repeat_y);
    void render() override;
    void resize(int16_t, int16_t, bool) override {}
    // How many tiles (whole or cut) the rectangle shows.
    int32_t count_tiles() const;

    IMAGE picture;
    bool repeat_x = true;
    bool repeat_y = true;
    int16_t screen_x = 0;
    int16_t screen_y = 0;
};

// Person pictures come from the program's picture store (the application installs the
// loader; kind 1 player, 2 coach, 3 human manager). Answers true when it filled image.
typedef bool (*HTML_PERSON_PICTURE_LOADER)(IMAGE* image, const char* file_name, int32_t kind, int32_t id);
HTML_PERSON_PICTURE_LOADER install_html_person_picture_loader(HTML_PERSON_PICTURE_LOADER loader);

// Loads the picture a page names by path relative to its folder: "jpg" and "png" only
// (exactly so written), from inside the report tree or the page's own folder; with
// person set a "player_", "coach_" or "manager_" name with a number above 0 is asked from
// the picture store first. True only for a picture with both sides above 0.
bool load_html_picture(const FOLDER& page_folder, const char* path, bool person, IMAGE* image);

// While one exists (a page's layout holds one), load_html_picture answers a picture it
// already decoded for the same page folder and path from memory: a list's bullets, a
// style's background tiles and a repeated picture are each read from their file once.
class HTML_PICTURE_SCOPE
{
  public:
    HTML_PICTURE_SCOPE();
    ~HTML_PICTURE_SCOPE();
    HTML_PICTURE_SCOPE(const HTML_PICTURE_SCOPE&) = delete;
    HTML_PICTURE_SCOPE& operator=(const HTML_PICTURE_SCOPE&) = delete;
    // Files read while the scope existed (not answers from memory).
    int32_t get_reads() const { return reads; }

  private:
    friend bool load_html_picture(const FOLDER&, const char*, bool, IMAGE*);
    struct ENTRY;
    ENTRY* entries = nullptr;
    int32_t count = 0;
    int64_t pixels = 0;
    int32_t reads = 0;
    HTML_PICTURE_SCOPE* before = nullptr;
};
