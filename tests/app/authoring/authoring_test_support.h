#pragma once

// What the authoring screen tests share: a file picker that hands over a file without asking,
// and the reading of the shipped quiz's stored user files.

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "app/authoring/file_picker.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"

namespace trainer::testing {

// Answers every choice with the file it holds (none: as if the user cancelled), or fails, or
// finds the file too large to read.
class HandingFilePicker final : public FilePicker {
public:
    void pickCsvFile(QWidget*, const Texts& shown, Handler handler) override {
        texts = shown;
        ++asked;
        if (!failure.empty()) {
            handler({std::nullopt, failure});
            return;
        }
        handler({file, {}, tooLarge});
    }

    std::optional<PickedFile> file;
    std::string failure;
    bool tooLarge = false;
    Texts texts;
    int asked = 0;
};

// The texts of the labels of the object name below the widget, in layout order.
QStringList labelTexts(const QWidget* parent, const char* objectName);

// The rows of the own-question list on the page as a screen reader reads them (each row's
// accessible text), and each row's category line; empty when the list is not shown.
QStringList listedQuestions(const QWidget* page);
QStringList listedCategories(const QWidget* page);

// The stored user questions file of the quiz's stem, or empty when there is none.
std::string storedQuestions(const std::string& stem);

}  // namespace trainer::testing
