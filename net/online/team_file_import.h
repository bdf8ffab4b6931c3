#pragma once
// Fetching a club's team file from the online league's FTP server and importing it
// into the open game, every outcome told in one message box on the page that asked.
// The page lives in a layer above this one; it hands over the box it shows.
#include <cstdint>

class TEAM;

class TEAM_FILE_MESSAGE_PAGE
{
  public:
    virtual ~TEAM_FILE_MESSAGE_PAGE() = default;
    // A box with OK and Help on the page.
    virtual void show_team_file_message(const char* title, const char* text) = 0;
};

// Downloads "team_<id>.vorn" from the world's team exports folder into the game's temp
// folder, moves it into the import and export folder and imports it. Only after an
// import that succeeded are the local and the server copy settled as `handling` says
// (the setting handle_team_files_after_import: 1 delete, 2 rename as imported, else
// keep); a refused file stays on the server under its name. Nothing happens for a null
// team or when no game is open.
void import_team_file_from_server(TEAM_FILE_MESSAGE_PAGE* page, TEAM* team, int32_t handling);

// Writes the club's team file into the import and export folder and sends it to the
// world's team exports folder, telling the page "The file has been uploaded." or what
// failed.
void export_team_file_to_server(TEAM_FILE_MESSAGE_PAGE* page, TEAM* team);

// The text a failed import's code shows (1 to 5 their own, any other the corrupt-file
// text ending in the code).
const char* get_team_file_import_error_text(uint16_t code, char* buffer, int32_t buffer_size);
