// Page templates in the skin database: areas, pages and nested objects carried through
// skin.bin byte for byte, the id names and numbers an editor gives, and hostile files
// (huge counts, deep nesting, texts past the end) refused with the database left empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_area_info.h"
#include "gui/core/wm_ptm_object_info.h"
#include "gui/core/wm_ptm_page_info.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/test_skin.h"
#include "platform/image_cache.h"

namespace
{
using kwel_test::read_file;
using kwel_test::write_file;

// Little-endian pieces of a hand-made record (skin.bin is written in marker mode).
void put32(std::string& b, int32_t v)
{
    // The shift works on the unsigned value, so a negative number is written as its two's
    // complement bytes: -1 gives four bytes of 0xFF, and 1000 gives E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}
void put16(std::string& b, int16_t v)
{
    b += static_cast<char>(static_cast<uint16_t>(v) & 0xFF);
    b += static_cast<char>(static_cast<uint16_t>(v) >> 8);
}
// A plain object record (empty texts, no own style) holding `children` more bytes.
std::string object_head(int32_t child_count)
{
    // The record is 57 bytes long and ends with its child count. The child records follow straight
    // after it, so a run of object_head(1) closed by one object_head(0) is a chain in which each
    // object holds the next.
    std::string b;
    put32(b, WM_PTM_OBJECT_LABEL);
    put32(b, 0); // action name
    put32(b, 0);
    put32(b, 0);
    put32(b, 0); // control name
    put32(b, 0);
    for (int i = 0; i < 4; ++i)
        put16(b, 0);
    put32(b, 0);  // reserved
    b += '\0';    // no own style
    put32(b, 0);  // text
    put32(b, -1); // shared style
    put32(b, 0);  // hint
    b += std::string("\1\2\2\1", 4);
    put32(b, child_count);
    return b;
}
// One area of one page holding `objects` (already stored records, `count` of them).
std::string area_of(const std::string& objects, int32_t count)
{
    // Without objects this is 38 bytes: 36 up to and including the object count, then two zero
    // bytes after the objects. `count` is not checked against `objects`, which lets a test claim
    // more objects than it supplies.
    std::string b;
    put32(b, 0); // area name
    for (int16_t v : {0, 0, 800, 600})
        put16(b, v);
    put32(b, -1);
    put32(b, 1); // pages
    put32(b, 5); // page id
    put32(b, 0);
    put32(b, 0);
    put32(b, count);
    b += objects;
    b += std::string(2, '\0');
    return b;
}

class PageTemplates : public kwel_test::TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        TEST_SKIN_GUI::SetUp();
        app = std::make_unique<WM_PTM_APP_INFO>();
        app->compile(skin_folder());
        ASSERT_GT(app->get_style_set_count(), 2);
    }
    void TearDown() override
    {
        app.reset();
        TEST_SKIN_GUI::TearDown();
    }
    std::string write_bin()
    {
        // An ASSERT macro returns without a value and does not compile in a function that returns
        // a string, so a failed write is only noted here.
        EXPECT_TRUE(app->write_file(skin_folder(), "skin.bin", false));
        return read_file(skin_path + "/skin.bin");
    }
    bool read_bytes(const std::string& bytes)
    {
        // The bytes go to a file of their own and skin.bin stays as write_bin left it. The read
        // replaces the areas and style sets that app held, and a refused one leaves none, so
        // pointers taken from app earlier must not be used afterwards.
        write_file(skin_path + "/other.bin", bytes);
        return app->read_file(skin_folder(), "other.bin");
    }

    std::unique_ptr<WM_PTM_APP_INFO> app;
};

