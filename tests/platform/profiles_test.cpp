/*
 * Runs the profile store against a real temporary folder and checks what it returns, what it logs
 * and what it leaves on disk. Each test starts with one Session, which wires settings, variables
 * and a log to a store. A further Session over the same folder plays a restart, so what it sees
 * has come through the files. Tests of damage edit, delete or re-date files between two Sessions,
 * then check how the next one repairs or reports them. Folders are numbered in order of creation,
 * so the first profile of an empty store is p1.
 */
#include "platform/profiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/save_file.h"
#include "platform/settings.h"
#include "platform/variables.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using Values = std::map<std::string, Value, std::less<>>;

// Damage in place, as a disk fault or a hand edit would: no backup is made of the file.
void overwrite(const fs::path& file, const std::string& contents) {
    // The stream is a temporary, destroyed at the end of this statement, so the contents are
    // flushed and the file closed before the caller opens it again. Binary mode keeps newlines as
    // given, which the tests that compare bytes need.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

// One run of the program over a save folder: the services a profile store is wired to.
struct Session {
    // The order matters: settings are read and the variables declared before the store is built
    // over them. The tests rely on these defaults, coins 0 and door "closed", whenever they check
    // that values were put back.
    explicit Session(const fs::path& save_dir) {
        log.setQuiet(true);
        try {
            settings.load(save_dir, &log);
        } catch (const DataError& e) {
            // Swallowing the error lets a test open a Session over a ruined settings file and
            // still look at the store and the log.
            log.error(e.what());  // as the platform goes on with the defaults
        }
        vars.declare("coins", 0);
        vars.declare("note", "");
        vars.declare("door", "closed");
        profiles = std::make_unique<Profiles>(save_dir, vars, settings, log);
    }
    // Members are destroyed in reverse order, so the store, declared last, goes before the log,
    // variables and settings it was given.
    Log log;
    Variables vars;
    Settings settings;
    // Held by pointer because a plain member would be constructed before the constructor's body
    // has loaded the settings.
    std::unique_ptr<Profiles> profiles;
};

class ProfilesTest : public ::testing::Test {
protected:
    // Must stay ahead of session, whose initializer asks it for the path; it also outlives the
    // session that way.
    TempDir dir;
    Session session{dir.path()};
    Profiles& profiles = *session.profiles;
    Variables& vars = session.vars;
};

// Folder names come from a counter and the given name is mere data, so two players may both be
// called Zoe and a name that looks like a path is harmless to store. Each create also makes the
// new profile current.
TEST_F(ProfilesTest, CreateMakesItsOwnFoldersAndKeepsTheOrder) {
    EXPECT_EQ(profiles.current(), "");
    EXPECT_EQ(profiles.create("Zoe"), "p1");
    EXPECT_EQ(profiles.create("../../escape"), "p2");  // never a path from the name
    EXPECT_EQ(profiles.create("Zoe"), "p3");
    EXPECT_EQ(profiles.list(),
              (std::vector<ProfileEntry>{{"p1", "Zoe"}, {"p2", "../../escape"}, {"p3", "Zoe"}}));
    EXPECT_EQ(profiles.current(), "p3");
    EXPECT_EQ(profiles.currentName(), "Zoe");
    // The profile's file exists straight after create, with no call to save.
    EXPECT_TRUE(fs::exists(profiles.fileOf("p2")));
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    EXPECT_THROW(profiles.create(""), ScriptError);

    // The settings name the current one, on disk too; the order survives a restart.
    Session next(dir.path());
    // Nothing here saved the settings explicitly: create itself must have written them for a new
    // Session to find p3.
    EXPECT_EQ(next.settings.get("profile"), Value("p3"));
    EXPECT_EQ(next.profiles->list(), profiles.list());
    // Opening a store loads no profile, even when the settings name one; that takes load or
    // loadCurrent.
    EXPECT_EQ(next.profiles->current(), "");
}

TEST_F(ProfilesTest, ThePlaceholderStandsWhileNoProfileIsCurrent) {
    // With no profile current, current() is an empty text while directory() still gives a usable
    // name, the placeholder.
    EXPECT_EQ(profiles.directory(), Profiles::kPlaceholder);
    const std::string folder = profiles.create("Ann");
    EXPECT_EQ(profiles.directory(), folder);
    profiles.remove(folder);
    // Spelled out rather than taken from the constant, so that a changed value of kPlaceholder
    // fails here.
    EXPECT_EQ(profiles.directory(), "DummyProfile");
    EXPECT_FALSE(profiles.load(Profiles::kPlaceholder)) << "no folder of the store";
    EXPECT_THROW(profiles.remove(Profiles::kPlaceholder), ScriptError);
}

// The values are picked to strain the file format: a fraction, a number too large for 32 bits, and
// a text with quotes, a newline, a backslash and a three-byte UTF-8 character.
TEST_F(ProfilesTest, SaveAndLoadRoundTripNumbersAndTexts) {
    profiles.create("Ann");
    // "later" and "big" are loaded before their declaration: they must be saved too.
    const Values saved{{"coins", 12.5},
                       {"note", "she said \"wait\"\nthen left\\ \xe2\x82\xac"},
                       {"door", ""},
                       {"big", -123456789012.0},
                       {"later", "declared later"}};
    vars.loadValues(saved);
    // loadValues has already put 12.5 in place and left the variables unmodified, so this set must
    // not mark them.
    vars.set("coins", 12.5);
    ASSERT_FALSE(vars.dirty()) << "the same value again is no change";
    // Going to 0 and back to 12.5 ends on the loaded value and still counts as dirty: the flag
    // records that a change happened, it does not compare with what was loaded.
    vars.set("coins", 0);
    vars.set("coins", 12.5);
    ASSERT_TRUE(vars.dirty());
    profiles.save();
    EXPECT_FALSE(vars.dirty());

    Session next(dir.path());
    ASSERT_TRUE(next.profiles->load("p1"));
    EXPECT_EQ(next.profiles->currentName(), "Ann");
    // Compares the whole map, so an entry that was lost, added or altered on the way through the
    // file fails, including the two names no Session has declared.
    EXPECT_EQ(next.vars.savedValues(), saved);
    EXPECT_TRUE(next.vars.get("later").isNil());  // still waiting for its declaration
    // The value loaded earlier wins over the default given here.
    next.vars.declare("later", "");
    EXPECT_EQ(next.vars.get("later"), Value("declared later"));
}

// Coins trace the switching: Ann is left at 5, Ben starts at 0 and goes to 7. Changing to p1
// writes Ben's 7 before reading Ann's 5, and changing back finds the 7. No test line calls save.
TEST_F(ProfilesTest, ChangeSavesTheCurrentOneFirst) {
    profiles.create("Ann");
    vars.set("coins", 5);
    profiles.create("Ben");  // saves Ann's, starts from the defaults
    EXPECT_EQ(vars.get("coins"), Value(0));
    vars.set("coins", 7);
    ASSERT_TRUE(profiles.change("p1"));
    EXPECT_EQ(vars.get("coins"), Value(5));
    EXPECT_EQ(session.settings.get("profile"), Value("p1"));
    ASSERT_TRUE(profiles.change("p2"));
    EXPECT_EQ(vars.get("coins"), Value(7));
    // An unknown folder is refused with a log entry and no exception, and the profile that was
    // current stays so.
    EXPECT_FALSE(profiles.change("p9"));
    EXPECT_EQ(profiles.current(), "p2");
    EXPECT_TRUE(session.log.contains("no profile 'p9'"));
}

TEST_F(ProfilesTest, ResetPutsTheDefaultsBack) {
    profiles.create("Ann");
    vars.set("coins", 5);
    vars.set("door", "open");
    // Collects what the listener is told: one call with 0 is expected, so a reset announces the
    // new value once and does not pass through any other.
    std::vector<double> heard;
    vars.addListener("coins",
                     [&](const std::string&, const Value& v) { heard.push_back(v.asNumber()); });
    profiles.reset();
    EXPECT_EQ(vars.get("coins"), Value(0));
    EXPECT_EQ(vars.get("door"), Value("closed"));
    EXPECT_EQ(heard, (std::vector<double>{0}));
    // Only the values go back; the profile itself stays current.
    EXPECT_EQ(profiles.current(), "p1");
}

TEST_F(ProfilesTest, RemoveDeletesTheProfileAndItsFolder) {
    profiles.create("Ann");
    profiles.create("Ben");
    profiles.create("Cid");
    vars.set("coins", 3);
    // Removing a profile that is not current leaves the current one alone. A second removal of the
    // same folder is a ScriptError, unlike load and change, which return false for one they don't
    // know.
    profiles.remove("p2");
    EXPECT_EQ(profiles.list(), (std::vector<ProfileEntry>{{"p1", "Ann"}, {"p3", "Cid"}}));
    EXPECT_FALSE(fs::exists(dir.path() / "profiles" / "p2"));
    EXPECT_EQ(profiles.current(), "p3");
    EXPECT_THROW(profiles.remove("p2"), ScriptError);

    // Removing the current one also resets the variables, 3 back to 0, and takes the setting away,
    // so that no later start looks for a folder that is gone.
    profiles.remove("p3");  // the current one
    EXPECT_EQ(profiles.current(), "");
    EXPECT_EQ(vars.get("coins"), Value(0));
    EXPECT_FALSE(session.settings.has("profile"));
    // Were this save to write anything, it would bring the removed folder back, which the next
    // check would notice.
    profiles.save();  // nothing current: nothing written
    EXPECT_FALSE(fs::exists(dir.path() / "profiles" / "p3"));

    Session next(dir.path());
    EXPECT_EQ(next.profiles->list(), (std::vector<ProfileEntry>{{"p1", "Ann"}}));
    EXPECT_FALSE(next.settings.has("profile"));
}

TEST_F(ProfilesTest, RetireMovesTheFolderAsideAndKeepsItsFiles) {
    profiles.create("Ann");
    profiles.create("Ben");
    vars.set("coins", 7);
    profiles.save();
    // Kept as raw text to show that retiring moves the file as it is and does not write it anew.
    const std::string saved = dir.read("profiles/p2/profile.json");

    // Retiring has the same effect on the session as removing: no current profile, default values,
    // no setting. The difference is on disk, where the folder gets a new name, returned here.
    const fs::path backup = profiles.retire("p2");  // the current one
    EXPECT_EQ(backup, dir.path() / "profiles" / "p2.retired");
    EXPECT_EQ(dir.read("profiles/p2.retired/profile.json"), saved);
    EXPECT_FALSE(fs::exists(dir.path() / "profiles" / "p2"));
    EXPECT_EQ(profiles.list(), (std::vector<ProfileEntry>{{"p1", "Ann"}}));
    EXPECT_EQ(profiles.current(), "");
    EXPECT_EQ(vars.get("coins"), Value(0));
    EXPECT_FALSE(session.settings.has("profile"));

    // The number is free again; a second retirement of it gets its own backup.
    EXPECT_EQ(profiles.create("Cid"), "p2");
    // The name p2.retired is taken by Ben's folder, so Cid's goes to p2.retired2 and Ben's file
    // stays where it was.
    EXPECT_EQ(profiles.retire("p2"), dir.path() / "profiles" / "p2.retired2");
    EXPECT_TRUE(fs::exists(dir.path() / "profiles" / "p2.retired" / "profile.json"));

    Session next(dir.path());  // neither the list nor a folder scan takes a backup back
    EXPECT_EQ(next.profiles->list(), (std::vector<ProfileEntry>{{"p1", "Ann"}}));
    // Without an index the store has to build its list from the folder names, and p2.retired and
    // p2.retired2 must not pass for profiles there.
    fs::remove(dir.path() / "profiles" / "index.json");
    Session rescanned(dir.path());
    EXPECT_EQ(rescanned.profiles->list(), (std::vector<ProfileEntry>{{"p1", "Ann"}}));
}

// Retire is given a folder that really exists outside the store, and the settings name it too. An
// empty path comes back, the folder stays, and the setting is put right, from "../outside" to the
// current p1.
TEST_F(ProfilesTest, RetireOfWhatIsNotThereTouchesNoPath) {
    profiles.create("Ann");
    fs::create_directories(dir.path() / "outside");
    session.settings.set("profile", "../outside");
    EXPECT_EQ(profiles.retire("../outside"), fs::path());
    EXPECT_TRUE(fs::exists(dir.path() / "outside"));
    EXPECT_EQ(session.settings.get("profile"), Value("p1"));  // names the current one again
    EXPECT_EQ(profiles.retire("p9"), fs::path());
    EXPECT_EQ(profiles.list(), (std::vector<ProfileEntry>{{"p1", "Ann"}}));
    EXPECT_EQ(profiles.current(), "p1");  // another folder: the current one stays
}

TEST_F(ProfilesTest, LoadCurrentLoadsTheProfileTheSettingsName) {
    profiles.create("Ann");
    vars.set("coins", 5);
    profiles.save();
    {
        // A new Session, because the first one already has p1 current with coins at 5 and would
        // prove nothing.
        Session next(dir.path());
        EXPECT_TRUE(next.profiles->loadCurrent());
        EXPECT_EQ(next.profiles->current(), "p1");
        EXPECT_EQ(next.vars.get("coins"), Value(5));
    }
    dir.write("profiles/p1/profile.json", "not json");
    fs::remove(backupPath(profiles.fileOf("p1")));  // and no backup to restore it from
    Session broken(dir.path());
    // The settings still name p1 and its file cannot be parsed, so this is a failure and not the
    // case of having nothing to load.
    EXPECT_FALSE(broken.profiles->loadCurrent());
    broken.settings.remove("profile");
    EXPECT_TRUE(broken.profiles->loadCurrent());  // none named: nothing to load
}

TEST_F(ProfilesTest, SaveKeepsThePreviousSaveAsBackup) {
    profiles.create("Ann");
    vars.set("coins", 1);
    profiles.save();
    vars.set("coins", 2);
    profiles.save();
    // Opened before the copy below, so the coins it gets show that load reads the file at the
    // moment of the call. The file held 2 when the store opened, and the backup copied over it
    // holds 1.
    Session from_backup(dir.path());
    fs::copy_file(backupPath(profiles.fileOf("p1")), profiles.fileOf("p1"),
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(from_backup.profiles->load("p1"));
    EXPECT_EQ(from_backup.vars.get("coins"), Value(1));
}

// A load must parse and check the whole file before it touches anything. In the second case coins
// 9 and note "x" are valid and come before the bad door, yet coins must stay 4 and note "mine".
TEST_F(ProfilesTest, BadProfileFilesAreReportedAndNeverHalfApplied) {
    struct Case {
        const char* name;
        const char* contents;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"syntax",
         "{\n\"format\": \"hopa-profile\", \"version\": 1,\n\"name\": \"Ben\",\n"
         "\"variables\": {\"coins\": 9,\n\"note\": \"x\" \"door\": \"open\"}}",
         5, "syntax error"},
        {"bad value after good ones",
         "{\"format\": \"hopa-profile\", \"version\": 1, \"name\": \"Ben\",\n"
         "\"variables\": {\n  \"coins\": 9,\n  \"note\": \"x\",\n  \"door\": {\"open\": 1}\n}}",
         5, "variable 'door' is neither"},
        {"number beyond a double",
         "{\"format\": \"hopa-profile\", \"version\": 1, \"name\": \"Ben\",\n"
         "\"variables\": {\"coins\": 1e999}}",
         2, "number overflow"},
        {"wrong signature", "{\"format\": \"hopa-settings\", \"version\": 1}", 1,
         "not a hopa-profile file"},
        {"unknown version",
         "{\"format\": \"hopa-profile\",\n \"version\": 7, \"name\": \"Ben\", \"variables\": {}}",
         2, "unsupported hopa-profile version 7"},
        {"name not a text",
         "{\"format\": \"hopa-profile\", \"version\": 1,\n\"name\": 4, \"variables\": {}}", 2,
         "\"name\" is not a text"},
        {"no variables", "{\"format\": \"hopa-profile\", \"version\": 1, \"name\": \"Ben\"}", 1,
         "no section \"variables\""},
    };
    // Ben is p1, the profile whose file gets damaged; Ann is p2 and stays current throughout with
    // values of her own.
    profiles.create("Ben");
    profiles.create("Ann");
    vars.set("coins", 4);
    vars.set("note", "mine");
    // With a backup at hand the load would restore it and succeed. Removing a file that does not
    // exist is no error for fs::remove.
    fs::remove(backupPath(profiles.fileOf("p1")));  // nothing to restore from
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("profiles/p1/profile.json", c.contents);
        // Drops the entries of earlier cases, so that the texts checked below must come from this
        // load.
        session.log.clearRecent();
        EXPECT_FALSE(profiles.load("p1"));
        const std::string where =
            profiles.fileOf("p1").string() + ":" + std::to_string(c.line) + ": ";
        EXPECT_TRUE(session.log.contains(where)) << session.log.recent().back().text;
        EXPECT_TRUE(session.log.contains(c.message)) << session.log.recent().back().text;
        EXPECT_EQ(profiles.current(), "p2");
        EXPECT_EQ(vars.get("coins"), Value(4));
        EXPECT_EQ(vars.get("note"), Value("mine"));
        EXPECT_EQ(vars.get("door"), Value("closed"));
    }
    // A file that is gone has no line to point at, so it is reported in other words than a
    // malformed one.
    fs::remove(profiles.fileOf("p1"));
    EXPECT_FALSE(profiles.load("p1"));
    EXPECT_TRUE(session.log.contains("cannot be read"));
}

