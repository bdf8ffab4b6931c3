#pragma once
// The start screen's ways into a game made from another one: "New 2008 Major League
// Game" (named, then copied from the shipped quick-start game Majors.quick, then the
// managers set up) and "Import VORN 2007 / 8 Game" (a league folder of ours chosen, named,
// copied without its page lists and converted). Both check the typed name, copy, open
// and only then give the previous game up: a missing, damaged or half-copied source
// leaves no new folder behind, keeps the previous game open and says why.
//
// Main thread only.
#include <cstdint>
#include <string>

class DATABASE;
class FOLDER;

// The start screen commands of these chains.
enum ENTRY_PAGE_GAME_COMMAND : int32_t
{
    START_MAJOR_LEAGUE_NAME_OK = 20,
    START_MANAGERS_OK = 26,
    START_MANAGERS_CANCEL = 27,
    START_IMPORT_FOLDER_CHOSEN = 12,
    START_IMPORT_NOW = 13,
    START_IMPORT_HELP = 15,
};

// Copies the source game folder into the saved games folder under the typed name (with
// ".lg") and opens the copy as the open game, the previous one saved and closed only
// after the copy opened. Without page lists when asked. False, with the reason in
// problem, when the name is refused or taken, the source is missing or could not be
// copied, the previous game could not be saved, or the copy does not open; the new
// folder is then gone and the previous game still open.
bool copy_and_open_game(const FOLDER& source, const char* source_name, const char* typed_name,
                        bool without_page_links, std::string* problem);
// A pitcher's endurance of the older world on the scale of ours.
int32_t convert_older_endurance(int32_t endurance);
// The older world just opened brought up to ours: players re-rated and scouted, coaches'
// new traits, parks' geometry, leagues' scouting budgets and prospects, teams' scouts.
void convert_older_world(DATABASE* game);
void register_entry_page_game_commands();
