/*
 * Keeps the add-on servers and their files, reads and saves them as XML, and downloads and
 * installs the archives. The saved file, text in memory and a list fetched from a server go
 * through the same parser; a fetched list may bring further servers, which a full reload then
 * visits too. Downloading puts an archive into the downloads folder under a plain name, and
 * installing needs it there already: a gzipped one is expanded, its entries are shown for the user
 * to confirm, and then it is unpacked into the folder its target names.
 */
#include "net/addons/addons_lists.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>

#include "net/addons/addons_parser.h"
#include "net/http/http_connection.h"
#include "net/web/web_server.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"
#include "util/log_file.h"

#include <sodium.h>

#include <chrono>
#include <cstring>
#include "platform/app_hooks.h"
#include "util/file_operations.h"
#include "util/size_texts.h"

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
    // The markup characters as the web pages escape them; XML reads each of them back.
    return escape_html(text);
}

ADDONS_LISTS::ADDONS_LISTS() : addons_folder("$MYUSERDATA"), program_folders(true) { open_folders(); }

ADDONS_LISTS::ADDONS_LISTS(const FOLDER& folder) : addons_folder(folder)
{
    downloads_folder = addons_folder;
    downloads_folder.enter("downloads", true);
}

void ADDONS_LISTS::open_folders()
{
    addons_folder.enter("addons", true);
    // Copied after addons_folder has entered "addons", so that "downloads" ends up inside it;
    // copied earlier, it would lie beside it.
    downloads_folder = addons_folder;
    downloads_folder.enter("downloads", true);
}

// Looks at the disk, not at the record's downloaded flag, which is a stored copy of this answer
// and can be out of date once files come or go.
bool ADDONS_LISTS::is_downloaded(const ADDON_FILE& file) const
{
    return !file.name.empty() && does_file_exist(file.name.c_str(), downloads_folder);
}

// Takes ownership in either case: a refused record is destroyed with the parameter. Host and list
// path together identify a server, so a second record for the same pair is refused, while a mere
// clash of names is solved by a number.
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
    // A new name may clash with a server already passed, so the scan repeats until a whole pass
    // needs no renaming. With "Server" and "Server1" present, a new "Server" becomes "Server1" at
    // the first and "Server2" at the second, and the next pass confirms it. The number is added to
    // base, not to the last try, which would give "Server12".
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

// Returns true only for a record that was added. False also covers a known file, identified by
// host, path and trimmed name, whose texts were refreshed.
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
            // Only the descriptive texts are taken over; target, checksum and the downloaded flag
            // stay as they are in the known record.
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
    // Records of files still in the downloads folder survive even if the saved list no longer
    // names them. This must run before the read: afterwards it would drop the listed files that
    // are not yet downloaded.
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
    // fsync comes before the rename: otherwise a power cut could leave the final name on data that
    // never reached the disk.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    // The close stands first in the condition so that it runs even when writing failed; the rename
    // runs only if everything before it succeeded.
    if (::close(fd) != 0 || !ok || !addons_folder.rename_file(temporary.c_str(), addons_folder, file_name))
    {
        addons_folder.delete_file(temporary.c_str());
        error_msgbox("Unable to write file", file_name);
        return false;
    }
    list_changed = false;
    return true;
}

