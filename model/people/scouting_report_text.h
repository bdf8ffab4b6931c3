#pragma once
// Where the scouting report's paragraphs come from. The wording lives in the text file,
// which the text engine above the model reads; the news code installs the source at
// start-up. Without one every paragraph reads as a missing category would.
#include <cstdint>

#include "platform/kwel_string.h"

class COACH;
class PLAYER;

// The category's text about the player and the scouting director (may be null), the
// variant chosen by the number.
using SCOUTING_TEXT_SOURCE = KWEL_STRING (*)(int32_t category, const PLAYER* player, const COACH* director,
                                             int32_t variant);
// Installs the source (null: none); answers the one installed before.
SCOUTING_TEXT_SOURCE install_scouting_text_source(SCOUTING_TEXT_SOURCE source);
