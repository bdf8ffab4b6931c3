// Checks every link of a written report site: each href, src and style-sheet address of
// every page, each page anchor, each url() of a style sheet, and each page a scores page's
// day, month and year lists lead to (the lists' values put in place of TOKEN, a day past
// the month's end taken as the month's last day, as the page's own script does) must name
// a file inside the site's folder. Addresses of other sites are passed over; "javascript:"
// addresses and anything leaving the folder fail.
//
// Usage: site_link_check <site folder>. Prints the first broken links with their pages,
// then the files named but missing, the most named first, and exits 1 when there is one.
// The last line is the count of pages, links and broken links.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Binary mode hands over the bytes as they stand, with no line-end conversion. A file that cannot
// be opened reads as an empty string, from which no tags and no addresses come.
std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cast to unsigned char is needed because tolower is undefined for negative values, and the
// bytes of non-ASCII text are negative where char is signed.
std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Entities of an attribute value as the browser reads them.
std::string decode_entities(const std::string& value)
{
    // These five names and the numeric forms below are decoded; any other entity is copied through
    // as written.
    static const std::map<std::string, char> NAMED = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string out;
    for (size_t i = 0; i < value.size(); ++i)
    {
        // A semicolon counts as the entity's end only when it lies within nine characters of the
        // ampersand, so the plain ampersand of a query string is not joined to some distant
        // semicolon. For "&amp;" at 0 the end is 4 and the name is "amp".
        const size_t end = value[i] == '&' ? value.find(';', i) : std::string::npos;
        if (end != std::string::npos && end - i < 10)
        {
            const std::string name = value.substr(i + 1, end - i - 1);
            if (!name.empty() && name[0] == '#')
            {
                // Both number forms are read: "&#x2F;" parses "2F" in base 16 and "&#47;" parses
                // "47" in base 10, and either gives 47, the slash.
                const long code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X')
                                      ? std::strtol(name.c_str() + 2, nullptr, 16)
                                      : std::strtol(name.c_str() + 1, nullptr, 10);
                // A code above 127 does not fit one byte of UTF-8, so such an entity stays in its
                // written form.
                if (code > 0 && code < 128)
                {
                    out += static_cast<char>(code);
                    // Leaves i on the semicolon, which the loop's own increment then steps over.
                    // What was decoded is not decoded again: "&amp;lt;" becomes "&lt;" and stops
                    // there.
                    i = end;
                    continue;
                }
            }
            else if (auto at = NAMED.find(name); at != NAMED.end())
            {
                out += at->second;
                i = end;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

// Turns "%20" into a space. A percent sign without two hex digits after it is copied as it is, and
// testing the digits first keeps stoi from throwing.
std::string percent_decode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])))
        {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
        else
            out += text[i];
    return out;
}

// One start tag. The tag name and the attribute names are held in lower case, so lookups such as
// "href" match however the page wrote them.
struct TAG
{
    std::string name;
    std::map<std::string, std::string> attributes;
    size_t end = 0; // just past the tag
};