// The tree makes the file carry an empty page beside a filled one, an own style, shared styles and
// objects three levels deep (label, image, button).
TEST_F(PageTemplates, AreasPagesAndNestedObjectsReadBackAndWriteAgainByteForByte)
{
    ASSERT_TRUE(app->add_area());
    ASSERT_TRUE(app->add_area());
    WM_PTM_AREA_INFO* first = app->get_area(0);
    first->x = 10;
    first->width = 1024;
    first->spare_value = 77;
    ASSERT_TRUE(first->add_page());
    ASSERT_TRUE(first->add_page());
    ASSERT_TRUE(app->get_area(1)->add_page());
    WM_PTM_PAGE_INFO* page = first->get_page(1);
    page->set_background_image("stadium.png");
    ASSERT_TRUE(page->add_object(WM_PTM_OBJECT_BUTTON));
    ASSERT_TRUE(page->add_object(WM_PTM_OBJECT_LABEL));
    WM_PTM_OBJECT_INFO* button = page->get_object(0);
    button->set_ids("ok button", "ok", page);
    button->set_text("OK");
    button->set_hint("Take the changes");
    button->create_style();
    button->own_style->bg_colour = 0xFF123456u;
    button->click_mode = 3;
    WM_PTM_OBJECT_INFO* label = page->get_object(1);
    // A shared style is a pointer into the style table of app, and the file carries its place in
    // that table. Place 0 is used further down as well, because it must not be mistaken for
    // "none".
    label->shared_style = app->get_style_set(2);
    label->set_text("Name");
    ASSERT_TRUE(label->add_child(WM_PTM_OBJECT_IMAGE));
    ASSERT_TRUE(label->get_child(0)->add_child(WM_PTM_OBJECT_BUTTON));
    WM_PTM_OBJECT_INFO* inner = label->get_child(0)->get_child(0);
    inner->set_ids("cancel", "", page);
    inner->shared_style = app->get_style_set(0);
    // A style the table does not hold is stored as none.
    WM_STYLE_SET stray;
    label->get_child(0)->shared_style = &stray;

    const std::string bytes = write_bin();
    // Both ids are copied before the read, because button and inner belong to the areas that the
    // read replaces.
    const int32_t button_action = button->action_id, inner_action = inner->action_id;
    ASSERT_TRUE(read_bytes(bytes));
    ASSERT_EQ(app->get_area_count(), 2);
    EXPECT_EQ(app->get_area(0)->name, "Area 1");
    EXPECT_EQ(app->get_area(1)->name, "Area 2");
    EXPECT_EQ(app->get_area(0)->x, 10);
    EXPECT_EQ(app->get_area(0)->width, 1024);
    EXPECT_EQ(app->get_area(0)->spare_value, 77);
    ASSERT_EQ(app->get_area(0)->get_page_count(), 2);
    ASSERT_EQ(app->get_area(1)->get_page_count(), 1);
    const WM_PTM_PAGE_INFO* read_page = app->get_area(0)->get_page(1);
    EXPECT_EQ(read_page->name, "Page 2");
    EXPECT_EQ(read_page->background_image, "stadium.png");
    EXPECT_GT(read_page->page_id, app->get_area(0)->get_page(0)->page_id) << "ids are unique time stamps";
    ASSERT_EQ(read_page->get_object_count(), 2);
    const WM_PTM_OBJECT_INFO* b = read_page->get_object(0);
    EXPECT_EQ(b->kind, WM_PTM_OBJECT_BUTTON);
    EXPECT_EQ(b->action_name, "AID_OK_BUTTON");
    EXPECT_EQ(b->control_name, "CID_OK");
    EXPECT_EQ(b->action_id, button_action);
    EXPECT_EQ(b->text, "OK");
    EXPECT_EQ(b->hint, "Take the changes");
    ASSERT_NE(b->own_style, nullptr);
    EXPECT_EQ(b->own_style->bg_colour, 0xFF123456u);
    EXPECT_EQ(b->click_mode, 3);
    const WM_PTM_OBJECT_INFO* l = read_page->get_object(1);
    EXPECT_EQ(l->own_style, nullptr);
    EXPECT_EQ(l->shared_style, app->get_style_set(2));
    ASSERT_EQ(l->get_child_count(), 1);
    EXPECT_EQ(l->get_child(0)->shared_style, nullptr);
    ASSERT_EQ(l->get_child(0)->get_child_count(), 1);
    EXPECT_EQ(l->get_child(0)->get_child(0)->action_name, "AID_CANCEL");
    EXPECT_EQ(l->get_child(0)->get_child(0)->action_id, inner_action);
    EXPECT_EQ(l->get_child(0)->get_child(0)->shared_style, app->get_style_set(0));

    // Equal bytes also cover stored fields that no check above names, such as the y and height of
    // the areas.
    EXPECT_EQ(write_bin(), bytes);
}

// make_name turns a space or hyphen into an underscore and adds the prefix unless the text already
// starts with it in upper or lower case. "cid" lacks the underscore, so it does not count as
// prefixed and becomes CID_CID. An empty text leaves the bare prefix.
TEST_F(PageTemplates, NamesTakeTheirPrefixOnceInUpperCase)
{
    const struct
    {
        const char* text;
        const char* prefix;
        const char* name;
    } cases[] = {
        {"ok button", "AID_", "AID_OK_BUTTON"}, {"aid_ok", "AID_", "AID_OK"},  {"Aid_Ok", "AID_", "AID_OK"},
        {"ok-2", "CID_", "CID_OK_2"},           {"cid", "CID_", "CID_CID"},     {"", "AID_", "AID_"},
    };
    for (const auto& c : cases)
    {
        std::string out;
        WM_PTM_OBJECT_INFO::make_name(&out, c.text, c.prefix);
        EXPECT_EQ(out, c.name) << c.text;
    }
    std::string out;
    // The limit includes the prefix: 1004 characters are cut to WM_PTM_NAME_LIMIT in all.
    WM_PTM_OBJECT_INFO::make_name(&out, std::string(1000, 'x').c_str(), "AID_");
    EXPECT_EQ(out.size(), WM_PTM_NAME_LIMIT);
}

