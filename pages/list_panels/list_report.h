#pragma once
// The "Report" menu of the player and coach lists and what its two entries do: write
// the table as a page and hand it to the desktop browser, or show it in the game's
// browser. Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"

class PANEL_FRAME;
class TABLE;
class WM_MENU;

// The "Report" menu in the frame's bottom area, its entries sending the two commands to
// the callback with the owner; null (nothing built) on the live game screen or when the
// frame has no bottom area.
WM_MENU* create_list_report_menu(PANEL_FRAME* holder, WM_CALLBACK callback, intptr_t owner, int32_t disk_command,
                                 int32_t page_command);
// A file:/// address of an absolute path, every part percent-encoded, so blanks, "#",
// "%" and a leading "-" in folder names reach the browser as the path they are.
std::string make_file_url(const std::string& path);
// The report of the table: "No data available!" for a table without rows; to disk, the
// page's address goes to the desktop browser (result 0); else the page opens in the
// game's browser (result 10).
WM_RESULT_CODE run_list_report(TABLE* table, PANEL_FRAME* holder, const char* title, bool to_disk);
