/*
 * Finds, decodes and draws the pictures of a page. load_html_picture looks in the innermost live
 * HTML_PICTURE_SCOPE first; on a miss read_html_picture unescapes the address, tests its name and
 * folder, and reads the file, asking the installed loader first for a person picture. The result,
 * failure included, is kept in the scope while there is room. HTML_BACKGROUND separately tiles its
 * own picture over a rectangle. The current scope is a file-wide pointer, so scopes must end in
 * reverse order of creation.
 */
#include "html/html_image.h"
#include "platform/hex_digit.h"

#include "platform/folder.h"
#include "platform/image.h"
#include "util/open_game.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
HTML_PERSON_PICTURE_LOADER person_picture_loader = nullptr;

// A bare prefix is not enough: with root "/a/b" the path "/a/b/c" matches but "/a/bc" does not,
// because a slash must follow the root unless the root ends in one. An empty root matches nothing.
bool starts_with_path(const std::string& path, const std::string& root)
{
    if (root.empty() || path.compare(0, root.size(), root) != 0)
        return false;
    return path.size() == root.size() || path[root.size()] == '/' || root.back() == '/';
}

// The person a picture's file name names: kind and number, 0 when none.
int32_t person_of(const char* name, int32_t* id)
{
    static const struct
    {
        const char* prefix;
        int32_t kind;
    } KINDS[] = {{"player_", 1}, {"coach_", 2}, {"manager_", 3}};
    for (const auto& k : KINDS)
    {
        const size_t n = std::strlen(k.prefix);
        // A digit must follow the prefix, which keeps strtol from taking blanks or a sign:
        // "player_12.png" gives kind 1 and id 12, "player_-3.png" gives 0.
        if (std::strncmp(name, k.prefix, n) != 0 || name[n] < '0' || name[n] > '9')
            continue;
        const long value = std::strtol(name + n, nullptr, 10);
        if (value <= 0 || value > INT32_MAX)
            return 0;
        *id = static_cast<int32_t>(value);
        return k.kind;
    }
    return 0;
}
} // namespace

HTML_IMAGE::HTML_IMAGE(int16_t x, int16_t y, int16_t width, int16_t height)
    : WM_IMAGE(x, y, width, height, true, nullptr, 0, 0, 3)
{
}

HTML_BACKGROUND::HTML_BACKGROUND(int16_t x, int16_t y, int16_t width, int16_t height, bool repeat_x,
                                 bool repeat_y)
    : WM_SCREEN_OBJECT(true), repeat_x(repeat_x), repeat_y(repeat_y)
{
    this->x = x;
    this->y = y;
    this->width = width;
    this->height = height;
}

int32_t HTML_BACKGROUND::count_tiles() const
{
    const int32_t pw = picture.get_width(), ph = picture.get_height();
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0)
        return 0;
    // Rounds up so that a cut last tile counts: width 50 with a picture 20 wide gives (50 + 19) /
    // 20 = 3.
    const int32_t across = repeat_x ? (width + pw - 1) / pw : 1;
    const int32_t down = repeat_y ? (height + ph - 1) / ph : 1;
    return across * down;
}

void HTML_BACKGROUND::render()
{
    const int32_t pw = picture.get_width(), ph = picture.get_height();
    // The size test also keeps the loops below finite, since they advance by ph and pw.
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0 || !picture.has_pixels())
        return;
    IMAGE* screen = get_target_image();
    for (int32_t ty = 0; ty < height; ty += ph)
    {
        for (int32_t tx = 0; tx < width; tx += pw)
        {
            // The last tile is cut at the edge: with width 50 and pw 20, tiles start at 0, 20 and
            // 40 and are 20, 20 and 10 wide.
            const int32_t w = std::min(pw, width - tx);
            const int32_t h = std::min(ph, height - ty);
            picture.draw_part_to(static_cast<int16_t>(x + tx), static_cast<int16_t>(y + ty), 0, 0,
                                 static_cast<int16_t>(w), static_cast<int16_t>(h), screen);
            if (!repeat_x)
                break;
        }
        if (!repeat_y)
            break;
    }
}

HTML_PERSON_PICTURE_LOADER install_html_person_picture_loader(HTML_PERSON_PICTURE_LOADER loader)
{
    HTML_PERSON_PICTURE_LOADER before = person_picture_loader;
    person_picture_loader = loader;
    return before;
}

namespace
{
HTML_PICTURE_SCOPE* picture_scope = nullptr;
// What a scope keeps: a page of many different pictures keeps the first ones only.
constexpr int32_t picture_scope_entries = 32;
constexpr int64_t picture_scope_pixels = 4LL * 1024 * 1024;

bool read_html_picture(const FOLDER& page_folder, const char* path, bool person, IMAGE* image);
} // namespace

struct HTML_PICTURE_SCOPE::ENTRY
{
    std::string folder;
    std::string path;
    bool person = false;
    // False marks a remembered failure, so a repeated bad path is answered without another read.
    bool loaded = false;
    IMAGE picture;
};

