#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "base/Files.h"
#include "platform/scene/Engine.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/JsonLinesFile.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

std::string LargeValue(int number) {
    return std::string(300'000, static_cast<char>('a' + number % 26));
}

/// Stores ever higher numbers, and tells the pipe of each one once it is stored.
[[noreturn]] void WriteForever(const fs::path& file, int pipe) {
    KeyValueStore store(file);
    for (int number = store.GetInt("number") + 1;; ++number) {
        store.SetString("large", LargeValue(number));
        store.SetInt("number", number);
        if (write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

TEST(Preferences, KeepTheirValuesFromRunToRun) {
    const TempFolder folder;
    const std::string binary("a\0'b", 4);
    {
        Engine engine({.dataDir = folder.Path() / "new"});
        auto& preferences = engine.Get<Preferences>();
        preferences.SetString("text", binary);
        preferences.SetString("empty", "");
        preferences.SetInt("number", -7);
        preferences.SetInt("gone", 1);
        preferences.DeleteKey("gone");
    }
    Engine engine({.dataDir = folder.Path() / "new"});
    const auto& preferences = engine.Get<Preferences>();
    EXPECT_EQ(preferences.GetString("text"), binary);
    EXPECT_EQ(preferences.GetString("empty", "fallback"), "");
    EXPECT_EQ(preferences.GetInt("number"), -7);
    EXPECT_EQ(preferences.GetInt("text", 5), 5);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST(Preferences, SurviveBeingKilledWhileWriting) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteForever(file, ends[1]);
        close(ends[1]);

        int confirmed = 0;
        ASSERT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(ends[0]);

        const KeyValueStore store(file);
        const int number = store.GetInt("number");
        const std::string large = store.GetString("large");
        EXPECT_FALSE(store.SetAsideFile());
        EXPECT_GE(number, confirmed);
        EXPECT_TRUE(large == LargeValue(number) || large == LargeValue(number + 1));
    }
}

TEST(Preferences, SetAnUnreadableFileAside) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
    const std::string rubbish(5000, 'x');
    std::ofstream(file) << rubbish;

    KeyValueStore store(file);
    store.SetInt("number", 1);
    EXPECT_EQ(ReadFile(store.SetAsideFile().value()), rubbish);
    EXPECT_EQ(KeyValueStore(file).GetInt("number"), 1);
}

TEST(Preferences, AFolderInTheirPlaceIsReportedByPathAndCause) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
    fs::create_directories(file / "kept");
    try {
        KeyValueStore store(file);
        ADD_FAILURE() << "A folder was taken for the preferences";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("folder")));
    }
    EXPECT_TRUE(fs::is_directory(file / "kept"));
}

TEST(CredentialStore, KeepsSecretsWhereOnlyThePlayerCanReadThem) {
    const TempFolder folder;
    const auto inNewRun = [&](auto work) { return work(Engine({.dataDir = folder.Path()}).Get<CredentialStore>()); };
    const auto readToken = [](CredentialStore& store) { return store.Read("token"); };

    inNewRun([](CredentialStore& store) { store.Write("token", "secret"); });
    EXPECT_EQ(inNewRun(readToken), "secret");
    EXPECT_EQ(fs::status(folder.Path() / "credentials/token").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    inNewRun([](CredentialStore& store) { store.Delete("token"); });
    EXPECT_EQ(inNewRun(readToken), std::nullopt);
    EXPECT_THROW(inNewRun([](CredentialStore& store) { store.Write("../token", "secret"); }), std::invalid_argument);
}

TEST(JsonLinesFile, KeepsTheNewestLinesWithinItsCap) {
    const TempFolder folder;
    JsonLinesFile journal(folder.Path() / "logs/events.jsonl", 6);
    for (int number = 10; number < 15; ++number) EXPECT_TRUE(journal.Append(std::to_string(number)));
    EXPECT_FALSE(journal.Append("1234567"));
    EXPECT_EQ(ReadFile(journal.Path().string() + ".1") + ReadFile(journal.Path()), "12\n13\n14\n");
}

}  // namespace
