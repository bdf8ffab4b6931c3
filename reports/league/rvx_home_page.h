#pragma once
// index.html, the entry page of the report site: every league of the world with its
// name, abbreviation and logo, each linking to its home page. It lies in the site's own
// folder, so it names the site's files without "../". Main thread only.
#include "platform/kwel_string.h"

// Writes the page and answers "index.html", also when nothing could be written.
KWEL_STRING make_rvx_home_page();
