// Loading the hair, beard and jersey pictures, and painting hair and beards.
#include "model/faces/face_layers.h"

#include <algorithm>
#include <filesystem>

#include <zlib.h>

#include "model/faces/myfacegen.h"
#include "model/people/face_tables.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "util/random_numbers.h"

namespace face_layers_impl
{
// Loads the hair, beard and jersey PNG files into memory and paints a face's hair and beard onto
// its texture. load_layers reads a folder, cuts each picture to its visible part and deflates it.
// Later, apply_hair and apply_beard find a layer by id, get its pixels through layer_picture and
// blend them in with paint. The hair and beard lists are indexed by hair colour, and loading keeps
// lists 1 to 5 parallel: the same position holds the same style in each. Load first, then call
// publish_face_tables so that new faces can draw from what was loaded.
std::vector<std::unique_ptr<HAIR_LAYER>> hair_layers[6];
std::vector<std::unique_ptr<BEARD_LAYER>> beard_layers[6];
std::vector<std::unique_ptr<JERSEY_STYLE>> jersey_styles;
int16_t beard_style_count = 0;
int16_t hair_style_count = 0;

// Plain file names, not paths. A missing or unreadable folder gives an empty list, not an error.
// The sort makes the order independent of the file system, which matters because load_layers lets
// the first usable file of an id decide its name and fallback picture.
std::vector<std::string> list_files_starting(const std::string& folder, const char* prefix)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code kind_error;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(kind_error) && name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The first two numbers of a name (digits runs), -1 where missing.
void read_ids(const std::string& name, int32_t* first, int32_t* second)
{
    int32_t found[2] = {-1, -1};
    int32_t n = 0;
    for (size_t i = 0; i < name.size() && n < 2;)
    {
        if (name[i] >= '0' && name[i] <= '9')
        {
            // The limit stops a run after nine significant digits, so the value fits an int32_t.
            long v = 0;
            while (i < name.size() && name[i] >= '0' && name[i] <= '9' && v < 100000000)
                v = v * 10 + (name[i++] - '0');
            found[n++] = static_cast<int32_t>(v);
        }
        else
            ++i;
    }
    *first = found[0];
    *second = found[1];
}

bool load_png(const std::string& folder, const std::string& name, RGBA_TEXTURE& out)
{
    FOLDER place;
    IMAGE image;
    if (!place.set_from_absolute_path(folder.c_str()) || !image.load_png_file(&place, name.c_str()) ||
        image.get_width() <= 0)
        return false;
    copy_image_to_rgba_texture(image, out);
    return true;
}

// The part of a layer picture that shows, and where it lies in the whole.
void keep_shown_part(const RGBA_TEXTURE& whole, RGBA_TEXTURE& part, uint32_t& full_width, uint32_t& full_height,
                     int32_t& left, int32_t& top)
{
    full_width = whole.width;
    full_height = whole.height;
    // The bounds start inside out, so the first visible pixel sets all four, and x0 stays above x1
    // when nothing shows.
    uint32_t x0 = whole.width, y0 = whole.height, x1 = 0, y1 = 0;
    for (uint32_t y = 0; y < whole.height; ++y)
        for (uint32_t x = 0; x < whole.width; ++x)
            if (whole.pixel(x, y)[3] != 0)
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // A fully transparent picture becomes 0 x 0 but keeps its full size, so it still passes the
    // size checks and simply paints nothing.
    if (x0 > x1)
    {
        part.resize(0, 0);
        left = top = 0;
        return;
    }
    // Both bounds are inclusive, hence the + 1: visible columns 100 to 400 give a part 301 wide
    // with left at 100.
    part.resize(x1 - x0 + 1, y1 - y0 + 1);
    for (uint32_t y = y0; y <= y1; ++y)
        std::copy_n(whole.pixel(x0, y), static_cast<size_t>(part.width) * 4, part.pixel(0, y - y0));
    left = static_cast<int32_t>(x0);
    top = static_cast<int32_t>(y0);
}

// Deflates the shown part at the fastest level: the layers are made at start-up, where
// time counts, and they shrink about tenfold even so. False leaves packed empty.
bool pack_picture(const RGBA_TEXTURE& picture, PACKED_PICTURE& packed)
{
    packed = PACKED_PICTURE();
    // An empty picture counts as success with nothing packed; pack_layer tells this apart by
    // looking at deflated.
    if (picture.bytes.empty())
        return true;
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 then
    // overwrites size with the length really used, and the buffer is trimmed to it.
    uLongf size = compressBound(static_cast<uLong>(picture.bytes.size()));
    packed.deflated.resize(size);
    if (compress2(packed.deflated.data(), &size, picture.bytes.data(), static_cast<uLong>(picture.bytes.size()),
                  Z_BEST_SPEED) != Z_OK)
    {
        packed.deflated.clear();
        return false;
    }
    packed.deflated.resize(size);
    packed.deflated.shrink_to_fit();
    packed.width = picture.width;
    packed.height = picture.height;
    static uint64_t packings = 0;
    // Counting starts at 1 because serial 0 marks a slot that holds nothing.
    packed.serial = ++packings;
    return true;
}

// One inflated layer per kind: a picture paints at most one hair and one beard, and the
// next picture often has the same ones (a bulk update walks a club's players).
struct PICTURE_SLOT
{
    uint64_t serial = 0;
    RGBA_TEXTURE picture;
};
PICTURE_SLOT hair_slot, beard_slot;

// Gives a layer's pixels, inflating only when the slot holds another packing. The returned pointer
// may point into the slot, so a second call for the same kind can change the pixels behind it.
template <typename LAYER>
const RGBA_TEXTURE* picture_of(const LAYER& layer, PICTURE_SLOT& slot)
{
    // Nothing packed means the layer carries its own pixels: it was made in memory, failed to
    // pack, or is fully transparent.
    if (layer.packed.deflated.empty())
        return &layer.picture;
    if (slot.serial == layer.packed.serial)
        return &slot.picture;
    // The slot is disowned before its pixels are overwritten. If inflating fails, no later call
    // can match the old serial and get half-written data.
    slot.serial = 0;
    slot.picture.resize(layer.packed.width, layer.packed.height);
    uLongf size = static_cast<uLongf>(slot.picture.bytes.size());
    // On input size is the room available, on output the bytes produced. A stream that inflates to
    // fewer bytes than width and height call for is refused too.
    if (uncompress(slot.picture.bytes.data(), &size, layer.packed.deflated.data(),
                   static_cast<uLong>(layer.packed.deflated.size())) != Z_OK ||
        size != slot.picture.bytes.size())
    {
        slot.picture.resize(0, 0);
        return nullptr;
    }
    slot.serial = layer.packed.serial;
    return &slot.picture;
}

// Keeps a loaded layer's shown part packed; where packing fails the pixels stay as they are.
template <typename LAYER>
void pack_layer(LAYER& layer)
{
    // The raw pixels go only once deflated bytes exist, so a visible part is held in exactly one
    // of the two forms.
    if (pack_picture(layer.picture, layer.packed) && !layer.packed.deflated.empty())
        layer.picture = RGBA_TEXTURE();
}

// Fills lists 1 to 5 from files named prefix, id, colour, name. Each accepted id adds one layer to
// every one of these lists, which keeps them parallel. False means only that the folder is absent
// and could not be created; unusable files are skipped.
template <typename LAYER>
bool load_layers(const std::string& facegen_folder, const char* prefix, std::vector<std::unique_ptr<LAYER>>* lists)
{
    std::error_code error;
    if (!std::filesystem::is_directory(facegen_folder, error) &&
        !std::filesystem::create_directories(facegen_folder, error))
        return false;
    for (const std::string& name : list_files_starting(facegen_folder, prefix))
    {
        const size_t u1 = name.find('_');
        const size_t u2 = u1 == std::string::npos ? u1 : name.find('_', u1 + 1);
        const size_t u3 = u2 == std::string::npos ? u2 : name.find('_', u2 + 1);
        // After the third underscore there must be room for a four-character extension, or the
        // length computed for layer_name would wrap below zero.
        if (u3 == std::string::npos || name.size() < u3 + 5)
            continue;
        int32_t id = 0, colour = 0;
        read_ids(name, &id, &colour);
        if (id < 1 || colour < 1 || colour > 5)
            continue;
        // Looking in list 1 is enough, as every style is in all five lists. It also skips the
        // other colour files of an id already handled, and the styles kept from an earlier load.
        const bool known = std::any_of(lists[1].begin(), lists[1].end(),
                                       [id](const std::unique_ptr<LAYER>& layer) { return layer->id == id; });
        if (known)
            continue;
        RGBA_TEXTURE picture;
        if (!load_png(facegen_folder, name, picture))
            continue;
        // For hair_12_3_curly.png, u3 is 9 and the length 19, so this takes 5 characters from
        // position 10: curly.
        const std::string layer_name = name.substr(u3 + 1, name.size() - 4 - (u3 + 1));
        auto make = [&](const RGBA_TEXTURE& p)
        {
            auto layer = std::make_unique<LAYER>();
            layer->id = id;
            layer->name = layer_name;
            keep_shown_part(p, layer->picture, layer->full_width, layer->full_height, layer->left, layer->top);
            pack_layer(*layer);
            return layer;
        };
        lists[colour].push_back(make(picture));
        for (int32_t k = 1; k <= 5; ++k)
        {
            if (k == colour)
                continue;
            // Swaps only the colour number: hair_12_3_curly.png leads to hair_12_1_curly.png and
            // so on. A variant must therefore match in everything after the colour.
            const std::string other = name.substr(0, u2 + 1) + std::to_string(k) + name.substr(u3);
            RGBA_TEXTURE other_picture;
            // A colour without a readable file gets the picture already loaded, so that no list
            // falls out of step.
            lists[k].push_back(make(load_png(facegen_folder, other, other_picture) ? other_picture : picture));
        }
    }
    return true;
}

// Blends a layer over the target with its top left corner at (left, top). Pixels that fall outside
// the target are skipped, so negative or overhanging positions are allowed.
void paint(RGBA_TEXTURE& target, const RGBA_TEXTURE& layer, int32_t left, int32_t top)
{
    for (uint32_t y = 0; y < layer.height; ++y)
    {
        // Signed 64-bit sums keep a negative offset negative for the range test instead of
        // wrapping.
        const int64_t ty = top + static_cast<int64_t>(y);
        if (ty < 0 || ty >= target.height)
            continue;
        for (uint32_t x = 0; x < layer.width; ++x)
        {
            const int64_t tx = left + static_cast<int64_t>(x);
            if (tx < 0 || tx >= target.width)
                continue;
            const uint8_t* s = layer.pixel(x, y);
            const uint32_t a = s[3];
            if (a == 0)
                continue;
            uint8_t* d = target.pixel(static_cast<uint32_t>(tx), static_cast<uint32_t>(ty));
            // Ordinary alpha blending, rounded down: layer 200 at alpha 128 over 100 gives (25600
            // + 12700) / 255 = 150.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
            d[3] = 255;
        }
    }
}
} // namespace face_layers_impl

