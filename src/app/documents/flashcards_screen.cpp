/*
 * Runs the study deck of a glossary. The constructor lays out the search box, a loading stack over
 * a two-page stack (message, deck) and the flip card with its buttons, then watches
 * flashcardsProvider for the glossary path. Provider updates, search edits and retranslation all
 * go through showCards, which stores the value and either shows the loading or error view or
 * builds the deck and shows the current card. buildDeck filters by category, then by search, and
 * reshuffles only when the kept count or the search text changed; move and showDeck keep the
 * position inside the deck.
 */
#include "app/documents/flashcards_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/documents/flip_card.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/search_field.h"
#include "domain/support/log.h"
#include "domain/support/random_source.h"
#include "domain/support/text_form.h"
#include "state/flashcards_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

void logLine(const std::string& message, std::string error = {}) {
    log::write({{}, "FlashcardsScreen - " + message, std::move(error), 0});
}

// The caller lowers the query once; only the card text is lowered here.
bool contains(const std::string& text, const QString& query) {
    return QString::fromStdString(text).toLower().contains(query);
}

}  // namespace

std::vector<Flashcard> shuffleFlashcards(const std::vector<Flashcard>& cards,
                                         RandomSource& random) {
    // The input is copied first, so the caller's cards keep their order.
    std::vector<Flashcard> shuffled = cards;
    shuffle(shuffled, random);
    return shuffled;
}

FlashcardsScreen::FlashcardsScreen(ScreenContext& context, std::string glossaryPath,
                                   std::optional<std::vector<std::string>> selectedCategories,
                                   QWidget* parent)
    : Screen(context, parent),
      m_glossaryPath(std::move(glossaryPath)),
      m_selectedCategories(std::move(selectedCategories)),
      m_search(new SearchField),
      m_pages(new QStackedWidget),
      m_message(new QLabel),
      m_category(new QLabel),
      m_card(new FlipCard),
      m_previous(new IconButton(Icon::ArrowBackIos)),
      m_next(new IconButton(Icon::ArrowForwardIos)),
      m_counter(new QLabel) {
    setObjectName("flashcardsScreen");
    m_message->setObjectName("deckMessage");
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_category->setObjectName("cardCategory");
    m_category->setAlignment(Qt::AlignCenter);
    m_category->setStyleSheet("font-size: 14px; font-weight: 600;");
    m_previous->setObjectName("previousCardButton");
    m_next->setObjectName("nextCardButton");
    m_counter->setObjectName("deckCounter");
    m_counter->setAlignment(Qt::AlignCenter);
    connect(m_card, &FlipCard::tapped, this, &FlashcardsScreen::handleCardTap);
    connect(m_previous, &IconButton::clicked, this, &FlashcardsScreen::showPrevious);
    connect(m_next, &IconButton::clicked, this, &FlashcardsScreen::showNext);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_counter, 1);
    buttons->addWidget(m_next);
    auto* deck = new QWidget;
    deck->setObjectName("deckPage");
    auto* deckLayout = new QVBoxLayout(deck);
    deckLayout->setContentsMargins(16, 8, 16, 16);
    deckLayout->setSpacing(12);
    deckLayout->addWidget(m_category);
    deckLayout->addWidget(m_card, 1);
    deckLayout->addLayout(buttons);
    m_pages->addWidget(m_message);
    m_pages->addWidget(deck);
    m_body = new LoadingStack(m_pages);
    m_body->setObjectName("deckBody");

    auto* searchBox = new QVBoxLayout;
    searchBox->setContentsMargins(16, 16, 16, 8);
    searchBox->addWidget(m_search);
    auto* layout = flatColumn(this);
    CustomAppBar* header = makeHeader({.showBackButton = true});
    layout->addWidget(header);
    layout->addLayout(searchBox);
    layout->addWidget(m_body, 1);

    connect(m_search, &SearchField::textChanged, this, [this](const QString& search) {
        m_searchText = search;
        // Replaying the stored m_cards rebuilds the deck for the new search without reloading the
        // glossary.
        showCards(m_cards);
    });
    translateWith([this, header] {
        header->setTitle(text("flashcards.title"));
        retranslate();
    });
    logLine("Glossary path: " + m_glossaryPath);
    // Absent categories are logged as an empty list.
    logLine("Selected categories: " +
            valueText(m_selectedCategories.value_or(std::vector<std::string>{})));
    m_subscription = context.state.watch(
        flashcardsProvider(m_glossaryPath),
        [this](const AsyncValue<std::vector<Flashcard>>& cards) {
            if (cards.hasError()) {
                log::write({{}, "Error loading flashcards", cards.errorMessage(), 0});
            } else if (cards.hasData()) {
                logLine("Total flashcards loaded: " + std::to_string(cards.value().size()));
            }
            showCards(cards);
        });
}

