// The skin database: compiling the test skin into sorted tables, the table operations,
// and skin.bin written, read, rewritten byte for byte, read byte-swapped and in its
// older versions; damaged files answer false and leave the database empty.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_colour_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/shaded_box.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_dialog.h"
#include "gui/widgets/wm_menu.h"
#include "platform/byte_buffer_device.h"
#include "platform/data_client_io.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"

namespace
{
using kwel_test::BYTE_BUFFER_DEVICE;
using kwel_test::read_file;
using kwel_test::write_file;

// Collects a table's names in index order so that a whole table can be compared at once. A record
// without a name yields "", since a std::string must not be built from a null pointer.
std::vector<std::string> names_of(int32_t count, const std::function<const char*(int32_t)>& name_at)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i)
        names.push_back(name_at(i) ? name_at(i) : "");
    return names;
}

// Holds one database over the temporary test skin. The tests fill it by compiling the skin folder
// or by reading bytes, and the helpers move its contents to and from files in that folder.
class SKIN_DATABASE : public kwel_test::TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        TEST_SKIN_GUI::SetUp();
        app = std::make_unique<WM_PTM_APP_INFO>();
    }
    void TearDown() override
    {
        // The database goes first, while the GUI that the base class set up still exists.
        app.reset();
        TEST_SKIN_GUI::TearDown();
    }
    void compile()
    {
        // Starting from an empty database lets a test compile again without finding records of the
        // previous run.
        app->clear();
        app->compile(skin_folder());
    }
    std::string bin_path() const { return skin_path + "/skin.bin"; }
    // Writes skin.bin of the compiled skin and answers its bytes.
    std::string write_bin(bool with_cache)
    {
        EXPECT_TRUE(app->write_file(skin_folder(), "skin.bin", with_cache));
        return read_file(bin_path());
    }
    // Puts the bytes into a second file of the same skin folder, so skin.bin keeps what write_bin
    // last wrote. The optional flag reports whether the file carried the image cache.
    bool read_bytes(const std::string& bytes, bool* carried = nullptr)
    {
        write_file(skin_path + "/other.bin", bytes);
        return app->read_file(skin_folder(), "other.bin", carried);
    }
    // The state a refused file must leave: no records in the tables, no name, and the settings
    // back at their defaults, of which 200 for spare_setting is the one checked.
    void expect_empty()
    {
        EXPECT_EQ(app->get_style_set_count(), 0);
        EXPECT_EQ(app->get_font_count(), 0);
        EXPECT_EQ(app->get_colour_count(), 0);
        EXPECT_EQ(app->get_image_count(), 0);
        EXPECT_EQ(app->get_constant_count(), 0);
        EXPECT_EQ(app->get_name(), nullptr);
        EXPECT_EQ(app->spare_setting, 200);
        EXPECT_FALSE(app->is_loaded());
    }

    std::unique_ptr<WM_PTM_APP_INFO> app;
};