// Hair and beard use separate slots, so fetching a beard leaves the hair pixels in place.
const RGBA_TEXTURE* layer_picture(const HAIR_LAYER& layer)
{
    return face_layers_impl::picture_of(layer, face_layers_impl::hair_slot);
}

const RGBA_TEXTURE* layer_picture(const BEARD_LAYER& layer)
{
    return face_layers_impl::picture_of(layer, face_layers_impl::beard_slot);
}

// Capacity is counted, not size, since a buffer can stay larger than the picture now in it.
size_t layer_picture_slot_bytes()
{
    return face_layers_impl::hair_slot.picture.bytes.capacity() + face_layers_impl::beard_slot.picture.bytes.capacity();
}

// A colour out of range is clamped, not refused: -1 gives list 0 and 9 gives list 5.
std::vector<std::unique_ptr<HAIR_LAYER>>& get_hair_layers(int32_t colour)
{
    return face_layers_impl::hair_layers[std::clamp(colour, 0, 5)];
}

std::vector<std::unique_ptr<BEARD_LAYER>>& get_beard_layers(int32_t colour)
{
    return face_layers_impl::beard_layers[std::clamp(colour, 0, 5)];
}

std::vector<std::unique_ptr<JERSEY_STYLE>>& get_jersey_styles()
{
    return face_layers_impl::jersey_styles;
}

