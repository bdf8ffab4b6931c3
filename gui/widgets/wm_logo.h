#pragma once
// The splash (logo) screen: a full-screen picture registered as the page of the page
// manager's current area while the application starts. Its page monitor runs a frame
// hook on every frame after the first (the application loads behind the picture
// there) and ends the logo after its duration or at a left click by calling the end
// callback, whose result drives the page manager. One logo is shown at a time; the
// state is kept in the globals below.
#include <cstdint>

#include "gui/core/wm_types.h"
#include "platform/image.h"

class FOLDER;
class WM_PAGE_MANAGER;

typedef WM_RESULT_CODE (*WM_LOGO_END_CALLBACK)();
typedef void (*WM_LOGO_FRAME_HOOK)();

// Bits of LOGO_PICTURE::placement; no horizontal (vertical) bit centres on that axis.
enum : uint8_t
{
    LOGO_LEFT = 1,
    LOGO_RIGHT = 2,
    LOGO_TOP = 4,
    LOGO_BOTTOM = 8,
};

struct LOGO_PICTURE
{
    IMAGE picture;
    uint8_t placement = 0;
    int16_t offset = 0;
    COLOUR backdrop = COLOUR_INVISIBLE;
};

extern IMAGE logo_image;
extern WM_LOGO_END_CALLBACK logo_end_callback;
extern WM_LOGO_FRAME_HOOK logo_frame_hook;
extern int32_t logo_duration;
extern int32_t logo_end_time;
extern bool logo_started;
extern int32_t logo_exit_transition_time;

void show_logo_pictures(WM_PAGE_MANAGER* manager, const LOGO_PICTURE* pictures, int32_t count,
                        const COLOUR& background, WM_LOGO_END_CALLBACK end_callback, int32_t duration,
                        int32_t entry_transition_time, int32_t exit_transition_time);
void show_logo_file(WM_PAGE_MANAGER* manager, const FOLDER* folder, const char* name,
                    WM_LOGO_END_CALLBACK end_callback, int32_t duration, int32_t entry_transition_time,
                    int32_t exit_transition_time, bool fill_screen);
void set_logo_frame_hook(WM_LOGO_FRAME_HOOK hook);
// Tests: every logo global back to its start value.
void reset_logo_state();
