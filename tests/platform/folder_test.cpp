// Folders, path variables and the stored form of a folder.
#include "platform/folder.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/byte_buffer_device.h"
#include "platform/data_file.h"
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Existing folders are accepted and missing parents are made, so tests can call this again on a
// path that may already be there. A real failure throws and fails the test.
void make_folders(const std::string& p)
{
    fs::create_directories(p);
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
// function that returns one. After a failure the test goes on with whatever the folder then holds.
FOLDER folder_at(const std::string& p)
{
    FOLDER f;
    EXPECT_TRUE(f.set_from_absolute_path(p.c_str())) << p;
    return f;
}

// Skips the id byte and reads up to the first zero, so the device must hold a complete, terminated
// record.
std::string stored_text(const kwel_test::BYTE_BUFFER_DEVICE& device)
{
    return std::string(reinterpret_cast<const char*>(device.bytes.data()) + 1);
}

// Builds a stored record by hand: one id byte, then a path field of FOLDER_PATH_SIZE bytes. The
// zero fill terminates any text shorter than the field. With terminate false the whole field
// becomes 'a', so the text argument no longer matters.
kwel_test::BYTE_BUFFER_DEVICE stored_folder(uint8_t id, const std::string& text, bool terminate = true)
{
    std::vector<uint8_t> bytes(1 + FOLDER_PATH_SIZE, 0);
    bytes[0] = id;
    // The length is clipped to the field, so a long text can't write past the end of the vector.
    std::memcpy(bytes.data() + 1, text.data(), std::min<size_t>(text.size(), FOLDER_PATH_SIZE));
    if (!terminate)
        std::memset(bytes.data() + 1, 'a', FOLDER_PATH_SIZE);
    return kwel_test::BYTE_BUFFER_DEVICE(bytes);
}

// Every test gets a HOME of its own (with a tmp folder, so $TEMP stays inside it) and
// an installation whose program folder is game/bin beside game/data.
class FolderTest : public ::testing::Test
{
  protected:
    // Lives as long as the test's fixture. StoredExpressionsFromOutsideAreRefused looks at its
    // error list to see that refusals are quiet.
    RECORDING_HOOKS hooks;
    // HOME as it was before the test, put back by TearDown.
    std::string old_home;
    std::string home;
    // Top of the made-up installation. Tests also put folders here that must lie outside both HOME
    // and the program folder.
    std::string root;
    std::string app;
    std::string base_data;

    // HOME has to point at the new folder before a test resolves anything, since $USERDATA,
    // $USERPREFS, $TEMP and $ROOT0 all follow it. The name "vorn" given with the base path is the
    // one seen in the expected ".vorn" and "tmp/vorn" paths.
    void SetUp() override
    {
        // Path variables are shared by the whole process, so they are reset at both ends of a test
        // to keep one test's registrations out of the next.
        reset_path_variables();
        old_home = std::getenv("HOME");
        home = kwel_test::make_temp_folder("home");
        // The last argument makes setenv replace an existing value. With 0 the tests would work in
        // the real home folder.
        setenv("HOME", home.c_str(), 1);
        make_folders(home + "/tmp");
        root = kwel_test::make_temp_folder("install");
        app = root + "/game/bin";
        base_data = root + "/game/data";
        make_folders(app);
        make_folders(base_data);
        set_base_path(folder_at(app), "vorn");
    }

    // Runs after a failed ASSERT too, so HOME is restored in that case as well.
    void TearDown() override
    {
        reset_path_variables();
        setenv("HOME", old_home.c_str(), 1);
    }

    // Resolves an expression without asking for missing folders to be made, and returns where the
    // folder ended up even when the step failed. That lets callers check the place a failure
    // leaves behind; the success flag goes to ok when it is given.
    std::string path_of(const char* expression, bool* ok = nullptr, const FOLDER* here = nullptr)
    {
        FOLDER f;
        bool result = f.set_from_path(expression, false, here);
        if (ok)
            *ok = result;
        return f.get_path();
    }
};

// The database folder under the user's config is what sends $MYCUSTDATA and $MYUSERDATA there.
// When only the installed data has one they go to the installed data instead, as
// RegistrationPrefersTheInstalledDataWhenTheUserHasNone shows.
TEST_F(FolderTest, EveryVariableResolves)
{
    // The user's places as a first start leaves them, plus data the test provides.
    make_folders(home + "/.vorn/config/database");
    // Fonts exist only in the user's data and icons only in the installed data, so $FONTDATA and
    // $ICONDATA must each be found in a different place.
    make_folders(home + "/.vorn/data/fonts");
    make_folders(base_data + "/icons");
    make_folders(home + "/x");
    PROGRAM_PATHS_SETUP setup;
    FOLDER install = folder_at(app);
    setup.base_folder = &install;
    setup.application_name = "vorn";
    char problem[512];
    ASSERT_TRUE(register_program_path_variables(setup, problem, sizeof(problem))) << problem;

    // A place different from $APP, so that $HERE can't pass by landing in the program folder.
    FOLDER here = folder_at(root);
    struct CASE
    {
        const char* expression;
        // Checked for failing cases as well: it is then the last folder reached.
        std::string expected;
        bool ok;
    };
    // Runs of slashes count as one separator. "$SAVEDGAMES//..///.." starts at
    // .vorn/config/saved_games, steps up to .vorn/config and then to .vorn. In "$APP/missing/x"
    // the first step fails, so the folder stays at $APP and x is never tried.
    const CASE cases[] = {
        {"$APP", app, true},
        {"$BASE", app, true},
        {"$app", app, true},
        {"$SYSAPP", app, true},         // no /opt/vorn/bin: the program folder
        {"$INSTDATA", base_data, true}, // the nearest "data" at or above $APP
        {"$APPDATA", base_data, true},  // registered by start-up
        {"$USERDATA", home + "/.vorn/data", true},
        {"$USERPREFS", home + "/.vorn/config", true},
        {"$TEMP", home + "/tmp/vorn", true},
        {"$temp", home + "/tmp/vorn", true},
        {"$ROOT0", home, true},
        {"$ROOT1", home + "/tmp/vorn", true},
        {"$ROOT2", "/", true},
        {"$ROOT0/x", home + "/x", true},
        {"$FONTDATA", home + "/.vorn/data/fonts", true},
        {"$ICONDATA", base_data + "/icons", true},
        {"$HERE", root, true},
        {"$MYBASE", app, true},
        {"$MYBASEDATA", base_data, true},
        {"$MYAPPDATA", home + "/.vorn/data", true},
        {"$MYCUSTDATA", home + "/.vorn/config", true},
        {"$MYUSERDATA", home + "/.vorn/config", true},
        {"$SAVEDGAMES", home + "/.vorn/config/saved_games", true},
        {"$USERDATA/config", home + "/.vorn/data/config", true},
        {"$MYBASEDATA/../bin", app, true},
        {"$SAVEDGAMES//..///..", home + "/.vorn", true},
        {"$APP/missing/x", app, false}, // stops where the step failed
        {"$ROOT99", app, false},
        {"x/y", app, false}, // neither a variable nor ".."
    };
    for (const CASE& c : cases)
    {
        bool ok = false;
        EXPECT_EQ(path_of(c.expression, &ok, &here), c.expected) << c.expression;
        EXPECT_EQ(ok, c.ok) << c.expression;
    }
}

// Lookup tries registered names first, with exact case, and then the built-in ones with case
// ignored. "$appdata" therefore misses the registered "$APPDATA" and still gives the installed
// data folder.
TEST_F(FolderTest, RegisteredNamesMatchExactlyAndComeFirst)
{
    make_folders(root + "/other");
    FOLDER other = folder_at(root + "/other");
    set_path_variable("$APPDATA", other);
    EXPECT_EQ(path_of("$APPDATA"), root + "/other");
    EXPECT_EQ(path_of("$appdata"), base_data); // the built-in one, case ignored

    set_path_variable("$MINE", other);
    // Registering a name again replaces its folder; the first value of $MINE is gone.
    set_path_variable("$MINE", folder_at(app));
    EXPECT_EQ(path_of("$MINE"), app);
    remove_path_variable("$APPDATA");
    EXPECT_EQ(path_of("$APPDATA"), base_data);

    // An unnamed entry is replaced by the next unnamed one and removed with null.
    set_path_variable(nullptr, other);
    set_path_variable(nullptr, folder_at(app));
    remove_path_variable(nullptr);
    remove_path_variable(nullptr); // nothing left: no effect
    // Removing with null takes only unnamed entries, so the named one is still there.
    EXPECT_EQ(path_of("$MINE"), app);
}

TEST_F(FolderTest, UnknownVariableInCodeIsFatal)
{
    set_path_variable("$MYBASE", folder_at(app));
    // The statement runs in a child process, so neither the exit nor the replaced message hook
    // reaches the other tests.
    EXPECT_EXIT(
        {
            fatal_error_hooks().show_message = [](const char*, const char*) {};
            FOLDER f;
            f.set_from_path("$mybase/x"); // registered names are case-exact
        },
        ::testing::ExitedWithCode(255), "");
}

// $HERE starts from the folder passed in, while an expression beginning with ".." starts from the
// folder object's own current place. The second of those calls therefore depends on the first:
// from a/b/d, "../../b/c" goes up to b and a, then down to b and c.
TEST_F(FolderTest, StepsUpAndDownFromHere)
{
    make_folders(root + "/a/b/c");
    make_folders(root + "/a/b/d");
    FOLDER here = folder_at(root + "/a/b/c");
    EXPECT_EQ(path_of("$HERE/..", nullptr, &here), root + "/a/b");
    EXPECT_EQ(path_of("$HERE/../d", nullptr, &here), root + "/a/b/d");

    FOLDER f = folder_at(root + "/a/b/c");
    EXPECT_TRUE(f.set_from_path("../d"));
    EXPECT_EQ(std::string(f.get_path()), root + "/a/b/d");
    EXPECT_TRUE(f.set_from_path("../../b/c"));
    EXPECT_EQ(std::string(f.get_path()), root + "/a/b/c");
}

TEST_F(FolderTest, CreatesMissingFoldersWhenAsked)
{
    FOLDER f;
    // Nothing under .vorn exists yet, as SetUp makes only tmp in HOME. Without the create flag the
    // call fails; with it, the next call makes the whole chain of folders.
    EXPECT_FALSE(f.set_from_path("$USERDATA/config", false, nullptr, false, true));
    EXPECT_TRUE(f.set_from_path("$USERDATA/config", true, nullptr, true, false));
    EXPECT_EQ(std::string(f.get_path()), home + "/.vorn/data/config");
    EXPECT_TRUE(FOLDER::is_folder((home + "/.vorn/data/config").c_str()));
}

// A refused name must leave the folder where it was. Creation is asked for in each call, so a
// refusal can't be put down to the folder merely being missing.
TEST_F(FolderTest, EnterTakesOneComponentOnly)
{
    make_folders(root + "/a/b");
    FOLDER f = folder_at(root + "/a");
    // "b/.." would lead back to the same folder and "/etc" exists, yet both are refused: the name
    // itself is judged, not where it would lead.
    for (const char* bad : {"", ".", "..", "b/..", "../a", "/etc"})
    {
        EXPECT_FALSE(f.enter(bad, true)) << bad;
        EXPECT_EQ(std::string(f.get_path()), root + "/a") << bad;
    }
    EXPECT_FALSE(f.enter(nullptr, true));
    EXPECT_FALSE(f.enter(std::string(300, 'n').c_str(), true)); // longer than a file name may be
    EXPECT_TRUE(f.enter("new", true));
    EXPECT_EQ(std::string(f.get_path()), root + "/a/new");
}

// Home, $TEMP and "/" are the upper ends for go_to_parent, and a refusal leaves the path
// unchanged.
TEST_F(FolderTest, ParentIsRefusedAtHomeTempAndRoot)
{
    FOLDER f = folder_at(home);
    EXPECT_FALSE(f.go_to_parent());
    EXPECT_EQ(std::string(f.get_path()), home);

    ASSERT_TRUE(f.set("$TEMP"));
    EXPECT_FALSE(f.go_to_parent());

    f = folder_at("/");
    EXPECT_FALSE(f.go_to_parent());
    EXPECT_EQ(std::string(f.get_path()), "/");
    // The root already ends in a slash, so joining a name must not give "//x".
    EXPECT_EQ(std::string(f.get_path("x")), "/x");

    // Stepping up into the root is allowed; only stepping up from it is refused.
    f = folder_at("/usr");
    EXPECT_TRUE(f.go_to_parent());
    EXPECT_EQ(std::string(f.get_path()), "/");
}

TEST_F(FolderTest, TempFolderIsPrivate)
{
    FOLDER f;
    ASSERT_TRUE(f.set("$TEMP"));
    struct stat st;
    // lstat looks at the entry itself. With stat, a link to a private folder would pass as well.
    ASSERT_EQ(lstat((home + "/tmp/vorn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// An entry that is a link, or a folder open to other users, is not used as $TEMP. The program
// folder's own temp takes its place.
TEST_F(FolderTest, TempFolderThatIsNotOursFallsBackToAppTemp)
{
    make_folders(root + "/elsewhere");
    struct CASE
    {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing; the paths they
        // need come in as arguments.
        void (*prepare)(const std::string& temp, const std::string& elsewhere);
    };
    const CASE cases[] = {
        {"link", [](const std::string& t, const std::string& e) { fs::create_directory_symlink(e, t); }},
        {"open to all",
         [](const std::string& t, const std::string&)
         {
             fs::create_directory(t);
             // create_directory is subject to the umask, so the mode is set explicitly to be open
             // to all.
             chmod(t.c_str(), 0777);
         }},
    };
    for (const CASE& c : cases)
    {
        std::string temp = home + "/tmp/vorn";
        // The entry may be missing or left from an earlier step. remove_all deletes a link without
        // following it.
        fs::remove_all(temp);
        c.prepare(temp, root + "/elsewhere");
        FOLDER f;
        EXPECT_TRUE(f.set("$TEMP")) << c.what;
        EXPECT_EQ(std::string(f.get_path()), app + "/temp") << c.what;
        FOLDER g;
        // With these arguments the fallback is not taken and the call reports failure.
        EXPECT_FALSE(g.set("$TEMP", false, nullptr, true)) << c.what;
        fs::remove(temp);
    }
}

TEST_F(FolderTest, TempFolderInSystemTmpWhenHomeHasNone)
{
    fs::remove_all(home + "/tmp");
    // The process id keeps two test runs at the same time from sharing an entry in the system's
    // /tmp.
    std::string name = "vorn_folder_test_" + std::to_string(getpid());
    set_base_path(folder_at(app), name.c_str());
    FOLDER f;
    ASSERT_TRUE(f.set("$TEMP"));
    EXPECT_EQ(std::string(f.get_path()), "/tmp/" + name);
    struct stat st;
    ASSERT_EQ(lstat(("/tmp/" + name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    fs::remove_all("/tmp/" + name);
}

TEST_F(FolderTest, UserPrefsLinksIntoDocuments)
{
    // The application's own name holds a "/": nested folders, and "-" in the link.
    set_base_path(folder_at(app), APPLICATION_PATH_NAME);
    make_folders(home + "/Documents");
    std::string config = home + "/." + APPLICATION_PATH_NAME + "/config";
    std::string link_name = APPLICATION_PATH_NAME;
    // A name such as "A/B" gives the nested folder .A/B/config but the single link name A-B, since
    // a file name can't hold a slash.
    for (char& ch : link_name)
        if (ch == '/')
            ch = '-';
    std::string link = home + "/Documents/" + link_name;

    FOLDER f;
    // The first call makes both the config folder and the link, and returns the path through the
    // link. The link is made only where HOME has a Documents folder, hence the one created above.
    ASSERT_TRUE(f.set("$USERPREFS", true));
    EXPECT_TRUE(FOLDER::is_folder(config.c_str()));
    EXPECT_EQ(std::string(f.get_path()), link);
    EXPECT_EQ(fs::read_symlink(link).string(), config);

    // Once the name exists, the folder itself is used.
    ASSERT_TRUE(f.set("$USERPREFS"));
    EXPECT_EQ(std::string(f.get_path()), config);
}

TEST_F(FolderTest, NoBaseOverrideUsesTheProgramFile)
{
    // Undoes the base path from SetUp, so $APP comes from the running program file.
    clear_base_path();
    char name[256];
    FOLDER program;
    program.set_to_program_folder(name, sizeof(name));
    // On Linux this link names the running executable, which gives the expected values without
    // relying on the code under test.
    fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(std::string(name), exe.filename().string());
    EXPECT_EQ(std::string(program.get_path()), exe.parent_path().string());
    EXPECT_EQ(path_of("$APP"), exe.parent_path().string());
    FOLDER f;
    ASSERT_TRUE(f.set("$USERDATA", true, nullptr, true));
    // The file name also serves as the application name: a program called folder_test would keep
    // its data in .folder_test/data.
    EXPECT_EQ(std::string(f.get_path()), home + "/." + exe.filename().string() + "/data");
}

TEST_F(FolderTest, StoredFormRoundTripsAcrossHomes)
{
    make_folders(home + "/.vorn/data/x");
    FOLDER f = folder_at(home + "/.vorn/data/x");
    kwel_test::BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(f.put_to_data_device(&device));
    ASSERT_EQ(device.bytes.size(), 1u + FOLDER_PATH_SIZE);
    // Id 255 goes with a path expression. Records with other ids hold raw paths, which
    // StoredExpressionsFromOutsideAreRefused expects to be turned down.
    EXPECT_EQ(device.bytes[0], 255);
    EXPECT_EQ(stored_text(device), "$USERDATA/x");
    // The unused rest of the field must be zero, so that the record depends on the path alone and
    // no leftover memory is written out.
    for (size_t i = 1 + std::strlen("$USERDATA/x"); i < device.bytes.size(); ++i)
        ASSERT_EQ(device.bytes[i], 0) << i;

    // The same record on another user's machine.
    std::string other_home = kwel_test::make_temp_folder("home");
    make_folders(other_home + "/.vorn/data/x");
    // HOME changes without a reset in between, so $USERDATA has to be worked out again when the
    // record is read.
    setenv("HOME", other_home.c_str(), 1);
    // Writing left the position at the end of the record; reading has to start at its id byte.
    device.position = 0;
    FOLDER g;
    ASSERT_TRUE(g.get_from_data_device(&device));
    EXPECT_EQ(std::string(g.get_path()), other_home + "/.vorn/data/x");
}

TEST_F(FolderTest, StoredExpressionsNameTheNearestVariable)
{
    make_folders(home + "/a/b");
    make_folders(root + "/elsewhere/y");
    make_folders(home + "/tmp/vorn/t");
    struct CASE
    {
        std::string folder;
        std::string expression;
    };
    // The deepest variable wins: tmp/vorn/t also lies below $ROOT0 but is stored as $TEMP/t. A
    // folder under no closer variable falls back to $ROOT2, which is "/", followed by its full
    // path.
    const CASE cases[] = {
        {app, "$APP"},
        {home + "/a/b", "$ROOT0/a/b"},
        {home + "/tmp/vorn/t", "$TEMP/t"},
        {root + "/elsewhere/y", "$ROOT2" + root + "/elsewhere/y"},
    };
    for (const CASE& c : cases)
    {
        FOLDER f = folder_at(c.folder);
        char buffer[FOLDER_PATH_SIZE];
        f.make_path_expression(buffer);
        EXPECT_EQ(std::string(buffer), c.expression) << c.folder;
        // The expression must lead back to the very folder it was made from.
        FOLDER back;
        EXPECT_TRUE(back.set_from_path(buffer));
        EXPECT_EQ(std::string(back.get_path()), c.folder);
    }
    // The data folder beside the program is found as $APPDATA's place.
    char buffer[FOLDER_PATH_SIZE];
    folder_at(base_data).make_path_expression(buffer);
    EXPECT_EQ(std::string(buffer), "$APPDATA");
}

// A stored record is accepted only as a variable followed by plain component names. Anything else
// returns false and puts the folder at $APP. A well-formed record whose folder no longer exists
// also ends at $APP but returns true, so callers can't take true to mean the stored folder was
// found.
TEST_F(FolderTest, StoredExpressionsFromOutsideAreRefused)
{
    make_folders(home + "/.vorn/data/x");
    struct CASE
    {
        const char* what;
        uint8_t id;
        std::string text;
        bool terminated;
        // Whether the record was acceptable, not whether its folder exists.
        bool ok;
        std::string expected;
    };
    const CASE cases[] = {
        {"raw path of this platform", 1, "/usr", true, false, app},
        {"raw path of another platform", 7, "/usr", true, false, app},
        {"unknown variable", 255, "$FOO/x", true, false, app},
        {"steps up out of its variable", 255, "$USERDATA/../../..", true, false, app},
        {"dot component", 255, "$USERDATA/./x", true, false, app},
        {"relative", 255, "../x", true, false, app},
        {"plain path", 255, "/etc", true, false, app},
        {"no terminator", 255, "", false, false, app},
        {"gone on this machine", 255, "$USERDATA/missing", true, true, app},
        {"good", 255, "$USERDATA/x", true, true, home + "/.vorn/data/x"},
    };
    for (const CASE& c : cases)
    {
        kwel_test::BYTE_BUFFER_DEVICE device = stored_folder(c.id, c.text, c.terminated);
        // Starts somewhere other than $APP, so the expected path shows that the old place was
        // replaced.
        FOLDER f = folder_at(root);
        EXPECT_EQ(f.get_from_data_device(&device), c.ok) << c.what;
        EXPECT_EQ(std::string(f.get_path()), c.expected) << c.what;
    }
    EXPECT_TRUE(hooks.errors.empty());

    kwel_test::BYTE_BUFFER_DEVICE shortened = stored_folder(255, "$USERDATA/x");
    // The text and its terminator still fit in 100 bytes (1 + 11 + 1 = 13), so the short length
    // alone causes the refusal.
    shortened.bytes.resize(100);
    FOLDER f;
    EXPECT_FALSE(f.get_from_data_device(&shortened));
}

TEST_F(FolderTest, StoredFolderThroughADataFile)
{
    make_folders(home + "/.vorn/data/saves");
    FOLDER saves = folder_at(home + "/.vorn/data/saves");
    DATA_FILE* out = saves.open_data_file("folder.dat", DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(saves.put_to_data_device(out));
    // Closed before the size is checked, since buffered bytes may not have reached the file until
    // then.
    EXPECT_TRUE(close_data_file(out));
    // One byte more than the record in memory, which is 1 + FOLDER_PATH_SIZE. The file was opened
    // with DATA_FILE_MARKER, and the reading side passes it too.
    EXPECT_EQ(fs::file_size(home + "/.vorn/data/saves/folder.dat"), 2u + FOLDER_PATH_SIZE);

    DATA_FILE* in = saves.open_data_file("folder.dat", DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    FOLDER loaded;
    EXPECT_TRUE(loaded.get_from_data_device(in));
    EXPECT_TRUE(close_data_file(in));
    EXPECT_TRUE(loaded.is_same_folder(saves));

    EXPECT_EQ(saves.open_data_file("missing.dat", DATA_FILE_READ), nullptr);
    EXPECT_EQ(saves.open_data_file("", DATA_FILE_CREATE), nullptr);
    EXPECT_EQ(saves.open_data_file("x.dat", 3), nullptr);
}

// In plain C, "r+b" fails when the file is missing; open_file creates it instead. Mode "r" still
// returns null for a missing file.
TEST_F(FolderTest, OpenFileInUpdateModeCreatesTheFile)
{
    FOLDER f = folder_at(root);
    FILE* stream = f.open_file("new.bin", "r+b");
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);
    EXPECT_TRUE(fs::exists(root + "/new.bin"));
    EXPECT_EQ(f.open_file("missing.txt", "r"), nullptr);
    EXPECT_EQ(f.open_file(nullptr, "r"), nullptr);
}

// With a base, the expression goes up to the nearest common folder and down again. From a/b to
// a/c/d that is one step up to a, then c/d; from a/b to the root folder it is two steps up.
TEST_F(FolderTest, RelativeExpressionsResolveFromTheirBase)
{
    make_folders(root + "/a/b");
    make_folders(root + "/a/c/d");
    FOLDER base = folder_at(root + "/a/b");
    struct CASE
    {
        std::string target;
        const char* expression;
    };
    const CASE cases[] = {
        {root + "/a/c/d", "$HERE/../c/d"},
        {root + "/a/b", "$HERE"},
        {root, "$HERE/../.."},
    };
    for (const CASE& c : cases)
    {
        char buffer[FOLDER_PATH_SIZE];
        folder_at(c.target).make_path_expression(buffer, &base);
        EXPECT_STREQ(buffer, c.expression);
        FOLDER back;
        // The same base must be passed when reading back, since $HERE means nothing without it.
        EXPECT_TRUE(back.set_from_path(buffer, false, &base));
        EXPECT_EQ(std::string(back.get_path()), c.target);
    }
    // A target on another drive is named absolutely.
    make_folders(home + "/h");
    char buffer[FOLDER_PATH_SIZE];
    folder_at(home + "/h").make_path_expression(buffer, &base);
    EXPECT_STREQ(buffer, "$ROOT0/h");
}

// "a/.." is folded in the text alone: neither a nor b exists, and the result still names b/f.txt.
TEST_F(FolderTest, ExpandTouchesNoFolder)
{
    make_folders(home + "/.vorn/data");
    EXPECT_EQ(std::string(FOLDER::expand_path_expression("$USERDATA/a/../b", "f.txt")),
              home + "/.vorn/data/b/f.txt");
    EXPECT_FALSE(fs::exists(home + "/.vorn/data/b"));
}

// The messages are compared in full, so rewording one in the program means changing it here too.
TEST_F(FolderTest, RegistrationReportsWhatIsMissing)
{
    struct CASE
    {
        const char* what;
        void (*prepare)(const std::string& root);
        // A custom data folder chosen by the caller, or null for none.
        const char* cust;
        const char* problem;
    };
    // In the last case the database is missing as well, yet the message names the chosen folder,
    // so that problem is the one reported.
    const CASE cases[] = {
        {"no data folder", [](const std::string& r) { fs::remove_all(r + "/game/data"); }, nullptr,
         "Unable to open the program data folder! Please reinstall Vorn Baseball."},
        {"no database", [](const std::string&) {}, nullptr,
         "APP_FRAMEWORK::startup - unable to find the folder 'database'. Please reinstall Vornworks."},
        {"chosen folder missing", [](const std::string&) {}, "/nonexistent/custom",
         "APP_FRAMEWORK::startup - unable to open the path_cust_data folder /nonexistent/custom"},
    };
    for (const CASE& c : cases)
    {
        c.prepare(root);
        PROGRAM_PATHS_SETUP setup;
        FOLDER install = folder_at(app);
        setup.base_folder = &install;
        setup.application_name = "vorn";
        setup.cust_data_path = c.cust;
        char problem[512];
        EXPECT_FALSE(register_program_path_variables(setup, problem, sizeof(problem))) << c.what;
        EXPECT_STREQ(problem, c.problem);
        // Puts back what the first case removed; otherwise the later cases would stop at the
        // missing data folder.
        make_folders(base_data);
    }
}

TEST_F(FolderTest, RegistrationPrefersTheInstalledDataWhenTheUserHasNone)
{
    make_folders(base_data + "/database");
    make_folders(base_data + "/saved_games");
    PROGRAM_PATHS_SETUP setup;
    FOLDER install = folder_at(app);
    setup.base_folder = &install;
    setup.application_name = "vorn";
    ASSERT_TRUE(register_program_path_variables(setup));
    EXPECT_EQ(path_of("$MYCUSTDATA"), base_data);
    EXPECT_EQ(path_of("$MYUSERDATA"), base_data);
    EXPECT_EQ(path_of("$SAVEDGAMES"), base_data + "/saved_games");
    // Registration also makes the config folder under the user's data, which nothing in this test
    // created.
    EXPECT_TRUE(FOLDER::is_folder((home + "/.vorn/data/config").c_str()));
}

TEST_F(FolderTest, DefaultPathsAreTracedOnceFontsAreReady)
{
    std::string debug = home + "/.vorn/config/debug";
    // The folder and its settings must be on disk before the reset below, or the new trace stream
    // would not find them.
    make_folders(debug);
    std::ofstream(debug + "/Default Path Trace_release.cfg") << "write_to_file\n\t1\n";
    // The trace stream reads its settings when it is made: start again with them.
    reset_path_variables();
    set_base_path(folder_at(app), "vorn");
    // The trace waits for this note, so it has to come before the first path is resolved.
    note_font_system_started(true);
    FOLDER f;
    f.set_from_path("$APP");
    // A second lookup, to show that it does not write the trace again.
    f.set_from_path("$APP");
    std::ifstream in(debug + "/Default Path Trace.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Starting Default Paths:"), std::string::npos) << text;
    EXPECT_NE(text.find("$APP => " + app + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("$ROOT0 => " + home + "\n"), std::string::npos) << text;
    // First and last occurrence at the same position means the heading was written exactly once.
    EXPECT_EQ(text.find("Starting Default Paths:"), text.rfind("Starting Default Paths:"));
}
} // namespace
