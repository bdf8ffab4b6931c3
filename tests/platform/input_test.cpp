// The input state: the typed-character queue, line editing, buttons and joysticks as
// plain state, then key, button, wheel and pointer events sent by another X client.
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"
#include "common/test_support.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The keyboard and mouse state is global. It is reset before and after each test, so that neither
// the order of the tests nor a failed one affects the next.
class InputState : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_keyboard_state();
        reset_mouse_state();
    }
    void TearDown() override
    {
        reset_keyboard_state();
        reset_mouse_state();
    }
};

TEST_F(InputState, QueueHoldsTenCharactersAndDropsTheEleventh)
{
    EXPECT_EQ(10, get_typed_char_capacity());
    const char* typed = "abcdefghijk";
    for (const char* p = typed; *p; ++p)
        push_typed_char(static_cast<uint8_t>(*p));
    // The eleventh character finds the queue full and is lost to readers, yet it is still
    // remembered as the last one typed.
    EXPECT_EQ('k', get_last_typed_char());
    std::string read;
    // Reading an empty queue gives 0, which ends the loop. That is why a character with code 0 can
    // never be queued.
    while (uint8_t c = read_typed_char())
        read += static_cast<char>(c);
    EXPECT_EQ("abcdefghij", read);
    EXPECT_EQ(0, read_typed_char());
}

TEST_F(InputState, TypedCodesAreFoldedToBytes)
{
    struct CASE
    {
        uint32_t code;
        uint8_t queued;
    };
    // A code that does not fit a byte becomes a question mark. The exception is a byte that was
    // widened from a signed char: 0xE9 turns into 0xFFFFFFE9 on that way and is folded back to
    // 0xE9.
    const CASE cases[] = {{'a', 'a'}, {0x263A, '?'}, {0x100, '?'}, {0xFFFFFFE9u, 0xE9}, {0xE9, 0xE9}, {0xFFFFFF80u, 0x80}};
    for (const CASE& c : cases)
    {
        push_typed_char(c.code);
        EXPECT_EQ(c.queued, read_typed_char()) << std::hex << c.code;
        EXPECT_EQ(c.queued, get_last_typed_char());
    }
    push_typed_char(0);  // never queued
    EXPECT_EQ(0, get_typed_char_count());
}

TEST_F(InputState, SettingTheQueueSize)
{
    push_typed_char('x');
    // The return value is nullptr here too, although the queue goes on existing. Callers cannot
    // read it as a sign that there is no queue.
    uint8_t* before = set_typed_char_buffer(10);  // the current capacity: only emptied
    EXPECT_EQ(nullptr, before);
    EXPECT_EQ(10, get_typed_char_capacity());
    EXPECT_EQ(0, read_typed_char());
    // A negative size is refused and the present queue stays; a size of 0, below, really removes
    // it.
    EXPECT_EQ(nullptr, set_typed_char_buffer(-1));
    EXPECT_EQ(10, get_typed_char_capacity());

    EXPECT_EQ(nullptr, set_typed_char_buffer(0));
    EXPECT_EQ(0, get_typed_char_capacity());
    push_typed_char('y');  // no queue: only remembered
    EXPECT_EQ('y', get_last_typed_char());
    EXPECT_EQ(0, read_typed_char());

    // A new size makes a new queue and returns it. With room for three, the 4 is dropped and the 1
    // is still first in line.
    EXPECT_NE(nullptr, set_typed_char_buffer(3));
    for (char c : {'1', '2', '3', '4'})
        push_typed_char(static_cast<uint8_t>(c));
    EXPECT_EQ(3, get_typed_char_count());
    EXPECT_EQ('1', peek_typed_char());
}

