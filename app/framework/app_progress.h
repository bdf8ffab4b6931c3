#pragma once
// The state of the shared progress box and of the hints it shows (see
// APP_FRAMEWORK::show_progress_bar and rotate_progress_hint).
#include <cstdint>
#include <string>
#include <vector>

class VORN_PROGRESS_BAR_DIALOG;

struct APP_PROGRESS_STATE
{
    VORN_PROGRESS_BAR_DIALOG* box = nullptr;  // the open box, owned
    std::string current_hint;                  // what the next box shows
    uint32_t last_hint_change = 0;             // program clock, ms
    std::vector<std::string> hints;            // every hint of hints.txt, in file order
    std::vector<size_t> unshown;               // indexes of hints not yet current this round
};

extern APP_PROGRESS_STATE app_progress;
// Tests and shutdown: deletes an open box and forgets the hints.
void reset_app_progress();
