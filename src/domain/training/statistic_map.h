#pragma once

// The learning state of a quiz: one QuestionStatistic per question id, kept in insertion order
// (the order of the statistics file, new questions at its end).

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "domain/training/question_statistic.h"

namespace trainer {

class StatisticMap {
public:
    using const_iterator = std::vector<QuestionStatistic>::const_iterator;

    // The statistic of the question, or null.
    const QuestionStatistic* find(int questionId) const;
    bool contains(int questionId) const { return m_index.contains(questionId); }

    // Replaces the statistic of its question in its place, or appends it.
    void put(QuestionStatistic statistic);
    // False when there was none.
    bool erase(int questionId);
    // Removes every statistic the predicate holds for; returns how many went.
    std::size_t eraseIf(const std::function<bool(const QuestionStatistic&)>& predicate);
    void clear();

    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }

    bool operator==(const StatisticMap& other) const { return m_values == other.m_values; }

private:
    void reindex();

    std::vector<QuestionStatistic> m_values;
    std::unordered_map<int, std::size_t> m_index;
};

}  // namespace trainer
