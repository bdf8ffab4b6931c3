#pragma once
// The shell: the three area pages (top area, start screen, bottom bar), the information
// pages and the program-wide requests they share. install_shell registers them with the
// page registry and the framework's hooks; the program calls it once before start-up.
//
// Main thread only.
#include <cstdint>

// Set by the main menu's help command; the start screen's monitor (and the pages' help
// pattern) open the help of the page shown.
extern bool help_requested;

// Registers the fixed pages, the information pages' makers, the title, menu and news
// hooks of the framework, the shell services of the dialogs' commands and the dialogs'
// own command registrations.
void install_shell();
// Every registration and request of the shell cleared (tests).
void reset_shell();

// The main menu's "VORN Main Screen": hides the top, content and bottom areas, builds a
// new start screen in area 4 and shows it.
void show_start_screen();
// CREDITS_PAGE on the tab (1 "Credits", 2 "Special Thanks") in the content area.
void open_credits_page(int32_t tab);
// Both bars' menus on or off.
void enable_shell_menus(bool on);
