/*
 * Directs configuration access to the installed hooks object, or to a map in memory while none is
 * installed. The object is looked up on each call, so a later install takes effect at once for
 * callers that do not keep the reference.
 */
#include "util/app_config_hooks.h"

#include <map>
#include <string>

#include "platform/kwel_string.h"

namespace app_config_hooks_impl
{
// Until the application installs its reader and writer the values live for the run
// only, so nothing below writes into the user's configuration by accident.
class MEMORY_APP_CONFIG : public APP_CONFIG_HOOKS
{
  public:
    bool read_app_config_string(const char* key, KWEL_STRING& value) override
    {
        if (key == nullptr)
            return false;
        auto found = values.find(key);
        if (found == values.end())
            return false;
        value = found->second.c_str();
        return true;
    }
    bool write_app_config_string(const char* key, const char* value) override
    {
        if (key == nullptr || *key == '\0')
            return false;
        // A null value is stored as an empty one, so a later read succeeds with length 0.
        values[key] = value ? value : "";
        return true;
    }
    std::map<std::string, std::string> values;
};

MEMORY_APP_CONFIG& memory_app_config()
{
    // Built on first use, so it also serves callers that run during static initialisation.
    static MEMORY_APP_CONFIG instance;
    return instance;
}

// Not owned: the installer must keep the object alive while it is installed.
APP_CONFIG_HOOKS* installed_app_config = nullptr;
} // namespace app_config_hooks_impl

APP_CONFIG_HOOKS& app_config_hooks()
{
    using namespace app_config_hooks_impl;
    return installed_app_config ? *installed_app_config : memory_app_config();
}

APP_CONFIG_HOOKS* install_app_config_hooks(APP_CONFIG_HOOKS* hooks)
{
    using namespace app_config_hooks_impl;
    APP_CONFIG_HOOKS* before = installed_app_config;
    installed_app_config = hooks;
    return before;
}

void reset_app_config_defaults()
{
    // Installed hooks and their values are left alone.
    app_config_hooks_impl::memory_app_config().values.clear();
}
