#include "model/database/off_field_injury.h"
