/*
 * Turns a quiz list entry into a loaded quiz. build first gets the content through buildContent,
 * then lays the exam-settings file over it. buildContent prefers the process-wide
 * shipped_quiz_cache, and otherwise reads the shipped assets, which adds them to that cache. Only
 * when neither holds the stem does it try the user's files alone. Otherwise it merges the user's
 * content onto the shipped quiz. Every file lookup goes through fileStem, so the sanitized name
 * plus the language decides which files belong to an entry.
 */
#include "domain/content/quiz_manager.h"

#include <algorithm>

#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/encrypted_copy.h"
#include "domain/content/exam_settings_file.h"
#include "domain/content/quiz_content_log.h"
#include "domain/content/quiz_merge.h"
#include "domain/content/quiz_metadata.h"
#include "domain/content/shipped_quiz_cache.h"
#include "domain/content/user_content_fingerprint.h"
#include "domain/content/user_content_selection.h"
#include "domain/content/user_quiz_reader.h"

namespace trainer {
namespace {

// The blank, dot, slashes and characters that file systems reject; sanitizeFileName drops each one
// of them.
constexpr std::string_view kRemovedFromFileNames = " ./\\:*?\"<>|";

}  // namespace

QuizManager::QuizManager(AssetFolder assets, const std::filesystem::path& documentsFolder,
                         ContentKeyInputs key, std::shared_ptr<const WallClock> clock)
    : m_shipped(assets, encryptedCopiesFolder(documentsFolder), std::move(key)),
      m_quizList(std::move(assets), documentsFolder, clock),
      m_clock(std::move(clock)),
      m_baseDir(quizDataFolder(documentsFolder)) {}

QuizManager::QuizManager(AssetFolder assets, const AppConfig& config)
    : QuizManager(std::move(assets), config.path(), contentKeyInputs(config),
                  std::make_shared<SystemWallClock>()) {}

LoadedQuiz QuizManager::build(const QuizListItem& entry) const {
    // Content first, so that the exam-settings file applied next overrides the content's exam
    // settings.
    LoadedQuiz loaded = buildContent(entry);
    applyExamSettingsFile(entry.id, loaded.quiz);
    return loaded;
}

LoadedQuiz QuizManager::buildContent(const QuizListItem& entry) const {
    const std::string stem = fileStem(entry);
    try {
        const auto cached = shipped_quiz_cache::find(stem);
        // A user-created quiz is tried only when no shipped content exists for the stem. If the
        // user has no metadata either, control falls through to reading shipped content.
        if (!cached && !m_shipped.hasContent(stem)) {
            if (auto own = userCreatedQuiz(stem)) {
                return std::move(*own);
            }
        }
        // The cached quiz is reused, so the shipped content is parsed once per stem in the
        // process.
        const std::shared_ptr<const Quiz> shipped = cached ? cached : shippedQuiz(stem);
        LoadedQuiz user = loadUserQuizContent(entry);
        return {mergeUserContent(*shipped, user.quiz), user.userContentLoaded,
                std::move(user.asStored), std::move(user.userContentError)};
    } catch (const std::exception& error) {
        logQuizContent("Failed to build quiz", error.what());
        throw;
    }
}

LoadedQuiz QuizManager::loadUserQuizContent(const QuizListItem& entry) const {
    const std::string stem = fileStem(entry);
    try {
        std::optional<StoredUserQuiz> own = readUserQuiz(m_baseDir, stem);
        // Nothing stored is not an error: an empty user quiz named after the entry is merged
        // instead.
        Quiz quiz = own ? std::move(own->quiz) : emptyUserQuiz(entry);
        QuizContentLists asStored = storedUserContent(quiz, nullptr);
        return {std::move(quiz), true, std::move(asStored)};
    } catch (const std::exception& error) {
        logQuizContent("Error loading user quiz: " + stem, error.what());
        // A read failure marks the content as not loaded and carries the reason, so later saves
        // refuse to write over the unreadable files.
        return {emptyUserQuiz(entry), false, {}, error.what()};
    }
}

std::string QuizManager::sanitizeFileName(std::string_view name) {
    // For example, "My Quiz v1.0" becomes "MyQuizv10", so names that differ only in these
    // characters share one stem.
    std::string result;
    std::copy_if(name.begin(), name.end(), std::back_inserter(result),
                 [](char c) { return kRemovedFromFileNames.find(c) == std::string_view::npos; });
    return result;
}

std::string QuizManager::fileStem(std::string_view name, std::string_view language) {
    // For example, "My Quiz" in "en" gives "MyQuiz-en". The language keeps the same name in two
    // languages on separate files.
    return sanitizeFileName(name) + "-" + std::string(language);
}

std::string QuizManager::fileStem(const QuizListItem& entry) {
    return fileStem(entry.quizname, entry.language);
}

bool QuizManager::hasShippedContent(const QuizListItem& entry) const {
    const std::string stem = fileStem(entry);
    // The cache is checked first, which saves an asset lookup for a quiz already built.
    return shipped_quiz_cache::find(stem) != nullptr || m_shipped.hasContent(stem);
}

std::optional<std::size_t> QuizManager::userContentFingerprint(const QuizListItem& entry) const {
    return trainer::userContentFingerprint(m_baseDir, fileStem(entry));
}

void QuizManager::clearCacheForTesting() {
    shipped_quiz_cache::clear();
}

std::shared_ptr<const Quiz> QuizManager::shippedQuiz(const std::string& stem) const {
    // The quiz that the cache returns is handed back, so callers share the cached copy.
    return shipped_quiz_cache::add(stem, m_shipped.read(stem));
}

// A quiz that only the user's files hold; none when the user has no metadata of the stem.
std::optional<LoadedQuiz> QuizManager::userCreatedQuiz(const std::string& stem) const {
    std::optional<StoredUserQuiz> own;
    try {
        own = readUserQuiz(m_baseDir, stem);
    } catch (const std::exception& error) {
        logQuizContent("Error loading user quiz: " + stem, error.what());
        // Unlike loadUserQuizContent, this rethrows: without shipped content, a quiz whose user
        // files cannot be read cannot be built at all.
        throw;
    }
    if (!own) {
        return std::nullopt;
    }
    logQuizContent("No shipped content, built from user content: " + stem);
    QuizContentLists asStored = storedUserContent(own->quiz, nullptr);
    return LoadedQuiz{std::move(own->quiz), true, std::move(asStored)};
}

// The settings editor's exam settings win over those of the content. A file that cannot be read
// is logged and leaves the content's settings, as the statistics engine then also falls back.
void QuizManager::applyExamSettingsFile(int quizId, Quiz& quiz) const {
    try {
        // Only when the file exists are these three fields replaced; every other setting stays as
        // the content has it.
        if (const auto settings = readExamSettingsFile(m_baseDir, quizId)) {
            quiz.timeForExam = settings->timeForExam;
            quiz.questionsInExam = settings->questionsInExam;
            quiz.percentageToPassExam = settings->percentageToPass;
        }
    } catch (const std::exception& error) {
        logQuizContent("Error reading the exam settings of quiz " + std::to_string(quizId),
                       error.what());
    }
}

}  // namespace trainer
