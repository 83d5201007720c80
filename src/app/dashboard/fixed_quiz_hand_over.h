#pragma once

// How a single-quiz edition gets to its quiz: load the quiz list, take the first entry with the
// edition's fixed quiz id and build that quiz complete. A spinner shows meanwhile; a failure shows
// one line saying what failed and a button that tries again. The built quiz goes to the owner
// only while it is still shown.

#include <QWidget>
#include <functional>
#include <memory>

#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"

namespace trainer {

class LoadingStack;
class QuizListManager;
struct ScreenContext;

class FixedQuizHandOver : public QWidget {
    Q_OBJECT
public:
    FixedQuizHandOver(ScreenContext& context, std::shared_ptr<const QuizListManager> quizList,
                      std::function<void(const Quiz&)> onBuilt, QWidget* parent = nullptr);

    // Starts the steps at the next turn of the event loop, each after the last.
    void start();
    LoadingStack* stack() const { return m_stack; }

private:
    void loadList();
    void buildQuiz(const QuizListItem& entry);
    void fail(const QString& line);

    ScreenContext& m_context;
    std::shared_ptr<const QuizListManager> m_quizList;
    std::function<void(const Quiz&)> m_onBuilt;
    LoadingStack* m_stack;
};

}  // namespace trainer
