/*
 * Turns a picture's file name into a relative URL for a report page. get_report_image_url starts
 * from the images path and asks is_present whether the name is plain and stands for a regular
 * file. It then appends either the encoded name or the transparent pixel's, asking the disk anew
 * on every call.
 */
#include "reports/frame/report_images.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <string>

#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "util/open_game.h"

namespace report_images_impl
{
constexpr const char* IMAGES_URL = "../images/";
constexpr const char* NO_PICTURE = "pixel.gif";

bool is_plain_name(const char* name)
{
    // Refusing a leading dot also refuses "..", so together with the separator checks below a name
    // cannot point at the parent folder.
    if (name == nullptr || name[0] == '\0' || name[0] == '.')
        return false;
    // The cast matters where char is signed: byte 0xC3 would otherwise be negative, count as below
    // 0x20 and refuse names with UTF-8 letters.
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\' || static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            return false;
    return true;
}

bool is_present(const char* name)
{
    FOLDER folder;
    if (!is_plain_name(name) || !get_report_folder(OPEN_GAME_FOLDER_HTML_IMAGES, &folder))
        return false;
    const std::string path = std::string(folder.get_path()) + "/" + name;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace report_images_impl

KWEL_STRING get_percent_encoded_name(const char* name)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char* c = name ? name : ""; *c != '\0'; ++c)
    {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            out.push_back(static_cast<char>(byte));
        else
        {
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 15]);
        }
    }
    return KWEL_STRING(out.c_str());
}

KWEL_STRING get_report_image_url(const char* file_name)
{
    using namespace report_images_impl;
    KWEL_STRING url(IMAGES_URL);
    if (is_present(file_name))
        url.append(get_percent_encoded_name(file_name));
    else
        url.append(NO_PICTURE);
    return url;
}