TEST_F(SKIN_DATABASE, TestSkinCompilesIntoSortedTables)
{
    compile();
    // Table order matters beyond looks: the index reported by a search and the font ids both
    // follow from it.
    EXPECT_EQ(names_of(app->get_style_set_count(), [&](int32_t i) { return app->get_style_set(i)->get_name(); }),
              (std::vector<std::string>{"BUTTON", "CHECK_BOX", "DIALOG_BACKGROUND", "DIALOG_TITLE", "HINT", "LABEL",
                                        "PANEL", "PROGRESS_BAR", "TEXT_ENTRY"}));
    EXPECT_EQ(names_of(app->get_constant_count(), [&](int32_t i) { return app->get_constant(i)->get_name(); }),
              (std::vector<std::string>{"BAR_WIDTH", "DEMO_ENTRY_WIDTH", "DEMO_MARGIN", "DEMO_NUDGE",
                                        "DEMO_ROW_HEIGHT", "DEMO_UNSET"}));
    EXPECT_EQ(app->find_constant("DEMO_MARGIN")->value, 12); // "12px"
    EXPECT_EQ(app->find_constant("DEMO_UNSET")->value, 0);   // "px"
    EXPECT_EQ(app->find_constant("DEMO_NUDGE")->value, -5);
    EXPECT_EQ(app->find_constant("BAR_WIDTH")->value, 200); // from a sub-folder

    // Fonts take consecutive ids from 19 in name order.
    ASSERT_EQ(app->get_font_count(), 2);
    EXPECT_STREQ(app->get_font(0)->get_name(), "DejaVuSans");
    EXPECT_EQ(app->get_font(0)->font_id, 19);
    EXPECT_STREQ(app->get_font(1)->get_name(), "DejaVuSans-Bold");
    EXPECT_EQ(app->get_font(1)->font_id, 20);
    EXPECT_STREQ(app->get_font(1)->get_file_name(), "DejaVuSans-Bold.ttf");
    EXPECT_STREQ(app->get_font(1)->folder, "$APPDATA/skins/test/fonts");
    // Style sets name their fonts; the ids follow.
    EXPECT_EQ(app->find_style_set("LABEL")->font_id, 19);
    EXPECT_EQ(app->find_style_set("BUTTON")->font_id, 20);
    // The font size also comes from the style, not from the font record, which carries name, file,
    // folder and id.
    EXPECT_EQ(app->find_style_set("LABEL")->font_x_sz, 12);

    EXPECT_EQ(app->find_colour("LABEL_TEXT")->colour, 0xFF203040u);
    EXPECT_EQ(app->find_colour("ACCENT")->colour, 0xFF2060C0u);     // "&" form
    EXPECT_EQ(app->find_colour("HALF_SHADE")->colour, 0x80000000u);

    ASSERT_NE(app->find_image("LOGO"), nullptr);
    ASSERT_NE(app->find_image("LOGO")->get_image(), nullptr);
    EXPECT_EQ(app->find_image("LOGO")->get_image()->get_width(), 16);
    // The record exists although its picture could not be loaded. Code that finds an image record
    // must still check get_image for null.
    EXPECT_EQ(app->find_image("MISSING_PICTURE")->get_image(), nullptr);

    // The panel's nine-piece frame, found through "$HERE/../images".
    const WM_STYLE_SET* panel = app->find_style_set("PANEL");
    EXPECT_STREQ(panel->image_path, "$APPDATA/skins/test/images");
    ASSERT_NE(panel->get_state_image(WM_STATE_NORMAL), nullptr);
    EXPECT_NE(panel->get_state_image(WM_STATE_NORMAL)->get_piece(IMAGE_FRAME_SET::TOP_LEFT), nullptr);
    EXPECT_EQ(app->find_style_set("LABEL")->get_state_image(WM_STATE_NORMAL), nullptr);

    // Starts at a value that is neither a valid result here nor the miss value, so the test sees
    // that a failed search really writes -1.
    int32_t index = 7;
    EXPECT_EQ(app->find_style_set("button", &index), nullptr); // case counts
    EXPECT_EQ(index, -1);
    EXPECT_NE(app->find_style_set("HINT", &index), nullptr);
    // HINT is fifth in the sorted table, after BUTTON, CHECK_BOX, DIALOG_BACKGROUND and
    // DIALOG_TITLE.
    EXPECT_EQ(index, 4);
}

TEST_F(SKIN_DATABASE, FontResolversRoundTrip)
{
    compile();
    EXPECT_EQ(font_id_of_name("DejaVuSans-Bold", app.get()), 20);
    // The two directions signal a miss differently: an unknown name gives -1, an id no font uses
    // gives a null pointer.
    EXPECT_EQ(font_id_of_name("Nothing", app.get()), -1);
    EXPECT_STREQ(font_name_of_id(20, app.get()), "DejaVuSans-Bold");
    EXPECT_EQ(font_name_of_id(255, app.get()), nullptr);
}

