// The picture cache (sharing, scaled and private variants, placeholders, purging, the
// stored form) and frame sets (loading, exact drawing at odd sizes, pre-rendering,
// overlays, hit tests).
#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/byte_buffer_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/image_file_counts.h"
#include "platform/image_frame_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using kwel_test::BYTE_BUFFER_DEVICE;

// The name of a path variable, not a path. SetUp binds it to the test's own folder, and the stored
// form keeps this name, so a cache read back later still answers requests made with it.
constexpr const char* pics = "$CACHE_TEST_PICTURES";

// Gives each test a folder and a cache of its own. Pictures are written as real PNG files and then
// requested through the path variable, so a test must save a picture before its first request
// unless it wants the failed lookup.
class ImageCacheTest : public ::testing::Test
{
  protected:
    std::string dir;
    FOLDER folder;
    IMAGE_CACHE cache;

    void SetUp() override
    {
        // The folder must exist before the path variable can point to it, and the variable must be
        // set before a test asks the cache for a picture.
        dir = kwel_test::make_temp_folder("image_cache");
        ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
        set_path_variable(pics, folder);
        // Pre-rendering is a program-wide switch that one test turns off. It is put back both here
        // and in TearDown, so no test depends on which one ran before it.
        reset_frame_set_prerendering();
    }
    void TearDown() override
    {
        // Frame sets are locals of the test bodies, so they have already handed back their
        // references when the cache is emptied here.
        cache.free_all();
        remove_path_variable(pics);
        reset_frame_set_prerendering();
    }

    // Saves a picture whose pixels are given row by row.
    void save(const char* name, int w, int h, const std::vector<COLOUR>& pixels)
    {
        // The caller must pass w * h colours. Pixel (x, y) comes from index y * w + x, so in a
        // picture 4 wide, pixel (1, 1) is the sixth value.
        IMAGE image(static_cast<int16_t>(w), static_cast<int16_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.get_row(static_cast<int16_t>(y))[x] = pixels[static_cast<size_t>(y * w + x)];
        const std::string file = std::string(name) + ".png";
        // A failed assertion in a helper leaves the helper, not the test: the failure is recorded
        // and the test body goes on with its next line.
        ASSERT_TRUE(image.save_png_file(&folder, file.c_str()));
    }
    void save_solid(const char* name, int w, int h, COLOUR colour)
    {
        save(name, w, h, std::vector<COLOUR>(static_cast<size_t>(w * h), colour));
    }
};

// Neither the pointer nor the position is checked, so the picture must be known to exist and to
// contain (x, y).
COLOUR pixel(const IMAGE* image, int x, int y) { return image->get_row(static_cast<int16_t>(y))[x]; }

// Copies the pixels into one flat list, so that a whole picture can be compared with a table
// written out in the test.
std::vector<COLOUR> rows_of(const IMAGE& image)
{
    std::vector<COLOUR> out;
    for (int y = 0; y < image.get_height(); ++y)
        for (int x = 0; x < image.get_width(); ++x)
            out.push_back(image.get_row(static_cast<int16_t>(y))[x]);
    return out;
}

// The letters are opaque and differ in the red channel alone, so a piece that lands in the wrong
// place shows up as another value. Z has no red and a little blue; it fills the targets to show
// which pixels were left untouched.
constexpr COLOUR A = 0xFF100000u, B = 0xFF200000u, C = 0xFF300000u, D = 0xFF400000u, E = 0xFF500000u,
                 F = 0xFF600000u, G = 0xFF700000u, H = 0xFF800000u, I = 0xFF900000u, J = 0xFFA00000u,
                 Z = 0xFF000001u;
} // namespace

TEST_F(ImageCacheTest, SamePictureIsLoadedOnceAndShared)
{
    save_solid("ball", 4, 4, A);
    // Each successful request adds a reference, also when the picture is already held, so these
    // two calls need two releases.
    IMAGE* first = cache.get_image(pics, "ball");
    IMAGE* second = cache.get_image(pics, "ball");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.get_entry(first)->reference_count, 2);
    EXPECT_EQ(cache.get_file_load_count(), 1u);
    IMAGE_CACHE_ENTRY* entry = cache.get_entry(first);
    // The return value is the number of holders left: two requests, so 1 and then 0. The entry
    // pointer stays usable after the second release because this cache does not discard idle
    // entries.
    EXPECT_EQ(cache.release_image(entry), 1);
    EXPECT_EQ(cache.release_image(entry), 0);
    // Nobody holds it, but the program's cache keeps it for the next request.
    EXPECT_EQ(cache.get_entry_count(), 1);
    EXPECT_EQ(cache.get_image(pics, "ball"), first);
    EXPECT_EQ(cache.get_file_load_count(), 1u);
    // The request gave no size, so the picture has the width stored in its file.
    EXPECT_EQ(cache.get_natural_width(first), 4);
}

