/*
 * Tests the candidate lists for mind-map pictures and outlines and the single glossary path. File
 * names are built from the quiz name with spaces and punctuation removed plus the language code.
 * The candidate lists place the quiz folder before the generic folder and the given language
 * before English. Within each place, the picture kinds run pdf, svg, png. The glossary path names
 * one file and throws for a language that could leave the folder.
 */
#include "domain/documents/document_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/support/safe_file_name.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;

const std::string kQuizData = "assets/data/quizzes/quiz_data/";
const std::string kDocuments = "assets/documents/";

TEST(MindMapCandidates, EnglishHasTwoPlacesWithEveryPictureKindInTurn) {
    EXPECT_THAT(
        mindMapPictureCandidates("Intro Exam", "en"),
        ElementsAre(kQuizData + "IntroExam-en-mindmap.pdf", kQuizData + "IntroExam-en-mindmap.svg",
                    kQuizData + "IntroExam-en-mindmap.png", kDocuments + "mindmap-en.pdf",
                    kDocuments + "mindmap-en.svg", kDocuments + "mindmap-en.png"));
    EXPECT_THAT(mindMapOutlineCandidates("Intro Exam", "en"),
                ElementsAre(kQuizData + "IntroExam-en-mindmap.mm", kDocuments + "mindmap-en.mm"));
}

TEST(MindMapCandidates, GermanComesBeforeEnglishAndTheQuizFolderBeforeTheGenericOne) {
    const std::vector<std::string> pictures = mindMapPictureCandidates("Intro Exam", "de");
    // Twelve is 2 places × 2 languages × 3 kinds. Index 3 starts the English quiz-folder entries
    // and index 6 starts the generic folder.
    ASSERT_EQ(pictures.size(), 12u);
    EXPECT_EQ(pictures[0], kQuizData + "IntroExam-de-mindmap.pdf");
    EXPECT_EQ(pictures[2], kQuizData + "IntroExam-de-mindmap.png");
    EXPECT_EQ(pictures[3], kQuizData + "IntroExam-en-mindmap.pdf");
    EXPECT_EQ(pictures[6], kDocuments + "mindmap-de.pdf");
    EXPECT_EQ(pictures[11], kDocuments + "mindmap-en.png");
    EXPECT_THAT(
        mindMapOutlineCandidates("Intro Exam", "de"),
        ElementsAre(kQuizData + "IntroExam-de-mindmap.mm", kQuizData + "IntroExam-en-mindmap.mm",
                    kDocuments + "mindmap-de.mm", kDocuments + "mindmap-en.mm"));
}

// An unsafe language gives the same lists as English, not an error.
TEST(MindMapCandidates, LanguageThatCannotNameAFileLeavesOnlyTheEnglishPlaces) {
    for (const char* language : {"en/../../x", "d\\e", "d:e"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(mindMapPictureCandidates("Intro Exam", language),
                  mindMapPictureCandidates("Intro Exam", "en"));
        EXPECT_EQ(mindMapOutlineCandidates("Intro Exam", language),
                  mindMapOutlineCandidates("Intro Exam", "en"));
    }
}

TEST(GlossaryPath, SanitizedQuizNameAndLanguage) {
    EXPECT_EQ(glossaryPath("Cloud Basics", "de"), kQuizData + "CloudBasics-de-glossary.csv");
    EXPECT_EQ(glossaryPath("Networking Essentials", "en"),
              kQuizData + "NetworkingEssentials-en-glossary.csv");
    // "A.B: C/D?" loses its punctuation and spaces and becomes "ABCD".
    EXPECT_EQ(glossaryPath("A.B: C/D?", "en"), kQuizData + "ABCD-en-glossary.csv");
}

TEST(GlossaryPath, LanguageThatWouldLeaveTheFolderIsRefused) {
    // Unlike the mind-map lists, the glossary path throws instead of falling back to English.
    EXPECT_THROW(glossaryPath("Cloud Basics", "../../x"), UnsafeFileName);
    EXPECT_THROW(glossaryPath("Cloud Basics", "d:e"), UnsafeFileName);
}

}  // namespace
}  // namespace trainer
