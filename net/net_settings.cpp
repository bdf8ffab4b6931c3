/*
 * Defines the shared settings object; a reset assigns a default-constructed one.
 */
#include "net/net_settings.h"

NET_SETTINGS net_settings;

void reset_net_settings() { net_settings = NET_SETTINGS(); }
