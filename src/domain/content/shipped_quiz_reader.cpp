/*
 * Loads a shipped quiz from the assets by trying readEncrypted first and, when any step of it
 * throws, readPlain, which keeps each raw text in a PlainTexts. After a plain read succeeds,
 * storeEncryptedCopies encrypts those texts into the copies folder under the same file names. Both
 * read paths hand their metadata and parsed lists to buildShippedQuiz.
 */
#include "domain/content/shipped_quiz_reader.h"

#include "domain/content/categories_csv.h"
#include "domain/content/encrypted_asset.h"
#include "domain/content/encrypted_copy.h"
#include "domain/content/explanations_csv.h"
#include "domain/content/questions_csv.h"
#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_content_log.h"
#include "domain/content/quiz_metadata.h"
#include "domain/support/json_reading.h"

namespace trainer {
namespace {

std::string assetPath(const std::string& stem, std::string_view suffix) {
    return std::string(kShippedQuizFolder) + contentFileName(stem, suffix);
}

// Throws on text that is not JSON or not an object; readEncrypted catches that and tries the plain
// metadata.
Json parseObject(const std::string& text) {
    Json json = Json::parse(text);
    requireObject(json, "Quiz metadata");
    return json;
}

}  // namespace

ShippedQuizReader::ShippedQuizReader(AssetFolder assets, std::filesystem::path copiesFolder,
                                     ContentKeyInputs key)
    : m_assets(std::move(assets)), m_copiesFolder(std::move(copiesFolder)), m_key(std::move(key)) {}

// Any exception in the encrypted read, including a CSV parse error after decryption, restarts the
// whole quiz on the plain path.
Quiz ShippedQuizReader::read(const std::string& stem) const {
    logQuizContent("Loading asset quiz: " + stem);
    try {
        return readEncrypted(stem);
    } catch (const std::exception& error) {
        logQuizContent("No encrypted files found, trying unencrypted", error.what());
    }
    PlainTexts texts;
    Quiz quiz;
    try {
        quiz = readPlain(stem, texts);
    } catch (const std::exception& error) {
        logQuizContent("Error loading asset quiz: " + stem, error.what());
        throw;
    }
    // Reached only after readPlain succeeded, so a quiz that fails to load writes no copies.
    storeEncryptedCopies(stem, texts);
    return quiz;
}

bool shipsQuizContent(const AssetFolder& assets, const std::string& stem) {
    const std::string metadata = assetPath(stem, kMetadataSuffix);
    // Only the metadata is checked; missing CSV files still make read throw.
    return assets.exists(metadata) || assets.exists(encryptedAssetPath(metadata));
}

bool ShippedQuizReader::hasContent(const std::string& stem) const {
    return shipsQuizContent(m_assets, stem);
}

Quiz ShippedQuizReader::readEncrypted(const std::string& stem) const {
    const std::string metadataPath = assetPath(stem, kMetadataSuffix);
    Json metadata;
    try {
        // Encrypted metadata that fails does not end this path: the plain metadata file is read
        // instead, and only if that throws too does read switch to the plain route.
        metadata = parseObject(readEncryptedAsset(m_assets, metadataPath, m_key));
    } catch (const std::exception& error) {
        logQuizContent("Encrypted metadata not found, trying unencrypted version", error.what());
        metadata = Json::parse(m_assets.readText(metadataPath));
    }
    QuizContentLists content;
    const auto decrypted = [&](std::string_view suffix) {
        return readEncryptedAsset(m_assets, assetPath(stem, suffix), m_key);
    };
    content.categories = readCategoriesCsv(decrypted(kCategoriesSuffix));
    content.explanations = readExplanationsCsv(decrypted(kExplanationsSuffix));
    // The largest file by far: read as it is decrypted, so that its text is never held whole.
    const std::string questions = assetPath(stem, kQuestionsSuffix);
    // The second argument gives the plain byte count of the encrypted questions file before any
    // part is read.
    content.questions = readQuestionsCsvInParts(
        [&](const TextPartSink& sink) {
            readEncryptedAssetInParts(m_assets, questions, m_key, sink);
        },
        plainBytesOfEncryptedAsset(m_assets, questions));
    return buildShippedQuiz(stem, metadata, std::move(content));
}

Quiz ShippedQuizReader::readPlain(const std::string& stem, PlainTexts& texts) const {
    // Stores the text in its PlainTexts field and returns that field, so one string is both parsed
    // and later encrypted.
    const auto readAsset = [&](std::string& text, std::string_view suffix) -> const std::string& {
        text = m_assets.readText(assetPath(stem, suffix));
        return text;
    };
    const Json metadata = Json::parse(readAsset(texts.metadata, kMetadataSuffix));
    logQuizContent("Loaded metadata: " + metadata.dump());
    // The supporting documents field is only logged here; an absent one is logged as null.
    const auto documents = metadata.find("supporting_documents");
    logQuizContent("Metadata supporting_documents field: " +
                   (documents == metadata.end() ? std::string("null") : documents->dump()));
    QuizContentLists content;
    content.categories = readCategoriesCsv(readAsset(texts.categories, kCategoriesSuffix));
    content.explanations = readExplanationsCsv(readAsset(texts.explanations, kExplanationsSuffix));
    content.questions = readQuestionsCsv(readAsset(texts.questions, kQuestionsSuffix));
    return buildShippedQuiz(stem, metadata, std::move(content));
}

void ShippedQuizReader::storeEncryptedCopies(const std::string& stem,
                                             const PlainTexts& texts) const {
    // The pointers avoid copying the texts, so texts must outlive the loop.
    const std::array<std::pair<std::string_view, const std::string*>, 4> files{
        {{kMetadataSuffix, &texts.metadata},
         {kCategoriesSuffix, &texts.categories},
         {kExplanationsSuffix, &texts.explanations},
         {kQuestionsSuffix, &texts.questions}}};
    for (const auto& [suffix, text] : files) {
        const std::string fileName = contentFileName(stem, suffix);
        // Each file is tried separately: a failed write is logged and the rest still go ahead,
        // which can leave only some copies written.
        try {
            writeEncryptedCopy(m_copiesFolder, fileName, *text, m_key);
            logQuizContent("Saved encrypted " + fileName + " to documents");
        } catch (const std::exception& error) {
            logQuizContent("Error encrypting " + fileName, error.what());
        }
    }
}

}  // namespace trainer
