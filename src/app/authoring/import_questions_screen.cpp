/*
 * Screen that imports questions into one quiz from a CSV file, in three steps: pick, import,
 * confirm. A picked file is kept only if its name gives a format and refusalOf finds nothing
 * wrong. Import and confirm each defer their work with a zero-length timer and keep their result
 * in members. The state lives in m_file, m_format, m_result, m_error and m_importing, and
 * showState rebuilds every visible part from them. Once the quiz is stored, the quiz's cached
 * statistics and entries are refreshed and the screen closes.
 */
#include "app/authoring/import_questions_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/authoring/file_picker.h"
#include "app/authoring/import_report_card.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/primary_button.h"
#include "app/widgets/push_button.h"
#include "domain/authoring/import_file_check.h"
#include "domain/authoring/question_import_service.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/ascii_text.h"
#include "domain/support/log.h"
#include "domain/support/save_outcome.h"
#include "state/quiz_refresh.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

const char* const kLogSource = "ImportQuestionsScreen";

// The picker's `tooLarge` outcome and refusalOf both use this, so either path shows the same
// message, with the limit text as its argument.
Phrase tooLargePhrase() {
    return {"importQuestions.errors.tooLarge",
            {QString::fromUtf8(kImportFileLimitText.data(), kImportFileLimitText.size())}};
}

// Why a picked file is refused before it is read as rows; none when it may be imported.
std::optional<Phrase> refusalOf(const PickedFile& file) {
    // The checks run in order and the first match wins; a file that is both UTF-16 and
    // tab-separated is reported as UTF-16.
    if (exceedsImportLimit(file.bytes.size())) {
        return tooLargePhrase();
    }
    // The detected encoding name becomes the message argument, so the user sees which UTF-16
    // variant was found.
    if (const auto encoding = utf16EncodingOf(file.bytes)) {
        return Phrase{"importQuestions.errors.utf16", {QString::fromStdString(*encoding)}};
    }
    // Only a tab separator is refused; any other separator that is detected lets the file through.
    if (importSeparatorOf(file.bytes) == kTabSeparator) {
        return Phrase{"importQuestions.errors.tabSeparated"};
    }
    return std::nullopt;
}

