// Page templates turned into live widgets in an area (children before parents, the
// callback told once per control id), the areas laid out from their records, and the
// objects of an area recorded as a new page of skin.bin.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_area_info.h"
#include "gui/core/wm_ptm_object_info.h"
#include "gui/core/wm_ptm_page_info.h"
#include "gui/core/wm_script.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_logo.h"
#include "gui/widgets/wm_manager.h"
#include "platform/image.h"

namespace
{
// The callbacks are plain functions that cannot carry captures, so they record into file-wide
// variables, which SetUp clears for each test. The pairs stand in the order of the calls.
std::vector<std::pair<WM_SCREEN_OBJECT*, intptr_t>> told;

int32_t ends = 0;
void count_end()
{
    ++ends;
}

WM_RESULT_CODE record_call(WM_SCREEN_OBJECT* object, intptr_t first, intptr_t)
{
    told.emplace_back(object, first);
    return 0;
}

class PageTemplateScreens : public kwel_test::TEST_SKIN_GUI
{
  protected:
    // The page mixes what gets built with what gets skipped: a button, a label with two children,
    // and an unknown kind with a child. It is written and read back before use, so the tests work
    // on records that came through skin.bin.
    void SetUp() override
    {
        TEST_SKIN_GUI::SetUp();
        told.clear();
        // That the splash has been shown is remembered for the whole program and not in app, so
        // without this reset the result would depend on the tests run before.
        reset_page_template_start();
        reset_logo_state();
        ends = 0;
        app = std::make_unique<WM_PTM_APP_INFO>();
        app->compile(skin_folder());
        ASSERT_TRUE(app->add_area());
        WM_PTM_AREA_INFO* area = app->get_area(0);
        area->width = 200;
        area->height = 120;
        ASSERT_TRUE(area->add_page());
        // The id is kept as a number, because the read below replaces the page object while the id
        // goes through the file.
        page_id = area->get_page(0)->page_id;
        WM_PTM_PAGE_INFO* page = area->get_page(0);
        page->add_object(WM_PTM_OBJECT_BUTTON);
        WM_PTM_OBJECT_INFO* button = page->get_object(0);
        // set_ids comes first, as it chooses numbers itself; the fixed ids 5 and 3 then replace
        // them.
        button->set_ids("ok", "ok", page);
        button->control_id = 5;
        button->action_id = 3;
        button->user_value = 44;
        button->x = 4;
        button->y = 6;
        button->set_text("Continue");
        button->shared_style = app->get_style_set(0);
        page->add_object(WM_PTM_OBJECT_LABEL);
        WM_PTM_OBJECT_INFO* label = page->get_object(1);
        label->set_text("Name");
        label->width = 80;
        label->height = 20;
        label->add_child(WM_PTM_OBJECT_BUTTON);
        label->get_child(0)->control_id = 7;
        label->add_child(WM_PTM_OBJECT_IMAGE);
        label->get_child(1)->width = label->get_child(1)->height = 10;
        // A kind that builds nothing, with a child that is then skipped too.
        page->add_object(99);
        page->get_object(2)->add_child(WM_PTM_OBJECT_BUTTON);
        page->get_object(2)->get_child(0)->control_id = 9;
        ASSERT_TRUE(app->write_file(skin_folder(), "skin.bin", false));
        ASSERT_TRUE(app->read_file(skin_folder(), "skin.bin"));
        app->apply_settings(manager.get());
        // Area 2 is current although only area 0 has a record, which keeps apart where a page is
        // looked up and where its widgets are built.
        manager->set_current_area(2);
    }
    void TearDown() override
    {
        reset_page_template_start();
        reset_logo_state();
        manager->get_area_container(2)->remove_all_objects(false, true);
        app.reset();
        TEST_SKIN_GUI::TearDown();
    }
    WM_MANAGER* area_two() { return manager->get_area_container(2); }

