/*
 * Checks how settings survive between memory and a JSON file, above all when the file is damaged,
 * unreadable or cannot be written. The store functions work on values in memory. A StoreFile loads
 * them when it is made, saves changes from Update and saves what is left when it is destroyed, so
 * the tests use scopes to decide when a save happens. Complaints go to stderr, where the tests
 * capture them and count the lines.
 */
#include "engine/platform/Store.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/platform/desktop/StoreFile.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

class StoreTest : public SceneTest {
protected:
    StoreTest() { fs::create_directories(directory); }
    ~StoreTest() override { fs::remove_all(directory); }

    static std::string Read(const fs::path& file) {
        std::ifstream stream(file);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static void Write(const fs::path& file, std::string_view text) { std::ofstream(file) << text; }

    // Ends the capture as well, so each call needs a CaptureStderr before it and the result has to
    // be kept if it is used twice.
    static std::string Said() { return testing::internal::GetCapturedStderr(); }

    static std::ptrdiff_t LinesIn(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(directory)) {
            if (entry.path().filename().string().starts_with("settings.json.damaged-")) copies.push_back(entry.path());
        }
        // Directory entries come in no fixed order. Sorted by name the newest copy is last, which
        // the tests rely on.
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    // Changes a value and gives the file every chance to be written.
    void ChangeAndClose(const fs::path& at) const {
        StoreFile file(at);
        store::SetInt("changed", 1);
        file.Update(1);
    }

    // The process number keeps test runs at the same time out of each other's way. This has to be
    // declared before path, which is built from it.
    const fs::path directory = fs::temp_directory_path() / fmt::format("kestrelbay-store-{}", getpid());
    const fs::path path = directory / "settings.json";
};

// Runs the check as a user who may not read another's private file. Root may read anything, so a test run by root
// forks, and the child gives up its rights first.
void AsUnprivilegedUser(const std::function<void()>& check) {
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr id_t kNobody = 65534;
        // The user has to change last, because without root's rights the groups could no longer be
        // changed.
        const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        EXPECT_TRUE(dropped) << "the rights could not be given up";
        if (dropped) check();
        // Leaves at once, so that the child neither runs the remaining tests nor removes the
        // directory its parent still uses. Failures recorded here stay in the child's memory, so
        // the exit status has to carry them.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check failed as an unprivileged user";
}

TEST_F(StoreTest, KeepsEachKindOfValueBetweenRuns) {
    const fs::path nested = directory / "not/there/yet.json";
    {
        const StoreFile file(nested);
        store::SetInt("count", -3);
        // Without a fraction this could come back as an int, which the comparison of all values
        // would show.
        store::SetFloat("whole", 1);
        store::SetFloat("quiet", 0.04f);
        store::SetFloat("largest", std::numeric_limits<float>::max());
        store::SetString("name", "Zoë \"Z\"\n");
    }
    const auto before = store::All();
    // Empties the memory once the file is closed, so that the values compared below can only have
    // come from the file.
    store::Clear();

    const StoreFile file(nested);
    EXPECT_EQ(store::All(), before);
}

TEST_F(StoreTest, SavesSoonEvenWhileAValueKeepsChangingAndNeverWritesIntoTheOldFile) {
    Write(path, "{}");
    // A second name for the same file. Writing into it would change what both names show, while
    // putting a new file in its place leaves this one as it was.
    fs::create_hard_link(path, directory / "old");
    StoreFile file(path);

    // The value changes in every frame for one second. If each change started the wait afresh,
    // nothing would be saved by the end. The file is still open when it is read, so closing it
    // cannot have done the work.
    for (int frame = 0; frame < 60; ++frame) {
        store::SetInt("frame", frame);
        file.Update(1.0f / 60);
    }

    EXPECT_NE(Read(path).find("frame"), std::string::npos);
    EXPECT_EQ(Read(directory / "old"), "{}");
}

TEST_F(StoreTest, SetsEachDamagedFileAsideUnderANameOfItsOwnAndKeepsTheNewestFive) {
    // Over a megabyte is damaged however well it reads: the game never writes that much.
    const std::string huge = fmt::format("{{\"a\": \"{}\"}}", std::string(1 << 20, 'x'));
    // Empty, cut off, not an object, not UTF-8, a number out of range, too long, and a broken
    // word.
    const std::vector<std::string> texts = {"", "{\"a\": 1, \"b", "[1]", "\xFF\xFE", "{\"a\": 1e99999}", huge, "nul"};
    for (const std::string& text : texts) {
        // Shortened, so that a failure does not print a megabyte.
        SCOPED_TRACE(text.substr(0, 20));
        Write(path, text);
        testing::internal::CaptureStderr();
        const StoreFile file(path);

        EXPECT_EQ(LinesIn(Said()), 1);
        EXPECT_TRUE(store::All().empty());
        EXPECT_FALSE(fs::exists(path));
        ASSERT_FALSE(DamagedCopies().empty());
        // The copy has to hold exactly what was in the file, so that a player's settings could
        // still be rescued by hand.
        EXPECT_EQ(Read(DamagedCopies().back()), text);
    }

    const auto kept = DamagedCopies();
    ASSERT_EQ(kept.size(), store::kDamagedCopiesKept);
    for (std::size_t copy = 0; copy < kept.size(); ++copy) {
        // With seven texts and five copies kept, copy 0 is texts[2] and copy 4 is texts[6].
        EXPECT_EQ(Read(kept[copy]), texts[texts.size() - kept.size() + copy]);
    }
}

TEST_F(StoreTest, AValueThatNoSettingCanHoldCostsOnlyItsOwnKey) {
    // 1e39 is beyond a float and 3000000000 beyond an int of 32 bits. 1e400 costs just its key,
    // whereas the 1e99999 above spoils its whole file.
    for (const std::string bad : {"1e39", "-1e39", "1e400", "null", "3000000000", "true", "{}", "[0.5]"}) {
        SCOPED_TRACE(bad);
        Write(path, fmt::format(R"({{"Quality": 2, "mainGameVolume": 0.5, "mainMusicVolume": {}, "name": "Z"}})", bad));
        testing::internal::CaptureStderr();
        {
            StoreFile file(path);
            const std::string said = Said();
            EXPECT_EQ(LinesIn(said), 1);
            EXPECT_NE(said.find("\"mainMusicVolume\""), std::string::npos) << said;

            EXPECT_FALSE(store::Has("mainMusicVolume"));
            EXPECT_EQ(store::GetInt("Quality"), 2);
            EXPECT_EQ(store::GetFloat("mainGameVolume"), 0.5f);
            EXPECT_EQ(store::GetString("name"), "Z");
            // Closing the file has to save this change, and that save also drops the bad key, as
            // checked below.
            store::SetInt("changed", 1);
        }
        EXPECT_TRUE(DamagedCopies().empty());
        EXPECT_EQ(Read(path).find("mainMusicVolume"), std::string::npos);
    }
}

TEST_F(StoreTest, NeverTakesOrWritesAValueThatIsNotFinite) {
    StoreFile file(path);
    store::SetFloat("volume", 0.5f);
    // JSON has no way to write these, so one that got in could make the saved file unreadable.
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        ExpectErrors(1);
        testing::internal::CaptureStderr();
        store::SetFloat("volume", bad);
        EXPECT_NE(Said().find("\"volume\""), std::string::npos);
        // The refused value must leave the earlier one in place.
        EXPECT_EQ(store::GetFloat("volume"), 0.5f);
    }
}

