/*
 * Watches the quiz glossary in the interface language and in English through two state
 * subscriptions, and glossaryInEffect picks which of the two to show. Each arrival of data makes
 * every category of that glossary selected again, and then showGlossary rebuilds the category rows
 * from scratch. Ticking a row changes m_selected, and showSelection updates the start button's
 * label and its action. Start pushes the flashcards route with m_localPath and the selected names.
 * watchGlossaries runs inside the translate callback, so a language change works out the paths
 * again and subscribes again only when they differ.
 */
#include "app/documents/start_flashcards_screen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>
#include <map>

#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "domain/documents/document_paths.h"
#include "domain/support/log.h"
#include "state/flashcards_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// Keeps the start button tall, whatever its label.
constexpr int kStartButtonHeight = 56;

// One category: its box, its name and its count. A press anywhere on the row toggles the box.
class CategoryRow : public QWidget {
public:
    CategoryRow(const GlossaryCategory& category, bool selected) : m_box(new QCheckBox) {
        setObjectName("categoryRow");
        setCursor(Qt::PointingHandCursor);
        m_box->setObjectName("categoryCheckBox");
        m_box->setText(category.name);
        m_box->setChecked(selected);
        // The accessible name carries the count as well, for example "Verbs (12)".
        m_box->setAccessibleName(category.name + " (" + QString::number(category.cards) + ")");
        auto* count = new QLabel("(" + QString::number(category.cards) + ")");
        count->setObjectName("categoryCount");
        count->setProperty(textRole::kProperty, textRole::muted);
        QFont small = count->font();
        // The count is shown at 90% of the label's font size.
        small.setPointSizeF(small.pointSizeF() * 0.9);
        count->setFont(small);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 4, 8, 4);
        row->addWidget(m_box, 1);
        row->addWidget(count);
    }
    QCheckBox* box() const { return m_box; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            // toggle() emits toggled, so a press on the row reaches the screen's handler the same
            // way as a press on the box.
            m_box->toggle();
        }
    }

private:
    QCheckBox* m_box;
};

}  // namespace

std::vector<GlossaryCategory> glossaryCategories(const std::vector<Flashcard>& cards) {
    // QString orders by UTF-16 code units.
    std::map<QString, int> counts;
    for (const Flashcard& card : cards) {
        // The map both removes duplicates and sorts: the categories "b", "A", "b" give {A, 1} then
        // {b, 2}.
        ++counts[QString::fromStdString(card.category)];
    }
    std::vector<GlossaryCategory> categories;
    for (const auto& [name, count] : counts) {
        categories.push_back({name, count});
    }
    return categories;
}

StartFlashcardsScreen::StartFlashcardsScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_heading(new QLabel),
      m_rows(new QVBoxLayout),
      m_bottomBar(new QWidget),
      m_start(new PrimaryButton({})) {
    setObjectName("startFlashcardsScreen");
    m_header = makeHeader({.showBackButton = true});
    m_heading->setObjectName("selectCategoriesHeading");
    m_heading->setProperty(textRole::kProperty, textRole::title);

    auto* categories = new Card;
    categories->setObjectName("categoriesCard");
    categories->column()->addLayout(m_rows);
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(16, 0, 16, 16);
    listLayout->addWidget(categories);
    listLayout->addStretch();
    auto* scroll = scrollingArea(list);
    m_body = new LoadingStack(scroll);
    m_body->setObjectName("categoriesBody");

    m_start->setObjectName("startFlashcardsButton");
    m_start->button()->setMinimumHeight(kStartButtonHeight);
    m_bottomBar->setObjectName("startBar");
    m_bottomBar->setStyleSheet("QWidget#startBar { border-top: 1px solid rgba(0, 0, 0, 0.08); }");
    auto* bar = new QVBoxLayout(m_bottomBar);
    bar->setContentsMargins(16, 12, 16, 12);
    bar->addWidget(m_start);

    auto* headingBox = new QVBoxLayout;
    headingBox->setContentsMargins(16, 16, 16, 8);
    headingBox->addWidget(m_heading);
    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addLayout(headingBox);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_bottomBar);
    translateWith([this] {
        m_header->setTitle(text("flashcards.title"));
        m_heading->setText(text("flashcards.selectCategories"));
        watchGlossaries();
    });
}

