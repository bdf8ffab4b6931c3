#pragma once
// MESSAGE_PANEL: one mail message: a header with its id, status, type, subject and
// date, the body as link text (in a scrolling grid when it is taller than its room) and
// the trading card of the player the message is about. Shown with the manager's
// recipient entry, it marks the entry read; the body's "(nl)" marks become line breaks
// in the message itself.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"

class HYPER_TEXT;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class TRADING_CARD;
class WM_GRID;
class WM_SCRIPT;

class MESSAGE_PANEL : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive rectangle; the message and the entry (null for news) stay the database's.
    MESSAGE_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, MAIL_MESSAGE* shown,
                  MESSAGE_RECIPIENT* recipient, WM_CALLBACK callback, intptr_t user_data_1,
                  intptr_t user_data_2);
    ~MESSAGE_PANEL() override = default;

    // Builds or rebuilds everything inside the background; false without one.
    bool create_objects();

    int16_t left = 0, top = 0, right = 0, bottom = 0;
    MAIL_MESSAGE* message = nullptr;
    MESSAGE_RECIPIENT* entry = nullptr;
    WM_SCRIPT* background = nullptr;
    // What the last build made (tests and the inbox look at them).
    WM_GRID* header_grid = nullptr;
    HYPER_TEXT* body_text = nullptr;
    WM_GRID* body_grid = nullptr;
    TRADING_CARD* card = nullptr;
};

// "\n" for every "(nl)", then a blank for every backslash-n pair, each repeated until
// none is left.
void resolve_message_line_breaks(std::string* text);
