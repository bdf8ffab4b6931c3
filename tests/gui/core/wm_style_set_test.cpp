// Style sets: defaults, the stored record in every version and byte order, damaged
// records, state pictures and their copies, gaps, text flags and text sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "gui/core/wm_style_set.h"
#include "platform/byte_buffer_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/image_frame_set.h"
#include "platform/window.h"

namespace
{
using kwel_test::BYTE_BUFFER_DEVICE;

// A path variable, not a real folder: SetUp points it at the test's temporary folder, so the
// stored image path stays the same text wherever that folder lies.
constexpr const char* pictures = "$STYLE_TEST_PICTURES";

// Every field set away from its default, so a field that is not stored or not read
// back shows.
void fill_every_field(WM_STYLE_SET& s)
{
    // Twelve characters, and the image name below has fifteen. The expected record size and the
    // offsets in the damaged-record tests count on these lengths.
    s.set_name("Button Style");
    // Names no file, so reading a filled set back probes for pictures and finds none.
    s.set_image_filename("no_such_picture");
    s.set_image_path("$STYLE_TEST_PICTURES");
    s.shading_type = 7;
    s.fg_colour = 0x11111111u;
    s.bg_colour = 0x22222222u;
    s.fading_colour = 0x33333333u;
    s.highlight_colour = 0x44444444u;
    s.highlight_text_colour = 0x55555555u;
    s.active_colour = 0x66666666u;
    s.active_text_colour = 0x77777777u;
    s.border_colour = 0x88888888u;
    s.mouse_over_colour = 0x99999999u;
    s.mouse_over_text_colour = 0xAAAAAAAAu;
    s.flashing_colour = 0xBBBBBBBBu;
    s.flashing_text_colour = 0xCCCCCCCCu;
    s.underline_colour = 0xDDDDDDDDu;
    s.visible = 0;
    s.style_flags = 0x8C0A0001u;
    s.extended_flags = 0x02000401u;
    s.retain_flags = 0x11;
    s.shading_flags = 0x80F5;
    s.font_id = 3;
    // Counts up so that the sizes get sixteen different values, from -100 in font_x_sz to -115 in
    // grid_two_tone_value. Two sizes stored in swapped places would then show, and the minus sign
    // shows whether the short is read back as signed.
    int16_t n = 100;
    for (int16_t* size : {&s.font_x_sz, &s.font_y_sz, &s.border_left_gap, &s.border_right_gap, &s.border_top_gap,
                          &s.border_bottom_gap, &s.cell_left_gap, &s.cell_right_gap, &s.cell_top_gap,
                          &s.cell_bottom_gap, &s.x_spacing, &s.y_spacing, &s.scrollbar_button_width,
                          &s.scrollbar_slider_width, &s.grid_scrollbar_width, &s.grid_two_tone_value})
        *size = static_cast<int16_t>(-(n++));
}

// Returns the bytes the set writes, in this machine's byte order for swap 0 and reversed for swap
// 1. The checks are EXPECT because ASSERT can't be used in a function that returns a value.
std::vector<uint8_t> write_record(WM_STYLE_SET& s, int32_t swap)
{
    BYTE_BUFFER_DEVICE device;
    device.set_swap(swap);
    EXPECT_TRUE(s.put_to_data_device(&device));
    EXPECT_FALSE(device.has_failed());
    return device.bytes;
}

// The older records, as earlier programs wrote them: the fields each version carried,
// and the image folder as a folder record up to version 5.
std::vector<uint8_t> write_old_record(const WM_STYLE_SET& s, int32_t version, int32_t swap)
{
    BYTE_BUFFER_DEVICE d;
    d.set_swap(swap);
    auto text = [&d](const char* t)
    {
        // A null text counts as length zero, and then no characters follow the length.
        const int32_t length = t ? static_cast<int32_t>(std::strlen(t)) : 0;
        d.write_long(static_cast<uint32_t>(length));
        if (length)
            d.write(t, length);
    };
    d.write_long(static_cast<uint32_t>(version));
    // The image name comes before the style's own name in the record.
    text(s.get_image_filename());
    text(s.get_name());
    if (version <= 5)
    {
        // From version 6 on the path is instead a field of fixed size, so only in the older
        // records does this part vary in length.
        FOLDER folder(s.image_path);
        EXPECT_TRUE(folder.put_to_data_device(&d));
    }
    else
        d.write(s.image_path, WM_STYLE_SET_PATH_SIZE);
    d.write_long(static_cast<uint32_t>(s.shading_type));
    // The table is in record order, not in order of version. A colour that came later sits between
    // older ones, so leaving it out moves up everything behind it: version 1 writes seven colours,
    // version 5 twelve and version 8 all thirteen.
    const struct
    {
        COLOUR colour;
        // The colour is written for this version and those above it.
        int32_t first_version;
    } colours[] = {{s.fg_colour, 1},
                   {s.bg_colour, 1},
                   {s.fading_colour, 1},
                   {s.highlight_colour, 1},
                   {s.highlight_text_colour, 1},
                   {s.active_colour, 1},
                   {s.active_text_colour, 5},
                   {s.border_colour, 1},
                   {s.mouse_over_colour, 2},
                   {s.mouse_over_text_colour, 2},
                   {s.flashing_colour, 4},
                   {s.flashing_text_colour, 3},
                   {s.underline_colour, 8}};
    for (const auto& c : colours)
        if (version >= c.first_version)
            d.write_long(c.colour);
    d.write_byte(s.visible);
    d.write_long(s.style_flags);
    d.write_long(s.extended_flags);
    // This one byte is the difference between a version 6 and a version 7 record. A reader that
    // expects it in version 6 would take the shading flags one byte off.
    if (version >= 7)
        d.write_byte(s.retain_flags);
    d.write_short(s.shading_flags);
    d.write_byte(s.font_id);
    // The same sixteen sizes in the same order as in fill_every_field.
    for (int16_t size : {s.font_x_sz, s.font_y_sz, s.border_left_gap, s.border_right_gap, s.border_top_gap,
                         s.border_bottom_gap, s.cell_left_gap, s.cell_right_gap, s.cell_top_gap, s.cell_bottom_gap,
                         s.x_spacing, s.y_spacing, s.scrollbar_button_width, s.scrollbar_slider_width,
                         s.grid_scrollbar_width, s.grid_two_tone_value})
        d.write_short(static_cast<uint16_t>(size));
    EXPECT_FALSE(d.has_failed());
    return d.bytes;
}

// Gives each test an empty picture folder behind the path variable and puts the global load mode
// and shading settings back to their defaults. Style sets that are local to a test body are gone
// by the time TearDown runs.
class StyleSetTest : public ::testing::Test
{
  protected:
    std::string dir;
    FOLDER folder;

