#include "app/pages/session_list_model.h"

#include "app/pages/training_history_screen.h"
#include "app/shell/local_dates.h"
#include "app/widgets/icons.h"

namespace trainer {

SessionListModel::SessionListModel(ScoreText scoreText, QObject* parent)
    : QAbstractListModel(parent), m_scoreText(std::move(scoreText)) {}

void SessionListModel::setSessions(std::vector<QuizResult> sessions) {
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

const QuizResult& SessionListModel::sessionAt(int row) const {
    return m_sessions.at(static_cast<std::size_t>(row));
}

void SessionListModel::retranslate() {
    if (!m_sessions.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

int SessionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_sessions.size());
}

QVariant SessionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const QuizResult& session = m_sessions[static_cast<std::size_t>(index.row())];
    const auto date = [&] { return formatLocalTime(session.date, "dd.MM.yyyy HH:mm"); };
    switch (role) {
        case Qt::DisplayRole:
            return m_scoreText(session);
        case Qt::AccessibleTextRole:
            return m_scoreText(session) + ", " + date();
        case kDateRole:
            return date();
        case kDurationRole:
            return TrainingHistoryScreen::durationText(static_cast<int>(session.timeNeeded));
        case kPassMarkRole:
            return iconText(session.passed ? Icon::CheckCircle : Icon::Cancel);
        case kPassedRole:
            return session.passed;
        case kModeMarkRole:
            return iconText(session.mode == QuizMode::EXAM ? Icon::Assignment : Icon::School);
        default:
            return {};
    }
}

}  // namespace trainer