TEST_F(InputState, LastUserOfTheKeyQueueFreesIt)
{
    // The queue is shared and counted by its users. Each handler adds one while it lives, and the
    // memory goes when the count reaches 0.
    EXPECT_EQ(1, get_key_queue_users());  // the program's own handler
    {
        KEYBOARD_HANDLER handler;
        EXPECT_EQ(2, get_key_queue_users());
    }
    // The handler's end took the count back to 1, and the program's own use keeps the queue alive.
    EXPECT_EQ(10, get_typed_char_capacity());
    release_key_queue();
    EXPECT_EQ(0, get_key_queue_users());
    EXPECT_EQ(0, get_typed_char_capacity());
    release_key_queue();  // no user left: nothing happens
    EXPECT_EQ(0, get_key_queue_users());
    take_key_queue();  // makes the queue again
    EXPECT_EQ(10, get_typed_char_capacity());
}

TEST_F(InputState, LastKeyIsClearedByReading)
{
    set_last_key(PC_KEY_F1);
    // Peeking leaves the key in place for the next reader. get_last_key hands it out once and then
    // reads 0 until another key is set.
    EXPECT_EQ(PC_KEY_F1, peek_last_key());
    EXPECT_NE(0, get_last_key_time());
    EXPECT_EQ(PC_KEY_F1, get_last_key());
    EXPECT_EQ(0, get_last_key());
}

// What the callback of read_text_line has seen, and the answer it shall give. The test passes the
// address as the user value, so the log must outlive the calls that use it.
struct LINE_CALLBACK_LOG
{
    std::vector<int> reasons;
    bool answer = true;
};

// The user value comes back as a plain integer and is turned into the pointer it was made from.
// The answer decides what read_text_line does next: with false, a line end is not accepted.
bool record_line_callback(int32_t reason, uint8_t*, intptr_t user)
{
    auto* log = reinterpret_cast<LINE_CALLBACK_LOG*>(user);
    log->reasons.push_back(reason);
    return log->answer;
}

TEST_F(InputState, LineEditingFromTheQueue)
{
    uint8_t buffer[6] = {};
    int16_t position = 0;
    // The answer 3 means that no character was waiting. The buffer and the position belong to the
    // caller and carry the unfinished line from one call to the next.
    EXPECT_EQ(3, read_text_line(false, &position, buffer, 6, nullptr, 0));  // nothing typed

    // Step by step: a, ab, a after the backspace, ac, no change for code 1, then acd, acde, acdef.
    // The g finds five characters in a buffer of six, where the last place is kept for the closing
    // zero, and is dropped.
    for (char c : {'a', 'b', '\x08', 'c', '\x01', 'd', 'e', 'f', 'g'})
        push_typed_char(static_cast<uint8_t>(c));
    std::vector<int32_t> answers;
    int32_t answer;
    while ((answer = read_text_line(false, &position, buffer, 6, nullptr, 0)) != 3)
        answers.push_back(answer);
    // Each call takes one character from the queue, so the ones that leave the line unchanged are
    // counted too.
    EXPECT_EQ(9u, answers.size());
    // Backspace removed the b, control characters are ignored, and the line stops one
    // short of the buffer's length.
    EXPECT_STREQ("acdef", reinterpret_cast<char*>(buffer));
    EXPECT_EQ(5, position);

    push_typed_char('\n');
    // The answer 2 reports a finished line.
    EXPECT_EQ(2, read_text_line(false, &position, buffer, 6, nullptr, 0));

    LINE_CALLBACK_LOG log;
    log.answer = false;
    uint8_t other[8] = {};
    int16_t at = 0;
    push_typed_char('z');
    EXPECT_EQ(1, read_text_line(false, &at, other, 8, record_line_callback, reinterpret_cast<intptr_t>(&log)));
    push_typed_char('\n');
    // The callback says no, so the line end is answered with 1 and the line goes on. The same key
    // gives 2 once the callback agrees.
    EXPECT_EQ(1, read_text_line(false, &at, other, 8, record_line_callback, reinterpret_cast<intptr_t>(&log)));
    log.answer = true;
    push_typed_char('\n');
    EXPECT_EQ(2, read_text_line(false, &at, other, 8, record_line_callback, reinterpret_cast<intptr_t>(&log)));
    EXPECT_EQ((std::vector<int>{1, 1, 1}), log.reasons);
}

