// Qt's own texts follow the interface language: the context menu of a text field on a page, in
// English, in German and through switches between them; and a language without a catalogue of
// Qt's, on a machine that lacks them, leaves Qt's English texts and no earlier language's.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/platform_paths.h"
#include "app/shell/qt_translations.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// The menu's entries as shown, without the mnemonic marks and the shortcuts after a tab.
std::vector<std::string> menuEntries(QLineEdit* field) {
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    std::vector<std::string> entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            entries.push_back(action->text().section('\t', 0, 0).remove('&').toStdString());
        }
    }
    return entries;
}

const std::map<QString, std::vector<std::string>> kMenuEntries = {
    {"en", {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}},
    {"de",
     {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
      "Alles auswählen"}},
};

class QtTextsTest : public testing::ScreenFixture {};

TEST_F(QtTextsTest, TextFieldMenuSpeaksTheInterfaceLanguageThroughEverySwitch) {
    router.go("/feedback");
    settle();
    auto* email = find<QLineEdit>("emailField");
    ASSERT_NE(email, nullptr);
    for (const QString language : {"en", "de", "en", "de"}) {
        SCOPED_TRACE("interface language " + language.toStdString());
        setLanguage(language);
        EXPECT_EQ(menuEntries(email), kMenuEntries.at(language));
    }
    QMenu* menu = email->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(email->mapToGlobal(email->rect().center()));
    settle();
    saveScreenshots("text-field-menu-german", menu);
    menu->close();
}

// Qt's texts with only the German catalogue at hand, as on a machine that has just that one.
class QtTranslationsWithout : public ::testing::Test {
protected:
    static std::string copyText() {
        return QCoreApplication::translate("QLineEdit", "&Copy").toStdString();
    }

    testing::TemporaryFolder folder;
};

TEST_F(QtTranslationsWithout, ACatalogueLeavesQtsEnglishAndDropsTheLanguageBefore) {
    std::filesystem::copy_file(toPath(QtTranslations::defaultFolder()) / "qtbase_de.qm",
                               folder.path() / "qtbase_de.qm");
    QtTranslations translations(toQString(folder.path()));
    const testing::LogCapture log;

    translations.switchTo("de");
    EXPECT_TRUE(translations.installed());
    EXPECT_EQ(copyText(), "&Kopieren");

    translations.switchTo("en");
    EXPECT_FALSE(translations.installed());
    EXPECT_EQ(copyText(), "&Copy") << "no German left over";
    EXPECT_TRUE(log.contains("No Qt translations qtbase_en"));

    std::filesystem::remove(folder.path() / "qtbase_de.qm");
    translations.switchTo("de");
    EXPECT_FALSE(translations.installed());
    EXPECT_EQ(copyText(), "&Copy");
}

}  // namespace
}  // namespace trainer
