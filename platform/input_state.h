#pragma once
// The whole input state: keyboard, pointer and joysticks.
#include "platform/joystick.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