void FlashcardsScreen::showCards(const AsyncValue<std::vector<Flashcard>>& cards) {
    // Stored before anything else so the search and retranslation paths can replay the latest
    // value.
    m_cards = cards;
    if (cards.isLoading()) {
        m_body->showLoading();
        return;
    }
    if (cards.hasError()) {
        m_body->showError({{.text = text("flashcards.loadError.title"), .bold = true},
                           {.text = "\n\n" + text("flashcards.loadError.message")},
                           {.text = "\n\n(" + exceptionText(cards.errorMessage()) + ")",
                            .small = true,
                            .faded = true}});
        return;
    }
    // buildDeck must run first because showDeck reads m_deck and its size.
    buildDeck();
    showDeck();
    m_body->showContent();
}

void FlashcardsScreen::buildDeck() {
    const std::vector<Flashcard>& cards = m_cards.value();
    std::vector<Flashcard> kept;
    // An absent or empty selection means no category filter; otherwise a card is kept only when
    // its category equals one of the selected strings exactly, letter case included.
    const bool byCategory = m_selectedCategories && !m_selectedCategories->empty();
    for (const Flashcard& card : cards) {
        if (!byCategory || std::find(m_selectedCategories->begin(), m_selectedCategories->end(),
                                     card.category) != m_selectedCategories->end()) {
            kept.push_back(card);
        }
    }
    if (byCategory) {
        logLine("Filtered by categories: " + std::to_string(kept.size()));
    }
    if (!m_searchText.isEmpty()) {
        const QString query = m_searchText.toLower();
        // A card survives the search when its term or its definition contains the query.
        std::erase_if(kept, [&query](const Flashcard& card) {
            return !contains(card.term, query) && !contains(card.definition, query);
        });
        logLine("Filtered by search: " + std::to_string(kept.size()));
    }
    // The selected categories are fixed for the page, so the count and the search decide.
    if (m_deckSize == kept.size() && m_deckSearch == m_searchText) {
        return;
    }
    m_deck = shuffleFlashcards(kept, *context().random);
    m_deckSize = kept.size();
    m_deckSearch = m_searchText;
}

void FlashcardsScreen::showDeck() {
    // An empty glossary and a filter that leaves nothing get different messages: the first tests
    // the loaded cards, the second only the deck.
    if (m_cards.value().empty() || m_deck.empty()) {
        m_message->setText(
            text(m_cards.value().empty() ? "flashcards.empty" : "flashcards.noResults"));
        m_pages->setCurrentWidget(m_message);
        return;
    }
    // After the deck shrinks the position may lie past its end: at position 7 of a deck that
    // becomes 3 cards, the first card is shown.
    if (m_position >= m_deck.size()) {
        m_position = 0;
    }
    const Flashcard& card = m_deck[m_position];
    m_category->setText(QString::fromStdString(card.category));
    m_card->setCard(QString::fromStdString(card.term), QString::fromStdString(card.definition));
    // The counter is one-based: position 0 of 12 cards reads 1/12.
    m_counter->setText(QString::number(m_position + 1) + "/" + QString::number(m_deck.size()));
    m_counter->setAccessibleName(text("flashcards.position", m_position + 1, m_deck.size()));
    // The buttons are disabled at the ends, matching the bounds that move enforces.
    m_previous->setEnabled(m_position >= 1);
    m_next->setEnabled(m_position + 1 < m_deck.size());
    // Index 1 is the deck page, added after the message.
    m_pages->setCurrentIndex(1);
}

void FlashcardsScreen::retranslate() {
    m_search->setTexts(text("common.search"), text("flashcards.searchHint"),
                       text("common.clearSearch"));
    m_previous->setLabel(text("flashcards.previousCard"));
    m_next->setLabel(text("flashcards.nextCard"));
    m_card->setToolTip(text("flashcards.flipHint"));
    m_card->setAccessibleDescription(m_card->toolTip());
    // While loading there is nothing new to draw; otherwise replaying the cards refreshes the
    // translated message texts.
    if (!m_cards.isLoading()) {
        showCards(m_cards);
    }
}

void FlashcardsScreen::handleCardTap() {
    m_card->flip();
}

void FlashcardsScreen::showPrevious() {
    move(-1);
}

void FlashcardsScreen::showNext() {
    move(1);
}

void FlashcardsScreen::move(int step) {
    // The sum is taken in a signed type so that stepping back from position 0 gives -1 and is
    // refused, instead of wrapping the unsigned position.
    const long target = static_cast<long>(m_position) + step;
    if (target < 0 || target >= static_cast<long>(m_deck.size())) {
        return;
    }
    // The card is turned back toward its front first, so the next card does not keep the flipped
    // side of the previous one.
    m_card->turnToFront();
    m_position = static_cast<std::size_t>(target);
    showDeck();
}

}  // namespace trainer
