/*
 * Maps the priorities and stop conditions a quiz stores onto what the training settings can offer.
 * Stored orders and values are narrowed to the offered sets, with the declared order or
 * ALL_ANSWERED as the fallback, and a drag within the list is turned into a new order. Texts are
 * looked up under keys built from each enum's key name.
 */
#include "app/pages/training_choices.h"

#include <algorithm>

#include "app/shell/localisation.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/status_colors.h"

namespace trainer {
namespace {

template <StoredEnum E>
QString enumTextKey(const char* family, E value, const char* part) {
    // Builds "enums." + family + "." + keyName(value) + "." + part, for example family
    // "stopCondition" and part "name".
    return QString("enums.") + family + "." + keyName(value) + "." + part;
}

bool isOffered(QuestionPriority priority) {
    return std::find(kOfferedPriorities.begin(), kOfferedPriorities.end(), priority) !=
           kOfferedPriorities.end();
}

}  // namespace

// Duplicates and priorities that are not offered are skipped. Example: {WRONG, NEW, WRONG} keeps
// {WRONG, NEW}, which is two of five, so the declared order is used; an empty stored order gets it
// too.
std::vector<QuestionPriority> shownPriorityOrder(const std::vector<QuestionPriority>& stored) {
    std::vector<QuestionPriority> shown;
    for (QuestionPriority priority : stored) {
        if (isOffered(priority) && std::find(shown.begin(), shown.end(), priority) == shown.end()) {
            shown.push_back(priority);
        }
    }
    if (shown.size() == kOfferedPriorities.size()) {
        return shown;
    }
    return {kOfferedPriorities.begin(), kOfferedPriorities.end()};
}

std::vector<QuestionPriority> reorderedPriorities(std::vector<QuestionPriority> shown, int from,
                                                  int to) {
    const int count = static_cast<int>(shown.size());
    // to may equal count, meaning a drop after the last row; any index outside these bounds leaves
    // the order unchanged.
    if (from < 0 || from >= count || to < 0 || to > count) {
        return shown;
    }
    const QuestionPriority moved = shown[static_cast<std::size_t>(from)];
    shown.erase(shown.begin() + from);
    // Example: from 0 to 3 in five rows takes the row out, leaving four, and inserts it at 2, just
    // before the row that stood at 3.
    const int target = from < to ? to - 1 : to;
    shown.insert(shown.begin() + target, moved);
    return shown;
}

StopCondition shownStopCondition(StopCondition stored) {
    const bool offered = std::find(kOfferedStopConditions.begin(), kOfferedStopConditions.end(),
                                   stored) != kOfferedStopConditions.end();
    return offered ? stored : StopCondition::ALL_ANSWERED;
}

QColor priorityColour(QuestionPriority priority) {
    switch (priority) {
        case QuestionPriority::NEW:
            return statusColors::fresh;
        case QuestionPriority::WRONG:
            return statusColors::wrong;
        case QuestionPriority::FAVORITES:
            return statusColors::favourite;
        case QuestionPriority::CORRECT:
            return statusColors::correct;
        case QuestionPriority::FORGOTTEN:
            return statusColors::forgotten;
        default:
            // Any priority without its own case falls back to the new-question colour.
            break;
    }
    return statusColors::fresh;
}

QString getQuestionPriorityName(const Localisation& texts, QuestionPriority priority) {
    return texts.tr(enumTextKey("questionPriority", priority, "name"));
}

QString getQuestionPriorityDescription(const Localisation& texts, QuestionPriority priority) {
    return texts.tr(enumTextKey("questionPriority", priority, "description"));
}

QString getStopConditionName(const Localisation& texts, StopCondition condition) {
    return texts.tr(enumTextKey("stopCondition", condition, "name"));
}

QString getStopConditionDescription(const Localisation& texts, StopCondition condition) {
    return texts.tr(enumTextKey("stopCondition", condition, "description"));
}

}  // namespace trainer