// The glossary of the interface language, with the English one to fall back on.
void StartFlashcardsScreen::watchGlossaries() {
    const std::string language = context().localisation.language().toStdString();
    std::string local;
    std::string english;
    try {
        // glossaryPath can throw. When it does, both subscriptions are dropped and both values
        // hold the error, so showGlossary shows it.
        local = glossaryPath(m_quiz.name, language);
        english = glossaryPath(m_quiz.name, "en");
    } catch (const std::exception& error) {
        m_localSubscription.reset();
        m_englishSubscription.reset();
        m_local = m_english = AsyncValue<std::vector<Flashcard>>::error(error.what());
        glossaryChanged();
        return;
    }
    // The same paths, as when the language stays the same, keep the subscriptions and the values
    // and only redraw.
    if (local == m_localPath && english == m_englishPath) {
        showGlossary();
        return;
    }
    m_localPath = local;
    m_englishPath = english;
    // Old values are cleared so that nothing from the previous paths is shown while the new
    // subscriptions report.
    m_local = m_english = {};
    StateContainer& state = context().state;
    // Each report stores its value and goes through glossaryChanged.
    m_localSubscription = state.watch(flashcardsProvider(m_localPath), [this](const auto& cards) {
        m_local = cards;
        glossaryChanged();
    });
    m_englishSubscription =
        state.watch(flashcardsProvider(m_englishPath), [this](const auto& cards) {
            m_english = cards;
            glossaryChanged();
        });
}

const AsyncValue<std::vector<Flashcard>>& StartFlashcardsScreen::glossaryInEffect() const {
    // The local glossary is used once it has data. While it is still loading, English data stands
    // in if there is any. When the local one has failed, the English value is shown in whatever
    // state it is: a missing local file with a loaded English one shows English.
    if (m_local.hasData()) {
        return m_local;
    }
    if (m_local.isLoading()) {
        return m_english.hasData() ? m_english : m_local;
    }
    return m_english;
}

void StartFlashcardsScreen::glossaryChanged() {
    // This runs on every report, so any unticking done so far is replaced by a full selection of
    // the glossary with data.
    if (m_local.hasData()) {
        updateSelectedCategories(m_local.value());
    } else if (m_english.hasData()) {
        updateSelectedCategories(m_english.value());
    }
    showGlossary();
}

void StartFlashcardsScreen::updateSelectedCategories(const std::vector<Flashcard>& cards) {
    // An empty glossary keeps the previous selection.
    if (cards.empty()) {
        return;
    }
    m_selected.clear();
    for (const GlossaryCategory& category : glossaryCategories(cards)) {
        m_selected.insert(category.name);
    }
    log::debug("Selected all categories by default: " + std::to_string(m_selected.size()) +
               " categories");
}

void StartFlashcardsScreen::showGlossary() {
    const AsyncValue<std::vector<Flashcard>>& glossary = glossaryInEffect();
    // The start bar shows only when there is data to start from.
    m_bottomBar->setVisible(glossary.hasData());
    if (glossary.isLoading()) {
        m_body->showLoading();
        return;
    }
    if (glossary.hasError()) {
        log::write({{},
                    "Error loading flashcards: " + glossary.errorMessage(),
                    glossary.errorMessage(),
                    0});
        m_body->showError(text("flashcards.errorLoading", exceptionText(glossary.errorMessage())));
        return;
    }
    m_categories = glossaryCategories(glossary.value());
    // Old rows are removed before the rows are built again, ticked from m_selected.
    clearLayout(m_rows);
    std::vector<QWidget*> readingOrder;
    for (const GlossaryCategory& category : m_categories) {
        auto* row = new CategoryRow(category, m_selected.contains(category.name));
        connect(row->box(), &QCheckBox::toggled, this,
                [this, name = category.name](bool on) { setCategorySelected(name, on); });
        m_rows->addWidget(row);
        readingOrder.push_back(row);
    }
    // The rows are made after the Start button below them.
    readingOrder.push_back(m_start);
    // The tab order runs through the rows from top to bottom and then to Start.
    chainTabOrder(readingOrder);
    showSelection();
    m_body->showContent();
}

void StartFlashcardsScreen::setCategorySelected(const QString& category, bool selected) {
    // Selecting a name that is already selected, or clearing one that is absent, leaves the set as
    // it was.
    std::set<QString> changed = m_selected;
    if (selected) {
        changed.insert(category);
    } else {
        changed.erase(category);
    }
    m_selected = std::move(changed);
    showSelection();
}

void StartFlashcardsScreen::showSelection() {
    int chosen = 0;
    int total = 0;
    for (const GlossaryCategory& category : m_categories) {
        // Categories of 5 and 3 cards with only the first ticked pass 5 and 8 to the label.
        total += category.cards;
        if (m_selected.contains(category.name)) {
            chosen += category.cards;
        }
    }
    m_start->setLabel(text("flashcards.startButton", chosen, total));
    // With nothing chosen the button gets no action.
    m_start->setOnPressed(chosen > 0 ? std::function<void()>([this] { start(); }) : nullptr);
}

void StartFlashcardsScreen::start() {
    // Nothing is pushed unless isStillShown reports true.
    if (!isStillShown()) {
        return;
    }
    std::vector<std::string> categories;
    // The list is walked rather than m_selected, so the names follow the category order and any
    // name not in the current glossary is left out.
    for (const GlossaryCategory& category : m_categories) {
        if (m_selected.contains(category.name)) {
            categories.push_back(category.name.toStdString());
        }
    }
    context().router.push("/flashcards", RouteArguments{{"glossaryPath", m_localPath},
                                                        {"selectedCategories", categories}});
}

}  // namespace trainer