// The count is taken when loading ends and reset on freeing. A layer added through
// get_beard_layers is not in it until the next load.
int16_t get_beard_style_count()
{
    return face_layers_impl::beard_style_count;
}

int16_t get_hair_style_count()
{
    return face_layers_impl::hair_style_count;
}

bool load_beard_layers(const std::string& facegen_folder)
{
    using namespace face_layers_impl;
    if (!load_layers(facegen_folder, "beard_", beard_layers))
        return false;
    beard_style_count = static_cast<int16_t>(beard_layers[1].size());
    // Shares a total weight of 30 evenly in whole numbers: 7 styles get 4 each, 28 together. This
    // overwrites earlier weights, so set_beard_frequency belongs after loading.
    const int16_t weight = beard_style_count > 0 ? static_cast<int16_t>(30 / beard_style_count) : 0;
    for (int32_t k = 1; k <= 5; ++k)
        for (auto& layer : beard_layers[k])
            layer->weight = weight;
    return true;
}

// Hair layers keep the default weight of their type; only the style count is set here.
bool load_hair_layers(const std::string& facegen_folder)
{
    using namespace face_layers_impl;
    if (!load_layers(facegen_folder, "hair_", hair_layers))
        return false;
    hair_style_count = static_cast<int16_t>(hair_layers[1].size());
    return true;
}

