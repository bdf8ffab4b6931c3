#pragma once
// Seams of the team-file export (team_files.cpp). Tests make a write fail on purpose
// and learn where each item of the file begins.
#include <cstdint>

class DATA_FILE;
class FOLDER;

// How the export opens its temporary file (create mode, byte-order marker); null
// restores the plain opener. Answers the one installed before.
typedef DATA_FILE* (*TEAM_FILE_OPENER)(const FOLDER& folder, const char* temporary_name);
TEAM_FILE_OPENER install_team_file_opener(TEAM_FILE_OPENER opener);

// Told, as the export writes, the number (1 to 19) of each item of the file and the
// position where it begins.
typedef void (*TEAM_FILE_ITEM_OBSERVER)(int32_t item, int32_t position);
TEAM_FILE_ITEM_OBSERVER install_team_file_item_observer(TEAM_FILE_ITEM_OBSERVER observer);

// The number of items of a team file, the record counter last.
constexpr int32_t TEAM_FILE_ITEM_COUNT = 19;

// The body's reserved bytes at its end (a keyed club's signature lives there).
constexpr int32_t TEAM_FILE_BODY_RESERVED_BYTES = 71;
// The import's refusal of a keyed club's file that does not carry its signature.
constexpr uint16_t TEAM_FILE_NOT_SIGNED = 198;