TEST_F(InputState, ButtonsWheelAndPosition)
{
    // Before the pointer has been seen its position reads -1, which cannot be mistaken for the
    // corner at 0, 0.
    EXPECT_EQ(-1, get_mouse_x());
    EXPECT_EQ(-1, get_mouse_y());
    set_mouse_button_state(MOUSE_BUTTON_RIGHT, true);
    set_mouse_button_state(MOUSE_BUTTON_MIDDLE, true);
    // Button n is bit n - 1, with left, right and middle as 1, 2 and 3. Right and middle together
    // are therefore 0b110.
    EXPECT_EQ(0b110, get_mouse_buttons());
    set_mouse_button_state(MOUSE_BUTTON_RIGHT, false);
    EXPECT_EQ(0b100, get_mouse_buttons());
    set_mouse_button_state(33, true);  // no such button: only the time is noted
    set_mouse_button_state(0, true);
    EXPECT_EQ(0b100, get_mouse_buttons());
    EXPECT_NE(0, get_last_mouse_input_time());
    set_mouse_position(10, 20);
    // Leaving the area forgets the position and also lets go of the middle button, which was still
    // held.
    set_mouse_outside();
    EXPECT_EQ(-1, get_mouse_x());
    EXPECT_EQ(0, get_mouse_buttons());
    MOUSE_HANDLER handler;
    EXPECT_EQ(3, get_known_mouse_button_count());
}

TEST_F(InputState, PointerShapesNeedAWindow)
{
    // Takes away any window state, since a shape has to be made for a window. Kind 255 succeeds
    // all the same, while kind 2 fails.
    reset_window_state();
    EXPECT_FALSE(set_mouse_cursor(2, false));
    EXPECT_TRUE(set_mouse_cursor(255, false));
    EXPECT_FALSE(show_mouse_pointer(false));
    EXPECT_FALSE(is_key_down(PC_KEY_ESCAPE));
}

TEST(InputKeyCodes, KeySymbolsGivePcKeyCodes)
{
    struct CASE
    {
        unsigned long keysym;
        int32_t code;
    };
    // Left and right modifiers have codes of their own. The keypad's 7 and Home share code 79
    // because they are one key with and without Num Lock. A symbol with no place in the table,
    // such as the accented e, gives 0.
    const CASE cases[] = {{XK_Escape, 9},     {XK_Return, 36},  {XK_Control_L, 37}, {XK_Control_R, 109},
                          {XK_Shift_L, 50},   {XK_Shift_R, 62}, {XK_F1, 67},        {XK_Left, 100},
                          {XK_Right, 102},    {XK_Home, 97},    {XK_Delete, 107},   {XK_KP_Enter, 108},
                          {XK_BackSpace, 22}, {XK_Tab, 23},     {XK_a, 38},         {XK_c, 54},
                          {XK_F12, 96},       {XK_KP_Home, 79}, {XK_KP_7, 79},      {XK_eacute, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(c.code, get_pc_key_code_for_keysym(c.keysym)) << c.keysym;
}

// ---- Joysticks over files that stand in for the devices ------------------------------

void write_records(const std::string& path, const std::vector<std::vector<uint8_t>>& records)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    // A fatal check in a helper leaves the helper and not the test that called it. The test would
    // go on without its file.
    ASSERT_NE(nullptr, f);
    for (const auto& r : records)
        std::fwrite(r.data(), 1, r.size(), f);
    std::fclose(f);
}

// Lays out one 8-byte joystick event as Linux delivers it: a 4-byte time, the value with its low
// byte first, the type and the number. The value -1200 is 0xFB50 and is stored as 0x50, 0xFB.
std::vector<uint8_t> joystick_record(int16_t value, uint8_t type, uint8_t number)
{
    return {1, 2, 3, 4, static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF), type, number};
}

// Points the device name patterns at a fresh folder, where plain files play the devices. The
// folder starts empty, so a test decides which joysticks exist.
class InputJoystick : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        folder_ = kwel_test::make_temp_folder("js");
        set_joystick_device_patterns((folder_ + "/js%d").c_str(), (folder_ + "/djs%d").c_str());
    }
    void TearDown() override { set_joystick_device_patterns(nullptr, nullptr); }
    std::string folder_;
};