namespace addons_lists_impl
{
void log(const std::string& text) { add_to_log_file("ADDONS", text.c_str()); }

// The last text the download's progress showed; each download starts without one.
std::string last_progress_text;

std::string strip_leading_slashes(std::string text)
{
    while (!text.empty() && text[0] == '/')
        text.erase(0, 1);
    return text;
}

// The file's SHA-256 as lower-case hex; "" when it cannot be read.
std::string sha256_of(const FOLDER& folder, const char* name)
{
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr)
        return "";
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    unsigned char block[65536];
    size_t n;
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart
    // afterwards, so the digest of a partly read file is not returned.
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        crypto_hash_sha256_update(&state, block, n);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    if (!ok)
        return "";
    // Two hex digits a byte plus the closing null: 32 bytes need 65 characters. sodium_bin2hex
    // writes lower case, which the comparison in download_file relies on.
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

// The archive's entry names for the confirmation (the first 20, then a count); false
// when it cannot be read as a tar archive. Unpacking checks every entry itself.
bool list_tar_entries(const FOLDER& folder, const char* name, std::string* entries, int32_t* count)
{
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr)
        return false;
    unsigned char block[512];
    bool ok = true;
    *count = 0;
    // Walks the archive header by header, one 512-byte block each. A short read, or a block
    // starting with a zero byte as the blocks that end a tar archive do, stops the walk.
    while (std::fread(block, 1, sizeof block, file) == sizeof block)
    {
        if (block[0] == 0)
            break;
        char entry[101];
        std::memcpy(entry, block, 100);
        entry[100] = '\0';
        uint64_t size = 0;
        // The size field holds octal digits, so "00000001750" is 1000. Reading stops at the first
        // other character, such as the closing null or blank.
        for (int i = 124; i < 136 && block[i] >= '0' && block[i] <= '7'; ++i)
            size = size * 8 + static_cast<uint64_t>(block[i] - '0');
        if (++*count <= 20)
            *entries += std::string("\n") + entry;
        // The types '0', null and '7' are regular files, whose contents follow the header and must
        // be stepped over to reach the next one; a directory has none.
        if (block[156] == '0' || block[156] == '\0' || block[156] == '7')
        {
            // Contents are padded to whole blocks: for 1000 bytes, 1511 / 512 gives 2 blocks, so
            // 1024 bytes are skipped. Size 0 skips nothing.
            const uint64_t skip = (size + 511) / 512 * 512;
            if (skip > static_cast<uint64_t>(INT64_MAX) || fseeko(file, static_cast<off_t>(skip), SEEK_CUR) != 0)
            {
                ok = false;
                break;
            }
        }
    }
    std::fclose(file);
    if (*count > 20)
        *entries += "\n... (" + std::to_string(*count) + " entries in all)";
    return ok && *count > 0;
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
} // namespace addons_lists_impl

// Turns a name from a server's list into the local file name, or "" when it is refused. It must be
// a plain name within the downloads folder, so "sub/a.tar", "a..tar" and ".tar" are all refused.
// Download and install both go through here and so agree on the name.
std::string ADDONS_LISTS::make_download_name(const std::string& name)
{
    const std::string trimmed = ali::trim(name);
    if (trimmed.empty() || trimmed[0] == '.' || trimmed.find_first_of("/\\") != std::string::npos ||
        trimmed.find("..") != std::string::npos)
        return "";
    // Read as unsigned, because char may be signed, and bytes from 128 up would then count as
    // below 32 and be refused.
    for (const unsigned char c : trimmed)
        if (c < 32 || c == 127)
            return "";
    return trimmed;
}

// Path "/packs" and name "/a.tar" append "packs/a.tar" to the host and its slash. A host that
// names its scheme keeps it. An empty path adds nothing, since the address already ends in a slash
// by then.
std::string ADDONS_LISTS::make_file_address(const ADDON_FILE& file)
{
    std::string address = file.host.find("//") == std::string::npos ? "http://" + file.host : file.host;
    if (address.empty() || address.back() != '/')
        address += "/";
    address += ali::strip_leading_slashes(file.path);
    if (address.back() != '/')
        address += "/";
    address += ali::strip_leading_slashes(file.name);
    return address;
}