    void SetUp() override
    {
        dir = kwel_test::make_temp_folder("style_set");
        ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
        // Must come before any picture is loaded, since the tests name their folder through this
        // variable only.
        set_path_variable(pictures, folder);
        // The load mode is a global that the cache mode test changes, so no test may rely on what
        // the one before it left.
        reset_style_set_image_load_mode();
        // TextSizeAddsGapsAndTheBorder counts on the toolkit's default shading, which is also
        // global.
        reset_shading_settings();
    }
    void TearDown() override
    {
        // The cache is shared by all tests and several of them save a picture named "btn". The
        // sets that used the pictures are already destroyed here, so their entries can go.
        get_image_cache().purge_idle();
        remove_path_variable(pictures);
    }

    // Saves a 4 by 4 picture of one colour, so any single pixel tells which file a slot was filled
    // from. The name is given without ".png". A failed ASSERT in here leaves only this helper, and
    // the test itself carries on.
    void save_picture(const char* name, COLOUR colour)
    {
        IMAGE image(4, 4);
        image.clear(colour, true);
        const std::string file = std::string(name) + ".png";
        ASSERT_TRUE(image.save_png_file(&folder, file.c_str()));
    }
};

TEST_F(StyleSetTest, NewStyleSetHasTheDefaults)
{
    WM_STYLE_SET s;
    EXPECT_EQ(s.shading_type, 1);
    EXPECT_EQ(s.fg_colour, 0xFFFFFFFFu);
    EXPECT_EQ(s.bg_colour, 0xFF000000u);
    // These eleven start invisible; only the foreground and background have a visible default.
    for (COLOUR c : {s.fading_colour, s.highlight_colour, s.highlight_text_colour, s.active_colour,
                     s.active_text_colour, s.border_colour, s.mouse_over_colour, s.mouse_over_text_colour,
                     s.flashing_colour, s.flashing_text_colour, s.underline_colour})
        EXPECT_EQ(c, COLOUR_INVISIBLE);
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.style_flags, 5u);
    EXPECT_EQ(s.extended_flags, 0u);
    // Records older than version 7 don't carry this value, and loading one has to give 0xEE as
    // well.
    EXPECT_EQ(s.retain_flags, 0xEE);
    EXPECT_EQ(s.shading_flags, 0x00FF);
    EXPECT_EQ(s.font_id, 255);
    // Minus one means not set. Zero is a real gap, as GapTotals shows.
    for (int16_t gap : {s.font_x_sz, s.font_y_sz, s.border_left_gap, s.border_right_gap, s.border_top_gap,
                        s.border_bottom_gap, s.cell_left_gap, s.cell_right_gap, s.cell_top_gap, s.cell_bottom_gap})
        EXPECT_EQ(gap, -1);
    EXPECT_EQ(s.x_spacing, 1);
    EXPECT_EQ(s.y_spacing, 1);
    EXPECT_EQ(s.scrollbar_button_width, 15);
    EXPECT_EQ(s.scrollbar_slider_width, 10);
    EXPECT_EQ(s.grid_scrollbar_width, 15);
    EXPECT_EQ(s.grid_two_tone_value, 20);
    EXPECT_EQ(s.get_name(), nullptr);
    EXPECT_EQ(s.get_image_filename(), nullptr);
    EXPECT_STREQ(s.image_path, "");
    EXPECT_FALSE(s.are_state_images_loaded());
    for (int32_t i = 0; i < WM_STATE_COUNT; ++i)
        EXPECT_EQ(s.get_state_image(i), nullptr);
}

