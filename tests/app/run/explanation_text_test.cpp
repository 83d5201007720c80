// Explanation markup turned into the HTML the explanation page renders: references to other
// explanations expanded once and at most ten times, line breaks and bold.

#include "app/run/explanation_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trainer {
namespace {

// Runs markup strings through processExplanationText against five fixed explanations and compares
// the exact HTML that comes out. Two entries share the ref "port", so a lookup can be seen to take
// the first. One entry's own text holds a reference, and one has an empty ref. references and
// expansions build the input and the expected output for the limit case.
const std::vector<Explanation> kExplanations{
    {.id = 1, .name = "Port", .text = "A port numbers a service.", .ref = "port"},
    {.id = 2, .name = "Socket", .text = "An address with a port.", .ref = "socket"},
    {.id = 3, .name = "Nested", .text = "Uses [a]port[ea] inside.", .ref = "nested"},
    {.id = 4, .name = "Unnamed", .text = "No key of its own.", .ref = ""},
    {.id = 5, .name = "Second port", .text = "Never reached.", .ref = "port"},
};

// The copies are put back to back with no space between them.
std::string references(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "[a]port[ea]";
    }
    return text;
}

// The expected text of count neighbouring port references is each expansion joined by two breaks,
// with none before the first.
std::string expansions(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += std::string(i == 0 ? "" : "<br><br>") + "A port numbers a service.";
    }
    return text;
}

struct MarkupCase {
    const char* name;
    std::string text;
    std::string expected;

    friend void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.name; }
};

class ExplanationMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(ExplanationMarkup, BecomesTheRenderedHtml) {
    EXPECT_EQ(processExplanationText(GetParam().text, kExplanations), GetParam().expected);
}

// In the trimmed key case, "  port " finds id 1 and not id 5, and the text's own full stop and the
// sentence's give "..". An unknown key keeps its spaces inside the not-found text. Nested markup
// drops its inner reference and leaves two spaces. Twelve references expand ten times and leave
// the last two as raw markup. [BR] works like [br].
INSTANTIATE_TEST_SUITE_P(
    Texts, ExplanationMarkup,
    ::testing::Values(
        MarkupCase{"PlainTextStays", "Nothing <i>to</i> do.", "Nothing <i>to</i> do."},
        MarkupCase{"KeyIsTrimmedAndTheFirstMatchWins", "See [a]  port [ea].",
                   "See A port numbers a service.."},
        MarkupCase{"NeighboursAreSeparatedByTwoBreaks", "[a]port[ea]  \n [a]socket[ea]",
                   "A port numbers a service.<br><br>An address with a port."},
        MarkupCase{"UnknownKeyIsNamedAsWritten", "Try [a] radio [ea].",
                   "Try [Reference Not Found:  radio ]."},
        MarkupCase{"BlankKeyNeverMatchesAnEmptyReference", "[a]   [ea]",
                   "[Reference Not Found:    ]"},
        MarkupCase{"NestedReferencesAreRemovedNotExpanded", "[a]nested[ea]", "Uses  inside."},
        MarkupCase{"TenReferencesAtMost", references(12),
                   expansions(10) + "[a]port[ea][a]port[ea]"},
        MarkupCase{"BreaksAndBold", "One[br]Two[BR][b]three[eb]", "One<br>Two<br><b>three</b>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