TEST_F(ImageCacheTest, AnotherSizeIsScaledFromTheDecodedPictureWhichStaysUnchanged)
{
    save_solid("ball", 4, 4, A);
    IMAGE* natural = cache.get_image(pics, "ball");
    // The 2 x 2 variant gets an entry and an image of its own. It is made from the pixels already
    // in memory, which is why the load count below stays at 1.
    IMAGE* small = cache.get_image(pics, "ball", 2, 2);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small, natural);
    EXPECT_EQ(small->get_width(), 2);
    EXPECT_EQ(natural->get_width(), 4);
    EXPECT_EQ(cache.get_file_load_count(), 1u);
    // A scaled variant still reports the size of the picture it came from: 4, although it is
    // itself 2 wide.
    EXPECT_EQ(cache.get_natural_width(small), 4);
    // The requested size is part of what identifies an entry, so a second request for 2 x 2 finds
    // the first variant.
    EXPECT_EQ(cache.get_image(pics, "ball", 2, 2), small);
    // With ANY_SIZE the unscaled picture serves any size.
    EXPECT_EQ(cache.get_image(pics, "ball", 3, 3, IMAGE_CACHE_ANY_SIZE), natural);
    // Case counts in names.
    EXPECT_EQ(cache.get_image(pics, "BALL", -1, -1, IMAGE_CACHE_LOOKUP_ONLY), nullptr);
}

TEST_F(ImageCacheTest, RecolouringASharedPictureGivesThisHolderAPrivateCopy)
{
    save_solid("shirt", 2, 2, 0xFFFF0000u); // a template of colour 1 only
    // Two holders of one image. Changing its pixels in place would recolour the picture for both
    // of them.
    IMAGE* mine = cache.get_image(pics, "shirt");
    IMAGE* theirs = cache.get_image(pics, "shirt");
    const COLOUR blue = 0xFF0000FFu, none = COLOUR_INVISIBLE;
    // The call below replaces the caller's pointer, so the old one is kept here for the
    // comparison.
    IMAGE* before = mine;
    // The pointer is passed by reference and comes back aimed at a private copy. Red, the first
    // template colour, turns blue; the other two colours are not wanted here.
    cache.recolour(mine, blue, none, none);
    EXPECT_NE(mine, before);
    EXPECT_EQ(pixel(mine, 0, 0), blue);
    EXPECT_EQ(pixel(theirs, 0, 0), 0xFFFF0000u);
    // The private mark is what keeps this entry out of later lookups and out of the stored form.
    EXPECT_TRUE(cache.get_entry(mine)->is_private);
    // Later requests never get the private copy.
    EXPECT_EQ(cache.get_image(pics, "shirt"), theirs);
    // An unscaled picture held once is still copied: it is the source of scaled ones.
    save_solid("cap", 2, 2, 0xFFFF0000u);
    IMAGE* cap = cache.get_image(pics, "cap");
    // This holder gives up the unscaled picture when it gets its copy. The old image can still be
    // read below because the cache keeps an idle entry.
    IMAGE* cap_before = cap;
    cache.make_grey(cap);
    EXPECT_NE(cap, cap_before);
    EXPECT_EQ(pixel(cap_before, 0, 0), 0xFFFF0000u);
}

TEST_F(ImageCacheTest, MissingPictureLeavesAPlaceholderUnlessAskedNotTo)
{
    // The result is null, yet an entry is left behind: a placeholder that remembers the failed
    // lookup.
    EXPECT_EQ(cache.get_image(pics, "ghost"), nullptr);
    EXPECT_EQ(cache.get_entry_count(), 1);
    // The count is noted rather than compared with a fixed number, so the test does not depend on
    // whether a failed attempt counts as a load.
    const uint32_t loads = cache.get_file_load_count();
    EXPECT_EQ(cache.get_image(pics, "ghost"), nullptr);
    EXPECT_EQ(cache.get_file_load_count(), loads); // the disk is not asked again
    // Neither of these requests may leave a trace. The single entry counted below is still the
    // placeholder for "ghost".
    EXPECT_EQ(cache.get_image(pics, "phantom", -1, -1, IMAGE_CACHE_NO_PLACEHOLDER), nullptr);
    EXPECT_EQ(cache.get_image(pics, "spectre", -1, -1, IMAGE_CACHE_LOOKUP_ONLY), nullptr);
    EXPECT_EQ(cache.get_entry_count(), 1);
}

