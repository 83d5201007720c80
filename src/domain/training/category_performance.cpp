#include "domain/training/category_performance.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

std::string CategoryPerformance::toString() const {
    return TextForm("CategoryPerformance")
        .field("categoryId", categoryId)
        .field("totalQuestions", totalQuestions)
        .field("correctCount", correctCount)
        .field("incorrectCount", incorrectCount)
        .field("forgottenCount", forgottenCount)
        .field("unansweredCount", unansweredCount)
        .field("avgDifficulty", avgDifficulty)
        .field("avgResponseTime", avgResponseTime)
        .field("correctRate", correctRate)
        .field("wrongRate", wrongRate)
        .field("forgottenRate", forgottenRate)
        .field("newRate", newRate)
        .text();
}

Json CategoryPerformance::toJson() const {
    return Json::object({{"categoryId", toJsonValue(categoryId)},
                         {"totalQuestions", toJsonValue(totalQuestions)},
                         {"correctCount", toJsonValue(correctCount)},
                         {"incorrectCount", toJsonValue(incorrectCount)},
                         {"forgottenCount", toJsonValue(forgottenCount)},
                         {"unansweredCount", toJsonValue(unansweredCount)},
                         {"avgDifficulty", toJsonValue(avgDifficulty)},
                         {"avgResponseTime", toJsonValue(avgResponseTime)},
                         {"correctRate", toJsonValue(correctRate)},
                         {"wrongRate", toJsonValue(wrongRate)},
                         {"forgottenRate", toJsonValue(forgottenRate)},
                         {"newRate", toJsonValue(newRate)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::CategoryPerformance>::operator()(
    const trainer::CategoryPerformance& p) const noexcept {
    return trainer::hashValues(p.categoryId, p.totalQuestions, p.correctCount, p.incorrectCount,
                               p.forgottenCount, p.unansweredCount, p.avgDifficulty,
                               p.avgResponseTime, p.correctRate, p.wrongRate, p.forgottenRate,
                               p.newRate);
}
