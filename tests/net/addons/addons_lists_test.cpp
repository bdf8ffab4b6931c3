// The Add-Ons Center's lists: the rules by which servers and add-ons enter them, the
// archive kinds, addons.xml written and read back, and broken lists.
#include "net/addons/addons_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "net/ftp/ftp_trace_log.h"

namespace
{
std::unique_ptr<ADDON_SERVER> server(const char* name, const char* host, const char* info)
{
    auto s = std::make_unique<ADDON_SERVER>();
    s->unique_name = name;
    s->host = host;
    s->add_ons_info = info;
    return s;
}

// The target is preset to "$custdata", so that a test can tell whether a later merge has replaced
// it.
std::unique_ptr<ADDON_FILE> file(const char* title, const char* host, const char* path, const char* name)
{
    auto f = std::make_unique<ADDON_FILE>();
    f->title = title;
    f->host = host;
    f->path = path;
    f->name = name;
    f->target = "$custdata";
    return f;
}

// Binary mode keeps line ends as they stand on disk, so the comparison sees exactly what was
// written. A file that cannot be opened reads as empty text.
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(AddonsLists, ServersAreNamedUniquelyAndKnownOnesAddNothing)
{
    ftp_test::TEMP_FOLDER folder;
    ADDONS_LISTS lists(folder.folder);
    struct CASE
    {
        const char* name;
        const char* host;
        const char* info;
        bool taken;
        const char* listed_as;
    };
    // The rows build on each other, so their order matters. A taken name gets the first free
    // number: "Server" becomes "Server1", then "Server2", and an empty name counts as "Server" and
    // becomes "Server3". Names compare without regard to case, so "server1" clashes with "Server1"
    // and becomes "server11". Host and info together identify a server, also ignoring case, which
    // is why "A.EXAMPLE" is refused despite its new name.
    const CASE cases[] = {
        {"Server", "a.example", "/list.xml", true, "Server"},
        {"Server", "b.example", "/list.xml", true, "Server1"},
        {"Server", "c.example", "/list.xml", true, "Server2"},
        {"", "d.example", "/list.xml", true, "Server3"},
        {"Other", "A.EXAMPLE", "/LIST.XML", false, nullptr},
        {"Other", "", "/x.xml", false, nullptr},
        {"Other", "e.example", "", false, nullptr},
        {"server1", "f.example", "/l.xml", true, "server11"},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.host);
        const size_t before = lists.get_servers().size();
        EXPECT_EQ(c.taken, lists.add_server(server(c.name, c.host, c.info)));
        if (c.taken)
            EXPECT_EQ(c.listed_as, lists.get_servers().back()->unique_name);
        else
            EXPECT_EQ(before, lists.get_servers().size());
    }
}