// Action and control ids draw on one pool of numbers for the whole page, children included, and
// the action id is chosen first. With 1, 2 and 3 taken, the new action gets 4 and the control 5. A
// name already on the page lends its number, so control b gets 9 while action a takes the free 1.
// An empty name gives id 0.
TEST_F(PageTemplates, IdsAreSharedByEqualNamesAndOtherwiseTheFirstFreeNumber)
{
    struct CASE
    {
        const char* what;
        // The page's other objects: action name and id, control name and id, and
        // whether the object is a child of the first.
        std::vector<std::tuple<const char*, int32_t, const char*, int32_t, bool>> others;
        const char* action;
        const char* control;
        int32_t action_id, control_id;
    };
    const CASE cases[] = {
        {"an equal name lends its id", {{"AID_OK", 7, "", 0, false}}, "ok", "", 7, 0},
        {"only this object on the page", {}, "a", "b", 1, 2},
        {"used numbers are skipped", {{"AID_X", 1, "CID_Y", 2, false}, {"AID_Z", 3, "", 0, false}}, "a", "b", 4, 5},
        {"a child's number is used too", {{"AID_X", 1, "", 0, false}, {"AID_C", 2, "", 0, true}}, "a", "", 3, 0},
        {"an equal control name elsewhere", {{"", 0, "CID_B", 9, true}}, "a", "b", 1, 9},
        {"no names, no ids", {{"AID_X", 1, "", 0, false}}, "", "", 0, 0},
    };
    for (const CASE& c : cases)
    {
        WM_PTM_PAGE_INFO page;
        for (const auto& [action, action_id, control, control_id, child] : c.others)
        {
            WM_PTM_OBJECT_INFO* o;
            // A child needs a parent, so on a page that is still empty the object goes on the page
            // itself. This happens in the case of the equal control name, whose only other object
            // is marked as a child.
            if (child && page.get_object_count() > 0)
            {
                page.get_object(0)->add_child(WM_PTM_OBJECT_LABEL);
                o = page.get_object(0)->get_child(page.get_object(0)->get_child_count() - 1);
            }
            else
            {
                page.add_object(WM_PTM_OBJECT_LABEL);
                o = page.get_object(page.get_object_count() - 1);
            }
            o->action_name = action;
            o->action_id = action_id;
            o->control_name = control;
            o->control_id = control_id;
        }
        page.add_object(WM_PTM_OBJECT_BUTTON);
        WM_PTM_OBJECT_INFO* self = page.get_object(page.get_object_count() - 1);
        self->set_ids(c.action, c.control, &page);
        EXPECT_EQ(self->action_id, c.action_id) << c.what;
        EXPECT_EQ(self->control_id, c.control_id) << c.what;
    }
    // Without a page both ids are 1.
    WM_PTM_OBJECT_INFO lone;
    lone.set_ids("a", "b", nullptr);
    EXPECT_EQ(lone.action_id, 1);
    EXPECT_EQ(lone.control_id, 1);
    // The lookups by name and by id.
    WM_PTM_OBJECT_INFO root;
    root.add_child(WM_PTM_OBJECT_LABEL);
    root.get_child(0)->action_name = "AID_Q";
    root.get_child(0)->action_id = 4;
    // The lookup searches the children too. Its second argument is an object to pass over, so an
    // object can ask whether its name is used elsewhere; 0 means no match.
    EXPECT_EQ(root.find_id_of_name("AID_Q", nullptr), 4);
    EXPECT_EQ(root.find_id_of_name("AID_Q", root.get_child(0)), 0);
    ASSERT_NE(root.find_name_of_id(4, nullptr), nullptr);
    EXPECT_EQ(*root.find_name_of_id(4, nullptr), "AID_Q");
    EXPECT_EQ(root.find_name_of_id(5, nullptr), nullptr);
}

