#pragma once
// The process-wide template cache: every loaded TEMPLATES_ENGINE kept by file name
// (found again without regard to case), and the numbered list of the basic templates
// that the box scores and page frames ask for by number.
#include <cstdint>

#include "platform/ptrarray.h"
#include "text/templates_engine.h"

constexpr int32_t BASIC_TEMPLATE_COUNT = 30;

// Cached engines in the order first asked for, and basic template N at index N. Both
// own their engines.
extern PTRARRAY g_template_cache;
extern PTRARRAY g_basic_templates;

// File name of basic template N (null outside 0..29).
const char* get_basic_template_file_name(int32_t number);

// The cached engine of that name with its values cleared, or a newly loaded one (also
// one whose file could not be read: it fills to an empty text). With add_to_cache the
// new engine joins the cache; without it the caller deletes it. Null for a null name.
TEMPLATES_ENGINE* get_template(const char* file_name, bool add_to_cache, TEMPLATE_KIND kind);
// Loads the 30 basic templates in order; false at the first that cannot be read (those
// before it stay).
bool load_templates();
// Deletes every engine of both lists and logs what was freed; answers true.
bool clear_templates();

// Cached engines outlive single pages. After this, the next request of each cached
// engine first checks its file (path, size, change time) once: a template edited since
// it was read, or now found in another folder (a game's own copy, another data folder),
// is read again into the same engine. A page asks for it when it is done.
void request_template_check();
// While held (a report run asks for its templates tens of thousands of times), checks
// wait; the last release makes the one that was asked for meanwhile.
void hold_template_checks(bool hold);
