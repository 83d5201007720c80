// The glossary flashcards: the category picker over the shipped glossary and over glossaries
// written by the test, the deck with its search, shuffle, counter and arrows, the card's flip,
// and the uniformity of the shuffle.

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "app/documents/flashcards_screen.h"
#include "app/documents/flip_card.h"
#include "app/documents/start_flashcards_screen.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "app/widgets/search_field.h"
#include "domain/support/random_source.h"
#include "tests/app/documents/document_test_assets.h"
#include "tests/app/support/error_pieces.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// Folder that the glossary paths share. The picker forms "<name without
// spaces>-<language>-glossary.csv" below it, so "Cloud Basics" in German becomes
// CloudBasics-de-glossary.csv.
const std::string kQuizData = "assets/data/quizzes/quiz_data/";

// Holds the card's turn still where its own clock stands at the time, so that a frame is read
// at the same point of the turn however fast the machine is.
void holdTurnAt(FlipCard& card, int milliseconds) {
    QVariantAnimation& turn = card.animation();
    // Pausing first stops the animation's own timer from moving the time on between the set and
    // the read.
    turn.pause();
    turn.setCurrentTime(milliseconds);
}

// Brings the card's turn to its end at once, as its own time does when it runs out.
void finishTheTurn(FlipCard& card) {
    QVariantAnimation& turn = card.animation();
    // An ASSERT in a void helper only leaves the helper, so the calling test goes on after this
    // failure.
    ASSERT_NE(turn.state(), QAbstractAnimation::Stopped) << "the card is not turning";
    // A forward turn ends at its duration and a backward turn ends at 0. With 300 ms, a turn to
    // the back is set to 300, and a turn back to the front is set to 0.
    turn.setCurrentTime(turn.direction() == QAbstractAnimation::Forward ? turn.duration() : 0);
}

std::string glossary(const std::vector<Flashcard>& cards) {
    // Every row is marked Y in use_in_flashcards. Fields are joined by bare commas with no
    // quoting, so the terms, definitions and categories passed in must not contain commas.
    std::string text = "headline,description,category,use_in_flashcards\n";
    for (const Flashcard& card : cards) {
        text += card.term + "," + card.definition + "," + card.category + ",Y\n";
    }
    return text;
}

// Sets only the id and the name; the picker derives the glossary file from the name.
Quiz quizNamed(const std::string& name) {
    Quiz quiz;
    quiz.id = 41;
    quiz.name = name;
    return quiz;
}

// Ten cards: six mention "six" in their definition, four of those also "four".
std::vector<Flashcard> tenCards() {
    std::vector<Flashcard> cards;
    for (int i = 1; i <= 10; ++i) {
        std::string definition = "Definition " + std::to_string(i);
        if (i <= 6) {
            definition += " six";
        }
        if (i <= 4) {
            definition += " four";
        }
        // All ten cards share the one category "Basics", so only the search narrows this deck.
        cards.push_back({"Term " + std::to_string(i), definition, "Basics"});
    }
    return cards;
}

class FlashcardsTest : public testing::ScreenFixture {
protected:
    // Passes the Quiz itself as the route argument. The result is null when the route shows some
    // other page, because qobject_cast then fails.
    StartFlashcardsScreen* openPicker(const Quiz& quiz) {
        router.go("/start-flashcards", quiz);
        settle();
        return qobject_cast<StartFlashcardsScreen*>(currentPage());
    }
    FlashcardsScreen* openDeck(const std::string& path,
                               std::optional<std::vector<std::string>> categories = {}) {
        // selectedCategories is added only when the caller gives a value, so by default the deck
        // is opened with the glossary path alone.
        RouteArguments arguments{{"glossaryPath", path}};
        if (categories) {
            arguments["selectedCategories"] = *categories;
        }
        router.go("/flashcards", arguments);
        settle();
        return qobject_cast<FlashcardsScreen*>(currentPage());
    }
    // Each category row as its box's text and its count, from top to bottom.
    std::vector<std::pair<QString, QString>> rows() const {
        std::vector<std::pair<QString, QString>> shown;
        for (QWidget* row : currentPage()->findChildren<QWidget*>("categoryRow")) {
            shown.emplace_back(row->findChild<QCheckBox*>("categoryCheckBox")->text(),
                               row->findChild<QLabel*>("categoryCount")->text());
        }
        return shown;
    }
    QCheckBox* box(const QString& category) const {
        for (QCheckBox* box : currentPage()->findChildren<QCheckBox*>("categoryCheckBox")) {
            if (box->text() == category) {
                return box;
            }
        }
        return nullptr;
    }
    // The text and the enabled state live on the QPushButton inside the PrimaryButton.
    QPushButton* startButton() const {
        return find<PrimaryButton>("startFlashcardsButton")->button();
    }
    QString counter() const { return find<QLabel>("deckCounter")->text(); }
    // Clears the field first, then types the text key by key, so the screen reacts as it does to
    // typing; settle then lets the filtering finish.
    void search(const QString& text) {
        auto* field = find<SearchField>("searchField");
        field->clear();
        QTest::keyClicks(field, text);
        settle();
    }
};

