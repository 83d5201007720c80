/*
 * Counts the words of each question and of each of its answers once, and keeps those counts by
 * question id together with two quiz-wide means. The means start at 10 and 5 and are replaced only
 * when the quiz has at least one question, or at least one answer.
 */
#include "domain/training/quiz_text_figures.h"

#include "domain/training/word_count.h"

namespace trainer {

QuestionWords QuestionWords::of(const Question& question) {
    QuestionWords words;
    words.question = wordCount(question.text);
    words.answers.reserve(question.answers.size());
    for (const Answer& answer : question.answers) {
        words.answers.push_back(wordCount(answer.text));
        words.answerTotal += words.answers.back();
    }
    return words;
}

// For example, two questions of 8 and 12 words give a mean of 10. Answers of 3, 5 and 7 words
// across the quiz give a mean of 5.
QuizTextFigures::QuizTextFigures(const ContentList<Question>& questions) {
    double questionWords = 0;
    double answerWords = 0;
    std::size_t answers = 0;
    for (const Question& question : questions) {
        QuestionWords words = QuestionWords::of(question);
        questionWords += words.question;
        answerWords += words.answerTotal;
        answers += words.answers.size();
        // With a duplicate id, only the first question's counts are kept, but every question still
        // enters the sums and the means.
        m_words.try_emplace(question.id, std::move(words));
    }
    if (!questions.empty()) {
        m_meanQuestionWords = questionWords / static_cast<double>(questions.size());
    }
    if (answers > 0) {
        m_meanAnswerWords = answerWords / static_cast<double>(answers);
    }
}

const QuestionWords* QuizTextFigures::wordsOf(int questionId) const {
    const auto found = m_words.find(questionId);
    return found == m_words.end() ? nullptr : &found->second;
}

}  // namespace trainer