TEST_F(InputJoystick, DevicesAreCountedAcrossBothNameSeries)
{
    EXPECT_EQ(-1, open_joystick_device(1));
    write_records(folder_ + "/djs0", {});
    // Joysticks are numbered from 1 by counting the names that can be opened, first the js series
    // and then the djs series. The result is an open file descriptor, which the caller has to
    // close.
    int32_t first = open_joystick_device(1);  // no js0: the count goes on with djs0
    EXPECT_GE(first, 0);
    close(first);
    // With a single device present there is no second one to find.
    EXPECT_EQ(-1, open_joystick_device(2));
    write_records(folder_ + "/js0", {});
    int32_t second = open_joystick_device(2);  // js0, then djs0
    EXPECT_GE(second, 0);
    close(second);
    EXPECT_EQ(-1, open_joystick_device(3));
}

TEST_F(InputJoystick, EventsSetButtonsAndAxes)
{
    // An empty js0 is enough to make js1 the second joystick.
    write_records(folder_ + "/js0", {});
    // Bit 0x80 in the type marks the state reported on opening; below it 1 is a button and 2 an
    // axis. Button 0 is held at first and released by the fourth record, so bit 3 is the one left
    // set.
    write_records(folder_ + "/js1", {joystick_record(1, 0x81, 0),  // initial state: button 0 held
                                     joystick_record(1, 1, 3), joystick_record(-1200, 2, 1),
                                     joystick_record(0, 1, 0), joystick_record(500, 0x82, 5),
                                     joystick_record(77, 2, 6)});  // axis 6 is not kept
    JOYSTICK_STATE state;
    state.joystick = 2;
    // Set beforehand, so that the check below shows that reading clears it.
    state.flag = 1;
    ASSERT_TRUE(read_joystick(&state));
    EXPECT_EQ(1 << 3, state.buttons);
    EXPECT_EQ(-1200, state.axes[1]);
    EXPECT_EQ(500, state.axes[5]);
    EXPECT_EQ(0, state.flag);

    JOYSTICK_INFO info;
    ASSERT_TRUE(get_joystick_info(&state, &info));
    EXPECT_EQ(0, info.button_count);  // not a real device: its counts read as 0
    EXPECT_EQ(-32767, info.axis_range[3][0]);
    EXPECT_EQ(32767, info.axis_range[3][1]);
    EXPECT_EQ(0, info.has_x_axis);

    JOYSTICK_STATE bad;
    bad.joystick = 3;
    EXPECT_FALSE(read_joystick(&bad));
    close_joystick_devices();
}

// ---- Events from another X client ----------------------------------------------------

bool g_close_answer = false;
int g_close_questions = 0;
// The handler gets no user value to carry a pointer, so its answer and its count live in globals.
// A test that uses it must set both first.
bool record_close_request(int)
{
    ++g_close_questions;
    return g_close_answer;
}