// Sorting by UTF-16 code units puts the empty category first and upper case before lower case.
// Each count sums the repeats, so "Zebra" counts 2.
TEST(GlossaryCategories, SortByUtf16CodeUnitsWithTheirCounts) {
    const std::vector<Flashcard> cards = {
        {"a", "", "apple"}, {"b", "", "Zebra"},        {"c", "", "\xC3\x84pfel"},     {"d", "", ""},
        {"e", "", "Zebra"}, {"f", "", "\xEF\xBC\xA1"}, {"g", "", "\xF0\x9F\x98\x80"},
    };

    const std::vector<GlossaryCategory> categories = glossaryCategories(cards);

    // U+1F600 is stored as D83D DE00, so it sorts before U+FF21 though its code point is higher.
    EXPECT_THAT(categories,
                ElementsAre(GlossaryCategory{"", 1}, GlossaryCategory{"Zebra", 2},
                            GlossaryCategory{"apple", 1}, GlossaryCategory{"\u00c4pfel", 1},
                            GlossaryCategory{"\U0001F600", 1}, GlossaryCategory{"\uFF21", 1}));
}

TEST(ShuffleFlashcards, EveryOrderOfThreeCardsIsEquallyLikely) {
    const std::vector<Flashcard> cards = {{"a", "", ""}, {"b", "", ""}, {"c", "", ""}};
    // A fixed seed makes the 6000 shuffles repeat exactly on each run. Three cards have 3! = 6
    // orders, so each order is expected 1000 times.
    SeededRandomSource random(20260310);
    std::map<std::string, int> orders;
    constexpr int kShuffles = 6000;
    for (int i = 0; i < kShuffles; ++i) {
        std::string order;
        for (const Flashcard& card : shuffleFlashcards(cards, random)) {
            order += card.term;
        }
        ++orders[order];
    }

    // All six orders must occur before the chi-squared sum over them means anything.
    ASSERT_EQ(orders.size(), 6u);
    double chiSquared = 0;
    const double expected = kShuffles / 6.0;
    for (const auto& [order, count] : orders) {
        // For example, an order seen 1050 times adds 50 × 50 / 1000 = 2.5 to the sum.
        chiSquared += (count - expected) * (count - expected) / expected;
    }
    // The 0.1 % point of the chi-squared distribution with 5 degrees of freedom.
    EXPECT_LT(chiSquared, 20.52);
    // cards is const, so shuffleFlashcards must return a new vector and leave its input order
    // unchanged.
    EXPECT_EQ(cards[0].term, "a");
}

TEST_F(FlashcardsTest, PickerTicksEveryShippedCategoryAndStartsTheDeckWithThem) {
    // The shipped quiz has nine categories and sixty flashcards, and the picker starts with every
    // category ticked.
    openPicker(testing::shippedQuiz());

    EXPECT_EQ(find<QLabel>("selectCategoriesHeading")->text(), "Choose the categories");
    EXPECT_EQ(rows().size(), 9u);
    for (QCheckBox* box : currentPage()->findChildren<QCheckBox*>("categoryCheckBox")) {
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    }
    EXPECT_EQ(startButton()->text(), "Start with 60 of 60 cards");
    EXPECT_TRUE(startButton()->isEnabled());
    saveScreenshots("flashcard-categories");

    const auto [unticked, count] = rows().front();
    click(box(unticked));
    // Each count label reads "(n)", and mid and chopped strip the brackets: "(7)" gives 7, so the
    // button would then read "Start with 53 of 60 cards".
    const int firstCount = count.mid(1).chopped(1).toInt();
    EXPECT_EQ(startButton()->text(), QString("Start with %1 of 60 cards").arg(60 - firstCount));

    click(startButton());
    settle();
    EXPECT_EQ(router.location(), "/flashcards");
    // entryAs reads the named entry from the argument that the router last navigated with.
    EXPECT_EQ(entryAs<std::string>(router.currentArgument(), "glossaryPath"),
              kQuizData + "NetworkingEssentials-en-glossary.csv");
    const auto chosen =
        entryAs<std::vector<std::string>>(router.currentArgument(), "selectedCategories");
    ASSERT_TRUE(chosen);
    // After one box is unticked, eight of the nine categories are passed on, and the unticked one
    // is not among them.
    EXPECT_EQ(chosen->size(), 8u);
    EXPECT_EQ(std::count(chosen->begin(), chosen->end(), unticked.toStdString()), 0);
}