TEST_F(SKIN_DATABASE, TableOperations)
{
    ASSERT_TRUE(app->add_constant());
    ASSERT_TRUE(app->add_constant());
    ASSERT_TRUE(app->add_constant());
    // A new record is named after its position counted from one, so the record at index 2 is
    // "Constant 3".
    EXPECT_STREQ(app->get_constant(2)->get_name(), "Constant 3");
    EXPECT_FALSE(app->remove_constant(-1));
    // With three records the valid indices are 0 to 2; the count itself is already out of range
    // and must be refused without changing the table.
    EXPECT_FALSE(app->remove_constant(3));
    EXPECT_TRUE(app->remove_constant(0));
    EXPECT_EQ(app->get_constant_count(), 2);
    // The records behind the removed one move down but keep their names, so a generated name no
    // longer matches its position.
    EXPECT_STREQ(app->get_constant(0)->get_name(), "Constant 2");
    app->get_constant(1)->set_name(nullptr); // no name sorts first
    app->get_constant(0)->set_name("b");
    ASSERT_TRUE(app->add_constant());
    app->get_constant(2)->set_name("B");
    // Before sorting the table holds "b", no name, "B". The comparison is by character code, which
    // puts upper case before lower case.
    app->sort_constants();
    EXPECT_EQ(names_of(3, [&](int32_t i) { return app->get_constant(i)->get_name(); }),
              (std::vector<std::string>{"", "B", "b"}));
    // Replaces the table with four blank records. Unlike add_constant, it gives them no names.
    EXPECT_TRUE(app->reset_constants(4));
    EXPECT_EQ(app->get_constant_count(), 4);
    EXPECT_EQ(app->get_constant(0)->get_name(), nullptr);
}

TEST_F(SKIN_DATABASE, SkinBinIsWrittenReadAndRewrittenByteForByte)
{
    compile();
    // These settings are moved off their defaults before writing. A reader that skipped them would
    // leave, for example, 200 instead of 321.
    app->spare_setting = 321;
    app->grey_behind_dialogs = 0;
    app->live_dialog_drag = 0;
    app->set_name("Test Application");
    // The second pass writes the database that the first pass read back, so the cached form is
    // also produced from loaded records and not just from compiled ones.
    for (bool with_cache : {false, true})
    {
        SCOPED_TRACE(with_cache);
        const std::string first = write_bin(with_cache);
        ASSERT_GT(first.size(), 100u);
        EXPECT_EQ(first[0], 0); // little-endian marker
        // Begins as the opposite of the expected answer, so a read that never sets it fails the
        // check below.
        bool carried = !with_cache;
        ASSERT_TRUE(read_bytes(first, &carried));
        EXPECT_EQ(carried, with_cache);
        EXPECT_TRUE(app->is_loaded());
        // Reading sets this global according to the file: 8 when the pictures came with it, 1 when
        // they did not.
        EXPECT_EQ(style_set_image_load_mode, with_cache ? 8 : 1);
        EXPECT_EQ(app->spare_setting, 321);
        EXPECT_EQ(app->grey_behind_dialogs, 0);
        EXPECT_EQ(app->live_dialog_drag, 0);
        EXPECT_EQ(app->get_font(1)->font_id, 20);
        EXPECT_EQ(app->find_constant("DEMO_MARGIN")->value, 12);
        EXPECT_NE(app->find_image("LOGO")->get_image(), nullptr);
        EXPECT_NE(app->find_style_set("PANEL")->get_state_image(WM_STATE_NORMAL), nullptr);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(write_bin(with_cache) == first);
    }
}

TEST_F(SKIN_DATABASE, CachedPicturesNeedNoFiles)
{
    compile();
    const std::string bytes = write_bin(true);
    // The records are dropped before the cache they take their pictures from is emptied. After
    // that, and with the PNG files deleted, the bytes in memory are the remaining source of the
    // pictures.
    app->clear();
    get_image_cache().free_all();
    for (const auto& entry : std::filesystem::directory_iterator(skin_path + "/images"))
        if (entry.path().extension() == ".png")
            std::filesystem::remove(entry.path());
    ASSERT_TRUE(read_bytes(bytes));
    ASSERT_NE(app->find_image("LOGO")->get_image(), nullptr);
    EXPECT_EQ(app->find_image("LOGO")->get_image()->get_height(), 16);
    // The style's frame pictures must come out of the cache as well, not just those of the image
    // table.
    EXPECT_NE(app->find_style_set("PANEL")->get_state_image(WM_STATE_NORMAL), nullptr);
}

