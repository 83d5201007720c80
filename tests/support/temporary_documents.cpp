/*
 * Installs a configuration rooted at the temporary folder for this object's lifetime and clears it
 * on destruction, so resultsPath reads from that configuration.
 */
#include "tests/support/temporary_documents.h"

#include <memory>

#include "domain/config/app_config.h"

namespace trainer::testing {

TemporaryDocuments::TemporaryDocuments() {
    AppConfig::setInstanceForTesting(std::make_unique<AppConfig>("Esterby", m_folder.path()));
}

TemporaryDocuments::~TemporaryDocuments() {
    AppConfig::setInstanceForTesting(nullptr);
}

std::filesystem::path TemporaryDocuments::resultsPath() const {
    return AppConfig::instance().resultsPath();
}

}  // namespace trainer::testing
