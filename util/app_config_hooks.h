#pragma once
// Keys of the application's "app" configuration file, which the application framework
// owns. The utilities read and write a few of its keys (patch_installed, ...) through
// this seam; the application installs its reader and writer at start-up. Until then,
// and in tests, the values live in memory for the run only.
class KWEL_STRING;

class APP_CONFIG_HOOKS
{
  public:
    virtual ~APP_CONFIG_HOOKS() = default;
    // The text value of the key; false when the key is missing.
    virtual bool read_app_config_string(const char* key, KWEL_STRING& value) = 0;
    // Writes the key and its value; false when it could not be stored.
    virtual bool write_app_config_string(const char* key, const char* value) = 0;
};

// The installed hooks (never null: the in-memory default when nothing is installed).
APP_CONFIG_HOOKS& app_config_hooks();
// Installs hooks (null restores the default); answers the ones installed before.
APP_CONFIG_HOOKS* install_app_config_hooks(APP_CONFIG_HOOKS* hooks);
// Forgets every value the in-memory default holds (tests).
void reset_app_config_defaults();