TEST_F(FlashcardsTest, PickerCountsCategoriesInOrderAndDisablesTheStartWithoutOne) {
    const testing::TestAssets assets;
    // Five cards in two categories. The rows list Cloud with 2 and Network with 3, sorted by name
    // rather than by first appearance.
    assets.writePlain(kQuizData + "CloudBasics-en-glossary.csv",
                      glossary({{"VPC", "A private network", "Network"},
                                {"IaaS", "Rented machines", "Cloud"},
                                {"Subnet", "Part of a network", "Network"},
                                {"SaaS", "Rented software", "Cloud"},
                                {"Gateway", "A way out", "Network"}}));
    // The language is set before the picker opens, so the picker looks for the German glossary
    // first.
    setLanguage("de");
    StartFlashcardsScreen* picker = openPicker(quizNamed("Cloud Basics"));

    // The German glossary is missing: the English one stands in.
    EXPECT_THAT(rows(), ElementsAre(std::pair<QString, QString>{"Cloud", "(2)"},
                                    std::pair<QString, QString>{"Network", "(3)"}));
    EXPECT_EQ(startButton()->text(), "Mit 5 von 5 Karten beginnen");
    click(box("Cloud"));
    EXPECT_EQ(startButton()->text(), "Mit 3 von 5 Karten beginnen");
    EXPECT_THAT(picker->selectedCategories(), ElementsAre("Network"));
    // A press on the row beside the box toggles it too.
    QWidget* row = box("Network")->parentWidget();
    // The press lands near the right end of the row, away from the box, so it hits the row widget
    // itself.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    EXPECT_TRUE(picker->selectedCategories().empty());
    EXPECT_EQ(startButton()->text(), "Mit 0 von 5 Karten beginnen");
    // With no category chosen, the start button is disabled, since the deck would be empty.
    EXPECT_FALSE(startButton()->isEnabled());

    click(box("Network"));
    click(startButton());
    settle();
    // The path passed on keeps the -de- name even though the picker read the English file. The
    // deck still opens at 1/3, with the three Network cards.
    EXPECT_EQ(entryAs<std::string>(router.currentArgument(), "glossaryPath"),
              kQuizData + "CloudBasics-de-glossary.csv");
    EXPECT_EQ(counter(), "1/3");
}

TEST_F(FlashcardsTest, PickerWithoutAnyGlossarySaysWhy) {
    // Nothing is written, so the quiz has no glossary in any language.
    const testing::TestAssets assets;
    openPicker(quizNamed("Cloud Basics"));

    EXPECT_EQ(find<LoadingStack>("categoriesBody")->errorText(),
              "Error loading flashcards: Exception: Could not load flashcard content");
    // When the categories fail to load, the start bar is hidden together with its button.
    EXPECT_FALSE(find<QWidget>("startBar")->isVisible());
}

TEST_F(FlashcardsTest, DeckOfOneCardHasBothArrowsDisabled) {
    const testing::TestAssets assets;
    assets.writePlain(kQuizData + "One-en-glossary.csv",
                      glossary({{"Hub", "Repeats every frame", "Devices"}}));
    FlashcardsScreen* deck = openDeck(kQuizData + "One-en-glossary.csv");
    ASSERT_NE(deck, nullptr);

    // With a single card there is no previous card and no next card, so both arrows are off.
    EXPECT_EQ(counter(), "1/1");
    EXPECT_FALSE(find<IconButton>("previousCardButton")->isEnabled());
    EXPECT_FALSE(find<IconButton>("nextCardButton")->isEnabled());
    EXPECT_EQ(find<IconButton>("nextCardButton")->accessibleName(), "Next card");
    EXPECT_EQ(find<QLabel>("cardCategory")->text(), "Devices");
    EXPECT_EQ(deck->card()->shownText(), "Hub");
}