TEST_F(ImageCacheTest, PurgeFreesIdlePicturesAndTheOthersWhenLetGo)
{
    save_solid("idle", 2, 2, A);
    save_solid("busy", 2, 2, B);
    IMAGE* idle = cache.get_image(pics, "idle");
    IMAGE* busy = cache.get_image(pics, "busy");
    // Releasing through the pointer also clears it, so the holder cannot go on using a picture it
    // has let go.
    cache.release(idle);
    EXPECT_EQ(idle, nullptr);
    // "idle" has no holder and is freed at once. "busy" still has one, so its entry stays and is
    // marked temporary instead.
    cache.purge_idle();
    EXPECT_EQ(cache.get_entry_count(), 1);
    EXPECT_TRUE(cache.get_entry(busy)->temporary);
    // A temporary entry is not found by new requests...
    IMAGE* fresh = cache.get_image(pics, "busy");
    // The new request had to make a second entry for the same name, so at this point the cache
    // holds both the temporary and the fresh one.
    EXPECT_NE(fresh, busy);
    // ...and goes as soon as its last holder lets go.
    cache.release(busy);
    // The temporary entry went with its last reference, which takes the count from two back to
    // one. The fresh entry is untouched, still with its single holder.
    EXPECT_EQ(cache.get_entry_count(), 1);
    EXPECT_EQ(cache.get_entry(fresh)->reference_count, 1);
}

TEST_F(ImageCacheTest, CacheThatDiscardsWhenReleasedFreesAtOnce)
{
    save_solid("ball", 2, 2, A);
    // The flag makes a cache that keeps nothing without a holder, so no image pointer from it may
    // be used after its last release.
    IMAGE_CACHE discarding(true);
    IMAGE* image = discarding.get_image(pics, "ball");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(discarding.get_image(pics, "nothing"), nullptr); // no placeholder either
    EXPECT_EQ(discarding.get_entry_count(), 1);
    // The count falls from 1 to 0 right away; a cache without the flag would keep this entry as an
    // idle one.
    discarding.release(image);
    EXPECT_EQ(discarding.get_entry_count(), 0);
}

TEST_F(ImageCacheTest, ResizedVariantsAreSharedBetweenHolders)
{
    save_solid("ball", 4, 4, A);
    IMAGE* one = cache.get_image(pics, "ball");
    IMAGE* two = cache.get_image(pics, "ball");
    // Resizing moves the holder's pointer to another entry. This copy of the pointer lets the test
    // look at the unscaled picture afterwards.
    IMAGE* natural = one;
    // The first call makes the 2 x 2 variant and the second finds it. Each holder moves its
    // reference along, so the natural picture goes from 2 holders to 1 and then to 0.
    cache.resize_image(one, 2, 2);
    cache.resize_image(two, 2, 2);
    EXPECT_EQ(one, two);
    EXPECT_EQ(one->get_width(), 2);
    EXPECT_EQ(natural->get_width(), 4);
    // Zero holders, but the entry remains as the source for other sizes, which is why the image
    // can still be read.
    EXPECT_EQ(cache.get_entry(natural)->reference_count, 0);
    cache.resize_image(one, -1, 2); // negative sizes do nothing
    EXPECT_EQ(one->get_width(), 2);
    // Back to the natural size: the holder shares the natural picture again.
    cache.resize_image(one, 4, 4);
    EXPECT_EQ(one, natural);
}

TEST_F(ImageCacheTest, ImagesTheCacheDoesNotOwnAreNotCached)
{
    // An image that lives on the stack, made without the cache. The cache must recognise such a
    // picture as foreign and leave it alone.
    IMAGE plain(3, 2);
    int unrelated = 0;
    // The link is in use and points to something that is no cache entry. A lookup that took the
    // link at its word would treat an int as an entry.
    plain.set_next_image(&unrelated); // another owner's chain link
    EXPECT_EQ(cache.get_entry(&plain), nullptr);
    save_solid("ball", 2, 2, A);
    // The same question is asked again with an entry in the cache, so that the answer does not
    // merely come from an empty list.
    cache.get_image(pics, "ball");
    EXPECT_EQ(cache.get_entry(&plain), nullptr);
    EXPECT_EQ(cache.add_reference(&plain), nullptr);
    // Without an entry the picture's own width is the answer, and a null picture has size 0.
    EXPECT_EQ(cache.get_natural_width(&plain), 3);
    EXPECT_EQ(cache.get_natural_height(nullptr), 0);
    IMAGE* ref = &plain;
    // No copy is made for a picture the cache does not own; the caller's pointer must come back
    // unchanged.
    cache.make_private(ref);
    EXPECT_EQ(ref, &plain);
}

TEST_F(ImageCacheTest, ReloadReadsTheFileAgain)
{
    save_solid("sign", 2, 2, A);
    IMAGE* image = cache.get_image(pics, "sign");
    // Writing the file again does not touch the decoded picture; the holder goes on seeing the old
    // pixels until a reload is asked for.
    save_solid("sign", 2, 2, B);
    EXPECT_EQ(pixel(image, 0, 0), A);
    // The new pixels are read into the same image, so holders keep their pointers and see the
    // change.
    EXPECT_TRUE(cache.reload_image(image));
    EXPECT_EQ(pixel(image, 0, 0), B);
    save_solid("sign", 2, 2, C);
    // The flag does the same as part of a request: the file is read again and the known image is
    // returned, not a second entry.
    EXPECT_EQ(cache.get_image(pics, "sign", -1, -1, IMAGE_CACHE_RELOAD), image);
    EXPECT_EQ(pixel(image, 0, 0), C);
}

