#include "model/scheduled_game.h"