TEST_F(StoreTest, AValueOfTheWrongKindOrOutOfRangeReadsAsBeforeAndSaysSoOnce) {
    // What the file holds, what a read within 0 to 1 gives, and whether it is reported.
    struct Case {
        std::string stored;
        float reads;
        bool warns;
    };
    const Case cases[] = {
        {"\"loud\"", 0, true},  {"-0.5", 0, true}, {"1.5", 1, true},
        {"0.25", 0.25f, false}, {"1", 1, false},   {"0", 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        Write(path, fmt::format(R"({{"mainGameVolume": {}}})", test.stored));
        const StoreFile file(path);
        testing::internal::CaptureStderr();

        EXPECT_EQ(store::GetFloatWithin("mainGameVolume", 0, 1), test.reads);
        // The second read has to give the same value without a second warning, since a game may
        // read a setting in each frame.
        EXPECT_EQ(store::GetFloatWithin("mainGameVolume", 0, 1), test.reads);
        const std::string said = Said();
        EXPECT_EQ(LinesIn(said), test.warns ? 1 : 0);
        EXPECT_EQ(said.find("\"mainGameVolume\"") != std::string::npos, test.warns) << said;
    }

    Write(path, R"({"GrafikAyar": 1.5, "name": 3})");
    const StoreFile file(path);
    testing::internal::CaptureStderr();
    // A fraction is not cut down to 1 but counts as the wrong kind, so the default is returned.
    EXPECT_EQ(store::GetInt("GrafikAyar"), 0);
    EXPECT_EQ(store::GetString("name", "none"), "none");
    const std::string said = Said();
    EXPECT_EQ(LinesIn(said), 2);
    EXPECT_NE(said.find("\"GrafikAyar\""), std::string::npos) << said;
}

TEST_F(StoreTest, AFileThatCannotBeReadIsLeftAloneAndNothingIsSavedOverIt) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> expectUntouched;
    };
    const std::string text = R"({"Quality": 2})";
    // Opening a pipe to read can wait for a writer that never comes, and reading the device would
    // never end, so both have to be recognised without reading them.
    const Case cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }, [&] { EXPECT_TRUE(fs::is_fifo(path)); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", path); },
         [&] {
             // Passing an error code makes a missing link fail the comparison and not throw.
             std::error_code error;
             EXPECT_EQ(fs::read_symlink(path, error), "/dev/zero");
         }},
        {"a directory", [&] { fs::create_directory(path); }, [&] { EXPECT_TRUE(fs::is_directory(path)); }},
        {"a private file of another user",
         [&] {
             Write(path, text);
             fs::permissions(path, fs::perms::none);
         },
         [&] { EXPECT_EQ(Read(path), text); }},
    };
    // Anybody may write here, so that a save over the file would succeed.
    fs::permissions(directory, fs::perms::all);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.make();
        // A forked child shares the files but not the memory. What it does to the path can be
        // checked afterwards, while the expectations about the store have to be inside.
        AsUnprivilegedUser([&] {
            testing::internal::CaptureStderr();
            ChangeAndClose(path);
            const std::string said = Said();
            // One line for loading and saving together, although a value was changed and the file
            // was closed.
            EXPECT_EQ(LinesIn(said), 1);
            EXPECT_NE(said.find("will not be kept"), std::string::npos) << said;
            // The fallback of 7 shows that the stored 2 was not loaded.
            EXPECT_EQ(store::GetInt("Quality", 7), 7);
        });
        test.expectUntouched();
        EXPECT_TRUE(DamagedCopies().empty());
        // Makes room for the next case. A link is removed itself, not what it points to.
        fs::remove_all(path);
    }
}