TEST_F(PageTemplates, TakeMovesEverythingAndCopyLeavesNamesAndChildren)
{
    WM_PTM_OBJECT_INFO source;
    source.kind = WM_PTM_OBJECT_BUTTON;
    source.set_ids("go", "go", nullptr);
    source.set_text("Go");
    source.create_style();
    source.own_style->fg_colour = 0xFF00FF00u;
    source.add_child(WM_PTM_OBJECT_LABEL);
    WM_PTM_OBJECT_INFO copy;
    // The target gets a child first, to show that copy_from drops the children it held.
    copy.add_child(WM_PTM_OBJECT_IMAGE);
    copy.copy_from(source);
    EXPECT_EQ(copy.kind, WM_PTM_OBJECT_BUTTON);
    EXPECT_EQ(copy.action_id, 1);
    EXPECT_TRUE(copy.action_name.empty());
    EXPECT_EQ(copy.get_child_count(), 0);
    EXPECT_EQ(copy.text, "Go");
    ASSERT_NE(copy.own_style, nullptr);
    EXPECT_NE(copy.own_style.get(), source.own_style.get());
    EXPECT_EQ(copy.own_style->fg_colour, 0xFF00FF00u);
    WM_PTM_OBJECT_INFO taken;
    // The take comes last because it empties the source, which the checks of the copy still need.
    taken.take_from(source);
    EXPECT_EQ(taken.action_name, "AID_GO");
    EXPECT_EQ(taken.get_child_count(), 1);
    EXPECT_EQ(source.kind, 0);
    EXPECT_EQ(source.get_child_count(), 0);
    EXPECT_EQ(source.own_style, nullptr);
    // Removing outside the list is refused; the only page removed leaves none.
    WM_PTM_AREA_INFO area;
    area.add_page();
    EXPECT_FALSE(area.remove_page(1));
    EXPECT_FALSE(area.remove_page(-1));
    EXPECT_TRUE(area.remove_page(0));
    EXPECT_EQ(area.get_page_count(), 0);
}

TEST_F(PageTemplates, HostileAreaRecordsAreRefusedAndLeaveTheDatabaseEmpty)
{
    // No area has been added yet, so the last four bytes are an area count of 0, which with_areas
    // replaces by its own.
    const std::string plain = write_bin();
    // The area count closes the file.
    const std::string head = plain.substr(0, plain.size() - 4);
    auto with_areas = [&](int32_t count, const std::string& records)
    {
        std::string b = head;
        put32(b, count);
        return b + records;
    };
    // This makes 10,001 records, each the only child of the one before. A reader that calls itself
    // for each level would go 10,000 calls deep, so it has to limit the depth itself.
    std::string nested;
    for (int i = 0; i < 10000; ++i)
        nested += object_head(1);
    nested += object_head(0);
    std::string long_name;
    put32(long_name, 1000);
    long_name += "short";
    std::string shallow;
    for (int i = 0; i < 31; ++i)
        shallow += object_head(1);
    shallow += object_head(0);
    // This file comes from the same helpers, with 32 objects in a chain. Since it reads, the
    // refusals below are due to the damage and not to a wrong hand-made layout.
    const std::string good = with_areas(1, area_of(shallow, 1));
    ASSERT_TRUE(read_bytes(good)) << "31 levels below the page read";
    ASSERT_EQ(app->get_area_count(), 1);

    // INT32_MIN is negative as a signed count and 2^31 as an unsigned one. The truncated file
    // keeps 60 bytes after head: the area count (4), the area and page fields (36) and the first
    // 20 bytes of the object, so it ends right after the length of the control name.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an area count of 2^31", with_areas(INT32_MIN, "")},
        {"an area count of 2^31 - 1", with_areas(INT32_MAX, area_of("", 0))},
        {"objects nested 10,000 deep", with_areas(1, area_of(nested, 1))},
        {"a name longer than the bytes left", with_areas(1, long_name)},
        {"an object count past the end", with_areas(1, area_of("", 100000))},
        {"a truncated object", with_areas(1, area_of(object_head(0).substr(0, 30), 1)).substr(0, head.size() + 60)},
    };
    for (const auto& c : cases)
    {
        // A good read fills the database first, so the zeros below show that the failed read
        // emptied it, style sets included.
        ASSERT_TRUE(read_bytes(good));
        EXPECT_FALSE(read_bytes(c.bytes)) << c.what;
        EXPECT_EQ(app->get_area_count(), 0) << c.what;
        EXPECT_EQ(app->get_style_set_count(), 0) << c.what;
        EXPECT_FALSE(app->is_loaded()) << c.what;
    }
    // An older file that carries areas is compiled anew rather than half read.
    std::string older = good;
    // Only this byte, the second of the file, differs from `good`. The last read shows that app
    // can be used again after a refusal.
    older[1] = 15;
    EXPECT_FALSE(read_bytes(older));
    EXPECT_TRUE(read_bytes(good));
}
} // namespace
