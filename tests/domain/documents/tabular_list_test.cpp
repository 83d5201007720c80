/*
 * These tests pin down how parseTabularList turns CSV text into ListEntry maps keyed by header
 * name, and how loadTabularList reads a list through an AssetLoader. They cover trimmed,
 * lower-cased headers; quoted fields; skipped empty rows; repeated column names; the required
 * 'headline' and 'description' columns; and the log lines written along the way. The load tests
 * build a loader over a temporary folder and check that every failure reaches the caller as a
 * TabularListError whose message names its cause.
 */
#include "domain/documents/tabular_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/content/asset_loader.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::kTestKey;

TEST(TabularList, HeaderCellsAreTrimmedAndLowerCasedAndExtraColumnsAreCarried) {
    // " Headline " is trimmed and lower-cased to "headline", and "Extra" is kept as "extra" even
    // though no rule asks for it.
    const auto entries = parseTabularList(" Headline ,DESCRIPTION,Extra\nSSH,Port 22,tcp\n");

    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0],
              (ListEntry{{"headline", "SSH"}, {"description", "Port 22"}, {"extra", "tcp"}}));
}

TEST(TabularList, RowsKeepTheirTextAndFileOrderAndEmptyRowsAreSkipped) {
    // The ",," row and the blank line are dropped, so four entries remain. In the quoted cell, the
    // comma stays part of the text and each doubled quote becomes a single one.
    const auto entries = parseTabularList(
        "description,headline\r\n"
        "  Port 42  ,42\r\n"
        ",,\r\n"
        "\r\n"
        ",Only a headline\r\n"
        "\"Quoted, with \"\"marks\"\"\",007\r\n"
        "Short row\r\n");

    std::vector<std::pair<std::string, std::string>> rows;
    for (const ListEntry& entry : entries) {
        // at() throws when a key is absent, so this loop also checks that even the one-cell row
        // carries both required columns.
        rows.emplace_back(entry.at("headline"), entry.at("description"));
    }
    // Digits stay text, the carriage return is trimmed away, a short row gets empty cells.
    EXPECT_THAT(
        rows, ElementsAre(std::pair{"42", "Port 42"}, std::pair{"Only a headline", ""},
                          std::pair{"007", "Quoted, with \"marks\""}, std::pair{"", "Short row"}));
}

TEST(TabularList, LaterColumnOfTheSameNameWins) {
    // "headline" and "Headline" both normalise to "headline", and the third column's value
    // overwrites the first column's.
    const auto entries = parseTabularList("headline,description,Headline\nfirst,text,second\n");

    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].at("headline"), "second");
}

TEST(TabularList, NoRowsGiveNoEntriesAndMissingColumnsAreRefused) {
    const testing::LogCapture logs;
    // Empty input is not an error: it yields no entries and only writes a log line.
    EXPECT_TRUE(parseTabularList("").empty());
    EXPECT_TRUE(logs.contains("csvListProvider: CSV has no rows after parsing."));

    // Each text lacks exactly one of the two required columns. The log line checked below quotes
    // the first text's headers after normalisation.
    for (const char* text : {"headline,text\na,b\n", "title,description\na,b\n"}) {
        SCOPED_TRACE(text);
        try {
            parseTabularList(text);
            ADD_FAILURE() << "accepted";
        } catch (const TabularListError& error) {
            EXPECT_STREQ(error.what(), "CSV must contain 'headline' and 'description' columns.");
        }
    }
    EXPECT_TRUE(
        logs.contains("csvListProvider: Missing required columns. Headers: [headline, text]"));
}

class TabularListLoadTest : public ::testing::Test {
protected:
    // Returns the TabularListError message, or "no failure" when the load succeeds, so a wrongly
    // accepted path shows up as a mismatched string. Other exception types propagate and fail the
    // test.
    std::string failureOf(const std::string& path) const {
        try {
            loadTabularList(m_loader, path);
        } catch (const TabularListError& error) {
            return error.what();
        }
        return "no failure";
    }

    testing::TemporaryFolder m_folder;
    // m_folder is declared before m_loader and is therefore constructed first, so its path exists
    // when the loader is built. "bundle" is the asset folder.
    AssetLoader m_loader{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                         kTestKey};
    testing::LogCapture m_logs;
};

TEST_F(TabularListLoadTest, ReadsEncryptedListsThroughTheLoader) {
    // The list is stored encrypted, with an ".enc" suffix, under the bundle folder, yet it is
    // requested as "assets/documents/ports-en.csv". The loader resolves the "assets/" path to the
    // encrypted copy and hands plain text to the parser.
    m_folder.write("bundle/documents/ports-en.csv.enc",
                   EncryptionUtils::encrypt("headline,description\nDNS,Port 53\n", kTestKey.storeId,
                                            kTestKey.productPrefix));

    const auto entries = loadTabularList(m_loader, "assets/documents/ports-en.csv");

    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].at("description"), "Port 53");
    EXPECT_TRUE(
        m_logs.contains("csvListProvider: Loading CSV from path: assets/documents/ports-en.csv"));
    EXPECT_TRUE(m_logs.contains("csvListProvider: Successfully parsed 1 rows."));
}

TEST_F(TabularListLoadTest, EveryFailureIsWrappedWithItsCause) {
    // This file is plain text without ".enc", and it is still read and parsed, failing only at the
    // column check. The valid file written next to it lies outside the bundle.
    m_folder.write("bundle/bad.csv", "name,value\nx,1\n");
    m_folder.write("outside.csv", "headline,description\nx,y\n");

    EXPECT_EQ(failureOf("assets/missing.csv"),
              "Failed to load or parse CSV file: Exception: Could not load CSV content");
    EXPECT_EQ(failureOf("assets/bad.csv"),
              "Failed to load or parse CSV file: Exception: CSV must contain 'headline' and "
              "'description' columns.");
    // Three ways of leaving the asset tree: climbing out with "..", an absolute path, and a path
    // without the "assets/" prefix. Each must be refused as not an asset path, whatever the file
    // holds. HasSubstr allows the message to continue after that phrase.
    for (const std::string path : {"assets/../outside.csv", "/etc/hostname", "outside.csv"}) {
        SCOPED_TRACE(path);
        EXPECT_THAT(failureOf(path),
                    HasSubstr("Failed to load or parse CSV file: Exception: Not an asset path"));
    }
    EXPECT_TRUE(m_logs.contains("csvListProvider: Error loading/parsing CSV: "));
}

}  // namespace
}  // namespace trainer