// Unlike the layer loaders, this does not create the folder: a missing one gives no styles and
// still returns true. Each call appends to the list.
bool load_jersey_styles(const std::string& jerseys_folder)
{
    using namespace face_layers_impl;
    for (const std::string& name : list_files_starting(jerseys_folder, "default_jersey_"))
    {
        const size_t u1 = name.find('_');
        // The prefix itself holds two underscores, so u1 and u2 are found and only the third,
        // after the id, can be missing.
        const size_t u2 = name.find('_', u1 + 1);
        const size_t u3 = u2 == std::string::npos ? u2 : name.find('_', u2 + 1);
        if (u3 == std::string::npos || name.size() < u3 + 5)
            continue;
        int32_t id = 0, unused = 0;
        read_ids(name, &id, &unused);
        if (id <= 0)
            continue;
        auto style = std::make_unique<JERSEY_STYLE>();
        if (!load_png(jerseys_folder, name, style->picture))
            continue;
        style->id = id;
        style->name = name.substr(u3 + 1, name.size() - 4 - (u3 + 1));
        style->file_name = name;
        jersey_styles.push_back(std::move(style));
    }
    return true;
}

// Also drops the inflated copy, so pointers from layer_picture end here. The published face tables
// keep their values until publish_face_tables runs again.
void free_hair_layers()
{
    for (auto& list : face_layers_impl::hair_layers)
        list.clear();
    face_layers_impl::hair_slot = face_layers_impl::PICTURE_SLOT();
    face_layers_impl::hair_style_count = 0;
}

void free_beard_layers()
{
    for (auto& list : face_layers_impl::beard_layers)
        list.clear();
    face_layers_impl::beard_slot = face_layers_impl::PICTURE_SLOT();
    face_layers_impl::beard_style_count = 0;
}

void free_jersey_styles()
{
    face_layers_impl::jersey_styles.clear();
}

int32_t get_jersey_style_count()
{
    return static_cast<int32_t>(face_layers_impl::jersey_styles.size());
}