    std::unique_ptr<WM_PTM_APP_INFO> app;
    int32_t page_id = 0;
};

TEST_F(PageTemplateScreens, APageBuildsItsWidgetsInTheCurrentAreaAndTellsEachControlOnce)
{
    // The 0 selects the area record that holds the page; the widgets still go to the current area,
    // 2.
    ASSERT_TRUE(app->show_page(page_id, record_call, 0));
    const auto& shown = area_two()->get_children();
    ASSERT_EQ(shown.size(), 2u) << "the unknown kind builds nothing";
    auto* button = dynamic_cast<WM_BUTTON*>(shown[0]);
    auto* label = dynamic_cast<WM_SCRIPT*>(shown[1]);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(button->get_text(), "Continue");
    EXPECT_EQ(button->user_data_1, 3);
    EXPECT_EQ(button->user_data_2, 44);
    EXPECT_GT(button->width, 0) << "a width of -1 fits the caption";
    // A widget's x counts from the screen and the record's x from the area, so the area's own x is
    // taken off before the comparison with 4.
    EXPECT_EQ(button->x - area_two()->x, 4);
    EXPECT_EQ(label->width, 80);
    ASSERT_EQ(label->get_children().size(), 2u);
    EXPECT_NE(dynamic_cast<WM_BUTTON*>(label->get_children()[0]), nullptr);
    EXPECT_NE(dynamic_cast<WM_IMAGE*>(label->get_children()[1]), nullptr);
    // The control ids 5 and 7 once each (the label's 0 not at all), every widget wired.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], std::make_pair(static_cast<WM_SCREEN_OBJECT*>(button), intptr_t{5}));
    EXPECT_EQ(told[1], std::make_pair(label->get_children()[0], intptr_t{7}));
    // The callback is set on widgets without a control id as well; only the call made during the
    // build depends on the id.
    for (WM_SCREEN_OBJECT* o : {static_cast<WM_SCREEN_OBJECT*>(button), static_cast<WM_SCREEN_OBJECT*>(label),
                                label->get_children()[1]})
        EXPECT_EQ(o->callback, &record_call);
    EXPECT_EQ(manager->current_area->current().page_id, page_id);
}

TEST_F(PageTemplateScreens, AMissingAreaOrPageBuildsNothing)
{
    const struct
    {
        int32_t page;
        int16_t area;
        bool shown;
    } cases[] = {{page_id, 1, false}, {page_id + 1, 0, false}, {page_id, -1, false}, {page_id, 0, true}};
    // -1 is the page manager's current area (2), which has no record here.
    for (const auto& c : cases)
    {
        told.clear();
        EXPECT_EQ(app->show_page(c.page, record_call, c.area), c.shown) << c.page << " " << c.area;
        EXPECT_EQ(told.size(), c.shown ? 2u : 0u);
    }
    // With the current area at 0 the page of area 0 is found through -1.
    area_two()->remove_all_objects(false, true);
    manager->set_current_area(0);
    EXPECT_TRUE(app->show_page(page_id, nullptr, -1));
    EXPECT_EQ(manager->get_area_container(0)->get_children().size(), 2u);
    // TearDown empties area 2 only, so the widgets built in area 0 have to be removed here.
    manager->get_area_container(0)->remove_all_objects(false, true);
}

TEST_F(PageTemplateScreens, AreasAreLaidOutAndTheShownObjectsBecomeANewPage)
{
    app->get_area(0)->x = 12;
    app->get_area(0)->y = 30;
    app->lay_out_areas();
    EXPECT_EQ(manager->get_area_container(0)->x, 12);
    EXPECT_EQ(manager->get_area_container(0)->y, 30);
    EXPECT_EQ(manager->get_area_container(0)->width, 200);
    EXPECT_EQ(manager->get_area_container(0)->height, 120);

    ASSERT_TRUE(app->show_page(page_id, nullptr, 0));
    // A database without areas gets "Area 1" with "Page 1": one label record per object.
    while (app->get_area_count() > 0)
        app->remove_area(0);
    ASSERT_TRUE(app->capture_page(skin_folder(), "captured.bin", -1, false));
    ASSERT_TRUE(app->read_file(skin_folder(), "captured.bin"));
    ASSERT_EQ(app->get_area_count(), 1);
    EXPECT_EQ(app->get_area(0)->name, "Area 1");
    ASSERT_EQ(app->get_area(0)->get_page_count(), 1);
    const WM_PTM_PAGE_INFO* page = app->get_area(0)->get_page(0);
    EXPECT_EQ(page->name, "Page 1");
    ASSERT_EQ(page->get_object_count(), 2);
    // The widgets are recorded without their kind: the button too comes back as a label, with
    // action id 0 in place of its 3 and a width of -1.
    for (int32_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(page->get_object(i)->kind, WM_PTM_OBJECT_LABEL);
        EXPECT_EQ(page->get_object(i)->action_id, 0);
        EXPECT_EQ(page->get_object(i)->width, -1);
    }
}

TEST_F(PageTemplateScreens, TheSplashIsShownOnceAndOnlyWithAnEndCallback)
{
    {
        std::filesystem::create_directories(app_data + "/images");
        FOLDER images = kwel_test::folder_at(app_data + "/images");
        IMAGE logo;
        logo.set_size(16, 16);
        logo.clear(0xFF204060u, true);
        ASSERT_TRUE(logo.save_png_file(&images, "logo.png"));
    }
    app->get_area(0)->x = 20;
    app->logo_splash = 1;
    // No end callback: the areas at once, no splash.
    app->start(nullptr);
    EXPECT_EQ(manager->get_area_container(0)->x, 20);
    EXPECT_EQ(logo_end_callback, nullptr);
    // The first start with one shows the splash; its end lays the areas out and calls it.
    app->get_area(0)->x = 30;
    // The start without a callback has not used up the one splash. This one hands layout_areas to
    // the logo and returns with count_end still uncalled.
    app->start(count_end);
    EXPECT_EQ(logo_end_callback, &WM_PTM_APP_INFO::layout_areas);
    EXPECT_EQ(ends, 0);
    // The test calls layout_areas itself in place of the end of the splash. It is static and takes
    // no argument, so it relies on what start has kept. It returns 11 here, and 0 where no start
    // was made.
    EXPECT_EQ(WM_PTM_APP_INFO::layout_areas(), 11);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(manager->get_area_container(0)->x, 30);
    // A second start after the splash lays out at once.
    reset_logo_state();
    app->get_area(0)->x = 40;
    // The logo state has been reset but not the memory of the splash, so this start lays out and
    // calls count_end itself, which brings ends to 2.
    app->start(count_end);
    EXPECT_EQ(logo_end_callback, nullptr);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(manager->get_area_container(0)->x, 40);
}

TEST_F(PageTemplateScreens, NothingLoadedOpensNoWindowAndLeavesTheBackground)
{
    // make_unique builds the new object before the assignment destroys the old one; the reset
    // keeps the two from existing at the same time.
    app.reset();
    app = std::make_unique<WM_PTM_APP_INFO>();
    ASSERT_FALSE(app->is_loaded());
    EXPECT_EQ(app->apply_settings(manager.get()), nullptr);
    EXPECT_FALSE(app->open_window());
    EXPECT_FALSE(app->toggle_full_screen());
    EXPECT_FALSE(manager->backgrounds[0].has_pixels());
    EXPECT_EQ(WM_PTM_APP_INFO::layout_areas(), 0) << "no start was made";
}

TEST(ApplicationName, IsCutTo255BytesInOneBuffer)
{
    const struct
    {
        std::string text;
        size_t length;
    } cases[] = {{"Vorn", 4}, {"", 0}, {std::string(300, 'n'), 255}};
    char* first = nullptr;
    for (const auto& c : cases)
    {
        char* name = nullptr;
        EXPECT_EQ(make_application_name(&name, c.text.c_str()), &name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string(name), c.text.substr(0, c.length));
        if (first == nullptr)
            first = name;
        // The calls write into the same buffer, so a name obtained earlier shows the latest text.
        // A caller that needs it for longer has to copy it.
        EXPECT_EQ(name, first) << "one program-wide buffer";
    }
    char* name = nullptr;
    // A null text counts as an empty one and still clears the 255 letters written before.
    make_application_name(&name, nullptr);
    EXPECT_STREQ(name, "");
}
} // namespace
