// The clipboard: the program's own copy without X, then the CLIPBOARD selection
// between the program and another X client in both directions.
#include "platform/clipboard.h"
#include "platform/platform_poll.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
class ClipboardCopy : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_window_state();
        free_clipboard_text();
    }
    void TearDown() override { free_clipboard_text(); }
};

TEST_F(ClipboardCopy, PasteInsideTheProgramUsesTheCopy)
{
    set_clipboard_text("home run");
    uint8_t buffer[32];
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ("home run", reinterpret_cast<char*>(buffer));
    EXPECT_TRUE(has_clipboard_text());
}

TEST_F(ClipboardCopy, ShortBuffersCutTheText)
{
    set_clipboard_text("double play");
    uint8_t one[1] = {'x'};
    ASSERT_TRUE(get_clipboard_text(one, 1));
    EXPECT_EQ(0, one[0]);
    uint8_t seven[7];
    ASSERT_TRUE(get_clipboard_text(seven, sizeof seven));
    EXPECT_STREQ("double", reinterpret_cast<char*>(seven));
    EXPECT_FALSE(get_clipboard_text(seven, 0));
}

TEST_F(ClipboardCopy, WithoutCopyOrWindowThereIsNothing)
{
    set_clipboard_text("strike");
    set_clipboard_text(nullptr);
    EXPECT_EQ(nullptr, get_own_clipboard_copy());
    uint8_t buffer[8];
    EXPECT_FALSE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_FALSE(has_clipboard_text());
}

// ---- Between two X clients -------------------------------------------------------------

// Another program on the display: owns CLIPBOARD with a text and offers the targets it
// is given, answering from its own thread.
class PEER_OWNER
{
  public:
    PEER_OWNER(std::string text, std::set<std::string> offered) : text_(std::move(text)), offered_(std::move(offered))
    {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr)
            return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
        XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
        XSync(display_, False);
        thread_ = std::thread([this] { serve(); });
    }
    ~PEER_OWNER()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    std::vector<std::string> asked() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }

  private:
    void serve()
    {
        while (!stop_)
        {
            while (XPending(display_))
            {
                XEvent e;
                XNextEvent(display_, &e);
                if (e.type != SelectionRequest)
                    continue;
                const XSelectionRequestEvent& r = e.xselectionrequest;
                char* name = XGetAtomName(display_, r.target);
                std::string target = name ? name : "";
                if (name)
                    XFree(name);
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    asked_.push_back(target);
                }
                XEvent reply{};
                reply.xselection.type = SelectionNotify;
                reply.xselection.requestor = r.requestor;
                reply.xselection.selection = r.selection;
                reply.xselection.target = r.target;
                reply.xselection.time = r.time;
                reply.xselection.property = None;
                if (offered_.count(target))
                {
                    XChangeProperty(display_, r.requestor, r.property, r.target, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(text_.data()),
                                    static_cast<int>(text_.size()));
                    reply.xselection.property = r.property;
                }
                XSendEvent(display_, r.requestor, False, 0, &reply);
                XFlush(display_);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string text_;
    std::set<std::string> offered_;
    Display* display_ = nullptr;
    Window window_ = 0;
    Atom clipboard_ = None;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> asked_;
};

class ClipboardOnDisplay : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(GetParam());
        reset_window_state();
        reset_platform_poll_state();
        free_clipboard_text();
        set_idle_wait(0);
        WINDOW_DESCRIPTION d;
        d.width = 100;
        d.height = 100;
        ASSERT_TRUE(open_window(d, 0));
        peer_ = XOpenDisplay(nullptr);
        ASSERT_NE(nullptr, peer_);
        peer_window_ = XCreateSimpleWindow(peer_, DefaultRootWindow(peer_), 0, 0, 1, 1, 0, 0, 0);
        clipboard_ = XInternAtom(peer_, "CLIPBOARD", False);
        property_ = XInternAtom(peer_, "KWEL_TEST_PASTE", False);
    }
    void TearDown() override
    {
        free_clipboard_text();
        reset_window_state();
        reset_platform_poll_state();
        if (peer_ != nullptr)
            XCloseDisplay(peer_);
    }

    // The peer asks for the selection in a target; the program answers in its steps.
    // Answers the received property's type and bytes; false when refused or unanswered.
    bool peer_paste(const char* target_name, Atom* type, std::vector<unsigned char>* bytes, int* format = nullptr)
    {
        const Atom target = XInternAtom(peer_, target_name, False);
        XConvertSelection(peer_, clipboard_, target, property_, peer_window_, CurrentTime);
        XSync(peer_, False);
        XEvent notify{};
        bool answered = kwel_test::wait_until(
            3000, [&] { return XCheckTypedWindowEvent(peer_, peer_window_, SelectionNotify, &notify) != 0; },
            [] { platform_poll(); });
        if (!answered || notify.xselection.property == None)
            return false;
        int f = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(peer_, peer_window_, property_, 0, 1 << 16, True, AnyPropertyType, type, &f, &items, &after,
                           &data);
        if (format != nullptr)
            *format = f;
        if (data != nullptr)
        {
            bytes->assign(data, data + items * (f == 32 ? sizeof(long) : static_cast<size_t>(f / 8)));
            XFree(data);
        }
        return true;
    }

    Display* peer_ = nullptr;
    Window peer_window_ = 0;
    Atom clipboard_ = None;
    Atom property_ = None;
};

