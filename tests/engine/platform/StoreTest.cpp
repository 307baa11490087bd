#include "engine/platform/Store.h"

#include <unistd.h>

#include <fstream>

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
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static std::ptrdiff_t LinesSaid() {
        const std::string text = testing::internal::GetCapturedStderr();
        return std::count(text.begin(), text.end(), '\n');
    }

    const fs::path directory = fs::temp_directory_path() / fmt::format("kestrelbay-store-{}", getpid());
    const fs::path path = directory / "settings.json";
};

TEST_F(StoreTest, KeepsEachKindOfValueBetweenRuns) {
    const fs::path nested = directory / "not/there/yet.json";
    {
        const StoreFile file(nested);
        store::SetInt("count", -3);
        store::SetFloat("whole", 1);
        store::SetFloat("quiet", 0.04f);
        store::SetString("name", "Zoë \"Z\"\n");
    }
    const auto before = store::All();
    store::Clear();

    const StoreFile file(nested);
    EXPECT_EQ(store::All(), before);
    EXPECT_EQ(store::GetInt("whole", 7), 7);
}

TEST_F(StoreTest, SavesSoonEvenWhileAValueKeepsChangingAndNeverWritesIntoTheOldFile) {
    std::ofstream(path) << "{}";
    fs::create_hard_link(path, directory / "old");
    StoreFile file(path);

    for (int frame = 0; frame < 60; ++frame) {
        store::SetInt("frame", frame);
        file.Update(1.0f / 60);
    }

    EXPECT_NE(Read(path).find("frame"), std::string::npos);
    EXPECT_EQ(Read(directory / "old"), "{}");
}

TEST_F(StoreTest, SetsADamagedFileAsideInOneLine) {
    for (const std::string text : {"", "{\"a\": 1, \"b", "[1]", "{\"a\": 1, \"b\": {}}", "\xFF\xFE"}) {
        SCOPED_TRACE(text);
        std::ofstream(path) << text;
        testing::internal::CaptureStderr();
        const StoreFile file(path);

        EXPECT_EQ(LinesSaid(), 1);
        EXPECT_TRUE(store::All().empty());
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(Read(directory / "settings.json.damaged"), text);
    }
}

TEST_F(StoreTest, ComplainsOnceAndPlaysOnWhenItCannotWrite) {
    std::ofstream(path) << "a file, where a directory is needed";
    testing::internal::CaptureStderr();
    {
        StoreFile file(path / "settings.json");
        for (int second = 0; second < 3; ++second) {
            store::SetInt("second", second);
            file.Update(1);
        }
    }
    EXPECT_EQ(LinesSaid(), 1);
    EXPECT_EQ(store::GetInt("second"), 2);
}

}  // namespace
}  // namespace kb
