// Draws the pictures and documents that ship with the trainer, from sources of the project's
// own, into the assets folder. Its output is committed; the build compiles this tool but never
// runs it. Run it again after changing a source or a drawing:
//
//   asset_art SOURCES ASSETS
//
// SOURCES is tools/asset_art/sources (the cheat sheet texts), ASSETS the assets folder. It reads
// the mind-map outlines from ASSETS and writes, for English and German, the mind-map pictures
// and the cheat sheets next to them, then the card pictures and the welcome picture under
// ASSETS/images.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "app/documents/mind_map_outline.h"
#include "card_pictures.h"
#include "cheat_sheet.h"
#include "mind_map_picture.h"
#include "welcome_picture.h"

namespace {

using namespace trainer;

constexpr int kCardPictureSize = 128;
constexpr int kWelcomePictureSize = 200;
const QString kQuizStem = QStringLiteral("NetworkingEssentials");
const QString kWelcomePicture = QStringLiteral("esterby");

struct Language {
    QString code;
    QString mindMapTitle;
    QString cheatSheetTitle;
};

const Language kLanguages[] = {
    {QStringLiteral("en"), QStringLiteral("Networking Essentials mind map"),
     QStringLiteral("Networking Essentials cheat sheet")},
    {QStringLiteral("de"), QStringLiteral("Mindmap Networking Essentials"),
     QStringLiteral("Spickzettel Networking Essentials")},
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString());
    }
    return file.readAll();
}

void saveImage(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
    std::cout << "Wrote " << path.toStdString() << '\n';
}

void writeQuizDocuments(const QDir& sources, const QDir& quizData, const Language& language) {
    const QString prefix = kQuizStem + "-" + language.code + "-";
    const MindMapOutline outline =
        readMindMapOutline(readAll(quizData.filePath(prefix + "mindmap.mm")));
    if (outline.status != MindMapOutline::Status::Read) {
        throw std::runtime_error("The mind map outline of " + language.code.toStdString() +
                                 " cannot be read: " + outline.error.toStdString());
    }
    const QString picture = quizData.filePath(prefix + "mindmap.svg");
    art::writeMindMapSvg(*outline.root, picture, language.mindMapTitle);
    std::cout << "Wrote " << picture.toStdString() << '\n';

    const QString html =
        QString::fromUtf8(readAll(sources.filePath("cheat-sheet-" + language.code + ".html")));
    const QString sheet = quizData.filePath(prefix + "cheat-sheet.pdf");
    art::writeCheatSheetPdf(html, sheet, language.cheatSheetTitle);
    std::cout << "Wrote " << sheet.toStdString() << '\n';
}

void writePictures(const QDir& images) {
    for (const art::CardPicture& picture : art::cardPictures()) {
        saveImage(picture.draw(kCardPictureSize), images.filePath(picture.key + ".png"));
    }
    saveImage(art::drawWelcomePicture(kWelcomePictureSize),
              images.filePath(kWelcomePicture + ".png"));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: asset_art SOURCES ASSETS\n";
        return 2;
    }
    try {
        const QDir sources(QString::fromLocal8Bit(argv[1]));
        const QDir assets(QString::fromLocal8Bit(argv[2]));
        const QDir quizData(assets.filePath(QStringLiteral("data/quizzes/quiz_data")));
        for (const Language& language : kLanguages) {
            writeQuizDocuments(sources, quizData, language);
        }
        if (!assets.mkpath(QStringLiteral("images"))) {
            throw std::runtime_error("Cannot create the images folder");
        }
        writePictures(QDir(assets.filePath(QStringLiteral("images"))));
    } catch (const std::exception& error) {
        std::cerr << "asset_art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
