#pragma once
// Collects the FTP client's trace lines for a test and keeps the network settings of the
// test apart from the next one.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "platform/folder.h"

namespace ftp_test
{
inline std::vector<std::string>& trace_lines()
{
    static std::vector<std::string> lines;
    return lines;
}

inline void record_trace(const char* line) { trace_lines().push_back(line); }

inline std::string whole_trace()
{
    std::string all;
    for (const std::string& l : trace_lines())
        all += l;
    return all;
}

inline bool trace_has(const std::string& text) { return whole_trace().find(text) != std::string::npos; }

// A fresh temporary folder, removed at the end.
struct TEMP_FOLDER
{
    std::string path;
    FOLDER folder;
    TEMP_FOLDER()
    {
        char pattern[] = "/tmp/kwel_ftp_XXXXXX";
        path = mkdtemp(pattern);
        folder.set_from_absolute_path(path.c_str());
    }
    ~TEMP_FOLDER() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

struct TRACE_SCOPE
{
    TRACE_SCOPE()
    {
        reset_net_settings();
        trace_lines().clear();
        FTP_CONNECTION::trace_observer = record_trace;
    }
    ~TRACE_SCOPE()
    {
        FTP_CONNECTION::trace_observer = nullptr;
        reset_net_settings();
    }
};
} // namespace ftp_test
