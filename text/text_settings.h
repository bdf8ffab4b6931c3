#pragma once
// The "app" configuration keys the text and template engines follow. They are read once
// at start-up (read_text_settings) into these globals; tests set them directly and
// call reset_text_settings between cases.

struct TEXT_SETTINGS
{
    // compress_html: white space of templates is compressed when they are loaded.
    bool compress_html = true;
    // cache_templates: loaded templates stay in the cache until shutdown.
    bool cache_templates = true;
    // add_debug_info_to_in_game_commentary: produced texts start with "[category-id] ".
    bool add_debug_info_to_in_game_commentary = false;
};

extern TEXT_SETTINGS text_settings;

// Reads the three keys through the application's configuration hooks; a missing key
// keeps its default. A key counts as set only when its value is 1.
void read_text_settings();
// Back to the defaults.
void reset_text_settings();
