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
//     curly_styles <hair style id> ...   (the styles of curled hair)
//     hair_curl <group 1-4> <per cent>   (how often a new face of the group wears one)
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
    // The hair styles of curled hair, and the per cent of new faces of each face group
    // (1-4; -1 where the tables say nothing) that wear one of them.
    std::vector<int16_t> curly_styles;
    int16_t hair_curl[5] = {-1, -1, -1, -1, -1};
    // Ids of the jersey styles the face generator loaded; empty while it is not running.
    std::vector<int32_t> jersey_style_ids;
};

// The id of a random jersey style of the face generator, -1 when it has none.
int32_t pick_random_jersey_style();

// The program's tables.
FACE_TABLES& face_tables();
// Empties them (tests).
void reset_face_tables();
