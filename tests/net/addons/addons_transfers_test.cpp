// Add-on lists, downloads and installs against a real web server
// (tests/net/peers/http_peer.py): a second server found in a later pass, "*" for a
// server without a list, a .tgz into every target, names and archives that try to
// write elsewhere, a digest that does not match, and the confirmation before anything
// is written.
#include "net/addons/addons_lists.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "net/ftp/ftp_trace_log.h"
#include "net/peers/http_peer_process.h"

namespace
{
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with expected bytes fails
// for a missing file instead of throwing.
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a Python snippet with Debian's interpreter (tarfile and gzip make the archives).
bool python(const std::string& code)
{
    // The shell gets the snippet between single quotes, which keep its newlines, double quotes and
    // backslashes as they are. A single quote inside the snippet would end the argument early, so
    // snippets write their Python strings with double quotes.
    const std::string command = ftp_peer::python() + " -c '" + code + "'";
    return std::system(command.c_str()) == 0;
}

// A new fixture object is built for each test. Members are destroyed in reverse order, so the
// lists go before the hooks, and the peer goes before the folder it serves.
class AddonsTransfers : public ::testing::Test
{
  protected:
    ftp_test::TRACE_SCOPE scope;
    ftp_test::TEMP_FOLDER served;  // the peer's files
    ftp_test::TEMP_FOLDER home;    // the user's folders
    http_peer::PROCESS peer;
    RECORDING_HOOKS hooks;
    std::unique_ptr<ADDONS_LISTS> lists;
    FOLDER league;

    void SetUp() override
    {
        // create_directories makes the parents too, so "base" and "game" exist through the longer
        // entries and can be used as roots below.
        for (const char* f : {"addons", "user", "cust", "base/data", "game/news/pages/images"})
            fs::create_directories(home.path + "/" + f);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a peer
        // that did not start.
        ASSERT_TRUE(peer.start({"--root", served.path})) << peer.error;
        FOLDER addons;
        addons.set_from_absolute_path((home.path + "/addons").c_str());
        lists = std::make_unique<ADDONS_LISTS>(addons);
        lists->user_data_folder.set_from_absolute_path((home.path + "/user").c_str());
        lists->custom_data_folder.set_from_absolute_path((home.path + "/cust").c_str());
        lists->base_data_folder.set_from_absolute_path((home.path + "/base").c_str());
        league.set_from_absolute_path((home.path + "/game").c_str());
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(peer.port); }
    std::string downloads() const { return home.path + "/addons/downloads"; }
    // A gzipped tar of name -> bytes in the served folder.
    void make_tgz(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        // Names and bytes are pasted into Python literals, so they must hold no quotes or
        // backslashes. The size has to be set for each entry, because addfile copies exactly that
        // many bytes and a new TarInfo has size 0.
        std::string code = "import tarfile,io\nt=tarfile.open(\"" + served.file(archive) + "\",\"w:gz\")\n";
        for (const auto& e : entries)
            code += "d=b\"" + e.second + "\"\ni=tarfile.TarInfo(\"" + e.first +
                    "\")\ni.size=len(d)\nt.addfile(i,io.BytesIO(d))\n";
        code += "t.close()\n";
        ASSERT_TRUE(python(code));
    }
    ADDON_FILE& listed(const std::string& name, const std::string& target, const std::string& sha256 = "")
    {
        auto f = std::make_unique<ADDON_FILE>();
        f->title = name;
        f->host = host();
        f->path = "/files/";
        f->name = name;
        f->target = target;
        f->sha256 = sha256;
        // The list takes ownership and f is null afterwards, so the entry is looked up again at
        // the end of the list. The reference is to the ADDON_FILE itself, which lets a test change
        // its target or digest between calls.
        lists->add_file(std::move(f));
        return *lists->get_files().back();
    }
};
} // namespace

