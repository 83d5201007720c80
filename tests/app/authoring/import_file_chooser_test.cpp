// The file chooser that the import page really opens: Qt's own texts in it follow the interface
// language, and it starts where the user keeps files, not where the program was started.

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <map>
#include <ostream>
#include <string>

#include "app/shell/platform_paths.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/primary_button.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/file_reader.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/state_wait.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

class ImportFileChooserTest : public testing::ScreenFixture {
protected:
    // Qt's chooser keeps a history in the user's settings: the test's go to a folder of its own.
    ImportFileChooserTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           toQString(m_settings.path()));
    }
    ~ImportFileChooserTest() override {
        // A chooser that a failed check left open goes first, so that it writes there too.
        if (QFileDialog* left = openDialog<QFileDialog>("importFileDialog")) {
            left->reject();
            settle();
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // The quiz's own questions list, opened as the dashboard opens it, then the import page.
    void openImport() {
        router.go("/edit-questions",
                  RouteArguments{{"quizItem", dashboardKey(testing::shippedQuiz())}});
        settle();
        reopenImport();
    }
    // The import page again from the list below it.
    void reopenImport() {
        click(find<QWidget>("importQuestionsButton"));
        settle();
        ASSERT_EQ(router.location(), "/import-questions");
    }
    // Presses the page's choose button; the chooser it opened, or none.
    QFileDialog* openChooser() {
        click(find<PrimaryButton>("selectFileButton")->button());
        settle();
        return openDialog<QFileDialog>("importFileDialog");
    }
    static QPushButton* chooserButton(QFileDialog* chooser,
                                      QDialogButtonBox::StandardButton which) {
        return chooser->findChild<QDialogButtonBox*>("buttonBox")->button(which);
    }
    // Chooses the file as a user does: the folder typed into the name field and accepted, which
    // moves the chooser there, then the file clicked in the list and accepted.
    void choose(QFileDialog* chooser, const std::filesystem::path& file) {
        QPushButton* accept = chooserButton(chooser, QDialogButtonBox::Open);
        const auto acceptOnceEnabled = [this, accept] {
            ASSERT_TRUE(QTest::qWaitFor([accept] { return accept->isEnabled(); },
                                        testing::kStateWaitMilliseconds));
            click(accept);
            settle();
        };
        QTest::keyClicks(chooser->findChild<QLineEdit*>("fileNameEdit"),
                         toQString(file.parent_path()));
        acceptOnceEnabled();
        auto* files = chooser->findChild<QTreeView*>("treeView");
        QModelIndex index;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                index = listed(files, file);
                return index.isValid() && !files->visualRect(index).isEmpty();
            },
            testing::kStateWaitMilliseconds));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(index).center());
        acceptOnceEnabled();
    }
    // The row of the file in the chooser's list, which shows the file model through a proxy.
    static QModelIndex listed(const QTreeView* files, const std::filesystem::path& file,
                              int column = 0) {
        const auto* shown = qobject_cast<const QAbstractProxyModel*>(files->model());
        const auto* model =
            qobject_cast<const QFileSystemModel*>(shown ? shown->sourceModel() : files->model());
        if (!model) {
            return {};
        }
        const QModelIndex index = model->index(toQString(file), column);
        return shown ? shown->mapFromSource(index) : index;
    }
    void cancel(QFileDialog* chooser) {
        click(chooserButton(chooser, QDialogButtonBox::Cancel));
        settle();
        ASSERT_EQ(openDialog<QFileDialog>("importFileDialog"), nullptr);
    }
    static std::string canonical(const QString& folder) {
        return QDir(folder).canonicalPath().toStdString();
    }
    static std::string canonical(const std::filesystem::path& folder) {
        return canonical(toQString(folder));
    }
    static std::string shownText(const QString& text) {
        return QString(text).remove('&').toStdString();
    }

private:
    testing::TemporaryFolder m_settings;
};

// Qt's words of the chooser in each interface language.
struct ChooserWords {
    std::string accept;
    std::string cancel;
    std::string lookIn;
    std::string fileName;
    std::string dateModified;
};

const std::map<QString, ChooserWords> kChooserWords = {
    {"en", {"Open", "Cancel", "Look in:", "File name:", "Date Modified"}},
    {"de", {"Öffnen", "Abbrechen", "Suchen in:", "Dateiname:", "Änderungsdatum"}},
};