// The file as a machine of the other byte order writes it: marker 1, every 2- and
// 4-byte value reversed.
std::string write_swapped(WM_PTM_APP_INFO& app, bool with_cache)
{
    BYTE_BUFFER_DEVICE d;
    // The marker is written before swapping is switched on. It is a single byte, which a reader
    // can interpret before it knows the byte order of the rest.
    d.write_byte(1);
    // From here on the device reverses multi-byte values, so the version, the image cache and the
    // database all go out in the other order through their normal writers.
    d.set_swap(1);
    d.write_short(16);
    d.write_byte(with_cache ? 1 : 0);
    if (with_cache)
    {
        EXPECT_TRUE(write_client(&d, &get_image_cache()));
    }
    EXPECT_TRUE(write_client(&d, &app));
    return std::string(d.bytes.begin(), d.bytes.end());
}

TEST_F(SKIN_DATABASE, ByteSwappedFileReads)
{
    compile();
    // A value whose two low bytes differ, so a reader that forgot to reverse them would not get
    // the same number back.
    app->spare_setting = 0x1234;
    const std::string plain = write_bin(true);
    const std::string swapped = write_swapped(*app, true);
    // Swapping changes the order of bytes within values and never their number, so the two files
    // differ in content but not in length.
    ASSERT_EQ(swapped.size(), plain.size());
    EXPECT_NE(swapped, plain);
    ASSERT_TRUE(read_bytes(swapped));
    EXPECT_EQ(app->spare_setting, 0x1234);
    EXPECT_EQ(app->find_colour("ACCENT")->colour, 0xFF2060C0u);
    // The byte order of the source is not remembered: what was read swapped is written again in
    // the plain order.
    EXPECT_TRUE(write_bin(true) == plain);
}

// ---- older versions, from a writer kept only for tests --------------------------------