TEST_F(StyleSetTest, VersionEightReadsBackIdenticallyInBothByteOrders)
{
    WM_STYLE_SET original;
    fill_every_field(original);
    // In record order: version, image name with its length, name with its length, path field,
    // shading type, thirteen colours, visible, style flags, extended flags, retain flags, shading
    // flags, font id and sixteen shorts. That makes 2188 bytes; a new field changes this sum and
    // needs a new version.
    const size_t expected_size = 4 + 4 + 15 + 4 + 12 + 2048 + 4 + 13 * 4 + 1 + 4 + 4 + 1 + 2 + 1 + 16 * 2;
    for (int32_t swap : {0, 1})
    {
        SCOPED_TRACE(swap ? "swapped" : "own order");
        const std::vector<uint8_t> bytes = write_record(original, swap);
        ASSERT_EQ(bytes.size(), expected_size);
        // Indexed by swap. The first row is the unswapped form, so the test expects to run on a
        // little-endian machine.
        const uint8_t version_bytes[2][4] = {{8, 0, 0, 0}, {0, 0, 0, 8}};
        EXPECT_EQ(std::memcmp(bytes.data(), version_bytes[swap], 4), 0);

        WM_STYLE_SET copy;
        BYTE_BUFFER_DEVICE in(bytes, swap);
        ASSERT_TRUE(copy.get_from_data_device(&in));
        // Nothing may be left over: a reader that skips a field at the end would still return
        // true.
        EXPECT_EQ(in.get_bytes_left(), 0);
        EXPECT_STREQ(copy.get_name(), "Button Style");
        EXPECT_STREQ(copy.get_image_filename(), "no_such_picture");
        EXPECT_STREQ(copy.image_path, "$STYLE_TEST_PICTURES");
        EXPECT_EQ(copy.underline_colour, 0xDDDDDDDDu);
        EXPECT_EQ(copy.retain_flags, 0x11);
        // The last of the sixteen sizes, 100 + 15 with the sign changed. It comes out right only
        // if everything before it was read at the right width.
        EXPECT_EQ(copy.grid_two_tone_value, -115);
        // True although "no_such_picture" has no file: the flag says that loading was done, not
        // that a picture was found.
        EXPECT_TRUE(copy.are_state_images_loaded());
        // Every field: the copy writes the very same bytes.
        EXPECT_EQ(write_record(copy, swap), bytes);
    }
}

