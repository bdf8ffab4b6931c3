/*
 * Brings a help page from the online manual into the local template folder and reports, as a short
 * note, where the page came from. HELP_ENGINE::fetch_online_manual_page drives the work: it
 * settles the page name, decides whether to download, fetches the body, filters it, writes it and
 * then saves the pictures it refers to. The filter reads the page tag by tag with read_tag and
 * writes each kept tag anew from its parsed parts. The host and the transfer callbacks sit in one
 * shared HELP_MANUAL_SOURCE, which must be filled before a fetch; without a host the local files
 * are used as they are.
 */
#include "reports/help/help_manual_source.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "reports/help/help_engine.h"
#include "util/file_operations.h"
#include "util/log_file.h"

namespace help_manual_source_impl
{
// Changes bytes in place and never the length, so an offset found in the lowered copy also fits
// the original text; skip_element depends on that.
std::string lower(std::string text)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ends_with(const std::string& text, const std::string& end)
{
    // The size test must come first: with a shorter text the subtraction would wrap round and
    // compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Encodes every byte outside the unreserved URL characters, since the result goes into a query
// string. "a b/c" becomes "a%20b%2Fc".
std::string percent_encoded(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Reading the bytes as unsigned keeps c >> 4 within 0 to 15. The byte 0xC3 gives the digits C
    // and 3; a negative char would index before the table.
    for (const unsigned char c : text)
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    return out;
}

// Local time, not UTC. The usual result is 19 characters plus the terminator, well inside the 32
// bytes.
std::string date_text(time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The downloaded bytes as they came, in a file of the folder; false when it cannot be
// written whole.
bool write_bytes(const FOLDER& folder, const std::string& name, const std::string& bytes)
{
    // Mode "wb" empties an existing file as soon as it opens and keeps the bytes untranslated,
    // which pictures need.
    std::FILE* file = std::fopen(folder.get_path(name.c_str()), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

// The elements whose content a help page never shows: code, foreign frames and forms.
bool is_dropped_element(const std::string& name)
{
    // Compares with lower-case names, so callers pass the name as read_tag stored it.
    return name == "script" || name == "style" || name == "iframe" || name == "object" || name == "embed" ||
           name == "form" || name == "noscript" || name == "applet";
}

// An address a help link may hold: relative, or http and https.
bool is_allowed_address(const std::string& value)
{
    // The scheme is judged on a copy without blanks and control characters, since browsers ignore
    // tabs and line breaks inside an address. "java", a line break and "script:x" is therefore
    // seen as "javascript:x" and refused.
    std::string plain;
    for (const unsigned char c : value)
        if (c > 32 && c != 127)
            plain += static_cast<char>(std::tolower(c));
    const size_t colon = plain.find(':');
    if (colon == std::string::npos)
        return true;
    // In "docs/a:b" the slash is at 4 and the colon at 6, so the colon names no scheme and the
    // address is relative. In "mailto:x" no slash comes before the colon, so "mailto" is tested as
    // a scheme and refused.
    const size_t slash = plain.find_first_of("/?#");
    if (slash != std::string::npos && slash < colon)
        return true; // a colon inside a relative path
    const std::string scheme = plain.substr(0, colon);
    return scheme == "http" || scheme == "https";
}

bool is_address_attribute(const std::string& name)
{
    return name == "href" || name == "src" || name == "action" || name == "background" || name == "lowsrc" ||
           name == "dynsrc" || name == "formaction" || name == "xlink:href" || name == "data" ||
           name == "poster";
}

// Needed because sanitise_manual_page puts each value back in double quotes, while the page may
// have used single quotes around a value that holds a double one. The ampersand is left alone, so
// entities already in the value are not escaped twice.
std::string attribute_escaped(const std::string& value)
{
    std::string out;
    for (const char c : value)
        if (c == '"')
            out += "&quot;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    return out;
}

// One parsed tag. read_tag only adds to it and never resets it, so each call needs a fresh TAG,
// and the contents count only when read_tag returned true.
struct TAG
{
    std::string name; // lower case, without "/"
    bool closing = false;
    bool self_closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;
    // Runs parallel to attributes and tells a bare "checked" from one with an empty value. Its 64
    // places are the reason read_tag stores no more than 64 attributes.
    bool has_value[64] = {};
    size_t end = 0; // just after ">"
};

// Reads the tag that starts at text[at] == '<'; false when it is no tag (a lone "<").
bool read_tag(const std::string& text, size_t at, TAG& tag)
{
    size_t p = at + 1;
    if (p < text.size() && text[p] == '/')
    {
        tag.closing = true;
        ++p;
    }
    const size_t name_start = p;
    while (p < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[p])) || text[p] == ':' || text[p] == '-'))
        ++p;
    // No name after "<" or "</" means plain text, as in "a < b".
    if (p == name_start)
        return false;
    tag.name = lower(text.substr(name_start, p - name_start));
    for (;;)
    {
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
            ++p;
        // The text ended before ">", so the caller treats the "<" as an ordinary character.
        if (p >= text.size())
            return false;
        if (text[p] == '>')
        {
            tag.end = p + 1;
            return true;
        }
        if (text[p] == '/')
        {
            tag.self_closing = true;
            ++p;
            continue;
        }
        const size_t attribute_start = p;
        while (p < text.size() && !std::isspace(static_cast<unsigned char>(text[p])) && text[p] != '=' &&
               text[p] != '>' && text[p] != '/')
            ++p;
        std::string name = lower(text.substr(attribute_start, p - attribute_start));
        // Only a stray "=" can lead here, as blanks, ">" and "/" are handled above. Stepping over
        // it keeps the loop moving; without that it would never end.
        if (name.empty())
        {
            ++p;
            continue;
        }
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
            ++p;
        std::string value;
        bool valued = false;
        if (p < text.size() && text[p] == '=')
        {
            valued = true;
            ++p;
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
                ++p;
            if (p < text.size() && (text[p] == '"' || text[p] == '\''))
            {
                const char quote = text[p];
                // Looks for the same kind of quote that opened the value, so the other kind, and a
                // ">" inside the quotes, belong to the value.
                const size_t close = text.find(quote, p + 1);
                if (close == std::string::npos)
                    return false;
                value = text.substr(p + 1, close - p - 1);
                p = close + 1;
            }
            else
            {
                // An unquoted value runs to a blank or ">", so the slashes in href=a/b stay part
                // of it.
                const size_t start = p;
                while (p < text.size() && !std::isspace(static_cast<unsigned char>(text[p])) &&
                       text[p] != '>')
                    ++p;
                value = text.substr(start, p - start);
            }
        }
        // Attributes past the 64th are still parsed, to find the end of the tag, but not stored,
        // and so they vanish from the rewritten tag.
        if (tag.attributes.size() < 64)
        {
            // Set before emplace_back, while size() is still the index the new attribute will get.
            tag.has_value[tag.attributes.size()] = valued;
            tag.attributes.emplace_back(name, value);
        }
    }
}

// Where the element's content ends: after its closing tag, or the end of the text.
size_t skip_element(const std::string& text, const std::string& lowered, const TAG& tag)
{
    if (tag.self_closing || tag.name == "embed")
        return tag.end;
    // Searches the lowered copy so that "</SCRIPT>" also closes "<script>". Without a closing tag
    // the rest of the page counts as content and is dropped.
    const size_t close = lowered.find("</" + tag.name, tag.end);
    if (close == std::string::npos)
        return text.size();
    // Goes on to the next ">" because blanks may follow the name, as in "</script >".
    const size_t end = text.find('>', close);
    return end == std::string::npos ? text.size() : end + 1;
}
} // namespace help_manual_source_impl

namespace hms = help_manual_source_impl;

HELP_MANUAL_SOURCE& help_manual_source()
{
    // Built on the first call and then shared by all callers; writing through the returned
    // reference changes the source for the whole program.
    static HELP_MANUAL_SOURCE source;
    return source;
}

void reset_help_manual_source()
{
    // Assigns defaults into the same object, so references to it stay valid, but the host is empty
    // and the callbacks are null afterwards. It does not close a session that is open.
    help_manual_source() = HELP_MANUAL_SOURCE();
}

// Walks from one "<" to the next, copying the text between them unchanged. Each pass moves at past
// what it has handled, so nothing is read twice.
std::string sanitise_manual_page(const std::string& page)
{
    const std::string lowered = hms::lower(page);
    std::string out;
    out.reserve(page.size());
    size_t at = 0;
    while (at < page.size())
    {
        const size_t open = page.find('<', at);
        if (open == std::string::npos)
        {
            out.append(page, at, std::string::npos);
            break;
        }
        out.append(page, at, open - at);
        if (page.compare(open, 4, "<!--") == 0)
        {
            // Comments go: nothing in them is shown, and old browsers' tricks live there.
            const size_t end = page.find("-->", open + 4);
            // A comment that is never closed takes the rest of the page with it.
            at = end == std::string::npos ? page.size() : end + 3;
            continue;
        }
        hms::TAG tag;
        if (!hms::read_tag(page, open, tag))
        {
            // Writes the character as an entity and moves on by one, so what follows is handled as
            // normal text: "a < b" becomes "a &lt; b".
            out += "&lt;";
            at = open + 1;
            continue;
        }
        if (hms::is_dropped_element(tag.name))
        {
            // An opening tag goes with its content; a stray closing tag goes alone, as there is no
            // content left to skip.
            at = tag.closing ? tag.end : hms::skip_element(page, lowered, tag);
            continue;
        }
        // The tag is rebuilt instead of copied, which also evens out case and quotes: <A HREF='x'
        // onclick=go()> comes out as <a href="x">. Attributes on a closing tag are not written.
        std::string kept = tag.closing ? "</" + tag.name : "<" + tag.name;
        if (!tag.closing)
            for (size_t i = 0; i < tag.attributes.size(); ++i)
            {
                const auto& [name, value] = tag.attributes[i];
                // rfind with position 0 is a "starts with" test, so any attribute whose name
                // begins with "on" goes.
                if (name.rfind("on", 0) == 0 || name == "style" || name == "srcdoc")
                    continue;
                // Only the attribute is left out; the element and its text remain.
                if (hms::is_address_attribute(name) && !hms::is_allowed_address(value))
                    continue;
                kept += " " + name;
                if (tag.has_value[i])
                    kept += "=\"" + hms::attribute_escaped(value) + "\"";
            }
        if (tag.self_closing && !tag.closing)
            kept += " /";
        out += kept + ">";
        at = tag.end;
    }
    return out;
}

std::vector<std::string> collect_manual_image_references(const std::string& page)
{
    std::vector<std::string> references;
    const size_t n = page.size();
    // The n >= 5 test guards the unsigned n - 5, which would wrap to a huge number for a shorter
    // page.
    for (size_t p = 0; n >= 5 && p < n - 5; ++p)
    {
        if (page.compare(p, 5, "<img ") != 0)
            continue;
        size_t k = std::string::npos;
        for (size_t q = p + 10; q < n - 5; ++q)
            if (page[q] == '>')
            {
                k = q;
                break;
            }
        if (k == std::string::npos || k < p + 6)
            continue;
        // The text stops one character before the one in front of ">". For <img src="a.png"> that
        // leaves src="a.png without its closing quote, and the missing quote below then means
        // "take the rest", giving a.png.
        const std::string tag_text = page.substr(p + 5, k - 1 - (p + 5));
        if (tag_text.empty() || tag_text.size() > 1023)
            continue;
        const size_t quote = tag_text.find_first_of("'\"");
        if (quote == std::string::npos)
        {
            references.push_back(tag_text);
            continue;
        }
        const size_t close = tag_text.find_first_of("'\"", quote + 1);
        references.push_back(
            tag_text.substr(quote + 1, close == std::string::npos ? std::string::npos : close - quote - 1));
    }
    return references;
}

// template_name goes in as the wanted template and comes out as the file the builder should read,
// which may be a converted name. The result is the note for the page; it is empty when no name was
// given or when an attempted download brought no page.
std::string HELP_ENGINE::fetch_online_manual_page(std::string& template_name, const FOLDER& page_folder,
                                                  const FOLDER& image_folder) const
{
    using namespace help_manual_source_impl;
    if (template_name.empty())
        return std::string();
    std::string page_name = lower(template_name);
    std::string extension;
    // "Abc.html.tpl" gives the page name "abc" and the extension ".html"; "Abc.tpl" gives "abc"
    // and ".tpl". A conversion puts this extension behind its own name.
    if (ends_with(page_name, ".tpl"))
    {
        page_name.resize(page_name.size() - 4);
        extension = ".tpl";
        if (ends_with(page_name, ".html"))
        {
            page_name.resize(page_name.size() - 5);
            extension = ".html";
        }
    }
    // Both names are kept so that a refused or unknown conversion can be undone: plain_name is
    // what the server is asked for, given_name is the file with the caller's own spelling.
    const std::string plain_name = page_name;
    const std::string given_name = template_name;
    const HELP_MANUAL_SOURCE& source = help_manual_source();
    // The manual may know a page under another name; without a manual the shipped
    // templates keep their own names.
    for (const HELP_CONVERSION& conversion :
         source.host.empty() ? std::vector<HELP_CONVERSION>() : conversions)
        if (lower(conversion.from) == page_name)
        {
            page_name = conversion.to;
            template_name = conversion.to + extension;
            break;
        }
    // A name from the conversions or the caller that is not a plain file name is not
    // asked for or written.
    if (!is_safe_help_name(template_name))
    {
        template_name = given_name;
        page_name = plain_name;
    }

    // A lambda lets the download give up at many points while the check of template_name after it
    // still runs. It captures by reference, so a name changed in here is seen there.
    auto run = [&]() -> std::string
    {
        struct stat info
        {
        };
        // info is filled only when the file exists, so its time may be read only when present is
        // true.
        const bool present = does_file_exist(template_name.c_str(), page_folder) &&
                             ::stat(page_folder.get_path(template_name.c_str()), &info) == 0;
        bool download = false;
        if (!offline_check && !source.host.empty() && source.open != nullptr && source.get != nullptr)
        {
            if (online_mode_now(source) == 1)
                download = true;
            else if (online_mode_now(source) == 2)
                download = !present || info.st_mtime < std::time(nullptr) - 7 * 24 * 60 * 60;
        }
        std::string note;
        if (download)
        {
            bool timed_out = false;
            void* session = source.open(source.host, &timed_out);
            if (session == nullptr)
            {
                if (timed_out)
                    error_msgbox("Could not connect to the server to download the help page.");
                return std::string();
            }
            // Closes the session on every way out of this block, including the early returns. It
            // must outlive the picture loop, which uses the same session.
            struct CLOSE
            {
                void* session;
                ~CLOSE()
                {
                    if (help_manual_source().close != nullptr)
                        help_manual_source().close(session);
                }
            } closer{session};
            std::string body;
            if (!source.get(session, HELP_MANUAL_PAGE_PATH + percent_encoded(page_name),
                            HELP_MANUAL_PAGE_LIMIT, &body, &timed_out))
            {
                if (timed_out)
                    error_msgbox("Could not download the page due to a connection timeout.");
                return std::string();
            }
            if (body.empty())
                return std::string();
            if (body.find(HELP_MANUAL_NOT_FOUND) != std::string::npos)
            {
                // Without a conversion the two names are equal and a second request would ask for
                // the same page, so it ends here.
                if (page_name == plain_name)
                    return std::string();
                page_name = plain_name;
                template_name = given_name;
                trace(("Trying to load help page from server: " + page_name + "\n").c_str());
                body.clear();
                if (!source.get(session, HELP_MANUAL_PAGE_PATH + percent_encoded(page_name),
                                HELP_MANUAL_PAGE_LIMIT, &body, &timed_out) ||
                    body.empty() || body.find(HELP_MANUAL_NOT_FOUND) != std::string::npos)
                    return std::string();
            }
            // Taken from the raw body, so the picture paths do not carry the escaping that the
            // next step adds.
            const std::vector<std::string> images = collect_manual_image_references(body);
            const std::string page = sanitise_manual_page(body);
            if (!write_bytes(page_folder, template_name, page))
                error_msgbox("Could not open target template file for downloaded help page.");
            else
            {
                // Set once the page is on disk and before the pictures, so a picture that fails
                // costs only itself. If the page could not be written, the note stays empty and
                // the local text below is used.
                note = "This help page retrieved dynamically from our online manual " +
                       date_text(std::time(nullptr));
                for (const std::string& reference : images)
                {
                    if (reference.empty())
                        continue;
                    std::string picture;
                    if (!source.get(session, HELP_MANUAL_IMAGE_PATH + reference, HELP_MANUAL_IMAGE_LIMIT,
                                    &picture, &timed_out))
                    {
                        if (timed_out)
                            error_msgbox("Could not download an image due to a connection timeout.");
                        continue;
                    }
                    if (picture.empty())
                        continue;
                    // Looks for both kinds of slash, so a path written with backslashes is also
                    // cut down to its last part.
                    const size_t slash = reference.find_last_of("/\\");
                    const std::string file =
                        slash == std::string::npos ? reference : reference.substr(slash + 1);
                    // Only a plain name inside the image folder: "../x.png" is saved as x.png.
                    if (!is_safe_help_name(file))
                    {
                        error_msgbox("Could not save downloaded help page image because of an invalid image "
                                     "file name.");
                        continue;
                    }
                    if (!write_bytes(image_folder, file, picture))
                        error_msgbox("Could not open target image file for downloaded help page.");
                }
            }
        }
        if (note.empty())
        {
            note = "This help page retrieved from your local machine.";
            if (present)
                note += " Last updated from our online manual on " + date_text(info.st_mtime);
        }
        return note;
    };
    const std::string note = run();
    // A converted name that brought no page is no page: the builder reads the template
    // under the name it asked for.
    if (template_name != given_name && !does_file_exist(template_name.c_str(), page_folder))
        template_name = given_name;
    return note;
}
