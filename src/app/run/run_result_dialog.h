#pragma once

// The dialog at the end of a run: whether it passed (when the run has a pass mark), how many
// answers were correct, the score's parts and total, and the ways on: to the dashboard or to
// the results. It cannot be dismissed otherwise.

#include <QDialog>

#include "app/run/quiz_run.h"
#include "domain/training/quiz_result.h"

class QPushButton;

namespace trainer {

class Localisation;

class RunResultDialog : public QDialog {
    Q_OBJECT
public:
    RunResultDialog(const QuizResult& session, const RunTally& tally, double percentageToPass,
                    const Localisation& texts, QWidget* parent);

    QPushButton* dashboardButton() const { return m_dashboard; }
    QPushButton* resultsButton() const { return m_results; }

    // Escape and the window's close button leave the dialog open.
    void reject() override {}

private:
    QPushButton* m_dashboard;
    QPushButton* m_results;
};

}  // namespace trainer
