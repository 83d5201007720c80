#include "domain/content/quiz_manager.h"

#include <filesystem>

#include "domain/content/exam_settings_file.h"
#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_content_log.h"
#include "domain/content/quiz_data_lock.h"
#include "domain/content/user_content_csv.h"
#include "domain/content/user_content_selection.h"
#include "domain/content/user_metadata_json.h"
#include "domain/content/user_quiz_reader.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/folders.h"
#include "domain/support/iso_time.h"
#include "domain/support/json_file.h"
#include "domain/support/standing_steps.h"
#include "domain/support/unread_step.h"
#include "domain/support/unreadable_file.h"

namespace trainer {
namespace {

// A step after the one that made a save read: one that fails leaves a file behind what the save
// stored (a record no question names any more, the metadata's counts), which the next save
// writes again. It is logged and fails no save.
template <typename Step>
void bringInLine(StandingSteps& taken, const Step& step, const std::string& stem) {
    try {
        taken.run(step);
    } catch (const std::exception& error) {
        logQuizContent("A file of " + stem + " waits for the next save", error.what());
    }
}

}  // namespace

void QuizManager::saveQuiz(const LoadedQuiz& loaded, const ImportResult* import) const {
    const auto lock = lockQuizData();
    const Quiz& quiz = loaded.quiz;
    const std::string stem = fileStem(quiz.name, quiz.language);
    try {
        // Named, not bound: the write steps below capture them.
        const auto files = contentFiles(m_baseDir, stem);
        const std::filesystem::path& categoriesFile = files[0];
        const std::filesystem::path& explanationsFile = files[1];
        const std::filesystem::path& questionsFile = files[2];
        const std::filesystem::path& metadataFile = files[3];
        const StoredUserQuiz now = readableUserContent(stem, loaded.userContentLoaded);
        const QuizContentLists before = storedUserContent(now.quiz, nullptr);
        const QuizContentLists stored =
            rebaseUserContent(before, loaded.asStored, storedUserContent(quiz, import));
        const QuizContentLists named = withLeavingRecords(stored, before);
        const std::string questions = questionsCsvText(stored.questions);
        std::error_code ignored;
        const bool metadataStored = std::filesystem::exists(metadataFile, ignored);
        createFolders(m_baseDir);
        keepIncompleteFilesAside(now);
        // Named records come before and leave after the questions that name them: a stop
        // part-way leaves at most records that no question uses, never a question naming an id
        // that no file holds. The records are unread until the questions file names them, and no
        // file of the quiz's own is read before its metadata file exists.
        runUnreadStep([&] {
            writeFileAtomically(categoriesFile, categoriesCsvText(named.categories));
            writeFileAtomically(explanationsFile, explanationsCsvText(named.explanations));
        });
        const auto writeQuestions = [&] { writeFileAtomically(questionsFile, questions); };
        const auto dropLeavingRecords = [&] {
            if (named.categories.size() != stored.categories.size()) {
                writeFileAtomically(categoriesFile, categoriesCsvText(stored.categories));
            }
            if (named.explanations.size() != stored.explanations.size()) {
                writeFileAtomically(explanationsFile, explanationsCsvText(stored.explanations));
            }
        };
        const StoredContentCounts counts{static_cast<int>(stored.questions.size()),
                                         static_cast<int>(stored.categories.size()),
                                         static_cast<int>(stored.explanations.size())};
        const auto writeMetadata = [&] {
            writeJsonFile(metadataFile, userMetadataJson(quiz, counts));
        };
        StandingSteps taken;
        if (metadataStored) {
            // The questions file makes the save read: once it stands, synced or not, the save
            // has taken, and the steps after it only bring the other files in line.
            taken.run(writeQuestions);
            bringInLine(taken, dropLeavingRecords, stem);
            bringInLine(taken, writeMetadata, stem);
        } else {
            runUnreadStep([&] {
                writeQuestions();
                dropLeavingRecords();
            });
            taken.run(writeMetadata);
        }
        keepUserQuestionCount(quiz.id, counts.questions);
        taken.finish();
    } catch (const std::exception& error) {
        logQuizContent("Error saving quiz: " + stem, error.what());
        throw;
    }
}

void QuizManager::saveMetadata(const Quiz& quiz) const {
    const auto lock = lockQuizData();
    const std::string stem = fileStem(quiz.name, quiz.language);
    try {
        const std::filesystem::path file = contentFile(m_baseDir, stem, kMetadataSuffix);
        readableUserContent(stem, true);
        writeJsonFile(file, userMetadataJson(quiz, std::nullopt));
        logQuizContent("Saved metadata for quiz: " + stem);
    } catch (const std::exception& error) {
        logQuizContent("Error saving metadata for quiz: " + stem, error.what());
        throw;
    }
}

// The exam-settings file is what the start screen, the run and the readiness all read (build
// applies it over the metadata's settings): once it stands, the settings have changed everywhere.
// The metadata follows; one that cannot be written now is logged and written by the next save.
void QuizManager::updateQuizSettings(const Quiz& quiz) const {
    const auto lock = lockQuizData();
    const std::string stem = fileStem(quiz.name, quiz.language);
    StandingSteps taken;
    try {
        readableUserContent(stem, true);
        taken.run([&] {
            writeExamSettingsFile(m_baseDir, quiz.id,
                                  {.timeForExam = quiz.timeForExam,
                                   .questionsInExam = quiz.questionsInExam,
                                   .percentageToPass = quiz.percentageToPassExam});
        });
    } catch (const std::exception& error) {
        logQuizContent("Error saving the exam settings of quiz " + std::to_string(quiz.id),
                       error.what());
        throw;
    }
    bringInLine(
        taken, [&] { saveMetadata(quiz); }, stem);
    taken.finish();
}

Quiz QuizManager::getUserContent(const Quiz& quiz) {
    return userContentOf(quiz);
}

// The user's files as stored now (empty when there are none). Writing over user files that were
// not (or cannot now be) read would lose what they hold, so that is refused.
StoredUserQuiz QuizManager::readableUserContent(const std::string& stem, bool loaded) const {
    const std::string refusal = "The user's own content of the quiz \"" + stem +
                                "\" could not be read, so it was not overwritten";
    if (!loaded) {
        throw UserContentUnavailable(refusal);
    }
    try {
        return readUserQuiz(m_baseDir, stem).value_or(StoredUserQuiz{});
    } catch (const std::exception& error) {
        throw UserContentUnavailable(refusal + ": " + error.what());
    }
}

// Rows that did not read are kept in the file's ".unreadable" sibling, not written over.
void QuizManager::keepIncompleteFilesAside(const StoredUserQuiz& stored) const {
    for (const IncompleteFile& incomplete : stored.incompleteFiles) {
        moveUnreadableFileAside(incomplete.file, toIsoString(m_clock->now()), kQuizContentLogSource,
                                "Rows of the file did not read: " + incomplete.reason);
    }
}

// The content is stored by now, so a list that cannot take its new count fails no save: the count
// is the list's note of the questions file, which the quiz selection counts again.
void QuizManager::keepUserQuestionCount(int quizId, int count) const {
    try {
        setUserQuestionCount(quizId, count);
    } catch (const std::exception& error) {
        logQuizContent(
            "Could not store the count of user questions of quiz " + std::to_string(quizId),
            error.what());
    }
}

void QuizManager::setUserQuestionCount(int quizId, int count) const {
    std::vector<QuizListItem> list = m_quizList.loadQuizList();
    for (QuizListItem& entry : list) {
        if (entry.id == quizId) {
            entry.numberOfUserQuestions = count;
        }
    }
    m_quizList.saveQuizList(list);
}

}  // namespace trainer
