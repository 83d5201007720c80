/*
 * Tests SingleInstanceLock and holdDocumentsFolder, which guard a documents folder with a lock
 * file at data/trainer.lock. Locks are taken in the same process, in forked children whose locks
 * die with them, and, when the tests run as root, as another user through asOtherUser.
 * holdDocumentsFolder shows a modal message when it refuses, so the tests queue a timer that reads
 * and accepts the box while the call waits on it. Results come back from children through exit
 * codes and a pipe, and snapshots of the folder tree taken before and after show that a refused
 * start writes nothing.
 */
#include "app/shell/single_instance.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <QApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/shell/localisation.h"
#include "app/shell/platform_paths.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// Preferences held in memory choose the interface language; the translations come from the source
// tree, with English and German offered and English as the fallback.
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

// The zero-delay timer fires inside the modal box's event loop, reads the box and accepts it, so
// the call can return; when no box is open the timer finds nothing and shown stays empty.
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
    // The child runs body and leaves through _exit, which skips the exit handlers and static
    // destructors copied from the parent by fork.
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no test expects.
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
    // Refused within the same process as well, so the lock is held per object, not per process.
    EXPECT_FALSE(second.tryAcquire());

    testing::TemporaryFolder otherDocuments;
    EXPECT_TRUE(SingleInstanceLock(otherDocuments.path()).tryAcquire()) << "another folder is free";

    // Destroying the first lock lets it go.
    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

TEST_F(SingleInstanceTest, LockLeftByACopyThatEndedIsTakenOver) {
    std::filesystem::create_directories(dataFolder());
    // A copy that ends without releasing its lock, as after a crash.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // tryLock(0) tries once without waiting; _exit skips the QLockFile destructor, so the file
        // stays behind naming a process that has ended.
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
    // Snapshot taken while only the first copy holds the lock, to compare after the second start.
    const std::set<std::string> before = dataFiles();
    const std::string lockBytes = documents.read(lockFile());

    QString shownTitle;
    QString shownText;
    // Queued before the call, since the message box waits until it is accepted.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    SingleInstanceLock second(documents.path());
    // English is chosen so that the "already running" check can match the text.
    EXPECT_FALSE(holdDocumentsFolder(second, "Esterby", *localisationIn("en")));

    EXPECT_EQ(shownTitle, "Esterby");
    EXPECT_TRUE(shownText.contains("already running")) << shownText.toStdString();
    EXPECT_EQ(dataFiles(), before);
    // The lock file's bytes stay as the running copy wrote them.
    EXPECT_EQ(documents.read(lockFile()), lockBytes);
}

TEST_F(SingleInstanceTest, FirstStartHoldsTheFolderWithoutAMessage) {
    SingleInstanceLock lock(documents.path());
    EXPECT_TRUE(holdDocumentsFolder(lock, "Esterby", *localisationIn("en")));
    // No modal box is left open after a start that holds the folder.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The lock stays held after holdDocumentsFolder returns, for as long as lock lives.
    EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire());
}

TEST_F(SingleInstanceTest, TheDataFolderAFirstStartMakesIsSyncedInTheDocumentsFolder) {
    // Records folder syncs while it lives; the new data folder is expected among them.
    const testing::RecordedFolderSyncs syncs;
    SingleInstanceLock lock(documents.path());
    ASSERT_TRUE(lock.tryAcquire());
    EXPECT_TRUE(syncs.syncedWith(dataFolder()));
}

TEST_F(SingleInstanceTest, HoldingTheFolderClearsWhatStoppedSavesLeft) {
    documents.write("data/quiz_list.json", "[]");
    // Files with the ".tmp-" suffix stand for stopped saves; holding the folder is expected to
    // remove them at any depth and to leave the finished file alone.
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

// Lets gtest print the case by its name in failure messages.
void PrintTo(const LeftLock& left, std::ostream* out) {
    *out << left.name;
}

class LeftLockTest : public SingleInstanceTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(LeftLockTest, IsTakenOverAndHeldFromThenOn) {
    std::filesystem::create_directories(dataFolder());
    // The data folder exists before the case leaves something at the lock's name.
    GetParam().leave(lockFile());

    SingleInstanceLock lock(documents.path());
    // On failure this prints the reason, or notes that another copy holds the lock.
    ASSERT_TRUE(lock.tryAcquire()) << lock.failure().value_or("held by another copy");
    EXPECT_FALSE(lock.failure());
    // symlink_status looks at the entry itself, so a link left in place would fail here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile())));
    EXPECT_FALSE(std::filesystem::exists(documents.path() / "elsewhere")) << "no link followed";
    EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire()) << "the lock is held now";
}