TEST_F(ImageCacheTest, StoredFormReadsBackWithoutThePictureFiles)
{
    // The second pixel is half transparent, so the comparison at the end also shows that alpha
    // survives storing.
    save("logo", 2, 1, {A, 0x80112233u});
    IMAGE* logo = cache.get_image(pics, "logo");
    IMAGE* small = cache.get_image(pics, "logo", 1, 1);
    IMAGE* mine = cache.get_image(pics, "logo");
    // The tint turns the third request into a private copy. The cache now holds three entries, of
    // which two are written.
    cache.tint(mine, 0xFF00FF00u); // private: not stored
    ASSERT_NE(small, nullptr);
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(cache.put_to_data_device(&device));
    // The stored form starts with one version byte, followed by the four-byte entry count, lowest
    // byte first.
    EXPECT_EQ(device.bytes[0], IMAGE_CACHE_STORED_VERSION);
    EXPECT_EQ(device.bytes[1], 2); // two entries

    // With the file gone, the pixels seen below can come from nowhere but the stored data.
    ASSERT_EQ(std::remove((dir + "/logo.png").c_str()), 0);
    IMAGE_CACHE restored;
    // Writing left the position at the end, so it has to go back to the start before reading.
    device.position = 0;
    ASSERT_TRUE(restored.get_from_data_device(&device));
    ASSERT_EQ(restored.get_entry_count(), 2);
    // Holders are not stored: entries come back idle, with the folder still given as the path
    // variable.
    EXPECT_EQ(restored.get_entry_at(0)->reference_count, 0);
    EXPECT_STREQ(restored.get_entry_at(0)->folder, pics);
    // Entries keep their order, so the second is the variant requested at 1 x 1.
    EXPECT_EQ(restored.get_entry_at(1)->requested_width, 1);
    IMAGE* again = restored.get_image(pics, "logo");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rows_of(*again), rows_of(*logo));
    EXPECT_EQ(restored.get_file_load_count(), 0u);
}

