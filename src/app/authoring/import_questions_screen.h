#pragma once

// The question import: the user chooses a CSV file, the import reads it into a report of what it
// would add, and a confirmation stores the imported questions, categories and explanations with
// the quiz's own content. The page closes with true once they are stored.

#include <QString>
#include <memory>
#include <optional>

#include "app/shell/localisation.h"
#include "app/shell/screen.h"
#include "domain/authoring/picked_file.h"
#include "domain/content/import_result.h"
#include "domain/content/quiz_import_format.h"
#include "domain/content/quiz_manager.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace trainer {

class Card;
class PrimaryButton;

class ImportQuestionsScreen : public Screen {
    Q_OBJECT
public:
    ImportQuestionsScreen(ScreenContext& context, LoadedQuiz quiz,
                          std::shared_ptr<const QuizManager> quizManager,
                          QWidget* parent = nullptr);

    // Asks the file picker for a file and keeps it when its name announces a format.
    void pickFile();
    // Runs the import on the chosen file, at the next turn of the event loop.
    void importQuestions();
    // Stores the successful import's content, at the next turn of the event loop.
    void confirmImport();
    // Back to the state without a file; the error text stays until the next file is chosen.
    void cancelImport();

private:
    void takePicked(const PickedFile& file);
    // Forgets any chosen file and says why the picked one is not taken.
    void refuse(Phrase reason);
    void runImport();
    void saveImport();
    void setError(std::optional<Phrase> error);
    void showState();
    void retranslate();

    LoadedQuiz m_quiz;
    std::shared_ptr<const QuizManager> m_quizManager;
    std::optional<PickedFile> m_file;
    std::optional<QuizImportFormat> m_format;
    // A phrase without key stands for the import's own message, its one argument.
    std::optional<Phrase> m_error;
    std::optional<ImportResult> m_result;
    bool m_importing = false;

    CustomAppBar* m_header;
    QLabel* m_instructions;
    QWidget* m_selectArea;
    PrimaryButton* m_selectButton;
    Card* m_fileCard;
    QLabel* m_fileName;
    QLabel* m_fileFormat;
    IconButton* m_forgetButton;
    QVBoxLayout* m_reportArea;
    Card* m_errorCard;
    QLabel* m_errorText;
    PrimaryButton* m_importButton;
    QWidget* m_reportButtons;
    QPushButton* m_cancelButton;
    PrimaryButton* m_confirmButton;
};

}  // namespace trainer