// Fetches one list into temp.xml and has it read into the lists. True also covers an empty page,
// which changes nothing.
bool ADDONS_LISTS::load_addons_list_from_server(const std::string& host, const std::string& add_ons_info)
{
    if (host.empty() || add_ons_info.empty())
    {
        ali::log("ADDONS_DIALOG::load_addons_list_from_server - invalid server data");
        return false;
    }
    static constexpr const char* temp_name = "temp.xml";
    // The old temp.xml goes first, so that a leftover from an earlier server is not there to be
    // taken for this one's list.
    if (does_file_exist(temp_name, addons_folder) && !addons_folder.delete_file(temp_name))
    {
        ali::log("ADDONS_DIALOG::load_addons_list_from_server - could not delete old temp.xml");
        return false;
    }
    std::string address = host.find("//") == std::string::npos ? "http://" + host : host;
    if (address.back() != '/')
        address += "/";
    address += ali::strip_leading_slashes(add_ons_info);
    HTTP_CONNECTION http;
    if (!http.open_url(host.c_str()))
    {
        ali::log("ADDONS_DIALOG::load_addons_list_from_server - could not connect to server " + host);
        return false;
    }
    if (!http.load_file(address.c_str(), false, nullptr, nullptr))
    {
        ali::log("ADDONS_DIALOG::load_addons_list_from_server - could not load file " + address);
        return false;
    }
    if (http.get_page_length() == 0)
        return true;
    FILE* out = addons_folder.open_file(temp_name, "wb");
    if (out == nullptr)
    {
        ali::log("ADDONS_DIALOG::load_addons_list_from_server - could not open local file temp.xml");
        return false;
    }
    const size_t length = static_cast<size_t>(http.get_page_length());
    const bool written = std::fwrite(http.get_page(), 1, length, out) == length;
    if (std::fclose(out) != 0 || !written)
    {
        ali::log("ADDONS_DIALOG::load_addons_list_from_server - error writing data to temp.xml");
        return false;
    }
    // Set before the read, since a list that fails halfway may already have added entries.
    list_changed = true;
    return read_list(addons_folder, temp_name);
}

bool ADDONS_LISTS::load_server_list(ADDON_SERVER& server)
{
    // Copies: reading the list may add servers and move the records.
    const std::string host = server.host, info = server.add_ons_info;
    server.found = !host.empty() && !info.empty() && load_addons_list_from_server(host, info);
    return server.found;
}

void ADDONS_LISTS::reload_all_server_lists()
{
    app_hooks().show_progress_bar("Loading add-ons lists", "Please wait...", static_cast<int32_t>(servers.size()),
                                  false);
    for (auto& server : servers)
        server->loaded = false;
    const auto start = std::chrono::steady_clock::now();
    for (bool loaded_one = true; loaded_one && std::chrono::steady_clock::now() - start < std::chrono::seconds(30);)
    {
        loaded_one = false;
        // Goes by index and asks for the size anew each turn, because loading a list may append
        // servers and invalidate iterators. A server appended now starts with loaded false and is
        // visited in the same pass.
        for (size_t i = 0; i < servers.size(); ++i)
        {
            if (servers[i]->loaded)
                continue;
            // Marked before the attempt, whatever its outcome, so an unreachable server is tried
            // once and the outer loop comes to an end.
            servers[i]->loaded = true;
            loaded_one = true;
            app_hooks().step_progress_bar();
            app_hooks().set_progress_bar_message(servers[i]->unique_name.c_str());
            // The records are owned by unique pointers: a server added meanwhile never
            // moves this one.
            ADDON_SERVER* server = servers[i].get();
            const std::string host = server->host, info = server->add_ons_info;
            const bool found = !host.empty() && !info.empty() && load_addons_list_from_server(host, info);
            server->found = found;
        }
    }
    app_hooks().close_progress_bar();
}

void ADDONS_LISTS::add_server_from_url(const std::string& address)
{
    std::string rest = address;
    const std::string head = ali::lower(rest.substr(0, 7));
    if (head == "http://")
        rest.erase(0, 7);
    // Splits at the first slash: "host/lists/a.xml" gives the host "host" and the list path
    // "lists/a.xml". Without a slash there is no list path and nothing is loaded. No server record
    // is made here; the list itself may bring one.
    const size_t slash = rest.find('/');
    if (slash == std::string::npos)
        return;
    load_addons_list_from_server(rest.substr(0, slash), rest.substr(slash + 1));
}

