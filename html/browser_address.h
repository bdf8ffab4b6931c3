#pragma once
// Where the name a browser is asked to show leads: a web or mail address and a local
// file address ("file://localhost/") leave the program through the desktop's opener
// (which itself refuses anything but http, https, mailto and files of the program's
// folders, and anything beginning with "-"); every other name is a file of the browser's
// folder. Prefixes match case-sensitively and only at the start, so "HTTP://x" is a
// file name. Main thread only.
#include <cstdint>

class FOLDER;

// The two outside programs a browser hands addresses to; tests install recording ones.
struct BROWSER_OPENER
{
    void (*open_document)(FOLDER* folder, const char* name) = nullptr;
    int32_t (*open_url)(const char* url) = nullptr;
};
// Installs the opener (one with null members restores the desktop's); answers the one
// before.
BROWSER_OPENER install_browser_opener(const BROWSER_OPENER& opener);

enum class BROWSER_ADDRESS
{
    file,      // a file of the browser's folder: parse and show it
    handed_on, // given to the desktop; the browser shows nothing
    refused,   // an address that may not leave the program; nothing happens
};
BROWSER_ADDRESS route_browser_address(const char* name);

// When the page was recorded too long by the report writer (by folder and bare name),
// moves it to "toolong_" + name (replacing an older copy), writes the short page in its
// place and opens the moved page in the external web browser. Answers true when the
// page was swapped; otherwise nothing changes and the page is shown as it is.
bool swap_too_long_page(const FOLDER& folder, const char* file_name);