TEST(AddonsLists, FilesMergeByHostPathAndNameAndKnowTheirArchiveKind)
{
    ftp_test::TEMP_FOLDER folder;
    ADDONS_LISTS lists(folder.folder);
    struct CASE
    {
        const char* name;
        bool taken;
        const char* listed_name;
        const char* base_name;
        bool compressed;
    };
    // Surrounding spaces are cut off but the case of the name is kept. Both ".TGZ" and ".tar.gz"
    // count as compressed and are removed whole from the base name; a plain ".tar" has a base name
    // but is not compressed. A ".zip" is accepted with an empty base name, and a name of spaces
    // alone is refused.
    const CASE cases[] = {
        {" pack.TGZ ", true, "pack.TGZ", "pack", true},  {"pack.tar.gz", true, "pack.tar.gz", "pack", true},
        {"x.tar", true, "x.tar", "x", false},             {"pack.zip", true, "pack.zip", "", false},
        {"   ", false, nullptr, nullptr, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.taken, lists.add_file(file("T", "h.example", "/p", c.name)));
        if (!c.taken)
            continue;
        const ADDON_FILE& f = *lists.get_files().back();
        EXPECT_EQ(c.listed_name, f.name);
        EXPECT_EQ(c.base_name, f.base_name);
        EXPECT_EQ(c.compressed, f.compressed);
    }
    SCOPED_TRACE("a repeat in other case refreshes title, description and forum link only");
    // The archive is put in the downloads folder only after x.tar was listed, so the flag checked
    // below would turn true if the repeat worked it out afresh.
    std::ofstream(lists.get_downloads_folder().get_path("x.tar")) << "tar";
    auto again = file("New title", "H.EXAMPLE", "/P", "X.TAR");
    again->description = "new description";
    again->forumlink = "https://forum.example/x";
    again->target = "$userdata";
    const size_t before = lists.get_files().size();
    // False here means that no new entry was made, not that nothing changed: the listed entry
    // still takes over the new texts.
    EXPECT_FALSE(lists.add_file(std::move(again)));
    ASSERT_EQ(before, lists.get_files().size());
    // Index 2 is x.tar, the third row of the table above; reordering the rows would break this.
    const ADDON_FILE& x = *lists.get_files()[2];
    EXPECT_EQ("New title", x.title);
    EXPECT_EQ("new description", x.description);
    EXPECT_EQ("https://forum.example/x", x.forumlink);
    EXPECT_EQ("$custdata", x.target);
    EXPECT_FALSE(x.downloaded) << "the flag is the one worked out when it was listed";
    EXPECT_FALSE(lists.add_file(file("T", "", "/p", "y.tar")));
}

TEST(AddonsLists, AddonsFileRoundTripsAwkwardTextsAndKeepsDownloadedAddons)
{
    ftp_test::TEMP_FOLDER folder;
    {
        // The inner block ends the first list before a second one reads the file, so everything
        // checked afterwards must have come from disk. The folder is declared outside because both
        // need it.
        ADDONS_LISTS lists(folder.folder);
        lists.add_server(server("Main & \"Co\" <1>", "a.example", "/list.xml?x=1&y=2"));
        auto f = file("Logos & \"more\" <new>", "a.example", "", "logos.tgz");
        f->forumlink = "https://f.example/?a=1&b=\"2\"";
        f->sha256 = std::string(64, 'a');
        lists.add_file(std::move(f));
        lists.add_file(file("Gone", "a.example", "", "gone.tar"));
        // Only logos.tgz gets an archive on disk, and only after both add-ons were listed. The
        // list that loads the file later must therefore find it by looking in the folder, while
        // gone.tar stays not downloaded.
        std::ofstream(lists.get_downloads_folder().get_path("logos.tgz")) << "tgz";
        ASSERT_TRUE(lists.save_addons_file());
    }
    const std::string text = read_all(folder.file("addons.xml"));
    // Finding the text at position 0 means the file starts with it, which pins the declaration,
    // blank line, tabs and attribute order as well as the escaped characters.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<ADDONS>\n\t<SERVERS>\n\t\t<SERVER "
                            "unique_name=\"Main &amp; &quot;Co&quot; &lt;1&gt;\" host=\"a.example\""));
    // No temporary file may be left beside the finished one after a successful save.
    EXPECT_FALSE(std::filesystem::exists(folder.file("addons.xml.tmp")));

    ADDONS_LISTS lists(folder.folder);
    lists.load_addons_file();
    ASSERT_EQ(1u, lists.get_servers().size());
    EXPECT_EQ("Main & \"Co\" <1>", lists.get_servers()[0]->unique_name);
    EXPECT_EQ("/list.xml?x=1&y=2", lists.get_servers()[0]->add_ons_info);
    ASSERT_EQ(2u, lists.get_files().size());
    EXPECT_EQ("Logos & \"more\" <new>", lists.get_files()[0]->title);
    EXPECT_EQ("https://f.example/?a=1&b=\"2\"", lists.get_files()[0]->forumlink);
    EXPECT_EQ(std::string(64, 'a'), lists.get_files()[0]->sha256);
    EXPECT_TRUE(lists.get_files()[0]->downloaded);
    EXPECT_FALSE(lists.get_files()[1]->downloaded);

    SCOPED_TRACE("a reload keeps downloaded add-ons and refreshes them only");
    // Loading the same file again must match the entries already held, so the counts stay at two
    // add-ons and one server instead of doubling.
    lists.load_addons_file();
    EXPECT_EQ(2u, lists.get_files().size());
    EXPECT_EQ(1u, lists.get_servers().size());
}