TEST_F(AddonsTransfers, ReloadFindsAServerNamedByAnotherAndMarksOneWithoutAList)
{
    // The temporary stream is closed at the end of the statement, so the whole list is on disk
    // before the peer is asked for it.
    std::ofstream(served.file("first.xml"))
        << "<ADDONS><SERVERS><SERVER unique_name=\"Second\" host=\"" << host()
        << "\" add_ons_info=\"files/second.xml\"/></SERVERS><FILES><FILE title=\"One\" host=\"" << host()
        << "\" path=\"files\" name=\"one.tgz\"/></FILES></ADDONS>";
    std::ofstream(served.file("second.xml")) << "<ADDONS><FILES><FILE title=\"Two\" host=\"" << host()
                                             << "\" path=\"files\" name=\"two.tar\"/></FILES></ADDONS>";
    // The scheme is in capitals because it must be recognised in either case. The address given
    // here does not become a server entry itself: the one entry is "Second", which the fetched
    // list names.
    lists->add_server_from_url("HTTP://" + host() + "/files/first.xml");
    ASSERT_EQ(1u, lists->get_servers().size()) << "the list named a server";
    EXPECT_EQ("Second", lists->get_servers()[0]->unique_name);
    auto missing = std::make_unique<ADDON_SERVER>();
    missing->unique_name = "Gone";
    missing->host = host();
    // No such file is ever made in the served folder, so this server answers but has no list.
    missing->add_ons_info = "files/none.xml";
    lists->add_server(std::move(missing));
    lists->reload_all_server_lists();
    // "One" comes from first.xml and "Two" from second.xml; a count of 2 also shows that the
    // reload lists neither of them twice.
    ASSERT_EQ(2u, lists->get_files().size());
    EXPECT_EQ("Two", lists->get_files()[1]->title);
    EXPECT_TRUE(lists->get_servers()[0]->found);
    EXPECT_FALSE(lists->get_servers()[1]->found) << "shown with *";
    EXPECT_TRUE(lists->list_changed);
    SCOPED_TRACE("an address without a path does nothing");
    lists->add_server_from_url("http://" + host());
    EXPECT_EQ(2u, lists->get_servers().size());
}

TEST_F(AddonsTransfers, DownloadAndInstallIntoEveryTargetLeavesNoTar)
{
    make_tgz("pack.tgz", {{"logos/a.png", "AAA"}, {"b.txt", "BBB"}});
    struct CASE
    {
        const char* target;
        std::string folder;
    };
    // An empty target means the custom data folder, the names match in any mix of capitals, and
    // $basedata leads to the "data" folder below the base folder rather than to the base folder
    // itself.
    const std::vector<CASE> cases = {
        {"$custdata", home.path + "/cust"},
        {"", home.path + "/cust"},
        {"$USERDATA", home.path + "/user"},
        {"$basedata", home.path + "/base/data"},
        {"$leaguedata", home.path + "/game"},
        {"$LeagueImages", home.path + "/game/news/pages/images"},
    };
    int league_installs = 0;
    lists->league_folder = &league;
    FOLDER images;
    images.set_from_absolute_path((home.path + "/game/news/pages/images").c_str());
    lists->league_images_folder = &images;
    // The lambda captures nothing, so the counter reaches it through the user-data pointer.
    lists->after_league_install = [](void* count) { ++*static_cast<int*>(count); };
    lists->after_league_install_user_data = &league_installs;
    ADDON_FILE& f = listed("pack.tgz", "");
    ASSERT_TRUE(lists->download_file(f));
    EXPECT_TRUE(f.downloaded);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.target);
        f.target = c.target;
        hooks.messages.clear();
        // The first answer confirms the install, the second closes the success message. The
        // messages were cleared just before, so indexes 0 and 1 below belong to this install.
        hooks.answers = {MSGBOX_ANSWER_YES, MSGBOX_ANSWER_OK};
        ASSERT_TRUE(lists->install_file(f)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        EXPECT_EQ("AAA", read_all(c.folder + "/logos/a.png"));
        EXPECT_EQ("BBB", read_all(c.folder + "/b.txt"));
        ASSERT_EQ(2u, hooks.messages.size());
        // The question has to name the destination folder and the files, one to a line, since it
        // is the user's last chance to say no.
        EXPECT_NE(std::string::npos, hooks.messages[0].find(c.folder)) << hooks.messages[0];
        EXPECT_NE(std::string::npos, hooks.messages[0].find("\nlogos/a.png")) << hooks.messages[0];
        EXPECT_NE(std::string::npos, hooks.messages[1].find("Success|Successfully installed 2 file(s) from pack.tgz"))
            << hooks.messages[1];
        EXPECT_FALSE(fs::exists(downloads() + "/pack.tar"));
        // The first two cases share the "cust" folder. Without this removal the second could pass
        // on files left by the first.
        fs::remove_all(c.folder + "/logos");
        fs::remove(c.folder + "/b.txt");
    }
    // Two of the six targets, $leaguedata and $LeagueImages, belong to the league, so the callback
    // runs for those and not for the other four.
    EXPECT_EQ(2, league_installs);

    SCOPED_TRACE("No writes nothing; a league target without a game is refused");
    hooks.answers = {MSGBOX_ANSWER_NO};
    f.target = "$userdata";
    EXPECT_FALSE(lists->install_file(f));
    // The $USERDATA case removed its own b.txt, so a file found here could only come from the
    // refused install.
    EXPECT_FALSE(fs::exists(home.path + "/user/b.txt"));
    EXPECT_FALSE(fs::exists(downloads() + "/pack.tar"));
    lists->league_folder = nullptr;
    f.target = "$LEAGUEDATA";
    hooks.errors.clear();
    EXPECT_FALSE(lists->install_file(f));
    EXPECT_EQ(std::vector<std::string>{"ADDONS_DIALOG::install_file - could not open league folder"}, hooks.errors);
}