TEST_F(StyleSetTest, EmptyTextsAreStoredAsLengthZeroAndReadAsNull)
{
    WM_STYLE_SET s;
    s.set_name("");
    s.set_image_filename(nullptr);
    const std::vector<uint8_t> bytes = write_record(s, 0);
    // The version and two zero lengths. With no characters after either length, the path field
    // starts at byte 12 instead of 39 as in a filled record.
    const uint8_t start[12] = {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), start, 12), 0);
    // The image path field is zero after its text.
    for (size_t i = 12; i < 12 + 2048; ++i)
        ASSERT_EQ(bytes[i], 0) << i;

    WM_STYLE_SET back;
    // Old texts are put in first, so the test shows that reading a zero length clears them and
    // doesn't just leave them alone.
    back.set_name("old name");
    back.set_image_filename("old image");
    BYTE_BUFFER_DEVICE in(bytes);
    ASSERT_TRUE(back.get_from_data_device(&in));
    EXPECT_EQ(back.get_name(), nullptr);
    EXPECT_EQ(back.get_image_filename(), nullptr);
}

TEST_F(StyleSetTest, OlderVersionsLoadWithTheFieldsTheyCarried)
{
    WM_STYLE_SET original;
    fill_every_field(original);
    // No pictures to look for: probing 31 frame names per read is slow and the texts
    // are read the same way in every version.
    original.set_image_filename(nullptr);
    const struct
    {
        // The flags say which fields the version carried. Where one is false, the loaded set must
        // hold the default and not the value it had before the read.
        int32_t version;
        bool active_text, mouse_over, flashing, flashing_text, retain;
    } cases[] = {
        {1, false, false, false, false, false},
        {5, true, true, true, true, false},
        {6, true, true, true, true, false},
        {7, true, true, true, true, true},
    };
    for (const auto& c : cases)
    {
        for (int32_t swap : {0, 1})
        {
            SCOPED_TRACE("version " + std::to_string(c.version) + (swap ? " swapped" : ""));
            const std::vector<uint8_t> bytes = write_old_record(original, c.version, swap);
            WM_STYLE_SET s;
            fill_every_field(s); // visible colours that an old record must clear
            // Emptied so that the path checked below can only have come from the record.
            s.set_image_path("");
            BYTE_BUFFER_DEVICE in(bytes, swap);
            ASSERT_TRUE(s.get_from_data_device(&in));
            EXPECT_EQ(in.get_bytes_left(), 0);
            // Up to version 5 a folder record, read back as its shortest expression.
            char folder_expression[FOLDER_PATH_SIZE] = {};
            // The expected text is built the same way, since the shortest expression for the
            // temporary folder depends on where it lies and needn't be the variable.
            FOLDER(pictures).make_path_expression(folder_expression);
            EXPECT_STREQ(s.image_path, c.version <= 5 ? folder_expression : pictures);
            // Whatever the text, it has to lead to the same folder.
            EXPECT_TRUE(FOLDER(s.image_path).is_same_folder(folder));
            EXPECT_EQ(s.fg_colour, original.fg_colour);
            EXPECT_EQ(s.border_colour, original.border_colour);
            EXPECT_EQ(s.active_text_colour, c.active_text ? original.active_text_colour : COLOUR_INVISIBLE);
            EXPECT_EQ(s.mouse_over_colour, c.mouse_over ? original.mouse_over_colour : COLOUR_INVISIBLE);
            EXPECT_EQ(s.mouse_over_text_colour, c.mouse_over ? original.mouse_over_text_colour : COLOUR_INVISIBLE);
            EXPECT_EQ(s.flashing_colour, c.flashing ? original.flashing_colour : COLOUR_INVISIBLE);
            EXPECT_EQ(s.flashing_text_colour, c.flashing_text ? original.flashing_text_colour : COLOUR_INVISIBLE);
            // Underline came with version 8, so none of these records has it.
            EXPECT_EQ(s.underline_colour, COLOUR_INVISIBLE);
            EXPECT_EQ(s.retain_flags, c.retain ? original.retain_flags : 0xEE);
            EXPECT_EQ(s.style_flags, original.style_flags);
            EXPECT_EQ(s.shading_flags, original.shading_flags);
            EXPECT_EQ(s.font_id, original.font_id);
            EXPECT_EQ(s.font_x_sz, original.font_x_sz);
            EXPECT_EQ(s.grid_two_tone_value, original.grid_two_tone_value);
        }
    }
}