TEST_F(ImageCacheTest, DamagedStoredFormFailsAndKeepsTheEntriesReadBeforeIt)
{
    // Two pictures of different sizes, so the stored form has two entries, each longer than 2048
    // bytes, and a cut can fall into either.
    save_solid("one", 2, 2, A);
    save_solid("two", 3, 3, B);
    cache.get_image(pics, "one");
    cache.get_image(pics, "two");
    BYTE_BUFFER_DEVICE good;
    ASSERT_TRUE(cache.put_to_data_device(&good));

    // Cut anywhere: false, never a crash. A count the remaining bytes cannot hold is
    // refused before anything is read; a cut inside the second entry keeps the first.
    const size_t first_entry_end = 5 + 2048 + 4 + 3 + 8 + 15 + 16;
    // The first entry ends at byte 2099. Keeping 3 bytes stops inside the count, 100 inside the
    // folder field, 2060 right behind the three letters of "one", and 2098 a single byte short of
    // the end. The last two cuts fall inside the second entry, so one entry survives.
    const struct
    {
        size_t cut;
        // How many entries must be present after the failed read: those that were complete before
        // the cut.
        int entries;
    } cuts[] = {{3, 0}, {100, 0}, {2060, 0}, {first_entry_end - 1, 0}, {good.bytes.size() - 40, 1},
                {good.bytes.size() - 1, 1}};
    for (const auto& c : cuts)
    {
        // A device with just the first bytes of the good data; reading runs into the end at the
        // cut.
        BYTE_BUFFER_DEVICE device(
            std::vector<uint8_t>(good.bytes.begin(), good.bytes.begin() + static_cast<long>(c.cut)));
        IMAGE_CACHE restored;
        EXPECT_FALSE(restored.get_from_data_device(&device)) << c.cut;
        EXPECT_EQ(restored.get_entry_count(), c.entries) << c.cut;
    }
    // Overwrites a few bytes of an otherwise good copy. The length stays the same, so what is
    // tested is a wrong value and not a short read.
    struct PATCH
    {
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Numbers are stored lowest byte first: FF FF FF 7F is 2147483647, four times FF is -1, FF FF
    // 00 00 is 65535 and 00 00 00 80 is -2147483648. The name length of the first entry stands at
    // 5 + 2048, behind the version, the count and the folder.
    const PATCH patches[] = {
        {0, {3}},                         // unknown version
        {1, {0xFF, 0xFF, 0xFF, 0x7F}},    // a count the data cannot hold
        {1, {0xFF, 0xFF, 0xFF, 0xFF}},    // negative count
        {5 + 2048, {0xFF, 0xFF, 0, 0}},   // a name longer than the data
        {5 + 2048, {0, 0, 0, 0x80}},      // negative name length
    };
    for (const PATCH& p : patches)
    {
        // Each patch starts from a new copy of the good data, so the damage does not add up.
        BYTE_BUFFER_DEVICE device(good.bytes);
        std::copy(p.bytes.begin(), p.bytes.end(), device.bytes.begin() + static_cast<long>(p.offset));
        IMAGE_CACHE restored;
        EXPECT_FALSE(restored.get_from_data_device(&device)) << p.offset;
        // The patches hit the header or the first entry, so nothing was complete before the
        // failure.
        EXPECT_EQ(restored.get_entry_count(), 0);
    }
}

// ---- Frame sets ---------------------------------------------------------------------

class FrameSetTest : public ImageCacheTest
{
  protected:
    // A nine-piece frame: 2 x 2 corners A B C D, top and bottom edges 1 x 2 E F, side
    // edges 2 x 1 G H, middle 1 x 1 I.
    void save_nine(const char* name)
    {
        // The frame set finds its pieces by these name endings. A test that needs another piece
        // saves it again after this call and before loading.
        const std::string n = name;
        save_solid((n + "_top_left").c_str(), 2, 2, A);
        save_solid((n + "_top_right").c_str(), 2, 2, B);
        save_solid((n + "_bottom_left").c_str(), 2, 2, C);
        save_solid((n + "_bottom_right").c_str(), 2, 2, D);
        save_solid((n + "_top_mid").c_str(), 1, 2, E);
        save_solid((n + "_bottom_mid").c_str(), 1, 2, F);
        save_solid((n + "_mid_left").c_str(), 2, 1, G);
        save_solid((n + "_mid_right").c_str(), 2, 1, H);
        save_solid((n + "_mid_mid").c_str(), 1, 1, I);
    }

    // What the target shows inside (x, y)-(x + w - 1, y + h - 1), row by row.
    static std::vector<COLOUR> area(const IMAGE& image, int x, int y, int w, int h)
    {
        // Unlike the corner coordinates taken by draw, w and h are sizes: area(image, 0, y, 9, 1)
        // is one row of nine pixels.
        std::vector<COLOUR> out;
        for (int r = y; r < y + h; ++r)
            for (int c = x; c < x + w; ++c)
                out.push_back(image.get_row(static_cast<int16_t>(r))[c]);
        return out;
    }
};

TEST_F(FrameSetTest, NinePiecesStretchedToAnOddSizeLandExactly)
{
    save_nine("btn");
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "btn"));
    // One pixel larger on each side than the frame, so drawing past the rectangle would overwrite
    // some Z.
    IMAGE target(9, 7);
    target.clear(Z, true);
    // The corners are inclusive: 1 to 7 and 1 to 5 make 7 x 5. Taking off the 2-pixel corners
    // leaves 3 columns and 1 row for the middle.
    set.draw(1, 1, 7, 5, false, &target, BLIT_MODE_COPY);
    const std::vector<COLOUR> expected = {
        Z, Z, Z, Z, Z, Z, Z, Z, Z, //
        Z, A, A, E, E, E, B, B, Z, //
        Z, A, A, E, E, E, B, B, Z, //
        Z, G, G, I, I, I, H, H, Z, //
        Z, C, C, F, F, F, D, D, Z, //
        Z, C, C, F, F, F, D, D, Z, //
        Z, Z, Z, Z, Z, Z, Z, Z, Z, //
    };
    EXPECT_EQ(rows_of(target), expected);

    // The same without the pre-rendered copy.
    frame_set_prerendering = false;
    // A new target, so that the comparison cannot pass on pixels left from the first drawing.
    // TearDown turns pre-rendering on again.
    IMAGE direct(9, 7);
    direct.clear(Z, true);
    set.draw(1, 1, 7, 5, false, &direct, BLIT_MODE_COPY);
    EXPECT_EQ(rows_of(direct), expected);
}

TEST_F(FrameSetTest, EdgeAndMiddleTilesAreCutAtTheFarSide)
{
    save_nine("panel");
    // A 2 x 2 middle and a 2-wide top edge: tiles that do not fit are cut.
    save("panel_mid_mid", 2, 2, {I, J, J, I});
    // Both files replace those written by save_nine; this works because the cache has not read
    // them yet.
    save("panel_top_mid", 2, 2, {E, F, E, F});
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "panel"));
    IMAGE target(7, 7);
    target.clear(Z, true);
    // 7 x 7 less the corners leaves 3 x 3 for the middle. Tiles start at its top left, so each row
    // shows one whole tile and then the first column of the next: I J I, and E F E along the top.
    set.draw(0, 0, 6, 6, false, &target, BLIT_MODE_COPY);
    const std::vector<COLOUR> expected = {
        A, A, E, F, E, B, B, //
        A, A, E, F, E, B, B, //
        G, G, I, J, I, H, H, //
        G, G, J, I, J, H, H, //
        G, G, I, J, I, H, H, //
        C, C, F, F, F, D, D, //
        C, C, F, F, F, D, D, //
    };
    EXPECT_EQ(rows_of(target), expected);
}

