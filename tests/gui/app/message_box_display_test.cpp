// The message boxes and the progress box in a real window: a click sent by another X
// client answers a Yes/No box, Return gives Yes, Escape presses a dialog's Cancel, and
// a progress box stepped inside a loop that runs no frames shows on the screen.
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <memory>
#include <string>
#include <vector>

#include "code/config_file.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "gui/app/dialog_base.h"
#include "gui/app/message_box.h"
#include "gui/app/vorn_progress_bar_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_script.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_progress_bar.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

namespace
{
// The step hook is a plain function, so the fixture and the tests tell it what to do through these
// globals. The peer is a second connection to the X server, and its events reach the window as
// another client's would.
Display* peer = nullptr;
Window window = 0;
// Counts the hook calls made while the box stands still, and drive compares it with fixed numbers
// to send each event once. The dialog test keeps the command it receives here instead.
int passes = 0;
const char* target = nullptr;  // caption of the button to click, or null
KeySym key = 0;                // key to press, or 0

// Sends a key press with no release. An X key event carries a keycode, so the keysym is first
// looked up in the peer's keyboard mapping. The XSync returns once the server has handled the
// event, so it is on its way before the caller goes on.
void send_key(KeySym sym)
{
    XEvent e{};
    e.xkey.type = KeyPress;
    e.xkey.display = peer;
    e.xkey.window = window;
    e.xkey.root = DefaultRootWindow(peer);
    e.xkey.keycode = XKeysymToKeycode(peer, sym);
    e.xkey.same_screen = True;
    XSendEvent(peer, window, False, KeyPressMask, &e);
    XSync(peer, False);
}

// Runs inside the box's own loop: the peer clicks the button or presses the key.
void drive(BLOCKING_MSG_BOX* box)
{
    static int waited = 0;
    // A box that takes no input would otherwise keep the test running without end. The count is
    // static and runs on from one box to the next.
    if (++waited > 5000)
    {
        ADD_FAILURE() << "the box never answered";
        box->result = -1;
        waited = 0;
        return;
    }
    // The box slides in first; the peer acts once it stands still.
    if (!box->at_slide_end())
    {
        usleep(1000);
        return;
    }
    // Slide passes return earlier and are not counted, so pass 1 is the first one at rest. The
    // pointer moves on pass 2, the press follows on pass 3 and the release on pass 10, which holds
    // the button down over several turns of the box's loop.
    ++passes;
    if (passes == 3 && key != 0)
        send_key(key);
    // Entries of answer_buttons can be null. The caption is compared as text, not as a pointer.
    for (WM_BUTTON* b : box->answer_buttons)
        if (b != nullptr && target != nullptr && std::string(b->get_text()) == target)
        {
            const int x = b->x + b->width / 2, y = b->y + b->height / 2;
            if (passes == 2)
            {
                XEvent e{};
                e.xmotion.type = MotionNotify;
                e.xmotion.display = peer;
                e.xmotion.window = window;
                e.xmotion.root = DefaultRootWindow(peer);
                e.xmotion.x = x;
                e.xmotion.y = y;
                e.xmotion.same_screen = True;
                XSendEvent(peer, window, False, PointerMotionMask, &e);
            }
            if (passes == 3)
                kwel_test::send_x_button_event(peer, window, ButtonPress, 1, x, y);
            if (passes == 10)
                kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, x, y);
            XSync(peer, False);
        }
    usleep(1000);
}

