#pragma once
// Person pictures: which file stands for a player, coach or human manager, and loading
// it (APP_FRAMEWORK::find_person_picture_files and its siblings). The kinds kept in
// PERSON::photo_status:
//   0 not looked up, 1 "First_Last.jpg", 2 "First_Last.png", 3 and 4 the same with the
//   name cleaned (no ".", blanks as "_"), 5 "player_12.jpg", 6 "player_12.png" (also a
//   picture the face generator makes), 7 none: the fallback picture.
// Pictures are read only from the game's picture folder (news/html/images); the shared
// photos folder of $MYCUSTDATA is a source named pictures are copied from. A name from
// the game's records never leaves those folders: "/" and NUL are dropped and a leading
// "." is cut off.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"

class PERSON;

// Width and height of the fallback picture, which shows the club's logo whole.
constexpr int16_t PERSON_PICTURE_WIDTH = 90;
constexpr int16_t PERSON_PICTURE_HEIGHT = 135;

// The beard lists of the face generator, one per hair colour, each layer at the same
// position the same style.
constexpr int32_t PERSON_BEARD_LISTS = 5;
struct PERSON_BEARD_LAYER
{
    int32_t id = -1;
    std::string name;
    int16_t frequency = 0;
};

// The face generator as the pictures see it. None is installed until faces are drawn;
// then kinds 6 and 7 may get a made picture.
class PERSON_PICTURE_GENERATOR
{
  public:
    virtual ~PERSON_PICTURE_GENERATOR() = default;
    // It can render now.
    virtual bool is_available() = 0;
    // Makes the picture of a coach, scout or manager (mode: the game's picture mode) or
    // of a player, and answers the file name in the game's picture folder ("" none).
    virtual KWEL_STRING make_photo(PERSON* person, int32_t mode) = 0;
    virtual KWEL_STRING make_player_photo(PERSON* person) = 0;
    // How many beard styles its faces can wear (a face's beard runs 0 .. count - 1).
    virtual int32_t get_beard_style_count() { return 0; }
    // The beard layer at position `index` of beard list `list` (0 the first of
    // PERSON_BEARD_LISTS); false when that list holds no layer there. The first list
    // names the styles the game setup page shows.
    virtual bool get_beard_layer(int32_t list, int32_t index, PERSON_BEARD_LAYER* layer)
    {
        (void)list;
        (void)index;
        (void)layer;
        return false;
    }
    // The frequency new faces draw that layer with; nothing when the list has no layer
    // there.
    virtual void set_beard_layer_frequency(int32_t list, int32_t index, int16_t frequency)
    {
        (void)list;
        (void)index;
        (void)frequency;
    }
};
// Installs a generator (null: none); answers the one before.
PERSON_PICTURE_GENERATOR* install_person_picture_generator(PERSON_PICTURE_GENERATOR* generator);
// The generator installed, or null.
PERSON_PICTURE_GENERATOR* get_person_picture_generator();

// The person's name part of kinds 1 and 2: first name, "_", last name, made a plain
// file name ("/" and NUL dropped, no leading "."); cleaned for kinds 3 and 4.
KWEL_STRING make_person_picture_name(const PERSON& person, bool cleaned);
// Whether the game's options let a generator make this person's picture.
bool may_generate_person_picture(PERSON& person);
