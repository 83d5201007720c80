#pragma once

// A temporary documents folder installed as the configuration's, for tests of the stores that
// keep their files below it. The configuration is removed again afterwards.

#include <filesystem>

#include "tests/support/temporary_folder.h"

namespace trainer::testing {

class TemporaryDocuments {
public:
    TemporaryDocuments();
    ~TemporaryDocuments();
    TemporaryDocuments(const TemporaryDocuments&) = delete;
    TemporaryDocuments& operator=(const TemporaryDocuments&) = delete;

    const TemporaryFolder& folder() const { return m_folder; }
    // The configuration's results folder (documents/data/results); not created.
    std::filesystem::path resultsPath() const;

private:
    TemporaryFolder m_folder;
};

}  // namespace trainer::testing
