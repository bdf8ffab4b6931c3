#pragma once
// The team palette: a team's colours are stored as palette indexes, and the loaded skin
// gives each index its colour by name. Lower layers (world creation) colour teams
// through it; the application framework answers the same look-up for its pages.
#include <cstdint>

#include "platform/include/colour.h"

// The number of team palette entries; any index from here on (a negative index taken
// as unsigned too) gives the skin's default title background.
constexpr uint32_t TEAM_PALETTE_COUNT = 19;

// The skin colour name of a palette index ("TEAM_COLOR_BLACK" .. "TEAM_COLOR_SILVER_1");
// null outside the palette.
const char* get_team_palette_colour_name(uint32_t index);
// The skin colour of a palette index, read from the skin at the moment of the call; a
// name the loaded skin does not define gives 0; with no skin loaded at all, the shipped
// skin's colour.
COLOUR get_team_palette_colour(uint32_t index);

// A colour for text of a club's colour on the club's background: the text colour itself
// when it stands out enough to read (a contrast of 3 to 1, as large letters need), else
// white or black, whichever stands out more. Clubs in two dark colours (red on navy)
// had titles and logo letters that could not be read. The alpha bytes are ignored; the
// answer is opaque.
COLOUR get_readable_team_text_colour(COLOUR text, COLOUR background);
