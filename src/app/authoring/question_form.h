#pragma once

// What the question editor's form holds and the rules it follows: the answers and their correct
// flags (always of one length), the category and type, the checks that make the form valid, and
// the question that a save stores. Plain C++, so the rules read apart from the widgets.

#include <optional>
#include <string>
#include <vector>

#include "domain/content/question.h"
#include "domain/content/quiz.h"

namespace trainer {

struct AnswerRow {
    std::string text;
    bool correct = false;

    bool operator==(const AnswerRow&) const = default;
};

class QuestionForm {
public:
    explicit QuestionForm(std::optional<Question> edited);

    // Takes the category and type from the edited question, or for a new question the quiz's
    // first category and first allowed type (multiple choice when it allows none). A category
    // that the quiz does not hold stays unset, so the user chooses one.
    void initialise(const Quiz& quiz);
    bool isInitialised() const { return m_initialised; }

    const std::optional<Question>& edited() const { return m_edited; }
    // The question as a save that failed part-way left it stored: later saves keep its id and
    // its other kept fields, while the form keeps what the user entered.
    void startFrom(const Question& stored) { m_edited = stored; }
    const std::vector<AnswerRow>& answers() const { return m_answers; }
    const std::optional<int>& categoryId() const { return m_categoryId; }
    const std::optional<QuestionType>& type() const { return m_type; }
    bool isTrueFalse() const { return m_type == QuestionType::TRUE_FALSE; }
    int maxAnswers() const { return m_maxAnswers; }

    void setCategory(int categoryId) { m_categoryId = categoryId; }
    // Multiple choice keeps only the first correct answer; true/false puts its two answers in
    // place of the others; any other type keeps the answers as they are.
    void setType(QuestionType type);
    void setAnswerText(std::size_t index, std::string text);
    // Multiple choice and true/false: the answer becomes the only correct one, whatever the box
    // says. Any other type: the box's value, except that the last correct answer stays correct.
    void setCorrect(std::size_t index, bool checked);

    bool canAddAnswer() const;
    void addAnswer();
    bool canRemoveAnswer() const;
    // When the removed answer was the only correct one, the first answer becomes correct.
    void removeAnswer(std::size_t index);

    // The checks of the form, each as its error is shown.
    static bool isBlank(const std::string& text);
    bool answerMissing(std::size_t index) const;
    bool tooFewAnswers() const;
    bool noCorrectAnswer() const;
    bool isValid(const std::string& questionText) const;

    // The question to store: for a new one the id given, moderate difficulty, the user's marker
    // and score 1; a changed one keeps its id, difficulty, parameters, score and mandatory flag.
    // The answers are the filled rows, numbered by their place in the form.
    Question build(const std::string& questionText, int newId, int explanationId) const;

private:
    void prefillTrueFalse();
    int filledAnswers() const;

    std::optional<Question> m_edited;
    std::vector<AnswerRow> m_answers;
    std::optional<int> m_categoryId;
    std::optional<QuestionType> m_type;
    int m_maxAnswers = kDefaultMaxNumberOfAnswers;
    bool m_initialised = false;
};

}  // namespace trainer
