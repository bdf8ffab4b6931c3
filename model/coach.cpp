/*
 * Marks every newly constructed COACH as staff through person_type.
 */
#include "model/coach.h"

COACH::COACH()
{
    person_type = PERSON_TYPE_STAFF;
}