TEST_F(AddonsTransfers, NamesAndDigestsThatWouldMisleadAreRefused)
{
    make_tgz("good.tgz", {{"a.txt", "A"}});
    for (const char* name : {"../../evil.tar", "sub/evil.tar", ".hidden.tar", "..", "a\\b.tar"})
    {
        SCOPED_TRACE(name);
        ADDON_FILE& f = listed(name, "");
        hooks.errors.clear();
        EXPECT_FALSE(lists->download_file(f));
        EXPECT_EQ(std::vector<std::string>{"ADDONS_DIALOG::download_file - invalid file name parameter"}, hooks.errors);
    }
    // is_empty throws for a folder that does not exist, so this also needs the downloads folder to
    // be there although nothing was fetched.
    EXPECT_TRUE(fs::is_empty(downloads()));
    // From home/addons/downloads, "../../evil.tar" leads to home/evil.tar.
    EXPECT_FALSE(fs::exists(home.path + "/evil.tar"));

    // The digest has the right length, 64 digits, so the comparison with the downloaded bytes is
    // what must refuse it. The file has to be gone afterwards, or a later install could pick it
    // up.
    ADDON_FILE& wrong = listed("good.tgz", "", std::string(64, '0'));
    hooks.errors.clear();
    EXPECT_FALSE(lists->download_file(wrong));
    EXPECT_FALSE(fs::exists(downloads() + "/good.tgz"));
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_NE(std::string::npos, hooks.errors[0].find("does not match its checksum"));
    SCOPED_TRACE("the right digest, in capitals, passes");
    // hexdigest gives small letters, hence upper(). It is written without a newline, so the text
    // read back is just the digest.
    ASSERT_TRUE(python("import hashlib;open(\"" + served.file("good.sha") + "\",\"w\").write(hashlib.sha256(open(\"" +
                       served.file("good.tgz") + "\",\"rb\").read()).hexdigest().upper())"));
    wrong.sha256 = read_all(served.file("good.sha"));
    EXPECT_TRUE(lists->download_file(wrong));
}