// Writes the skin in an older version: 14 without the cache flag byte, 15 with it;
// both store font and image folders as folder records and fonts with their id.
std::string write_version(WM_PTM_APP_INFO& app, int16_t version, bool with_cache)
{
    BYTE_BUFFER_DEVICE d;
    d.write_byte(0);
    d.write_short(static_cast<uint16_t>(version));
    // Version 14 goes straight from the version number to the settings, so it cannot carry an
    // image cache whatever the argument says.
    if (version > 14)
    {
        d.write_byte(with_cache ? 1 : 0);
        if (with_cache)
        {
            EXPECT_TRUE(write_client(&d, &get_image_cache()));
        }
    }
    // The current layout comes from the database's own writer. Older ones are pieced together
    // below.
    if (version >= 16)
    {
        EXPECT_TRUE(write_client(&d, &app));
        return std::string(d.bytes.begin(), d.bytes.end());
    }
    // Settings and styles are the same as in 16: write them, then cut the tables off.
    BYTE_BUFFER_DEVICE whole;
    // There is no separate writer for the settings, so their length is found by writing everything
    // once and then searching for the style table inside it.
    EXPECT_TRUE(app.put_to_data_device(&whole));
    BYTE_BUFFER_DEVICE styles;
    // The count belongs to the table, so it must be part of the searched bytes. The search relies
    // on the skin having style sets: with none, the table would be four zero bytes, which could
    // match somewhere in the settings.
    styles.write_long(static_cast<uint32_t>(app.get_style_set_count()));
    for (int32_t i = 0; i < app.get_style_set_count(); ++i)
        app.get_style_set(i)->put_to_data_device(&styles);
    // The settings end where the style-set table begins.
    const std::string all(whole.bytes.begin(), whole.bytes.end());
    const std::string table(styles.bytes.begin(), styles.bytes.end());
    const size_t at = all.find(table);
    EXPECT_NE(at, std::string::npos);
    // Copies from the start up to the end of the style table, which takes settings and styles in
    // one piece. The remaining tables follow in the fixed order fonts, colours, images, constants,
    // areas.
    d.write(all.data(), static_cast<int32_t>(at + table.size()));
    auto text = [&d](const char* t)
    {
        // Text is stored as a four-byte length followed by the characters without a terminator. A
        // null pointer is written like an empty text: length 0 and nothing after it.
        const int32_t n = t ? static_cast<int32_t>(std::strlen(t)) : 0;
        d.write_long(static_cast<uint32_t>(n));
        if (n)
            d.write(t, n);
    };
    auto folder_record = [&d](const char* expression)
    {
        // The stored expression, such as "$APPDATA/skins/test/fonts", has to be turned into a
        // FOLDER first, because these versions hold that object's own record and not the
        // expression's text.
        FOLDER f;
        EXPECT_TRUE(f.set_from_stored_expression(expression));
        EXPECT_TRUE(f.put_to_data_device(&d));
    };
    d.write_long(static_cast<uint32_t>(app.get_font_count()));
    for (int32_t i = 0; i < app.get_font_count(); ++i)
    {
        text(app.get_font(i)->get_name());
        text(app.get_font(i)->get_file_name());
        folder_record(app.get_font(i)->folder);
        d.write_byte(app.get_font(i)->font_id);
    }
    d.write_long(static_cast<uint32_t>(app.get_colour_count()));
    for (int32_t i = 0; i < app.get_colour_count(); ++i)
        app.get_colour(i)->put_to_data_device(&d);
    d.write_long(static_cast<uint32_t>(app.get_image_count()));
    for (int32_t i = 0; i < app.get_image_count(); ++i)
    {
        text(app.get_image(i)->get_name());
        text(app.get_image(i)->get_file_name());
        folder_record(app.get_image(i)->folder);
    }
    d.write_long(static_cast<uint32_t>(app.get_constant_count()));
    for (int32_t i = 0; i < app.get_constant_count(); ++i)
        app.get_constant(i)->put_to_data_device(&d);
    d.write_long(0); // areas
    return std::string(d.bytes.begin(), d.bytes.end());
}

TEST_F(SKIN_DATABASE, VersionTable)
{
    compile();
    // Taken once from the compiled skin, before the loop replaces the database, and used as the
    // reference for all versions that can be read.
    const std::string current = write_bin(false);
    // The test writer's version 16 is the program's own.
    EXPECT_TRUE(write_version(*app, 16, false) == current);
    struct CASE
    {
        int16_t version;
        bool with_cache;
        bool reads;
        bool carries_cache;
    };
    const CASE cases[] = {
        {14, false, true, false}, {15, false, true, false}, {15, true, true, true},
        {16, true, true, true},   {17, false, false, false},
    };
    // Each file is written from what the one before it read back; the refused
    // version comes last.
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.version);
        // No layout exists here for version 17, so that case is written as 16 and its version
        // number is changed afterwards.
        std::string bytes = write_version(*app, c.version > 16 ? 16 : c.version, c.with_cache);
        // Byte 0 is the marker and bytes 1 and 2 hold the version, low byte first. Since 17 fits
        // into the low byte, changing byte 1 is enough.
        if (c.version > 16)
            bytes[1] = static_cast<char>(c.version);
        bool carried = false;
        EXPECT_EQ(read_bytes(bytes, &carried), c.reads);
        EXPECT_EQ(carried, c.carries_cache);
        if (!c.reads)
        {
            expect_empty();
            // The database is empty now, so the font and image lookups below would have no records
            // to follow.
            continue;
        }
        EXPECT_EQ(skin_file_version, c.version);
        EXPECT_EQ(app->get_font(0)->font_id, 19);
        EXPECT_EQ(app->get_font(1)->font_id, 20);
        EXPECT_STREQ(app->get_font(1)->folder, "$APPDATA/skins/test/fonts");
        EXPECT_NE(app->find_image("LOGO")->get_image(), nullptr);
        // Whatever it was read from, it writes back as the current version.
        EXPECT_TRUE(write_bin(false) == current);
    }
}

