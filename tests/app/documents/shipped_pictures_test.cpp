// The pictures and documents of the shipped quiz, as installed next to the executable, decoded
// by the renderers the screens use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPdfDocument>
#include <QSvgRenderer>
#include <filesystem>

#include "app/documents/mind_map_outline.h"
#include "domain/content/categories_csv.h"
#include "domain/support/file_reader.h"

namespace trainer {
namespace {

// Tests decode the installed assets of the shipped quiz with QPdfDocument, QSvgRenderer and
// QImage, for English and German through the test parameter. The mind-map test ties three sources
// together: the outline's root branches must match the category CSV of the source tree in number,
// and in English also by name. Every label of the outline must also appear, HTML-escaped, in the
// SVG's text. A last test checks the size and alpha channel of each card picture and the welcome
// picture.
const std::filesystem::path kInstalled = std::filesystem::path(TRAINER_BUILD_BIN_DIR) / "assets";
const std::filesystem::path kQuizData = kInstalled / "data" / "quizzes" / "quiz_data";

QByteArray installedBytes(const std::filesystem::path& file) {
    return QByteArray::fromStdString(readFileBytes(file));
}

// Every label of the tree, depth first.
void collectLabels(const MindMapNode& node, QStringList& labels) {
    labels.append(node.label());
    for (const MindMapNode& child : node.children) {
        collectLabels(child, labels);
    }
}

// The parameter is the language code, "en" or "de".
class ShippedPicturesTest : public ::testing::TestWithParam<std::string> {
protected:
    std::filesystem::path quizFile(const std::string& document) const {
        // For "de" and "mindmap.svg" this gives quiz_data/NetworkingEssentials-de-mindmap.svg.
        return kQuizData / ("NetworkingEssentials-" + GetParam() + "-" + document);
    }
};

TEST_P(ShippedPicturesTest, CheatSheetOpensAsAPdfWithItsTitle) {
    QPdfDocument pdf;
    pdf.load(QString::fromStdString(quizFile("cheat-sheet.pdf").string()));

    ASSERT_EQ(pdf.status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(pdf.error(), QPdfDocument::Error::None);
    EXPECT_GE(pdf.pageCount(), 1);
    EXPECT_THAT(pdf.metaData(QPdfDocument::MetaDataField::Title).toString().toStdString(),
                ::testing::HasSubstr("Networking Essentials"));
    // Rendering page 0 at 200 × 280 checks that the page actually draws, not just that the file
    // loads.
    EXPECT_FALSE(pdf.render(0, QSize(200, 280)).isNull());
}

// The names of the shipped quiz's categories, from the plain file of the source tree.
std::vector<std::string> shippedCategoryNames() {
    // The categories are read from the source tree, not the install, and only in English.
    const std::filesystem::path file = std::filesystem::path(TRAINER_SOURCE_ASSETS_DIR) / "data" /
                                       "quizzes" / "quiz_data" /
                                       "NetworkingEssentials-en-categories.csv";
    std::vector<std::string> names;
    for (const QuestionCategory& category : readCategoriesCsv(readFileBytes(file))) {
        names.push_back(category.name);
    }
    return names;
}

TEST_P(ShippedPicturesTest, MindMapPictureShowsEveryNodeOfItsOutline) {
    const MindMapOutline outline = readMindMapOutline(installedBytes(quizFile("mindmap.mm")));
    ASSERT_EQ(outline.status, MindMapOutline::Status::Read) << outline.error.toStdString();
    EXPECT_EQ(outline.root->label(), "Networking Essentials");
    // One branch per category, named as the category in English.
    const std::vector<std::string> categories = shippedCategoryNames();
    // The branch count must match the category count in both languages; the names are compared
    // only in English.
    ASSERT_EQ(outline.root->children.size(), categories.size());
    if (GetParam() == "en") {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            EXPECT_EQ(outline.root->children[i].label().toStdString(), categories[i]);
        }
    }

    const QByteArray svg = installedBytes(quizFile("mindmap.svg"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // The size a renderer reads is the view box, give or take the rounding of the file's units.
    EXPECT_NEAR(renderer.defaultSize().width(), renderer.viewBox().width(), 1);
    EXPECT_NEAR(renderer.defaultSize().height(), renderer.viewBox().height(), 1);
    const QString text = QString::fromUtf8(svg);
    QStringList labels;
    collectLabels(*outline.root, labels);
    for (const QString& label : labels) {
        // Labels are escaped because characters such as & and < appear escaped in SVG text.
        EXPECT_TRUE(text.contains(label.toHtmlEscaped())) << label.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedPicturesTest, ::testing::Values("en", "de"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names are English and German instead of the raw codes.
                             return info.param == "en" ? "English" : "German";
                         });

TEST(ShippedImages, CardPicturesAndTheWelcomePictureDecodeAtTheirSizes) {
    // Every picture is square: the six card pictures are 128 pixels and the welcome picture is
    // 200.
    const std::pair<const char*, int> images[] = {
        {"flashcards", 128}, {"ports", 128},          {"studyguide", 128}, {"cheatsheet", 128},
        {"mindmap", 128},    {"bonusquestions", 128}, {"esterby", 200},
    };
    for (const auto& [name, size] : images) {
        SCOPED_TRACE(name);
        const QImage image = QImage::fromData(
            installedBytes(kInstalled / "images" / (std::string(name) + ".png")), "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

}  // namespace
}  // namespace trainer