TEST_F(FrameSetTest, SidesShrinkInProportionAndGrowBackLater)
{
    save_nine("wide");
    // The sides now need 40 pixels, while the corners are still 2 wide.
    save_solid("wide_mid_left", 10, 1, G);
    save_solid("wide_mid_right", 30, 1, H);
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "wide"));
    IMAGE target(100, 10);
    // Only 20 pixels are available, so the sides get 20 * 10 / 40 = 5 and 20 * 30 / 40 = 15. The
    // corners take the width of the side they belong to.
    set.draw(0, 0, 19, 5, false, &target, BLIT_MODE_COPY);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::MID_LEFT)->get_width(), 5);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::MID_RIGHT)->get_width(), 15);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::TOP_LEFT)->get_width(), 5);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::BOTTOM_RIGHT)->get_width(), 15);
    // Nothing is left for the middle: G ends at column 4 and H starts at column 5.
    EXPECT_EQ(pixel(&target, 4, 3), G);
    EXPECT_EQ(pixel(&target, 5, 3), H);
    // With 100 pixels the sides fit again and must return to 10 and 30, so the shrunken size may
    // not replace the natural one.
    set.draw(0, 0, 99, 5, false, &target, BLIT_MODE_COPY);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::MID_LEFT)->get_width(), 10);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::MID_RIGHT)->get_width(), 30);
}

TEST_F(FrameSetTest, ThreePiecesSideBySideAndStacked)
{
    save_solid("bar_left", 2, 3, A);
    save("bar_mid", 2, 3, {E, F, E, F, E, F});
    save_solid("bar_right", 2, 3, B);
    IMAGE_FRAME_SET across(&cache);
    ASSERT_TRUE(across.load(pics, "bar"));
    IMAGE target(9, 3);
    // 9 less the two ends of 2 leaves 5 columns for a tile 2 wide: E F, E F and a cut E.
    across.draw(0, 0, 8, 2, false, &target, BLIT_MODE_COPY);
    const std::vector<COLOUR> row = {A, A, E, F, E, F, E, B, B};
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(area(target, 0, y, 9, 1), row) << y;

    save_solid("col_top", 3, 1, A);
    save("col_mid", 3, 2, {E, E, E, F, F, F});
    save_solid("col_bottom", 3, 2, B);
    IMAGE_FRAME_SET down(&cache);
    ASSERT_TRUE(down.load(pics, "col"));
    IMAGE column(3, 6);
    // Stacked, the ends take 1 and 2 of the 6 rows. The 3 rows between them show the tile's two
    // rows and then its first row again.
    down.draw(0, 0, 2, 5, false, &column, BLIT_MODE_COPY);
    const std::vector<COLOUR> left_column = {A, E, F, E, B, B};
    EXPECT_EQ(area(column, 0, 0, 1, 6), left_column);
}

TEST_F(FrameSetTest, SinglePictureIsCentredOrStretched)
{
    save_solid("dot", 2, 2, A);
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "dot"));
    IMAGE target(7, 5);
    target.clear(Z, true);
    // Centred at (7 - 2) / 2 = 2 and (5 - 2) / 2 = 1, both rounded down, so the spare pixel lies
    // to the right and below.
    set.draw(0, 0, 6, 4, false, &target, BLIT_MODE_BLEND);
    EXPECT_EQ(area(target, 2, 1, 3, 3), std::vector<COLOUR>({A, A, Z, A, A, Z, Z, Z, Z})); // at (2, 1)
    EXPECT_FALSE(set.is_opaque_at(0, 0, 7, 5));
    // The hit test takes the size of the frame, 7 x 5, and not its far corner. (3, 2) is the last
    // pixel of the centred dot, while (0, 0) lies outside it.
    EXPECT_TRUE(set.is_opaque_at(3, 2, 7, 5));
    // Stretched, it covers the whole rectangle (the scaler may round a channel down).
    set.set_re_render(true);
    set.draw(0, 0, 6, 4, true, &target, BLIT_MODE_COPY);
    for (COLOUR c : rows_of(target))
    {
        EXPECT_GE(get_alpha(c), 250);
        EXPECT_NEAR(get_red(c), get_red(A), 1);
    }
}

