#include "authoring_test_support.h"

#include <filesystem>

#include "config/app_config.h"
#include "config/data_folders.h"
#include "content/quiz_list_manager.h"
#include "content/quiz_manager.h"
#include "shell/app_router.h"
#include "support/file_reader.h"
#include "support/screen_fixture.h"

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
