#pragma once

// The process-wide configuration: the edition name built into the program, the user's documents
// folder, and what follows from the edition's row of the edition table.

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace trainer {

class AppConfig {
public:
    AppConfig(std::string appName, std::filesystem::path documentsPath);

    // Creates the single instance with the built-in edition name; fails when already set.
    static void initialize(const std::filesystem::path& documentsPath);
    // The single instance; fails before initialize.
    static const AppConfig& instance();
    // Replaces the instance (tests make a fresh one for each case).
    static void setInstanceForTesting(std::unique_ptr<AppConfig> config);

    // The edition name fixed by the build.
    static std::string builtInEditionName();

    const std::string& appName() const { return m_appName; }
    const std::filesystem::path& path() const { return m_path; }

    // The edition's row; a fresh copy at each call.
    nlohmann::ordered_json appSpecificConfig() const;
    // A text value of the row; empty when the row lacks the key.
    std::string text(const std::string& key) const;

    std::filesystem::path resultsPath() const;
    std::string welcomeMessageKey() const;
    std::string welcomeImagePath() const;
    bool isSingleQuizMode() const;
    int fixedQuizId() const;
    std::string appVersion() const;

    // Lower case, blanks to "_", anything outside a-z, 0-9 and "_" dropped.
    static std::string sanitizeEditionName(const std::string& name);

private:
    std::string m_appName;
    std::filesystem::path m_path;
};

}  // namespace trainer