// Plain text format makes file names and error messages show exactly as written, even if they
// contain markup.
QLabel* wrapped(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Builds the picking parts and the report parts of the screen into one column; showState decides
// which of them are visible.
ImportQuestionsScreen::ImportQuestionsScreen(ScreenContext& context, LoadedQuiz quiz,
                                             std::shared_ptr<const QuizManager> quizManager,
                                             QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_quizManager(std::move(quizManager)),
      m_instructions(wrapped("importInstructions")),
      m_selectArea(new QWidget),
      m_selectButton(new PrimaryButton({.label = {}, .onPressed = [this] { pickFile(); }})),
      m_fileCard(new Card),
      m_fileName(wrapped("pickedFileName")),
      m_fileFormat(wrapped("pickedFileFormat")),
      m_forgetButton(new IconButton(Icon::Close)),
      m_reportArea(new QVBoxLayout),
      m_errorCard(new Card),
      m_errorText(wrapped("importError")),
      m_importButton(new PrimaryButton({.label = {}, .onPressed = [this] { importQuestions(); }})),
      m_reportButtons(new QWidget),
      m_cancelButton(new PushButton),
      m_confirmButton(new PrimaryButton({.label = {}, .onPressed = [this] { confirmImport(); }})) {
    setObjectName("importQuestionsScreen");
    m_header =
        makeHeader({.showBackButton = true, .actions = {makeHelpButton("import-questions")}});

    m_selectButton->setObjectName("selectFileButton");
    auto* selectLayout = new QHBoxLayout(m_selectArea);
    selectLayout->setContentsMargins(32, 16, 32, 16);
    selectLayout->addWidget(m_selectButton);

    m_fileCard->setObjectName("pickedFileCard");
    m_forgetButton->setObjectName("forgetFileButton");
    // Forgetting clears the file and its format together and brings back the select button.
    connect(m_forgetButton, &IconButton::clicked, this, [this] {
        m_file.reset();
        m_format.reset();
        showState();
    });
    auto* fileRow = new QHBoxLayout;
    auto* fileSymbol = new GlyphLabel(Icon::InsertDriveFile, 32);
    fileSymbol->setThemeColor(primaryColor);
    auto* fileTexts = new QVBoxLayout;
    fileTexts->addWidget(m_fileName);
    m_fileFormat->setProperty(textRole::kProperty, textRole::muted);
    fileTexts->addWidget(m_fileFormat);
    fileRow->addWidget(fileSymbol);
    fileRow->addLayout(fileTexts, 1);
    fileRow->addWidget(m_forgetButton, 0, Qt::AlignTop);
    m_fileCard->column()->addLayout(fileRow);

    m_errorCard->setObjectName("importErrorCard");
    m_errorCard->setProperty("tone", "error");
    auto* errorRow = new QHBoxLayout;
    auto* errorSymbol = new GlyphLabel(Icon::ErrorOutline, 24);
    errorSymbol->setThemeColor(errorColor);
    m_errorText->setProperty(textRole::kProperty, textRole::error);
    errorRow->addWidget(errorSymbol, 0, Qt::AlignTop);
    errorRow->addWidget(m_errorText, 1);
    m_errorCard->column()->addLayout(errorRow);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(m_instructions);
    column->addWidget(m_selectArea);
    column->addWidget(m_fileCard);
    // This is a layout, not a widget, so showState can empty it and add a new report card each
    // time it runs.
    column->addLayout(m_reportArea);
    column->addWidget(m_errorCard);
    column->addStretch();
    auto* scroll = scrollingArea(body);

    m_importButton->setObjectName("importButton");
    m_cancelButton->setObjectName("cancelImportButton");
    m_cancelButton->setMinimumHeight(44);
    // Cancel is visible only while a report is shown.
    connect(m_cancelButton, &QPushButton::clicked, this, &ImportQuestionsScreen::cancelImport);
    m_confirmButton->setObjectName("confirmImportButton");
    auto* reportButtons = new QHBoxLayout(m_reportButtons);
    reportButtons->setContentsMargins(0, 0, 0, 0);
    reportButtons->addWidget(m_cancelButton, 1);
    reportButtons->addWidget(m_confirmButton, 1);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 16);
    bottom->addWidget(m_importButton);
    bottom->addWidget(m_reportButtons);

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(scroll, 1);
    layout->addLayout(bottom);
    // Because retranslate ends with showState, a language change also re-renders the format and
    // error texts.
    translateWith([this] { retranslate(); });
}

void ImportQuestionsScreen::pickFile() {
    const auto picker = context().state.read(filePickerProvider).value();
    // The try covers only opening the dialog; the handler runs later, outside it.
    try {
        picker->pickCsvFile(this,
                            {.title = text("importQuestions.selectFile"),
                             .filter = text("importQuestions.fileFilter")},
                            [this](const PickOutcome& outcome) {
                                // An outcome with no file, no `tooLarge` flag and no failure is a
                                // cancel and leaves the screen as it was.
                                if (outcome.file) {
                                    takePicked(*outcome.file);
                                } else if (outcome.tooLarge) {
                                    refuse(tooLargePhrase());
                                } else if (!outcome.failure.empty()) {
                                    // The failure text goes only to the log; the user sees the
                                    // generic pick error.
                                    log::debug(kLogSource, "Could not read the chosen file",
                                               outcome.failure);
                                    setError(Phrase{"importQuestions.errors.pickError"});
                                }
                            });
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Could not open the file dialog", error.what());
        setError(Phrase{"importQuestions.errors.pickError"});
    }
}

void ImportQuestionsScreen::takePicked(const PickedFile& file) {
    // The format comes from the file name and is checked first, so a wrong extension is refused
    // before the content is looked at.
    m_format = quizImportFormatFromFileName(file.name);
    if (!m_format) {
        refuse(Phrase{"importQuestions.errors.invalidFormat"});
        return;
    }
    if (auto refusal = refusalOf(file)) {
        refuse(std::move(*refusal));
        return;
    }
    // Clearing the error also runs showState, which swaps the select button for the file card.
    m_file = file;
    setError(std::nullopt);
}

// An earlier file is dropped as well, so a refused pick never leaves the previous file in place.
void ImportQuestionsScreen::refuse(Phrase reason) {
    m_file.reset();
    m_format.reset();
    setError(std::move(reason));
}

void ImportQuestionsScreen::importQuestions() {
    // Presses with no usable file, or while an import is running, are ignored.
    if (!m_file || !m_format || m_importing) {
        return;
    }
    m_importing = true;
    setError(std::nullopt);
    // Deferring lets showState draw the loading button before the import blocks the UI thread.
    QTimer::singleShot(0, this, &ImportQuestionsScreen::runImport);
}

void ImportQuestionsScreen::runImport() {
    try {
        // An unsuccessful result is still kept, so the report card can show it while confirm stays
        // disabled.
        m_result = QuestionImportService::importQuestions(*m_file, *m_format, m_quiz.quiz);
        if (!m_result->success) {
            // An empty key marks the message as literal text, which showState displays
            // untranslated.
            m_error = Phrase{{}, {QString::fromStdString(m_result->message)}};
        }
    } catch (const std::exception& error) {
        // When the import throws, m_result is not assigned, so the screen stays on the file view
        // and shows the error there.
        m_error = Phrase{"importQuestions.errors.importError", {QString::fromUtf8(error.what())}};
    }
    // The flag is cleared on every path, so the import button can be used again.
    m_importing = false;
    showState();
}

void ImportQuestionsScreen::confirmImport() {
    // Confirm is ignored without a successful report, or while a save is already running.
    if (!m_result || !m_result->success || m_confirmButton->isLoading()) {
        return;
    }
    m_confirmButton->setLoading(true);
    // Cancel is disabled during the save so the report cannot be reset while saveImport reads it.
    m_cancelButton->setEnabled(false);
    QTimer::singleShot(0, this, &ImportQuestionsScreen::saveImport);
}

// Stored once the questions file names the imported questions: a failure after that, or a sync
// that failed, leaves them stored, and every screen of the quiz shows them.
void ImportQuestionsScreen::saveImport() {
    // The quiz manager is given the loaded quiz together with the import report.
    const SaveResult saved = trySave([this] { m_quizManager->saveQuiz(m_quiz, &*m_result); });
    // On failure the report stays and both buttons work again, so the user can retry or cancel.
    if (!saved.stands()) {
        log::debug(kLogSource, "Could not store the import", saved.reason);
        m_confirmButton->setLoading(false);
        m_cancelButton->setEnabled(true);
        setError(
            Phrase{"importQuestions.errors.saveError", {QString::fromStdString(saved.reason)}});
        return;
    }
    StateContainer& state = context().state;
    // Clears the cached statistics for this quiz key, so later reads do not reuse the counts from
    // before the import.
    state.invalidate(quizStatisticManagerProvider(quizKey(m_quiz.quiz, 0, 0)));
    // Every screen of the quiz counts the imported questions, whichever key it uses.
    refreshQuizEntries(state, m_quiz.quiz.id);
    // The shared state is refreshed even if the screen has gone; only the steps that touch this
    // screen depend on it still being shown.
    if (!isStillShown()) {
        return;
    }
    // A store that may not be durable still counts as stored: the screen closes, but first tells
    // the user.
    if (saved.outcome == SaveOutcome::notDurable) {
        log::debug(kLogSource, "The import is stored but may not survive a power loss",
                   saved.reason);
        showMessage(text("importQuestions.storedNotDurable"));
    }
    context().router.pop(true);
}

// Nothing has been stored at this point; dropping the report and the file returns the screen to
// the select step.
void ImportQuestionsScreen::cancelImport() {
    m_result.reset();
    m_file.reset();
    m_format.reset();
    showState();
}

void ImportQuestionsScreen::setError(std::optional<Phrase> error) {
    m_error = std::move(error);
    showState();
}

// Example: with a file picked and no report, the select area is hidden, the file card is shown and
// import is enabled. After a report, the file card and import button are hidden and cancel and
// confirm are shown, with confirm enabled only when the import succeeded.
void ImportQuestionsScreen::showState() {
    const bool reported = m_result.has_value();
    m_selectArea->setVisible(!reported && !m_file);
    m_fileCard->setVisible(!reported && m_file.has_value());
    // The texts are set only when both file and format are present; otherwise the card is hidden,
    // so old text is never seen.
    if (m_file && m_format) {
        m_fileName->setText(QString::fromStdString(m_file->name));
        m_fileFormat->setText(text("importQuestions.format",
                                   QString::fromStdString(toUpperAscii(suffix(*m_format)))));
    }
    // Emptying the area first keeps repeated calls from piling up report cards.
    clearLayout(m_reportArea);
    if (reported) {
        m_reportArea->addWidget(new ImportReportCard(*m_result, context().localisation));
    }
    m_errorCard->setVisible(m_error.has_value());
    if (m_error) {
        m_errorText->setText(m_error->key.isEmpty() ? m_error->arguments.value(0)
                                                    : context().localisation.translate(*m_error));
    }
    m_importButton->setVisible(!reported);
    m_importButton->setEnabled(m_file.has_value());
    m_importButton->setLoading(m_importing);
    m_reportButtons->setVisible(reported);
    // The `reported` check keeps m_result from being read when it is empty.
    m_confirmButton->setEnabled(reported && m_result->success);
}

// Ends with showState because the format line and the error text are built from translated strings
// there.
void ImportQuestionsScreen::retranslate() {
    m_header->setTitle(text("importQuestions.title"));
    m_instructions->setText(text("importQuestions.instructions"));
    m_selectButton->setLabel(text("importQuestions.selectFile"));
    m_forgetButton->setLabel(text("importQuestions.forgetFile"));
    m_importButton->setLabel(text("importQuestions.import"));
    m_cancelButton->setText(text("common.cancel"));
    m_confirmButton->setLabel(text("importQuestions.confirm"));
    showState();
}

}  // namespace trainer