// Binary mode keeps an embedded zero byte and every other byte as given.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each case takes its name field as the name of the test.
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
                     // The same bytes as "junk"; only the permissions differ.
                     writeBytes(file, std::string("\x00\xff\x13junk", 8));
                     std::filesystem::permissions(file, std::filesystem::perms::none);
                 }},
        LeftLock{"aLinkElsewhere",
                 [](const auto& file) {
                     // The link points at a path beside the data folder that does not exist; the
                     // test checks that it is never created.
                     std::filesystem::create_symlink(file.parent_path().parent_path() / "elsewhere",
                                                     file);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, LockOfALiveCopyMeansRunningWhateverTheFileHolds) {
    SingleInstanceLock running(documents.path());
    ASSERT_TRUE(running.tryAcquire());
    // Empties the live copy's lock file, so the outcome must rest on the held lock and not on what
    // the file holds.
    writeBytes(lockFile(), "");

    SingleInstanceLock second(documents.path());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.failure()) << "another copy holds it: no failure";
}

TEST_F(SingleInstanceTest, LockIsTakenWhereNoByteCanBeWritten) {
    // A disk without room: every write that would grow a file fails.
    const int code = inChild([this] {
        // Without ignoring SIGXFSZ, the first write past the limit would kill the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // A file size limit of zero makes every write that would grow a file fail in this child.
        const rlimit noRoom{0, 0};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        SingleInstanceLock lock(documents.path());
        return lock.tryAcquire() ? 0 : 1;
    });
    // Exit code 0 means the lock was taken; a killed child would give -1.
    EXPECT_EQ(code, 0);
}

// A second copy started by another user, as after a start through sudo: that user may write the
// data folder but not the lock file the first user's copy made.
struct ForeignLockFile {
    const char* name;
    bool heldByALiveCopy;
    std::filesystem::perms mode;
    int expected;  // what the other user's copy finds, as otherUsersTry gives it
    // True when the lock file after the try is the one that was there before it, not a new file in
    // its place.
    bool sameFile;
};

void PrintTo(const ForeignLockFile& file, std::ostream* out) {
    *out << file.name;
}

// Exit codes of the other user's child; kUserNotSet means the child could not change its user.
constexpr int kHeld = 0;
constexpr int kRunning = 1;
constexpr int kNoLock = 2;
constexpr int kPermissionDenied = 3;
constexpr int kUserNotSet = 4;
// The user and group id the child switches to.
constexpr uid_t kOtherUser = 65534;

// Runs `body` in a child process as another user and gives its exit code.
template <class Body>
int asOtherUser(Body body) {
    return inChild([&] {
        // Drops the supplementary groups first, then the group, then the user, since after setuid
        // the process could no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 ||
            ::setuid(kOtherUser) != 0) {
            return kUserNotSet;
        }
        return body();
    });
}