bool ADDONS_LISTS::download_file(ADDON_FILE& file)
{
    if (file.host.empty())
    {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file host parameter");
        return false;
    }
    const std::string local = make_download_name(file.name);
    if (local.empty())
    {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file name parameter");
        return false;
    }
    if (does_file_exist(local.c_str(), downloads_folder) && !downloads_folder.delete_file(local.c_str()))
    {
        error_msgbox("ADDONS_DIALOG::download_file - could not delete existing local file");
        return false;
    }
    HTTP_CONNECTION http;
    // Cleared so that a first text equal to the last one of an earlier download is still shown.
    ali::last_progress_text.clear();
    http.progress_callback = download_progress;
    http.progress_user_data = nullptr;
    app_hooks().show_progress_bar("Downloading file", "Connecting to server...", 0, false);
    if (!http.open_url(file.host.c_str()))
    {
        app_hooks().close_progress_bar();
        error_msgbox("ADDONS_DIALOG::download_file - could not connect to server", file.host.c_str());
        return false;
    }
    const std::string address = make_file_address(file);
    app_hooks().close_progress_bar();
    bool ok = http.load_file(address.c_str(), false, &downloads_folder, local.c_str());
    // Compared only when the list gave a checksum. The listed one is lowered to match the hex of
    // sha256_of; an unreadable file yields "", which differs from any non-empty checksum and so
    // counts as a mismatch. The file is then deleted so that install_file does not find it.
    if (ok && !file.sha256.empty() && ali::lower(file.sha256) != ali::sha256_of(downloads_folder, local.c_str()))
    {
        downloads_folder.delete_file(local.c_str());
        app_hooks().close_progress_bar();
        error_msgbox("ADDONS_DIALOG::download_file - the downloaded file does not match its checksum",
                     local.c_str());
        file.downloaded = false;
        return false;
    }
    app_hooks().close_progress_bar();
    file.downloaded = ok;
    if (ok)
        app_msgbox("Success", "Downloaded file successfully.", MSGBOX_OK);
    else
    {
        error_msgbox("ADDONS_DIALOG::download_file - could not download file");
        ali::log("ADDONS_DIALOG::download_file - could not download file " + address);
    }
    return ok;
}

void ADDONS_LISTS::download_progress(void*, int64_t received, int64_t expected)
{
    static int64_t last_expected = -1;
    if (expected != last_expected)
    {
        last_expected = expected;
        app_hooks().close_progress_bar();
        app_hooks().show_progress_bar("Downloading", "Please wait...", 100, true);
    }
    // A stalled download must still be cancellable: the question comes first.
    if (app_hooks().is_progress_bar_cancelled() &&
        app_msgbox("Question", "Are you sure you want to cancel the download?", MSGBOX_YES_NO) == MSGBOX_ANSWER_YES)
        HTTP_CONNECTION::cancel_transfer();
    std::string& last_text = ali::last_progress_text;
    // The size text takes an int32_t, so a count beyond that range is held at its maximum instead
    // of wrapping to a negative number.
    const std::string text =
        std::string("Downloading file: ") + get_byte_size_string(static_cast<int32_t>(received > INT32_MAX ? INT32_MAX : received)).c_str();
    if (text == last_text)
        return;
    last_text = text;
    app_hooks().set_progress_bar_message(text.c_str());
    // The bar runs to 100, so 512 of 2048 bytes give 25. An expected size of 0 is caught before
    // the division, and a negative one passes -1 on.
    app_hooks().set_progress_bar_position(
        expected == 0 ? 0 : static_cast<int32_t>(expected < 0 ? -1 : received * 100 / expected));
}

// Maps the target word, in any letter case, to a folder and to the wording for messages.
// folder_text points to string literals, so the caller need not keep them alive. On false, error
// holds the message and the other outputs may be partly set.
bool ADDONS_LISTS::find_target_folder(const std::string& target, FOLDER* folder, const char** folder_text,
                                      bool* league, std::string* error) const
{
    const std::string t = ali::lower(target);
    *league = false;
    if (t == "$basedata")
    {
        *folder = program_folders ? FOLDER("$MYBASE") : base_data_folder;
        *folder_text = "program data";
        if (!folder->enter("data", false))
        {
            *error = "ADDONS_DIALOG::install_file - could not open $basedata folder";
            return false;
        }
        return true;
    }
    if (t == "$userdata")
    {
        *folder = program_folders ? FOLDER("$MYUSERDATA") : user_data_folder;
        *folder_text = "user data";
        return true;
    }
    if (t.empty() || t == "$custdata")
    {
        *folder = program_folders ? FOLDER("$MYCUSTDATA") : custom_data_folder;
        *folder_text = "customizable data";
        return true;
    }
    const bool images = t == "$leagueimage" || t == "$leagueimages";
    if (t == "$leaguedata" || images)
    {
        *league = true;
        *folder_text = images ? "league images" : "league database";
        const FOLDER* chosen = images ? league_images_folder : league_folder;
        if (chosen == nullptr || !FOLDER::is_folder(chosen->get_path()))
        {
            *error = images ? "ADDONS_DIALOG::install_file - could not open league images folder"
                            : "ADDONS_DIALOG::install_file - could not open league folder";
            return false;
        }
        *folder = *chosen;
        return true;
    }
    *error = "ADDONS_DIALOG::install_file - the file has an unknown target setting";
    return false;
}

