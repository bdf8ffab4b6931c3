#pragma once
// Start-up and shutdown of the text engine and the template cache, for the
// application to call while it loads its basic data and when it ends.

// Reads the text and template settings, makes g_text_engine, loads english.xml, resets
// the usage and, with cache_templates, loads the basic templates. Writes the start-up
// log lines. False when the text folder is missing or the basic templates fail.
bool start_text_engines();
// In trace mode writes text_engine.log; then frees every template and the text engine.
void stop_text_engines();
