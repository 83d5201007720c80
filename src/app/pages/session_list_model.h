#pragma once

// The runs of the training history, newest first, as list rows: the score line (what the row
// shows first; with the date, what a screen reader reads), the date, the duration and the glyphs
// of the pass mark and the mode. Texts are made only for the rows that are asked for.

#include <QAbstractListModel>
#include <functional>
#include <vector>

#include "domain/training/quiz_result.h"

namespace trainer {

class SessionListModel : public QAbstractListModel {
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

    void setSessions(std::vector<QuizResult> sessions);
    const QuizResult& sessionAt(int row) const;
    // Texts are asked for again (the interface language changed).
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ScoreText m_scoreText;
    std::vector<QuizResult> m_sessions;
};

}  // namespace trainer
