#pragma once
// The few tables of the face generator that the rest of the game draws from when it
// picks a new face's parameters: the beard models with their drawing weights, the
// number of hair styles, and whether new persons get female faces. The face generator
// fills them when it loads its models; until then they come from our own small data
// file (data/facegen/face_tables.txt):
//
//     // comment
//     hair_styles <count>
//     female_faces <0 or 1>
//     beard <model id> <weight>          (one line per beard model, in load order)
#include <cstdint>
#include <vector>

class KWEL_STRING;

struct FACE_BEARD_ENTRY
{
    int16_t model_id = 0;
    int16_t weight = 0;
};

class FACE_TABLES
{
  public:
    // Reads the table file; false (tables unchanged) when it cannot be read or a line
    // is malformed, with an error report "FACE_TABLES::load_from_file - ...".
    bool load_from_file(const char* path);
    // Reads the same form from text in memory.
    bool load_from_text(const char* text);
    void clear();

    std::vector<FACE_BEARD_ENTRY> beard_table; // in load order
    int16_t hair_style_count = 0;
    int32_t female_faces = 0; // new persons take it as their gender
    // Ids of the jersey styles the face generator loaded; empty while it is not running.
    std::vector<int32_t> jersey_style_ids;
};

// The id of a random jersey style of the face generator, -1 when it has none.
int32_t pick_random_jersey_style();

// The program's tables.
FACE_TABLES& face_tables();
// Empties them (tests).
void reset_face_tables();
