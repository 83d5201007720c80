/*
 * Builds a page with a back-button header and a centred placeholder text. Both texts are set
 * through translateWith, so they follow the interface language.
 */
#include "app/documents/bonus_questions_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/router.h"

namespace trainer {

// Returns a new label with no parent; the layout it is added to takes it over.
QLabel* centredTitle(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setProperty(textRole::kProperty, textRole::title);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

OrderQuizScreen::OrderQuizScreen(ScreenContext& context, QWidget* parent)
    : Screen(context, parent) {
    setObjectName("orderQuizScreen");
    // The arrow closes the page only while it is the one shown.
    CustomAppBar* header = makeHeader({.showBackButton = true, .onBackPressed = [this] {
                                           if (isStillShown()) {
                                               this->context().router.pop();
                                           }
                                       }});
    QLabel* placeholder = centredTitle("bonusQuestionsPlaceholder");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addWidget(placeholder, 1);
    // Margins set on the label pad the text inside its own area, which stretch factor 1 lets fill
    // the rest of the page.
    placeholder->setContentsMargins(24, 24, 24, 24);
    translateWith([this, header, placeholder] {
        header->setTitle(text("bonusQuestions.title"));
        placeholder->setText(text("bonusQuestions.placeholder"));
    });
}

}  // namespace trainer
