#pragma once

// The category picker of a quiz's glossary flashcards: every category of the glossary with its
// number of cards, all ticked once the glossary is there, and a start button that opens the
// deck of the ticked categories.

#include <QString>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/screen.h"
#include "domain/content/flashcard.h"
#include "domain/content/quiz.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QLabel;
class QVBoxLayout;

namespace trainer {

class LoadingStack;
class PrimaryButton;

struct GlossaryCategory {
    QString name;
    int cards = 0;

    bool operator==(const GlossaryCategory&) const = default;
};

// The distinct categories of the cards with their counts, in ascending order of their UTF-16
// code units (so upper-case letters come before lower-case ones).
std::vector<GlossaryCategory> glossaryCategories(const std::vector<Flashcard>& cards);

class StartFlashcardsScreen : public Screen {
    Q_OBJECT
public:
    StartFlashcardsScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

    const std::set<QString>& selectedCategories() const { return m_selected; }
    // Selects every category of the cards.
    void updateSelectedCategories(const std::vector<Flashcard>& cards);
    void setCategorySelected(const QString& category, bool selected);
    PrimaryButton* startButton() const { return m_start; }

private:
    void watchGlossaries();
    void glossaryChanged();
    const AsyncValue<std::vector<Flashcard>>& glossaryInEffect() const;
    void showGlossary();
    void showSelection();
    void start();

    Quiz m_quiz;
    std::string m_localPath;
    std::string m_englishPath;
    AsyncValue<std::vector<Flashcard>> m_local;
    AsyncValue<std::vector<Flashcard>> m_english;
    std::vector<GlossaryCategory> m_categories;
    std::set<QString> m_selected;

    CustomAppBar* m_header;
    QLabel* m_heading;
    LoadingStack* m_body;
    QVBoxLayout* m_rows;
    QWidget* m_bottomBar;
    PrimaryButton* m_start;
    Subscription m_localSubscription;
    Subscription m_englishSubscription;
};

}  // namespace trainer
