/*
 * Brings the text engine and the template cache up and down in a fixed order: the settings come
 * first because they decide whether templates are loaded here.
 */
#include "text/text_startup.h"

#include "text/template_cache.h"
#include "text/text_engine.h"
#include "text/text_settings.h"
#include "util/log_file.h"

bool start_text_engines()
{
    read_text_settings();
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    add_to_log_file("startup", "text engine loaded");
    const bool text_loaded = g_text_engine->load_default_text_file();
    add_to_log_file("startup", text_loaded ? "text file loaded" : "Error, could not load text file");
    g_text_engine->reset_text_usage();
    if (!text_settings.cache_templates)
        return text_loaded;
    // Runs even after a failed text file, so the log shows both outcomes.
    const bool templates_loaded = load_templates();
    add_to_log_file("startup", templates_loaded ? "templates loaded" : "Error, could not load templates");
    return text_loaded && templates_loaded;
}

void stop_text_engines()
{
    // The log is written from the engine, so it must precede the reset below.
    if (trace_mode && g_text_engine)
        g_text_engine->write_debug_info();
    clear_templates();
    reset_text_engine();
}
