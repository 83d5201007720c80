#include "tests/app/authoring/authoring_test_support.h"

#include <filesystem>

#include "app/shell/app_router.h"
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

std::string storedQuestions(const std::string& stem) {
    const std::filesystem::path file =
        quizDataFolder(AppConfig::instance().path()) / (stem + "-questions.csv");
    return std::filesystem::exists(file) ? readFileBytes(file) : std::string();
}

}  // namespace trainer::testing