TEST_F(FrameSetTest, LoadFallsBackFromNineToThreeToOnePiece)
{
    save_solid("three_left", 1, 1, A);
    save_solid("three_mid", 1, 1, B);
    save_solid("three_right", 1, 1, C);
    save_solid("three", 1, 1, D); // a picture of the bare name is not used
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "three"));
    // Three pieces side by side fill the middle row of the nine slots, so the corner slots stay
    // empty.
    EXPECT_NE(set.get_piece(IMAGE_FRAME_SET::MID_LEFT), nullptr);
    EXPECT_EQ(set.get_piece(IMAGE_FRAME_SET::TOP_LEFT), nullptr);

    save_solid("lonely", 1, 1, D);
    // Loading into a set that is already in use replaces its pieces; a single picture goes into
    // the middle slot.
    ASSERT_TRUE(set.load(pics, "lonely"));
    EXPECT_EQ(pixel(set.get_piece(IMAGE_FRAME_SET::MID_MID), 0, 0), D);

    // A nine-piece set with a piece missing keeps what it found and answers false.
    save_nine("broken");
    // Removed before the first request for it, because a picture already in the cache would be
    // found without its file.
    ASSERT_EQ(std::remove((dir + "/broken_bottom_mid.png").c_str()), 0);
    IMAGE_FRAME_SET partial(&cache);
    EXPECT_FALSE(partial.load(pics, "broken"));
    EXPECT_TRUE(partial.is_loaded());
    // The set still held "lonely" here. A load that finds nothing also drops the earlier pieces.
    EXPECT_FALSE(set.load(pics, "nothing_here"));
    EXPECT_FALSE(set.is_loaded());
}

TEST_F(FrameSetTest, RedrawAtTheSameSizeIsOneBlit)
{
    save_nine("btn");
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "btn"));
    IMAGE target(20, 20);
    set.draw(0, 0, 9, 9, false, &target, BLIT_MODE_COPY);
    // Again 10 x 10 but at another place: the position does not matter to the rendered copy, so it
    // is used again.
    set.draw(5, 5, 14, 14, false, &target, BLIT_MODE_COPY);
    EXPECT_EQ(set.get_render_count(), 1u);
    // One column wider, so the copy no longer fits and is rendered a second time.
    set.draw(0, 0, 10, 9, false, &target, BLIT_MODE_COPY);
    EXPECT_EQ(set.get_render_count(), 2u);
    const COLOUR red = 0xFFFF0000u;
    set.tint(red); // changed pictures are rendered anew
    set.draw(0, 0, 10, 9, false, &target, BLIT_MODE_COPY);
    EXPECT_EQ(set.get_render_count(), 3u);
}

TEST_F(FrameSetTest, CopySharesThePicturesAndReleaseGivesThemBack)
{
    save_nine("btn");
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "btn"));
    {
        IMAGE_FRAME_SET copy(&cache);
        // The copy takes references to the same pictures instead of duplicating them, and gives
        // them back when it goes out of scope at the end of this block.
        copy.copy(set);
        EXPECT_EQ(copy.get_piece(IMAGE_FRAME_SET::MID_MID), set.get_piece(IMAGE_FRAME_SET::MID_MID));
        EXPECT_EQ(cache.get_entry(set.get_piece(IMAGE_FRAME_SET::MID_MID))->reference_count, 2);
    }
    EXPECT_EQ(cache.get_entry(set.get_piece(IMAGE_FRAME_SET::MID_MID))->reference_count, 1);
    // Fetched before the release, since the set has no pieces to ask for afterwards. The idle
    // entry is still in the cache.
    IMAGE* mid = set.get_piece(IMAGE_FRAME_SET::MID_MID);
    set.release();
    EXPECT_EQ(cache.get_entry(mid)->reference_count, 0);
    EXPECT_FALSE(set.is_loaded());
}

TEST_F(FrameSetTest, HitTestSamplesThePieceUnderThePoint)
{
    save_nine("btn");
    // Replaces the corner file before the set is loaded; just its outermost pixel is see-through.
    save("btn_top_left", 2, 2, {COLOUR_INVISIBLE, A, A, A}); // a rounded corner
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "btn"));
    // In a 7 x 5 frame these points fall on the clear corner pixel, its opaque neighbour, the
    // middle and the bottom right corner.
    EXPECT_FALSE(set.is_opaque_at(0, 0, 7, 5));
    EXPECT_TRUE(set.is_opaque_at(1, 0, 7, 5));
    EXPECT_TRUE(set.is_opaque_at(3, 2, 7, 5));
    EXPECT_TRUE(set.is_opaque_at(6, 4, 7, 5));
}

