#include "net/addons/addons_lists.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>

#include "net/addons/addons_parser.h"
#include "platform/app_hooks.h"
#include "util/file_operations.h"

namespace addons_lists_impl
{
bool same_text(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string trim(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    const size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos)
        return "";
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}
} // namespace addons_lists_impl

namespace ali = addons_lists_impl;

std::string escape_addons_attribute(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

ADDONS_LISTS::ADDONS_LISTS() : addons_folder("$MYUSERDATA") { open_folders(); }

ADDONS_LISTS::ADDONS_LISTS(const FOLDER& folder) : addons_folder(folder)
{
    downloads_folder = addons_folder;
    downloads_folder.enter("downloads", true);
}

void ADDONS_LISTS::open_folders()
{
    addons_folder.enter("addons", true);
    downloads_folder = addons_folder;
    downloads_folder.enter("downloads", true);
}

bool ADDONS_LISTS::is_downloaded(const ADDON_FILE& file) const
{
    return !file.name.empty() && does_file_exist(file.name.c_str(), downloads_folder);
}

bool ADDONS_LISTS::add_server(std::unique_ptr<ADDON_SERVER> record)
{
    if (!record)
        return false;
    if (record->unique_name.empty())
        record->unique_name = "Server";
    if (record->host.empty() || record->add_ons_info.empty())
        return false;
    const std::string base = record->unique_name;
    int counter = 0;
    for (bool renamed = true; renamed;)
    {
        renamed = false;
        for (const auto& server : servers)
        {
            if (ali::same_text(server->host, record->host) && ali::same_text(server->add_ons_info, record->add_ons_info))
                return false;
            if (ali::same_text(server->unique_name, record->unique_name))
            {
                record->unique_name = base + std::to_string(++counter);
                renamed = true;
            }
        }
    }
    servers.push_back(std::move(record));
    return true;
}

bool ADDONS_LISTS::add_file(std::unique_ptr<ADDON_FILE> record)
{
    if (!record || record->host.empty())
        return false;
    record->name = ali::trim(record->name);
    if (record->name.empty())
        return false;
    for (const auto& file : files)
    {
        if (ali::same_text(file->host, record->host) && ali::same_text(file->path, record->path) &&
            ali::same_text(file->name, record->name))
        {
            file->title = record->title;
            file->description = record->description;
            file->forumlink = record->forumlink;
            return false;
        }
    }
    record->set_archive_kind();
    record->downloaded = is_downloaded(*record);
    for (const auto& server : servers)
        if (server->host == record->host)
            server->found = true;
    files.push_back(std::move(record));
    return true;
}

void ADDONS_LISTS::keep_downloaded_files()
{
    std::vector<std::unique_ptr<ADDON_FILE>> kept;
    for (auto& file : files)
        if (is_downloaded(*file))
            kept.push_back(std::move(file));
    files = std::move(kept);
}

bool ADDONS_LISTS::read_list(const FOLDER& folder, const char* name)
{
    ADDONS_PARSER parser(this);
    return parser.parse_file(folder, name);
}

bool ADDONS_LISTS::read_list_text(const std::string& text)
{
    ADDONS_PARSER parser(this);
    return parser.parse_buffer(text.data(), static_cast<int32_t>(text.size()), true);
}

void ADDONS_LISTS::load_addons_file()
{
    servers.clear();
    keep_downloaded_files();
    if (does_file_exist(file_name, addons_folder))
        read_list(addons_folder, file_name);
    for (auto& file : files)
        file->downloaded = is_downloaded(*file);
    list_changed = false;
}

bool ADDONS_LISTS::save_addons_file()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<ADDONS>\n\t<SERVERS>\n";
    const auto e = escape_addons_attribute;
    for (const auto& s : servers)
        text += "\t\t<SERVER unique_name=\"" + e(s->unique_name) + "\" host=\"" + e(s->host) + "\" add_ons_info=\"" +
                e(s->add_ons_info) + "\"/>\n";
    text += "\t</SERVERS>\n\t<FILES>\n";
    for (const auto& f : files)
    {
        text += "\t\t<FILE title=\"" + e(f->title) + "\" description=\"" + e(f->description) + "\" host=\"" +
                e(f->host) + "\" path=\"" + e(f->path) + "\" name=\"" + e(f->name) + "\" target=\"" + e(f->target) +
                "\" forumlink=\"" + e(f->forumlink) + "\"";
        if (!f->sha256.empty())
            text += " sha256=\"" + e(f->sha256) + "\"";
        text += "/>\n";
    }
    text += "\t</FILES>\n</ADDONS>\n";
    // Through a temporary name, so that a failed write leaves the old list whole.
    const std::string temporary = std::string(file_name) + ".tmp";
    const std::string path = addons_folder.get_path(temporary.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        error_msgbox("Unable to open file for writing", file_name);
        return false;
    }
    size_t written = 0;
    while (written < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || !addons_folder.rename_file(temporary.c_str(), addons_folder, file_name))
    {
        addons_folder.delete_file(temporary.c_str());
        error_msgbox("Unable to write file", file_name);
        return false;
    }
    list_changed = false;
    return true;
}
