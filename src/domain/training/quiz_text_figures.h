#pragma once

// Word figures of a quiz's questions, counted once: the means that scale each question's length
// factors, and each question's own counts for the overall statistics.

#include <unordered_map>
#include <vector>

#include "domain/content/content_list.h"
#include "domain/content/question.h"

namespace trainer {

struct QuestionWords {
    int question = 0;          // words of the question text
    std::vector<int> answers;  // words of each answer, in order
    int answerTotal = 0;       // their sum

    static QuestionWords of(const Question& question);
};

class QuizTextFigures {
public:
    explicit QuizTextFigures(const ContentList<Question>& questions);

    // Mean words per question text; 10 for a quiz without questions.
    double meanQuestionWords() const { return m_meanQuestionWords; }
    // Mean words per answer over every answer of the quiz; 5 when there is no answer at all.
    double meanAnswerWords() const { return m_meanAnswerWords; }
    // The counts of the first question with the id, or null.
    const QuestionWords* wordsOf(int questionId) const;

private:
    std::unordered_map<int, QuestionWords> m_words;
    double m_meanQuestionWords = 10.0;
    double m_meanAnswerWords = 5.0;
};

}  // namespace trainer