// An index with one fault is rejected as a whole, even where its entry for p1 is good. The list is
// then made from the folders: p1 and p3 qualify, p2 has an unreadable file, and "notes" is no
// profile folder. The names come from the profiles themselves, so "X" never shows up.
TEST_F(ProfilesTest, DamagedIndexIsRebuiltFromTheFolders) {
    profiles.create("Ann");
    profiles.create("Ben");
    profiles.create("Cid");
    dir.write("profiles/p2/profile.json", "not json");  // left out, and said so
    fs::create_directories(dir.path() / "profiles" / "notes");
    // No backups to restore from (see IndexRestoredFromItsBackupIsSettledWithTheFolders).
    fs::remove(backupPath(profiles.fileOf("p2")));
    fs::remove(backupPath(dir.path() / "profiles" / "index.json"));
    struct Case {
        const char* name;
        const char* index;
        const char* message;
    };
    const Case cases[] = {
        {"syntax", "{\"format\": \"hopa-profiles\",\n\"version\": 1, \"profiles\": [}",
         "index.json:2: "},
        {"folder leading out",
         "{\"format\": \"hopa-profiles\", \"version\": 1, \"profiles\": [\n"
         "  {\"folder\": \"p1\", \"name\": \"Ann\"},\n  {\"folder\": \"../p1\", \"name\": \"X\"}]}",
         "index.json:3: a profile entry has no valid \"folder\""},
        {"listed twice",
         "{\"format\": \"hopa-profiles\", \"version\": 1, \"profiles\": [\n"
         "  {\"folder\": \"p1\", \"name\": \"Ann\"},\n  {\"folder\": \"p1\", \"name\": \"X\"}]}",
         "index.json:3: profile 'p1' is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("profiles/index.json", c.index);
        // The index is read in the constructor, so each case needs a new Session after its file is
        // written.
        Session next(dir.path());
        EXPECT_TRUE(next.log.contains(c.message)) << next.log.recent().front().text;
        EXPECT_TRUE(next.log.contains("profile left out of the list"));
        EXPECT_EQ(next.profiles->list(), (std::vector<ProfileEntry>{{"p1", "Ann"}, {"p3", "Cid"}}));
    }
    fs::remove(dir.path() / "profiles" / "index.json");
    // A deleted index gives the same two profiles as a damaged one. The next number still skips
    // p2: its folder is not listed but exists, and a new player must not be saved into it.
    Session without_index(dir.path());
    EXPECT_EQ(without_index.profiles->list().size(), 2u);
    EXPECT_EQ(without_index.profiles->create("Dan"), "p4");  // p2's folder is still there
}

// After two saves the file holds coins 2 and the backup coins 1, so loading a 1 proves the backup
// was used. The first damage breaks off inside a text; the second is well-formed JSON with a list
// where a number or text belongs. Both must lead to the same restore.
TEST_F(ProfilesTest, AProfileThatFailsIsRestoredFromItsBackup) {
    profiles.create("Ann");
    vars.set("coins", 1);
    profiles.save();
    vars.set("coins", 2);
    profiles.save();
    const fs::path file = profiles.fileOf("p1");
    // Read before any damage, as the reference for both rounds: the restored file must equal it
    // byte for byte, and the backup must survive being used.
    const std::string backup = readFile(backupPath(file));
    for (const char* damage : {"{\"format\": \"hopa-profile\", \"version\": 1, \"name\": \"A",
                               "{\"format\": \"hopa-profile\", \"version\": 1, \"name\": \"Ann\",\n"
                               "\"variables\": {\"coins\": [2]}}"}) {
        SCOPED_TRACE(damage);
        overwrite(file, damage);
        Session next(dir.path());
        ASSERT_TRUE(next.profiles->load("p1"));
        EXPECT_EQ(next.vars.get("coins"), Value(1));
        EXPECT_TRUE(next.log.contains(file.string() + ":"));
        EXPECT_TRUE(next.log.contains("restored from its backup " + backupPath(file).string()));
        EXPECT_EQ(readFile(file), backup);
        EXPECT_EQ(readFile(backupPath(file)), backup);
        // The bad contents are kept next to the file. On the second round they replace those of
        // the first, since the text must equal the current damage.
        EXPECT_EQ(readFile(file.string() + ".damaged"), damage);
    }
}

TEST_F(ProfilesTest, AnIndexRestoredFromItsBackupIsSettledWithTheFolders) {
    struct Case {
        const char* name;
        // Chooses the last write of the index, and with it how the backup, which is one write
        // behind, differs from the folders.
        bool remove_ben;
        std::vector<ProfileEntry> listed;
    };
    const Case cases[] = {
        // The backup lists Ann and Ben: Cid was made since.
        {"a profile made since", false, {{"p1", "Ann"}, {"p2", "Ben"}, {"p3", "Cid"}}},
        // The backup lists all three: Ben was removed since.
        {"a profile removed since", true, {{"p1", "Ann"}, {"p3", "Cid"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the store between cases so that numbering starts at p1 again.
        fs::remove_all(dir.path() / "profiles");
        Session first(dir.path());
        for (const char* name : {"Ann", "Ben", "Cid"}) first.profiles->create(name);
        if (c.remove_ben) first.profiles->remove("p2");
        // Cut off in the middle of the signature, so the index cannot be parsed and its backup has
        // to serve.
        overwrite(dir.path() / "profiles" / "index.json", "{\"format\": \"hopa-prof");
        Session next(dir.path());
        EXPECT_TRUE(next.log.contains("restored from its backup"));
        EXPECT_EQ(next.profiles->list(), c.listed);
        // Finding nothing to restore, this Session shows that the previous one wrote the repaired
        // list back to disk.
        Session again(dir.path());  // the settled list was written
        EXPECT_FALSE(again.log.contains("restored"));
        EXPECT_EQ(again.profiles->list(), c.listed);
    }
}

// The folders are the players: an index that disagrees with them (emptied, cut short by a
// kill between a profile and the list, listing a folder that went) is settled with them,
// and the player the settings name loads.
TEST_F(ProfilesTest, AnIndexThatDisagreesWithTheFoldersIsSettledWithThem) {
    // Entries as they stand in the index file; the cases join them in different orders to form
    // well-formed indexes that are wrong about the folders.
    const std::string ann = R"({"folder": "p1", "name": "Ann"})";
    const std::string ben = R"({"folder": "p2", "name": "Ben"})";
    const std::string cid = R"({"folder": "p3", "name": "Cid"})";
    struct Case {
        const char* name;
        std::string listed;
        std::vector<ProfileEntry> settled;
        const char* warned;
    };
    // Listed profiles keep their order and found ones are added at the end, which is why an index
    // with only p2 settles as p2, p1. An entry without a folder is dropped and the rest close up.
    const Case cases[] = {
        {"an empty list",
         "",
         {{"p1", "Ann"}, {"p2", "Ben"}},
         "profile 'p1' (Ann) was not listed: listed again from its folder"},
        {"a player missing",
         ben,
         {{"p2", "Ben"}, {"p1", "Ann"}},
         "profile 'p1' (Ann) was not listed"},
        {"a player whose folder went",
         ann + ", " + cid + ", " + ben,
         {{"p1", "Ann"}, {"p2", "Ben"}},
         "profile 'p3' (Cid) is listed but its folder holds no save: dropped from the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path() / "profiles");
        {
            // Scoped so that this Session is gone before the index is changed behind its back.
            Session first(dir.path());
            first.profiles->create("Ann");
            first.profiles->create("Ben");  // current, named in the settings
            first.vars.set("coins", 4);
            first.profiles->save();
        }
        overwrite(dir.path() / "profiles" / "index.json",
                  R"({"format": "hopa-profiles", "version": 1, "profiles": [)" + c.listed + "]}");
        Session next(dir.path());
        EXPECT_TRUE(next.log.contains(c.warned));
        EXPECT_EQ(next.profiles->list(), c.settled);
        // Ben has to load with his 4 coins even in the first case, where the index did not list
        // him: settling comes before the lookup of the profile the settings name.
        EXPECT_TRUE(next.profiles->loadCurrent());
        EXPECT_EQ(next.profiles->current(), "p2");
        EXPECT_EQ(next.vars.get("coins"), Value(4));
        EXPECT_FALSE(fs::exists(dir.path() / "profiles" / "p2.retired"));
        Session again(dir.path());  // the settled list was written
        // Every warning expected above contains the word "listed", so its absence means there was
        // nothing left to settle.
        EXPECT_FALSE(again.log.contains("listed"));
        EXPECT_EQ(again.profiles->list(), c.settled);
    }
}

TEST_F(ProfilesTest, TemporariesOfInterruptedSavesAreRemovedWhenTheStoreOpens) {
    profiles.create("Ann");
    const fs::path folder = dir.path() / "profiles";
    // Two of these bear the name of a save's temporary in a place the store writes to. The other
    // two must stay: one is not named after a file the store saves, the other lies in a retired
    // folder.
    for (const char* left :
         {"index.json.tmp", "p1/profile.json.tmp", "p1/notes.tmp", "p2.retired/profile.json.tmp"})
        dir.write(std::string("profiles/") + left, "half a save");
    Session next(dir.path());
    EXPECT_FALSE(fs::exists(folder / "index.json.tmp"));
    EXPECT_FALSE(fs::exists(folder / "p1" / "profile.json.tmp"));
    EXPECT_TRUE(fs::exists(folder / "p1" / "notes.tmp"));                 // not a save's
    EXPECT_TRUE(fs::exists(folder / "p2.retired" / "profile.json.tmp"));  // kept whole
    EXPECT_EQ(next.profiles->list(), (std::vector<ProfileEntry>{{"p1", "Ann"}}));
}

// The settings still name p1 from the create, so loading is expected to fail and to give the real
// cause, not to pass as a store with nobody in it. Opening the store must not throw either.
TEST_F(ProfilesTest, AProfilesFolderThatIsAFileIsReportedAsSuch) {
    profiles.create("Ann");
    fs::remove_all(dir.path() / "profiles");
    dir.write("profiles", "not a folder");
    Session next(dir.path());
    const std::string problem =
        (dir.path() / "profiles").string() + " is a file, not the profiles folder";
    EXPECT_TRUE(next.log.contains(problem + ": no profile can be read or saved"));
    EXPECT_FALSE(next.profiles->loadCurrent());
    EXPECT_TRUE(next.log.contains("no profile 'p1' to load: " + problem));
}

TEST_F(ProfilesTest, WithoutASettingThatNamesItTheProfileSavedLastLoads) {
    // What happens to settings.json after the first Session: left as saved, made unreadable
    // together with its backup, or deleted together with its backup.
    enum class SettingsFile { Kept, Lost, Missing };
    struct Case {
        const char* name;
        // A nil Value stands for removing the setting altogether.
        Value setting;
        SettingsFile settings;
        const char* reported;
    };
    const Case cases[] = {
        {"a setting of another kind", 5, SettingsFile::Kept,
         "settings.json: setting \"profile\" is 5, not the name of a profile's folder"},
        {"settings lost with their backup", 5, SettingsFile::Lost, "its backup fails too"},
        {"a folder not listed", "p9", SettingsFile::Kept,
         "the settings name profile 'p9', which is not listed"},
        {"a path", "../p1", SettingsFile::Kept,
         "the settings name profile '../p1', which is not listed"},
        {"no setting", Value(), SettingsFile::Kept, "the settings name no profile"},
        // A kill between a new player's profile and the settings' first save.
        {"no settings file", Value(), SettingsFile::Missing, "the settings name no profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path() / "profiles");
        {
            Session first(dir.path());
            first.profiles->create("Ann");
            first.profiles->create("Ben");
            first.vars.set("coins", 7);
            first.profiles->save();  // Ben's
            if (c.setting.isNil())
                first.settings.remove("profile");
            else
                first.settings.set("profile", c.setting);
            first.settings.save();
        }
        const fs::path settings = dir.path() / platform::Settings::kFileName;
        if (c.settings == SettingsFile::Lost) {
            overwrite(settings, "{ cut");
            // Both copies have to fail; with a good backup the settings would be restored and the
            // case would test something else.
            overwrite(backupPath(settings), "{ cut too");
        } else if (c.settings == SettingsFile::Missing) {
            fs::remove(settings);
            fs::remove(backupPath(settings));
        }
        // Ann's save is the latest on disk.
        fs::last_write_time(profiles.fileOf("p1"),
                            fs::last_write_time(profiles.fileOf("p2")) + std::chrono::seconds(5));
        // Ben was saved last, but the file times just set put p1 five seconds ahead of p2, so p1
        // is the one to load. A gap of seconds also stays visible where file times are coarse.
        Session next(dir.path());
        EXPECT_TRUE(next.profiles->loadCurrent());
        EXPECT_TRUE(next.log.contains(c.reported));
        EXPECT_TRUE(next.log.contains("loading 'p1', the one saved last"));
        EXPECT_EQ(next.profiles->current(), "p1");
        // The fallback repairs the setting too, so the next start finds p1 by name. The file must
        // exist afterwards even in the case where it had been deleted.
        EXPECT_EQ(next.settings.get("profile"), Value("p1"));
        EXPECT_TRUE(fs::exists(settings));
    }
    // No profile was ever made in this folder. The unusable setting alone is no failure: true here
    // means that nothing went wrong, not that a profile is current.
    Session none(dir.path() / "empty");
    none.settings.set("profile", 5);
    EXPECT_TRUE(none.profiles->loadCurrent());  // nothing to load
    EXPECT_EQ(none.profiles->current(), "");
}

TEST_F(ProfilesTest, AProfileTooLargeToReadBackIsNotWritten) {
    profiles.create("Ann");
    vars.set("note", "kept");
    profiles.save();
    // The note by itself fills the whole limit, so the name, the signature and the quotes around
    // it push the file past kMaxSaveBytes.
    vars.set("note", std::string(kMaxSaveBytes, 'n'));
    EXPECT_THROW(profiles.save(), ScriptError);
    // The refused save must leave the earlier one intact, so a restart still finds "kept".
    Session next(dir.path());
    ASSERT_TRUE(next.profiles->load("p1"));
    EXPECT_EQ(next.vars.get("note"), Value("kept"));
}

}  // namespace
}  // namespace platform