// Runs against a real X display at the depth given as the parameter. A second connection, the
// peer, sends events to the program's window, so they take the path through the server and
// platform_poll into the input state.
class InputOnDisplay : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(GetParam());
        ASSERT_TRUE(kwel_test::open_window_with_peer(300, 200, &peer_));
        window_ = get_x_window();
    }
    // The test library calls this even when SetUp failed or was skipped, at which point the peer
    // may never have been opened.
    void TearDown() override
    {
        reset_window_state();
        reset_keyboard_state();
        reset_mouse_state();
        reset_program_entry_state();
        reset_platform_poll_state();
        if (peer_ != nullptr)
            XCloseDisplay(peer_);
    }

    void send_key(KeySym keysym, unsigned state = 0)
    {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = peer_;
        e.xkey.window = window_;
        e.xkey.root = DefaultRootWindow(peer_);
        // An X key event carries a key code and not a symbol, so the symbol is looked up in the
        // server's own layout. The program translates it back, with the modifiers in state.
        e.xkey.keycode = XKeysymToKeycode(peer_, keysym);
        e.xkey.state = state;
        e.xkey.same_screen = True;
        // The server passes the event to clients that asked for key presses on this window. A sent
        // event does not press a real key, so the server's table of held keys stays as it was.
        XSendEvent(peer_, window_, False, KeyPressMask, &e);
        deliver();
    }
    void send_button(int type, unsigned button, int x, int y)
    {
        kwel_test::send_x_button_event(peer_, window_, type, button, x, y);
        deliver();
    }
    // The coordinates are relative to the window and may lie outside it, which the test for
    // leaving the area makes use of.
    void send_motion(int x, int y)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer_;
        e.xmotion.window = window_;
        e.xmotion.x = x;
        e.xmotion.y = y;
        e.xmotion.same_screen = True;
        XSendEvent(peer_, window_, False, PointerMotionMask, &e);
        deliver();
    }
    // The peer's events are in the server once its round trip returns; one more round
    // trip of our own brings them in, and one step hands them to the input state.
    void deliver()
    {
        XSync(peer_, False);
        XSync(get_x_display(), False);
        platform_poll();
    }

    Display* peer_ = nullptr;
    Window window_ = 0;
};

TEST_P(InputOnDisplay, KeysArriveAsPcKeyCodes)
{
    struct CASE
    {
        KeySym keysym;
        int32_t code;
        uint8_t typed;  // 0: the key types nothing
    };
    // Keys without a character still set the last key but queue nothing. X translates both Enter
    // keys to a carriage return, and the queue has to receive a newline, the character that ends a
    // line in read_text_line.
    const CASE cases[] = {{XK_Escape, 9, 27},   {XK_Left, 100, 0},   {XK_Return, 36, '\n'}, {XK_KP_Enter, 108, '\n'},
                          {XK_F1, 67, 0},       {XK_Home, 97, 0},    {XK_Delete, 107, 127}, {XK_Control_R, 109, 0},
                          {XK_a, 38, 'a'},      {XK_Up, 98, 0},      {XK_BackSpace, 22, 8}};
    for (const CASE& c : cases)
    {
        // The capacity is already 10, so this just empties the queue and no character left from
        // the case before can be read.
        set_typed_char_buffer(10);
        send_key(c.keysym);
        EXPECT_EQ(c.code, get_last_key()) << XKeysymToString(c.keysym);
        EXPECT_EQ(c.typed, read_typed_char()) << XKeysymToString(c.keysym);
    }
}

TEST_P(InputOnDisplay, ControlWithALetterTypesThePlainLetter)
{
    // The usual X translation of Control with c is code 3. The queue must hold the plain letter
    // instead, while Shift still gives the capital.
    send_key(XK_c, ControlMask);
    EXPECT_EQ(54, get_last_key());
    EXPECT_EQ('c', read_typed_char());
    send_key(XK_c, ShiftMask);
    EXPECT_EQ('C', read_typed_char());
}

TEST_P(InputOnDisplay, ButtonsAreNumberedLeftRightMiddle)
{
    // Brings the pointer to the place of the presses in a step of its own; a press that arrives
    // together with a motion would wait for the next step.
    send_motion(10, 20);
    send_button(ButtonPress, 1, 10, 20);
    EXPECT_EQ(10, get_mouse_x());
    EXPECT_EQ(20, get_mouse_y());
    EXPECT_TRUE(is_mouse_button_down(MOUSE_BUTTON_LEFT));
    // X counts left, middle, right, while the program counts left, right, middle. X button 3
    // therefore sets bit 1 and X button 2 sets bit 2.
    send_button(ButtonPress, 3, 10, 20);  // X's right button
    EXPECT_TRUE(is_mouse_button_down(MOUSE_BUTTON_RIGHT));
    send_button(ButtonPress, 2, 10, 20);  // X's middle button
    EXPECT_EQ(0b111, get_mouse_buttons());
    send_button(ButtonRelease, 3, 12, 22);
    EXPECT_EQ(0b101, get_mouse_buttons());
    send_button(ButtonRelease, 2, 12, 22);
    send_button(ButtonRelease, 1, 13, 23);
    EXPECT_EQ(0, get_mouse_buttons());
    // The last motion event said 10, so the position comes from the button event itself.
    EXPECT_EQ(13, get_mouse_x());
}

