/*
 * Checks which locations may be opened, which program is started for them, and what desktop links
 * and menu entries contain. The opener tests put small shell scripts at the front of PATH, call
 * the function and wait for the script to record its arguments in a file. The link tests read the
 * written entry back and compare its text. Both depend on environment variables, which SCOPED_ENV
 * changes for one block at a time.
 */
#include "platform/desktop.h"
#include "platform/folder.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Sets an environment variable for the life of the object, then restores it.
class SCOPED_ENV
{
  public:
    // A null value removes the variable for the life of the object instead of setting it.
    SCOPED_ENV(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        // The text is copied before the variable changes, because a later setenv or unsetenv may
        // invalidate the pointer getenv returned.
        if (had_)
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~SCOPED_ENV()
    {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

  private:
    std::string name_;
    std::string old_;
    // Tells a variable that was unset from one that was set to empty text; old_ is empty in both
    // cases.
    bool had_ = false;
};

// Returns an empty string when the file cannot be opened, so a missing entry shows up as a failed
// text comparison.
std::string read_desktop_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fake desktop programs in a folder of their own, each recording its name and
// arguments (one per line) into the record file.
class DesktopOpenTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        bin = kwel_test::make_temp_folder("bin");
        record = bin + "/record.txt";
        own = kwel_test::make_temp_folder("own");
        FOLDER mine;
        ASSERT_TRUE(mine.set_from_absolute_path(own.c_str()));
        // Makes the "own" folder a known program folder, which is what the tests rely on when they
        // expect files inside it to be accepted.
        set_path_variable("$SAVEDGAMES", mine);
    }
    void TearDown() override { remove_path_variable("$SAVEDGAMES"); }

