/*
 * Holds the process-wide configuration singleton, which initialize creates once with the build's
 * edition name and instance reads. Each edition-derived value is looked up afresh in the edition
 * table by name on every call. The results folder comes from the documents path, and the welcome
 * key and image path come from the sanitized name.
 */
#include "domain/config/app_config.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "domain/config/data_folders.h"
#include "domain/config/edition_table.h"
#include "domain/support/number_text.h"

#ifndef TRAINER_EDITION_NAME
#error "TRAINER_EDITION_NAME must be set by the build"
#endif

namespace trainer {
namespace {

std::unique_ptr<AppConfig>& storedInstance() {
    // A function-local static, so the slot exists before first use whatever the initialization
    // order of translation units.
    static std::unique_ptr<AppConfig> instance;
    return instance;
}

}  // namespace

AppConfig::AppConfig(std::string appName, std::filesystem::path documentsPath)
    : m_appName(std::move(appName)), m_path(std::move(documentsPath)) {}

void AppConfig::initialize(const std::filesystem::path& documentsPath) {
    if (storedInstance()) {
        throw std::logic_error("AppConfig is already initialized");
    }
    storedInstance() = std::make_unique<AppConfig>(builtInEditionName(), documentsPath);
}

const AppConfig& AppConfig::instance() {
    if (!storedInstance()) {
        throw std::logic_error("AppConfig is not initialized");
    }
    return *storedInstance();
}

void AppConfig::setInstanceForTesting(std::unique_ptr<AppConfig> config) {
    storedInstance() = std::move(config);
}

std::string AppConfig::builtInEditionName() {
    return TRAINER_EDITION_NAME;
}

nlohmann::ordered_json AppConfig::appSpecificConfig() const {
    return editionRow(m_appName);
}

std::string AppConfig::text(const std::string& key) const {
    const nlohmann::ordered_json row = appSpecificConfig();
    const auto found = row.find(key);
    // A present key whose value is not a string makes get throw.
    return found == row.end() ? std::string() : found->get<std::string>();
}

std::filesystem::path AppConfig::resultsPath() const {
    return resultsFolder(m_path);
}

std::string AppConfig::welcomeMessageKey() const {
    return sanitizeEditionName(m_appName);
}

std::string AppConfig::welcomeImagePath() const {
    return "assets/images/" + sanitizeEditionName(m_appName) + ".png";
}

bool AppConfig::isSingleQuizMode() const {
    // at throws on a missing key, though every row that editionRow builds sets this one.
    return appSpecificConfig().at("isSingleQuizMode").get<bool>();
}

int AppConfig::fixedQuizId() const {
    return appSpecificConfig().at("fixedQuizId").get<int>();
}

std::string AppConfig::appVersion() const {
    return numberText(appSpecificConfig().at("version").get<double>());
}

std::string AppConfig::sanitizeEditionName(const std::string& name) {
    std::string result;
    for (char c : name) {
        // Upper-case ASCII letters are lowered by offset, blanks become '_', and any other byte,
        // including non-ASCII, is dropped; for example "My Edition 2!" gives "my_edition_2".
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == ' ') {
            c = '_';
        }
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            result += c;
        }
    }
    return result;
}

}  // namespace trainer
