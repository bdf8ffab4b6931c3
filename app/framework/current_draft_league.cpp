/*
 * Keeps one id in a file-local variable that the three functions read, replace or zero.
 */
#include "app/framework/current_draft_league.h"

namespace
{
int32_t current_draft_league_id = 0;
}

int32_t get_current_draft_league_id()
{
    return current_draft_league_id;
}

void set_current_draft_league_id(int32_t league_id)
{
    current_draft_league_id = league_id;
}

void reset_current_draft_league()
{
    current_draft_league_id = 0;
}
