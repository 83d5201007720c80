/*
 * Answers each row's data by role: the question text for display and accessibility, the category
 * line for its own role, and nothing otherwise.
 */
#include "app/authoring/own_question_model.h"

namespace trainer {

QVariant OwnQuestionModel::recordData(const Row& row, int, int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return row.title;
        case kCategoryLineRole:
            return row.categoryLine;
        default:
            return {};
    }
}

}  // namespace trainer
