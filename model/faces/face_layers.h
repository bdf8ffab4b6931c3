#pragma once
// Hair and beard pictures painted onto the face texture, and the jersey templates the
// clubs' colours recolour. Loaded once at start-up from $MYCUSTDATA/facegen
// (hair_<id>_<colour>_<name>.png, beard_<id>_<colour>_<name>.png) and the shared
// jerseys folder (default_jersey_<id>_<name>.png); freed at shutdown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/faces/rgba_texture.h"

// A shown part held deflated: sixty hair and thirty beard layers would hold about fifty
// megabytes as pixels, while one picture paints one hair and one beard, and inflating a
// layer takes about a millisecond.
struct PACKED_PICTURE
{
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> deflated;
    uint64_t serial = 0; // unique to each packing, so an inflated copy is never taken for another's
};

// A layer's picture is kept cut to the part that shows (alpha above 0), placed at
// (left, top) of the picture as drawn, whose size full_width x full_height is what the
// size checks read (0: the picture is whole). Sixty hair layers of 512 x 512 are mostly
// empty, and would hold a megabyte each. Loaded layers keep that part in packed (picture
// stays empty); a layer made in memory may set picture instead. layer_picture gives the
// pixels either way.
struct HAIR_LAYER
{
    int32_t id = 0;
    int16_t weight = 100;
    RGBA_TEXTURE picture;
    PACKED_PICTURE packed;
    std::string name;
    uint32_t full_width = 0, full_height = 0;
    int32_t left = 0, top = 0;
};

struct BEARD_LAYER
{
    int32_t id = 0;
    std::string name;
    int16_t weight = 30;
    RGBA_TEXTURE picture;
    PACKED_PICTURE packed;
    uint32_t full_width = 0, full_height = 0;
    int32_t left = 0, top = 0;
};

// The shown part's pixels: the layer's own picture, or its packed part inflated into the
// last-used slot of its kind (valid until the next call for that kind or the layers are
// freed); null when the packed bytes do not inflate to their size.
const RGBA_TEXTURE* layer_picture(const HAIR_LAYER& layer);
const RGBA_TEXTURE* layer_picture(const BEARD_LAYER& layer);
// Bytes held by the layers' inflated slots (for the kit's memory count).
size_t layer_picture_slot_bytes();

struct JERSEY_STYLE
{
    int32_t id = 0;
    std::string name;
    std::string file_name;
    RGBA_TEXTURE picture;
};

// Where a beard layer lands on the face texture, and the layers' sizes.
constexpr int32_t BEARD_LAYER_LEFT = 26;
constexpr int32_t BEARD_LAYER_TOP = 272;
constexpr uint32_t BEARD_LAYER_WIDTH = 460;
constexpr uint32_t BEARD_LAYER_HEIGHT = 220;
constexpr uint32_t HAIR_LAYER_SIZE = 512;

// Lists by hair colour 0..5 (0 stays empty).
std::vector<std::unique_ptr<HAIR_LAYER>>& get_hair_layers(int32_t colour);
std::vector<std::unique_ptr<BEARD_LAYER>>& get_beard_layers(int32_t colour);
std::vector<std::unique_ptr<JERSEY_STYLE>>& get_jersey_styles();
int16_t get_beard_style_count();
int16_t get_hair_style_count();

// facegen_folder: $MYCUSTDATA/facegen; jerseys_folder: the shared jerseys folder.
bool load_beard_layers(const std::string& facegen_folder);
bool load_hair_layers(const std::string& facegen_folder);
bool load_jersey_styles(const std::string& jerseys_folder);
void free_hair_layers();
void free_beard_layers();
void free_jersey_styles();
int32_t get_jersey_style_count();
JERSEY_STYLE* get_jersey_style(int32_t index);
// pick_random_jersey_style (model/people/face_tables.h) draws from the ids published here.
// The loaded layers become the tables new faces are drawn from: the hair style count,
// the beards with their weights and the jersey style ids.
void publish_face_tables();
void set_beard_frequency(int16_t percent);