HTML_PICTURE_SCOPE::HTML_PICTURE_SCOPE() : entries(new ENTRY[picture_scope_entries]), before(picture_scope)
{
    picture_scope = this;
}

HTML_PICTURE_SCOPE::~HTML_PICTURE_SCOPE()
{
    picture_scope = before;
    delete[] entries;
}

bool load_html_picture(const FOLDER& page_folder, const char* path, bool person, IMAGE* image)
{
    if (!path || !path[0] || !image)
        return false;
    HTML_PICTURE_SCOPE* scope = picture_scope;
    if (!scope)
        return read_html_picture(page_folder, path, person, image);
    const char* folder_path = page_folder.get_path();
    const std::string where = folder_path ? folder_path : "";
    for (int32_t i = 0; i < scope->count; ++i)
    {
        const HTML_PICTURE_SCOPE::ENTRY& e = scope->entries[i];
        // The path is compared as written, still escaped, so "a%20b.png" and "a b.png" take
        // separate entries.
        if (e.person == person && e.path == path && e.folder == where)
        {
            if (e.loaded)
                image->copy_from(e.picture);
            return e.loaded;
        }
    }
    ++scope->reads;
    const bool loaded = read_html_picture(page_folder, path, person, image);
    const int64_t size = loaded ? static_cast<int64_t>(image->get_width()) * image->get_height() : 0;
    // A picture that does not fit is still returned, just not kept, and nothing is evicted for it.
    // A failure has size 0, so it needs only a free entry.
    if (scope->count < picture_scope_entries && scope->pixels + size <= picture_scope_pixels)
    {
        HTML_PICTURE_SCOPE::ENTRY& e = scope->entries[scope->count++];
        e.folder = where;
        e.path = path;
        e.person = person;
        e.loaded = loaded;
        if (loaded)
            e.picture.copy_from(*image);
        scope->pixels += size;
    }
    return loaded;
}

namespace
{
// A picture's address as the report pages write it: names with blanks or parentheses
// ("New_York_%28A%29_Yankees.png") come escaped, as any browser reads them. A byte 0 is
// no file name.
bool unescape_picture_address(const char* address, std::string* out)
{
    auto hex = [](char c) { return hex_digit_value(static_cast<unsigned char>(c)); };
    out->clear();
    for (const char* c = address; *c != 0; ++c)
    {
        // The tests run left to right, so a '%' at the end of the text stops at the terminator
        // without reading past it. A '%' without two hex digits is copied as it is.
        if (*c == '%' && hex(c[1]) >= 0 && hex(c[2]) >= 0)
        {
            const char byte = static_cast<char>(hex(c[1]) * 16 + hex(c[2]));
            if (byte == 0)
                return false;
            out->push_back(byte);
            c += 2;
        }
        else
            out->push_back(*c);
    }
    return true;
}

bool read_html_picture(const FOLDER& page_folder, const char* path, bool person, IMAGE* image)
{
    std::string p;
    // Unescaping comes before the other tests, so they see an escaped slash or dot as a real one.
    if (!unescape_picture_address(path, &p))
        return false;
    const size_t slash = p.find_last_of("/\\");
    const std::string dir = slash == std::string::npos ? "" : p.substr(0, slash);
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    const size_t dot = p.find_last_of('.');
    const std::string extension =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : p.substr(dot + 1);
    if (extension != "jpg" && extension != "png")
        return false;
    if (name.empty() || name[0] == '.' || name[0] == '-')
        return false;
    // Walk the relative part from the page's folder; only ".." and plain names.
    FOLDER folder = page_folder;
    const std::string start = folder.get_path();
    size_t at = 0;
    while (at < dir.size())
    {
        size_t end = dir.find_first_of("/\\", at);
        if (end == std::string::npos)
            end = dir.size();
        const std::string part = dir.substr(at, end - at);
        at = end + 1;
        // A leading or doubled slash yields an empty part, so "/img/a.png" is also walked from the
        // page's folder.
        if (part.empty() || part == ".")
            continue;
        if (part == ".." ? !folder.go_to_parent() : !folder.enter(part.c_str()))
            return false;
    }
    // Pictures come from the report tree or from below the page's own folder.
    const std::string where = folder.get_path();
    const FOLDER* reports = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    // Tested after the whole walk, since ".." may leave the page's folder and still end in the
    // report tree: from /r/a, "../b/x.png" ends in /r/b, which passes when the report folder is
    // /r.
    if (!starts_with_path(where, start) && !(reports && starts_with_path(where, reports->get_path())))
        return false;
    bool loaded = false;
    int32_t id = 0;
    int32_t kind = 0;
    // kind is set last in the chain, so the name is parsed only when a loader could use it. If the
    // loader answers false, the file is read instead.
    if (person && extension == "png" && person_picture_loader && (kind = person_of(name.c_str(), &id)) != 0)
        loaded = person_picture_loader(image, name.c_str(), kind, id);
    if (!loaded)
        loaded = extension == "jpg" ? image->load_jpeg_file(&folder, name.c_str(), -1, -1)
                                    : image->load_png_file(&folder, name.c_str());
    return loaded && image->get_width() > 0 && image->get_height() > 0;
}
} // namespace