// Presses and releases that reach the program in one batch (a tap shorter than a frame,
// both halves of a double click) come to the interface one change per step: every frame
// sees the button go down and come up again.
TEST_P(InputOnDisplay, EachStepTakesOneChangeOfAButton)
{
    struct CASE
    {
        const char* name;
        std::vector<std::pair<int, unsigned>> events; // type, X button
        // One entry per step, and its length decides how many steps are run. The extra 0b000 at
        // the end of the click cases shows that no change is left over.
        std::vector<int32_t> buttons_after_each_step;
    };
    // In the third case the first step takes left down and right down. The release of the left
    // would be its second change in that step, so it and everything behind it wait, and the next
    // step takes both releases.
    const CASE cases[] = {
        {"a short click", {{ButtonPress, 1}, {ButtonRelease, 1}}, {0b001, 0b000, 0b000}},
        {"a double click",
         {{ButtonPress, 1}, {ButtonRelease, 1}, {ButtonPress, 1}, {ButtonRelease, 1}},
         {0b001, 0b000, 0b001, 0b000, 0b000}},
        // Two buttons change in one step; the second release of the left waits.
        {"left and right",
         {{ButtonPress, 1}, {ButtonPress, 3}, {ButtonRelease, 1}, {ButtonRelease, 3}},
         {0b011, 0b000, 0b000}},
        // The wheel's notches are no button state: all of them count in one step.
        {"wheel notches", {{ButtonPress, 4}, {ButtonRelease, 4}, {ButtonPress, 4}}, {0b000}},
    };
    send_motion(30, 40);
    for (const CASE& c : cases)
    {
        // Clears the count for each case, so that the check after the loop sees just the notches
        // of the last one.
        reset_mouse_wheel();
        // Sends the whole case without a step in between; calling send_button would deliver each
        // event on its own and there would be no batch.
        for (const auto& [type, button] : c.events)
            kwel_test::send_x_button_event(peer_, window_, type, button, 30, 40);
        XSync(peer_, False);
        XSync(get_x_display(), False);
        for (size_t step = 0; step < c.buttons_after_each_step.size(); ++step)
        {
            platform_poll();
            EXPECT_EQ(c.buttons_after_each_step[step], get_mouse_buttons()) << c.name << ", step " << step;
        }
        EXPECT_EQ(30, get_mouse_x()) << c.name;
    }
    EXPECT_EQ(2, get_mouse_wheel());
}

// A quick tap sends the pointer's arrival and the press together: the frames see the
// pointer over its target before the button goes down there, so the widget under the
// new place takes the click, not the one under the old place.
TEST_P(InputOnDisplay, APressComesTheStepAfterItsPointerArrives)
{
    send_motion(30, 40);
    XEvent e{};
    e.xmotion.type = MotionNotify;
    e.xmotion.display = peer_;
    e.xmotion.window = window_;
    e.xmotion.x = 120;
    e.xmotion.y = 90;
    e.xmotion.same_screen = True;
    XSendEvent(peer_, window_, False, PointerMotionMask, &e);
    kwel_test::send_x_button_event(peer_, window_, ButtonPress, 1, 120, 90);
    kwel_test::send_x_button_event(peer_, window_, ButtonRelease, 1, 120, 90);
    XSync(peer_, False);
    XSync(get_x_display(), False);
    // The first step takes the motion and holds the press back, the second takes the press, and
    // the third the release, which is again a second change of the same button.
    const int32_t expected[] = {0b000, 0b001, 0b000};
    for (int step = 0; step < 3; ++step)
    {
        platform_poll();
        EXPECT_EQ(expected[step], get_mouse_buttons()) << "step " << step;
        EXPECT_EQ(120, get_mouse_x()) << "step " << step;
        EXPECT_EQ(90, get_mouse_y()) << "step " << step;
    }
    // A press with no motion before it in its step waits for nothing.
    send_button(ButtonPress, 1, 60, 70);
    // The place differs from the last one, but no motion event came with the press, so the button
    // is down after a single step.
    EXPECT_TRUE(is_mouse_button_down(MOUSE_BUTTON_LEFT));
}