TEST_F(StyleSetTest, TruncatedRecordsFailWithTheFailedFlag)
{
    WM_STYLE_SET original;
    fill_every_field(original);
    // In this record the image name starts at byte 8, the name at 27, the path at 39, the shading
    // type at 2087 and the colours at 2091. A cut at 2100 thus falls in the third colour, and the
    // last cut leaves half of the final short.
    const std::vector<uint8_t> bytes = write_record(original, 0);
    // Inside the version, a length, the name, the image path, the colours, the sizes.
    for (size_t cut : {size_t{0}, size_t{2}, size_t{6}, size_t{20}, size_t{100}, size_t{2100}, bytes.size() - 1})
    {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        BYTE_BUFFER_DEVICE in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        WM_STYLE_SET s;
        EXPECT_FALSE(s.get_from_data_device(&in));
        EXPECT_TRUE(in.has_failed());
        // A read that fails must not get as far as loading pictures.
        EXPECT_FALSE(s.are_state_images_loaded());
    }
}

TEST_F(StyleSetTest, CorruptRecordsFailWithTheFailedFlag)
{
    WM_STYLE_SET original;
    fill_every_field(original);
    const std::vector<uint8_t> good = write_record(original, 0);
    // Returns a copy of the good record with four bytes replaced. The value goes in unswapped,
    // which matches the record written with swap 0.
    auto with_long = [&good](size_t at, int32_t value)
    {
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    // Offset 4 is the length of the image name, and 4 + 4 + 15 = 23 is the length of the name
    // behind it. The last case asks for 2188 characters where only 2161 bytes follow, so a length
    // has to be checked against what is left and not just against the record size.
    const struct
    {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"version 0", with_long(0, 0)},
        {"version 9", with_long(0, 9)},
        {"negative version", with_long(0, -8)},
        {"negative image name length", with_long(4, -1)},
        {"image name longer than the record", with_long(4, 1 << 30)},
        {"name longer than the record", with_long(4 + 4 + 15, static_cast<int32_t>(good.size()))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        BYTE_BUFFER_DEVICE in(c.bytes);
        WM_STYLE_SET s;
        EXPECT_FALSE(s.get_from_data_device(&in));
        EXPECT_TRUE(in.has_failed());
    }
}

TEST_F(StyleSetTest, StatePicturesFillTheirSlots)
{
    save_picture("btn", 0xFF0000FFu);
    save_picture("btn_up", 0xFF00FF00u);
    save_picture("btn_alt", 0xFFFF0000u); // no "_alternate": slot 10 takes "_alt"
    WM_STYLE_SET s;
    s.set_image_filename("btn");
    s.set_image_path(pictures);
    s.load_state_images();
    EXPECT_TRUE(s.are_state_images_loaded());
    ASSERT_NE(s.get_state_image(WM_STATE_NORMAL), nullptr);
    ASSERT_NE(s.get_state_image(WM_STATE_UP), nullptr);
    ASSERT_NE(s.get_state_image(WM_STATE_ALTERNATE), nullptr);
    // The pixel shows that the slot was filled from "btn_alt"; a pointer alone could be some other
    // picture.
    EXPECT_EQ(s.get_state_image(WM_STATE_ALTERNATE)->get_piece(IMAGE_FRAME_SET::MID_MID)->get_pixel(0, 0),
              0xFFFF0000u);
    EXPECT_EQ(s.get_state_image(WM_STATE_DOWN), nullptr);
    EXPECT_EQ(s.get_state_image(WM_STATE_MORE_OVER), nullptr);
    // Indexes just outside the range give null, so callers may ask without checking first.
    EXPECT_EQ(s.get_state_image(-1), nullptr);
    EXPECT_EQ(s.get_state_image(WM_STATE_COUNT), nullptr);

    // "_alternate" wins over "_alt" when both exist.
    save_picture("btn_alternate", 0xFF123456u);
    // Loading again looks at the folder afresh, even though the set already counts as loaded.
    s.load_state_images();
    ASSERT_NE(s.get_state_image(WM_STATE_ALTERNATE), nullptr);
    EXPECT_EQ(s.get_state_image(WM_STATE_ALTERNATE)->get_piece(IMAGE_FRAME_SET::MID_MID)->get_pixel(0, 0),
              0xFF123456u);

    s.release_state_images();
    EXPECT_FALSE(s.are_state_images_loaded());
    EXPECT_EQ(s.get_state_image(WM_STATE_NORMAL), nullptr);

    // Without an image name nothing happens, not even a release.
    s.load_state_images();
    s.set_image_filename(nullptr);
    s.load_state_images();
    EXPECT_NE(s.get_state_image(WM_STATE_NORMAL), nullptr);
}

TEST_F(StyleSetTest, OnlyCachedPicturesInCacheMode)
{
    save_picture("cached_only", 0xFF0000FFu);
    // In this mode a picture is taken from the cache or not at all. The file saved above has not
    // been loaded by anyone yet.
    style_set_image_load_mode = 8;
    WM_STYLE_SET s;
    s.set_image_filename("cached_only");
    s.set_image_path(pictures);
    s.load_state_images();
    EXPECT_TRUE(s.are_state_images_loaded());
    EXPECT_EQ(s.get_state_image(WM_STATE_NORMAL), nullptr); // on disk, but not in the cache
    reset_style_set_image_load_mode();
    // The earlier try marked the set as loaded, but that does not stop a second one.
    s.load_state_images();
    EXPECT_NE(s.get_state_image(WM_STATE_NORMAL), nullptr);
}

TEST_F(StyleSetTest, AnImageFolderFromAFileThatNamesNoKnownPlaceLoadsNothing)
{
    save_picture("btn", 0xFF0000FFu);
    // In turn an unknown variable, an absolute path, a path that climbs out of its variable's
    // folder, and no path at all.
    for (const char* path : {"$NO_SUCH_PLACE/images", "/etc", "$STYLE_TEST_PICTURES/../..", ""})
    {
        SCOPED_TRACE(path);
        WM_STYLE_SET s;
        s.set_image_filename("btn");
        s.set_image_path(path);
        BYTE_BUFFER_DEVICE record;
        ASSERT_TRUE(s.put_to_data_device(&record));
        // Back to the start, so the same device is read from where the record was written.
        record.set_position(0, false);
        WM_STYLE_SET back;
        // An unusable folder is not a damaged record: the read succeeds and the set is just left
        // without pictures.
        EXPECT_TRUE(back.get_from_data_device(&record));
        EXPECT_TRUE(back.are_state_images_loaded());
        EXPECT_EQ(back.get_state_image(WM_STATE_NORMAL), nullptr);
    }
}

TEST_F(StyleSetTest, CopiesHoldTheirOwnFrameSetsOverTheSameCachedPictures)
{
    save_picture("btn", 0xFF0000FFu);
    save_picture("btn_over", 0xFF00FF00u);
    // On the heap so that it can be destroyed while the copy is still in use.
    auto* original = new WM_STYLE_SET;
    fill_every_field(*original);
    original->set_image_filename("btn");
    original->set_image_path(pictures);
    original->load_state_images();

    WM_STYLE_SET copy;
    EXPECT_EQ(copy.copy_from(*original), &copy);
    EXPECT_TRUE(copy.are_state_images_loaded());
    EXPECT_STREQ(copy.get_name(), "Button Style");
    EXPECT_EQ(write_record(copy, 0), write_record(*original, 0));
    ASSERT_NE(copy.get_state_image(WM_STATE_OVER), nullptr);
    // Two frame sets, but the same image inside them: the copy costs no second picture, and
    // releasing one set must not take the image from the other.
    EXPECT_NE(copy.get_state_image(WM_STATE_OVER), original->get_state_image(WM_STATE_OVER));
    const IMAGE* shared = original->get_state_image(WM_STATE_OVER)->get_piece(IMAGE_FRAME_SET::MID_MID);
    EXPECT_EQ(copy.get_state_image(WM_STATE_OVER)->get_piece(IMAGE_FRAME_SET::MID_MID), shared);
    EXPECT_EQ(copy.get_state_image(WM_STATE_DOWN), nullptr);

    delete original; // the copy's pictures stay
    const IMAGE* kept = copy.get_state_image(WM_STATE_OVER)->get_piece(IMAGE_FRAME_SET::MID_MID);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->get_pixel(1, 1), 0xFF00FF00u);

    // Copying a set without pictures releases the copy's own.
    WM_STYLE_SET plain;
    copy.copy_from(plain);
    EXPECT_EQ(copy.get_state_image(WM_STATE_OVER), nullptr);
    EXPECT_EQ(copy.get_name(), nullptr);
    EXPECT_FALSE(copy.are_state_images_loaded());
}

