#pragma once
// The platform's half of every main-loop turn. Besides the main loop, every long
// operation (loading, saving, simulating, modal boxes, transfers) calls
// `platform_poll` in its own loop so the window stays alive and Escape and the close
// button keep working.
#include <cstdint>

typedef union _XEvent XEvent;
typedef struct _XDisplay Display;

// One platform step: delivers queued platform events, moves pending X events into
// the input state, rests on the X connection for the idle wait (or the frame a widget
// asked for) when no event came, nothing was just shown and the step before had no
// input, takes in whatever ended the rest, reads the key-state map and services the
// sound channels. A second press or release of a button in the same step stays queued
// (with what came after it) for the next step, so that a frame sees every press and
// every release, however short.
void platform_poll();

// Translates one X event into the input state; true for key presses, button presses
// and releases, pointer motion and exposure.
bool handle_x_event(XEvent* event);
// The predicate for the X library's conditional event check: takes every event.
int accept_any_event(Display* display, XEvent* event, char* argument);

// The longest rest of one step, in milliseconds (50 until the application sets its
// own; 0 switches the rest off).
int32_t get_idle_wait();
void set_idle_wait(int32_t milliseconds);

// A time-driven widget (an animation, a transition, a repeating button, a blinking
// effect) asks for its next frame within that many milliseconds; the next step rests
// no longer than the least such request, then forgets them. Without any request the
// step rests the whole idle wait, which input ends early.
void request_next_frame(int32_t within_milliseconds);
// The least request since the last step (-1 none).
int32_t get_requested_frame_wait();

// The application runs a frame: steps taken until it ends belong to the frame's long
// operations (a modal box, a save, the day's simulation). They neither use nor forget
// the frame requests, which are for the main loop's own step after the frame.
void set_inside_frame(bool inside);

// Set by whatever just produced visible activity (a presentation, a pointer change,
// network traffic): the next step does not rest, and clears the flag.
void set_skip_idle_wait();
// Set by every successful socket operation: while data flows a step does not rest, so a
// transfer that steps the platform between blocks runs at full speed. Each step clears it.
extern volatile uint8_t network_activity_flag;
inline void set_network_activity() { network_activity_flag = 1; }
bool get_skip_idle_wait();
void clear_skip_idle_wait();

// Tests: idle wait 50, flags clear, no frame requested, outside a frame.
void reset_platform_poll_state();
