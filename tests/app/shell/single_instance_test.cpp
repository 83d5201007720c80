#include "app/shell/single_instance.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>
#include <set>

#include "app/shell/platform_paths.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    std::filesystem::path dataFolder() const { return documents.path() / "data"; }
    std::filesystem::path lockFile() const { return dataFolder() / "trainer.lock"; }
    // Every entry below the data folder, files with their sizes.
    std::set<std::string> dataFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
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
    EXPECT_FALSE(holdDocumentsFolder(second, "Esterby", "The trainer is already running."));

    EXPECT_EQ(shownTitle, "Esterby");
    EXPECT_TRUE(shownText.contains("already running")) << shownText.toStdString();
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(documents.read(lockFile()), lockBytes);
}

TEST_F(SingleInstanceTest, FirstStartHoldsTheFolderWithoutAMessage) {
    SingleInstanceLock lock(documents.path());
    EXPECT_TRUE(holdDocumentsFolder(lock, "Esterby", "The trainer is already running."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire());
}

}  // namespace
}  // namespace trainer