    void add_program(const char* name)
    {
        std::string path = bin + "/" + name;
        std::ofstream script(path);
        // The script writes to a ".tmp" file and then renames it. A rename within one folder is
        // atomic, so wait_for_record cannot see a half-written record. Each argument gets its own
        // line, after the program's name.
        script << "#!/bin/sh\n{ echo \"" << name << "\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \""
               << record << ".tmp\"\nmv \"" << record << ".tmp\" \"" << record << "\"\n";
        // The script must be complete on disk before it is run, and Linux can refuse to execute a
        // file that is still open for writing.
        script.close();
        chmod(path.c_str(), 0755);
    }
    // The recorded lines, or nothing when no program ran within the time.
    std::vector<std::string> wait_for_record(int milliseconds = 3000)
    {
        // The opened program runs on its own, so the record is polled every 10 ms until the
        // deadline. A script writes at least its name, so an empty result means that none finished
        // in time.
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end)
        {
            if (access(record.c_str(), F_OK) == 0)
            {
                std::vector<std::string> lines;
                std::ifstream in(record);
                for (std::string line; std::getline(in, line);)
                    lines.push_back(line);
                // Removing the record lets the next wait see just the program started after this
                // one.
                unlink(record.c_str());
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
    std::string make_own_file(const char* name)
    {
        std::string path = own + "/" + name;
        std::ofstream(path) << "x";
        return path;
    }

    std::string bin;
    std::string record;
    std::string own;
};
} // namespace

TEST_F(DesktopOpenTest, LocationsPassOnlyWhenSafe)
{
    std::string inside = make_own_file("report.html");
    std::string outside_folder = kwel_test::make_temp_folder("elsewhere");
    std::string outside = outside_folder + "/secret.txt";
    std::ofstream(outside) << "x";
    // A leading dash could be taken for an option by the program that gets the location, so it is
    // refused, even after "mailto:". "%2E" is decoded to "." before the file is looked up. The
    // case with "/.." begins with the allowed folder as text but leads to its neighbour, so
    // comparing text prefixes would not be enough. A file that does not exist is refused too.
    struct CASE
    {
        std::string location;
        bool allowed;
    } cases[] = {
        {"http://example.com/a", true},
        {"HTTPS://example.com", true},
        {"mailto:someone@example.com", true},
        {"http://", false},
        {"-http://example.com", false},
        {"--help", false},
        {"ftp://example.com", false},
        {"javascript:alert(1)", false},
        {"http://example.com/\nsecond", false},
        {"", false},
        {"mailto:-x", false},
        {inside, true},
        {"file://" + inside, true},
        {"file://" + inside + "#top", true},
        {"file:" + inside, true},
        {"file://" + own + "/report%2Ehtml", true},
        {"file://localhost" + inside, true},
        {outside, false},
        {"file://" + outside, false},
        {own + "/.." + outside.substr(outside_folder.rfind('/')), false},
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
        {"file://otherhost/etc/passwd", false},
        {own + "/missing.html", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(is_location_allowed(c.location.c_str()), c.allowed) << c.location;
}

TEST_F(DesktopOpenTest, DocumentGoesToOneOpenerAsOneArgument)
{
    add_program("kfmclient");
    add_program("xdg-open");
    add_program("konqueror");
    // The fake programs come first and so win over installed ones. The system folders stay in the
    // list because the scripts need mv.
    SCOPED_ENV path("PATH", (bin + ":/usr/bin:/bin").c_str());
    // Quotes, a dollar sign, an ampersand and blanks would all be altered or split by a shell.
    // Getting the name back unchanged as one line shows that it was passed as a single argument.
    std::string tricky = make_own_file("it's \"$HOME\" & more.html");
    FOLDER mine;
    ASSERT_TRUE(mine.set_from_absolute_path(own.c_str()));
    {
        SCOPED_ENV desktop("DESKTOP", "KDE");
        open_document(&mine, "it's \"$HOME\" & more.html");
        // The folder and the file name are joined into a full path, and kfmclient gets the extra
        // word "exec" before it.
        EXPECT_EQ(wait_for_record(), (std::vector<std::string>{"kfmclient", "exec", tricky}));
    }
    {
        // DESKTOP names neither desktop: DESKTOP_SESSION is not consulted.
        SCOPED_ENV desktop("DESKTOP", "xfce");
        SCOPED_ENV session("DESKTOP_SESSION", "kde");
        EXPECT_EQ(get_desktop_environment(), DESKTOP_ENVIRONMENT::neither);
        open_document(nullptr, tricky.c_str());
        EXPECT_EQ(wait_for_record(), (std::vector<std::string>{"xdg-open", tricky}));
    }
    {
        SCOPED_ENV desktop("DESKTOP", nullptr);
        // With DESKTOP unset the session variable decides, and "gnome-classic" counts as GNOME
        // although it is not the bare word.
        SCOPED_ENV session("DESKTOP_SESSION", "gnome-classic");
        EXPECT_EQ(get_desktop_environment(), DESKTOP_ENVIRONMENT::gnome);
        // No gnome-open here: the freedesktop opener takes over.
        open_document(nullptr, tricky.c_str());
        EXPECT_EQ(wait_for_record(), (std::vector<std::string>{"xdg-open", tricky}));
    }
}

TEST_F(DesktopOpenTest, RefusedDocumentStartsNothing)
{
    add_program("xdg-open");
    SCOPED_ENV path("PATH", (bin + ":/usr/bin:/bin").c_str());
    // Both variables are removed so that the desktop the tests happen to run under has no
    // influence.
    SCOPED_ENV desktop("DESKTOP", nullptr);
    SCOPED_ENV session("DESKTOP_SESSION", nullptr);
    open_document(nullptr, "/etc/passwd");
    open_document(nullptr, "-x");
    // Nothing should start, so this wait runs its full time; 300 ms keeps the test short.
    EXPECT_TRUE(wait_for_record(300).empty());
}

TEST_F(DesktopOpenTest, UrlReachesTheBrowserWithBlanksEncoded)
{
    add_program("mybrowser");
    add_program("xdg-open");
    SCOPED_ENV path("PATH", (bin + ":/usr/bin:/bin").c_str());
    {
        // BROWSER is a list separated by colons. The first entry is not found, so the second is
        // used, and its "--new-tab" becomes an argument of its own ahead of the address.
        SCOPED_ENV browser("BROWSER", "nosuchbrowser:mybrowser --new-tab");
        // The blank becomes "%20", while "$x" arrives untouched because no shell expands it.
        EXPECT_EQ(open_url_in_browser("http://example.com/a b?q=$x"), 1);
        EXPECT_EQ(wait_for_record(),
                  (std::vector<std::string>{"mybrowser", "--new-tab", "http://example.com/a%20b?q=$x"}));
    }
    {
        SCOPED_ENV browser("BROWSER", nullptr);
        EXPECT_EQ(open_url_in_browser("https://example.com"), 1);
        EXPECT_EQ(wait_for_record(), (std::vector<std::string>{"xdg-open", "https://example.com"}));
        // A browser call takes no file address, and the result is 0 when nothing is started.
        EXPECT_EQ(open_url_in_browser("file:///etc/passwd"), 0);
        EXPECT_EQ(open_url_in_browser("-help"), 0);
        EXPECT_TRUE(wait_for_record(300).empty());
    }
}

TEST(DesktopEntries, SafeNames)
{
    // Letters and digits stay and each other character becomes one underscore: "../x" has three to
    // replace and gives "___x".
    struct CASE
    {
        const char* title;
        const char* safe;
    } cases[] = {{"My Game 2!", "My_Game_2_"}, {"../x", "___x"}, {"", ""}, {"a\nb", "a_b"}};
    for (const CASE& c : cases)
    {
        char out[64];
        make_desktop_safe_name(c.title, out, sizeof out);
        EXPECT_STREQ(out, c.safe) << c.title;
    }
    // Four bytes hold three characters and the terminator, so "abcdef" is cut to "abc".
    char small[4];
    make_desktop_safe_name("abcdef", small, sizeof small);
    EXPECT_STREQ(small, "abc");
}

TEST(DesktopEntries, DesktopLinkQuotesItsFields)
{
    std::string desktop = kwel_test::home_folder() + "/Desktop";
    // The result is ignored because another test may have made the folder already. It has to
    // exist, since creating a link without it fails.
    mkdir(desktop.c_str(), 0755);
    std::string programs = kwel_test::make_temp_folder("prog dir");
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(programs.c_str()));
    // The newline in the title becomes a blank in the Name key and an underscore in the file name.
    ASSERT_EQ(create_desktop_link(DESKTOP_KIND_APPLICATION, "run $me", "--fast 50%", "My Game\nExec=evil", nullptr,
                                  nullptr, &folder),
              1);
    std::string text = read_desktop_file(desktop + "/My_Game_Exec_evil.desktop");
    EXPECT_NE(text.find("Type=Application\nName=My Game Exec=evil\n"), std::string::npos) << text;
    // The program is joined to its folder and quoted. The file holds two backslashes before the
    // dollar sign, one for the quoting and one because the value itself is escaped. "50%" turns
    // into "50%%", as a single percent sign starts a field code in an Exec key.
    EXPECT_NE(text.find("Exec=\"" + programs + "/run \\\\$me\" --fast 50%%\n"), std::string::npos) << text;
    // The title's newline did not start a key line of its own.
    EXPECT_EQ(text.find("\nExec=evil"), std::string::npos) << text;

    ASSERT_EQ(create_desktop_link(DESKTOP_KIND_WEB_LINK, "http://example.com", nullptr, "Site", nullptr, nullptr,
                                  nullptr),
              1);
    text = read_desktop_file(desktop + "/Site.desktop");
    EXPECT_EQ(text, "[Desktop Entry]\nEncoding=UTF-8\nValue=1.0\nType=Link\nName=Site\nIcon=www\nURL=http://example.com\n");

    EXPECT_EQ(remove_desktop_link("Site"), 1);
    EXPECT_NE(access((desktop + "/Site.desktop").c_str(), F_OK), 0);
    EXPECT_EQ(remove_desktop_link("Site"), 1);  // already gone is fine
}

TEST(DesktopEntries, DesktopLinkReplacesALinkInsteadOfWritingThroughIt)
{
    std::string desktop = kwel_test::home_folder() + "/Desktop";
    mkdir(desktop.c_str(), 0755);
    std::string victim = kwel_test::make_temp_folder("victim") + "/file.txt";
    std::ofstream(victim) << "keep";
    // symlink fails if the name exists, so an entry left by an earlier run is removed first.
    unlink((desktop + "/Trap.desktop").c_str());
    ASSERT_EQ(symlink(victim.c_str(), (desktop + "/Trap.desktop").c_str()), 0);
    ASSERT_EQ(create_desktop_link(DESKTOP_KIND_DOCUMENT, "/tmp/doc.txt", nullptr, "Trap", nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(read_desktop_file(victim), "keep");
    struct stat status;
    // lstat looks at the entry itself. stat would follow a link to the regular file behind it, and
    // the check would pass even if the link were still there.
    ASSERT_EQ(lstat((desktop + "/Trap.desktop").c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
}

TEST(DesktopEntries, LinkWithoutDesktopFolderFails)
{
    SCOPED_ENV home("HOME", kwel_test::make_temp_folder("nodesktop").c_str());
    EXPECT_EQ(create_desktop_link(DESKTOP_KIND_WEB_LINK, "http://x", nullptr, "X", nullptr, nullptr, nullptr), 0);
}

TEST(DesktopEntries, MenuEntryGoesToTheUserMenuFolder)
{
    if (access("/usr/lib/menu", F_OK) == 0)
        GTEST_SKIP() << "a system menu folder exists; the test does not write there";
    std::string home = kwel_test::make_temp_folder("menuhome");
    SCOPED_ENV env("HOME", home.c_str());
    ASSERT_EQ(create_menu_entry(DESKTOP_KIND_WEB_LINK, "http://example.com/it's", nullptr, "My Game 2!",
                                "Games/Strategy", nullptr, nullptr, nullptr),
              1);
    std::string text = read_desktop_file(home + "/.menu/local.My_Game_2_.desktop");
    // The apostrophe ends the quoted text, is added escaped, and the quoting starts again. Its
    // backslash is doubled because the command stands inside double quotes.
    EXPECT_EQ(text, "?package(local.My_Game_2_): command=\"$BROWSER 'http://example.com/it'\\\\''s'\" icon=\"www\" "
                    "section=\"Games/Strategy\" title=\"My Game 2!\" needs=\"x11\" startup_notify=\"true\"\n");
    EXPECT_EQ(remove_menu_entry("My Game 2!", "Games/Strategy"), 1);
    EXPECT_NE(access((home + "/.menu/local.My_Game_2_.desktop").c_str(), F_OK), 0);
}