// The start tags of a page, attribute values decoded.
std::vector<TAG> read_tags(const std::string& page)
{
    std::vector<TAG> tags;
    for (size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1))
    {
        // End tags, comments and declarations have a slash or an exclamation mark after the
        // bracket, so they are passed over here.
        if (at + 1 >= page.size() || !std::isalpha(static_cast<unsigned char>(page[at + 1])))
            continue;
        TAG tag;
        size_t p = at + 1;
        while (p < page.size() && (std::isalnum(static_cast<unsigned char>(page[p]))))
            tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(page[p++])));
        // Each round takes at least one character, be it a space, a name or a lone equals sign, so
        // the loop ends even on a malformed tag. The slash of "<br/>" is simply taken as a name.
        while (p < page.size() && page[p] != '>')
        {
            while (p < page.size() && std::isspace(static_cast<unsigned char>(page[p])))
                ++p;
            std::string name;
            while (p < page.size() && !std::isspace(static_cast<unsigned char>(page[p])) && page[p] != '=' &&
                   page[p] != '>')
                name += page[p++];
            std::string value;
            if (p < page.size() && page[p] == '=')
            {
                ++p;
                // p may equal the page's size here when the text breaks off after the equals sign;
                // a const std::string then yields a null character, which counts as no quote.
                const char quote = page[p] == '"' || page[p] == '\'' ? page[p] : 0;
                if (quote)
                    ++p;
                // A quoted value runs to the same kind of quote, so it may hold spaces, '>' and
                // the other quote; check_select relies on this for apostrophes inside
                // onchange="...". An unquoted one ends at a space or '>'.
                while (p < page.size() &&
                       (quote ? page[p] != quote
                              : !std::isspace(static_cast<unsigned char>(page[p])) && page[p] != '>'))
                    value += page[p++];
                if (quote && p < page.size())
                    ++p;
            }
            // The name is empty when spaces stood just before the '>', and there is nothing to
            // store then.
            if (!name.empty())
                tag.attributes[lower(name)] = decode_entities(value);
        }
        tag.end = p;
        tags.push_back(tag);
        // Script and style text is not markup: "i<n" in a script would otherwise be read as a tag
        // named n. Reading goes on from the closing tag, and if none is found the page ends here.
        if (tag.name == "script" || tag.name == "style")
        {
            const size_t close = page.find("</" + tag.name, p);
            if (close == std::string::npos)
                break;
            at = close;
        }
    }
    return tags;
}

// Pages and style sheets both feed their addresses to check_address, which counts them and reports
// the bad ones through fail. Lookups and anchors are cached for the object's life, so the site
// must not change while it is being checked.
class CHECKER
{
  public:
    // The root is made canonical because check_address compares it as a text prefix with canonical
    // targets; a relative root or one through a symbolic link would match none of them.
    explicit CHECKER(const fs::path& root) : root(fs::weakly_canonical(root)) {}

    void check_page(const fs::path& page_path)
    {
        const std::string page = read(page_path);
        const std::vector<TAG> tags = read_tags(page);
        for (size_t i = 0; i < tags.size(); ++i)
        {
            const TAG& tag = tags[i];
            for (const char* attribute : {"href", "src"})
                if (auto at = tag.attributes.find(attribute); at != tag.attributes.end())
                    check_address(page_path, at->second, tag.name + " " + attribute);
            // The select is passed by index, since its options are separate tags further along the
            // same list.
            if (tag.name == "select")
                check_select(page_path, tags, i);
        }
    }