TEST_F(FlashcardsTest, CardTurnsOverInThreeHundredMillisecondsAndBack) {
    FlashcardsScreen* deck = openDeck(kQuizData + "NetworkingEssentials-en-glossary.csv");
    ASSERT_EQ(deck->deck().size(), 60u);
    FlipCard* card = deck->card();
    const Flashcard shown = deck->deck()[0];
    EXPECT_EQ(card->shownText(), QString::fromStdString(shown.term));
    // The turn runs for 300 ms; the other tests step through it or jump to its end.
    EXPECT_EQ(card->animation().duration(), 300);
    saveScreenshots("flashcard-front");

    click(card);
    // At 120 ms of the 300 ms, the angle lies strictly between 0 and pi. isFlipped stays false
    // until the turn completes.
    holdTurnAt(*card, 120);
    EXPECT_GT(card->angle(), 0.0);
    EXPECT_LT(card->angle(), std::numbers::pi);
    EXPECT_FALSE(card->isFlipped());
    // At the end of the turn the angle is exactly pi, and the back shows the definition. The
    // accessible name follows whichever side is shown.
    finishTheTurn(*card);
    EXPECT_TRUE(card->isFlipped());
    EXPECT_DOUBLE_EQ(card->angle(), std::numbers::pi);
    EXPECT_EQ(card->shownText(), QString::fromStdString(shown.definition));
    EXPECT_EQ(card->accessibleName(), card->shownText());
    saveScreenshots("flashcard-back");

    // Space turns it back, as a tap does.
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Space);
    finishTheTurn(*card);
    EXPECT_FALSE(card->isFlipped());
    EXPECT_EQ(card->shownText(), QString::fromStdString(shown.term));
}

TEST_F(FlashcardsTest, NextWhileTheBackShowsMovesAtOnceAndTurnsToTheFront) {
    const testing::TestAssets assets;
    assets.writePlain(kQuizData + "Ten-en-glossary.csv", glossary(tenCards()));
    FlashcardsScreen* deck = openDeck(kQuizData + "Ten-en-glossary.csv");
    // Flips the card just as a tap does, so the test starts from a card showing its back.
    deck->handleCardTap();
    finishTheTurn(*deck->card());
    ASSERT_TRUE(deck->card()->isFlipped());

    // Moving on happens at once: the counter reads 2/10 right away, while the card turns backward
    // to its front.
    click(find<IconButton>("nextCardButton"));

    EXPECT_EQ(counter(), "2/10");
    EXPECT_TRUE(find<IconButton>("previousCardButton")->isEnabled());
    EXPECT_EQ(deck->card()->animation().state(), QAbstractAnimation::Running);
    EXPECT_EQ(deck->card()->animation().direction(), QAbstractAnimation::Backward);
    finishTheTurn(*deck->card());
    EXPECT_FALSE(deck->card()->isFlipped());
    // Once the turn ends, the front shows the new card's term, not the old card's definition.
    EXPECT_EQ(deck->card()->shownText(), QString::fromStdString(deck->deck()[1].term));
}

TEST_F(FlashcardsTest, SearchReshufflesTheDeckAndKeepsThePositionWhileItFits) {
    const testing::TestAssets assets;
    assets.writePlain(kQuizData + "Ten-en-glossary.csv", glossary(tenCards()));
    FlashcardsScreen* deck = openDeck(kQuizData + "Ten-en-glossary.csv");
    for (int i = 0; i < 4; ++i) {
        // Four steps forward land on the fifth card, which is position 4.
        deck->showNext();
    }
    ASSERT_EQ(counter(), "5/10");
    const std::vector<Flashcard> before = deck->deck();

    // Nothing but the count or the search reshuffles: a language change keeps the order.
    setLanguage("de");
    EXPECT_EQ(deck->deck(), before);
    setLanguage("en");

    // The search ignores case, so "SIX" matches the six definitions that contain "six". Position 4
    // still fits in six cards, so the counter stays at 5/6.
    search("SIX");
    EXPECT_EQ(counter(), "5/6");
    std::vector<std::string> terms;
    for (const Flashcard& card : deck->deck()) {
        terms.push_back(card.term);
    }
    EXPECT_THAT(terms, UnorderedElementsAreArray(
                           {"Term 1", "Term 2", "Term 3", "Term 4", "Term 5", "Term 6"}));

    search("four");
    // Only four cards match, so position 4 no longer fits, and the deck returns to its first card:
    // 1/4.
    EXPECT_EQ(counter(), "1/4");
    EXPECT_EQ(deck->position(), 0u);

    search("nothing like it");
    EXPECT_EQ(find<QLabel>("deckMessage")->text(), "No flashcards match.");
    // The field's clear action brings back all ten cards, starting from the first one.
    find<SearchField>("searchField")->clearAction()->trigger();
    settle();
    EXPECT_EQ(counter(), "1/10");
}

