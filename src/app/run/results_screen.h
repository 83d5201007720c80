#pragma once

// One recorded run: whether it passed, how many answers were correct and how long it took, its
// score parts on request, and one row per answered question that opens the answer's detail. It
// only shows the run, which was applied to the statistics when it ended.

#include <memory>
#include <string>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/training/quiz_result.h"

class QVBoxLayout;

namespace trainer {

class QuizStatisticManager;

class ResultsScreen : public Screen {
    Q_OBJECT
public:
    // source: "quiz" after a run, "history" from the training history; neither changes the page.
    ResultsScreen(ScreenContext& context, Quiz quiz, QuizResult result,
                  std::shared_ptr<QuizStatisticManager> statisticManager, std::string source,
                  QWidget* parent = nullptr);

    bool scoreDetailsExpanded() const { return m_scoreDetailsExpanded; }
    void toggleScoreDetails();
    void openDetail(std::size_t resultIndex);

private:
    void rebuild();
    // Gives the focus to the shown control of the name in the content.
    void focusControl(const QString& objectName);
    QWidget* buildSummary();
    QWidget* buildScore();
    QWidget* buildRow(std::size_t index, const QuestionResult& result);

    Quiz m_quiz;
    QuizResult m_result;
    std::shared_ptr<QuizStatisticManager> m_statisticManager;
    std::string m_source;
    bool m_scoreDetailsExpanded = false;
    CustomAppBar* m_header;
    QWidget* m_contentWidget;
    QVBoxLayout* m_content;
};

}  // namespace trainer
