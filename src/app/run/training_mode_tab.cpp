/*
 * Builds the training tab as a scrolling column (a card of category rows, the question-count
 * slider with its value label, and an advanced-settings button) above a bottom panel holding the
 * start button. The tab holds no choice of its own: each user action leaves through the Actions
 * callbacks, and the owner answers by calling showChoice, setPerformances, setStarting and
 * retranslate to redraw it. Rows are kept in m_rows by category id, so those calls can reach each
 * row's check, description and bar slot. showChoice and setStarting store the counts and the
 * loading flag that refreshStart reads to relabel and enable the start button.
 */
#include "app/run/training_mode_tab.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "app/run/run_layout.h"
#include "app/run/run_plan.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/card.h"
#include "app/widgets/category_progress_bar.h"
#include "app/widgets/divider.h"
#include "app/widgets/icons.h"
#include "app/widgets/layouts.h"
#include "app/widgets/primary_button.h"
#include "app/widgets/push_button.h"

namespace trainer {
namespace {

// Shared by the plain bar and the progress bar, so swapping one for the other in setPerformances
// keeps the row's height.
constexpr int kBarHeight = 8;

// Per-category object names, e.g. named("categoryCheck_", 7) gives "categoryCheck_7", so each
// row's widgets can be found by name.
QString named(const char* prefix, int id) {
    return QString(prefix) + QString::number(id);
}

// The bar of a category that has no statistics yet.
QWidget* plainBar() {
    auto* bar = new QFrame;
    bar->setObjectName("plainCategoryBar");
    bar->setFixedHeight(kBarHeight);
    // A corner radius of half the height rounds both ends fully.
    bar->setStyleSheet("background: #9E9E9E; border-radius: 4px;");
    return bar;
}

// A flat button around the category's name and bar, as large as they are.
class CategoryToggle : public PushButton {
public:
    // The button has no text or icon of its own; its size comes from the layout that buildRow puts
    // the name and bar in, and it is empty while no layout is set.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }
};

// Precondition: the slot already has a layout (buildRow gives each bar slot one). takeAt(0)
// returns null once the layout is empty, which ends the loop; each old widget is deleted with its
// item, so no earlier bar lingers.
void replaceContent(QWidget* slot, QWidget* content) {
    QLayout* layout = slot->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(content);
}

}  // namespace

// The quiz and the localisation are held by reference and must outlive the tab; the headings, the
// button text and the start label stay empty until retranslate runs.
TrainingModeTab::TrainingModeTab(const Quiz& quiz, const Localisation& texts, Actions actions,
                                 QWidget* parent)
    : QWidget(parent),
      m_quiz(quiz),
      m_texts(texts),
      m_actions(std::move(actions)),
      m_categoriesHeading(new QLabel),
      m_sliderHeading(new QLabel),
      m_slider(new QSlider(Qt::Horizontal)),
      m_sliderValue(new QLabel),
      m_advanced(new PushButton),
      m_start(new PrimaryButton({})) {
    setObjectName("trainingModeTab");
    m_categoriesHeading->setProperty(textRole::kProperty, textRole::title);
    m_sliderHeading->setProperty(textRole::kProperty, textRole::title);
    m_slider->setObjectName("questionCountSlider");
    // Steps of one, so arrow keys and clicks on the groove move the count by one question at a
    // time.
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_sliderValue->setObjectName("questionCountValue");
    m_sliderValue->setAlignment(Qt::AlignCenter);
    // showChoice blocks this signal while it sets the value itself, so only the user's moves reach
    // moveQuestionCount.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_sliderValue->setText(QString::number(value));
        m_actions.moveQuestionCount(value);
    });
    m_advanced->setObjectName("advancedSettingsButton");
    m_advanced->setFlat(true);
    paintIcons();
    connect(m_advanced, &QPushButton::clicked, this, [this] { m_actions.openAdvancedSettings(); });
    m_start->setObjectName("startTrainingButton");
    m_start->button()->setObjectName("startTrainingPress");
    m_start->setFixedHeight(kBottomPanelButtonHeight);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(m_categoriesHeading);
    // Fills m_rows, which setPerformances, showChoice and retranslate walk; it has to run here,
    // before any of them is called.
    column->addWidget(buildCategories());
    column->addWidget(m_sliderHeading);
    column->addWidget(m_sliderValue);
    column->addWidget(m_slider);
    column->addWidget(m_advanced, 0, Qt::AlignLeft);
    column->addStretch();

    auto* layout = flatColumn(this);
    // Stretch 1 gives the scroll area all spare height, while the bottom panel keeps its own size.
    layout->addWidget(scrollingArea(content), 1);
    layout->addWidget(bottomPanel(m_start));
}

// One row per category, in the quiz's order, with a divider between neighbours: three categories
// give row, divider, row, divider, row. A quiz with no categories gives an empty card.
QWidget* TrainingModeTab::buildCategories() {
    auto* card = new Card;
    card->setObjectName("trainingCategories");
    bool first = true;
    for (const QuestionCategory& category : m_quiz.categories) {
        if (!first) {
            card->column()->addWidget(makeDivider());
        }
        first = false;
        card->column()->addWidget(buildRow(category));
    }
    return card;
}

