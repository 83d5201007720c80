/*
 * Builds a fixed page: a header with a back button, a centred description, and a start button that
 * pushes the "/order-quiz" route with the quiz this screen holds. The header title, the
 * description and the button label are all set in the callback given to translateWith, not at
 * construction.
 */
#include "app/documents/start_bonus_questions_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/documents/bonus_questions_screen.h"
#include "app/shell/router.h"
#include "app/widgets/push_button.h"

namespace trainer {

StartOrderQuizScreen::StartOrderQuizScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent), m_quiz(std::move(quiz)) {
    setObjectName("startOrderQuizScreen");
    CustomAppBar* header = makeHeader({.showBackButton = true});
    QLabel* description = centredTitle("startOrderQuizDescription");
    auto* start = new PushButton;
    start->setObjectName("startOrderQuizButton");
    connect(start, &QPushButton::clicked, this,
            [this] { this->context().router.push("/order-quiz", m_quiz); });

    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(24, 24, 24, 24);
    // Equal stretches above and below keep the description and the button centred vertically.
    middle->addStretch();
    middle->addWidget(description);
    middle->addSpacing(32);
    middle->addWidget(start, 0, Qt::AlignHCenter);
    middle->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addLayout(middle, 1);
    translateWith([this, header, description, start] {
        header->setTitle(text("startOrderQuiz.title"));
        description->setText(text("startOrderQuiz.description"));
        start->setText(text("startOrderQuiz.startButton"));
    });
}

}  // namespace trainer
