#pragma once
// Small types shared by every part of the toolkit: result codes, callbacks, area ids
// and the kind bits that name a screen object's toolkit class.
#include <cstdint>

class WM_SCREEN_OBJECT;
class WM_PAGE_MANAGER;

// What monitor and process passes, page monitors, widget callbacks and the frame
// answer: -1 quit, 0 nothing (the pass goes on), 1 handled, 2 stop the passes,
// 3 close all dialogs, 4 close this top-level object, 5 to 8 re-create pages,
// 9 delete all top-level objects, 10 show the areas, 11 to 17 show them with an effect.
typedef int32_t WM_RESULT_CODE;

enum : WM_RESULT_CODE
{
    WM_RESULT_QUIT = -1,
    WM_RESULT_NOTHING = 0,
    WM_RESULT_HANDLED = 1,
    WM_RESULT_STOP = 2,
    WM_RESULT_CLOSE_DIALOGS = 3,
    WM_RESULT_CLOSE_TOP_LEVEL = 4,
    WM_RESULT_RECREATE_PAGE = 5,
    WM_RESULT_RECREATE_ALL_PAGES = 6,
    WM_RESULT_RECREATE_PAGE_CLOSE_ALL = 7,
    WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL = 8,
    WM_RESULT_DELETE_TOP_LEVEL = 9,
    WM_RESULT_SHOW_AREAS = 10,
    WM_RESULT_SHOW_AREAS_LAST_EFFECT = 17,
};

// Screen areas of the page manager; -1 none; a top-level object carries -(area) - 2.
typedef int16_t WM_AREA_ID;

// A widget callback: the object and its two user-data words (by convention the owner
// dialog or page and a command id). Every user-data word is pointer-sized.
typedef WM_RESULT_CODE (*WM_CALLBACK)(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2);
// Called when an object gains or loses the keyboard focus (compare it with
// focused_object to tell which).
typedef void (*WM_FOCUS_CALLBACK)(WM_SCREEN_OBJECT* object, intptr_t user_data);

// Bits of WM_SCREEN_OBJECT::kind_flags, each set by that class's constructor.
enum : uint32_t
{
    WM_KIND_MANAGER = 0x1,
    WM_KIND_BUTTON = 0x2,
    WM_KIND_MENU = 0x4,
    WM_KIND_IMAGE = 0x8,
    WM_KIND_SCRIPT = 0x10,
    WM_KIND_DIALOG = 0x20,
    WM_KIND_SCROLLBAR = 0x80,
    WM_KIND_GRID = 0x1000,
    WM_KIND_LIST_BOX = 0x2000,
    WM_KIND_TEXT_EDIT = 0x8000,
    WM_KIND_TEXT_WIN = 0x10000,
    WM_KIND_PROGRESS_BAR = 0x20000,
    WM_KIND_PROGRESS_BAR_DIALOG = 0x40000,
    WM_KIND_ANIMATION = 0x80000,
    WM_KIND_FLOATING_MENU = 0x400000,
};