// ---- damaged files -----------------------------------------------------------------------

// Position of the first occurrence of text in bytes.
size_t offset_of(const std::string& bytes, const std::string& text)
{
    // A miss fails the test but still returns, so the caller then receives npos.
    const size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return at;
}

// Overwrites four bytes in the machine's own order, which suits files with the little-endian
// marker on a little-endian machine. The four bytes at the given position must lie inside the
// string, as it is not extended.
void put_long(std::string& bytes, size_t at, uint32_t value)
{
    std::memcpy(&bytes[at], &value, 4);
}

TEST_F(SKIN_DATABASE, DamagedFilesAnswerFalseAndLeaveTheDatabaseEmpty)
{
    compile();
    // With the image cache, so that reading takes every picture from the file instead
    // of probing the disk for each state of each style.
    const std::string good = write_bin(true);
    BYTE_BUFFER_DEVICE cache_record;
    // Written on its own to learn its length, since everything after it in the file is shifted by
    // that amount. The cache must not change between this and the file above.
    ASSERT_TRUE(get_image_cache().put_to_data_device(&cache_record));
    // Marker, version and cache flag take 4 bytes, the cache record follows.
    const size_t header = 4 + cache_record.bytes.size();
    BYTE_BUFFER_DEVICE empty_record;
    app->clear();
    // An empty database still writes its settings and six table counts of four bytes. Taking those
    // 24 bytes off its size gives the length of the settings, and so the place of the style count.
    ASSERT_TRUE(app->put_to_data_device(&empty_record));
    // Measuring the empty record cleared the database, so the good file is read back in.
    ASSERT_TRUE(read_bytes(good));
    const size_t name_length_at = header;
    const size_t style_count_at = header + empty_record.bytes.size() - 24;
    const size_t first_style_at = style_count_at + 4;
    // The terminator is part of the search, so a longer path that merely starts the same way does
    // not match.
    const size_t font_folder_at = offset_of(good, std::string("$APPDATA/skins/test/fonts") + '\0');
    // The area count closes the file, and it is zero, so nothing follows it.
    const size_t area_count_at = good.size() - 4;
    // Proves the computed offsets: the low byte found there must be the number of style sets, nine
    // in this skin. If the settings had another length, the patches below would hit the wrong
    // fields.
    ASSERT_EQ(static_cast<uint8_t>(good[style_count_at]), 9);

    struct CASE
    {
        const char* what;
        std::string bytes;
    };
    std::vector<CASE> cases;
    // The cuts fall in different parts: before the marker, inside the version, before the cache
    // flag, in the cache, the settings, a style and a font folder. The last two end just before
    // the area count begins and one byte before it is complete.
    for (size_t cut : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(6), size_t(40), header + 30, style_count_at + 2,
                       first_style_at + 100, font_folder_at + 10, good.size() / 2, good.size() - 5, good.size() - 1})
        cases.push_back({"truncated", good.substr(0, cut)});
    auto patched = [&](const char* what, size_t at, uint32_t value)
    {
        // Works on a fresh copy, so a case contains one kind of damage and fails for that reason
        // alone.
        std::string b = good;
        put_long(b, at, value);
        cases.push_back({what, b});
    };
    patched("name length past the end", name_length_at, 0x7FFFFFF0u);
    // With all bits set the length reads as -1 when taken as signed, so a check against the upper
    // limit alone would let it through.
    patched("negative name length", name_length_at, 0xFFFFFFFFu);
    patched("cache count past the end", 5, 0x00FFFFFFu);
    // Asks for 16777215 records, far more than the remaining bytes can hold.
    patched("style count past the end", style_count_at, 0x00FFFFFFu);
    patched("negative style count", style_count_at, 0xFFFFFFFFu);
    patched("style record version", first_style_at, 9);
    patched("style name length", first_style_at + 4, 0x40000000u);
    // Announces one area record although the file ends right after the count.
    patched("area count", area_count_at, 1);
    {
        std::string b = good;
        // Fills the whole fixed-size field without a zero byte. The length stays the same, so the
        // records behind it keep their places and the missing terminator is the sole damage.
        b.replace(font_folder_at, FOLDER_PATH_SIZE, std::string(FOLDER_PATH_SIZE, 'a'));
        cases.push_back({"unterminated font folder", b});
    }
    {
        std::string b = good;
        // Version, no image file name, the name "BUTTON", then the folder.
        const size_t path_at = first_style_at + 4 + 4 + 4 + 6;
        // The field starts 18 bytes into the style record: three four-byte values and the six
        // letters of "BUTTON".
        b.replace(path_at, FOLDER_PATH_SIZE, std::string(FOLDER_PATH_SIZE, 'b'));
        cases.push_back({"unterminated style folder", b});
    }
    {
        std::string b = good;
        b[1] = 17;
        cases.push_back({"newer version", b});
    }

    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.bytes.size()));
        // The database is filled again before a damaged file is read. Without this, expect_empty
        // could pass merely because the previous case had already emptied it.
        ASSERT_TRUE(read_bytes(good));
        EXPECT_FALSE(read_bytes(c.bytes));
        expect_empty();
    }
    // The good file still reads.
    EXPECT_TRUE(read_bytes(good));
}