TEST_F(AddonsTransfers, HostileArchivesWriteNothingOutsideTheTarget)
{
    const std::string target = home.path + "/cust";
    // Each archive tries one trick. From "cust", "../x" would land in home; "l" links to home, so
    // "l/through" would be written there; "h" is a hard link to the marker. "big" claims 4 *
    // 1024^3 = 4294967296 bytes, which is 0 when cut to 32 bits, but carries 512. "cut" is the
    // first half of a gzip stream.
    const std::string maker =
        "import tarfile,io,gzip,sys\n"
        "def tgz(name, infos):\n"
        "    t=tarfile.open(\"" + served.path + "/\"+name,\"w:gz\")\n"
        "    for i,d in infos:\n"
        "        t.addfile(i, io.BytesIO(d) if d is not None else None)\n"
        "    t.close()\n"
        "def f(n,d=b\"x\"):\n"
        "    i=tarfile.TarInfo(n); i.size=len(d); return (i,d)\n"
        "def special(n,kind,link=\"\"):\n"
        "    i=tarfile.TarInfo(n); i.type=kind; i.linkname=link; return (i,None)\n"
        "tgz(\"dotdot.tgz\",[f(\"../x\")])\n"
        "tgz(\"abs.tgz\",[f(\"" + home.path + "/abs_written\")])\n"
        "tgz(\"symlink.tgz\",[special(\"l\",tarfile.SYMTYPE,\"" + home.path + "\"),f(\"l/through\")])\n"
        "tgz(\"hardlink.tgz\",[special(\"h\",tarfile.LNKTYPE,\"" + home.path + "/marker\")])\n"
        "tgz(\"device.tgz\",[special(\"d\",tarfile.CHRTYPE)])\n"
        "i=tarfile.TarInfo(\"big\"); i.size=4*1024*1024*1024\n"
        "h=i.tobuf(format=tarfile.GNU_FORMAT)\n"
        "open(\"" + served.path + "/big.tgz\",\"wb\").write(gzip.compress(h+b\"y\"*512))\n"
        "g=gzip.compress(b\"z\"*100000)\n"
        "open(\"" + served.path + "/cut.tgz\",\"wb\").write(g[:len(g)//2])\n";
    ASSERT_TRUE(python(maker));
    std::ofstream(home.path + "/marker") << "MARKER";
    for (const char* name : {"dotdot.tgz", "abs.tgz", "symlink.tgz", "hardlink.tgz", "device.tgz", "big.tgz", "cut.tgz"})
    {
        SCOPED_TRACE(name);
        ADDON_FILE& f = listed(name, "$custdata");
        // The download must succeed: the names are plain and no digest is given, so the refusal
        // has to come from install_file.
        ASSERT_TRUE(lists->download_file(f));
        hooks.errors.clear();
        // Yes is ready as the answer, so an install that stops does not stop because the user
        // declined.
        hooks.answers = {MSGBOX_ANSWER_YES};
        EXPECT_FALSE(lists->install_file(f));
        ASSERT_FALSE(hooks.errors.empty()) << "refused without a word";
        // cut.tgz already breaks while it is being decompressed, so its error text is left open.
        if (std::string(name) != "cut.tgz")
        {
            EXPECT_EQ("ADDONS_DIALOG::install_file - could not install files from archive:", hooks.errors.back());
        }
        EXPECT_FALSE(fs::exists(home.path + "/x"));
        EXPECT_FALSE(fs::exists(home.path + "/abs_written"));
        EXPECT_FALSE(fs::exists(home.path + "/through"));
        EXPECT_EQ("MARKER", read_all(home.path + "/marker"));
        // Four characters, ".tgz", are dropped: "cut.tgz" becomes "cut.tar". A half-unpacked tar
        // must be removed as well.
        EXPECT_FALSE(fs::exists(downloads() + "/" + std::string(name).substr(0, std::strlen(name) - 4) + ".tar"));
        for (const auto& e : fs::recursive_directory_iterator(target))
            EXPECT_FALSE(e.is_symlink() || e.is_character_file()) << e.path();
    }
}

namespace
{
// The user presses the progress box's Cancel during the download and confirms.
class CANCELLING_HOOKS : public RECORDING_HOOKS
{
  public:
    // Cancel reads as pressed from the first poll on, but the download ends only once the question
    // is answered with yes.
    bool is_progress_bar_cancelled() override { return true; }
};
} // namespace

TEST_F(AddonsTransfers, CancelConfirmedDuringADownloadLeavesNoFile)
{
    // These hooks are built after the fixture's own, and the question is looked for here, so the
    // newest hooks must be the ones in force.
    CANCELLING_HOOKS cancelling;
    cancelling.answers = {MSGBOX_ANSWER_YES};
    auto f = std::make_unique<ADDON_FILE>();
    f->host = host();
    f->path = "/s/";
    f->name = "slow";
    lists->add_file(std::move(f));
    // The peer's slow answer takes seconds; the cancel ends it at the first progress call.
    ADDON_FILE& slow = *lists->get_files().back();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(lists->download_file(slow));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(slow.downloaded);
    // The part received before the cancel must be deleted too.
    EXPECT_TRUE(fs::is_empty(downloads()));
    ASSERT_FALSE(cancelling.messages.empty());
    EXPECT_EQ("Question|Are you sure you want to cancel the download?", cancelling.messages[0]);
}