TEST_F(ImportFileChooserTest, SpeaksTheInterfaceLanguageThroughEverySwitch) {
    openImport();
    for (const QString language : {"en", "de", "en", "de"}) {
        SCOPED_TRACE("interface language " + language.toStdString());
        setLanguage(language);
        QFileDialog* chooser = openChooser();
        ASSERT_NE(chooser, nullptr);
        const ChooserWords& words = kChooserWords.at(language);
        EXPECT_EQ(shownText(chooserButton(chooser, QDialogButtonBox::Open)->text()), words.accept);
        EXPECT_EQ(shownText(chooserButton(chooser, QDialogButtonBox::Cancel)->text()),
                  words.cancel);
        EXPECT_EQ(shownText(chooser->findChild<QLabel*>("lookInLabel")->text()), words.lookIn);
        EXPECT_EQ(shownText(chooser->findChild<QLabel*>("fileNameLabel")->text()), words.fileName);
        const auto* files = chooser->findChild<QTreeView*>("treeView");
        EXPECT_EQ(files->model()->headerData(3, Qt::Horizontal).toString().toStdString(),
                  words.dateModified);
        if (language == "de") {
            saveScreenshots("import-file-chooser-german", chooser->window());
        }
        cancel(chooser);
    }
}

// How the chooser's list writes a file's size and date in each interface language.
struct FileDetailsCase {
    const char* language;
    std::string size;
    std::string date;
};

std::ostream& operator<<(std::ostream& out, const FileDetailsCase& details) {
    return out << details.language;
}

class ChooserFileDetails : public ImportFileChooserTest,
                           public ::testing::WithParamInterface<FileDetailsCase> {};

TEST_P(ChooserFileDetails, FollowTheInterfaceLanguage) {
    const std::filesystem::path file =
        documents.folder().write("questions.csv", std::string(1536, 'x'));
    QFile written(toQString(file));
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(QDateTime(QDate(2026, 3, 7), QTime(21, 30)),
                                    QFileDevice::FileModificationTime));
    written.close();
    setLanguage(GetParam().language);
    openImport();
    QFileDialog* chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    const auto* files = chooser->findChild<QTreeView*>("treeView");

    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(files, file).isValid(); },
                                testing::kStateWaitMilliseconds));
    EXPECT_EQ(listed(files, file, 1).data().toString().toStdString(), GetParam().size);
    EXPECT_EQ(listed(files, file, 3).data().toString().toStdString(), GetParam().date);
    cancel(chooser);
}

INSTANTIATE_TEST_SUITE_P(ImportFileChooser, ChooserFileDetails,
                         ::testing::Values(FileDetailsCase{"en", "1.50 KiB", "3/7/26 9:30 PM"},
                                           FileDetailsCase{"de", "1,50 KiB", "07.03.26 21:30"}),
                         [](const ::testing::TestParamInfo<FileDetailsCase>& info) {
                             return std::string(info.param.language);
                         });

// Where the chooser starts the next time, after what happened the time before.
struct StartCase {
    const char* name;
    bool chooseAFile;           // else the chooser is cancelled
    bool removeChosenFolder;    // after the choice
    bool startsInChosenFolder;  // else in the documents folder
};

std::ostream& operator<<(std::ostream& out, const StartCase& start) {
    return out << start.name;
}

class ChooserStartFolder : public ImportFileChooserTest,
                           public ::testing::WithParamInterface<StartCase> {};

TEST_P(ChooserStartFolder, IsTheDocumentsFolderOrTheLastChoicesFolder) {
    const StartCase& start = GetParam();
    const testing::TemporaryFolder elsewhere;
    const std::filesystem::path file = elsewhere.write(
        "exports/questions-simple.csv",
        readFileBytes(testing::fixturePath("import/bom_before_first_header-simple.csv")));
    openImport();

    QFileDialog* first = openChooser();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(canonical(first->directory().path()), canonical(documents.folder().path()))
        << "not the folder the program was started from";
    if (start.chooseAFile) {
        choose(first, file);
        ASSERT_EQ(find<QLabel>("pickedFileName")->text(), "questions-simple.csv");
        router.pop();
        settle();
        reopenImport();
    } else {
        cancel(first);
    }
    if (start.removeChosenFolder) {
        std::filesystem::remove_all(file.parent_path());
    }

    QFileDialog* next = openChooser();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(canonical(next->directory().path()), start.startsInChosenFolder
                                                       ? canonical(file.parent_path())
                                                       : canonical(documents.folder().path()));
    cancel(next);
}

INSTANTIATE_TEST_SUITE_P(
    ImportFileChooser, ChooserStartFolder,
    ::testing::Values(StartCase{"AfterACancel", false, false, false},
                      StartCase{"AfterAChoice", true, false, true},
                      StartCase{"AfterAChoiceWhoseFolderIsGone", true, true, false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