QWidget* TrainingModeTab::buildRow(const QuestionCategory& category) {
    const int id = category.id;
    const QString name = QString::fromStdString(category.name);
    CategoryRow row{.check = new QCheckBox,
                    .toggle = new CategoryToggle,
                    .name = new QLabel(name),
                    .barSlot = new QWidget,
                    .description = new QLabel(QString::fromStdString(category.description))};
    row.check->setObjectName(named("categoryCheck_", id));
    row.check->setAccessibleName(name);
    // Each tick is forwarded with the row's id; showChoice sets the check under a signal blocker,
    // so its own changes are not echoed back.
    connect(row.check, &QCheckBox::toggled, this,
            [this, id](bool checked) { m_actions.selectCategory(id, checked); });

    // Name and bar together are the control that shows or hides the description.
    row.toggle->setObjectName(named("categoryToggle_", id));
    row.toggle->setFlat(true);
    row.toggle->setAccessibleName(name);
    row.toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row.toggle->setStyleSheet("text-align: left; padding: 0;");
    // Both are transparent to the mouse, so a click on the name or the bar lands on the toggle
    // button beneath them.
    row.name->setAttribute(Qt::WA_TransparentForMouseEvents);
    row.barSlot->setAttribute(Qt::WA_TransparentForMouseEvents);
    row.barSlot->setObjectName(named("categoryBar_", id));
    auto* barLayout = new QVBoxLayout(row.barSlot);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(plainBar());
    auto* toggleColumn = new QVBoxLayout(row.toggle);
    toggleColumn->setContentsMargins(4, 4, 4, 4);
    toggleColumn->setSpacing(4);
    toggleColumn->addWidget(row.name);
    toggleColumn->addWidget(row.barSlot);
    connect(row.toggle, &QPushButton::clicked, this,
            [this, id] { m_actions.toggleDescription(id); });

    // Counted once, when the row is built, e.g. "(12)"; it is not refreshed by showChoice.
    auto* count = new QLabel("(" + QString::number(questionsInCategory(m_quiz, id)) + ")");
    count->setObjectName(named("categoryCount_", id));
    row.description->setObjectName(named("categoryDescription_", id));
    row.description->setWordWrap(true);
    row.description->setProperty(textRole::kProperty, textRole::muted);
    // Hidden until showChoice finds the id among the expanded ones.
    row.description->hide();

    auto* line = new QHBoxLayout;
    line->addWidget(row.check);
    line->addWidget(row.toggle, 1);
    line->addWidget(count);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(line);
    column->addWidget(row.description);
    // Keyed by category id; every later update finds the row's widgets through this map.
    m_rows.emplace(id, row);
    return box;
}

void TrainingModeTab::setPerformances(const std::vector<CategoryPerformance>& performances) {
    for (auto& [id, row] : m_rows) {
        // The first performance whose categoryId matches the row; performances for ids that have
        // no row are ignored.
        const auto found = std::ranges::find(performances, id, &CategoryPerformance::categoryId);
        QWidget* bar =
            found == performances.end() ? plainBar() : new CategoryProgressBar(*found, kBarHeight);
        replaceContent(row.barSlot, bar);
    }
}

void TrainingModeTab::showChoice(const std::set<int>& selected, const std::set<int>& expanded,
                                 int questionsInSession, int available) {
    for (auto& [id, row] : m_rows) {
        // Without the blocker, setChecked would emit toggled and call selectCategory, reporting
        // the owner's own choice back to it.
        const QSignalBlocker quiet(row.check);
        row.check->setChecked(selected.contains(id));
        // An empty description stays hidden even when its id is expanded.
        row.description->setVisible(expanded.contains(id) && !row.description->text().isEmpty());
    }
    m_questionsInSession = questionsInSession;
    m_available = available;
    // The slider's bounds and position are derived from the session's and the available question
    // counts by questionCountSlider.
    const SliderRange range = questionCountSlider(questionsInSession, available);
    {
        // Blocked so that setRange and setValue do not emit valueChanged and call
        // moveQuestionCount; the value label is therefore set by hand just after.
        const QSignalBlocker quiet(m_slider);
        m_slider->setRange(range.minimum, range.maximum);
        m_slider->setValue(range.value);
    }
    m_sliderValue->setText(QString::number(range.value));
    refreshStart();
}

void TrainingModeTab::setStarting(bool starting) {
    m_starting = starting;
    refreshStart();
}

void TrainingModeTab::refreshStart() {
    // The label is built from the counts stored by the last showChoice, then translated.
    m_start->setLabel(m_texts.translate(startTrainingLabel(m_questionsInSession, m_available)));
    m_start->setLoading(m_starting);
    // No handler is passed when canStartTraining rejects the available count.
    m_start->setOnPressed(canStartTraining(m_available) ? m_actions.start : nullptr);
}

void TrainingModeTab::paintIcons() {
    // Drawn in the palette's button-text colour at 20 pixels, so the glyph matches the theme in
    // force.
    m_advanced->setIcon(makeIcon(Icon::Settings, palette().color(QPalette::ButtonText), 20));
}

// The settings glyph is a picture in the text colour: paint it again when the theme changes.
void TrainingModeTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        paintIcons();
    }
    // The base class still handles every change, the palette one included.
    QWidget::changeEvent(event);
}

void TrainingModeTab::retranslate() {
    m_categoriesHeading->setText(m_texts.tr("startQuiz.selectCategories"));
    m_sliderHeading->setText(m_texts.tr("startQuiz.numberOfQuestionsSlider"));
    // The slider is announced by the heading's text, so it follows the language.
    m_slider->setAccessibleName(m_sliderHeading->text());
    m_advanced->setText(m_texts.tr("startQuiz.advancedSettings.button"));
    for (auto& [id, row] : m_rows) {
        // Every toggle gets the same description of what pressing it does.
        row.toggle->setAccessibleDescription(m_texts.tr("startQuiz.toggleDescription"));
    }
    // The start label is translated too, so it is rebuilt here.
    refreshStart();
}

}  // namespace trainer