TEST_F(StoreTest, SavesThroughALinkIntoItsTarget) {
    const fs::path target = directory / "elsewhere/kept.json";
    fs::create_directories(target.parent_path());
    Write(target, "{}");
    // A relative target counts from the directory of the link, not from the one the test runs in.
    fs::create_symlink("elsewhere/kept.json", path);

    ChangeAndClose(path);

    // Renaming a new file onto the link's own path would have replaced the link.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_NE(Read(target).find("changed"), std::string::npos);
}

TEST_F(StoreTest, RemovesWhatASaveKilledBeforeItsRenameLeftBehind) {
    // No process has a number this large, and the parent of this one runs for as long as it does.
    const fs::path dead = directory / "settings.json.99999999.tmp";
    const fs::path running = directory / fmt::format("settings.json.{}.tmp", getppid());
    // Left behind by another settings file, so it must stay even though its process is gone.
    const fs::path other = directory / "other.json.99999999.tmp";
    for (const fs::path& file : {dead, running, other}) Write(file, "{\"half");

    const StoreFile file(path);

    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(StoreTest, ComplainsOnceAndPlaysOnWhenItCannotWrite) {
    Write(path, "a file, where a directory is needed");
    testing::internal::CaptureStderr();
    {
        // The parent of this path is a plain file, so each of the saves fails.
        StoreFile file(path / "settings.json");
        for (int second = 0; second < 3; ++second) {
            store::SetInt("second", second);
            file.Update(1);
        }
    }
    EXPECT_EQ(LinesIn(Said()), 1);
    // The values live on in memory without a file.
    EXPECT_EQ(store::GetInt("second"), 2);
}

}  // namespace
}  // namespace kb