// Gives each test a real window, a peer that sends input and reads pixels back, a loaded skin and
// a page manager. The toolkit's state is global, so SetUp resets it first and TearDown puts it
// back for the next test.
class DialogDisplayTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        init_font_system();
        reset_toolkit_state();
        reset_gui_skin();
        reset_skin_database_state();
        // A fatal failure in SetUp skips the test body, but googletest still runs TearDown, which
        // therefore copes with a null screen and an empty manager.
        ASSERT_TRUE(kwel_test::open_window_with_peer(800, 600, &peer));
        window = get_x_window();
        // The skin sets the screen's text font; the screen outlives the test.
        const IMAGE* screen = get_screen_image(0);
        // These must be read before the skin is loaded below, or TearDown would restore the skin's
        // font instead of the earlier one.
        screen_font = screen->get_default_font_id();
        glyph_width = screen->get_default_glyph_width();
        glyph_height = screen->get_default_glyph_height();
        app_data = kwel_test::make_temp_folder("skin");
        kwel_test::install_test_skin(app_data);
        // The cast selects the base class assignment, so only the folder part of settings is
        // replaced; init then runs with that folder in place.
        static_cast<FOLDER&>(settings) = kwel_test::folder_at(kwel_test::make_temp_folder("config"));
        settings.init("app", true);
        ASSERT_TRUE(get_gui_skin().load("test", &settings, false, nullptr, nullptr));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        // The background fills the whole window in black, so a green pixel found later cannot come
        // from it.
        manager->backgrounds[0].set_size(800, 600);
        manager->backgrounds[0].clear(COLOUR_BLACK, true);
        blocking_msg_box_step_hook = drive;
        passes = 0;
        target = nullptr;
        key = 0;
    }
    void TearDown() override
    {
        blocking_msg_box_step_hook = nullptr;
        reset_platform_clock();
        // The loop walks a copy, because deleting an object can change top_level_list. Objects
        // marked not_owned are left to their holders.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        if (IMAGE* screen = get_screen_image(0))
        {
            screen->set_default_font_id(screen_font);
            screen->set_default_glyph_size(glyph_width, glyph_height);
        }
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        kwel_test::close_window_with_peer(&peer);
    }
    uint32_t pixel(int x, int y)
    {
        // Requests on two X connections have no order between them. Syncing the program's own
        // connection makes the server finish its drawing before the peer reads the window.
        XSync(get_x_display(), False);
        XImage* image = XGetImage(peer, window, x, y, 1, 1, AllPlanes, ZPixmap);
        // The error value has bits above the low 24, so it can never equal a colour that was
        // masked below.
        if (image == nullptr)
            return 0xDEADBEEF;
        const uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
        XDestroyImage(image);
        return p;
    }
    std::vector<kwel_test::X_RGB> pixels(int x, int y, int w, int h)
    {
        // The same sync as in pixel, so that the grab sees all drawing requested so far.
        XSync(get_x_display(), False);
        return kwel_test::grab_window_rgb(peer, window, x, y, w, h);
    }
    std::string app_data;
    CONFIG_FILE settings;
    int8_t screen_font = 0;
    int16_t glyph_width = 0, glyph_height = 0;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

TEST_F(DialogDisplayTest, AYesNoBoxAnswersAClickOnNoAndReturn)
{
    target = "No";
    EXPECT_EQ(3, msgbox("Question", "Are you sure you want to cancel the download?", 2));
    // With no target the hook clicks nothing, so only the key can answer the next box.
    target = nullptr;
    key = XK_Return;
    // The key goes out only when passes equals 3, so the count must start again for each box or no
    // key would be sent.
    passes = 0;
    EXPECT_EQ(2, msgbox("Question", "Go on?", 2)) << "Return gives Yes";
    key = XK_Escape;
    passes = 0;
    EXPECT_EQ(1, msgbox("Question", "Save first?", 3)) << "Escape presses Cancel";
}

// Leaves the command in passes, where the test's frame loop looks for it.
WM_RESULT_CODE note_command(WM_SCREEN_OBJECT*, intptr_t, intptr_t command)
{
    passes = static_cast<int>(command);
    return 0;
}

TEST_F(DialogDisplayTest, EscapePressesTheCancelButtonOfADialog)
{
    // OK carries 11 and Cancel 22, so the number that arrives tells which button was pressed.
    auto* dialog = new DIALOG_BASE(nullptr, -1, -1, 300, 150, "Confirm", "OK", 0, 11, DIALOG_BUTTON_POSITIVE, "Cancel",
                                   0, 22, DIALOG_BUTTON_CANCEL, note_command, nullptr);
    manager->get_area_container(0)->add_top_level_object(dialog, false);
    manager->run_frame(true);
    send_key(XK_Escape);
    // The peer's event is already at the server; this round trip brings it into the program's own
    // queue before the first poll.
    XSync(get_x_display(), False);
    // Stops as soon as the command arrives and gives up after 20 frames, so a lost key fails the
    // check below instead of hanging.
    for (int i = 0; i < 20 && passes != 22; ++i)
    {
        platform_poll();
        manager->run_frame(true);
        usleep(2000);
    }
    EXPECT_EQ(22, passes);
}

