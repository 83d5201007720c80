/*
 * Builds a synthetic quiz as CSV and JSON text in memory and writes each of its four files
 * encrypted below an assets folder. The question, category and explanation generators agree on
 * ids: questions point at categories 1 to 12 and at one explanation per 50 questions, so every
 * reference resolves. writeGeneratedQuiz drives the generators and reports the plain sizes that
 * the memory ratio divides by.
 */
#include "generated_quiz.h"

#include <array>
#include <string_view>

#include "domain/config/app_config.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz_content_files.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/folders.h"

namespace trainer::bench {
namespace {

// Category ids run from 1 to kCategories; questionRow and categoriesCsv both rely on this count.
constexpr int kCategories = 12;
// Questions 1 to 50 share explanation 1, questions 51 to 100 share explanation 2, and so on.
constexpr int kQuestionsPerExplanation = 50;

constexpr std::array<std::string_view, 6> kSubjects{
    "the default gateway of a host", "a subnet mask of /26",
    "the TTL field of a packet",     "a DNS resolver's cache",
    "the TCP three-way handshake",   "the Größe of a frame's payload"};

constexpr std::array<std::string_view, 5> kAnswers{
    "It forwards packets to other networks", "The switch, not the router",
    "\"Always\", as the standard says", "Only on links with VLAN tags",
    "It counts hops, so a loop ends → soon"};

// Quotes a field only when it holds a comma or a double quote, doubling every quote inside, so
// "Always", as the standard says becomes """Always"", as the standard says".
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// Example, id 7: subject 1, single choice, category 8, difficulty 3, explanation 1, correct answer
// 4, answers starting at kAnswers[2], and the fifth answer left empty because 7 is not a multiple
// of 3.
std::string questionRow(int id) {
    const std::string_view subject = kSubjects[static_cast<std::size_t>(id) % kSubjects.size()];
    // Every fourth id is multiple choice, and its correct answers are the quoted pair 1,3.
    const bool multiple = id % 4 == 0;
    std::string row = std::to_string(id) + ',' + std::to_string(1 + id % kCategories) + ',' +
                      (multiple ? "MULTIPLE_CHOICE" : "SINGLE_CHOICE") + ',' +
                      std::to_string(1 + id % 5) + ',';
    row += csvField("Question " + std::to_string(id) + ": which statement about " +
                    std::string(subject) + " holds, in the case described?");
    row += ",author:app,";
    row += std::to_string(1 + (id - 1) / kQuestionsPerExplanation) + ',';
    row += multiple ? "\"1,3\"" : std::to_string(1 + id % 4);
    for (std::size_t answer = 0; answer < kAnswers.size(); ++answer) {
        row += ',';
        // The fifth answer slot is filled only for multiples of 3; otherwise the field stays
        // empty, but its comma keeps the column count.
        if (answer < 4 || id % 3 == 0) {
            row += csvField(kAnswers[(answer + static_cast<std::size_t>(id)) % kAnswers.size()]);
        }
    }
    // Every row scores 1; every tenth question is mandatory.
    row += ",1,";
    row += id % 10 == 0 ? "true" : "false";
    return row;
}

std::string questionsCsv(int count) {
    std::string csv =
        "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,"
        "ANSWER1,ANSWER2,ANSWER3,ANSWER4,ANSWER5,SCORE,MANDATORY";
    // Rows are joined with CRLF, with none after the last row.
    for (int id = 1; id <= count; ++id) {
        csv += "\r\n" + questionRow(id);
    }
    return csv;
}

std::string categoriesCsv() {
    std::string csv = "ID,NAME,NUMBER_OF_QUESTIONS_IN_EXAM,SORTINDEX,DESCRIPTION,LOGO,TYPE";
    for (int id = 1; id <= kCategories; ++id) {
        csv += "\r\n" + std::to_string(id) + ",Topic " + std::to_string(id) + ",3," +
               std::to_string(id - 1) + ",\"Addresses, routes and names of part " +
               std::to_string(id) + "\",,topic";
    }
    return csv;
}

std::string explanationsCsv(int questionCount) {
    std::string csv = "ID,NAME,EXPLANATION,IMAGENAME,REF,IN_GLOSSAR";
    // Ceiling division: 1,000 questions give 20 explanations and 1,001 give 21, matching the
    // highest explanation id questionRow can emit.
    const int count = (questionCount + kQuestionsPerExplanation - 1) / kQuestionsPerExplanation;
    for (int id = 1; id <= count; ++id) {
        csv += "\r\n" + std::to_string(id) + ",Explanation " + std::to_string(id) +
               ",\"A router forwards a packet by the longest matching prefix of its table; "
               "when no route matches, the default route (0.0.0.0/0) decides, and without one "
               "the packet is dropped and an ICMP message tells the sender.\",,RFC 1812,false";
    }
    return csv;
}

std::string metadataJson(const std::string& name) {
    return "{\"id\": 8, \"name\": \"" + name +
           "\", \"quiz_category_id\": 0, \"language\": \"en\", \"can_be_exported\": false, "
           "\"percentage_to_pass_exam\": 70.0, \"time_for_exam\": 60, \"enumerator_id\": 0, "
           "\"questions_in_exam\": 36, \"allowed_question_types\": [\"single_choice\", "
           "\"multiple_choice\"], \"max_number_of_answers\": 5}";
}

}  // namespace

GeneratedQuiz writeGeneratedQuiz(const std::filesystem::path& assetsRoot, int questionCount) {
    const std::string name = "Generated" + std::to_string(questionCount);
    // The stem is the name, a dash and the language; QuizLoad later splits it at the last dash.
    GeneratedQuiz quiz{.stem = name + "-en"};
    const ContentKeyInputs key =
        contentKeyInputs(AppConfig(AppConfig::builtInEditionName(), assetsRoot));
    const std::filesystem::path folder = assetsRoot / "data" / "quizzes" / "quiz_data";
    createFolders(folder);
    const std::array<std::pair<std::string_view, std::string>, 4> files{{
        {kMetadataSuffix, metadataJson(name)},
        {kCategoriesSuffix, categoriesCsv()},
        {kExplanationsSuffix, explanationsCsv(questionCount)},
        {kQuestionsSuffix, questionsCsv(questionCount)},
    }};
    for (const auto& [suffix, text] : files) {
        // plainBytes counts the text before encryption.
        quiz.plainBytes += text.size();
        writeFileAtomically(folder / (contentFileName(quiz.stem, suffix) + ".enc"),
                            EncryptionUtils::encrypt(text, key.storeId, key.productPrefix));
    }
    // Index 3 is the questions file, by the order of the array above.
    quiz.questionsBytes = files[3].second.size();
    return quiz;
}

}  // namespace trainer::bench