class OtherUserTest : public SingleInstanceTest {
protected:
    void SetUp() override {
        // Changing to another user needs an effective user id of 0.
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to act as another user";
        }
        std::filesystem::create_directories(dataFolder());
        // Opens the documents folder to other users so that the child can reach the data folder.
        std::filesystem::permissions(documents.path(), std::filesystem::perms(0755));
        // access with X_OK, run as the other user, checks that the data folder can be searched.
        if (asOtherUser([this] { return ::access(dataFolder().c_str(), X_OK); }) != 0) {
            GTEST_SKIP() << "the temporary folder is closed to other users";
        }
    }

    // What a start of the other user's copy does, in the language of `localisation`: whether it
    // holds the folder, and the message it shows, passed back through a pipe.
    struct Start {
        bool held = false;
        ShownMessage shown;
    };
    // The pipe is made before the fork so the child has both ends; it closes the read end and
    // writes the box's object name and text, joined by a newline.
    Start otherUsersStart(const Localisation& localisation) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        const int code = asOtherUser([&] {
            ::close(ends[0]);
            SingleInstanceLock lock(documents.path());
            bool held = false;
            const ShownMessage shown = holdAndReadMessage(lock, localisation, held);
            const std::string message = (shown.objectName + "\n" + shown.text).toStdString();
            // A short write returns kNoLock, which the parent's check below rejects.
            return ::write(ends[1], message.data(), message.size()) ==
                           static_cast<ssize_t>(message.size())
                       ? (held ? kHeld : kRunning)
                       : kNoLock;
        });
        ::close(ends[1]);
        // The parent has closed its write end, so read returns 0 once the child's end is closed at
        // its exit.
        std::string message;
        char buffer[4096];
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
            message.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(ends[0]);
        EXPECT_TRUE(code == kHeld || code == kRunning) << "child ended with " << code;
        const QString text = QString::fromStdString(message);
        const qsizetype lineEnd = text.indexOf('\n');
        // Splits at the first newline, which the child writes even when no box was shown.
        return {code == kHeld, {text.left(lineEnd), text.mid(lineEnd + 1)}};
    }

    // Everything a start could change below the documents folder: each entry's name, kind,
    // owner, size and modification time, and a file's bytes.
    std::map<std::string, std::string> everythingBelow() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(documents.path())) {
            // lstat reports a link itself rather than what it points to.
            struct stat status {};
            EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0) << entry.path();
            std::string& described = entries[entry.path().string()];
            // Mode, owner, size and modification time to the nanosecond, so even a rewrite with
            // the same bytes shows.
            described = std::to_string(status.st_mode) + " " + std::to_string(status.st_uid) + " " +
                        std::to_string(status.st_size) + " " +
                        std::to_string(status.st_mtim.tv_sec) + "." +
                        std::to_string(status.st_mtim.tv_nsec);
            if (entry.is_regular_file()) {
                // The bytes follow the stat fields, so a change of content shows as well.
                described += " " + documents.read(entry.path());
            }
        }
        return entries;
    }

    // What the other user's copy finds when it tries the lock.
    int otherUsersTry() {
        // Maps the outcome to exit codes: held, refused without a failure because another copy
        // holds it, a failure with the message of EACCES, or any other failure.
        return asOtherUser([this] {
            SingleInstanceLock lock(documents.path());
            if (lock.tryAcquire()) {
                return kHeld;
            }
            if (!lock.failure()) {
                return kRunning;
            }
            // Only a failure text equal to strerror(EACCES) counts as denied; any other failure
            // gives kNoLock.
            return *lock.failure() == std::strerror(EACCES) ? kPermissionDenied : kNoLock;
        });
    }
};

class ForeignLockFileTest : public OtherUserTest,
                            public ::testing::WithParamInterface<ForeignLockFile> {
protected:
    // A second name for the lock file, outside the data folder: it keeps the file's inode in
    // use, so a file made in its place cannot get the same number.
    std::filesystem::path keepTheLockFile() const {
        const std::filesystem::path kept = documents.path() / "kept.lock";
        // The lock file must exist, so this runs after the lock was taken.
        std::filesystem::create_hard_link(lockFile(), kept);
        return kept;
    }
    static ino_t inodeOf(const std::filesystem::path& file) {
        struct stat status {};
        EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
        return status.st_ino;
    }
};

TEST_P(ForeignLockFileTest, IsTestedThroughWhatTheOtherUserMayOpen) {
    const ForeignLockFile& file = GetParam();
    auto running = std::make_unique<SingleInstanceLock>(documents.path());
    ASSERT_TRUE(running->tryAcquire());
    // In the free cases the first lock is let go, leaving its file behind.
    if (!file.heldByALiveCopy) {
        running.reset();
    }
    // The other user may now write the data folder but not the lock file, which stays root's.
    ASSERT_EQ(::chown(dataFolder().c_str(), kOtherUser, kOtherUser), 0);
    // 0644 lets the other user read the file; 0600 does not.
    std::filesystem::permissions(lockFile(), file.mode);
    const std::filesystem::path kept = keepTheLockFile();

    EXPECT_EQ(otherUsersTry(), file.expected);
    // A file made after the old one was removed gets another inode number, since the kept link
    // still holds the old one.
    EXPECT_EQ(inodeOf(lockFile()) == inodeOf(kept), file.sameFile);
    if (file.heldByALiveCopy) {
        EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire()) << "still held";
    }
}