bool ADDONS_LISTS::install_file(const ADDON_FILE& file)
{
    const std::string local = make_download_name(file.name);
    if (local.empty())
        return false;
    if (!does_file_exist(local.c_str(), downloads_folder))
    {
        error_msgbox("ADDONS_DIALOG::install_file - could not find source file");
        return false;
    }
    // Works on a copy, because file is const and its archive fields may be unset or come from an
    // untrimmed name. "Pack.tgz" gives the base name "Pack" and the archive "Pack.tar".
    ADDON_FILE kind = file;
    kind.name = local;
    kind.set_archive_kind();
    const std::string archive = kind.base_name + ".tar";
    FOLDER target;
    const char* folder_text = "";
    bool league = false;
    std::string error;
    if (!find_target_folder(file.target, &target, &folder_text, &league, &error))
    {
        error_msgbox(error.c_str());
        return false;
    }
    // The expanded archive never outlives the install.
    struct CLEANUP
    {
        const FOLDER& downloads;
        std::string archive;
        bool remove;
        // Runs on every return after this point, including a declined question or a failed unpack.
        // For a plain tar remove is false, so the downloaded file itself stays.
        ~CLEANUP()
        {
            if (remove)
                downloads.delete_file(archive.c_str());
        }
    } cleanup{downloads_folder, archive, kind.compressed && strcasecmp(local.c_str(), archive.c_str()) != 0};
    if (kind.base_name.empty())
        return false;
    if (kind.compressed)
    {
        downloads_folder.delete_file(archive.c_str());
        if (!ungzip_file(local.c_str(), archive.c_str(), &downloads_folder))
        {
            error_msgbox("ADDONS_DIALOG::install_file - could not unzip the source file");
            return false;
        }
    }
    // What will be written where, for the user to confirm before anything is.
    std::string entries;
    int32_t count = 0;
    // The listing reads the expanded tar, so it must follow the unzip. An archive that is
    // unreadable or has no entries ends the install before the question.
    if (!ali::list_tar_entries(downloads_folder, archive.c_str(), &entries, &count))
        return false;
    const std::string question = "Install " + local + " into the " + folder_text + " folder?\n" +
                                 target.get_path() + "\n" + entries;
    if (app_msgbox("Question", question.c_str(), MSGBOX_YES_NO) != MSGBOX_ANSWER_YES)
        return false;
    TAR_FILE tar;
    app_hooks().show_progress_bar("Installing files", "Please wait...", 0, false);
    if (!tar.open(archive.c_str(), &downloads_folder))
    {
        app_hooks().close_progress_bar();
        return false;
    }
    const bool ok = tar.unpack_all(&target);
    tar.close();
    app_hooks().close_progress_bar();
    if (!ok)
    {
        error_msgbox("ADDONS_DIALOG::install_file - could not install files from archive:", tar.last_error.c_str());
        return false;
    }
    const std::string text = "Successfully installed " + std::to_string(tar.get_file_count()) + " file(s) from " +
                             local + " into the " + folder_text + " folder.";
    add_to_log_file("ADDONS_DIALOG::install_file", text.c_str());
    // Called only for the league targets and only after a full unpack. It comes before the success
    // message, so its work is done by the time the user reads that.
    if (league && after_league_install != nullptr)
        after_league_install(after_league_install_user_data);
    app_msgbox("Success", text.c_str(), MSGBOX_OK);
    return true;
}
