#include "app/shell/single_instance.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>
#include <fstream>
#include <functional>
#include <set>

#include "app/shell/localisation.h"
#include "app/shell/platform_paths.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

std::unique_ptr<Localisation> localisationIn(const char* language) {
    auto preferences = std::make_shared<testing::MemoryPreferences>();
    preferences->setText("locale", language);
    return std::make_unique<Localisation>(
        LocalisationSetup{std::filesystem::path(TRAINER_SOURCE_DIR) / "assets" / "translations",
                          {"en", "de"},
                          "en"},
        preferences);
}

// The message that holdDocumentsFolder showed; empty when it showed none.
struct ShownMessage {
    QString objectName;
    QString text;
};

ShownMessage holdAndReadMessage(SingleInstanceLock& lock, const Localisation& localisation,
                                bool& held) {
    ShownMessage shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = {box->objectName(), box->text()};
            box->accept();
        }
    });
    held = holdDocumentsFolder(lock, "Esterby", localisation);
    return shown;
}

// Runs `body` in a child process and gives its exit code, so that a lock it takes dies with it.
template <class Body>
int inChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    std::filesystem::path dataFolder() const { return documents.path() / "data"; }
    std::filesystem::path lockFile() const { return dataFolder() / "trainer.lock"; }
    // Every entry below the data folder, files with their sizes.
    std::set<std::string> dataFiles() const { return entriesBelow(dataFolder()); }
    static std::set<std::string> entriesBelow(const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            names.insert(entry.path().string() +
                         (entry.is_regular_file() ? " " + std::to_string(entry.file_size()) : ""));
        }
        return names;
    }

    testing::TemporaryFolder documents;
};

TEST_F(SingleInstanceTest, SecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    auto first = std::make_unique<SingleInstanceLock>(documents.path());
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(std::filesystem::exists(lockFile()));

    SingleInstanceLock second(documents.path());
    EXPECT_FALSE(second.tryAcquire());

    testing::TemporaryFolder otherDocuments;
    EXPECT_TRUE(SingleInstanceLock(otherDocuments.path()).tryAcquire()) << "another folder is free";

    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

TEST_F(SingleInstanceTest, LockLeftByACopyThatEndedIsTakenOver) {
    std::filesystem::create_directories(dataFolder());
    // A copy that ends without releasing its lock, as after a crash.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile abandoned(toQString(lockFile()));
        _exit(abandoned.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(lockFile()));

    SingleInstanceLock lock(documents.path());
    EXPECT_TRUE(lock.tryAcquire());
}

TEST_F(SingleInstanceTest, SecondStartSaysSoAndWritesNothing) {
    SingleInstanceLock running(documents.path());
    ASSERT_TRUE(running.tryAcquire());
    std::filesystem::create_directories(dataFolder() / "results");
    // The running copy's save under way: the second start must not clear it away.
    documents.write("data/results/quiz_8_questions.json.tmp-4711-1", "[");
    const std::set<std::string> before = dataFiles();
    const std::string lockBytes = documents.read(lockFile());

    QString shownTitle;
    QString shownText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    SingleInstanceLock second(documents.path());
    EXPECT_FALSE(holdDocumentsFolder(second, "Esterby", *localisationIn("en")));

    EXPECT_EQ(shownTitle, "Esterby");
    EXPECT_TRUE(shownText.contains("already running")) << shownText.toStdString();
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(documents.read(lockFile()), lockBytes);
}

TEST_F(SingleInstanceTest, FirstStartHoldsTheFolderWithoutAMessage) {
    SingleInstanceLock lock(documents.path());
    EXPECT_TRUE(holdDocumentsFolder(lock, "Esterby", *localisationIn("en")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire());
}

TEST_F(SingleInstanceTest, TheDataFolderAFirstStartMakesIsSyncedInTheDocumentsFolder) {
    const testing::RecordedFolderSyncs syncs;
    SingleInstanceLock lock(documents.path());
    ASSERT_TRUE(lock.tryAcquire());
    EXPECT_TRUE(syncs.syncedWith(dataFolder()));
}

TEST_F(SingleInstanceTest, HoldingTheFolderClearsWhatStoppedSavesLeft) {
    documents.write("data/quiz_list.json", "[]");
    documents.write("data/quiz_list.json.tmp-4711-1", "[{\"half");
    documents.write("data/results/quiz_8_sessions.json.tmp-4711-2", "[");
    SingleInstanceLock lock(documents.path());

    ASSERT_TRUE(holdDocumentsFolder(lock, "Esterby", *localisationIn("en")));

    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "quiz_list.json.tmp-4711-1"));
    EXPECT_FALSE(
        std::filesystem::exists(dataFolder() / "results" / "quiz_8_sessions.json.tmp-4711-2"));
    EXPECT_EQ(documents.read("data/quiz_list.json"), "[]");
}