TEST_F(FlashcardsTest, SelectedCategoriesNarrowTheDeck) {
    const testing::TestAssets assets;
    assets.writePlain(
        kQuizData + "Mixed-en-glossary.csv",
        glossary({{"VPC", "x", "Network"}, {"IaaS", "y", "Cloud"}, {"Subnet", "z", "Network"}}));

    // Two of the three cards are in "Network". A deck opened with {{}} keeps all three cards,
    // while "Storage", which no card has, leaves the deck empty.
    EXPECT_EQ(openDeck(kQuizData + "Mixed-en-glossary.csv", {{"Network"}})->deck().size(), 2u);
    EXPECT_EQ(openDeck(kQuizData + "Mixed-en-glossary.csv", {{}})->deck().size(), 3u);
    openDeck(kQuizData + "Mixed-en-glossary.csv", {{"Storage"}});
    EXPECT_EQ(find<QLabel>("deckMessage")->text(), "No flashcards match.");
}

TEST_F(FlashcardsTest, DeckShowsWhyItHasNoCards) {
    const testing::TestAssets assets;
    // A header with no rows and no use_in_flashcards column, so the glossary yields no cards.
    assets.writePlain(kQuizData + "Empty-en-glossary.csv", "headline,description,category\n");

    openDeck(kQuizData + "Empty-en-glossary.csv");
    EXPECT_EQ(find<QLabel>("deckMessage")->text(), "The glossary has no flashcards.");

    // This file is never written. Its error text has three parts separated by blank lines, and
    // expectErrorPieces checks each part.
    openDeck(kQuizData + "Missing-en-glossary.csv");
    const auto* body = find<LoadingStack>("deckBody");
    EXPECT_EQ(body->errorText(),
              "The flashcards could not be loaded\n\nThe glossary of this quiz is missing or "
              "cannot be read.\n\n(Exception: Could not load flashcard content)");
    testing::expectErrorPieces(*body, "The flashcards could not be loaded",
                               "The glossary of this quiz",
                               "(Exception: Could not load flashcard content)");

    // A path that climbs out of assets through ".." is refused before any read, and the error
    // names that path.
    openDeck("assets/../Missing-en-glossary.csv");
    EXPECT_EQ(find<LoadingStack>("deckBody")->errorText(),
              "The flashcards could not be loaded\n\nThe glossary of this quiz is missing or "
              "cannot be read.\n\n(Exception: Not an asset path: "
              "assets/../Missing-en-glossary.csv)");
}

// Whether any pixel of the picture's outer frame differs from the window colour around the card.
bool touchesItsEdges(const QImage& picture, const QColor& window) {
    // First the top and bottom rows, then the left and right columns. A pixel that is not the
    // window colour means the drawn card reaches the frame, so it could be clipped.
    for (int x = 0; x < picture.width(); ++x) {
        for (int y : {0, picture.height() - 1}) {
            if (picture.pixelColor(x, y) != window) {
                return true;
            }
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x : {0, picture.width() - 1}) {
            if (picture.pixelColor(x, y) != window) {
                return true;
            }
        }
    }
    return false;
}

TEST(FlipCard, StaysWholeAllThroughTheTurn) {
    FlipCard card;
    // A wide card leaves the least room at the top and bottom while it turns around its vertical
    // axis.
    card.resize(900, 400);  // a wide card, as the default window shows it
    card.setCard("Hub", "A device that repeats every frame on all its ports.");
    card.show();
    const QColor window = card.palette().color(QPalette::Window);
    ASSERT_FALSE(touchesItsEdges(card.grab().toImage(), window)) << "at rest";

    card.flip();
    int framesOfTheFront = 0, framesOfTheBack = 0;
    // Ten-millisecond steps through the 300 ms turn give 30 frames, and every one of them must
    // stay inside the frame.
    for (int time = 0; time < FlipCard::kFlipMilliseconds; time += 10) {
        holdTurnAt(card, time);
        const double angle = card.angle();
        EXPECT_FALSE(touchesItsEdges(card.grab().toImage(), window)) << "at angle " << angle;
        // Angles below pi/2 count as frames of the front and the rest as frames of the back.
        ++(angle < std::numbers::pi / 2 ? framesOfTheFront : framesOfTheBack);
    }
    // Both counters must be positive, so the check really covered the front and the back.
    EXPECT_GT(framesOfTheFront, 0);
    EXPECT_GT(framesOfTheBack, 0);
}

}  // namespace
}  // namespace trainer
