/*
 * Checks how a supporting document's detail is read from JSON, written back and shown as text. A
 * missing or null display type reads as external, a missing or mistyped key throws JsonReadError,
 * and a detail read from its own JSON compares equal to it.
 */
#include "domain/content/supporting_document_detail.h"

#include <gtest/gtest.h>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

// Every text these tests pass is valid JSON, so any throw from here comes from fromJson and not
// from the parse.
SupportingDocumentDetail read(const char* text) {
    return SupportingDocumentDetail::fromJson(Json::parse(text));
}

TEST(SupportingDocumentDetail, DisplayTypeAbsentOrNullReadsAsExternal) {
    EXPECT_EQ(read(R"({"title": "T", "name": "n"})").displayType, DocumentDisplayType::external);
    EXPECT_EQ(read(R"({"title": "T", "name": "n", "display_type": null})").displayType,
              DocumentDisplayType::external);
    // Display type names match only as written: "webview" and "bonusQuestions" read, while
    // "Webview" in the next test fails.
    EXPECT_EQ(read(R"({"title": "T", "name": "n", "display_type": "webview"})").displayType,
              DocumentDisplayType::webview);
    EXPECT_EQ(read(R"({"title": "T", "name": "n", "display_type": "bonusQuestions"})").displayType,
              DocumentDisplayType::bonusQuestions);
}

TEST(SupportingDocumentDetail, FailsOnMissingOrMistypedKeys) {
    // Each text breaks one rule: a display type of the wrong case or type, a title or name
    // missing, null or not a string, an extension given as a list, or an array where an object
    // belongs.
    for (const char* text : {
             R"({"title": "T", "name": "n", "display_type": "Webview"})",
             R"({"title": "T", "name": "n", "display_type": 1})",
             R"({"name": "n"})",
             R"({"title": "T"})",
             R"({"title": null, "name": "n"})",
             R"({"title": 5, "name": "n"})",
             R"({"title": "T", "name": "n", "extension": ["pdf"]})",
             R"([])",
         }) {
        EXPECT_THROW(read(text), JsonReadError) << text;
    }
}

TEST(SupportingDocumentDetail, WithoutExtensionWritesNull) {
    const auto detail = read(R"({"title": "Glossary", "name": "glossary"})");
    EXPECT_EQ(detail.extension, std::nullopt);
    // The written object holds all four keys in this order, with display_type spelled out though
    // the input left it out, and extension written as null.
    EXPECT_EQ(
        detail.toJson().dump(),
        R"({"title":"Glossary","name":"glossary","display_type":"external","extension":null})");
    EXPECT_EQ(SupportingDocumentDetail::fromJson(detail.toJson()), detail);
}

TEST(SupportingDocumentDetail, ReadsTheExtensionList) {
    const auto detail = read(
        R"({"title": "Map", "name": "map", "display_type": "mindmap", "extension": "pdf,svg"})");
    EXPECT_EQ(detail, (SupportingDocumentDetail{.title = "Map",
                                                .name = "map",
                                                .displayType = DocumentDisplayType::mindmap,
                                                .extension = "pdf,svg"}));
    // The extension prints as its comma-separated text, and the display type with its enum's name
    // in front.
    EXPECT_EQ(detail.toString(),
              "SupportingDocumentDetail(title: Map, name: map, displayType: "
              "DocumentDisplayType.mindmap, extension: pdf,svg)");
}

}  // namespace
}  // namespace trainer
