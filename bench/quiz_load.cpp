/*
 * Builds one shipped quiz through QuizManager with a scratch documents folder; forget clears the
 * shared cache between runs.
 */
#include "quiz_load.h"

#include "domain/config/app_config.h"
#include "domain/content/quiz_manager.h"

namespace trainer::bench {

QuizLoad::QuizLoad(std::filesystem::path assetsRoot, std::string stem)
    : m_assetsRoot(std::move(assetsRoot)), m_stem(std::move(stem)), m_documents("bench-docs-") {}

void QuizLoad::forget() {
    QuizManager::clearCacheForTesting();
}

Quiz QuizLoad::run() const {
    const AppConfig config(AppConfig::builtInEditionName(), m_documents.path());
    const QuizManager manager(AssetFolder(m_assetsRoot), config);
    QuizListItem entry;
    // Splits at the last dash: "Generated1000-en" gives quizname "Generated1000" and language
    // "en".
    const std::size_t dash = m_stem.rfind('-');
    entry.quizname = m_stem.substr(0, dash);
    entry.language = m_stem.substr(dash + 1);
    return manager.build(entry).quiz;
}

}  // namespace trainer::bench
