/*
 * Reads screen state the way the authoring tests check it. Label texts are found by object name.
 * The own-question list's rows come through the accessibility tree, as a screen reader meets them,
 * and their category lines through a model role. The stored questions file is read straight from
 * the quiz data folder of the application's configuration.
 */
#include "tests/app/authoring/authoring_test_support.h"

#include <QAccessible>
#include <QListView>
#include <filesystem>

#include "app/authoring/own_question_model.h"
#include "app/shell/app_router.h"
#include "app/widgets/card_list.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/file_reader.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer::testing {

QStringList labelTexts(const QWidget* parent, const char* objectName) {
    QStringList texts;
    for (const QLabel* label : parent->findChildren<QLabel*>(objectName)) {
        texts << label->text();
    }
    return texts;
}

QStringList listedQuestions(const QWidget* page) {
    QStringList texts;
    const auto* list = page->findChild<CardList*>("ownQuestionList");
    // A missing or hidden list yields nothing, so a page showing its error or empty text lists no
    // rows.
    if (list == nullptr || !list->isVisible()) {
        return texts;
    }
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list->view());
    for (int i = 0; i < view->childCount(); ++i) {
        // Only children with the list-item role count, so any other accessible child of the view
        // is left out of the rows.
        if (QAccessibleInterface* row = view->child(i); row->role() == QAccessible::ListItem) {
            texts << row->text(QAccessible::Name);
        }
    }
    return texts;
}

QStringList listedCategories(const QWidget* page) {
    QStringList lines;
    const auto* list = page->findChild<CardList*>("ownQuestionList");
    if (list == nullptr || !list->isVisible()) {
        return lines;
    }
    // These lines come from the view's model rather than the accessibility tree, through the role
    // that holds each row's category line.
    const QAbstractItemModel* model = list->view()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        lines << model->index(row, 0).data(OwnQuestionModel::kCategoryLineRole).toString();
    }
    return lines;
}

std::string storedQuestions(const std::string& stem) {
    // The file name is the stem followed by -questions.csv, for example
    // NetworkingEssentials-en-questions.csv in the configuration's quiz data folder.
    const std::filesystem::path file =
        quizDataFolder(AppConfig::instance().path()) / (stem + "-questions.csv");
    return std::filesystem::exists(file) ? readFileBytes(file) : std::string();
}

}  // namespace trainer::testing
