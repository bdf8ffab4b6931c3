/*
 * Copies the text configuration keys into the global text_settings, starting from the defaults on
 * each read so that a key since removed does not keep its earlier value.
 */
#include "text/text_settings.h"

#include <cstdlib>

#include "platform/kwel_string.h"
#include "util/app_config_hooks.h"

TEXT_SETTINGS text_settings;

namespace text_settings_impl
{
void read_flag(const char* key, bool& flag)
{
    KWEL_STRING value;
    // An empty value counts as missing. "0", "2" or "yes" (0 to atoi) turns the flag off.
    if (app_config_hooks().read_app_config_string(key, value) && value.length() > 0)
        flag = std::atoi(value.c_str()) == 1;
}
}  // namespace text_settings_impl

void read_text_settings()
{
    reset_text_settings();
    text_settings_impl::read_flag("compress_html", text_settings.compress_html);
    text_settings_impl::read_flag("cache_templates", text_settings.cache_templates);
    text_settings_impl::read_flag("add_debug_info_to_in_game_commentary",
                                  text_settings.add_debug_info_to_in_game_commentary);
}

void reset_text_settings()
{
    text_settings = TEXT_SETTINGS();
}