// What a power loss, a crash or another program can leave at the lock's name. None of them is held
// by a live copy, so each is taken over.
struct LeftLock {
    const char* name;
    std::function<void(const std::filesystem::path& lockFile)> leave;
};

void PrintTo(const LeftLock& left, std::ostream* out) {
    *out << left.name;
}

class LeftLockTest : public SingleInstanceTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(LeftLockTest, IsTakenOverAndHeldFromThenOn) {
    std::filesystem::create_directories(dataFolder());
    GetParam().leave(lockFile());

    SingleInstanceLock lock(documents.path());
    ASSERT_TRUE(lock.tryAcquire()) << lock.failure().value_or("held by another copy");
    EXPECT_FALSE(lock.failure());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile())));
    EXPECT_FALSE(std::filesystem::exists(documents.path() / "elsewhere")) << "no link followed";
    EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire()) << "the lock is held now";
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    SingleInstance, LeftLockTest,
    ::testing::Values(
        LeftLock{"empty", [](const auto& file) { writeBytes(file, ""); }},
        LeftLock{"junk",
                 [](const auto& file) { writeBytes(file, std::string("\x00\xff\x13junk", 8)); }},
        LeftLock{"ofAnEndedProcess",
                 [](const auto& file) { writeBytes(file, "999999999\nesterby\nnohost\n"); }},
        // Junk as well: root reads it all the same, and junk is never taken for stale by a lock
        // that reads the file.
        LeftLock{"unreadable",
                 [](const auto& file) {
                     writeBytes(file, std::string("\x00\xff\x13junk", 8));
                     std::filesystem::permissions(file, std::filesystem::perms::none);
                 }},
        LeftLock{"aLinkElsewhere",
                 [](const auto& file) {
                     std::filesystem::create_symlink(file.parent_path().parent_path() / "elsewhere",
                                                     file);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, LockOfALiveCopyMeansRunningWhateverTheFileHolds) {
    SingleInstanceLock running(documents.path());
    ASSERT_TRUE(running.tryAcquire());
    writeBytes(lockFile(), "");

    SingleInstanceLock second(documents.path());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.failure()) << "another copy holds it: no failure";
}

TEST_F(SingleInstanceTest, LockIsTakenWhereNoByteCanBeWritten) {
    // A disk without room: every write that would grow a file fails.
    const int code = inChild([this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, 0};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        SingleInstanceLock lock(documents.path());
        return lock.tryAcquire() ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(SingleInstanceTest, NoLockAtAllNamesTheFolderAndTheReasonInTheInterfaceLanguage) {
    struct Case {
        const char* what;
        std::function<void()> block;
        const char* reason;
    };
    const Case cases[] = {
        // The system's reason for that one varies with the library: only its presence is checked.
        {"data folder is a file", [this] { writeBytes(dataFolder(), "x"); }, ""},
        {"lock is a folder", [this] { std::filesystem::create_directories(lockFile()); },
         "Is a directory"},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.what);
        std::filesystem::remove_all(dataFolder());
        blocked.block();
        const std::set<std::string> before = entriesBelow(documents.path());
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(language);
            const auto localisation = localisationIn(language);
            SingleInstanceLock lock(documents.path());
            bool held = true;
            const ShownMessage shown = holdAndReadMessage(lock, *localisation, held);
            EXPECT_FALSE(held);
            EXPECT_EQ(shown.objectName, "lockFailedMessageBox");
            EXPECT_TRUE(shown.text.contains(toQString(dataFolder()))) << shown.text.toStdString();
            ASSERT_TRUE(lock.failure());
            EXPECT_FALSE(lock.failure()->empty());
            EXPECT_TRUE(shown.text.contains(QString::fromStdString(*lock.failure())));
            EXPECT_TRUE(shown.text.contains(blocked.reason)) << shown.text.toStdString();
            EXPECT_TRUE(shown.text.contains(language == std::string("en") ? "cannot lock"
                                                                          : "nicht sperren"))
                << shown.text.toStdString();
        }
        EXPECT_EQ(entriesBelow(documents.path()), before) << "nothing written";
    }
}

}  // namespace
}  // namespace trainer
