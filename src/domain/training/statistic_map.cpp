/*
 * Keeps the statistics in a vector in insertion order, with an index from question id to vector
 * position that every mutator keeps in step.
 */
#include "domain/training/statistic_map.h"

#include <algorithm>

namespace trainer {

const QuestionStatistic* StatisticMap::find(int questionId) const {
    const auto found = m_index.find(questionId);
    return found == m_index.end() ? nullptr : &m_values[found->second];
}

void StatisticMap::put(QuestionStatistic statistic) {
    // try_emplace inserts the position the statistic would take (the current size) only when the
    // id is new; otherwise it yields the existing position to overwrite.
    const auto [found, added] = m_index.try_emplace(statistic.questionId, m_values.size());
    if (added) {
        m_values.push_back(std::move(statistic));
    } else {
        m_values[found->second] = std::move(statistic);
    }
}

bool StatisticMap::erase(int questionId) {
    return eraseIf(
               [questionId](const QuestionStatistic& s) { return s.questionId == questionId; }) > 0;
}

std::size_t StatisticMap::eraseIf(const std::function<bool(const QuestionStatistic&)>& predicate) {
    // Erasing shifts the later positions down, so the whole index is rebuilt whenever anything was
    // removed.
    const auto removed = std::erase_if(m_values, predicate);
    if (removed > 0) {
        reindex();
    }
    return removed;
}

void StatisticMap::clear() {
    m_values.clear();
    m_index.clear();
}

void StatisticMap::reindex() {
    m_index.clear();
    // put keeps the ids in m_values unique, so each emplace adds exactly one entry.
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_index.emplace(m_values[i].questionId, i);
    }
}

}  // namespace trainer
