/*
 * Keeps the editor's answer rows, category and type, and applies the rules inside each setter so
 * the rows stay consistent between edits. A form starts from the edited question's answers or from
 * two empty rows. Initialise, called with the quiz, takes the answer limit each time but fills
 * category and type only while they are unset, so it keeps what the user chose. The checks read
 * the rows without changing them, and build turns the form and the given ids into the question to
 * store.
 */
#include "app/authoring/question_form.h"

#include <algorithm>

#include "domain/support/log.h"
#include "domain/support/stored_enum.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

std::string trimmed(const std::string& text) {
    return std::string(utf8::trimWhiteSpace(text));
}

bool anyCorrect(const std::vector<AnswerRow>& answers) {
    return std::any_of(answers.begin(), answers.end(),
                       [](const AnswerRow& answer) { return answer.correct; });
}

}  // namespace

QuestionForm::QuestionForm(std::optional<Question> edited) : m_edited(std::move(edited)) {
    if (m_edited) {
        for (const Answer& answer : m_edited->answers) {
            m_answers.push_back({answer.text, answer.isCorrect});
        }
    } else {
        // A new question starts with two empty rows, the fewest that canRemoveAnswer leaves and
        // tooFewAnswers accepts once filled.
        m_answers = {{}, {}};
    }
}

void QuestionForm::initialise(const Quiz& quiz) {
    m_maxAnswers = quiz.maxNumberOfAnswers;
    if (!m_categoryId) {
        // A quiz without categories makes a new question ask for id 0, which counts as known only
        // if some category has that id.
        const int wanted = m_edited ? m_edited->questionCategoryId
                                    : (quiz.categories.empty() ? 0 : quiz.categories.front().id);
        const bool known = std::any_of(quiz.categories.begin(), quiz.categories.end(),
                                       [&](const QuestionCategory& c) { return c.id == wanted; });
        if (known) {
            m_categoryId = wanted;
        }
    }
    if (!m_type) {
        m_type = m_edited ? m_edited->questionType
                          : (quiz.allowedQuestionTypes.empty() ? QuestionType::MULTIPLE_CHOICE
                                                               : quiz.allowedQuestionTypes.front());
        log::debug("EditQuestionScreen", "Initialized question type: " + toString(*m_type));
        // Only a new true/false question gets the two prefilled rows; an edited one keeps its
        // stored answers.
        if (!m_edited && isTrueFalse()) {
            prefillTrueFalse();
        }
    }
    m_initialised = true;
}

void QuestionForm::setType(QuestionType type) {
    log::debug("EditQuestionScreen", "Selected new question type: " + toString(type));
    m_type = type;
    if (type == QuestionType::MULTIPLE_CHOICE) {
        // Walks the rows once: the first correct row sets kept, and every later correct row is
        // cleared. For example, flags [no, yes, yes] become [no, yes, no]. A form with no correct
        // row stays without one.
        bool kept = false;
        for (AnswerRow& answer : m_answers) {
            answer.correct = answer.correct && !kept;
            kept = kept || answer.correct;
        }
    } else if (type == QuestionType::TRUE_FALSE) {
        // Switching to true/false replaces every row, text included, however many rows there were.
        prefillTrueFalse();
    }
}

void QuestionForm::setAnswerText(std::size_t index, std::string text) {
    if (index < m_answers.size()) {
        m_answers[index].text = std::move(text);
    }
}

void QuestionForm::setCorrect(std::size_t index, bool checked) {
    if (index >= m_answers.size()) {
        return;
    }
    // Single-answer types ignore checked. For example, on three rows, index 2 gives [no, no, yes]
    // even when the box was unchecked.
    if (m_type == QuestionType::MULTIPLE_CHOICE || isTrueFalse()) {
        for (std::size_t i = 0; i < m_answers.size(); ++i) {
            m_answers[i].correct = i == index;
        }
        return;
    }
    m_answers[index].correct = checked;
    // If no row is correct afterwards, this row is made correct, even when checked was false. This
    // also happens if no row was correct beforehand.
    if (!anyCorrect(m_answers)) {
        m_answers[index].correct = true;
    }
}

