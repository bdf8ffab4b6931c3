#pragma once
// The one way a name typed by a user or read from an exchanged file becomes a file or
// folder name: every character that is unsafe in file names becomes "_" (the set of
// escape_file_name, plus control characters), a leading "." becomes "_" so the name is
// neither hidden nor "." or "..", and an empty name becomes "_". The result never
// holds "/" and can never step out of the folder it is used in.
#include "platform/kwel_string.h"

KWEL_STRING make_safe_file_name(const char* name);
