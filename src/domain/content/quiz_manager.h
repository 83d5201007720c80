#pragma once

// Turns a quiz list entry into a complete quiz: the shipped content (encrypted or plain assets,
// parsed once per process and file stem) merged with the user's own questions, categories and
// explanations from <documents>/data/quizzes; and writes the user's own part back there.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/encryption_utils.h"
#include "domain/content/import_result.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_metadata.h"
#include "domain/content/shipped_quiz_reader.h"
#include "domain/support/clock.h"

namespace trainer {

class AppConfig;
class QuizStatisticManager;
struct StoredUserQuiz;

// The user's own content of a quiz could not be read, so writing over it would lose it: the
// save is refused and the files stay as they are.
class UserContentUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LoadedQuiz {
    Quiz quiz;
    // False when the user's files of the quiz exist but could not be read: their content is
    // missing from quiz, so nothing may write over those files or prune statistics for them.
    bool userContentLoaded = true;
    // The user's own records as they were stored when the quiz was loaded. A save stores only
    // what it changed against them, so what another copy of the quiz stored since stays.
    QuizContentLists asStored{};
    // While userContentLoaded is false: why, in one line that names the file and the reason.
    std::string userContentError{};
};

class QuizManager {
public:
    // assets: the installed assets folder. documentsFolder: the user's documents folder; its
    // "data/quizzes" holds the quiz list, the user's quiz files and the folder "encrypted" of
    // copies. The clock serves the quiz list store.
    QuizManager(AssetFolder assets, const std::filesystem::path& documentsFolder,
                ContentKeyInputs key, std::shared_ptr<const WallClock> clock);
    // The documents folder and content key of the configuration's edition, the system clock.
    QuizManager(AssetFolder assets, const AppConfig& config);

    // The shipped quiz merged with the user's content; a quiz without shipped content that the
    // user created is built from the user's files alone, with the settings of its user
    // metadata. Throws the underlying error, after logging "Failed to build quiz", when the
    // shipped quiz (or the user-created quiz) cannot be read.
    LoadedQuiz build(const QuizListItem& entry) const;

    // The user's own content of the entry's quiz alone. Never throws: when nothing is stored, or
    // after a read failure (userContentLoaded false), an empty quiz named after the entry.
    LoadedQuiz loadUserQuizContent(const QuizListItem& entry) const;

    // Stores the user's own part of the quiz (see storedUserContent) in the four user files of
    // its stem, each replaced in one step (categories and explanations before the questions that
    // name them; records the save removes leave their file in a second step after the
    // questions), then sets the entry's count of user questions (logged when the list cannot
    // take it: the quiz selection counts them again). The stored files are read first:
    // what the quiz changed against quiz.asStored is applied to them (rebaseUserContent), a file
    // holding rows that did not read is moved aside before it is replaced. Refuses with
    // UserContentUnavailable, writing nothing, when the quiz was built without the user's
    // content or the stored files cannot be read now; throws UnstorableQuestion, writing
    // nothing, for answers the file cannot hold. The save has taken once the file that makes it
    // read stands (the questions file, or the metadata file of a quiz whose own files are new):
    // a later step that fails (dropping the records that leave, the metadata's counts) is logged
    // and done again by the next save, and NotDurableError, thrown once every step was tried,
    // says that a file that stands could not be synced. A failure before that file stands is
    // logged ("Error saving quiz: " + stem) and passed on as a plain error, also when a file's
    // folder sync failed after its rename: the quiz reads as before, and the files written
    // before the failure stay unread. Saves never overlap (lockQuizData).
    void saveQuiz(const LoadedQuiz& quiz, const ImportResult* import = nullptr) const;

