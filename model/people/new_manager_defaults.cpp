/*
 * Holds the one shared set of defaults and restores it.
 */
#include "model/people/new_manager_defaults.h"

NEW_MANAGER_DEFAULTS new_manager_defaults;

void reset_new_manager_defaults()
{
    new_manager_defaults = NEW_MANAGER_DEFAULTS{};
}