// A free file the other user may read is locked in place; one that user may not read is replaced
// by a new file.
INSTANTIATE_TEST_SUITE_P(
    SingleInstance, ForeignLockFileTest,
    ::testing::Values(
        ForeignLockFile{"heldByALiveCopy", true, std::filesystem::perms(0644), kRunning, true},
        ForeignLockFile{"free", false, std::filesystem::perms(0644), kHeld, true},
        // Nothing a copy of the trainer could lock: replaced, as a link is.
        ForeignLockFile{"unreadableAndFree", false, std::filesystem::perms(0600), kHeld, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherUserTest, DataFolderTheUserMayNotWriteIsGivenAsTheReason) {
    // SetUp made the data folder as root, so the other user may not write it: the try fails with
    // EACCES and makes no lock file.
    EXPECT_EQ(otherUsersTry(), kPermissionDenied);
    EXPECT_FALSE(std::filesystem::exists(lockFile()));
}

// The data tree as a start through sudo leaves it: root's, with root's lock file, free again.
// The folders of `usersFolders` are given back to the other user; `unwritable` is the outermost
// one that user still may not write, which the message must name.
struct ForeignDataFolder {
    const char* name;
    std::vector<std::filesystem::path> usersFolders;
    std::filesystem::path unwritable;
    bool lockFileLeft = true;
};

void PrintTo(const ForeignDataFolder& folder, std::ostream* out) {
    *out << folder.name;
}

class ForeignDataFolderTest : public OtherUserTest,
                              public ::testing::WithParamInterface<ForeignDataFolder> {
protected:
    void SetUp() override {
        // GTEST_SKIP in the base's SetUp returns only from that function, so the skip has to be
        // checked again here.
        OtherUserTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        documents.write("data/quizzes/quiz_list.json", "[]");
        documents.write("data/results/quiz_8_questions.json", "{}");
        documents.write("data/results/leaderboards/quiz_8_allTime.json", "[]");
        // Left by a save that stopped: only a start that holds the folder clears it away.
        documents.write("data/results/quiz_8_sessions.json.tmp-4711-1", "[");
        // A start by root that ends at once: the temporary lock goes at the end of the statement
        // and leaves root's lock file behind.
        ASSERT_TRUE(SingleInstanceLock(documents.path()).tryAcquire());
        if (!GetParam().lockFileLeft) {
            // Removes the lock file for the case where a start would have to make it.
            std::filesystem::remove(lockFile());
        }
        for (const std::filesystem::path& folder : GetParam().usersFolders) {
            // Gives the listed folders to the other user; all others stay root's.
            ASSERT_EQ(::chown((documents.path() / folder).c_str(), kOtherUser, kOtherUser), 0);
        }
    }
};

TEST_P(ForeignDataFolderTest, StartIsRefusedNamingTheFolderAndWritesNothing) {
    const std::map<std::string, std::string> before = everythingBelow();
    // The folder's name, not the start of a longer path.
    const QRegularExpression named(
        QRegularExpression::escape(toQString(documents.path() / GetParam().unwritable)) +
        "(?![/\\w])");
    const struct {
        const char* language;
        QString words;
    } languages[] = {{"en", "cannot write to its data folder"},
                     {"de", "kann nicht in seinen Datenordner"}};
    // Both languages run against the same tree, which must be unchanged after both.
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(language);
        const Start start = otherUsersStart(*localisationIn(language));
        EXPECT_FALSE(start.held);
        EXPECT_EQ(start.shown.objectName, "lockFailedMessageBox");
        const std::string text = start.shown.text.toStdString();
        EXPECT_TRUE(start.shown.text.contains(words)) << text;
        EXPECT_TRUE(start.shown.text.contains(named)) << text;
        EXPECT_TRUE(start.shown.text.contains(std::strerror(EACCES))) << text;
    }
    EXPECT_EQ(everythingBelow(), before);
    // The refused starts of the other user left the lock free for root.
    EXPECT_TRUE(SingleInstanceLock(documents.path()).tryAcquire()) << "the lock was let go";
}

INSTANTIATE_TEST_SUITE_P(
    SingleInstance, ForeignDataFolderTest,
    ::testing::Values(
        ForeignDataFolder{"wholeDataFolder", {}, "data"},
        ForeignDataFolder{
            "quizzes", {"data", "data/results", "data/results/leaderboards"}, "data/quizzes"},
        ForeignDataFolder{"results", {"data", "data/quizzes"}, "data/results"},
        // The lock file the start would make is a change as well.
        ForeignDataFolder{
            "resultsWithoutALockFile", {"data", "data/quizzes"}, "data/results", false},
        ForeignDataFolder{"aFolderBelowResults",
                          {"data", "data/quizzes", "data/results"},
                          "data/results/leaderboards"}),
    [](const auto& info) { return std::string(info.param.name); });

// The running copy is root's and holds the lock; the other user cannot write the folder, yet the
// expected message is "already running", not a lock failure.
TEST_F(OtherUserTest, CopyHoldingADataFolderTheUserMayNotWriteIsAlreadyRunning) {
    documents.write("data/results/quiz_8_questions.json", "{}");
    SingleInstanceLock running(documents.path());
    ASSERT_TRUE(running.tryAcquire());
    const std::map<std::string, std::string> before = everythingBelow();

    const Start start = otherUsersStart(*localisationIn("en"));

    EXPECT_FALSE(start.held);
    EXPECT_EQ(start.shown.objectName, "alreadyRunningMessageBox");
    EXPECT_TRUE(start.shown.text.contains("already running")) << start.shown.text.toStdString();
    EXPECT_EQ(everythingBelow(), before);
    EXPECT_FALSE(SingleInstanceLock(documents.path()).tryAcquire()) << "still held";
}

TEST_F(SingleInstanceTest, NoLockAtAllSaysWhereAndWhyInTheInterfaceLanguage) {
    struct Case {
        const char* what;
        std::function<void()> block;
        std::filesystem::path named;
        // The system's reason, which varies with the library: only its presence is checked.
        bool givesTheSystemsReason;
        std::vector<QString> english;
        std::vector<QString> german;
    };
    // Two ways in which no lock can be made at all: a file where the data folder should be, and a
    // folder where the lock file should be.
    const Case cases[] = {
        {"data folder is a file",
         [this] { writeBytes(dataFolder(), "x"); },
         dataFolder(),
         true,
         {"cannot lock", "check that the folder exists and can be written to."},
         {"nicht sperren", "ob der Ordner vorhanden und beschreibbar ist."}},
        // The folder's name alone would send the user to a folder that is fine.
        {"lock is a folder",
         [this] { std::filesystem::create_directories(lockFile()); },
         lockFile(),
         false,
         {"cannot lock", "a folder stands where its lock file"},
         {"nicht sperren", "An der Stelle seiner Sperrdatei", "steht ein Ordner"}},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.what);
        // Each case starts with no data folder, so the previous case's blocker is gone.
        std::filesystem::remove_all(dataFolder());
        blocked.block();
        // Snapshot of everything below the documents folder, compared after both languages have
        // run.
        const std::set<std::string> before = entriesBelow(documents.path());
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(language);
            const auto localisation = localisationIn(language);
            SingleInstanceLock lock(documents.path());
            // Starts as true so that the check below proves holdDocumentsFolder set it to false.
            bool held = true;
            const ShownMessage shown = holdAndReadMessage(lock, *localisation, held);
            EXPECT_FALSE(held);
            EXPECT_EQ(shown.objectName, "lockFailedMessageBox");
            EXPECT_TRUE(shown.text.contains(toQString(blocked.named))) << shown.text.toStdString();
            // Here failure() holds the system's reason and must not be empty.
            ASSERT_TRUE(lock.failure());
            EXPECT_FALSE(lock.failure()->empty());
            // Only the "data folder is a file" case expects the system's reason in the message
            // text.
            EXPECT_EQ(shown.text.contains(QString::fromStdString(*lock.failure())),
                      blocked.givesTheSystemsReason)
                << shown.text.toStdString();
            for (const QString& words :
                 language == std::string("en") ? blocked.english : blocked.german) {
                EXPECT_TRUE(shown.text.contains(words)) << shown.text.toStdString();
            }
        }
        EXPECT_EQ(entriesBelow(documents.path()), before) << "nothing written";
    }
}

}  // namespace
}  // namespace trainer