TEST_P(ClipboardOnDisplay, ProgramCopyIsPastedByAnotherClient)
{
    set_clipboard_text("Grand slam, 4 runs");
    XSync(get_x_display(), False);
    EXPECT_EQ(get_x_window(), XGetSelectionOwner(peer_, clipboard_));

    Atom type = None;
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(peer_paste("UTF8_STRING", &type, &bytes));
    EXPECT_EQ(XInternAtom(peer_, "UTF8_STRING", False), type);
    EXPECT_EQ("Grand slam, 4 runs", std::string(bytes.begin(), bytes.end()));  // no NUL byte

    bytes.clear();
    ASSERT_TRUE(peer_paste("TEXT", &type, &bytes));
    EXPECT_EQ("Grand slam, 4 runs", std::string(bytes.begin(), bytes.end()));

    // The offered targets, in order.
    bytes.clear();
    int format = 0;
    ASSERT_TRUE(peer_paste("TARGETS", &type, &bytes, &format));
    EXPECT_EQ(XA_ATOM, type);
    ASSERT_EQ(32, format);
    ASSERT_EQ(4 * sizeof(long), bytes.size());
    const long* atoms = reinterpret_cast<const long*>(bytes.data());
    const char* expected[4] = {"TEXT", "COMPOUND_TEXT", "UTF8_STRING", "TARGETS"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(XInternAtom(peer_, expected[i], False), static_cast<Atom>(atoms[i])) << expected[i];

    // STRING is not offered and is refused.
    EXPECT_FALSE(peer_paste("STRING", &type, &bytes));
}

TEST_P(ClipboardOnDisplay, TextOfAnotherClientIsPasted)
{
    PEER_OWNER owner("Box score", {"UTF8_STRING"});
    ASSERT_TRUE(owner.ok());
    uint8_t buffer[64] = {};
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ("Box score", reinterpret_cast<char*>(buffer));
    EXPECT_EQ((std::vector<std::string>{"TEXT", "COMPOUND_TEXT", "UTF8_STRING"}), owner.asked());

    uint8_t small[4] = {};
    ASSERT_TRUE(get_clipboard_text(small, sizeof small));
    EXPECT_STREQ("Box", reinterpret_cast<char*>(small));
}

TEST_P(ClipboardOnDisplay, OwnerOfferingOnlyStringIsAnsweredLast)
{
    PEER_OWNER owner("Line drive", {"STRING"});
    ASSERT_TRUE(owner.ok());
    uint8_t buffer[64] = {};
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_STREQ("Line drive", reinterpret_cast<char*>(buffer));
    EXPECT_EQ((std::vector<std::string>{"TEXT", "COMPOUND_TEXT", "UTF8_STRING", "STRING"}), owner.asked());
}

TEST_P(ClipboardOnDisplay, OwnerRefusingEverythingGivesNothing)
{
    PEER_OWNER owner("Balk", {});
    ASSERT_TRUE(owner.ok());
    uint8_t buffer[8] = {};
    EXPECT_FALSE(get_clipboard_text(buffer, sizeof buffer));
    EXPECT_EQ(4u, owner.asked().size());
}

TEST_P(ClipboardOnDisplay, AnotherOwnerDropsTheProgramsCopy)
{
    set_clipboard_text("mine");
    XSync(get_x_display(), False);
    {
        PEER_OWNER owner("theirs", {"UTF8_STRING"});
        ASSERT_TRUE(owner.ok());
        ASSERT_TRUE(kwel_test::wait_until(
            2000, [] { return get_own_clipboard_copy() == nullptr; }, [] { platform_poll(); }));
        uint8_t buffer[16] = {};
        ASSERT_TRUE(get_clipboard_text(buffer, sizeof buffer));
        EXPECT_STREQ("theirs", reinterpret_cast<char*>(buffer));
    }
}

TEST_P(ClipboardOnDisplay, RequestorThatVanishedDoesNotEndTheProgram)
{
    set_clipboard_text("still here");
    XSync(get_x_display(), False);
    // A request from a window that no longer exists, as a client that quit right after
    // asking would leave behind.
    XEvent request{};
    request.xselectionrequest.type = SelectionRequest;
    request.xselectionrequest.display = get_x_display();
    request.xselectionrequest.owner = get_x_window();
    request.xselectionrequest.requestor = 0x7FFFFFF;
    request.xselectionrequest.selection = clipboard_;
    request.xselectionrequest.target = XInternAtom(peer_, "UTF8_STRING", False);
    request.xselectionrequest.property = property_;
    handle_selection_request(&request);
    EXPECT_STREQ("still here", get_own_clipboard_copy());
}

INSTANTIATE_TEST_SUITE_P(ClipboardDepths, ClipboardOnDisplay, ::testing::Values(24, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return "Depth" + std::to_string(info.param); });
} // namespace
