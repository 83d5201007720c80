/*
 * Shows a tabular list document as a searchable column of cards. The constructor lays out a
 * header, a search box and a loading stack whose content holds a message label above a scroll area
 * of cards, then watches csvListProvider for the asset path. Each provider update, search edit and
 * retranslation lands in showEntries, which redraws from the two pieces of shared state, m_entries
 * and m_searchText, so each redraw reflects the latest of both.
 */
#include "app/documents/dynamic_list_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/widgets/card.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/search_field.h"
#include "domain/support/log.h"
#include "state/csv_list_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// A missing column reads as an empty string, so such an entry shows an empty label and never
// matches a non-empty search.
QString cellOf(const ListEntry& entry, const char* column) {
    const auto found = entry.find(column);
    return found == entry.end() ? QString() : QString::fromStdString(found->second);
}

QWidget* entryCard(const ListEntry& entry) {
    auto* card = new Card;
    card->setObjectName("listEntryCard");
    auto* headline = new QLabel(cellOf(entry, "headline"));
    headline->setObjectName("entryHeadline");
    headline->setWordWrap(true);
    headline->setStyleSheet("font-size: 16px; font-weight: 600;");
    auto* description = new QLabel(cellOf(entry, "description"));
    description->setObjectName("entryDescription");
    description->setWordWrap(true);
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    card->column()->setSpacing(8);
    card->column()->addWidget(headline);
    card->column()->addWidget(description);
    // Screen readers get the headline as the card's name and the description as its detail.
    card->setAccessibleName(headline->text());
    card->setAccessibleDescription(description->text());
    return card;
}

}  // namespace

std::vector<ListEntry> matchingEntries(const std::vector<ListEntry>& entries,
                                       const QString& search) {
    if (search.isEmpty()) {
        return entries;
    }
    // The query is lowered once and each cell per entry, so the match ignores case: the search Net
    // keeps an entry headed Subnet mask, because net occurs in subnet mask.
    const QString query = search.toLower();
    std::vector<ListEntry> kept;
    for (const ListEntry& entry : entries) {
        // Either column may match, and kept entries stay in their source order.
        if (cellOf(entry, "headline").toLower().contains(query) ||
            cellOf(entry, "description").toLower().contains(query)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

DynamicListScreen::DynamicListScreen(ScreenContext& context, std::string csvAssetPath,
                                     QString screenTitle, QWidget* parent)
    : Screen(context, parent),
      m_csvAssetPath(std::move(csvAssetPath)),
      m_screenTitle(std::move(screenTitle)),
      m_search(new SearchField),
      m_rows(new QVBoxLayout),
      m_message(new QLabel) {
    setObjectName("dynamicListScreen");
    m_message->setObjectName("listMessage");
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* list = new QWidget;
    list->setObjectName("entryList");
    m_rows->setContentsMargins(16, 8, 16, 16);
    m_rows->setSpacing(12);
    list->setLayout(m_rows);
    m_scroll = scrollingArea(list);
    // Message and scroll area share one column; showEntries makes exactly one of them visible.
    m_body = new LoadingStack(stretchedColumn({m_message, m_scroll}));
    m_body->setObjectName("listBody");

    auto* searchBox = new QVBoxLayout;
    searchBox->setContentsMargins(16, 16, 16, 8);
    searchBox->addWidget(m_search);
    auto* layout = flatColumn(this);
    layout->addWidget(makeHeader({.title = m_screenTitle, .showBackButton = true}));
    layout->addLayout(searchBox);
    layout->addWidget(m_body, 1);

    connect(m_search, &SearchField::textChanged, this, [this](const QString& search) {
        m_searchText = search;
        showEntries();
    });
    // Retranslation also redraws, since the empty and no-results messages and the error texts are
    // translated.
    translateWith([this] { retranslate(); });
    m_subscription = context.state.watch(
        csvListProvider(m_csvAssetPath), [this](const AsyncValue<std::vector<ListEntry>>& entries) {
            // The value is stored before redrawing, because showEntries reads only m_entries.
            m_entries = entries;
            if (entries.hasError()) {
                log::debug("DynamicListScreen Error: " + entries.errorMessage());
            }
            showEntries();
        });
}

void DynamicListScreen::retranslate() {
    m_search->setTexts(text("common.search"), text("dynamicListScreen.searchHint"),
                       text("common.clearSearch"));
    showEntries();
}

void DynamicListScreen::showEntries() {
    if (m_entries.isLoading()) {
        m_body->showLoading();
        return;
    }
    if (m_entries.hasError()) {
        // The error view is built from three parts: a bold title, a message naming the CSV path,
        // and the exception text small and faded in parentheses.
        m_body->showError({{.text = text("dynamicListScreen.loadError.title"), .bold = true},
                           {.text = "\n\n" + text("dynamicListScreen.loadError.message",
                                                  QString::fromStdString(m_csvAssetPath))},
                           {.text = "\n\n(" + exceptionText(m_entries.errorMessage()) + ")",
                            .small = true,
                            .faded = true}});
        return;
    }
    // The rows are cleared before each rebuild so cards from an earlier search or load are not
    // shown twice.
    clearLayout(m_rows);
    const std::vector<ListEntry> shown = matchingEntries(m_entries.value(), m_searchText);
    for (const ListEntry& entry : shown) {
        m_rows->addWidget(entryCard(entry));
    }
    // The trailing stretch keeps a short list at the top of the scroll area.
    m_rows->addStretch();
    m_message->setVisible(shown.empty());
    m_scroll->setVisible(!shown.empty());
    // The message is set even while hidden; with no search it reports an empty list, otherwise
    // that nothing matched the search text.
    m_message->setText(m_searchText.isEmpty() ? text("dynamicListScreen.emptyMessage")
                                              : text("dynamicListScreen.noResults", m_searchText));
    m_body->showContent();
}

}  // namespace trainer