TEST_F(StyleSetTest, GapTotals)
{
    WM_STYLE_SET s;
    s.font_x_sz = 9;
    const struct
    {
        int16_t left, right, expected;
    } horizontal[] = {{4, -1, 8}, {-1, 4, 8}, {-1, -1, 9}, {4, 5, 9}, {0, 0, 0}};
    // An unset side takes the value of the other side, so 4 and -1 give 8. With both unset the
    // font width is the whole total, 9 and not 18. Two zeros are set gaps and give 0.
    for (const auto& c : horizontal)
    {
        s.border_left_gap = c.left;
        s.border_right_gap = c.right;
        // A value that no case expects, so an output left unwritten shows.
        int16_t out = -99;
        s.get_horizontal_gap(&out);
        EXPECT_EQ(out, c.expected) << c.left << " " << c.right;
    }
    const struct
    {
        int16_t top, bottom, default_gap, expected;
    } vertical[] = {{-1, -1, 3, 6}, {2, -1, 3, 5}, {-1, 7, 0, 7}, {2, 7, 3, 9}};
    // Here an unset side takes the default gap and not the other side's value: 2 and -1 with
    // default 3 give 5, and -1 and -1 give 6. With both set the default plays no part.
    for (const auto& c : vertical)
    {
        s.border_top_gap = c.top;
        s.border_bottom_gap = c.bottom;
        int16_t out = -99;
        s.get_vertical_gap(c.default_gap, &out);
        EXPECT_EQ(out, c.expected) << c.top << " " << c.bottom;
    }

    // An unset font width is the screen's.
    s.font_x_sz = -1;
    s.border_left_gap = -1;
    s.border_right_gap = -1;
    int16_t out = 0;
    s.get_horizontal_gap(&out);
    EXPECT_EQ(out, get_screen_image(0)->get_default_glyph_width());
}