bool QuestionForm::canAddAnswer() const {
    // True/false keeps its fixed two rows. Other types may grow to the quiz's maximum, which is
    // kDefaultMaxNumberOfAnswers until initialise runs.
    return !isTrueFalse() && static_cast<int>(m_answers.size()) < m_maxAnswers;
}

void QuestionForm::addAnswer() {
    if (canAddAnswer()) {
        m_answers.push_back({});
    }
}

bool QuestionForm::canRemoveAnswer() const {
    return !isTrueFalse() && m_answers.size() > 2;
}

void QuestionForm::removeAnswer(std::size_t index) {
    if (!canRemoveAnswer() || index >= m_answers.size()) {
        return;
    }
    m_answers.erase(m_answers.begin() + static_cast<std::ptrdiff_t>(index));
    if (!m_answers.empty() && !anyCorrect(m_answers)) {
        m_answers.front().correct = true;
    }
}

bool QuestionForm::isBlank(const std::string& text) {
    return utf8::trimWhiteSpace(text).empty();
}

bool QuestionForm::answerMissing(std::size_t index) const {
    return !isTrueFalse() && index < m_answers.size() && isBlank(m_answers[index].text);
}

bool QuestionForm::tooFewAnswers() const {
    return !isTrueFalse() && filledAnswers() < 2;
}

bool QuestionForm::noCorrectAnswer() const {
    // Below two filled rows tooFewAnswers already reports, so this check stays silent. A correct
    // row whose text is blank does not count as a correct answer.
    if (isTrueFalse() || filledAnswers() < 2) {
        return false;
    }
    return std::none_of(m_answers.begin(), m_answers.end(), [](const AnswerRow& answer) {
        return answer.correct && !isBlank(answer.text);
    });
}

bool QuestionForm::isValid(const std::string& questionText) const {
    if (!m_categoryId || !m_type || isBlank(questionText)) {
        return false;
    }
    // True/false needs only a category, a type and text: its two rows are taken as they stand.
    if (isTrueFalse()) {
        return true;
    }
    // Any blank row fails the form, even when at least two other rows are filled.
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        if (answerMissing(i)) {
            return false;
        }
    }
    return !tooFewAnswers() &&
           std::any_of(m_answers.begin(), m_answers.end(), [](const AnswerRow& answer) {
               return answer.correct && !isBlank(answer.text);
           });
}

Question QuestionForm::build(const std::string& questionText, int newId, int explanationId) const {
    // An edited question is copied whole and newId is ignored. The fields set below overwrite the
    // copy in either case.
    Question question = m_edited.value_or(Question{.id = newId,
                                                   .difficulty = QuestionDifficulty::MODERATE,
                                                   .parameters = "author:user",
                                                   .score = 1,
                                                   .mandatory = false});
    // Build does not require isValid: an unset category stores 0, and an unset type stores
    // multiple choice.
    question.questionCategoryId = m_categoryId.value_or(0);
    question.questionType = m_type.value_or(QuestionType::MULTIPLE_CHOICE);
    question.text = trimmed(questionText);
    question.explanationId = explanationId;
    question.answers.clear();
    // Ids follow each row's place in the form, not the count of kept rows. For example, with rows
    // 1 and 3 filled and row 2 blank, the answers get ids 1 and 3.
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        if (!isBlank(m_answers[i].text)) {
            question.answers.push_back(
                {static_cast<int>(i) + 1, m_answers[i].correct, trimmed(m_answers[i].text), 0});
        }
    }
    return question;
}

void QuestionForm::prefillTrueFalse() {
    // Stored content is the same whatever the interface language.
    m_answers = {{"True", true}, {"False", false}};
}

int QuestionForm::filledAnswers() const {
    return static_cast<int>(
        std::count_if(m_answers.begin(), m_answers.end(),
                      [](const AnswerRow& answer) { return !isBlank(answer.text); }));
}

}  // namespace trainer
