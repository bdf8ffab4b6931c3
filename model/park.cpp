#include "model/park.h"
