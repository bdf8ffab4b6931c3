#pragma once
// Small file helpers for tests that build folders and files on disk.
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kwel_test
{
// A FOLDER placed at an absolute path, created first.
inline FOLDER folder_at(const std::string& path)
{
    std::filesystem::create_directories(path);
    FOLDER f;
    EXPECT_TRUE(f.set_from_absolute_path(path.c_str())) << path;
    return f;
}

// Writes the bytes to the file, creating its folders.
inline void write_file(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The whole file, or "" when it cannot be read.
inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace kwel_test