TEST_F(SKIN_DATABASE, StyleFoldersOutsideAppDataAreIgnored)
{
    compile();
    // A skin.bin that points a style set and an image record at a folder outside
    // $APPDATA: the records load, the pictures do not.
    const std::string outside = kwel_test::make_temp_folder("outside");
    // Real copies of the pictures are put there, so a picture that fails to load is refused for
    // where it lies and not because the file is absent.
    std::filesystem::copy(skin_path + "/images", outside + "/images", std::filesystem::copy_options::recursive);
    // The variable is defined so that the path can be resolved; an unknown variable would fail for
    // another reason.
    set_path_variable("$OUTSIDE", kwel_test::folder_at(outside));
    app->find_style_set("PANEL")->set_image_path("$OUTSIDE/images");
    app->find_image("LOGO")->set_folder("$OUTSIDE/images");
    // Written without the image cache, because pictures carried in the file would need no folder
    // at all.
    const std::string bytes = write_bin(false);
    get_image_cache().purge_idle();
    ASSERT_TRUE(read_bytes(bytes));
    EXPECT_EQ(app->find_style_set("PANEL")->get_state_image(WM_STATE_NORMAL), nullptr);
    EXPECT_EQ(app->find_image("LOGO")->get_image(), nullptr);
    // The counterpart: a record of the same file whose folder was left alone still loads its
    // picture.
    EXPECT_NE(app->find_image("PANEL_MIDDLE")->get_image(), nullptr);
    // Path variables are shared by the whole process and would otherwise stay defined for later
    // tests.
    remove_path_variable("$OUTSIDE");
}
} // namespace