TEST_F(StyleSetTest, TextFlagsFollowTheStyleFlags)
{
    WM_STYLE_SET s;
    s.style_flags = 0;
    EXPECT_EQ(s.get_text_flags(), 0);
    s.style_flags = ssf_left_justify_text | ssf_right_justify_text | ssf_shadow_text | ssf_bottom_align_text |
                    ssf_draw_border | ssf_wrap_text;
    // Six style flags go in and four text bits come out.
    EXPECT_EQ(s.get_text_flags(), 0x60 | 0x01 | 0x10);
    s.style_flags = ssf_inset_text | ssf_chiseled_text | ssf_top_align_text;
    EXPECT_EQ(s.get_text_flags(), 0x02 | 0x04 | 0x08);
}

TEST_F(StyleSetTest, TextSizeAddsGapsAndTheBorder)
{
    IMAGE* screen = get_screen_image(0);
    WM_STYLE_SET s;
    s.font_x_sz = 8;
    s.font_y_sz = 12;
    s.border_left_gap = 2;
    s.border_right_gap = 3;
    // The sides are set and the top and bottom are not, so the border width shows up in the height
    // only.
    s.shading_type = 9; // border width 4: unset top and bottom gaps are 4 each
    int16_t width = 0, height = 0;
    s.get_text_size("abc", &width, &height);
    // Measured with the screen's own default font, so the test doesn't depend on the glyph widths
    // of one font.
    const int16_t text = screen->get_text_width(static_cast<int8_t>(screen->get_default_font_id()), 8, 12, "abc");
    EXPECT_EQ(width, 2 + 3 + text + 1);
    EXPECT_EQ(height, 4 + 4 + 12 + 1);

    s.shading_type = 1; // the toolkit default (6): 2 each
    s.border_top_gap = 1;
    // A null text has no width but keeps the full line height: 2 + 3 + 0 + 1 = 6 wide and 1 + 2 +
    // 12 + 1 = 16 high.
    s.get_text_size(nullptr, &width, &height);
    EXPECT_EQ(width, 2 + 3 + 0 + 1);
    EXPECT_EQ(height, 1 + 2 + 12 + 1);
}
} // namespace