// Null for an index out of range. The list keeps ownership, and the pointer lasts until
// free_jersey_styles.
JERSEY_STYLE* get_jersey_style(int32_t index)
{
    if (index < 0 || index >= get_jersey_style_count())
        return nullptr;
    return face_layers_impl::jersey_styles[static_cast<size_t>(index)].get();
}

void publish_face_tables()
{
    using namespace face_layers_impl;
    FACE_TABLES& tables = face_tables();
    tables.hair_style_count = hair_style_count;
    tables.beard_table.clear();
    // List 1 stands for all colours, since the lists are parallel and their weights are set
    // together.
    for (const auto& layer : beard_layers[1])
        tables.beard_table.push_back(FACE_BEARD_ENTRY{static_cast<int16_t>(layer->id), layer->weight});
    tables.jersey_style_ids.clear();
    for (const auto& style : jersey_styles)
        tables.jersey_style_ids.push_back(style->id);
}

void set_beard_frequency(int16_t percent)
{
    using namespace face_layers_impl;
    // Whole-number division again: 50 percent over 8 styles gives 6 each, 48 in total.
    const int16_t share = beard_style_count > 0 ? static_cast<int16_t>(percent / beard_style_count) : 0;
    for (size_t i = 0; i < beard_layers[1].size(); ++i)
        for (int32_t k = 1; k <= 5; ++k)
            if (i < beard_layers[k].size())
                beard_layers[k][i]->weight = share;
    // An empty table means no beards are published yet; the new weights then wait for
    // publish_face_tables.
    if (!face_tables().beard_table.empty())
        publish_face_tables();
}

// A style of 0 or below means no hair and counts as success. False means a bad colour, an unknown
// style, pixels that do not inflate or a wrong size, and the texture is then unchanged.
bool MYFACEGEN::apply_hair(RGBA_TEXTURE& texture)
{
    if (hair_style <= 0)
        return true;
    if (hair_color < 1 || hair_color > 5)
        return false;
    for (const auto& layer : get_hair_layers(hair_color))
        if (layer->id == hair_style)
        {
            const RGBA_TEXTURE* picture = layer_picture(*layer);
            if (picture == nullptr)
                return false;
            // The size check needs the picture as drawn, not the cut part; 0 means the picture was
            // never cut.
            const uint32_t w = layer->full_width != 0 ? layer->full_width : picture->width;
            const uint32_t h = layer->full_height != 0 ? layer->full_height : picture->height;
            if (w != HAIR_LAYER_SIZE || h != HAIR_LAYER_SIZE || texture.width != w || texture.height != h)
                return false;
            face_layers_impl::paint(texture, *picture, layer->left, layer->top);
            return true;
        }
    return false;
}

// Works like apply_hair, with the beard taking its colour from hair_color.
bool MYFACEGEN::apply_beard(RGBA_TEXTURE& texture)
{
    if (beard <= 0)
        return true;
    if (hair_color < 1 || hair_color > 5)
        return false;
    for (const auto& layer : get_beard_layers(hair_color))
        if (layer->id == beard)
        {
            const RGBA_TEXTURE* picture = layer_picture(*layer);
            if (picture == nullptr)
                return false;
            const uint32_t w = layer->full_width != 0 ? layer->full_width : picture->width;
            const uint32_t h = layer->full_height != 0 ? layer->full_height : picture->height;
            // A beard covers only part of the face, so the texture may be larger but must reach 26
            // + 460 = 486 wide and 272 + 220 = 492 high.
            if (w != BEARD_LAYER_WIDTH || h != BEARD_LAYER_HEIGHT || texture.width < BEARD_LAYER_LEFT + BEARD_LAYER_WIDTH ||
                texture.height < BEARD_LAYER_TOP + BEARD_LAYER_HEIGHT)
                return false;
            // The beard's place on the face and the cut part's offset add up: a part cut at (40,
            // 10) lands at (66, 282).
            face_layers_impl::paint(texture, *picture, BEARD_LAYER_LEFT + layer->left, BEARD_LAYER_TOP + layer->top);
            return true;
        }
    return false;
}