    void check_style_sheet(const fs::path& sheet)
    {
        const std::string text = read(sheet);
        for (size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 4))
        {
            size_t end = text.find(')', at);
            if (end == std::string::npos)
                break;
            // The text between the brackets, so "url('a.png')" gives 'a.png' with its quotes,
            // which the next two lines strip. The sheet itself is passed as the page, because such
            // addresses are relative to the style sheet's folder.
            std::string address = text.substr(at + 4, end - at - 4);
            address.erase(std::remove(address.begin(), address.end(), '"'), address.end());
            address.erase(std::remove(address.begin(), address.end(), '\''), address.end());
            check_address(sheet, address, "url()");
        }
    }

    int32_t failures = 0;
    // Counts addresses of other sites too, as it is raised before they are passed over.
    int32_t checked = 0;
    // Each file named but not there, with the number of links naming it.
    std::map<std::string, int32_t> missing;

    // The missing files, the most named first: how many, and the first few of them.
    void print_missing() const
    {
        if (missing.empty())
            return;
        // The counts are negated so that a plain ascending sort puts the most named first: -5
        // comes before -2. Equal counts fall in order of name.
        std::vector<std::pair<int32_t, std::string>> named;
        for (const auto& [name, links] : missing)
            named.emplace_back(-links, name);
        std::sort(named.begin(), named.end());
        std::printf("%d files named but missing; the most named:\n", static_cast<int>(named.size()));
        for (size_t i = 0; i < named.size() && i < 10; ++i)
            std::printf("  %s (%d links)\n", named[i].second.c_str(), static_cast<int>(-named[i].first));
    }

  private:
    // Printing stops after 200 failures but counting goes on, so the totals and the exit code
    // cover them all.
    void fail(const fs::path& page, const std::string& what, const std::string& address, const char* why)
    {
        ++failures;
        if (failures <= 200)
            std::printf("%s: %s \"%s\" %s\n", fs::relative(page, root).c_str(), what.c_str(), address.c_str(),
                        why);
    }

    // The names a page can be jumped into: <a name> and id attributes.
    const std::set<std::string>& anchors_of(const fs::path& page)
    {
        // Each page is parsed for its anchors once, however many links point into it. The returned
        // reference stays good because later insertions into a std::map do not move its elements.
        auto at = anchors.find(page.string());
        if (at != anchors.end())
            return at->second;
        std::set<std::string>& names = anchors[page.string()];
        for (const TAG& tag : read_tags(read(page)))
        {
            if (auto a = tag.attributes.find("id"); a != tag.attributes.end())
                names.insert(a->second);
            if (tag.name == "a")
                if (auto a = tag.attributes.find("name"); a != tag.attributes.end())
                    names.insert(a->second);
        }
        return names;
    }

    void check_address(const fs::path& page, const std::string& raw, const std::string& what)
    {
        ++checked;
        std::string address = raw;
        while (!address.empty() && std::isspace(static_cast<unsigned char>(address.back())))
            address.pop_back();
        const std::string scheme =
            lower(address.substr(0, address.find(':') == std::string::npos ? 0 : address.find(':') + 1));
        // Tested on the whole address before the passed-over schemes, so a script address is
        // reported rather than resolved as a file.
        if (lower(address).rfind("javascript:", 0) == 0)
            return fail(page, what, raw, "runs a script");
        if (scheme == "http:" || scheme == "https:" || scheme == "mailto:")
            return;
        // Tested before the anchor is cut off: "#top" is a valid address of the page itself,
        // although nothing is left of it after the cut.
        if (address.empty())
            return fail(page, what, raw, "is empty");
        std::string anchor;
        // The anchor goes first because it follows the query: "a.html?x=1#b" leaves the anchor
        // "b", and then the address "a.html".
        if (const size_t hash = address.find('#'); hash != std::string::npos)
        {
            anchor = address.substr(hash + 1);
            address.erase(hash);
        }
        if (const size_t query = address.find('?'); query != std::string::npos)
            address.erase(query);
        // With nothing but an anchor or a query in the address, the target stays the page itself.
        fs::path target = page;
        if (!address.empty())
        {
            // Pages of one folder name the same few thousand files again and again: each
            // address of a folder is resolved once.
            const std::string key = page.parent_path().string() + '\n' + address;
            auto known = resolved.find(key);
            if (known == resolved.end())
            {
                RESOLVED found;
                // Decoding waits until the '#' and '?' have been cut, so an encoded "%23" remains
                // part of the file name. weakly_canonical resolves ".." and accepts paths that do
                // not exist. An address starting with a slash replaces the folder instead of
                // extending it.
                found.target = fs::weakly_canonical(page.parent_path() / percent_decode(address));
                const std::string inside = found.target.string();
                found.inside = inside.compare(0, root.string().size(), root.string()) == 0;
                found.is_file = found.inside && fs::is_regular_file(found.target);
                known = resolved.emplace(key, std::move(found)).first;
            }
            target = known->second.target;
            if (!known->second.inside)
                return fail(page, what, raw, "leaves the site");
            if (!known->second.is_file)
            {
                // Keyed by the path from the root, so links from different folders to one missing
                // file add up under a single name.
                ++missing[fs::relative(target, root).string()];
                return fail(page, what, raw, "names no file");
            }
        }
        if (!anchor.empty() && target.extension() == ".html" && anchors_of(target).count(anchor) == 0)
            fail(page, what, raw, "names no anchor of its page");
    }

    // A list whose choice goes to a page: kwel_scores_jump(this, '<address with TOKEN>').
    void check_select(const fs::path& page, const std::vector<TAG>& tags, size_t index)
    {
        const auto change = tags[index].attributes.find("onchange");
        if (change == tags[index].attributes.end())
            return;
        const std::string& code = change->second;
        const size_t open = code.find('\'');
        const size_t close = open == std::string::npos ? std::string::npos : code.find('\'', open + 1);
        if (code.find("kwel_scores_jump") == std::string::npos || close == std::string::npos)
            return;
        const std::string pattern = code.substr(open + 1, close - open - 1);
        // The tag list is flat and has no end tags, so the options of this list are those up to
        // the next select or the page's end.
        for (size_t i = index + 1; i < tags.size() && tags[i].name != "select"; ++i)
        {
            if (tags[i].name != "option")
                continue;
            auto value = tags[i].attributes.find("value");
            if (value == tags[i].attributes.end())
                continue;
            std::string token = value->second;
            // File names carry two digits for day and month, so "5" becomes "05"; a four-digit
            // year passes unchanged.
            if (token.size() == 1)
                token = "0" + token;
            std::string address = pattern;
            if (const size_t at = address.find("TOKEN"); at != std::string::npos)
                address.replace(at, 5, token);
            check_address(page, clamp_day(address), "select option " + value->second);
        }
    }

    // "_scores_YYYY_MM_DD.html" with a day past the month's end: the month's last day.
    static std::string clamp_day(std::string address)
    {
        // The eight characters of "_scores_" must be followed by at least fifteen more, ten for
        // the date and five for ".html". Other addresses come back unchanged.
        const size_t at = address.rfind("_scores_");
        if (at == std::string::npos || address.size() < at + 8 + 15 ||
            address.compare(address.size() - 5, 5, ".html") != 0)
            return address;
        const std::string date = address.substr(at + 8, 10);
        if (date.size() != 10 || date[4] != '_' || date[7] != '_')
            return address;
        const int year = std::atoi(date.substr(0, 4).c_str());
        const int month = std::atoi(date.substr(5, 2).c_str());
        const int day = std::atoi(date.substr(8, 2).c_str());
        static const int LENGTHS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (month < 1 || month > 12)
            return address;
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int last = LENGTHS[month - 1] + (month == 2 && leap ? 1 : 0);
        // "_scores_2023_02_31.html" becomes "_scores_2023_02_28.html", while in 2024 it would be
        // the 29th. The last day has two digits in each month, so the length of the name is kept.
        if (day > last)
            address.replace(at + 8 + 8, 2, std::to_string(last));
        return address;
    }

    struct RESOLVED
    {
        fs::path target;
        bool inside = false;
        bool is_file = false;
    };

    fs::path root;
    std::map<std::string, std::set<std::string>> anchors;
    // Keyed by folder, newline and address, since one relative address means different files in
    // different folders.
    std::unordered_map<std::string, RESOLVED> resolved;
};
} // namespace

// Exits 2 on wrong usage, 1 on a broken link or a site without pages, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2 || !fs::is_directory(argv[1]))
    {
        std::fprintf(stderr, "usage: site_link_check <site folder>\n");
        return 2;
    }
    CHECKER checker(argv[1]);
    int32_t pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1]))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string extension = entry.path().extension().string();
        if (extension == ".html" || extension == ".htm")
        {
            // Canonical like the checker's root, so the page's own path compares and prints
            // properly against it.
            checker.check_page(fs::weakly_canonical(entry.path()));
            ++pages;
        }
        else if (extension == ".css")
            checker.check_style_sheet(fs::weakly_canonical(entry.path()));
    }
    checker.print_missing();
    std::printf("%d pages, %d links checked, %d broken\n", static_cast<int>(pages),
                static_cast<int>(checker.checked), static_cast<int>(checker.failures));
    return checker.failures == 0 && pages > 0 ? 0 : 1;
}
