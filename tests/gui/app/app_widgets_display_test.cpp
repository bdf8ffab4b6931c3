// The editing, paging and sorting widgets on a real X server: keys typed into a text
// box, Shift+arrows and Ctrl+C there and Ctrl+V into a second box through the X
// clipboard, the page selector's next button, a heading click that reorders a table.
// Modifier keys must be held in the server's own key state, so they go through the
// XTEST extension (loaded at run time; skipped where the server or library lacks it).
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/page_selector.h"
#include "gui/app/table.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "platform/clipboard.h"

namespace app_widgets_display_test
{
typedef int (*FAKE_KEY)(Display*, unsigned int, int, unsigned long);

// The owner of the table: three names, sorted by the view's first sort column (the
// name or its length), reversed by its direction flag.
struct NAMES
{
    std::vector<std::string> names{"Carter", "Al", "Bobby"};
    std::vector<std::string> shown; // the order of the last filling
};

void fill_names(TABLE* table, int32_t event, int32_t first, int32_t last, void* data, DATA_DEVICE*, WM_SCREEN_OBJECT*)
{
    if (event != TABLE_EVENT_FILL_ROWS)
        return;
    std::vector<std::string> rows = static_cast<NAMES*>(data)->names;
    if (TABLE_VIEW_COLUMN* key = table->current_view.get_sort_column(0))
    {
        const bool by_length = key->id == 2;
        std::stable_sort(rows.begin(), rows.end(), [by_length](const std::string& a, const std::string& b) {
            return by_length ? a.size() < b.size() : a < b;
        });
        if (key->sort_reversed != 0)
            std::reverse(rows.begin(), rows.end());
    }
    static_cast<NAMES*>(data)->shown = rows;
    table->set_row_count(static_cast<int32_t>(rows.size()), first, last);
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("BLANK");
    for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r)
        for (int16_t c = 0; c < 2; ++c)
        {
            const std::string text = c == 0 ? rows[static_cast<size_t>(r)] : std::to_string(rows[static_cast<size_t>(r)].size());
            auto* cell = new WM_SCRIPT(0, 0, -1, -1, style, text.c_str());
            if (!table->set_cell_object(c, r, cell))
                delete cell;
        }
}

class WIDGET_PAGE : public WM_PAGE_BASE
{
  public:
    explicit WIDGET_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        const int16_t flags = TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE;
        first = new TEXT_BOX_BASE(&get_gui_skin(), 10, 10, 150, 29, "", 40, nullptr, flags, nullptr, nullptr, 0, 0);
        second = new TEXT_BOX_BASE(&get_gui_skin(), 10, 40, 150, 59, "", 40, nullptr, flags, nullptr, nullptr, 0, 0);
        add_object(first, false);
        add_object(second, false);
        pages = new PAGE_SELECTOR(&get_gui_skin(), 0, 0, 0, 0, 1, 5, nullptr, nullptr, 0, 0);
        pages->move_to(160, 10);
        add_object(pages, false);
        const TABLE_VIEW_COLUMN columns[] = {
            {"Name", "N", "", 1, 1, 100, 0, 1, 0, -1, 0},
            {"Length", "L", "", 2, 1, 100, 0, 1, 1, -1, 0},
        };
        TABLE_VIEW view("Names", columns, 2, 1, nullptr, 0);
        table = new TABLE(&get_gui_skin(), 10, 100, 249, 219, view, fill_names, &names, 0, 20);
        add_object(table, false);
    }
    NAMES names;
    TEXT_BOX_BASE* first = nullptr;
    TEXT_BOX_BASE* second = nullptr;
    PAGE_SELECTOR* pages = nullptr;
    TABLE* table = nullptr;
};

class AppWidgetsOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        if (!ready())
            return;
        reset_gui_skin();
        page_ = new WIDGET_PAGE(manager_.get());
        xtest_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (xtest_ != nullptr)
            fake_key_ = reinterpret_cast<FAKE_KEY>(dlsym(xtest_, "XTestFakeKeyEvent"));
        frame();
        frame();
    }
    void TearDown() override
    {
        free_clipboard_text();
        DISPLAY_GUI::TearDown();
        reset_gui_skin();
        if (xtest_ != nullptr)
            dlclose(xtest_);
    }
    // A key held or let go in the server's own state, then a frame.
    void fake(KeySym sym, bool down)
    {
        fake_key_(peer_, XKeysymToKeycode(peer_, sym), down ? True : False, CurrentTime);
        flush();
        frame();
    }
    void chord(KeySym modifier, KeySym key)
    {
        fake(modifier, true);
        fake(key, true);
        fake(key, false);
        fake(modifier, false);
    }
    std::string cell_text(int32_t record)
    {
        // The row the owner put there, when the table shows a cell for it.
        const std::vector<std::string>& shown = page_->names.shown;
        if (page_->table->get_cell_object(0, record) == nullptr || record >= static_cast<int32_t>(shown.size()))
            return "";
        return shown[static_cast<size_t>(record)];
    }
    WIDGET_PAGE* page_ = nullptr;
    void* xtest_ = nullptr;
    FAKE_KEY fake_key_ = nullptr;
};

TEST_F(AppWidgetsOnDisplay, TypingSelectingCopyingAndPastingThroughTheServer)
{
    if (!ready())
        return;
    TEXT_BOX_BASE* first = page_->first;
    click(first->x + 5, first->y + 5);
    ASSERT_EQ(first, focused_object);
    for (const KeySym sym : {XK_h, XK_e, XK_l, XK_l, XK_o})
        send_key(sym);
    EXPECT_EQ("hello", first->get_text());
    send_key(XK_BackSpace);
    send_key(XK_Left);
    send_key(XK_x);
    EXPECT_EQ("helxl", first->get_text());
    if (fake_key_ == nullptr)
        GTEST_SKIP() << "no XTEST library: the modifier keys cannot be held";
    // The caret is after "x": Shift+Left twice selects "lx".
    fake(XK_Shift_L, true);
    fake(XK_Left, true);
    fake(XK_Left, false);
    fake(XK_Left, true);
    fake(XK_Left, false);
    fake(XK_Shift_L, false);
    ASSERT_TRUE(first->has_selection());
    chord(XK_Control_L, XK_c);
    ASSERT_NE(nullptr, get_own_clipboard_copy());
    EXPECT_STREQ("lx", get_own_clipboard_copy());
    TEXT_BOX_BASE* second = page_->second;
    click(second->x + 5, second->y + 5);
    ASSERT_EQ(second, focused_object);
    chord(XK_Control_L, XK_v);
    EXPECT_EQ("lx", second->get_text());
}

TEST_F(AppWidgetsOnDisplay, TheNextButtonTurnsThePageAndAHeadingReordersTheTable)
{
    if (!ready())
        return;
    PAGE_SELECTOR* pages = page_->pages;
    WM_BUTTON* next = pages->next_button;
    ASSERT_GT(next->width, 0);
    click(next->x + next->width / 2, next->y + next->height / 2);
    EXPECT_EQ(2, pages->current_page);
    EXPECT_EQ("Carter", cell_text(0)) << "unsorted: the owner's order";
    WM_SCREEN_OBJECT* heading = page_->table->get_grid()->get_cell(1, 0);
    ASSERT_NE(nullptr, heading);
    click(heading->x + heading->width / 2, heading->y + heading->height / 2);
    frame();
    EXPECT_EQ("Al", cell_text(0)) << "sorted by length";
    heading = page_->table->get_grid()->get_cell(1, 0);
    click(heading->x + heading->width / 2, heading->y + heading->height / 2);
    frame();
    EXPECT_EQ("Carter", cell_text(0)) << "the second click reverses it";
}
} // namespace app_widgets_display_test
