#pragma once

// The runs of the training history, newest first, as list rows: the score line (what the row
// shows first; with the date, what a screen reader reads), the date, the duration and the glyphs
// of the pass mark and the mode. Texts are made only for the rows that are asked for.

#include <functional>

#include "app/widgets/record_list_model.h"
#include "domain/training/quiz_result.h"

namespace trainer {

class SessionListModel : public RecordListModel<QuizResult> {
    Q_OBJECT
public:
    enum Role {
        kDateRole = Qt::UserRole + 1,
        kDurationRole,
        kPassMarkRole,  // the glyph's text
        kPassedRole,
        kModeMarkRole,  // the glyph's text
    };
    // The score line of a run in the interface language.
    using ScoreText = std::function<QString(const QuizResult&)>;

    explicit SessionListModel(ScoreText scoreText, QObject* parent = nullptr);

private:
    QVariant recordData(const QuizResult& session, int row, int role) const override;

    ScoreText m_scoreText;
};

}  // namespace trainer
