#pragma once

// The quiz list: every quiz the program offers, shipped or created by the user. Keeps the user's
// copy in the quiz data folder, seeds it from the shipped list on the first start, adds shipped
// quizzes it lacks at every load, creates the first files of a new quiz and removes a quiz with
// its files. Instances are cheap and share everything through the files.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/asset_folder.h"
#include "domain/content/quiz_deletion.h"
#include "domain/content/quiz_list_file.h"
#include "domain/content/quiz_list_item.h"
#include "domain/support/clock.h"
#include "domain/support/file_error.h"

namespace trainer {

// A quiz whose creation stands: the list names it, but could not be made durable.
class QuizCreatedNotDurable : public NotDurableError {
public:
    QuizCreatedNotDurable(const NotDurableError& error, QuizListItem entry)
        : NotDurableError(error), m_entry(std::move(entry)) {}

    const QuizListItem& entry() const { return m_entry; }

private:
    QuizListItem m_entry;
};

class QuizListManager {
public:
    static constexpr std::string_view kShippedListAsset = "assets/data/quizzes/quiz_list.json";
    // The language of every quiz the user creates.
    static constexpr std::string_view kNewQuizLanguage = "en";

    // assets: the installed assets folder, which holds the shipped list. The clock dates new
    // quizzes and stamps a damaged list that is moved aside. Touches no file.
    QuizListManager(AssetFolder assets, const std::filesystem::path& documentsFolder,
                    std::shared_ptr<const WallClock> clock);

    const std::filesystem::path& quizListFile() const { return m_file.path(); }

    // The user's list, followed by every shipped entry whose id it lacks; saved before it is
    // returned (a list that cannot be stored now is logged and returned all the same). A quiz of
    // the user's own whose metadata file is gone (its deletion stopped before the list was
    // saved) is finished: its other files are moved aside, its entry dropped, and this is
    // logged. Once the list is saved, the files that a stopped move of a quiz of the user's own to
    // another language left under a stem the list does not name are removed
    // (removeFilesOfStoppedMoves). On the first start the shipped list's text becomes the user's
    // list as it is.
    // Throws (after logging "Failed to load quiz list") when the shipped list cannot be read or
    // a damaged list cannot be moved aside.
    std::vector<QuizListItem> loadQuizList() const;

    // Keeps the current list as ".bak" and replaces it in one rename. Throws after logging
    // "Failed to save quiz list".
    void saveQuizList(const std::vector<QuizListItem>& list) const;

    // Adds a quiz of the given name (language "en", no shipped question) with its four files. Its
    // file stem follows the one stem rule; a name whose stem is empty or used by another quiz
    // (ignoring case), or whose files would not fit a file name while they are written (their
    // temporary siblings included), is refused with std::invalid_argument before anything is
    // written. Files of the stem that exist already belong to no listed quiz; they are moved
    // aside. The id is above every id of the list and of the training records. Throws after
    // logging "Failed to create quiz": QuizCreatedNotDurable when the list names the quiz but
    // could not be made durable, any other error when no quiz was made (its files, unread, may
    // stand).
    QuizListItem createNewQuiz(const std::string& name) const;

    // Saves the list without every entry of the id, then removes the quiz's four files (those
    // that exist); an entry whose stem is not a safe file name keeps its files, which is logged.
    // Throws std::invalid_argument "Quiz not found" when no entry has the id, changing nothing,
    // and the save's error when the list still names the quiz. Once the list is stored without
    // it, the quiz is deleted: every file is tried, a failure is logged, and the result says
    // what may not be durable or was left.
    QuizDeletion deleteQuiz(int quizId) const;

private:
    std::vector<QuizListItem> shippedList(std::string& text) const;
    int nextQuizId(const std::vector<QuizListItem>& list) const;
    QuizListItem newEntry(int id, const std::string& name) const;
    bool saveMergedList(const std::vector<QuizListItem>& list) const;
    bool finishIfDeleted(const QuizListItem& entry) const;
    void keepUnlistedFilesAside(const std::string& stem) const;
    QuizDeletion removeQuizFiles(const QuizListItem& entry) const;
    void createFolder() const;

    AssetFolder m_assets;
    std::filesystem::path m_baseDir;
    std::filesystem::path m_resultsFolder;
    std::shared_ptr<const WallClock> m_clock;
    QuizListFile m_file;
};

}  // namespace trainer
