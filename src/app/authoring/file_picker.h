#pragma once

// Where the import screen gets the file it imports from: the platform's file-open dialog for one
// CSV file by default, or, given in its place with `state.provide(filePickerProvider, ...)`, a
// picker that hands over a file without asking (the tests' fixtures).

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "domain/authoring/picked_file.h"
#include "state/provider.h"

class QWidget;

namespace trainer {

// What a choice ended with: the file, or none when it was cancelled, failed (then `failure`
// says why) or is larger than the import reads (`tooLarge`; it was not read).
struct PickOutcome {
    std::optional<PickedFile> file;
    std::string failure;
    bool tooLarge = false;
};

class FilePicker {
public:
    struct Texts {
        QString title;
        QString filter;  // for example "CSV files (*.csv)"
    };
    using Handler = std::function<void(const PickOutcome&)>;

    virtual ~FilePicker() = default;
    // Lets the user choose one CSV file over the asker's window, without blocking. The handler
    // runs once with the outcome, and only while the asker still exists.
    virtual void pickCsvFile(QWidget* asker, const Texts& texts, Handler handler) = 0;
};

// The platform's file-open dialog; the chosen file is read whole unless it is larger than the
// import reads. It opens in the folder of the file chosen last through this picker, or, before
// the first choice (or once that folder is gone), in the user's documents folder.
class DialogFilePicker final : public FilePicker {
public:
    explicit DialogFilePicker(std::filesystem::path documentsFolder);
    void pickCsvFile(QWidget* asker, const Texts& texts, Handler handler) override;

private:
    QString startFolder() const;

    QString m_documentsFolder;
    // Shared with the open dialog, which may report its choice after the picker is gone.
    std::shared_ptr<QString> m_lastFolder = std::make_shared<QString>();
};

// The file at the path as the dialog picker reads it: whole, or not at all when it is larger
// than the import reads.
PickOutcome readPickedFile(const QString& path);

extern const Provider<std::shared_ptr<FilePicker>> filePickerProvider;

}  // namespace trainer