TEST_F(DialogDisplayTest, AProgressBoxSteppedWithoutFramesShowsItsBar)
{
    auto* box = new VORN_PROGRESS_BAR_DIALOG(520, 240, "Please wait", &get_gui_skin().get_style_set("DIALOG_BACKGROUND"),
                                             &get_gui_skin().get_style_set("DIALOG_TITLE"), "A hint", false);
    COLOUR fill = make_colour(255, 0, 255, 0);
    box->setup("Loading players", 100, &fill, true, nullptr);
    // One hundred steps take the bar from 0 to its maximum of 100. No frame is run here, so only
    // step itself can bring the bar to the window.
    for (int i = 0; i < 100; ++i)
        box->step(true);
    EXPECT_EQ(100, box->get_position());
    // The full bar shows in the window in its fill colour.
    WM_PROGRESS_BAR* bar = box->bar;
    ASSERT_NE(nullptr, bar);
    // The pixel reads below need points inside the 800 by 600 window, since XGetImage fails for an
    // area outside it.
    ASSERT_TRUE(bar->x > 0 && bar->y > 0 && bar->x + bar->width < 800 && bar->y + bar->height < 600)
        << bar->x << "," << bar->y << " " << bar->width << "x" << bar->height;
    EXPECT_EQ(0x00FF00u, pixel(bar->x + bar->width / 2, bar->y + bar->height / 2));
    // For a bar 400 wide this samples 360 pixels from its left edge, which a bar stopped at half
    // would leave unfilled.
    EXPECT_EQ(0x00FF00u, pixel(bar->x + bar->width * 9 / 10, bar->y + bar->height / 2)) << "the last present shows it full";
    delete box;
}
// A report run names every twentieth page in the box: the window gets the screen at most
// about thirty times a second, and the last message still reaches it with the next step.
TEST_F(DialogDisplayTest, AProgressBoxMessageSoonerThanTheNextPresentWaitsForIt)
{
    // From here the clock moves only when the test advances it, so whether a present is due does
    // not depend on the machine's speed.
    set_milliseconds_clock(100000);
    auto* box = new VORN_PROGRESS_BAR_DIALOG(520, 240, "Please wait", &get_gui_skin().get_style_set("DIALOG_BACKGROUND"),
                                             &get_gui_skin().get_style_set("DIALOG_TITLE"), "A hint", false);
    box->setup("Loading players", 100, nullptr, true, nullptr);
    ASSERT_NE(nullptr, box->message_label);
    const WM_SCRIPT& label = *box->message_label;
    const std::vector<kwel_test::X_RGB> first = pixels(label.x, label.y, label.width, label.height);
    // Taken after setup, so the presents made while the box was built do not count.
    const uint32_t presented = get_presented_frame_count();
    // This sends 200 messages, from 20 to 4000, all at the same clock time.
    for (int page = 20; page <= 4000; page += 20)
        box->set_message(("Player Report " + std::to_string(page) + "...").c_str(), true);
    EXPECT_EQ(presented, get_presented_frame_count()) << "the clock stood still: nothing was due";
    EXPECT_EQ(first, pixels(label.x, label.y, label.width, label.height));

    // Forty milliseconds is more than a thirtieth of a second, about 33, so the next step is due
    // to present.
    advance_milliseconds_clock(40);
    box->step(true);
    EXPECT_EQ(presented + 1, get_presented_frame_count());
    EXPECT_NE(first, pixels(label.x, label.y, label.width, label.height)) << "the waiting message is on the window";

    advance_milliseconds_clock(40);
    box->set_message("Coach Reports 20...", true);
    EXPECT_EQ(presented + 2, get_presented_frame_count()) << "a message after the interval is drawn at once";
    delete box;
}
} // namespace