namespace
{
TEST_F(SKIN_DATABASE, SettingsAreCarriedAndHandedToTheToolkit)
{
    // The toolkit values apply_settings changes, kept to be put back.
    const int32_t old_menu_mode = menu_mode;
    const bool old_hint_filled = hint_style_filled;
    // The toolkit's styles are global, so their contents are copied; keeping references would show
    // the changed values when they are put back.
    WM_STYLE_SET old_hint, old_background, old_title, old_item;
    old_hint.copy_from(get_hint_style_set());
    old_background.copy_from(default_dialog_background_style);
    old_title.copy_from(default_dialog_title_style);
    old_item.copy_from(default_dialog_item_style);

    EXPECT_EQ(app->apply_settings(nullptr), nullptr); // nothing read yet: nothing changes
    EXPECT_EQ(menu_mode, old_menu_mode);

    compile();
    app->default_shading = 4;
    app->shading_dark = 0xFF111111u;
    app->menu_mode_setting = 2;
    app->hint_style.bg_colour = 0xFF123456u;
    app->dialog_title_style.fg_colour = 0xFF654321u;
    const std::string bytes = write_bin(false);
    // The changed settings pass through a file first, so the values applied below are those that
    // were read back.
    ASSERT_TRUE(read_bytes(bytes));
    EXPECT_EQ(app->apply_settings(nullptr), nullptr);
    EXPECT_EQ(default_shading_type, 4);
    EXPECT_EQ(shading_dark_colour, 0xFF111111u);
    EXPECT_EQ(menu_mode, 2);
    // Applying a skin's settings also marks the hint style as filled, so the flag has to be
    // restored together with the style.
    EXPECT_TRUE(hint_style_filled);
    EXPECT_EQ(get_hint_style_set().bg_colour, 0xFF123456u);
    EXPECT_EQ(default_dialog_title_style.fg_colour, 0xFF654321u);

    // The shading values have a reset function of their own; the menu mode, the hint flag and the
    // four styles are put back from the copies.
    reset_shading_settings();
    menu_mode = old_menu_mode;
    hint_style_filled = old_hint_filled;
    get_hint_style_set().copy_from(old_hint);
    default_dialog_background_style.copy_from(old_background);
    default_dialog_title_style.copy_from(old_title);
    default_dialog_item_style.copy_from(old_item);
}
} // namespace

namespace
{
TEST_F(SKIN_DATABASE, FontsOfBothKindsAndSubFoldersLoadInNameOrder)
{
    namespace fs = std::filesystem;
    const std::string fonts = skin_path + "/fonts";
    // The skin's own fonts are removed so that the five copies below make up the entire table.
    fs::remove_all(fonts);
    const std::string sans = std::string(kwel_test::dejavu_font_folder()) + "/DejaVuSans.ttf";
    for (const char* name : {"b.ttf", "a.otf", "sub/c.otf", "sub/d.ttf", "Vera Sans.ttf"})
    {
        // Creates the fonts folder itself on the first round and its sub-folder when "sub/c.otf"
        // is reached, as copy_file does not create folders.
        fs::create_directories(fs::path(fonts + "/" + name).parent_path());
        // All five are copies of the same font, so the differing names in the table must come from
        // the file names and not from inside the font.
        fs::copy_file(sans, fonts + "/" + name);
    }
    compile();
    // Each file once (the sub-folder through the first pass only), ids in name order.
    EXPECT_EQ(names_of(app->get_font_count(), [&](int32_t i) { return app->get_font(i)->get_name(); }),
              (std::vector<std::string>{"Vera Sans", "a", "b", "c", "d"}));
    for (int32_t i = 0; i < app->get_font_count(); ++i)
        EXPECT_EQ(app->get_font(i)->font_id, 19 + i) << i;
    // Index 3 is "c": the sub-folder appears in the stored folder, not in the font's name.
    EXPECT_STREQ(app->get_font(3)->folder, "$APPDATA/skins/test/fonts/sub");
}

TEST_F(SKIN_DATABASE, SkinOfDefaultsOnlyHasEmptyTables)
{
    std::filesystem::create_directories(app_data + "/skins/empty");
    // The smallest skin used here: a defaults file with one setting and no folders for fonts,
    // colours or images.
    kwel_test::write_file(app_data + "/skins/empty/defaults.cfg", "skin_version\n\t3\n");
    FOLDER folder = kwel_test::folder_at(app_data + "/skins/empty");
    app->compile(folder);
    EXPECT_EQ(app->get_style_set_count() + app->get_colour_count() + app->get_image_count() +
                  app->get_constant_count(),
              0);
    // Empty tables are a valid file, unlike an empty database left by a failed read: writing and
    // reading both succeed, and a search then answers null.
    ASSERT_TRUE(app->write_file(folder, "skin.bin", true));
    ASSERT_TRUE(app->read_file(folder, "skin.bin"));
    EXPECT_EQ(app->find_style_set("LABEL"), nullptr);
}
} // namespace
