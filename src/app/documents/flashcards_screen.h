#pragma once

// The study deck of a glossary: its cards, narrowed to the chosen categories and to a search,
// shuffled, shown one at a time on a card that flips between term and definition, with
// previous and next buttons and the position in the deck.

#include <optional>
#include <string>
#include <vector>

#include "app/shell/screen.h"
#include "domain/content/flashcard.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QLabel;
class QStackedWidget;

namespace trainer {

class FlipCard;
class IconButton;
class LoadingStack;
class RandomSource;
class SearchField;

// A shuffled copy of the cards (Fisher-Yates, with draws from the random source).
std::vector<Flashcard> shuffleFlashcards(const std::vector<Flashcard>& cards, RandomSource& random);

class FlashcardsScreen : public Screen {
    Q_OBJECT
public:
    FlashcardsScreen(ScreenContext& context, std::string glossaryPath,
                     std::optional<std::vector<std::string>> selectedCategories,
                     QWidget* parent = nullptr);

    // Flips the current card.
    void handleCardTap();
    void showPrevious();
    void showNext();

    const std::vector<Flashcard>& deck() const { return m_deck; }
    std::size_t position() const { return m_position; }
    FlipCard* card() const { return m_card; }
    SearchField* searchField() const { return m_search; }

private:
    void showCards(const AsyncValue<std::vector<Flashcard>>& cards);
    void buildDeck();
    void showDeck();
    void retranslate();
    void move(int step);

    std::string m_glossaryPath;
    std::optional<std::vector<std::string>> m_selectedCategories;
    AsyncValue<std::vector<Flashcard>> m_cards;
    QString m_searchText;
    std::vector<Flashcard> m_deck;
    // What the deck was built for: it is shuffled again only when one of them changes.
    std::optional<std::size_t> m_deckSize;
    QString m_deckSearch;
    std::size_t m_position = 0;

    SearchField* m_search;
    LoadingStack* m_body;
    QStackedWidget* m_pages;
    QLabel* m_message;
    QLabel* m_category;
    FlipCard* m_card;
    IconButton* m_previous;
    IconButton* m_next;
    QLabel* m_counter;
    Subscription m_subscription;
};

}  // namespace trainer
