#pragma once
// Counts of the picture files the image loaders open.
#include <cstdint>
#include <map>
#include <string>

// Picture files opened by the image loaders, and names tried that were not there
// (tests check that the skin compiler opens each picture once and guesses none).
struct IMAGE_FILE_OPEN_COUNTS
{
    uint32_t opened = 0;
    uint32_t absent = 0;
    // Opens per folder path and name, kept only while recording.
    std::map<std::string, uint32_t> by_path;
};
const IMAGE_FILE_OPEN_COUNTS& get_image_file_open_counts();
// Zeroes the counts; record_paths also keeps the opens by path from now on.
void reset_image_file_open_counts(bool record_paths = false);
