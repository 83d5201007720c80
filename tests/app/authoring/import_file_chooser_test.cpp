// The file chooser that the import page really opens: Qt's own texts in it follow the interface
// language.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <map>
#include <string>

#include "app/shell/platform_paths.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/primary_button.h"
#include "domain/content/quiz_keys.h"
#include "tests/app/support/screen_fixture.h"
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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // The quiz's own questions list, opened as the dashboard opens it, then the import page.
    void openImport() {
        router.go("/edit-questions",
                  RouteArguments{{"quizItem", dashboardKey(testing::shippedQuiz())}});
        settle();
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
    void cancel(QFileDialog* chooser) {
        click(chooserButton(chooser, QDialogButtonBox::Cancel));
        settle();
        ASSERT_EQ(openDialog<QFileDialog>("importFileDialog"), nullptr);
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

}  // namespace
}  // namespace trainer
