/*
 * Answers each display role of one QuizResult row on demand; RecordListModel passes in the record
 * for the requested row. The score line comes from the injected m_scoreText, so its wording stays
 * with the screen that creates the model. The glyph roles return icon text, which the card
 * delegate draws in an icon font.
 */
#include "app/pages/session_list_model.h"

#include "app/pages/training_history_screen.h"
#include "app/shell/local_dates.h"
#include "app/widgets/icons.h"

namespace trainer {

SessionListModel::SessionListModel(ScoreText scoreText, QObject* parent)
    : RecordListModel(parent), m_scoreText(std::move(scoreText)) {}

QVariant SessionListModel::recordData(const QuizResult& session, int, int role) const {
    // A lambda, so the date is formatted only for the roles that show it.
    const auto date = [&] { return formatLocalTime(session.date, "dd.MM.yyyy HH:mm"); };
    switch (role) {
        case Qt::DisplayRole:
            return m_scoreText(session);
        case Qt::AccessibleTextRole:
            // The score line followed by the date is the text a screen reader gets for the row.
            return m_scoreText(session) + ", " + date();
        case kDateRole:
            return date();
        case kDurationRole:
            // timeNeeded is narrowed to int before it is formatted.
            return TrainingHistoryScreen::durationText(static_cast<int>(session.timeNeeded));
        case kPassMarkRole:
            // Passed runs show a check glyph and failed runs a cancel glyph.
            return iconText(session.passed ? Icon::CheckCircle : Icon::Cancel);
        case kPassedRole:
            return session.passed;
        case kModeMarkRole:
            // Only EXAM shows the assignment glyph; every other mode shows the school glyph.
            return iconText(session.mode == QuizMode::EXAM ? Icon::Assignment : Icon::School);
        // Roles not listed, such as decoration, get an invalid QVariant.
        default:
            return {};
    }
}

}  // namespace trainer