TEST_P(InputOnDisplay, WheelNotchesCount)
{
    send_button(ButtonPress, 4, 5, 5);
    send_button(ButtonRelease, 4, 5, 5);
    send_button(ButtonPress, 4, 5, 5);
    send_button(ButtonPress, 5, 5, 5);
    send_button(ButtonPress, 4, 5, 5);
    // Button 4 counts up and button 5 counts down, on the press and not on the release: 1 + 1 - 1
    // + 1 = 2. Neither of them appears among the held buttons.
    EXPECT_EQ(2, get_mouse_wheel());
    EXPECT_EQ(0, get_mouse_buttons());
    reset_mouse_wheel();
    EXPECT_EQ(0, get_mouse_wheel());
}

TEST_P(InputOnDisplay, LeavingTheScreenAreaReleasesEveryButton)
{
    send_motion(50, 60);
    EXPECT_EQ(50, get_mouse_x());
    EXPECT_EQ(60, get_mouse_y());
    send_button(ButtonPress, 1, 50, 60);
    // The window is 300 wide, so its last column is 299. No release is sent, and still the left
    // button must not stay held.
    send_motion(300, 10);  // one past the right edge
    EXPECT_EQ(-1, get_mouse_x());
    EXPECT_EQ(-1, get_mouse_y());
    EXPECT_EQ(0, get_mouse_buttons());
}