TEST(AddonsLists, LowerCaseElementsCountAndABrokenListGivesOneBoxAndKeepsWhatCameBefore)
{
    ftp_test::TEMP_FOLDER folder;
    RECORDING_HOOKS hooks;
    ADDONS_LISTS lists(folder.folder);
    // Element and attribute names count in either case. The file element sits inside an unknown
    // element instead of a FILES one and is still taken, and empty FILES and SERVERS elements do
    // no harm.
    EXPECT_TRUE(lists.read_list_text("<addons><servers><server unique_name=\"s\" HOST=\"h\" add_ons_info=\"/l\"/>"
                                     "</servers><x><file NAME=\"a.tar\" host=\"h\" Title=\"A\"/></x><FILES/>"
                                     "<SERVERS/></addons>"));
    EXPECT_EQ(1u, lists.get_servers().size());
    ASSERT_EQ(1u, lists.get_files().size());
    EXPECT_EQ("A", lists.get_files()[0]->title);
    EXPECT_TRUE(hooks.errors.empty());
    // The tag for d.tar is never closed, so parsing stops there. b.tar and c.tar were complete by
    // then and stay, which with a.tar from the first text makes three.
    EXPECT_FALSE(lists.read_list_text("<ADDONS><FILES><FILE name=\"b.tar\" host=\"h\"/><FILE name=\"c.tar\" host=\"h"
                                      "\"/><FILE name=\"d.tar\" </FILES></ADDONS>"));
    // Comparing the whole vector also proves that the failure is reported once and that the first
    // text added no error.
    EXPECT_EQ(std::vector<std::string>{"XML parsing error"}, hooks.errors);
    EXPECT_EQ(3u, lists.get_files().size());
}

// An add-on's address: "http://" unless the host holds "//" already, host, path and
// name joined by single slashes whatever slashes each brings.
TEST(AddonsLists, AnAddonsAddressJoinsHostPathAndNameBySingleSlashes)
{
    struct CASE
    {
        const char* host;
        const char* path;
        const char* name;
        const char* address;
    };
    // In the first row "/packs/" and "/logos.tgz" bring two slashes to one joint and only one
    // remains. An empty path adds no slash of its own, a host that already ends in a slash gets no
    // second one, and a port stays part of the host.
    const CASE cases[] = {
        {"addons.example.org", "/packs/", "/logos.tgz", "http://addons.example.org/packs/logos.tgz"},
        {"addons.example.org", "", "logos.tgz", "http://addons.example.org/logos.tgz"},
        {"https://addons.example.org", "packs", "logos.tgz", "https://addons.example.org/packs/logos.tgz"},
        {"http://addons.example.org/", "/packs", "logos.tgz", "http://addons.example.org/packs/logos.tgz"},
        {"127.0.0.1:8080", "a/b", "c.zip", "http://127.0.0.1:8080/a/b/c.zip"},
    };
    for (const CASE& c : cases)
    {
        ADDON_FILE file;
        file.host = c.host;
        file.path = c.path;
        file.name = c.name;
        // The address is worked out from the ADDON_FILE alone, so this test needs neither a list
        // nor a temporary folder.
        EXPECT_EQ(ADDONS_LISTS::make_file_address(file), c.address) << c.host << " | " << c.path << " | " << c.name;
    }
}