    // Writes the user metadata file alone (the settings, no counts). Refuses with
    // UserContentUnavailable when the stored files cannot be read. Logs and passes on failures.
    void saveMetadata(const Quiz& quiz) const;
    // Stores the quiz's exam settings in the quiz's exam-settings file (exam_settings_file.h),
    // which build and the statistics engine apply, then its settings through saveMetadata. The
    // settings have changed once the exam-settings file stands: a metadata file that cannot be
    // written then is logged and written by the next save, and NotDurableError, once both were
    // tried, says that a file that stands could not be synced. Refuses with
    // UserContentUnavailable, writing nothing, when the stored files cannot be read; logs and
    // passes on a failure of the exam-settings file, which leaves the settings as they were.
    void updateQuizSettings(const Quiz& quiz) const;

    // Whether shipped content exists for the entry's file stem (cached or among the assets).
    bool hasShippedContent(const QuizListItem& entry) const;
    // Stands for what the user's files of the entry's quiz hold (userContentFingerprint): it
    // changes with every change of the questions that build returns, the shipped content
    // aside, which stays as it is while the program runs.
    std::optional<std::size_t> userContentFingerprint(const QuizListItem& entry) const;

    // Moves a quiz that the user created to another language: its four files are copied to the
    // stem of the new language (the metadata first, its "language" changed), the list entry takes
    // the language in one step, and then the old files go (the metadata last), so a stop at any
    // point leaves the quiz whole under one stem. A failure while copying, or a failed save of
    // the list that left the stored list as it was, removes the copies; a save of the list that
    // replaced it without making it durable (NotDurableError) keeps both stems, and what a stop
    // leaves under the stem that the list does not name goes at the next load of the list
    // (removeFilesOfStoppedMoves). A move to the language the quiz has returns the entry at once.
    // Returns the changed entry. Refused with
    // std::invalid_argument, changing nothing, when no entry has the id, when the quiz has
    // shipped content (which exists in one language only), or when the new stem is used by
    // another quiz of the list (ignoring case), by shipped content or by files already there
    // that are not exactly the copies (as a stopped move leaves them).
    QuizListItem changeLanguage(int quizId, const std::string& language) const;
    // The copy of the quiz that the settings editor changes (userContentOf).
    static Quiz getUserContent(const Quiz& quiz);

    // Removes one of the user's stored questions of the entry's quiz, then its statistics from
    // the quiz's statistic manager. False (after a log line) when the stored content has no
    // question of that id (shipped questions are never stored) or the save fails while the
    // stored questions still hold it; a save that fails after its questions file, and a failed
    // statistics cleanup, are logged and still count as done. Throws UserContentUnavailable, with
    // the files and statistics untouched, when the stored content cannot be read.
    bool deleteUserQuestionAndCleanup(const QuizListItem& entry, int questionId,
                                      QuizStatisticManager& statistics) const;

    // The name without blanks (U+0020), ".", "/", "\", ":", "*", "?", """, "<", ">" and "|".
    static std::string sanitizeFileName(std::string_view name);
    // sanitizeFileName(name) + "-" + language: the one stem of every file of a quiz.
    static std::string fileStem(std::string_view name, std::string_view language);
    // The stem of an entry's quizname and language.
    static std::string fileStem(const QuizListItem& entry);

    // Empties the process-wide cache of shipped quizzes; for tests only.
    static void clearCacheForTesting();

private:
    LoadedQuiz buildContent(const QuizListItem& entry) const;
    void applyExamSettingsFile(int quizId, Quiz& quiz) const;
    void refuseTakenStem(const std::vector<QuizListItem>& list, const QuizListItem& moving,
                         const std::string& stem) const;
    // Read and added to the cache; the quiz the cache keeps.
    std::shared_ptr<const Quiz> shippedQuiz(const std::string& stem) const;
    std::optional<LoadedQuiz> userCreatedQuiz(const std::string& stem) const;
    StoredUserQuiz readableUserContent(const std::string& stem, bool loaded) const;
    void keepIncompleteFilesAside(const StoredUserQuiz& stored) const;
    void keepUserQuestionCount(int quizId, int count) const;
    void setUserQuestionCount(int quizId, int count) const;

    ShippedQuizReader m_shipped;
    QuizListManager m_quizList;
    std::shared_ptr<const WallClock> m_clock;
    std::filesystem::path m_baseDir;
};

}  // namespace trainer