TEST_P(InputOnDisplay, HeldKeysCountOnlyWithTheFocus)
{
    // One bit for each of the 256 key codes, in the layout of XQueryKeymap: key code 9 is bit 1 of
    // byte 1. The map is built by hand because sent events do not show up in the server's own.
    char server_map[32] = {};
    const unsigned server_escape = XKeysymToKeycode(peer_, XK_Escape);
    const unsigned server_left = XKeysymToKeycode(peer_, XK_Left);
    server_map[server_escape / 8] = static_cast<char>(server_map[server_escape / 8] | (1 << (server_escape % 8)));
    server_map[server_left / 8] = static_cast<char>(server_map[server_left / 8] | (1 << (server_left % 8)));

    XSetInputFocus(peer_, window_, RevertToParent, CurrentTime);
    // Waits until the server has carried out the change of focus, because the result of the next
    // call depends on it.
    XSync(peer_, False);
    set_key_state_from_server_map(server_map);
    EXPECT_TRUE(is_key_down(PC_KEY_ESCAPE));
    EXPECT_TRUE(is_key_down(PC_KEY_LEFT));
    EXPECT_FALSE(is_key_down(PC_KEY_RETURN));

    // Another window takes the focus.
    Window other = XCreateSimpleWindow(peer_, DefaultRootWindow(peer_), 0, 0, 10, 10, 0, 0, 0);
    // X refuses to give the focus to a window that is not viewable, so the window is mapped first.
    XMapWindow(peer_, other);
    XSync(peer_, False);
    XSetInputFocus(peer_, other, RevertToParent, CurrentTime);
    XSync(peer_, False);
    // The same map is handed over again. The keys are still down on the server, but they no longer
    // count for this program.
    set_key_state_from_server_map(server_map);
    EXPECT_FALSE(is_key_down(PC_KEY_ESCAPE));
    XDestroyWindow(peer_, other);
    // Gives the focus back to whatever lies under the pointer, so that later tests do not start
    // with it on a window that is gone.
    XSetInputFocus(peer_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(peer_, False);
}

TEST_P(InputOnDisplay, CloseButtonAsksTheApplication)
{
    set_close_request_handler(record_close_request);
    g_close_questions = 0;
    g_close_answer = false;
    XEvent e{};
    // The message a window manager sends when the close button is pressed: type WM_PROTOCOLS, with
    // WM_DELETE_WINDOW as the first value.
    e.xclient.type = ClientMessage;
    e.xclient.window = window_;
    e.xclient.message_type = XInternAtom(peer_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(peer_, "WM_DELETE_WINDOW", False));
    // With an empty mask the server sends the event to the client that created the window. Client
    // messages have no mask of their own to ask for.
    XSendEvent(peer_, window_, False, NoEventMask, &e);
    deliver();
    EXPECT_EQ(1, g_close_questions);
    // The handler said no, so the program goes on. The same message stops it below, once the
    // answer is yes.
    EXPECT_FALSE(is_stop_requested());
    g_close_answer = true;
    XSendEvent(peer_, window_, False, NoEventMask, &e);
    deliver();
    EXPECT_EQ(2, g_close_questions);
    EXPECT_TRUE(is_stop_requested());
}

TEST_P(InputOnDisplay, PointerShapesAreRememberedAndShown)
{
    EXPECT_TRUE(set_mouse_cursor(2, true));  // made and remembered, not shown
    EXPECT_EQ(2, get_mouse_cursor_kind());
    hide_pointer();
    EXPECT_FALSE(is_pointer_visible());
    EXPECT_TRUE(is_mouse_pointer_hidden());
    EXPECT_TRUE(set_mouse_cursor(5, false));  // hidden: remembered only
    show_pointer();
    EXPECT_TRUE(is_pointer_visible());
    EXPECT_FALSE(is_mouse_pointer_hidden());
    EXPECT_EQ(5, get_mouse_cursor_kind());
    // Kind 7 is refused although there is a window. Kind 255 is accepted and puts the remembered
    // kind back to 0.
    EXPECT_FALSE(set_mouse_cursor(7, false));
    EXPECT_TRUE(set_mouse_cursor(255, false));
    EXPECT_EQ(0, get_mouse_cursor_kind());

    warp_mouse_pointer(40, 30);
    // The new position is readable at once, with no step in between to bring in a motion event.
    // The request to skip the idle wait is set along with it.
    EXPECT_EQ(40, get_mouse_x());
    EXPECT_TRUE(get_skip_idle_wait());
}

TEST_P(InputOnDisplay, NetworkActivityKeepsTheStepFromResting)
{
    // A transfer that steps the platform between blocks must not rest on the window
    // for every block: with the flag set the step goes straight on, and clears it.
    set_idle_wait(300);
    // Waiting events would cut a rest short, so they are used up before anything is timed.
    for (int i = 0; i < 3; ++i)
        platform_poll();  // what the window's opening queued
    auto step_ms = []
    {
        const auto start = std::chrono::steady_clock::now();
        platform_poll();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    // Takes the longest of three steps, because a stray event may wake one of them early.
    int64_t idle = 0;
    for (int i = 0; i < 3; ++i)
        idle = std::max<int64_t>(idle, step_ms());
    network_activity_flag = 1;
    const int64_t busy = step_ms();
    // The limits leave room on both sides of the rest of 300 ms: an idle step may wake a little
    // early, and a busy one may be slowed by the machine.
    EXPECT_GE(idle, 250) << "an idle step rests";
    EXPECT_LT(busy, 150) << "a step while data flows does not";
    // The step has used up the flag, so the sender has to set it again for each step that should
    // not rest.
    EXPECT_EQ(0, network_activity_flag);
}

TEST_P(InputOnDisplay, KeyNamesComeFromKeySymbols)
{
    // The code is the one the key symbol a maps to, and the second argument asks for the name with
    // Shift held.
    EXPECT_STREQ("a", get_key_name(38, false));
    EXPECT_STREQ("A", get_key_name(38, true));
    EXPECT_STREQ("Escape", get_key_name(PC_KEY_ESCAPE, false));
    EXPECT_EQ('L', get_key_name_initial(PC_KEY_LEFT, false));
}

// Runs each display test twice, at depth 24 and at depth 16, and names the runs Depth24 and
// Depth16.
INSTANTIATE_TEST_SUITE_P(InputDepths, InputOnDisplay, ::testing::Values(24, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return "Depth" + std::to_string(info.param); });
} // namespace
