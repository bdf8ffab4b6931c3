#pragma once
// Names typed by users (a player's first, last and nick name, a new game's names) end up
// in pages, reports and exchanged files: the markup signs and control characters that
// could change how those read are refused at the door.
#include <cstdint>

// False for a null text and for a text holding "<", ">" or a control character (below
// 32, or 127). An empty text passes: whether empty is allowed is the caller's rule.
bool is_acceptable_name_text(const char* text);
// Why such a text was refused, said at once where it was typed so nothing is dropped
// without a word.
const char* get_refused_name_text_message();
