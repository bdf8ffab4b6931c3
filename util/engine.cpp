/*
 * Keeps the one set of factors in a function-local static and resets it by assigning a fresh
 * ENGINE.
 */
#include "util/engine.h"

bool ENGINE::get_from_data_device(DATA_DEVICE*)
{
    return true;
}

bool ENGINE::put_to_data_device(DATA_DEVICE*)
{
    return true;
}

void ENGINE::set_defaults()
{
    *this = ENGINE();
}

ENGINE& get_engine_factors()
{
    static ENGINE factors;
    return factors;
}

void reset_engine_factors()
{
    get_engine_factors().set_defaults();
}
