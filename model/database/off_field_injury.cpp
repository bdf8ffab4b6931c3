#include "model/off_field_injury.h"
