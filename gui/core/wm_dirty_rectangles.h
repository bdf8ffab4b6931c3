#pragma once
// The queue of dirty rectangles: whatever changes queues the rectangle it covers, and
// the page manager paints each queued rectangle once (background, every area, then
// the top-level objects), clipped to it. Neighbours closer than 32 pixels merge, so
// many small changes become few paint walks. A fixed table; it never allocates.
#include <cstdint>

class WM_SCREEN_OBJECT;

constexpr int16_t WM_DIRTY_RECTANGLE_CAPACITY = 128;

// Inclusive screen pixels; -1 in any of them leaves the entry unset.
struct WM_DIRTY_RECTANGLE
{
    int16_t top = -1;
    int16_t left = -1;
    int16_t right = -1;
    int16_t bottom = -1;
};

extern WM_DIRTY_RECTANGLE dirty_rectangles[WM_DIRTY_RECTANGLE_CAPACITY];
extern int16_t dirty_rectangle_count;
// The entry being painted; -1 while no painting is under way.
extern int16_t current_dirty_index;

// Queues a rectangle; ignored while painting (the rectangle being painted covers it)
// and while held.
void add_dirty_rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);
// A rebuild that replaces what lies inside one object holds the queue and, on release,
// queues that object's rectangle alone: the pieces it builds queue where each stood
// before it was placed in its parent (from near the screen's top-left corner), and that
// rectangle merged with the object's would repaint much of the screen for nothing.
// Everything the rebuild changes must lie inside `covering`. Holds nest; the covering
// object of an inner one must lie inside the outer one's.
void hold_dirty_rectangles();
void release_dirty_rectangles(WM_SCREEN_OBJECT* covering);
bool is_dirty_rectangle_set();
// The entry being painted, or null.
const WM_DIRTY_RECTANGLE* get_current_dirty_rectangle();

// The clip narrowing of the outermost draw of a paint walk.
extern bool clip_set;

// Paints one object and everything around it at once, outside the queue (modal loops
// and progress boxes); the caller presents the screen.
void draw_screen_object_now(WM_SCREEN_OBJECT* object);
void draw_screen_now(int16_t screen);

// Tests: empty queue, no painting, clip not set.
void reset_dirty_rectangles();
