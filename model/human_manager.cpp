/*
 * Marks a new manager's inherited person_type as human manager, nothing more.
 */
#include "model/human_manager.h"

HUMAN_MANAGER::HUMAN_MANAGER()
{
    person_type = PERSON_TYPE_HUMAN_MANAGER;
}