TEST_F(FrameSetTest, OverlaysAreCentredAndCutToTheFrameShape)
{
    // A single picture whose left half is see-through, with a centred and a scaled
    // overlay.
    save("badge", 4, 2, {COLOUR_INVISIBLE, COLOUR_INVISIBLE, A, A, COLOUR_INVISIBLE, COLOUR_INVISIBLE, A, A});
    // One pixel is enough, since this kind of overlay is scaled to the frame.
    save_solid("badge_solay", 1, 1, 0xFF00FF00u);
    IMAGE_FRAME_SET set(&cache);
    ASSERT_TRUE(set.load(pics, "badge"));
    IMAGE target(4, 2);
    target.clear(Z, true);
    set.draw(0, 0, 3, 1, true, &target, BLIT_MODE_BLEND);
    // The scaled overlay covers the frame but is cut away where the frame is empty.
    EXPECT_EQ(rows_of(target), std::vector<COLOUR>({Z, Z, 0xFF00FF00u, 0xFF00FF00u, Z, Z, 0xFF00FF00u, 0xFF00FF00u}));

    save_solid("seal", 3, 3, A);
    save_solid("seal_colay", 1, 1, B);
    IMAGE_FRAME_SET seal(&cache);
    ASSERT_TRUE(seal.load(pics, "seal"));
    // Centred, the single pixel would lie at (1, 1). The offset moves it to (2, 1), which is index
    // 1 * 3 + 2 = 5 in the expected list.
    seal.set_overlay_offset(1, 0);
    IMAGE stamp(3, 3);
    seal.draw(0, 0, 2, 2, false, &stamp, BLIT_MODE_COPY);
    EXPECT_EQ(rows_of(stamp), std::vector<COLOUR>({A, A, A, A, A, B, A, A, A}));
}

namespace
{
// Listed loading: a frame set whose pieces lie in the folder loads them, each file
// opened once; the names its folder lacks are answered from the listing without an
// open; a file written while the listing is kept is seen only after it is dropped.
TEST_F(ImageCacheTest, ListedLoadingOpensEachListedFileOnceAndNoAbsentName)
{
    for (const char* piece : {"top_left", "top_mid", "top_right", "mid_left", "mid_mid", "mid_right", "bottom_left",
                              "bottom_mid", "bottom_right"})
        save_solid((std::string("frame_up_") + piece).c_str(), 2, 2, 0xFF102030u);
    // Switched on after the pieces are written, so that the listing contains them.
    cache.set_listed_loading(true);
    // Counting starts here, after the pictures were saved, so that the numbers below belong to
    // loading alone.
    reset_image_file_open_counts();
    IMAGE_FRAME_SET frame(&cache);
    EXPECT_TRUE(frame.load(pics, "frame_up", IMAGE_CACHE_NO_PLACEHOLDER));
    IMAGE_FRAME_SET missing(&cache);
    EXPECT_FALSE(missing.load(pics, "frame_down", IMAGE_CACHE_NO_PLACEHOLDER));
    // Nine opens for the nine pieces of the first set. The second set asked for names that the
    // listing lacks, and added neither an open nor a failed one.
    EXPECT_EQ(get_image_file_open_counts().opened, 9u);
    EXPECT_EQ(get_image_file_open_counts().absent, 0u);

    save_solid("late", 1, 1, 0xFF00FF00u);
    // Without a placeholder the failure is not remembered. A placeholder would answer the later
    // request with null although the file is there.
    EXPECT_EQ(cache.get_image(pics, "late", -1, -1, IMAGE_CACHE_NO_PLACEHOLDER), nullptr);
    // Turning listed loading off drops the listing; turning it on again leads to a new one that
    // includes "late".
    cache.set_listed_loading(false);
    cache.set_listed_loading(true);
    IMAGE* late = cache.get_image(pics, "late", -1, -1, IMAGE_CACHE_NO_PLACEHOLDER);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->get_pixel(0, 0), 0xFF00FF00u);
    cache.release(late);
    EXPECT_EQ(get_image_file_open_counts().absent, 0u);
    cache.set_listed_loading(false);
}

// A file whose extension names its kind is read once by that loader, whatever its
// case; the unlisted loader still finds a picture by its base name.
TEST_F(ImageCacheTest, NamedFilesAreOpenedOnceByTheirExtensionsLoader)
{
    IMAGE picture(3, 2);
    picture.clear(0xFF804020u, true);
    // The ending is in capitals, so a loader chosen by comparing the exact letters would not be
    // found.
    ASSERT_TRUE(picture.save_png_file(&folder, "shout.PNG"));
    reset_image_file_open_counts();
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_named_file(&folder, "shout.PNG"));
    EXPECT_EQ(loaded.get_width(), 3);
    EXPECT_EQ(get_image_file_open_counts().opened, 1u);
    EXPECT_EQ(get_image_file_open_counts().absent, 0u);
    // The missing name costs one failed open and no second try with another loader.
    EXPECT_FALSE(loaded.load_named_file(&folder, "absent.png"));
    EXPECT_EQ(get_image_file_open_counts().absent, 1u);
}
} // namespace
