#include "app/dashboard/time_ago.h"

#include <chrono>

namespace trainer {

Phrase getTimeAgoPhrase(LocalDateTime then, LocalDateTime now) {
    using namespace std::chrono;
    const auto age = now - then;
    if (duration_cast<seconds>(age).count() < 60) {
        return {"dashboard.timeAgo.justNow"};
    }
    const auto minutesAgo = duration_cast<minutes>(age).count();
    if (minutesAgo < 60) {
        return {"dashboard.timeAgo.minutesAgo", {QString::number(minutesAgo)}};
    }
    const auto hoursAgo = duration_cast<hours>(age).count();
    if (hoursAgo < 24) {
        return {"dashboard.timeAgo.hoursAgo", {QString::number(hoursAgo)}};
    }
    return {"dashboard.timeAgo.daysAgo", {QString::number(duration_cast<days>(age).count())}};
}

}  // namespace trainer
